// The record cycle over a real database file: the save in one transaction
// with a lock held by another connection, new and delete, and the tabs with
// rows.
#include "records/CicloRegistro.h"
#include "records/FormatoCampo.h"
#include "records/Marco.h"
#include "records/SesionPantalla.h"

#include "datamodel/Catalogo.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

std::vector<db::ColumnaInfo> columnasFixture() {
    return {{"Contador", "COUNTER", 0, false, ""}, {"Codigo", "TEXT", 9, true, ""},
            {"Descripcion", "TEXT", 40, true, ""}, {"Importe", "CURRENCY", 0, true, ""},
            {"Fecha", "DATE", 0, true, ""}};
}

class CicloBD : public ::testing::Test {
protected:
    void SetUp() override {
        ruta = carpeta.ruta("VEX25.MDB");
        ASSERT_TRUE(bd.crear(ruta));
        bd.crearTabla("Rendimientos Trabajo", columnasFixture());
        for (const char* d : {"uno", "dos"})
            bd.ejecutar("INSERT INTO \"Rendimientos Trabajo\" (Codigo, Descripcion, Importe) VALUES (?, ?, ?)",
                        {"ABC", d, QVariant::fromValue(Moneda(10))});
        bd.ejecutar("INSERT INTO \"Rendimientos Trabajo\" (Codigo, Descripcion) VALUES ('OTRO', 'ajeno')");
        rs = db::abrirDynaset(bd, "SELECT * FROM \"Rendimientos Trabajo\" WHERE Codigo = ?", {"ABC"});
        filas = filasDeRecordset(bd, rs);
        m.definirCampo(0, 0, "Codigo", "A09  ", "@");
        m.definirCampo(1, 1, "Descripcion", "A40  ", "@");
        m.definirCampo(2, 2, "Importe", "D1102", "@");
        m.definirCampo(3, 3, "Fecha", "F10  ", "@");
        m.definirCampo(4, 4, "44", "D1102", "@");  // computed field: no column
        m.ponerTitulo("Rendimientos del Trabajo - Registros");
        ciclo = std::make_unique<CicloRegistro>(m, filas.get(), "ABC");
    }
    QStringList guardadas() {
        QStringList r;
        auto t = db::abrirDynaset(bd, "SELECT Descripcion FROM \"Rendimientos Trabajo\" WHERE Codigo = ? ORDER BY Contador", {"ABC"});
        for (; !t.eof(); t.moverSiguiente()) r << t.texto("Descripcion");
        return r;
    }
    void teclear(int i, const QString& t) {
        m.entrarCampo(i);
        m.ponerTexto(i, t);
        m.salirCampo(i);
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    QString ruta;
    db::BaseDatos bd;
    db::Recordset rs;
    std::unique_ptr<FilasPantalla> filas;
    ModeloPantalla m{"Prueba"};
    std::unique_ptr<CicloRegistro> ciclo;
};

}  // namespace

TEST_F(CicloBD, GrabarConBloqueoCanceladoDeshaceTodoYConservaLaMarca) {
    ASSERT_TRUE(ciclo->regMostrarInicial(""));
    EXPECT_EQ(m.titulo(), "Rendimientos del Trabajo - Registros (2)");
    EXPECT_EQ(m.texto(2), "10,00");
    teclear(1, "cambiado");
    teclear(2, "1.234,56");
    teclear(3, "31012024");

    db::BaseDatos otra;
    ASSERT_TRUE(otra.abrir(ruta));
    otra.ejecutar("BEGIN IMMEDIATE");  // another user holds the write lock
    msg.respuestas = {Respuesta::Cancelar};
    EXPECT_FALSE(ciclo->regGrabar());
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_EQ(m.texto(1), "cambiado");
    EXPECT_FALSE(bd.enTransaccion());
    ASSERT_FALSE(msg.mostrados.empty());
    EXPECT_EQ(msg.mostrados.back().texto, "Fichero bloqueado(a) en estos momentos.");
    otra.ejecutar("ROLLBACK");
    EXPECT_EQ(guardadas(), QStringList({"uno", "dos"}));

    // Once the lock is gone the same edits are saved.
    EXPECT_TRUE(ciclo->regGrabar());
    EXPECT_FALSE(m.sinGrabar());
    auto t = db::abrirDynaset(bd, "SELECT * FROM \"Rendimientos Trabajo\" WHERE Descripcion = 'cambiado'");
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.moneda("Importe"), Moneda(1234.56));
    EXPECT_EQ(t.fecha("Fecha"), QDate(2024, 1, 31));
}

// Two staff on one taxpayer: the row shown was changed and saved by the other
// since. The save writes nothing over it, gives the data-conflict advice with
// the column changed, and keeps this user's edits on screen, still unsaved.
TEST_F(CicloBD, FilaCambiadaPorOtroUsuarioNoSeSobrescribeYConservaLaEdicion) {
    ASSERT_TRUE(ciclo->regMostrarInicial(""));
    ASSERT_EQ(m.texto(1), "uno");
    teclear(2, "5,00");

    db::BaseDatos otra;
    ASSERT_TRUE(otra.abrir(ruta));
    otra.ejecutar("UPDATE \"Rendimientos Trabajo\" SET Descripcion = 'suyo' WHERE Descripcion = 'uno'");

    msg.mostrados.clear();
    EXPECT_FALSE(ciclo->regGrabar());
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_EQ(m.texto(2), "5,00");
    EXPECT_FALSE(bd.enTransaccion());
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].titulo, "Incidencia 3197 en el campo:  Descripcion");
    EXPECT_TRUE(msg.mostrados[0].texto.startsWith("Se ha detectado una incidencia en el contenido de\r\n"))
        << msg.mostrados[0].texto.toStdString();
    EXPECT_TRUE(msg.mostrados[0].texto.contains("Utilidades - Gestión de códigos - Duplicar"));
    EXPECT_EQ(msg.mostrados[0].icono, Icono::Critico);
    EXPECT_EQ(guardadas(), QStringList({"suyo", "dos"}));
    EXPECT_EQ(otra.valorEscalar("SELECT Importe FROM \"Rendimientos Trabajo\" WHERE Descripcion = 'suyo'").value<Moneda>(),
              Moneda(10));
}

TEST_F(CicloBD, NuevoEliminarYContadorEnElTitulo) {
    ASSERT_TRUE(ciclo->regMostrarInicial(""));
    EXPECT_TRUE(ciclo->regNuevoD());
    EXPECT_EQ(m.titulo(), "Rendimientos del Trabajo - Registros (3)");
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_EQ(m.texto(0), "ABC");
    EXPECT_EQ(m.texto(2), "0,00");
    teclear(1, "nuevo");
    EXPECT_TRUE(ciclo->regGrabar());
    EXPECT_EQ(guardadas(), QStringList({"uno", "dos", "nuevo"}));

    msg.respuestas = {Respuesta::Si};
    EXPECT_TRUE(ciclo->regEliminar());                 // the last of several: the new last
    EXPECT_EQ(m.texto(1), "dos");
    EXPECT_EQ(m.titulo(), "Rendimientos del Trabajo - Registros (2)");
    EXPECT_EQ(guardadas(), QStringList({"uno", "dos"}));

    msg.respuestas = {Respuesta::Si};
    ciclo->regDuplicar();
    EXPECT_EQ(guardadas(), QStringList({"uno", "dos", "dos"}));
    EXPECT_EQ(m.titulo(), "Rendimientos del Trabajo - Registros (3)");
}

TEST_F(CicloBD, PestanasConFilas) {
    for (int t = 0; t < 12; ++t)  // every tab table up to 11; "Datos Patrimoniales" (12) missing
        if (!bd.existeTabla(TablaCarpeta(t, "7"))) bd.crearTabla(TablaCarpeta(t, "7"), columnasFixture());
    bd.ejecutar("INSERT INTO \"Autonomicas07\" (Codigo) VALUES ('abc')");  // codes compare without case
    auto r = PresentaHayReg(bd, "ABC", "7");
    EXPECT_EQ(r[1], std::optional<bool>(true));
    EXPECT_EQ(r[2], std::optional<bool>(false));
    EXPECT_EQ(r[11], std::optional<bool>(true));
    // The failing query is reported and ends the routine: the remaining tabs stay as they were.
    EXPECT_FALSE(r[12].has_value());
    EXPECT_FALSE(r[13].has_value());
    EXPECT_EQ(msg.informes.size() + msg.mostrados.size(), 1u);
    r = PresentaHayReg(bd, "ABC", "");
    EXPECT_FALSE(r[11].has_value());
}

TEST_F(CicloBD, ExpresionDeListaMuestraEtiquetasEnUnaConsulta) {
    bd.ejecutar("UPDATE \"Rendimientos Trabajo\" SET Descripcion = 'O''Neil' WHERE Descripcion = 'dos'");
    // Labels and stored values with quotes stay literals inside the query.
    const QString expr = ExpresionListaSQLDeTexto(" |.|Uno bis |uno|Irlandés 'O'|O'Neil", "Descripcion");
    auto t = db::abrirDynaset(bd, "SELECT Contador" + expr + " FROM \"Rendimientos Trabajo\" WHERE Codigo = ? ORDER BY Contador",
                              {"ABC"});
    QStringList etiquetas;
    for (; !t.eof(); t.moverSiguiente()) etiquetas << t.texto("vDescripcion");
    EXPECT_EQ(etiquetas, QStringList({"Uno bis", "Irlandés 'O'"}));
    EXPECT_EQ(ExpresionListaSQLDeTexto("", "Descripcion"), "");
}

TEST(SesionPantallaBD, AbreLasFilasDelCodigoConLosCamposDelCatalogo) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
    ASSERT_TRUE(bd.crear(carpeta.ruta("VEX25.MDB")));
    bd.crearTabla("Rendimientos Trabajo", columnasFixture());
    bd.ejecutar("INSERT INTO \"Rendimientos Trabajo\" (Codigo, Descripcion) VALUES ('A''B', 'uno'), ('OTRO', 'dos')");
    // A catalogue of our own with two fields.
    PantallaCatalogo p;
    p.nombre = "Prueba";
    p.tabla = "Rendimientos Trabajo";
    p.titulo = "Rendimientos del Trabajo";
    p.entradas.push_back({0, 0, "Codigo", "A09  ", "@", "", false, false, "", "", 0});
    p.entradas.push_back({1, 1, "Descripcion", "A40  ", "@", "Descripción", false, false, "", "", 0});

    SesionPantalla s;
    ASSERT_TRUE(s.abrir(bd, p, "A'B"));  // a quote in the code is only a value
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    EXPECT_EQ(s.modelo().titulo(), "Rendimientos del Trabajo - Registros (1)");
    EXPECT_EQ(s.modelo().texto(1), "uno");

    SesionPantalla mala;
    p.tabla = "No existe";
    EXPECT_FALSE(mala.abrir(bd, p, "A'B"));
    EXPECT_FALSE(msg.informes.empty() && msg.mostrados.empty());
}

// New and deleted taxpayer codes over real general and application files:
// the code checks, the first values of a new row, and the deletion across
// both files in one transaction (a lock or a failure half-way keeps all).
#include "datamodel/CodigosContribuyente.h"

#include "db/BaseDatos.h"
#include "datamodel/ConsultasContribuyente.h"
#include "datamodel/Esquema.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

TEST(CodigoContribuyente, ComprobacionesDelCodigo) {
    struct Caso { QString codigo; bool valido; const char* mensaje; };
    const Caso casos[] = {
        {"ABC-12", true, ""},
        {"ñandú9", true, ""},                                   // Spanish letters, any case
        {"123456789", true, ""},                                // nine characters: the limit
        {"1234567890", false, "El código no puede tener más de 9 caracteres."},
        {"a/b", false, "El código no puede contener los caracteres \"/\" ni \"\\\"."},
        {"a\\b", false, "El código no puede contener los caracteres \"/\" ni \"\\\"."},
        {QString("a") + QChar(7) + "b", false, "El código no puede contener caracteres de control."},
        {QString("a") + QChar(0) + "b", false, "El código no puede contener caracteres de control."},
        {QString("a") + QChar(0x85), false, "El código no puede contener caracteres de control."},
        {"   ", false, "Debe indicar un código."},
        {"..", false, "El código no puede estar formado sólo por puntos."},  // a folder's own names
        {" . ", false, "El código no puede estar formado sólo por puntos."},
        {"A.1", true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        EXPECT_EQ(ComprobarCodigo(c.codigo), c.valido ? QString() : QString::fromUtf8(c.mensaje));
    }
    // Typing filter of the code field: "/" and a blank are refused.
    for (int t : {int('A'), int('z'), int('7'), int('-'), 0x00D1, 0x00E7, 8, 13, 27}) EXPECT_TRUE(TeclaCodigoValida(t)) << t;
    for (int t : {int('/'), int(' '), int('\\'), int('.'), int('_'), 0x00E1}) EXPECT_FALSE(TeclaCodigoValida(t)) << t;
}

TEST(CodigoContribuyente, ListasDeTablas) {
    const QStringList lista = ListaTablasCodigo();
    ASSERT_EQ(lista.size(), 35);
    EXPECT_EQ(lista[0], "Contribuyentes");
    EXPECT_EQ(lista[13], "Importes Pendientes");
    EXPECT_EQ(lista[14], "Autonomicas01");
    EXPECT_EQ(lista[33], "Autonomicas20");
    EXPECT_EQ(lista[34], "Cotizaciones");
    const QStringList borrar = TablasEliminacionCodigo();
    ASSERT_EQ(borrar.size(), 35);
    EXPECT_EQ(borrar[0], "MiembrosUF");
    EXPECT_EQ(borrar[13], "CodigosTraspasados");
    EXPECT_EQ(borrar[14], "Cotizaciones");
    EXPECT_EQ(borrar[15], "Autonomicas01");
    EXPECT_FALSE(borrar.contains("Contribuyentes"));
    EXPECT_FALSE(borrar.contains("Representantes"));
    // Every table named is a table of the application database's schema.
    for (const QString& t : borrar) {
        BaseEsquema b;
        ASSERT_TRUE(baseDeTabla(t, &b)) << t.toStdString();
        EXPECT_EQ(b, BaseEsquema::Aplicacion) << t.toStdString();
    }
}

namespace {

class Codigos : public ::testing::Test {
protected:
    void SetUp() override {
        rutaGen = carpeta.ruta("GEN25.MDB");
        rutaApl = carpeta.ruta("VEX25.MDB");
        ASSERT_TRUE(prueba::crearBase(general, rutaGen, BaseEsquema::General));
        ASSERT_TRUE(prueba::crearBase(aplicacion, rutaApl, BaseEsquema::Aplicacion));
        for (const char* c : {"ABC", "OTRO"})
            general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl2) VALUES (?, 1)", {c});
        // Rows of both codes in many tables of the application file.
        for (const QString& t : TablasEliminacionCodigo()) {
            for (const char* c : {"ABC", "abc", "OTRO"}) {
                try {
                    aplicacion.ejecutar("INSERT INTO " + db::BaseDatos::citar(t) + " (Codigo) VALUES (?)", {c});
                } catch (const db::ErrorBD&) {
                    // Tables with one row per code refuse "abc" beside "ABC".
                }
            }
        }
        aplicacion.ejecutar("INSERT INTO Representantes (NIF, Nombre) VALUES ('12345678Z', 'R')");
        rs = db::abrirTabla(general, "Contribuyentes");
    }
    // Rows of `codigo` per table in both files.
    std::map<QString, qint64> filas(const QString& codigo) {
        std::map<QString, qint64> r;
        for (const QString& t : TablasEliminacionCodigo() + QStringList{"Representantes"})
            r[t] = aplicacion.valorEscalar("SELECT COUNT(*) FROM " + db::BaseDatos::citar(t) +
                                           (t == "Representantes" ? QString() : " WHERE Codigo = ?"),
                                           t == "Representantes" ? QVariantList{} : QVariantList{codigo}).toLongLong();
        r["Contribuyentes"] = general.valorEscalar("SELECT COUNT(*) FROM Contribuyentes WHERE Codigo = ?", {codigo}).toLongLong();
        return r;
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    QString rutaGen, rutaApl;
    db::BaseDatos general, aplicacion;
    db::Recordset rs;
};

}  // namespace

TEST_F(Codigos, NuevoCodigoConSusValoresIniciales) {
    EXPECT_EQ(RegistrarCodigo(rs, "  nuevo-1 "), ResultadoCodigo::Creado);
    EXPECT_TRUE(msg.mostrados.empty());
    // The recordset stands on the new row, stored exactly as typed (lower case, hyphen).
    EXPECT_EQ(rs.texto("Codigo"), "nuevo-1");
    auto t = db::abrirDynaset(general, "SELECT * FROM Contribuyentes WHERE Codigo = 'nuevo-1'");
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.texto("Codigo"), "nuevo-1");
    // Defaults of a new code, in the order the register applies them.
    for (const auto& [col, valor] : ValoresContribuyenteNuevo()) {
        if (!t.esNulo(col)) {
            EXPECT_EQ(t.valor(col).toString(), valor.toString()) << col.toStdString();
        }
    }
    EXPECT_EQ(t.entero("Apl2"), 1);
    for (const char* c : {"Apl1", "Apl3", "Apl4", "Apl5"}) EXPECT_EQ(t.entero(c), 0) << c;
    EXPECT_EQ(t.texto("EstadoCivil"), "S-Soltero");
    EXPECT_EQ(t.texto("ForzarImprimirPatrimonio"), "Sí");
    EXPECT_EQ(t.texto("TributacionIRPF"), ".");
    // A text column without a default of its own holds one blank; so does
    // «Sexo», which the adviser chooses (it was «Hombre»).
    EXPECT_EQ(t.texto("Apellido1"), " ");
    EXPECT_EQ(t.texto("Nombre"), " ");
    EXPECT_EQ(t.texto("Sexo"), " ");
}

TEST_F(Codigos, CodigoExistenteOInvalidoSeRechaza) {
    // Codes compare without regard to case: "abc" is "ABC".
    EXPECT_EQ(RegistrarCodigo(rs, "abc"), ResultadoCodigo::Existe);
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, "El código ya existe.");
    EXPECT_EQ(msg.mostrados[0].titulo, "Información");
    // A code of another application only is refused the same way.
    general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl1, Apl2) VALUES ('RENTA', 1, 0)");
    rs = db::abrirTabla(general, "Contribuyentes");
    EXPECT_EQ(RegistrarCodigo(rs, "RENTA"), ResultadoCodigo::Existe);

    EXPECT_EQ(RegistrarCodigo(rs, ""), ResultadoCodigo::Vacio);
    for (const QString& malo : {QString("a/b"), QString("ABCDEFGHIJ"), QString("a") + QChar(9) + "b"}) {
        msg.mostrados.clear();
        EXPECT_EQ(RegistrarCodigo(rs, malo), ResultadoCodigo::Invalido);
        ASSERT_EQ(msg.mostrados.size(), 1u);
        EXPECT_EQ(msg.mostrados[0].texto, ComprobarCodigo(malo));
    }
    EXPECT_EQ(general.valorEscalar("SELECT COUNT(*) FROM Contribuyentes").toInt(), 3);
}

TEST_F(Codigos, EliminarBorraEnAmbosFicherosYNoTocaRepresentantes) {
    ASSERT_TRUE(SituarContribuyente(rs, "ABC"));
    const auto otro = filas("OTRO");
    ASSERT_TRUE(EliminarCodigo(general, rs, rutaApl, "ABC"));
    for (const auto& [t, n] : filas("ABC")) EXPECT_EQ(n, t == "Representantes" ? 1 : 0) << t.toStdString();
    EXPECT_EQ(filas("OTRO"), otro);
    // The other file is not left attached, and the recordset moves on to the next code.
    EXPECT_FALSE(general.enTransaccion());
    rs.moverSiguiente();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.texto("Codigo"), "OTRO");
}

TEST_F(Codigos, BloqueoAMitadDelBorradoLoDejaTodoComoEstaba) {
    ASSERT_TRUE(SituarContribuyente(rs, "ABC"));
    const auto antes = filas("ABC");
    ASSERT_EQ(antes.at("Autonomicas20"), 2);
    ASSERT_EQ(antes.at("CodigosTraspasados"), 1);
    // Another user holds the general file: every table of the application
    // file has been emptied by then, and all of it must come back.
    db::BaseDatos otra;
    ASSERT_TRUE(otra.abrir(rutaGen));
    otra.ejecutar("BEGIN IMMEDIATE");
    msg.respuestas = {Respuesta::Cancelar};
    EXPECT_FALSE(EliminarCodigo(general, rs, rutaApl, "ABC"));
    EXPECT_FALSE(general.enTransaccion());
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].botones, Botones::ReintentarCancelar);
    otra.ejecutar("ROLLBACK");
    EXPECT_EQ(filas("ABC"), antes);
}

TEST_F(Codigos, FalloAMitadDelBorradoLoDejaTodoComoEstaba) {
    // A table missing in the middle of the list: the statements before it ran.
    auto antes = filas("ABC");
    aplicacion.eliminarTabla("Autonomicas10");
    ASSERT_TRUE(SituarContribuyente(rs, "ABC"));
    EXPECT_FALSE(EliminarCodigo(general, rs, rutaApl, "ABC"));
    EXPECT_EQ(msg.informes.size(), 1u);  // shown in the error-report window
    aplicacion.crearTabla("Autonomicas10", {{"Contador", "COUNTER", 0, false, ""}, {"Codigo", "TEXT", 9, true, ""}});
    antes["Autonomicas10"] = 0;
    EXPECT_EQ(filas("ABC"), antes);
    // Once it is there again the deletion goes through.
    ASSERT_TRUE(SituarContribuyente(rs, "ABC"));
    EXPECT_TRUE(EliminarCodigo(general, rs, rutaApl, "ABC"));
    EXPECT_EQ(filas("ABC")["MiembrosUF"], 0);
}

TEST(CodigoContribuyente, PreguntaDeEliminar) {
    EXPECT_EQ(PreguntaEliminarCodigo("A1", false), "¿ Desea eliminar el contribuyente 'A1' ?");
    EXPECT_EQ(PreguntaEliminarCodigo("A1", true),
              "Este código se utiliza en otras aplicaciones de QDV.\rSi se elimina el resto de aplicaciones ya no "
              "podrá utilizarlo.\r\r¿ Desea eliminar el contribuyente 'A1' ?");
}

// The contributions window of declarant and spouse over a real application
// database: the code's one row made on first opening, the halves switched by
// their questions, and the row written on "&Aceptar".
#include "screens/Cotizaciones.h"

#include "base/Moneda.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "screens/ModeloPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::teclear;

namespace {

class CotizacionesVentana : public ::testing::Test {
protected:
    void SetUp() override {
        ruta = carpeta.ruta("VEX25.MDB");
        ASSERT_TRUE(prueba::crearBase(bd, ruta, BaseEsquema::Aplicacion));
    }
    void conyuge() {
        bd.ejecutar("INSERT INTO MiembrosUF (Codigo, Parentesco, NIF, Apellido1, Apellido2, Nombre) "
                    "VALUES ('ABC', 'Cónyuge', '00000000T', 'PEREZ', 'RUIZ', 'LUIS')");
    }
    static CampoContribuyente contribuyente() {
        return [](int i) -> std::optional<QString> {
            switch (i) {
            case 0: return QString("ABC");
            case 1: return QString("GARCIA");
            case 2: return QString("LOPEZ");
            case 3: return QString("ANA");
            case 19: return QString("12345678Z");
            default: return QString();
            }
        };
    }
    db::Recordset fila() { return db::abrirDynaset(bd, "SELECT * FROM Cotizaciones WHERE Codigo = 'ABC'"); }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    QString ruta;
    db::BaseDatos bd;
};

}  // namespace

TEST_F(CotizacionesVentana, PrimeraAperturaCreaLaFilaConAmbosNif) {
    conyuge();
    {
        SesionCotizaciones s(bd, contribuyente());
        ASSERT_TRUE(s.abrir());
        ModeloPantalla& m = s.modelo();
        EXPECT_EQ(m.texto(30), "GARCIA LOPEZ, ANA");
        EXPECT_EQ(m.texto(31), "PEREZ RUIZ, LUIS");
        // Unanswered questions: the months closed with 0,00, no box in use.
        for (int i : {2, 13, 16, 27}) {
            EXPECT_EQ(m.texto(i), "0,00") << i;
            EXPECT_FALSE(m.campo(i)->habilitado) << i;
        }
        EXPECT_FALSE(s.actividadHabilitada(SesionCotizaciones::Declarante));
        EXPECT_EQ(s.total(SesionCotizaciones::Declarante), "0,00");
        EXPECT_FALSE(s.totalHabilitado(SesionCotizaciones::Conyuge));
    }  // "&Cancelar": the row made at opening stays
    auto t = fila();
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.texto("NifDeclarante"), "12345678Z");
    EXPECT_EQ(t.texto("NifConyuge"), "00000000T");
    EXPECT_TRUE(t.texto("MesesCompletosDec").trimmed().isEmpty());
}

// "No" opens the months: 120 in January and 90 in February make 210,00;
// activity "No" opens the boxes, March and April ticked are stored as 1.
TEST_F(CotizacionesVentana, MesesYActividadSeGraban) {
    conyuge();
    SesionCotizaciones s(bd, contribuyente());
    ASSERT_TRUE(s.abrir());
    ModeloPantalla& m = s.modelo();
    teclear(m, 1, "No");
    EXPECT_TRUE(m.campo(2)->habilitado);
    teclear(m, 2, "120");
    teclear(m, 3, "90");
    EXPECT_EQ(s.total(SesionCotizaciones::Declarante), "210,00");
    teclear(m, 28, "No");
    ASSERT_TRUE(s.actividadHabilitada(SesionCotizaciones::Declarante));
    s.marcarActividad(SesionCotizaciones::Declarante, 3, true);
    s.marcarActividad(SesionCotizaciones::Declarante, 4, true);
    ASSERT_TRUE(s.aceptar());

    auto t = fila();
    EXPECT_EQ(t.texto("MesesCompletosDec"), "No");
    EXPECT_EQ(t.moneda("ImporteDec01"), Moneda(120));
    EXPECT_EQ(t.moneda("ImporteDec02"), Moneda(90));
    EXPECT_TRUE(t.moneda("ImporteDec03").esCero());
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(t.entero(QString("EjerActDec%1").arg(mes, 2, 10, QChar('0'))), mes == 3 || mes == 4 ? 1 : 0) << mes;

    // "Sí" afterwards closes the months again with 0,00, which are stored.
    teclear(m, 1, "Sí");
    EXPECT_FALSE(m.campo(2)->habilitado);
    EXPECT_EQ(m.texto(2), "0,00");
    EXPECT_EQ(s.total(SesionCotizaciones::Declarante), "0,00");
    ASSERT_TRUE(s.aceptar());
    EXPECT_TRUE(fila().moneda("ImporteDec01").esCero());
}

TEST_F(CotizacionesVentana, SinConyugeSuMitadNoSeUsa) {
    SesionCotizaciones s(bd, contribuyente());
    ASSERT_TRUE(s.abrir());
    EXPECT_FALSE(s.hayConyuge());
    for (int i : {14, 15, 16, 27, 29, 31}) EXPECT_FALSE(s.modelo().campo(i)->habilitado) << i;
    EXPECT_TRUE(s.modelo().texto(31).isEmpty());
    ASSERT_TRUE(s.aceptar());
    EXPECT_TRUE(fila().texto("NifConyuge").trimmed().isEmpty());
}

// A write that finds the table locked is reported with the offer to retry;
// cancelled, the window keeps what was typed and the row what it held, and a
// later "&Aceptar" stores it.
TEST_F(CotizacionesVentana, BloqueoAlAceptarConservaLoTecleado) {
    SesionCotizaciones s(bd, contribuyente());
    ASSERT_TRUE(s.abrir());
    teclear(s.modelo(), 1, "No");
    teclear(s.modelo(), 2, "120");

    db::BaseDatos otra;  // another user holds the write lock
    ASSERT_TRUE(otra.abrir(ruta));
    otra.ejecutar("BEGIN IMMEDIATE");
    msg.respuestas = {Respuesta::Cancelar};
    msg.mostrados.clear();
    EXPECT_FALSE(s.aceptar());
    ASSERT_FALSE(msg.mostrados.empty());
    EXPECT_TRUE(msg.mostrados.front().texto.contains("bloqueado")) << msg.mostrados.front().texto.toStdString();
    EXPECT_EQ(s.modelo().texto(2), "120,00");
    otra.ejecutar("ROLLBACK");
    EXPECT_TRUE(fila().moneda("ImporteDec01").esCero());

    ASSERT_TRUE(s.aceptar());
    EXPECT_EQ(fila().moneda("ImporteDec01"), Moneda(120));
}

// The regional deductions of Madrid, Illes Balears, Castilla y León, Cataluña
// and Extremadura through the real run, as "vexcli calcular" computes a data
// folder: a single employee of 20000 (taxable base well below every income
// limit read here, liquidable base and regional quota above 1000) with one
// row of the community's table. Expected values worked by hand from each
// community's rules.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// A declarant born in 1994 of `comunidad` with 20000 of salary under `codigo`.
void contribuyenteDe(prueba::HogarPrueba& h, const QString& codigo, const QString& comunidad) {
    h.fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                 {q("FechaNacimiento"), q("1994-03-01")},
                                 {q("ComunidadAutonoma"), comunidad},
                                 {q("TributacionIRPF"), q("I-Individual")}});
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(20000)},
                                       {q("Calcular"), kSi}});
}

qint64 filaAutonomica(prueba::HogarPrueba& h, const QString& codigo, const QString& tabla, prueba::Columnas columnas) {
    columnas.push_back({q("Codigo"), codigo});
    columnas.push_back({q("Calcular"), kSi});
    columnas.push_back({q("Perceptor1"), q("D-Declarante")});
    columnas.push_back({q("Perceptor2"), q(".")});
    return h.fila(tabla, columnas);
}

}  // namespace

// Madrid: donations of 1000 to sports clubs, within a tenth of the liquidable
// base: 15 %. Castilla y León: donations of 1000, the same. Cataluña: 100 for
// the Catalan language: 15 %. Extremadura: a rural dwelling of 1000: 10 %.
// Illes Balears: 400 to third-sector entities, limited to 165: 25 % (the
// agency's 2024 manual, Parte 2, p. 142).
// Each total (1487, 1481, 1145, 1111, 1479) goes to box 188; the amounts of other
// communities (708, 1576) are cleared.
TEST(AutonomicasCalculadas, UnSolteroDeCadaComunidad) {
    const struct {
        const char* comunidad;
        const char* tabla;
        const char* columna;
        double importe;
        int casilla, total;
        const char* deduccion;
    } casos[] = {
        {"12", "Autonomicas12", "DonativosClubsMadrid", 1000, 1080, 1487, "150.00"},
        {"08", "Autonomicas08", "DonacionesLeon", 1000, 1482, 1481, "150.00"},
        {"09", "Autonomicas09", "DonacionLenguaCatalana", 100, 1144, 1145, "15.00"},
        {"10", "Autonomicas10", "AdquisicionRuralExtremadura", 1000, 3190, 1111, "100.00"},
        {"04", "Autonomicas04", "Donaciones3SectorBaleares", 400, 1071, 1479, "41.25"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.comunidad);
        prueba::HogarPrueba h;
        const QString codigo = q("R1");
        contribuyenteDe(h, codigo, q(k.comunidad));
        filaAutonomica(h, codigo, q(k.tabla), {{q(k.columna), importe(k.importe)}});
        const prueba::SalidaCalculo s = h.calcular({codigo});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(codigo, q("A_"), k.casilla), q(k.deduccion));
        EXPECT_EQ(s.casilla(codigo, q("A_"), k.total), q(k.deduccion));
        EXPECT_EQ(s.casilla(codigo, q("A_"), 188), q(k.deduccion));
        EXPECT_EQ(s.casilla(codigo, q("A_"), 708), q(""));
        EXPECT_EQ(s.casilla(codigo, q("A_"), 1576), q(""));
    }
}

// A project date that is no date, and an amount that is no amount, stop their
// codes naming the row (it has no description) and the field as the regional
// screen shows them; the other code is calculated.
TEST(AutonomicasCalculadas, TextoIlegibleDetieneSoloSuCodigo) {
    prueba::HogarPrueba h;
    contribuyenteDe(h, q("R1"), q("08"));
    filaAutonomica(
        h, q("R1"), q("Autonomicas08"),
        {{q("AdquisicionVivNuevaLeon"), importe(1000)}, {q("FechaProyectoViviendaLeon"), q("el año pasado")}});
    contribuyenteDe(h, q("R2"), q("12"));
    filaAutonomica(h, q("R2"), q("Autonomicas12"), {{q("DonativosClubsMadrid"), q("mil")}});
    contribuyenteDe(h, q("R3"), q("08"));
    filaAutonomica(h, q("R3"), q("Autonomicas08"), {{q("DonacionesLeon"), importe(1000)}});
    const prueba::SalidaCalculo s = h.calcular({q("R1"), q("R2"), q("R3")});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(QString::fromUtf8(
        "R1: En la deducción autonómica sin descripción, «Fecha del proyecto de la vivienda» del grupo "
        "«Castilla y León: vivienda, inversión y donaciones» de la pantalla «Deducciones Autonómicas» "
        "tiene «el año pasado», que no es una fecha: escriba la fecha de nuevo en esa pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(QString::fromUtf8(
        "R2: En la deducción autonómica sin descripción, «Donaciones a fundaciones y clubes deportivos» "
        "del grupo «Madrid: inversión y donaciones» de la pantalla «Deducciones Autonómicas» tiene "
        "«mil», que no es un importe: escriba el importe de nuevo en esa pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.declaracion(q("R1"), q("A_")).isEmpty());
    EXPECT_TRUE(s.declaracion(q("R2"), q("A_")).isEmpty());
    EXPECT_EQ(s.casilla(q("R3"), q("A_"), 1481), q("150.00"));
}

// Illes Balears: an amount that is no amount stops its code only, naming the
// row and the field as the regional screen shows them; the next code of the same community is
// calculated (third sector: 25 % of 400 limited to 165).
TEST(AutonomicasCalculadas, TextoIlegibleEnIllesBalears) {
    prueba::HogarPrueba h;
    contribuyenteDe(h, q("B1"), q("04"));
    filaAutonomica(h, q("B1"), q("Autonomicas04"), {{q("Donaciones3SectorBaleares"), q("mil")}});
    contribuyenteDe(h, q("B2"), q("04"));
    filaAutonomica(h, q("B2"), q("Autonomicas04"), {{q("Donaciones3SectorBaleares"), importe(400)}});
    const prueba::SalidaCalculo s = h.calcular({q("B1"), q("B2")});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(QString::fromUtf8(
        "B1: En la deducción autonómica sin descripción, «Donaciones al tercer sector» del grupo «Illes "
        "Balears: inversión y donaciones» de la pantalla «Deducciones Autonómicas» tiene «mil», que no "
        "es un importe: escriba el importe de nuevo en esa pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.declaracion(q("B1"), q("A_")).isEmpty());
    EXPECT_EQ(s.casilla(q("B2"), q("A_"), 1071), q("41.25"));
    EXPECT_EQ(s.casilla(q("B2"), q("A_"), 188), q("41.25"));
}

// Madrid's amounts of 2024 through the run (Decreto Legislativo 1/2010, its
// amounts raised 3.1 % since 2023):
// - a single employee of 20000 fostering one person over 65: 1.546,50 in box
//   1460 (her taxable bases stay below the 26.414,23 that step keeps);
// - the same single buying 60000 of shares of the alternative market: 20 % is
//   12000, capped at 10.310 (box 1741);
// - the same single paying 5000 of interest on a loan for a master's degree:
//   "el importe de los intereses satisfechos", the whole 5000 without a limit
//   (box 3005; Manual práctico de Renta 2024, Parte 2, p. 386);
// - a couple filing jointly whose only income is 37322.20 of interest (box 190,
//   the taxable bases, exactly at the limit) with a child born in the year:
//   the birth amount, 721.70 (box 1459), since the limit is "not above".
TEST(AutonomicasCalculadas, ImportesDeMadrid) {
    const QString codigo = q("M1");
    const struct {
        const char* columna;
        double valor;
        int casilla;
        const char* esperado;
    } solteros[] = {
        {"AcogimientoMadrid", 1, 1460, "1546.50"},
        {"AccionesCotizanMadrid", 60000, 1741, "10310.00"},
        {"InteresesEstudiosMasterMadrid", 5000, 3005, "5000.00"},
    };
    for (const auto& k : solteros) {
        SCOPED_TRACE(k.columna);
        prueba::HogarPrueba h;
        contribuyenteDe(h, codigo, q("12"));
        filaAutonomica(h, codigo, q("Autonomicas12"), {{q(k.columna), importe(k.valor)}});
        const prueba::SalidaCalculo s = h.calcular({codigo});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(codigo, q("A_"), k.casilla), q(k.esperado));
    }

    prueba::HogarPrueba h;
    h.fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                 {q("FechaNacimiento"), q("1984-03-01")},
                                 {q("ComunidadAutonoma"), q("12")},
                                 {q("EstadoCivil"), q("C-Casado")},
                                 {q("TributacionIRPF"), q("C-Conjunta")}});
    h.fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                             {q("Parentesco"), q("Cónyuge")},
                             {q("FechaNacimiento"), q("1985-06-01")},
                             {q("Calcular"), kSi}});
    h.fila(q("Capital Mobiliario"), {{q("Codigo"), codigo},
                                     {q("Perceptor1"), q("D-Declarante")},
                                     {q("Perceptor2"), q(".")},
                                     {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                     {q("IngresosIntegros"), importe(37322.20)},
                                     {q("Calcular"), kSi}});
    h.fila(q("Autonomicas12"), {{q("Codigo"), codigo},
                                {q("Calcular"), kSi},
                                {q("Perceptor1"), q("D-Declarante")},
                                {q("Perceptor2"), q("C-Cónyuge")},
                                {q("HijosMadrid"), importe(1)}});
    const prueba::SalidaCalculo s = h.calcular({codigo});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    ASSERT_EQ(s.casilla(codigo, q("__"), 190), q("37322.20"));
    EXPECT_EQ(s.casilla(codigo, q("__"), 1459), q("721.70"));
}

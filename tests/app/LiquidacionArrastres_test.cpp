// The rest of the liquidation end to end, as "vexcli calcular" runs it on a
// data folder: amounts of earlier years, base reductions and pension schemes
// reaching the stored returns and their annex lines. Expected values are
// worked out by hand from the liquidation's rules, as each case says.
#include "support/HogarPrueba.h"

#include "db/BaseDatos.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "CalculoPrueba.h"

#include <map>

#include <gtest/gtest.h>

using namespace vex;
using prueba::kSi;

namespace {

prueba::Columnas conCodigo(const QString& codigo, prueba::Columnas columnas) {
    columnas.emplace_back(QStringLiteral("Codigo"), codigo);
    columnas.emplace_back(QStringLiteral("Calcular"), kSi);
    return columnas;
}

// An employee of community 07 with a yearly income.
void empleadoArrastres(const prueba::HogarPrueba& h, const QString& codigo, double ingresos,
                       const QString& tributacion) {
    h.fila(QStringLiteral("Contribuyentes"), {{QStringLiteral("Codigo"), codigo},
                                              {QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                                              {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                                              {QStringLiteral("TributacionIRPF"), tributacion}});
    h.fila(QStringLiteral("Rendimientos Trabajo"), conCodigo(codigo, {{QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                                 {QStringLiteral("Ingresos"), prueba::importe(ingresos)}}));
}

}  // namespace

TEST(LiquidacionArrastres, EmpleadoConPlanDePensionesYBasesNegativas) {
    // Income 30000: net yield 28000 (2000 of other expenses, no reduction
    // above 19747.5). Own contribution 1000, within the year's 1500, and an
    // excess of 2022 of 600, which does not take the year's room (art. 52
    // LIRPF, art. 51 RIRPF; the agency's manual, don S.M.G.): the excess
    // first, then the contribution, within 30 % of 28000 (8400) and the
    // 10000: box 28 = 1600. General base 28000 - 1600 = 26400 takes the
    // negative bases of 2021 (2000) and 2023 (1500) whole: box 511 = 3500,
    // box 32 = 22900.
    prueba::HogarPrueba h;
    empleadoArrastres(h, QStringLiteral("E1"), 30000, QStringLiteral("I-Individual"));
    h.fila(QStringLiteral("Reducciones Base"), conCodigo(QStringLiteral("E1"), {{QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                                         {QStringLiteral("AportacionPersonal"), prueba::importe(1000)}}));
    const std::pair<int, double> pendientes[] = {{2022, 0}, {2021, 2000}, {2023, 1500}};
    for (auto [anyo, base] : pendientes) {
        prueba::Columnas c = {{QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")}, {QStringLiteral("Ejercicio"), prueba::importe(anyo)}};
        if (anyo == 2022) c.emplace_back(QStringLiteral("PlanPension"), prueba::importe(600));
        else c.emplace_back(QStringLiteral("BasesNegativa"), prueba::importe(base));
        h.fila(QStringLiteral("Importes Pendientes"), conCodigo(QStringLiteral("E1"), c));
    }
    const prueba::SalidaCalculo s = h.calcular({QStringLiteral("E1")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const std::pair<int, const char*> esperadas[] = {
        {5, "28000.00"},   {603, "1000.00"},  {28, "1600.00"},   {2183, "2.00"},   {2192, "600.00"},
        {2193, "600.00"},  {511, "3500.00"},  {32, "22900.00"},  {2282, "2.00"},   {2285, "2000.00"},
        {2286, "2000.00"}, {2287, ""},        {2291, "1500.00"}, {2292, "1500.00"}, {2281, ""},
    };
    for (auto [casilla, valor] : esperadas)
        EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("A_"), casilla), QString::fromLatin1(valor)) << casilla;
}

TEST(LiquidacionArrastres, ParejaConBasesNegativasDeAmbos) {
    // Joint return of a couple: the declarant's 2021 negative base (1000)
    // fills the return's line, the spouse's 2022 one (800) goes to a line of
    // sheet 186. The base (20000 - 2000 - 3400 of the joint reduction) takes
    // both: box 511 = 1800.
    prueba::HogarPrueba h;
    empleadoArrastres(h, QStringLiteral("P1"), 20000, QString());
    h.fila(QStringLiteral("MiembrosUF"), conCodigo(QStringLiteral("P1"), {{QStringLiteral("Parentesco"), QStringLiteral("Cónyuge")},
                                                                   {QStringLiteral("FechaNacimiento"), QStringLiteral("1982-03-04")},
                                                                   {QStringLiteral("NIF"), QStringLiteral("12345678Z")}}));
    h.fila(QStringLiteral("Importes Pendientes"), conCodigo(QStringLiteral("P1"), {{QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                                                                            {QStringLiteral("Ejercicio"), prueba::importe(2021)},
                                                                            {QStringLiteral("BasesNegativa"), prueba::importe(1000)}}));
    h.fila(QStringLiteral("Importes Pendientes"), conCodigo(QStringLiteral("P1"), {{QStringLiteral("Perceptor1"), QStringLiteral("C-Cónyuge")},
                                                                            {QStringLiteral("Ejercicio"), prueba::importe(2022)},
                                                                            {QStringLiteral("BasesNegativa"), prueba::importe(800)}}));
    const prueba::SalidaCalculo s = h.calcular({QStringLiteral("P1")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const QString conjunta = QStringLiteral("__");
    EXPECT_EQ(s.casilla(QStringLiteral("P1"), conjunta, 511), "1800.00");
    EXPECT_EQ(s.casilla(QStringLiteral("P1"), conjunta, 2282), "2.00");
    EXPECT_EQ(s.casilla(QStringLiteral("P1"), conjunta, 2285), "1000.00");
    EXPECT_EQ(s.casilla(QStringLiteral("P1"), conjunta, 2288), "");
    EXPECT_EQ(s.casilla(QStringLiteral("P1"), conjunta, 2323), "1.00");
    // The spouse's own return carries the spouse's line itself.
    EXPECT_EQ(s.casilla(QStringLiteral("P1"), QStringLiteral("B_"), 2288), "800.00");
    const auto lineas = prueba::LineasHoja(QStringLiteral("P1"), 186);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].first, QStringLiteral("  "));
    const std::map<int, QString> esperada = {{2282, "3.00"}, {2288, "800.00"}, {2289, "800.00"}};
    EXPECT_EQ(lineas[0].second, esperada);
}

TEST(LiquidacionArrastres, AnualidadALosHijos) {
    // Annuity of 3000 to the children with a liquidable base of 28000: the
    // scale goes over 3000 and 25000 apart, the minimum grows by 1980.
    // State (and regional of 07, the same brackets): 3000 x 9.5 % = 285;
    // 2112.75 + 4800 x 15 % = 2832.75; minimum (5550 + 1980) x 9.5 % =
    // 715.35; quota of the general base 285 + 2832.75 - 715.35 = 2402.40.
    prueba::HogarPrueba h;
    empleadoArrastres(h, QStringLiteral("A1"), 30000, QStringLiteral("I-Individual"));
    h.fila(QStringLiteral("Reducciones Base"), conCodigo(QStringLiteral("A1"), {{QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                                         {QStringLiteral("ImporteAnualidadHijos"), prueba::importe(3000)}}));
    const prueba::SalidaCalculo s = h.calcular({QStringLiteral("A1")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const std::pair<int, const char*> esperadas[] = {
        {41, "3000.00"},  {3160, "3000.00"}, {1898, "1.00"},   {3162, "2.00"},   {32, "28000.00"},
        {50, "28000.00"}, {51, "25000.00"},  {54, "285.00"},   {55, "2832.75"},  {702, "715.35"},
        {705, "2402.40"}, {56, "285.00"},    {57, "2832.75"},  {704, "715.35"},  {706, "2402.40"},
    };
    for (auto [casilla, valor] : esperadas)
        EXPECT_EQ(s.casilla(QStringLiteral("A1"), QStringLiteral("A_"), casilla), QString::fromLatin1(valor)) << casilla;
}

TEST(LiquidacionArrastres, DatosQueNoSeLeen) {
    // Empty amounts count as 0; a date that is not a date leaves only its own
    // box. Improperly obtained deductions of 2015: 100.01 split 50.01 state
    // and 50.00 regional, the interest 20 in halves; the date of its payment
    // (31 February) is no date, the rest of its details stay.
    prueba::HogarPrueba h;
    empleadoArrastres(h, QStringLiteral("E2"), 30000, QStringLiteral("I-Individual"));
    h.fila(QStringLiteral("Importes Pendientes"), conCodigo(QStringLiteral("E2"), {{QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                                                                            {QStringLiteral("Ejercicio"), prueba::importe(2020)},
                                                                            {QStringLiteral("BasesNegativa"), QVariant()}}));
    h.fila(QStringLiteral("Importes Pendientes"),
           conCodigo(QStringLiteral("E2"), {{QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                                      {QStringLiteral("Ejercicio"), prueba::importe(2015)},
                                      {QStringLiteral("DeduccionesIndebidasEstatal"), prueba::importe(100.01)},
                                      {QStringLiteral("InteresesDemoraEstatal"), prueba::importe(20)},
                                      {QStringLiteral("FechaCalculoDemora"), QStringLiteral("2024-06-30")},
                                      {QStringLiteral("IngresoDevDemora"), QStringLiteral("0")},
                                      {QStringLiteral("FechaIngDevDemora"), QStringLiteral("2024-02-31")}}));
    const prueba::SalidaCalculo s = h.calcular({QStringLiteral("E2")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const std::pair<int, const char*> esperadas[] = {
        {86, "50.01"},          {1224, "50.00"},   {87, "10.00"}, {1225, "10.00"},
        {1231, "20240630.00"},  {1732, "2015.00"}, {1747, "1.00"}, {1748, ""},
        {1791, "50.01"},        {511, ""},
    };
    for (auto [casilla, valor] : esperadas)
        EXPECT_EQ(s.casilla(QStringLiteral("E2"), QStringLiteral("A_"), casilla), QString::fromLatin1(valor)) << casilla;
}

TEST(LiquidacionArrastres, UnaFilaQueNoSePuedeCalcular) {
    // A year that is not one (2021.5) stops the code: no results for it and
    // the reason, in Spanish, on standard error; the other code is calculated.
    prueba::HogarPrueba h;
    empleadoArrastres(h, QStringLiteral("M1"), 30000, QStringLiteral("I-Individual"));
    empleadoArrastres(h, QStringLiteral("B1"), 30000, QStringLiteral("I-Individual"));
    h.fila(QStringLiteral("Importes Pendientes"), conCodigo(QStringLiteral("M1"), {{QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                                                                            {QStringLiteral("Ejercicio"), prueba::importe(2021.5)},
                                                                            {QStringLiteral("BasesNegativa"), prueba::importe(100)}}));
    const prueba::SalidaCalculo s = h.calcular({QStringLiteral("M1"), QStringLiteral("B1")});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.declaracion(QStringLiteral("M1"), QStringLiteral("A_")).isEmpty());
    EXPECT_EQ(s.casilla(QStringLiteral("B1"), QStringLiteral("A_"), 5), "28000.00");
    EXPECT_TRUE(s.errores.contains(QStringLiteral("M1: En el importe pendiente sin descripción, «Ejercicio» del grupo "
                                                  "«Importe pendiente» de la pantalla «Importes a Compensar de "
                                                  "Ejercicios Anteriores» tiene «2021.5», que no es un año: escriba el "
                                                  "año del que viene el importe en esa pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(prueba::LineasHoja(QStringLiteral("M1"), 186).empty());
}

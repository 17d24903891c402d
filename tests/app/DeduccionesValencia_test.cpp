// Valencian regional deductions through the real run, as "vexcli calcular"
// computes a data folder. Expected values worked by hand from the Valencian
// rules: a salary of 30500 less the 2000 of other deductible expenses leaves
// a general base of 28500 (no work-income reduction above 19747.50), whose
// income factor is 1 - (28500 - 27000) / 3000 = 0.5; a tenant of 30 takes
// 25 % of the rent up to 950, and the factor halves that limit.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// A declarant born in 1994 (30 in 2024) living in the Comunitat Valenciana
// with `salario`, under `codigo`; with a spouse of the same salary (joint
// taxation) when `pareja`.
void contribuyenteValenciano(prueba::HogarPrueba& h, const QString& codigo, double salario, bool pareja = false) {
    h.fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                 {q("FechaNacimiento"), q("1994-03-01")},
                                 {q("ComunidadAutonoma"), q("17")},
                                 {q("TributacionIRPF"), pareja ? q("C-Conjunta") : q("I-Individual")}});
    if (pareja)
        h.fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                                 {q("Parentesco"), q("Cónyuge")},
                                 {q("FechaNacimiento"), q("1992-05-01")},
                                 {q("NIF"), q("12345678Z")},
                                 {q("Calcular"), kSi}});
    for (const char* perceptor : {"D-Declarante", "C-Cónyuge"}) {
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                           {q("Perceptor"), q(perceptor)},
                                           {q("Ingresos"), importe(salario)},
                                           {q("Calcular"), kSi}});
        if (!pareja) break;
    }
}

qint64 filaValenciana(prueba::HogarPrueba& h, const QString& codigo, prueba::Columnas columnas,
                      const char* titular = "D-Declarante") {
    columnas.push_back({q("Codigo"), codigo});
    columnas.push_back({q("Calcular"), kSi});
    columnas.push_back({q("Perceptor1"), q(titular)});
    columnas.push_back({q("Perceptor2"), q(".")});
    return h.fila(q("Autonomicas17"), columnas);
}

}  // namespace

// A rent of 6000 inside the income taper: limit 950 x 0.5 = 475 in boxes
// 1294, the Valencian total 1491 and the regional deduction 188; the "No"
// of the multiple birth leaves no amount in 1510; the amounts that the
// personal situation leaves for Andalucía (708) and Canarias (1576) go. A
// rent that is no amount and a loan date that is no date stop only their
// own codes.
TEST(DeduccionesValencianasCalculadas, AlquilerDentroDelTramoDeRenta) {
    prueba::HogarPrueba h;
    contribuyenteValenciano(h, q("V1"), 30500);
    contribuyenteValenciano(h, q("V2"), 30500);
    contribuyenteValenciano(h, q("V3"), 30500);
    filaValenciana(h, q("V1"),
                   {{q("ArrendamientoValencia"), importe(6000)}, {q("NacimientoMultipleValencia"), q("No")}});
    filaValenciana(h, q("V2"), {{q("ArrendamientoValencia"), q("seis mil")}});
    filaValenciana(h, q("V3"),
                   {{q("InteresesEjercicioValencia"), importe(1000)},
                    {q("InteresesAnteriorValencia"), importe(200)},
                    {q("FechaPrestamoValencia"), q("el año pasado")}});
    const prueba::SalidaCalculo s = h.calcular({q("V1"), q("V2"), q("V3")});
    const struct {
        int casilla;
        QString importe;
    } casos[] = {
        {125, q("28500.00")}, {1414, q("6000.00")}, {1428, q("6000.00")}, {2742, q("1.00")}, {2743, q("366.00")},
        {1721, q("475.00")},  {1136, q("475.00")},  {1294, q("475.00")},  {1491, q("475.00")}, {188, q("475.00")},
        {1510, q("")},        {708, q("")},         {1576, q("")},
    };
    for (const auto& k : casos) EXPECT_EQ(s.casilla(q("V1"), q("A_"), k.casilla), k.importe) << k.casilla;

    EXPECT_TRUE(s.errores.contains(QString::fromUtf8(
        "V2: En la deducción autonómica sin descripción, «Arrendamiento de vivienda habitual» del grupo "
        "«Comunitat Valenciana: vivienda» de la pantalla «Deducciones Autonómicas» tiene «seis mil», que"
        " no es un importe: escriba el importe de nuevo en esa pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(QString::fromUtf8(
        "V3: En la deducción autonómica sin descripción, «Fecha del préstamo» del grupo «Comunitat "
        "Valenciana: vivienda» de la pantalla «Deducciones Autonómicas» tiene «el año pasado», que no es"
        " una fecha: escriba la fecha de nuevo en esa pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.declaracion(q("V2"), q("A_")).isEmpty());
    EXPECT_TRUE(s.declaracion(q("V3"), q("A_")).isEmpty());
}

// Works of the year of 10000 for each spouse: each individual return sees the
// other's works and takes half the limit, 2750 at 20 % = 550; the joint
// return 5500 at 20 % = 1100.
TEST(DeduccionesValencianasCalculadas, ObrasDelEjercicioDeLosDosConyuges) {
    prueba::HogarPrueba h;
    contribuyenteValenciano(h, q("V4"), 20000, true);
    filaValenciana(h, q("V4"), {{q("ObrasMejoraEjercicioValencia"), importe(10000)}});
    filaValenciana(h, q("V4"), {{q("ObrasMejoraEjercicioValencia"), importe(10000)}}, "C-Cónyuge");
    const prueba::SalidaCalculo s = h.calcular({q("V4")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(q("V4"), q("__"), 1567), q("1100.00"));
    EXPECT_EQ(s.casilla(q("V4"), q("A_"), 1567), q("550.00"));
    EXPECT_EQ(s.casilla(q("V4"), q("B_"), 1567), q("550.00"));
}

// A single mother of 30 with 20000 of salary (base 18000, so no taper) and a
// child born in 2024, entered on a row of hers: 300 in box 1453, whole. The
// amount is shared equally only when more than one taxpayer has the right
// (Ley 13/1997, art. 4.Uno.a), never for a parent alone.
TEST(DeduccionesValencianasCalculadas, NacimientoDeUnaMadreSola) {
    prueba::HogarPrueba h;
    contribuyenteValenciano(h, q("V4"), 20000);
    h.fila(q("MiembrosUF"), {{q("Codigo"), q("V4")},
                             {q("Parentesco"), q("Hijo/a")},
                             {q("FechaNacimiento"), q("2024-03-01")},
                             {q("RentasAnuales"), importe(0)},
                             {q("Perceptor"), q(".")},
                             {q("Calcular"), kSi}});
    filaValenciana(h, q("V4"), {{q("HijosValencia"), importe(1)}});
    const prueba::SalidaCalculo s = h.calcular({q("V4")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(q("V4"), q("A_"), 1453), q("300.00"));
}

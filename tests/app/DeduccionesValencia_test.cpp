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

// Where the manual tapers a limit, not the amount, between 27000 and 30000
// (Manual práctico de Renta 2024, Parte 2: "multiplicar el límite máximo de
// la deducción ... por un porcentaje"): the loan interest, 50 % of the rise
// up to 100 (p. 521, box 3210), and the rent of a dwelling for an activity
// elsewhere, 10 % up to 224 (p. 504, box 1138). The base of 28500 halves the
// limits: 50 and 112.
TEST(DeduccionesValencianasCalculadas, TramoDeRentaSobreElLimite) {
    const struct {
        const char* codigo;
        prueba::Columnas fila;
        int casilla;
        const char* importe;
        const char* fuente;
    } casos[] = {
        {"L1", {{q("InteresesEjercicioValencia"), importe(1000)}, {q("InteresesAnteriorValencia"), importe(940)}},
         3210, "30.00", "50 % of 60 within 50"},
        {"L2", {{q("InteresesEjercicioValencia"), importe(1000)}, {q("InteresesAnteriorValencia"), importe(600)}},
         3210, "50.00", "50 % of 400 capped at 50"},
        {"L3", {{q("AlquilerViviendaActividadValencia"), importe(1000)}}, 1138, "100.00", "10 % of 1000 within 112"},
        {"L4", {{q("AlquilerViviendaActividadValencia"), importe(1500)}}, 1138, "112.00", "10 % of 1500 capped at 112"},
    };
    prueba::HogarPrueba h;
    QStringList codigos;
    for (const auto& k : casos) {
        contribuyenteValenciano(h, q(k.codigo), 30500);
        filaValenciana(h, q(k.codigo), k.fila);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) EXPECT_EQ(s.casilla(q(k.codigo), q("A_"), k.casilla), q(k.importe)) << k.fuente;
}

// The cultural donations (Manual práctico de Renta 2024, Parte 2): to
// conserve the Valencian cultural heritage (p. 511) and an owner's own
// outlay on it (p. 513), "el 20 por 100 para los primeros 150 euros y el 25
// por 100 para el resto"; to other cultural, scientific or sporting ends (p.
// 514) 25 %, but "los primeros 150 euros ... 20 por 100" for a taxpayer with
// the state deduction for donations (Ley 49/2002), "prevista en el artículo
// 68.3.a)": not the 10 % of the other foundations (68.3.b). 1000 of each,
// within 30 % of the base of 28500 (p. 519): 30 + 850 x 25 % = 242.50, or
// 250.
TEST(DeduccionesValencianasCalculadas, DonativosCulturalesPorTramos) {
    prueba::HogarPrueba h;
    contribuyenteValenciano(h, q("C1"), 30500);
    filaValenciana(h, q("C1"), {{q("ConservarValencia"), importe(1000)}});
    filaValenciana(h, q("C1"), {{q("ConservarSinLimiteValencia"), importe(1000)}});
    filaValenciana(h, q("C1"), {{q("DonacionesUsoComodatoValencia"), importe(1000)}});
    contribuyenteValenciano(h, q("C2"), 30500);
    filaValenciana(h, q("C2"), {{q("DonacionesUsoComodatoValencia"), importe(1000)}});
    h.fila(q("Deducciones Cuota"), {{q("Codigo"), q("C2")},
                                    {q("ClaseDeduccion"), q("D-Donaciones a entidades Ley 49/2002")},
                                    {q("Perceptor1"), q("D-Declarante")},
                                    {q("Perceptor2"), q(".")},
                                    {q("ImporteGasto"), importe(100)},
                                    {q("DonacionesEjerAnterior"), q("No")},
                                    {q("Calcular"), kSi}});
    contribuyenteValenciano(h, q("C3"), 30500);
    filaValenciana(h, q("C3"), {{q("DonacionesUsoComodatoValencia"), importe(1000)}});
    h.fila(q("Deducciones Cuota"), {{q("Codigo"), q("C3")},
                                    {q("ClaseDeduccion"), q("B-Donaciones a fundaciones(10%)")},
                                    {q("Perceptor1"), q("D-Declarante")},
                                    {q("Perceptor2"), q(".")},
                                    {q("ImporteGasto"), importe(100)},
                                    {q("Calcular"), kSi}});
    const prueba::SalidaCalculo s = h.calcular({q("C1"), q("C2"), q("C3")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(q("C1"), q("A_"), 1238), q("242.50"));
    EXPECT_EQ(s.casilla(q("C1"), q("A_"), 1239), q("242.50"));
    EXPECT_EQ(s.casilla(q("C1"), q("A_"), 1547), q("250.00"));
    EXPECT_EQ(s.casilla(q("C2"), q("A_"), 1547), q("242.50"));
    EXPECT_EQ(s.casilla(q("C3"), q("A_"), 1547), q("250.00"));
}

// Families with two or more descendants (Manual práctico de Renta 2024,
// Parte 2, p. 520): 10 % of the regional quota less "el importe de las
// deducciones autonómicas, casilla [0564], excluida la presente deducción",
// the carer's among them. A single mother earning 29001 (base 27001) with
// children of 3 and 4: quota 3030.15 less 9 % of 6105 + 2640 + 2970
// (1054.35), 1975.80; she pays 400 of contributions for a carer, 200 (box
// 3344, within 1100 x (1 - 1 / 3000)); 10 % of 1775.80 is 177.58 (box 1742).
TEST(DeduccionesValencianasCalculadas, DosDescendientesTrasLasDemasDeducciones) {
    prueba::HogarPrueba h;
    contribuyenteValenciano(h, q("V5"), 29001);
    for (const char* nacimiento : {"2020-02-01", "2021-02-01"})
        h.fila(q("MiembrosUF"), {{q("Codigo"), q("V5")},
                                 {q("Parentesco"), q("Hijo/a")},
                                 {q("FechaNacimiento"), q(nacimiento)},
                                 {q("RentasAnuales"), importe(0)},
                                 {q("Perceptor"), q(".")},
                                 {q("Calcular"), kSi}});
    filaValenciana(h, q("V5"), {{q("ImporteSSValencia"), importe(400)}});
    const prueba::SalidaCalculo s = h.calcular({q("V5")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(q("V5"), q("A_"), 3344), q("200.00"));
    EXPECT_EQ(s.casilla(q("V5"), q("A_"), 1742), q("177.58"));
}

// The maternity deduction of art. 81 LIRPF and its increment for the
// expenses of an authorised nursery, through the real run, within the
// months and limits the agency's 2024 manual (Manual práctico de Renta 2024,
// Parte 1, pp. 1495-1506) words. Every household is worked out by hand from
// the manual's words, as each case says.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <gtest/gtest.h>

#include <string>

using namespace vex;
using prueba::Columnas;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// A single mother of community 07 with a salary of 20.000 and one child of
// hers born on `nacimiento` (or the member `mas` makes of it), whose deduction she applies in her own return
// ("A_"), with the maternity and nursery columns of `mas` and her own
// columns of `madre`.
void madreConHijo(const prueba::HogarPrueba& h, const char* codigo, const char* nacimiento, const Columnas& mas,
                  const Columnas& madre = {}) {
    h.fila(q("Contribuyentes"), prueba::contribuyente(codigo, "11111111H", madre));
    prueba::trabajo(h, codigo, "D-Declarante", 20000, 0);
    h.fila(q("MiembrosUF"), prueba::con({{q("Codigo"), q(codigo)},
                                         {q("Parentesco"), q("Hijo/a")},
                                         {q("OtrasFiliaciones"), q(".")},
                                         {q("FechaNacimiento"), q(nacimiento)},
                                         {q("RentasAnuales"), importe(0)},
                                         {q("Perceptor"), q("D-Declarante")},
                                         {q("ImprimeRenta"), q(".")},
                                         {q("AplicaMaternidad"), q("D-Declarante")},
                                         {q("Calcular"), kSi}},
                                        mas));
}

// The nursery expenses of the year, the nursery months typed and, when
// above 0, the increment typed.
Columnas guarderia(double gastos, int meses, double tecleado = 0) {
    Columnas c = {{q("GuarderiasMaternidad"), importe(gastos)}, {q("MesesGuarderia"), importe(meses)}};
    if (tecleado > 0) c.push_back({q("DeduccionGuarderia"), importe(tecleado)});
    return c;
}

// What box `casilla` of the mother's return holds, when it is not `esperado`
// ("" when it is).
std::string distinta(const prueba::SalidaCalculo& s, const char* codigo, int casilla, const char* esperado) {
    return s.distintas(q(codigo), {{"A_", casilla, esperado}}).join(u'\n').toStdString();
}

}  // namespace

// The increment is "hasta 83,33 euros por cada mes" (p. 1500), the months
// judged by the child's situation on their last day; "en el período
// impositivo en que el hijo menor cumpla tres años, el número de meses de
// dicho ejercicio se ampliará ... a los meses posteriores al cumplimiento de
// dicha edad hasta el mes anterior a aquel en el que pueda comenzar el
// segundo ciclo de educación infantil" (p. 1501), September; an adopted
// child gives the right from the adoption (p. 1496). It reaches neither
// 1.000 a year nor "el importe anual total del gasto efectivo no
// subvencionado" (p. 1501), whatever is typed. Box 1552 holds it.
TEST(MaternidadGuarderia, MesesYLimitesDelIncremento) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* nacimiento;
        Columnas columnas;
        const char* incremento;
        const char* fuente;
    } casos[] = {
        {"G1", "2021-09-02", guarderia(2290, 6), "500.00",
         "the manual's example, case b: January to June, 1.000 / 12 x 6 (pp. 1502, 1506)"},
        {"G2", "2021-09-02", guarderia(2290, 2), "166.67",
         "the manual's example, case a: May and June, 1.000 / 12 x 2 (pp. 1503, 1504)"},
        {"G3", "2021-11-15", guarderia(2000, 10), "833.33",
         "three on 15 November: under three on 31 October, January to October, 10 x 83,33333 (pp. 1495, 1501)"},
        {"G4", "2021-12-20", guarderia(2000, 12), "916.67",
         "three on 20 December: January to November, 11 x 83,33333 (pp. 1495, 1501)"},
        {"G5", "2021-03-15", guarderia(2000, 11), "666.67",
         "three in March: extended up to August, 8 x 83,33333 (pp. 1500, 1501)"},
        {"G6", "2023-02-10",
         prueba::con(guarderia(2000, 6), {{q("FechaAdopcion"), q("2024-09-16")}}), "333.33",
         "adopted on 16 September: September to December, 4 x 83,33333 (pp. 1496, 1499)"},
        {"G7", "2023-05-05", guarderia(2000, 12, 1200), "1000.00", "1.200 typed: at most 1.000 a year (p. 1501)"},
        {"G8", "2023-05-05", guarderia(600, 12, 900), "600.00",
         "900 typed on expenses of 600: at most the expenses (p. 1501)"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        madreConHijo(g, k.codigo, k.nacimiento, k.columnas);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(distinta(s, k.codigo, 1552, k.incremento), "") << k.fuente;
}

// "El importe de la deducción por maternidad por cada hijo que otorgue
// derecho a la misma no podrá superar 1.200 euros anuales, salvo en el
// supuesto en que resulte de aplicación el incremento de 150 euros, en cuyo
// caso, dicho límite se eleva en dicho ejercicio hasta 1.350 euros anuales"
// (p. 1498); the 150 go with the month in which a mother who was neither
// registered nor receiving unemployment benefits at the birth reaches 30
// days of contributions after it (p. 1497). An amount typed for the child
// (box 496) keeps within it.
TEST(MaternidadGuarderia, LimiteAnualDeLaDeduccion) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* nacimiento;
        Columnas columnas;
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"T1", "2023-05-05",
         {{q("ImporteMaternidad"), importe(1500)}, {q("MesesMaternidad"), importe(12)}, {q("AltaSegSoc"), importe(1)}},
         "1200.00", "registered at the birth: at most 1.200 (p. 1498)"},
        {"T2", "2024-01-10",
         {{q("ImporteMaternidad"), importe(1500)},
          {q("MesesMaternidad"), importe(8)},
          {q("MesCotiza"), importe(5)},
          {q("AnoCotiza"), importe(2024)}},
         "1350.00", "30 days reached in May 2024: at most 1.350 (p. 1498)"},
        {"T3", "2024-01-10",
         {{q("ImporteMaternidad"), importe(950)},
          {q("MesesMaternidad"), importe(8)},
          {q("MesCotiza"), importe(5)},
          {q("AnoCotiza"), importe(2024)}},
         "950.00", "the manual's twins: 8 x 100 + 150 (p. 1503)"},
        {"T4", "2023-05-05",
         {{q("ImporteMaternidad"), importe(1350)},
          {q("MesesMaternidad"), importe(12)},
          {q("MesCotiza"), importe(3)},
          {q("AnoCotiza"), importe(2023)}},
         "1200.00", "30 days reached in 2023: the 150 are not of 2024, at most 1.200 (p. 1498)"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        madreConHijo(g, k.codigo, k.nacimiento, k.columnas);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(distinta(s, k.codigo, 496, k.deduccion), "") << k.fuente;
}

// "Los hijos por naturaleza" and "los hijos adoptados y los menores
// vinculados al contribuyente por razón de tutela o acogimiento" give the
// right; "la deducción no resulta aplicable en el caso de nietos y demás
// descendientes por consanguinidad distintos de los hijos" (pp. 1495-1496).
// A woman of community 07 with a minor born in 2023 in her care, its
// maternity deduction typed, 1.200 (box 496).
TEST(MaternidadGuarderia, HijosQueDanDerecho) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* parentesco;
        const char* filiacion;
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"H1", "Hijo/a", ".", "1200.00", "her child (p. 1495)"},
        {"H2", "Otros", "1-Por razón de tutela o acogimiento", "1200.00", "a minor in her guardianship (p. 1496)"},
        {"H3", "Otros", ".", "", "a grandchild: no deduction (p. 1496)"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        madreConHijo(g, k.codigo, "2023-05-05",
                     {{q("Parentesco"), q(k.parentesco)},
                      {q("OtrasFiliaciones"), q(k.filiacion)},
                      {q("ImporteMaternidad"), importe(1200)},
                      {q("MesesMaternidad"), importe(12)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(distinta(s, k.codigo, 496, k.deduccion), "") << k.fuente;
}

// The deduction goes "de forma proporcional al número de meses" in which
// its requirements are met (p. 1496), judged on each month's last day
// (p. 1497); when the mother dies, the father or guardian "tendrá derecho a
// la práctica de la deducción pendiente" (p. 1495). The mother's own return,
// her tax period ending on her death (PeriodoImpositivo), takes the months
// before the one of her death; an amount typed for the whole year too.
TEST(MaternidadGuarderia, MesesHastaElFallecimientoDeLaMadre) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* muerte;  // day and month ("" alive)
        const char* nacimiento;
        Columnas columnas;
        int casilla;
        const char* importe;
        const char* fuente;
    } casos[] = {
        {"D1", "15-04", "2023-05-05", {{q("MesesMaternidad"), importe(12)}}, 496, "300.00",
         "she died in April: January to March, 3 x 100"},
        {"D2", "15-04", "2023-05-05", {{q("ImporteMaternidad"), importe(1200)}, {q("MesesMaternidad"), importe(12)}},
         496, "300.00", "the 1.200 typed: the same three months"},
        {"D3", "15-04", "2024-02-10", {{q("MesesMaternidad"), importe(11)}}, 496, "200.00",
         "born in February: February and March"},
        {"D4", "15-04", "2023-05-05", prueba::con(guarderia(2000, 12), {{q("MesesMaternidad"), importe(12)}}), 1552,
         "250.00", "the nursery: January to March, 3 x 83,33333"},
        {"D5", "", "2024-10-10", {{q("ImporteMaternidad"), importe(1200)}, {q("MesesMaternidad"), importe(3)}}, 496,
         "300.00", "alive, a child born in October: the 1.200 typed are October to December, 3 x 100"},
        {"D6", "", "2023-05-05", {{q("ImporteMaternidad"), importe(1200)}, {q("MesesMaternidad"), importe(12)}}, 496,
         "1200.00", "alive: the twelve months"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        Columnas madre;
        if (*k.muerte) madre = {{q("PeriodoImpositivo"), q(k.muerte)}};
        madreConHijo(g, k.codigo, k.nacimiento, k.columnas, madre);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(distinta(s, k.codigo, k.casilla, k.importe), "") << k.fuente;
}

// The regional tranche of the transitional habitual-dwelling deduction in
// Cataluña (art. 613-1 of its Decreto Legislativo 1/2024; «Manual práctico de
// Renta 2024, Parte 2», p. 306, and Parte 1, pp. 1286 and 1288): 7,5 % in
// general, 9 % for a dwelling bought before 30-7-2011 by a taxpayer of 32 or
// less whose base less the personal and family minimum "no exceda de 30.000
// euros", 15 % of the works adapting the dwelling to a disability. Through
// the real run as "vexcli calcular" computes a data folder; single
// taxpayers, each household worked by hand.
#include "HogarRegional.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// A row of the dwelling of the transitional regime, held by `titular1` and
// `titular2` ("." nobody).
void vivienda(const prueba::HogarRegional& h, const char* codigo, double capital, const char* compra, bool discapacidad,
              const char* titular1 = "D-Declarante", const char* titular2 = ".") {
    prueba::Columnas c = {{q("Codigo"), q(codigo)},
                          {q("ClaseDeduccion"), q("E-Vivienda habitual")},
                          {q("Perceptor1"), q(titular1)},
                          {q("Perceptor2"), q(titular2)},
                          {q("Capital"), importe(capital)},
                          {q("ContribuyenteMinusvalido"), discapacidad ? kSi : q("No")},
                          {q("Calcular"), kSi}};
    if (compra) c.push_back({q("FechaCompra"), q(compra)});
    h.fila(q("Deducciones Cuota"), c);
}

}  // namespace

// Works for a disability: 10 % state and 15 % regional of at most 12.080
// (Parte 1, p. 1288; Parte 2, p. 306), whatever the purchase date. A
// taxpayer of 44 earning 30.000 who pays 2.000: 200 and 300 (box 1190).
//
// The young taxpayer's 9 %: born in 1994, 30 at the accrual, with 35.550 of
// interest (savings base 35.550, minimum 5.550: 30.000 exactly, which does
// not exceed the limit) and 1.000 repaid on a dwelling of 2008: 75 state
// (box 68) and 90 regional (box 1188); one euro more of interest, 30.001:
// 7,5 %, 75.
TEST(TramoAutonomicoVivienda, TiposDeCataluna) {
    const struct {
        const char* codigo;
        const char* nacimiento;
        double salario, intereses, capital;
        const char* compra;
        bool discapacidad;
        int estatal, autonomica;
        const char *cuotaEstatal, *cuotaAutonomica;
    } casos[] = {
        {"OBRAS08", "1980-01-01", 30000, 0, 2000, "2008-05-05", true, 67, 1190, "200.00", "300.00"},
        {"OBRAS12", "1980-01-01", 30000, 0, 2000, "2012-03-01", true, 67, 1190, "200.00", "300.00"},
        {"JOV30000", "1994-01-01", 0, 35550, 1000, "2008-05-05", false, 68, 1188, "75.00", "90.00"},
        {"JOV30001", "1994-01-01", 0, 35551, 1000, "2008-05-05", false, 68, 1188, "75.00", "75.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "09", k.nacimiento, "S-Soltero", "I-Individual");
        if (k.salario > 0) h.salario(k.codigo, "D-Declarante", k.salario);
        if (k.intereses > 0) h.intereses(k.codigo, "D-Declarante", k.intereses);
        vivienda(h, k.codigo, k.capital, k.compra, k.discapacidad);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", k.estatal, k.cuotaEstatal}, {"A_", k.autonomica, k.cuotaAutonomica}}),
                  "")
            << k.codigo;
}

// The joint return: "este límite se computa de modo individual para cada uno
// de los contribuyentes que tenga derecho a la deducción por haber realizado
// inversiones en la vivienda habitual" (p. 306). A couple of 30 earning
// 35.000 each (net 33.000, less the minimum 5.550: 27.450 each, within
// 30.000; jointly 66.000 - 5.550 = 60.450, above it) who repay 9.040 on a
// dwelling of both bought in 2008: both have the 9 %, 813,60 jointly (box
// 1188) and 406,80 each of its half 4.520; the state part 678 and 339.
TEST(TramoAutonomicoVivienda, ConjuntaDeCatalunaConElLimiteDeCadaUno) {
    prueba::HogarRegional h;
    h.contribuyente("JOVPAR", "09", "1994-01-01", "C-Casado", ".");
    h.conyuge("JOVPAR", "1994-02-02");
    h.salario("JOVPAR", "D-Declarante", 35000);
    h.salario("JOVPAR", "C-Cónyuge", 35000);
    vivienda(h, "JOVPAR", 9040, "2008-05-05", false, "D-Declarante", "C-Cónyuge");
    const prueba::SalidaCalculo s = h.calcular({q("JOVPAR")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "JOVPAR",
                                {{"__", 68, "678.00"},
                                 {"__", 1188, "813.60"},
                                 {"A_", 68, "339.00"},
                                 {"A_", 1188, "406.80"},
                                 {"B_", 68, "339.00"},
                                 {"B_", 1188, "406.80"}}),
              "");
}

// The joint return's base is 9.040 too: "Este límite será único ... y se
// aplicará en idéntica cuantía en tributación conjunta" (Parte 1, p. 1284).
// A couple of 44 earning 40.000 each, out of every situation of the 9 %,
// he repaying 12.000 and she 6.000 on their dwelling of 2008: jointly 7,5 %
// of 9.040, 678 state and 678 regional; his return the same, hers 450.
TEST(TramoAutonomicoVivienda, ConjuntaDeCatalunaHastaLaBaseMaxima) {
    prueba::HogarRegional h;
    h.contribuyente("CAPJUN", "09", "1980-01-01", "C-Casado", ".");
    h.conyuge("CAPJUN", "1980-02-02");
    h.salario("CAPJUN", "D-Declarante", 40000);
    h.salario("CAPJUN", "C-Cónyuge", 40000);
    vivienda(h, "CAPJUN", 12000, "2008-05-05", false);
    vivienda(h, "CAPJUN", 6000, "2008-05-05", false, "C-Cónyuge");
    const prueba::SalidaCalculo s = h.calcular({q("CAPJUN")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "CAPJUN",
                                {{"__", 68, "678.00"},
                                 {"__", 1188, "678.00"},
                                 {"A_", 68, "678.00"},
                                 {"A_", 1188, "678.00"},
                                 {"B_", 68, "450.00"},
                                 {"B_", 1188, "450.00"}}),
              "");
}

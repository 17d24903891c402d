// The regional tranche of the transitional habitual-dwelling deduction in
// Cataluña (art. 613-1 of its Decreto Legislativo 1/2024; «Manual práctico de
// Renta 2024, Parte 2», p. 306, and Parte 1, pp. 1284, 1286 and 1288): 7,5 %
// in general, 9 % for a dwelling bought before 30-7-2011 by a taxpayer of 32
// or less whose base less the personal and family minimum "no exceda de
// 30.000 euros", 15 % of the works adapting the dwelling to a disability.
// Through the real run as "vexcli calcular" computes a data folder; each
// household worked by hand.
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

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
        h.viviendaTransitoria(k.codigo, "D-Declarante", k.capital, k.compra, ".",
                              {{q("ContribuyenteMinusvalido"), k.discapacidad ? kSi : q("No")}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", k.estatal, k.cuotaEstatal}, {"A_", k.autonomica, k.cuotaAutonomica}}),
                  "")
            << k.codigo;
}

// A couple's joint return, dwellings of 2008, state part (box 68) and
// regional part (box 1188):
// - "este límite se computa de modo individual para cada uno de los
//   contribuyentes que tenga derecho" (Parte 2, p. 306): a couple of 30
//   earning 35.000 each (net 33.000, less the minimum 5.550: 27.450 each,
//   within 30.000; jointly 66.000 - 5.550 = 60.450, above it) who repay
//   9.040 on a dwelling of both: both have the 9 %, 813,60 jointly and
//   406,80 each of its half 4.520, the state part 678 and 339;
// - the base stays 9.040 "en idéntica cuantía en tributación conjunta"
//   (Parte 1, p. 1284): a couple of 44 earning 40.000 each, out of every
//   situation of the 9 %, he repaying 12.000 and she 6.000: jointly 7,5 % of
//   9.040, 678 and 678; his return the same, hers 450 and 450.
TEST(TramoAutonomicoVivienda, ConjuntaDeCataluna) {
    struct Fila {
        const char *titular1, *titular2;
        double capital;
    };
    const struct {
        const char* codigo;
        const char *nacimiento, *nacimientoConyuge;
        double salario;
        std::vector<Fila> filas;
        const char *conjuntaEstatal, *conjunta, *suyaEstatal, *suya, *deEllaEstatal, *deElla;
    } casos[] = {
        {"JOVPAR", "1994-01-01", "1994-02-02", 35000, {{"D-Declarante", "C-Cónyuge", 9040}},
         "678.00", "813.60", "339.00", "406.80", "339.00", "406.80"},
        {"CAPJUN", "1980-01-01", "1980-02-02", 40000, {{"D-Declarante", ".", 12000}, {"C-Cónyuge", ".", 6000}},
         "678.00", "678.00", "678.00", "678.00", "450.00", "450.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "09", k.nacimiento, "C-Casado", ".");
        h.conyuge(k.codigo, k.nacimientoConyuge);
        h.salario(k.codigo, "D-Declarante", k.salario);
        h.salario(k.codigo, "C-Cónyuge", k.salario);
        for (const Fila& f : k.filas) h.viviendaTransitoria(k.codigo, f.titular1, f.capital, "2008-05-05", f.titular2);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo,
                                    {{"__", 68, k.conjuntaEstatal},
                                     {"__", 1188, k.conjunta},
                                     {"A_", 68, k.suyaEstatal},
                                     {"A_", 1188, k.suya},
                                     {"B_", 68, k.deEllaEstatal},
                                     {"B_", 1188, k.deElla}}),
                  "")
            << k.codigo;
}

// The date of purchase: the transitional regime keeps the deduction for a
// dwelling acquired before 1-1-2013, or built with payments before then and
// acquired "antes del 20 de marzo de 2021" (Parte 1, pp. 1271-1272 and 1279);
// a later purchase gives neither the state part (box 69) nor the regional
// tranche (box 1183), and takes none of the 9.040 (p. 1284). Canarias' own
// deduction for investment in the habitual dwelling asks no such date
// (Parte 2, pp. 179-180) and still takes the row. Single taxpayers born in
// 1980 earning 30.000 in Cantabria, each paying 2.000 (7,5 % + 7,5 %:
// 150 + 150, pp. 1284 and 1286); the mixed one pays 6.000 on a dwelling of
// 2012 and 5.000 on one of 2022: 450 + 450 on the 6.000 alone. In Canarias,
// 22.000 of salary (bases 20.000, below 25.500: 5 %) and 2.000 paid on a
// dwelling of 2022: 100 of box 752 and no state deduction.
TEST(TramoAutonomicoVivienda, CompraPosteriorAlPlazoDelRegimenTransitorio) {
    const struct {
        const char *codigo, *comunidad;
        double salario;
        double capital;
        const char* compra;
        double capitalTardia;  // paid on a second dwelling, bought in 2022
        const char *estatal, *autonomica, *canarias;
    } casos[] = {
        {"VT2012", "06", 30000, 2000, "2012-06-01", 0, "150.00", "150.00", ""},      // p. 1271 a
        {"VT210319", "06", 30000, 2000, "2021-03-19", 0, "150.00", "150.00", ""},    // p. 1279, last day
        {"VT210320", "06", 30000, 2000, "2021-03-20", 0, "", "", ""},                // p. 1279
        {"VT2022", "06", 30000, 2000, "2022-06-01", 0, "", "", ""},                  // p. 1272
        {"VTMIXTA", "06", 30000, 6000, "2012-06-01", 5000, "450.00", "450.00", ""},  // p. 1284
        {"VTCAN22", "05", 22000, 2000, "2022-06-01", 0, "", "", "100.00"},           // Parte 2, p. 180
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, k.comunidad, "1980-01-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", k.salario);
        h.viviendaTransitoria(k.codigo, "D-Declarante", k.capital, k.compra);
        if (k.capitalTardia > 0) h.viviendaTransitoria(k.codigo, "D-Declarante", k.capitalTardia, "2022-06-01");
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo,
                                    {{"A_", 69, k.estatal}, {"A_", 1183, k.autonomica}, {"A_", 752, k.canarias}}),
                  "")
            << k.codigo;
}

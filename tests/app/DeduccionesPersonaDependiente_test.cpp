// Who counts as a person in the care of the taxpayer for a regional
// deduction: the age and the degree of disability of the descendant or the
// ascendant who gives the amount, through the real run as "vexcli calcular"
// computes a data folder. Every household is worked by hand from the
// agency's «Manual práctico de Renta 2024, Parte 2», citing its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

// Región de Murcia, working women (pp. 421 and 422): 300 for the first child
// under 18, and 400 for each dependent person, "el ascendiente mayor de 75
// años y ... el ascendiente o descendiente con un grado de discapacidad igual
// o superior al 65 por 100, cualquiera que sea su edad", living with her;
// prorated by the days worked (366: whole). A single woman of 40 earning
// 15000 (a base of 5957, within 20000; Manual práctico de Renta 2024, Parte
// 1, p. 258, for the reduction of art. 20 LIRPF) who worked the whole year
// (box 3201).
TEST(DeduccionesPersonaDependiente, MurciaMujeresTrabajadoras) {
    const struct {
        const char* codigo;
        const char* parentesco;
        const char* nacimiento;
        int discapacidad;
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"MTH", "Hijo/a", "2015-05-05", 0, "300.00", "a daughter of 9: the first child, 300 (p. 422)"},
        {"MTD", "Hijo/a", "1994-05-05", 65, "400.00", "a son of 30 with a disability of 65: dependent, 400 (p. 422)"},
        {"MTA", "Madre", "1954-05-05", 65, "400.00", "a mother of 70 with a disability of 65: dependent, 400 (p. 422)"},
        {"MTM", "Madre", "1944-05-05", 0, "400.00", "a mother of 80: above 75, dependent, 400 (p. 422)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "13", "1984-01-01", "S-Soltero", "I-Individual", {{q("Sexo"), q("M-Mujer")}});
        h.salario(k.codigo, "D-Declarante", 15000);
        h.autonomica(k.codigo, "13", "D-Declarante", ".", {{q("DiasTrabajadosMujerMurcia"), importe(366)}});
        h.pariente(k.codigo, k.parentesco, k.nacimiento, "D-Declarante", {{q("Discapacidad"), importe(k.discapacidad)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 3201, k.deduccion}}), "");
    }
}

// A father or mother living with a married couple is one spouse's by blood
// and the other's by marriage: the deductions that count ascendants "por
// consanguinidad, afinidad o adopción" count him for both. The couple born in
// 1980 and 1982, the joint taxation chosen; the father born in 1944 (80),
// without income, typed as the husband's ("D-Declarante") or of nobody (".").
// A salary of 15000 gives a base of 5957, 14000 of 4698, 18000 of 14007.85
// and 40000 of 38000 (Parte 1, p. 258); jointly one 2000 and the 3400 of
// art. 84.2.3º LIRPF.
TEST(DeduccionesPersonaDependiente, AscendienteDeLaPareja) {
    const struct {
        const char* codigo;
        const char* comunidad;
        double salarioEl, salarioElla;
        const char* padreDe;        // the father's row's holder
        const char* comunidadElla;  // her member row's community ("" blank)
        int casilla;
        const char* conjunta, *el, *ella;
        const char* fuente;
    } casos[] = {
        // Valencia (pp. 487-488): 197 "por cada ascendiente en línea directa,
        // por consanguinidad, afinidad o adopción", liquidable bases "no
        // superior a" 30000 / 47000, prorated "por partes iguales" between
        // the declarants with the right. He 38000, no right; she 14007.85,
        // below 27000: all 197 hers. Jointly 56000 - 3400 = 52600.
        {"AF1", "17", 40000, 18000, "D-Declarante", "", 1417, "", "", "197.00",
         "Valencia, el padre de él, él por encima de 30000 (p. 487)"},
        // Both entitled: 98.50 each; jointly 27000 - 3400 = 23600, 197.
        {"AF2", "17", 15000, 14000, "D-Declarante", "", 1417, "197.00", "98.50", "98.50",
         "Valencia, el padre de él, ambos con derecho (p. 488)"},
        {"AF3", "17", 15000, 14000, ".", "", 1417, "197.00", "98.50", "98.50",
         "Valencia, el padre de la pareja sin titular, ambos con derecho (p. 488)"},
        // She lives in Madrid: no right to Valencia's deduction, all 197 his;
        // the joint return his community's (5957 against 4698).
        {"AF4", "17", 15000, 14000, "D-Declarante", "12", 1417, "197.00", "197.00", "",
         "Valencia, el padre de él, ella en Madrid (p. 488)"},
        // Cantabria's care of relatives (p. 199: 100 for an ascendant over
        // 70 "ya sea el parentesco por consanguinidad o por afinidad", no
        // proration; pp. 199-200): 100 in each spouse's return.
        {"AF5", "06", 15000, 14000, "D-Declarante", "", 1595, "100.00", "100.00", "100.00",
         "Cantabria, cuidado de familiares, el padre de él (p. 199)"},
        // Madrid's care of ascendants (p. 369: 515,50 "por cada ascendiente
        // ... por el que puedan aplicarse el mínimo por ascendientes"), which
        // a father-in-law does not give (Parte 1, p. 1193: not "por afinidad
        // (suegros)"): his and the joint return's, none hers.
        {"AF7", "12", 15000, 14000, "D-Declarante", "", 3002, "515.50", "515.50", "",
         "Madrid, cuidado de ascendientes, el padre de él (p. 369)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.matrimonio(k.codigo, k.comunidad, k.salarioEl, k.salarioElla, k.comunidadElla);
        h.pariente(k.codigo, "Padre", "1944-02-01", k.padreDe);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", k.casilla, k.conjunta}, {"A_", k.casilla, k.el},
                                                  {"B_", k.casilla, k.ella}}),
                  "");
    }
}

// Valencia's carer of the household (pp. 489-491, the manual's example): doña
// P.R.M. employs a carer for their two children and don J.S.R.'s father, who
// lives with them, and pays 2541.42 of contributions: 50 % is 1270.71 under
// the limit of 1430, "1.100 por los dos hijos + 330 por ascendiente por
// afinidad". Her base 4698 and his 5957 take the whole limit (p. 491).
TEST(DeduccionesPersonaDependiente, CuidadorDelPadreDelConyuge) {
    prueba::HogarRegional h;
    h.matrimonio("AF6", "17", 15000, 14000);
    h.hijo("AF6", "2021-06-01");
    h.hijo("AF6", "2022-06-01");
    h.pariente("AF6", "Padre", "1944-02-01", "D-Declarante");
    h.autonomica("AF6", "17", "C-Cónyuge", ".", {{q("ImporteSSValencia"), prueba::importe(2541.42)}});
    const prueba::SalidaCalculo s = h.calcular({q("AF6")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "AF6", {{"__", 3344, "1270.71"}, {"A_", 3344, ""}, {"B_", 3344, "1270.71"}}), "");
}

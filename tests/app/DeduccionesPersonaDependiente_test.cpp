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

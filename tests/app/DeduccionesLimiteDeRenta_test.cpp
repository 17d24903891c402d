// Which income limit of the agency's «Manual práctico de Renta 2024, Parte
// 2» applies to which regional deduction, through the real run as "vexcli
// calcular" computes a data folder; every household is worked by hand from
// the manual's words, citing its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::q;

// Asturias, fostering of persons over 65 without pay (p. 83): 500 each,
// within 26000 of bases apart (37000 jointly), not the 35000 of the rent. A
// single taxpayer fostering one: earning 28000 (base 26000) 500; earning
// 30000 (base 28000) nothing.
TEST(DeduccionesLimiteDeRenta, AsturiasAcogimientoDeMayores) {
    const struct {
        const char* codigo;
        double salario;
        const char *base, *deduccion;
    } casos[] = {{"ACOG26", 28000, "26000.00", "500.00"}, {"ACOG28", 30000, "28000.00", ""}};
    prueba::HogarRegional h;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "03", "1970-01-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", k.salario);
        h.autonomica(k.codigo, "03", "D-Declarante", ".", {{q("AcogimientoAsturias"), importe(1)}});
    }
    const prueba::SalidaCalculo s = h.calcular({q("ACOG26"), q("ACOG28")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 190, k.base}, {"A_", 435, k.deduccion}}), "");
    }
}

// Comunitat Valenciana, works of 2014 and 2015 on the habitual dwelling paid
// in the year (pp. 529 to 531): its own limits, sums of bases "no supere
// ... 25.000 euros en declaración individual", its base of 4500 tapered
// "entre 23.00[0] y 25.000" by 1 - (base - 23000) / 2000, not the 30000 and
// 27000 of the other Valencian deductions. 6000 paid by a single taxpayer,
// at 25 % (box 659): earning 24000 (base 22000) 4500 x 25 % = 1125; earning
// 26000 (base 24000) 2250 x 25 % = 562.50; earning 28000 (base 26000)
// nothing.
TEST(DeduccionesLimiteDeRenta, ValenciaObrasDe2014Y2015) {
    const struct {
        const char* codigo;
        double salario;
        const char *base, *deduccion;
    } casos[] = {{"OBR22", 24000, "22000.00", "1125.00"},
                 {"OBR24", 26000, "24000.00", "562.50"},
                 {"OBR26", 28000, "26000.00", ""}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "17", "1970-01-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", k.salario);
        h.autonomica(k.codigo, "17", "D-Declarante", ".", {{q("ObrasMejoraValencia"), importe(6000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 190, k.base}, {"A_", 659, k.deduccion}}), "");
    }
}

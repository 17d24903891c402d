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

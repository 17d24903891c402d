// The age a regional deduction asks of the taxpayer, through the real run as
// "vexcli calcular" computes a data folder: the age at the accrual (31
// December) is the year 2024 less the year of birth, and in a joint return
// the requirement is met by either spouse where the agency's «Manual
// práctico de Renta 2024, Parte 2» says so. Every household is worked by
// hand from the manual's words, citing its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace vex;
using prueba::importe;
using prueba::q;

// Andalucía, rent of the habitual dwelling (Parte 2, pp. 36-37): 15 % of the
// rent, at most 600 (900 for a tenant with a disability), "únicamente" for a
// tenant under 35 or "mayor de 65 años" at the accrual (read as 65 or more,
// as Parte 1, p. 1186 reads "edad superior a 65 años"), or a victim; a
// disability alone does not give it. A single tenant earning 20000 (base
// 18000, or 14500 with the 3500 more of art. 19.2.f LIRPF of a worker with a
// disability; within 25000) paying 6000: 15 % of 4000 is 600, of 6000 is 900.
TEST(DeduccionesRequisitoEdad, AndaluciaAlquilerMenorDe35OMayorDe65) {
    const struct {
        const char* codigo;
        const char* nacimiento;
        int discapacidad;
        const char *base, *deduccion;
    } casos[] = {
        {"R65", "1959-06-01", 0, "18000.00", "600.00"},   // 65 in 2024
        {"R64", "1960-01-01", 0, "18000.00", ""},         // 64
        {"RDIS40", "1984-01-01", 33, "14500.00", ""},     // 40 with a disability of 33: no requirement met
        {"RDIS30", "1994-01-01", 33, "14500.00", "900.00"},  // 30 with it: the raised limit
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "01", k.nacimiento, "S-Soltero", "I-Individual",
                        {{q("Discapacidad"), importe(k.discapacidad)}});
        h.salario(k.codigo, "D-Declarante", 20000);
        h.autonomica(k.codigo, "01", "D-Declarante", ".", {{q("AlquilerAndalucia"), importe(6000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 185, k.base}, {"A_", 431, k.deduccion}}), "");
    }
}

// Andalucía, dwelling of young people (Parte 2, p. 34): 5 % of at most 9040
// paid for the habitual dwelling by a buyer under 35; "En caso de
// tributación conjunta, el requisito de la edad deberá cumplirlo, al menos,
// uno de los cónyuges o, en su caso, el padre o la madre en el supuesto de
// familias monoparentales", within 25000 (30000 jointly) of base.
// - A couple of 30 and 44 paying 12000 together, he earning 20000 (base
//   18000): jointly 5 % of 9040 = 452; apart he takes 5 % of his 6000 = 300,
//   she, 44, nothing.
// - A single mother of 40 filing jointly with her child, paying 12000: not
//   young, nothing in either return.
TEST(DeduccionesRequisitoEdad, AndaluciaViviendaJovenesEnConjunta) {
    prueba::HogarRegional h;
    h.contribuyente("JOVEN", "01", "1994-01-01", "C-Casado", "C-Conjunta");
    h.conyuge("JOVEN", "1980-01-01");
    h.salario("JOVEN", "D-Declarante", 20000);
    h.autonomica("JOVEN", "01", "D-Declarante", "C-Cónyuge", {{q("ViviendaAndalucia"), importe(12000)}});
    h.contribuyente("MADRE40", "01", "1984-01-01", "S-Soltero", "C-Conjunta");
    h.hijo("MADRE40", "2015-05-05");
    h.salario("MADRE40", "D-Declarante", 20000);
    h.autonomica("MADRE40", "01", "D-Declarante", ".", {{q("ViviendaAndalucia"), importe(12000)}});
    const prueba::SalidaCalculo s = h.calcular({q("JOVEN"), q("MADRE40")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "JOVEN", {{"__", 190, "18000.00"},
                                        {"__", 430, "452.00"},
                                        {"A_", 430, "300.00"},
                                        {"B_", 430, ""}}), "");
    EXPECT_EQ(prueba::distintas(s, "MADRE40", {{"__", 430, ""}, {"A_", 430, ""}}), "");
}

// Asturias, rent of the habitual dwelling (Parte 2, pp. 85-86): 10 % up to
// 500, or 30 % up to 1500 "en caso de arrendamiento de vivienda habitual por
// jóvenes de hasta 35 años"; a single tenant earning 20000 (base 18000,
// within 35000) paying 6000: 35 in 2024 takes 30 % of 5000 = 1500, 36 takes
// 10 % of it, 500.
TEST(DeduccionesRequisitoEdad, AsturiasAlquilerHasta35) {
    const struct {
        const char *codigo, *nacimiento, *deduccion;
    } casos[] = {{"AJ35", "1989-06-01", "1500.00"}, {"AJ36", "1988-06-01", "500.00"}};
    prueba::HogarRegional h;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "03", k.nacimiento, "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", 20000);
        h.autonomica(k.codigo, "03", "D-Declarante", ".", {{q("AlquilerViviendaAsturias"), importe(6000)}});
    }
    const prueba::SalidaCalculo s = h.calcular({q("AJ35"), q("AJ36")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 190, "18000.00"}, {"A_", 439, k.deduccion}}), "");
    }
}

// Asturias, care of descendants "de hasta 25 años" (Parte 2, pp. 112-113):
// 500 for the first; "igualmente aplicable hasta que el descendiente cumpla
// los 26 años", and in the year of that birthday by the months "hasta el mes
// anterior a aquel en que cumpla la edad de 26 años". A single mother
// earning 20000 (base 18000) with her only son: born in June 1999 (25 in
// 2024) 500; born in June 1998 (26 on 1 June 2024) 500 x 5 / 12 = 208.33.
TEST(DeduccionesRequisitoEdad, AsturiasDescendienteHasta26) {
    const struct {
        const char *codigo, *nacimiento, *deduccion;
    } casos[] = {{"H25", "1999-06-01", "500.00"}, {"H26", "1998-06-01", "208.33"}};
    prueba::HogarRegional h;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "03", "1970-01-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", 20000);
        h.hijo(k.codigo, k.nacimiento);
    }
    const prueba::SalidaCalculo s = h.calcular({q("H25"), q("H26")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 3091, k.deduccion}}), "");
    }
}

// Comunitat Valenciana, sport and healthy activities (Parte 2, p. 546): 30 %
// of the fees, 50 % for a declarant "mayor de 65 años" or with a disability
// of 33 or more, 100 % for one "mayor de 75 años" or with a disability
// "igual o superior al 65 por 100" (read as 75 or more at the accrual, as
// "mayor de 65" is read 65 or more), at most 150 (box 3302). A single
// taxpayer earning 21000 (base 19000, within 29000) pays 120.
TEST(DeduccionesRequisitoEdad, ValenciaDeporteMayorDe75ODiscapacidad65) {
    const struct {
        const char* codigo;
        const char* nacimiento;
        int discapacidad;
        const char* deduccion;
    } casos[] = {
        {"DEP75", "1949-06-01", 0, "120.00"},   // 75 in 2024: 100 %
        {"DEP74", "1950-01-01", 0, "60.00"},    // 74: 50 %
        {"DEP65", "1959-06-01", 0, "60.00"},    // 65: 50 %
        {"DEP64", "1960-01-01", 0, "36.00"},    // 64: 30 %
        {"DEPD65", "1984-01-01", 65, "120.00"}, // 40 with a disability of 65: 100 %
        {"DEPD64", "1984-01-01", 64, "60.00"},  // 40 with 64: 50 %
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "17", k.nacimiento, "S-Soltero", "I-Individual",
                        {{q("Discapacidad"), importe(k.discapacidad)}});
        h.salario(k.codigo, "D-Declarante", 21000);
        h.autonomica(k.codigo, "17", "D-Declarante", ".", {{q("DeporteValencia"), importe(120)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 3302, k.deduccion}}), "");
    }
}

namespace {

// A couple's rent: he born on `nacimientoEl` earning 20000 (base 18000), she
// born on `nacimientoElla` without income, filing jointly, with one row of
// the community's rent; her own return takes nothing.
struct AlquilerDePareja {
    const char* codigo;
    const char* comunidad;
    const char* columna;
    const char *titular1, *titular2;
    double renta;
    const char *nacimientoEl, *nacimientoElla;
    int casilla;
    const char *conjunta, *el;
};

void comprobarAlquileres(std::initializer_list<AlquilerDePareja> casos) {
    prueba::HogarRegional h;
    QStringList codigos;
    for (const AlquilerDePareja& k : casos) {
        h.contribuyente(k.codigo, k.comunidad, k.nacimientoEl, "C-Casado", "C-Conjunta");
        h.conyuge(k.codigo, k.nacimientoElla);
        h.salario(k.codigo, "D-Declarante", 20000);
        h.autonomica(k.codigo, k.comunidad, k.titular1, k.titular2, {{q(k.columna), importe(k.renta)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const AlquilerDePareja& k : casos)
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, k.casilla, k.conjunta, k.el, ""), "") << k.codigo;
}

}  // namespace

// In a joint return the age a rent deduction asks of the tenant is that of
// the spouse on the contract, and of each spouse for his half of a contract
// of both, where the page does not say one spouse's is enough. He is 30, she
// 46:
// - Madrid, rent of the habitual dwelling (box 1508, Parte 2, pp. 370-371):
//   30 % of the rent, at most 1.237,20, "El contribuyente debe tener menos
//   de 40 años", the rent above 20 % of the bases (3600). Her contract of
//   6000: nothing (was 1237,20); his: 30 % of 4124, 1237,20 jointly and in
//   his return; one of both of 8000: his half, 4000, 1200 jointly and in his
//   return.
// - Castilla-La Mancha, rent of tenants under 36 (box 1790, Parte 2, pp.
//   235-236): 15 % of at most 3000, the bases within 25000 jointly (12500
//   apart, which his 18000 passes). Her contract of 4000: nothing (was 450);
//   his: 450 jointly; one of both of 2000: 15 % of his 1000, 150.
TEST(DeduccionesRequisitoEdad, AlquilerDelTitularEnConjunta) {
    const char* const madrid = "AlquilerViviendaMadrid";
    const char* const mancha = "AlquilerNormalMancha";
    comprobarAlquileres({
        {"MADELLA", "12", madrid, "C-Cónyuge", ".", 6000, "1994-03-01", "1978-05-01", 1508, "", ""},
        {"MADEL", "12", madrid, "D-Declarante", ".", 6000, "1994-03-01", "1978-05-01", 1508, "1237.20", "1237.20"},
        {"MADAMBOS", "12", madrid, "D-Declarante", "C-Cónyuge", 8000, "1994-03-01", "1978-05-01", 1508, "1200.00",
         "1200.00"},
        {"CLMELLA", "07", mancha, "C-Cónyuge", ".", 4000, "1994-03-01", "1978-05-01", 1790, "", ""},
        {"CLMEL", "07", mancha, "D-Declarante", ".", 4000, "1994-03-01", "1978-05-01", 1790, "450.00", ""},
        {"CLMAMBOS", "07", mancha, "D-Declarante", "C-Cónyuge", 2000, "1994-03-01", "1978-05-01", 1790, "150.00", ""},
    });
}

// Where the page says one spouse's age is enough, a couple's joint return
// takes the whole rent whoever of them holds the contract. She is 40:
// - Extremadura, rent of the habitual dwelling (box 440, Parte 2, pp.
//   318-319): 30 % with at most 1.000; "En caso de tributación conjunta, el
//   requisito de la edad deberá cumplirlo, al menos, uno de los cónyuges".
//   Her contract of 3000, he 30: 900 jointly (was nothing), nothing in her
//   return; he 40 too: nothing.
// - Cantabria, rent of the young (box 1594, Parte 2, pp. 197-198): 10 %,
//   "600 euros anuales en tributación conjunta, siendo preciso para ello
//   que, al menos, uno de los declarantes reúna los requisitos", the rent
//   above a tenth of the income (1800). A contract of both of 6000, he 30:
//   600 jointly (was 300, the half of the young one), his return 10 % of
//   his 3000, 300, hers nothing.
TEST(DeduccionesRequisitoEdad, UnConyugeJovenBastaEnConjunta) {
    const char* const extremadura = "GastosAlquilerNormalExtremadura";
    comprobarAlquileres({
        {"EXTELLA", "10", extremadura, "C-Cónyuge", ".", 3000, "1994-03-01", "1984-05-01", 440, "900.00", ""},
        {"EXTNADIE", "10", extremadura, "C-Cónyuge", ".", 3000, "1984-03-01", "1984-05-01", 440, "", ""},
        {"CANAMBOS", "06", "AlquilerCantabria", "D-Declarante", "C-Cónyuge", 6000, "1994-03-01", "1984-05-01", 1594,
         "600.00", "300.00"},
    });
}

// Extremadura, rent of the habitual dwelling (box 440, Parte 2, pp.
// 318-321: 30 % with at most 1.000; a tenant younger than 36, with a
// disability of 65 or of a large family): a single father with his son of
// 2015 in a joint return and a row of 3000 that names nobody. Aged 30: 900;
// aged 44, with no spouse whose age could count: nothing.
TEST(DeduccionesRequisitoEdad, ExtremaduraAlquilerSinConyuge) {
    const struct {
        const char* codigo;
        const char* nacimiento;
        const char* conjunta;
    } casos[] = {{"EXTSOLO30", "1994-03-01", "900.00"}, {"EXTSOLO44", "1980-03-01", ""}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "10", k.nacimiento, "S-Soltero", "C-Conjunta");
        h.hijo(k.codigo, "2015-05-05", "D-Declarante");
        h.salario(k.codigo, "D-Declarante", 20000);
        h.autonomica(k.codigo, "10", ".", ".", {{q("GastosAlquilerNormalExtremadura"), importe(3000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 440, k.conjunta}}), "") << k.codigo;
}

// Castilla-La Mancha, interest on the first dwelling of a taxpayer under 40
// (box 3214, Parte 2, pp. 247-248): 100 % of the interest, "Límite por
// contribuyente" 150 up to 25.000 of joint bases (12.500 apart) and 100
// above; "La deducción corresponderá al contribuyente que haya satisfecho las
// cantidades". He is 30 earning 20000 (base 18000), she without income:
// - she 45, his interest 100 and hers 300: 100 jointly (was 150, his limit
//   lent to her interest), 100 in his return (above 12.500: 100);
// - she 34, his 200 and hers 50: 150 + 50, 200 jointly (was 250); his
//   return 100, hers 50.
TEST(DeduccionesRequisitoEdad, InteresesDeCadaJovenEnConjunta) {
    const struct {
        const char* codigo;
        const char* nacimientoElla;
        double suyos, deElla;
        const char *conjunta, *el, *ella;
    } casos[] = {
        {"INTMAYOR", "1979-05-01", 100, 300, "100.00", "100.00", ""},
        {"INTJOVEN", "1990-05-01", 200, 50, "200.00", "100.00", "50.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "07", "1994-03-01", "C-Casado", "C-Conjunta");
        h.conyuge(k.codigo, k.nacimientoElla);
        h.salario(k.codigo, "D-Declarante", 20000);
        h.autonomica(k.codigo, "07", "D-Declarante", ".", {{q("InteresesMancha"), importe(k.suyos)}});
        h.autonomica(k.codigo, "07", "C-Cónyuge", ".", {{q("InteresesMancha"), importe(k.deElla)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, 3214, k.conjunta, k.el, k.ella), "") << k.codigo;
}

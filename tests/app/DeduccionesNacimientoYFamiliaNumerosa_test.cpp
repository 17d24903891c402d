// Regional deductions for births and large families through the real run, as
// "vexcli calcular" computes a data folder: the title held at the date of
// accrual, a spouse's disability increase carried into the joint return, a
// disabled newborn doubling its own amount, the multiple-birth amount only for
// one birth. Households worked by hand from the agency's «Manual práctico de
// Renta 2024, Parte 2, Deducciones autonómicas», each case citing its page;
// every return is looked at: joint ("__"), his ("A_") and hers ("B_").
//
// Each is a married couple of Galicia ("11"), he born in 1986 and she in
// 1988, with children of both. A salary S of 19747.50 or more is a base of S
// less 2000 (art. 19.2.f LIRPF). Galicia's minimums (Decreto Legislativo
// 1/2011, art. 4): personal 5789; descendants 2503 the first, 2816 the
// second, 2920 more under 3; 3129 a descendant's disability; each spouse's
// own return half of the descendants'.
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

struct Hijo {
    const char* nacimiento;
    double discapacidad;
};

struct Caso {
    const char* codigo;
    double salarioEl, salarioElla;
    std::vector<Hijo> hijos;
    prueba::Columnas contribuyente;  // more columns of the taxpayer's screen
    int casilla;
    const char* conjunta, *el, *ella;  // the box in each return ("" zero)
    const char* fuente;
};

void anadir(const prueba::HogarRegional& h, const Caso& k) {
    h.contribuyente(k.codigo, "11", "1986-03-01", "C-Casado", "C-Conjunta", k.contribuyente);
    h.conyuge(k.codigo, "1988-05-01");
    for (const Hijo& hijo : k.hijos) h.hijo(k.codigo, hijo.nacimiento, ".", {{q("Discapacidad"), importe(hijo.discapacidad)}});
    h.salario(k.codigo, "D-Declarante", k.salarioEl);
    h.salario(k.codigo, "C-Cónyuge", k.salarioElla);
}

template <std::size_t N>
void calcularYComprobar(const Caso (&casos)[N]) {
    prueba::HogarRegional h;
    const prueba::SalidaCalculo s =
        prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const Caso& k) { anadir(h, k); });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo,
                                    {{"__", k.casilla, k.conjunta}, {"A_", k.casilla, k.el}, {"B_", k.casilla, k.ella}}),
                  "")
            << k.codigo << ": " << k.fuente;
}

prueba::Columnas titulo(const char* caducidad) {
    prueba::Columnas c = {{q("NumeroFamiliaNumerosa"), q("15/123456")}, {q("CategoriaFamiliaNumerosa"), q("G-General")}};
    if (*caducidad) c.push_back({q("FechaCaducidadFamiliaNumerosa"), q(caducidad)});
    return c;
}

const std::vector<Hijo> kTresHijos = {{"2010-01-01", 0}, {"2012-01-01", 0}, {"2014-01-01", 0}};

}  // namespace

// Galicia's large family (p. 339): "el contribuyente que posea el título de
// familia numerosa a la fecha de devengo del IRPF": 250 for up to two
// children and 250 more for each further child, three children 500 (box
// 1295), "prorrateado entre ellos por partes iguales" in the spouses' own
// returns (no income limit). The expiry date typed decides only whether the
// title is held on 31 December (p. 340).
TEST(DeduccionesNacimientoYFamiliaNumerosa, TituloDeFamiliaNumerosaAlDevengo) {
    const Caso casos[] = {
        {"T1", 30000, 20000, kTresHijos, titulo(""), 1295, "500.00", "250.00", "250.00", "no expiry typed"},
        {"T2", 30000, 20000, kTresHijos, titulo("2030-12-31"), 1295, "500.00", "250.00", "250.00",
         "a title that expires in 2030"},
        {"T3", 30000, 20000, kTresHijos, titulo("2024-12-31"), 1295, "500.00", "250.00", "250.00",
         "a title held on 31 December 2024"},
        {"T4", 30000, 20000, kTresHijos, titulo("2024-06-30"), 1295, "", "", "", "a title expired before 31 December"},
    };
    calcularYComprobar(casos);
}

// The same large family with a disability of 65 (pp. 339-340): "la deducción
// anterior se duplicará"; "en tributación individual el incremento sólo podrá
// aplicarlo el contribuyente que tenga reconocido el grado ... sobre la
// cuantía que le corresponda", and "el incremento que corresponda en
// tributación individual al contribuyente con discapacidad, se aplicará en
// idéntica cuantía en la tributación conjunta". His 65 %: his 250 doubled to
// 500, hers 250, jointly 500 + 250 = 750. Both spouses: 500 each, 1000. A
// child's (a descendant "que dé derecho a aplicar esta deducción"): both
// returns doubled, 1000 jointly.
TEST(DeduccionesNacimientoYFamiliaNumerosa, IncrementoDelConyugeConDiscapacidadEnLaConjunta) {
    prueba::Columnas suyo = titulo("");
    suyo.push_back({q("Discapacidad"), importe(65)});
    const std::vector<Hijo> conHijoDiscapacitado = {{"2010-01-01", 0}, {"2012-01-01", 0}, {"2014-01-01", 65}};
    const Caso casos[] = {
        {"D1", 30000, 20000, kTresHijos, suyo, 1295, "750.00", "500.00", "250.00", "his disability of 65"},
        {"D2", 30000, 20000, conHijoDiscapacitado, titulo(""), 1295, "1000.00", "500.00", "500.00",
         "a child's disability of 65"},
    };
    calcularYComprobar(casos);
}

// Galicia's birth (pp. 336-338): by the base less the minimums, 360 the
// first child, 1200 the second, 2400 the third and later up to 22000; above
// it 300 per child, "360 euros por hijo en caso de parto múltiple"; "las
// cuantías ... se duplicarán en caso de que el nacido o adoptado tenga
// reconocido un grado de discapacidad igual o superior al 33 por 100", and
// the children living with both parents, "por mitad en la declaración de
// cada uno" (box 1465). Twins born on 01-03-2024, the one typed second with a
// disability of 33: minimums jointly 5789 + 2503 + 2816 + 2 x 2920 + 3129 =
// 20077, apart 5789 + 14288 / 2 = 12933.
// - Salaries 22000 and 18000: jointly 38000 - 20077 = 17923, his 20000 -
//   12933, hers 14007.85 - 12933, all within 22000: 360 + 2 x 1200 = 2760,
//   1380 each; with the first twin the disabled one, 2 x 360 + 1200 = 1920.
// - Salaries 40000 and 38000: his 38000 - 12933 and hers 36000 - 12933,
//   above 22000 as the joint one: 360 + 2 x 360 = 1080, 540 each; twins
//   without a disability 720, 360 each.
// - Two births in the year, on 10-01-2024 and 20-12-2024 (salaries 40000
//   and 38000; minimums 5789 + 11159 jointly, 5789 + 5579.50 apart): no
//   multiple birth, 300 per child, 600 jointly and 300 each.
TEST(DeduccionesNacimientoYFamiliaNumerosa, ElDobleDelNacidoConDiscapacidadYElPartoMultiple) {
    const Caso casos[] = {
        {"N1", 22000, 18000, {{"2024-03-01", 0}, {"2024-03-01", 33}}, {}, 1465, "2760.00", "1380.00", "1380.00",
         "within 22000, the second twin with the disability"},
        {"N2", 22000, 18000, {{"2024-03-01", 33}, {"2024-03-01", 0}}, {}, 1465, "1920.00", "960.00", "960.00",
         "within 22000, the first twin with the disability"},
        {"N3", 40000, 38000, {{"2024-03-01", 0}, {"2024-03-01", 33}}, {}, 1465, "1080.00", "540.00", "540.00",
         "above 22000, one twin with the disability"},
        {"N4", 40000, 38000, {{"2024-03-01", 0}, {"2024-03-01", 0}}, {}, 1465, "720.00", "360.00", "360.00",
         "above 22000, twins"},
        {"N5", 40000, 38000, {{"2024-01-10", 0}, {"2024-12-20", 0}}, {}, 1465, "600.00", "300.00", "300.00",
         "above 22000, two births of one child"},
    };
    calcularYComprobar(casos);
}

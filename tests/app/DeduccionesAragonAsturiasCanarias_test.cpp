// The deductions of Aragón, Asturias and Canarias through the real run, as
// "vexcli calcular" computes a data folder. Expected values worked by hand
// from the per-row and final rules of the three communities: a single
// employee of 20000 keeps every base well below their income limits, and his
// regional gross quota well above the amounts tested.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

struct HogarAragonAsturiasCanarias : prueba::HogarPrueba {
    // A single declarant of `comunidad`, born on `nacimiento`, with 20000 of
    // salary, under the code `codigo`.
    void contribuyente(const QString& codigo, const QString& comunidad, const char* nacimiento) const {
        fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                   {q("FechaNacimiento"), q(nacimiento)},
                                   {q("ComunidadAutonoma"), comunidad},
                                   {q("TributacionIRPF"), q("I-Individual")}});
        fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                         {q("Perceptor"), q("D-Declarante")},
                                         {q("Ingresos"), importe(20000)},
                                         {q("Calcular"), kSi}});
    }
    qint64 autonomica(const QString& codigo, const QString& tabla, prueba::Columnas columnas) const {
        columnas.push_back({q("Codigo"), codigo});
        columnas.push_back({q("Calcular"), kSi});
        columnas.push_back({q("Perceptor1"), q("D-Declarante")});
        columnas.push_back({q("Perceptor2"), q(".")});
        return fila(tabla, columnas);
    }
};

}  // namespace

// Canarias: a single of 68 without children takes 160 for his age (box 150
// = 1 from the personal situation), and the single-parent amounts that the
// personal situation leaves (1576 of Canarias, 708 of Andalucía) are not
// stored; at 40 there is no age amount.
TEST(DeduccionesAragonAsturiasCanarias, CanariasSegunLaEdad) {
    HogarAragonAsturiasCanarias h;
    h.contribuyente(q("M68"), q("05"), "1956-03-01");
    h.contribuyente(q("M40"), q("05"), "1984-03-01");
    const prueba::SalidaCalculo s = h.calcular({q("M68"), q("M40")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 150), q("1.00"));
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 1475), q("160.00"));
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 1174), q("160.00"));
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 188), q("160.00"));
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 1576), q(""));
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 708), q(""));
    EXPECT_EQ(s.casilla(q("M40"), q("A_"), 1475), q(""));
}

// Aragón and Asturias clear the other communities' amounts; the Aragón single
// of 72 keeps the 75 of box 2018 into the Aragón total 1527 (box 188), and an
// Asturias transport row of 60 reaches 778, the Asturias total 443 and 188.
TEST(DeduccionesAragonAsturiasCanarias, AragonYAsturias) {
    HogarAragonAsturiasCanarias h;
    h.contribuyente(q("A72"), q("02"), "1952-03-01");
    h.contribuyente(q("S40"), q("03"), "1984-03-01");
    h.autonomica(q("S40"), q("Autonomicas03"), {{q("GastosTransporteAsturias"), importe(60)}});
    const prueba::SalidaCalculo s = h.calcular({q("A72"), q("S40")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const char* codigo : {"A72", "S40"}) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(s.declaracion(q(codigo), q("A_")).isEmpty());
        EXPECT_EQ(s.casilla(q(codigo), q("A_"), 708), q(""));
        EXPECT_EQ(s.casilla(q(codigo), q("A_"), 1576), q(""));
    }
    EXPECT_EQ(s.casilla(q("A72"), q("A_"), 2018), q("75.00"));
    EXPECT_EQ(s.casilla(q("A72"), q("A_"), 1527), s.casilla(q("A72"), q("A_"), 188));
    EXPECT_EQ(s.casilla(q("S40"), q("A_"), 778), q("60.00"));
    EXPECT_EQ(s.casilla(q("S40"), q("A_"), 443), q("60.00"));
    EXPECT_EQ(s.casilla(q("S40"), q("A_"), 188), q("60.00"));
}

// An empty amount counts as 0; a text amount stops its code only, naming the
// row and the field as the regional screen shows them, and the other code is
// calculated.
TEST(DeduccionesAragonAsturiasCanarias, ImportesVaciosEIlegibles) {
    HogarAragonAsturiasCanarias h;
    h.contribuyente(q("MAL"), q("05"), "1984-03-01");
    h.contribuyente(q("BIEN"), q("05"), "1984-03-01");
    h.autonomica(q("MAL"), q("Autonomicas05"), {{q("AlquilerCanarias"), q("mil")}});
    h.autonomica(q("BIEN"), q("Autonomicas05"),
                 {{q("AlquilerCanarias"), QVariant()}, {q("NumeroDiasAcogimientoCanarias"), importe(183)}});
    const prueba::SalidaCalculo s = h.calcular({q("MAL"), q("BIEN")});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(
        QString::fromUtf8("MAL: En la deducción autonómica sin descripción, «Alquiler de vivienda habitual» del grupo "
                          "«Canarias: vivienda» de la pantalla «Deducciones Autonómicas» tiene «mil», que no es un "
                          "importe: escriba el importe de nuevo en esa pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.declaracion(q("MAL"), q("A_")).isEmpty());
    EXPECT_EQ(s.casilla(q("BIEN"), q("A_"), 1575), q("165.00"));  // 330 x 183 / 366
    EXPECT_EQ(s.casilla(q("BIEN"), q("A_"), 714), q(""));
}

namespace {

// A household of Canarias (05) for the family deductions: the declarant with
// `salario` (no contributions: the net yield is the salary less the 2000 of
// art. 19.2.f, with no reduction of art. 20 above 19747.5), a spouse with
// `salarioConyuge` of salary and `interesesConyuge` of interest when
// `conyuge`, and the children born on `hijos`, of both parents.
struct HogarCanarias {
    prueba::HogarPrueba h;
    QString codigo;
    HogarCanarias(const char* c, double salario, bool conyuge, const prueba::Columnas& mas = {}) : codigo(q(c)) {
        prueba::Columnas fila = {{q("Codigo"), codigo},
                                 {q("FechaNacimiento"), q("1985-03-01")},
                                 {q("ComunidadAutonoma"), q("05")},
                                 {q("EstadoCivil"), conyuge ? q("C-Casado") : q("S-Soltero")},
                                 {q("TributacionIRPF"), q("C-Conjunta")}};
        fila.insert(fila.end(), mas.begin(), mas.end());
        h.fila(q("Contribuyentes"), fila);
        trabajo("D-Declarante", salario);
    }
    void trabajo(const char* perceptor, double ingresos) const {
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                           {q("Perceptor"), q(perceptor)},
                                           {q("Ingresos"), importe(ingresos)},
                                           {q("Calcular"), kSi}});
    }
    void conyuge(double salario, double intereses, const prueba::Columnas& mas = {}) const {
        prueba::Columnas fila = {{q("Codigo"), codigo},          {q("Parentesco"), q("Cónyuge")},
                                 {q("FechaNacimiento"), q("1986-04-04")}, {q("NIF"), q("22222222J")},
                                 {q("Perceptor"), q(".")},       {q("ImprimeRenta"), q(".")},
                                 {q("Calcular"), kSi}};
        fila.insert(fila.end(), mas.begin(), mas.end());
        h.fila(q("MiembrosUF"), fila);
        if (salario > 0) trabajo("C-Cónyuge", salario);
        if (intereses > 0)
            h.fila(q("Capital Mobiliario"), {{q("Codigo"), codigo},
                                             {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                             {q("Perceptor1"), q("C-Cónyuge")},
                                             {q("Perceptor2"), q(".")},
                                             {q("Titular"), q("P-Propietario")},
                                             {q("IngresosIntegros"), importe(intereses)},
                                             {q("Calcular"), kSi}});
    }
    void hijo(const char* nacimiento, double guarderia = 0) const {
        h.fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                                 {q("Parentesco"), q("Hijo/a")},
                                 {q("FechaNacimiento"), q(nacimiento)},
                                 {q("RentasAnuales"), importe(0)},
                                 {q("Guarderias"), importe(guarderia)},
                                 {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(".")},
                                 {q("Calcular"), kSi}});
    }
};

}  // namespace

// The Canarian nursery deduction (box 1476): "El 18 por 100 de las
// cantidades satisfechas ... con un máximo de 530 euros anuales por cada
// descendiente"; "Cuando dos o más contribuyentes tengan derecho a la
// deducción y no opten ... por la tributación conjunta, su importe se
// prorrateará entre ellos por partes iguales"; income of at most 45500 apart,
// or "si la renta de la unidad familiar no excede de 60.500 euros" jointly
// (the agency's 2024 manual, Canarias). A child of 1 (born 2023) of both
// parents:
// - fees of 6000: 18 % is 1080, so 530 jointly and 265 to each parent apart
//   (18 % of his half, 540, within his half of the limit);
// - fees of 2000: 360 jointly, 180 to each;
// - a declarant of 45501 of base (above 45500: nothing apart) and a spouse of
//   698 of interest, the only one with the right, who takes the whole 360
//   apart (p. 177: prorated only between those who "tengan derecho"): the
//   household's 45501 - 3400 + 698 = 42799 is within 60500, so 360 jointly;
// - a single mother of 45501 filing jointly with her child: 45501 - 2150 =
//   43351 within 60500, so 360 jointly and nothing apart.
TEST(DeduccionesAragonAsturiasCanarias, CanariasGuarderiaPorHijo) {
    const struct {
        const char* codigo;
        double salario;
        bool conyuge;
        double salarioConyuge, interesesConyuge, guarderia;
        const char* conjunta;
        const char* declarante;
        const char* delConyuge;
    } casos[] = {
        {"G6000", 20000, true, 20000, 0, 6000, "530.00", "265.00", "265.00"},
        {"G2000", 20000, true, 20000, 0, 2000, "360.00", "180.00", "180.00"},
        {"G45501", 47501, true, 0, 698, 2000, "360.00", "", "360.00"},
        {"MADRE", 47501, false, 0, 0, 2000, "360.00", "", ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        HogarCanarias c(k.codigo, k.salario, k.conyuge);
        if (k.conyuge) c.conyuge(k.salarioConyuge, k.interesesConyuge);
        c.hijo("2023-06-01", k.guarderia);
        const prueba::SalidaCalculo s = c.h.calcular({c.codigo});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(c.codigo, q("__"), 1476), q(k.conjunta));
        EXPECT_EQ(s.casilla(c.codigo, q("A_"), 1476), q(k.declarante));
        if (k.conyuge) {
            EXPECT_EQ(s.casilla(c.codigo, q("B_"), 1476), q(k.delConyuge));
        }
    }
}

// The Canarian large family (box 712): 597 (general) or 796 (special), and
// 1326 or 1459 when a spouse or child has a disability "igual o superior al
// 65 por 100" (the agency's 2024 manual, Canarias); the joint return takes
// it whole. A spouse at exactly 65 in a general family and a declarant at
// exactly 65 in a special one; a salary of 80000 leaves
// regional quota enough for it.
TEST(DeduccionesAragonAsturiasCanarias, CanariasFamiliaNumerosaConDiscapacidad65) {
    const struct {
        const char* codigo;
        const char* categoria;
        int declarante, conyuge;  // disability degrees
        const char* importe;
    } casos[] = {
        {"FNG65", "G-General", 0, 65, "1326.00"},
        {"FNE65", "E-Especial", 65, 0, "1459.00"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        HogarCanarias c(k.codigo, 80000, true,
                        {{q("NumeroFamiliaNumerosa"), q("35/123456")},
                         {q("CategoriaFamiliaNumerosa"), q(k.categoria)},
                         {q("Discapacidad"), importe(k.declarante)}});
        c.conyuge(0, 0, {{q("Discapacidad"), importe(k.conyuge)}});
        for (const char* n : {"2010-01-01", "2012-01-01", "2014-01-01"}) c.hijo(n);
        const prueba::SalidaCalculo s = c.h.calcular({c.codigo});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(c.codigo, q("__"), 712), q(k.importe));
    }
}

// Aragón's deduction for the birth of the third child (DL 1/2005, art.
// 110-2): 600 instead of 500 when the taxable base less the personal and
// family minimum does not pass 21000 (35000 jointly). Three children of 2015,
// 2018 and 2024: the descendants' minimum 2400 + 2700 + 4000 + 2800 (under
// 3) = 11900, the contributor's 5550. A single mother earning 45000 (43000
// net): 43000 - 5550 - 11900 = 25550, above 21000: 500, whole. A couple
// earning 45000 each filing apart: each 43000 - 5550 - 5950 = 31500, 500,
// halved between the two: 250 + 250; jointly 86000 less the minima is far
// above 35000: 500.
TEST(DeduccionesAragonAsturiasCanarias, AragonTercerHijoSinRestarDosVecesLosMinimos) {
    prueba::HogarPrueba h;
    const auto hijos = [&](const char* codigo, const char* perceptor) {
        for (const char* nacimiento : {"2015-06-10", "2018-04-04", "2024-03-01"})
            h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)},
                                     {q("Parentesco"), q("Hijo/a")},
                                     {q("FechaNacimiento"), q(nacimiento)},
                                     {q("RentasAnuales"), importe(0)},
                                     {q("Perceptor"), q(perceptor)},
                                     {q("Calcular"), kSi}});
    };
    const auto salario = [&](const char* codigo, const char* perceptor) {
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                           {q("Perceptor"), q(perceptor)},
                                           {q("Ingresos"), importe(45000)},
                                           {q("Calcular"), kSi}});
    };
    h.fila(q("Contribuyentes"), {{q("Codigo"), q("MADRE")},
                                 {q("FechaNacimiento"), q("1985-05-10")},
                                 {q("Sexo"), q("M-Mujer")},
                                 {q("ComunidadAutonoma"), q("02")},
                                 {q("EstadoCivil"), q("S-Soltero")},
                                 {q("TributacionIRPF"), q("I-Individual")}});
    hijos("MADRE", "D-Declarante");
    salario("MADRE", "D-Declarante");
    h.fila(q("Contribuyentes"), {{q("Codigo"), q("PAREJA")},
                                 {q("FechaNacimiento"), q("1984-05-10")},
                                 {q("ComunidadAutonoma"), q("02")},
                                 {q("EstadoCivil"), q("C-Casado")},
                                 {q("TributacionIRPF"), q(".")}});
    h.fila(q("MiembrosUF"), {{q("Codigo"), q("PAREJA")},
                             {q("Parentesco"), q("Cónyuge")},
                             {q("FechaNacimiento"), q("1985-02-01")},
                             {q("NIF"), q("00000000T")},
                             {q("Calcular"), kSi}});
    hijos("PAREJA", ".");
    salario("PAREJA", "D-Declarante");
    salario("PAREJA", "C-Cónyuge");
    const prueba::SalidaCalculo s = h.calcular({q("MADRE"), q("PAREJA")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.distintas(q("MADRE"), {{"A_", 190, "43000.00"},
                                        {"A_", 61, "5550.00"},
                                        {"A_", 60, "11900.00"},
                                        {"A_", 1463, "500.00"}}),
              QStringList());
    EXPECT_EQ(s.distintas(q("PAREJA"), {{"A_", 190, "43000.00"},
                                         {"A_", 60, "5950.00"},
                                         {"A_", 1463, "250.00"},
                                         {"B_", 190, "43000.00"},
                                         {"B_", 60, "5950.00"},
                                         {"B_", 1463, "250.00"},
                                         {"__", 1463, "500.00"}}),
              QStringList());
}

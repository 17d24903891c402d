// The family of the return through the real run, as "vexcli calcular" does
// it: descendants and ascendants with their minimums, the maternity
// deduction, the deduction for dependants with disability, the large family
// and the disabled spouse, and the members the run cannot take.
#include "support/HogarPrueba.h"

#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

using namespace vex;
using prueba::Columnas;
// Amounts and the whole numbers of the entry screens (degree, months) are
// both stored as amounts.
using prueba::importe;
using prueba::q;

namespace {

// Rows of `codigo` left in the results database.
int filasGuardadas(const QString& codigo) {
    db::BaseDatos bd;
    bd.abrir(rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb"), db::Modo::SoloLectura);
    return bd.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Resultados\" WHERE \"ClaveRenta\" = ?"), {codigo}).toInt();
}

// Sets a column of every row of `codigo` in `tabla`, as an import or another
// program would write it (a text is stored as that text).
void cambiar(const prueba::HogarPrueba& h, const QString& tabla, const QString& columna, const QVariant& valor,
             const QString& codigo) {
    BaseEsquema base = BaseEsquema::Aplicacion;
    ASSERT_TRUE(baseDeTabla(tabla, &base));
    db::BaseDatos bd;
    bd.abrir(h.datos() + QLatin1String(base == BaseEsquema::General ? FicheroBDGeneral : FicheroBDAplicacion),
             db::Modo::Compartida);
    bd.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"Codigo\" = ?")
                    .arg(db::BaseDatos::citar(tabla), db::BaseDatos::citar(columna)),
                {valor, codigo});
}

class HogarFamilia {
public:
    explicit HogarFamilia(const char* codigo) : codigo_(q(codigo)) {}

    void contribuyente(const char* nacimiento, const char* comunidad, const char* estadoCivil, Columnas mas = {}) {
        Columnas c = {{q("Codigo"), codigo_},
                      {q("FechaNacimiento"), q(nacimiento)},
                      {q("ComunidadAutonoma"), q(comunidad)},
                      {q("EstadoCivil"), q(estadoCivil)},
                      {q("NIF"), q("11111111H")}};
        c.insert(c.end(), mas.begin(), mas.end());
        h.fila(q("Contribuyentes"), c);
    }
    void miembro(const char* parentesco, const QVariant& nacimiento, Columnas mas = {}) {
        Columnas c = {{q("Codigo"), codigo_},
                      {q("Parentesco"), q(parentesco)},
                      {q("FechaNacimiento"), nacimiento},
                      {q("RentasAnuales"), importe(0)},
                      {q("Perceptor"), q(".")},
                      {q("ImprimeRenta"), q(".")},
                      {q("Calcular"), q("Sí")}};
        // A column of `mas` replaces its default.
        std::erase_if(c, [&](const auto& d) {
            return std::any_of(mas.begin(), mas.end(), [&](const auto& m) { return m.first == d.first; });
        });
        c.insert(c.end(), mas.begin(), mas.end());
        h.fila(q("MiembrosUF"), c);
    }
    void trabajo(const char* perceptor, double ingresos, Columnas mas = {}) {
        Columnas c = {{q("Codigo"), codigo_},
                      {q("Perceptor"), q(perceptor)},
                      {q("Ingresos"), importe(ingresos)},
                      {q("Calcular"), q("Sí")}};
        c.insert(c.end(), mas.begin(), mas.end());
        h.fila(q("Rendimientos Trabajo"), c);
    }
    prueba::SalidaCalculo calcular() { return s = h.calcular({codigo_}); }
    // A box of a stored return, as vexcli prints it ("" when zero).
    QString casilla(const char* persona, int n) const { return s.casilla(codigo_, q(persona), n); }

    prueba::HogarPrueba h;
    prueba::SalidaCalculo s;

private:
    QString codigo_;
};

}  // namespace

// A married couple of community 12 with children born in 2015 and 2023, the
// younger with the maternity deduction applied by the declarant. Joint
// return: 2400 + 2700 + 2800 = 7900 state, 2575.85 + 2897.83 + 3005.16 =
// 8478.84 regional. Each spouse's half: 1200 + 1350 + 1400 = 3950; regional
// 1287.93 + 1448.92 (each half rounded to cents) + 1502.58 = 4239.43.
TEST(Familia, ParejaConDosHijos) {
    HogarFamilia f("F1");
    f.contribuyente("1980-05-10", "12", "C-Casado");
    f.miembro("Cónyuge", q("1982-03-03"), {{q("NIF"), q("22222222J")}});
    f.miembro("Hijo/a", q("2015-06-10"));
    f.miembro("Hijo/a", q("2023-02-02"),
              {{q("MesesMaternidad"), importe(12)}, {q("AplicaMaternidad"), q("D-Declarante")}});
    f.trabajo("D-Declarante", 30000);
    f.trabajo("C-Cónyuge", 20000);
    const prueba::SalidaCalculo s = f.calcular();
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(f.casilla("__", 60), "7900.00");
    EXPECT_EQ(f.casilla("__", 1723), "8478.84");
    for (const char* p : {"A_", "B_"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(f.casilla(p, 60), "3950.00");
        EXPECT_EQ(f.casilla(p, 1723), "4239.43");
    }
    // Maternity: 100 a month for the child under 3, in the joint return and
    // in the return of the spouse the row names.
    EXPECT_EQ(f.casilla("__", 496), "1200.00");
    EXPECT_EQ(f.casilla("A_", 496), "1200.00");
    EXPECT_EQ(f.casilla("B_", 496), "");
}

// Art. 81.1 LIRPF: 100 a month for a child under 3, and for one adopted or
// fostered "durante los tres años siguientes a la fecha de la inscripción en
// el Registro Civil"; each month counts by the situation on its last day
// (art. 60.2.1ª RIRPF). A single mother of community 12 with a salary of
// 24000 types 12 months; her own return and the one-parent joint one.
TEST(Familia, MaternidadHastaElFinDeLosTresAnos) {
    const struct {
        const char* nacimiento;
        const char* adopcion;
        const char* maternidad;  // box 496
        const char* fuente;
    } casos[] = {
        {"2016-03-03", "2021-05-10", "400.00", "registered 10-05-2021: May 2021 to April 2024 are the 36 months, 4 of 2024"},
        {"2021-05-10", "", "400.00", "born 10-05-2021: 3 years old on 31 May 2024, January to April"},
        {"2020-03-03", "2024-05-10", "800.00", "registered 10-05-2024: May to December"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        HogarFamilia f("MA");
        f.contribuyente("1985-01-01", "12", "S-Soltero", {{q("Sexo"), q("M-Mujer")}});
        Columnas hijo = {{q("MesesMaternidad"), importe(12)}, {q("AplicaMaternidad"), q("D-Declarante")}};
        if (*k.adopcion) hijo.push_back({q("FechaAdopcion"), q(k.adopcion)});
        f.miembro("Hijo/a", q(k.nacimiento), hijo);
        f.trabajo("D-Declarante", 24000);
        const prueba::SalidaCalculo s = f.calcular();
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(f.casilla("A_", 496), k.maternidad);
        EXPECT_EQ(f.casilla("__", 496), k.maternidad);
    }
}

// A single mother living with her own mother, aged 80 with a disability of
// 40 since 2010: the ascendant minimum of 2550, the disability minimum of
// 3000 and the deduction of 1200 for a dependant with disability, in the
// one-parent joint return and in her own.
TEST(Familia, MadreSolaConSuMadreDiscapacitada) {
    HogarFamilia f("S1");
    f.contribuyente("1975-01-01", "07", "S-Soltero", {{q("Sexo"), q("M-Mujer")}});
    f.miembro("Hijo/a", q("2015-06-10"), {{q("Perceptor"), q("D-Declarante")}});
    f.miembro("Madre", q("1944-02-02"),
              {{q("Discapacidad"), importe(40)},
               {q("FechaInicioDiscapacidad"), q("2010-01-01")},
               {q("RentasAnuales"), importe(5000)},
               {q("Perceptor"), q("D-Declarante")}});
    f.trabajo("D-Declarante", 25000);
    const prueba::SalidaCalculo s = f.calcular();
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const char* p : {"__", "A_"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(f.casilla(p, 63), "2550.00");
        EXPECT_EQ(f.casilla(p, 21), "3000.00");
        EXPECT_EQ(f.casilla(p, 395), "1200.00");
        EXPECT_EQ(f.casilla(p, 60), "2400.00");
    }
}

// A dependant with a disability of 40 whose income is exactly 8000: arts. 58,
// 59 and 60 LIRPF leave out only members "con rentas anuales ... superiores a
// 8.000 euros", and art. 81 bis follows the same persons, so the family
// minimum (art. 58.1: 2400 for the first descendant; art. 59.1: 1150 over
// 65), the disability minimum (art. 60.2: 3000; Castilla-La Mancha keeps the
// state's, box 1725) and the deduction of art. 81 bis.1 (1200 a year, box 393
// for a descendant, 395 for an ascendant) are all due; one cent more leaves
// the member out of an individual return.
TEST(Familia, DependienteDiscapacitadoConRentasDeOchoMil) {
    struct Caso {
        const char* hogar;
        const char* parentesco;
        const char* nacimiento;
        double rentas;
        bool conyuge;
        const char* persona;
        int minimo;      // box of the member's family minimum
        const char* familiar;
        int deduccion;   // box of art. 81 bis
        const char* discapacidad;  // boxes 21 and 1725
        const char* dependiente;   // box 393 or 395
    } casos[] = {
        {"single mother, son born 2010, one-parent joint return", "Hijo/a", "2010-04-04", 8000, false, "__", 60,
         "2400.00", 393, "3000.00", "1200.00"},
        {"single mother, son born 2010, her own return", "Hijo/a", "2010-04-04", 8000, false, "A_", 60, "2400.00", 393,
         "3000.00", "1200.00"},
        {"single daughter, mother born 1950", "Madre", "1950-03-03", 8000, false, "A_", 63, "1150.00", 395, "3000.00",
         "1200.00"},
        {"married couple, son born 2010, joint return", "Hijo/a", "2010-04-04", 8000, true, "__", 60, "2400.00", 393,
         "3000.00", "1200.00"},
        {"single mother, son with 8000,01: above the limit", "Hijo/a", "2010-04-04", 8000.01, false, "A_", 60, "", 393,
         "", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.hogar);
        HogarFamilia f("R8");
        f.contribuyente("1975-01-01", "07", k.conyuge ? "C-Casado" : "S-Soltero", {{q("Sexo"), q("M-Mujer")}});
        if (k.conyuge) f.miembro("Cónyuge", q("1974-05-05"), {{q("NIF"), q("22222222J")}});
        f.miembro(k.parentesco, q(k.nacimiento),
                  {{q("Discapacidad"), importe(40)},
                   {q("FechaInicioDiscapacidad"), q("2015-01-01")},
                   {q("RentasAnuales"), importe(k.rentas)},
                   {q("Perceptor"), q(k.conyuge ? "." : "D-Declarante")}});
        f.trabajo("D-Declarante", 24000);
        const prueba::SalidaCalculo s = f.calcular();
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(f.casilla(k.persona, k.minimo), QString::fromLatin1(k.familiar));
        EXPECT_EQ(f.casilla(k.persona, 21), QString::fromLatin1(k.discapacidad));
        EXPECT_EQ(f.casilla(k.persona, 1725), QString::fromLatin1(k.discapacidad));
        EXPECT_EQ(f.casilla(k.persona, k.deduccion), QString::fromLatin1(k.dependiente));
    }
}

// A son who files his own return (art. 61, rule 2.ª LIRPF: no minimum for
// descendants, ascendants or disability "cuando los ascendientes o
// descendientes que generen el derecho a los mismos presenten declaración
// por este Impuesto con rentas superiores a 1.800 euros"), his income being
// what his own return adds up (general and savings bases), not only what
// «Rentas anuales» says. A married couple of community 07, the declarant's
// salary 30000 (social security 1900, 3000 withheld), the son born 2008 with
// interest of his own (19 % withheld) and his own return. The declarant's
// general base: 30000 - 1900 - 2000 of other expenses = 26100, no reduction
// of art. 20 above 19747.5; the scale (state and regional alike in 07) on
// it: 1182.75 + 930 + 885 = 2997.75. With half the son's 2400 the minimum is
// 5550 + 1200 = 6750 (box 20), taxed 641.25: quota 2 x 2356.50 = 4713, less
// 3000 withheld, 1713 (box 98). Without it: 5550, taxed 527.25, 2 x 2470.50
// = 4941, 1941. The joint return keeps the son whole (box 60 2400): filing
// jointly with his parents takes nothing from them. A son with a disability
// of 40 above the limit brings neither its minimum (box 21) nor the
// deduction of art. 81 bis (box 393).
TEST(Familia, HijoConDeclaracionPropiaDeMasDe1800) {
    struct Caso {
        double intereses, retencion;
        int discapacidad;
        const char *minimo, *resultado;  // A_ boxes 20 and 98 ("" not checked)
        const char* fuente;
    } casos[] = {
        {2000, 380, 0, "5550.00", "1941.00", "2000 is above 1800: no minimum for him"},
        {1800.01, 342, 0, "5550.00", "1941.00", "one cent above 1800"},
        {1800, 342, 0, "6750.00", "1713.00", "exactly 1800 is not above it: his half stays"},
        {2000, 380, 40, "5550.00", "", "nor his disability minimum, nor the deduction for him"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        HogarFamilia f("H18");
        f.contribuyente("1980-05-10", "07", "C-Casado");
        f.miembro("Cónyuge", q("1982-03-03"), {{q("NIF"), q("22222222J")}});
        f.miembro("Hijo/a", q("2008-09-09"),
                  {{q("ImprimeRenta"), q("1-Hijo")},
                   {q("Discapacidad"), importe(k.discapacidad)},
                   {q("FechaInicioDiscapacidad"), k.discapacidad > 0 ? q("2015-01-01") : QVariant()}});
        f.trabajo("D-Declarante", 30000, {{q("SeguridadSocial"), importe(1900)}, {q("Retencion"), importe(3000)}});
        f.h.fila(q("Capital Mobiliario"), {{q("Codigo"), q("H18")},
                                           {q("Perceptor1"), q("1-Hijo")},
                                           {q("Perceptor2"), q(".")},
                                           {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                           {q("IngresosIntegros"), importe(k.intereses)},
                                           {q("Retencion"), importe(k.retencion)},
                                           {q("Calcular"), q("Sí")}});
        const prueba::SalidaCalculo s = f.calcular();
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(f.casilla("A_", 20), QString::fromLatin1(k.minimo));
        if (*k.resultado) {
            EXPECT_EQ(f.casilla("A_", 98), QString::fromLatin1(k.resultado));
        }
        EXPECT_EQ(f.casilla("A_", 21), "");
        EXPECT_EQ(f.casilla("A_", 393), "");
        EXPECT_EQ(f.casilla("__", 60), "2400.00");
        EXPECT_EQ(f.casilla("H1", 61), "5550.00");
    }
}

// The family unit of a married couple is the spouses and "a. Los hijos
// menores ... b. Los hijos mayores de edad incapacitados judicialmente
// sujetos a patria potestad prorrogada o rehabilitada ... o, en su caso, los
// hijos mayores de edad con discapacidad para los que se establezca la
// curatela representativa" on 31 December (Manual práctico de Renta 2024,
// Parte 1, pp. 157-159): a daughter of 22 is none of it without that court
// measure, whatever her disability; with it («Otra filiación» «2-Hijo
// incapacitado mayor de edad») she is, beside a son of 10 too. The rows and
// base reductions of one outside the unit stay out of the joint return,
// which keeps her minimum only on the tests of every return: no return of
// her own "con rentas superiores a 1.800 euros", her income being her net
// yields before their reductions but art. 18's (p. 1188), so her salary less
// the 2.000 of art. 19.2.f, and the 3.500 more of a worker with a
// disability of 33 to 64 % (pp. 254-255), which leave no negative yield,
// without art. 20's reduction. A member of the unit files jointly, so the
// 1.800 do not bar her minimum there, but the 8.000 of p. 1188 c do (p.
// 1189: "siempre que se cumplan los restantes requisitos exigidos"), her own
// rows' income tested as her «Rentas anuales» are; a descendant above them
// takes no order either (p. 1190: the order counts "los que den derecho a
// aplicar este mínimo"), nor the disability minimum of art. 60.2. A married
// couple of community 07 with salaries of 40.000 and 20.000 and no social
// security, a son born in 2014, and a daughter with her own return
// («Presentar renta» «Hijo 1»), her salary and her pension scheme on rows of
// «1-Hijo». The descendant minimum (box 60) is 2.400 for the first child by
// age, 2.700 for the second (p. 1190); each spouse's return takes half.
//
// Results of the joint return (box 98), the state scale of p. 1235 taken
// for both halves in community 07, whose scale is the same: the general
// base less the 2.000 of art. 19.2.f once for the unit (p. 254), the 3.500
// of a worker with a disability, and the 3.400 of art. 84.2.3º; each half
// the scale on it less the scale on the minimum (pp. 1205-1206):
// - UF9, 22 at 40 % without the measure, 15.000: 60.000 - 2.000 - 3.400 =
//   54.600, 4.362,75 + 18,5 % of 19.400 = 7.951,75; the son alone, 5.550 +
//   2.400 = 7.950 x 9,5 % = 755,25: 2 x 7.196,50 = 14.393 (was 17.993, her
//   salary, her minimum and her disability minimum in the joint return);
// - UF10, the same with the measure: 75.000 - 2.000 - 3.500 - 3.400 =
//   66.100, 8.950,75 + 22,5 % of 6.100 = 10.323,25; her 15.000 - 2.000 -
//   3.500 = 9.500 above 8.000, the son alone, 755,25: 2 x 9.568 = 19.136
//   (was 17.993, with her 2.400, 2.700 for him and 3.000 for her disability);
// - UF12, 17, 15.000: 75.000 - 2.000 - 3.400 = 69.600, 8.950,75 + 22,5 %
//   of 9.600 = 11.110,75; her 13.000 above 8.000, the son alone, 755,25: 2 x
//   10.355,50 = 20.711 (was 20.198 with her minimum).
//
// The same couple in community 12, the result of the joint return (box 98):
// 60.000 - 2.000 - 3.400 = 54.600 of liquidable base; the state scale (p.
// 1235) on it 7.951,75, Madrid's (p. 1243) 3.841,42 + 17,4 % of 19.174,32
// = 7.177,75; each less its scale on the minimum, 5.550 and Madrid's
// 5.956,65 with the children's 2.400 and 2.575,85 for the first, 2.700 and
// 2.897,83 for the second (pp. 1205-1206):
// - she files with 3.000 above 1.800: the son alone, 7.950 x 9,5 % = 755,25
//   and 8.532,50 x 8,5 % = 725,26: 7.196,50 + 6.452,49 = 13.648,99;
// - she files none, her 5.000 the member's «Rentas anuales» (below 8.000, p.
//   1188 c): both children, 10.650 x 9,5 % = 1.011,75 and 11.430,33 x 8,5 %
//   = 971,58: 6.940,00 + 6.206,17 = 13.146,17, the household without her
//   salary (was 15.011,84 with her salary in the joint return).
TEST(Familia, HijosFueraDeLaUnidadFamiliar) {
    struct Caso {
        const char* codigo;
        const char* nacimientoElla;
        int discapacidad;
        double salario, plan;  // her salary and her own contributions to a pension scheme
        const char* nacimientoEl;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        bool fuera;  // the adviser is told her rows are out of the joint return
        const char* fuente;
        const char* comunidad = "07";
        bool propia = true;  // her own return («Presentar renta» «Hijo 1») holds her salary
        const char* otras = ".";  // her «Otra filiación»
    } casos[] = {
        {"UF1", "2002-02-02", 0, 20000, 1000, "2014-04-04",
         {{"__", 3, "60000.00"}, {"__", 28, ""}, {"__", 60, "2400.00"}, {"A_", 60, "1200.00"},
          {"H1", 3, "20000.00"}, {"H1", 28, "1000.00"}},
         true, "22, 18.000 in her own return: out of the joint's yields, reductions and minimum (were 80.000, 1.000, 5.100)"},
        {"UF2", "2002-02-02", 0, 5000, 0, "2014-04-04",
         {{"__", 3, "60000.00"}, {"__", 60, "2400.00"}, {"A_", 60, "1200.00"}, {"H1", 3, "5000.00"}},
         true, "22, 5.000 - 2.000 = 3.000 above 1.800 (were 65.000, 5.100 and 2.550)"},
        {"UF3", "2002-02-02", 0, 3800, 0, "2014-04-04",
         {{"__", 3, "60000.00"}, {"__", 60, "5100.00"}, {"A_", 60, "2550.00"}},
         true, "22, 3.800 - 2.000 = 1.800, not above it: her minimum stays, her salary out (was 63.800)"},
        {"UF4", "2007-02-02", 0, 5000, 0, "2014-04-04",
         {{"__", 3, "65000.00"}, {"__", 60, "5100.00"}},
         false, "17: a minor of the unit, her salary and her minimum in the joint return"},
        {"UF5", "2002-02-02", 40, 5000, 0, "2014-04-04",
         {{"__", 3, "60000.00"}, {"__", 60, "5100.00"}, {"A_", 60, "2550.00"}},
         true, "22 at 40 % without the court measure: out of the unit, her salary out (was 65.000); 5.000 - 2.000 - "
               "3.500 leaves her return 0, her minimum stays"},
        {"UF9", "2002-02-02", 40, 15000, 0, "2014-04-04",
         {{"__", 3, "60000.00"}, {"__", 60, "2400.00"}, {"__", 21, ""}, {"__", 98, "14393.00"}, {"A_", 60, "1200.00"},
          {"H1", 3, "15000.00"}},
         true, "22 at 40 % without the court measure, 15.000: out of the unit (were 75.000, 5.100, 3.000 and 17.993)"},
        {"UF10", "2002-02-02", 40, 15000, 0, "2014-04-04",
         {{"__", 3, "75000.00"}, {"__", 60, "2400.00"}, {"__", 21, ""}, {"__", 98, "19136.00"}, {"A_", 60, "1200.00"}},
         false, "22 at 40 % under the court measure: of the unit, her 9.500 above 8.000 give no minimum (were 5.100, "
                "3.000 and 17.993)", "07", true, "2-Hijo incapacitado mayor de edad"},
        {"UF11", "2002-02-02", 40, 5000, 0, "2014-04-04",
         {{"__", 3, "65000.00"}, {"__", 60, "5100.00"}, {"__", 21, "3000.00"}},
         false, "22 at 40 % under the court measure, 5.000: of the unit with her minimum and her disability's",
         "07", true, "2-Hijo incapacitado mayor de edad"},
        {"UF12", "2007-02-02", 0, 15000, 0, "2014-04-04",
         {{"__", 3, "75000.00"}, {"__", 60, "2400.00"}, {"__", 98, "20711.00"}, {"A_", 60, "1200.00"}},
         false, "17 with 15.000 on her own rows: of the unit, her 13.000 above 8.000 give no minimum (were 5.100 and "
                "20.198)"},
        {"UF6", "2002-02-02", 0, 5000, 0, "2000-04-04",
         {{"__", 3, "60000.00"}, {"__", 60, "2400.00"}},
         true, "every child of age: the son of 24 alone takes the first child's 2.400"},
        {"UF7", "2002-02-02", 0, 5000, 0, "2014-04-04",
         {{"__", 3, "60000.00"}, {"__", 60, "2400.00"}, {"__", 98, "13648.99"}},
         true, "Madrid, she files with 3.000 above 1.800", "12"},
        {"UF8", "2002-02-02", 0, 5000, 0, "2014-04-04",
         {{"__", 3, "60000.00"}, {"__", 60, "5100.00"}, {"__", 98, "13146.17"}},
         false, "Madrid, she files none: her 5.000 out of the joint return, her minimum kept", "12", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        HogarFamilia f(k.codigo);
        f.contribuyente("1980-05-10", k.comunidad, "C-Casado");
        f.miembro("Cónyuge", q("1982-03-03"), {{q("NIF"), q("22222222J")}});
        f.miembro("Hijo/a", q(k.nacimientoEl));
        f.miembro("Hijo/a", q(k.nacimientoElla),
                  {{q("Nombre"), q("Eva")},
                   {q("ImprimeRenta"), k.propia ? q("1-Hijo") : q(".")},
                   {q("RentasAnuales"), importe(k.propia ? 0 : k.salario)},
                   {q("Discapacidad"), importe(k.discapacidad)},
                   {q("OtrasFiliaciones"), q(k.otras)},
                   {q("FechaInicioDiscapacidad"), k.discapacidad > 0 ? q("2015-01-01") : QVariant()}});
        f.trabajo("D-Declarante", 40000);
        f.trabajo("C-Cónyuge", 20000);
        if (k.propia) f.trabajo("1-Hijo", k.salario);
        if (k.plan > 0)
            f.h.fila(q("Reducciones Base"), {{q("Codigo"), q(k.codigo)},
                                             {q("Perceptor"), q("1-Hijo")},
                                             {q("AportacionPersonal"), importe(k.plan)},
                                             {q("Calcular"), q("Sí")}});
        const prueba::SalidaCalculo s = f.calcular();
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas).join(QLatin1Char('\n')).toStdString(), "");
        // Once, naming her, however many of her rows there are.
        EXPECT_EQ(s.errores.count(q("no cuentan en la declaración conjunta")), k.fuera ? 1 : 0)
            << s.errores.toStdString();
        if (k.fuera) {
            EXPECT_TRUE(s.errores.contains(q(": ATENCIÓN - Las filas del miembro de la unidad familiar «Eva» "
                                             "(«1-Hijo») no cuentan en la declaración conjunta")))
                << s.errores.toStdString();
        }
    }
}

// A wife marked as no taxpayer («No contribuyente» «Sí», the agency's
// NORESIDENTE: "no residente y no contribuyente del I.R.P.F."): the unit may
// file jointly only "siempre que todos sus miembros sean contribuyentes por
// este impuesto" (Manual práctico de Renta 2024, Parte 1, p. 159), so with
// «Tributación renta» joint the husband gets his individual return, "I"
// stored over the choice, and a warning says why; what the law prorates
// "cuando varios contribuyentes ... tengan derecho" (p. 1193 b: the
// descendant minimum; p. 1198 c: the disability minimum; p. 1511: the
// deductions of art. 81 bis) is his whole, her return takes none. His
// salary of 40.000 less 2.000 (p. 254) is his base, 38.000, on the scales
// of pp. 1235 and 1243 (community 07 takes the state's): 4.880,75 each
// half, Madrid's 3.841,42 + 17,4 % of 2.574,32 = 4.289,35; less the scale
// on the minimums (pp. 1205-1206), 5.550 plus the children's:
// - NS, a son of 10: 2.400, 7.950 x 9,5 % = 755,25: 2 x 4.125,50 = 8.251
//   (was a joint return of 7.035 with box 62 3.400, and 1.200 in his own);
// - DS, the son at 40 %: and 3.000 of disability (p. 1196), 10.950 x 9,5 %
//   = 1.040,25, 2 x 3.840,50 = 7.681, less the 1.200 of art. 81 bis: 6.481
//   (was 1.200, 1.500 and 600 in his own);
// - FS, three children, a large family of the general category: 2.400 +
//   2.700 + 4.000 = 9.100, 14.650 taxed 1.182,75 + 12 % of 2.200 = 1.446,75,
//   2 x 3.434 = 6.868, less its 1.200: 5.668 (was 4.550 and 600);
// - MS, Madrid, a son of 10: the state's 4.125,50, Madrid's minimums
//   5.956,65 + 2.575,85 = 8.532,50 x 8,5 % = 725,26, 3.564,09: 7.689,59
//   (was 1.200 and 1.287,93 in his own).
// The twins with a wife who is a taxpayer without income (NN, DN, FN, MN)
// keep the joint return (box 62 3.400, NN's 34.600 taxed 2 x 3.517,50 =
// 7.035) and the halves.
TEST(Familia, ConyugeNoContribuyente) {
    const struct Caso {
        const char* codigo;
        const char* noContribuyente;
        const char* comunidad;
        int hijos;         // born 2014, then 2012 and 2010
        int discapacidad;  // the children's
        bool numerosa;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* fuente;
    } casos[] = {
        {"NS", "Sí", "07", 1, 0, false,
         {{"__", 62, ""}, {"__", 98, ""}, {"A_", 60, "2400.00"}, {"A_", 98, "8251.00"}, {"A_", 1110, "1.00"},
          {"B_", 60, ""}},
         "a son of 10: no joint return, his minimum whole"},
        {"NN", "No", "07", 1, 0, false,
         {{"__", 62, "3400.00"}, {"__", 60, "2400.00"}, {"__", 98, "7035.00"}, {"A_", 60, "1200.00"},
          {"B_", 60, "1200.00"}, {"A_", 1110, ""}},
         "a wife who is a taxpayer without income: the joint return and the halves"},
        {"DS", "Sí", "07", 1, 40, false,
         {{"A_", 60, "2400.00"}, {"A_", 21, "3000.00"}, {"A_", 2037, "1200.00"}, {"A_", 98, "6481.00"},
          {"B_", 21, ""}, {"B_", 2037, ""}},
         "the son at 40 %: his disability minimum and the deduction for him whole"},
        {"DN", "No", "07", 1, 40, false,
         {{"__", 21, "3000.00"}, {"A_", 21, "1500.00"}, {"B_", 21, "1500.00"}, {"A_", 2037, "600.00"},
          {"B_", 2037, "600.00"}},
         "the son at 40 %, a wife who is a taxpayer: halves"},
        {"FS", "Sí", "07", 3, 0, true,
         {{"A_", 60, "9100.00"}, {"A_", 397, "1200.00"}, {"A_", 98, "5668.00"}, {"B_", 397, ""}},
         "a large family: its deduction whole"},
        {"FN", "No", "07", 3, 0, true,
         {{"__", 397, "1200.00"}, {"A_", 60, "4550.00"}, {"A_", 397, "600.00"}, {"B_", 397, "600.00"}},
         "a large family, a wife who is a taxpayer: halves"},
        {"MS", "Sí", "12", 1, 0, false,
         {{"A_", 60, "2400.00"}, {"A_", 1723, "2575.85"}, {"A_", 98, "7689.59"}, {"B_", 1723, ""}},
         "Madrid: the regional minimum whole too"},
        {"MN", "No", "12", 1, 0, false,
         {{"__", 98, "6527.98"}, {"A_", 1723, "1287.93"}, {"B_", 1723, "1287.93"}},
         "Madrid, a wife who is a taxpayer: halves"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        const QString codigo = q(k.codigo);
        prueba::Columnas c = {{q("Codigo"), codigo},           {q("FechaNacimiento"), q("1980-05-10")},
                              {q("ComunidadAutonoma"), q(k.comunidad)}, {q("EstadoCivil"), q("C-Casado")},
                              {q("NIF"), q("11111111H")},       {q("TributacionIRPF"), q("C-Conjunta")}};
        if (k.numerosa) {
            c.push_back({q("NumeroFamiliaNumerosa"), q("07/123456")});
            c.push_back({q("CategoriaFamiliaNumerosa"), q("G-General")});
        }
        g.fila(q("Contribuyentes"), c);
        g.fila(q("MiembrosUF"), {{q("Codigo"), codigo}, {q("Parentesco"), q("Cónyuge")},
                                 {q("FechaNacimiento"), q("1982-03-03")}, {q("NIF"), q("22222222J")},
                                 {q("ConyugeNoContribuyente"), q(k.noContribuyente)}, {q("Calcular"), q("Sí")}});
        const char* const nacimientos[] = {"2014-04-04", "2012-01-01", "2010-01-01"};
        for (int i = 0; i < k.hijos; ++i)
            g.fila(q("MiembrosUF"), {{q("Codigo"), codigo}, {q("Parentesco"), q("Hijo/a")},
                                     {q("FechaNacimiento"), q(nacimientos[i])}, {q("RentasAnuales"), importe(0)},
                                     {q("Discapacidad"), importe(k.discapacidad)},
                                     {q("FechaInicioDiscapacidad"), k.discapacidad > 0 ? q("2015-01-01") : QVariant()},
                                     {q("Perceptor"), q(".")}, {q("ImprimeRenta"), q(".")}, {q("Calcular"), q("Sí")}});
        g.fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo}, {q("Perceptor"), q("D-Declarante")},
                                           {q("Ingresos"), importe(40000)}, {q("Calcular"), q("Sí")}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    db::BaseDatos general;
    general.abrir(h.datos() + QLatin1String(FicheroBDGeneral));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        const QString codigo = q(k.codigo);
        EXPECT_EQ(s.distintas(codigo, k.casillas).join(QLatin1Char('\n')).toStdString(), "");
        const bool marcada = QLatin1String(k.noContribuyente) == QLatin1String("Sí");
        EXPECT_EQ(s.declaracion(codigo, q("__")).isEmpty(), marcada);
        EXPECT_EQ(s.errores.contains(codigo + q(": ATENCIÓN - «Tributación renta» de la pantalla «Entrada de Datos» es "
                                                "«C-Conjunta», pero el cónyuge tiene «Sí» en «No contribuyente» de la "
                                                "pantalla «Miembros de la Unidad Familiar»: no es contribuyente del "
                                                "IRPF, y la declaración conjunta exige que todos los miembros de la "
                                                "unidad familiar lo sean (art. 82.1 LIRPF; Manual práctico de Renta "
                                                "2024, Parte 1, p. 159). Se calcula la declaración individual, el "
                                                "mínimo por los hijos de ambos entero para el contribuyente, y la "
                                                "tributación queda en «I-Individual».\n")),
                  marcada)
            << s.errores.toStdString();
        EXPECT_EQ(general.valorEscalar(q("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"), {codigo})
                      .toString(),
                  marcada ? q("I") : q("C-Conjunta"));
    }
    general.cerrar();
}

// "Entre las modalidades que figuran como unidades familiares, no se
// contempla la formada por el tutor y la persona tutelada, ni el caso de
// acogimiento ..., lo cual impide toda posibilidad de tributar
// conjuntamente" (Manual práctico de Renta 2024, Parte 1, p. 1189): a
// single mother of community 07 earning 30.000 with a fostered child of 5
// («Otra filiación» «1-Por razón de tutela o acogimiento») has her own
// return only, where the child gives the descendant minimum as a
// descendant's equal (p. 1187): 30.000 - 2.000 = 28.000, 3.282,75 less
// (5.550 + 2.400) x 9,5 % = 755,25, 2 x 2.527,50 = 5.055 (was a joint
// return with the 2.150 of a single parent). With her own child the joint
// return stands: 28.000 - 2.150 = 25.850, 2.960,25 - 755,25, 2 x 2.205 =
// 4.410 (p. 1131).
TEST(Familia, AcogidoSinUnidadFamiliar) {
    const struct Caso {
        const char* codigo;
        const char* otras;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* fuente;
    } casos[] = {
        {"AC1", "1-Por razón de tutela o acogimiento",
         {{"__", 62, ""}, {"__", 98, ""}, {"A_", 60, "2400.00"}, {"A_", 98, "5055.00"}},
         "fostered: no unit, the minimum in her own return"},
        {"AC2", ".", {{"__", 62, "2150.00"}, {"__", 60, "2400.00"}, {"__", 98, "4410.00"}, {"A_", 60, "2400.00"}},
         "her own child: the single parent's joint return"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        const QString codigo = q(k.codigo);
        g.fila(q("Contribuyentes"), {{q("Codigo"), codigo}, {q("FechaNacimiento"), q("1985-05-10")},
                                     {q("ComunidadAutonoma"), q("07")}, {q("EstadoCivil"), q("S-Soltero")},
                                     {q("NIF"), q("11111111H")}});
        g.fila(q("MiembrosUF"), {{q("Codigo"), codigo}, {q("Parentesco"), q("Hijo/a")},
                                 {q("FechaNacimiento"), q("2019-04-04")}, {q("OtrasFiliaciones"), q(k.otras)},
                                 {q("RentasAnuales"), importe(0)}, {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(".")}, {q("Calcular"), q("Sí")}});
        g.fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo}, {q("Perceptor"), q("D-Declarante")},
                                           {q("Ingresos"), importe(30000)}, {q("Calcular"), q("Sí")}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas).join(QLatin1Char('\n')).toStdString(), "");
    }
}

// A large family of the general category with a spouse disabled at 45 %:
// 1200 in the joint return, 600 to each spouse; the deduction for the
// disabled spouse, 1200, in the joint return and the declarant's.
TEST(Familia, FamiliaNumerosaConConyugeDiscapacitado) {
    HogarFamilia f("N1");
    f.contribuyente("1978-01-01", "07", "C-Casado",
                    {{q("NumeroFamiliaNumerosa"), q("07/123456")}, {q("CategoriaFamiliaNumerosa"), q("G-General")}});
    f.miembro("Cónyuge", q("1979-04-04"),
              {{q("NIF"), q("22222222J")}, {q("Discapacidad"), importe(45)}, {q("AplicaDedConyugeDiscapa"), q("Sí")}});
    for (const char* n : {"2010-01-01", "2012-01-01", "2014-01-01"}) f.miembro("Hijo/a", q(n));
    f.trabajo("D-Declarante", 40000);
    const prueba::SalidaCalculo s = f.calcular();
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(f.casilla("__", 397), "1200.00");
    EXPECT_EQ(f.casilla("A_", 397), "600.00");
    EXPECT_EQ(f.casilla("B_", 397), "600.00");
    EXPECT_EQ(f.casilla("__", 2012), "1200.00");
    EXPECT_EQ(f.casilla("A_", 2012), "1200.00");
    EXPECT_EQ(f.casilla("B_", 2012), "");
}

// A member without a birth date, or deceased in another year, counts for
// nothing and the warnings name it; the code is still calculated.
TEST(Familia, MiembrosQueNoSeTienenEnCuenta) {
    HogarFamilia f("M1");
    f.contribuyente("1980-05-10", "07", "S-Soltero");
    f.miembro("Hijo/a", q("2015-06-10"), {{q("Nombre"), q("Eva")}});
    f.miembro("Hijo/a", QVariant(), {{q("Nombre"), q("Luis")}});
    f.miembro("Padre", q("1940-01-01"), {{q("Nombre"), q("Juan")}, {q("FechaFallecimiento"), q("2023-11-30")}});
    f.trabajo("D-Declarante", 20000);
    const prueba::SalidaCalculo s = f.calcular();
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    // Each member by its name, the field by its caption, group and screen.
    EXPECT_TRUE(s.errores.contains(q("M1: ATENCIÓN - En el miembro de la unidad familiar «Luis», «Fecha nacimiento» del "
                                     "grupo «Identificación» de la pantalla «Miembros de la Unidad Familiar» está "
                                     "vacío: el miembro no se ha tenido en cuenta.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(q("M1: ATENCIÓN - En el miembro de la unidad familiar «Juan», «Fecha fallecimiento» "
                                     "del grupo «Identificación» de la pantalla «Miembros de la Unidad Familiar» es "
                                     "30-11-2023, de otro año que 2024: el miembro no se ha tenido en cuenta.\n")))
        << s.errores.toStdString();
    // Only Eva counts: one descendant, no ascendant.
    EXPECT_EQ(f.casilla("A_", 60), "2400.00");
    EXPECT_EQ(f.casilla("A_", 63), "");
}

// A spouse without a birth date stops the code: no age, no minimums.
TEST(Familia, ConyugeSinFechaDeNacimiento) {
    HogarFamilia f("X2");
    f.contribuyente("1980-05-10", "07", "C-Casado");
    f.miembro("Cónyuge", QVariant(), {{q("NIF"), q("22222222J")}});
    f.trabajo("D-Declarante", 20000);
    const prueba::SalidaCalculo s = f.calcular();
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(q("X2: El cónyuge de X2 no tiene fecha de nacimiento."))) << s.errores.toStdString();
    EXPECT_TRUE(s.lineas.isEmpty());
}

// A member the worker cannot read to the end (an amount that is no amount,
// met among the family items after the minimum was written) stops the code:
// nothing of the half-counted family is stored, and the reason names the
// member (this one has no name) and the field as their screen shows them.
TEST(Familia, MiembroQueNoSePuedeLeer) {
    HogarFamilia f("X3");
    f.contribuyente("1980-05-10", "07", "S-Soltero");
    f.miembro("Hijo/a", q("2015-06-10"), {{q("MaterialEscolar"), q("mucho")}});
    f.trabajo("D-Declarante", 20000);
    const prueba::SalidaCalculo s = f.calcular();
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(q("X3: En el miembro de la unidad familiar sin nombre, «Gastos material escolar» del "
                                     "grupo «Deducción maternidad / guarderías» de la pantalla «Miembros de la Unidad "
                                     "Familiar» tiene «mucho», que no es un importe: escriba el importe de nuevo en esa "
                                     "pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.lineas.isEmpty());
}

// Convivencia is the number of persons who share a descendant's minimum (a
// field of two digits): a value that is no such number stops the code,
// named for what it is, not as an amount.
TEST(Familia, ConvivenciaQueNoEsUnNumeroDePersonas) {
    const struct {
        QVariant convivencia;
        const char* motivo;
    } casos[] = {
        {q("dos"), "tiene «dos», que no es un número de personas: escriba el número de personas de nuevo en esa "
                   "pantalla."},
        // Stored as a real number by another program, not as the screen keeps it.
        {QVariant(2.5), "guarda el número de personas como un número con decimales («2.5»), que el programa no graba "
                        "así: escriba el número de personas de nuevo en esa pantalla."},
    };
    for (const auto& k : casos) {
        HogarFamilia f("X4");
        f.contribuyente("1980-05-10", "07", "S-Soltero");
        f.miembro("Hijo/a", q("2015-06-10"), {{q("Convivencia"), k.convivencia}});
        f.trabajo("D-Declarante", 20000);
        const prueba::SalidaCalculo s = f.calcular();
        EXPECT_EQ(s.estado, 1) << k.motivo;
        EXPECT_TRUE(s.errores.contains(q("X4: En el miembro de la unidad familiar sin nombre, «Convivencia» del grupo "
                                         "«Situación» de la pantalla «Miembros de la Unidad Familiar» ") +
                                       QString::fromUtf8(k.motivo)))
            << s.errores.toStdString();
        EXPECT_TRUE(s.lineas.isEmpty()) << k.motivo;
    }
}

// A member whose kinship was never filled in is not lost: it is computed as
// an ascendant (aged 84: 1150 + 1400, art. 59) and the user is told.
TEST(Familia, MiembroSinParentesco) {
    HogarFamilia f("P1");
    f.contribuyente("1960-05-10", "07", "S-Soltero");
    f.h.fila(q("MiembrosUF"), {{q("Codigo"), q("P1")},
                               {q("Nombre"), q("Rosa")},
                               {q("FechaNacimiento"), q("1940-03-03")},
                               {q("RentasAnuales"), importe(0)},
                               {q("Perceptor"), q(".")},
                               {q("ImprimeRenta"), q(".")},
                               {q("Calcular"), q("Sí")}});
    f.trabajo("D-Declarante", 20000);
    const prueba::SalidaCalculo s = f.calcular();
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(q("P1: ATENCIÓN - En el miembro de la unidad familiar «Rosa», «Parentesco» del grupo "
                                     "«Identificación» de la pantalla «Miembros de la Unidad Familiar» está vacío: se "
                                     "ha calculado como ascendiente.\n")))
        << s.errores.toStdString();
    EXPECT_EQ(f.casilla("A_", 63), "2550.00");
}

// A large-family amount that is no amount stops that code, with the reason,
// from the personal situation of the declarant; the next code is calculated
// all the same.
TEST(Familia, ImporteDeFamiliaNumerosaIlegible) {
    HogarFamilia f("G1");
    f.contribuyente("1978-01-01", "07", "S-Soltero",
                    {{q("NumeroFamiliaNumerosa"), q("07/123456")},
                     {q("CategoriaFamiliaNumerosa"), q("G-General")},
                     {q("ImporteDeduccion"), q("mucho")}});
    f.trabajo("D-Declarante", 20000);
    f.h.fila(q("Contribuyentes"), {{q("Codigo"), q("G2")},
                                   {q("FechaNacimiento"), q("1980-05-10")},
                                   {q("ComunidadAutonoma"), q("07")},
                                   {q("EstadoCivil"), q("S-Soltero")},
                                   {q("NIF"), q("33333333P")}});
    f.h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("G2")},
                                         {q("Perceptor"), q("D-Declarante")},
                                         {q("Ingresos"), importe(20000)},
                                         {q("Calcular"), q("Sí")}});
    const prueba::SalidaCalculo s = f.h.calcular({q("G1"), q("G2")});
    EXPECT_EQ(s.estado, 1);
    // Typed in the large family's data of «Entrada de Datos», and named there.
    EXPECT_TRUE(s.errores.contains(q("G1: En el declarante, «Importe deducción» del grupo «Deducción por familia "
                                     "numerosa» de la pantalla «Datos adicionales para Familia Numerosa» de «Entrada de "
                                     "Datos» tiene «mucho», que no es un importe: escriba el importe de nuevo en esa "
                                     "pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.declaracion(q("G1"), q("A_")).isEmpty());
    EXPECT_EQ(s.casilla(q("G2"), q("A_"), 1), "20000.00");
}

// The birth dates of a married couple filing jointly, the declarant earning
// 30000 in community 07 and the spouse nothing. Each household is first
// calculated with both dates right, then one date is changed and the code
// calculated again. A date that is blank, not a date or after 2024 stops the
// code with the reason naming the person, and the returns of the first
// calculation are removed. With the dates right (born 1980 and 1982, both
// under 65): base 28000 (30000 less the 2000 of other expenses) less the
// joint reduction of 3400 = 24600; minimum 5550 (one personal minimum in a
// joint return, no increase for age); state scale on 24600: 2112.75 + 4400 x
// 15 % = 2772.75, less 5550 x 9.5 % = 527.25, quota 2245.50; the regional
// scale of community 07 is the state's (see CalcularCarpeta), so the result is
// 2 x 2245.50 = 4491.00. A spouse read as born in year 0 would be over 75 and
// raise the minimum to 8100.
TEST(Familia, FechasDeNacimientoDeLaParejaEnDeclaracionConjunta) {
    struct Caso {
        const char* tabla;   // whose date changes: the declarant's or the spouse's
        QVariant fecha;      // as stored after the first calculation
        const char* motivo;  // on standard error; "" when calculated
    } casos[] = {
        {"MiembrosUF", q("1982-03-03"), ""},
        {"MiembrosUF", QVariant(), "J1: El cónyuge de J1 no tiene fecha de nacimiento."},
        {"MiembrosUF", q("00-00-0000"), "J1: La fecha de nacimiento del cónyuge de J1 no es válida."},
        {"MiembrosUF", q("31-02-1982"), "J1: La fecha de nacimiento del cónyuge de J1 no es válida."},
        {"MiembrosUF", q("2025-06-01"),
         "J1: La fecha de nacimiento del cónyuge de J1 (01-06-2025) es posterior al ejercicio 2024."},
        {"Contribuyentes", QVariant(), "J1: El contribuyente J1 no tiene fecha de nacimiento."},
        {"Contribuyentes", q("00-00-0000"), "J1: La fecha de nacimiento del contribuyente J1 no es válida."},
        {"Contribuyentes", q("2030-01-01"),
         "J1: La fecha de nacimiento del contribuyente J1 (01-01-2030) es posterior al ejercicio 2024."},
    };
    for (const Caso& k : casos) {
        const QString caso = QString::fromLatin1(k.tabla) + QLatin1Char(' ') + k.fecha.toString();
        HogarFamilia f("J1");
        f.contribuyente("1980-05-10", "07", "C-Casado", {{q("TributacionIRPF"), q("C-Conjunta")}});
        f.miembro("Cónyuge", q("1982-03-03"), {{q("NIF"), q("22222222J")}});
        f.trabajo("D-Declarante", 30000);
        ASSERT_EQ(f.calcular().estado, 0) << f.s.errores.toStdString();
        ASSERT_GT(filasGuardadas(q("J1")), 0);

        cambiar(f.h, q(k.tabla), q("FechaNacimiento"), k.fecha, q("J1"));
        const prueba::SalidaCalculo s = f.calcular();
        if (*k.motivo == 0) {
            EXPECT_EQ(s.estado, 0) << caso.toStdString() << ": " << s.errores.toStdString();
            EXPECT_EQ(f.casilla("__", 61), "5550.00") << caso.toStdString();
            EXPECT_EQ(f.casilla("__", 705), "2245.50") << caso.toStdString();
            EXPECT_EQ(f.casilla("__", 98), "4491.00") << caso.toStdString();
            EXPECT_GT(filasGuardadas(q("J1")), 0) << caso.toStdString();
        } else {
            EXPECT_EQ(s.estado, 1) << caso.toStdString();
            EXPECT_EQ(s.errores, q(k.motivo) + QLatin1Char('\n')) << caso.toStdString();
            EXPECT_TRUE(s.lineas.isEmpty()) << caso.toStdString();
            EXPECT_EQ(filasGuardadas(q("J1")), 0) << caso.toStdString();
        }
    }
}

// A child born after 2024 is not yet of the household of 2024: the member
// is left out with a warning, as one without a birth date, and the
// declarant has no descendant minimum (box 60 stays empty).
TEST(Familia, HijoNacidoDespuesDelEjercicio) {
    HogarFamilia f("N1");
    f.contribuyente("1980-05-10", "07", "S-Soltero");
    f.miembro("Hijo/a", q("2025-01-15"), {{q("Nombre"), q("Eva")}});
    f.trabajo("D-Declarante", 20000);
    const prueba::SalidaCalculo s = f.calcular();
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(q("N1: ATENCIÓN - En el miembro de la unidad familiar «Eva», «Fecha nacimiento» del "
                                     "grupo «Identificación» de la pantalla «Miembros de la Unidad Familiar» es "
                                     "15-01-2025, posterior a 2024: el miembro no se ha tenido en cuenta.\n")))
        << s.errores.toStdString();
    EXPECT_EQ(f.casilla("A_", 60), "");
}

// Illes Balears (Decreto Legislativo 1/2014, art. 2; the agency's 2024
// manual, which keeps no older amount for anybody): the second descendant's
// regional minimum is 2970 for every taxpayer of 2024, also one who died in
// the year: a widow with two children born in 2010 and 2012, whole in her
// return, has 2400 + 2970 = 5370 in box 1723 whenever she died. The
// deductions of Ley 7/2024 (in force since 13 December 2024) are denied to a
// taxpayer who died before that day, November too (the agency's 2024 manual
// on the deduction for ELA expenses): 1000 of expenses for her own disease
// give 1000 (100 %, limit 3500) in box 3416 with no tax period or one ending
// on 13 December, none with one ending on 15 June, 30 November or 12 December.
TEST(Familia, BalearFallecidaEnElAno) {
    const struct {
        const char* periodo;  // PeriodoImpositivo, "0" for none
        const char* ela;      // box 3416
    } casos[] = {
        {"0", "1000.00"}, {"15-06", ""}, {"30-11", ""}, {"12-12", ""}, {"13-12", "1000.00"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.periodo);
        HogarFamilia f("B1");
        f.contribuyente("1975-01-01", "04", "V-Viudo",
                        {{q("TributacionIRPF"), q("I-Individual")}, {q("PeriodoImpositivo"), q(k.periodo)}});
        for (const char* n : {"2010-01-01", "2012-01-01"}) f.miembro("Hijo/a", q(n));
        f.trabajo("D-Declarante", 20000);
        f.h.fila(q("Autonomicas04"), {{q("Codigo"), q("B1")},
                                      {q("GastoELABaleares"), importe(1000)},
                                      {q("PerceptorELABaleares"), q("1-Propio contribuyente")},
                                      {q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q(".")},
                                      {q("Calcular"), q("Sí")}});
        const prueba::SalidaCalculo s = f.calcular();
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(f.casilla("A_", 60), "5100.00");  // state: 2400 + 2700 (art. 58)
        EXPECT_EQ(f.casilla("A_", 1723), "5370.00");
        EXPECT_EQ(f.casilla("A_", 3416), q(k.ela));
    }
}

// Illes Balears: the rent of the dwelling of a taxpayer who died on 15 June
// follows art. 3 bis as Ley 11/2023 worded it, in force since 26-11-2023 and
// so for the whole of 2024 (the agency's 2024 manual keeps no other rule for
// the deceased): a single of 32 with 20000 of salary and a rent of 6000
// takes 15 % = 900, capped at 530 (box 1863); one of 27, 20 % = 1200, capped
// at 650.
TEST(Familia, AlquilerDeUnBalearFallecido) {
    const struct {
        const char* nacimiento;
        const char* deduccion;  // box 1863
    } casos[] = {{"1992-01-01", "530.00"}, {"1997-01-01", "650.00"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nacimiento);
        HogarFamilia f("B3");
        f.contribuyente(k.nacimiento, "04", "S-Soltero",
                        {{q("TributacionIRPF"), q("I-Individual")}, {q("PeriodoImpositivo"), q("15-06")}});
        f.trabajo("D-Declarante", 20000);
        f.h.fila(q("Autonomicas04"), {{q("Codigo"), q("B3")},
                                      {q("AlquilerViviendaBaleares"), importe(6000)},
                                      {q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q(".")},
                                      {q("Calcular"), q("Sí")}});
        const prueba::SalidaCalculo s = f.calcular();
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(f.casilla("A_", 1863), q(k.deduccion));
    }
}

// Illes Balears: the disability minimums of an ascendant and of a member
// filing a return of their own are the community's, 3300 from 33, 9900 from
// 65 and 3300 of assistance (Decreto Legislativo 1/2014, art. 2: "por cada
// contribuyente, ascendiente o descendiente"; the agency's 2024 manual);
// the state's stay 3000, 9000 and 3000 (art. 60). A mother of 80 with a
// disability of 40, of neither spouse in particular, is halved in each
// spouse's individual return: 1500 state, 1650 regional. A son of 20 with a
// disability of 70 who files his own return takes there 9000 + 3000 = 12000
// state and 9900 + 3300 = 13200 regional.
TEST(Familia, DiscapacidadEnIllesBalears) {
    HogarFamilia f("B2");
    f.contribuyente("1970-01-01", "04", "C-Casado", {{q("TributacionIRPF"), q("I-Individual")}});
    f.miembro("Cónyuge", q("1971-03-03"), {{q("NIF"), q("22222222J")}});
    f.miembro("Madre", q("1944-02-02"), {{q("Discapacidad"), importe(40)}});
    f.trabajo("D-Declarante", 30000);
    f.trabajo("C-Cónyuge", 20000);
    prueba::SalidaCalculo s = f.calcular();
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const char* p : {"A_", "B_"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(f.casilla(p, 21), "1500.00");
        EXPECT_EQ(f.casilla(p, 1725), "1650.00");
    }

    HogarFamilia g("B3");
    g.contribuyente("1970-01-01", "04", "V-Viudo", {{q("TributacionIRPF"), q("I-Individual")}});
    // Written whole: miembro() keeps its own ImprimeRenta (".").
    g.h.fila(q("MiembrosUF"), {{q("Codigo"), q("B3")},
                               {q("Parentesco"), q("Hijo/a")},
                               {q("FechaNacimiento"), q("2004-02-02")},
                               {q("Discapacidad"), importe(70)},
                               {q("RentasAnuales"), importe(0)},
                               {q("Perceptor"), q(".")},
                               {q("ImprimeRenta"), q("1-Hijo")},
                               {q("Calcular"), q("Sí")}});
    g.trabajo("D-Declarante", 30000);
    s = g.calcular();
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(g.casilla("H1", 21), "12000.00");
    EXPECT_EQ(g.casilla("H1", 1725), "13200.00");
}

// An advance typed alone is charged against the deduction the family data
// give, never in its place: the agency's examples of pensioners with a
// disabled relative (art. 81 bis LIRPF, 100 a month; the advance received is
// subtracted from it). A pension of 10000 leaves no quota (10000 - 2000 of
// other expenses - 6498 of the reduction of art. 20 = 1502, under the
// minimum of 5550), so the result (box 98) is the deduction less the
// advance alone.
TEST(Familia, AdelantoTecleadoSinDeduccion) {
    struct Caso {
        const char* codigo;
        std::function<void(HogarFamilia&)> hogar;
        int deduccion, adelanto;  // the deduction's boxes
        const char* importe;      // the deduction in them
        const char* recibido;     // the advance in them
        const char* resultado;    // box 98
        const char* fuente;
    } casos[] = {
        {"AD1",
         [](HogarFamilia& f) {
             f.contribuyente("1950-01-01", "07", "V-Viudo");
             f.miembro("Hijo/a", q("2005-04-04"),
                       {{q("Discapacidad"), importe(33)},
                        {q("FechaInicioDiscapacidad"), q("2015-01-01")},
                        {q("OtrasFiliaciones"), q("2-Hijo incapacitado mayor de edad")},
                        {q("ImporteAnticipado"), importe(600)}});
         },
         2037, 2038, "1200.00", "600.00", "-600.00",
         "son of 19 under the court measure that makes him of the unit (Manual práctico de Renta 2024, Parte 1, pp. "
         "157-158), with 33 % all year, 600 received: 1200 - 600"},
        {"AD2",
         [](HogarFamilia& f) {
             f.contribuyente("1950-01-01", "07", "C-Casado");
             f.miembro("Cónyuge", q("1952-03-03"),
                       {{q("NIF"), q("22222222J")},
                        {q("Discapacidad"), importe(85)},
                        {q("AplicaDedConyugeDiscapa"), q("Sí")},
                        {q("ImporteAnticipado"), importe(300)}});
         },
         2012, 2013, "1200.00", "300.00", "-900.00", "wife with 85 %, 300 received: 1200 - 300"},
        {"AD3",
         [](HogarFamilia& f) {
             f.contribuyente("1950-01-01", "07", "V-Viudo",
                             {{q("NumeroFamiliaNumerosa"), q("07/123456")},
                              {q("CategoriaFamiliaNumerosa"), q("G-General")},
                              {q("ImporteAnticipado"), importe(1000)}});
             for (const char* n : {"2010-01-01", "2012-01-01", "2014-01-01"}) f.miembro("Hijo/a", q(n));
         },
         397, 398, "1200.00", "1000.00", "-200.00", "large family of the general category, 1000 received: 1200 - 1000"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        HogarFamilia f(k.codigo);
        k.hogar(f);
        f.trabajo("D-Declarante", 10000);
        const prueba::SalidaCalculo s = f.calcular();
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        // The joint return and the declarant's own alike.
        for (const char* p : {"__", "A_"}) {
            SCOPED_TRACE(p);
            EXPECT_EQ(f.casilla(p, k.deduccion), QString::fromLatin1(k.importe));
            EXPECT_EQ(f.casilla(p, k.adelanto), QString::fromLatin1(k.recibido));
            EXPECT_EQ(f.casilla(p, 98), QString::fromLatin1(k.resultado));
        }
    }
}

// The regional nursery expenses and the school material are deducted of a
// descendant: Castilla-La Mancha's nursery of "hijas o hijos menores de 3
// años" (Manual práctico de Renta 2024, Parte 2, p. 228) and its school
// books "desarrolladas por sus hijos o descendientes" (pp. 225-226). Typed
// on the spouse's row or a parent's they go nowhere, as before, and the
// calculation now says so, naming the field (it was silent).
TEST(Familia, GastosDeDescendienteEnOtroMiembro) {
    HogarFamilia f("GD");
    f.contribuyente("1980-05-10", "07", "C-Casado");
    const auto conGastos = [](const char* nombre) {
        return Columnas{{q("Nombre"), q(nombre)}, {q("Guarderias"), importe(1200)}, {q("MaterialEscolar"), importe(100)}};
    };
    Columnas conyuge = conGastos("Eva");
    conyuge.emplace_back(q("NIF"), q("22222222J"));
    f.miembro("Cónyuge", q("1982-03-03"), conyuge);
    f.miembro("Padre", q("1940-01-01"), conGastos("Juan"));
    f.trabajo("D-Declarante", 30000);
    f.trabajo("C-Cónyuge", 20000);
    const prueba::SalidaCalculo s = f.calcular();
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const char* nombre : {"Eva", "Juan"})
        for (const char* campo : {"«Gastos en guarderías» del grupo", "«Gastos material escolar» del grupo"}) {
            SCOPED_TRACE(std::string(nombre) + " " + campo);
            EXPECT_TRUE(s.errores.contains(q("GD: ATENCIÓN - En el miembro de la unidad familiar «") + q(nombre) +
                                           q("», ") + q(campo)))
                << s.errores.toStdString();
        }
    EXPECT_TRUE(s.errores.contains(q("tiene 1.200,00, gastos de un hijo o de un menor en tutela o acogimiento, que este "
                                     "miembro no es: no se han tenido en cuenta.")))
        << s.errores.toStdString();
    for (const char* p : {"__", "A_", "B_"}) {
        EXPECT_EQ(f.casilla(p, 2931), "") << p;  // the nursery deduction of Castilla-La Mancha
        EXPECT_EQ(f.casilla(p, 749), "") << p;   // its school material
    }
}

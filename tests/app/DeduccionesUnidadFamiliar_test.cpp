// Regional deductions that turn on the family unit, through the real run, as
// "vexcli calcular" computes a data folder: Madrid's limits of the unit, La
// Rioja's births and fosterings, the Comunitat Valenciana's depopulated
// municipality and electric vehicles, and Extremadura's child care. Expected
// values worked by hand from the 2024 regional laws and the agency's Manual
// práctico de Renta 2024, Parte 2 (Deducciones autonómicas), and its
// examples. A salary less the 2000 of other deductible expenses is the
// person's taxable base (no work-income reduction above 19747.50).
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

const QString kCodigoUnidad = QStringLiteral("U1");

struct Unidad : prueba::HogarPrueba {
    // A declarant born in 1986 (38 in 2024) of `comunidad` with `salarioD`;
    // married to a spouse born in 1988 with `salarioC` when it is above 0,
    // single otherwise. `tributacion` as the taxpayer's screen stores it.
    // The declarant's social security, when above 0, on his salary's row;
    // `contribuyente`, further columns of the taxpayer's screen.
    Unidad(const char* comunidad, const char* tributacion, double salarioD, double salarioC = 0,
           double seguridadSocialD = 0, prueba::Columnas contribuyente = {}) {
        const bool casado = salarioC > 0;
        contribuyente.insert(contribuyente.end(), {{q("Codigo"), kCodigoUnidad},
                                                   {q("FechaNacimiento"), q("1986-03-01")},
                                                   {q("ComunidadAutonoma"), q(comunidad)},
                                                   {q("EstadoCivil"), casado ? q("C-Casado") : q("S-Soltero")},
                                                   {q("TributacionIRPF"), q(tributacion)}});
        fila(q("Contribuyentes"), contribuyente);
        if (casado)
            fila(q("MiembrosUF"), {{q("Codigo"), kCodigoUnidad},
                                   {q("Parentesco"), q("Cónyuge")},
                                   {q("FechaNacimiento"), q("1988-05-01")},
                                   {q("Sexo"), q("M-Mujer")},
                                   {q("NIF"), q("12345678Z")},
                                   {q("Calcular"), kSi}});
        salario("D-Declarante", salarioD, seguridadSocialD);
        if (casado) salario("C-Cónyuge", salarioC);
    }
    void salario(const char* perceptor, double ingresos, double seguridadSocial = 0) const {
        prueba::Columnas columnas = {{q("Codigo"), kCodigoUnidad},
                                     {q("Perceptor"), q(perceptor)},
                                     {q("Ingresos"), importe(ingresos)},
                                     {q("Calcular"), kSi}};
        if (seguridadSocial > 0) columnas.push_back({q("SeguridadSocial"), importe(seguridadSocial)});
        fila(q("Rendimientos Trabajo"), columnas);
    }
    // A child with `rentas` of its own (none by default) and a `discapacidad`
    // degree; "." is a child of both.
    void hijo(const char* nacimiento, const char* perceptor = ".", double rentas = 0, double discapacidad = 0) const {
        fila(q("MiembrosUF"), {{q("Codigo"), kCodigoUnidad},
                               {q("Parentesco"), q("Hijo/a")},
                               {q("FechaNacimiento"), q(nacimiento)},
                               {q("RentasAnuales"), importe(rentas)},
                               {q("Discapacidad"), importe(discapacidad)},
                               {q("Perceptor"), q(perceptor)},
                               {q("ImprimeRenta"), q(".")},
                               {q("Calcular"), kSi}});
    }
    // The declarant's mother, living with the household, with `rentas` and a
    // `discapacidad` degree, psychic when `psiquica`.
    void madre(const char* nacimiento, double discapacidad, bool psiquica, double rentas) const {
        fila(q("MiembrosUF"), {{q("Codigo"), kCodigoUnidad},
                               {q("Parentesco"), q("Madre")},
                               {q("FechaNacimiento"), q(nacimiento)},
                               {q("RentasAnuales"), importe(rentas)},
                               {q("Discapacidad"), importe(discapacidad)},
                               {q("MinusvaliaPsiquica"), psiquica ? kSi : q("No")},
                               {q("Perceptor"), q("D-Declarante")},
                               {q("ImprimeRenta"), q(".")},
                               {q("Calcular"), kSi}});
    }
    // A row of the community's table held by `perceptor1` and `perceptor2`.
    void autonomica(const char* tabla, prueba::Columnas columnas, const char* perceptor1 = "D-Declarante",
                    const char* perceptor2 = ".") const {
        columnas.push_back({q("Codigo"), kCodigoUnidad});
        columnas.push_back({q("Calcular"), kSi});
        columnas.push_back({q("Perceptor1"), q(perceptor1)});
        columnas.push_back({q("Perceptor2"), q(perceptor2)});
        fila(q(tabla), columnas);
    }
    // The household calculated: the boxes of its returns that differ from
    // `esperadas`, or why it was not calculated; "" when every one agrees.
    std::string distintas(std::initializer_list<prueba::SalidaCalculo::Esperada> esperadas) const {
        const prueba::SalidaCalculo s = calcular({kCodigoUnidad});
        if (s.estado != 0) return s.errores.toStdString();
        return s.distintas(kCodigoUnidad, esperadas).join(QStringLiteral("; ")).toStdString();
    }
};

}  // namespace

// Madrid's rent of the young (Decreto Legislativo 1/2010, with the limit of
// Ley 5/2024 de Madrid on the bases of the whole family unit, 61.860, for its
// births and rent): a married tenant of 38 with a base of 20000 pays 6000,
// more than a fifth of his bases; 30 % of at most 4124 is 1237.20 (box
// 1508). Filing apart, the unit's bases are his 20000 and his wife's: 48000
// (salary 50000) make 68000, above 61860, and take it away; 38000 (salary
// 40000) make 58000 and keep it. The unit's bases are "la
// correspondiente a ambos más las de los hijos (menores de edad ...),
// comunes o no, que convivan con el matrimonio" (manual, Parte 2, p. 366,
// for the births, and p. 371 for the rent): a son of 10 with 5000 of his
// own brings the 58000 to 63000 and takes it away.
TEST(DeduccionesUnidadFamiliar, AlquilerMadridConLasBasesDeLaUnidad) {
    const struct {
        double salarioConyuge;
        double rentasHijo;  // a son of 10 with this income of his own; none when 0
        const char* deduccion;
    } casos[] = {{50000, 0, ""}, {40000, 0, "1237.20"}, {40000, 5000, ""}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.salarioConyuge + k.rentasHijo);
        Unidad h("12", "I-Individual", 22000, k.salarioConyuge);
        if (k.rentasHijo > 0) h.hijo("2014-05-10", ".", k.rentasHijo);
        h.autonomica("Autonomicas12", {{q("AlquilerViviendaMadrid"), importe(6000)}});
        EXPECT_EQ(h.distintas({{"A_", 185, "20000.00"}, {"A_", 1508, k.deduccion}}), "");
    }
}

// Madrid's education expenses (Decreto Legislativo 1/2010): the unit's
// bases may not pass 30.930 per member, the members being those of art. 82
// LIRPF (the spouses and the minor children; box 182), not a student of 20.
// School fees of 3000 held by the declarant: 15 % is 450 (box 1834), of
// which his own return takes half, the son living with both ("el importe de
// la deducción se prorrateará por partes iguales", Manual práctico de Renta
// 2024, Parte 2, p. 382). The individual return looks at both spouses'
// bases, the joint one at its own taxable base (above 92790 as well in the
// first two cases).
TEST(DeduccionesUnidadFamiliar, EducacionMadridPorMiembrosDeLaUnidad) {
    const struct {
        double salarioConyuge;
        bool estudiante;       // a child of 20 besides the one of 10
        const char* individual;
        const char* conjunta;  // nullptr: not looked at
        const char* fuente;
    } casos[] = {
        {52000, true, "", "", "bases 50000 + 50000 above 3 members x 30930 = 92790"},
        {75720, true, "", "", "bases 50000 + 73720 above 92790"},
        {44790, false, "225.00", nullptr, "bases 50000 + 42790 = 92790 reach the limit without passing it (was 450)"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Unidad h("12", "C-Conjunta", 52000, k.salarioConyuge);
        h.hijo("2014-05-10");
        if (k.estudiante) h.hijo("2004-05-10");
        h.autonomica("Autonomicas12",
                     {{q("GastosEducativosMadrid"), importe(3000)}, {q("TipoGastoEducativoMadrid"), importe(1)}});
        EXPECT_EQ(k.conjunta ? h.distintas({{"A_", 1834, k.individual}, {"__", 1834, k.conjunta}})
                             : h.distintas({{"A_", 1834, k.individual}}),
                  "");
    }
}

// La Rioja's birth (Ley 10/2017, art. 32.1, as the manual states it:
// "si dándose esta circunstancia la declaración fuere conjunta, la deducción
// será la suma de lo que a cada uno correspondería si la declaración fuera
// individual"): a common child born on 15-03-2024 is her first and his
// second (a son of 13 of his lives with them). Each parent's half: hers 600 /
// 2 = 300, his 750 / 2 = 375; the joint return 675.
TEST(DeduccionesUnidadFamiliar, NacimientoRiojaEnConjuntaPorProgenitor) {
    Unidad h("16", "C-Conjunta", 20000, 20000);
    h.hijo("2011-06-01", "D-Declarante");
    h.hijo("2024-03-15");
    EXPECT_EQ(h.distintas({{"__", 1298, "675.00"}, {"A_", 1298, "375.00"}, {"B_", 1298, "300.00"}}), "");
}

// La Rioja's fostering of minors (manual, «Por acogimiento familiar de
// menores»: 300 per minor fostered 183 days or more, 150 above 90 days, and
// "se computarán los acogimientos superiores a 90 días de forma individual y
// los inferiores a dicho plazo de forma conjunta"): a single taxpayer with a
// salary of 25000 fosters three minors, each on a row of its own (box 1737).
TEST(DeduccionesUnidadFamiliar, AcogimientosRiojaCortosSumados) {
    const struct {
        double dias[3];
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {{40, 40, 40}, "150.00", "120 days together: 150"},
        {{70, 70, 70}, "300.00", "210 days together: 300"},
        {{200, 60, 60}, "450.00", "200 days alone, 300; 120 together, 150"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Unidad h("16", "I-Individual", 25000);
        for (double dias : k.dias) h.autonomica("Autonomicas16", {{q("DiasAcogimientoRioja"), importe(dias)}});
        EXPECT_EQ(h.distintas({{"A_", 1737, k.deduccion}}), "");
    }
}

// The same three fosterings of 40 days by a married couple, each row held by
// both: 150 in the joint return, half of it in each spouse's own (the
// fostering shared by its holders, as a longer one is).
TEST(DeduccionesUnidadFamiliar, AcogimientosRiojaCortosDeUnMatrimonio) {
    Unidad h("16", "C-Conjunta", 20000, 20000);
    for (int i = 0; i < 3; ++i)
        h.autonomica("Autonomicas16", {{q("DiasAcogimientoRioja"), importe(40)}}, "D-Declarante", "C-Cónyuge");
    EXPECT_EQ(h.distintas({{"__", 1737, "150.00"}, {"A_", 1737, "75.00"}, {"B_", 1737, "75.00"}}), "");
}

// Valencia's municipality at risk of depopulation (Ley 13/1997, art.
// 4.Uno.aa, and the manual's example of don A.R. and doña C.H.): 330, raised
// by 132, 198 or 264 for one, two, or three or more descendants who give the
// minimum, the raise shared in halves by two taxpayers with the minimum of
// the same descendant. His son of 13 of an earlier union (the boy's mother,
// living in Valencia city, shares none of it: he is his alone) and their
// daughter of 6: his return 330 + 132 + 66 / 2 = 495, hers 330 + 132 / 2 =
// 396, the joint one 330 + 198 = 528 (box 3028).
TEST(DeduccionesUnidadFamiliar, DespoblamientoValenciaPorDescendiente) {
    Unidad h("17", "C-Conjunta", 20000, 20000);
    h.hijo("2011-06-01", "D-Declarante");
    h.hijo("2018-04-04");
    h.autonomica("Autonomicas17", {{q("DespoblamientoValencia"), kSi}}, "D-Declarante", "C-Cónyuge");
    EXPECT_EQ(h.distintas({{"A_", 3028, "495.00"}, {"B_", 3028, "396.00"}, {"__", 3028, "528.00"}}), "");
}

// The same increase counts "solo aquellos [descendientes] por los que se tiene
// derecho a aplicar el mínimo por descendientes y que, además, no dan derecho
// a las deducciones 'Por nacimiento, adopción o acogimiento familiar', 'Por
// nacimiento o adopción múltiples' y 'Por nacimiento o adopción hijos con
// discapacidad'" (manual, «Precisiones para la aplicación de las cuantías
// incrementadas»). A single father with a salary of 22000 and 1400 of social
// security (base 18600); the birth deduction (art. 4.Uno.a) counts the year
// of the birth and the two after, while the sum of the bases is not above
// 30000 (individual) or 47000 (joint). With 45000 his own base is 41600,
// above 30000, and his own return loses it; the joint one (41600 less the
// 2150 of art. 84.2.4ª LIRPF) keeps it: 300 (box 1453), whole for a parent
// alone. A child of 2024 or 2023 who gives it is left out (330); the child
// of 2018 or 2019 is the first descendant (330 + 132 = 462).
TEST(DeduccionesUnidadFamiliar, DespoblamientoValenciaSinLosHijosDeLaDeduccionPorNacimiento) {
    const struct {
        double salario;
        std::vector<const char*> hijos;
        const char* nacimientoIndividual;  // box 1453
        const char* nacimientoConjunta;
        const char* individual;            // box 3028
        const char* conjunta;
        const char* fuente;
    } casos[] = {
        {22000, {"2023-06-01"}, "300.00", "300.00", "330.00", "330.00", "a child of 2023 gives the birth deduction"},
        {22000, {"2024-02-10", "2018-04-04"}, "300.00", "300.00", "462.00", "462.00", "the child of 2018 alone counts"},
        {45000, {"2023-06-01"}, "", "300.00", "462.00", "330.00", "the birth deduction only in the joint return"},
        {22000, {"2019-06-01"}, "", "", "462.00", "462.00", "a child of 2019 gives no birth deduction"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Unidad h("17", "C-Conjunta", k.salario, 0, 1400);
        for (const char* nacimiento : k.hijos) h.hijo(nacimiento);
        h.autonomica("Autonomicas17", {{q("DespoblamientoValencia"), kSi}});
        EXPECT_EQ(h.distintas({{"A_", 1453, k.nacimientoIndividual},
                               {"__", 1453, k.nacimientoConjunta},
                               {"A_", 3028, k.individual},
                               {"__", 3028, k.conjunta}}),
                  "");
    }
}

// Valencia's electric bicycles (manual, Orden 5/2020, example a: "La base
// máxima de la deducción a aplicar en la declaración conjunta será idéntica
// que en tributación individual ... Esta base máxima es por contribuyente"):
// each spouse buys one of 1600 (type 1, base at most 1540; bases of 18000
// each and 36000 together keep the income factor at 1): 10 % of 1540, 154
// each, 308 in the joint return (box 1875).
TEST(DeduccionesUnidadFamiliar, BicicletasValenciaConjuntaPorContribuyente) {
    Unidad h("17", "C-Conjunta", 20000, 20000);
    for (const char* titular : {"D-Declarante", "C-Cónyuge"})
        h.autonomica("Autonomicas17",
                     {{q("ElectrificacionBicisValencia"), importe(1600)}, {q("TipoVehiculoElectricoValencia"), importe(1)}},
                     titular);
    EXPECT_EQ(h.distintas({{"__", 1875, "308.00"}, {"A_", 1875, "154.00"}, {"B_", 1875, "154.00"}}), "");
}

// Extremadura's child care (manual, cuidado de hijos menores, example of
// don A.R.T. and doña B.S.S.): the 400 of the family unit prorated "en
// función de las cantidades satisfechas por cada uno de los progenitores"
// when the parents' amounts pass it (box 1798; the joint return: 10 % of all
// they paid, capped at 400).
TEST(DeduccionesUnidadFamiliar, CuidadoHijosExtremaduraPorLoPagado) {
    struct Pago {
        double importe;
        const char* perceptor1;
        const char* perceptor2;
    };
    const struct {
        std::vector<Pago> pagos;
        const char* declarante;
        const char* conyuge;
        const char* fuente;
    } casos[] = {
        {{{1600, "D-Declarante", "."}, {3600, "D-Declarante", "C-Cónyuge"}}, "261.54", "138.46",
         "he pays 1600 for his own son and the couple 3600 for their common child: 10 % of 3400 is 340 and of "
         "1800 180, 520 above 400; 400 x 340 / 520 = 261.54 and 400 x 180 / 520 = 138.46"},
        {{{1000, "D-Declarante", "."}, {3000, "C-Cónyuge", "."}}, "100.00", "300.00",
         "he pays 1000 and she 3000: 100 and 300 reach the 400 without passing it, each keeps its own"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Unidad h("10", "C-Conjunta", 20000, 20000);
        for (const Pago& p : k.pagos)
            h.autonomica("Autonomicas10", {{q("CuidadoHjjosMenoresExtremadura"), importe(p.importe)}}, p.perceptor1,
                         p.perceptor2);
        EXPECT_EQ(h.distintas({{"__", 1798, "400.00"}, {"A_", 1798, k.declarante}, {"B_", 1798, k.conyuge}}), "");
    }
}

// Valencia's families with two or more descendants (Ley 13/1997, art.
// 4.Uno.t; manual, Parte 2, p. 520): 10 % of the regional quota left, while
// "la suma de las siguientes bases imponibles ... no sea superior a 30.000
// euros: a. Las de los contribuyentes que tengan derecho, por los mismos
// descendientes, a la aplicación del mínimo ... b. Las de los propios
// descendientes que dan derecho al citado mínimo. c. Las de todos los
// miembros de la unidad familiar que tributen conjuntamente" (box 1742). A
// descendant's base is its own income as its row gives it.
//
// A single mother with a salary of 29001 (base 27001) and two children of 10
// and 12: regional quota 2280 + 5001 x 15 % = 3030.15 less 9 % of her
// minimums 6105 + 2640 + 2970 = 11715 (1054.35), 1975.80; 10 % is 197.58.
// The elder's own 3000 bring the bases to 30001.
//
// A couple, he with a salary of 25000 and she with 2000, a son of 10 and a
// student of 20 with income of his own, who is no member of the family unit
// (art. 82 LIRPF). Their joint return: bases 25000 (the 2000 of other
// expenses once for the unit), 21600 after the 3400 of art. 84.2.3ª; quota
// 1080 + 9600 x 12 % = 2232 less 9 % of 11715, 1177.65; 10 % is 117.77
// (117.765 rounded). His own: base 23000, quota 2280 + 1000 x 15 % = 2430
// less 9 % of 6105 + 2805 (half of each child's minimum), 1628.10; 10 % is
// 162.81, his bases and hers 23000 + 0 with the student's.
//
// Madrid's families with two or more descendants and reduced income
// (Decreto Legislativo 1/2010, art. 14; manual, Parte 2, p. 391): 10 % of
// the regional quota left while the sum of the bases "no sea superior a
// 24.744 euros", adding "a. Las de los contribuyentes que tengan derecho,
// por los mismos descendientes, a la aplicación del mínimo ... b. Las de los
// propios descendientes que dan derecho al citado mínimo" (box 1738); the
// parents' bases are those of their own returns, in the joint return too.
// Madrid's scale and minimums (personal 5956.65; descendants 2575.85 and
// 2897.83, 5473.68 for both).
//
// A single mother with a salary of 23744 (base 21744) and two children of
// 10 and 12: quota 1739.53 + 2739.37 x 12.8 % = 2090.17 less 8.5 % of
// 11430.33 (971.58), 1118.59; 10 % is 111.86.
//
// A couple, he with 23744 and she with 2000 (base 0), the same children.
// His own return: 2090.17 less 8.5 % of 5956.65 + 2736.84 (half of the
// descendants'), 738.95: 1351.22, 10 % 135.12. The joint one: base 23744 less
// the 3400 of art. 84.2.3ª, 20344; 1739.53 + 1339.37 x 12.8 % = 1910.97 less
// 971.58, 939.39; 10 % 93.94. Both look at 21744 + 0 and the child's own.
TEST(DeduccionesUnidadFamiliar, DosDescendientesConLasBasesDeLosDescendientes) {
    const struct {
        const char* comunidad;
        double salarioD, salarioC;
        const char* tributacion;
        double rentasHijo;  // the elder's
        const char* hijoMayor;
        std::initializer_list<prueba::SalidaCalculo::Esperada> esperadas;
        const char* fuente;
    } casos[] = {
        {"17", 29001, 0, "I-Individual", 0, "2012-01-01", {{"A_", 1742, "197.58"}}, "her base 27001 alone"},
        {"17", 29001, 0, "I-Individual", 2999, "2012-01-01", {{"A_", 1742, "197.58"}}, "27001 + 2999 = 30000"},
        {"17", 29001, 0, "I-Individual", 3000, "2012-01-01", {{"A_", 1742, ""}}, "27001 + 3000 = 30001"},
        {"17", 25000, 2000, "C-Conjunta", 5000, "2004-01-01", {{"__", 1742, "117.77"}, {"A_", 1742, "162.81"}},
         "joint 25000 + 5000 = 30000; his 23000 + 0 + 5000"},
        {"17", 25000, 2000, "C-Conjunta", 6000, "2004-01-01", {{"__", 1742, ""}, {"A_", 1742, "162.81"}},
         "joint 25000 + 6000 = 31000; his 23000 + 0 + 6000 = 29000"},
        {"12", 23744, 0, "I-Individual", 0, "2012-01-01", {{"A_", 1738, "111.86"}}, "Madrid: her base 21744 alone"},
        {"12", 23744, 0, "I-Individual", 3000, "2012-01-01", {{"A_", 1738, "111.86"}},
         "Madrid: 21744 + 3000 = 24744, not above"},
        {"12", 23744, 0, "I-Individual", 3001, "2012-01-01", {{"A_", 1738, ""}}, "Madrid: 21744 + 3001 = 24745"},
        {"12", 23744, 2000, "C-Conjunta", 3000, "2012-01-01",
         {{"__", 1738, "93.94"}, {"A_", 1738, "135.12"}, {"B_", 1738, ""}},
         "Madrid: a couple's 21744 + 0 + 3000 = 24744; her quota is 0"},
        {"12", 23744, 2000, "C-Conjunta", 3001, "2012-01-01",
         {{"__", 1738, ""}, {"A_", 1738, ""}, {"B_", 1738, ""}}, "Madrid: a couple's 21744 + 0 + 3001 = 24745"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Unidad h(k.comunidad, k.tributacion, k.salarioD, k.salarioC);
        h.hijo("2014-01-01");
        h.hijo(k.hijoMayor, ".", k.rentasHijo);
        EXPECT_EQ(h.distintas(k.esperadas), "");
    }
}

// Valencia's large family (Ley 13/1997, art. 4.Uno.d; manual, Parte 2, pp.
// 479-480): 330 for the general category, 660 for the special one, to a
// taxpayer holding the title at the date of accrual, 31 December, whose
// bases are not above 30000 (47000 joint), or 35000 (58000) for the special
// category, tapered from 27000 (44000) over 3000, or from 31000 (54000) over
// 4000. "Cuando estos convivan con más de un contribuyente declarante del
// IRPF, el importe de la deducción se prorrateará por partes iguales", but
// "no se toman en consideración a efectos del prorrateo ... las que tengan
// una base liquidable superior a la exigida" (box 1441). The title typed on
// the taxpayer's screen gives it by itself, with three children of 10, 12
// and 14. Salaries of 21000 are bases of 19000 each, 36600 jointly (38000 +
// 2000 less the 3400 of art. 84.2.3ª: the 2000 of other expenses go once
// for the unit).
TEST(DeduccionesUnidadFamiliar, FamiliaNumerosaValencianaPorElTitulo) {
    const struct {
        const char* categoria;
        const char* caducidad;  // "" none typed
        double salarioC;
        std::initializer_list<prueba::SalidaCalculo::Esperada> esperadas;
        const char* fuente;
    } casos[] = {
        {"G-General", "", 21000, {{"__", 1441, "330.00"}, {"A_", 1441, "165.00"}, {"B_", 1441, "165.00"}},
         "both within 30000: halves"},
        {"G-General", "", 32500, {{"__", 1441, ""}, {"A_", 1441, "330.00"}, {"B_", 1441, ""}},
         "her base 30500 is above 30000: he alone has it, whole; joint 48100 above 47000"},
        {"E-Especial", "", 21000, {{"__", 1441, "660.00"}, {"A_", 1441, "330.00"}, {"B_", 1441, "330.00"}},
         "special category: halves of 660"},
        {"E-Especial", "", 35000, {{"__", 1441, "660.00"}, {"A_", 1441, "330.00"}, {"B_", 1441, "165.00"}},
         "her base 33000: she has it too, 330 x (1 - 2000 / 4000); joint 48600 below 54000"},
        {"G-General", "2024-06-30", 21000, {{"__", 1441, ""}, {"A_", 1441, ""}, {"B_", 1441, ""}},
         "a title expired before 31 December"},
        {"G-General", "2024-12-31", 21000, {{"__", 1441, "330.00"}, {"A_", 1441, "165.00"}, {"B_", 1441, "165.00"}},
         "a title held on 31 December"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        prueba::Columnas titulo = {{q("CategoriaFamiliaNumerosa"), q(k.categoria)}};
        if (*k.caducidad) titulo.push_back({q("FechaCaducidadFamiliaNumerosa"), q(k.caducidad)});
        Unidad h("17", "C-Conjunta", 21000, k.salarioC, 0, titulo);
        for (const char* nacimiento : {"2010-01-01", "2012-01-01", "2014-01-01"}) h.hijo(nacimiento);
        EXPECT_EQ(h.distintas(k.esperadas), "");
    }
    // A single-parent family without a title, by its rows' mark (p. 479: 330
    // for the general category): a father alone with two children.
    Unidad h("17", "I-Individual", 21000);
    for (const char* nacimiento : {"2012-01-01", "2014-01-01"}) h.hijo(nacimiento);
    h.autonomica("Autonomicas17", {{q("AplicaMonoParentalValencia"), kSi}});
    EXPECT_EQ(h.distintas({{"A_", 1441, "330.00"}}), "");
}

// Valencia's multiple birth (246, manual, Parte 2, p. 476) and birth of a
// child with a disability (246 for the only one, p. 477) are shared "por
// partes iguales" only between the taxpayers who have the right: a single
// mother keeps them whole in her return (boxes 1510 and 1511); the couple
// that has them both, half each apart and the whole jointly. Salaries of
// 21000 are bases of 19000, no taper.
TEST(DeduccionesUnidadFamiliar, NacimientosValencianosDeUnaMadreSola) {
    const struct {
        double salarioC;  // 0: a single mother
        const char* tributacion;
        bool gemelos;     // twins, or a child with a disability of 65
        std::initializer_list<prueba::SalidaCalculo::Esperada> esperadas;
        const char* fuente;
    } casos[] = {
        {0, "I-Individual", true, {{"A_", 1510, "246.00"}}, "twins of a single mother: 246"},
        {0, "I-Individual", false, {{"A_", 1511, "246.00"}}, "a single mother's child with a disability: 246"},
        {21000, "C-Conjunta", true, {{"__", 1510, "246.00"}, {"A_", 1510, "123.00"}, {"B_", 1510, "123.00"}},
         "twins of a couple: halves apart"},
        {21000, "C-Conjunta", false, {{"__", 1511, "246.00"}, {"A_", 1511, "123.00"}, {"B_", 1511, "123.00"}},
         "a couple's child with a disability: halves apart"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Unidad h("17", k.tributacion, 21000, k.salarioC);
        if (k.gemelos) {
            h.hijo("2024-03-01");
            h.hijo("2024-03-01");
            h.autonomica("Autonomicas17", {{q("NacimientoMultipleValencia"), kSi}}, "D-Declarante",
                         k.salarioC > 0 ? "C-Cónyuge" : ".");
        } else {
            h.hijo("2024-03-01", ".", 0, 65);
        }
        EXPECT_EQ(h.distintas(k.esperadas), "");
    }
}

// Valencia's ascendants (Ley 13/1997, art. 4.Uno.h; manual, Parte 2, pp. 487
// and 488): 197 for each ascendant over 75, or over 65 "que tenga la
// consideración de persona con discapacidad": a physical or sensory degree
// of 65 or more, a psychic one of 33 or more; "que los ascendientes no
// tengan rentas anuales, excluidas las exentas, superiores a 8.000 euros"
// (box 1417). The declarant's mother lives with him; a salary of 21000 is a
// base of 19000 (joint 36600 with his wife's), no taper. She is his wife's
// ascendant "por afinidad": the two declarants with the right share the 197
// "por partes iguales" (p. 488).
TEST(DeduccionesUnidadFamiliar, AscendientesValencianosPorEdadYDiscapacidad) {
    const struct {
        const char* nacimiento;
        double discapacidad;
        bool psiquica;
        double rentas;
        const char* deduccion;
        const char* mitad;  // each spouse's own return
        const char* fuente;
    } casos[] = {
        {"1954-01-01", 40, false, 0, "", "", "70, physical 40: below 65"},
        {"1954-01-01", 65, false, 0, "197.00", "98.50", "70, physical 65"},
        {"1954-01-01", 33, true, 0, "197.00", "98.50", "70, psychic 33"},
        {"1948-01-01", 0, false, 0, "197.00", "98.50", "76"},
        {"1948-01-01", 0, false, 9000, "", "", "76 with income of 9000"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Unidad h("17", "C-Conjunta", 21000, 21000);
        h.madre(k.nacimiento, k.discapacidad, k.psiquica, k.rentas);
        EXPECT_EQ(h.distintas({{"__", 1417, k.deduccion}, {"A_", 1417, k.mitad}, {"B_", 1417, k.mitad}}), "");
    }
}

// Valencia's carer employed for the household (Ley 13/1997, art. 4.Uno.i;
// manual, Parte 2, pp. 489 to 492): 50 % of the contributions (box 3344), up
// to 660 for one child under 5 and 1100 for two, 330 for one ascendant over
// 75 (or over 65 with a disability of 65, or a psychic one of 33). "El
// prorrateo del límite solo procederá si dos contribuyentes han contratado"
// (p. 490), and "los importes y límites ... se aplicarán en idéntica cuantía
// en la tributación conjunta". Salaries of 21000: no taper.
TEST(DeduccionesUnidadFamiliar, EmpleadaDeHogarValencianaConElLimiteDeQuienContrata) {
    struct Contrato {
        const char* titular;
        double cuotas;
    };
    const struct {
        std::vector<Contrato> contratos;
        bool hijos;                 // two children of 2021 and 2022
        const char* madre;          // the declarant's mother born then, or none
        std::initializer_list<prueba::SalidaCalculo::Esperada> esperadas;
        const char* fuente;
    } casos[] = {
        {{{"C-Cónyuge", 2541.42}}, true, nullptr, {{"__", 3344, "1100.00"}, {"B_", 3344, "1100.00"}},
         "she alone employs (the manual's example, p. 491): 1270.71 capped at the whole 1100"},
        {{{"D-Declarante", 2000}, {"C-Cónyuge", 2000}}, true, nullptr,
         {{"__", 3344, "1100.00"}, {"A_", 3344, "550.00"}, {"B_", 3344, "550.00"}},
         "both employ: each return half the 1100, the joint one the 1100"},
        {{{"D-Declarante", 1000}}, false, "1948-01-01", {{"__", 3344, "330.00"}, {"A_", 3344, "330.00"}},
         "his mother of 76: 500 capped at 330"},
        {{{"D-Declarante", 1000}}, false, "1956-01-01", {{"__", 3344, ""}, {"A_", 3344, ""}},
         "his mother of 68 without a disability gives no limit"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Unidad h("17", "C-Conjunta", 21000, 21000);
        if (k.hijos) {
            h.hijo("2021-03-01");
            h.hijo("2022-03-01");
        }
        if (k.madre) h.madre(k.madre, 0, false, 0);
        for (const Contrato& c : k.contratos)
            h.autonomica("Autonomicas17", {{q("ImporteSSValencia"), importe(c.cuotas)}}, c.titular);
        EXPECT_EQ(h.distintas(k.esperadas), "");
    }
}

// A widow whose record still says «C-Casado» beside her husband's row with
// his death on 10 March 2024 is a widow on 31 December for the regional
// deductions too, as one typed «V-Viudo» (the unit is fixed on that day,
// Manual práctico de Renta 2024, Parte 1, p. 159); a salary of 20.000 is a
// liquidable base of 16.007,85 (18.000 less the 1.992,15 of art. 20, Parte
// 1, p. 258), 13.857,85 jointly with her son (less 2.150, p. 1131):
// - Comunitat Valenciana, the carer employed for a son of 2023 (Parte 2,
//   pp. 489-490): 50 % of 2.400 of contributions is 1.200, up to "1.100
//   euros ... en el supuesto de que ... se trate de familias monoparentales",
//   660 for one child under 5 otherwise, in the same amount jointly (p.
//   490), the bases below 27.000 and 44.000 (p. 491): 1.100 jointly and in
//   her return (was 660 in each, a married woman's one child);
// - Cataluña, the rent of the habitual dwelling of a single-parent family,
//   a son of 10 (Parte 2, p. 296, B): 10 % of 6.000 up to 600, her bases
//   less the minimums within 20.000 and 30.000 jointly and the rent above
//   10 % of her net yields (p. 297): 600 jointly and in her return (was none:
//   at 40 she is in none of the situations of A).
TEST(DeduccionesUnidadFamiliar, ViudaQueElRegistroDaPorCasada) {
    const struct Caso {
        const char* codigo;
        const char* comunidad;
        const char* estado;
        const char* hijo;
        prueba::Columnas autonomica;
        int casilla;
        const char* fuente;
    } casos[] = {
        {"VAC", "17", "C-Casado", "2023-04-01", {{q("ImporteSSValencia"), importe(2400)}}, 3344,
         "Valencia, carer, typed married (was 660 and 660)"},
        {"VAV", "17", "V-Viudo", "2023-04-01", {{q("ImporteSSValencia"), importe(2400)}}, 3344,
         "Valencia, carer, typed widowed (as before)"},
        {"CTC", "09", "C-Casado", "2014-06-01", {{q("AlquilerCatalunya"), importe(6000)}}, 1502,
         "Cataluña, rent of a single-parent family, typed married (was none)"},
        {"CTV", "09", "V-Viudo", "2014-06-01", {{q("AlquilerCatalunya"), importe(6000)}}, 1502,
         "Cataluña, rent of a single-parent family, typed widowed (as before)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const Caso& k : casos) {
        h.contribuyente(k.codigo, k.comunidad, "1984-02-01", k.estado, "C-Conjunta", {{q("Sexo"), q("M-Mujer")}});
        h.conyuge(k.codigo, "1982-06-01", {{q("Sexo"), q("H-Hombre")}, {q("FechaFallecimiento"), q("2024-03-10")}});
        h.salario(k.codigo, "D-Declarante", 20000);
        h.hijo(k.codigo, k.hijo);
        h.autonomica(k.codigo, k.comunidad, "D-Declarante", ".", k.autonomica);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        const char* const entero = k.casilla == 3344 ? "1100.00" : "600.00";
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", k.casilla, entero}, {"A_", k.casilla, entero}}), "");
    }
}

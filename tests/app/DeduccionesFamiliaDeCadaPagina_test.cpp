// The family facts each page of the agency's «Manual práctico de Renta
// 2024, Parte 2, Deducciones autonómicas» reads in its own words, through
// the real run as "vexcli calcular" computes a data folder: a birth told on
// a row of the community beside its member row is one birth; a single-parent
// family as each page defines it; whose base, whose partner and which child
// a deduction counts. Every household is worked by hand from the page it
// cites, in each of its returns: the joint one ("__"), his or the single
// parent's ("A_") and hers ("B_").
//
// A salary S of 19747.50 or more is a base of S less 2000 (art. 19.2.f
// LIRPF), below it less the reduction of art. 20 LIRPF too.
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

// A member row: `parentesco` as the screen keeps it ("Hijo/a", "Madre"), of
// `perceptor` ("." of both spouses), with `mas`.
struct Miembro {
    const char* parentesco;
    const char* nacimiento;
    const char* perceptor;
    prueba::Columnas mas;
};

// A row of the community's table held by `perceptor1` and `perceptor2`.
struct FilaAutonomica {
    const char* perceptor1;
    const char* perceptor2;
    prueba::Columnas columnas;
};

// The declarant (born on `nacimiento`, of `estadoCivil`, with `salarioEl`)
// of `comunidad`, joint taxation chosen so that every return is kept; a
// spouse born in 1982 with `salarioElla` where it is not negative. Box
// `casilla` of the joint return, his and hers ("" zero).
struct Caso {
    const char* codigo;
    const char* comunidad;
    const char* estadoCivil;
    const char* nacimiento;
    double salarioEl;
    double salarioElla;
    std::vector<Miembro> miembros;
    std::vector<FilaAutonomica> filas;
    int casilla;
    const char* conjunta, *el, *ella;
    const char* fuente;
    prueba::Columnas contribuyente = {};
    prueba::Columnas conyuge = {};
};

constexpr double kSinConyuge = -1;

void anadir(const prueba::HogarRegional& h, const Caso& k) {
    h.contribuyente(k.codigo, k.comunidad, k.nacimiento, k.estadoCivil, "C-Conjunta", k.contribuyente);
    h.salario(k.codigo, "D-Declarante", k.salarioEl);
    if (k.salarioElla >= 0) {
        h.conyuge(k.codigo, "1982-05-01", k.conyuge);
        if (k.salarioElla > 0) h.salario(k.codigo, "C-Cónyuge", k.salarioElla);
    }
    for (const Miembro& m : k.miembros) {
        // The member's own columns go first: «Rentas anuales» 0 unless typed.
        prueba::Columnas c = m.mas;
        c.insert(c.end(), {{q("Codigo"), q(k.codigo)},
                           {q("Parentesco"), q(m.parentesco)},
                           {q("FechaNacimiento"), q(m.nacimiento)},
                           {q("Perceptor"), q(m.perceptor)},
                           {q("ImprimeRenta"), q(".")},
                           {q("Calcular"), prueba::kSi}});
        if (std::ranges::none_of(m.mas, [](const auto& x) { return x.first == q("RentasAnuales"); }))
            c.push_back({q("RentasAnuales"), importe(0)});
        h.fila(q("MiembrosUF"), c);
    }
    for (const FilaAutonomica& f : k.filas) h.autonomica(k.codigo, k.comunidad, f.perceptor1, f.perceptor2, f.columnas);
}

template <std::size_t N>
void comprobar(const Caso (&casos)[N]) {
    prueba::HogarRegional h;
    const prueba::SalidaCalculo s =
        prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const Caso& k) { anadir(h, k); });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, k.casilla, k.conjunta, k.el, k.ella), "")
            << k.codigo << ": " << k.fuente;
}

const char* const kHijo = "Hijo/a";

}  // namespace

// A birth typed on the community's row beside the child's member row is one
// birth: the family data count it, shared as they share the child.
//
// Madrid (box 1459, pp. 366-367): 721,70 a child, "En el caso de partos o
// adopciones múltiples ... se incrementará en 721,70 euros por cada hijo",
// and "Cuando los hijos nacidos o adoptados convivan con ambos padres y estos
// tributen de forma individual, el importe de la deducción se prorrateará
// por partes iguales"; bases within 30.930 apart (his 18.000) and 37.322,20
// jointly, the unit's within 61.860. Twins: 2 x (721,70 + 721,70) =
// 2.886,80, half 1.443,40.
// Región de Murcia (box 1824, p. 415): 100 the first child, "por mitad en la
// declaración de cada uno de los progenitores ... salvo que estos tributen
// presentando una única declaración conjunta"; bases within 30.000 apart and
// 50.000 jointly.
TEST(DeduccionesFamiliaDeCadaPagina, UnNacimientoSeCuentaUnaVez) {
    const Miembro nacido = {kHijo, "2024-03-01", ".", {}};
    const FilaAutonomica madridSuya = {"D-Declarante", ".", {{q("HijosMadrid"), importe(1)}}};
    const FilaAutonomica gemelos = {"D-Declarante", "C-Cónyuge",
                                    {{q("HijosMadrid"), importe(2)}, {q("PartoMultipleMadrid"), prueba::kSi}}};
    const FilaAutonomica murciaSuya = {
        "D-Declarante", ".", {{q("HijosNacidosEjerMurcia"), importe(1)}, {q("OrdenHijosNacidosMurcia"), importe(1)}}};
    const Caso casos[] = {
        {"MN1", "12", "C-Casado", "1980-03-01", 20000, 15000, {nacido}, {madridSuya}, 1459, "721.70", "360.85",
         "360.85", "Madrid, the child on his member row and on a row of his: halves (was 721,70 in his)"},
        {"MN2", "12", "C-Casado", "1980-03-01", 20000, 15000, {nacido}, {}, 1459, "721.70", "360.85", "360.85",
         "Madrid, the member row alone: halves, as before"},
        {"MN3", "12", "C-Casado", "1980-03-01", 20000, 15000, {nacido, nacido}, {gemelos}, 1459, "2886.80",
         "1443.40", "1443.40", "Madrid, twins on their member rows and a row of both: halves (was 2.886,80 in each)"},
        {"MN4", "12", "C-Casado", "1980-03-01", 20000, 15000, {}, {gemelos}, 1459, "2886.80", "1443.40", "1443.40",
         "Madrid, twins on a row of both alone: halves (was 2.886,80 in each)"},
        {"MN5", "12", "C-Casado", "1980-03-01", 20000, 15000, {}, {madridSuya}, 1459, "721.70", "721.70", "",
         "Madrid, a row of his alone, no member row: his, as before"},
        {"UN1", "13", "C-Casado", "1980-03-01", 20000, 15000, {nacido}, {murciaSuya}, 1824, "100.00", "50.00", "50.00",
         "Murcia, the child on his member row and on a row of his: halves (was 100 in his)"},
        {"UN2", "13", "C-Casado", "1980-03-01", 20000, 15000, {nacido}, {}, 1824, "100.00", "50.00", "50.00",
         "Murcia, the member row alone: halves, as before"},
    };
    comprobar(casos);
}

// A single-parent family is what each page calls one, read by every
// deduction of the page from the family data: a divorced or single mother
// of 1980 earning 22.000 (a base of 20.000), a son of 2014 of hers, the
// row of the community marking the deduction, and who else lives with them.
//
// Castilla-La Mancha (box 2929, pp. 224-225): 200 for "la madre o el padre
// separados legalmente o sin vínculo matrimonial y las hijas e hijos que, de
// forma exclusiva, convivan y dependan económicamente de una u otro", the
// parent having "la totalidad del mínimo por descendientes"; a family "cuando
// los requisitos ... se cumplan respecto de alguno de los hijos"; bases
// within 27.000. Its single parent's rent (box 2934, pp. 240-241): 15 % of
// 2.000 = 300 for "el padre o la madre que integre una familia monoparental"
// of the same article, a base less the descendants' minimum within 12.500
// (a salary of 14.000, a base of 5.502).
// Canarias (box 1576, p. 176), Principado de Asturias (box 1706, pp. 90-91)
// and Región de Murcia (box 3493, pp. 425-426): 133, 500 and 303 for "el
// contribuyente que tenga a su cargo descendientes, siempre que no conviva
// con cualquier otra persona ... salvo que se trate de ascendientes que
// generen el derecho a la aplicación del mínimo por ascendientes", and "en
// caso de convivencia con descendientes que no den derecho a deducción, no
// se perderá el derecho ... siempre y cuando las rentas anuales del
// descendiente ... no sean superiores a 8.000 euros": her mother of 74 with
// a pension of 9.000 gives no minimum (art. 59 LIRPF, income up to 8.000),
// one of 7.000 does; a daughter of 20 earning 9.000 breaks it, one earning
// 7.000 does not. Bases within 45.500, 45.000 and 35.240. "Cuando a lo largo
// del período impositivo se lleve a cabo una alteración de la situación
// familiar ... se entenderá que ha existido convivencia cuando tal situación
// se haya producido durante al menos 183 días" (pp. 176, 91, 426), and
// Asturias "solamente se computarán ... los días de convivencia posteriores a
// la fecha" of a widowhood (p. 91): a wife whose husband died on 10
// November lived 51 days a single-parent family, one whose husband died on
// 10 March 296.
// Cataluña (box 1442, p. 294): the birth, "150 euros en la declaración
// individual de cada uno de los progenitores" and "300 euros en caso de
// declaración del progenitor o progenitora de una familia monoparental",
// which is "en todo caso ... Aquella constituida por una persona viuda o en
// situación equiparada, con hijos o hijas que dependan económicamente de
// ella" at the end of the year, though the minimum of the year is shared
// with the husband who died in it.
TEST(DeduccionesFamiliaDeCadaPagina, MonoparentalSegunCadaPagina) {
    auto hijo = [](int convivencia) {
        return Miembro{kHijo, "2014-03-01", "D-Declarante", {{q("Convivencia"), importe(convivencia)}}};
    };
    auto conElOtroPadre = [](const char* nacimiento) {
        return Miembro{kHijo, nacimiento, "D-Declarante",
                       {{q("Convivencia"), importe(2)},
                        {q("NifOtroPadre"), q("12345678Z")},
                        {q("ApeNomOtroPadre"), q("OTRO PROGENITOR")}}};
    };
    auto madre = [](double rentas) {
        return Miembro{"Madre", "1950-03-01", "D-Declarante", {{q("RentasAnuales"), importe(rentas)}}};
    };
    auto hija = [](double rentas) {
        return Miembro{kHijo, "2004-03-01", "D-Declarante", {{q("RentasAnuales"), importe(rentas)}}};
    };
    const Miembro deAmbos = {kHijo, "2014-03-01", ".", {}};
    const FilaAutonomica mancha = {"D-Declarante", ".", {{q("AplicaMonoparentalMancha"), prueba::kSi}}};
    const FilaAutonomica alquilerMancha = {"D-Declarante",
                                           ".",
                                           {{q("AlquilerRestoMancha"), importe(2000)},
                                            {q("TipoAlquilerMancha"), importe(3)},
                                            {q("NIF"), q("71717171C")}}};
    const FilaAutonomica canarias = {"D-Declarante", ".", {{q("AplicaMonoParentalCanarias"), prueba::kSi}}};
    const FilaAutonomica asturias = {"D-Declarante", ".", {{q("AplicaMonoParenAsturias"), prueba::kSi}}};
    const FilaAutonomica murcia = {"D-Declarante", ".", {{q("MonoparentalMurcia"), prueba::kSi}}};
    const prueba::Columnas muereEnNoviembre = {{q("FechaFallecimiento"), q("2024-11-10")}};
    const prueba::Columnas muereEnMarzo = {{q("FechaFallecimiento"), q("2024-03-10")}};
    const char* const d = "D-Divorciado";
    const char* const n = "1980-03-01";
    const Caso casos[] = {
        {"CLM1", "07", d, n, 22000, kSinConyuge, {conElOtroPadre("2016-03-01")}, {mancha}, 2929, "", "", "",
         "Castilla-La Mancha, a son of 8 who lives with his father too: none (was 200)"},
        {"CLM2", "07", d, n, 22000, kSinConyuge, {hijo(1)}, {mancha}, 2929, "200.00", "200.00", "",
         "Castilla-La Mancha, a son with her alone: 200, as before"},
        {"CLM3", "07", d, n, 22000, kSinConyuge, {hijo(1), conElOtroPadre("2016-03-01")}, {mancha}, 2929, "200.00",
         "200.00", "", "Castilla-La Mancha, one son with her alone and one with his father too: 200, as before"},
        {"CLM4", "07", d, n, 14000, kSinConyuge, {conElOtroPadre("2016-03-01")}, {alquilerMancha}, 2934, "", "", "",
         "Castilla-La Mancha, the single parent's rent, a son who lives with his father too: none (was 300)"},
        {"CLM5", "07", d, n, 14000, kSinConyuge, {hijo(1)}, {alquilerMancha}, 2934, "300.00", "300.00", "",
         "Castilla-La Mancha, the single parent's rent, a son with her alone: 300, as before"},
        {"CAN1", "05", d, n, 22000, kSinConyuge, {hijo(0), madre(9000)}, {canarias}, 1576, "", "", "",
         "Canarias, her mother with 9.000 lives with them: none (was 133)"},
        {"CAN2", "05", d, n, 22000, kSinConyuge, {hijo(0), madre(7000)}, {canarias}, 1576, "133.00", "133.00", "",
         "Canarias, her mother with 7.000, who gives the minimum: 133, as before"},
        {"CAN3", "05", "C-Casado", n, 22000, 0, {deAmbos}, {canarias}, 1576, "", "", "",
         "Canarias, a widow since 10 November: none (was 133)", {}, muereEnNoviembre},
        {"AST1", "03", d, n, 22000, kSinConyuge, {hijo(0), madre(9000)}, {asturias}, 1706, "", "", "",
         "Asturias, her mother with 9.000 lives with them: none (was 500)"},
        {"AST2", "03", d, n, 22000, kSinConyuge, {hijo(0), madre(7000)}, {asturias}, 1706, "500.00", "500.00", "",
         "Asturias, her mother with 7.000: 500, as before"},
        {"AST3", "03", "C-Casado", n, 22000, 0, {deAmbos}, {asturias}, 1706, "", "", "",
         "Asturias, a widow since 10 November: none (was 500)", {}, muereEnNoviembre},
        {"AST4", "03", "C-Casado", n, 22000, 0, {deAmbos}, {asturias}, 1706, "500.00", "500.00", "",
         "Asturias, a widow since 10 March: 500, as before", {}, muereEnMarzo},
        {"MUR1", "13", d, n, 22000, kSinConyuge, {hijo(0), madre(9000)}, {murcia}, 3493, "", "", "",
         "Murcia, her mother with 9.000 lives with them: none (was 303)"},
        {"MUR2", "13", d, n, 22000, kSinConyuge, {hijo(0), hija(9000)}, {murcia}, 3493, "", "", "",
         "Murcia, her daughter of 20 earning 9.000 lives with them: none (was 303)"},
        {"MUR3", "13", d, n, 22000, kSinConyuge, {hijo(0), madre(7000)}, {murcia}, 3493, "303.00", "303.00", "",
         "Murcia, her mother with 7.000: 303, as before"},
        {"MUR4", "13", d, n, 22000, kSinConyuge, {hijo(0), hija(7000)}, {murcia}, 3493, "303.00", "303.00", "",
         "Murcia, her daughter of 20 earning 7.000: 303, as before"},
        {"CAT1", "09", "C-Casado", n, 22000, 0, {{kHijo, "2024-02-01", ".", {}}}, {}, 1442, "300.00", "300.00", "",
         "Cataluña, a widow since 10 March, their son born on 1 February: 300 (was 150)", {}, muereEnMarzo},
    };
    comprobar(casos);
}

// Illes Balears (pp. 124, 128, 143-144 and 146): the higher rate or cap goes
// to the parent of "una familia monoparental con dos o más hijos o hijas" of
// art. 7.7 Ley 8/2018, the families "formadas por uno o más hijos o hijas ...
// que dependen económicamente de una sola persona progenitora ... con quien
// conviven". A single mother earning 30.000 (a base of 28.000, within the
// 33.000 of the general limits), born in 1980 (44) or in 1984 (40), her
// children of 2020 and 2022, or the one of 2022 alone.
// - Children under six (box 1072, pp. 143-144): 40 %, at most 660; 50 %, at
//   most 900, for the page's cases: a nursery of 2.000, 800 within 660 with
//   one child (was 900), 1.000 within 900 with two.
// - Textbooks (box 1121, pp. 128-129): 100 %, at most 220 a child, 350 for
//   the page's cases: 300 for each of two children of 2014 and 2016, 300 +
//   300 = 600 (was 220 + 220 = 440); one child, 220 as before; bases within
//   39.600 "En el supuesto de familias numerosas o monoparentales": one
//   child and a salary of 37.000 (a base of 35.000), 220 in her own return
//   (was none; jointly within 52.800, 220 as before).
// - Rent (box 1863, pp. 123-125): 20 %, at most 650, for the page's cases:
//   6.000 paid by a mother of 40 with two children, 1.200 within 650 (was
//   none: not under 36, 15 % was hers by no other case); with one child
//   none, as before; 15 %, at most 530, "menores de 36 años", within 39.600
//   for "familias numerosas o monoparentales": a mother of 34 with one child
//   and a base of 35.000, 900 within 530 (was none, her own return above
//   33.000 and the joint one taking the rent she noted there).
// - Birth (box 3012, pp. 145-147): 1.000 for the second child within 52.800
//   apart, 63.360 for "familias numerosas o familias monoparentales con dos
//   o más hijos", "el 50% de la deducción" above them: a salary of 60.000,
//   a base of 58.000, 1.000 in her own return (was 500) and in the joint
//   one (within 84.480, as before).
TEST(DeduccionesFamiliaDeCadaPagina, MonoparentalConDosOMasHijosEnIllesBalears) {
    auto hijoCon = [](const char* nacimiento, const prueba::Columnas& mas = {}) {
        return Miembro{kHijo, nacimiento, "D-Declarante", mas};
    };
    const Miembro mayor = hijoCon("2020-03-01"), pequeno = hijoCon("2022-03-01");
    const Miembro libros1 = hijoCon("2014-03-01", {{q("MaterialEscolar"), importe(300)}});
    const Miembro libros2 = hijoCon("2016-03-01", {{q("MaterialEscolar"), importe(300)}});
    const FilaAutonomica guarderia = {"D-Declarante", ".", {{q("DescendientesAcogidosBaleares"), importe(2000)}}};
    const FilaAutonomica alquiler = {
        "D-Declarante", ".", {{q("AlquilerViviendaBaleares"), importe(6000)}, {q("NIF"), q("71717171C")}}};
    const FilaAutonomica nacimiento = {
        "D-Declarante", ".", {{q("HijosNacidosEjercicioBaleares"), importe(1)}, {q("OrdenHijosBaleares"), importe(2)}}};
    const char* const s = "S-Soltero";
    const Caso casos[] = {
        {"BAG1", "04", s, "1980-03-01", 30000, kSinConyuge, {pequeno}, {guarderia}, 1072, "660.00", "660.00", "",
         "under six, one child: 40 % within 660 (was 900)"},
        {"BAG2", "04", s, "1980-03-01", 30000, kSinConyuge, {mayor, pequeno}, {guarderia}, 1072, "900.00", "900.00",
         "", "under six, two children: 50 % within 900, as before"},
        {"BAL1", "04", s, "1980-03-01", 30000, kSinConyuge, {libros1, libros2}, {}, 1121, "600.00", "600.00", "",
         "textbooks, two children: 350 each (was 440)"},
        {"BAL2", "04", s, "1980-03-01", 30000, kSinConyuge, {libros1}, {}, 1121, "220.00", "220.00", "",
         "textbooks, one child: 220, as before"},
        {"BAA1", "04", s, "1984-03-01", 30000, kSinConyuge, {mayor, pequeno}, {alquiler}, 1863, "650.00", "650.00",
         "", "rent, two children: 20 % within 650 (was none)"},
        {"BAA2", "04", s, "1984-03-01", 30000, kSinConyuge, {pequeno}, {alquiler}, 1863, "", "", "",
         "rent, one child: none, as before"},
        {"BAA3", "04", s, "1990-03-01", 37000, kSinConyuge, {pequeno}, {alquiler}, 1863, "530.00", "530.00", "",
         "rent, one child, a base of 35.000: 15 % within 530 (was none)"},
        {"BAL3", "04", s, "1980-03-01", 37000, kSinConyuge, {libros1}, {}, 1121, "220.00", "220.00", "",
         "textbooks, one child, a base of 35.000: 220 (was none in her own)"},
        {"BAN1", "04", s, "1984-03-01", 60000, kSinConyuge, {mayor, hijoCon("2024-03-01")}, {nacimiento}, 3012,
         "1000.00", "1000.00", "", "birth of the second child, a base of 58.000: 1.000 (was 500 apart)"},
        // A widow of 40 whose husband died on 10 March, their two children
        // depending on her alone at the end of the year, though the
        // minimum of its first months is shared with him: the rent, 20 %
        // within 650 (was none, the children taken for two parents').
        {"BAV1", "04", "C-Casado", "1984-03-01", 30000, 0,
         {{kHijo, "2020-03-01", ".", {}}, {kHijo, "2022-03-01", ".", {}}}, {alquiler}, 1863, "650.00", "650.00", "",
         "rent, a widow since 10 March with two children: 20 % within 650 (was none)", {},
         {{q("FechaFallecimiento"), q("2024-03-10")}}},
    };
    comprobar(casos);
}

// Whose base, whose partner and which child each page counts.
//
// Comunitat Valenciana's two or more descendants (box 1742, p. 520): 10 % of
// the regional quota left while the bases "de los contribuyentes que tengan
// derecho, por los mismos descendientes, a la aplicación del mínimo", the
// descendants' and those of the members filing jointly do not exceed 30.000.
// A wife earning 20.000 (a base of 18.000) whose two children of 2012 and
// 2014, of an earlier union, give only her the minimum, he earning 40.000:
// her own quota 12.000 x 9 % + 6.000 x 12 % = 1.800 less 9 % of her
// minimums 6.105 + 2.640 + 2.970 = 11.715 (1.054,35), 745,65; 10 % is 74,57
// (74,565), her base of 18.000 alone (was none: his 38.000 added); the
// joint return's bases are above 30.000, and the children give him none.
// Children of both: her 18.000 and his 38.000, none as before.
// Región de Murcia's textbooks (box 1605, p. 414): 120 a descendant within
// 20.000 of bases, prorated "Cuando exista más de un contribuyente con
// derecho". A declarant «P-Pareja de hecho» earning 15.000 (a base of
// 6.502), his partner typed as the spouse, their son of 2014, 200 paid on a
// row of his: she earning 30.000 (a base of 28.000) has no right, 120 in his
// unit's joint return and in his own (was 60); she earning 15.000, 60 as
// before.
// Galicia's birth (box 1465, pp. 336-338): 360 the first child, 1.200 the
// second, the base less the minimums within 22.000, the order "con los mismos
// criterios que para la aplicación del mínimo por descendientes", by halves
// in each parent's return. A couple earning 15.000 and 14.000 (jointly a
// base below 27.000 less 5.789 + 2.503 + 2.920), a newborn of 2024 and a son
// of 27 without the minimum (art. 58 LIRPF: under 25): the newborn is the
// first, 360 / 180 / 180 (was 1.200 / 600 / 600); with a son of 20, who has
// it, the second, 1.200 / 600 / 600 as before. A child born in 2023 beside
// the son of 27: 360 / 180 / 180 (was 1.200 / 600 / 600).
// Comunitat Valenciana's school material (box 734, pp. 522-523): 110 a child,
// prorated "por el número de días del periodo impositivo en los que se cumpla
// el requisito de que el contribuyente se encuentre en situación de
// desempleo ... cuando los padres o acogedores, que vivan juntos, cumplan
// dicho requisito, se tendrá en cuenta la suma de los días de ambos, con el
// límite del periodo impositivo", and "Cuando dos contribuyentes declarantes
// tengan derecho a la aplicación de esta deducción, su importe se
// prorrateará entre ellos por partes iguales". A couple earning 15.000 each,
// two children of 2012 and 2014: each on a row of his own, 200 days each,
// 400 days within the year's 366: 220 / 110 / 110 (was 240,44 / 120,22 /
// 120,22, the children counted on both rows and one row's days taken); his
// row alone, 110 x 2 x 200 / 366 = 120,22 jointly as before, halves of
// 60,11 (was 120,22 / none).
TEST(DeduccionesFamiliaDeCadaPagina, LaBaseLaParejaYElHijoDeCadaPagina) {
    const Miembro deElla1 = {kHijo, "2012-03-01", "C-Cónyuge", {}}, deElla2 = {kHijo, "2014-03-01", "C-Cónyuge", {}};
    const Miembro deAmbos1 = {kHijo, "2012-03-01", ".", {}}, deAmbos2 = {kHijo, "2014-03-01", ".", {}};
    const Miembro nacido = {kHijo, "2024-03-01", ".", {}}, de2023 = {kHijo, "2023-03-01", ".", {}};
    const Miembro de27 = {kHijo, "1997-03-01", ".", {}}, de20 = {kHijo, "2004-03-01", ".", {}};
    const FilaAutonomica libros = {"D-Declarante", ".", {{q("GastoLibrosMurcia"), importe(200)}}};
    auto material = [](const char* titular) {
        return FilaAutonomica{titular,
                              ".",
                              {{q("HijosMaterialEscolarValencia"), importe(2)},
                               {q("DiasParoMaterialEscolarValencia"), importe(200)}}};
    };
    const char* const c = "C-Casado";
    const char* const n = "1980-03-01";
    const char* const p = "P-Pareja de hecho";
    const Caso casos[] = {
        {"VDS1", "17", c, n, 40000, 20000, {deElla1, deElla2}, {}, 1742, "", "", "74.57",
         "Valencia, two children of hers alone: her base alone (was none)"},
        {"VDS2", "17", c, n, 40000, 20000, {deAmbos1, deAmbos2}, {}, 1742, "", "", "",
         "Valencia, two children of both: both bases, none as before"},
        {"MUL1", "13", p, n, 15000, 30000, {{kHijo, "2014-03-01", ".", {}}}, {libros}, 1605, "120.00", "120.00", "",
         "Murcia, a partner without the right: 120 (was 60)"},
        {"MUL2", "13", p, n, 15000, 15000, {{kHijo, "2014-03-01", ".", {}}}, {libros}, 1605, "60.00", "60.00", "",
         "Murcia, a partner with the right: 60, as before"},
        {"GAN1", "11", c, n, 15000, 14000, {de27, nacido}, {}, 1465, "360.00", "180.00", "180.00",
         "Galicia, a son of 27 and a newborn: the first (was 1.200 / 600 / 600)"},
        {"GAN2", "11", c, n, 15000, 14000, {de20, nacido}, {}, 1465, "1200.00", "600.00", "600.00",
         "Galicia, a son of 20 and a newborn: the second, as before"},
        {"GAN3", "11", c, n, 15000, 14000, {de27, de2023}, {}, 1465, "360.00", "180.00", "180.00",
         "Galicia, a son of 27 and a child of 2023: the first (was 1.200 / 600 / 600)"},
        {"VME1", "17", c, n, 15000, 15000, {deAmbos1, deAmbos2}, {material("D-Declarante"), material("C-Cónyuge")},
         734, "220.00", "110.00", "110.00", "Valencia, a row of each: the days of both (was 240,44 / 120,22 / 120,22)"},
        {"VME2", "17", c, n, 15000, 15000, {deAmbos1, deAmbos2}, {material("D-Declarante")}, 734, "120.22", "60.11",
         "60.11", "Valencia, his row alone: halves (was 120,22 / 120,22 / none)"},
    };
    comprobar(casos);
}

// Canarias' amounts of a child, by how each page shares them between the
// parents. A married couple earning 30.000 and 25.000 (bases of 28.000 and
// 23.000 within 45.500; jointly 53.000 within 60.500), filing apart.
// - Birth (box 1474, pp. 173-174): 265 the first child, "Cuando ambos
//   progenitores o adoptantes tengan derecho a la deducción y no opten por la
//   tributación conjunta, su importe se prorrateará entre ellos por partes
//   iguales": the child on the member rows and on a row of his is one birth,
//   265 / 132,50 / 132,50 (was 265 / 265 / 132,50).
// - Fostering of a minor (box 1575, p. 175): 330 for the whole year, "la
//   deducción se prorrateará entre ellos por partes iguales": on a row of his,
//   330 / 165 / 165 (was 330 / 330 / none); on a row of both, as before.
// - Higher studies in the islands (box 1173, pp. 166-168): 900 a descendant
//   who gives the minimum, "Cuando dos o más contribuyentes tengan derecho a
//   esta deducción ... la deducción se prorrateará entre ellos": their son of
//   20 on a row of his, 900 / 450 / 450 (was 900 / 900 / none), within 40 %
//   of each quota.
TEST(DeduccionesFamiliaDeCadaPagina, LoDeUnHijoEnCanarias) {
    const Miembro nacido = {kHijo, "2024-03-01", ".", {}}, estudiante = {kHijo, "2004-03-01", ".", {}};
    const FilaAutonomica nacimiento = {"D-Declarante", ".",
                                       {{q("HijosCanarias"), importe(1)}, {q("NumeroOrdenCanarias"), importe(1)}}};
    auto acogido = [](const char* segundo) {
        return FilaAutonomica{"D-Declarante", segundo, {{q("NumeroDiasAcogimientoCanarias"), importe(366)}}};
    };
    const FilaAutonomica estudios = {"D-Declarante", ".", {{q("EstudiosEnCanarias"), importe(1)}}};
    const char* const c = "C-Casado";
    const char* const n = "1980-03-01";
    const Caso casos[] = {
        {"CNN1", "05", c, n, 30000, 25000, {nacido}, {nacimiento}, 1474, "265.00", "132.50", "132.50",
         "birth on the member row and a row of his: halves (was 265 in his)"},
        {"CNN2", "05", c, n, 30000, 25000, {nacido}, {}, 1474, "265.00", "132.50", "132.50",
         "birth on the member row alone: halves, as before"},
        {"CNA1", "05", c, n, 30000, 25000, {}, {acogido(".")}, 1575, "330.00", "165.00", "165.00",
         "fostering on a row of his: halves (was 330 / none)"},
        {"CNA2", "05", c, n, 30000, 25000, {}, {acogido("C-Cónyuge")}, 1575, "330.00", "165.00", "165.00",
         "fostering on a row of both: halves, as before"},
        {"CNE1", "05", c, n, 30000, 25000, {estudiante}, {estudios}, 1173, "900.00", "450.00", "450.00",
         "studies in the islands on a row of his: halves (was 900 / none)"},
    };
    comprobar(casos);
}

// «Convivencia» counts the persons who live with a child (or an ascendant)
// and share its minimum: 1 is the parent alone, and only more than one
// shares it. The regional deductions that a parent living alone with the
// child takes whole, and the births that two parents sharing the custody,
// each under a code of his own, take half each, as the agency's «Manual
// práctico de Renta 2024, Parte 2» gives them. Through the real run as
// "vexcli calcular" computes a data folder; every household is worked by
// hand from the manual's words, citing its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

// A member of the household: a child ("Hijo/a") or an ascendant, of the
// declarant, with its «Convivencia» (0 blank) and, when `otroPadre`, the
// other parent named on its row (the screen then asks 2 or more), and what
// the declarant paid for its nursery («Guarderías»).
struct Miembro {
    const char* parentesco;
    const char* nacimiento;
    int discapacidad;
    int convivencia;
    bool otroPadre = false;
    double guarderias = 0;
};

// A parent without a spouse, `estadoCivil` as the screen keeps it, with a
// salary of `salario` and the members, and `filas` rows of the community's
// table, his, each with `columnas`; box `casilla` of the joint return of his
// family unit ("" none kept, nullptr not looked at) and of his own.
struct Caso {
    const char* codigo;
    const char* comunidad;
    const char* estadoCivil;
    double salario;
    std::vector<Miembro> miembros;
    int filas;
    prueba::Columnas columnas;
    int casilla;
    const char* conjunta;
    const char* propia;
    const char* fuente;
};

void anadir(const prueba::HogarRegional& h, const Caso& k) {
    h.contribuyente(k.codigo, k.comunidad, "1970-03-01", k.estadoCivil, "C-Conjunta");
    h.salario(k.codigo, "D-Declarante", k.salario);
    for (const Miembro& m : k.miembros) {
        prueba::Columnas c = {{q("Discapacidad"), importe(m.discapacidad)}, {q("Convivencia"), importe(m.convivencia)}};
        if (m.otroPadre) {
            c.push_back({q("NifOtroPadre"), q("12345678Z")});
            c.push_back({q("ApeNomOtroPadre"), q("OTRO PROGENITOR")});
        }
        if (m.guarderias > 0) c.push_back({q("Guarderias"), importe(m.guarderias)});
        h.pariente(k.codigo, m.parentesco, m.nacimiento, "D-Declarante", c);
    }
    for (int i = 0; i < k.filas; ++i) h.autonomica(k.codigo, k.comunidad, "D-Declarante", ".", k.columnas);
}

void comprobar(const std::vector<Caso>& casos) {
    prueba::HogarRegional h;
    QStringList codigos;
    for (const Caso& k : casos) {
        anadir(h, k);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        if (k.conjunta) {
            EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", k.casilla, k.conjunta}}), "");
        }
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", k.casilla, k.propia}}), "");
    }
}

const char* const kHijo = "Hijo/a";

// A child's member row that says he lives with the other parent too, under a
// code of his own: «Convivencia» 2 with that parent named.
const prueba::Columnas kConElOtroPadre = {{q("Convivencia"), importe(2)},
                                          {q("NifOtroPadre"), q("12345678Z")},
                                          {q("ApeNomOtroPadre"), q("OTRO PROGENITOR")}};

}  // namespace

// One person living with the child is the parent alone: every amount that a
// child shared with another person halves stays whole for «Convivencia» 1,
// as for a blank one; 2 still shares it.
//
// Illes Balears, birth (box 3012, pp. 145, 147): 800 for the first child,
// 1.000 for the second, within 52.800 of bases (her 28.000); "Cuando
// concurran dos contribuyentes con derecho a la deducción ... el importe se
// prorrateará entre estos a partes iguales".
// Castilla-La Mancha, descendant with a disability of 65 % (box 148, pp.
// 231-232): 300 a descendant within 27.000 of bases (her 18.000), reduced
// "a la proporción que resulte de la aplicación de las normas para el
// prorrateo del mínimo": the state minimum of a son shared by two (art. 61.1ª
// LIRPF) is halved, 150, whether she is divorced or single; by three, a
// third, 100.
// Canarias, studies below higher education (box 1574, pp. 169-170): 100 % of
// 300 paid for each of two children, within 133 + 66 = 199, prorated only
// "Cuando dos o más contribuyentes tengan derecho" (the deduction "y el
// límite de la deducción"), in whatever return; single-parent family (box
// 1576, p. 176): 133 for a taxpayer who lives with her children alone.
// Andalucía, assistance to persons with a disability (box 422, pp. 46-47):
// 100 for each person giving the disability minimum of descendants or
// ascendants, by the state rules of proration and «convivencia»: a son at 40
// %, a mother of 78 at 40 % living with her single daughter of 54.
// Extremadura, care of relatives with a disability (box 1109, pp. 310-311):
// 150 for a descendant of 65 %, "Cuando dos o más contribuyentes con el mismo
// grado de parentesco tengan derecho ... su importe se prorrateará entre
// ellos por partes iguales", within 19.000 of bases (his 18.000): 75 with
// «Convivencia» 2, 50 with 3.
// Galicia, families with two children (box 3007, pp. 338-339): 250, prorated only
// "Cuando más de un contribuyente tenga derecho ... respecto de los mismos
// descendientes".
TEST(DeduccionesConvivencia, UnaPersonaEsElPadreSolo) {
    const prueba::Columnas nacimiento1 = {{q("HijosNacidosEjercicioBaleares"), importe(1)},
                                          {q("OrdenHijosBaleares"), importe(1)}};
    const prueba::Columnas nacimiento2 = {{q("HijosNacidosEjercicioBaleares"), importe(1)},
                                          {q("OrdenHijosBaleares"), importe(2)}};
    const prueba::Columnas estudios = {{q("GastosEducacionInfantilCanarias"), importe(300)}};
    const prueba::Columnas monoparental = {{q("AplicaMonoParentalCanarias"), prueba::kSi}};
    comprobar({
        {"BNAC0", "04", "S-Soltero", 30000, {{kHijo, "2024-03-01", 0, 0}}, 1, nacimiento1, 3012, "800.00", "800.00",
         "blank: the first child, 800"},
        {"BNAC1", "04", "S-Soltero", 30000, {{kHijo, "2024-03-01", 0, 1}}, 1, nacimiento1, 3012, "800.00", "800.00",
         "«Convivencia» 1: she alone, 800"},
        {"BNAC2", "04", "S-Soltero", 30000, {{kHijo, "2024-03-01", 0, 2}}, 1, nacimiento1, 3012, "400.00", "400.00",
         "«Convivencia» 2: shared with the father, 400"},
        {"BNAC1S", "04", "S-Soltero", 30000, {{kHijo, "2020-03-01", 0, 1}, {kHijo, "2024-03-01", 0, 1}}, 1,
         nacimiento2, 3012, "1000.00", "1000.00", "«Convivencia» 1, the second child: 1.000"},
        {"CLMD0", "07", "D-Divorciado", 20000, {{kHijo, "2014-03-01", 65, 0}}, 0, {}, 148, "300.00", "300.00",
         "divorced, blank: 300"},
        {"CLMD1", "07", "D-Divorciado", 20000, {{kHijo, "2014-03-01", 65, 1}}, 0, {}, 148, "300.00", "300.00",
         "divorced, «Convivencia» 1: 300"},
        {"CLMD2", "07", "D-Divorciado", 20000, {{kHijo, "2014-03-01", 65, 2}}, 0, {}, 148, "150.00", "150.00",
         "divorced, «Convivencia» 2: the minimum's half, 150"},
        {"CLMS2", "07", "S-Soltero", 20000, {{kHijo, "2014-03-01", 65, 2}}, 0, {}, 148, "150.00", "150.00",
         "single, «Convivencia» 2: the minimum's half, 150"},
        {"CLMP2", "07", "P-Pareja de hecho", 20000, {{kHijo, "2014-03-01", 65, 2}}, 0, {}, 148, "150.00", "150.00",
         "a registered partner living apart, «Convivencia» 2: halved once, 150"},
        {"CLMD3", "07", "D-Divorciado", 20000, {{kHijo, "2014-03-01", 65, 3}}, 0, {}, 148, "100.00", "100.00",
         "divorced, «Convivencia» 3: a third of 300, 100 (was 99.99, the third kept to four decimals)"},
        {"EXTD1", "10", "D-Divorciado", 20000, {{kHijo, "2014-03-01", 65, 1}}, 0, {}, 1109, "150.00", "150.00",
         "Extremadura, «Convivencia» 1: 150"},
        {"EXTD2", "10", "D-Divorciado", 20000, {{kHijo, "2014-03-01", 65, 2}}, 0, {}, 1109, "75.00", "75.00",
         "Extremadura, «Convivencia» 2: 75"},
        {"EXTD3", "10", "D-Divorciado", 20000, {{kHijo, "2014-03-01", 65, 3}}, 0, {}, 1109, "50.00", "50.00",
         "Extremadura, «Convivencia» 3: a third of 150, 50 (was 49.995)"},
        {"CANE1", "05", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 0, 1}, {kHijo, "2016-03-01", 0, 1}}, 2,
         estudios, 1574, "199.00", "199.00", "«Convivencia» 1: 600 within 133 + 66"},
        {"CANE2", "05", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 0, 2}, {kHijo, "2016-03-01", 0, 2}}, 2,
         estudios, 1574, "99.50", "99.50",
         "«Convivencia» 2: half of 199 in her own return, and in the joint return of her unit (was 199): the "
         "father, who lives with them too, has the right as well"},
        {"CANM0", "05", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 0, 0}}, 1, monoparental, 1576, "133.00", "133.00",
         "single parent, blank: 133"},
        {"CANM1", "05", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 0, 1}}, 1, monoparental, 1576, "133.00", "133.00",
         "single parent, «Convivencia» 1: 133"},
        {"CANM2", "05", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 0, 2}}, 1, monoparental, 1576, "", "",
         "single parent, «Convivencia» 2: none, as before"},
        {"ANDH1", "01", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 40, 1}}, 0, {}, 422, "100.00", "100.00",
         "a son at 40 %, «Convivencia» 1: 100"},
        {"ANDH2", "01", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 40, 2}}, 0, {}, 422, "50.00", "50.00",
         "a son at 40 %, «Convivencia» 2: 50"},
        {"ANDM1", "01", "S-Soltero", 22000, {{"Madre", "1946-03-01", 40, 1}}, 0, {}, 422, "", "100.00",
         "her mother of 78 at 40 %, «Convivencia» 1: 100 (no family unit)"},
        {"ANDM2", "01", "S-Soltero", 22000, {{"Madre", "1946-03-01", 40, 2}}, 0, {}, 422, "", "50.00",
         "her mother, «Convivencia» 2: 50"},
        {"GALD1", "11", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 0, 1}, {kHijo, "2016-03-01", 0, 1}}, 0, {},
         3007, "250.00", "250.00", "divorced, «Convivencia» 1: 250"},
        {"GALV1", "11", "V-Viudo", 22000, {{kHijo, "2014-03-01", 0, 1}, {kHijo, "2016-03-01", 0, 1}}, 0, {}, 3007,
         "250.00", "250.00", "widowed, «Convivencia» 1: 250"},
        {"GALD2", "11", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 0, 2}, {kHijo, "2016-03-01", 0, 2}}, 0, {},
         3007, "125.00", "125.00", "divorced, «Convivencia» 2: 125"},
    });
}

// A child in shared custody lives with both parents, each under a code of his
// own: «Convivencia» 2 with the other parent named. Each parent's returns
// take half of its birth, as the state minimum (art. 61.1ª LIRPF); a child
// living with the taxpayer alone keeps it whole.
// Madrid (box 1459, pp. 366-367): 721,70, or 600 for one born before 2023,
// "Cuando los hijos nacidos o adoptados convivan con ambos padres ... se
// prorrateará por partes iguales"; within 30.930 of bases (his 23.000).
// Canarias (box 1474, pp. 173-174): 265 for the first child, prorated "Cuando
// ambos progenitores ... tengan derecho". Cantabria (box 1159, p. 210):
// 1.400, "se prorrateará por mitad a cada progenitor". Castilla-La Mancha
// (box 146, p. 222): 100 for a birth of one child, by "las normas para la
// aplicación del mínimo por descendientes". Galicia (box 1465, pp. 336, 338): 360
// for the first child (his base less his minimum below 22.000), "Cuando ...
// los hijos nacidos o adoptados convivan con ambos progenitores, la
// deducción que corresponda se practicará por mitad", also for a child born
// in 2022. La Rioja (box 1298, p. 430): 600 for the first child, "Cuando los
// hijos nacidos ... convivan con ambos progenitores ... se prorrateará entre
// ellos por partes iguales". Cataluña (box 1442, p. 295): "150 euros en la
// declaración individual de cada uno de los progenitores", 300 to the parent
// of a single-parent family, whose children "conviven y dependen
// económicamente de una sola persona": a child living with his father too
// gives each parent 150.
TEST(DeduccionesConvivencia, NacimientoEnCustodiaCompartida) {
    const Miembro compartido = {kHijo, "2024-03-01", 0, 2, true};
    const Miembro solo = {kHijo, "2024-03-01", 0, 0};
    comprobar({
        {"MADC", "12", "D-Divorciado", 25000, {compartido}, 0, {}, 1459, "360.85", "360.85", "Madrid, shared: 360,85"},
        {"MADS", "12", "D-Divorciado", 25000, {solo}, 0, {}, 1459, "721.70", "721.70", "Madrid, his alone: 721,70"},
        {"MAD22", "12", "D-Divorciado", 25000, {{kHijo, "2022-03-01", 0, 2, true}}, 0, {}, 1459, "300.00", "300.00",
         "Madrid, born in 2022, shared: 300"},
        {"MADP22", "12", "P-Pareja de hecho", 25000, {{kHijo, "2022-03-01", 0, 2, true}}, 0, {}, 1459, "300.00",
         "300.00", "Madrid, a registered partner living apart, born in 2022, shared: halved once, 300"},
        {"CANC", "05", "D-Divorciado", 25000, {compartido}, 0, {}, 1474, "132.50", "132.50",
         "Canarias, shared: 132,50"},
        {"CANS", "05", "D-Divorciado", 25000, {solo}, 0, {}, 1474, "265.00", "265.00", "Canarias, his alone: 265"},
        {"CTBC", "06", "D-Divorciado", 25000, {compartido}, 0, {}, 1159, "700.00", "700.00", "Cantabria, shared: 700"},
        {"CTBS", "06", "D-Divorciado", 25000, {solo}, 0, {}, 1159, "1400.00", "1400.00", "Cantabria, his alone: 1.400"},
        {"CLMC", "07", "D-Divorciado", 20000, {compartido}, 0, {}, 146, "50.00", "50.00",
         "Castilla-La Mancha, shared: 50"},
        {"CLMS", "07", "D-Divorciado", 20000, {solo}, 0, {}, 146, "100.00", "100.00",
         "Castilla-La Mancha, his alone: 100"},
        {"GALC", "11", "D-Divorciado", 25000, {compartido}, 0, {}, 1465, "180.00", "180.00", "Galicia, shared: 180"},
        {"GALS", "11", "D-Divorciado", 25000, {solo}, 0, {}, 1465, "360.00", "360.00", "Galicia, his alone: 360"},
        {"GAL22", "11", "D-Divorciado", 25000, {{kHijo, "2022-03-01", 0, 2, true}}, 0, {}, 1465, "180.00", "180.00",
         "Galicia, born in 2022, shared: 180"},
        {"RIOC", "16", "D-Divorciado", 25000, {compartido}, 0, {}, 1298, "300.00", "300.00", "La Rioja, shared: 300"},
        {"RIOS", "16", "D-Divorciado", 25000, {solo}, 0, {}, 1298, "600.00", "600.00", "La Rioja, his alone: 600"},
        {"CATC", "09", "D-Divorciado", 25000, {compartido}, 0, {}, 1442, "150.00", "150.00",
         "Cataluña, shared: 150 (was 300)"},
        {"CATSC", "09", "S-Soltero", 25000, {compartido}, 0, {}, 1442, "150.00", "150.00",
         "Cataluña, unmarried parents, shared: 150 (was 300)"},
        {"CATS", "09", "D-Divorciado", 25000, {solo}, 0, {}, 1442, "300.00", "300.00",
         "Cataluña, his alone, a single-parent family: 300 (as before)"},
    });
}

// Castilla-La Mancha's nursery (box 2931, pp. 228-230): 30 % of what is paid,
// "un importe máximo de 500 euros por cada hija o hijo", and "Cuando las
// hijas o los hijos ... convivan con más de un contribuyente, el importe de
// la deducción se prorrateará por partes iguales", where "Cada progenitor
// solo podrá aplicar la deducción por los importes por él satisfechos" and
// "el prorrateo se refiere exclusivamente al límite de 500 euros" (p. 230).
// A divorced mother earning 20000 (a base of 18000, within 27000) whose son
// of 2023 lives with his father too («Convivencia» 2, the other parent
// named), 1000 paid: 300 within 250 (was 150, half of what she paid); living
// with her alone, 300 within 500, as before.
TEST(DeduccionesConvivencia, GuarderiaManchegaConElLimiteCompartido) {
    comprobar({
        {"CLMG2", "07", "D-Divorciado", 20000, {{kHijo, "2023-03-01", 0, 2, true, 1000}}, 0, {}, 2931, "250.00",
         "250.00", "shared with the father: 250 (was 150)"},
        {"CLMG0", "07", "D-Divorciado", 20000, {{kHijo, "2023-03-01", 0, 0, false, 1000}}, 0, {}, 2931, "300.00",
         "300.00", "hers alone: 300 (as before)"},
    });
}

// Two children each with his own «Convivencia»: the mark of the household
// that some child is shared does not make the other shared. A divorced
// mother earning 22000 (a base of 20000), her son of 2014 living with her
// alone («Convivencia» 1) and her daughter of 2016 living with her father
// too («Convivencia» 2, the other parent named), in her own return and in
// her unit's joint one.
// Canarias, studies below higher education (box 1574, pp. 168-169: 133 for
// the first descendant, 66 for each other, the deduction and its limit
// prorated "Cuando dos o más contribuyentes tengan derecho"): 300 paid for
// each on a row that names the child by its NIF, the son's 133 whole and
// half the daughter's 66, 166 (was 199 jointly and 99.50 in her own).
// Asturias, descendants (box 3091, pp. 112-113: 500 for the first, 600 for
// each other, "Cuando exista más de un contribuyente con derecho ... se
// prorrateará por partes iguales"): 500 + 300 = 800 (was 550, both halved);
// both with their father too, 550, and both with her alone, 1100, as before.
TEST(DeduccionesConvivencia, CadaHijoConLaSuya) {
    const struct {
        const char* codigo;
        const char* comunidad;
        int convivenciaHijo, convivenciaHija;
        bool filas;  // a row of studies for each child, named by its NIF
        int casilla;
        const char* importe;
        const char* fuente;
    } casos[] = {
        {"CANMIX", "05", 1, 2, true, 1574, "166.00", "Canarias, one shared (was 199 / 99.50)"},
        {"ASTMIX", "03", 1, 2, false, 3091, "800.00", "Asturias, one shared (was 550)"},
        {"ASTDOS", "03", 2, 2, false, 3091, "550.00", "Asturias, both shared (as before)"},
        {"ASTUNO", "03", 1, 1, false, 3091, "1100.00", "Asturias, neither shared (as before)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, k.comunidad, "1970-03-01", "D-Divorciado", "C-Conjunta");
        h.salario(k.codigo, "D-Declarante", 22000);
        const struct {
            const char* nacimiento;
            int convivencia;
            const char* nif;
        } hijos[] = {{"2014-03-01", k.convivenciaHijo, "71111111K"}, {"2016-03-01", k.convivenciaHija, "72222222S"}};
        for (const auto& hijo : hijos) {
            prueba::Columnas c = {{q("Convivencia"), importe(hijo.convivencia)}, {q("NIF"), q(hijo.nif)}};
            if (hijo.convivencia == 2) {
                c.push_back({q("NifOtroPadre"), q("12345678Z")});
                c.push_back({q("ApeNomOtroPadre"), q("OTRO PROGENITOR")});
            }
            h.pariente(k.codigo, kHijo, hijo.nacimiento, "D-Declarante", c);
            if (k.filas)
                h.autonomica(k.codigo, k.comunidad, "D-Declarante", ".",
                             {{q("GastosEducacionInfantilCanarias"), importe(300)}, {q("Nif"), q(hijo.nif)}});
        }
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", k.casilla, k.importe}, {"A_", k.casilla, k.importe}}), "");
    }
}

// A child born in 2024 of the wife alone (his member row gives only her the
// minimum) in a married couple earning 25000 and 22000, checked in its three
// returns: living with the couple alone («Convivencia» blank) the birth is
// hers whole, as the only parent with the right; living with his father too,
// under a code of his own («Convivencia» 2, the other parent named), half,
// in the joint return as in hers. Jointly 25000 + 22000 - 2000 = 45000 of
// bases (Manual práctico de Renta 2024, Parte 1, pp. 254, 258).
// Canarias (box 1474, pp. 173-174): 265 for the first child, prorated "Cuando
// ambos progenitores ... tengan derecho". Galicia (box 1465, pp. 336-338):
// 360 for the first child with the base less the minimums within 22000 (her
// 20000 less 5550 and 2400 + 2800), 300 above it (jointly), "Cuando ... los
// hijos nacidos o adoptados convivan con ambos progenitores, la deducción
// que corresponda se practicará por mitad". La Rioja (box 1298, pp.
// 429-430): 600 for the first child, prorated "Cuando los hijos nacidos ...
// convivan con ambos progenitores". Madrid (box 1459, pp. 366-367: 721.70,
// the bases within 30930 apart, the joint 45000 above its limit), Cantabria
// (box 1159, p. 210: 1400, "se prorrateará por mitad a cada progenitor") and
// Castilla-La Mancha (box 146, p. 222: 100, by "las normas para la aplicación
// del mínimo"; the joint bases above its limit) gave these figures already.
TEST(DeduccionesConvivencia, NacidoDeUnSoloConyuge) {
    const struct {
        const char* codigo;
        const char* comunidad;
        int convivencia;
        int casilla;
        const char *conjunta, *el, *ella;
        const char* fuente;
    } casos[] = {
        {"CANHB", "05", 0, 1474, "265.00", "", "265.00", "Canarias, with her alone (was 265 / 0 / 132.50)"},
        {"CANH2", "05", 2, 1474, "132.50", "", "132.50", "Canarias, with his father too (was 265 / 0 / 132.50)"},
        {"GALHB", "11", 0, 1465, "300.00", "", "360.00", "Galicia, with her alone (was 300 / 0 / 180)"},
        {"GALH2", "11", 2, 1465, "150.00", "", "180.00", "Galicia, with his father too (was 300 / 0 / 180)"},
        {"RIOHB", "16", 0, 1298, "600.00", "", "600.00", "La Rioja, with her alone (was 600 / 0 / 300)"},
        {"RIOH2", "16", 2, 1298, "300.00", "", "300.00", "La Rioja, with his father too (was 600 / 0 / 300)"},
        {"MADHB", "12", 0, 1459, "", "", "721.70", "Madrid, with her alone (as before)"},
        {"MADH2", "12", 2, 1459, "", "", "360.85", "Madrid, with his father too (as before)"},
        {"CTBHB", "06", 0, 1159, "1400.00", "", "1400.00", "Cantabria, with her alone (as before)"},
        {"CTBH2", "06", 2, 1159, "700.00", "", "700.00", "Cantabria, with his father too (as before)"},
        {"CLMHB", "07", 0, 146, "", "", "100.00", "Castilla-La Mancha, with her alone (as before)"},
        {"CLMH2", "07", 2, 146, "", "", "50.00", "Castilla-La Mancha, with his father too (as before)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.matrimonio(k.codigo, k.comunidad, 25000, 22000);
        prueba::Columnas c = {{q("Convivencia"), importe(k.convivencia)}};
        if (k.convivencia == 2) {
            c.push_back({q("NifOtroPadre"), q("12345678Z")});
            c.push_back({q("ApeNomOtroPadre"), q("OTRO PROGENITOR")});
        }
        h.hijo(k.codigo, "2024-03-01", "C-Cónyuge", c);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, k.casilla, k.conjunta, k.el, k.ella), "");
    }
}

// Illes Balears' birth (box 3012, Manual práctico de Renta 2024, Parte 2,
// pp. 145-146), child by child: the order counts "los hijos que convivan con
// el contribuyente y para los cuales se pueda aplicar el mínimo por
// descendientes" (p. 145: a son living with his father too gives her his
// minimum, and the newborn is her second, 1.000), and only (p. 146) "Cuando concurran dos
// contribuyentes con derecho a la deducción y no opten por la tributación
// conjunta, el importe se prorrateará entre estos a partes iguales": a
// newborn living with the mother alone is hers whole, though her elder son
// lives with his father too. A single mother earning 30000 (a base of 28000,
// within 52.800), her unit's joint return and her own.
TEST(DeduccionesConvivencia, NacimientoBalearDeCadaHijo) {
    const prueba::Columnas segundo = {{q("HijosNacidosEjercicioBaleares"), importe(1)},
                                      {q("OrdenHijosBaleares"), importe(2)}};
    comprobar({
        {"BHMIX1", "04", "S-Soltero", 30000, {{kHijo, "2020-03-01", 0, 2, true}, {kHijo, "2024-03-01", 0, 1}}, 1,
         segundo, 3012, "1000.00", "1000.00", "newborn with her alone, elder son with his father too: 1.000 (was 500)"},
        {"BHMIX0", "04", "S-Soltero", 30000, {{kHijo, "2020-03-01", 0, 2, true}, {kHijo, "2024-03-01", 0, 0}}, 1,
         segundo, 3012, "1000.00", "1000.00", "newborn's «Convivencia» blank, elder son shared: 1.000 (was 500)"},
        {"BHNAC2", "04", "S-Soltero", 30000, {{kHijo, "2020-03-01", 0, 1}, {kHijo, "2024-03-01", 0, 2, true}}, 1,
         segundo, 3012, "500.00", "500.00", "newborn with his father too, elder son hers alone: 500 (as before)"},
    });
}

// Illes Balears' birth of a couple's common newborn by each spouse's own
// order (box 3012, Manual práctico de Renta 2024, Parte 2, pp. 145-146): the
// order counts "los hijos que convivan con el contribuyente y para los cuales
// se pueda aplicar el mínimo por descendientes" (p. 145), and "En el caso de
// que el número de hijos de cada contribuyente dé lugar a la aplicación de un
// importe diferente, cada uno se aplicará la mitad de la deducción que le
// corresponda en función del número de hijos preexistente. Si se da esta
// circunstancia y la declaración es conjunta, la deducción será la suma de
// la que correspondería a cada uno si la declaración fuera individual" (p.
// 146). A married couple earning 25000 and 22000 (bases of 23000 and 20000,
// within 52.800; 45000 jointly, within 84.480), the newborn on a row of
// both with the order typed: her son of an earlier union (his member row
// gives only her the minimum) makes the newborn her second, 1.000, and his
// first, 800: 400 + 500 = 900 jointly, 400 / 500 apart, whatever order was
// typed and whether the son lives with his father too or with the couple
// alone. Each spouse with a child of an earlier union, or none, counts
// alike: the typed order, halved apart.
TEST(DeduccionesConvivencia, NacimientoBalearPorElOrdenDeCadaConyuge) {
    enum class Anterior { Ninguno, DeEllaConSuPadre, DeEllaConElMatrimonio, UnoDeCadaUno };
    const struct {
        const char* codigo;
        Anterior anterior;
        int orden;  // typed on the row
        const char *conjunta, *el, *ella;
        const char* fuente;
    } casos[] = {
        {"BOELLA2", Anterior::DeEllaConSuPadre, 2, "900.00", "400.00", "500.00",
         "her son with his father too, 2 typed (was 1.000 / 500 / 500)"},
        {"BOELLA1", Anterior::DeEllaConSuPadre, 1, "900.00", "400.00", "500.00",
         "her son with his father too, 1 typed (was 800 / 400 / 400)"},
        {"BOELLAM", Anterior::DeEllaConElMatrimonio, 2, "900.00", "400.00", "500.00",
         "her son with the couple alone, 2 typed (was 1.000 / 500 / 500)"},
        {"BOCADA", Anterior::UnoDeCadaUno, 2, "1000.00", "500.00", "500.00",
         "a son of an earlier union each: the second of both (as before)"},
        {"BOCOMUN", Anterior::Ninguno, 1, "800.00", "400.00", "400.00",
         "the couple's first child: 800 jointly, 400 each (as before)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.matrimonio(k.codigo, "04", 25000, 22000);
        if (k.anterior == Anterior::DeEllaConSuPadre || k.anterior == Anterior::UnoDeCadaUno)
            h.hijo(k.codigo, "2016-03-01", "C-Cónyuge", kConElOtroPadre);
        if (k.anterior == Anterior::DeEllaConElMatrimonio) h.hijo(k.codigo, "2016-03-01", "C-Cónyuge");
        if (k.anterior == Anterior::UnoDeCadaUno) h.hijo(k.codigo, "2014-03-01", "D-Declarante", kConElOtroPadre);
        h.hijo(k.codigo, "2024-03-01");
        h.autonomica(k.codigo, "04", ".", ".",
                     {{q("HijosNacidosEjercicioBaleares"), importe(1)}, {q("OrdenHijosBaleares"), importe(k.orden)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, 3012, k.conjunta, k.el, k.ella), "");
    }
}

// Galicia's families with two children (box 3007, Manual práctico de Renta
// 2024, Parte 2, p. 338): 250 for a taxpayer with two children who give him
// the descendants' minimum, "Cuando más de un contribuyente tenga derecho a
// la aplicación de la deducción respecto de los mismos descendientes, su
// importe será prorrateado entre ellos por partes iguales". A father who
// lives with one of them has no right: halved only when both live with
// another person too. A divorced mother earning 22000, her unit's joint
// return and her own; a married couple earning 25000 and 22000 with their
// son and her son of an earlier union who lives with his father too
// («Convivencia» 2): the husband has one child and the other father one, so
// jointly and in her own return the whole, in his none.
TEST(DeduccionesConvivencia, DosHijosGallegosDeCadaUno) {
    comprobar({
        {"GHMIX1", "11", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 0, 1}, {kHijo, "2016-03-01", 0, 2, true}}, 0,
         {}, 3007, "250.00", "250.00", "son with her alone, daughter with her father too: 250 (was 125)"},
        {"GHMIX0", "11", "D-Divorciado", 22000, {{kHijo, "2014-03-01", 0, 0}, {kHijo, "2016-03-01", 0, 2, true}}, 0,
         {}, 3007, "250.00", "250.00", "son's «Convivencia» blank, daughter shared: 250 (was 125)"},
        {"GHDOS2", "11", "D-Divorciado", 22000,
         {{kHijo, "2014-03-01", 0, 2, true}, {kHijo, "2016-03-01", 0, 2, true}}, 0, {}, 3007, "125.00", "125.00",
         "both with their father too: 125 (as before)"},
    });
    prueba::HogarRegional h;
    h.matrimonio("GHCAS", "11", 25000, 22000);
    h.hijo("GHCAS", "2016-03-01");
    h.hijo("GHCAS", "2012-03-01", "C-Cónyuge", kConElOtroPadre);
    const prueba::SalidaCalculo s = h.calcular({q("GHCAS")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintasEnLasTres(s, "GHCAS", 3007, "250.00", "", "250.00"), "")
        << "a son of both and hers shared with his father: 250 / 0 / 250 (was 125 / 0 / 125)";
}

// Madrid's birth (box 1459, Manual práctico de Renta 2024, Parte 2, pp.
// 365-367): 721,70 for a child born or adopted in 2024 or 2023 (the year of
// the birth and each of the two following), 600 for one born before 2023,
// in its third year; for both amounts alike "Cuando los hijos nacidos o
// adoptados convivan con ambos padres y estos tributen de forma individual,
// el importe de la deducción se prorrateará por partes iguales en la
// declaración de cada uno de ellos" (p. 366), within 30.930 of bases (his
// 23000). A registered partner whose partner is no part of the code lives
// with the other parent of his children: each child gives him half, halved
// once, 360,85 or 300, whether his «Convivencia» says 2 or is blank, in his
// unit's joint return as in his own. A divorced father whose child lives
// with him alone keeps the whole.
TEST(DeduccionesConvivencia, ParejaDeHechoMadrilenaDeCadaHijo) {
    const Miembro compartido = {kHijo, "2022-01-10", 0, 2, true};
    const Miembro enBlanco = {kHijo, "2022-12-20", 0, 0};
    comprobar({
        {"MPMIX", "12", "P-Pareja de hecho", 25000, {compartido, enBlanco}, 0, {}, 1459, "600.00", "600.00",
         "one «Convivencia» 2, one blank: 300 + 300 (was 900)"},
        {"MPDOS", "12", "P-Pareja de hecho", 25000, {compartido, {kHijo, "2022-12-20", 0, 2, true}}, 0, {}, 1459,
         "600.00", "600.00", "both «Convivencia» 2: 600 (as before)"},
        {"MPBLA", "12", "P-Pareja de hecho", 25000, {{kHijo, "2022-01-10", 0, 0}, enBlanco}, 0, {}, 1459, "600.00",
         "600.00", "both blank: 600 (as before)"},
        {"MPFILA", "12", "P-Pareja de hecho", 25000, {{kHijo, "2022-01-10", 0, 2, true}}, 1,
         {{q("HijosEjerAnterioresMadrid"), importe(1)}}, 1459, "300.00", "300.00",
         "the child typed on the community's row, his «Convivencia» 2: 300 (was 600)"},
        {"MP24B", "12", "P-Pareja de hecho", 25000, {{kHijo, "2024-03-01", 0, 0}}, 0, {}, 1459, "360.85", "360.85",
         "born in 2024, blank: 360,85 (was 721,70)"},
        {"MP24C", "12", "P-Pareja de hecho", 25000, {{kHijo, "2024-03-01", 0, 2, true}}, 0, {}, 1459, "360.85",
         "360.85", "born in 2024, «Convivencia» 2: 360,85 (as before)"},
        {"MP23B", "12", "P-Pareja de hecho", 25000, {{kHijo, "2023-03-01", 0, 0}}, 0, {}, 1459, "360.85", "360.85",
         "born in 2023, blank: 360,85 (was 721,70)"},
        {"MP23C", "12", "P-Pareja de hecho", 25000, {{kHijo, "2023-03-01", 0, 2, true}}, 0, {}, 1459, "360.85",
         "360.85", "born in 2023, «Convivencia» 2: 360,85 (as before)"},
        {"MP24F", "12", "P-Pareja de hecho", 25000, {{kHijo, "2024-03-01", 0, 2, true}}, 1,
         {{q("HijosMadrid"), importe(1)}}, 1459, "360.85", "360.85",
         "born in 2024, typed on the community's row, «Convivencia» 2: 360,85 (was 721,70)"},
        {"MP2422", "12", "P-Pareja de hecho", 25000, {{kHijo, "2024-03-01", 0, 0}, enBlanco}, 0, {}, 1459, "660.85",
         "660.85", "born in 2024 and in 2022, both blank: 360,85 + 300 (was 1.021,70)"},
        {"MD23B", "12", "D-Divorciado", 25000, {{kHijo, "2023-03-01", 0, 0}}, 0, {}, 1459, "721.70", "721.70",
         "divorced, born in 2023, with him alone: 721,70 (as before)"},
    });
}

// Castilla-La Mancha's descendants with a disability of 65 % (box 148,
// Manual práctico de Renta 2024, Parte 2, pp. 231-232): 300 each, within
// 27.000 of bases (his 18000), reduced "a la proporción que resulte de la
// aplicación de las normas para el prorrateo del mínimo". A registered
// partner whose partner is no part of the code shares each child with her:
// 150 a child, halved once, whether his «Convivencia» says 2 or is blank.
TEST(DeduccionesConvivencia, ParejaDeHechoManchegaDeCadaHijo) {
    const Miembro compartido = {kHijo, "2012-03-01", 65, 2, true};
    const Miembro enBlanco = {kHijo, "2014-03-01", 65, 0};
    comprobar({
        {"CPMIX", "07", "P-Pareja de hecho", 20000, {compartido, enBlanco}, 0, {}, 148, "300.00", "300.00",
         "one «Convivencia» 2, one blank: 150 + 150 (was 450)"},
        {"CPDOS", "07", "P-Pareja de hecho", 20000, {compartido, {kHijo, "2014-03-01", 65, 2, true}}, 0, {}, 148,
         "300.00", "300.00", "both «Convivencia» 2: 300 (as before)"},
        {"CPBLA", "07", "P-Pareja de hecho", 20000, {{kHijo, "2012-03-01", 65, 0}, enBlanco}, 0, {}, 148, "300.00",
         "300.00", "both blank: 300 (as before)"},
    });
}

// Higher studies of a child who lives with his father and his mother, each
// under a code of his own («Convivencia» 2, the other parent named): both
// have his minimum, and the deduction "se prorrateará entre ellos" when they
// "no opten o no puedan optar por la tributación conjunta", so half in any
// return; a son living with his mother alone («Convivencia» 1 or blank) is
// hers whole. A divorced mother's son of 20 leaves her no family unit (her
// own return alone); a married couple earning 25000 and `salarioElla`, her
// son of an earlier union on a row of hers, gives the half jointly and in
// her own return, none in her husband's (the son gives him no minimum).
// Illes Balears, away from the island (box 1582, Manual práctico de Renta
// 2024, Parte 2, pp. 131-132: 1.800 a descendant, within 50 % of the
// regional quota, "Procederá el prorrateo de la deducción respecto de un
// descendiente siempre que haya dos ascendientes (o más) con derecho a
// aplicar el mínimo por descendientes por él"): earning 30000, a base of
// 28000 (within 33.000), her regional quota 1.800 + 10.000 x 14,25 % =
// 3.225 less 9 % of her minimums, 6.105 (Parte 1, p. 1201) and 2.400 for a
// son of her own, 2.459,55 (its half 1.229,78), or 2.567,55 with half his
// minimum (its half 1.283,78): 900 a son shared, the whole 1.800 within
// 1.229,78 a son of her own.
// Canarias (boxes 1173 and 3425, pp. 166-168: 900 a descendant studying in
// the same island away from home, 1.800 away from the island with a base of
// 36.300 or more, within 40 % of the regional quota, "Cuando dos o más
// contribuyentes tengan derecho a esta deducción y no opten o no puedan
// optar por la tributación conjunta, la deducción se prorrateará entre
// ellos"): earning 40000, a base of 38000, her quota well above 2.250: 450
// in the island shared, 900 hers; away, 900 shared.
TEST(DeduccionesConvivencia, EstudiosSuperioresDeUnHijoCompartido) {
    const prueba::Columnas fueraBalear = {{q("NumeroHijosEstudiosBaleares"), importe(1)}};
    const prueba::Columnas enLaIsla = {{q("EstudiosEnCanarias"), importe(1)}};
    const prueba::Columnas fueraCanaria = {{q("EstudiosFueraCanarias"), importe(1)}};
    const Miembro compartido = {kHijo, "2004-03-01", 0, 2, true};
    comprobar({
        {"BESC2", "04", "D-Divorciado", 30000, {compartido}, 1, fueraBalear, 1582, nullptr, "900.00",
         "Illes Balears, shared: 900 (was 1.283,78)"},
        {"BESC1", "04", "D-Divorciado", 30000, {{kHijo, "2004-03-01", 0, 1}}, 1, fueraBalear, 1582, nullptr,
         "1229.78", "Illes Balears, «Convivencia» 1: within half her quota, 1.229,78 (as before)"},
        {"BESC0", "04", "D-Divorciado", 30000, {{kHijo, "2004-03-01", 0, 0}}, 1, fueraBalear, 1582, nullptr,
         "1229.78", "Illes Balears, blank: 1.229,78 (as before)"},
        {"CESI2", "05", "D-Divorciado", 40000, {compartido}, 1, enLaIsla, 1173, nullptr, "450.00",
         "Canarias in the island, shared: 450 (was 900)"},
        {"CESI1", "05", "D-Divorciado", 40000, {{kHijo, "2004-03-01", 0, 1}}, 1, enLaIsla, 1173, nullptr, "900.00",
         "Canarias in the island, «Convivencia» 1: 900 (as before)"},
        {"CESI0", "05", "D-Divorciado", 40000, {{kHijo, "2004-03-01", 0, 0}}, 1, enLaIsla, 1173, nullptr, "900.00",
         "Canarias in the island, blank: 900 (as before)"},
        {"CESF2", "05", "D-Divorciado", 40000, {compartido}, 1, fueraCanaria, 1173, nullptr, "900.00",
         "Canarias away from the island, shared: 900 (was 1.608,36)"},
    });
    // The couple's joint bases (one 2.000 of other expenses, Parte 1, pp.
    // 254, 258) within 52.800 (Illes Balears: 51000) and 60.500 (Canarias:
    // 58000), her own within 33.000 and 45.500, her quota's room above 900.
    const struct {
        const char* codigo;
        const char* comunidad;
        double salarioElla;
        prueba::Columnas fila;
        int casilla;
        const char *conjunta, *ella;
        const char* fuente;
    } parejas[] = {
        {"BESCC", "04", 28000, fueraBalear, 1582, "900.00", "900.00",
         "Illes Balears, her son shared: 900 / 0 / 900 (was 1.800 / 0 / 1.141,28)"},
        {"CESIC", "05", 35000, enLaIsla, 1173, "450.00", "450.00",
         "Canarias in the island, her son shared: 450 / 0 / 450 (was 900 / 0 / 900)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : parejas) {
        h.matrimonio(k.codigo, k.comunidad, 25000, k.salarioElla);
        h.hijo(k.codigo, "2004-03-01", "C-Cónyuge", kConElOtroPadre);
        h.autonomica(k.codigo, k.comunidad, "C-Cónyuge", ".", k.fila);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : parejas) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, k.casilla, k.conjunta, "", k.ella), "");
    }
}

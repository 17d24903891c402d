// What a regional deduction asks of the person's own work and income: an
// activity whatever it yields, income from work or an activity that a net
// loss does not cancel, a relative's own income. Through the real run as
// "vexcli calcular" computes a data folder; every household is worked by
// hand from the agency's «Manual práctico de Renta 2024, Parte 2», citing
// its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

using prueba::negocio;

// La Rioja, nursery in a small municipality (box 1588, pp. 432-434): 30 % of
// what is paid, at most 600 a child, "el límite máximo se prorrateará por
// partes iguales entre los progenitores con derecho a su aplicación", and
// "Que el o los progenitores ejerzan una actividad, por cuenta propia o
// ajena ... es necesario que la actividad sea remunerada". A daughter of
// 2023; the row's municipality 12 is a small one. At least the parent who
// applies carries on an activity:
//   a single mother living on 12.000 of bank interest, 2.000 paid (her
//   savings base less the minimums 5.550 + 2.400 + 2.800 is 1.250, within
//   1.800): 0, was 600;
//   the same mother keeping a business that loses 1.000 beside the
//   interest carries on an activity: 600, as with a salary of 15.000;
//   a couple, he earning 15.000, she with no activity, 3.000 paid on a row
//   of both: her own return 0 (was 300); he, the one parent with the
//   right, takes his half of the expense, 1.500 at 30 % = 450, within the
//   whole 600 (was 300 within half of it); jointly 900 within 600, as
//   before. Both earning is RepartoEntreConDerecho's RI2 (600 / 300 / 300).
TEST(DeduccionesActividadYRentasPropias, RiojaGuarderiaDePequenoMunicipioDeQuienTrabaja) {
    const struct {
        const char* codigo;
        double salario, intereses;
        bool negocioEnPerdidas;
        const char* deduccion;
    } solas[] = {
        {"RISOLA", 0, 12000, false, ""},
        {"RINEGO", 0, 12000, true, "600.00"},
        {"RISALA", 15000, 0, false, "600.00"},
    };
    const prueba::Columnas fila = {{q("GastosEscuelasRioja"), importe(2000)}, {q("CodigoMunicipioRioja"), importe(12)}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : solas) {
        h.contribuyente(k.codigo, "16", "1990-03-01", "S-Soltero", "I-Individual", {{q("Sexo"), q("M-Mujer")}});
        if (k.salario > 0) h.salario(k.codigo, "D-Declarante", k.salario);
        if (k.intereses > 0) h.intereses(k.codigo, "D-Declarante", k.intereses);
        if (k.negocioEnPerdidas) negocio(h, k.codigo, "D-Declarante", 5000, 6000);
        h.hijo(k.codigo, "2023-03-10", "D-Declarante");
        h.autonomica(k.codigo, "16", "D-Declarante", ".", fila);
        codigos << q(k.codigo);
    }
    h.contribuyente("RICASA", "16", "1990-03-01", "C-Casado", "C-Conjunta");
    h.conyuge("RICASA", "1991-05-01");
    h.salario("RICASA", "D-Declarante", 15000);
    h.hijo("RICASA", "2023-03-10");
    h.autonomica("RICASA", "16", "D-Declarante", "C-Cónyuge",
                 {{q("GastosEscuelasRioja"), importe(3000)}, {q("CodigoMunicipioRioja"), importe(12)}});
    codigos << q("RICASA");
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : solas) EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1588, k.deduccion}}), "") << k.codigo;
    EXPECT_EQ(prueba::distintasEnLasTres(s, "RICASA", 1588, "600.00", "450.00", ""), "");
}

// Región de Murcia, care of descendants (box 2005, pp. 416-418): 20 % of the
// contributions, at most 400, "siempre que obtengan rendimientos del trabajo
// o de actividades económicas". A father alone with a son of 2018, 1.000 of
// contributions: a salary of 7.000 gives a net yield of work of 5.000 (7.000
// less the 2.000 of art. 19.2.f) and a business with 5.000 of income and
// 10.000 of expenses a net loss of 5.000. He earns income from work and
// carries on an activity, though the two net yields add up to nothing: 200,
// was 0. The same father with the salary alone, 200; with 6.000 of interest
// alone, nothing (DeduccionesRequisitosHogar's MCHM and MCHMI).
TEST(DeduccionesActividadYRentasPropias, MurciaConciliacionConRendimientosQueSeCompensan) {
    prueba::HogarRegional h;
    h.contribuyente("MUNETO", "13", "1980-03-01", "S-Soltero", "I-Individual");
    h.salario("MUNETO", "D-Declarante", 7000);
    negocio(h, "MUNETO", "D-Declarante", 5000, 10000);
    h.hijo("MUNETO", "2018-05-05", "D-Declarante");
    h.autonomica("MUNETO", "13", "D-Declarante", ".",
                 {{q("ConciliacionMurcia"), importe(1000)}, {q("CuentaCotizacionMurcia"), q("30123456789")}});
    const prueba::SalidaCalculo s = h.calcular({q("MUNETO")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "MUNETO", {{"A_", 2005, "200.00"}}), "");
}

// Principado de Asturias, dwelling acquired or adapted (box 436, pp. 83-84):
// 3 % of at most 15.000 "cuando este, su cónyuge, ascendientes o
// descendientes acrediten un grado de discapacidad igual o superior al 65
// por 100", and "Que el cónyuge, ascendientes o descendientes convivan con el
// contribuyente durante más de 183 días al año y no tengan rentas anuales,
// incluidas las exentas, superiores a 35.000 euros". 15.000 paid:
//   a wife earning 20.000, filing apart, pays for the dwelling of her
//   husband at 80 %, whose salary of 47.000 gives him a base of 37.250
//   (less 2.000 and the 7.750 of a worker with a disability of 65 %):
//   her own return 0 (was 450); the joint return keeps the disabled
//   husband's half, 225, as before; with his salary of 32.000 (base
//   22.250) her 450;
//   a single son living with his mother of 70 at 65 %, whose own annual
//   income is 20.000: 450 (was 0, the mother leaving the count above the
//   8.000 of the minimums); with 40.000 of hers, nothing; with 6.000, 450.
//   The existing household of the wife of 65 % with no income is
//   DeduccionesRequisitosHogar's VIVCONY (300 in his return).
TEST(DeduccionesActividadYRentasPropias, AsturiasViviendaConLasRentasDelFamiliar) {
    const struct {
        const char* codigo;
        double salarioEl;
        const char *base, *conjunta, *ella;
    } parejas[] = {{"ASRICO", 47000, "37250.00", "225.00", ""}, {"ASMODE", 32000, "22250.00", "225.00", "450.00"}};
    const struct {
        const char* codigo;
        double rentasMadre;
        const char* deduccion;
    } hijos[] = {{"ASMAD20", 20000, "450.00"}, {"ASMAD40", 40000, ""}, {"ASMAD6", 6000, "450.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : parejas) {
        h.contribuyente(k.codigo, "03", "1980-03-01", "C-Casado", "C-Conjunta", {{q("Discapacidad"), importe(80)}});
        h.conyuge(k.codigo, "1982-05-01");
        h.salario(k.codigo, "D-Declarante", k.salarioEl);
        h.salario(k.codigo, "C-Cónyuge", 20000);
        h.autonomica(k.codigo, "03", "C-Cónyuge", ".", {{q("ViviendaContribuyenteAsturias"), importe(15000)}});
        codigos << q(k.codigo);
    }
    for (const auto& k : hijos) {
        h.contribuyente(k.codigo, "03", "1980-03-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", 30000);
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(k.codigo)},
                                 {q("Parentesco"), q("Madre")},
                                 {q("FechaNacimiento"), q("1954-02-01")},
                                 {q("Discapacidad"), importe(65)},
                                 {q("RentasAnuales"), importe(k.rentasMadre)},
                                 {q("Perceptor"), q("D-Declarante")},
                                 {q("ImprimeRenta"), q(".")},
                                 {q("Calcular"), kSi}});
        h.autonomica(k.codigo, "03", "D-Declarante", ".", {{q("ViviendaContribuyenteAsturias"), importe(15000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : parejas)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 190, k.base}, {"__", 436, k.conjunta}, {"B_", 436, k.ella}}), "")
            << k.codigo;
    for (const auto& k : hijos) EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 436, k.deduccion}}), "") << k.codigo;
}

// Principado de Asturias, a single parent's joint return: the age and the
// share of a spouse who is not there. A father of 40 earning 30.000 (base
// 28.000, within 35.000 apart and 45.000 jointly) with a son of 2015, the
// joint return chosen:
//   a dwelling bought for 10.000 in a council at risk of depopulation (p.
//   108: 5 %, 10 % "cuando ... tengan una edad igual o inferior 35 años",
//   base at most 10.000): 500 in the joint return (was 0: half the base was
//   kept as if a spouse of age 0 were young, then a spouse's part sought)
//   and in his own, as before;
//   a rent of 6.000 in a rural area (p. 86: 30 %, base at most 5.000):
//   1.500 in the joint return (was 0) and in his own, as before.
TEST(DeduccionesActividadYRentasPropias, AsturiasConjuntaDeUnPadreSolo) {
    const struct {
        const char* codigo;
        const char* columna;
        double importe;
        int casilla;
        const char* deduccion;
    } casos[] = {{"ASDESP", "ViviendaRuralDespoblaAsturias", 10000, 2908, "500.00"},
                 {"ASRURA", "AlquilerViviendaRuralAsturias", 6000, 425, "1500.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "03", "1984-03-01", "S-Soltero", "C-Conjunta");
        h.salario(k.codigo, "D-Declarante", 30000);
        h.hijo(k.codigo, "2015-05-05", "D-Declarante");
        h.autonomica(k.codigo, "03", "D-Declarante", ".", {{q(k.columna), importe(k.importe)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", k.casilla, k.deduccion}, {"A_", k.casilla, k.deduccion}}), "")
            << k.codigo;
}

// Andalucía, domestic help (box 419, pp. 46-47): 20 % of the employer's
// contributions, at most 500, for a holder of the household or a spouse
// "de edad igual o superior a 75 años"; nothing is asked of that taxpayer's
// income. A widow of 76 living on 20.000 of bank interest, 1.500 of
// contributions: 300 (was 0, her return having no yield of work or of an
// activity). The same widow with a pension of 20.000 beside the interest:
// 300, as before.
//
// Aragón, taxpayers of 70 or more (box 2018, p. 69): 75 "siempre que no
// procedan exclusivamente del capital. El contribuyente debe necesariamente
// obtener algún rendimiento que provenga de los rendimientos del trabajo y/o
// de las actividades económicas", bases within 23.000. A man of 72 with a
// pension of 8.000 and a business with 2.000 of income and 10.000 of
// expenses: he earns income from work and carries on an activity, though
// their net yields (8.000 and -8.000) add up to nothing: 75 (was 0). With
// 8.000 of bank interest instead of the pension and the business, nothing,
// as before.
TEST(DeduccionesActividadYRentasPropias, MayoresQueVivenDelCapitalOConPerdidas) {
    const struct {
        const char* codigo;
        double pension;
        const char* deduccion;
    } viudas[] = {{"ANVIUDA", 0, "300.00"}, {"ANVIUDB", 20000, "300.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : viudas) {
        h.contribuyente(k.codigo, "01", "1948-02-01", "V-Viudo", "I-Individual", {{q("Sexo"), q("M-Mujer")}});
        if (k.pension > 0) h.salario(k.codigo, "D-Declarante", k.pension);
        h.intereses(k.codigo, "D-Declarante", 20000);
        h.autonomica(k.codigo, "01", "D-Declarante", ".", {{q("AyudaDomesticaAndalucia"), importe(1500)}});
        codigos << q(k.codigo);
    }
    h.contribuyente("ARMAYOR", "02", "1952-02-01", "S-Soltero", "I-Individual");
    h.salario("ARMAYOR", "D-Declarante", 8000);
    negocio(h, "ARMAYOR", "D-Declarante", 2000, 10000);
    h.contribuyente("ARCAPIT", "02", "1952-02-01", "S-Soltero", "I-Individual");
    h.intereses("ARCAPIT", "D-Declarante", 8000);
    codigos << q("ARMAYOR") << q("ARCAPIT");
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : viudas) EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 419, k.deduccion}}), "") << k.codigo;
    EXPECT_EQ(prueba::distintas(s, "ARMAYOR", {{"A_", 2018, "75.00"}}), "");
    EXPECT_EQ(prueba::distintas(s, "ARCAPIT", {{"A_", 2018, ""}}), "");
}

// Comunitat Valenciana, work and family life (box 751, pp. 482-483): 460 a
// year for a child of 3 or 4, "exclusivamente a la madre", and "Que la madre
// ... realice una actividad por cuenta propia o ajena". A son of 2020, the
// row marked for the whole year:
//   a mother alone earning 25.000 (1.000 of social security: 24.000 net of
//   it) with a business of 8.000 of income and 32.000 of expenses: she
//   works though the two yields add up to nothing: 460 (was 0);
//   a couple, he earning 23.000 (1.000 of social security), she with no
//   activity: the joint return nothing (was 460, his yields standing for
//   hers), nor any own return.
// Both earning is DeduccionesRequisitosHogar's CONCM (460 jointly and hers).
TEST(DeduccionesActividadYRentasPropias, ValenciaConciliacionSiLaMadreTrabaja) {
    prueba::HogarRegional h;
    h.contribuyente("VASOLA", "17", "1984-01-01", "S-Soltero", "I-Individual", {{q("Sexo"), q("M-Mujer")}});
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("VASOLA")},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(25000)},
                                       {q("SeguridadSocial"), importe(1000)},
                                       {q("Calcular"), kSi}});
    negocio(h, "VASOLA", "D-Declarante", 8000, 32000);
    h.hijo("VASOLA", "2020-04-01", "D-Declarante");
    h.autonomica("VASOLA", "17", "D-Declarante", ".", {{q("AplicaConciliTrabaValencia"), kSi}});
    h.contribuyente("VAPADRE", "17", "1984-01-01", "C-Casado", "C-Conjunta", {{q("Sexo"), q("H-Hombre")}});
    h.conyuge("VAPADRE", "1984-02-01", {{q("Sexo"), q("M-Mujer")}});
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("VAPADRE")},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(23000)},
                                       {q("SeguridadSocial"), importe(1000)},
                                       {q("Calcular"), kSi}});
    h.hijo("VAPADRE", "2020-04-01");
    h.autonomica("VAPADRE", "17", "D-Declarante", "C-Cónyuge", {{q("AplicaConciliTrabaValencia"), kSi}});
    const prueba::SalidaCalculo s = h.calcular({q("VASOLA"), q("VAPADRE")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "VASOLA", {{"A_", 751, "460.00"}}), "");
    EXPECT_EQ(prueba::distintasEnLasTres(s, "VAPADRE", 751, "", "", ""), "");
}

// An activity whose yield comes to nothing is still an activity, and a
// holder of 75 asks nothing of income. A business breaking even (10.000 of
// income and as much of expenses):
//   Illes Balears, descendants under six (box 1072, pp. 142-143: "Que los
//   contribuyentes desarrollen actividades por cuenta ajena o por cuenta
//   propia"): a mother alone of 40 with that business, 20.000 of bank
//   interest and a daughter of 2021, 2.000 paid: 40 % = 800, at most 660:
//   660 (was 0; the 50 % and 900 of pp. 143-144 are for "una familia
//   monoparental con dos o más hijos o hijas", and she has one);
//   Extremadura, child care (box 1798, p. 312: "ambos progenitores"): he
//   earning 20.000, she with that business, their son of 2018, 3.000 paid:
//   300 jointly, 150 in each own return (hers was 0), as with her salary in
//   RepartoEntreConDerecho's EX7;
//   Cantabria, domestic help (box 3464, pp. 220-221): 20 % of 1.000 of
//   contributions, at most 300: a mother alone with that business and a son
//   of 2015, 200 (was 0); a man of 76 living on 20.000 of bank interest
//   ("sea de edad igual o superior a 75 años"), 200 (was 0); a man of 50
//   living on the same interest, nothing, as before.
TEST(DeduccionesActividadYRentasPropias, UnaActividadSinRendimientoYLosMayoresDe75) {
    prueba::HogarRegional h;
    h.contribuyente("BANEGO", "04", "1984-02-01", "S-Soltero", "I-Individual", {{q("Sexo"), q("M-Mujer")}});
    negocio(h, "BANEGO", "D-Declarante", 10000, 10000);
    h.intereses("BANEGO", "D-Declarante", 20000);
    h.hijo("BANEGO", "2021-05-05", "D-Declarante");
    h.autonomica("BANEGO", "04", "D-Declarante", ".", {{q("DescendientesAcogidosBaleares"), importe(2000)}});
    h.matrimonio("EXNEGO", "10", 20000, 0);
    negocio(h, "EXNEGO", "C-Cónyuge", 10000, 10000);
    h.hijo("EXNEGO", "2018-06-01");
    h.autonomica("EXNEGO", "10", "D-Declarante", "C-Cónyuge", {{q("CuidadoHjjosMenoresExtremadura"), importe(3000)}});
    const prueba::Columnas domestica = {{q("AyudaDomesticaCantabria"), importe(1000)},
                                        {q("CodigoSSDomesticaCantabria"), q("39123456789")}};
    h.contribuyente("CANEGO", "06", "1984-02-01", "S-Soltero", "I-Individual", {{q("Sexo"), q("M-Mujer")}});
    negocio(h, "CANEGO", "D-Declarante", 10000, 10000);
    h.intereses("CANEGO", "D-Declarante", 20000);
    h.hijo("CANEGO", "2015-05-05", "D-Declarante");
    h.autonomica("CANEGO", "06", "D-Declarante", ".", domestica);
    for (const auto& [codigo, nacimiento] : {std::pair{"CAMAYOR", "1948-02-01"}, std::pair{"CAMENOR", "1974-02-01"}}) {
        h.contribuyente(codigo, "06", nacimiento, "S-Soltero", "I-Individual");
        h.intereses(codigo, "D-Declarante", 20000);
        h.autonomica(codigo, "06", "D-Declarante", ".", domestica);
    }
    const prueba::SalidaCalculo s =
        h.calcular({q("BANEGO"), q("EXNEGO"), q("CANEGO"), q("CAMAYOR"), q("CAMENOR")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "BANEGO", {{"A_", 1072, "660.00"}}), "");
    EXPECT_EQ(prueba::distintasEnLasTres(s, "EXNEGO", 1798, "300.00", "150.00", "150.00"), "");
    EXPECT_EQ(prueba::distintas(s, "CANEGO", {{"A_", 3464, "200.00"}}), "");
    EXPECT_EQ(prueba::distintas(s, "CAMAYOR", {{"A_", 3464, "200.00"}}), "");
    EXPECT_EQ(prueba::distintas(s, "CAMENOR", {{"A_", 3464, ""}}), "");
}

// «Mayor de 65 años» is one who has turned 65, as Canarias reads it for its
// 160 for taxpayers "mayor de 65 años" (box 1475) and the state minimum.
// Canarias, works adapting the habitual dwelling for a disability (box 753,
// p. 183): 14 %, "El porcentaje de deducción será del 18 por 100 si el
// contribuyente fuera, adicionalmente, mayor de 65 años". A single taxpayer
// earning 150.000 pays 15.000: 2.700 at 65 (was 2.100), at 66 as before;
// 2.100 at 64.
// Illes Balears, rent of the habitual dwelling (box 1863, p. 122: 15 %, at
// most 530, "Sean mayores de 65 años y no ejerzan ninguna actividad"): a
// tenant of 65 living on 20.000 of bank interest, 4.000 of rent: 530 (was
// nothing); at 64, nothing, as before.
TEST(DeduccionesActividadYRentasPropias, MayoresDe65QueHanCumplidoLos65) {
    const struct {
        const char *codigo, *nacimiento, *deduccion;
    } casos[] = {{"AD65", "1959-03-01", "2700.00"}, {"AD66", "1958-03-01", "2700.00"}, {"AD64", "1960-03-01", "2100.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "05", k.nacimiento, "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", 150000);
        h.deduccionCuota(k.codigo, "W-Rehabilitación/Ampliación viv.habitual", "D-Declarante",
                         {{q("ImporteRehabilitacion"), importe(15000)}, {q("ContribuyenteMinusvalido"), kSi}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 753, k.deduccion}}), "") << k.codigo;
    const struct {
        const char *codigo, *nacimiento, *deduccion;
    } inquilinos[] = {{"BAAL65", "1959-03-01", "530.00"}, {"BAAL64", "1960-03-01", ""}};
    prueba::HogarRegional b;
    QStringList codigosB;
    for (const auto& k : inquilinos) {
        b.contribuyente(k.codigo, "04", k.nacimiento, "S-Soltero", "I-Individual");
        b.intereses(k.codigo, "D-Declarante", 20000);
        b.autonomica(k.codigo, "04", "D-Declarante", ".", {{q("AlquilerViviendaBaleares"), importe(4000)}});
        codigosB << q(k.codigo);
    }
    const prueba::SalidaCalculo sb = b.calcular(codigosB);
    ASSERT_EQ(sb.estado, 0) << sb.errores.toStdString();
    for (const auto& k : inquilinos)
        EXPECT_EQ(prueba::distintas(sb, k.codigo, {{"A_", 1863, k.deduccion}}), "") << k.codigo;
}

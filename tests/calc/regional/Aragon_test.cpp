// Aragón: the rows of Autonomicas02 through the dispatcher and the Aragón
// rules of the final stage. Expected values worked by hand from the Aragón
// per-row and final rules and the amounts of DL 1/2005 (art. 110-1 ff.); the
// family boxes (184, 710, 1467, ...) are seeded here.
#include "AutonomicasPrueba.h"

#include "calc/common/ErrorCalculo.h"

using namespace vex;
using namespace vex::calc;

using Aragon = calc::prueba::AutonomicasPrueba;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::kNadie;
using calc::prueba::Esperado;

}  // namespace

// ---------------------------------------------------------------------------
// Rows.

TEST_F(Aragon, FilasDeUnMatrimonio) {
    // Each case is a list of rows sent one after another into the same state, because several
    // rules only show with more than one row. In the dwelling case the joint return collects 0
    // from the declarant of 40, 1000 from the spouse of 35 and 500 from the child's row, 1500 in
    // all, while the spouse's own return gets just its 1000.
    struct Caso {
        std::vector<Fila> filas;
        // Slot 0 is the joint return, 1 the declarant's and 2 the spouse's. Caps are applied to
        // the running sum and not row by row: two rows of 30000 make 60000 in box 2470, and 20 %
        // of that, 12000, is cut to 4000. Capping every row on its own would let 8000 through.
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge},
                        {"HijosMunicipiosPequenosAragon", QStringLiteral("2-Menos de 1000 habitantes")}})},
         {{2020, 0, 150}, {2020, 1, 75}, {2020, 2, 75}, {2473, 1, 1}, {2474, 0, 2}},
         "code 2: 150 a child, 75 at share 0.5"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge},
                        {"HijosMunicipiosPequenosAragon", QStringLiteral("3")}})},
         {{2020, 0, 0}, {2472, 0, 0}, {2473, 0, 0}, {2474, 0, 0}},
         "a code that is neither 1 nor 2 changes nothing"},
        {{calc::prueba::fila({{"Contador", 1}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie},
                        {"EconomiaSocialAragon", 30000}}),
          calc::prueba::fila({{"Contador", 2}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie},
                        {"EconomiaSocialAragon", 30000}})},
         {{2019, 0, 4000}, {2019, 1, 4000}, {2470, 1, 60000}, {2466, 1, 1}, {2467, 1, 30000}, {2468, 1, 2},
          {2469, 1, 30000}},
         "social economy 2 x 30000: 20 % capped at 4000 in every return, the joint one too (Manual práctico de "
         "Renta 2024, Parte 2, p. 74)"},
        {{calc::prueba::fila({{"Contador", 4}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"AccionesAragon", 100}}),
          calc::prueba::fila({{"Contador", 5}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"AccionesAragon", 200}}),
          calc::prueba::fila({{"Contador", 6}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"AccionesAragon", 300}})},
         {{1336, 1, 600}, {2305, 1, 600}, {2301, 1, 4}, {2302, 1, 100}, {2303, 1, 6}, {2304, 1, 500}},
         "three share rows: the first pair, then the second pair summed with the last counter"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"ViviendaRuralAragon", 1000}}),
          calc::prueba::fila({{"Perceptor1", kConyuge}, {"Perceptor2", kNadie}, {"ViviendaRuralAragon", 1000}}),
          calc::prueba::fila({{"Perceptor1", QStringLiteral("1-Hijo")}, {"ViviendaRuralAragon", 1000}})},
         {{1861, 0, 1500}, {1861, 1, 0}, {1861, 2, 1000}},
         "rural dwelling, only the spouse 35: the declarant's row 0, the spouse's whole, nobody's half"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"CuidadoPersonasAragon", 2},
                        {"DonacionesEcologicasAragon", 101}})},
         {{1123, 0, 2}, {1123, 1, 1}, {1907, 1, 1}, {1908, 0, 2}, {1124, 0, 101}, {1124, 1, 50.5}, {2301, 0, 0}},
         "care of persons: share x count, unrounded; donations shared"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"ImporteClasesApoyoAragon", 400}}),
          calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"ImporteClasesApoyoAragon", 100}})},
         {{3384, 0, 2}, {3385, 0, 500}, {3377, 0, 400}, {3378, 0, 1}, {3379, 0, 100}, {3380, 0, 0}},
         "support lessons: a couple's row flagged 1, a single holder's 0"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"NumeroHijosLibrosAragon", 2},
                        {"LibrosTextoAragon", 300}, {"ImporteBecasAragon", QVariant()}})},
         {{1780, 0, 300}, {1781, 0, 2}, {1782, 0, 0}},
         "textbooks; a Null grant reads as 0"},
    };
    comprobar(casos, [&](const Caso& k) {
        // The ages are chosen for the rural dwelling case, which needs one spouse who qualifies by
        // age, at 35, and one who does not, at 40. Changing either moves the expected 1500.
        conjunta(40, 35);
        // The dispatcher takes no community as an argument, so the context has to name Aragón
        // before the first row is sent.
        e.Contexto.ComunidadCalculo = Comunidad::Aragon;
        e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
        // The order of the rows counts. Of the three share rows the first fills boxes 2301 and
        // 2302 with counter 4 and 100; the next two share the second pair, which ends with 200 +
        // 300 = 500 and the counter of the last one, 6.
        for (const Fila& f : k.filas) trabajador->RepartirDeduccionesAutonomicas(ctx, f, Modalidad::Conjunta);
    });
}

TEST_F(Aragon, UnImporteIlegibleParaElCodigo) {
    e.Contexto.ComunidadCalculo = Comunidad::Aragon;
    // The declarant is a valid holder, so the unreadable amount is the only cause for the throw.
    // The row must fail as a whole instead of being counted with 0.
    EXPECT_THROW(trabajador->RepartirDeduccionesAutonomicas(
                     ctx, calc::prueba::fila({{"Perceptor1", kDeclarante}, {"AccionesAragon", QStringLiteral("mil")}}),
                     Modalidad::Individual),
                 ErrorCalculo);
}

// ---------------------------------------------------------------------------
// Final stage.

TEST_F(Aragon, EtapaFinal) {
    // The three leading fields describe the return and the pass, the two lists its boxes before
    // and after. Most cases differ from a neighbour in a single seed, so that a failure points to
    // one rule.
    struct Caso {
        bool conjunta;
        bool altoRiesgo;
        // -1 stands for a later pass and 0 for the first final pass. It decides box 2018 alone
        // among these cases: with a base of 40000 the 75 survive the first pass and are cleared in
        // a later one.
        int repeticion;
        // The income tested, Y, is box 190 less the minima in 60 and 61. A box 60 of -0.01
        // therefore lifts 21000 to 21000.01, which fails a strict test and lowers 600 a child to
        // 500. Boxes 1722 and 1723 repeat the same minima and must not be subtracted again: 43000
        // - 2 x 17450 would give 8100 and wrongly pass.
        std::vector<Esperado> antes;
        // Some boxes change meaning on the way: 1463 enters as a number of children and leaves in
        // euros, and 1124 enters as the donation and leaves as the deduction, with the original
        // kept in 1097. The limits of box 675 differ at the edge: a savings base of exactly 4000
        // still passes, bases of exactly 35000 do not.
        std::vector<Esperado> despues;
        const char* fuente;
    } casos[] = {
        {false, false, -1, {{184, 0, 4}, {1463, 0, 2}, {190, 0, 20000}},
         {{1463, 0, 1200}, {1408, 0, 2}, {1407, 0, 2}},
         "third and fourth child, Y = 20000 < 21000.01: 600 x 2 = 1200, whole for a parent alone"},
        {false, false, -1, {{184, 0, 4}, {1463, 0, 2}, {190, 0, 21000}, {60, 0, -0.01}},
         {{1463, 0, 1000}},
         "Y = 21000.01 fails the test: 500 x 2"},
        {false, false, -1,
         {{184, 0, 3}, {1463, 0, 1}, {190, 0, 43000}, {61, 0, 5550}, {60, 0, 11900}, {1722, 0, 5550}, {1723, 0, 11900}},
         {{1463, 0, 500}},
         "Y = 43000 - 5550 - 11900 = 25550, the minima taken once (not 8100): 500"},
        {false, false, -1,
         {{1861, 0, 10000}, {190, 0, 43000}, {61, 0, 5550}, {60, 0, 11900}, {1722, 0, 5550}, {1723, 0, 11900}},
         {{1861, 0, 0}, {1199, 0, 0}},
         "rural dwelling: the same Y of 25550 fails the test"},
        {true, false, -1, {{184, 0, 3}, {1467, 0, 2}, {190, 0, 30000}},
         {{1467, 0, 1}, {1463, 0, 600}},
         "joint, family data 2 children of order 3: one, 600 (30000 < 35000.01)"},
        {false, true, -1, {{1123, 0, 2}, {190, 0, 20000}}, {{1123, 0, 600}, {3022, 0, 1}},
         "care of 2 persons at high risk: 300 each"},
        {false, false, -1, {{1123, 0, 1}, {190, 0, 21000.01}}, {{1123, 0, 0}},
         "care of persons above the income limit"},
        {false, false, -1, {{1124, 0, 1000}, {48, 0, 1500}}, {{1097, 0, 1000}, {1124, 0, 150}},
         "ecological donations: 20 % = 200, at most 10 % of the quota 1500"},
        {false, false, -1, {{1127, 0, 10000}}, {{1600, 0, 10000}, {1127, 0, 271.2}},
         "dwelling of victims of terrorism: 3 % of 9040"},
        {false, false, -1, {{1336, 0, 15000}, {1860, 0, 15000}, {2302, 0, 15000}, {2296, 0, 15000}},
         {{1336, 0, 3000}, {2302, 0, 15000}, {1860, 0, 3000}, {2296, 0, 15000}, {2300, 0, 3000}, {2306, 0, 3000}},
         "shares 3000 and new shares 3000, two investments: both stay (Parte 2, p. 60: incompatible only "
         "\"para las mismas inversiones\")"},
        {false, false, -1, {{1336, 0, 60000}, {1860, 0, 15000}},
         {{1336, 0, 10000}, {1860, 0, 3000}, {2306, 0, 10000}},
         "shares capped at 10000 and new shares of 3000: both stay"},
        {false, true, -1, {{1861, 0, 10000}, {190, 0, 20000}},
         {{1199, 0, 10000}, {1861, 0, 678}, {3021, 0, 1}},
         "rural dwelling at high risk: 7.5 % of 9040"},
        {false, false, -1, {{1118, 0, 6000}, {190, 0, 15000}, {1900, 0, 3}},
         {{1118, 0, 480}, {1903, 0, 480}, {1900, 0, 3}},
         "rent with box 190 = 15000: 10 % of 4800"},
        {false, false, -1, {{1118, 0, 6000}, {190, 0, 15000.01}, {1900, 0, 3}}, {{1118, 0, 0}, {1900, 0, 0}},
         "rent above the income limit"},
        {false, false, -1, {{1122, 0, 1000}, {27, 0, 20000}, {706, 0, 2000}}, {{811, 0, 1000}, {1122, 0, 30}},
         "social rent: 1000 x 2000 / 20000 = 100, 30 %"},
        {true, false, -1, {{190, 0, 20000}, {2020, 0, 150}, {710, 0, 300}},
         {{2020, 0, 0}, {710, 0, 300}, {1405, 0, 1}, {1406, 0, 3}},
         "small municipalities: 2020 doubled to 300 = 710, one of them stays (Manual práctico de Renta 2024, "
         "Parte 2, p. 71: only one of the two deductions)"},
        {true, false, -1, {{190, 0, 40000}, {2020, 0, 150}, {710, 0, 300}, {2473, 0, 1}},
         {{2020, 0, 0}, {2473, 0, 0}, {710, 0, 300}},
         "above the limit 2020 is not doubled: 150 < 300, box 710 stays"},
        {false, false, -1, {{190, 0, 20000}, {2018, 0, 75}, {3, 0, 20000}}, {{2018, 0, 75}},
         "box 2018 of a return with income stays"},
        {false, false, -1, {{190, 0, 20000}, {2018, 0, 75}}, {{2018, 0, 0}},
         "box 2018 without any income of the return"},
        {false, false, -1, {{190, 0, 40000}, {2018, 0, 75}, {3, 0, 40000}}, {{2018, 0, 0}},
         "box 2018 above 23000.01 in a later pass"},
        {false, false, 0, {{190, 0, 40000}, {2018, 0, 75}, {3, 0, 40000}}, {{2018, 0, 75}},
         "box 2018 above the limit in the first final pass stays"},
        {false, false, -1, {{1336, 0, 10000}, {2019, 0, 4000}, {2466, 0, 1}}, {{2019, 0, 4000}, {2466, 0, 1}, {1336, 0, 2000}, {2306, 0, 2000}},
         "social economy 4000 and shares of 20 % x 10000 = 2000, two investments: both stay (Parte 2, p. 74)"},
        {false, false, -1, {{246, 0, 4000.01}, {675, 0, 100}}, {{675, 0, 0}},
         "box 675 with a savings taxable base above 4000 (Parte 2, p. 71)"},
        {false, false, -1, {{38, 0, 4000.01}, {246, 0, 4000}, {675, 0, 100}}, {{675, 0, 100}},
         "box 675 with a savings taxable base of 4000: the liquidable one is not asked"},
        {false, false, -1, {{125, 0, 34999.99}, {675, 0, 100}}, {{675, 0, 100}}, "box 675 with bases below 35000"},
        {false, false, -1, {{125, 0, 35000}, {675, 0, 100}}, {{675, 0, 0}},
         "box 675 with bases of 35000: not \"inferior a\" (Parte 2, p. 71)"},
        {true, true, -1, {{32, 0, 30000}, {38, 0, 1000}}, {{3018, 0, 1200}, {3017, 0, 1}},
         "residence at high risk, a couple: 1200"},
        {false, false, -1, {{32, 0, 30000}}, {{3018, 0, 0}}, "no residence at high risk"},
        {false, false, -1, {{3358, 0, 1000}, {48, 0, 5000}}, {{3359, 0, 200}}, "Ukraine: 20 %"},
        {false, false, -1, {{3384, 0, 2}, {3385, 0, 1000}, {60, 0, 1}, {190, 0, 8000}}, {{3385, 0, 160}},
         "support lessons: 25 % = 250, at most 80 x 2 rows"},
    };
    comprobar(casos, [&](const Caso& k) {
        if (k.conjunta) conjunta();
        e.Contexto.ComunidadCalculo = Comunidad::Aragon;
        // The civil status follows the kind of return, so a joint case is always a married couple
        // and an individual one a single declarant, with no spouse whose share could halve an
        // amount.
        e.Contexto.EstadoCivilDeclarante = k.conjunta ? EstadoCivil::Casado : EstadoCivil::Soltero;
        e.Contexto.AltoRiesgoAragon = k.altoRiesgo;
        // Set before the stage runs, since the stage reads it to know which pass it is in.
        e.PeticionesRepeticion.Bandera1 = k.repeticion;
        // A return seeded with income of work (box 3): the declarant earns it.
        if (c(3) > 0) conSalarios();
        // Boxes 710 and 2020 seeded together are one child's: the first
        // newborn, the second child when no first is born in the year.
        if (c(710) > 0) e.NacidosConDiscapacidad[0] = {{1, c(710), c(710)}};
        // The stage needs the amounts child by child as well as in the box, so the seeded 2020 is
        // mirrored here as a pair: first child, second child. Box 2472 marks a first child; no
        // case above seeds it, so the amount lands in the second place. Within the income limit
        // 150 doubles to 300 and ties with box 710, which is kept.
        e.HijosMunicipiosPequenosAragon[0] = {c(2472) > 0 ? c(2020) : Moneda(), c(2472) > 0 ? Moneda() : c(2020)};
        // Aragón, Asturias and Canarias share this method, and the community argument picks the
        // rules. Modalidad::Conjunta is passed even for a single declarant; whether the return is
        // joint comes from the context prepared above, as the different income limits of the cases
        // show.
        trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, 0, Comunidad::Aragon, Modalidad::Conjunta);
    });
}

// The third child's 600 (Y = 20000, not above 21000) in an individual
// return is prorated only when the child lives with more than one taxpayer
// (DL 1/2005, art. 110-2, in the agency's 2024 manual): a parent alone keeps
// it whole.
TEST_F(Aragon, TercerHijoDeUnoODeDos) {
    // Two separate signs of a second taxpayer, a living spouse and a newborn shared with the other
    // parent. Either one halves the 600, and both together must not halve it twice: the last case
    // expects 300, not 150.
    const struct {
        bool conyugeVivo;
        double compartido;  // box 2813 of the family stage
        double esperado;
        const char* fuente;
    } casos[] = {
        {false, 0, 600, "a parent alone: 600"},
        {true, 0, 300, "a living spouse filing apart: half"},
        {false, 0.5, 300, "a newborn shared with the other parent: half"},
        {true, 0.5, 300, "both: still half, two taxpayers"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Aragon;
        // Only the spouse's existence is recorded, without calling conjunta(), so the return stays
        // individual and the spouse counts as someone filing apart.
        e.Contexto.ConyugeVivo = k.conyugeVivo;
        c(184) = 3;
        // Enters as one child and is overwritten with euros by the stage, so it has to be seeded
        // again for every case. With no minima seeded, Y is the whole 20000 and the amount before
        // sharing is 600.
        c(1463) = 1;
        c(190) = 20000;
        c(2813) = k.compartido;
        trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, 0, Comunidad::Aragon, Modalidad::Individual);
        EXPECT_EQ(c(1463), Moneda(k.esperado));
    }
}

// Textbooks of two children in the joint return, R = 15000, no large
// family, only the declarant's return showing the deduction: the joint
// return's limit of 50 a child (Manual práctico de Renta 2024, Parte 2,
// pp. 64-65), times 2 children = 100.
TEST_F(Aragon, LibrosDeTextoEnLaConjunta) {
    conjunta();
    e.Contexto.ComunidadCalculo = Comunidad::Aragon;
    e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
    // Index 1 is the declarant. The spouse's copy at index 2 is left unset, which is how the joint
    // return sees that only one of the two individual returns had the deduction.
    e.TotalesPersona[1].CopiaCasilla1780() = 100;
    c(185) = 15000;
    // The spending is set far above the limit of 100 so that the limit decides the result, and the
    // grant of 50 below is small enough to leave something to deduct.
    c(1780) = 500;
    c(1781) = 2;
    c(1782) = 50;
    trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, 0, Comunidad::Aragon, Modalidad::Conjunta);
    // The detail is given per child: 500 of books over 2 children is 250, and 50 of grants over 2
    // is 25 in box 2459.
    EXPECT_EQ(c(2458), Moneda(250));
    EXPECT_EQ(c(2460), Moneda(250));
    EXPECT_EQ(c(2459), Moneda(25));
    EXPECT_EQ(c(3578), Moneda(2));
    EXPECT_EQ(c(3579), Moneda(2));
    // The order of the two steps shows in the result. Taking the grant off first would give
    // min(450, 100) = 100; limiting first and then subtracting gives 50.
    EXPECT_EQ(c(1780), Moneda(50));  // min(500, 100) less the 50 of grants
}

// Box 2018 of the joint return in a later pass: 75 for each spouse whose
// individual return kept it.
TEST_F(Aragon, ImporteDeLaConjuntaPorConyuge) {
    conjunta();
    e.Contexto.ComunidadCalculo = Comunidad::Aragon;
    // Selects a later pass, when the individual returns have already left their results in
    // TotalesPersona for the joint return to read.
    e.PeticionesRepeticion.Bandera1 = -1;
    // What each spouse's own return kept, at index 1 for the declarant and 2 for the spouse. The
    // joint amount is built from these two figures, so they must be in place before the stage is
    // called.
    e.TotalesPersona[1].ImporteAutonomicoIndividual() = 75;
    e.TotalesPersona[2].ImporteAutonomicoIndividual() = 75;
    c(190) = 20000;
    // Deliberately different from the expected 150: the stage has to replace this amount with 75 +
    // 75, and keeping or capping it by chance would show.
    c(2018) = 500;
    trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, 0, Comunidad::Aragon, Modalidad::Conjunta);
    EXPECT_EQ(c(2018), Moneda(150));
}

// Andalucía: the rows of Autonomicas01 through the dispatcher and the final
// stage of a slot. Expected values from the edge cases of Andalucía's per-row
// and final rules, worked by hand, or from Ley 5/2021 of Andalucía as in
// force for 2024 where a case cites it; the family boxes are seeded here.
#include "AutonomicasPrueba.h"

#include "calc/common/ErrorCalculo.h"

using namespace vex;
using namespace vex::calc;

using Andalucia = calc::prueba::AutonomicasPrueba;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::Esperado;

}  // namespace

// ---------------------------------------------------------------------------
// Rows.

TEST_F(Andalucia, HijosDeLosDosConyuges) {
    // One row, named to both spouses, with two children at 200 each. The joint return (slot 0)
    // takes 2 x 200 = 400 whole, and each spouse's own return (slots 1 and 2) takes half, 200. The
    // two halves must add up to the joint amount.
    conjunta();
    trabajador->RepartirDeduccionesAutonomicas(
        ctx, calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"NumeroHijosAyudaAndalucia", 2}}),
        Modalidad::SinDefinir);
    EXPECT_EQ(c(428, 0), Moneda(400));
    EXPECT_EQ(c(428, 1), Moneda(200));
    EXPECT_EQ(c(428, 2), Moneda(200));
}

// The rent of a young tenant (factor above 0) takes box 431 and the full
// registration; of one who is not, only the landlord lines.
TEST_F(Andalucia, AlquilerSegunLaEdad) {
    // The pair of ages is the only input that changes between cases; the row stays the same. So a
    // difference in boxes 431, 1414 and 713 can come only from the age test, while 1994 and 1996
    // must not react to it.
    struct Caso {
        int edadD, edadC;
        bool deduce;
        const char* fuente;
    } casos[] = {
        {40, 30, true, "joint 40 / 30: factor 0.5"},
        {40, 40, false, "joint 40 / 40: landlord lines only"},
        {70, 40, true, "a declarant of 70 counts in Andalucía"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        // Each case needs its own state: the first leaves 6000 in box 431 and the second expects 0
        // there, which a leftover amount would spoil.
        nuevo();
        // The ages have to be in place before the row is dispatched, because the age factor is
        // applied while the row is read.
        conjunta(k.edadD, k.edadC);
        trabajador->RepartirDeduccionesAutonomicas(
            ctx,
            calc::prueba::fila({{"Contador", 5}, {"Perceptor1", QStringLiteral("1-Hijo")}, {"AlquilerAndalucia", 6000}}),
            Modalidad::SinDefinir);
        const double alquiler = k.deduce ? 6000 : 0;
        // The factor works as a switch here and does not scale the rent: the 40 / 30 couple has a
        // factor of 0.5 and still records the whole 6000. Box 713 takes the row's counter, 5,
        // under the same condition.
        EXPECT_EQ(c(431), Moneda(alquiler));
        EXPECT_EQ(c(1414), Moneda(alquiler));
        EXPECT_EQ(c(713), Moneda(k.deduce ? 5 : 0));
        EXPECT_EQ(c(1994), Moneda(5));
        EXPECT_EQ(c(1996), Moneda(6000));
        EXPECT_EQ(c(1994, 1), Moneda(0));  // a member's row: the joint return only
    }
}

TEST_F(Andalucia, CampoPorCampo) {
    conjunta();
    conSalarios();
    // Recorded before the row is dispatched, because the row rule for box 1859 reads it. With 65
    // here the box stays 0 although the row says "Sí"; the next test leaves the disability at 0
    // and expects an amount.
    e.Contexto.DiscapacidadConyuge = 65;
    // One row fills many columns at once, so the test also shows that the columns do not disturb
    // each other. The counter 8 comes back in boxes 2295, 421 and 420, and since the row names
    // both spouses, amounts are halved in slots 1 and 2: 800 of social security gives 400 in box
    // 709 of slot 1.
    const Fila f = calc::prueba::fila({{"Contador", 8},
                                 {"Perceptor1", kDeclarante},
                                 {"Perceptor2", kConyuge},
                                 {"ViviendaAndalucia", 3000},
                                 {"ViviendaProtegidaAndalucia", QStringLiteral("Sí")},
                                 {"AdqAccionesAndalucia", 1000.01},
                                 {"AdopcionInternacionalAndalucia", 1},
                                 {"SSDiscapacidadAndalucia", 800},
                                 {"DiscapacitadosAndalucia", 1},
                                 {"AyudaDomesticaAndalucia", 500},
                                 {"ConyugeDiscapacitadoAndalucia", QStringLiteral("Sí")},
                                 {"AplicaMonoParentalAndalucia", QStringLiteral("Sí")},
                                 {"DonacionEcologicaAndalucia", 300}});
    trabajador->RepartirDeduccionesAutonomicas(ctx, f, Modalidad::SinDefinir);
    const Esperado esperados[] = {
        {430, 0, 3000}, {430, 1, 1500}, {3129, 0, 0},  // held by a spouse: no joint-holding mark
        {1232, 1, 1},
        {433, 0, 1000.01}, {433, 1, 500.01}, {2295, 1, 8}, {2296, 1, 500.01}, {2299, 1, 500.01},  // 500.005 rounded
        {426, 0, 600}, {426, 2, 300}, {2454, 2, 1}, {2453, 2, 0.5},
        {709, 1, 400}, {2456, 1, 400}, {421, 1, 8},
        {423, 1, 0.5},
        // either spouse applies it (Manual práctico de Renta 2024, Parte 2, p. 48): a row of both, half each
        {419, 0, 500}, {419, 1, 250}, {419, 2, 250}, {2457, 2, 250}, {420, 2, 8},
        {1859, 0, 0}, {1859, 1, 0}, {1859, 2, 0},  // spouse disabled 65; the spouse's own return never
        {1445, 2, 1},
        {3176, 0, 300}, {3176, 1, 150},
    };
    // All the expectations run even when one fails, so the message has to carry the box and the
    // slot; without them a failure would not tell which entry of the table was wrong.
    for (const Esperado& x : esperados) EXPECT_EQ(c(x.casilla, x.slot), Moneda(x.valor)) << x.casilla << "/" << x.slot;
}

TEST_F(Andalucia, MarcasDeViviendaYConyugeDiscapacitado) {
    conjunta();
    // Perceptor1 is a child, so the row belongs to neither spouse. That is what separates this
    // test from the one before, where a row held by the couple leaves box 3129 at 0.
    const Fila f = calc::prueba::fila({{"Perceptor1", QStringLiteral("1-Hijo")},
                                 {"ViviendaAndalucia", 100},
                                 {"ConyugeDiscapacitadoAndalucia", QStringLiteral("Sí")}});
    trabajador->RepartirDeduccionesAutonomicas(ctx, f, Modalidad::SinDefinir);
    EXPECT_EQ(c(3129), Moneda(1));   // names neither spouse, spouse alive
    // The amount is 100 although the column only says "Sí": the row turns the mark into a figure
    // of its own when no disability of the spouse is on record. Compare the 0 expected above with
    // a recorded 65.
    EXPECT_EQ(c(1859), Moneda(100));  // spouse's recorded disability 0
}

TEST_F(Andalucia, UnImporteIlegibleParaElCodigo) {
    // The holder is valid, so the text "mil" in the rent column is the only thing that can stop
    // the row. It must surface as ErrorCalculo; reading it as 0 would lose a rent without a word.
    EXPECT_THROW(trabajador->RepartirDeduccionesAutonomicas(
                     ctx, calc::prueba::fila({{"Perceptor1", kDeclarante}, {"AlquilerAndalucia", QStringLiteral("mil")}}),
                     Modalidad::SinDefinir),
                 ErrorCalculo);
}

// ---------------------------------------------------------------------------
// Final stage.

namespace {

// The cases below fill this type by position, so the order of the fields is part of the table:
// {true, 0, 40, 0, 0, 0, 0, false} is a joint return in slot 0, declarant of 40, no ages or
// disabilities beyond that, no large family and no living spouse. Moving a field would change the
// cases while they still compile.
struct HogarAndalucia {
    bool conjunta = false;
    int slot = 0;
    int edadD = 40, edadC = 40, discD = 0, discC = 0;
    // 0 is no large family, 1 the general category and 2 the special one. With income within the
    // limit the cases expect 200 for category 1, and 400 split among three ascendants for category
    // 2.
    int categoriaFamiliaNumerosa = 0;
    bool conyugeVivo = true;  // of a joint return
};

}  // namespace

TEST_F(Andalucia, EtapaFinal) {
    struct Caso {
        HogarAndalucia hogar;
        // Boxes seeded before the stage runs. Which income box a case seeds matters: the dwelling,
        // birth, adoption and disability limits are tried through box 190, those of rent, large
        // family and assistance through box 185. Limits are inclusive, so cases come in pairs such
        // as 25000, which passes, and 25000.01, which does not.
        std::vector<Esperado> antes;
        // Several boxes go in as a base and come out as a deduction. Box 430 enters with 12000,
        // the base is cut to 9040 and kept in 2452, and 5 % of it, 452, replaces the 12000. Others
        // add to what they hold: box 422 starts at 50 and gains 100 for each of two persons,
        // ending at 250. Above the income limit boxes 422 and 423 are cleared, but 709 keeps its
        // 500.
        std::vector<Esperado> despues;
        const char* fuente;
    } casos[] = {
        {{true, 0, 30, 40}, {{190, 0, 30000}, {430, 0, 12000}}, {{2452, 0, 9040}, {430, 0, 452}},
         "joint 30 / 40: one young spouse is enough, the amount whole, 5 % of 9040 (Manual práctico de Renta "
         "2024, Parte 2, p. 34)"},
        {{false, 0, 40}, {{190, 0, 20000}, {430, 0, 10000}, {1232, 0, 1}}, {{2452, 0, 9040}, {430, 0, 452}, {1232, 0, 1}},
         "declarant of 40 with a protected dwelling: rule B, capped at 9040"},
        {{true, 0, 40, 0, 0, 0, 0, false}, {{190, 0, 20000}, {430, 0, 12000}}, {{2452, 0, 0}, {430, 0, 0}},
         "joint return of a single parent of 40: the parent is not young (Parte 2, p. 34)"},
        {{false, 0, 30}, {{190, 0, 25000.01}, {430, 0, 10000}, {1232, 0, 1}}, {{430, 0, 0}, {1232, 0, 0}, {2452, 0, 0}},
         "base above 25000: no dwelling"},
        {{false}, {{185, 0, 20000}, {1414, 0, 5000}, {431, 0, 5000}, {713, 0, 3}},
         {{1136, 0, 600}, {431, 0, 600}, {1428, 0, 5000}, {713, 0, 3}}, "rent 5000: 15 % of 4000"},
        {{false, 0, 40, 40, 33}, {{185, 0, 20000}, {1414, 0, 5000}, {431, 0, 5000}}, {{1136, 0, 750}, {431, 0, 750}},
         "a tenant with a disability of 33: 15 % of 5000"},
        {{false}, {{185, 0, 20000}, {1414, 0, 5000}, {431, 0, 5000}, {713, 0, 3}, {827, 0, 9040}},
         {{1136, 0, 600}, {431, 0, 600}, {1414, 0, 5000}, {713, 0, 3}},
         "a transitional dwelling deduction as well: both in one year (Parte 2, p. 38)"},
        {{false}, {{185, 0, 25000}, {1414, 0, 5000}, {431, 0, 5000}}, {{1136, 0, 600}, {431, 0, 600}},
         "rent with income of exactly 25000: not above it (Ley 5/2021, art. 10.1.a), 15 % of 4000"},
        {{false}, {{185, 0, 25000.01}, {1414, 0, 5000}, {431, 0, 5000}}, {{431, 0, 0}, {1414, 0, 0}},
         "rent with income of 25000.01: above it"},
        {{true, 0, 30, 40}, {{185, 0, 30000}, {1414, 0, 5000}, {431, 0, 5000}}, {{1136, 0, 600}, {431, 0, 600}},
         "joint rent with income of exactly 30000: not above it (art. 10.1.a)"},
        {{true, 0, 30, 40}, {{185, 0, 30000.01}, {1414, 0, 5000}, {431, 0, 5000}}, {{431, 0, 0}},
         "joint rent with income of 30000.01: above it"},
        {{false, 0, 30}, {{190, 0, 25000}, {430, 0, 10000}}, {{2452, 0, 9040}, {430, 0, 452}},
         "young dwelling with a base of exactly 25000: not above it (art. 9), 5 % of 9040"},
        {{true, 0, 40, 40, 0, 0, 2}, {{185, 0, 30000}, {2048, 0, 1}, {2050, 0, 3}}, {{775, 0, 133.3333}, {2902, 0, 1}, {2904, 0, 3}},
         "special large family, three ascendants: 400 / 3"},
        {{false, 0, 70, 0, 70}, {}, {{1150, 0, 70}, {221, 0, 1500000}}, "declarant with a disability of 70"},
        {{false, 0, 40, 0, 40}, {}, {{1150, 0, 40}, {221, 0, 1250000}}, "declarant with a disability of 40"},
        {{true, 0, 40, 40, 70}, {}, {{1150, 0, 0}, {221, 0, 0}}, "the joint return sets no exempt amount"},
        {{false}, {{190, 0, 120000}, {428, 0, 200}}, {{428, 0, 0}, {784, 0, 0}}, "births above 118800"},
        {{false}, {{190, 0, 20000}, {428, 0, 100}}, {{784, 0, 100}, {2449, 0, 0.5}, {2450, 0, 1}},
         "half a child"},
        {{false}, {{423, 0, 2}, {709, 0, 3000}, {422, 0, 50}, {5, 0, 1}}, {{709, 0, 500}, {422, 0, 250}, {423, 0, 2}},
         "assistance: 20 % capped at 500, 100 a person"},
        {{false}, {{423, 0, 2}, {709, 0, 3000}, {185, 0, 85000}}, {{422, 0, 0}, {423, 0, 0}, {709, 0, 500}},
         "assistance above 80000"},
        {{false}, {{423, 0, 2}, {709, 0, 3000}, {185, 0, 80000}}, {{422, 0, 200}, {423, 0, 2}},
         "assistance with income of exactly 80000: not above the limit it shares with art. 12"},
        {{true, 0, 40, 40}, {{423, 0, 2}, {709, 0, 3000}, {185, 0, 100000}}, {{422, 0, 200}, {423, 0, 2}},
         "joint assistance with income of exactly 100000: not above it"},
        {{false}, {{190, 0, 80000}, {426, 0, 600}}, {{426, 0, 600}},
         "international adoption with a base of exactly 80000: not above it (art. 12)"},
        {{false}, {{190, 0, 80000.01}, {426, 0, 600}}, {{426, 0, 0}}, "international adoption above 80000"},
        {{true, 0, 40, 40}, {{190, 0, 100000}, {426, 0, 600}}, {{426, 0, 600}},
         "joint international adoption with a base of exactly 100000: not above it"},
        {{false}, {{1143, 0, 1}}, {{423, 0, 1}, {422, 0, 100}}, "the family's persons when the rows give none"},
        {{false}, {{709, 0, 800}, {2456, 0, 800}}, {{709, 0, 0}, {2456, 0, 0}}, "social security without persons"},
        {{false}, {{433, 0, 10000}}, {{433, 0, 2000}, {2300, 0, 2000}}, "shares: 20 % of 10000 (Ley 5/2021, art. 20)"},
        {{false}, {{433, 0, 30000}}, {{433, 0, 4000}, {2300, 0, 4000}},
         "shares: 20 % of 30000 is 6000, capped at 4000 (art. 20)"},
        {{false}, {{3176, 0, 1000}}, {{3177, 0, 100}}, "ecological donations: 10 %"},
        {{false}, {{3176, 0, 2000}}, {{3177, 0, 150}}, "ecological donations: capped at 150"},
        {{false}, {{708, 0, 100}, {1445, 0, 1}, {1468, 0, 1}}, {{708, 0, 100}}, "a single parent keeps 708"},
        {{false}, {{708, 0, 100}}, {{708, 0, 0}}, "708 without the single-parent row"},
        {{false}, {{190, 0, 20000}, {427, 0, 1}}, {{427, 0, 150}}, "a taxpayer with a disability: 150"},
        {{false}, {{190, 0, 26000}, {427, 0, 1}, {784, 0, 200}}, {{427, 0, 0}, {784, 0, 0}},
         "disability and births above 25000"},
        {{false}, {{190, 0, 25000}, {427, 0, 1}}, {{427, 0, 150}}, "disability with a base of exactly 25000: 150"},
        {{false, 0, 40, 40, 0, 0, 1}, {{185, 0, 25000}, {2048, 0, 1}}, {{775, 0, 200}, {2900, 0, 1}},
         "general large family with income of exactly 25000: 200"},
        {{false, 0, 40, 40, 0, 0, 1}, {{185, 0, 25000.01}, {2048, 0, 1}}, {{775, 0, 0}},
         "general large family above 25000"},
    };
    comprobar(casos, [&](const Caso& k) {
        // An individual return takes only the declarant's age; edadC has no effect on it. A case
        // that depends on the spouse's age must therefore set conjunta.
        if (k.hogar.conjunta) conjunta(k.hogar.edadD, k.hogar.edadC);
        else e.Contexto.EdadDeclarante = k.hogar.edadD;
        // Placed after conjunta() so that this value is the one that counts. A joint return
        // without a living spouse is the single parent with children: the 40-year-old of that case
        // must not pass for a couple with a young member.
        e.Contexto.ConyugeVivo = k.hogar.conjunta && k.hogar.conyugeVivo;
        e.Contexto.DiscapacidadDeclarante = k.hogar.discD;
        e.Contexto.DiscapacidadConyuge = k.hogar.discC;
        e.Contexto.CategoriaFamiliaNumerosaCalculo = k.hogar.categoriaFamiliaNumerosa;
        // Modalidad::Conjunta is passed for individual households too. What makes a return joint
        // here is the household set up in the context: with the same arguments the rent limit is
        // 25000 for one declarant and 30000 for a couple.
        trabajador->CalcularAutonomiaAndalucia(ctx, k.hogar.slot, Comunidad::Andalucia, 0, Modalidad::Conjunta);
    });
}

// Multiple births double the amount; the detail then counts two children,
// one when the declarant is single; a municipality at risk of depopulation
// doubles the 200 of the child, not the 200 of the multiple birth: 400 + 200
// (Manual práctico de Renta 2024, Parte 2, pp. 38-39).
TEST_F(Andalucia, PartoMultipleYAltoRiesgo) {
    // The fields starting with b are expected values, each named after its box: 784 the amount,
    // 2450 the children of the detail, 3577 the mark of the municipality.
    struct Caso {
        const char* estadoCivil;
        bool altoRiesgo;
        double b784, b2450, b3577;
    } casos[] = {
        {"C", false, 400, 2, 0},
        {"S", false, 400, 1, 0},
        {"C", true, 600, 2, 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.estadoCivil);
        nuevo();
        // Box 428 comes in with 200 for one child, and this flag alone takes box 784 to 200 x 2 =
        // 400.
        e.Contexto.PartoMultiple = true;
        e.Contexto.EstadoCivilDeclarante = LeerEstadoCivil(QString::fromLatin1(k.estadoCivil));
        // The flag carries Aragón's name, but Andalucía's final stage reads it as well: setting it
        // moves box 784 from 400 to 600 and box 3577 from 0 to 1.
        e.Contexto.AltoRiesgoAragon = k.altoRiesgo;
        c(190) = 20000;
        c(428) = 200;
        trabajador->CalcularAutonomiaAndalucia(ctx, 0, Comunidad::Andalucia, 0, Modalidad::Individual);
        EXPECT_EQ(c(784), Moneda(k.b784));
        // The count stays at 2 in the third case too, where the amount is 600: the extra 200 for
        // the municipality is not taken for a third child. It also stays at 2 for the single
        // declarant, whose box 2450 drops to 1.
        EXPECT_EQ(c(2449), Moneda(2));
        EXPECT_EQ(c(2450), Moneda(k.b2450));
        EXPECT_EQ(c(3577), Moneda(k.b3577));
    }
}

// Domestic help: 20 % up to 500 (Manual práctico de Renta 2024, Parte 2,
// pp. 47-48) for parents of children with the minimum who both work, or a
// household with one of the couple of 75 or more.
TEST_F(Andalucia, AyudaDomestica) {
    // The two ways into the deduction are kept apart. The first four cases hold the spouse at 40
    // and vary work and child, so only the three conditions together give an amount; the last has
    // neither work nor child and qualifies by age alone.
    struct Caso {
        bool trabajaD, trabajaC, hijo;
        int edadC;
        double b419;
        const char* fuente;
    } casos[] = {
        {false, false, true, 40, 0, "neither works"},
        {true, false, true, 40, 0, "only one of the couple works (p. 48: ambos)"},
        {true, true, false, 40, 0, "both work, no child with the minimum"},
        {true, true, true, 40, 500, "both work, a child with the minimum: 20 % of 3000, capped at 500"},
        {false, false, false, 75, 500, "a spouse of 75 (p. 48, b)"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta(40, k.edadC);
        c(5) = 20000;
        // 20 % of 3000 is 600, above the cap, so a household that qualifies ends at exactly 500
        // and one that does not at 0. The box enters as the expense and leaves as the deduction.
        c(419) = 3000;
        if (k.hijo) c(184) = 1;
        // Work is read per member: the first index is the person, 1 or 2, and the second the
        // return, here the joint one. Paying only member 1 must leave box 419 at 0, as the second
        // case expects.
        if (k.trabajaD) e.IngresosTrabajoMiembro(1, 0) = 15000;  // the joint return's declarant
        if (k.trabajaC) e.IngresosTrabajoMiembro(2, 0) = 15000;  // and spouse
        trabajador->CalcularAutonomiaAndalucia(ctx, 0, Comunidad::Andalucia, 0, Modalidad::Conjunta);
        EXPECT_EQ(c(419), Moneda(k.b419));
    }
}

// Canarias: the rows of Autonomicas05 through the dispatcher, the donation
// items, and the Canarias rules of the final stage with their charges against
// the regional gross quota. Expected values worked by hand from the Canarias
// per-row and final rules and the amounts of DL 1/2009; the family boxes
// (127, 150, 1468, 1576, ...) are seeded here.
#include "AutonomicasPrueba.h"

#include "calc/regional/canarias/Canarias.h"

#include <tuple>

using namespace vex;
using namespace vex::calc;

using Canarias = calc::prueba::AutonomicasPrueba;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::kNadie;
using calc::prueba::kSi;
using calc::prueba::Esperado;

// Builds the row that feeds the donation items. Only the declarant holds it, so the amounts in the
// tables count in full in slot 0. The flag picks the class of item: a first-time donation is
// expected as "Z", another one as "Y", and the two carry different rates above the first 150.
Fila donativo(double importe, bool primeraVez) {
    return calc::prueba::fila({{"Perceptor1", kDeclarante},
                         {"Perceptor2", kNadie},
                         {"DonacionesSinLucroCanarias", importe},
                         {"PrimeraVezSinLucroCanarias", primeraVez ? kSi : QStringLiteral("No")}});
}

}  // namespace

// ---------------------------------------------------------------------------
// Rows of a single declarant (slot 0, share 1) or a couple.

TEST_F(Canarias, Filas) {
    struct Caso {
        // True calls conjunta(), which opens slots 0, 1 and 2, so a case can check the joint
        // return and each spouse's own. False leaves the single return that nuevo() puts in slot
        // 0.
        bool matrimonio;
        std::vector<Fila> filas;
        // comprobar() finds this member by its name: with no `despues` in the struct it checks
        // `esperado`, and with no `antes` it seeds nothing. Renaming it breaks the build of the
        // template. Only the boxes listed are checked, so a case says nothing of the others.
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {false, {calc::prueba::fila({{"Perceptor1", kDeclarante}, {"NumeroDiasAcogimientoCanarias", 183}})},
         {{1575, 0, 165}, {2565, 0, 1}, {2566, 0, 1}}, "fostering 183 days: 330 x 183 / 366"},
        {false, {calc::prueba::fila({{"Perceptor1", kDeclarante}, {"NumeroDiasAcogimientoCanarias", 400}})},
         {{1575, 0, 330}}, "400 days count as 366"},
        {false,
         {calc::prueba::fila({{"Perceptor1", kDeclarante}, {"PorcentajeDonacionCanarias", 1}, {"NumeroDonatariosCanarias", 1},
                        {"DonacionMetalicoCanarias", 30000}})},
         {{1473, 0, 240}, {2554, 0, 30000}}, "30000 to one descendant at 1 %: 300 above the limit 240"},
        {true,
         {calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"HijosCanarias", 2},
                        {"NumeroOrdenCanarias", 3}})},
         {{1474, 0, 1326}, {1474, 1, 663}, {2547, 1, 0.5}, {2548, 1, 0.5}, {2549, 1, 0.5}},
         "two children from order 3: 530 + 796 = 1326 x share"},
        {true,
         {calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"GastosEnfermedadCanarias", 300}})},
         {{1578, 1, 150}, {3443, 1, 150}, {3433, 0, 2}, {3435, 0, 300}},
         "illness, share 0.5: each spouse's half in his own slot, the whole jointly (a couple's expense in "
         "gananciales, the agency's 2024 manual, Parte 2, p. 194); letter I gives person code 2"},
        {true,
         {calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge},
                        {"DesempleadosCanarias", QStringLiteral("C-Cónyuge")}})},
         {{1713, 0, 120}, {1713, 1, 0}, {1713, 2, 120}}, "unemployment of the spouse: joint and spouse's return"},
        {true,
         {calc::prueba::fila({{"Perceptor1", QStringLiteral("1-Hijo")}, {"AlquilerCanarias", 1000.01}})},
         {{714, 0, 1000.01}, {1414, 0, 1000.01}}, "rent without holders in the joint slot"},
        {true,
         {calc::prueba::fila({{"Perceptor1", kDeclarante},
                        {"Perceptor2", kConyuge},
                        {"Donaciones50000Canarias", 100},
                        {"Donaciones3000Canarias", 200},
                        {"DonacionEcologicaCanarias", 300},
                        {"DonacionPatrimonioCanarias", 400},
                        {"GastosInmueblesCanarias", 500},
                        {"EstudiosFueraCanarias", 2},
                        {"ContribuyenteCanarias", 1},
                        {"MinusvalidoCanarias", 2}})},
         {{1572, 1, 50}, {1569, 1, 100}, {1170, 1, 150}, {1171, 1, 200}, {1172, 1, 250}, {1173, 1, 1}, {1475, 1, 1},
          {1532, 1, 2}, {1572, 0, 100}, {1475, 0, 1}},
         "plain items, share 0.5: half of each amount and of the students; taxpayers and disabled whole"},
    };
    // The household must exist before the rows are shared out, because the slots that receive a
    // part depend on it: 300 of illness expenses for a couple give 300 in slot 0 and 150 in slot
    // 1.
    comprobar(casos, [&](const Caso& k) {
        if (k.matrimonio) conjunta();
        // Here `Canarias` is just another name for the common fixture, with no nuevo() of its own,
        // and the common one sets Andalucia. The community therefore has to be set again after
        // each reset, or the dispatcher would run with the wrong one.
        e.Contexto.ComunidadCalculo = Comunidad::Canarias;
        // The modality stays Individual even for a couple, and the joint slot is still expected to
        // be filled.
        for (const Fila& f : k.filas) trabajador->RepartirDeduccionesAutonomicas(ctx, f, Modalidad::Individual);
    });
}

// The rent belongs to the couple even though neither holder column names anyone: it is split
// between the totals of the declarant (index 1) and of the spouse (index 2).
TEST_F(Canarias, AlquilerSinTitularesEnLaConjunta) {
    conjunta();
    e.Contexto.ComunidadCalculo = Comunidad::Canarias;
    trabajador->RepartirDeduccionesAutonomicas(
        ctx, calc::prueba::fila({{"Perceptor1", kNadie}, {"Perceptor2", kNadie}, {"AlquilerCanarias", 1000.01}}),
        Modalidad::Conjunta);
    // Each half is rounded on its own, so the two add up to 1000.02, one cent more than the rent
    // of the row. A change that gives the spouse the remainder instead would leave 500.00 in one
    // of them and fail here.
    EXPECT_EQ(e.TotalesPersona[1].AlquilerPersona, Moneda(500.01));  // Redondear2(500.005)
    EXPECT_EQ(e.TotalesPersona[2].AlquilerPersona, Moneda(500.01));
}

// Where the donation items go: "Y" from row 81, "Z" from 86 and then the
// highest free row below it; no donation is left without an item.
TEST_F(Canarias, PartidasDeDonativos) {
    struct Caso {
        // The order counts: rows are dispatched as listed, and the place of an item depends on
        // those already taken. The same donations in another order may end in other rows.
        std::vector<std::pair<int, bool>> donativos;  // (amount, first time)
        // Item row, class and amount expected there. An empty class with amount 0 asks that the
        // row be free, as row 90 is after ten "Y": the tenth is added to row 89 (100 + 100 = 200)
        // and does not spill over.
        std::vector<std::tuple<int, const char*, double>> partidas;
        // At this stage box 1573 holds the sum of the amounts donated, not a deduction: nine of
        // 100 and one of 50 give 950. The final stage replaces it.
        double casilla1573;
        const char* fuente;
    } casos[] = {
        {{{100, false}, {100, false}, {100, false}, {100, false}, {100, false}, {100, false}, {100, false},
          {100, false}, {100, false}, {100, false}},
         {{81, "Y", 100}, {88, "Y", 100}, {89, "Y", 200}, {90, "", 0}},
         1000, "ten Y: the tenth joins the last Y item"},
        {{{100, false}, {100, false}, {100, false}, {100, false}, {100, false}, {100, false}, {100, false},
          {100, false}, {100, false}, {50, true}},
         {{89, "Y", 100}, {90, "Z", 50}},
         950, "nine Y fill 81 to 89: the Z takes row 90"},
        {{{10, true}, {20, true}, {30, true}, {40, true}, {50, true}, {60, false}},
         {{86, "Z", 10}, {89, "Z", 40}, {85, "Z", 50}, {81, "Y", 60}},
         210, "a fifth Z takes the highest free row below 86"},
    };
    // comprobar() only reads boxes, so this loop does its work by hand to look at the items too.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        // Without the reset, the items of the previous case would still occupy their rows and push
        // the new ones elsewhere. The state is assigned into the same `e` that `ctx` was built on,
        // so the context goes on seeing it.
        nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Canarias;
        for (const auto& [importe, primera] : k.donativos)
            trabajador->RepartirDeduccionesAutonomicas(ctx, donativo(importe, primera), Modalidad::Individual);
        for (const auto& [fila, clase, importe] : k.partidas) {
            EXPECT_EQ(e.PartidasDeduccion(fila, 0).ClasePartida, QString::fromLatin1(clase)) << fila;
            EXPECT_EQ(e.PartidasDeduccion(fila, 0).ImportePartida, Moneda(importe)) << fila;
        }
        EXPECT_EQ(c(1573), Moneda(k.casilla1573));
    }
}

// The donation deduction through the final stage: 150 at 20 %, the rest at
// 17.5 % ("Y") or 15 % ("Z"), the items above 10 % of box 167 cut from the
// last.
TEST_F(Canarias, DeduccionPorDonativos) {
    struct Caso {
        std::vector<std::pair<int, bool>> donativos;
        // Sets the ceiling of the donations: with 5000 only 500 of the 1000 donated count, while
        // 100000 and 20000 allow 10000 and 2000, far above what those cases donate.
        double casilla167;
        // The first 150 run across items. With two of 100, the first is wholly at 20 % (20) and
        // the second gives 50 at 20 % (10) and 50 at 15 % (7.5).
        double deduccion;
        const char* fuente;
    } casos[] = {
        {{{100, true}, {100, true}}, 100000, 37.5, "two Z of 100: 20 + 10 + 7.5"},
        {{{1000, true}}, 5000, 82.5, "one Z of 1000 cut to 500: 30 + 350 x 15 %"},
        {std::vector<std::pair<int, bool>>(10, {100, false}), 20000, 178.75,
         "ten Y of 100: 30 + 50 x 17.5 % + 8 x 17.5, the tenth counted"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Canarias;
        // The rows come before the final stage, which works from the items they leave. In the last
        // case row 89 carries 200, so it yields 35 and the tenth donation is not lost.
        for (const auto& [importe, primera] : k.donativos)
            trabajador->RepartirDeduccionesAutonomicas(ctx, donativo(importe, primera), Modalidad::Individual);
        // A quota of 5000 is well above the largest deduction of the table, 178.75, so the results
        // show the rates and the ceiling alone and not a cut by the quota.
        c(48) = 5000;
        c(167) = k.casilla167;
        c(185) = 20000;
        trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, 0, Comunidad::Canarias, Modalidad::Individual);
        // The same box that held the amounts donated now holds the deduction: 1000 becomes 178.75
        // in the last case.
        EXPECT_EQ(c(1573), Moneda(k.deduccion));
        EXPECT_EQ(e.PartidasDeduccion(89, 0).ClasePartida, QString());  // the items are spent
    }
}

// ---------------------------------------------------------------------------
// Final stage.

TEST_F(Canarias, EtapaFinal) {
    struct Caso {
        bool matrimonio;
        // Read only when `matrimonio` is true; the single cases leave it at 0.
        int discapacidadConyuge;
        int edad;
        // comprobar() writes these boxes before the lambda makes the household. That works because
        // conjunta() changes the context, the classes and the members but no box.
        std::vector<Esperado> antes;
        // The deductions share one quota in turn, so a result can depend on those before it: with
        // 100, births take 80, age gets the 20 left, and 1473 and 1575 end at 0. In the credit
        // insurance case, 1573 is seeded with 1000 but has no items behind it, and is expected to
        // end at 0.
        std::vector<Esperado> despues;
        const char* fuente;
    } casos[] = {
        {false, 0, 40, {{48, 0, 100}, {185, 0, 20000}, {1474, 0, 80}, {150, 0, 1}, {1473, 0, 240}, {1575, 0, 165}},
         {{1474, 0, 80}, {1475, 0, 20}, {1473, 0, 0}, {1575, 0, 0}},
         "quota 100: births 80, then 20 of the 160 of age, then nothing"},
        {false, 0, 68, {{48, 0, 3000}, {185, 0, 20000}, {150, 0, 1}, {127, 0, 1}}, {{1475, 0, 160}, {1532, 0, 400}},
         "the family counts: 160 of age, 400 of disability"},
        {false, 0, 30, {{48, 0, 3000}, {185, 0, 20000}, {714, 0, 4000}, {1414, 0, 4000}},
         {{714, 0, 760}, {1136, 0, 760}, {1428, 0, 4000}}, "rent of a 30-year-old: 24 % of 3166.67"},
        {false, 0, 45, {{48, 0, 3000}, {185, 0, 20000}, {714, 0, 4000}, {1414, 0, 4000}},
         {{714, 0, 740}}, "at 45: 24 % of 3083.33"},
        {false, 0, 30, {{48, 0, 3000}, {185, 0, 20000}, {714, 0, 1800}, {1414, 0, 1800}, {713, 0, 4}},
         {{714, 0, 0}, {1414, 0, 0}, {713, 0, 0}}, "rent below 10 % of the base: no deduction, detail cleared"},
        {true, 66, 40, {{48, 0, 3000}, {185, 0, 20000}}, {{712, 0, 1326}, {2538, 0, 1}, {2540, 0, 2}},
         "general large family, spouse with a degree of 66"},
        {true, 65, 40, {{48, 0, 3000}, {185, 0, 20000}}, {{712, 0, 1326}},
         "the same with 65, \"igual o superior al 65 por 100\" (the agency's 2024 manual)"},
        {true, 64, 40, {{48, 0, 3000}, {185, 0, 20000}}, {{712, 0, 597}}, "64 is below it"},
        {false, 0, 40, {{48, 0, 3000}, {185, 0, 20000}, {1576, 0, 133}, {1468, 0, 1}, {1445, 0, 1}},
         {{1576, 0, 133}}, "single parent: box 1576 kept"},
        {false, 0, 40, {{48, 0, 3000}, {185, 0, 20000}, {1576, 0, 133}, {1468, 0, 1}}, {{1576, 0, 0}},
         "without the single-parent row"},
        {false, 0, 40, {{48, 0, 3000}, {185, 0, 45500.01}, {1576, 0, 133}, {1468, 0, 1}, {1445, 0, 1}, {150, 0, 1}},
         {{1576, 0, 0}, {1475, 0, 0}}, "above 45500.01"},
        {false, 0, 40,
         {{48, 0, 3000}, {185, 0, 45500}, {1474, 0, 265}, {1576, 0, 133}, {1468, 0, 1}, {1445, 0, 1}, {150, 0, 1}},
         {{1474, 0, 265}, {1576, 0, 133}, {1475, 0, 160}},
         "income of exactly 45500 is not above it (the agency's 2024 manual, art. 12): all kept"},
        {true, 0, 40, {{48, 0, 3000}, {185, 0, 60500}, {1474, 0, 265}, {150, 0, 1}}, {{1474, 0, 265}, {1475, 0, 160}},
         "a household's income of exactly 60500 does not exceed it (art. 12): the birth and the age kept"},
        {true, 0, 40, {{48, 0, 3000}, {185, 0, 60500.01}, {1474, 0, 265}, {150, 0, 1}}, {{1474, 0, 0}, {1475, 0, 0}},
         "a household's income above 60500"},
        {false, 0, 40, {{48, 0, 1000}, {185, 0, 20000}, {1075, 0, 200}, {1573, 0, 1000}, {167, 0, 100000}},
         {{1075, 0, 150}, {1573, 0, 0}}, "credit insurance: 75 % capped at 150"},
    };
    comprobar(casos, [&](const Caso& k) {
        if (k.matrimonio) {
            conjunta(k.edad, 40);
            // Category 1 is the general large family. It is set for each couple, so the income
            // cases at 60500 have it as well, though they do not check box 712.
            e.Contexto.CategoriaFamiliaNumerosaCalculo = 1;
            e.Contexto.DiscapacidadConyuge = k.discapacidadConyuge;
        } else {
            e.Contexto.EdadDeclarante = k.edad;
            // A single mother whose son of 10 gives her the descendants'
            // minimum, no one else living with them.
            e.Contexto.EstadoCivilDeclarante = EstadoCivil::Soltero;
            EstadoCalculo::DescendienteConMinimo hijo;
            hijo.miembroUnidad = true;
            hijo.edad = 10;
            // The list is that of slot 0, the one calculated. The state is new in each case, so
            // the son is never added twice.
            e.CuotasMinimoDescendientes[0].push_back(hijo);
        }
        e.Contexto.ComunidadCalculo = Comunidad::Canarias;
        // Couples and single declarants pass the same modality, yet the income limit expected is
        // 60500 for the first and 45500 for the second: the difference has to come from the
        // household in the state, not from this argument.
        trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, 0, Comunidad::Canarias, Modalidad::Individual);
    });
}

// Births of the year from the family data: one child of order 1, 265.
// Shared equally only when both parents have the right and do not file
// jointly (Decreto Legislativo 1/2009, art. 10, as the agency's manual gives
// it): halved in a spouse's individual return, whole for a parent alone.
TEST_F(Canarias, NacimientosDelAno) {
    struct Caso {
        bool matrimonio;
        int slot;
        // Amount of box 1474 and count of box 2546, which move together: 265 x 0.5 = 132.5.
        double importe, cuenta;
        const char* fuente;
    } casos[] = {
        {true, 0, 265, 1, "the joint return: whole"},
        {true, 2, 132.5, 0.5, "a spouse's individual return: halved"},
        {false, 0, 265, 1, "a parent without spouse: whole"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        if (k.matrimonio) conjunta();
        e.Contexto.ComunidadCalculo = Comunidad::Canarias;
        // Each return keeps its own boxes, so the quota, the income and the family data go into
        // the slot under test. Box 1474 is not seeded: its amount has to come from the family
        // boxes 1467 and 1469.
        c(48, k.slot) = 3000;
        c(185, k.slot) = 20000;
        c(1467, k.slot) = 1;
        c(1469, k.slot) = 1;
        // The spouse's case passes Conjunta with slot 2 and still expects half, so the sharing
        // follows the return in the slot and not the modality.
        trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, k.slot, Comunidad::Canarias,
                                                            k.matrimonio ? Modalidad::Conjunta : Modalidad::Individual);
        EXPECT_EQ(c(1474, k.slot), Moneda(k.importe));
        EXPECT_EQ(c(2546, k.slot), Moneda(k.cuenta));
    }
}

// The credit insurance is limited by what the other deductions leave of the
// quota: the donation deduction counts, not the amounts donated. Quota 1000,
// one "Y" of 1000: the deduction is 30 + 850 x 17.5 % = 178.75, which leaves
// 821.25, so the insurance keeps its 150.
TEST_F(Canarias, SeguroDeCreditoTrasLosDonativos) {
    e.Contexto.ComunidadCalculo = Comunidad::Canarias;
    // The amount equals the quota on purpose: if the 1000 donated were charged instead of the
    // deduction, nothing would be left and the insurance would drop to 0.
    trabajador->RepartirDeduccionesAutonomicas(ctx, donativo(1000, false), Modalidad::Individual);
    c(48) = 1000;
    c(185) = 20000;
    // Ten per cent of this is 10000, so the donation is not cut.
    c(167) = 100000;
    // 75 % of 200 is exactly the cap of 150, so anything lower in box 1075 would mean that the
    // quota had cut it.
    c(1075) = 200;
    trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, 0, Comunidad::Canarias, Modalidad::Individual);
    EXPECT_EQ(c(1573), Moneda(178.75));
    EXPECT_EQ(c(1075), Moneda(150));
    EXPECT_EQ(c(2113), Moneda(150));
}

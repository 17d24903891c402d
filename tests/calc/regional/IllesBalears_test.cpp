// Illes Balears: the rows of Autonomicas04 through the dispatcher and the
// final stage of a slot. Expected values worked by hand from Illes Balears'
// per-row and final rules with the 2024 amounts of Decreto Legislativo 1/2014;
// the family boxes are seeded here.
#include "AutonomicasPrueba.h"

#include "calc/common/ErrorCalculo.h"

#include <functional>
#include <vector>

using namespace vex;
using namespace vex::calc;

namespace {

using Filas = std::vector<std::vector<calc::prueba::Columna>>;

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::kNadie;
using calc::prueba::kSi;
using calc::prueba::Esperado;
using Cuidado = EstadoCalculo::CuidadoBaleares;

// Fixture for both stages of the calculation. The row tests go through repartir; the final-stage
// test seeds boxes and calls CalcularAutonomiaIllesBalears itself. All of them work on the shared
// state e and the boxes read with c(box, slot), so what one call leaves is what the next one
// finds: within a case, order matters.
class IllesBalears : public calc::prueba::AutonomicasPrueba {
protected:
    // Being an override, it also runs when the base class calls nuevo, so a fresh case started
    // from there still gets this community.
    void nuevo() override {
        AutonomicasPrueba::nuevo();
        // Set after the base has prepared the state, so that nothing in that preparation can
        // replace the community.
        e.Contexto.ComunidadCalculo = Comunidad::IllesBalears;
    }
    // Dispatches one row. A single call serves the joint slot and both individual ones: the tables
    // check slots 0, 1 and 2 after it, without a call for each.
    void repartir(const std::vector<calc::prueba::Columna>& columnas) {
        // No taxation letter is given here, since a row is shared out before any return is chosen;
        // the letter comes in only with the final stage.
        trabajador->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila(columnas), Modalidad::SinDefinir);
    }
    // A row of both spouses, or of the declarant alone.
    static std::vector<calc::prueba::Columna> deAmbos(std::vector<calc::prueba::Columna> columnas) {
        // The vector is taken by value, so the holder columns are added to a copy. With both
        // spouses named, each individual slot gets half of a shared amount: 300 of languages
        // becomes 150 in slot 1.
        columnas.push_back({"Perceptor1", kDeclarante});
        columnas.push_back({"Perceptor2", kConyuge});
        return columnas;
    }
    // Counterpart of deAmbos for a single holder: the amount is not halved, so the same 300 of
    // languages stays 300 in slot 1, and births of the declarant leave 0 in slot 2.
    static std::vector<calc::prueba::Columna> delDeclarante(std::vector<calc::prueba::Columna> columnas) {
        columnas.push_back({"Perceptor1", kDeclarante});
        // The second holder is written out as nobody instead of leaving the column away, so both
        // helpers build rows with the same holder columns.
        columnas.push_back({"Perceptor2", kNadie});
        return columnas;
    }
};

}  // namespace

// Rows of a married couple: slot 0 the joint return (share 1), slot 1 the
// declarant's and slot 2 the spouse's (share 0.5 each on a row of both).
TEST_F(IllesBalears, FilasDeUnMatrimonio) {
    // One household, the rows it enters and the boxes they must leave. Each Esperado reads as box,
    // slot, value: {1443, 1, 50} is box 1443 of the declarant's own return holding 50.
    struct Caso {
        // The ages matter for the rent rows, where tenants of 70 and 68 are entitled; the other
        // cases use 40 for both.
        int edadDeclarante, edadConyuge;
        // Letter turned into the civil status by LeerEstadoCivil. It decides the marker in box
        // 3413: the same care row gives 2 with "C" and 1 with "V".
        const char* estadoCivil;
        // Moves the care of an ascendant from boxes 3399 and 3400 to 3405 and 3406, and closes the
        // adoption, letting, self-employment and disease items. The rent rows must come out the
        // same with either value.
        bool periodoCorto;
        // Empty except in the case with box 3350, which the dispatcher reads while sharing out the
        // births; it therefore has to hold its value before the row goes in.
        std::vector<Esperado> antes;  // boxes of the family stages
        // Dispatched one after another into the same state, so boxes add up over the rows. With
        // two rows of 2 disabled persons, each brings 2 x 88 = 176 and box 1478 ends at 352.
        Filas filas;
        // Zeros are checks too: {3405, 0, 0} beside {3399, 0, 1000} proves that the expense went
        // to one of the two boxes and not to both.
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {40, 40, "C", false, {}, {deAmbos({{"DonacionesMecenazgoBaleares", 100}})},
         {{1443, 0, 100}, {1443, 1, 50}, {1443, 2, 50}}, "patronage 100 of both: whole and halves"},
        {40, 40, "C", false, {},
         {deAmbos({{"MinusvalidoBaleares", 2}}), deAmbos({{"MinusvalidoBaleares", 2}})},
         {{1478, 0, 352}, {1478, 1, 352}},
         "two rows of 2 disabled persons: 88 x 4, whole in each return (manual 2024, Parte 2, p. 142)"},
        {40, 40, "C", false, {}, {deAmbos({{"MinusvalidoBalearesPsiquico", 1}})},
         {{1126, 0, 165}, {1126, 1, 165}, {1126, 2, 165}, {2521, 0, 1}, {2519, 1, 1}, {2521, 1, 1}, {2519, 2, 1},
          {2521, 2, 0}},
         "psychic disability: 165 unshared; 2521 also in the slot after the joint one"},
        {40, 40, "C", false, {}, {deAmbos({{"IdiomasBaleares", 300}, {"NumeroHijosIdiomasBaleares", 2}})},
         {{2511, 0, 300}, {2512, 0, 2}, {764, 0, 110}, {711, 0, 2}, {2511, 1, 150}, {764, 1, 55}, {711, 1, 2}},
         "languages of both: cap 110 a child jointly, 55 in an individual return"},
        {40, 40, "C", false, {}, {delDeclarante({{"IdiomasBaleares", 300}, {"NumeroHijosIdiomasBaleares", 2}})},
         {{2513, 0, 2}, {764, 0, 110}, {2511, 1, 300}, {764, 1, 110}},
         "languages of one parent: cap 110 a child (manual 2024, Parte 2, p. 130)"},
        {40, 40, "C", false, {},
         {delDeclarante({{"HijosNacidosEjercicioBaleares", 2}, {"OrdenHijosBaleares", 2}})},
         {{3263, 0, 1}, {3265, 0, 1}, {3268, 0, 2}, {3012, 0, 2200}, {3012, 1, 2200}, {3012, 2, 0}},
         "two births of the declarant from order 2: 1000 + 1200; one child in each order's box"},
        {40, 40, "C", false, {},
         {delDeclarante({{"HijosNacidosEjercicioBaleares", 3}, {"OrdenHijosBaleares", 4}})},
         {{3267, 0, 3}, {3012, 0, 4200}}, "three births from order 4: 3 x 1400, three children counted"},
        {40, 40, "C", false, {{3350, 0, 1}},
         {deAmbos({{"HijosNacidosEjercicioBaleares", 2}, {"OrdenHijosBaleares", 2}})},
         {{3012, 0, 1100}, {3268, 0, 1}, {3263, 0, 1}, {3012, 1, 1100}, {3268, 1, 1}},
         "the same births of both with box 3350 = 1: halved in the whole row; 2200 x 0.5 in the individual one"},
        {40, 40, "C", false, {},
         {deAmbos({{"HijosAdoptadosEjercicioBaleares", 2}, {"OrdenAdoptadossBaleares", 1}})},
         {{3271, 0, 1}, {3273, 0, 1}, {3278, 0, 1}, {3014, 0, 1800}, {3014, 1, 900}},
         "two adoptions from order 1: 800 + 1000, one child in each order's box"},
        {70, 68, "C", false, {}, {deAmbos({{"Contador", 5}, {"AlquilerViviendaBaleares", 6000}})},
         {{2523, 0, 1}, {1679, 0, 1}, {1863, 0, 6000}, {713, 0, 5}, {1994, 0, 5}, {1128, 0, 6000}, {1996, 0, 6000},
          {1414, 0, 6000}, {1679, 1, 1}, {1863, 1, 3000}},
         "rent of tenants of 70 and 68 without dwelling interest: entitled, full registration"},
        {70, 68, "C", true, {}, {deAmbos({{"Contador", 5}, {"AlquilerViviendaBaleares", 6000}})},
         {{2523, 0, 1}, {1679, 0, 1}, {1863, 0, 6000}, {1679, 1, 1}, {1863, 1, 3000}},
         "the same under a short tax period: the rule in force since 26-11-2023 (Ley 11/2023) holds all 2024"},
        {70, 68, "C", false, {},
         {deAmbos({{"Contador", 5}, {"AlquilerViviendaBaleares", 6000}, {"InteresesEjerActualBaleares", 500}})},
         {{3187, 0, 500}, {1679, 0, 0}, {1863, 0, 0}, {713, 0, 0}, {1994, 0, 5}, {1996, 0, 6000}},
         "the same row with interest of 500: only the landlord line"},
        {40, 40, "C", false, {},
         {deAmbos({{"InteresesEjerActualBaleares", 1000}, {"InteresesEjerAnteriorBaleares", 400}})},
         {{3187, 0, 1000}, {3188, 0, 400}, {3187, 1, 500}, {3188, 1, 200}}, "dwelling interest by year"},
        {40, 40, "C", false, {},
         {deAmbos({{"GastoELABaleares", 1000}, {"PerceptorELABaleares", QStringLiteral("4-Descendiente discapacitado")}})},
         {{3412, 0, 1000}, {3413, 0, 2}, {3412, 1, 500}, {3413, 1, 2}}, "disease care of a child, married: marker 2"},
        {40, 40, "V", false, {},
         {deAmbos({{"GastoELABaleares", 1000}, {"PerceptorELABaleares", QStringLiteral("4-Descendiente discapacitado")}})},
         {{3412, 0, 1000}, {3413, 0, 1}}, "the same for a widowed declarant: marker 1"},
        {40, 40, "C", false, {},
         {deAmbos({{"Contador", 7}, {"GastoMayores65Baleares", 1000}, {"PerceptorMayores65Baleares", QStringLiteral("2-Ascendiente")}})},
         {{3399, 0, 1000}, {3400, 0, 7}, {3399, 1, 500}, {3405, 0, 0}}, "care of an ascendant"},
        {40, 40, "C", true, {},
         {deAmbos({{"Contador", 7}, {"GastoMayores65Baleares", 1000}, {"PerceptorMayores65Baleares", QStringLiteral("2-Ascendiente")}})},
         {{3405, 0, 1000}, {3406, 0, 7}, {3405, 1, 500}, {3399, 0, 0}}, "the same under a short tax period"},
        {40, 40, "C", false, {},
         {delDeclarante({{"HijosAdoptadosEjercicioBaleares", 1},
                         {"ImporteOtrosArrendamientoBaleares", 1000},
                         {"ArrendamientoAdmBaleares", kSi},
                         {"AutoEmpleoBaleares", kSi},
                         {"DificilOcupacionBaleares", 500},
                         {"GastoELABaleares", 1000}})},
         {{3014, 0, 800}, {3395, 0, 1000}, {3396, 0, 1}, {3407, 0, 1}, {3408, 0, 1000}, {3409, 0, 500}, {3411, 0, 1000}},
         "the items closed under a short tax period, in a whole year"},
        {40, 40, "C", true, {},
         {delDeclarante({{"HijosAdoptadosEjercicioBaleares", 1},
                         {"ImporteOtrosArrendamientoBaleares", 1000},
                         {"ArrendamientoAdmBaleares", kSi},
                         {"AutoEmpleoBaleares", kSi},
                         {"DificilOcupacionBaleares", 500},
                         {"GastoELABaleares", 1000}})},
         {{3014, 0, 0}, {3395, 0, 0}, {3396, 0, 0}, {3407, 0, 0}, {3408, 0, 0}, {3409, 0, 0}, {3411, 0, 0}},
         "the same under a short tax period: no trace"},
        {40, 40, "C", false, {},
         {delDeclarante({{"DescendientesAcogidosBaleares", 600}, {"NumDiasDescendientesBaleares", 100}})},
         {{1072, 0, 600}, {1070, 0, 100}, {2531, 0, 1}}, "foster descendants of one holder"},
        {40, 40, "C", false, {}, {deAmbos({{"Contador", 3}, {"AccionesNuevasBaleares", 1000}})},
         {{1862, 0, 1000}, {2299, 0, 1000}, {2295, 0, 3}, {2296, 0, 1000}, {1862, 1, 500}}, "new shares"},
    };
    // The household, civil status and period go in before the rows, because the dispatcher decides
    // by them while it shares out each row; set afterwards they would change nothing.
    comprobar(casos, [&](const Caso& k) {
        conjunta(k.edadDeclarante, k.edadConyuge);
        // Set after conjunta so that the letter of the case is the one that stands. The widowed
        // case keeps the household of two and differs from the married one in this value alone.
        e.Contexto.EstadoCivilDeclarante = LeerEstadoCivil(QString::fromLatin1(k.estadoCivil));
        // The period flag is -1 for a short tax period and 0 for a whole year. It is written in
        // both cases, so no case depends on a value left before.
        e.Contexto.PeriodoBaleares = k.periodoCorto ? -1 : 0;
        for (const auto& f : k.filas) repartir(f);
    });
}

// The joint slot keeps each spouse's part of the interest and care rows for
// the final stage: half of each amount on a row of both, the care rows as
// persons of their own, one for each spouse.
TEST_F(IllesBalears, ImportesPorPersona) {
    conjunta();
    e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
    // One row carries interest and two kinds of care at once, to show that the kinds are kept
    // apart: the list below must hold separate entries instead of one sum of 4000.
    repartir(deAmbos({{"Contador", 9},
                      {"InteresesEjerActualBaleares", 1000},
                      {"InteresesEjerAnteriorBaleares", 400},
                      {"GastoMayores65Baleares", 1000},
                      {"PerceptorMayores65Baleares", QStringLiteral("3-Ascendiente discapacitado")},
                      {"GastoELABaleares", 3000},
                      {"PerceptorELABaleares", QStringLiteral("1-Propio contribuyente")}}));
    // Indexes 1 and 2 are the declarant and the spouse. The two years of interest stay separate,
    // 1000 / 2 = 500 and 400 / 2 = 200, as the increase is the difference between them.
    for (int p : {1, 2}) {
        const TotalPersona& t = e.TotalesPersona[p];
        EXPECT_EQ(t.ImporteAutonomico1, Moneda(500));
        EXPECT_EQ(t.ImporteAutonomico2, Moneda(200));
    }
    const std::vector<EstadoCalculo::PersonaCuidadaBaleares>& personas = e.PersonasCuidadasBaleares[0];
    // Two kinds of care by two spouses make four entries. This is an ASSERT because the loop below
    // reads up to index 3, which would be past the end of a shorter list.
    ASSERT_EQ(personas.size(), 4u);
    // Relies on the order of insertion: both spouses' entries for the older person come first (0
    // and 1), then both for the disease (2 and 3), hence the i + 2.
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(personas[i].cuidado, Cuidado::Mayores);
        EXPECT_EQ(personas[i].gasto, Moneda(500));
        EXPECT_EQ(personas[i].titulares, 1);  // an ascendant: each spouse's cap whole
        EXPECT_EQ(personas[i + 2].cuidado, Cuidado::Enfermedad);
        // Half of the 3000 spent on disease care. The number of holders is checked only for the
        // ascendant entries.
        EXPECT_EQ(personas[i + 2].gasto, Moneda(1500));
    }
    // Each individual slot takes the row's half as one person.
    for (int s : {1, 2}) {
        // Two entries here against four in the joint slot: one for each kind of care, with this
        // spouse's half only. The ASSERT guards the index 0 read next.
        ASSERT_EQ(e.PersonasCuidadasBaleares[s].size(), 2u);
        // The care of the older person comes first here too: 1000 / 2 = 500, where the disease
        // entry would give 1500.
        EXPECT_EQ(e.PersonasCuidadasBaleares[s][0].gasto, Moneda(500));
    }
}

TEST_F(IllesBalears, UnImporteIlegibleParaElCodigo) {
    // Text that is no number in an amount column must stop the calculation with ErrorCalculo;
    // counting it as zero would silently lose the deduction.
    EXPECT_THROW(repartir(delDeclarante({{"Donaciones3SectorBaleares", QStringLiteral("cien")}})), ErrorCalculo);
}

// The final stage of one slot: a declarant of 40 without spouse in slot 0, or
// a couple (joint slot 0, declarant 1, spouse 2). The income I is box 185
// (box 27 as well for the first test A); box 186 stays 0.
TEST_F(IllesBalears, EtapaFinal) {
    // One run of the final stage: state before, state after. The rows are not dispatched here, so
    // each case has to seed whatever they would have left.
    struct Caso {
        // Chooses both the household and the taxation letter. The letter follows this field and
        // not the slot, so the cases of slots 1 and 2 also run with Conjunta.
        bool conjunta;
        // The slot that is calculated. Slots 1 and 2 appear only together with a couple; a single
        // declarant uses slot 0.
        int slot;
        // The spouse of a couple is always 40, so the joint rent case at 28 shows that one young
        // spouse is enough for 20 % and the cap of 650.
        int edadDeclarante;
        bool periodoCorto;
        // Many boxes are input and result at once: 1863 enters with the rent of 6000 and leaves
        // with the deduction of 650, while 1428 keeps the 6000. Seeds and expectations may
        // therefore name the same box with different values.
        std::vector<Esperado> antes;
        std::function<void(EstadoCalculo&)> porPersona;  // per-person totals of the other slots and the rows
        std::vector<Esperado> despues;
        const char* fuente;
    } casos[] = {
        {false, 0, 40, false, {{27, 0, 33000}, {185, 0, 33000}, {1478, 0, 88}, {1593, 0, 500}, {3408, 0, 1000},
                               {764, 0, 110}, {1121, 0, 300}},
         nullptr, {{1478, 0, 88}, {1444, 0, 88}, {1593, 0, 500}, {3408, 0, 1000}, {764, 0, 110}, {1121, 0, 300}},
         "test A: I of 33000 passes (below 33000.01); 1444 = 1478 + 1126"},
        {false, 0, 40, false, {{27, 0, 33000.01}, {185, 0, 33000.01}, {1478, 0, 88}, {1593, 0, 500}, {3408, 0, 1000},
                               {764, 0, 110}, {1121, 0, 300}},
         nullptr, {{1478, 0, 0}, {1444, 0, 0}, {1593, 0, 0}, {3408, 0, 0}, {764, 0, 0}, {1121, 0, 0}},
         "test A: 33000.01 fails and clears its boxes, 1121 without a large family"},
        {false, 0, 40, false, {{27, 0, 33000}, {185, 0, 33000}, {1443, 0, 1000}}, nullptr, {{1443, 0, 150}},
         "patronage under test A (manual 2024, Parte 2, p. 139): 33000 passes, 15 % of 1000"},
        {false, 0, 40, false, {{185, 0, 52800.01}, {1443, 0, 1000}}, nullptr, {{1443, 0, 0}}, "52800.01 fails"},
        {false, 0, 40, false, {{185, 0, 33000.01}, {1443, 0, 1000}}, nullptr, {{1443, 0, 0}}, "and so does 33000.01"},
        {false, 0, 40, false, {{2511, 0, 1000}, {711, 0, 2}, {764, 0, 55}, {60, 0, 100}}, nullptr, {{764, 0, 110}},
         "languages: 15 % of 1000 = 150 capped at 2 children x 55"},
        {true, 0, 28, false, {{1679, 0, 1}, {1863, 0, 6000}},
         [](EstadoCalculo& e) { e.TotalesPersona[1].CopiaCasilla1414() = e.TotalesPersona[2].CopiaCasilla1414() = 3000; },
         {{1428, 0, 6000}, {1136, 0, 650}, {1863, 0, 650}}, "rent 6000 of a young joint household: 20 % = 1200, cap 650"},
        {true, 0, 40, false, {{1679, 0, 1}, {1863, 0, 6000}},
         [](EstadoCalculo& e) { e.TotalesPersona[1].CopiaCasilla1414() = e.TotalesPersona[2].CopiaCasilla1414() = 3000; },
         {{1136, 0, 530}, {1863, 0, 530}}, "both spouses of 40: 15 % = 900, cap 530"},
        {false, 0, 40, false, {{1071, 0, 400}}, nullptr, {{1071, 0, 41.25}, {2529, 0, 400}},
         "third sector: 25 % of at most 165 (manual 2024, Parte 2, p. 142)"},
        {false, 0, 40, false, {{1582, 0, 2}, {48, 0, 3000}, {60, 0, 1}}, nullptr, {{1582, 0, 1500}},
         "two children studying away: 3600 limited to half of 3000"},
        {false, 0, 40, true, {{1582, 0, 2}, {48, 0, 3000}, {60, 0, 1}}, nullptr, {{1582, 0, 1500}},
         "the same under a short tax period: 3600 limited to 1500"},
        // A tax period that ends early (a taxpayer who died before
        // 13-12-2024) keeps the amounts in force all year: rent 15 % up to
        // 530, or 20 % up to 650 under 30 (art. 3 bis since Ley 11/2023);
        // studies 1800 a child (art. 4 ter); interest increase up to 400 (art.
        // 3 quater), as the agency's 2024 manuals give them.
        {false, 0, 32, true, {{1679, 0, 1}, {1863, 0, 6000}, {1414, 0, 6000}}, nullptr,
         {{1428, 0, 6000}, {1136, 0, 530}, {1863, 0, 530}}, "rent 6000 at 32, short period: 900 capped at 530"},
        {false, 0, 27, true, {{1679, 0, 1}, {1863, 0, 6000}, {1414, 0, 6000}}, nullptr,
         {{1136, 0, 650}, {1863, 0, 650}}, "the same at 27: 20 % = 1200 capped at 650"},
        {false, 0, 40, true, {{1582, 0, 1}, {48, 0, 10000}, {60, 0, 1}}, nullptr, {{1582, 0, 1800}},
         "one child studying away, short period: 1800"},
        {false, 0, 40, true, {{185, 0, 32000}, {3187, 0, 1000}, {3188, 0, 500}}, nullptr, {{3189, 0, 400}},
         "interest increase of 500, short period: capped at 400"},
        {false, 0, 40, false, {{185, 0, 40000}, {3409, 0, 5000}}, nullptr, {{3410, 0, 1000}},
         "hard-to-employ 5000 at I 40000: 40 % = 2000, cap 1000"},
        {false, 0, 40, false, {{185, 0, 30000}, {3409, 0, 5000}}, nullptr, {{3410, 0, 2000}}, "at I 30000: cap 2000"},
        {false, 0, 40, false, {{185, 0, 60000}, {3409, 0, 5000}}, nullptr, {{3410, 0, 0}}, "at I 60000: cap 0"},
        {false, 0, 40, false, {{185, 0, 60000}, {48, 0, 5000}, {3012, 0, 2200}, {3014, 0, 1800}}, nullptr,
         {{3012, 0, 1100}, {3014, 0, 0}}, "births above 52800.01: half kept, adoptions lost"},
        {false, 0, 40, false, {},
         [](EstadoCalculo& e) { e.PersonasCuidadasBaleares[0] = {{Cuidado::Mayores, 2000, 1}}; },
         {{3016, 0, 660}}, "care of a disabled child held by one parent: 800 against the whole cap 660"},
        {false, 0, 40, false, {},
         [](EstadoCalculo& e) { e.PersonasCuidadasBaleares[0] = {{Cuidado::Mayores, 2000, 2}}; },
         {{3016, 0, 330}}, "the same of two: 660 / 2"},
        {true, 0, 40, false, {},
         [](EstadoCalculo& e) {
             // The cap belongs to each entry, not to the total: 40 % of 2000 is 800, cut to 660,
             // twice. One cap over the sum of 1600 would give 660 instead of 1320.
             e.PersonasCuidadasBaleares[0] = {{Cuidado::Mayores, 2000, 1}, {Cuidado::Mayores, 2000, 1}};
         },
         {{3016, 0, 1320}}, "joint return: each spouse's 2000 gives 800, capped at 660 apiece"},
        {false, 0, 40, false, {},
         [](EstadoCalculo& e) {
             // Neither entry reaches its cap: 40 % of 1500 is 600 and of 1000 is 400. A single cap
             // for the kind would cut the 1000 to 660.
             e.PersonasCuidadasBaleares[0] = {{Cuidado::Mayores, 1500, 1}, {Cuidado::Mayores, 1000, 1}};
         },
         {{3016, 0, 1000}}, "two persons of one kind, each under its own 660: 600 + 400"},
        {false, 0, 40, false, {},
         [](EstadoCalculo& e) {
             // The last field is the number of holders and divides the cap. Both entries spent
             // 4000, but the first gives 3500 and the second 1750, together 5250.
             e.PersonasCuidadasBaleares[0] = {{Cuidado::Enfermedad, 4000, 1}, {Cuidado::Enfermedad, 4000, 2}};
         },
         {{3416, 0, 5250}}, "ELA of two persons: 3500, and 3500 / 2 for one shared"},
        {false, 0, 40, true, {},
         [](EstadoCalculo& e) {
             // This kind has its own box, 3015 instead of 3016, and its own cap: 40 % of 10000 is
             // 4000, cut to 3600, and 40 % of 5000 is 2000, which stays whole.
             e.PersonasCuidadasBaleares[0] = {{Cuidado::MayoresPeriodoCorto, 10000, 1},
                                              {Cuidado::MayoresPeriodoCorto, 5000, 1}};
         },
         {{3015, 0, 5600}}, "ascendants over 65, short period: 4000 capped at 3600, and 2000"},
        {false, 0, 40, false, {{1461, 0, 100}, {32, 0, 5000}, {173, 0, 0.2}}, nullptr, {{1461, 0, 0}},
         "emergency subsidies with box 27 at 0: nothing, no division"},
        {false, 0, 40, false, {{1461, 0, 100}, {32, 0, 5000}, {27, 0, 10000}, {173, 0, 0.2}}, nullptr,
         {{1461, 0, 10}, {2532, 0, 100}}, "box 32 half of box 27: 50 x 0.2"},
        {true, 1, 40, false, {{1072, 1, 2000}, {3, 1, 1}}, nullptr, {{1072, 1, 660}, {2531, 1, 1}},
         "foster care of a married declarant whose spouse has none: 40 % = 800, cap 660 not 330"},
        {true, 1, 40, false, {{1072, 1, 2000}, {3, 1, 1}},
         [](EstadoCalculo& e) { e.TotalesPersona[2].ImporteAutonomicoIndividual() = 100; },
         {{1072, 1, 330}, {2531, 1, 2}}, "the spouse has some: cap 330"},
        {false, 0, 40, false, {{185, 0, 33000}, {3187, 0, 1000}, {3188, 0, 600}}, nullptr, {{3189, 0, 400}},
         "interest increase at I 33000, which does not exceed 33000 (manual 2024, Parte 2, p. 127)"},
        {false, 0, 40, false, {{185, 0, 33000.01}, {3187, 0, 1000}, {3188, 0, 600}}, nullptr, {{3189, 0, 0}},
         "at I 33000.01: none"},
        {false, 0, 40, false, {{185, 0, 32000}, {3187, 0, 1000}, {3188, 0, 800}}, nullptr, {{3189, 0, 200}},
         "interest 1000 against 800 the year before"},
        {true, 0, 40, false, {}, nullptr, {{221, 0, 0}}, "no exempt amount in the joint return"},
        {true, 2, 40, false, {}, nullptr, {{221, 2, 3000000}}, "wealth-tax exempt amount in the spouse's return"},
        {false, 0, 40, false, {}, nullptr, {{221, 0, 3000000}}, "and in the declarant's"},
    };
    // The seeds of antes must already be in the boxes when this runs, because box 3 is read below
    // to decide whether there is income of work.
    comprobar(casos, [&](const Caso& k) {
        // Without a couple only the declarant's age is set and no spouse is added, so the case
        // stays with slot 0.
        if (k.conjunta) conjunta(k.edadDeclarante, 40);
        else e.Contexto.EdadDeclarante = k.edadDeclarante;
        // The same in every case, single returns included, so no difference between two results of
        // this table can come from the civil status.
        e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
        e.Contexto.PeriodoBaleares = k.periodoCorto ? -1 : 0;
        // A return seeded with income of work (box 3): its person earns it.
        if (c(3, k.slot) > 0) conSalarios();
        // Runs after the household is set up, so its per-person amounts and care lists are not
        // overwritten by that step. Cases with nullptr hold an empty std::function, and calling
        // one would throw, hence the test.
        if (k.porPersona) k.porPersona(e);
        // The taxation letter: joint for a couple, individual for the single.
        trabajador->CalcularAutonomiaIllesBalears(ctx, k.slot, Comunidad::IllesBalears, 0,
                                                  k.conjunta ? Modalidad::Conjunta : Modalidad::Individual);
    });
}

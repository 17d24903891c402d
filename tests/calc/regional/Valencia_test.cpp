// Comunitat Valenciana: the rows of Autonomicas17 through the dispatcher, the
// preliminary step and the final stage of a slot. Expected values worked by
// hand from the Valencian per-row, preliminary and final rules and the
// amounts of art. 4 of Ley 13/1997 (births 300, multiple birth 246,
// adoptions 303 and 246 for the first, rent 20/25/30 % up to 800/950/1100,
// nursery 15 % up to 297, school material 110 a child, work-life balance 460
// a year, dwelling aids 112 a taxpayer, renewables 20 or 40 % of 8800, income
// factors tapering over 3000 from 27000 / 44000). The family boxes are
// seeded here.
#include "AutonomicasPrueba.h"

#include "calc/common/ErrorCalculo.h"

using namespace vex;
using namespace vex::calc;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::kNadie;
using calc::prueba::kSi;
using calc::prueba::kNo;
using calc::prueba::Casilla;

// Fixture that takes a tax household through three entry points: filas() spreads input rows over
// the numbered boxes, previo() runs the preliminary step of one slot, and final() runs its last
// stage. They all work on the shared state e, which the tests also seed and read directly, by box
// and slot with c() and by person with t(). A test may enter at any stage, provided it first seeds
// what that stage reads. Table-driven tests call nuevo() before each case, so that no box or
// per-person total carries over from the case before.
class Valencia : public calc::prueba::AutonomicasPrueba {
protected:
    // The community is set after the base call, so it holds whatever the base leaves in the
    // context. Setting it here matters for filas(), whose dispatcher call takes no community
    // argument, unlike the two stages below.
    void nuevo() override {
        calc::prueba::AutonomicasPrueba::nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Valencia;
    }
    // Rows are dispatched one by one in list order, all with the same modality letter. There is no
    // slot argument: a single call can fill the joint return and both individual ones.
    void filas(std::initializer_list<Fila> fs, const char* modalidad = "C") {
        for (const Fila& f : fs)
            trabajador->RepartirDeduccionesAutonomicas(ctx, f, ModalidadDeLetra(QString::fromLatin1(modalidad)));
    }
    // Works on one slot only, so a test that wants the preliminary result of another return of the
    // household has to call it again for that slot.
    void previo(int slot, const char* modalidad = "C") {
        trabajador->CalcularAutonomiasPrevio(ctx, slot, Comunidad::Valencia,
                                             ModalidadDeLetra(QString::fromLatin1(modalidad)));
    }
    // The name is legal because final is a keyword only in certain positions of a declaration, not
    // as a method name.
    void final(int slot, const char* modalidad = "C") {
        trabajador->CalcularAutonomiasGeneral(ctx, slot, Comunidad::Valencia, 0,
                                              ModalidadDeLetra(QString::fromLatin1(modalidad)));
    }
    // Indexed by person, not by slot: 1 is the declarant and 2 the spouse. For a declarant alone
    // the boxes are in slot 0, yet his totals are still in t(1).
    TotalPersona& t(int registro) { return e.TotalesPersona[registro]; }
};

}  // namespace

// ---------------------------------------------------------------------------
// Rows.

// Multiple birth: a "No" leaves the marker 9999 for the final stage, a later
// "Sí" writes the amount, 246 in the joint return and 123 in each
// individual one (half of it).
TEST_F(Valencia, MarcaYPartoMultiple) {
    conjunta();
    filas({calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"NacimientoMultipleValencia", kNo}})});
    // The marker is not an amount, so it is not halved: the joint return and both individual ones
    // hold the same 9999.
    for (int s : {0, 1, 2}) EXPECT_EQ(c(1510, s), Moneda(9999)) << s;
    // The state is kept between the three calls on purpose: each row has to meet what the previous
    // one left in box 1510.
    filas({calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"NacimientoMultipleValencia", kSi}})});
    EXPECT_EQ(c(1510, 0), Moneda(246));
    EXPECT_EQ(c(1510, 1), Moneda(123));
    EXPECT_EQ(c(1510, 2), Moneda(123));
    filas({calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"NacimientoMultipleValencia", kNo}})});
    EXPECT_EQ(c(1510, 0), Moneda(246));  // a later "No" keeps the amount
}

// One row of each item in a couple's three returns, held by both spouses
// (share 0.5 in each individual return).
TEST_F(Valencia, FilaDeAmbosConyuges) {
    // An entry lists just the columns of its item, as the loop adds the two holders. It checks a
    // single return, the one in its slot, so an item with different results per return needs one
    // entry for each.
    struct Caso {
        std::vector<calc::prueba::Columna> columnas;
        const char* modalidad;
        int slot;
        std::vector<Casilla> esperado;
        const char* fuente;
        bool previo = false;  // the preliminary step meets the item's limit
    } casos[] = {
        {{{"AscendientesValencia", 1000}}, "C", 0, {{1417, 1000}, {2705, 2}}, "ascendants: whole in the joint return"},
        {{{"AscendientesValencia", 1000}}, "C", 1, {{1417, 500}, {2705, 2}}, "ascendants: half in each individual"},
        {{{"AscendientesValencia", 1000}}, "C", 2, {{1417, 500}, {2705, 2}}, "ascendants: half in each individual"},
        {{{"AplicaConciliTrabaValencia", kSi}, {"MesesConciliTrabaValencia", 0}},
         "C", 0, {{2720, 12}, {751, 460}}, "no months: 12, 12 x 38.3333 = 460.00"},
        {{{"AplicaConciliTrabaValencia", kSi}, {"MesesConciliTrabaValencia", 3}, {"MesesConciliTrabaValencia02", 1}},
         "I", 1, {{2720, 3}, {751, 115}, {2733, 3}, {2734, 100}, {2735, 115}, {2722, 100}},
         "3 months: 115.00; letter I fills 2733 to 2735, February 100"},
        {{{"GuarderiaValencia", 3000}, {"DiasGuarderiaValencia", 183}}, "I", 1,
         {{1608, 74.25}, {2712, 0}, {2713, 183}, {2714, 1500}, {2715, 2}},
         "nursery: 148.5 x 0.5 = 74.25 under 15 % of 1500 = 225", true},
        {{{"GuarderiaValencia", 1000}}, "C", 0, {{1608, 150}, {2712, 2}, {2713, 366}},
         "nursery, joint, 366 days: 15 % of 1000 under 297", true},
        {{{"HijosMaterialEscolarValencia", 2}}, "C", 1, {{734, 110}, {733, 366}, {2752, 2}, {2753, 2}},
         "school material, worked out by the preliminary step: 110 x 2, half each", true},
        {{{"ViviendaValencia", 1000}}, "C", 1, {{1455, 500}, {2739, 500}}, "dwelling, declarant of 30: share 500"},
        {{{"ViviendaValencia", 1000}}, "C", 2, {{1455, 0}, {2739, 0}}, "dwelling, spouse of 40: nothing"},
        {{{"RecursosRenovablesValencia", 4000}, {"RenovablesEjercicioValencia", 2024}}, "C", 1,
         {{2978, 50}, {2974, 2000}, {2976, 2000}, {2977, 1}, {2969, 1}, {3419, 2000}, {3418, 1}, {3424, 2000}},
         "renewables of 2024 of both: 50 %, half the amount"},
        {{{"RecursosRenovablesValencia", 4000}, {"RenovablesEjercicioValencia", 2023}}, "C", 1,
         {{2814, 0}, {2980, 2000}}, "renewables of 2023: 2814 back to 0"},
        // Each holder's share of what was paid (Manual práctico de Renta
        // 2024, Parte 2, p. 550: "las cantidades satisfechas").
        {{{"TemporalDANAValencia", 900}}, "I", 1, {{3523, 2}, {3522, 450}}, "temporary aid: two holders, half each"},
        {{{"TemporalDANAValencia", 900}}, "C", 0, {{3523, 1}, {3522, 900}}, "temporary aid: joint return 1"},
        {{{"AyudasValencia", 100},
          {"EcologicaValencia", 200},
          {"BienesValencia", 300},
          {"ConservarValencia", 400},
          {"DonacionLenguaValencia", 500},
          {"ConservarSinLimiteValencia", 600},
          {"AbonoCulturalValencia", 700},
          {"DonacionesUsoComodatoValencia", 800},
          {"DedRentasArrendamientoValencia", 900},
          {"AyudasERTEValencia", 1000}},
         "C", 1,
         {{1456, 50}, {1457, 100}, {2751, 100}, {1458, 150}, {1238, 200}, {1531, 250}, {2849, 250}, {1239, 300},
          {1568, 350}, {1547, 400}, {1410, 450}, {2750, 450}, {2700, 500}},
         "aids, donations, cultural subscription, rental income, furlough aid: half of each, copies alike"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        // The ages decide the dwelling entries: the declarant of 30 gets his share of 500 and the
        // spouse of 40 gets nothing.
        conjunta(30, 40);
        // The table is read through a const reference, so the holders are added to a copy.
        std::vector<calc::prueba::Columna> columnas = k.columnas;
        columnas.push_back({"Perceptor1", kDeclarante});
        columnas.push_back({"Perceptor2", kConyuge});
        filas({calc::prueba::fila(columnas)}, k.modalidad);
        // Some limits are met only here. For the nursery with 183 days the limit is 297 x 183 /
        // 366 = 148.50, and half of it, 74.25, goes to each of two holders, being less than 15 %
        // of 1500 = 225.
        if (k.previo) previo(k.slot, k.modalidad);
        for (const Casilla& x : k.esperado) EXPECT_EQ(c(x.casilla, k.slot), Moneda(x.valor)) << x.casilla;
    }
}

// Rent of 6000 for 200 days held by a declarant of 30 in the joint return:
// the per-person rate 25 % and limit 950 x 200 / 366 = 519.13.
TEST_F(Valencia, AlquilerEnLaConjunta) {
    conjunta(30, 40);
    filas({calc::prueba::fila({{"Contador", 4},
                         {"Perceptor1", kDeclarante},
                         {"Perceptor2", kNadie},
                         {"ArrendamientoValencia", 6000},
                         {"DiasArrendamientoValencia", 200}})});
    // With nobody as second holder the whole rent belongs to the declarant. The joint return keeps
    // amount, rate and limit per person, and these are the same three totals that the joint rent
    // case of EtapaFinal seeds by hand.
    EXPECT_EQ(t(1).AlquilerPersona, Moneda(6000));
    EXPECT_EQ(t(1).PorcentajePersona, Moneda(0.25));
    EXPECT_EQ(t(1).LimiteAlquilerPersona, Moneda(519.13));
    const Casilla esperado[] = {{2742, 1}, {2743, 200}, {2744, 1}, {1294, 6000}, {1414, 6000}, {1128, 6000}};
    for (const Casilla& x : esperado) EXPECT_EQ(c(x.casilla), Moneda(x.valor)) << x.casilla;
    // A second row goes to the second detail set.
    filas({calc::prueba::fila({{"Contador", 5}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"ArrendamientoValencia", 1000}})});
    EXPECT_EQ(c(2808), Moneda(1));
    // The second row gives no number of days, and the full year of 366 is stored.
    EXPECT_EQ(c(2809), Moneda(366));
    // The second rent has a box of its own and is not added to the 6000 of the first.
    EXPECT_EQ(c(1434), Moneda(1000));
}

// Loan interest: a loan of 15 June 2023 gives 199 days to the end of 2023;
// a date that is no date stops the code naming the row and the field as the
// regional screen shows them.
TEST_F(Valencia, FechaDelPrestamo) {
    // Everything but the date is fixed, so differences between the three calls come from the date
    // alone.
    auto prestamo = [](const QString& fecha) {
        return calc::prueba::fila({{"Contador", 9},
                             {"Perceptor1", kDeclarante},
                             {"InteresesEjercicioValencia", 1000},
                             {"InteresesAnteriorValencia", 200},
                             {"FechaPrestamoValencia", fecha}});
    };
    filas({prestamo(QStringLiteral("15/06/2023"))});
    // The day of the loan itself is not counted: 15 days remain in June and July to December add
    // 184, which makes 199.
    EXPECT_EQ(c(3211), Moneda(199));
    // The row's Contador is kept beside the day count.
    EXPECT_EQ(c(3212), Moneda(9));
    EXPECT_EQ(c(3187), Moneda(1000));
    EXPECT_EQ(c(3188), Moneda(200));

    nuevo();
    filas({prestamo(QStringLiteral("01/03/2022"))});
    EXPECT_EQ(c(3211), Moneda(0));  // a loan of another year is not prorated

    nuevo();
    // The exception is caught by hand because its text is checked too; if nothing is thrown,
    // ADD_FAILURE makes the test fail.
    try {
        filas({prestamo(QStringLiteral("mediados de junio"))});
        ADD_FAILURE() << "no error";
    } catch (const ErrorCalculo& x) {
        EXPECT_EQ(x.motivo().toStdString(),
                  "En la deducción autonómica sin descripción, «Fecha del préstamo» del grupo «Comunitat Valenciana: "
                  "vivienda» de la pantalla «Deducciones Autonómicas» tiene «mediados de junio», que no es una fecha: "
                  "escriba la fecha de nuevo en esa pantalla.");
    }
}

// Health expenses in the joint return go per person and type; a type
// outside 1 to 5 stores nothing.
TEST_F(Valencia, GastosDeSaludPorTipo) {
    conjunta();
    filas({calc::prueba::fila({{"Perceptor1", kDeclarante},
                         {"Perceptor2", kConyuge},
                         {"GastoSaludValencia", 300},
                         {"TipoGastoSaludValencia", QStringLiteral("3-Salud mental")}})});
    // The digit that opens the type text is the index, here 3, and the 300 is split between the
    // two holders.
    EXPECT_EQ(t(1).GastosSaludPersona[3], Moneda(150));
    EXPECT_EQ(t(2).GastosSaludPersona[3], Moneda(150));
    // Types 1 to 5 have boxes 3294 to 3298 in the individual returns, so type 3 goes to 3293 + 3 =
    // 3296.
    EXPECT_EQ(c(3296, 1), Moneda(150));
    EXPECT_EQ(c(3299, 0), Moneda(2));

    nuevo();
    conjunta();
    filas({calc::prueba::fila({{"Perceptor1", kDeclarante}, {"GastoSaludValencia", 300}, {"TipoGastoSaludValencia", QStringLiteral("7")}})});
    // Index 0 is checked as well, so that an amount of an unknown type cannot end up there
    // unnoticed.
    for (int tipo = 0; tipo <= 5; ++tipo) EXPECT_EQ(t(1).GastosSaludPersona[tipo], Moneda(0)) << tipo;
    for (int n = 3294; n <= 3298; ++n) EXPECT_EQ(c(n, 1), Moneda(0)) << n;
}

// ---------------------------------------------------------------------------
// Preliminary step and final stage.

namespace {

// The defaults describe a declarant alone in slot 0 with letter C, which is what an empty {} means
// in the tables. The tables fill the fields by position, so a new field belongs at the end;
// inserted earlier, it would shift the values of existing cases.
struct HogarValencia {
    bool conjunta = false;
    int slot = 0;
    const char* modalidad = "C";
    // Only the loop of EtapaFinal copies this field and the next one to the context; in a case of
    // EtapaPrevia they would have no effect.
    int discD = 0;
    // In the cases below 1 is the general category and 2 the special one; 0 leaves the household
    // without either.
    int categoriaFamiliaNumerosa = 0;
    const char* estadoCivil = "";
    // Per-person totals that earlier stages leave.
    void (*totales)(EstadoCalculo&) = nullptr;
};

// Both lists refer to the slot named in hogar: antes is written there before the stage runs and
// despues is compared afterwards. Boxes that are not listed in despues are not checked.
struct Caso {
    HogarValencia hogar;
    std::vector<Casilla> antes;
    std::vector<Casilla> despues;
    const char* fuente;
};

}  // namespace

// The two income factors fall over 3000 from different starting points. F1 starts at 27000, so
// 28500 gives 1 - 1500 / 3000 = 0.5 and 10 % of 770 is 77. F2 starts at 29000, so 28500 still
// gives 1, and at 30000.01, where F1 is already 0, it gives 0.6667.
TEST_F(Valencia, EtapaPrevia) {
    // Scale Q takes 20 % of the first 150 and 25 % of the rest: 200 gives 30 + 12.50 = 42.50. The
    // donations share one limit and use it up in a fixed order, 1531 before 1238 before 1239 and
    // 1547, so changing that order would change which boxes end at 0.
    const Caso casos[] = {
        {{}, {{125, 28500}, {2701, 2000}, {3294, 500}}, {{1875, 77}, {3300, 100}},
         "S = 28500: F1 = 0.5, 10 % of min(1540 x 0.5, 2000); F2 = 1, health up to 100"},
        {{}, {{125, 30000.01}, {2701, 2000}, {2922, 1}, {3294, 500}}, {{1875, 0}, {2922, 0}, {3300, 66.67}},
         "S = 30000.01: F1 = 0; F2 = 1 - 1000.01 / 3000, 100 x F2 = 66.67"},
        {{}, {{1457, 150}, {1458, 250}}, {{1457, 30}, {1458, 55}}, "scale Q: 20 % of 150; 30 + 25 % of 100"},
        {{}, {{167, 1000}, {1531, 200}, {1238, 200}, {1239, 200}, {1547, 200}},
         {{1531, 42.5}, {1238, 20}, {1239, 0}, {1547, 0}},
         "limit 30 % of 1000 = 300: 200 (scale Q 42.5), then 100 (scale Q, its first 150 at 20 %: manual, "
         "Parte 2, p. 511), nothing left"},
        {{}, {{3187, 1000}, {3211, 180}}, {{3210, 100}}, "interest: 1000 x 180 / 360 = 500, 50 % capped at 100"},
        {{}, {{3187, 1000}, {3211, 180}, {3188, 450}}, {{3210, 25}}, "interest: (500 - 450) x 50 %"},
        {{}, {{3187, 1000}, {3211, -531}}, {{3210, 100}}, "a negative day count does not prorate: 1000"},
        {{}, {{125, 20000}, {1455, 2000}, {1456, 500}}, {{1455, 100}, {1456, 112}}, "individual: 5 %; aids up to 112"},
        {{true, 0, "C", 0, 0, "C",
          [](EstadoCalculo& e) {
              // The joint return works from the base of each person: 5 % of the declarant's 2000
              // is the 100 expected in box 1455, which is not seeded in the joint slot.
              e.TotalesPersona[1].BaseDeduccionPersona(Comunidad::Valencia) = 2000;
              // The joint box holds 500 in this case and in the next one; only the individual
              // slots tell how many spouses had an aid. Two of them give 2 x 112 = 224, one gives
              // 112.
              e.Casillas(1456, 1) = 250;
              e.Casillas(1456, 2) = 250;
          }},
         {{125, 40000}, {1456, 500}}, {{1455, 100}, {2739, 2000}, {1456, 224}, {2847, 1}},
         "joint: the declarant of 30 from his 2000; aids of both spouses up to 112 each"},
        {{true, 0, "C", 0, 0, "C", [](EstadoCalculo& e) { e.Casillas(1456, 1) = 500; }},
         {{125, 40000}, {1456, 500}}, {{1456, 112}},
         "joint: an aid of the declarant alone, 112 (manual, Parte 2, p. 498: \"112 euros por contribuyente\")"},
        {{false, 0, "C", 0, 0, "V", [](EstadoCalculo& e) { e.MesesCuidadorValencia[0] = 0xFFF; }},
         {{3342, 2000}, {3345, 1}}, {{3344, 1000}, {3348, 1}},
         "carer of a widow, a child under five every month: limit 1100, half of 2000"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        if (k.hogar.conjunta) conjunta(30, 40);
        // Set after conjunta(), so the letter of the case prevails, even when it is empty.
        e.Contexto.EstadoCivilDeclarante = LeerEstadoCivil(QString::fromLatin1(k.hogar.estadoCivil));
        // Runs after the household is set up and before the boxes of antes, which therefore win if
        // both write the same box.
        if (k.hogar.totales) k.hogar.totales(e);
        for (const Casilla& x : k.antes) c(x.casilla, k.hogar.slot) = x.valor;
        previo(k.hogar.slot, k.hogar.modalidad);
        for (const Casilla& x : k.despues) EXPECT_EQ(c(x.casilla, k.hogar.slot), Moneda(x.valor)) << x.casilla;
    }
}

// Box 354 counts children: a whole child is halved in a spouse's individual return, while 0.5 is
// already a share and is not halved again. The large family tapers differ by category and return:
// the special one falls over 4000 from 54000 in the joint return and from 31000 in an individual
// one, the general one over 3000 from 27000 in an individual return.
TEST_F(Valencia, EtapaFinal) {
    // The renewables share a base of 8800 that is used in order: 5000 from box 2967 fits whole,
    // 3800 of the 6000 in 2970 still fits, and the other 2200 goes to box 2972. At 20 % the 8800
    // gives 1760.
    const Caso casos[] = {
        {{true}, {{354, 1}}, {{1453, 300}, {2704, 1}}, "one child born: 300 in the joint return"},
        {{true, 1}, {{354, 1}}, {{1453, 150}}, "halved in a spouse's individual return"},
        {{false}, {{354, 1}}, {{1453, 300}},
         "a parent alone: 300, not halved (shared only between taxpayers who both have the right)"},
        {{false}, {{354, 0.5}}, {{1453, 150}}, "half a child: 150, not halved"},
        {{true, 2}, {{354, 0.5}}, {{1453, 150}}, "half a child in a spouse's return: 150, not halved again"},
        {{true}, {{1511, 2}, {1299, 2}}, {{1511, 606}, {2709, 2}, {2711, 2}},
         "two children with a disability born or adopted in the year, each with a brother who has one: 303 each "
         "(manual, Parte 2, p. 477: 246 only for the only one)"},
        {{false}, {{1510, 9999}}, {{1510, 0}, {2708, 0}}, "the rows' marker of no multiple birth"},
        {{true, 0, "C", 0, 2, "", [](EstadoCalculo& e) { e.TotalesPersona[1].CopiaCasilla1441() = 660; }},
         {{125, 56000}, {2967, 5000}, {2983, 2}},
         {{1441, 330}, {2968, 5000}, {1607, 1000}},
         "special large family, joint I = 56000 (manual, Parte 2, p. 480): 660 x FL, FL = 1 - 2000 / 4000; "
         "the renewables' base of 8800 has no income taper (p. 507): 5000 at 20 %"},
        {{false, 0, "I", 0, 2}, {{125, 33000}}, {{1441, 330}},
         "special large family, individual I = 33000, above the general 30000 (p. 480): 660 x (1 - 2000 / 4000)"},
        {{false, 0, "I", 0, 1}, {{125, 28500}}, {{1441, 165}},
         "general large family, individual I = 28500 (p. 480): 330 x FI, FI = 1 - 1500 / 3000"},
        {{false}, {{2967, 5000}, {2970, 6000}, {2814, 100}, {2983, 2}},
         {{2968, 5000}, {2971, 3800}, {2972, 2200}, {1607, 1760}}, "renewables: 8800 at 20 %"},
        {{true, 1, "I", 0, 0, "C"}, {{125, 20000}, {1138, 1000}, {2747, 183}, {2748, 2}}, {{1138, 56}},
         "dwelling of an activity of both spouses, both with the right (p. 503): 112 x 183 / 366"},
        {{true, 1, "I", 0, 0, "C"}, {{125, 20000}, {1138, 1000}, {2747, 183}, {2748, 1}}, {{1138, 100}},
         "dwelling of an activity of one spouse (p. 503): 10 % of 1000 under 224 x 183 / 366 = 112"},
        {{true}, {{125, 47000.01}, {354, 1}, {659, 1000}, {1417, 2}}, {{1453, 0}, {659, 0}, {1417, 0}},
         "I = 47000.01, joint: the income-limited items go"},
        {{true}, {{125, 20000}, {659, 6000}, {1417, 2}}, {{659, 1125}, {1417, 394}, {1418, 2}},
         "improvement 25 % of 4500; ascendants 2 x 197"},
        {{false, 0, "C", 65}, {}, {{221, 1000000}, {1150, 65}}, "disability 65: 1000000"},
        {{false}, {}, {{221, 500000}}, "individual return: 500000"},
        {{true, 0, "C", 0, 0, "C",
          [](EstadoCalculo& e) {
              // The joint return computes the rent from these per-person totals: the base is the
              // lower of 6000 and 950 / 0.25 = 3800, and 25 % of it gives 950.
              e.TotalesPersona[1].AlquilerPersona = 6000;
              e.TotalesPersona[1].PorcentajePersona = 0.25;
              e.TotalesPersona[1].LimiteAlquilerPersona = 950;
          }},
         {{125, 20000}, {1414, 6000}, {1294, 6000}}, {{1136, 950}, {1294, 950}, {1428, 6000}},
         "joint reading: base limit 950 / 0.25 = 3800, 25 %"},
        {{false, 0, "C", 0, 0, "",
          [](EstadoCalculo& e) {
              // conjunta() is not called for a declarant alone, so the age has to be given here.
              e.Contexto.EdadDeclarante = 30;
              // The individual case seeds a rent row instead of the per-person totals. A quarter
              // of 6000 would be 1500, so the result is the limit reduced by income, 950 x 0.5 =
              // 475.
              e.Arrendamientos[0].push_back({1294, {}, 0, 1, 6000, 366, false, PersonaFila::declarante()});
          }},
         {{125, 28500}, {1414, 6000}, {1294, 6000}}, {{1721, 475}, {1136, 475}, {1294, 475}},
         "I = 28500, a tenant of 30 whose row paid 6000 for the year: FI = 0.5 on the limit 950"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        if (k.hogar.conjunta) conjunta(30, 40);
        e.Contexto.DiscapacidadDeclarante = k.hogar.discD;
        e.Contexto.CategoriaFamiliaNumerosaCalculo = k.hogar.categoriaFamiliaNumerosa;
        e.Contexto.EstadoCivilDeclarante = LeerEstadoCivil(QString::fromLatin1(k.hogar.estadoCivil));
        // Has to follow the context assignments above, since a case may change the context here as
        // well as the totals.
        if (k.hogar.totales) k.hogar.totales(e);
        for (const Casilla& x : k.antes) c(x.casilla, k.hogar.slot) = x.valor;
        // The preliminary step is not run first; antes and totales supply what the final stage
        // reads.
        final(k.hogar.slot, k.hogar.modalidad);
        for (const Casilla& x : k.despues) EXPECT_EQ(c(x.casilla, k.hogar.slot), Moneda(x.valor)) << x.casilla;
    }
}

// The income factor of I = 28500 is kept for the nursery of the next pass,
// whose limit it scales: 297 x 0.5.
TEST_F(Valencia, FactorDeRentaParaLaGuarderia) {
    c(125) = 28500;
    final(0, "I");
    // The factor is a plain double, not a Moneda: 1 - (28500 - 27000) / 3000 = 0.5. It is stored
    // with the person, which lets it outlive the boxes.
    EXPECT_DOUBLE_EQ(t(1).CoeficienteRentaValencia, 0.5);
    // Only the box table is set up again, as for a new pass. Calling nuevo() here would also start
    // the per-person totals afresh and lose the factor under test.
    e.Casillas.dimensionar();
    filas({calc::prueba::fila({{"Perceptor1", kDeclarante}, {"GuarderiaValencia", 2000}})}, "I");
    // The limit is applied in this step, so box 1608 is checked only after it.
    previo(0, "I");
    EXPECT_EQ(c(1608), Moneda(148.5));  // 15 % of 2000 = 300, limit 148.50
}

// Castilla-La Mancha: the rows of Autonomicas07 and the final stage of a
// slot. Expected values worked by hand from Castilla-La Mancha's per-row and
// final rules (their worked cases, with the amounts of Ley 8/2013).
#include "AutonomicasPrueba.h"

#include <vector>

using namespace vex;
using namespace vex::calc;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::kNadie;
using calc::prueba::Casilla;

// Checks the two stages of the region's deductions, which share one set of numbered boxes: fila()
// sends a row to the dispatcher, which adds amounts and markers to the boxes, and final() runs the
// stage that applies rates and limits to them. c(box, slot) reads or seeds a box; in a joint
// return slot 0 is the joint one and slots 1 and 2 are the spouses. Rows add up within a case, so
// each new case needs nuevo() first, then ages, disability or conjunta(), then rows or seeded
// boxes, and final() last. The final-stage tests seed their boxes by hand and send no rows.
class CastillaLaMancha : public calc::prueba::AutonomicasPrueba {
protected:
    // Base first, region second, so that the reset of the case cannot overwrite the region.
    void nuevo() override {
        AutonomicasPrueba::nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::CastillaLaMancha;
    }
    // This member hides the free function of the same name, so the helper that builds the row
    // needs its qualified name; a plain fila(columnas) would find this method again. The modality
    // stays undefined here: the case's state and the Perceptor columns decide which slots are
    // filled.
    void fila(std::initializer_list<calc::prueba::Columna> columnas) {
        trabajador->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila(columnas), Modalidad::SinDefinir);
    }
    // C++ reserves final only in certain positions, so it is valid as a method name. The letter
    // keeps its default "I" even in joint cases; a case becomes joint through conjunta(), not
    // through this argument.
    void final(int slot, const char* letra = "I") {
        trabajador->CalcularAutonomiasGeneral(ctx, slot, Comunidad::CastillaLaMancha, 0,
                                              ModalidadDeLetra(QString::fromLatin1(letra)));
    }
};

}  // namespace

// A row of both spouses: the joint return takes it whole, each spouse half.
TEST_F(CastillaLaMancha, FilaDeLosDosConyuges) {
    struct Caso {
        const char* columna;
        double valor;
        int casilla;
        // One expected value serves both spouses, so the table only suits rows split evenly. The
        // marker 99 is the exception to halving: it is copied whole to each slot.
        double conjunta, individual;
        const char* fuente;
    } casos[] = {
        {"HijosMancha", 1, 146, 100, 50, "one child: 100 x 1, half of it"},
        {"HijosMancha", 3, 146, 900, 450, "three children: 900"},
        {"HijosMancha", 0.5, 146, 50, 25, "half a child: 100 x 0.5"},
        {"HijosMancha", 2, 146, 500, 250, "two children: 500"},
        {"HijosMancha", 1.5, 146, 0, 0, "1.5 is neither at most one, nor two, nor above two: nothing"},
        {"HijosMancha", 2.5, 146, 900, 450, "2.5 is above two: 900"},
        {"ContribuyenteMinusvalidoMancha", 2, 147, 2, 1, "the joint return counts 2, each spouse 1"},
        {"ContribuyenteMinusvalidoMancha", 1.5, 147, 2, 1, "1.5 rounds to 2"},
        {"AcogimientoMenoresMancha", 3, 698, 1700, 850, "three minors: 1100 + 600"},
        {"AcogimientoMenoresMancha", 4, 698, 2300, 1150, "four minors: 1100 + 2 x 600"},
        {"AcogimientoMayoresMancha", 1, 696, 600, 300, "600 a fostered person"},
        {"AscendientesMancha", 99, 1412, 99, 99, "the marker 99"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        // Without a fresh case the amount of one row could add to that of the row before it, as
        // several cases share box 146.
        nuevo();
        conjunta();
        fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {k.columna, k.valor}});
        EXPECT_EQ(c(k.casilla, 0), Moneda(k.conjunta));
        EXPECT_EQ(c(k.casilla, 1), Moneda(k.individual));
        EXPECT_EQ(c(k.casilla, 2), Moneda(k.individual));
    }
}

// The same row runs on both sides of the age limit for rent. At 36 its 1000 + 500 reaches box 1996
// only; at 35 each column has its own box, 1790 and 1792, and the sum of 1500 goes to 1414.
TEST_F(CastillaLaMancha, AlquilerDeJovenes) {
    // 36 is no longer young: only the landlord line and the markers.
    e.Contexto.EdadDeclarante = 36;
    fila({{"Contador", 3}, {"Perceptor1", kDeclarante}, {"AlquilerNormalMancha", 1000}, {"AlquilerIncrementadoMancha", 500}});
    EXPECT_EQ(c(1790), Moneda(0));
    EXPECT_EQ(c(1792), Moneda(0));
    EXPECT_EQ(c(1996), Moneda(1500));
    EXPECT_EQ(c(1414), Moneda(0));
    EXPECT_EQ(c(2581), Moneda(2));
    EXPECT_EQ(c(2582), Moneda(1));
    nuevo();
    // The age must be in place before the row is sent, because it is the row stage that tells
    // young tenants from the others.
    e.Contexto.EdadDeclarante = 35;
    fila({{"Contador", 3}, {"Perceptor1", kDeclarante}, {"AlquilerNormalMancha", 1000}, {"AlquilerIncrementadoMancha", 500}});
    EXPECT_EQ(c(1790), Moneda(1000));
    EXPECT_EQ(c(1792), Moneda(500));
    EXPECT_EQ(c(1414), Moneda(1500));
    // Box 713 takes the row's Contador, 3. The final stage clears it together with the rent when
    // the income is too high.
    EXPECT_EQ(c(713), Moneda(3));
}

// The other rents: every kind-1 row counts in box 2937 and the row goes on
// with its rural and interest fields; a group clears only the landlord line
// of its own row; a kind above 4 leaves only the landlord line.
TEST_F(CastillaLaMancha, RestoDeAlquileres) {
    fila({{"Contador", 1}, {"Perceptor1", kDeclarante}, {"AlquilerRestoMancha", 5000}, {"TipoAlquilerMancha", 1},
          {"TipoMunicipioHabitualMancha", 3}, {"CMuniHabitualMancha", 2001}, {"InteresesMancha", 800}});
    fila({{"Contador", 2}, {"Perceptor1", kDeclarante}, {"AlquilerRestoMancha", 3000}, {"TipoAlquilerMancha", 1}});
    // Kind-1 rents add up over rows: 5000 + 3000.
    EXPECT_EQ(c(2937), Moneda(8000));
    // At this stage box 747 holds a rate, not an amount; the final stage multiplies it by the
    // quota, so 0.25 of 1000 becomes 250.
    EXPECT_EQ(c(747), Moneda(0.25));
    EXPECT_EQ(c(2925), Moneda(1));
    EXPECT_EQ(c(3466), Moneda(2001));
    EXPECT_EQ(c(3213), Moneda(800));
    // Boxes 1994 and 1997 hold the Contador of the first and of the second row.
    EXPECT_EQ(c(1994), Moneda(1));
    EXPECT_EQ(c(1997), Moneda(2));

    fila({{"Contador", 3}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"AlquilerRestoMancha", 2000},
          {"TipoAlquilerMancha", 2}});
    // After the kind-2 row the first landlord line still has its 1 and 5000, while 1997 and 1999
    // are empty. Box 1414 sums all three rows whatever their kind: 5000 + 3000 + 2000.
    const std::vector<Casilla> grupo{{2946, 2000}, {2947, 366}, {2948, 1}, {2949, 3}, {2950, 1},
                                     {1994, 1},    {1996, 5000}, {1997, 0}, {1999, 0}, {1414, 10000}};
    for (const Casilla& k : grupo) EXPECT_EQ(c(k.casilla), Moneda(k.valor)) << "casilla " << k.casilla;

    nuevo();
    fila({{"Contador", 4}, {"Perceptor1", kDeclarante}, {"AlquilerRestoMancha", 2000}, {"TipoAlquilerMancha", 5}});
    EXPECT_EQ(c(1994), Moneda(4));
    EXPECT_EQ(c(1414), Moneda(2000));
    // An unknown kind must not leak into a group: 2937, 2946 and 2956 are where kinds 1, 2 and 4
    // put their rent in this test.
    for (int n : {2937, 2946, 2951, 2956}) EXPECT_EQ(c(n), Moneda(0)) << "casilla " << n;

    // Kind 4 only for a holder with a disability of 65 or more.
    nuevo();
    fila({{"Contador", 5}, {"Perceptor1", kDeclarante}, {"AlquilerRestoMancha", 2000}, {"TipoAlquilerMancha", 4}});
    EXPECT_EQ(c(2956), Moneda(0));
    EXPECT_EQ(c(1994), Moneda(5));
    nuevo();
    e.Contexto.DiscapacidadDeclarante = 65;
    fila({{"Contador", 5}, {"Perceptor1", kDeclarante}, {"AlquilerRestoMancha", 2000}, {"TipoAlquilerMancha", 4}});
    EXPECT_EQ(c(2956), Moneda(2000));
    // Once kind 4 is accepted the rent sits in its group, so the landlord line is emptied; without
    // the disability the line above kept Contador 5.
    EXPECT_EQ(c(1994), Moneda(0));
}

TEST_F(CastillaLaMancha, EtapaFinal) {
    struct Caso {
        bool conjunta;
        int grado;
        // A box can change meaning between the two lists: 147 goes in as a count of 1 and comes
        // out as 300, and 747 goes in as a rate and comes out as an amount. Only the boxes listed
        // in despues are compared.
        std::vector<Casilla> antes, despues;
        const char* fuente;
    } casos[] = {
        {true, 0, {{190, 36000}, {146, 100}, {1412, 150}}, {{146, 100}, {1412, 150}}, "joint 36000: below 36000.01"},
        {true, 0, {{190, 36000.01}, {146, 100}, {147, 1}, {148, 300}, {1411, 5}, {1412, 150}, {1141, 1}},
         {{146, 0}, {147, 0}, {148, 0}, {1411, 0}, {1412, 0}, {1141, 0}}, "joint 36000.01 clears the family"},
        {false, 0, {{190, 20000}, {1140, 1}}, {{147, 300}}, "the filer's own disability: 300"},
        {true, 0, {{190, 20000}, {147, 1}, {148, 300}}, {{147, 300}, {148, 300}},
         "a taxpayer's and a relative's disability in a joint return: both stay, incompatible only for one person "
         "(the agency's 2024 manual, Parte 2, pp. 230-231)"},
        {false, 0, {{48, 5000}, {1716, 10000}}, {{1716, 500}}, "research: 1500 capped at a tenth of 5000"},
        {false, 0, {{48, 5000}, {167, 20000}, {151, 1000}}, {{151, 150}}, "regional fund: 15 %"},
        {false, 0, {{48, 5000}, {167, 5000}, {151, 1000}}, {{151, 75}},
         "regional fund: a base of at most a tenth of the liquidable base, 500 (the agency's 2024 manual, Parte 2, "
         "p. 243)"},
        {false, 0, {{1414, 3030}, {1792, 3030}}, {{1792, 606}, {1136, 606}, {1428, 3030}}, "increased rent 3030: 20 %"},
        {false, 0, {{1414, 4000}, {1792, 4000}}, {{1792, 612}, {1428, 4000}}, "increased rent 4000: 20 % of 3060"},
        {false, 0, {{1414, 4000}, {1790, 4000}}, {{1790, 450}, {1792, 450}}, "normal rent: 15 % of 3000"},
        {false, 0, {{185, 12500.01}, {1414, 4000}, {1790, 4000}, {713, 2}}, {{1790, 0}, {1792, 0}, {713, 0}},
         "young rent above 12500"},
        {false, 2, {{190, 20000}, {2948, 1}, {1414, 3000}}, {{2933, 450}, {1715, 0}},
         "large family 400 against a kind-2 rent of 450"},
        {false, 2, {{190, 20000}, {2948, 1}, {1414, 3000}, {1140, 1}, {713, 2}}, {{2933, 0}, {1715, 900}, {713, 0}},
         "large family 900 against 450: the rent goes"},
        {false, 0, {{185, 8000}, {699, 2}, {697, 3000}}, {{750, 150}}, "education: 450, capped at 2 x 75"},
        {false, 0, {{2936, 20000}}, {{2936, 12000}, {2927, 1800}}, "rural dwelling: 15 % of 12000"},
        {false, 0, {{48, 1000}, {747, 0.25}}, {{747, 250}}, "rural residence: 25 % of the quota"},
        {false, 0, {{185, 30000}, {698, 1700}, {696, 600}}, {{698, 0}, {696, 0}}, "foster care above 12500"},
    };
    // comprobar has seeded the boxes of antes before it calls the lambda; the test of box 2948
    // below relies on that.
    comprobar(casos, [&](const Caso& k) {
        if (k.conjunta) conjunta();
        e.Contexto.CategoriaFamiliaNumerosaCalculo = k.grado;
        // The rows of these cases paid only a rent of kind 2: the rows' stage
        // keeps it as the kind's rent beside box 1414.
        if (c(2948) > 0) e.AlquileresClaseCastillaLaMancha[0][0] = c(1414);
        final(0);
    });
}

// Interest of the first dwelling: 150 a young spouse under the rent income
// limits, 100 above them, each on his own half of the 1000 of both.
TEST_F(CastillaLaMancha, Intereses) {
    // Young means below 40 here, not up to 35 as for the rent, so the spouse of 38 counts and the
    // one of 40 does not.
    struct Caso {
        int edadD, edadC;
        double base, esperado;
        const char* fuente;
    } casos[] = {
        {35, 38, 20000, 300, "both young, below 25000.01: 2 x 150"},
        {35, 38, 30000, 200, "both young, above it: 2 x 100"},
        {45, 38, 20000, 150, "one young: 150"},
        {45, 40, 20000, 0, "nobody below 40"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta(k.edadD, k.edadC);
        c(185) = k.base;
        // Slot 0 holds the interest of both and slots 1 and 2 each spouse's half. All three are
        // needed, because the deduction is worked out per spouse and then added up in box 3214 of
        // slot 0: 150 + 150 = 300.
        c(3213) = 1000;
        c(3213, 1) = 500;
        c(3213, 2) = 500;
        final(0);
        EXPECT_EQ(c(3214), Moneda(k.esperado));
    }
}

// The community adjustments of the transitional habitual-dwelling deduction.
// Expected values from the edge cases of the adjustments' rules and hand
// computation on them: 7.5 % state and regional of at most 9040, 10 % of at
// most 12080 with a disability, Cataluña's 9 %.
#include "AutonomicasPrueba.h"

using namespace vex;
using namespace vex::calc;

using AjustesComunidad = calc::prueba::AutonomicasPrueba;

namespace {

using calc::prueba::Casilla;

}  // namespace

TEST_F(AjustesComunidad, GruposGeneralYDeDiscapacidad) {
    struct Caso {
        Comunidad comunidad;
        std::vector<Casilla> bases;
        std::vector<Casilla> esperados;
        const char* fuente;
    } casos[] = {
        {Comunidad::Andalucia,
         {{828, 6000}},
         {{508, 450}, {1187, 450}, {68, 450}, {1188, 450}, {827, 6000}, {828, 0}, {69, 450}, {1183, 450}},
         "828 = 6000: items B 4520 and D 1480 at 7.5 %"},
        {Comunidad::Andalucia,
         {{828, 6000}, {829, 5000}},
         {{827, 9040}, {829, 0}, {1654, 228}, {1655, 228}, {68, 678}, {1188, 678}},
         "829 = 5000 as well: item E lowered to 3040 by the cap of 9040"},
        {Comunidad::IllesBalears,
         {{156, 15000}},
         {{154, 12080}, {156, 15000}, {510, 1208}, {1189, 1208}, {67, 1208}, {1190, 1208}, {69, 1208}, {1183, 1208}},
         "disability: item Q lowered to 12080 at 10 %"},
        {Comunidad::CastillaLaMancha,
         {{155, 8000}, {156, 5000}},
         {{154, 12080}, {155, 0}, {510, 1208}, {1189, 1208}},
         "items N 6040, P 1960 and Q 5000 lowered to 4080"},
        {Comunidad::Andalucia,
         {{493, 2000}, {157, 5}, {158, 5}},
         {{494, 150}, {495, 150}, {493, 2000}, {157, 0}, {158, 0}, {69, 150}, {1183, 150}},
         "rehabilitation, item H; boxes 157 and 158 emptied"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        for (const Casilla& b : k.bases) c(b.casilla) = b.valor;
        int slot = 0;
        trabajador->AjustesComunidad(ctx, slot, k.comunidad, Modalidad::Individual);
        for (const Casilla& x : k.esperados) EXPECT_EQ(c(x.casilla), Moneda(x.valor)) << x.casilla;
        // Every item is spent.
        for (int i = 1; i <= 5; ++i) EXPECT_TRUE(e.PartidasDeduccion(i, 0).ClasePartida.isEmpty()) << i;
    }
}

// Cataluña: the regime code of the slot picks the regional rate of a base of
// 1000 (state part 75): 90 at 9 %, 75 at 7.5 %.
TEST_F(AjustesComunidad, CodigoDeRegimenDeCataluna) {
    struct Caso {
        bool conjunta;
        int edad;
        double b190, b808;
        int marcaD, marcaC;
        double codigo, regional;
        const char* fuente;
    } casos[] = {
        {false, 30, 20000, 0, 99, 99, 2, 90, "declarant of 30, base 20000: code 2, 9 %"},
        {false, 30, 20000, 1, 99, 99, 2, 75, "the same with box 808 = 1: 7.5 %"},
        {false, 40, 20000, 0, 99, 99, 0, 75, "declarant of 40: no code"},
        {false, 30, 31000, 0, 99, 99, 0, 75, "base above 30000: code 0"},
        {true, 30, 20000, 0, 1, 1, 0, 75, "joint return, both marks 1: code 0"},
        {true, 30, 20000, 0, 1, 99, 2, 90, "joint return, one mark: code 2 stays"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        if (k.conjunta) conjunta(k.edad, k.edad);
        else e.Contexto.EdadDeclarante = k.edad;
        e.MarcasPersonaRepeticion = MarcasPersona{k.marcaD, k.marcaC};
        for (int r : {1, 2}) e.TotalesPersona[r].Casilla190 = 20000;
        c(190) = k.b190;
        c(808) = k.b808;
        c(828) = 1000;
        int slot = 0;
        trabajador->AjustesComunidad(ctx, slot, Comunidad::Cataluna, Modalidad::Conjunta);
        EXPECT_EQ(c(1300), Moneda(k.codigo));
        EXPECT_EQ(c(508), Moneda(75));
        EXPECT_EQ(c(1187), Moneda(k.regional));
        EXPECT_EQ(c(1188), Moneda(k.regional));
    }
}

// The declarant's own return of Cataluña with a dwelling base and no
// increased code marks the household for another pass.
TEST_F(AjustesComunidad, MarcaDeViviendaEnLaDeclaracionIndividual) {
    conjunta(40, 40);
    e.MarcasPersonaRepeticion = MarcasPersona{99, 99};
    for (int r : {1, 2}) e.TotalesPersona[r].Casilla190 = 20000;
    c(828, 1) = 1000;
    c(190, 1) = 20000;
    int slot = 1;
    trabajador->AjustesComunidad(ctx, slot, Comunidad::Cataluna, Modalidad::Conjunta);
    EXPECT_EQ(c(1300, 1), Moneda(0));
    EXPECT_EQ(e.MarcasPersonaRepeticion.Declarante, 1);
    EXPECT_EQ(e.MarcasPersonaRepeticion.Conyuge, 99);
}

// The joint return of Cataluña with the increased rate and a base above the
// cap: X = 9040 - 10000 / 2 = 4040 at 7.5 % and the other 5000 at 9 %.
TEST_F(AjustesComunidad, ConjuntaDeCatalunaRepartidaEntreLosDosTipos) {
    conjunta(30, 30);
    e.MarcasPersonaRepeticion = MarcasPersona{1, 99};
    for (int r : {1, 2}) e.TotalesPersona[r].Casilla190 = 20000;
    c(190) = 20000;
    c(828) = 10000;
    int slot = 0;
    trabajador->AjustesComunidad(ctx, slot, Comunidad::Cataluna, Modalidad::Conjunta);
    EXPECT_EQ(c(1300), Moneda(2));
    EXPECT_EQ(c(1188), Moneda(303 + 450));
    EXPECT_EQ(c(68), Moneda(678));  // 9040 x 7.5 %
}

// Below the cap, the joint return of Cataluña takes the regional parts of
// the spouses' individual returns when they differ.
TEST_F(AjustesComunidad, ConjuntaDeCatalunaConLasPartesIndividuales) {
    conjunta(40, 40);
    e.TotalesPersona[1].Casilla1188 = 120;
    e.TotalesPersona[2].Casilla1188 = 80;
    for (int r : {1, 2}) e.TotalesPersona[r].Casilla190 = 20000;
    c(828) = 2000;
    int slot = 0;
    trabajador->AjustesComunidad(ctx, slot, Comunidad::Cataluna, Modalidad::Conjunta);
    EXPECT_EQ(c(1188), Moneda(200));
    EXPECT_EQ(c(1183), Moneda(200));
}

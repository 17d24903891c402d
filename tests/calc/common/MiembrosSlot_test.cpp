#include "calc/common/EstadoCalculo.h"
#include "calc/common/MiembrosSlot.h"

#include <gtest/gtest.h>

using namespace vex;
using namespace vex::calc;

// A joint return of declarant, spouse and member 1 (positions 1 to 3): a
// listed person keeps their position, anyone else takes position 4, the
// first empty one. A mark is the same person only as its exact letter, so a
// lower-case "d" or an unknown "X" is a new person, as the letters were.
TEST(MiembrosSlot, PosicionDeUnaPersonaEnLaDeclaracion) {
    const struct {
        const char* letra;
        int posicion;
    } casos[] = {
        {"D", 1}, {"C", 2}, {"1", 3}, {"2", 4}, {"d", 4}, {"X", 4},
    };
    for (const auto& k : casos) {
        EstadoCalculo e;
        e.MiembrosDeclaracion(1, 0) = PersonaFila::declarante();
        e.MiembrosDeclaracion(2, 0) = PersonaFila::conyuge();
        e.MiembrosDeclaracion(3, 0) = PersonaFila::miembro(1);
        const PersonaFila persona = PersonaFila::deLetra(QString::fromLatin1(k.letra));
        EXPECT_EQ(PosicionMiembro(e, 0, persona), k.posicion) << k.letra;
        EXPECT_EQ(e.MiembrosDeclaracion(k.posicion, 0), persona) << k.letra;
        EXPECT_TRUE(e.MiembrosDeclaracion(5, 0).vacia()) << k.letra;
        // Each slot keeps its own list.
        EXPECT_TRUE(e.MiembrosDeclaracion(1, 1).vacia()) << k.letra;
    }
}

// Seven other people fill the return: a new one gets no position and the
// list is left as it was; a listed one still finds theirs.
TEST(MiembrosSlot, DeclaracionLlena) {
    EstadoCalculo e;
    e.MiembrosDeclaracion(1, 2) = PersonaFila::declarante();
    for (int m = 2; m <= 7; ++m) e.MiembrosDeclaracion(m, 2) = PersonaFila::miembro(m);
    EXPECT_EQ(PosicionMiembro(e, 2, PersonaFila::conyuge()), 0);
    for (int m = 1; m <= 7; ++m) EXPECT_NE(e.MiembrosDeclaracion(m, 2), Persona::Conyuge) << m;
    EXPECT_EQ(PosicionMiembro(e, 2, PersonaFila::miembro(7)), 7);
}

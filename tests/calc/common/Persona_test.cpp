#include "calc/common/ErrorCalculo.h"
#include "calc/common/Persona.h"

#include <gtest/gtest.h>

using namespace vex::calc;

// The letters of the person rows and of the stored results ("D", "C", the
// member's digit; blank the joint return) read into kinds and back.
TEST(Persona, LetrasDeLasFilasIdaYVuelta) {
    const struct {
        const char* letra;
        TitularDeclaracion titular;
        const char* escrita;  // blanks are not written back
    } casos[] = {
        {"D", TitularDeclaracion::declarante(), "D"},
        {"C", TitularDeclaracion::conyuge(), "C"},
        {"3", TitularDeclaracion::miembro(3), "3"},
        {" 8 ", TitularDeclaracion::miembro(8), "8"},
        {" ", TitularDeclaracion(), ""},
        {"", TitularDeclaracion(), ""},
    };
    for (const auto& k : casos) {
        const TitularDeclaracion t = TitularDeLetra(QString::fromLatin1(k.letra));
        EXPECT_EQ(t, k.titular) << k.letra;
        EXPECT_EQ(LetraTitular(t), QString::fromLatin1(k.escrita)) << k.letra;
    }
    EXPECT_TRUE(TitularDeclaracion().conjunta());
    EXPECT_EQ(TitularDeclaracion::miembro(2), Persona::Miembro);
    EXPECT_NE(TitularDeclaracion::miembro(2), TitularDeclaracion::miembro(1));
}

// A letter that names nobody of the household stops the code, never a
// return of nobody's.
TEST(Persona, LetraDesconocidaDetieneElCodigo) {
    for (const char* letra : {"X", "0", "9", "DC", "."})
        EXPECT_THROW(TitularDeLetra(QString::fromLatin1(letra)), ParadaCalculo) << letra;
}

// The taxpayer record's taxation letter: "C" joint and "I" individual, exactly
// as written; the pass's own blank and "s" keep their kinds, and any other
// letter (the results' "S", a lower-case "c") is none of them.
TEST(Persona, LetraDeTributacionEnModalidad) {
    const struct {
        const char* letra;
        Modalidad modalidad;
    } casos[] = {
        {"C", Modalidad::Conjunta},   {"I", Modalidad::Individual}, {" ", Modalidad::SinDefinir},
        {"s", Modalidad::HijosMayores}, {"S", Modalidad::Otra},     {"c", Modalidad::Otra},
        {"X", Modalidad::Otra},
    };
    for (const auto& k : casos) EXPECT_EQ(ModalidadDeLetra(QString::fromLatin1(k.letra)), k.modalidad) << k.letra;
}

#include "calc/common/ErrorCalculo.h"
#include "calc/common/Persona.h"

#include <gtest/gtest.h>

using namespace vex;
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

// A person as rows and the run's state name one: the kind is read from the
// exact letter, never trimmed, and an unknown mark keeps its letter so that it
// is still the same person only as itself.
TEST(Persona, PersonaDeFilaGuardaSuLetra) {
    const struct {
        const char* letra;
        std::optional<Persona> persona;
        int digito;
    } casos[] = {
        {"D", Persona::Declarante, -1}, {"C", Persona::Conyuge, -1}, {"3", Persona::Miembro, 3},
        {"9", Persona::Miembro, 9},     {"0", Persona::Miembro, 0},  {" D", std::nullopt, -1},
        {"X", std::nullopt, -1},        {"10", std::nullopt, -1},    {"", std::nullopt, -1},
    };
    for (const auto& k : casos) {
        const PersonaFila p = PersonaFila::deLetra(QString::fromLatin1(k.letra));
        EXPECT_EQ(p.persona(), k.persona) << k.letra;
        EXPECT_EQ(p.digito(), k.digito) << k.letra;
        EXPECT_EQ(p.letra(), QString::fromLatin1(k.letra)) << k.letra;
    }
    EXPECT_TRUE(PersonaFila().vacia());
    EXPECT_EQ(PersonaFila::deLetra(QStringLiteral("X")), PersonaFila::deLetra(QStringLiteral("X")));
    EXPECT_FALSE(PersonaFila::deLetra(QStringLiteral("X")) == PersonaFila::deLetra(QStringLiteral("Y")));
    EXPECT_EQ(PersonaFila::de(TitularDeclaracion::miembro(4)), PersonaFila::miembro(4));
    EXPECT_EQ(PersonaFila::de(TitularDeclaracion()), PersonaFila());
    EXPECT_EQ(PersonaFila::de(Persona::Conyuge), Persona::Conyuge);
}

// The texts the holder columns store ("D-Declarante", "C-Cónyuge", a member's
// digit, "." for nobody) name their person by the first letter alone, read as
// an exact letter after any leading blanks (an exchange file can bring them):
// " D-Declarante" is the declarant, a lower-case letter is nobody known.
TEST(Persona, TextoDeColumnaTitularEnPersona) {
    const struct {
        const char* texto;
        std::optional<Persona> persona;
        int digito;
    } casos[] = {
        {"D-Declarante", Persona::Declarante, -1}, {"D", Persona::Declarante, -1},
        {"C-Cónyuge", Persona::Conyuge, -1},       {"3-Hijo", Persona::Miembro, 3},
        {".", std::nullopt, -1},                   {"", std::nullopt, -1},
        {" D", Persona::Declarante, -1},           {"d-declarante", std::nullopt, -1},
        {"X-Otro", std::nullopt, -1},              {"  C-Cónyuge", Persona::Conyuge, -1},
        {" 3-Hijo", Persona::Miembro, 3},          {" ", std::nullopt, -1},
    };
    for (const auto& k : casos) {
        const PersonaFila p = PersonaFila::deTexto(QString::fromUtf8(k.texto));
        EXPECT_EQ(p.persona(), k.persona) << k.texto;
        EXPECT_EQ(p.digito(), k.digito) << k.texto;
    }
}

// The stored taxation ("C-Conjunta", "Conjunta", "I-Individual") by its first
// letter after any leading blanks: blank is none chosen yet, any other letter
// (a lower-case one too) none of the two.
TEST(Persona, TributacionGuardadaEnModalidad) {
    const struct {
        const char* texto;
        Modalidad modalidad;
    } casos[] = {
        {"C-Conjunta", Modalidad::Conjunta},     {"Conjunta", Modalidad::Conjunta},
        {"I-Individual", Modalidad::Individual}, {"I", Modalidad::Individual},
        {"", Modalidad::SinDefinir},             {" ", Modalidad::SinDefinir},
        {".", Modalidad::Otra},                  {"c-conjunta", Modalidad::Otra},
        {" C", Modalidad::Conjunta},             {"X", Modalidad::Otra},
        {"  I-Individual", Modalidad::Individual},
    };
    for (const auto& k : casos)
        EXPECT_EQ(ModalidadDeTributacion(QString::fromLatin1(k.texto)), k.modalidad) << k.texto;
}

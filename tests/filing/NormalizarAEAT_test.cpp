// The texts reduced to the agency's characters: accents, blanks, names,
// denominations and numbers.
#include "filing/NormalizarAEAT.h"

#include "base/Normalizar.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::presentacion {

namespace {

TEST(NormalizarAEAT, AcentosYBlancos) {
    const struct {
        const char* texto;
        const char* esperado;
        const char* porque;
    } casos[] = {
        {"Peña Ángel ÿ", "PEÑA ANGEL Y", "upper case; Á (193) A, ÿ gives Ÿ (159) Y; Ñ stays"},
        {"straße", "STRABE", "ß has no capital and becomes B (223)"},
        {"çà Ð ¥ Ý", "ÇA D Y Y", "Ç stays; À (192) A, Ð (208) D, ¥ (165) and Ý (221) Y"},
        {"Ìñigo Ö 5º", "IÑIGO O 5º", "Ì (204) I, Ö (214) O; º and digits unchanged"},
    };
    for (const auto& c : casos) {
        QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(QuitarAcentos(t), QString::fromUtf8(c.esperado)) << c.porque;
        EXPECT_EQ(t, QString::fromUtf8(c.esperado)) << "the argument changes too";
    }
    EXPECT_EQ(CompactarBlancos(QStringLiteral("  a   b  c ")), QStringLiteral("a b c"));
    EXPECT_EQ(QuitarBlancos(QStringLiteral(" a b  c ")), QStringLiteral("abc"));
}

TEST(NormalizarAEAT, NombresDenominacionesYNumeros) {
    // Trimmed, accents out, the character set of each kind, blanks compacted.
    EXPECT_EQ(NormalizarNombreAEAT(QStringLiteral("  O'Brien,  José-María  Núñez 3º ")),
              QStringLiteral("O BRIEN JOSE-MARIA NUÑEZ"));  // "'" and "," blanks; digits and º dropped
    EXPECT_EQ(NormalizarDenominacionAEAT(QStringLiteral("Construcciones L'Àlba, S.L. (2024) & Cía_1")),
              QStringLiteral("CONSTRUCCIONES L ALBA, S.L. 2024 & CIA_1"));  // "'" a blank; "(" and ")" dropped
    EXPECT_EQ(NormalizarNumeroAEAT(QStringLiteral(" 12.345,67 € / 3;4:5 ")),
              QStringLiteral("12.345673;4:5"));  // digits, ".", ":" and ";" only
    EXPECT_EQ(NormalizarNombreAEAT(QStringLiteral("   ")), QString());
}

// Where the normaliser the files use and the agency's stricter two differ,
// each as its header gives its rules. NormalizarTexto: case, digits,
// ':;.,-()@/' and the apostrophe kept, accents made plain, "º" "o", "ß"
// dropped, not trimmed again. The name: upper case, A-Z, blank, "-", "Ç",
// "Ñ"; "'" and "," blanks. The denomination: the same and digits and
// ",-.:;&_"; "'" a blank. Both trimmed and their blanks compacted.
TEST(NormalizarAEAT, DondeDifiereDeNormalizarTexto) {
    const struct {
        const char* texto;
        const char* normalizado;   // NormalizarTexto
        const char* nombre;        // NormalizarNombreAEAT
        const char* denominacion;  // NormalizarDenominacionAEAT
    } casos[] = {
        {"Peña", "Peña", "PEÑA", "PEÑA"},                              // case
        {"Müller", "Muller", "MULLER", "MULLER"},                      // ü plain in both
        {"O'Neil, Ana", "O'Neil, Ana", "O NEIL ANA", "O NEIL, ANA"},   // ' and , blanks in a name
        {"Calle 5º (bajo)", "Calle 5o (bajo)", "CALLE BAJO", "CALLE 5 BAJO"},  // º, digits, brackets
        {"Tomás & Hijos_SL", "Tomas HijosSL", "TOMAS HIJOSSL", "TOMAS & HIJOS_SL"},  // & and _
        {"straße", "strae", "STRABE", "STRABE"},                       // ß dropped, or B
        {"¿ hola", " hola", "HOLA", "HOLA"},                           // trimmed again, or not
        {"x@y/z", "x@y/z", "XYZ", "XYZ"},                              // @ and /
        {"Æsir ø", "AEsir o", "SIR", "SIR"},                           // æ and ø: spelt out, or dropped
        {"Nº 1.234,5", "No 1.234,5", "N", "N 1.234,5"},                // numbers in a name
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(NormalizarTexto(texto), QString::fromUtf8(c.normalizado)) << c.texto;
        EXPECT_EQ(NormalizarNombreAEAT(texto), QString::fromUtf8(c.nombre)) << c.texto;
        EXPECT_EQ(NormalizarDenominacionAEAT(texto), QString::fromUtf8(c.denominacion)) << c.texto;
    }
}

}  // namespace

}  // namespace vex::presentacion

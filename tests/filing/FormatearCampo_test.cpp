// The two value formatters of the presentation files: one table of cases,
// run under the C locale and under the Spanish one (the decimal comma of the
// values must never come from the machine), and the numbers that do not fit
// their fixed-width field.
#include "filing/FormatearCampo.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::presentacion {

namespace {

enum class Formateador { XML, AEAT };

struct Caso {
    Formateador f;
    const char* valor;
    const char* letra;
    int longitud;
    int decimales;
    const char* esperado;
    const char* origen;  // where the expected text comes from
};

// Every expected text is worked out by hand from the formatters' rules.
const Caso kCasos[] = {
    // The formatters' own examples.
    {Formateador::XML, "1234,56", "D", 0, 0, "1234.56", "XML D: the comma becomes a point, nothing else"},
    {Formateador::AEAT, "1234,56", "D", 11, 2, "0000000123456", "11 whole digits 00000001234 + decimals 56"},
    {Formateador::AEAT, "-1234,56", "D", 11, 2, "N000000123456", "as above, first place N"},
    {Formateador::AEAT, "12", "N", 13, 0, "0000000001200", "N of 13 is D 11+2: 00000000012 + 00"},
    {Formateador::XML, "12,6", "N", 5, 0, "13", "N of 5: rounded to a whole number"},
    {Formateador::AEAT, "12,6", "N", 5, 0, "00013", "rounded 13, zeros to 5"},
    {Formateador::AEAT, "-7", "N", 5, 0, "N0007", "00007, first place N"},
    {Formateador::XML, "", "N", 13, 0, "             ", "empty: L + D blanks, 11 + 2"},
    {Formateador::XML, "", "X", 9, 0, "", "X in the XML: the value as it is, even empty"},
    {Formateador::AEAT, "Peña Muñoz, José*", "A", 20, 0, "PEÑA MUÑOZ, JOSE    ", "ñ kept, é plain, * dropped, 20"},
    {Formateador::AEAT, "12-345.67.89", "T", 9, 0, "123456789", "telephone: - and . removed"},
    {Formateador::AEAT, "abc", "P", 3, 0, "00000", "P not a number in the fixed-width file"},
    {Formateador::XML, "abc", "P", 3, 0, "0", "P not a number in the XML"},
    {Formateador::AEAT, "cualquier cosa", "A", 0, 0, "", "A with L = 0"},
    // Rounding: halves away from zero, on the decimal digits themselves.
    {Formateador::XML, "-7", "N", 5, 0, "-7", "XML N keeps the sign of a negative value"},
    {Formateador::XML, "2,5", "N", 5, 0, "3", "half rounds up"},
    {Formateador::XML, "-2,5", "N", 5, 0, "-3", "half of a negative rounds away from zero"},
    {Formateador::XML, "-0,4", "N", 5, 0, "0", "a negative that rounds to zero has no sign"},
    {Formateador::XML, "1.234,5", "N", 5, 0, "1235", "thousands points are read"},
    {Formateador::XML, "no", "N", 5, 0, "0", "XML N not a number"},
    {Formateador::XML, "no", "D", 5, 0, "0", "XML D not a number"},
    {Formateador::AEAT, "no", "N", 5, 0, "00000", "AEAT N not a number: L zeros"},
    {Formateador::AEAT, "no", "D", 5, 2, "0000000", "AEAT D not a number: L + D zeros"},
    {Formateador::AEAT, "3,149", "D", 3, 2, "00314", "decimals cut, not rounded"},
    // The XML's amounts hold two decimals: a stored amount with four is
    // rounded at the second, halves away from zero; two or fewer stay as written.
    {Formateador::XML, "1234,5678", "D", 0, 0, "1234.57", "third decimal 7 rounds 56 up to 57"},
    {Formateador::XML, "1905,125", "D", 0, 0, "1905.13", "an exact half goes away from zero (to even would be .12)"},
    {Formateador::XML, "-1905,125", "D", 0, 0, "-1905.13", "and away from zero when negative"},
    {Formateador::XML, "9,995", "D", 0, 0, "10.00", "the carry reaches the whole digits"},
    {Formateador::XML, "-0,004", "D", 0, 0, "0.00", "a negative that rounds to zero has no sign"},
    {Formateador::XML, "8158,2924", "N", 13, 0, "8158.29", "N of 13 is an amount: the same two decimals"},
    {Formateador::XML, "1234,5", "D", 0, 0, "1234.5", "one decimal stays as written"},
    {Formateador::XML, "1234", "N", 13, 0, "1234", "a whole amount stays as written"},
    {Formateador::AEAT, "3", "Z", 8, 0, "00030000", "Z is D with L - 4 whole digits and 4 decimals"},
    {Formateador::AEAT, "12", "X", 5, 0, "00012", "X in the fixed-width file is N"},
    // Percentages: pattern "00.00".
    {Formateador::XML, "5", "%", 5, 0, "05,00", "%: 05,00"},
    {Formateador::AEAT, "12,345", "%", 5, 0, "12,35", "%: 12,345 rounds to 12,35"},
    {Formateador::AEAT, "x", "%", 5, 0, "     ", "% not a number: 5 blanks"},
    {Formateador::AEAT, "5", "P", 3, 0, "500", "P of 3: second character and last two of 05,00"},
    {Formateador::AEAT, "5", "P", 5, 0, "0500", "P: first two and last two of 05,00"},
    {Formateador::AEAT, "7,5", "P1", 3, 2, "00750", "P1 3+2: 007,50 gives 007 and 50"},
    {Formateador::XML, "x", "P1", 3, 2, "00000", "P1 not a number: L + D zeros"},
    // Text letters.
    {Formateador::AEAT, "  Año 2º,ª  ", "A", 12, 0, "AÑO 2O,A    ", "ñ becomes Ñ, º o, ª a; 8 + 4 blanks"},
    {Formateador::XML, "Łódź / Ávila", "A", 14, 0, " OD   AVILA   ", "ł and ź become blanks, / is dropped; 11 + 3"},
    {Formateador::XML, "(91) 555 12 12", "T", 9, 0, "915551212", "telephone digits"},
    {Formateador::XML, "91-ABC", "T", 9, 0, "0", "telephone that is no number"},
    {Formateador::AEAT, " calle mayor ", "I", 13, 0, " CALLE MAYOR ", "I: upper case, untrimmed"},
    {Formateador::XML, " Hola ", "F", 5, 0, "hola", "any other letter: trimmed, lower case"},
};

class Formatos : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(GetParam(), QLocale::Spain)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(Formatos, TablaDeCasos) {
    for (const Caso& c : kCasos) {
        const QString valor = QString::fromUtf8(c.valor);
        const FormatoLinea letra = LeerFormatoLinea(QString::fromUtf8(c.letra));
        const QString r = c.f == Formateador::XML ? FormatearCampoXML(valor, letra, c.longitud, c.decimales)
                                                 : FormatearCampoAEAT(valor, letra, c.longitud, c.decimales);
        EXPECT_EQ(r, QString::fromUtf8(c.esperado))
            << (c.f == Formateador::XML ? "XML" : "AEAT") << "(" << c.valor << ", " << c.letra << ", " << c.longitud
            << ", " << c.decimales << "): " << c.origen;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, Formatos, ::testing::Values(QLocale::C, QLocale::Spanish));

// A number whose digits do not all fit its fixed-width field is refused:
// keeping its last digits would file another amount.
TEST(FormatosAEAT, NumeroQueNoCabeEnSuCampo) {
    const struct {
        const char* valor;
        const char* letra;
        int longitud, decimales;
    } casos[] = {
        {"123456", "N", 5, 0},         // six digits in five places
        {"-12345", "N", 5, 0},         // the sign takes the first of the five
        {"123456789012", "N", 13, 0},  // N of 13 is 11 whole digits + 2
        {"123,4", "D", 2, 2},
        {"150", "%", 5, 0},            // 150,00 has three whole digits
        {"12", "P", 3, 0},             // P of 3 holds one whole digit
        {"1234", "P1", 3, 2},
    };
    for (const auto& c : casos)
        EXPECT_THROW(FormatearCampoAEAT(QString::fromLatin1(c.valor), LeerFormatoLinea(QString::fromLatin1(c.letra)), c.longitud,
                                        c.decimales),
                     ValorNoCabe)
            << c.valor << " " << c.letra << " " << c.longitud;
    try {
        FormatearCampoAEAT(QStringLiteral("123456"), FormatoLinea::Numero, 5, 0);
    } catch (const ValorNoCabe& e) {
        EXPECT_EQ(e.mensaje(), QStringLiteral("El valor «123456» no cabe en un campo de 5 posiciones."));
    }
    // The XML has no fixed width: the same numbers go through whole.
    EXPECT_EQ(FormatearCampoXML(QStringLiteral("123456"), FormatoLinea::Numero, 5, 0), QStringLiteral("123456"));
    // Exactly full is no overflow.
    EXPECT_EQ(FormatearCampoAEAT(QStringLiteral("99999"), FormatoLinea::Numero, 5, 0), QStringLiteral("99999"));
    EXPECT_EQ(FormatearCampoAEAT(QStringLiteral("-9999"), FormatoLinea::Numero, 5, 0), QStringLiteral("N9999"));
}

}  // namespace

}  // namespace vex::presentacion

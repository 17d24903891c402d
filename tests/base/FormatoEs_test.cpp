// Spanish amount and date texts, whatever the machine's locale.
#include "base/FormatoEs.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>

using namespace vex;

namespace {
// The C library's locale with a decimal comma: code that formats or reads
// numbers through the C library instead of by the Spanish rules shows up
// under it. scripts/deps generates it; without it the tests run under C and
// say so.
constexpr const char* kLocaleComaDecimal = "de_DE.UTF-8";

bool hayLocaleComaDecimal() {
    const char* antes = std::setlocale(LC_ALL, nullptr);
    const std::string anterior = antes ? antes : "C";
    const bool hay = std::setlocale(LC_ALL, kLocaleComaDecimal) != nullptr;
    std::setlocale(LC_ALL, anterior.c_str());
    return hay;
}

// Runs the body under the comma-decimal locale when the machine has it, and
// under C otherwise (with a message); Qt's default locale is the English one,
// whose separators are the opposite of the Spanish ones.
class FormatoEs : public ::testing::Test {
protected:
    void SetUp() override {
        anteriorQt_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        esperado_ = hayLocaleComaDecimal() ? kLocaleComaDecimal : "C";
        if (esperado_ == "C")
            std::cerr << "[ AVISO    ] sin el locale " << kLocaleComaDecimal
                      << " (scripts/deps lo genera): se prueba con el locale C\n";
        ASSERT_NE(std::setlocale(LC_ALL, esperado_.c_str()), nullptr);
        const char* actual = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_EQ(std::string(actual ? actual : ""), esperado_);
        RecordProperty("locale", esperado_);
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(anteriorQt_);
    }
    QLocale anteriorQt_;
    std::string esperado_;
};
}  // namespace

// The locale the other tests meant to run under is the one that has a
// decimal comma (the C library's own formatting of 1.5 gives "1,5").
TEST(FormatoEsLocale, ElLocaleDeComaDecimalEsElQueSeUsa) {
    if (!hayLocaleComaDecimal())
        GTEST_SKIP() << "sin el locale " << kLocaleComaDecimal << ": ejecute scripts/deps para generarlo";
    ASSERT_NE(std::setlocale(LC_ALL, kLocaleComaDecimal), nullptr);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%.1f", 1.5);
    std::setlocale(LC_ALL, "C");
    EXPECT_STREQ(texto, "1,5");
}

TEST_F(FormatoEs, FormatearImporte) {
    struct Caso { double valor; int dec; bool miles; const char* texto; } casos[] = {
        {1234.5, 2, true, "1.234,50"},        // the stored 1234.5 of a D1102 field
        {1234.5, 2, false, "1234,50"},        // its edit form
        {0, 2, true, "0,00"},
        {-0.5, 2, true, "-0,50"},
        {-0.001, 2, true, "0,00"},            // rounds to zero: no sign
        {1234567.891, 0, true, "1.234.568"},
        {999.995, 2, true, "1.000,00"},       // carry into a new group
        {2.675, 2, true, "2,68"},             // 15-digit decimal form, halves away from zero
        {-2.675, 2, true, "-2,68"},
        {1.005, 2, true, "1,01"},
        {0.12345, 4, true, "0,1235"},         // D1104
        {12345678901.25, 2, true, "12.345.678.901,25"},  // eleven integer digits
        {7, 0, false, "7"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formatearImporte(c.valor, c.dec, c.miles), QString::fromUtf8(c.texto)) << c.valor;
}

TEST_F(FormatoEs, FormatearMonedaYEnteros) {
    EXPECT_EQ(formatearImporte(Moneda(1234.5), 2), "1.234,50");
    EXPECT_EQ(formatearImporte(Moneda::desdeRaw(26750), 2), "2,68");
    EXPECT_EQ(formatearImporte(Moneda::desdeRaw(-26750), 2), "-2,68");
    EXPECT_EQ(formatearImporte(Moneda::desdeRaw(12345), 6, false), "1,234500");
    EXPECT_EQ(formatearImporte(Moneda::desdeRaw(INT64_MIN + 1), 0).left(2), "-9");
    EXPECT_EQ(formatearEntero(-1234567), "-1.234.567");
    EXPECT_EQ(formatearEntero(1234567, false), "1234567");
    EXPECT_EQ(formatearEntero(0), "0");
}

TEST_F(FormatoEs, LeerImporte) {
    struct Caso { const char* texto; bool ok; double valor; } casos[] = {
        {"1234,50", true, 1234.5},
        {"1.234,50", true, 1234.5},
        {"-3", true, -3},
        {" +7 ", true, 7},
        {",5", true, 0.5},
        {"0,", true, 0},
        {"1.5", true, 15},            // the point only groups thousands
        {"", false, 0},
        {"-", false, 0},
        {"1,2,3", false, 0},
        {"12a", false, 0},
        {"1,2.3", false, 0},          // no point among the decimals
        {"1e5", false, 0},
    };
    for (const auto& c : casos) {
        double v = -99;
        EXPECT_EQ(leerImporte(QString::fromUtf8(c.texto), &v), c.ok) << c.texto;
        if (c.ok) EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        else EXPECT_EQ(v, -99) << c.texto;
    }
    Moneda m;
    ASSERT_TRUE(leerMoneda("1.234,5678", &m));
    EXPECT_EQ(m.raw(), 12345678);
}

TEST_F(FormatoEs, Fechas) {
    EXPECT_EQ(formatearFecha(QDate(2024, 1, 5)), "05-01-2024");
    EXPECT_EQ(formatearFecha(QDate()), "");
    struct Caso { const char* texto; QDate fecha; } casos[] = {
        {"31-12-2024", QDate(2024, 12, 31)},
        {"1/2/2024", QDate(2024, 2, 1)},
        {"01.02.24", QDate(2024, 2, 1)},
        {"01-02-30", QDate(1930, 2, 1)},    // two-digit years: 1930..2029
        {"2024-03-07", QDate(2024, 3, 7)},  // the stored form
        {"31-02-2024", QDate()},
        {"31-12", QDate()},                 // day and month alone are not a date
        {"", QDate()},
        {"abc", QDate()},
    };
    for (const auto& c : casos) EXPECT_EQ(leerFecha(QString::fromUtf8(c.texto)), c.fecha) << c.texto;
    for (QDate d : {QDate(2024, 2, 29), QDate(1999, 12, 31)}) EXPECT_EQ(leerFecha(formatearFecha(d)), d);
}

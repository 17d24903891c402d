// Currency conversions and the two cent roundings of the calculation.
#include "base/Moneda.h"

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

using namespace vex;

TEST(Moneda, ConversionDesdeDoubleRedondeaACuatroDecimales) {
    struct Caso { double valor; std::int64_t raw; } casos[] = {
        {1.0, 10000},
        {0.00015, 1},      // halfway in decimal, but the double lies just below
        {0.00025, 3},      // and this one just above
        {-3.25, -32500},
        {1234.5, 12345000},
        {2.718281828, 27183},
    };
    for (auto c : casos) EXPECT_EQ(Moneda(c.valor).raw(), c.raw) << c.valor;
}

TEST(Moneda, AritmeticaMixtaComoLaMonedaDeLaPlataforma) {
    Moneda a = 10.10, b = 0.20;
    EXPECT_EQ((a + b).raw(), 103000);           // exact between amounts
    EXPECT_EQ((a - 1).raw(), 91000);            // integers stay exact
    double mitad = a * 0.5;                     // products are doubles...
    Moneda guardado = a * 0.5;                  // ...rounded when stored
    EXPECT_DOUBLE_EQ(mitad, 5.05);
    EXPECT_EQ(guardado.raw(), 50500);
    EXPECT_TRUE(a > b);
    EXPECT_TRUE(a == 10.1);
    EXPECT_TRUE(Moneda(0) == 0);
}

// Cases given with the rounding routines: decimal halves go away from zero,
// even where the binary double lies just below the half (2.675, 1.005).
TEST(Redondear2, MitadesSeAlejanDelCero) {
    struct Caso { double valor; double esperado; } casos[] = {
        {2.675, 2.68}, {-2.675, -2.68}, {1.005, 1.01}, {0.125, 0.13}, {-0.125, -0.13},
        {2.674999, 2.67}, {0.0, 0.0}, {1e-9, 0.0}, {0.005, 0.01}, {-0.004, 0.0},
        {123456789.125, 123456789.13}, {3582.75, 3582.75},
        {0.1 + 0.2, 0.3},  // 0.30000000000000004 written with 15 digits is 0.3
        // The same at other magnitudes, and where a half carries into the next
        // power of ten: 9.99500000000000, 99999999.9950000, 0.0150000000000000,
        // 123456789012.345 (the double lies 10^-5 off), 0.00499999999999990.
        {9.995, 10.0}, {99999999.995, 100000000.0}, {0.015, 0.02}, {-0.285, -0.29},
        {123456789012.345, 123456789012.35}, {0.0049999999999999, 0.0},
    };
    for (auto c : casos) EXPECT_EQ(vex::Redondear2(c.valor), Moneda(c.esperado)) << c.valor;
}

// Single precision first: 0.29f lies just below 0.29, so it cuts to 0.28;
// negative values move away from zero.
TEST(Truncar2, PasaPorPrecisionSimple) {
    struct Caso { double valor; double esperado; } casos[] = {
        {0.29, 0.28}, {-1.234, -1.24}, {1.239, 1.23}, {5.0, 5.0}, {0.0, 0.0},
    };
    for (auto c : casos) EXPECT_EQ(vex::Truncar2(c.valor), Moneda(c.esperado)) << c.valor;
}

// The range is that of the 64-bit integer of ten-thousandths: ±922 337 203 685 477,5807.
TEST(Moneda, FueraDelIntervaloEsUnError) {
    const Moneda maximo = Moneda::desdeRaw(INT64_MAX);
    const Moneda casiMitad = Moneda(900000000000000LL);  // 9×10^14, inside
    struct Caso {
        const char* que;
        std::function<Moneda()> f;
    };
    const Caso casos[] = {
        {"dos de 9e14 suman 1,8e15", [&] { return casiMitad + casiMitad; }},
        {"acumulado con +=", [&] { Moneda m = casiMitad; m += casiMitad; return m; }},
        {"menos 9e14 menos 9e14", [&] { return -casiMitad - casiMitad; }},
        {"máximo más un diezmilésimo", [&] { return maximo + Moneda::desdeRaw(1); }},
        {"opuesto del mínimo", [&] { return -Moneda::desdeRaw(INT64_MIN); }},
        {"entero 10^15", [] { return Moneda(1000000000000000LL); }},
        {"double 1e15", [] { return Moneda(1e15); }},
        {"Redondear2 de 1e16", [] { return vex::Redondear2(1e16); }},
    };
    for (const Caso& c : casos) EXPECT_THROW(c.f(), FueraDeRango) << c.que;
    // The edges themselves still hold.
    EXPECT_EQ((maximo - Moneda::desdeRaw(1)).raw(), INT64_MAX - 1);
    EXPECT_EQ((casiMitad + Moneda(22337203685477LL)).raw(), 922337203685477LL * 10000);
}

// The box functions of the auxiliary forms ("E=fff,...") and the scale
// lookup of function 004.
#include "reports/forms/FuncionesImpreso.h"
#include "reports/forms/ImpresoMemoria.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::impresos {

namespace {

// Boxes 1 to 9 of sheet 1 (kind N) holding `valores`.
prueba::ImpresoMemoria conValores(std::initializer_list<double> valores) {
    prueba::ImpresoMemoria m(1);
    int i = 1;
    for (const double v : valores) {
        m.poner(1, i - 1, i, QStringLiteral("N"), {}, v);
        ++i;
    }
    return m;
}

// The scale of the tests: from 0 the quota 0 at 10 %, from 1000 the quota
// 150 at 20 %.
const std::vector<TramoEscala> kEscala = {{Moneda(0), Moneda(0), Moneda(10)}, {Moneda(1000), Moneda(150), Moneda(20)}};

}  // namespace

TEST(FuncionesImpreso, ValoresDevueltos) {
    struct Caso {
        const char* cuerpo;
        std::initializer_list<double> valores;  // boxes 1, 2, 3...
        double esperado;
    } casos[] = {
        {"001,01001,01002,01003", {50, 300, 100}, 100},  // 50 % of 300 - 100
        {"001,01001,01002,01003", {0, 300, 100}, 200},   // no percentage: the difference
        {"001,01001,01002,01003", {-5, 300, 100}, 200},
        {"001,1001,01002,01003", {50, 300, 100}, 200},   // R1 is no reference: it reads 0
        {"005,01001,01002,01003", {0, 2.5, -1}, 2},      // two are not 0
        {"005,01001,01002,", {1, 2}, 2},                 // a trailing comma adds an empty reference
        {"011,01001", {5}, 0},                           // no such function
        // Grouped sums: (key, amount, %) or (key, A, B, %); a share is the
        // percentage of the amount when above 0, else the whole amount.
        {"020,01001,01002,01003,01004,01005,01006", {10, 1000, 0, 11, 200, 50}, 1100},  // 1000 + 200 x 50 %
        {"020,01001,01002,01003,01004", {12, 10, 500, 20}, 100},  // 12 is no key; its amount 10 is: 500 x 20 %
        {"020,01001,01002,01003,01004", {10, 100, -3, 5}, 100},   // a negative percentage counts the whole
        {"021,01001,01002,01003,01004", {11, 100, 50, 0}, 150},   // groups of four: 100 + 50
        {"029,01001,01002,01003", {60, 100, 0}, 100},
        {"029,01001,01002,01003", {10, 100, 0}, 0},               // 029 takes only 60
        {"030,01001,01002,01003,01004", {60, 100, 50, 10}, 15},   // (100 + 50) x 10 %
        {"002,01001,01002,01003", {31, 80, 25}, 20},
        {"028,01001,01002,01003,01004", {51, 1, 2, 0}, 3},
        {"020,01001,01002", {10, 500}, 0},                          // a group cut short is not added
        {"020,01001,01002,01003,01004,01005", {10, 100, 0, 11, 50}, 100},
        {"020,01001,01002", {5, 10}, 0},                            // the last reference opens no group
    };
    for (const Caso& c : casos) {
        prueba::ImpresoMemoria m = conValores(c.valores);
        EXPECT_DOUBLE_EQ(EvaluarFuncionImpreso(m.im, QString::fromLatin1(c.cuerpo)), c.esperado) << c.cuerpo;
    }
}

TEST(FuncionesImpreso, CopiaEnOtrasCasillas) {
    prueba::ImpresoMemoria m = conValores({7, 1, 2});
    EXPECT_EQ(EvaluarFuncionImpreso(m.im, QStringLiteral("010,01001,01002,01003,01099")), 0);
    EXPECT_EQ(m.casilla(1, 2).numero, 7);
    EXPECT_EQ(m.casilla(1, 3).numero, 7);
}

// 003: R1 editable with its own value while the conditions are 0; locked as
// soon as one is not, showing the formula after the bar when there is one.
TEST(FuncionesImpreso, BloqueoPorCondicion) {
    prueba::ImpresoMemoria m = conValores({40, 0, 0, 9});
    CasillaImpreso& r1 = m.casilla(1, 1);
    r1.accesible = false;
    EXPECT_EQ(EvaluarFuncionImpreso(m.im, QStringLiteral("003,01001,01002,01003")), 40);
    EXPECT_TRUE(r1.accesible);
    m.casilla(1, 3).numero = 1;
    EXPECT_EQ(EvaluarFuncionImpreso(m.im, QStringLiteral("003,01001,01002,01003")), 40);
    EXPECT_FALSE(r1.accesible);
    EXPECT_EQ(EvaluarFuncionImpreso(m.im, QStringLiteral("003,01001,01002,01003|F=+01004")), 9);
    EXPECT_FALSE(r1.accesible);
    m.casilla(1, 3).numero = 0;
    EXPECT_EQ(EvaluarFuncionImpreso(m.im, QStringLiteral("003,01001,01002,01003|F=+01004")), 40);
    EXPECT_TRUE(r1.accesible);
}

// 004 over the scale of the tests: the bracket's base back, and into R2 to
// R5 its quota, the rest above the base, the rate and the rate on the rest.
TEST(FuncionesImpreso, TramoDeLaEscala) {
    struct Caso {
        double importe;
        double base, cuota, resto, porcentaje, cuotaResto;
    } casos[] = {
        {1500, 1000, 150, 500, 20, 100},   // 500 x 20 % = 100
        {1000, 1000, 150, 0, 20, 0},       // an amount equal to a base takes that bracket
        {333.33, 0, 0, 333.33, 10, 33.33}, // 33.333 rounded to cents
        {-300, 0, 0, -300, 0, 0},          // a negative amount finds no bracket
    };
    for (const Caso& c : casos) {
        prueba::ImpresoMemoria m = conValores({c.importe, 9, 9, 9, 9});
        m.im.escala = kEscala;
        EXPECT_DOUBLE_EQ(EvaluarFuncionImpreso(m.im, QStringLiteral("004,01001,01002,01003,01004,01005")), c.base)
            << c.importe;
        EXPECT_DOUBLE_EQ(m.casilla(1, 2).numero, c.cuota) << c.importe;
        EXPECT_DOUBLE_EQ(m.casilla(1, 3).numero, c.resto) << c.importe;
        EXPECT_DOUBLE_EQ(m.casilla(1, 4).numero, c.porcentaje) << c.importe;
        EXPECT_DOUBLE_EQ(m.casilla(1, 5).numero, c.cuotaResto) << c.importe;
    }
}

TEST(FuncionesImpreso, BuscarEscala) {
    EXPECT_EQ(BuscarEscala(kEscala, Moneda(999.99))->base, Moneda(0));
    EXPECT_EQ(BuscarEscala(kEscala, Moneda(1000))->cuota, Moneda(150));
    EXPECT_EQ(BuscarEscala(kEscala, Moneda(50000))->porcentaje, Moneda(20));  // above every base: the last
    EXPECT_FALSE(BuscarEscala(kEscala, Moneda(-1)).has_value());
    // Below the first base, or without a scale: zeros.
    const std::vector<TramoEscala> desde100 = {{Moneda(100), Moneda(5), Moneda(10)}};
    const std::optional<TramoEscala> bajo = BuscarEscala(desde100, Moneda(50));
    ASSERT_TRUE(bajo.has_value());
    EXPECT_EQ(bajo->base, Moneda(0));
    EXPECT_EQ(bajo->porcentaje, Moneda(0));
    EXPECT_EQ(BuscarEscala({}, Moneda(50))->cuota, Moneda(0));
}

}  // namespace vex::impresos

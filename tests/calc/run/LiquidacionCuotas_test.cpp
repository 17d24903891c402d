#include "LiquidacionPrueba.h"
#include "calc/common/ImportesEjercicio.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::LiquidacionPrueba;

using LiquidacionCuotas = LiquidacionPrueba;

TEST(TiposMedios, CuatroDecimales) {
    // The product 1564.99988 reads back as 1565 from its seven-digit text.
    EXPECT_EQ(TipoT4S(0.156499988), Moneda(0.1565));
    EXPECT_EQ(TipoT4(0.156499988), Moneda(0.1564));
    // 3055.5 / 30000 = 0.10185: product 1018.5.
    EXPECT_EQ(TipoT4S(0.10185), Moneda(0.1018));
    EXPECT_EQ(TipoT4S(0), Moneda(0));
}

TEST(CuotaAhorro, MitadesDeLaEscalaDelAhorro) {
    struct Caso {
        double base;
        double cuota;
        const char* fuente;
    } casos[] = {
        {6000, 570, "6000 x 9.5 %"},
        {6000.01, 570, "570 + 0.01 x 10.5 % rounds to 570.00"},
        {50000.01, 5190, "still the second bracket"},
        {50000.02, 5190, "5190 + 0.02 x 11.5 % rounds to 5190.00"},
        {200000, 22440, "the fourth bracket starts at 200000"},
        {250000, 29190, "22440 + 50000 x 13.5 %"},
        {300000, 35940, "the top bracket starts at 300000"},
        {350000, 42940, "35940 + 50000 x 14 %"},
        {0, 0, "nothing"},
    };
    const EscalaAhorro escala = ImportesDelEjercicio().escalaAhorro;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(CuotaAhorro(escala, Moneda(k.base)), Moneda(k.cuota));
    }
}

TEST_F(LiquidacionCuotas, BaseGeneralConMinimoEnCastillaLaMancha) {
    // Base 30000 with minimum 5550, community 07, no exempt income, no annuities.
    c(32) = 30000;
    c(20) = 5550;
    c(1727) = 5550;
    auto liq = slot();
    liq.Cuotas();
    EXPECT_EQ(c(674), Moneda(30000));
    EXPECT_EQ(c(52), Moneda(3582.75));
    EXPECT_EQ(c(701), Moneda(527.25));
    EXPECT_EQ(c(705), Moneda(3055.5));
    EXPECT_EQ(c(174), Moneda(0.1018));
    EXPECT_EQ(c(53), c(52));
    EXPECT_EQ(c(706), c(705));
    EXPECT_EQ(c(173), Moneda(0.1018));
    EXPECT_EQ(c(1135), Moneda(0.2036));
    EXPECT_EQ(c(43), Moneda(3055.5));
    EXPECT_EQ(c(49), Moneda(6111));
    EXPECT_EQ(liq.cuotaIntegra, Moneda(6111));
    // Boxes 175 to 178 keep the last bracket used (regional, on the minimum).
    EXPECT_EQ(c(178), Moneda(0));
    EXPECT_EQ(c(177), Moneda(9.5));
    EXPECT_EQ(c(221), Moneda(700000));
}

TEST_F(LiquidacionCuotas, CorreccionesDelTipoMedioEstatal) {
    // 10393.54 / 66412.41 reads back as 0.1565, stored as 0.1566.
    c(32) = 66412.41;
    slot().Cuotas();
    EXPECT_EQ(c(705), Moneda(10393.54));
    EXPECT_EQ(c(174), Moneda(0.1566));

    // A rate below 0.001 is stored as 0.
    nuevo();
    c(32) = 5560;
    c(20) = 5550;
    slot().Cuotas();
    EXPECT_EQ(c(705), Moneda(0.95));
    EXPECT_EQ(c(174), Moneda(0));
}

TEST_F(LiquidacionCuotas, BaseGeneralNulaNoCalculaCuota) {
    c(32) = 0;
    c(20) = 5550;
    slot().Cuotas();
    for (int n : {52, 53, 705, 706, 1135}) EXPECT_EQ(c(n), Moneda(0)) << n;
}

TEST_F(LiquidacionCuotas, AnualidadesPorAlimentos) {
    // Annuities of 10000 on a base of 40000 with minimum 5550: the scale over
    // 10000 and 30000 apart and over a minimum of 7530.
    c(32) = 40000;
    c(41) = 10000;
    c(20) = 5550;
    c(1727) = 5550;
    slot().Cuotas();
    EXPECT_EQ(c(199), Moneda(1));
    EXPECT_EQ(c(51), Moneda(30000));
    EXPECT_EQ(c(54), Moneda(950));
    EXPECT_EQ(c(55), Moneda(3582.75));
    EXPECT_EQ(c(702), Moneda(715.35));
    EXPECT_EQ(c(707), Moneda(7530));
    EXPECT_EQ(c(705), Moneda(3817.4));
    EXPECT_EQ(c(706), Moneda(3817.4));
    EXPECT_EQ(c(1131), Moneda(0.0954));

    // Annuities equal to the whole base take the ordinary block.
    nuevo();
    c(32) = 40000;
    c(41) = 40000;
    c(20) = 5550;
    slot().Cuotas();
    EXPECT_EQ(c(199), Moneda(0));
    EXPECT_EQ(c(674), Moneda(40000));
}

TEST_F(LiquidacionCuotas, CuotasDelAhorro) {
    c(38) = 10000;
    slot().Cuotas();
    EXPECT_EQ(c(1847), Moneda(990));
    EXPECT_EQ(c(37), Moneda(990));
    EXPECT_EQ(c(36), Moneda(990));
    EXPECT_EQ(c(671), Moneda(9.9));
    EXPECT_EQ(c(30), Moneda(1980));

    // Exempt income that counts for the rate: the quota is the rate times the base.
    nuevo();
    c(38) = 10000;
    c(1326) = 2000;
    slot().Cuotas();
    EXPECT_EQ(c(37), Moneda(1000));
    EXPECT_EQ(c(671), Moneda(10));
    EXPECT_EQ(c(1847), Moneda(0));
    EXPECT_EQ(c(1846), Moneda(0));

    // The savings part of the minimum goes through the same halves.
    nuevo();
    c(38) = 400000;
    c(18) = 250000;
    c(1728) = 350000;
    slot().Cuotas();
    EXPECT_EQ(c(1846), Moneda(29190));
    EXPECT_EQ(c(1849), Moneda(42940));
}

TEST_F(LiquidacionCuotas, MarcasDelPatrimonio) {
    e.Contexto.TributaPatrimonioHogar = true;
    e.Contexto.ComunidadCalculo = Comunidad::Cataluna;
    c(571) = 5;
    c(38) = -10;
    c(192) = 100;
    slot().Cuotas();
    EXPECT_EQ(c(136), Moneda(1));
    EXPECT_EQ(c(137), Moneda(1));
    EXPECT_EQ(c(571), Moneda(5));  // kept in 09 and 17
    EXPECT_EQ(c(192), Moneda(0));  // bases below 0
}

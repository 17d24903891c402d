// The last steps of a slot's net quota: the average-rate limit of the tax
// paid abroad and the result of a complementary or rectifying return.
// Expected values from the worked examples of both rules, or by hand.
#include "EtapasPrueba.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::EtapasPrueba;

using ResultadoComplementaria = EtapasPrueba;
using LimiteDelTipoMedio = EtapasPrueba;

TEST_F(ResultadoComplementaria, CasosDeLaRegla) {
    // The five cases of the rule: earlier result to pay (2481), paid (2015),
    // earlier refund (2482), change of taxation (3559, with 3567 and 3572
    // paid by each spouse before), new result (98), modality and slot ->
    // boxes 168, 1204, 171, 1871, 3131 and whether the causes stay.
    struct Caso {
        const char* nombre;
        double c2481, c2015, c2482, c3567, c3572, c98;
        bool cambio;
        const char* modalidad;
        int slot;
        double c168, c1204, c171, c1871, c3131;
        bool causas;
    } casos[] = {
        {"pago mayor", 1000, 1000, 0, 0, 0, 1500, false, "I", 0, 1000, 0, 500, 0, 0, true},
        {"pago menor", 1000, 1000, 0, 0, 0, 800, false, "I", 0, 1000, 0, -200, 200, 1, false},
        {"devolucion", 0, 0, 300, 0, 0, -100, false, "I", 0, 0, 300, 200, 0, 0, true},
        {"a conjunta", 0, 0, 0, 400, 250, 500, true, "C", 0, 650, 0, -150, 650, 0, true},
        {"individual de la conjunta", 1000, 1000, 0, 0, 0, 800, false, "C", 1, 0, 0, 0, 0, 0, true},
    };
    for (const Caso& k : casos) {
        nuevo();
        individual(1, QStringLiteral("D"));
        int s = k.slot;
        c(2481, s) = k.c2481;
        c(2015, s) = k.c2015;
        c(2482, s) = k.c2482;
        c(3567, s) = k.c3567;
        c(3572, s) = k.c3572;
        c(98, s) = k.c98;
        if (k.cambio) c(3559, s) = 1;
        c(432, s) = 1;  // a cause of the complementary return
        c(2315, s) = 1;
        c(532, s) = 7;  // not a cause: never cleared
        CalcularResultadoDeclaracion(e, s, ModalidadDeLetra(QString::fromLatin1(k.modalidad)));
        EXPECT_EQ(c(168, s), Moneda(k.c168)) << k.nombre;
        EXPECT_EQ(c(1204, s), Moneda(k.c1204)) << k.nombre;
        EXPECT_EQ(c(171, s), Moneda(k.c171)) << k.nombre;
        EXPECT_EQ(c(1871, s), Moneda(k.c1871)) << k.nombre;
        EXPECT_EQ(c(3131, s), Moneda(k.c3131)) << k.nombre;
        EXPECT_EQ(c(432, s), Moneda(k.causas ? 1 : 0)) << k.nombre;
        EXPECT_EQ(c(2315, s), Moneda(k.causas ? 1 : 0)) << k.nombre;
        EXPECT_EQ(c(532, s), Moneda(7)) << k.nombre;
    }
}

TEST_F(ResultadoComplementaria, SinCausaYDeudaPendiente) {
    // A complementary return without a marked cause gets box 3131; a debt of
    // the earlier return still pending with a lower result, box 1604.
    c(2481) = 1000;
    c(2015) = 600;
    c(2016) = 400;
    c(98) = 500;
    CalcularResultadoDeclaracion(e, 0, Modalidad::Individual);
    EXPECT_EQ(c(1604), Moneda(1));
    EXPECT_EQ(c(3131), Moneda(1));
    EXPECT_EQ(c(168), Moneda(600));
    EXPECT_EQ(c(171), Moneda(-100));
}

TEST_F(LimiteDelTipoMedio, CorteDelTipoACuatroDecimales) {
    struct Caso {
        double tipo;
        bool simple;
        double cortado;
    } casos[] = {
        {0.18765, true, 0.1876},   // the rule's example, single precision
        {0.2, false, 0.2},
        {0.123456, false, 0.1234},
        {0.0123456, false, 0.0123},
        {0.00001, true, 0},
    };
    for (const Caso& k : casos) EXPECT_EQ(CortarTipo(k.tipo, k.simple), Moneda(k.cortado)) << k.tipo;
}

TEST_F(LimiteDelTipoMedio, TrabajoEnElExtranjero) {
    // Tax paid abroad 500 on foreign employment income whose share of the
    // base is 3200, at a general rate of 1876 / 10000 = 0.1876:
    // R2(3200 x 0.1876) = 600.32, so 500 goes to box 85 (the rule's example).
    auto preparar = [&] {
        c(43) = 1000;
        c(48) = 876;
        c(44) = 1000;
        c(46) = 876;
        c(705) = 1000;
        c(706) = 876;
        c(32) = 10000;
        c(125) = 10000;
        c(3) = 10000;
        c(5) = 10000;
        c(2068) = 10000;
        c(2064) = 500;
        c(2065) = 3200;
    };
    preparar();
    LimiteTipoMedio(e, 0);
    EXPECT_EQ(c(85), Moneda(500));

    // The tax paid abroad caps it from below too: 300 of tax, 300 deducted.
    nuevo();
    preparar();
    c(2064) = 300;
    LimiteTipoMedio(e, 0);
    EXPECT_EQ(c(85), Moneda(300));

    // No general base after the reductions, no liquidable base (no rate),
    // or no tax paid abroad: nothing.
    for (int casilla : {125, 32, 2064}) {
        nuevo();
        preparar();
        c(casilla) = 0;
        LimiteTipoMedio(e, 0);
        EXPECT_EQ(c(85), Moneda(0)) << casilla;
    }
}

TEST_F(LimiteDelTipoMedio, GananciasEnElExtranjero) {
    // Savings rate R2(2000 / 2000 x 2000) / 10000 = 0.2; the foreign gains
    // of 1000 out of 5000 of gains left: R2(0.2 x 1000) = 200, within the
    // 300 paid abroad.
    c(43) = 1000;
    c(48) = 1000;
    c(44) = 1000;
    c(46) = 1000;
    c(37) = 1000;
    c(36) = 1000;
    c(38) = 10000;
    c(31) = 5000;
    c(2069) = 5000;
    c(2066) = 300;
    c(2067) = 1000;
    LimiteTipoMedio(e, 0);
    EXPECT_EQ(c(85), Moneda(200));

    // Foreign movable-capital yields when the savings yields left are
    // negative (box 700 at 0, 200 compensated): the item's amount would be
    // R2(0.2 x -200) = -40; it deducts nothing rather than lowering box 85.
    c(85) = 0;
    c(2067) = 0;
    c(2116) = 500;
    c(2114) = 1000;
    c(1807) = 200;
    c(2066) = 100;
    LimiteTipoMedio(e, 0);
    EXPECT_EQ(c(85), Moneda(0));
}

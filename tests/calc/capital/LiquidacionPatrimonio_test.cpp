// The wealth-tax liquidation of an individual return. The wealth boxes are
// seeded by hand; every expected value is worked by hand from the rules of
// the liquidation (base, scale and 60 % limit; deductions, regional bonuses
// and result) with the 2024 scales of the wealth tax:
//   common scale      167129.45 / 334.26 / 0.3 %; 334252.88 / 835.63 / 0.5 %;
//                     668499.75 / 2506.86 / 0.9 %; 1336999.51 / 8523.36 / 1.3 %;
//                     2673999.01 / 25904.35 / 1.7 %; 0 / 0 / 0.2 %
//   Cataluña (09)     nine rows, 20000000 / 448713.93 / 3.48 % first,
//                     167129.45 / 350.97 / 0.315 % and 0 / 0 / 0.21 % last
//   Cantabria (06)    2673999.01 / 31319.2 / 2.06 %; 0 / 0 / 0.24 %
//   Extremadura (10)  2673999.01 / 38856.53 / 2.55 %
// Quotas used below: 300000 -> 334.26 + R2(0.003 x 132870.55 = 398.61165) =
// 732.87; 500000 -> 835.63 + R2(0.005 x 165747.12 = 828.7356) = 1664.37;
// 1000000 -> 2506.86 + R2(0.009 x 331500.25 = 2983.50225) = 5490.36;
// 1450587.20 -> 8523.36 + R2(0.013 x 113587.69 = 1476.63997) = 10000;
// 3000000 -> 25904.35 + R2(0.017 x 326000.99 = 5542.01683) = 31446.37;
// 367126.88 -> 835.63 + 0.005 x 32874 = 1000; 877409.44 -> 2506.86 +
// R2(0.009 x 208909.69 = 1880.18721) = 4387.05, an average rate of 0.5 %.
#include "calc/capital/LiquidacionPatrimonio.h"

#include "CapitalPrueba.h"

#include <utility>
#include <vector>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::CapitalPrueba;

namespace {

using Casillas = std::vector<std::pair<int, double>>;

class Patrimonio : public CapitalPrueba {
protected:
    void poner(const Casillas& casillas, int s = 0) {
        for (const auto& [casilla, valor] : casillas) c(casilla, s) = valor;
    }
    void comprobar(const Casillas& casillas, int s = 0) {
        for (const auto& [casilla, valor] : casillas) EXPECT_EQ(c(casilla, s), Moneda(valor)) << "casilla " << casilla;
    }
    void liquidar(Comunidad comunidad = Comunidad::CastillaLaMancha, int s = 0, const char* modo = "N",
                  const char* modalidad = "I", int forzarDeclarante = 0) {
        LiquidacionPatrimonio(e, s, forzarDeclarante, 0, QString::fromLatin1(modo), ModalidadDeLetra(QString::fromLatin1(modalidad)),
                              comunidad);
    }
};

}  // namespace

// Net assets, exempt minimum, base and whether the return is due.
TEST_F(Patrimonio, BaseYObligacionDeDeclarar) {
    struct Caso {
        Casillas entrada;
        int forzar;
        Casillas esperado;
        const char* fuente;
    } casos[] = {
        {{{218, 900000}, {219, 250000}, {221, 700000}}, 0,
         {{136, 2}, {220, 650000}, {222, 0}, {223, 0}, {628, 0}},
         "net 650000 below the minimum, assets 900000 below 2000000: not due"},
        {{{218, 900000}, {219, 250000}, {221, 700000}}, 1, {{136, 1}, {222, 0}, {223, 0}},
         "the same forced by the declarant: 136 keeps the forced 1"},
        {{{218, 3000000}, {219, 2350000}, {221, 700000}}, 0,
         {{136, 1}, {220, 650000}, {222, 0}, {239, 0}, {241, 0.2}, {223, 0}, {230, 0}},
         "net 650000 but assets 3000000: liquidated with base 0 in the row of base 0"},
        {{{218, 2500000}, {219, 3000000}, {221, 700000}}, 0,
         {{136, 1}, {220, -500000}, {222, -500000}, {240, 0}, {223, 0}, {225, 0}},
         "debts above the assets: 220 and 222 negative, the working base 0"},
        {{{218, 2500000}, {219, 3000000}, {221, 700000}, {1616, 100000}}, 0,
         {{220, -500000}, {222, -500000}, {237, 0}, {238, 200}, {223, 0}, {230, 0}},
         "the same with exempt assets: 0.002 x the working base 0, never a negative quota"},
        {{{218, 500000}, {221, 400000}, {655, 99}}, 0, {{655, 0}, {221, 700000}, {136, 2}, {222, 0}},
         "655 at 99: the state minimum 700000 whatever a regional stage left"},
        {{{218, 1034252.88}, {221, 700000}, {190, 1e7}}, 0,
         {{222, 334252.88}, {239, 334252.88}, {237, 835.63}, {240, 0}, {238, 0}, {241, 0.5}, {223, 835.63}},
         "a base equal to a bracket base falls in that bracket, remainder 0"},
        {{{218, 500000}, {221, 700000}, {137, 1}}, 0, {{136, 1}, {222, 0}, {223, 0}},
         "137 at 1: no exempt-minimum shortcut"},
        {{{221, 700000}}, 0, {{136, 2}, {220, 0}, {222, 0}, {628, 0}}, "nothing at all: not due"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        poner(k.entrada);
        liquidar(Comunidad::CastillaLaMancha, 0, "N", "I", k.forzar);
        comprobar(k.esperado);
    }
}

// The bracket and the quota, boxes 237 to 241, 223 and 230, by community.
TEST_F(Patrimonio, EscalaDeLaComunidad) {
    using enum Comunidad;
    struct Caso {
        Comunidad comunidad;
        double base;
        double exento;
        Casillas esperado;
        const char* fuente;
    } casos[] = {
        {CastillaLaMancha, 300000, 0,
         {{239, 167129.45}, {237, 334.26}, {241, 0.3}, {240, 132870.55}, {238, 398.61}, {223, 732.87}},
         "common scale"},
        {Cataluna, 100000, 0, {{239, 0}, {237, 0}, {241, 0.21}, {240, 100000}, {238, 210}, {223, 210}},
         "Cataluña: the ninth row, base 0 at 0.21 %"},
        {Cataluna, 167129.45, 0, {{239, 167129.45}, {237, 350.97}, {241, 0.315}, {238, 0}, {223, 350.97}},
         "Cataluña: the eighth row on its base"},
        {Cataluna, 25000000, 0, {{239, 20000000}, {241, 3.48}, {238, 174000}, {223, 622713.93}},
         "Cataluña: the first row, 448713.93 + 0.0348 x 5000000"},
        // Extremadura's fifth threshold is 1336999.51, its sixth (2673999.01)
        // less its bracket of 1336999.50 (art. 15 of its Decreto Legislativo
        // 1/2018, as the agency's wealth-tax manuals of 2019 to 2023 give it).
        {Extremadura, 1336999.30, 0,
         {{239, 668499.75}, {237, 3760.30}, {241, 1.35}, {240, 668499.55}, {238, 9024.74}, {223, 12785.04}},
         "Extremadura, just below its fifth threshold: 3760.30 + R2(0.0135 x 668499.55 = 9024.743925)"},
        {Navarra, 100000, 0, {{241, 0.2}, {223, 200}}, "14 has no scale of its own: the common one"},
        {ComunidadDeNumero(99), 100000, 0, {{241, 0.2}, {223, 200}}, "99 (state rules): the common one"},
        {CastillaLaMancha, 300000, 100000,
         {{239, 334252.88}, {237, 835.63}, {241, 0.5}, {240, 65747.12}, {238, 328.74}, {223, 870}, {230, 870}},
         "exempt assets: 1164.37 / 400000 = 0.00291 cut to 0.0029, x 300000 = 870"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        // No exempt minimum: the base is the net assets and no limit applies.
        poner({{218, k.base}, {1616, k.exento}});
        liquidar(k.comunidad);
        comprobar(k.esperado);
        EXPECT_EQ(c(230), c(223));
    }
}

// The joint limit of an individual filing. Net assets 1000000, minimum
// 700000: full quota 732.87, all of it on counted assets; income-tax quota
// 1000. 80 % of the quota is 586.30, 20 % is 146.57.
TEST_F(Patrimonio, LimiteConjuntoIndividual) {
    struct Caso {
        Casillas entrada;
        Casillas esperado;
        const char* fuente;
    } casos[] = {
        {{{190, 10000}}, {{225, 732.87}, {226, 1732.87}, {227, 6000}, {228, 0}, {230, 732.87}},
         "1732.87 below 60 % of 10000: no reduction"},
        {{{190, 2000}}, {{224, 1000}, {226, 1732.87}, {227, 1200}, {228, 532.87}, {229, 586.30}, {230, 200}},
         "an excess of 532.87 below 586.30 reduces the quota by it"},
        {{{190, 1000}}, {{227, 600}, {228, 1132.87}, {229, 586.30}, {230, 146.57}},
         "an excess of 1132.87 above 586.30 leaves 20 % of the quota"},
        {{{190, 2500}, {31, 1000}, {754, 500}, {186, 1000}, {30, 200}},
         {{755, 500}, {756, 100}, {226, 1632.87}, {227, 1200}, {228, 432.87}, {230, 300}},
         "savings part left out: 1000 x 500 / 1000 = 500 of base, 200 x 500 / 1000 = 100 of quota"},
        {{{190, 2000}, {211, 200000}},
         {{236, 800000}, {225, 586.30}, {226, 1586.30}, {228, 386.30}, {230, 346.57}},
         "jewellery does not count: 225 = 732.87 x 800000 / 1000000"},
        {{{190, 1000}, {221, 0}}, {{222, 1000000}, {223, 5490.36}, {228, 0}, {230, 5490.36}},
         "221 at 0 skips the limit"},
        {{{190, 1000}, {137, 1}, {997, 300}, {998, 1000}},
         {{136, 1}, {224, 0}, {225, 0}, {226, 0}, {227, 0}, {228, 0}, {229, 0}, {230, 732.87}, {231, 0}, {997, 0},
          {998, 0}},
         "137 at 1 cancels the limit and the foreign items"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        poner({{218, 1000000}, {221, 700000}, {49, 1000}});
        poner(k.entrada);
        liquidar();
        comprobar(k.esperado);
        EXPECT_EQ(c(628), c(230));
    }
}

// A joint income-tax filing: the "N" call of each spouse leaves its own
// quota; the "S" calls share the household's excess by the part of each.
// Declarant 300000 of base (223 = 225 = 732.87), spouse 500000 (1664.37):
// P = Q = 2397.24; the joint return's quota 3000, so W = 5397.24.
TEST_F(Patrimonio, LimiteConjuntoDelHogar) {
    struct Caso {
        double bases;  // box 190 of the joint return
        Casillas declarante, conyuge;
        const char* fuente;
    } casos[] = {
        {8000,
         {{225, 2397.24}, {226, 5397.24}, {227, 4800}, {228, 182.58}, {229, 586.30}, {230, 550.29}, {628, 550.29}},
         {{225, 2397.24}, {226, 5397.24}, {228, 414.66}, {229, 1331.50}, {230, 1249.71}, {628, 1249.71}},
         "excess 597.24 below 80 % of Q (1917.79): 597.24 x 732.87 / 2397.24 and x 1664.37 / 2397.24"},
        {1000, {{227, 600}, {228, 1466.58}, {229, 586.30}, {230, 146.57}},
         {{228, 3330.66}, {229, 1331.50}, {230, 332.87}},
         "excess 4797.24 above 1917.79: each keeps 20 % of its quota"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta();
        poner({{49, 3000}, {190, k.bases}}, 0);
        poner({{218, 1000000}, {221, 700000}}, 1);
        poner({{218, 1200000}, {221, 700000}}, 2);
        // Scratch columns of the joint return's detail never count.
        poner({{223, 99999}, {225, 99999}}, 4);
        poner({{223, 99999}, {225, 99999}}, 8);

        liquidar(Comunidad::CastillaLaMancha, 1, "N", "C");
        liquidar(Comunidad::CastillaLaMancha, 2, "N", "C");
        comprobar({{223, 732.87}, {225, 732.87}, {224, 0}, {628, 0}}, 1);
        comprobar({{223, 1664.37}, {225, 1664.37}, {224, 0}, {628, 0}}, 2);

        liquidar(Comunidad::CastillaLaMancha, 1, "S", "C");
        liquidar(Comunidad::CastillaLaMancha, 2, "S", "C");
        comprobar(k.declarante, 1);
        comprobar(k.conyuge, 2);
    }
}

// Ceuta and Melilla, taxes paid abroad, the regional bonuses and the
// complementary return. No exempt minimum: the base is the net assets and
// the quota after the limit the full quota.
TEST_F(Patrimonio, DeduccionesBonificacionesYResultado) {
    using enum Comunidad;
    struct Caso {
        Comunidad comunidad;
        Casillas entrada;
        Casillas esperado;
        const char* fuente;
    } casos[] = {
        {CastillaLaMancha, {{218, 1450587.20}, {232, 725293.60}},
         {{230, 10000}, {233, 5000}, {234, 3750}, {572, 6250}, {235, 6250}, {628, 6250}},
         "quota 10000, half the net assets in Ceuta: 75 % of 5000 bonused"},
        {CastillaLaMancha, {{218, 877409.44}, {997, 300}, {998, 100000}},
         {{230, 4387.05}, {231, 300}, {993, 0.5}, {998, 100000}, {572, 4087.05}, {628, 4087.05}},
         "300 paid abroad on 100000 at 0.5 % (500): 300 deducted, 998 restored"},
        {CastillaLaMancha, {{218, 100000}, {998, 100000}}, {{998, 0}, {231, 0}, {628, 200}},
         "assets abroad without tax: cleared"},
        {CastillaLaMancha, {{218, 100000}, {997, 300}}, {{997, 0}, {231, 0}, {628, 200}},
         "tax abroad without assets: cleared"},
        {Cataluna, {{218, 100000}, {571, 100000}}, {{230, 210}, {571, 210}, {627, 207.90}, {235, 2.10}, {628, 2.10}},
         "Cataluña, protected estate worth all the net assets: 99 % of 572"},
        {Cataluna, {{218, 100000}, {570, 50000}}, {{570, 105}, {627, 99.75}, {235, 110.25}},
         "Cataluña, forest assets worth half: 95 % of 105"},
        {Galicia, {{218, 1450587.20}, {570, 1450587.20}}, {{570, 10000}, {1904, 4000}, {1905, 5000}, {235, 1000}},
         "Galicia: 75 % of 10000 stops at 4000; half the quota bonused"},
        {Galicia, {{218, 1450587.20}, {570, 145058.72}}, {{570, 1000}, {1904, 750}, {1905, 5000}, {235, 4250}},
         "Galicia: 75 % of the items' 1000"},
        {Galicia, {{218, 1450587.20}, {1905, 145058.72}}, {{1904, 0}, {1905, 6000}, {235, 4000}},
         "Galicia: item DG's 10 % share, 1000, plus half the quota"},
        // Galicia while the solidarity tax applies (Decreto Legislativo
        // 1/2011, disposición transitoria tercera): half the quota less the
        // tax of box 429, never below 0.
        {Galicia, {{218, 3000000}, {429, 2000}}, {{230, 31446.37}, {1905, 13723.19}, {235, 17723.18}},
         "Galicia with 2000 of solidarity tax: R2(31446.37 / 2) = 15723.19 - 2000 bonused"},
        {Galicia, {{218, 3000000}, {429, 20000}}, {{1905, 0}, {235, 31446.37}},
         "Galicia, solidarity tax above half the quota: no bonus"},
        {Andalucia, {{218, 1450587.20}}, {{1905, 10000}, {235, 0}, {628, 0}}, "Andalucía bonuses the whole quota"},
        {Madrid, {{218, 1450587.20}, {429, 2000}}, {{429, 0}, {1905, 10000}, {235, 0}},
         "Madrid: below 3000000 of net assets GF is ignored"},
        {Andalucia, {{218, 3000000}, {429, 2000}}, {{230, 31446.37}, {429, 2000}, {1905, 29446.37}, {235, 2000}},
         "Andalucía from 3000000: the GF amount stays to pay"},
        {Madrid, {{218, 3000000}, {429, 40000}}, {{1905, 0}, {235, 31446.37}}, "Madrid: GF above the quota, no bonus"},
        {Cantabria, {{218, 100000}}, {{230, 240}, {1905, 240}, {235, 0}}, "Cantabria, base below 3000000"},
        // Cantabria bonuses a liquidable base "igual o inferior" to 3000000
        // (the agency's Patrimonio 2024 instructions, 4.3.9.5).
        {Cantabria, {{218, 3000000}, {429, 5000}}, {{230, 38034.82}, {1905, 38034.82}, {235, 0}},
         "Cantabria, base of exactly 3000000: 31319.2 + R2(0.0206 x 326000.99), all bonused"},
        {Cantabria, {{218, 3000000.01}}, {{230, 38034.82}, {1905, 0}, {235, 38034.82}},
         "Cantabria above 3000000 without GF: 31319.2 + R2(0.0206 x 326001)"},
        {Cantabria, {{218, 3000000.01}, {429, 5000}}, {{1905, 33034.82}, {235, 5000}},
         "Cantabria above 3000000 with GF"},
        {Extremadura, {{218, 3000000}, {429, 2000}}, {{230, 47169.56}, {1905, 47169.56}, {235, 0}},
         "Extremadura always: 38856.53 + R2(0.0255 x 326000.99)"},
        {CastillaLaMancha, {{218, 367126.88}, {170, 1200}}, {{235, 1000}, {1208, 1000}, {1209, 0}, {628, 0}},
         "complementary: 1200 already paid on a quota of 1000"},
        {CastillaLaMancha, {{218, 367126.88}, {170, 400}, {441, 1}}, {{1208, 1000}, {1209, 600}, {628, 600}},
         "complementary: 400 paid"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        poner(k.entrada);
        liquidar(k.comunidad);
        comprobar(k.esperado);
    }
}

// Zero income-tax bases with a liquidated wealth tax: the limit leaves 20 %.
// Everything on jewellery in a joint filing without income-tax bases: no part
// on counted assets (P = 0) and quotas exactly at the limit (0 and 0), so no
// excess: the whole quota stays, not 20 % of it.
TEST_F(Patrimonio, SinBasesNiBienesComputables) {
    poner({{218, 1000000}, {221, 700000}, {137, 0}});
    liquidar();
    comprobar({{223, 732.87}, {227, 0}, {226, 732.87}, {228, 732.87}, {230, 146.57}, {628, 146.57}});

    nuevo();
    conjunta();
    poner({{218, 2500000}, {211, 2500000}, {221, 700000}}, 1);
    liquidar(Comunidad::CastillaLaMancha, 1, "N", "C");
    liquidar(Comunidad::CastillaLaMancha, 1, "S", "C");
    // 1800000: 8523.36 + R2(0.013 x 463000.49 = 6019.00637) = 14542.37.
    comprobar({{223, 14542.37}, {236, 0}, {225, 0}, {228, 0}, {230, 14542.37}, {628, 14542.37}}, 1);
}

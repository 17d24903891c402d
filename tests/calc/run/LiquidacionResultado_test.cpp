#include "LiquidacionPrueba.h"

#include "calc/run/Liquidacion.h"

#include <stdexcept>
#include <vector>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::LiquidacionPrueba;

namespace {

class LimiteAnotado : public EtapasLiquidacion {
public:
    Moneda limite;
    void LimiteTipoMedio(ContextoCalculo& ctx, int slot) override { ctx.estado.Casillas(85, slot) += limite; }
};

class PatrimonioAnotado : public TrabajadoresCapital {
public:
    std::vector<int> vistos;
    std::vector<int> comunidades;
    void LiquidacionPatrimonio(ContextoCalculo&, int& slot, int, int, Moneda, QString& bandera, Modalidad,
                               Comunidad& comunidad) override {
        EXPECT_EQ(bandera, QStringLiteral("N"));
        vistos.push_back(slot);
        comunidades.push_back(NumeroComunidad(comunidad));
    }
};

}  // namespace

using LiquidacionResultado = LiquidacionPrueba;

TEST_F(LiquidacionResultado, CuotaLiquidaDiferencialYResultado) {
    c(43) = 1000;
    c(48) = 800;
    c(1191) = 100;
    c(1192) = 100;
    c(89) = 300;
    Moneda conjunta;
    slot().CuotaLiquida(conjunta);
    EXPECT_EQ(c(44), Moneda(900));
    EXPECT_EQ(c(46), Moneda(700));
    EXPECT_EQ(c(84), Moneda(1600));
    EXPECT_EQ(c(88), Moneda(1600));
    EXPECT_EQ(c(97), Moneda(300));
    EXPECT_EQ(c(11), Moneda(1300));
    EXPECT_EQ(c(98), Moneda(1300));
    EXPECT_EQ(c(90), c(98));
    EXPECT_EQ(c(199), Moneda(1));
    EXPECT_EQ(c(1680), Moneda(700));
    EXPECT_EQ(c(1684), Moneda(700));
}

TEST_F(LiquidacionResultado, CuotasLiquidasNoNegativasSalvoPorResidentesUE) {
    c(43) = 100;
    c(1191) = 500;
    c(48) = 100;
    Moneda conjunta;
    slot().CuotaLiquida(conjunta);
    EXPECT_EQ(c(44), Moneda(0));
    EXPECT_EQ(c(46), Moneda(100));

    // The EU-residents deduction may leave them below 0.
    nuevo();
    c(43) = 100;
    c(1910) = 500;
    slot().CuotaLiquida(conjunta);
    EXPECT_EQ(c(1913), Moneda(500));
    EXPECT_EQ(c(1914), Moneda(500));
    EXPECT_EQ(c(44), Moneda(-400));
}

// The agency's 2024 manual (Parte 1, chapter 16), don A and his son C, both
// resident, with doña B resident in another member state: «Cuotas líquidas
// U.F.» 31919 + 505.50 = 32424.50, the non-residents' 380, the joint quota
// 31704.50; difference 1100, shared by their own net quotas. Don A: 1100 x
// 31919 / 32424.50 = 1082.85, non-residents' share 1082.85 x 380 / 32804.50
// = 12.54, halves of 1070.31 (535.155, 535.16). C: 1100 x 505.50 /
// 32424.50 = 17.15, share 0.20, halves of 16.95 (8.475, 8.48).
TEST_F(LiquidacionResultado, ResidentesUEPorSusCuotasLiquidas) {
    const struct {
        double mitad;  // boxes 43 and 48 each
        Moneda c1913, c1914, c1915, c84;
    } casos[] = {
        {15959.50, Moneda(1082.85), Moneda(547.70), Moneda(535.16), Moneda(30836.14)},
        {252.75, Moneda(17.15), Moneda(8.68), Moneda(8.48), Moneda(488.34)},
    };
    for (const auto& k : casos) {
        nuevo();
        c(43) = k.mitad;
        c(48) = k.mitad;
        c(1909) = 32424.50;
        c(1910) = 380;
        c(1911) = 31704.50;
        Moneda conjunta;
        slot().CuotaLiquida(conjunta);
        EXPECT_EQ(c(1912), Moneda(1100)) << k.mitad;
        EXPECT_EQ(c(1913), k.c1913) << k.mitad;
        EXPECT_EQ(c(1914), k.c1914) << k.mitad;
        EXPECT_EQ(c(1915), k.c1915) << k.mitad;
        EXPECT_EQ(c(84), k.c84) << k.mitad;
    }
}

TEST_F(LiquidacionResultado, LimiteDelTipoMedioNuncaSuperaLaCuota) {
    LimiteAnotado limite;
    limite.limite = 5000;
    c(43) = 1000;
    Moneda conjunta;
    LiquidacionSlot(ctx, limite, 0, QStringLiteral("X1"), Modalidad::Individual, estadoPasada).CuotaLiquida(conjunta);
    EXPECT_EQ(c(85), Moneda(1000));
    EXPECT_EQ(c(88), Moneda(0));
}

TEST_F(LiquidacionResultado, ObligacionDeDeclarar) {
    // The mark stays and the differential quota is positive: box 11 = 0.
    c(43) = 500;
    c(1158) = 1;
    Moneda conjunta;
    slot().CuotaLiquida(conjunta);
    EXPECT_EQ(c(1158), Moneda(1));
    EXPECT_EQ(c(11), Moneda(0));
    EXPECT_EQ(c(98), Moneda(0));

    // Gross employment income above 22000 loses the mark (art. 96.2.a LIRPF).
    nuevo();
    c(43) = 500;
    c(1158) = 1;
    e.RentasObligacionMiembro(1, 0).TrabajoPorPagador = {{QStringLiteral("A28000006"), Moneda(22000.01)}};
    slot().CuotaLiquida(conjunta);
    EXPECT_EQ(c(1158), Moneda(0));
    EXPECT_EQ(c(11), Moneda(500));

    // So does gross capital income under withholding above 1600 (96.2.b).
    nuevo();
    c(1158) = 1;
    e.RentasObligacionMiembro(1, 0).CapitalConRetencion = 1600.01;
    slot().CuotaLiquida(conjunta);
    EXPECT_EQ(c(1158), Moneda(0));

    // In the joint return each member is tested apart: the spouse's 22000.01
    // loses the mark though the declarant has nothing.
    nuevo();
    LiquidacionPrueba::conjunta();
    c(1158) = 1;
    e.RentasObligacionMiembro(2, 0).TrabajoPorPagador = {{QStringLiteral("A28000006"), Moneda(22000.01)}};
    slot(0, Modalidad::Conjunta).CuotaLiquida(conjunta);
    EXPECT_EQ(c(1158), Moneda(0));
}

TEST_F(LiquidacionResultado, ConjuntaYPatrimonioDeLasIndividuales) {
    auto patrimonio = std::make_shared<PatrimonioAnotado>();
    ctx.trabajadores.capital = patrimonio;
    conjunta();
    c(182, 0) = 3;
    c(409, 1) = 7;
    c(409, 2) = 7;
    c(655, 2) = 99;
    Modalidad modalidad = Modalidad::SinDefinir;
    // Community 07 asks for a further pass in the first final pass.
    EXPECT_EQ(AcumularImportes(ctx, etapas, QStringLiteral("X1"), modalidad, estadoPasada),
              FinLiquidacion::Repeticion);
    EXPECT_EQ(e.PeticionesRepeticion.Bandera1, -1);
    EXPECT_EQ(e.PeticionesRepeticion.Bandera2, -1);
    for (int s = 0; s <= 2; ++s) EXPECT_EQ(c(199, s), Moneda(1)) << s;
    EXPECT_EQ(c(199, 3), Moneda(0));
    EXPECT_EQ(c(136, 0), Moneda(2));
    EXPECT_EQ(c(182, 1), Moneda(3));
    EXPECT_EQ(c(182, 2), Moneda(3));
    // The joint return never goes through the wealth tax.
    EXPECT_EQ(patrimonio->vistos, (std::vector<int>{1, 2}));
    EXPECT_EQ(patrimonio->comunidades, (std::vector<int>{7, 99}));
}

TEST_F(LiquidacionResultado, ArrastresPidenOtraPasada) {
    e.Contexto.ComunidadCalculo = Comunidad::Navarra;
    conjunta();
    c(604, 1) = 100;  // the declarant's return has no general base and has contributions
    Modalidad modalidad = Modalidad::SinDefinir;
    EXPECT_EQ(AcumularImportes(ctx, etapas, QStringLiteral("X1"), modalidad, estadoPasada),
              FinLiquidacion::Repeticion);
    EXPECT_EQ(e.ArrastresPasada[0][1], Moneda(0));
    EXPECT_EQ(e.ArrastresPasada[1][1], Moneda(0));
    EXPECT_EQ(e.ArrastresPasada[0][2], Moneda(SinValorArrastre));
}

TEST_F(LiquidacionResultado, UnFalloDeUnaEtapaAbandonaSinGrabar) {
    class Fallida : public EtapasLiquidacion {
    public:
        void CalcularPensiones(ContextoCalculo&, int, Modalidad, const QString&) override {
            throw ErrorCalculo(QStringLiteral("fallo de prueba"));
        }
    } fallida;
    Modalidad modalidad = Modalidad::Individual;
    EXPECT_EQ(AcumularImportes(ctx, fallida, QStringLiteral("X1"), modalidad, estadoPasada),
              FinLiquidacion::Abandonada);
    EXPECT_EQ(c(199), Moneda(0));
    EXPECT_NE(e.UltimaRespuestaError, 99);
}

TEST_F(LiquidacionResultado, DeduccionPorInversionEnMitades) {
    // Quota of the general base 6000 over yields of 20000: 300 of base, 10 %.
    c(705) = 3000;
    c(706) = 3000;
    c(5) = 20000;
    c(3336) = 1000;
    c(3337) = 0.1;
    c(43) = 3000;
    c(48) = 3000;
    Moneda conjunta;
    slot().CuotaLiquida(conjunta);
    EXPECT_EQ(c(3338), Moneda(15));
    EXPECT_EQ(c(3339), Moneda(15));
    EXPECT_EQ(c(44), Moneda(2985));
    EXPECT_EQ(c(46), Moneda(2985));
    EXPECT_EQ(c(83), Moneda(30));
}

// Sales of goods produced in the Illes Balears at both rates: each rate on
// its own part of the quota (quota x yields / all yields), the increased
// rate first, none beyond what is left of the quota (the agency's 2024
// manual, Parte 1, chapter 16: his 15000 at 25 % and hers 5000 at 10 %, base
// 18000, quota 1800; his part 1500 x 25 % = 375, hers held to the 300 left,
// 30; 405 in halves). Yields above the return's (an activity's loss): his
// 15000 at 25 % over yields of 13000 held to the quota 1800, 450. The halves
// are in cents and add up to the bonus: 9148,40 at 25 % is 914,84 x 25 % =
// 228,71, the state's half 114,355 rounded to 114,36 and the community's the
// 114,35 left, so that the net quotas (900 less each half) add up to 1800 -
// 228,71 = 1571,29 ([0587] = [0585] + [0586], the agency's dictionary).
TEST_F(LiquidacionResultado, VentasBalearesCadaUnaASuTipoDentroDeLaCuota) {
    const struct {
        double rendimientos, plantilla, otras;
        Moneda estatal, autonomica;
        const char* fuente;
    } casos[] = {
        {18000, 15000, 5000, 202.5, 202.5, "the manual's couple: 375 + 30"},
        {18000, 0, 15000, 75, 75, "all at 10 %: 1500 x 10 %, as one rate always gave"},
        {13000, 15000, 0, 225, 225, "1800 x 15000 / 13000 = 2076.92 held to 1800, x 25 %"},
        {18000, 9148.40, 0, 114.36, 114.35, "228,71 in halves of cents"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        c(705) = 900;
        c(706) = 900;
        c(22) = k.rendimientos;
        c(3336) = Moneda(k.plantilla) + Moneda(k.otras);
        e.VentasBalearesPlantilla[0] = k.plantilla;
        c(43) = 900;
        c(48) = 900;
        Moneda conjunta;
        slot().CuotaLiquida(conjunta);
        EXPECT_EQ(c(3338), k.estatal);
        EXPECT_EQ(c(3339), k.autonomica);
        EXPECT_EQ(c(83), k.estatal + k.autonomica);
        EXPECT_EQ(c(1228), Moneda(900) - k.estatal);
        EXPECT_EQ(c(1229), Moneda(900) - k.autonomica);
        EXPECT_EQ(c(84), c(1228) + c(1229));
    }
}

TEST_F(LiquidacionResultado, AbonoAnticipadoPorConyugeDiscapacitado) {
    // The declarant's return loses the advance when the disabled spouse's
    // income of the previous pass exceeds 8000.
    e.Contexto.DiscapacidadConyuge = 40;
    e.TotalesPersona[2].RentasAnuales = 9000;
    c(2012) = 1200;
    c(2008) = 1;
    c(2326) = 5;
    Moneda conjunta;
    slot().CuotaLiquida(conjunta);
    EXPECT_EQ(c(2012), Moneda(0));
    EXPECT_EQ(c(2008), Moneda(0));
    EXPECT_EQ(c(2326), Moneda(0));

    // With 8000 it is kept and goes into the result.
    nuevo();
    e.Contexto.DiscapacidadConyuge = 40;
    e.TotalesPersona[2].RentasAnuales = 8000;
    c(2012) = 1200;
    slot().CuotaLiquida(conjunta);
    EXPECT_EQ(c(2012), Moneda(1200));
    EXPECT_EQ(c(98), Moneda(-1200));
}

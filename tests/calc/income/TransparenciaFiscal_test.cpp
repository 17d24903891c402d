// Imputed income. Expected values are the worked examples of the imputed
// income rules.
#include "calc/income/TransparenciaFiscal.h"

#include "PruebaActividades.h"

using namespace vex;
using namespace vex::calc;

namespace {

using Transparencia = calc::prueba::PruebaActividades;

TEST_F(Transparencia, LaParticipacionReduceLaParteDeCadaDeclaracion) {
    conjunta();
    const Fila f = fila("", {{"PorcentajeParticipacion", m(40)}, {"ImporteDerechosImagen", m(1000)}});
    CalculoTransparenciaFiscal(e, f, 1, 0.5);
    CalculoTransparenciaFiscal(e, f, 0, 1.0);
    EXPECT_EQ(c(497, 1), Moneda(200));  // 0.5 x 40% = 0.2
    EXPECT_EQ(c(497, 0), Moneda(400));  // 1 x 40% = 0.4
}

TEST_F(Transparencia, SoloPatrimonio) {
    CalculoTransparenciaFiscal(e, fila("D", {{"ClaseActivoPatrimonio", QStringLiteral("G1")},
                                             {"ImportePatrimonio", m(1000)}}), 0, 1.0);
    EXPECT_EQ(c(199), Moneda(1));
    EXPECT_EQ(c(207), Moneda(1000));
    EXPECT_EQ(c(218), Moneda(1000));
    EXPECT_EQ(c(631), Moneda());
}

TEST_F(Transparencia, LaSegundaAgrupacionEsUnaLineaDelAnexo18) {
    CalculoTransparenciaFiscal(e, fila("D", {{"BaseImponible", m(3000)}, {"Retencion", m(100)},
                                             {"PeriodoImpositivo", QStringLiteral("1")}}), 0, 1.0);
    EXPECT_EQ(c(631), Moneda(1));
    EXPECT_EQ(c(633), Moneda(1));
    EXPECT_EQ(c(634), Moneda(3000));
    EXPECT_EQ(c(639), Moneda(100));
    CalculoTransparenciaFiscal(e, fila("D", {{"BaseImponible", m(2000)}}), 0, 1.0);
    EXPECT_EQ(c(1200), Moneda(18));
    EXPECT_EQ(c(1201), Moneda(18));
    EXPECT_EQ(c(1137), Moneda(1));
    EXPECT_EQ(c(634, SlotAnexo), Moneda(2000));
    EXPECT_EQ(c(634), Moneda(3000));
    EXPECT_EQ(c(23), Moneda(5000));
    EXPECT_EQ(c(93), Moneda(100));
    EXPECT_EQ(e.RendimientoReducidoMiembro(1, 0), Moneda(5000));
    // Image rights only open no annex line.
    c(1200) = Moneda();
    CalculoTransparenciaFiscal(e, fila("D", {{"ImporteDerechosImagen", m(500)}}), 0, 1.0);
    EXPECT_EQ(c(1137), Moneda(1));
    EXPECT_EQ(c(1200), Moneda());
}

TEST_F(Transparencia, ParaisosFiscalesYRetencionSola) {
    CalculoTransparenciaFiscal(e, fila("D", {{"ValorLiquidativo", m(800)}, {"ValorAdquisicion", m(1000)}}), 0, 1.0);
    EXPECT_EQ(c(7), Moneda(-200));
    EXPECT_EQ(c(663), Moneda(-200));
    EXPECT_EQ(e.RendimientoReducidoMiembro(1, 0), Moneda());
    CalculoTransparenciaFiscal(e, fila("D", {{"Retencion", m(50)}}), 0, 1.0);
    EXPECT_EQ(c(631), Moneda(1));
    EXPECT_EQ(c(93), Moneda(50));
}

}  // namespace

// Capital gains through the real run, as "vexcli calcular" computes a data
// folder. Expected values worked by hand from the gains rules and the 2024
// law: the savings scale takes 9.5 % of the first 6000 in each of its
// halves.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;

namespace {

const QString kCodigoGanancias = QStringLiteral("E1");

struct HogarGanancias : prueba::HogarPrueba {
    // A declarant of community 07 with 30000 of employment income.
    HogarGanancias() {
        fila(QStringLiteral("Contribuyentes"), {{QStringLiteral("Codigo"), kCodigoGanancias},
                                                {QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                                                {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                                                {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")}});
        fila(QStringLiteral("Rendimientos Trabajo"), {{QStringLiteral("Codigo"), kCodigoGanancias},
                                                       {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                       {QStringLiteral("Ingresos"), importe(30000)},
                                                       {QStringLiteral("Calcular"), kSi}});
    }
    // Listed shares of the declarant bought for 10000 and sold for 12000.
    qint64 venta(const QVariant& fechaTransmision) const {
        return fila(QStringLiteral("Ganancias Patrimoniales"),
                    {{QStringLiteral("Codigo"), kCodigoGanancias},
                     {QStringLiteral("Clase"), QStringLiteral("1-Acciones con cotización Ley 24/98")},
                     {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                     {QStringLiteral("Perceptor2"), QStringLiteral(".")},
                     {QStringLiteral("ValorAdquisicion"), importe(10000)},
                     {QStringLiteral("ValorTransmision"), importe(12000)},
                     {QStringLiteral("FechaAdquisicion"), QStringLiteral("2018-02-01")},
                     {QStringLiteral("FechaTransmision"), fechaTransmision},
                     {QStringLiteral("Calcular"), kSi}});
    }
};

}  // namespace

// The sale's line of sheet 25 in the return's own boxes, its gain of 2000 in
// box 1919 and in the savings balance (31) and base (186), taxed at 9.5 % in
// each half: 190 of state quota (37) and 190 of regional quota (36).
TEST(GananciasPatrimonialesCalculadas, EmpleadoQueVendioAccionesCotizadas) {
    HogarGanancias h;
    const qint64 contador = h.venta(QStringLiteral("2024-04-10"));
    const prueba::SalidaCalculo s = h.calcular({kCodigoGanancias});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const struct {
        int casilla;
        QString importe;
    } casos[] = {
        {1880, QStringLiteral("2.00")},     {1881, QStringLiteral("%1.00").arg(contador)},
        {1882, QStringLiteral("12000.00")}, {1885, QStringLiteral("10000.00")},
        {1886, QStringLiteral("2000.00")},  {1890, QStringLiteral("2000.00")},
        {1919, QStringLiteral("2000.00")},  {31, QStringLiteral("2000.00")},
        {186, QStringLiteral("2000.00")},   {37, QStringLiteral("190.00")},
        {36, QStringLiteral("190.00")},
    };
    for (const auto& k : casos)
        EXPECT_EQ(s.casilla(kCodigoGanancias, QStringLiteral("A_"), k.casilla), k.importe) << k.casilla;
}

// A transmission date that is no date stops the code: not calculated, with
// the reason naming the row and the column, and nothing stored.
TEST(GananciasPatrimonialesCalculadas, FechaDeTransmisionQueNoEsFecha) {
    HogarGanancias h;
    const qint64 contador = h.venta(QStringLiteral("31-02-2024"));
    const prueba::SalidaCalculo s = h.calcular({kCodigoGanancias});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(QStringLiteral("E1: La fecha «31-02-2024» de la columna FechaTransmision no es "
                                                  "una fecha (Ganancias Patrimoniales, registro %1).")
                                       .arg(contador)))
        << s.errores.toStdString();
    EXPECT_TRUE(s.lineas.isEmpty()) << s.lineas.join(QLatin1Char('\n')).toStdString();
}

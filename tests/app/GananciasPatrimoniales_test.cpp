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
    // Listed shares of the declarant («Elemento o activo patrimonial»
    // `descripcion`) bought on 01-06-1990 for 10000 and sold on 10-04-2024
    // for 15000, with the transitional reduction asked and `patrimonio2005`
    // as their wealth-tax value of 2005.
    qint64 ventaAnterior1995(const QVariant& patrimonio2005, double adquisicion = 10000, double transmision = 15000,
                             const char* fecha = "2024-04-10", const char* descripcion = "ACCIONES BANCO SOL",
                             const char* compra = "1990-06-01") const {
        return fila(QStringLiteral("Ganancias Patrimoniales"),
                    {{QStringLiteral("Codigo"), kCodigoGanancias},
                     {QStringLiteral("Descripcion"), QString::fromUtf8(descripcion)},
                     {QStringLiteral("Clase"), QStringLiteral("1-Acciones con cotización Ley 24/98")},
                     {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                     {QStringLiteral("Perceptor2"), QStringLiteral(".")},
                     {QStringLiteral("ValorAdquisicion"), importe(adquisicion)},
                     {QStringLiteral("ValorTransmision"), importe(transmision)},
                     {QStringLiteral("FechaAdquisicion"), QString::fromLatin1(compra)},
                     {QStringLiteral("FechaTransmision"), QString::fromLatin1(fecha)},
                     {QStringLiteral("NoReduccion"), kSi},
                     {QStringLiteral("Patrimonio2005"), patrimonio2005},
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
// the reason naming the sale as its screen shows it (it has no description)
// and the field, and nothing stored.
TEST(GananciasPatrimonialesCalculadas, FechaDeTransmisionQueNoEsFecha) {
    HogarGanancias h;
    h.venta(QStringLiteral("31-02-2024"));
    const prueba::SalidaCalculo s = h.calcular({kCodigoGanancias});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.errores.toStdString(),
              "E1: En la transmisión sin descripción, «Fecha transmisión» del grupo «Adquisición y transmisión» de la "
              "pantalla «Ganancias y Pérdidas Patrimoniales» tiene «31-02-2024», que no es una fecha: escriba la fecha "
              "de nuevo en esa pantalla.\n");
    EXPECT_TRUE(s.lineas.isEmpty()) << s.lineas.join(QLatin1Char('\n')).toStdString();
}

// Shares bought in 1990 (seven years to 1996, five above two at 25 %: the
// whole part before 20-01-2006 reduced) and sold in 2024 with a gain of 5000
// (DT 9 Ley 35/2006, 2.b). The part before 2006 is what the value of 2005
// exceeds the acquisition value: a value of 2005 below it leaves the whole
// gain after 2006, taxed, and box 754 (gains held more than a year, which the
// employment reduction and the wealth tax read) takes that gain, not the sale
// value less the value of 2005.
TEST(GananciasPatrimonialesCalculadas, AccionesAnterioresA1995SegunSuValorDe2005) {
    const struct {
        double patrimonio2005;
        const char* ganancia;  // box 754 and the savings base 186 ("" when 0)
        const char* fuente;
    } casos[] = {
        {8000, "5000.00", "value of 2005 below the acquisition: nothing before 2006, the whole 5000 after"},
        {12000, "3000.00", "value of 2005 of 12000: 2000 before 2006, reduced whole, and 3000 after"},
        {16000, "", "value of 2005 above the sale: the whole gain before 2006, reduced whole"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        HogarGanancias h;
        h.ventaAnterior1995(importe(k.patrimonio2005));
        const prueba::SalidaCalculo s = h.calcular({kCodigoGanancias});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        const QString ganancia = QString::fromLatin1(k.ganancia);
        EXPECT_EQ(s.casilla(kCodigoGanancias, QStringLiteral("A_"), 754), ganancia);
        EXPECT_EQ(s.casilla(kCodigoGanancias, QStringLiteral("A_"), 186), ganancia);
    }
}

// The same shares without their value of 2005: the part of the gain before
// 2006 cannot be told, so the code stops instead of taxing the whole sale
// value. The reason names the sale as «Ganancias y Pérdidas Patrimoniales»
// shows it (its «Elemento o activo patrimonial» and «Fecha transmisión») and
// the field to fill by its caption, never a column or a table.
TEST(GananciasPatrimonialesCalculadas, AccionesAnterioresA1995SinValorDe2005) {
    const struct {
        const char* descripcion;
        const char* venta;  // how the reason names it
    } casos[] = {
        {"ACCIONES BANCO SOL", "«ACCIONES BANCO SOL»"},
        {" ", "sin descripción"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.descripcion);
        HogarGanancias h;
        h.ventaAnterior1995(QVariant(), 10000, 15000, "2024-04-10", k.descripcion);
        const prueba::SalidaCalculo s = h.calcular({kCodigoGanancias});
        EXPECT_EQ(s.estado, 1);
        EXPECT_EQ(s.errores.toStdString(),
                  QStringLiteral("E1: La transmisión %1 del 10-04-2024 no tiene valor en «Acc.Patrimoniales 2005» de la "
                                 "pantalla «Ganancias y Pérdidas Patrimoniales»: sin el valor de las acciones en el "
                                 "Impuesto sobre el Patrimonio de 2005 no se puede calcular la reducción de la ganancia "
                                 "anterior a 2006.\n")
                      .arg(QString::fromUtf8(k.venta))
                      .toStdString());
        EXPECT_TRUE(s.declaracion(kCodigoGanancias, QStringLiteral("A_")).isEmpty());
    }
}

namespace {

// A taxpayer over 65 of community 07 (and, when asked, his spouse, each
// filing alone) who sells and reinvests in life annuities.
struct HogarVitalicias : prueba::HogarPrueba {
    explicit HogarVitalicias(bool conConyuge = false) {
        fila(QStringLiteral("Contribuyentes"),
             {{QStringLiteral("Codigo"), kCodigo},
              {QStringLiteral("FechaNacimiento"), QStringLiteral("1955-03-10")},
              {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
              {QStringLiteral("EstadoCivil"), conConyuge ? QStringLiteral("C-Casado") : QStringLiteral("V-Viudo")},
              {QStringLiteral("NIF"), QStringLiteral("11111111H")},
              {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")}});
        if (conConyuge)
            fila(QStringLiteral("MiembrosUF"), {{QStringLiteral("Codigo"), kCodigo},
                                                {QStringLiteral("Parentesco"), QStringLiteral("Cónyuge")},
                                                {QStringLiteral("FechaNacimiento"), QStringLiteral("1956-04-04")},
                                                {QStringLiteral("NIF"), QStringLiteral("22222222J")},
                                                {QStringLiteral("RentasAnuales"), importe(0)},
                                                {QStringLiteral("Perceptor"), QStringLiteral(".")},
                                                {QStringLiteral("ImprimeRenta"), QStringLiteral(".")},
                                                {QStringLiteral("Calcular"), kSi}});
    }
    // A sale of `perceptor` bought in 2015 and sold in 2024, with the
    // amount reinvested in life annuities `columna`: shares, or a property
    // (whose detail repeats its values).
    void venta(bool inmueble, double adquisicion, double transmision, const char* columna,
               const char* perceptor = "D-Declarante", const char* fecha = "2024-06-01") const {
        prueba::Columnas c = {
            {QStringLiteral("Codigo"), kCodigo},
            {QStringLiteral("Clase"), inmueble ? QStringLiteral("2-Bienes inmuebles")
                                               : QStringLiteral("1-Acciones con cotización Ley 24/98")},
            {QStringLiteral("Perceptor1"), QString::fromUtf8(perceptor)},
            {QStringLiteral("Perceptor2"), QStringLiteral(".")},
            {QStringLiteral("ValorAdquisicion"), importe(adquisicion)},
            {QStringLiteral("ValorTransmision"), importe(transmision)},
            {QStringLiteral("FechaAdquisicion"), QStringLiteral("2015-06-01")},
            {QStringLiteral("FechaTransmision"), QString::fromLatin1(fecha)},
            {QString::fromLatin1(columna), importe(transmision)},
            {QStringLiteral("Calcular"), kSi}};
        if (inmueble) {
            c.push_back({QStringLiteral("ImporteAdqViv"), importe(adquisicion)});
            c.push_back({QStringLiteral("ImporteTransmisionViv"), importe(transmision)});
        }
        fila(QStringLiteral("Ganancias Patrimoniales"), c);
    }
    static inline const QString kCodigo = QStringLiteral("V1");
};

const char* const kReinvertido = "ReinversionVitaliciasAnterior";
const char* const kComprometido = "ReinversionVitaliciasActual";

}  // namespace

// The whole sale value reinvested in life annuities exempts the gain only up
// to 240000 of reinvestment (art. 38.3 LIRPF), whether it is already
// reinvested or committed to be within six months. The agency's manual: a
// taxpayer over 65 sells shares for 50000 (gain 30000) and then a property
// for 250000 (gain 140000), and reinvests both; only 240000 - 50000 = 190000
// of the second counts: exempt 30000 + 190000 x 140000 / 250000 = 136400,
// taxable 33600 (the savings base, box 186). Box 1332 is the exempt gain,
// 1330 the committed amount counted, 2062 what is left of the 240000.
TEST(GananciasPatrimonialesCalculadas, ReinversionEnRentasVitaliciasHasta240000) {
    const struct {
        const char* primera;  // column of the shares' reinvestment ("" no shares)
        const char* segunda;  // column of the property's (or the single sale's)
        double transmision, adquisicion;  // of the property
        const char* exenta;
        const char* comprometida;
        const char* base;
        const char* queda;
        const char* fuente;
    } casos[] = {
        {kComprometido, kComprometido, 250000, 110000, "136400.00", "240000.00", "33600.00", "",
         "the manual's example, both committed"},
        {kReinvertido, kReinvertido, 250000, 110000, "136400.00", "", "33600.00", "",
         "the manual's example, both reinvested, as the manual gives it"},
        {kReinvertido, kComprometido, 250000, 110000, "136400.00", "190000.00", "33600.00", "",
         "the shares reinvested, the property committed: 190000 of it counts"},
        {"", kComprometido, 300000, 110000, "152000.00", "240000.00", "38000.00", "",
         "one sale of 300000 (gain 190000) committed: 190000 x 240000 / 300000"},
        {"", kComprometido, 150000, 110000, "40000.00", "150000.00", "", "90000.00",
         "a sale of 150000 (gain 40000) committed within the limit: 240000 - 150000 left"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        HogarVitalicias h;
        if (*k.primera) h.venta(false, 20000, 50000, k.primera);
        h.venta(true, k.adquisicion, k.transmision, k.segunda);
        const prueba::SalidaCalculo s = h.calcular({HogarVitalicias::kCodigo});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        const QString a = QStringLiteral("A_");
        EXPECT_EQ(s.casilla(HogarVitalicias::kCodigo, a, 1332), QString::fromLatin1(k.exenta));
        EXPECT_EQ(s.casilla(HogarVitalicias::kCodigo, a, 1330), QString::fromLatin1(k.comprometida));
        EXPECT_EQ(s.casilla(HogarVitalicias::kCodigo, a, 186), QString::fromLatin1(k.base));
        EXPECT_EQ(s.casilla(HogarVitalicias::kCodigo, a, 2062), QString::fromLatin1(k.queda));
    }
}

// The 240000 of art. 38.3 LIRPF go to the sales in the order of their dates,
// whichever row was typed first: the manual's example (chapter 11) dates
// the shares' sale 7-3-2024 (50000 reinvested, gain 30000) and the
// property's 16-9-2024 (250000 reinvested, gain 140000): 30000 + 140000 x
// (240000 - 50000) / 250000 = 136400 exempt (box 1332), 33600 taxed (box
// 186). Typed the property first, the query's order gave it the whole
// 240000: 134400.
TEST(GananciasPatrimonialesCalculadas, RentasVitaliciasEnElOrdenDeLasVentas) {
    for (const bool inmuebleAntes : {true, false}) {
        SCOPED_TRACE(inmuebleAntes ? "el inmueble tecleado antes" : "las acciones tecleadas antes");
        HogarVitalicias h;
        const auto acciones = [&] { h.venta(false, 20000, 50000, kComprometido, "D-Declarante", "2024-03-07"); };
        const auto inmueble = [&] { h.venta(true, 110000, 250000, kComprometido, "D-Declarante", "2024-09-16"); };
        if (inmuebleAntes) {
            inmueble();
            acciones();
        } else {
            acciones();
            inmueble();
        }
        const prueba::SalidaCalculo s = h.calcular({HogarVitalicias::kCodigo});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(HogarVitalicias::kCodigo, {{"A_", 1332, "136400.00"}, {"A_", 186, "33600.00"}}),
                  QStringList());
    }
}

// What is left of the spouse's 240000 in the spouse's own return (box
// 2063), as in the declarant's (2062) and as the listing of pending amounts
// reads it: 240000 less the 100000 committed of her sale of 100000.
TEST(GananciasPatrimonialesCalculadas, RemanenteDeRentasVitaliciasDelConyuge) {
    HogarVitalicias h(true);
    h.venta(false, 80000, 100000, kComprometido, "C-Cónyuge");
    const prueba::SalidaCalculo s = h.calcular({HogarVitalicias::kCodigo});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    // The whole gain of 20000 exempt.
    EXPECT_EQ(s.casilla(HogarVitalicias::kCodigo, QStringLiteral("B_"), 1332), QStringLiteral("20000.00"));
    EXPECT_EQ(s.casilla(HogarVitalicias::kCodigo, QStringLiteral("B_"), 2063), QStringLiteral("140000.00"));
    EXPECT_EQ(s.casilla(HogarVitalicias::kCodigo, QStringLiteral("A_"), 2062), QStringLiteral("240000.00"));
}

// Gambling losses are computed up to the gambling gains of the year (art.
// 33.5.d LIRPF), netted in the block of the prizes ([0287] the losses, [0290]
// = [0288] - [0289]), whether they stand on the row of a cash prize, as the
// fiscal-data import writes them, or on a row of their own. A salary of
// 20000 (net 18000, above 19747.5 no reduction of art. 20), a prize of 1000
// without an advertising purpose and 600 of losses: 400 of
// gains in the general base, 18400 (box 32); the full quota, 9.5 % of 12450
// plus 12 % of 5950 less 9.5 % of the minimum of 5550 in each half (the
// regional scale of Castilla-La Mancha, 07, is the state's), 2 x 1369.50 =
// 2739.
TEST(GananciasPatrimonialesCalculadas, PerdidasDeJuegoEnLaFilaDelPremio) {
    const struct {
        const char* caso;
        bool unaFila;
    } casos[] = {{"premio y pérdidas en una fila", true}, {"en dos filas", false}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        prueba::HogarPrueba h;
        h.fila(QStringLiteral("Contribuyentes"), {{QStringLiteral("Codigo"), kCodigoGanancias},
                                                  {QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                                                  {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                                                  {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")}});
        h.fila(QStringLiteral("Rendimientos Trabajo"), {{QStringLiteral("Codigo"), kCodigoGanancias},
                                                         {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                         {QStringLiteral("Ingresos"), importe(20000)},
                                                         {QStringLiteral("Calcular"), kSi}});
        auto juego = [&](double premio, double perdidas) {
            h.fila(QStringLiteral("Ganancias Patrimoniales"),
                   {{QStringLiteral("Codigo"), kCodigoGanancias},
                    {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                    {QStringLiteral("Perceptor2"), QStringLiteral(".")},
                    {QStringLiteral("TipoPremio"), QStringLiteral("1-Obtenidos sin fines publicitarios")},
                    {QStringLiteral("PremioMetalico"), importe(premio)},
                    {QStringLiteral("PerdidaJuego"), importe(perdidas)},
                    {QStringLiteral("Calcular"), kSi}});
        };
        if (k.unaFila) {
            juego(1000, 600);
        } else {
            juego(1000, 0);
            juego(0, 600);
        }
        const prueba::SalidaCalculo s = h.calcular({kCodigoGanancias});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        const QStringList distintas = s.distintas(kCodigoGanancias, {{"A_", 766, "1000.00"},
                                                                     {"A_", 887, "1000.00"},
                                                                     {"A_", 888, "600.00"},
                                                                     {"A_", 770, "400.00"},
                                                                     {"A_", 32, "18400.00"},
                                                                     {"A_", 49, "2739.00"}});
        EXPECT_TRUE(distintas.isEmpty()) << distintas.join(u'\n').toStdString();
    }
}

// The 400000 of transmission values of the transitional reduction (DT 9ª
// LIRPF) are counted "hasta la fecha de transmisión del elemento patrimonial
// (sin incluir el valor de este último)" (the agency's 2023 manual): in the
// order of the sales' dates, whichever row was typed first. Listed shares
// bought on 01-06-1990 (held 7 years to 31-12-1996: 25 % for each of the 5
// above two, the whole gain before 2006 reduced), sold on 15-03-2024 for
// 300000 (bought for 100000, 200000 in 2005: 100000 before 2006, 100000
// after) and on 20-11-2024 for 200000 (bought for 50000, 150000 in 2005:
// 100000 before, 50000 after). The first sale fits whole: its part before
// 2006 is reduced, 100000 taxed; 100000 of the limit are left for the
// second, of 200000: 100000 x 100000 / 200000 = 50000 reduced, 100000
// taxed. Savings base (box 186) 200000; with the second sale's row typed
// first the query's order gave it the limit: 50000 + 133333.33 = 183333.33.
TEST(GananciasPatrimonialesCalculadas, ReduccionTransitoriaEnElOrdenDeLasVentas) {
    for (const bool noviembreAntes : {true, false}) {
        SCOPED_TRACE(noviembreAntes ? "la venta de noviembre tecleada antes" : "la de marzo tecleada antes");
        HogarGanancias h;
        const auto marzo = [&] { h.ventaAnterior1995(importe(200000), 100000, 300000, "2024-03-15"); };
        const auto noviembre = [&] { h.ventaAnterior1995(importe(150000), 50000, 200000, "2024-11-20"); };
        if (noviembreAntes) {
            noviembre();
            marzo();
        } else {
            marzo();
            noviembre();
        }
        const prueba::SalidaCalculo s = h.calcular({kCodigoGanancias});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(kCodigoGanancias, QStringLiteral("A_"), 186), QStringLiteral("200000.00"));
    }
}

// For the 400000 "no se tomarán en consideración los valores de transmisión
// correspondientes ... a transmisiones de acciones o participaciones
// cotizadas ... adquiridas con anterioridad al 31 de diciembre de 1994 cuando
// su valor de adquisición sea superior al valor a efectos del Impuesto sobre
// el Patrimonio de 2005" (Manual práctico de Renta 2024, Parte 1, pp.
// 993-994, 3.2.A.c; p. 992: then no part of the gain is reducible). Listed
// shares bought on 01-06-1990 for 100000 and sold on 15-03-2024 for 300000:
// - 2005 value 90000, below what they cost: the whole gain of 200000 is
//   taxed and counts nothing (box 1884 of their line 0), 400000 left for
//   2025 (box 2060);
// - 2005 value 150000 (the other side): 50000 before 2006, reduced whole
//   (7 years to 1996, 5 above two at 25 %, p. 996), 150000 taxed, 300000
//   counted and 100000 left.
// A property bought the same day for 100000 and sold on 10-06-2024 for
// 200000 after them: 5804 days from 01-03-1990 to 19-01-2006 of 12520 to the
// sale (p. 990, 2.1), 100000 x 5804 / 12520 = 46357.83 before 2006, reduced
// by 5 x 11.11 % = 55.55 % (p. 996): 25751.77, a net gain of 74248.23 when
// the limit takes its whole value; with 100000 left it reduces half the part
// before 2006 (p. 994, B.b): 23178.92 x 55.55 % = 12875.89, a net gain of
// 87124.11, and nothing is left for 2025. Box 1088 the savings gains of
// both sales. The shares bought on 01-03-1990, the property's day, are
// still 7 years to 1996: nothing changes.
TEST(GananciasPatrimonialesCalculadas, AccionesSinReduccionNoCuentanEnEl400000) {
    const struct {
        double patrimonio2005;
        bool inmueble;
        const char *c1884, *c2060, *c1088;
        const char* compra = "1990-06-01";  // of the shares
    } casos[] = {
        {90000, false, "", "400000.00", "200000.00"},
        {150000, false, "300000.00", "100000.00", "150000.00"},
        {90000, true, "", "200000.00", "274248.23"},
        {150000, true, "300000.00", "", "237124.11"},
        {90000, false, "", "400000.00", "200000.00", "1990-03-01"},
        {90000, true, "", "200000.00", "274248.23", "1990-03-01"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << k.patrimonio2005 << (k.inmueble ? " con el inmueble" : "") << " "
                                        << k.compra);
        HogarGanancias h;
        h.ventaAnterior1995(importe(k.patrimonio2005), 100000, 300000, "2024-03-15", "ACCIONES BANCO SOL", k.compra);
        if (k.inmueble)
            h.fila(QStringLiteral("Ganancias Patrimoniales"),
                   {{QStringLiteral("Codigo"), kCodigoGanancias},
                    {QStringLiteral("Descripcion"), QStringLiteral("LOCAL CALLE MAYOR")},
                    {QStringLiteral("Clase"), QStringLiteral("2-Bienes inmuebles")},
                    {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                    {QStringLiteral("Perceptor2"), QStringLiteral(".")},
                    {QStringLiteral("ValorAdquisicion"), importe(100000)},
                    {QStringLiteral("ValorTransmision"), importe(200000)},
                    {QStringLiteral("ImporteAdqViv"), importe(100000)},
                    {QStringLiteral("ImporteTransmisionViv"), importe(200000)},
                    {QStringLiteral("FechaAdquisicion"), QStringLiteral("1990-03-01")},
                    {QStringLiteral("FechaTransmision"), QStringLiteral("2024-06-10")},
                    {QStringLiteral("NoReduccion"), kSi},
                    {QStringLiteral("Calcular"), kSi}});
        const prueba::SalidaCalculo s = h.calcular({kCodigoGanancias});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(kCodigoGanancias, {{"A_", 1884, k.c1884}, {"A_", 2060, k.c2060}, {"A_", 1088, k.c1088}})
                      .join(u'\n')
                      .toStdString(),
                  "");
    }
}

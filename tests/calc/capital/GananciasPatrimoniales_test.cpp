// The capital-gains worker, row by row. Expected values are worked by hand
// from the gains rules (frame, gains without a transmission, computation
// and posting of a transmission, line writers, deferred collections and key
// lists), with the coefficient tables of the constant tables; each case says
// where its figures come from.
#include "calc/capital/GananciasPatrimoniales.h"
#include "calc/capital/GananciasPatrimonialesInt.h"
#include "calc/common/ImportesEjercicio.h"

#include "CapitalPrueba.h"

#include <map>
#include <memory>
#include <vector>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::CapitalPrueba;
using vex::calc::prueba::fila;

namespace {

using calc::prueba::kSi;
using calc::prueba::kNo;

// The lines the worker stores itself or leaves for the dispatcher, as the
// result store would write them: sheet, line number (the sheet's counter in
// the return) and the non-zero boxes of the scratch line's range.
struct LiquidacionEspia : TrabajadoresLiquidacion {
    struct Linea {
        int hoja = 0;
        int numero = 0;
        std::map<int, double> casillas;
    };
    std::vector<Linea> lineas;
    void GrabarHojaAuxiliar(ContextoCalculo& ctx, int slot, const QString&) override {
        // Counter boxes of the sheets (the result store's table).
        static const std::map<int, int> contadores = {{24, 1114}, {25, 1921}, {26, 2128}, {27, 3081}, {28, 1194},
                                                      {29, 3126}, {30, 732},  {31, 2324}, {188, 2876}};
        const TablaCasillas& t = ctx.casillas();
        Linea l;
        l.hoja = static_cast<int>(t(1201, slot).d());
        const auto c = contadores.find(static_cast<int>(t(1200, slot).d()));
        if (c != contadores.end()) l.numero = static_cast<int>(t(c->second, slot).d());
        for (int n = static_cast<int>(t(1, SlotAnexo).d()); n <= static_cast<int>(t(2, SlotAnexo).d()); ++n)
            if (!t(n, SlotAnexo).esCero()) l.casillas[n] = t(n, SlotAnexo).d();
        lineas.push_back(l);
    }
};

class Ganancias : public CapitalPrueba {
protected:
    void nuevo() override {
        CapitalPrueba::nuevo();
        dt9 = 400000;
        vitalicias = 240000;
        Trabajadores t;
        t.liquidacion = espia;
        ctx = std::make_unique<ContextoCalculo>(e, BasesCalculo{}, t);
    }
    // One call of the worker as the dispatcher makes it.
    void calcular(const Fila& f, int s = 0, double share = 1,
                  const TitularDeclaracion& persona = TitularDeclaracion::declarante()) {
        int slot = s;
        CalculoGananciasPatrimoniales(*ctx, f, slot, share, dt9, vitalicias, s, persona, QStringLiteral("G1"));
    }
    // ... and the pending line stored after it.
    void calcularYGrabar(const Fila& f, int s = 0, double share = 1,
                         const TitularDeclaracion& persona = TitularDeclaracion::declarante()) {
        calcular(f, s, share, persona);
        if (c(1200, s) > 0) {
            espia->GrabarHojaAuxiliar(*ctx, s, QStringLiteral("G1"));
            e.Casillas.limpiar(SlotAnexo, static_cast<int>(c(1, 7).d()), static_cast<int>(c(2, 7).d()));
            c(1200, s) = 0;
        }
    }
    double d(int casilla, int s = 0) { return c(casilla, s).d(); }

    std::shared_ptr<LiquidacionEspia> espia = std::make_shared<LiquidacionEspia>();
    std::unique_ptr<ContextoCalculo> ctx;
    Moneda dt9 = 400000;
    Moneda vitalicias = 240000;
};

QVariant contador(qint64 n) { return QVariant(qlonglong(n)); }

}  // namespace

// The whole years of holding on the numbers yyyymmdd, rounded up.
TEST(AniosTenencia, AnosCompletosRedondeadosHaciaArriba) {
    const struct {
        QDate desde, hasta;
        int anos;
        const char* fuente;
    } casos[] = {
        {{1990, 5, 15}, {1996, 12, 31}, 7, "60717 + 9998 = 70715: 7"},
        {{2020, 3, 1}, {2024, 3, 1}, 4, "40001 + 9998 = 49999: 4"},
        {{2020, 3, 1}, {2024, 3, 2}, 5, "40002 + 9998 = 50000: 5"},
        {{2024, 5, 10}, {2024, 5, 10}, 1, "the same day is one year"},
        {{2024, 5, 10}, {2024, 5, 8}, 0, "an end before the start: -1 + 9998 gives 0"},
        {{1997, 1, 1}, {1996, 12, 31}, 0, "a difference below 0 is no year"},
        {{1994, 12, 31}, {1996, 12, 31}, 2, "20001 + 9998 = 29999: 2, no transitional reduction"},
        {{1994, 12, 30}, {1996, 12, 31}, 3, "20002 + 9998 = 30000: 3"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(ganancias::AniosTenencia(k.desde, k.hasta), k.anos);
    }
}

// The named figures of the gains rules against the law that sets them.
TEST(GananciasEjercicio, FiguraLegal) {
    const GananciasEjercicio g = ImportesDelEjercicio().ganancias;
    const struct {
        double valor, legal;
        const char* fuente;
    } casos[] = {
        {g.inmuebles.desde1996, 0.1111, "disp. trans. 9.ª: 11,11 % por año de permanencia que exceda de dos, inmuebles"},
        {g.acciones.desde1996, 0.25, "disp. trans. 9.ª: 25 % para acciones admitidas a negociación"},
        {g.general.desde1996, 0.1428, "disp. trans. 9.ª: 14,28 % para los restantes elementos"},
        {double(g.anosSinReduccion), 2, "disp. trans. 9.ª: años que excedan de dos"},
        {double(g.finAntiguedadReduccion), 19961231, "disp. trans. 9.ª: permanencia hasta el 31-12-1996"},
        {double(g.fechaCorteReduccion), 20060120, "disp. trans. 9.ª: ganancia generada antes del 20-01-2006"},
        {double(g.inicioExencionMitad), 20120512, "disp. ad. 36.ª: inmuebles urbanos adquiridos desde el 12-05-2012"},
        {double(g.anoExencionMitad), 2012, "disp. ad. 36.ª: ... hasta el 31-12-2012"},
        {g.exencionMitad, 0.5, "disp. ad. 36.ª: exento el 50 % de la ganancia"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(k.valor, k.legal);
    }
}

// The participation factor has four decimals: 33.333 % is 0.3333, and
// 1000 x 0.3333 = 333.30 (not the 333.33 of 0.33333).
TEST_F(Ganancias, FactorDeParticipacionACuatroDecimales) {
    calcular(fila({{"Clase", QStringLiteral("E-Otros elementos patrimoniales")},
                   {"PorcentajeParticipacion", 33.333},
                   {"AtribucionRentas", kNo},
                   {"OtrasGananciasAhorro", 1000.0}}));
    EXPECT_EQ(d(1592), 333.30);
    EXPECT_EQ(d(139), 333.30);
    EXPECT_EQ(d(754), 333.30);
    EXPECT_EQ(d(1591), 2);
    EXPECT_EQ(e.ListaSaldos(1, 0).Importe.d(), -333.30);
}

// Merger regime: each row adds its values and its gain or loss (1500 - 1000
// = 500 to 567; then 2000 - 1800 = 200 to 568); 670 keeps the last Contador.
// Class 9 only marks box 813.
TEST_F(Ganancias, FusionesYClase9) {
    calcular(fila({{"Clase", QStringLiteral("A-Régimen especial de fusiones")},
                   {"Contador", contador(11)},
                   {"ValAdqFusion", 1000.0},
                   {"ValorTransFusion", 1500.0}}));
    EXPECT_EQ(d(565), 1000);
    EXPECT_EQ(d(566), 1500);
    EXPECT_EQ(d(567), 500);
    EXPECT_EQ(d(568), 0);
    EXPECT_EQ(d(670), 11);
    calcular(fila({{"Clase", QStringLiteral("A-Régimen especial de fusiones")},
                   {"Contador", contador(12)},
                   {"ValAdqFusion", 2000.0},
                   {"ValorTransFusion", 1800.0}}));
    EXPECT_EQ(d(565), 3000);
    EXPECT_EQ(d(566), 3300);
    EXPECT_EQ(d(567), 500);
    EXPECT_EQ(d(568), 200);
    EXPECT_EQ(d(670), 12);

    calcular(fila({{"Clase", QStringLiteral("9-Régimen especial de fusiones de entidades no residentes")},
                   {"ValorTransmision", 5000.0},
                   {"PremiosExentos", 100.0}}));
    EXPECT_EQ(d(813), 1);
    EXPECT_EQ(d(1237), 0);
    EXPECT_EQ(d(199), 0);
}

// A fund bought on 01-01-1988 and sold on 30-06-2024: Y = 37, Y96 = 9
// (81131 + 9998), p = 0.1428 x 7 = 0.9996, taken as 1. With the 2005 value
// 70000: PRE = 70000 - 40000, POST = 100000 - 70000, both 30000; the
// reduction takes all of PRE, N = 30000; the limit falls by V4 = 100000.
TEST_F(Ganancias, FondoConReduccionTransitoriaCompleta) {
    calcular(fila({{"Clase", QStringLiteral("3-Fondos/Sociedades de inversión")},
                   {"Contador", contador(21)},
                   {"ValorTransmision", 100000.0},
                   {"ValorAdquisicion", 40000.0},
                   {"Patrimonio2005", 70000.0},
                   {"FechaAdquisicion", QStringLiteral("1988-01-01")},
                   {"FechaTransmision", QStringLiteral("2024-06-30")},
                   {"NoReduccion", kSi}}));
    const std::map<int, double> esperadas = {
        {1976, 2},     {1977, 21},    {1978, 100000}, {1980, 100000}, {1981, 40000},  {1982, 60000},
        {1984, 30000}, {1985, 30000}, {1986, 30000},  {1974, 70000},  {791, 30000},   {754, 30000},
    };
    for (const auto& [casilla, importe] : esperadas) EXPECT_EQ(d(casilla), importe) << casilla;
    EXPECT_EQ(d(199), 0);  // a fund row does not mark it
    EXPECT_EQ(dt9.d(), 300000);
    EXPECT_EQ(e.ListaSaldos(1, 0).Importe.d(), -30000);
}

// The limit of 100000 against V4 = 250000 with PRE = 60000 (2005 value
// 160000 - 100000): the reduced part is 60000 x 100000 / 250000 = 24000,
// POST grows by 36000 to 126000, the limit becomes -1 and the line and the
// return are marked. The next sale of the person keeps its whole gain
// (150000) and goes to the scratch line of sheet 24.
TEST_F(Ganancias, LimiteDeLaReduccionAgotado) {
    dt9 = 100000;
    auto venta = [](qint64 n) {
        return fila({{"Clase", QStringLiteral("3-Fondos/Sociedades de inversión")},
                     {"Contador", contador(n)},
                     {"ValorTransmision", 250000.0},
                     {"ValorAdquisicion", 100000.0},
                     {"Patrimonio2005", 160000.0},
                     {"FechaAdquisicion", QStringLiteral("1988-01-01")},
                     {"FechaTransmision", QStringLiteral("2024-06-30")},
                     {"NoReduccion", kSi}});
    };
    calcular(venta(22));
    EXPECT_EQ(d(1980), 100000);
    EXPECT_EQ(d(1984), 24000);
    EXPECT_EQ(d(1985), 24000);
    EXPECT_EQ(d(1986), 126000);
    EXPECT_EQ(d(1745), 1);
    EXPECT_EQ(d(1746), 1);
    EXPECT_EQ(dt9.d(), -1);
    EXPECT_EQ(d(1200), 0);

    calcular(venta(23));
    EXPECT_EQ(dt9.d(), -1);
    EXPECT_EQ(d(1114), 1);
    EXPECT_EQ(d(1200), 24);
    EXPECT_EQ(d(1201), 24);
    EXPECT_EQ(d(1, 7), 1745);
    EXPECT_EQ(d(2, 7), 1991);
    EXPECT_EQ(d(1977, 7), 23);
    EXPECT_EQ(d(1980, 7), 0);
    EXPECT_EQ(d(1984, 7), 0);
    EXPECT_EQ(d(1986, 7), 150000);
    EXPECT_EQ(d(1745, 7), 0);  // the return was marked by the first sale
    EXPECT_EQ(d(791), 276000);
}

// An urban dwelling bought on 15-07-2012 with a gain of 20000: sold in 2024
// half of it is exempt (element 9 = 10000, net 10000) on the return's line
// of sheet 28; sold in 2023 it is a deferred price of an earlier year, with
// no exemption, in the short list of gains.
TEST_F(Ganancias, ExencionDeLaMitadDe2012) {
    const struct {
        const char* transmision;
        double exenta, neta, listaGanancias;
    } casos[] = {
        {"2024-03-01", 10000, 10000, 0},
        {"2023-03-01", 0, 0, 20000},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.transmision);
        nuevo();
        calcular(fila({{"Clase", QStringLiteral("2-Bienes inmuebles")},
                       {"Contador", contador(31)},
                       {"ValorTransmision", 120000.0},
                       {"ValorAdquisicion", 100000.0},
                       {"ImporteTransmisionViv", 120000.0},
                       {"ImporteAdqViv", 100000.0},
                       {"FechaAdquisicion", QStringLiteral("2012-07-15")},
                       {"FechaTransmision", QString::fromLatin1(k.transmision)},
                       {"Exencion50", kNo}}));
        EXPECT_EQ(d(1020), k.exenta);
        EXPECT_EQ(d(1029), k.neta);
        EXPECT_EQ(d(1063), k.neta);
        EXPECT_EQ(d(1065), k.listaGanancias);
        EXPECT_EQ(d(1083), k.listaGanancias);
        EXPECT_EQ(d(199), 1);
    }
    // The first case's line in full, for a gift (lucrative): boxes 1550 and
    // 838 say so with 2.
    nuevo();
    calcular(fila({{"Clase", QStringLiteral("2-Bienes inmuebles")},
                   {"Contador", contador(31)},
                   {"ValorTransmision", 120000.0},
                   {"ValorAdquisicion", 100000.0},
                   {"ImporteTransmisionViv", 120000.0},
                   {"ImporteAdqViv", 100000.0},
                   {"FechaAdquisicion", QStringLiteral("2012-07-15")},
                   {"FechaTransmision", QStringLiteral("2024-03-01")},
                   {"Exencion50", kNo},
                   {"TipoOperacion", QStringLiteral("L-Lucrativa")}}));
    const std::map<int, double> linea = {{1008, 31},     {1009, 2},      {1010, 1},     {1012, 120000}, {1016, 100000},
                                         {1019, 20000},  {1024, 10000},  {1028, 10000}, {1035, 1},      {1548, 1},
                                         {1549, 1},      {1550, 2},      {838, 2},      {2997, 120000}, {2999, 100000}};
    for (const auto& [casilla, importe] : linea) EXPECT_EQ(d(casilla), importe) << casilla;
}

// Reinvestment in the dwelling: 50000 of a transmission value of 100000 on
// a gain of 30000 exempts 50000 x 30000 / 100000 = 15000.
TEST_F(Ganancias, ReinversionEnViviendaHabitual) {
    calcular(fila({{"Clase", QStringLiteral("2-Bienes inmuebles")},
                   {"Contador", contador(41)},
                   {"ValorTransmision", 100000.0},
                   {"ValorAdquisicion", 70000.0},
                   {"ImporteTransmisionViv", 100000.0},
                   {"ImporteAdqViv", 70000.0},
                   {"ValorReinversion", 50000.0},
                   {"FechaAdquisicion", QStringLiteral("2015-05-01")},
                   {"FechaTransmision", QStringLiteral("2024-05-01")}}));
    const std::map<int, double> esperadas = {
        {1014, 100000}, {1019, 30000}, {1022, 15000}, {1024, 15000}, {1029, 15000}, {1235, 50000},
        {1151, 2},      {814, 100000}, {815, 30000},  {817, 50000},  {818, 15000},
    };
    for (const auto& [casilla, importe] : esperadas) EXPECT_EQ(d(casilla), importe) << casilla;
}

// A price collected over several years, on the line of sheet 29 (class C):
// I = (N - exempt) / (pending + collected) x collected; each collection
// takes its share of the pending gain G = box 3117 - box 3118.
TEST_F(Ganancias, PrecioAplazado) {
    const struct {
        double adquisicion, cobrado, pendiente, exento, cobrar1, cobrar2;
        double imputado, parte1, parte2;
        const char* fuente;
    } casos[] = {
        {75000, 40000, 60000, 0, 60000, 0, 10000, 15000, 0,
         "gain 25000 x 40000 / 100000 = 10000; G = 15000, all of it collected in 2025"},
        {80000, 70000, 30000, 0, 10000, 20000, 14000, 2000, 4000,
         "gain 20000 x 70000 / 100000 = 14000; G = 6000: 10000 / 30000 of it in 2025, 20000 / 30000 in 2026"},
        {80000, 10000, 0.004, 5000, 5000, 0, 15000, 0, 0,
         "a pending amount that rounds to 0: (20000 - 5000) x 10000 / 10000; the year and its amount, no gain part"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        calcular(fila({{"Clase", QStringLiteral("C-Acciones no neg. Directiva CEE")},
                       {"Contador", contador(51)},
                       {"ValorTransmision", 100000.0},
                       {"ValorAdquisicion", k.adquisicion},
                       {"FechaAdquisicion", QStringLiteral("2020-01-01")},
                       {"FechaTransmision", QStringLiteral("2024-03-01")},
                       {"ImporteCobrado", k.cobrado},
                       {"PendienteCobro", k.pendiente},
                       {"IncrementoExento", k.exento},
                       {"AñosCobro", 2.0},
                       {"AñoCobrar1", 2025.0},
                       {"ImporteCobrar1", k.cobrar1},
                       {"AñoCobrar2", k.cobrar2 > 0 ? 2026.0 : 0.0},
                       {"ImporteCobrar2", k.cobrar2}}));
        EXPECT_EQ(d(3118), k.imputado);
        EXPECT_EQ(d(3124), k.imputado);
        EXPECT_EQ(d(754), k.imputado);
        EXPECT_EQ(d(3127), k.cobrado);
        EXPECT_EQ(d(3136), 2);
        EXPECT_EQ(d(3137), 2);
        EXPECT_EQ(d(3138), 2026);
        EXPECT_EQ(d(3139), 51);
        EXPECT_EQ(d(3140), 2025);
        EXPECT_EQ(d(3141), k.cobrar1);
        EXPECT_EQ(d(3142), k.parte1);
        EXPECT_EQ(d(3144), k.cobrar2 > 0 ? 2026 : 0);
        EXPECT_EQ(d(3145), k.cobrar2);
        EXPECT_EQ(d(3146), k.parte2);
    }
}

// Deferred prices of a 2015 sale (origin "Z"), 20000 of 60000 collected in
// the year: a loss of 6000 imputes -2000, posted as a loss of 2000 with the
// balance +2000 and -2000 split; a gain of 9000 imputes 3000 (the split, left
// as it was, takes the whole net 9000); a forced base of 1500 replaces both;
// the marker 999999999 posts 0.
TEST_F(Ganancias, PreciosAplazadosDeOtrosEjercicios) {
    const struct {
        double transmision, base;
        int lista, total;
        double importe, saldo, repartido;
        const char* caso;
    } casos[] = {
        {44000, 0, 1067, 1084, 2000, 2000, -2000, "loss of 6000, 2000 imputed"},
        {59000, 0, 1065, 1083, 3000, -3000, 9000, "gain of 9000, 3000 imputed"},
        {59000, 1500, 1065, 1083, 1500, -1500, 9000, "forced base of 1500"},
        {44000, 999999999, 1067, 1084, 0, 0, -6000, "forced to zero"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        nuevo();
        calcular(fila({{"Clase", QStringLiteral("C-Acciones no neg. Directiva CEE")},
                       {"ValorTransmision", k.transmision},
                       {"ValorAdquisicion", 50000.0},
                       {"BaseEspecial", k.base},
                       {"FechaAdquisicion", QStringLiteral("2010-01-01")},
                       {"FechaTransmision", QStringLiteral("2015-03-01")},
                       {"ImporteCobrado", 20000.0},
                       {"PendienteCobro", 40000.0},
                       {"AplicaPerdidas", kSi}}));
        EXPECT_EQ(d(k.lista), k.importe);
        EXPECT_EQ(d(k.total), k.importe);
        EXPECT_EQ(e.ListaSaldos(1, 0).Importe.d(), k.saldo);
        EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0).d(), k.repartido);
        EXPECT_EQ(d(199), 1);
        EXPECT_EQ(d(3102), 0);  // no line of the year
    }
    // A fourth gain of the return, and every further one, accumulates in 2830.
    nuevo();
    c(1065) = 1;
    c(1066) = 1;
    c(2829) = 1;
    const Fila ganancia = fila({{"Clase", QStringLiteral("C-Acciones no neg. Directiva CEE")},
                                {"ValorTransmision", 59000.0},
                                {"ValorAdquisicion", 50000.0},
                                {"FechaAdquisicion", QStringLiteral("2010-01-01")},
                                {"FechaTransmision", QStringLiteral("2015-03-01")},
                                {"ImporteCobrado", 20000.0},
                                {"PendienteCobro", 40000.0}});
    calcular(ganancia);
    calcular(ganancia);
    EXPECT_EQ(d(2830), 6000);
    EXPECT_EQ(d(1083), 6000);
}

// The update coefficients apply to a deferred price of real estate sold
// before 2015 (table A, 2010): bought in 1998, 1.2532; bought on 31-12-1994,
// counted as 1995, 1.3502 (Y96 = 2: no reduction). Another class (E) keeps
// its acquisition value.
TEST_F(Ganancias, CoeficientesDeActualizacionDeUnPrecioAplazado) {
    const struct {
        const char* clase;
        const char* adquisicion;
        double transmision, ganancia;
        const char* fuente;
    } casos[] = {
        {"2-Bienes inmuebles", "1998-05-01", 150000, 24680, "150000 - 100000 x 1.2532"},
        {"2-Bienes inmuebles", "1994-12-31", 200000, 64980, "200000 - 100000 x 1.3502"},
        {"E-Otros elementos patrimoniales", "1998-05-01", 150000, 50000, "no coefficient"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        calcular(fila({{"Clase", QString::fromUtf8(k.clase)},
                       {"ValorTransmision", k.transmision},
                       {"ValorAdquisicion", 100000.0},
                       {"ImporteTransmisionViv", k.transmision},
                       {"ImporteAdqViv", 100000.0},
                       {"FechaAdquisicion", QString::fromLatin1(k.adquisicion)},
                       {"FechaTransmision", QStringLiteral("2010-03-01")},
                       {"NoReduccion", kSi}}));
        EXPECT_EQ(d(1065), k.ganancia);
    }
}

// Prizes: without advertising purpose, a prize in kind valued 1000 with 190
// paid on account is 1190 (boxes 1153, 887, 770); payments above the prize
// give 0, never a negative gain; a cash prize with advertising purpose.
TEST_F(Ganancias, Premios) {
    const struct {
        const char* tipo;
        double valoracion, cuenta, repercutido, metalico;
        std::map<int, double> casillas;
    } casos[] = {
        {"1-Sin finalidad publicitaria", 1000, 190, 0, 0,
         {{798, 2}, {767, 1000}, {768, 190}, {1153, 1190}, {887, 1190}, {770, 1190}, {94, 190}}},
        {"1-Sin finalidad publicitaria", 100, 0, 300, 0, {{767, 100}, {769, 300}, {1153, 0}, {887, 0}, {770, 0}}},
        {"2-Con finalidad publicitaria", 0, 95, 0, 500, {{667, 2}, {889, 500}, {1555, 95}, {893, 500}, {94, 95}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.valoracion);
        nuevo();
        calcular(fila({{"Clase", QStringLiteral("E-Otros elementos patrimoniales")},
                       {"TipoPremio", QString::fromUtf8(k.tipo)},
                       {"Valoracion", k.valoracion},
                       {"IngresoCuenta", k.cuenta},
                       {"IngresoRepercutido", k.repercutido},
                       {"PremioMetalico", k.metalico}}));
        for (const auto& [casilla, importe] : k.casillas) EXPECT_EQ(d(casilla), importe) << casilla;
    }
}

// Public aids. One of 2021 of 10000 at a share of 0.5: year box 2021, total
// 5000 and the return's own aid line. One of 2024 whose total equals it:
// no line. Two kinds in one row: each a line, the second one stored at once
// (numbered 1); the same row again: two more stored lines, 2 and 3.
TEST_F(Ganancias, AyudasPublicas) {
    calcular(fila({{"Clase", QStringLiteral("4-Subvenciones públicas adq. vivienda")},
                   {"Subvenciones", 10000.0},
                   {"AñoAyudaPublica", 2021.0},
                   {"ImporteTotalAyuda", 10000.0},
                   {"ImportePendienteAyuda", 4000.0}}),
             0, 0.5);
    const std::map<int, double> esperadas = {{1317, 5000}, {2863, 2021}, {2864, 5000}, {2877, 2},
                                             {2878, 2},    {2879, 2021}, {2880, 5000}, {2881, 5000},
                                             {2882, 2000}, {1099, 5000}, {794, 2},     {2876, 0}};
    for (const auto& [casilla, importe] : esperadas) EXPECT_EQ(d(casilla), importe) << casilla;
    EXPECT_TRUE(espia->lineas.empty());
    EXPECT_EQ(d(1200), 0);

    nuevo();
    calcular(fila({{"AyudasAgricultores", 3000.0}, {"AñoAyudaPublica", 2024.0}, {"ImporteTotalAyuda", 3000.0}}));
    EXPECT_EQ(d(2854), 3000);
    EXPECT_EQ(d(2871), 3000);
    EXPECT_EQ(d(2872), 0);
    EXPECT_EQ(d(2877), 0);

    nuevo();
    espia->lineas.clear();
    const Fila dos = fila({{"SubvencionesProteccionOficial", 2000.0},
                           {"AyudasPatriHistorico", 1000.0},
                           {"AñoAyudaPublica", 2021.0},
                           {"ImporteTotalAyuda", 3000.0}});
    calcular(dos);
    EXPECT_EQ(d(2878), 1);
    EXPECT_EQ(d(2881), 2000);
    ASSERT_EQ(espia->lineas.size(), 1u);
    EXPECT_EQ(espia->lineas[0].hoja, 188);
    EXPECT_EQ(espia->lineas[0].numero, 1);
    EXPECT_EQ(espia->lineas[0].casillas,
              (std::map<int, double>{{2877, 2}, {2878, 3}, {2879, 2021}, {2880, 3000}, {2881, 1000}}));
    calcular(dos);
    ASSERT_EQ(espia->lineas.size(), 3u);
    EXPECT_EQ(espia->lineas[1].numero, 2);
    EXPECT_EQ(espia->lineas[1].casillas.at(2878), 1);
    EXPECT_EQ(espia->lineas[2].numero, 3);
    EXPECT_EQ(espia->lineas[2].casillas.at(2878), 3);
    EXPECT_EQ(d(1200), 0);
    EXPECT_EQ(d(2881, 7), 0);
    EXPECT_EQ(d(2853), 2000);  // both rows' amounts of kind 3 in the return
}

// Other losses alone (S = -300) post their boxes and both lists; other gains
// with a transmission value post the gains and leave the transmission.
TEST_F(Ganancias, OtrasGananciasYPerdidas) {
    calcular(fila({{"OtrasPerdidas", 300.0}}));
    EXPECT_EQ(d(795), 300);
    EXPECT_EQ(d(1335), 300);
    EXPECT_EQ(e.ListaFilasGanancias(1, 0).Importe.d(), 300);
    EXPECT_EQ(e.ListaFilasGanancias(1, 0).Marca, QStringLiteral("*"));
    EXPECT_EQ(e.ListaFilasGanancias(1, 0).Clave.letra(), QStringLiteral("D"));
    EXPECT_EQ(e.ListaImportesClave(1, 0).Clave.letra(), QStringLiteral("D"));
    EXPECT_EQ(e.ListaImportesClave(1, 0).Importe.d(), -300);

    nuevo();
    calcular(fila({{"Clase", QStringLiteral("E-Otros elementos patrimoniales")},
                   {"OtrasGanancias", 500.0},
                   {"ValorTransmision", 1000.0},
                   {"ValorAdquisicion", 400.0}}));
    EXPECT_EQ(d(1319), 500);
    EXPECT_EQ(d(1099), 500);
    EXPECT_EQ(d(3102), 0);
    EXPECT_EQ(d(199), 0);
}

// The key list adds a key's amounts in its row and takes the first free row
// for a new one; 30 keys fill it and a 31st stops the code naming the row.
// The list of other losses grows as rows come.
TEST_F(Ganancias, ListasDeLaLiquidacion) {
    ganancias::AcumularImporteClave(e, 0, 100, QStringLiteral("*"), PersonaFila::declarante(), Fila());
    ganancias::AcumularImporteClave(e, 0, 50, QStringLiteral("*"), PersonaFila::conyuge(), Fila());
    ganancias::AcumularImporteClave(e, 0, -30, QStringLiteral("*"), PersonaFila::declarante(), Fila());
    EXPECT_EQ(e.ListaImportesClave(1, 0).Importe.d(), 70);
    EXPECT_EQ(e.ListaImportesClave(2, 0).Clave.letra(), QStringLiteral("C"));
    for (int i = 3; i <= 30; ++i)
        ganancias::AcumularImporteClave(e, 0, 1, QStringLiteral("*"), PersonaFila::miembro(i), Fila());
    Fila venta;
    venta.poner(QStringLiteral("Descripcion"), QStringLiteral("ACCIONES SOL"));
    venta.poner(QStringLiteral("FechaTransmision"), QStringLiteral("2024-04-10"));
    try {
        ganancias::AcumularImporteClave(e, 0, 1, QStringLiteral("*"), PersonaFila::deLetra(QStringLiteral("X")), venta);
        ADD_FAILURE() << "a 31st key has no row";
    } catch (const ErrorCalculo& error) {
        EXPECT_TRUE(error.motivo().endsWith(QStringLiteral("la «X» de la transmisión «ACCIONES SOL» del 10-04-2024 de "
                                                           "la pantalla «Ganancias y Pérdidas Patrimoniales» sería "
                                                           "una más.")))
            << error.what();
    }

    for (int i = 1; i <= 40; ++i)
        ganancias::AgregarFilaLista(e, 3, i, QStringLiteral("*"), PersonaFila::conyuge());
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(e.ListaFilasGanancias(i, 3).Marca, QStringLiteral("*")) << i;
        EXPECT_EQ(e.ListaFilasGanancias(i, 3).Importe.d(), i) << i;
    }
    EXPECT_TRUE(e.ListaFilasGanancias(41, 3).Marca.isEmpty());
}

// Listed shares bought in 2018 and sold in 2024 with a gain of 2000: the
// return's own line of sheet 25 and box 1919; a second sale goes to the
// scratch line (counter 1921 at 1, range 569 to 1894).
TEST_F(Ganancias, AccionesCotizadas) {
    auto venta = [](qint64 n) {
        return fila({{"Clase", QStringLiteral("1-Acciones con cotización Ley 24/98")},
                     {"Contador", contador(n)},
                     {"ValorTransmision", 12000.0},
                     {"ValorAdquisicion", 10000.0},
                     {"FechaAdquisicion", QStringLiteral("2018-02-01")},
                     {"FechaTransmision", QStringLiteral("2024-04-10")}});
    };
    calcular(venta(61));
    const std::map<int, double> linea = {{1880, 2},     {1881, 61},   {1882, 12000}, {1883, 0}, {1884, 0},
                                         {1885, 10000}, {1886, 2000}, {1890, 2000},  {1894, 0}, {1919, 2000}};
    for (const auto& [casilla, importe] : linea) EXPECT_EQ(d(casilla), importe) << casilla;
    EXPECT_EQ(d(199), 1);
    EXPECT_EQ(d(754), 2000);
    EXPECT_EQ(d(1200), 0);

    calcular(venta(62));
    EXPECT_EQ(d(1921), 1);
    EXPECT_EQ(d(1200), 25);
    EXPECT_EQ(d(1201), 25);
    EXPECT_EQ(d(1, 7), 569);
    EXPECT_EQ(d(2, 7), 1894);
    EXPECT_EQ(d(1881, 7), 62);
    EXPECT_EQ(d(1881), 61);
    EXPECT_EQ(d(1919), 4000);
}

// Deferral of business assets (class F) in a joint return: the declarant's
// row takes the return's line; the spouse's is stored at once as a line of
// sheet 30 numbered 1; the marker posts 0.
TEST_F(Ganancias, DiferimientoPorReinversion) {
    conjunta();
    auto fila_ = [](double transmision, double base = 0) {
        return fila({{"Clase", QStringLiteral("F-Diferimiento por reinversión (Bienes afectos)")},
                     {"ValorTransmision", transmision},
                     {"ValorAdquisicion", 10000.0},
                     {"BaseEspecial", base}});
    };
    calcularYGrabar(fila_(15000), 0, 1, TitularDeclaracion::declarante());
    EXPECT_EQ(d(1001), 2);
    EXPECT_EQ(d(1002), 5000);
    EXPECT_EQ(d(1004), 5000);
    EXPECT_EQ(d(199), 1);
    EXPECT_TRUE(espia->lineas.empty());

    calcularYGrabar(fila_(13000), 0, 1, TitularDeclaracion::conyuge());
    ASSERT_EQ(espia->lineas.size(), 1u);
    EXPECT_EQ(espia->lineas[0].hoja, 30);
    EXPECT_EQ(espia->lineas[0].numero, 1);
    EXPECT_EQ(espia->lineas[0].casillas, (std::map<int, double>{{1001, 3}, {1002, 3000}}));
    EXPECT_EQ(d(1003), 1);
    EXPECT_EQ(d(1004), 8000);
    EXPECT_EQ(d(1002), 5000);
    EXPECT_EQ(d(1200), 0);
    EXPECT_EQ(d(1002, 7), 0);

    calcularYGrabar(fila_(20000, 999999999), 0, 1, TitularDeclaracion::declarante());
    EXPECT_EQ(d(1002), 5000);
    EXPECT_EQ(d(1004), 8000);
}

// A loss is split between the holders on an onerous transmission, not on a
// lucrative one (line of sheet 29: boxes 3100 or 3101).
TEST_F(Ganancias, PerdidaLucrativaSinReparto) {
    const struct {
        const char* operacion;
        int marca;
        double perdida, repartido;
    } casos[] = {
        {"O-Onerosa", 3100, 2000, -2000},
        {"L-Lucrativa", 3101, 0, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.operacion);
        nuevo();
        calcular(fila({{"Clase", QStringLiteral("E-Otros elementos patrimoniales")},
                       {"TipoOperacion", QString::fromLatin1(k.operacion)},
                       {"ValorTransmision", 1000.0},
                       {"ValorAdquisicion", 3000.0}}));
        EXPECT_EQ(d(k.marca), 1);
        EXPECT_EQ(d(3107), k.perdida);
        EXPECT_EQ(d(3123), k.perdida);
        EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0).d(), k.repartido);
    }
}

// Taxi licences (class 6): the part of the net gain for the days up to
// 31-12-2014 is reduced by the percentage of its years. Bought 01-01-2001
// (14 years to 2014: no key 13, the last row, 100 %) and sold 31-12-2024:
// 8765 x 5113 / 8765 days = 5113 reduced in full, 3652 left. Sold the day
// it was bought (01-06-2014, a deferred price): one day of holding, all of
// it before 2015, so 10000 x 1 / 1 at 4 % (1 year: key 0), 9600 left.
TEST_F(Ganancias, LicenciasDeTaxi) {
    calcular(fila({{"Clase", QStringLiteral("6-Licencia autotaxis")},
                   {"ValorTransmision", 18765.0},
                   {"ValorAdquisicion", 10000.0},
                   {"FechaAdquisicion", QStringLiteral("2001-01-01")},
                   {"FechaTransmision", QStringLiteral("2024-12-31")}}));
    EXPECT_EQ(d(3119), 5113);
    EXPECT_EQ(d(3120), 5113);
    EXPECT_EQ(d(3121), 3652);
    EXPECT_EQ(d(3122), 3652);
    EXPECT_EQ(d(3125), 3652);
    EXPECT_EQ(d(3099), 5);

    nuevo();
    calcular(fila({{"Clase", QStringLiteral("6-Licencia autotaxis")},
                   {"ValorTransmision", 50000.0},
                   {"ValorAdquisicion", 40000.0},
                   {"FechaAdquisicion", QStringLiteral("2014-06-01")},
                   {"FechaTransmision", QStringLiteral("2014-06-01")}}));
    EXPECT_EQ(d(1065), 9600);
}

// Boxes that belong to a further line go with it: the class flag of a change
// of residence between living persons (box 1304, counted in box 2324, the
// sheet's counter), and the annuity boxes 486, 552 and 573 of a line of
// sheet 29 (range from 486).
TEST_F(Ganancias, CasillasDeUnaLineaAdicional) {
    const Fila residencia = fila({{"Clase", QStringLiteral("I-Cambio residencia fuera del territorio español intervivos")},
                                  {"Contador", contador(92)},
                                  {"ValorTransmision", 5000.0},
                                  {"ValorAdquisicion", 3000.0}});
    calcular(residencia);
    EXPECT_EQ(d(1304), 1);
    EXPECT_EQ(d(1305), 2);
    EXPECT_EQ(d(1311), 2000);
    EXPECT_EQ(d(1316), 2000);
    calcular(residencia);
    EXPECT_EQ(d(2324), 1);
    EXPECT_EQ(d(1333), 0);
    EXPECT_EQ(d(1200), 31);
    EXPECT_EQ(d(1, 7), 1304);
    EXPECT_EQ(d(2, 7), 1314);
    EXPECT_EQ(d(1304, 7), 1);

    nuevo();
    // X2 = 1000 x 4000 / 10000 = 400 of the gain of 4000.
    const Fila renta = fila({{"Clase", QStringLiteral("E-Otros elementos patrimoniales")},
                             {"Contador", contador(91)},
                             {"ValorTransmision", 10000.0},
                             {"ValorAdquisicion", 6000.0},
                             {"ReinversionVitaliciasActual", 1000.0}});
    calcular(renta);
    EXPECT_EQ(d(552), 1000);
    EXPECT_EQ(d(3111), 400);
    EXPECT_EQ(d(1236), 2);
    EXPECT_EQ(d(1330), 1000);
    EXPECT_EQ(d(1332), 400);
    calcular(renta);
    EXPECT_EQ(d(1200), 29);
    EXPECT_EQ(d(1, 7), 486);
    EXPECT_EQ(d(2, 7), 3158);
    EXPECT_EQ(d(552, 7), 1000);
    EXPECT_EQ(d(3111, 7), 400);
    EXPECT_EQ(d(1330), 2000);
}

// Reinvestment in life annuities (art. 38.3 LIRPF): what is reinvested, then
// what is committed and its committed withholding, each counts only within
// what is left of the person's 240000, which it lowers; the exempt part of
// the gain is the counted amount x gain / transmission value, never more
// than the gain. Return line: 1329 to 1331 the amounts counted, 1332 the
// exempt gain; detail 486, 552, 573 and 3111 the same.
TEST_F(Ganancias, ReinversionEnRentasVitaliciasDentroDelLimite) {
    struct Caso {
        double limite, transmision, adquisicion, reinvertido, comprometido, retencion;
        double contados[3];  // reinvested, committed, withholding as counted
        double exenta, queda;
        const char* fuente;
    } casos[] = {
        {190000, 250000, 110000, 0, 250000, 0, {0, 190000, 0}, 106400, 0,
         "the agency's manual: the property after the shares of 50000, committed: 190000 x 140000 / 250000"},
        {240000, 300000, 110000, 0, 300000, 0, {0, 240000, 0}, 152000, 0,
         "one sale of 300000 committed in full: 240000 x 190000 / 300000"},
        {240000, 200000, 100000, 100000, 50000, 10000, {100000, 50000, 10000}, 80000, 80000,
         "all within the limit: 160000 x 100000 / 200000, 240000 - 160000 left"},
        {240000, 260000, 130000, 200000, 50000, 10000, {200000, 40000, 0}, 120000, 0,
         "reinvested first, then committed: 240000 x 130000 / 260000"},
        {40000, 100000, 60000, 0, 30000, 20000, {0, 30000, 10000}, 16000, 0,
         "the withholding after its amount: 40000 x 40000 / 100000"},
        {240000, 100000, 60000, 0, 150000, 0, {0, 150000, 0}, 40000, 90000,
         "committed above the sale: never more than the gain of 40000"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        vitalicias = Moneda(k.limite);
        calcular(fila({{"Clase", QStringLiteral("E-Otros elementos patrimoniales")},
                       {"Contador", contador(93)},
                       {"ValorTransmision", k.transmision},
                       {"ValorAdquisicion", k.adquisicion},
                       {"ReinversionVitaliciasAnterior", k.reinvertido},
                       {"ReinversionVitaliciasActual", k.comprometido},
                       {"RetencionVitalicias", k.retencion}}));
        EXPECT_EQ(d(1327), k.transmision);
        EXPECT_EQ(d(1328), k.transmision - k.adquisicion);
        const int linea[] = {1329, 1330, 1331}, detalle[] = {486, 552, 573};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(d(linea[i]), k.contados[i]) << linea[i];
            EXPECT_EQ(d(detalle[i]), k.contados[i]) << detalle[i];
        }
        EXPECT_EQ(d(1332), k.exenta);
        EXPECT_EQ(d(3111), k.exenta);
        EXPECT_EQ(vitalicias, Moneda(k.queda));
    }
}

// Virtual currencies: the collections of a second sale with a pending price
// go with its line to the scratch line, the first one's stay in the return;
// a loss without an imputed amount posts the loss as a negative net.
TEST_F(Ganancias, MonedasVirtuales) {
    // Gain 4000, 5000 of 10000 collected: I = 2000, G = 4000 - 2000.
    auto venta = [](qint64 n) {
        return fila({{"Clase", QStringLiteral("V-Monedas virtuales")},
                     {"Contador", contador(n)},
                     {"ValorTransmision", 10000.0},
                     {"ValorAdquisicion", 6000.0},
                     {"ImporteCobrado", 5000.0},
                     {"PendienteCobro", 5000.0},
                     {"AñosCobro", 1.0},
                     {"AñoCobrar1", 2025.0},
                     {"ImporteCobrar1", 5000.0}});
    };
    calcular(venta(71));
    const std::map<int, double> propia = {{3040, 2},    {3041, 1},    {3042, 71},   {3043, 10000}, {3045, 6000},
                                          {3048, 4000}, {3050, 4000}, {3051, 2000}, {3056, 2000},  {3055, 5000},
                                          {3058, 2},    {3061, 71},   {3062, 2025}, {3063, 5000},  {3064, 2000}};
    for (const auto& [casilla, importe] : propia) EXPECT_EQ(d(casilla), importe) << casilla;
    calcular(venta(72));
    EXPECT_EQ(d(1200), 27);
    EXPECT_EQ(d(3081), 1);
    EXPECT_EQ(d(3042, 7), 72);
    EXPECT_EQ(d(3061, 7), 72);
    EXPECT_EQ(d(3064, 7), 2000);
    EXPECT_EQ(d(3055, 7), 5000);
    EXPECT_EQ(d(3061), 71);

    nuevo();
    calcular(fila({{"Clase", QStringLiteral("V-Monedas virtuales")},
                   {"ValorTransmision", 1000.0},
                   {"ValorAdquisicion", 3000.0}}));
    EXPECT_EQ(d(3046), 2000);
    EXPECT_EQ(d(3057), 2000);
    EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0).d(), -2000);
}

// Losses that post no total: a lucrative real-estate transmission (its
// identity boxes still written, W and 838 at 2) and a change of residence.
TEST_F(Ganancias, PerdidasSinTotal) {
    calcular(fila({{"Clase", QStringLiteral("2-Bienes inmuebles")},
                   {"TipoOperacion", QStringLiteral("L-Lucrativa")},
                   {"ValorTransmision", 80000.0},
                   {"ValorAdquisicion", 90000.0},
                   {"ImporteTransmisionViv", 80000.0},
                   {"ImporteAdqViv", 90000.0}}));
    for (int casilla : {1017, 1018, 1082}) EXPECT_EQ(d(casilla), 0) << casilla;
    EXPECT_EQ(d(1548), 1);
    EXPECT_EQ(d(1550), 2);
    EXPECT_EQ(d(838), 2);
    EXPECT_EQ(d(1016), 90000);

    nuevo();
    calcular(fila({{"Clase", QStringLiteral("H-Cambio residencia fuera del territorio español")},
                   {"ValorTransmision", 1000.0},
                   {"ValorAdquisicion", 3000.0}}));
    EXPECT_EQ(d(1305), 0);
    EXPECT_EQ(d(1316), 0);
}

// What cannot be calculated stops the code, naming the row: a transmission
// date that is no date, and a return with no member position left.
TEST_F(Ganancias, FilasQueNoSePuedenCalcular) {
    // Named by its «Elemento o activo patrimonial», without the date of sale
    // that is no date.
    try {
        calcular(fila({{"Clase", QStringLiteral("1-Acciones con cotización Ley 24/98")},
                       {"Contador", contador(81)},
                       {"Descripcion", QStringLiteral("ACCIONES SOL")},
                       {"ValorTransmision", 12000.0},
                       {"ValorAdquisicion", 10000.0},
                       {"FechaAdquisicion", QStringLiteral("2018-02-01")},
                       {"FechaTransmision", QStringLiteral("31-02-2024")}}));
        ADD_FAILURE() << "the date is no date";
    } catch (const ErrorCalculo& error) {
        EXPECT_EQ(error.motivo().toStdString(),
                  "En la transmisión «ACCIONES SOL», «Fecha transmisión» del grupo «Adquisición y transmisión» de la "
                  "pantalla «Ganancias y Pérdidas Patrimoniales» tiene «31-02-2024», que no es una fecha: escriba la "
                  "fecha de nuevo en esa pantalla.");
    }

    nuevo();
    conjunta();
    for (int m = 3; m <= 7; ++m) e.MiembrosDeclaracion(m, 0) = PersonaFila::miembro(m);
    try {
        calcular(fila({{"Clase", QStringLiteral("E-Otros elementos patrimoniales")},
                       {"Contador", contador(82)},
                       {"Perceptor1", QStringLiteral("9-Hijo")},
                       {"ValorTransmision", 1000.0},
                       {"ValorAdquisicion", 400.0}}),
                 0, 1, TitularDeclaracion::miembro(8));
        ADD_FAILURE() << "the return has no member position left";
    } catch (const ErrorCalculo& error) {
        EXPECT_TRUE(error.motivo().endsWith(QStringLiteral("de la transmisión sin descripción de la pantalla «Ganancias "
                                                           "y Pérdidas Patrimoniales».")))
            << error.what();
    }
}

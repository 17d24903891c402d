// Real estate through the real run, as "vexcli calcular" computes a data
// folder. Expected values worked by hand from the real-estate rules and the
// 2024 law: a salary of 30000 nets 28000 (2000 of other expenses, no
// reduction at that level); a dwelling rented under a contract made before
// 26 May 2023 is reduced by 60 %.
#include "support/HogarPrueba.h"

#include "base/FormatoEs.h"
#include "db/BaseDatos.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "screens/AmortizacionInmueble.h"
#include "screens/PantallaCategoria.h"
#include "support/MensajesGuionizados.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;

namespace {

const QString kE1 = QStringLiteral("E1");

struct HogarInmobiliario : prueba::HogarPrueba {
    // A declarant of community 07 with `salario` of employment income.
    explicit HogarInmobiliario(double salario = 30000) {
        fila(QStringLiteral("Contribuyentes"), {{QStringLiteral("Codigo"), kE1},
                                                {QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                                                {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                                                {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")}});
        fila(QStringLiteral("Rendimientos Trabajo"), {{QStringLiteral("Codigo"), kE1},
                                                       {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                       {QStringLiteral("Ingresos"), importe(salario)},
                                                       {QStringLiteral("Calcular"), kSi}});
    }
    // A property of the declarant, held as `titular` (full ownership unless
    // told), with `mas` columns.
    qint64 inmueble(const char* tipo, prueba::Columnas mas, const char* titular = "P-Propietario") const {
        prueba::Columnas c = {{QStringLiteral("Codigo"), kE1},
                              {QStringLiteral("TipoInmueble"), QString::fromLatin1(tipo) + QStringLiteral("-Inmueble")},
                              {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                              {QStringLiteral("Perceptor2"), QStringLiteral(".")},
                              {QStringLiteral("Titular"), QString::fromUtf8(titular)},
                              {QStringLiteral("Calcular"), kSi}};
        c.insert(c.end(), mas.begin(), mas.end());
        return fila(QStringLiteral("Capital Inmobiliario"), c);
    }
};

// The stored sheet-13 lines of E1: their Campo2 and boxes 2330, 2335 and 2340.
struct LineaHoja {
    qint64 numero;
    QString c2330, c2335, c2340;
};
std::vector<LineaHoja> lineasHoja13() {
    std::vector<LineaHoja> v;
    db::BaseDatos bd;
    bd.abrir(rutas::carpetaTemporal() + QLatin1String(FicheroBDTemporal), db::Modo::Compartida);
    db::Recordset rs = db::abrirDynaset(
        bd, QStringLiteral("SELECT * FROM \"OtrosResultados\" WHERE \"ClaveRenta\" = ? AND \"Campo1\" = ? ORDER BY \"Contador\""),
        {kE1, 13});
    while (!rs.eof()) {
        LineaHoja l{rs.entero(QStringLiteral("Campo2")), {}, {}, {}};
        for (int i = 1; i <= 100; ++i) {
            const qint64 n = rs.entero(QStringLiteral("Casilla%1").arg(i));
            if (n == 0) break;
            const QString a = QString::number(rs.moneda(QStringLiteral("Cantidad%1").arg(i)).d(), 'f', 2);
            if (n == 2330) l.c2330 = a;
            if (n == 2335) l.c2335 = a;
            if (n == 2340) l.c2340 = a;
        }
        v.push_back(l);
        rs.moverSiguiente();
    }
    bd.cerrar();
    return v;
}

double numero(const QString& s) { return s.isEmpty() ? 0 : s.toDouble(); }

// A dwelling let to a relative ("AF") nets at least the imputed income of
// art. 85 LIRPF, prorated by days (art. 24 LIRPF: "proporcionalmente al
// número de días"). Let for 183 days of 2024, cadastral value 100000
// revised (1.1 %), rent 1200 without expenses: 2414 = 1200, less 60 % for a
// contract without date (720), 480; the minimum 1100 x 183 / 366 = 550 is
// above it, so 2419, 9 and 8 are 550. With the days of use left blank the
// days let prorate it (blank too: the whole year, 1100); typed days of use
// prorate it as typed.
TEST(CapitalInmobiliarioCalculado, ArrendadoAUnFamiliarParteDelAno) {
    const struct {
        int uso, arrendamiento;
        const char* minimo;
    } casos[] = {
        {0, 183, "550.00"},
        {183, 183, "550.00"},
        {0, 0, "1100.00"},
        {366, 183, "1100.00"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.uso) + " " + std::to_string(k.arrendamiento));
        HogarInmobiliario h;
        prueba::Columnas c = {{QStringLiteral("IngresoIntegro"), importe(1200)},
                              {QStringLiteral("ValorCatastral"), importe(100000)},
                              {QStringLiteral("CatastroRevisado"), kSi}};
        if (k.uso > 0) c.push_back({QStringLiteral("DiasUsoInmueble"), importe(k.uso)});
        if (k.arrendamiento > 0) c.push_back({QStringLiteral("DiasArrendamiento"), importe(k.arrendamiento)});
        h.inmueble("AF", c);
        const prueba::SalidaCalculo s = h.calcular({kE1});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(kE1, {{"A_", 2414, "1200.00"},
                                    {"A_", 2415, "720.00"},
                                    {"A_", 2417, k.minimo},
                                    {"A_", 2419, k.minimo},
                                    {"A_", 9, k.minimo},
                                    {"A_", 8, k.minimo}}),
                  QStringList());
    }
}

}  // namespace

// Imputed income (art. 85 LIRPF) of a property at the holder's disposal, by
// the «Manual práctico de Renta 2024, Parte 1». A time-share right prorates
// the cadastral value by the days of its turn and imputes nothing when the
// turn lasts no more than two weeks a year (p. 928); without a cadastral
// value its base is the price of the right, whole and not prorated, at
// 1,1 % (p. 927). An owner imputes whatever his days, and without a
// cadastral value takes 1,1 % of half the acquisition value (p. 927 b),
// prorated by his days out of the 366 of 2024 (as p. 300 divides them; the
// example of p. 929 divides by 365). Box 2350 shows the base before the
// days.
TEST(CapitalInmobiliarioCalculado, ImputacionDeTurnoYSinValorCatastral) {
    const struct {
        const char* titular;
        double catastral, adquisicion;
        int dias;
        const char *c2350, *imputada;
    } casos[] = {
        // 14 days: two weeks, nothing imputed (p. 928).
        {"M-Multipropiedad", 20000, 0, 14, "", ""},
        // 20000 x 15 / 366 = 819,67; 1,1 % = 9,02 (p. 927).
        {"M-Multipropiedad", 20000, 0, 15, "20000.00", "9.02"},
        // The price of the right: 1,1 % of 6000 = 66 (p. 927).
        {"M-Multipropiedad", 0, 6000, 21, "6000.00", "66.00"},
        {"M-Multipropiedad", 0, 6000, 14, "", ""},
        // An owner's 14 days: 20000 x 14 / 366 = 765,03; 1,1 % = 8,42 (p. 926).
        {"P-Propietario", 20000, 0, 14, "20000.00", "8.42"},
        // 50 % of 105000 = 52500 x 62 / 366 = 8893,44; 1,1 % = 97,83 (pp. 927, 929).
        {"P-Propietario", 0, 105000, 62, "52500.00", "97.83"},
        // The whole year: 1,1 % of 40800 = 448,80 (p. 929).
        {"P-Propietario", 40800, 0, 0, "40800.00", "448.80"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.titular) + " " + std::to_string(k.catastral) + " " + std::to_string(k.dias));
        HogarInmobiliario h;
        prueba::Columnas c = {{QStringLiteral("ValorCatastral"), importe(k.catastral)},
                              {QStringLiteral("CatastroRevisado"), kSi},
                              {QStringLiteral("ValorAdquisicion"), importe(k.adquisicion)}};
        if (k.dias > 0) c.push_back({QStringLiteral("DiasUsoInmueble"), importe(k.dias)});
        h.inmueble("OV", c, k.titular);
        const prueba::SalidaCalculo s = h.calcular({kE1});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(kE1, {{"A_", 2350, k.c2350}, {"A_", 2356, k.imputada}, {"A_", 6, k.imputada}}),
                  QStringList());
    }
}

// A flat rented all year under a 2022 contract: income 12000, property tax
// 500 and community fees 700, so 2414 = 12000 - 1200 = 10800; 60 % of it
// reduced, 2415 = 6480; 2419 = 4320. Fully rented, no imputed income. The
// line takes the return's own boxes; the totals follow it: 8 = 2419,
// 133 = 2369, 134 = 2369 - 2414, 15 = 2415, 514 = 2414. General base
// 185 = 28000 + 0 + 4320.
TEST(CapitalInmobiliarioCalculado, EmpleadoConUnPisoAlquilado) {
    HogarInmobiliario h;
    h.inmueble("VA", {{QStringLiteral("IngresoIntegro"), importe(12000)},
                      {QStringLiteral("IBI"), importe(500)},
                      {QStringLiteral("GastosComunidad"), importe(700)},
                      {QStringLiteral("Nif"), QStringLiteral("12345678Z")},
                      {QStringLiteral("FechaContrato1"), QStringLiteral("2022-03-01")}});
    const prueba::SalidaCalculo s = h.calcular({kE1});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const struct {
        int casilla;
        const char* importe;
    } casos[] = {
        {2330, "1.00"},     {2360, "20220301.00"}, {2367, "1.00"},    {2368, "366.00"},   {2369, "12000.00"},
        {2376, "700.00"},   {2382, "500.00"},      {2414, "10800.00"}, {2415, "6480.00"}, {3368, "1.00"},
        {2419, "4320.00"},  {2448, "2.00"},        {2356, ""},         {8, "4320.00"},    {133, "12000.00"},
        {134, "1200.00"},   {15, "6480.00"},       {514, "10800.00"},  {6, ""},           {5, "28000.00"},
        {185, "32320.00"},
    };
    for (const auto& k : casos) EXPECT_EQ(s.casilla(kE1, QStringLiteral("A_"), k.casilla), k.importe) << k.casilla;
    // The general base is the sum of its parts as the run stored them.
    const auto c = [&](int n) { return numero(s.casilla(kE1, QStringLiteral("A_"), n)); };
    EXPECT_DOUBLE_EQ(c(185), c(5) + c(6) + c(8));
}

// The employment reduction's test on other income sees the net rental income
// before reductions and the imputed income: with box 3 = 15052 the reduction
// is 7302 - 1.75 x 200 = 6952 while they stay below 6500.01, and none beyond.
// A rent without expenses nets itself; a flat of cadastral value 325000 not
// revised imputes 2 % = 6500 (325000.50: 6500.01).
TEST(CapitalInmobiliarioCalculado, RentasInmobiliariasEnLaPruebaDe6500) {
    const struct {
        const char* tipo;
        const char* columna;
        double importe;
        const char* c103;
    } casos[] = {
        {"VA", "IngresoIntegro", 6500, "6952.00"},
        {"VA", "IngresoIntegro", 6500.01, ""},
        {"OV", "ValorCatastral", 325000, "6952.00"},
        {"OV", "ValorCatastral", 325000.50, ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.tipo) + " " + std::to_string(k.importe));
        HogarInmobiliario h(15052);
        h.inmueble(k.tipo, {{QString::fromLatin1(k.columna), importe(k.importe)},
                            {QStringLiteral("CatastroRevisado"), QStringLiteral("No")}});
        const prueba::SalidaCalculo s = h.calcular({kE1});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(kE1, QStringLiteral("A_"), 3), "15052.00");
        EXPECT_EQ(s.casilla(kE1, QStringLiteral("A_"), 103), k.c103);
    }
}

// A second property is a line of sheet 13, numbered 1 in Campo2, while the
// first keeps the return's own line (2330 = 1, rented: 2342 = 1). The second,
// a flat at the owner's disposal, is line 2 (2330), names its row (2335) and
// its use (2340 = 1).
TEST(CapitalInmobiliarioCalculado, SegundoInmuebleEnLaHoja13) {
    HogarInmobiliario h;
    h.inmueble("VA", {{QStringLiteral("IngresoIntegro"), importe(6000)}});
    const qint64 segundo = h.inmueble("OV", {{QStringLiteral("ValorCatastral"), importe(50000)}});
    const prueba::SalidaCalculo s = h.calcular({kE1});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(kE1, QStringLiteral("A_"), 2330), "1.00");
    EXPECT_EQ(s.casilla(kE1, QStringLiteral("A_"), 2342), "1.00");
    EXPECT_EQ(s.casilla(kE1, QStringLiteral("A_"), 2369), "6000.00");
    EXPECT_EQ(s.casilla(kE1, QStringLiteral("A_"), 1104), "1.00");
    const std::vector<LineaHoja> v = lineasHoja13();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 1);
    EXPECT_EQ(v[0].c2330, "2.00");
    EXPECT_EQ(v[0].c2335, QString::number(segundo) + QStringLiteral(".00"));
    EXPECT_EQ(v[0].c2340, "1.00");
}

// A contract date that is not a date stops the code: it is reported not
// calculated, naming the property (it has no address) and the field as the
// screen shows them, and its earlier results go.
TEST(CapitalInmobiliarioCalculado, FechaDeContratoErronea) {
    HogarInmobiliario h;
    const prueba::SalidaCalculo antes = h.calcular({kE1});
    ASSERT_EQ(antes.estado, 0) << antes.errores.toStdString();
    ASSERT_FALSE(antes.declaracion(kE1, QStringLiteral("A_")).isEmpty());
    h.inmueble("VA", {{QStringLiteral("IngresoIntegro"), importe(6000)},
                      {QStringLiteral("FechaContrato1"), QStringLiteral("31-02-2023")}});
    const prueba::SalidaCalculo s = h.calcular({kE1});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.errores.toStdString(),
              "E1: En el inmueble sin domicilio, «Fecha de contrato» del grupo «Uso y arrendamiento» de la pantalla "
              "«Rendimientos del Capital Inmobiliario» tiene «31-02-2023», que no es una fecha: escriba la fecha de "
              "nuevo en esa pantalla.\n");
    EXPECT_TRUE(s.lineas.isEmpty()) << s.lineas.join(QLatin1Char('\n')).toStdString();
}

// A flat of both spouses ("P-Propietario", 80 % in full ownership and 20 % in
// usufruct) at their disposal all year, of a revised cadastral value of
// 100000, imputing 1.1 % (art. 85 LIRPF) of the part of the property held,
// full ownership and usufruct alike. The joint return holds the whole row:
// 0.8 + 0.2 of 100000, 1100. Each spouse's own return holds half the row,
// and with it half its usufruct: 0.4 + 0.1 of 100000, 550, so that the two
// add up to the joint one. The line shows each return's own percentages
// (2332 full ownership, 2333 usufruct) and the value they give (2350).
TEST(CapitalInmobiliarioCalculado, UsufructoDeUnInmuebleDeLosDosConyuges) {
    prueba::HogarPrueba h;
    h.fila(QStringLiteral("Contribuyentes"), {{QStringLiteral("Codigo"), kE1},
                                              {QStringLiteral("FechaNacimiento"), QStringLiteral("1970-05-10")},
                                              {QStringLiteral("EstadoCivil"), QStringLiteral("C-Casado")},
                                              {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                                              {QStringLiteral("TributacionIRPF"), QStringLiteral(".")}});
    h.fila(QStringLiteral("MiembrosUF"), {{QStringLiteral("Codigo"), kE1},
                                          {QStringLiteral("Parentesco"), QStringLiteral("Cónyuge")},
                                          {QStringLiteral("Apellido1"), QStringLiteral("SANZ")},
                                          {QStringLiteral("Nombre"), QStringLiteral("EVA")},
                                          {QStringLiteral("FechaNacimiento"), QStringLiteral("1972-03-04")},
                                          {QStringLiteral("Perceptor"), QStringLiteral(".")},
                                          {QStringLiteral("Calcular"), kSi}});
    h.fila(QStringLiteral("Capital Inmobiliario"),
           {{QStringLiteral("Codigo"), kE1},
            {QStringLiteral("TipoInmueble"), QStringLiteral("OV-Otros inmuebles")},
            {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
            {QStringLiteral("Perceptor2"), QStringLiteral("C-Cónyuge")},
            {QStringLiteral("Titular"), QStringLiteral("P-Propietario")},
            {QStringLiteral("PorcentajeParticipacion"), importe(80)},
            {QStringLiteral("PorcentajeUsufructuario"), importe(20)},
            {QStringLiteral("ValorCatastral"), importe(100000)},
            {QStringLiteral("CatastroRevisado"), kSi},
            {QStringLiteral("Calcular"), kSi}});
    const prueba::SalidaCalculo s = h.calcular({kE1});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const struct {
        const char* persona;
        const char *c2332, *c2333, *c2350, *c2356, *c6;
    } casos[] = {
        {"__", "80.00", "20.00", "100000.00", "1100.00", "1100.00"},
        {"A_", "40.00", "10.00", "50000.00", "550.00", "550.00"},
        {"B_", "40.00", "10.00", "50000.00", "550.00", "550.00"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.persona);
        const QString p = QString::fromLatin1(k.persona);
        EXPECT_EQ(s.casilla(kE1, p, 2332), k.c2332);
        EXPECT_EQ(s.casilla(kE1, p, 2333), k.c2333);
        EXPECT_EQ(s.casilla(kE1, p, 2350), k.c2350);
        EXPECT_EQ(s.casilla(kE1, p, 2356), k.c2356);
        EXPECT_EQ(s.casilla(kE1, p, 6), k.c6);
    }
}

// What a let flat's row shows in «Amortización inmuebles» is what its
// return deducts. The amortisation is 3 % of the "coste de adquisición
// satisfecho" (Manual práctico de Renta 2024, Parte 1, pp. 275-277): the
// building bought for 105.000 with 4.000 of expenses, its construction 60 %
// of the cadastral value (60.000 of 100.000), gives 3 % of 65.400 = 1.962
// (above 3 % of 60.000); its garage let with it, whose window worked out 360
// on its whole cost, is the holders' at its own «% Renta». The row shows
// the blocks in the terms of its other amounts, which its own «% Renta»
// shares out, so that it is what the return deducts (box 134, all the
// flat's expenses; 2397 the building's, 2411 the garage's):
//   row 100, garage 50: 1.962 + 360 x 50 % = 2.142 (was 2.322 shown);
//   row 50, garage 50: 1.962 + 360 = 2.322 shown, of which the return
//     deducts 981 + 180 = 1.161;
//   row 100, garage without one: 1.962 + 360 = 2.322, as before.
TEST(CapitalInmobiliarioCalculado, AmortizacionDeLaFilaEsLaQueSeDeduce) {
    const struct {
        double fila, garaje;
        const char* mostrada;
        const char *c134, *c2397, *c2411;
    } casos[] = {
        {0, 50, "2.142,00", "2142.00", "1962.00", "180.00"},
        {50, 50, "2.322,00", "1161.00", "981.00", "180.00"},
        {0, 0, "2.322,00", "2322.00", "1962.00", "360.00"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.mostrada);
        HogarInmobiliario h;
        h.inmueble("VA", {{QStringLiteral("IngresoIntegro"), importe(12000)},
                          {QStringLiteral("PorcentajeParticipacion"), importe(k.fila)},
                          {QStringLiteral("Domicilio"), QStringLiteral("MAYOR 1")},
                          {QStringLiteral("SituacionClave"),
                           QStringLiteral("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                          {QStringLiteral("ReferenciaCatastral"), QStringLiteral("1234567AB1234C0001XY")},
                          {QStringLiteral("Nif"), QStringLiteral("12345678Z")},
                          {QStringLiteral("FechaContrato1"), QStringLiteral("2022-03-01")},
                          {QStringLiteral("TipoAdquisicionAmor"), QStringLiteral("O-Onerosa")},
                          {QStringLiteral("FechaAdquisicionAmor"), QStringLiteral("2010-01-01")},
                          {QStringLiteral("ValorAdquisicion"), importe(105000)},
                          {QStringLiteral("GastosAdquisicionAmor"), importe(4000)},
                          {QStringLiteral("ValorCatastral"), importe(100000)},
                          {QStringLiteral("ValorCatastralConstruccionAmor"), importe(60000)},
                          {QStringLiteral("AmortizacionNormal"), importe(1962)},
                          {QStringLiteral("AmortizacionNormal1Acce"), importe(360)},
                          {QStringLiteral("PorRen1Acc"), importe(k.garaje)}});
        {
            MensajesGuionizados msg;
            db::BaseDatos bd;
            ASSERT_TRUE(bd.abrir(h.datos() + QStringLiteral("VEX25.MDB")));
            SesionCategoria s;
            ASSERT_TRUE(s.abrir(bd, 2, kE1));
            ASSERT_TRUE(s.ciclo().regMostrarInicial(QString()));
            EXPECT_EQ(s.modelo().texto(22), k.mostrada);
            // Accepted, the window gives the row the same figure to store.
            SesionAmortizacion ventana(s.modelo(), {}, kE1);
            ventana.activar();
            ASSERT_TRUE(ventana.aceptar());
            EXPECT_EQ(s.modelo().texto(22), k.mostrada);
            ASSERT_TRUE(s.ciclo().regGrabar())
                << (msg.mostrados.empty() ? std::string() : msg.mostrados.back().texto.toStdString());
            db::Recordset r = db::abrirDynaset(bd, QStringLiteral("SELECT Amortizacion FROM \"Capital Inmobiliario\""));
            EXPECT_EQ(formatearImporte(r.valor(QStringLiteral("Amortizacion")).value<Moneda>(), 2), k.mostrada);
        }
        const prueba::SalidaCalculo c = h.calcular({kE1});
        ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
        EXPECT_EQ(c.casilla(kE1, QStringLiteral("A_"), 134), k.c134);
        EXPECT_EQ(c.casilla(kE1, QStringLiteral("A_"), 2397), k.c2397);
        EXPECT_EQ(c.casilla(kE1, QStringLiteral("A_"), 2411), k.c2411);
    }
}

// The income of a property: imputed income, rental income with its expenses
// and amortisation, and the reductions of the net rental income. Expected
// values worked by hand from the real-estate rules and the 2024 law (imputed
// income at 2 % of a cadastral value not revised, 1.1 % of a revised one or
// of half the acquisition or assessed value; amortisation at 3 %; dwelling
// rentals reduced by 60 % for contracts before 26 May 2023, by 90, 70, 60 or
// 50 % after; 30 % for irregular income), as each case says.
#include "InmueblePrueba.h"

#include <array>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::Columna;
using vex::calc::prueba::InmueblePrueba;

namespace {

class InmueblesRendimientos : public InmueblePrueba {};

using calc::prueba::kNo;
using calc::prueba::kSi;

}  // namespace

// A property at the owner's disposal ("OV"), share 1 unless said.
TEST_F(InmueblesRendimientos, RentaImputada) {
    const struct {
        const char* caso;
        std::vector<Columna> columnas;
        double coeficiente;
        double c2350, c2351, c2352, c2356;
    } casos[] = {
        // No cadastral value: half the acquisition value, 50000 x 1.1 % = 550.
        {"sin catastro", {{"ValorAdquisicion", 100000}}, 1, 50000, 0, 366, 550},
        // The assessed value 120000 is above the acquisition: 60000 x 1.1 % = 660.
        {"comprobado", {{"ValorAdquisicion", 100000}, {"ValorComprobado", 120000}}, 1, 60000, 0, 366, 660},
        // 80000 x 2 % = 1600; revised, x 1.1 % = 880.
        {"no revisado", {{"ValorCatastral", 80000}, {"CatastroRevisado", kNo}}, 1, 80000, 2, 366, 1600},
        {"revisado", {{"ValorCatastral", 80000}, {"CatastroRevisado", kSi}}, 1, 80000, 1, 366, 880},
        // 183 days: the base is 80000 x 183 / 366 = 40000, x 2 % = 800; box 2350 unprorated.
        {"183 dias", {{"ValorCatastral", 80000}, {"CatastroRevisado", kNo}, {"DiasUsoInmueble", 183}}, 1, 80000, 2,
         183, 800},
        // Half in full ownership and a usufruct of 50 %: the whole value counts, 80000 x 1.1 %.
        {"usufructo",
         {{"ValorCatastral", 80000}, {"CatastroRevisado", kSi}, {"PorcentajeParticipacion", 50},
          {"PorcentajeUsufructuario", 50}},
         1, 80000, 1, 366, 880},
        // The same row in the return of one of its two holders (slot share
        // 0.5): a quarter in full ownership and half the usufruct, a quarter
        // of the property, so that the two returns impute what the row does:
        // 0.25 + 0.5 x 0.5 = 0.5, 40000 x 1.1 % = 440.
        {"usufructo de dos titulares",
         {{"ValorCatastral", 80000}, {"CatastroRevisado", kSi}, {"PorcentajeParticipacion", 50},
          {"PorcentajeUsufructuario", 50}},
         0.5, 40000, 1, 366, 440},
        // Abroad: the kind of cadastral value is 0.
        {"extranjero", {{"ValorCatastral", 80000}, {"CatastroRevisado", kNo}, {"CodigoPais", QStringLiteral("FR")}}, 1,
         80000, 0, 366, 1600},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        nuevo();
        Fila f = inmueble("OV");
        anadir(f, k.columnas);
        calcular(f, k.coeficiente);
        EXPECT_EQ(c(2350), Moneda(k.c2350));
        EXPECT_EQ(c(2351), Moneda(k.c2351));
        EXPECT_EQ(c(2352), Moneda(k.c2352));
        EXPECT_EQ(c(2356), Moneda(k.c2356));
        EXPECT_EQ(c(6), Moneda(k.c2356));
        EXPECT_EQ(c(2068), Moneda(k.c2356));
        EXPECT_EQ(c(2340), Moneda(1));  // at the owner's disposal
        EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(k.c2356));
    }
}

// A sole usufructuary (share 1) reports the cadastral value once and pays on
// it once: box 2350 is what the line's own percentages (2332 full ownership,
// 2333 usufruct) give, not the share added to the usufruct. 80000 x 2 % = 1600;
// with half the usufruct, 40000 x 2 % = 800.
TEST_F(InmueblesRendimientos, UsufructuarioNoDuplicaElValorCatastral) {
    const struct {
        double usufructo, coeficiente;
        double c2332, c2333, c2350, c2356;
    } casos[] = {
        {0, 1, 0, 100, 80000, 1600},
        {100, 1, 0, 100, 80000, 1600},
        {0, 0.5, 0, 50, 40000, 800},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.usufructo + k.coeficiente);
        nuevo();
        calcular(inmueble("OV", {{"Titular", QStringLiteral("U-Usufructuario")},
                                 {"ValorCatastral", 80000},
                                 {"CatastroRevisado", kNo},
                                 {"PorcentajeUsufructuario", k.usufructo}}),
                 k.coeficiente);
        EXPECT_EQ(c(2332), Moneda(k.c2332));
        EXPECT_EQ(c(2333), Moneda(k.c2333));
        EXPECT_EQ(c(2350), Moneda(k.c2350));
        EXPECT_EQ(c(2356), Moneda(k.c2356));
    }
}

// A flat rented 200 days with 20 % kept by the owner: imputed 80000 x 2 % =
// 1600; 1600 x 200 / 366 = 874.32, x 20 % = 174.86; the other 166 days whole,
// 1600 x 166 / 366 = 725.68: 900.54. The rent 5000 (contract without date)
// is reduced by 60 %.
TEST_F(InmueblesRendimientos, AlquiladoConUsoDelPropietario) {
    calcular(inmueble("VA", {{"ValorCatastral", 80000},
                             {"CatastroRevisado", kNo},
                             {"PorcentajeUso", 20},
                             {"DiasArrendamiento", 200},
                             {"IngresoIntegro", 5000}}));
    const std::pair<int, double> esperadas[] = {
        {2340, 1},    {2342, 1},    {2352, 366},  {2353, 1},    {2354, 20},   {2355, 200},  {2356, 900.54},
        {2368, 200},  {2369, 5000}, {2414, 5000}, {2415, 3000}, {2419, 2000}, {6, 900.54},  {8, 2000},
        {2068, 2900.54},
    };
    for (auto [casilla, importe] : esperadas) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
}

// Interest and repairs only up to the income, the pending expenses of
// earlier years taken first: 5000 - 1000 leaves 4000, interest 3000 and
// 1000 of the repairs. With 10000 of income all of it is deducted. The
// 1000 pending of 2021 (the row «Ejercicio 2021») is applied whole within
// the income.
TEST_F(InmueblesRendimientos, LimiteDeInteresesYReparaciones) {
    const struct {
        double ingresos, intereses, reparaciones, aplicado;
        double c2371, c2374, c2414;
    } casos[] = {
        {5000, 3000, 4000, 1000, 1000, 4000, 0},
        {10000, 3000, 2000, 1000, 1000, 5000, 4000},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.ingresos);
        nuevo();
        calcular(inmueble("LA", {{"IngresoIntegro", k.ingresos},
                                 {"Intereses", k.intereses},
                                 {"GastosReparacion", k.reparaciones},
                                 {"Pendiente2020", k.aplicado}}));
        EXPECT_EQ(c(2369), Moneda(k.ingresos));
        EXPECT_EQ(c(2371), Moneda(k.c2371));
        EXPECT_EQ(c(2372), Moneda(k.intereses));
        EXPECT_EQ(c(2373), Moneda(k.reparaciones));
        EXPECT_EQ(c(2374), Moneda(k.c2374));
        EXPECT_EQ(c(2414), Moneda(k.c2414));
        EXPECT_EQ(c(514), Moneda(k.c2414));
        EXPECT_EQ(c(133), Moneda(k.ingresos));
        EXPECT_EQ(c(134), Moneda(k.ingresos - k.c2414));
        // The pending line: the row, its holder code and the year's amount.
        EXPECT_EQ(c(1590), Moneda(1));
        EXPECT_EQ(c(2125), Moneda(7));
        EXPECT_EQ(c(2131), Moneda(2));
        EXPECT_EQ(c(2135), Moneda(k.aplicado));
    }
}

// Amortisation of a rented flat bought for 100000 with 10000 of expenses,
// its construction 60 % of the cadastral value (83333.33 or 116666.67): 3 %
// of the greater of 66000 and the construction's cadastral value, by the
// days of rental; improvements of the year dated from their day (1 July
// leaves 184 days: 300 x 184 / 366 = 150.82).
TEST_F(InmueblesRendimientos, AmortizacionDelInmueble) {
    const struct {
        const char* caso;
        double construccion, catastral;
        std::vector<Columna> mas;
        double c2396, c2397;
    } casos[] = {
        {"coste", 50000, 83333.33, {}, 66000, 1980},
        {"valor catastral", 70000, 116666.67, {}, 70000, 2100},
        {"183 dias", 50000, 83333.33, {{"DiasArrendamiento", 183}}, 66000, 990},
        // More than a year of rental counts as the whole year.
        {"400 dias", 50000, 83333.33, {{"DiasArrendamiento", 400}}, 66000, 1980},
        {"mejora de julio", 50000, 83333.33,
         {{"TotalMejorasEjercicioAmor", 10000}, {"FechaMejora1Amor", QStringLiteral("2024-07-01")},
          {"ImporteMejora1Amor", 10000}},
         76000, 2130.82},
        // An improvement dated before the year counts the whole year (300 more),
        // one dated after it nothing: 66000 x 3 % = 1980 plus 300 or 0.
        {"mejora anterior al ejercicio", 50000, 83333.33,
         {{"TotalMejorasEjercicioAmor", 10000}, {"FechaMejora1Amor", QStringLiteral("2023-07-01")},
          {"ImporteMejora1Amor", 10000}},
         76000, 2280},
        {"mejora posterior al ejercicio", 50000, 83333.33,
         {{"TotalMejorasEjercicioAmor", 10000}, {"FechaMejora1Amor", QStringLiteral("2025-01-15")},
          {"ImporteMejora1Amor", 10000}},
         76000, 1980},
        // Without a date the improvement enters the base for the whole year: 76000 x 3 %.
        {"mejora sin fecha", 50000, 83333.33, {{"TotalMejorasEjercicioAmor", 10000}}, 76000, 2280},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        nuevo();
        Fila f = inmueble("VA", {{"IngresoIntegro", 12000},
                                 {"AmortizacionNormal", 1},
                                 {"ValorAdquisicion", 100000},
                                 {"GastosAdquisicionAmor", 10000},
                                 {"ValorCatastral", k.catastral},
                                 {"ValorCatastralConstruccionAmor", k.construccion}});
        anadir(f, k.mas);
        calcular(f);
        EXPECT_EQ(c(2391), Moneda(60));
        EXPECT_EQ(c(2396), Moneda(k.c2396));
        EXPECT_EQ(c(2397), Moneda(k.c2397));
        EXPECT_EQ(c(2385), Moneda(1));
        EXPECT_EQ(c(3373), Moneda(100));
        EXPECT_EQ(c(2414), Moneda(12000 - k.c2397));
    }
}

// Premises let by two holders in halves, the second half paired with the
// first so that the two add up to the whole row (1000.01 gives 500.01 and
// 500.00). The cadastral value 5155.85 halves into 2577.93 and 2577.92, the
// construction's 3163.37 into 1581.69 and 1581.68; its percentage is the
// row's, 3163.37 / 5155.85 = 61.354966 %: 61.35 for the property (to cents)
// and 61.3550 for its accessory of the same values (to four decimals), in
// both halves (each half's own values, 61.355041 % and 61.354891 %, would
// give 61.36 and 61.35, 61.3550 and 61.3549). At 3 % of the construction's
// share of the cost (90000.01 + 4000, halves 47000.01 and 47000.00): the
// whole row 94000.01 x 0.6135 = 57669.01 and 1730.07; the first half
// 28834.51 and 865.04 (865.0353), the second the rest, 28834.50 and 865.03.
// The accessory's stored amortisation 300.01 halves into 150.01 and 150.00;
// the net of the rent 3000.01 (1500.01 and 1500.00): whole 969.93, halves
// 484.96 and 484.97.
TEST_F(InmueblesRendimientos, PorcentajeDeConstruccionDeLaFila) {
    const Fila f = inmueble("LA", {{"IngresoIntegro", 3000.01},
                                   {"AmortizacionNormal", 1},
                                   {"ValorAdquisicion", 90000.01},
                                   {"GastosAdquisicionAmor", 4000},
                                   {"ValorCatastral", 5155.85},
                                   {"ValorCatastralConstruccionAmor", 3163.37},
                                   {"AmortizacionNormal1Acce", 300.01},
                                   {"ValorCatastral1Acce", 5155.85},
                                   {"ValorCatastralConstruccion1Acce", 3163.37}});
    calcular(f, 1, 0);
    {
        const MitadFila primera(e, EstadoCalculo::Mitad::Primera);
        calcular(f, 0.5, 1);
    }
    {
        const MitadFila segunda(e, EstadoCalculo::Mitad::Segunda);
        calcular(f, 0.5, 2);
    }
    const struct {
        int casilla;
        double entera, primera, segunda;
    } casos[] = {
        {2389, 5155.85, 2577.93, 2577.92}, {2390, 3163.37, 1581.69, 1581.68}, {2391, 61.35, 61.35, 61.35},
        {2397, 1730.07, 865.04, 865.03},   {2405, 61.355, 61.355, 61.355},   {2411, 300.01, 150.01, 150.00},
        {2414, 969.93, 484.96, 484.97},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(c(k.casilla, 0), Moneda(k.entera)) << k.casilla;
        EXPECT_EQ(c(k.casilla, 1), Moneda(k.primera)) << k.casilla;
        EXPECT_EQ(c(k.casilla, 2), Moneda(k.segunda)) << k.casilla;
    }
}

// Premises let by two holders in halves with interest and repairs of 2020 to
// 2022 pending (art. 23.1.a LIRPF: deducted in the next four years, oldest
// first within the rent). The whole row (slot 0) applies them as the screen
// does; each half (slots 1 and 2) takes each year's amount as its part of
// the running total of the row's years less its part of the total before
// it, the first half the half of the pair's rounded and the second the rest,
// so that its years add up to its applied ([0104], box 2371) and its pending
// ([0103], box 2370) and the halves to the row. What this year's interest
// and repairs leave (box 2375, [0108] and annex C.1 [1224] in box 2129) is
// each half's own 2372 + 2373 - 2374.
//   Rent 400.01 with 100.01, 200.01 and 300.01 pending of 2020, 2021 and
//   2022: the row applies 100.01, 200.01 and 99.99 (400.01, all the rent),
//   200.02 of 2022 left; interest 1000.01 and repairs 500.01 all wait. The
//   running totals 100.01, 300.02 and 400.01 halve into 50.01, 150.01 and
//   200.01: the first half applies 50.01, 100.00 and 50.00 (200.01, its
//   rent; each year halved apart, 50.01 + 100.01 + 50.00 = 200.02, would be a
//   cent more than its rent), the second 50.00, 100.01 and 49.99 (200.00).
//   What 2022 leaves, 200.02, brings the total to 600.03, whose half 300.02
//   leaves 100.01 of 2022 to each half. Interest and repairs 500.01 + 250.01
//   and 500.00 + 250.00 wait whole: 750.02 and 750.00 (half the row's
//   1500.02 would be 750.01 in both).
//   Rent 1000.00 with 100.01 and 200.01 pending of 2020 and 2021, interest
//   600.01 and repairs 500.01: the row applies 300.02 and deducts 699.98 of
//   1100.02, 400.04 left. Halves: 50.01 and 100.00 applied (150.01 of the
//   running 150.01), 500.00 - 150.01 = 349.99 deducted of 300.01 + 250.01,
//   550.02 - 349.99 = 200.03 left; the second 50.00 and 100.01, 349.99 of
//   550.00, 200.01 left: 200.03 + 200.01 = 400.04.
TEST_F(InmueblesRendimientos, PendientesDeCadaMitad) {
    const struct {
        const char* caso;
        std::vector<Columna> columnas;
        // Boxes 2132 to 2142 (2020 pending and applied; 2021 to 2023 pending,
        // applied and left), 2370, 2371, 2374, 2375 and 2129: whole row and
        // halves.
        std::map<int, std::array<double, 3>> casillas;
    } casos[] = {
        {"ingreso agotado por los pendientes",
         {{"IngresoIntegro", 400.01}, {"Pendiente2019", 100.01}, {"Pendiente2020", 200.01},
          {"Pendiente2021", 300.01}, {"Intereses", 1000.01}, {"GastosReparacion", 500.01}},
         {{2132, {100.01, 50.01, 50.00}}, {2133, {100.01, 50.01, 50.00}}, {2134, {200.01, 100.00, 100.01}},
          {2135, {200.01, 100.00, 100.01}}, {2136, {0, 0, 0}},          {2137, {300.01, 150.01, 150.00}},
          {2138, {99.99, 50.00, 49.99}},      {2139, {200.02, 100.01, 100.01}}, {2140, {0, 0, 0}},
          {2141, {0, 0, 0}},                  {2142, {0, 0, 0}},          {2370, {600.03, 300.02, 300.01}},
          {2371, {400.01, 200.01, 200.00}},   {2374, {0, 0, 0}},          {2375, {1500.02, 750.02, 750.00}},
          {2129, {1500.02, 750.02, 750.00}}}},
        {"ingreso que no cubre los intereses",
         {{"IngresoIntegro", 1000}, {"Pendiente2019", 100.01}, {"Pendiente2020", 200.01},
          {"Intereses", 600.01}, {"GastosReparacion", 500.01}},
         {{2132, {100.01, 50.01, 50.00}}, {2133, {100.01, 50.01, 50.00}}, {2134, {200.01, 100.00, 100.01}},
          {2135, {200.01, 100.00, 100.01}}, {2136, {0, 0, 0}},          {2370, {300.02, 150.01, 150.01}},
          {2371, {300.02, 150.01, 150.01}}, {2374, {699.98, 349.99, 349.99}}, {2375, {400.04, 200.03, 200.01}},
          {2129, {400.04, 200.03, 200.01}}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        nuevo();
        Fila f = inmueble("LA");
        anadir(f, k.columnas);
        calcular(f, 1, 0);
        {
            const MitadFila primera(e, EstadoCalculo::Mitad::Primera);
            calcular(f, 0.5, 1);
        }
        {
            const MitadFila segunda(e, EstadoCalculo::Mitad::Segunda);
            calcular(f, 0.5, 2);
        }
        for (const auto& [casilla, esperado] : k.casillas)
            for (int s = 0; s < 3; ++s)
                EXPECT_EQ(c(casilla, s), Moneda(esperado[static_cast<std::size_t>(s)])) << casilla << " slot " << s;
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(c(2133, s) + c(2135, s) + c(2138, s) + c(2141, s), c(2371, s));
            EXPECT_EQ(c(2132, s) + c(2134, s) + c(2137, s) + c(2140, s), c(2370, s));
            EXPECT_EQ(c(2372, s) + c(2373, s) - c(2374, s), c(2375, s));
        }
    }
}

// Without normal amortisation no amortisation data at all, even with a base.
TEST_F(InmueblesRendimientos, SinAmortizacionNormalNoHayAmortizacion) {
    calcular(inmueble("LA", {{"IngresoIntegro", 12000}, {"BaseAmor", 66000}, {"ValorCatastral", 80000}}));
    for (int casilla : {2385, 2389, 2396, 2397}) EXPECT_EQ(c(casilla), Moneda(0)) << casilla;
    EXPECT_EQ(c(2414), Moneda(12000));
}

// Reductions of a dwelling rental with a net of 10000 by the date of its
// contract against 26 May 2023.
TEST_F(InmueblesRendimientos, ReduccionPorLaFechaDelContrato) {
    const struct {
        const char* contrato;
        double especial;
        double c2415;
        int marca;  // the special mark among 3370 to 3372, 0 none
        bool antiguo;
    } casos[] = {
        {"2023-05-25", 0, 6000, 0, true},  // the day before: 60 %
        {"", 0, 6000, 0, true},            // no date: 60 %
        {"2023-05-26", 90, 9000, 3370, false},
        {"2023-05-26", 70, 7000, 3371, false},
        {"2023-05-26", 60, 6000, 3372, false},
        {"2023-05-26", 0, 5000, 0, false},
        {"2024-02-01", 50, 5000, 0, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.contrato) + " " + std::to_string(k.especial));
        nuevo();
        calcular(inmueble("VA", {{"IngresoIntegro", 10000},
                                 {"FechaContrato1", QString::fromLatin1(k.contrato)},
                                 {"PorReduccionEspecialArr", k.especial}}));
        EXPECT_EQ(c(3366), Moneda(1));
        EXPECT_EQ(c(2415), Moneda(k.c2415));
        EXPECT_EQ(c(3368), Moneda(k.antiguo ? 1 : 0));
        EXPECT_EQ(c(3369), Moneda(k.antiguo ? 0 : 1));
        for (int m = 3370; m <= 3372; ++m) EXPECT_EQ(c(m), Moneda(m == k.marca ? 1 : 0)) << m;
        EXPECT_EQ(c(2419), Moneda(10000 - k.c2415));
        EXPECT_EQ(c(2448), Moneda(2));
        EXPECT_EQ(c(15), Moneda(k.c2415));
        EXPECT_EQ(c(779), Moneda(k.c2415));
        EXPECT_EQ(e.ReduccionMiembro()(1, 0), Moneda(k.c2415));
        EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(10000 - k.c2415));
        if (*k.contrato) {
            EXPECT_EQ(c(2360), Moneda(QString::fromLatin1(k.contrato).remove(QLatin1Char('-')).toInt()));
        }
    }
}

// The other reductions: the full-reduction amount, the 30 % reduction of
// every rented kind, a negative net.
TEST_F(InmueblesRendimientos, OtrasReducciones) {
    const struct {
        const char* caso;
        const char* tipo;
        std::vector<Columna> columnas;
        double c2414, c2415, c2416, c2419, c3366, c3367, c3368;
    } casos[] = {
        // The full-reduction amount caps the reduction, whatever the contract.
        {"reduccion 100", "VA", {{"IngresoIntegro", 20000}, {"RedArrendamiento100", 30000},
                                 {"FechaContrato1", QStringLiteral("2024-01-01")}},
         20000, 20000, 0, 0, 1, 0, 0},
        // Premises with the 30 % reduction: 10000 x 30 %.
        {"local", "LA", {{"IngresoIntegro", 10000}, {"Reduccion", kSi}}, 10000, 0, 3000, 7000, 0, 1, 0},
        // A negative net: no dwelling reduction; 30 % of -2000 is -600.
        {"negativo", "VA", {{"IngresoIntegro", 1000}, {"IBI", 3000}, {"Reduccion", kSi}}, -2000, 0, -600, -1400, 1, 0,
         1},
        // A participation in a transfer: neither kind of rental, only the 30 %.
        {"traspaso", "PP", {{"IngresoIntegro", 10000}, {"Reduccion", kSi}}, 10000, 0, 3000, 7000, 0, 0, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        nuevo();
        Fila f = inmueble(k.tipo);
        anadir(f, k.columnas);
        calcular(f);
        EXPECT_EQ(c(2414), Moneda(k.c2414));
        EXPECT_EQ(c(2415), Moneda(k.c2415));
        EXPECT_EQ(c(2416), Moneda(k.c2416));
        EXPECT_EQ(c(2419), Moneda(k.c2419));
        EXPECT_EQ(c(3366), Moneda(k.c3366));
        EXPECT_EQ(c(3367), Moneda(k.c3367));
        EXPECT_EQ(c(3368), Moneda(k.c3368));
        EXPECT_EQ(c(128), Moneda(k.c2416));
        EXPECT_EQ(c(8), Moneda(k.c2419));
        EXPECT_EQ(c(2068), Moneda(std::max(k.c2419, 0.0)));
    }
}

// A net wholly taken by the reductions still hands them to the holder:
// the relative's minimum, not a net of 0, is what leaves them out.
TEST_F(InmueblesRendimientos, ReduccionTotalLlegaAlTitular) {
    calcular(inmueble("VA", {{"IngresoIntegro", 10000}, {"RedArrendamiento100", 10000}}));
    EXPECT_EQ(c(2415), Moneda(10000));
    EXPECT_EQ(c(2419), Moneda(0));
    EXPECT_EQ(e.ReduccionMiembro()(1, 0), Moneda(10000));
    EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(0));
}

// Rented to a relative: the net after the 60 % reduction against the imputed
// income of the flat, 40000 x 2 % = 800. A rent of 1250 leaves 500, raised
// to 800; a rent of 2500 leaves 1000, which stands.
TEST_F(InmueblesRendimientos, AlquilerAFamiliar) {
    const struct {
        double ingresos, c2415, c2417, c2419, c2448, c9, c133, reduccion;
    } casos[] = {
        {1250, 750, 800, 800, 1, 800, 0, 0},
        {2500, 1500, 0, 1000, 2, 0, 2500, 1500},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.ingresos);
        nuevo();
        calcular(inmueble("AF", {{"IngresoIntegro", k.ingresos}, {"ValorCatastral", 40000}, {"CatastroRevisado", kNo}}));
        EXPECT_EQ(c(3366), Moneda(1));
        EXPECT_EQ(c(2415), Moneda(k.c2415));
        EXPECT_EQ(c(2417), Moneda(k.c2417));
        EXPECT_EQ(c(2419), Moneda(k.c2419));
        EXPECT_EQ(c(2448), Moneda(k.c2448));
        EXPECT_EQ(c(9), Moneda(k.c9));
        EXPECT_EQ(c(8), Moneda(k.c2419));
        EXPECT_EQ(c(133), Moneda(k.c133));
        EXPECT_EQ(c(15), Moneda(k.c2415));
        // The imputed income of the relative is no box of its own.
        EXPECT_EQ(c(2356), Moneda(0));
        EXPECT_EQ(c(6), Moneda(0));
        EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(k.c2419));
        EXPECT_EQ(e.ReduccionMiembro()(1, 0), Moneda(k.reduccion));
        EXPECT_EQ(e.OtrasRentasMiembro(1, 0), Moneda(k.ingresos));
    }
}

// An accessory rented to a relative is an accessory of a rented property:
// no dwelling reduction and no relative's minimum.
TEST_F(InmueblesRendimientos, AccesorioDeFamiliarComoLocal) {
    calcular(inmueble("AF", {{"IngresoIntegro", 1000}, {"InmuebleAccesorio", kSi}, {"ValorCatastral", 40000}}));
    EXPECT_EQ(c(2341), Moneda(1));
    EXPECT_EQ(c(2357), Moneda(7));
    for (int casilla : {3366, 2369, 2415, 2417, 2419, 9}) EXPECT_EQ(c(casilla), Moneda(0)) << casilla;
}

// The accessory properties of a rented flat.
TEST_F(InmueblesRendimientos, Accesorios) {
    // Accessory 2 rented at 40 % by a household with a slot share of 0.5: 0.2.
    calcular(inmueble("LA", {{"IngresoIntegro", 1000}, {"PorRen2Acc", 40}, {"ValorCatastral2Acce", 20000}}), 0.5);
    EXPECT_EQ(c(2318), Moneda(20));
    EXPECT_EQ(c(2420), Moneda(1));
    EXPECT_EQ(c(3250), Moneda(1));

    // The usufruct of the whole: the accessory's percentage is 0 and no kind.
    nuevo();
    calcular(inmueble("LA", {{"IngresoIntegro", 1000},
                             {"Titular", QStringLiteral("U-Usufructuario")},
                             {"PorcentajeUsufructuario", 100},
                             {"ValorCatastral1Acce", 20000}}));
    EXPECT_EQ(c(2317), Moneda(0));
    EXPECT_EQ(c(2399), Moneda(0));

    // Accessory 1 with its amortisation: construction 7000 of 20000 is 35 %;
    // its days those of the rental.
    nuevo();
    calcular(inmueble("LA", {{"IngresoIntegro", 1000},
                             {"AmortizacionNormal1Acce", 300},
                             {"TipoAdquisicion1Acce", QStringLiteral("L-Lucrativa")},
                             {"ValorCatastral1Acce", 20000},
                             {"ValorCatastralConstruccion1Acce", 7000}}));
    const std::pair<int, double> primero[] = {{2399, 2},  {2402, 366}, {2317, 100}, {2403, 20000},
                                              {2404, 7000}, {2405, 35},  {2411, 300}, {2414, 700}};
    for (auto [casilla, importe] : primero) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;

    // Accessory 3's special amortisation without data of its own takes the
    // share of accessory 1 (50 %): 1000 x 0.5 = 500.
    nuevo();
    calcular(inmueble("LA", {{"IngresoIntegro", 1000},
                             {"PorRen1Acc", 50},
                             {"ValorCatastral1Acce", 10000},
                             {"AmortizacionEspecial3Acce", 1000}}));
    EXPECT_EQ(c(2317), Moneda(50));
    EXPECT_EQ(c(2447), Moneda(500));
    EXPECT_EQ(c(3376), Moneda(500));
    EXPECT_EQ(c(2434), Moneda(1));
    EXPECT_EQ(c(2319), Moneda(100));
    EXPECT_EQ(c(2414), Moneda(500));
}

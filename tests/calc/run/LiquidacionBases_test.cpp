/*
 * Runs the taxable-base stage and the routines that use up pending losses, and compares the boxes
 * they leave with amounts worked out by hand. A test fills boxes through c() and member tables in
 * the shared state e, runs Bases() on slot 0 or calls a routine directly on e, then reads results
 * from that same state. Since results are written in place, nuevo() has to come before each
 * further case, or the boxes of the last one would leak into it. The two aliases name the same
 * fixture and only separate the suites.
 */
#include "LiquidacionPrueba.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::LiquidacionPrueba;

using LiquidacionBases = LiquidacionPrueba;

TEST_F(LiquidacionBases, ReduccionPorRendimientosDelTrabajo) {
    struct Caso {
        double casilla3;
        double reduccion;  // box 103
        // What is left of box 3 after the 2000 of other expenses and the reduction, never below 0:
        // 17673.52 - 2000 - 2364.34 = 13309.18, while 1500 gives 0 and not -500.
        double neto;       // box 5
        const char* fuente;
    } casos[] = {
        {14852, 7302, 14852 - 2000 - 7302, "below 14852.01: 7302"},
        {14852.01, 7301.98, 14852.01 - 2000 - 7301.98, "7302 - 1.75 x 0.01 rounded"},
        {17673.52, 2364.34, 17673.52 - 2000 - 2364.34, "from 17673.52: 2364.34"},
        {19747.5, 0, 19747.5 - 2000, "2364.34 - 1.14 x 2073.98 rounds to 0"},
        {19747.51, 0, 19747.51 - 2000, "above 19747.5 the box is not written"},
        {1500, 0, 0, "yield below the 2000 of other expenses: everything 0"},
    };
    // The row of 1500 has to stay last, because the checks after the loop read the state that the
    // final pass leaves behind.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        c(3) = k.casilla3;
        slot().Bases();
        EXPECT_EQ(c(103), Moneda(k.reduccion));
        EXPECT_EQ(c(5), Moneda(k.neto));
    }
    // Box 3 = 1500: the other expenses take it all.
    EXPECT_EQ(c(164), Moneda(1500));
    EXPECT_EQ(c(165), Moneda(0));
    EXPECT_EQ(c(166), Moneda(0));
    EXPECT_EQ(c(123), Moneda(0));
}

// The limit on other income is inclusive: exactly 6500 keeps the reduction and one cent more loses
// it whole, with no tapering. Box 3 is 10000, under the 14852 where the reduction starts to fall,
// so the only possible results are 7302 and 0.
TEST_F(LiquidacionBases, OtrasRentasDe6500AunPermitenLaReduccion) {
    for (double otras : {6500.0, 6500.01}) {
        SCOPED_TRACE(otras);
        nuevo();
        c(3) = 10000;
        e.RendimientoReducidoMiembro(1, 0) = otras;
        slot().Bases();
        EXPECT_EQ(c(103), Moneda(otras < 6500.01 ? 7302 : 0));
    }
}

TEST_F(LiquidacionBases, TopesDelIncrementoPorDiscapacidad) {
    struct Caso {
        int grado;
        // -1 marks assistance and 0 its absence. It decides the cap only in the band from 33 to
        // 64; a degree of 70 reaches 7750 with 0.
        int desplaza;
        double tope;
        const char* fuente;
    } casos[] = {
        {45, -1, 7750, "33 to 64 with assistance"},
        {45, 0, 3500, "33 to 64 without assistance"},
        {70, 0, 7750, "65 or more"},
        {20, -1, 9000, "below 33: not capped"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        c(3) = 40000;
        // Starts above both caps, so a cap that applies shows as a lower figure and the uncapped
        // row shows as 9000 unchanged. The yields of 40000 and 38000 are high enough not to be the
        // limit themselves.
        c(166) = 9000;
        e.RendimientoTrabajoMiembro(1, 0) = 38000;
        e.DiscapacidadesDeclaracion(1, 0) = k.grado;
        e.DesplazaTrabajoMiembro(1, 0) = k.desplaza;
        slot().Bases();
        EXPECT_EQ(c(166), Moneda(k.tope));
    }
}

// A negative balance on one side of the savings base offsets at most 25 % of the positive balance
// on the other, and the rest stays pending. Losses of 1000 against yields of 2000: 500 applied,
// 500 left, base 1500. The other way round, 400 against gains of 1000: 250 applied, 150 left, base
// 750. Box 801 takes the loss as a positive amount, whereas box 13 carries its own sign.
TEST_F(LiquidacionBases, CompensacionCruzadaDelAhorro) {
    // Savings gains -1000 and yields 2000.
    c(801) = 1000;
    c(13) = 2000;
    slot().Bases();
    EXPECT_EQ(c(1090), Moneda(1000));
    EXPECT_EQ(c(1807), Moneda(500));
    EXPECT_EQ(c(894), Moneda(500));
    EXPECT_EQ(c(186), Moneda(1500));

    // Savings yields -400 and gains 1000.
    nuevo();
    c(13) = -400;
    c(800) = 1000;
    slot().Bases();
    EXPECT_EQ(c(131), Moneda(400));
    EXPECT_EQ(c(1804), Moneda(250));
    EXPECT_EQ(c(1809), Moneda(150));
    EXPECT_EQ(c(186), Moneda(750));
}

TEST_F(LiquidacionBases, PerdidasDeEjerciciosAnterioresContraGanancias) {
    // A DP2 row of 2021 of 600 with gains of 500.
    c(800) = 500;
    c(163) = 1;
    // The reference points into the state's table, so the later check sees what Bases() took from
    // the row: 600 - 500 leaves 100 for another year.
    FilaPendiente& fila = pendiente(2021, 1, QStringLiteral("DP2"), 600);
    slot().Bases();
    EXPECT_EQ(c(1819), Moneda(500));
    EXPECT_EQ(fila.Pendiente, Moneda(100));
    EXPECT_EQ(c(186), Moneda(0));
}

// A savings base of a single cent is dropped to 0, whether it comes from yields (13) or from gains
// (800).
TEST_F(LiquidacionBases, BaseDelAhorroDeUnCentimoEsCero) {
    for (int casilla : {13, 800}) {
        nuevo();
        c(casilla) = 0.01;
        slot().Bases();
        EXPECT_EQ(c(186), Moneda(0));
    }
}

// 300 - 500 leaves 200 of loss, which boxes 1087 and 129 hold without sign, while the base in 185
// stops at 0.
TEST_F(LiquidacionBases, SaldoNegativoDeGananciasGenerales) {
    c(893) = 300;
    c(799) = 500;
    slot().Bases();
    EXPECT_EQ(c(1087), Moneda(200));
    EXPECT_EQ(c(129), Moneda(200));
    EXPECT_EQ(c(185), Moneda(0));
}

// The reduction uses up the general base first and only its remainder reaches the savings base:
// 3400 - 1000 = 2400, and 5000 - 2400 = 2600.
TEST_F(LiquidacionBases, ReduccionPorTributacionConjuntaPasaAlAhorro) {
    // General base 1000, reduction 3400, savings base 5000.
    c(12) = 1000;
    c(13) = 5000;
    c(62) = 3400;
    slot().Bases();
    EXPECT_EQ(c(681), Moneda(1000));
    EXPECT_EQ(c(688), Moneda(2400));
    EXPECT_EQ(c(38), Moneda(2600));
    EXPECT_EQ(c(32), Moneda(0));
}

TEST_F(LiquidacionBases, MinimoPersonalEntreLasBases) {
    // Base 10000 and minimum 5550: the general base takes it all.
    c(12) = 10000;
    c(13) = 5000;
    c(61) = 5550;
    slot().Bases();
    EXPECT_EQ(c(32), Moneda(10000));
    EXPECT_EQ(c(20), Moneda(5550));
    EXPECT_EQ(c(18), Moneda(0));
    EXPECT_EQ(c(64), Moneda(5550));

    // Base 3000: 3000 on the general base, the smaller of 2550 and the savings base.
    nuevo();
    c(12) = 3000;
    c(13) = 5000;
    c(61) = 5550;
    // A second minimum, split by the same rule into 1727 and 1728 apart from the split of box 61
    // into 20 and 18. Here both are 5550, so the two pairs must match.
    c(1722) = 5550;
    slot().Bases();
    EXPECT_EQ(c(20), Moneda(3000));
    EXPECT_EQ(c(18), Moneda(2550));
    EXPECT_EQ(c(1727), Moneda(3000));
    EXPECT_EQ(c(1728), Moneda(2550));
    EXPECT_EQ(c(167), Moneda(8000));
}

// The reduction is 20 % of the start-up yield with a ceiling of 20000: 40000 gives 8000, and
// 180000 would give 36000 but is held to 20000.
TEST_F(LiquidacionBases, InicioDeActividadDeLaDeclaracionIndividual) {
    struct Caso {
        double rendimiento;
        double reduccion;
    } casos[] = {{180000, 20000}, {40000, 8000}};
    for (const Caso& k : casos) {
        nuevo();
        c(1628) = k.rendimiento;
        e.TotalesPersona[3].RendimientosInicioActividad[1] = k.rendimiento;
        slot().Bases();
        EXPECT_EQ(c(678), Moneda(k.reduccion));
    }
    // Never above 20000 with several start-up yields.
    nuevo();
    c(1628) = 300000;
    // Neither yield reaches the ceiling alone (20 % of 90000 is 18000), but together they would
    // give 36000, so this proves that the ceiling holds for the sum.
    e.TotalesPersona[3].RendimientosInicioActividad[1] = 90000;
    e.TotalesPersona[3].RendimientosInicioActividad[2] = 90000;
    slot().Bases();
    EXPECT_EQ(c(678), Moneda(20000));
}

// ---------------------------------------------------------------------------

using ImportesPendientes = LiquidacionPrueba;

// Within one year the amount is shared among the rows in proportion to what each has pending, not
// first come first served: 500 over 1000 takes half of each row, 150 from the first and 350 from
// the second.
TEST_F(ImportesPendientes, ReparteProporcionalmente) {
    struct Caso {
        double importe;
        double casilla;
        double queda1;
        double queda2;
        const char* fuente;
    } casos[] = {
        {500, 500, 150, 350, "ratio 0.5 over 300 and 700"},
        {1000, 1000, 0, 0, "ratio 1"},
        {-100, 0, 300, 700, "a negative amount applies nothing"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        // Taken after nuevo(), which dimensions the tables again; references from before it must
        // not be relied on.
        FilaPendiente& a = pendiente(2021, 1, QStringLiteral("DP2"), 300);
        FilaPendiente& b = pendiente(2021, 2, QStringLiteral("DP2"), 700);
        AplicarImportesPendientes(e, 0, Moneda(k.importe), 1819, QStringLiteral("DP2"), 2021);
        EXPECT_EQ(c(1819), Moneda(k.casilla));
        EXPECT_EQ(a.Pendiente, Moneda(k.queda1));
        EXPECT_EQ(b.Pendiente, Moneda(k.queda2));
    }
}

TEST_F(ImportesPendientes, EjerciciosFueraDeLosCuatroNoAplicanNada) {
    // This row gives the 2019 call something it could apply, so the 0 in the box comes from the
    // year and not from an empty table. The 2021 row shows that neither call spills into another
    // year.
    pendiente(2019, 1, QStringLiteral("DP1"), 400);
    FilaPendiente& f = pendiente(2021, 1, QStringLiteral("DP1"), 400);
    AplicarImportesPendientes(e, 0, Moneda(500), 797, QStringLiteral("DP1"), 2019);
    AplicarImportesPendientes(e, 0, Moneda(500), 797, QStringLiteral("DP1"), 2024);
    EXPECT_EQ(c(797), Moneda(0));
    EXPECT_EQ(f.Pendiente, Moneda(400));
}

// Passing 2025 selects no single year but walks the years from the oldest. Unlike rows of one
// year, years are not shared pro rata: 2020 gives its whole 400 and 2021 only the 100 still
// needed, keeping 300.
TEST_F(ImportesPendientes, CuatroEjerciciosDelMasAntiguo) {
    FilaPendiente& a = pendiente(2020, 1, QStringLiteral("DP1"), 400);
    FilaPendiente& b = pendiente(2021, 1, QStringLiteral("DP1"), 400);
    AplicarImportesPendientes(e, 0, Moneda(500), 797, QStringLiteral("DP1"), 2025);
    EXPECT_EQ(c(797), Moneda(500));
    EXPECT_EQ(a.Pendiente, Moneda(0));
    EXPECT_EQ(b.Pendiente, Moneda(300));
}

TEST_F(ImportesPendientes, OtrasClasesYFilasTrasLaMarcaNoSeTocan) {
    FilaPendiente& otra = pendiente(2022, 1, QStringLiteral("MOR"), 100);
    FilaPendiente& propia = pendiente(2022, 2, QStringLiteral("DP2"), 100);
    FilaPendiente& trasHueco = pendiente(2022, 4, QStringLiteral("DP2"), 100);  // row 3 is free
    // Asks for far more than is pending, so the box must show the 100 really applied and not the
    // 1000 requested. A row of another class is passed over, but the first free row ends the walk,
    // which is why rows have to be filled without gaps.
    AplicarImportesPendientes(e, 0, Moneda(1000), 352, QStringLiteral("DP2"), 2022);
    EXPECT_EQ(c(352), Moneda(100));
    EXPECT_EQ(otra.Pendiente, Moneda(100));
    EXPECT_EQ(propia.Pendiente, Moneda(0));
    EXPECT_EQ(trasHueco.Pendiente, Moneda(100));
}

TEST_F(ImportesPendientes, PerdidasContraElCuartoDeLosRendimientos) {
    // Box 65 = 4000 (limit 1000), the year's listed loss of 300, DP1 rows of
    // 600 (2020) and 800 (2022): the year's loss first, then the earlier
    // ones with the 700 left, the oldest first (the agency's Manual práctico
    // de Renta 2024, Parte 1, p. 1120): 2020 whole, 2022 100 of its 800.
    const PersonaFila k = PersonaFila::deLetra(QStringLiteral("K"));  // any holder
    c(65) = 4000;
    FilaPendiente& a = pendiente(2020, 1, QStringLiteral("DP1"), 600);
    FilaPendiente& b = pendiente(2022, 1, QStringLiteral("DP1"), 800);
    e.ListaFilasGanancias(1, 0) = FilaGanancia{k, Moneda(300), {}, QStringLiteral("*")};
    CompensarPerdidasPendientes(e, 0);
    EXPECT_EQ(c(258), Moneda(300));
    EXPECT_EQ(e.ListaFilasGanancias(1, 0).Importe, Moneda(0));
    EXPECT_EQ(c(25), Moneda(700));
    EXPECT_EQ(a.Pendiente, Moneda(0));
    EXPECT_EQ(b.Pendiente, Moneda(700));

    // No DP1 rows: the year's listed losses of 300 and 900 take the 1000.
    nuevo();
    c(65) = 4000;
    e.ListaFilasGanancias(1, 0) = FilaGanancia{k, Moneda(300), {}, QStringLiteral("*")};
    // A row marked "+" is skipped without ending the walk: it keeps its 50, and row 3 still
    // supplies the 700 that row 1 leaves of the limit, going from 900 to 200.
    e.ListaFilasGanancias(2, 0) = FilaGanancia{k, Moneda(50), {}, QStringLiteral("+")};
    e.ListaFilasGanancias(3, 0) = FilaGanancia{k, Moneda(900), {}, QStringLiteral("*")};
    CompensarPerdidasPendientes(e, 0);
    EXPECT_EQ(c(258), Moneda(1000));
    EXPECT_EQ(e.ListaFilasGanancias(1, 0).Importe, Moneda(0));
    EXPECT_EQ(e.ListaFilasGanancias(2, 0).Importe, Moneda(50));
    EXPECT_EQ(e.ListaFilasGanancias(3, 0).Importe, Moneda(200));
}

TEST_F(ImportesPendientes, NeteoDeSaldosDeLosConyuges) {
    auto saldo = [&](int fila, const char* clave, double importe) {
        e.ListaSaldos(fila, 0) =
            FilaSaldo{PersonaFila::deLetra(QString::fromLatin1(clave)), Moneda(importe), QStringLiteral("M"),
                      QStringLiteral("*")};
    };
    saldo(1, "D", -300);
    saldo(2, "C", 600);
    saldo(3, "C", 400);
    // The pair returned holds the signed totals of declarant and spouse as they stood before
    // netting, here -300 and 600 + 400, even though the call rewrites the rows in the state.
    const auto [d, cy] = NetearSaldosConyuges(e, 0, QStringLiteral("M"));
    EXPECT_EQ(d, Moneda(-300));
    EXPECT_EQ(cy, Moneda(1000));
    EXPECT_EQ(e.ListaSaldos(1, 0).Importe, Moneda(0));
    EXPECT_EQ(e.ListaSaldos(2, 0).Importe, Moneda(300));
    EXPECT_EQ(e.ListaSaldos(3, 0).Importe, Moneda(100));
}

TEST_F(ImportesPendientes, ImporteNegativoNoRebajaLaCasillaEnLosUltimosEjercicios) {
    // The last two years keep the box within the amount given; a negative
    // amount must not drag the box below 0.
    FilaPendiente& f = pendiente(2023, 1, QStringLiteral("MOR"), 100);
    AplicarImportesPendientes(e, 0, Moneda(-250), 424, QStringLiteral("MOR"), 2023);
    EXPECT_EQ(c(424), Moneda(0));
    EXPECT_EQ(f.Pendiente, Moneda(100));
}

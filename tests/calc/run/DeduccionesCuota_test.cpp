/*
 * Runs the quota deductions stage, `DeduccionesCuota()`, on one slot and checks the amounts it
 * leaves. Each test puts its inputs in numbered boxes through `c(n)` or in rows of `e`, calls the
 * stage and reads the results from the same boxes and rows. Some boxes are both input and output,
 * so a test that needs a clean start calls `nuevo()` first. Two recording subclasses replace the
 * real workers where the test is about which step is called, in what order and with which
 * arguments.
 */
#include "LiquidacionPrueba.h"

#include <vector>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::LiquidacionPrueba;

namespace {

// Records which final regional stage each slot reached.
class AutonomicosAnotados : public TrabajadoresAutonomicos {
public:
    std::vector<QString> llamadas;
    void CalcularAutonomiasPrevio(ContextoCalculo&, int, Comunidad, Modalidad) override {
        llamadas.push_back("Previo");
    }
    void CalcularAutonomiaAndalucia(ContextoCalculo&, int, Comunidad, int, Modalidad) override {
        llamadas.push_back("Andalucia");
    }
    void CalcularAutonomiaIllesBalears(ContextoCalculo&, int, Comunidad, int, Modalidad) override {
        llamadas.push_back("IllesBalears");
    }
    void CalcularAutonomiaAragonAsturiasCanarias(ContextoCalculo&, int, Comunidad, Modalidad) override {
        llamadas.push_back("AragonAsturiasCanarias");
    }
    void CalcularAutonomiasGeneral(ContextoCalculo&, int, Comunidad, int, Modalidad) override {
        llamadas.push_back("General");
    }
};

// Records the business-investment items applied and the group of each.
class InversionesAnotadas : public EtapasLiquidacion {
public:
    std::vector<int> filas;
    // Addresses kept only to tell whether two items were given the same group object; the tests
    // compare them and do not read through them.
    std::vector<Moneda*> grupos;
    void AplicarDeduccionInversion(ContextoCalculo&, int, Moneda, int fila, Moneda& grupo, int casilla) override {
        // Checked inside the call, so a wrong box fails for the very item that brought it.
        EXPECT_EQ(casilla, 501);
        filas.push_back(fila);
        grupos.push_back(&grupo);
    }
};

}  // namespace

using DeduccionesCuota = LiquidacionPrueba;

TEST_F(DeduccionesCuota, DonativosConLimiteDel15YDel10) {
    // Liquidable bases of 20000, general (box 32, the form's [0505]) and
    // savings (box 38, [0510]): a kind A item of 4000 is cut to 3000; a kind
    // C item of 500 then finds a 10 % limit of 2000 - 3000 = 0.
    c(32) = 15000;
    c(38) = 5000;
    e.PartidasDeduccion(1, 0) = PartidaDeduccion{"A", Moneda(0.45), {}, Moneda(4000)};
    e.PartidasDeduccion(30, 0) = PartidaDeduccion{"C", Moneda(0.4), {}, Moneda(500)};
    slot().DeduccionesCuota();
    EXPECT_EQ(c(257), Moneda(3000));
    // 1375 + 212.50 = 1587.50. The 3000 comes from the 15 % limit on 20000.
    EXPECT_EQ(c(126), Moneda(1587.5));  // 2750 x 50 % + 250 x 85 %
    EXPECT_EQ(c(78), Moneda(0));
    EXPECT_EQ(c(835), Moneda(0));
    // Half of 1587.50; the other half goes to box 1195.
    EXPECT_EQ(c(1193), Moneda(793.75));
    EXPECT_EQ(c(1195), c(1193));
    // The items are spent for the regional adjustments.
    EXPECT_TRUE(e.PartidasDeduccion(1, 0).ClasePartida.isEmpty());
    // The C item is emptied too, although the limit left it nothing to deduct.
    EXPECT_TRUE(e.PartidasDeduccion(30, 0).ClasePartida.isEmpty());
}

TEST_F(DeduccionesCuota, PrimerTramoDe250DesdeArriba) {
    // Kind B at position 10 and kind D at 40, 200 each: the D item takes the
    // first 200 of the tranche at 80 %, the B item 50 at 85 % and 150 at 45 %.
    c(32) = 100000;
    e.PartidasDeduccion(10, 0) = PartidaDeduccion{"B", Moneda(0.4), {}, Moneda(200)};
    e.PartidasDeduccion(40, 0) = PartidaDeduccion{"D", Moneda(0.35), {}, Moneda(200)};
    slot().DeduccionesCuota();
    EXPECT_EQ(c(78), Moneda(160));
    // 50 x 85 % = 42.50 and 150 x 45 % = 67.50.
    EXPECT_EQ(c(126), Moneda(110));
    EXPECT_EQ(c(835), Moneda(200));
    EXPECT_EQ(c(257), Moneda(200));
}

TEST_F(DeduccionesCuota, DonativoClaseEHasta600) {
    c(32) = 100000;
    e.PartidasDeduccion(50, 0) = PartidaDeduccion{"E", Moneda(0.2), {}, Moneda(900)};
    slot().DeduccionesCuota();
    EXPECT_EQ(c(563), Moneda(600));
    // 20 % of the 600 that remain of the 900.
    EXPECT_EQ(c(561), Moneda(120));
}

TEST_F(DeduccionesCuota, AlquilerTransitorio) {
    // Rent 10000 with box 190 = 20000: maximum 9040 - 3238.58 = 5801.42.
    c(736) = 10000;
    c(190) = 20000;
    slot().DeduccionesCuota();
    // The stage writes the reduced base over the rent that was in this box.
    EXPECT_EQ(c(736), Moneda(5801.42));
    // 10.05 % of 5801.42 is 583.0427, rounded to cents; boxes 502 and 737 take half each.
    EXPECT_EQ(c(503), Moneda(583.04));
    EXPECT_EQ(c(502), Moneda(291.52));
    EXPECT_EQ(c(737), Moneda(291.52));

    // From 24107.2 there is no deduction.
    nuevo();
    c(736) = 10000;
    // Starts non-zero so that the check below proves the stage clears it.
    c(735) = 1;
    c(190) = 24107.2;
    slot().DeduccionesCuota();
    EXPECT_EQ(c(736), Moneda(0));
    EXPECT_EQ(c(735), Moneda(0));
    EXPECT_EQ(c(503), Moneda(0));
}

TEST_F(DeduccionesCuota, EmpresasNuevasCeutaYMelillaYVehiculos) {
    c(105) = 150000;
    c(192) = 10000;
    c(27) = 20000;
    c(33) = 3000;
    c(3303) = 30000;
    c(3313) = 3000;
    c(3318) = 3000;
    c(3319) = 1000;
    slot().DeduccionesCuota();
    EXPECT_EQ(c(830), Moneda(100000));
    // 50 % of the 100000 to which the 150000 was cut.
    EXPECT_EQ(c(71), Moneda(50000));
    // 10000 / 20000 = 0.5, and 3000 x 0.5 x 60 % = 900.
    EXPECT_EQ(c(82), Moneda(900));  // half the quota comes from Ceuta, 60 % of it
    EXPECT_EQ(c(1197), Moneda(450));
    EXPECT_EQ(c(3308), Moneda(20000));
    // 15 % of the 20000 left from 30000; box 3316 is likewise 15 % of 4000.
    EXPECT_EQ(c(3309), Moneda(3000));
    EXPECT_EQ(c(3315), Moneda(4000));
    EXPECT_EQ(c(3316), Moneda(600));
}

TEST_F(DeduccionesCuota, TotalAutonomicoDeLaComunidad) {
    c(146) = 10;
    c(1450) = 20;
    // A value no total can give, so finding it again shows the box was not written.
    c(188) = 77;
    e.Contexto.ComunidadCalculo = Comunidad::Navarra;
    slot().DeduccionesCuota();
    EXPECT_EQ(c(188), Moneda(77));  // 14 has no regional deductions
    EXPECT_EQ(c(152), Moneda(10));  // every total is computed anyway
    EXPECT_EQ(c(1490), Moneda(20));

    // The slot is not reset: the 10 and 20 set above are still there, and being different they
    // show which total reaches box 188.
    e.Contexto.ComunidadCalculo = Comunidad::CastillaLaMancha;
    slot().DeduccionesCuota();
    EXPECT_EQ(c(188), Moneda(10));
    e.Contexto.ComunidadCalculo = Comunidad::Murcia;
    slot().DeduccionesCuota();
    EXPECT_EQ(c(188), Moneda(20));
}

TEST_F(DeduccionesCuota, EtapaAutonomicaFinalPorComunidad) {
    auto anotados = std::make_shared<AutonomicosAnotados>();
    // The recorder goes into the context before the stage runs, and the test keeps its own pointer
    // to read it.
    ctx.trabajadores.autonomicos = anotados;
    struct Caso {
        Comunidad comunidad;
        std::vector<QString> llamadas;
    } casos[] = {
        {Comunidad::Andalucia, {"Andalucia"}},
        {Comunidad::IllesBalears, {"IllesBalears"}},
        {Comunidad::Asturias, {"AragonAsturiasCanarias"}},
        {Comunidad::CastillaLaMancha, {"General"}},
        {Comunidad::Rioja, {"Previo", "General"}},
        {Comunidad::NoResidente, {"General"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(NumeroComunidad(k.comunidad));
        // One recorder serves all the cases, so the calls of the previous community must go first.
        anotados->llamadas.clear();
        e.Contexto.ComunidadCalculo = k.comunidad;
        slot().DeduccionesCuota();
        // Compares the whole list: a stage too many, or `Previo` after `General`, fails as well.
        EXPECT_EQ(anotados->llamadas, k.llamadas);
    }
}

TEST_F(DeduccionesCuota, InversionesEmpresarialesPorGrupo) {
    InversionesAnotadas anotadas;
    // A reference, because the limits are written to the rows of `e` and read back at the end.
    auto& lista = e.ListaInversionesEmpresariales;
    lista(1, 0) = InversionEmpresarial{PersonaFila::declarante(), 2024, "AO2024", 1700, Moneda(0.25), {}, {}, {}};
    lista(2, 0) = InversionEmpresarial{PersonaFila::declarante(), 2020, "IT2019", 471, Moneda(0.25), {}, {}, {}};
    lista(3, 0) = InversionEmpresarial{PersonaFila::declarante(), 2024, "XX2024", 0, Moneda(0.25), {}, {}, {}};
    lista(4, 0) = InversionEmpresarial{PersonaFila::declarante(), 2019, "AF2018", 453, Moneda(0.25), {}, {}, {}};
    lista(5, 0) = InversionEmpresarial{PersonaFila::declarante(), 2024, "IT2024", 872, Moneda(0.25), {}, {}, {}};
    c(1384) = 5000;  // above 10 % of the full quota: limit 50 %
    // Built by hand to pass the recorder as the stages and to set the full quota directly.
    LiquidacionSlot liq(ctx, anotadas, 0, QStringLiteral("X1"), Modalidad::Individual, estadoPasada);
    liq.cuotaIntegra = 20000;
    liq.DeduccionesCuota();
    // 5000 is above 10 % of 20000 = 2000, and the box now holds the rate instead of the amount.
    EXPECT_EQ(c(1384), Moneda(0.5));
    // Oldest year first, box 0 skipped; 1700 and 872 share the general group.
    EXPECT_EQ(anotadas.filas, (std::vector<int>{4, 2, 1, 5}));
    // Stops the test here if the count is wrong, as the lines below index the vector.
    ASSERT_EQ(anotadas.grupos.size(), 4u);
    EXPECT_EQ(anotadas.grupos[2], anotadas.grupos[3]);
    EXPECT_NE(anotadas.grupos[0], anotadas.grupos[1]);
    // The 50 % reaches this 2024 row, while rows 2 and 4 end with limits of their own.
    EXPECT_EQ(lista(1, 0).LimiteCuota, Moneda(0.5));
    EXPECT_EQ(lista(2, 0).LimiteCuota, Moneda(0.9));
    EXPECT_EQ(lista(4, 0).LimiteCuota, Moneda(0.25));
}

// Pension-scheme reductions and the lines of their excesses of earlier
// years. Expected values come from the worked examples of the pension rules
// or are worked out by hand from those rules and the 2024 limits (1500 own,
// 10000 in all, 30 % of the yields, 24250 for the special schemes).
#include "EtapasPrueba.h"
#include "calc/common/ParadasCalculo.h"
#include "db/FilaLeida.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::EtapasPrueba;

namespace {

class Pensiones : public EtapasPrueba {
protected:
    // Member j of slot s with net employment yields (and the allowance of
    // 2000 of other expenses, also in box 164 of an individual slot).
    void trabajo(int j, int s, double rendimiento) {
        e.RendimientoTrabajoMiembro(j, s) = rendimiento;
        e.GastosTrabajoMiembro(j, s) = 2000;
        if (!e.esConjunta(s)) c(164, s) = 2000;
    }
    // Member 1 of slot 0 paid `integros` of gross employment income by an
    // employer that contributed `empresa` to his scheme, to which he added
    // `trabajador`: the employment row and the base reduction leave them by
    // that employer and in the member's arrays.
    void empleador(double integros, double empresa, double trabajador) {
        EmpleadorPrevision& x = e.EmpleadorMiembro(1, 0, QStringLiteral("B12345674"));
        x.integros = integros;
        x.empresarial = empresa;
        x.trabajador = trabajador;
        e.PlanesPensionMiembro(1, 0) = empresa;
        e.AportacionPersonalEmpresaMiembro(1, 0) = trabajador;
    }
    void anterior(int anyo, const QString& titular, const QString& tipo, double importe, int s = 0) {
        auto& t = e.pendientes(anyo);
        int f = 1;
        while (t(f, s).Marca == QLatin1String("*")) ++f;
        t(f, s) =
            FilaPendiente{PersonaFila::deLetra(titular), tipo, Moneda(importe), Moneda(importe), QStringLiteral("*")};
    }
    void pensiones(int s = 0, Modalidad modalidad = Modalidad::Individual) {
        CalcularPensiones(ctx, s, modalidad, QStringLiteral("X1"));
    }
};

}  // namespace

TEST_F(Pensiones, AportacionPropiaYLimiteDeRendimientos) {
    // own contribution, net employment yield, free base (box 132) ->
    // box 603, box 609, box 28, box 2198 (this year's part carried forward).
    // Limit K = R2(0.3 x (yield - 2000)), at most 10000, then at most the base.
    struct Caso {
        double propia, rendimiento, base;
        double c603, c609, c28, c2198;
    } casos[] = {
        {2000, 100000, 50000, 1500, 1500, 1500, 0},  // cut to 1500; not cut by the yields: no 2198
        {1500, 5000, 50000, 1500, 900, 900, 600},    // K = 0.3 x 3000 = 900
        {1500, 20000, 1000, 1500, 1500, 1000, 500},  // K = 5400, but only 1000 of base
    };
    for (const Caso& k : casos) {
        nuevo();
        trabajo(1, 0, k.rendimiento);
        c(132) = k.base;
        e.AportacionPersonalMiembro(1, 0) = k.propia;
        pensiones();
        EXPECT_EQ(e.AportacionPersonalMiembro(1, 0), Moneda(k.c603)) << k.propia;
        EXPECT_EQ(c(603), Moneda(k.c603)) << k.rendimiento;
        EXPECT_EQ(c(609), Moneda(k.c609)) << k.rendimiento;
        EXPECT_EQ(c(28), Moneda(k.c28)) << k.rendimiento;
        EXPECT_EQ(c(2198), Moneda(k.c2198)) << k.rendimiento;
        EXPECT_EQ(c(2183), Moneda(k.c2198 > 0 ? 2 : 0)) << k.rendimiento;
    }
}

TEST_F(Pensiones, AportacionesDelTrabajadorAlPlanDeLaEmpresa) {
    // employer's contributions, gross employment income from that employer
    // -> worker's contributions to the employer's scheme kept (of 5000),
    // 3335, 3582. Up to 60000 ("igual o inferior a 60.000 euros": the
    // agency's Manual práctico de Renta 2024, Parte 1, p. 1145) the worker
    // may add f(employer) + 1500 - employer:
    // f(400) = 2.5 x 400 = 1000 (the rule's example: 2500);
    // f(1000) = 1250 + 0.25 x 500 = 1375 (1000 + 1875 = 2875);
    // from 1500 of the employer's, or above 60000 of income, 1500 (employer + 1500).
    struct Caso {
        double empresa, integros;
        double trabajador;
        int c3335, c3582;
    } casos[] = {
        {400, 30000, 2500, 1, 1},
        {1000, 30000, 2875, 1, 1},
        {1500, 30000, 3000, 1, 1},
        {400, 60000, 2500, 1, 1},     // exactly 60000 takes the coefficient
        {400, 60000.01, 1900, 2, 0},
    };
    for (const Caso& k : casos) {
        nuevo();
        trabajo(1, 0, 100000);
        c(132) = 100000;
        empleador(k.integros, k.empresa, 5000);
        pensiones();
        EXPECT_EQ(e.AportacionPersonalEmpresaMiembro(1, 0), Moneda(k.trabajador)) << k.empresa << " " << k.integros;
        EXPECT_EQ(c(2995), Moneda(k.trabajador)) << k.empresa;
        EXPECT_EQ(c(2996), Moneda(k.empresa)) << k.empresa;
        EXPECT_EQ(c(3335), Moneda(k.c3335)) << k.integros;
        EXPECT_EQ(c(3582), Moneda(k.c3582)) << k.integros;
    }
}

TEST_F(Pensiones, ExcesosAnterioresDeRegimenesGenerales) {
    // "PLA" of 6000 (2019) and 7000 (2020), nothing contributed this year:
    // the rows are gathered within the 10000 (the 2020 row keeps its pending
    // amount) and reduce within it, 2019 first (art. 52.2 LIRPF, art. 51
    // RIRPF), not within the year's own 1500, which only the year's
    // contributions use (the agency's manual, don S.M.G.). Yields of 100000
    // give a yield limit of 10000 and the base is ample.
    trabajo(1, 0, 100000);
    c(132) = 100000;
    anterior(2019, QStringLiteral("D"), QStringLiteral("PLA"), 6000);
    anterior(2020, QStringLiteral("D"), QStringLiteral("PLA"), 7000);
    pensiones();
    EXPECT_EQ(c(28), Moneda(10000));
    EXPECT_EQ(c(605), Moneda(13000));
    EXPECT_EQ(c(604), Moneda(2));
    // The line: 2019 amount and applied (its fifth year); 2020 amount,
    // applied, left.
    EXPECT_EQ(c(2183), Moneda(2));
    EXPECT_EQ(c(2184), Moneda(6000));
    EXPECT_EQ(c(2185), Moneda(6000));
    EXPECT_EQ(c(2186), Moneda(7000));
    EXPECT_EQ(c(2187), Moneda(4000));
    EXPECT_EQ(c(2188), Moneda(3000));
    EXPECT_EQ(e.pendientes(2019)(1, 0).Pendiente, Moneda(0));
    EXPECT_EQ(e.pendientes(2020)(1, 0).Pendiente, Moneda(7000));
}

TEST_F(Pensiones, ExcesosAnterioresYLimiteDelAno) {
    // This year's contributions are held first by their own limit: 1500,
    // raised by the employer's contributions and the worker's ones to the
    // employer's scheme within the coefficient (art. 52.1.b LIRPF), at most
    // 10000; then the earlier years' excesses and this year's share the
    // 10000, the earlier years first, the oldest first (art. 52.2 LIRPF, art.
    // 51 RIRPF), the excesses never taking the year's own room (the agency's
    // manual, don S.M.G.). What an earlier year cannot take stays pending on
    // the line; this year's part beyond either limit is lost, and only what
    // the 30 % limit leaves is carried forward (2198). Base ample; yields
    // less the 2000 allowance: 0.3 x 48000 = 14400, so the yield limit is
    // 10000, unless said.
    struct Caso {
        const char* nombre;
        double propia, empresa, trabajador, rendimiento;
        int anyo1;
        double importe1;
        int anyo2;
        double importe2;
        double c28, c609, aplicado1, pendiente1, aplicado2, pendiente2, c2198;
    } casos[] = {
        // 800 own with 1000 of 2022: 1000 of 2022, then the 800.
        {"propia y 2022", 800, 0, 0, 50000, 2022, 1000, 0, 0, 1800, 1800, 1000, 0, 0, 0, 0},
        // 400 of the employer's and 1000 of the worker's to that scheme
        // (within 2.5 x 400 = 1000, gross income 30000): this year's 2200
        // within 1500 + 400 + 1000 = 2900; 1000 of 2022, then the 2200.
        {"con la empresa", 800, 400, 1000, 50000, 2022, 1000, 0, 0, 3200, 3200, 1000, 0, 0, 0, 0},
        // 2000 of 2021 and 1000 of 2023 and this year's 800: 3800 within the
        // 10000 and the 14400, all reduced.
        {"anteriores sobre el limite del ano", 800, 0, 0, 50000, 2021, 2000, 2023, 1000, 3800, 3800, 2000, 0, 1000, 0,
         0},
        // No earlier excess: this year's 800 as before.
        {"sin anteriores", 800, 0, 0, 50000, 0, 0, 0, 0, 800, 800, 0, 0, 0, 0, 0},
        // Yields of 5000: yield limit 0.3 x 3000 = 900. 1000 of 2022 and this
        // year's 1500 within their limits; the 900 go to 2022 (100 left), and
        // this year's 1500 are carried forward.
        {"con el 30 %", 1500, 0, 0, 5000, 2022, 1000, 0, 0, 900, 900, 900, 100, 0, 0, 1500},
        // What the absolute limits cut is not carried (art. 52.2 LIRPF): 12000
        // of the employer's (within 1500 + 12000, at most 10000: 10000) after
        // 5000 of 2022 leave room for 5000 of the year in the 10000; 10000
        // reduced (30 % of 50000 is 15000), nothing carried.
        {"empresa sobre los 10000", 0, 12000, 0, 52000, 2022, 5000, 0, 0, 10000, 10000, 5000, 0, 0, 0, 0},
        // The same with 30 % of 30000 (9000): 5000 of 2022 and 4000 of the
        // 5000 of the year; only the other 1000 are carried.
        {"empresa sobre los 10000 y el 30 %", 0, 12000, 0, 32000, 2022, 5000, 0, 0, 9000, 9000, 5000, 0, 0, 0, 1000},
        // 11000 of the employer's (10000 within the year's limit) after 2000
        // of 2022: 8000 of the year, all reduced within 30 % of 49000
        // (14700); nothing carried.
        {"empresa y exceso en los 10000", 0, 11000, 0, 51000, 2022, 2000, 0, 0, 10000, 10000, 2000, 0, 0, 0, 0},
    };
    // First box (amount) of a year's group on the line; applied and left follow.
    auto casillaAno = [](int anyo) { return 2183 + 3 * (anyo - 2019) + (anyo > 2019 ? 0 : 1); };
    for (const Caso& k : casos) {
        nuevo();
        trabajo(1, 0, k.rendimiento);
        c(132) = 100000;
        empleador(30000, k.empresa, k.trabajador);
        e.AportacionPersonalMiembro(1, 0) = k.propia;
        if (k.anyo1) anterior(k.anyo1, QStringLiteral("D"), QStringLiteral("PLA"), k.importe1);
        if (k.anyo2) anterior(k.anyo2, QStringLiteral("D"), QStringLiteral("PLA"), k.importe2);
        pensiones();
        EXPECT_EQ(c(28), Moneda(k.c28)) << k.nombre;
        EXPECT_EQ(c(609), Moneda(k.c609)) << k.nombre;
        EXPECT_EQ(c(2198), Moneda(k.c2198)) << k.nombre;
        EXPECT_EQ(c(2183), Moneda(k.anyo1 || k.c2198 > 0 ? 2 : 0)) << k.nombre;
        const int anyos[] = {k.anyo1, k.anyo2};
        const double importes[] = {k.importe1, k.importe2};
        const double aplicados[] = {k.aplicado1, k.aplicado2};
        const double pendientes[] = {k.pendiente1, k.pendiente2};
        for (int i = 0; i < 2; ++i) {
            if (!anyos[i]) continue;
            const int b = casillaAno(anyos[i]);
            EXPECT_EQ(c(b), Moneda(importes[i])) << k.nombre << " " << anyos[i];
            EXPECT_EQ(c(b + 1), Moneda(aplicados[i])) << k.nombre << " " << anyos[i];
            EXPECT_EQ(c(b + 2), Moneda(pendientes[i])) << k.nombre << " " << anyos[i];
        }
    }
}

TEST_F(Pensiones, LineaDeOtroMiembroAlAnexo) {
    // Joint return of a couple: the declarant's earlier "PLA" line (2022,
    // 1000) takes the slot's line; the spouse's (2021, 500) goes to a line of
    // sheet 174, line 1. Both reduce box 28. Yields of 30000 less 2000 give a
    // limit of 8400.
    pareja();
    for (int j : {1, 2}) trabajo(j, 0, 30000);
    c(132) = 50000;
    anterior(2022, QStringLiteral("D"), QStringLiteral("PLA"), 1000);
    anterior(2021, QStringLiteral("C"), QStringLiteral("PLA"), 500);
    pensiones(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(28), Moneda(1500));
    EXPECT_EQ(c(2183), Moneda(2));
    EXPECT_EQ(c(2192), Moneda(1000));
    EXPECT_EQ(c(2193), Moneda(1000));
    EXPECT_EQ(c(2189), Moneda(0));
    EXPECT_EQ(c(2182), Moneda(1));
    const auto lineas = anexos(174);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].persona, QStringLiteral("  "));
    EXPECT_EQ(lineas[0].linea, 1);
    const std::map<int, Moneda> esperada = {{2183, 3}, {2189, 500}, {2190, 500}};
    EXPECT_EQ(lineas[0].casillas, esperada);
    EXPECT_EQ(c(2183, SlotAnexo), Moneda(0));
    EXPECT_EQ(c(1200), Moneda(0));

    // An individual return under joint taxation stores no annex line; the
    // scratch line is cleared all the same.
    nuevo();
    c(2183, SlotAnexo) = 3;
    c(2189, SlotAnexo) = 500;
    CerrarLineaPension(ctx, 0, QStringLiteral("PLA"), Modalidad::Conjunta, QStringLiteral("X1"));
    EXPECT_TRUE(anexos(174).empty());
    EXPECT_EQ(c(2189, SlotAnexo), Moneda(0));
    EXPECT_EQ(c(1200), Moneda(0));
}

TEST_F(Pensiones, SeguroDeDependenciaDeDosMiembros) {
    // Dependency insurance: the earlier years' excesses are reduced first,
    // within the 30 % of each member's yields, then the year's contributions
    // (art. 52.2 LIRPF, art. 51 RIRPF), all within the insurance's own 5000
    // (art. 51.5 LIRPF). The declarant: 300 of 2022 and 100 of the year,
    // within 30 % of 28000 (8400). The spouse: 400 of 2023, then 4600 of the
    // year's 8500 within the 5000 (the other 3900 lost), against 30 % of
    // 13000 (3900): 400 and 3500, the other 1100 carried forward. Box 28 =
    // 400 + 3900. The spouse's line does not overwrite the declarant's: it
    // becomes a line of sheet 178, with its part carried forward.
    pareja();
    trabajo(1, 0, 30000);
    trabajo(2, 0, 15000);
    c(132) = 50000;
    e.ContribucionesSegurosMiembro(1, 0) = 100;
    e.ContribucionesSegurosMiembro(2, 0) = 8500;
    anterior(2022, QStringLiteral("D"), QStringLiteral("PLS"), 300);
    anterior(2023, QStringLiteral("C"), QStringLiteral("PLS"), 400);
    pensiones(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(28), Moneda(4300));
    EXPECT_EQ(c(608), Moneda(8600));
    EXPECT_EQ(c(606), Moneda(700));
    // Declarant's line in the slot: 2022 amount 300, applied 300, none left.
    EXPECT_EQ(c(2200), Moneda(2));
    EXPECT_EQ(c(2209), Moneda(300));
    EXPECT_EQ(c(2210), Moneda(300));
    EXPECT_EQ(c(2211), Moneda(0));
    EXPECT_EQ(c(2212), Moneda(0));
    EXPECT_EQ(c(CasillaSegurosDependenciaEjercicio), Moneda(0));
    const auto lineas = anexos(178);
    ASSERT_EQ(lineas.size(), 1u);
    const std::map<int, Moneda> esperada = {
        {2200, 3}, {2212, 400}, {2213, 400}, {CasillaSegurosDependenciaEjercicio, 1100}};
    EXPECT_EQ(lineas[0].casillas, esperada);
    EXPECT_EQ(c(CasillaSegurosDependenciaEjercicio, SlotAnexo), Moneda(0));
}

TEST_F(Pensiones, SeguroDeDependenciaDentroDelTreintaPorCiento) {
    // Art. 52.1 LIRPF: the reduction of the general schemes and of the
    // employer's collective dependency insurance is at most the lesser of 30 %
    // of the net yields of work and activities and 1500 (raised by 8500 for
    // the employer's side, by 5000 for the insurance); what the 30 % or the
    // base leave out is carried to the next five years (art. 52.2). The
    // earlier years' excesses go first (art. 51 RIRPF), then the year's
    // contributions, the limit shared between the schemes and the insurance
    // in proportion to their amounts. Gross employment income below 60000;
    // yields less the 2000 allowance.
    struct Caso {
        const char* nombre;
        double empresa, trabajador, seguro, rendimiento, base, seguroAnterior;
        double c28, c609, c2198, seguroFuturo, aplicadoAnterior;
    } casos[] = {
        // 20500 x 30 % = 6150 for 4500 of schemes (3500 of the employer's,
        // 1000 of the worker's within them) and 2000 of insurance: 6150 x
        // 4500 / 6500 = 4257.69 and 1892.31; 242.31 and 107.69 carried.
        {"sobre el 30 %", 3500, 1000, 2000, 22500, 50000, 0, 6150, 6150, 242.31, 107.69, 0},
        // 300 of insurance of 2022 first: 5850 left, 0.9 of 6500: 4050 and
        // 1800; 450 and 200 carried.
        {"con un exceso anterior", 3500, 1000, 2000, 22500, 50000, 300, 6150, 6150, 450, 200, 300},
        // A base of 3000: 3000 x 4500 / 6500 = 2076.92 and 923.08; the rest
        // carried (2423.08, 1076.92); box 609 is the 30 % limit.
        {"base insuficiente", 3500, 1000, 2000, 22500, 3000, 0, 3000, 6150, 2423.08, 1076.92, 0},
        // Within the 30 % (8400 of 28000): all of it, nothing carried.
        {"dentro del 30 %", 1000, 0, 500, 30000, 50000, 0, 1500, 1500, 0, 0, 0},
        // 10000 of the employer's and 2000 of insurance within 30 % of 98000
        // (29400): 12000, the insurance beyond the schemes' 10000.
        {"planes en su maximo", 10000, 0, 2000, 100000, 200000, 0, 12000, 12000, 0, 0, 0},
        // The insurance's own limit of 5000 (art. 51.5 and 52.1.b LIRPF): of
        // 7000 within 30 % of 105000 (31500), 5000; the 2000 above it lost.
        {"seguro sobre sus 5000", 0, 0, 7000, 107000, 200000, 0, 5000, 5000, 0, 0, 0},
        // 2000 of earlier years first, then 3000 of the year's 6000 (30 % of
        // 64000 is 19200).
        {"exceso anterior dentro de los 5000", 0, 0, 6000, 66000, 200000, 2000, 5000, 5000, 0, 0, 2000},
        // 9000 of the employer's and 1000 of his own to the employer's plan
        // within the schemes' 10000, 7000 of insurance within its 5000: 15000
        // (30 % of 114000 is 34200).
        {"planes y seguro en sus limites", 9000, 1000, 7000, 116000, 200000, 0, 15000, 15000, 0, 0, 0},
        // 6000 of insurance taken at 5000 against 30 % of 14000 (4200): 800
        // carried, the 1000 above the 5000 lost.
        {"seguro sobre sus 5000 y el 30 %", 0, 0, 6000, 16000, 200000, 0, 4200, 4200, 0, 800, 0},
        // 4500 of schemes and 7000 of insurance taken at 5000 share 30 % of
        // 25500 (7650): 7650 x 4500 / 9500 = 3623.68 and 4026.32; 876.32 and
        // 973.68 carried.
        {"planes y seguro sobre el 30 %", 3500, 1000, 7000, 27500, 200000, 0, 7650, 7650, 876.32, 973.68, 0},
        // 2000 of earlier years and 3000 of the year's 6000 within the 5000,
        // against 30 % of 14000 (4200): 2000 and 2200; of the year only the
        // 800 the 30 % left are carried (art. 52.2 LIRPF), not the 3000
        // above the 5000.
        {"exceso anterior, 5000 y el 30 %", 0, 0, 6000, 16000, 200000, 2000, 4200, 4200, 0, 800, 2000},
    };
    for (const Caso& k : casos) {
        nuevo();
        trabajo(1, 0, k.rendimiento);
        c(132) = k.base;
        empleador(30000, k.empresa, k.trabajador);
        e.ContribucionesSegurosMiembro(1, 0) = k.seguro;
        if (k.seguroAnterior > 0) anterior(2022, QStringLiteral("D"), QStringLiteral("PLS"), k.seguroAnterior);
        pensiones();
        EXPECT_EQ(c(28), Moneda(k.c28)) << k.nombre;
        EXPECT_EQ(c(609), Moneda(k.c609)) << k.nombre;
        EXPECT_EQ(c(608), Moneda(k.seguro)) << k.nombre;
        EXPECT_EQ(c(2198), Moneda(k.c2198)) << k.nombre;
        EXPECT_EQ(c(2183), Moneda(k.c2198 > 0 ? 2 : 0)) << k.nombre;
        EXPECT_EQ(c(CasillaSegurosDependenciaEjercicio), Moneda(k.seguroFuturo)) << k.nombre;
        EXPECT_EQ(c(2200), Moneda(k.seguroFuturo > 0 || k.seguroAnterior > 0 ? 2 : 0)) << k.nombre;
        EXPECT_EQ(c(606), Moneda(k.seguroAnterior)) << k.nombre;
        EXPECT_EQ(c(2209), Moneda(k.seguroAnterior)) << k.nombre;
        EXPECT_EQ(c(2210), Moneda(k.aplicadoAnterior)) << k.nombre;
        EXPECT_EQ(c(2211), Moneda(0)) << k.nombre;
    }
}

TEST_F(Pensiones, LineaDeDiscapacidadJuntoALaDeDependencia) {
    // Box 2214 is the 2023 amount left of the dependency line and the count
    // of the disability sheet. The declarant's dependency line leaves 1000
    // there (4000 of 2023 against 30 % of 10000, 3000; the year's 100, within
    // the insurance's 5000, is carried forward whole); the disabled spouse's
    // own scheme (30000, cut to 24250, with 20000 of base: 4250 carried
    // forward) still takes the slot's disability line and the 1000 stays.
    pareja();
    trabajo(1, 0, 12000);
    trabajo(2, 0, 30000);
    c(132) = 20000;
    e.ContribucionesSegurosMiembro(1, 0) = 100;
    anterior(2023, QStringLiteral("D"), QStringLiteral("PLS"), 4000);
    e.DiscapacidadesDeclaracion(2, 0) = 65;
    e.AportacionPersonalMiembro(2, 0) = 30000;
    pensiones(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(2212), Moneda(4000));
    EXPECT_EQ(c(2213), Moneda(3000));
    EXPECT_EQ(c(2214), Moneda(1000));
    EXPECT_EQ(c(CasillaSegurosDependenciaEjercicio), Moneda(100));
    EXPECT_EQ(c(1821), Moneda(30000));
    EXPECT_EQ(c(1513), Moneda(3));
    EXPECT_EQ(c(1517), Moneda(24250));
    EXPECT_EQ(c(684), Moneda(24250));
    EXPECT_EQ(c(42), Moneda(20000));
    EXPECT_EQ(c(1519), Moneda(4250));
    EXPECT_EQ(c(2215), Moneda(3));
    EXPECT_EQ(c(2230), Moneda(4250));
    EXPECT_TRUE(anexos(179).empty());
}

TEST_F(Pensiones, LineaDeDiscapacidadDeOtroMiembro) {
    // Both spouses with a disability of 65 and own contributions of 30000
    // (cut to 24250) against a base of 20000: each carries 4250 forward. The
    // declarant's line takes the slot's boxes; the spouse's, with this
    // year's part taken from the spouse's own detail line (box 1220), is a
    // line of sheet 179.
    pareja();
    c(132) = 20000;
    for (int j : {1, 2}) {
        trabajo(j, 0, 30000);
        e.DiscapacidadesDeclaracion(j, 0) = 65;
        e.AportacionPersonalMiembro(j, 0) = 30000;
    }
    pensiones(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(1513), Moneda(2));
    EXPECT_EQ(c(1519), Moneda(4250));
    EXPECT_EQ(c(1214), Moneda(3));
    EXPECT_EQ(c(1220), Moneda(4250));
    EXPECT_EQ(c(2215), Moneda(2));
    EXPECT_EQ(c(2230), Moneda(4250));
    EXPECT_EQ(c(2214), Moneda(1));
    const auto lineas = anexos(179);
    ASSERT_EQ(lineas.size(), 1u);
    const std::map<int, Moneda> esperada = {{2215, 3}, {2230, 4250}};
    EXPECT_EQ(lineas[0].casillas, esperada);

    // A member with a disability and no contribution has no detail line.
    nuevo();
    trabajo(1, 0, 30000);
    c(132) = 20000;
    e.DiscapacidadesDeclaracion(1, 0) = 70;
    pensiones();
    EXPECT_EQ(c(1513), Moneda(0));
}

TEST_F(Pensiones, PersonaConDiscapacidadQueAportaAlPlanDeUnPariente) {
    // A declarant with a disability of 70 % pays 6000 into her own scheme and
    // 1000 into that of her spouse, disabled at 65 % (the row of Contador 7
    // names him). A person with a disability cannot reduce both: "se
    // consideran incompatibles las aportaciones que efectúe la propia persona
    // con discapacidad partícipe a su propio plan ... y al mismo tiempo la
    // realización por parte de este de aportaciones a sistemas de previsión
    // social constituidos a favor de otras personas con discapacidad" (the
    // agency's Manual práctico de Renta 2024, Parte 1, p. 1162). The page
    // does not say which goes: the larger, her own 6000, stays on her line,
    // which names no row (her own NIF); the 1000 neither reduce nor stand on
    // a line, and the adviser is told. A base of 28000 reduces 6000.
    const auto declarante = [&](double propia) {
        nuevo();
        trabajo(1, 0, 30000);
        c(132) = 28000;
        e.DiscapacidadesDeclaracion(1, 0) = 70;
        e.AportacionPersonalMiembro(1, 0) = propia;
        e.PersonasDiscapacidadMiembro(1, 0) = {{ClaveDiscapacidad::deNif(QStringLiteral("79797979P")), 7, 1000, {}}};
    };
    declarante(6000);
    pensiones();
    const std::pair<int, double> esperadas[] = {
        {1513, 2}, {1514, 0}, {1515, 0}, {1516, 0}, {1517, 6000}, {1518, 0}, {1519, 0},
        {1214, 0}, {1215, 0}, {1219, 0}, {1821, 6000}, {684, 6000}, {42, 6000},
    };
    for (auto [casilla, importe] : esperadas) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
    EXPECT_EQ(e.AvisoCalculo,
              "ATENCIÓN - Las aportaciones de una persona con discapacidad a su propio sistema de previsión social y "
              "a los de parientes con discapacidad son incompatibles (Manual práctico de Renta 2024, Parte 1, p. "
              "1162): el declarante reduce sólo las que hace a su propio sistema (6.000,00), las mayores, y no las "
              "que hace a los de sus parientes (1.000,00).");

    // Her own 500 beside 1000 to her spouse's scheme and 800 to a son's
    // (Contador 9): the relatives' 1800 stay, each person on a line of her
    // own, the first one's row at 1514, the second's at 1215; 1800 reduced.
    declarante(500);
    e.PersonasDiscapacidadMiembro(1, 0).push_back({ClaveDiscapacidad::deNif(QStringLiteral("64646464L")), 9, 800, {}});
    pensiones();
    const std::pair<int, double> parientes[] = {
        {1513, 2}, {1514, 7}, {1517, 0}, {1518, 1000}, {1214, 2}, {1215, 9}, {1219, 800},
        {1821, 0}, {684, 1800}, {42, 1800},
    };
    for (auto [casilla, importe] : parientes) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
    EXPECT_TRUE(e.AvisoCalculo.contains(QStringLiteral("reduce sólo las que hace a los de sus parientes (1.800,00), "
                                                      "las mayores, y no las que hace a su propio sistema (500,00).")))
        << e.AvisoCalculo.toStdString();

    // No contribution of her own this year, but 6000 of 2022 still to reduce
    // (p. 1163, C), beside 1000 to the spouse's scheme and 500 to the son's:
    // her line holds the 6000, and the return has no third line, so the two
    // relatives' contributions, 1500, go together on the second one's, and a
    // warning says so, naming the two rows as the screen of the base
    // reductions shows them. Reduced: 7500.
    vex::prueba::CarpetaPrueba carpeta;
    db::BaseDatos bd;
    bd.crear(carpeta.ruta(QStringLiteral("r.mdb")));
    bd.crearTabla(QStringLiteral("Reducciones Base"), {{"Contador", "COUNTER", 0, false, ""},
                                                        {"DescripcionEntidad", "TEXT", 40, true, ""}});
    bd.ejecutar(QStringLiteral("INSERT INTO \"Reducciones Base\" VALUES (7, 'PLAN ESPOSO'), (9, 'PLAN HIJO')"));
    const PantallasDelCodigo pantallas([&](const QString& tabla) {
        return db::leerFilas(bd, QStringLiteral("SELECT * FROM %1 ORDER BY Contador").arg(db::BaseDatos::citar(tabla)));
    });
    declarante(0);
    anterior(2022, QStringLiteral("D"), QStringLiteral("PLM"), 6000);
    e.PersonasDiscapacidadMiembro(1, 0).push_back({ClaveDiscapacidad::deNif(QStringLiteral("64646464L")), 9, 500, {}});
    pensiones();
    const std::pair<int, double> tresPersonas[] = {
        {1513, 2}, {1514, 0}, {1515, 6000}, {1517, 0}, {1214, 2}, {1215, 9}, {1219, 1500}, {684, 7500}, {42, 7500},
    };
    for (auto [casilla, importe] : tresPersonas) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
    EXPECT_EQ(e.AvisoCalculo,
              "ATENCIÓN - Las aportaciones a los planes de dos parientes con discapacidad de una persona que también "
              "aporta al suyo (la reducción de la entidad «PLAN ESPOSO» y la reducción de la entidad «PLAN HIJO» de la "
              "pantalla «Reducciones de la Base General») se presentan juntas con el NIF de la segunda (la "
              "declaración guarda dos líneas de cada persona).");
}

TEST_F(Pensiones, PersonaConDiscapacidadConSeguroYPlanDeLaEmpresa) {
    // A worker disabled at 65 %: 3500 of the employer's to the pension plan,
    // 2000 of the employer's to collective dependency insurance and 1000 of
    // his own to the employer's plan all reduce within his 24250 (art. 53.1.b
    // and 53.4 LIRPF), none in box 28; the insurance's excesses of earlier
    // years go with them, first, on their own line. Box 1821 his own 1000,
    // box 1524 the employer's 5500.
    struct Caso {
        const char* nombre;
        double base, seguroAnterior;
        double c42, c684, c1515, c1519, c2213, c2214, c2230;
    } casos[] = {
        {"del año", 50000, 0, 6500, 6500, 0, 0, 0, 0, 0},
        // 800 of insurance of 2023 first: 7300 reduced.
        {"con un exceso del seguro", 50000, 800, 7300, 7300, 800, 0, 800, 0, 0},
        // A base of 3000: the 800 of 2023, then 2200 of the year's 6500; the
        // other 4300 carried forward (art. 53.3 LIRPF).
        {"base insuficiente", 3000, 800, 3000, 7300, 800, 4300, 800, 0, 4300},
    };
    for (const Caso& k : casos) {
        nuevo();
        trabajo(1, 0, 30000);
        c(132) = k.base;
        c(1620) = 22500;
        e.DiscapacidadesDeclaracion(1, 0) = 65;
        e.PlanesPensionMiembro(1, 0) = 3500;
        e.ContribucionesSegurosMiembro(1, 0) = 2000;
        e.AportacionPersonalEmpresaMiembro(1, 0) = 1000;
        if (k.seguroAnterior > 0) anterior(2023, QStringLiteral("D"), QStringLiteral("PLS"), k.seguroAnterior);
        pensiones();
        const std::pair<int, double> esperadas[] = {
            {42, k.c42},       {684, k.c684},     {1513, 2},         {1515, k.c1515}, {1517, 6500},
            {1519, k.c1519},   {1821, 1000},      {1524, 5500},      {28, 0},         {608, 0},
            {609, 0},          {2212, k.seguroAnterior}, {2213, k.c2213}, {2214, k.c2214}, {2230, k.c2230},
            {2200, k.seguroAnterior > 0 ? 2 : 0},
        };
        for (auto [casilla, importe] : esperadas) EXPECT_EQ(c(casilla), Moneda(importe)) << k.nombre << " " << casilla;
    }
}

TEST_F(Pensiones, ConyugeYPatrimonioProtegido) {
    // Spouse's scheme of 1500: 1000 while the spouse's net yields stay
    // below 8000 (9000 - 2000 = 7000); none, and boxes 512 and 3024 cleared,
    // from 8000 (10000 - 2000).
    for (double rendimientoConyuge : {9000.0, 10000.0}) {
        nuevo();
        pareja();
        trabajo(1, 0, 30000);
        trabajo(2, 0, rendimientoConyuge);
        c(132) = 50000;
        c(512) = 1200;
        c(3024) = 300;
        pensiones(0, Modalidad::SinDefinir);
        const bool cabe = rendimientoConyuge < 10000;
        EXPECT_EQ(c(195), Moneda(cabe ? 1000 : 0)) << rendimientoConyuge;
        EXPECT_EQ(c(683), c(195));
        EXPECT_EQ(c(512), Moneda(cabe ? 1200 : 0));
        EXPECT_EQ(c(604), Moneda(cabe ? 2 : 0));
    }

    // Protected estate: 7000 to the first beneficiary leaves 3000 of the
    // contributor's 10000, exactly what the second one (5000) gets; her
    // other 2000 reduce in the four following years, on the year's excess
    // line naming her row (5).
    nuevo();
    trabajo(1, 0, 30000);
    c(132) = 50000;
    e.PersonasDiscapacidadMiembro(1, 0) = {{ClaveDiscapacidad::deNif(QStringLiteral("12345678Z")), 3, {}, 7000},
                                           {ClaveDiscapacidad::deNif(QStringLiteral("65656565Y")), 5, {}, 5000}};
    pensiones();
    EXPECT_EQ(c(1633), Moneda(7000));
    EXPECT_EQ(c(1639), Moneda(3000));
    EXPECT_EQ(c(116), Moneda(10000));
    EXPECT_EQ(c(694), Moneda(10000));
    EXPECT_EQ(c(2251), Moneda(5));
    EXPECT_EQ(c(2263), Moneda(2000));
}

TEST_F(Pensiones, DeportistasYTopeDeLasReducciones) {
    // Sportspeople: the contribution within the net yields and 24250 is what
    // box 687 shows and what box 686 reduces; the detail line keeps the
    // contribution as made.
    struct Caso {
        double aportacion, rendimiento;
        double c687;
    } casos[] = {{30000, 20000, 18000}, {30000, 40000, 24250}};
    for (const Caso& k : casos) {
        nuevo();
        trabajo(1, 0, k.rendimiento);
        c(132) = 50000;
        e.AportacionDeportistasMiembro(1, 0) = k.aportacion;
        pensiones();
        EXPECT_EQ(c(759), Moneda(k.aportacion));
        EXPECT_EQ(c(687), Moneda(k.c687)) << k.rendimiento;
        EXPECT_EQ(c(686), Moneda(k.c687)) << k.rendimiento;
    }

    // A reduction box that would pass 24250 stops there and the rest comes back.
    nuevo();
    c(42) = 20000;
    Moneda margen = 50000, importe = 5000;
    int bandera = 0;
    c(1518) = 0;
    AplicarAportacionPension(ctx, 0, 1, margen, importe, 42, QStringLiteral("PLB"), 1518, bandera);
    EXPECT_EQ(c(42), Moneda(24250));
    EXPECT_EQ(importe, Moneda(750));
    EXPECT_EQ(margen, Moneda(45000));
}

TEST_F(Pensiones, ExcesosAnterioresDeUnaLinea) {
    // Earlier amounts 2020 = 3000 and 2021 = 2000 with 4000 applied: 2020
    // applied whole (its left box unwritten), 2021 applied 1000 and 1000
    // left. With no base left, every year applied 0 and left whole.
    struct Caso {
        double margen;
        double aplicado2020, pendiente2020, aplicado2021, pendiente2021;
    } casos[] = {{10000, 3000, 0, 1000, 1000}, {0, 0, 3000, 0, 2000}};
    for (const Caso& k : casos) {
        nuevo();
        anterior(2020, QStringLiteral("D"), QStringLiteral("PLB"), 3000);
        anterior(2021, QStringLiteral("D"), QStringLiteral("PLB"), 2000);
        c(1513) = 2;  // the member's detail line, whose pointer is 1518
        Moneda aplicado = 4000;
        AplicarExcesosPensiones(ctx, 0, 1, 1518, aplicado, QStringLiteral("PLB"), Moneda(k.margen));
        EXPECT_EQ(c(2232), Moneda(2));
        EXPECT_EQ(c(2236), Moneda(3000));
        EXPECT_EQ(c(2237), Moneda(k.aplicado2020)) << k.margen;
        EXPECT_EQ(c(2238), Moneda(k.pendiente2020)) << k.margen;
        EXPECT_EQ(c(2239), Moneda(2000));
        EXPECT_EQ(c(2240), Moneda(k.aplicado2021)) << k.margen;
        EXPECT_EQ(c(2241), Moneda(k.pendiente2021)) << k.margen;
    }
}

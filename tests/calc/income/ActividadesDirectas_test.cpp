// Direct estimation and the start-of-activity reduction. Expected values are
// the worked examples of the direct-estimation rules, or worked out by hand
// from them where a line says so.
#include "calc/income/ActividadesDirectas.h"

#include "PruebaActividades.h"

using namespace vex;
using namespace vex::calc;

namespace {

class Directas : public calc::prueba::PruebaActividades {
protected:
    // A simplified-mode row of the declarant with a positive yield.
    static Fila simplificada(double ingresos, double gastos, const char* perceptor = "D") {
        return fila(perceptor, {{"Modalidad", QStringLiteral("S-Simplificada")},
                                {"IngresosExplotacion", m(ingresos)},
                                {"ConsumosExplotacion", m(gastos)}});
    }
    std::vector<Moneda> calcular(const Fila& f, int s = 0, double k = 1.0) {
        int slot = s;
        return CalculoActDirectas(ctx, f, slot, k);
    }
};

TEST_F(Directas, GastosDeDificilJustificacion) {
    struct Caso {
        std::vector<double> rendimientos;  // positive yields of rows of the declarant
        double previo;                     // RendimientoActividadPrevio of the declarant
        std::vector<double> provisiones;   // allowance of each row
        double casilla194;
        const char* fuente;
    } casos[] = {
        {{10000}, 0, {500}, 500, "example: 5% of 10000"},
        {{60000}, 0, {2000}, 2000, "example: 5% of 60000 is above the base of 2000"},
        {{30000, 20000}, 0, {1500, 500}, 2000, "example: 1500 and 1000, the second lowered to 2000 in all"},
        {{30000, 20000}, 50000, {1200, 800}, 2000, "example: the 2000 shared out as 30000 and 20000 of 50000"},
    };
    for (const Caso& k : casos) {
        nuevo();
        e.RendimientoActividadPrevio[1] = k.previo;
        Moneda netos;
        for (std::size_t i = 0; i < k.rendimientos.size(); ++i) {
            const auto a = calcular(simplificada(k.rendimientos[i] + 20000, 20000));
            EXPECT_EQ(a[51], Moneda(k.rendimientos[i])) << k.fuente;
            EXPECT_EQ(a[52], Moneda(k.provisiones[i])) << k.fuente;
            EXPECT_EQ(a[56], Moneda(k.rendimientos[i] - k.provisiones[i])) << k.fuente;
            netos += a[56];
        }
        EXPECT_EQ(c(194), Moneda(k.casilla194)) << k.fuente;
        EXPECT_EQ(c(1628), netos) << k.fuente;
        EXPECT_EQ(c(2805), Moneda(k.rendimientos[0] + (k.rendimientos.size() > 1 ? k.rendimientos[1] : 0)))
            << k.fuente;
    }
}

// Spouses with simplified net yields of 30000 (declarant) and 20000 before
// the allowance. The joint return has one base (its own box 2805 of the pass
// before) and one 2000 (art. 84.2.1ª LIRPF: the individual limits in the same
// amount); each individual return has its own.
TEST_F(Directas, DificilJustificacionDeLaConjuntaYDeCadaConyuge) {
    struct Caso {
        int slot;  // 0 joint, 1 the declarant's, 2 the spouse's
        std::vector<std::pair<const char*, double>> filas;  // holder, positive yield
        double previo;  // RendimientoActividadPrevio of the slot: 0 joint, 1 declarant, 2 spouse
        std::vector<double> provisiones;
        double casilla194;
        const char* fuente;
    } casos[] = {
        {0, {{"D", 30000}, {"C", 20000}}, 0, {1500, 500}, 2000,
         "first pass: 5 % of each, 1500 + 1000 lowered to 2000 in all"},
        {0, {{"D", 30000}, {"C", 20000}}, 50000, {1200, 800}, 2000,
         "next pass: 2000 x 30000 / 50000 and 2000 x 20000 / 50000"},
        {1, {{"D", 30000}}, 30000, {1500}, 1500, "the declarant's return: 5 % of 30000"},
        {2, {{"C", 20000}}, 20000, {1000}, 1000, "the spouse's return: 5 % of 20000"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta();
        e.RendimientoActividadPrevio[k.slot] = k.previo;
        for (std::size_t i = 0; i < k.filas.size(); ++i) {
            const auto& [titular, rendimiento] = k.filas[i];
            const auto a = calcular(simplificada(rendimiento + 20000, 20000, titular), k.slot);
            EXPECT_EQ(a[52], Moneda(k.provisiones[i]));
        }
        EXPECT_EQ(c(194, k.slot), Moneda(k.casilla194));
    }
}

TEST_F(Directas, PruebaDeLaReduccionSinProvisionEnLaSegundaPasada) {
    e.PasadaRedGeneral = 2;
    Fila f = simplificada(30000, 20000);
    f.poner(QStringLiteral("RedGeneral"), QStringLiteral("Sí"));
    const auto a = calcular(f);
    EXPECT_EQ(a[52], Moneda());
    EXPECT_EQ(c(194), Moneda(500));  // it still receives what was worked out
    EXPECT_EQ(c(1628), Moneda(10000));
    EXPECT_EQ(e.SumasRedGeneral.IngresosIntegros(2, 1, 0), Moneda(30000));
    EXPECT_EQ(e.SumasRedGeneral.GastosDeducibles(2, 1, 0), Moneda(20000));
    EXPECT_EQ(e.RendimientoReducidoMiembro(1, 0), Moneda());  // not in the preliminary passes
}

TEST_F(Directas, UnaFilaSinIngresosNiGastosSoloMarcaLaActividad) {
    calcular(fila("D", {{"Retencion", m(300)}}));
    EXPECT_EQ(c(199), Moneda(1));
    EXPECT_EQ(c(92), Moneda());
    EXPECT_EQ(c(260), Moneda());
    EXPECT_EQ(e.RendimientoActividadMiembro(1, 0), Moneda());
}

TEST_F(Directas, LaSegundaActividadVaAUnaLineaDelAnexo) {
    calcular(fila("D", {{"IngresosExplotacion", m(5000)}, {"Retencion", m(100)}}));
    EXPECT_EQ(c(260), Moneda(1));
    EXPECT_EQ(c(262), Moneda(1));  // normal mode
    EXPECT_EQ(c(263), Moneda(7));
    EXPECT_EQ(c(266), Moneda(5000));
    EXPECT_EQ(c(321), Moneda(5000));
    EXPECT_EQ(c(323), Moneda(100));
    calcular(simplificada(3000, 1000));
    EXPECT_EQ(c(1102), Moneda(1));
    EXPECT_EQ(c(1200), Moneda(14));
    EXPECT_EQ(c(1201), Moneda(14));
    EXPECT_EQ(c(1, SlotAnexo), Moneda(260));
    EXPECT_EQ(c(2, SlotAnexo), Moneda(778));
    EXPECT_EQ(c(262, SlotAnexo), Moneda(2));
    EXPECT_EQ(c(266, SlotAnexo), Moneda(3000));
    EXPECT_EQ(c(317, SlotAnexo), Moneda(100));   // 5% of 2000
    EXPECT_EQ(c(321, SlotAnexo), Moneda(1900));
    EXPECT_EQ(c(321), Moneda(5000));              // the slot's own line is untouched
    EXPECT_EQ(c(1628), Moneda(6900));
}

TEST_F(Directas, UnaFilaDeEntidadVaAlRegistroDeEntidades) {
    Fila f = simplificada(0, 0);
    f.poner(QStringLiteral("PorcentajeParticipacion"), m(50));
    f.poner(QStringLiteral("NetoAtribucion"), m(8000));
    f.poner(QStringLiteral("RetencionesAtribucion"), m(400));
    f.poner(QStringLiteral("PagosFraccionadosAtri"), m(150));
    f.poner(QStringLiteral("Retencion"), m(999));
    calcular(f);
    ASSERT_EQ(registro->llamadas.size(), 1u);
    EXPECT_EQ(registro->llamadas[0].clase, QStringLiteral("DS"));
    const std::vector<Moneda>& a = registro->llamadas[0].importes;
    EXPECT_EQ(a[0], Moneda(400));
    EXPECT_EQ(a[1], Moneda(8000));
    EXPECT_EQ(a[10], Moneda(8000));
    EXPECT_EQ(a[52], Moneda(400));  // 5% of 8000
    EXPECT_EQ(c(14), Moneda(8000));
    EXPECT_EQ(c(96), Moneda(150));
    EXPECT_EQ(c(92), Moneda());
    EXPECT_EQ(c(1628), Moneda());
    EXPECT_EQ(c(260), Moneda());
    EXPECT_EQ(e.RendimientoActividadMiembro(1, 0), Moneda(7600));
    EXPECT_EQ(e.RendimientoDirectaPropiaMiembro(1, 0), Moneda());

    // In a pass that posts entity rows as own ones it is an own activity.
    nuevo();
    e.CalcularEntidades = 1;
    registro->llamadas.clear();
    calcular(f);
    EXPECT_TRUE(registro->llamadas.empty());
    EXPECT_EQ(c(1628), Moneda(7600));
    EXPECT_EQ(c(92), Moneda(400));
}

TEST_F(Directas, ReduccionPorInicioDeActividadDeLaConjunta) {
    conjunta();
    for (double y : {150000.0, 30000.0}) {
        Fila f = fila("D", {{"IngresosExplotacion", m(y)}, {"InicioActividad", QStringLiteral("Sí")}});
        calcular(f, 0);
    }
    EXPECT_EQ(e.TotalesPersona[1].RendimientosInicioActividad[1], Moneda(180000));
    EXPECT_EQ(e.TotalesPersona[1].RendimientosDirectaPositivos, Moneda(180000));
    ReduccionInicioActividad(e, 0, 0);
    // Example: 20% of the 100000 at most, and never above 20000.
    EXPECT_EQ(c(678), Moneda(20000));

    // By hand: a yield of 50000, all of the positive ones, less the dependent
    // reduction (2000) and the low-income one (1000): 20% of 47000.
    nuevo();
    conjunta();
    e.TotalesPersona[2].RendimientosInicioActividad[1] = 50000;
    e.TotalesPersona[1].RendimientosDirectaPositivos = 50000;
    c(1629) = 2000;
    c(554) = 1000;
    c(17) = 47000;
    ReduccionInicioActividad(e, 0, 1);
    EXPECT_EQ(c(678), Moneda(9400));
    EXPECT_EQ(e.SumasRedGeneral.RendimientoNeto(1, 1, 0), Moneda(37600));
}

TEST_F(Directas, LosRendimientosDeUnMiembroNoEntranEnLosDelConyuge) {
    // A family member filing his own return in slot 3, the spouse in 2.
    conjunta();
    individual(3, QStringLiteral("1"));
    calcular(fila("1", {{"IngresosExplotacion", m(9000)}}), 3);
    EXPECT_EQ(e.TotalesPersona[4].RendimientosDirectaPositivos, Moneda());
    calcular(fila("C", {{"IngresosExplotacion", m(4000)}}), 2);
    EXPECT_EQ(e.TotalesPersona[4].RendimientosDirectaPositivos, Moneda(4000));
}

TEST_F(Directas, ImportesComoTexto) {
    // An empty amount is 0 and a Spanish-format text is read as such.
    const auto a = calcular(fila("D", {{"IngresosExplotacion", QStringLiteral("1.234,50")},
                                       {"ConsumosExplotacion", QStringLiteral("")}}));
    EXPECT_EQ(a[1], Moneda(1234.5));
    EXPECT_EQ(a[56], Moneda(1234.5));
    // Any other text stops the code naming the activity as its screen shows
    // it (by its description), the field and what to do.
    try {
        calcular(fila("D", {{"DescripcionActividad", QStringLiteral("ABOGADO")},
                            {"IngresosExplotacion", QStringLiteral("mil euros")}}));
        FAIL() << "no se detuvo";
    } catch (const ErrorCalculo& ex) {
        EXPECT_EQ(ex.motivo().toStdString(),
                  "En la actividad «ABOGADO», «Ingresos» del grupo «Ingresos» de la pantalla «Actividades en "
                  "Estimación Directa» tiene «mil euros», que no es un importe: escriba el importe de nuevo en esa "
                  "pantalla.");
    }
}

TEST_F(Directas, UnaFilaSinPerceptorEnLaConjuntaSeDetieneConSuMotivo) {
    conjunta();
    EXPECT_THROW(calcular(fila("", {{"IngresosExplotacion", m(1000)}}), 0), ErrorCalculo);
}

}  // namespace

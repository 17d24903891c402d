// Objective estimation by modules. Expected values are the worked examples
// of the modules rules, or worked out by hand from them where a line says so.
#include "calc/income/ActividadesModulos.h"

#include "PruebaActividades.h"

using namespace vex;
using namespace vex::calc;

namespace {

class Modulos : public calc::prueba::PruebaActividades {
protected:
    static Fila actividad(std::initializer_list<std::pair<const char*, QVariant>> columnas) {
        Fila f = fila("D", columnas);
        if (!f.tiene(QStringLiteral("Epigrafe"))) f.poner(QStringLiteral("Epigrafe"), QStringLiteral("6441"));
        f.poner(QStringLiteral("NumeroUnidades1"), m(1));
        return f;
    }
};

TEST_F(Modulos, RendimientoDelModulo) {
    struct Caso {
        Fila fila;
        bool discapacitado;
        double exceso, neto44, general, catastrofe, neto52;
        const char* fuente;
    } casos[] = {
        {actividad({{"NetoModulo1", m(10000)}, {"NetoModulo2", m(5000)}}), false, 0, 15000, 750, 0, 14250,
         "example: 15000 less 5%"},
        {actividad({{"NetoModulo1", m(10000)}, {"NetoModulo2", m(5000)}, {"InicioActividad", QStringLiteral("1")}}),
         true, 0, 9000, 450, 0, 8550, "example: first year with a disability, index 0.6"},
        {actividad({{"NetoModulo1", m(30000)}}), false, 20000, 33000, 1650, 0, 31350,
         "example: 20000 + 1.3 x 10000; by hand the rest"},
        {actividad({{"NetoModulo1", m(10000)}, {"IndicadorDANA", QStringLiteral("1")}}), false, 0, 10000, 500, 2375,
         7125, "example: 25% of 9500"},
        {actividad({{"NetoModulo1", m(10000)}, {"IndicadorDANA", QStringLiteral("2")}, {"ReduccionDANA", m(9000)}}),
         false, 0, 10000, 500, 6175, 3325, "example: an amount capped at 65% of 9500"},
        {actividad({{"NetoModulo1", m(10000)}, {"Especial", m(0.9)}, {"PequeñaDimension", m(0.8)}}), false, 0, 9000,
         450, 0, 8550, "by hand: the special index drops the small-size one"},
        {actividad({{"Epigrafe", QStringLiteral("65941")}, {"NetoModulo1", m(10000)}, {"Especial", m(0.9)},
                    {"PequeñaDimension", m(0.8)}}),
         false, 5000, 7200, 360, 0, 6840, "by hand: kiosks keep both, and then no excess"},
        {actividad({{"NetoModulo1", m(10000)}, {"Temporada", m(0.5)}, {"InicioActividad", QStringLiteral("1")}}),
         false, 0, 5000, 250, 0, 4750, "by hand: the seasonal index drops the start one"},
    };
    for (Caso& k : casos) {
        std::vector<Moneda> v = ImportesModulosFila(ctx, k.fila, k.discapacitado);
        CalculoModulo(ctx, k.fila, v, k.exceso);
        EXPECT_EQ(v[44], Moneda(k.neto44)) << k.fuente;
        EXPECT_EQ(v[48], Moneda(k.general)) << k.fuente;
        EXPECT_EQ(v[53], Moneda(k.catastrofe)) << k.fuente;
        EXPECT_EQ(v[52], Moneda(k.neto52)) << k.fuente;
    }
}

// The reduction of irregular yields (art. 32.1 LIRPF, 30 %) in objective
// estimation falls only on «otras percepciones empresariales» (the agency's
// 2024 manual, chapter 8, phase 5: "el importe equivalente al 30 por 100 del
// concepto «otras percepciones empresariales»"), never beyond the activity's
// net yield (element 52), nothing when that yield is not positive.
TEST_F(Modulos, ReduccionDeLasOtrasPercepcionesIrregulares) {
    const QString si = QStringLiteral("Sí");
    struct Caso {
        Fila fila;
        double reduccion, neto;
        const char* fuente;
    } casos[] = {
        {actividad({{"NetoModulo1", m(10000)}, {"OtrasPercepciones", m(2000)}, {"Reduccion", si}}), 600, 10900,
         "by hand: 10000 - 500 + 2000 = 11500; 30% of 2000"},
        {actividad({{"NetoModulo1", m(10000)}, {"Reduccion", si}}), 0, 9500,
         "by hand: nothing in «otras percepciones», nothing reduced"},
        {actividad({{"NetoModulo1", m(10000)}, {"OtrasPercepciones", m(2000)}}), 0, 11500,
         "by hand: not asked for"},
        {actividad({{"NetoModulo1", m(10000)}, {"GastosExtraordinarios", m(10000)}, {"OtrasPercepciones", m(600)},
                    {"Reduccion", si}}),
         100, 0, "by hand: 10000 - 10000 + 600 - 500 = 100, below 30% of 600 (180)"},
        {actividad({{"NetoModulo1", m(10000)}, {"GastosExtraordinarios", m(11000)}, {"OtrasPercepciones", m(400)},
                    {"Reduccion", si}}),
         0, -1100, "by hand: 10000 - 11000 + 400 - 500, not positive"},
    };
    for (Caso& k : casos) {
        std::vector<Moneda> v = ImportesModulosFila(ctx, k.fila, false);
        CalculoModulo(ctx, k.fila, v, 0);
        EXPECT_EQ(v[45], Moneda(k.reduccion)) << k.fuente;
        EXPECT_EQ(v[52], Moneda(k.neto)) << k.fuente;
    }

    // A row held through an entity has no field for its irregular part: 30 %
    // of the attributed net yield, 5000.
    nuevo();
    const Fila entidad = actividad({{"PorcentajeParticipacion", m(50)}, {"NetoAtribucion", m(5000)},
                                    {"RetencionesAtribucion", m(0)}, {"PagosFraccionadosAtri", m(0)}, {"Reduccion", si}});
    std::vector<Moneda> v = ImportesModulosFila(ctx, entidad, false);
    int slot = 0;
    const auto d = CalculoActModulos(ctx, entidad, slot, 1.0, v, 0);
    EXPECT_EQ(d[30], Moneda(1500));
    EXPECT_EQ(d[31], Moneda(3500));
}

TEST_F(Modulos, LaParticipacionCaeSoloSobreLaReduccionOpcionalYElNeto) {
    // By hand: 10000 less 5% is 9500, and 2000 of other receipts, 11500; 30%
    // of the 2000 reduced, 600; net 10900; with a share of 0.5: 300 and 5450.
    const Fila f = actividad({{"NetoModulo1", m(10000)},
                              {"OtrasPercepciones", m(2000)},
                              {"Reduccion", QStringLiteral("Sí")},
                              {"Retencion", m(80)}});
    std::vector<Moneda> v = ImportesModulosFila(ctx, f, false);
    int slot = 0;
    const auto d = CalculoActModulos(ctx, f, slot, 0.5, v, 0);
    EXPECT_EQ(d[24], Moneda(10000));
    EXPECT_EQ(d[30], Moneda(300));
    EXPECT_EQ(d[31], Moneda(5450));
    EXPECT_EQ(c(22), Moneda(5450));
    EXPECT_EQ(c(14), Moneda(5450));
    EXPECT_EQ(c(2818), Moneda(300));
    EXPECT_EQ(c(92), Moneda(40));
    EXPECT_EQ(c(517), Moneda(1));
    EXPECT_EQ(c(991), Moneda(7));
    EXPECT_EQ(c(550), Moneda(80));
    EXPECT_EQ(c(541), Moneda(10000));  // 517 + 24
    EXPECT_EQ(c(548), Moneda(5450));   // 517 + 31
    EXPECT_EQ(e.RendimientoActividadMiembro(1, 0), Moneda(5750));
    EXPECT_EQ(e.RendimientoReducidoMiembro(1, 0), Moneda(5450));
}

TEST_F(Modulos, LaSegundaActividadVaAUnaLineaDelAnexo) {
    for (double y : {10000.0, 4000.0}) {
        const Fila f = actividad({{"NetoModulo1", m(y)}, {"Especial", m(0.9)}});
        std::vector<Moneda> v = ImportesModulosFila(ctx, f, false);
        int slot = 0;
        CalculoActModulos(ctx, f, slot, 1.0, v, 0);
    }
    EXPECT_EQ(c(900), Moneda(1));
    EXPECT_EQ(c(1200), Moneda(15));
    EXPECT_EQ(c(1, SlotAnexo), Moneda(517));
    EXPECT_EQ(c(2, SlotAnexo), Moneda(991));
    EXPECT_EQ(c(532), Moneda(10000));              // the slot's line
    EXPECT_EQ(c(532, SlotAnexo), Moneda(4000));    // the annex line
    EXPECT_EQ(c(536, SlotAnexo), Moneda(0.9));     // an index, assigned
    EXPECT_EQ(c(22), Moneda(8550 + 3420));         // by hand: 9000 and 3600 less 5%
}

// Without the epigraph's module parameters the activity has no yield the
// program can compute: the code stops naming the epigraph, before anything
// of the row is written.
TEST_F(Modulos, UnEpigrafeQueNoEstaEnLaTablaDetieneElCodigo) {
    const Fila f = actividad({{"Epigrafe", QStringLiteral("9999")}, {"NetoModulo1", m(10000)}});
    try {
        LeerActModulos(ctx, f, QStringLiteral("X1"));
        FAIL() << "no se detuvo";
    } catch (const ParadaCalculo& ex) {
        EXPECT_EQ(ex.motivo().toStdString(),
                  "En la actividad sin descripción, «Epígrafe» del grupo «Actividad» de la pantalla «Módulos "
                  "Empresariales» tiene «9999», que no está en la tabla de módulos de 2024: escriba el epígrafe de la "
                  "actividad en esa pantalla.");
    }
    EXPECT_EQ(c(22), Moneda());
    EXPECT_EQ(c(199), Moneda());
}

}  // namespace

// La Rioja: the rows of Autonomicas16 and its final rules in the preliminary
// step. Expected values worked by hand from La Rioja's per-row and final
// rules (their worked cases), with the amounts of Decreto Legislativo 1/2023.
#include "AutonomicasPrueba.h"

#include <vector>

using namespace vex;
using namespace vex::calc;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::kNadie;
using calc::prueba::Casilla;

class Rioja : public calc::prueba::AutonomicasPrueba {
protected:
    void nuevo() override {
        AutonomicasPrueba::nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Rioja;
    }
    void fila(std::initializer_list<calc::prueba::Columna> columnas) {
        trabajador->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila(columnas), Modalidad::SinDefinir);
    }
    void previo(int slot, const char* letra = "C") {
        trabajador->CalcularAutonomiasPrevio(ctx, slot, Comunidad::Rioja, ModalidadDeLetra(QString::fromLatin1(letra)));
    }
};

}  // namespace

TEST_F(Rioja, Nacimientos) {
    // Order 2 of a multiple birth: 750 + 60.
    fila({{"Perceptor1", kDeclarante}, {"HijosRioja", 1}, {"NumeroOrdenRioja", 2}, {"PartoMultipleRioja", QStringLiteral("Sí")}});
    EXPECT_EQ(c(1298), Moneda(810));
    EXPECT_EQ(c(2612), Moneda(1));
    EXPECT_EQ(c(2514), Moneda(2));
    EXPECT_EQ(c(1506), Moneda(1));
    // Half of it for a half share.
    nuevo();
    conjunta();
    fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"HijosRioja", 1}, {"NumeroOrdenRioja", 2},
          {"PartoMultipleRioja", QStringLiteral("Sí")}});
    EXPECT_EQ(c(1298, 1), Moneda(405));
    EXPECT_EQ(c(2612, 1), Moneda(0.5));
}

// A couple of 30 and 40 in their joint return: the young spouse's part of
// the row. A blank holder reads as ".", and the row goes on to its later
// fields. The dwelling counts what each holder invested; an Internet
// contract of both is the young one's whole, the only one with the right
// (Manual práctico de Renta 2024, Parte 2, p. 443).
TEST_F(Rioja, MitadJoven) {
    struct Caso {
        QString p1, p2;
        double vivienda, internet;
        const char* fuente;
    } casos[] = {
        {kDeclarante, kConyuge, 5000, 300, "both: half of the dwelling"},
        {kDeclarante, kNadie, 10000, 300, "the young one alone: all"},
        {kConyuge, kNadie, 0, 0, "the older one alone: nothing"},
        {kDeclarante, QString(), 10000, 300, "a blank second holder is the young one alone"},
        {kNadie, kDeclarante, 10000, 300, "the young one alone in the second column: all"},
        {kConyuge, kDeclarante, 5000, 300, "both in the other order: half of the dwelling"},
        {QString(), QString(), 5000, 300, "nobody named: half of the dwelling"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta(30, 40);
        fila({{"Perceptor1", k.p1}, {"Perceptor2", k.p2}, {"Vivienda1Rioja", 10000}, {"GastosInternetRioja", 1000}});
        EXPECT_EQ(c(444, 0), Moneda(k.vivienda));
        EXPECT_EQ(c(2669, 0), Moneda(k.vivienda));
        EXPECT_EQ(c(1544, 0), Moneda(k.internet));  // 30 % of the young one's contract
    }
}

// Rehabilitation in the mixed outcome: the young part to box 1712, the rest
// to box 1711; the whole always in box 2668.
TEST_F(Rioja, RehabilitacionMixta) {
    struct Caso {
        QString p1, p2;
        double joven, otros;
        const char* fuente;
    } casos[] = {
        {kDeclarante, kConyuge, 500, 500, "both: half to each box"},
        {kDeclarante, kNadie, 1000, 0, "the young one alone"},
        {kConyuge, kNadie, 0, 1000, "the older one alone"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta(30, 40);
        fila({{"Perceptor1", k.p1}, {"Perceptor2", k.p2}, {"RehabilitacionRioja", 1000}});
        EXPECT_EQ(c(1712, 0), Moneda(k.joven));
        EXPECT_EQ(c(1711, 0), Moneda(k.otros));
        EXPECT_EQ(c(2668, 0), Moneda(1000));
    }
}

TEST_F(Rioja, CamposDeLaFila) {
    struct Caso {
        std::vector<calc::prueba::Columna> columnas;
        std::vector<Casilla> despues;
        const char* fuente;
    } casos[] = {
        {{{"AlquilerRioja", 5000}}, {{1428, 5000}, {1136, 300}, {1868, 300}, {2692, 1}}, "rent: 10 %, at most 300"},
        {{{"AlquilerRioja", 5000}, {"CodigoMunicipioRioja", 26001}}, {{1136, 400}, {2691, 26001}, {1873, 26001}},
         "in a municipality: 20 %, at most 400"},
        {{{"AlquilerRioja", 1000}, {"CodigoMunicipioRioja", 26001}}, {{1136, 200}}, "1000 in a municipality: 200"},
        {{{"DiasAcogimientoRioja", 183}}, {{1737, 300}, {3357, 1}, {3358, 1}}, "183 days: 300"},
        {{{"DiasAcogimientoRioja", 91}}, {{1737, 150}}, "91 days: 150"},
        {{{"DiasAcogimientoRioja", 90}}, {{1737, 0}, {3358, 1}}, "90 days: nothing"},
        {{{"GastosSuministrosRioja", 1000}, {"TipoGastoSuministrosRioja", QStringLiteral("3-Personas solas/menores (25% gasto)")}},
         {{2688, 1000}, {1545, 250}}, "electricity and gas of kind 3: 25 %"},
        {{{"GastosInternetRioja", 1000}, {"InternetIncrementadoRioja", QStringLiteral("Sí")}, {"CodigoMunicipioRioja", 26002}},
         {{2686, 1000}, {1544, 400}, {1817, 26002}}, "internet at 40 %"},
        {{{"ViviendaHabitualJovenesRioja", 20000}}, {{2690, 20000}, {1546, 1350}}, "dwelling of the young: 15 % of 9000"},
        {{{"DonacionPHistoricoRioja", 4000}, {"DonacionECulturalesRioja", 1000}}, {{3237, 500}, {3239, 0}},
         "an individual return keeps the larger donation"},
        {{{"BicicletasNormalesrRioja", 1000}}, {{2695, 1000}, {1543, 50}}, "bicycles: 15 %, at most 50"},
        {{{"PracticaDeporteRioja", 301}}, {{3516, 301}, {3508, 301}, {3519, 301}, {3506, 2}}, "sports of a single"},
    };
    comprobar(casos, [&](const Caso& k) {
        e.Contexto.EdadDeclarante = 30;  // a young holder
        Fila f = calc::prueba::fila({{"Contador", 9}, {"Perceptor1", kDeclarante}});
        for (const calc::prueba::Columna& col : k.columnas) {
            const bool numero = col.second.typeId() == QMetaType::Int || col.second.typeId() == QMetaType::Double;
            f.poner(QString::fromUtf8(col.first), numero ? QVariant::fromValue(Moneda(col.second.toDouble())) : col.second);
        }
        trabajador->RepartirDeduccionesAutonomicas(ctx, f, Modalidad::SinDefinir);
    });
}

// Three nursery rows of other municipalities: each counts once under its cap.
TEST_F(Rioja, TresGuarderias) {
    for (double gasto : {1000.0, 2000.0, 4000.0})
        fila({{"Contador", 1}, {"Perceptor1", kDeclarante}, {"GastosEscuelasRestoMunicipiosRioja", gasto}});
    EXPECT_EQ(c(1899), Moneda(3));
    EXPECT_EQ(c(2677), Moneda(1000));
    EXPECT_EQ(c(2680), Moneda(4000));  // the later line shows the last row
    c(1789) = 1;
    previo(0);
    // 20 % of 1000, 2000 and 4000, each at most 600: 200 + 400 + 600.
    EXPECT_EQ(c(1540), Moneda(1200));
}

TEST_F(Rioja, ReglasFinales) {
    struct Caso {
        bool conjunta;
        std::vector<Casilla> antes, despues;
        const char* fuente;
    } casos[] = {
        {false, {{1429, 10000}, {446, 1000}, {444, 1000}}, {{1429, 1356}, {446, 0}, {444, 0}, {1449, 0}},
         "1429 takes the whole 9040: 15 % of it"},
        {false, {{446, 1000}, {444, 1000}, {1714, 26001}}, {{1449, 80}, {1447, 50}, {1714, 26001}},
         "second dwelling 8 %, young 5 %"},
        {false, {{32, 18030.01}, {444, 1000}, {1712, 1000}, {1540, 50}, {1546, 100}},
         {{1447, 30}, {1712, 50}, {1540, 0}, {1546, 0}}, "box 32 of 18030.01 fails the young test"},
        {false, {{32, 18030}, {444, 1000}, {1712, 1000}}, {{1447, 50}, {1712, 70}},
         "18030 passes it: \"no exceda de 18.030 euros\" (Manual práctico de Renta 2024, Parte 2, p. 454)"},
        {false, {{1430, 10000}}, {{1430, 452}}, "small municipalities: 5 % of 9040"},
        {false, {{48, 1000}, {3237, 250}, {3239, 200}}, {{3237, 250}, {3239, 50}}, "donations within 30 % of the quota"},
        {true, {{1467, 3}, {1469, 3}}, {{1298, 2250}, {2610, 1}, {2612, 1}, {2614, 1}}, "three births: 600 + 750 + 900"},
    };
    comprobar(casos, [&](const Caso& k) {
        if (k.conjunta) conjunta();
        previo(0);
    });
}

// Rehabilitation of the habitual dwelling (Ley 10/2017, disposición
// transitoria primera a): 2 % for holders aged 36 or more, 7 % for the young
// within the income limits (Manual práctico de Renta 2024, Parte 2, pp.
// 451-452), within the dwelling base of 9040 that the works for a
// disability take first (p. 453) at any age.
TEST_F(Rioja, RehabilitacionPorEdad) {
    struct Caso {
        int edad;
        double discapacitados;
        std::vector<Casilla> despues;
        const char* fuente;
        double rehabilitacion = 4000;
    } casos[] = {
        {54, 0, {{1711, 80}, {1712, 0}, {2668, 4000}}, "a single of 54 (born 1970): 2 % of 4000"},
        {54, 6000, {{1429, 900}, {1711, 60.80}},
         "with 6000 of works for a disability first (15 % = 900): 2 % of the 3040 left of 9040"},
        {30, 0, {{1712, 280}, {1711, 0}}, "a single of 30: 7 % of 4000, bases below the young limits"},
        {30, 0, {{1712, 632.80}, {2668, 20000}}, "a single of 30 paying 20000: 7 % of 9040", 20000},
        {30, 6000, {{1429, 900}, {1712, 212.80}},
         "a single of 30 paying 20000, with 6000 of works for a disability first: 7 % of the 3040 left", 20000},
    };
    comprobar(casos, [&](const Caso& k) {
        e.Contexto.EdadDeclarante = k.edad;
        e.Contexto.DiscapacidadDeclarante = 33;  // the works for a disability are his own (p. 457)
        fila({{"Perceptor1", kDeclarante},
              {"Perceptor2", kNadie},
              {"RehabilitacionRioja", k.rehabilitacion},
              {"RehabilitacionDiscapacitadosRioja", k.discapacitados}});
        previo(0);
    });
}

// Births of the year from the family data: two children, orders 2 and 3,
// of a multiple birth: 750 + 60 + 900 + 60 = 1770. Parents who both live
// with them share it equally in their individual returns (Ley 10/2017, art.
// 32.1, as the agency's manual gives it); a parent alone keeps it whole.
TEST_F(Rioja, NacimientosDelAno) {
    struct Caso {
        bool matrimonio;
        int slot;
        double importe, orden2, orden3;
        const char* fuente;
    } casos[] = {
        {true, 0, 1770, 1, 1, "the joint return: whole"},
        {true, 1, 885, 0.5, 0.5, "a spouse's individual return: halved"},
        {false, 0, 1770, 1, 1, "a parent without spouse: whole"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        if (k.matrimonio) conjunta();
        c(1467, k.slot) = 2;
        c(1469, k.slot) = 3;
        c(1506, k.slot) = 1;
        previo(k.slot);
        EXPECT_EQ(c(1298, k.slot), Moneda(k.importe));
        EXPECT_EQ(c(2612, k.slot), Moneda(k.orden2));
        EXPECT_EQ(c(2614, k.slot), Moneda(k.orden3));
    }
}

// Sports of a declarant of 66 in a married couple: the whole expense counts
// for him, capped at 300 in the joint return and halved in his own.
TEST_F(Rioja, DeporteDeUnMatrimonio) {
    conjunta(66, 40);
    e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
    fila({{"Contador", 2}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"PracticaDeporteRioja", 2000}});
    EXPECT_EQ(e.TotalesPersona[1].ImporteAutonomico1, Moneda(2000));
    previo(0);
    previo(1);
    EXPECT_EQ(c(1074, 0), Moneda(300));
    EXPECT_EQ(c(1074, 1), Moneda(150));
}

// Mortgage interest of 6000 for each spouse: 5000 shared, 2500 a person.
TEST_F(Rioja, InteresesDeUnMatrimonio) {
    conjunta();
    fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"SubidaInteresesRioja", 6000}});
    fila({{"Perceptor1", kConyuge}, {"Perceptor2", kNadie}, {"SubidaInteresesRioja", 6000}});
    for (int s : {0, 1, 2}) previo(s);
    EXPECT_EQ(c(3232, 0), Moneda(2));
    EXPECT_EQ(c(1874, 0), Moneda(750));
    EXPECT_EQ(c(1874, 1), Moneda(375));
    EXPECT_EQ(c(1874, 2), Moneda(375));
    EXPECT_EQ(c(3231, 2), Moneda(6000));
}

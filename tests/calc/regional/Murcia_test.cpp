// Región de Murcia: the rows of Autonomicas13 and its final rules in the
// preliminary step. Expected values worked by hand from Murcia's per-row and
// final rules (their worked cases), with the amounts of Decreto Legislativo
// 1/2010.
#include "AutonomicasPrueba.h"

#include <vector>

using namespace vex;
using namespace vex::calc;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::Casilla;

class Murcia : public calc::prueba::AutonomicasPrueba {
protected:
    void nuevo() override {
        AutonomicasPrueba::nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Murcia;
    }
    void fila(std::initializer_list<calc::prueba::Columna> columnas) {
        trabajador->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila(columnas), Modalidad::SinDefinir);
    }
    void previo(int slot) { trabajador->CalcularAutonomiasPrevio(ctx, slot, Comunidad::Murcia, Modalidad::Conjunta); }
};

}  // namespace

// Young buyers: below 41; one young spouse of two halves the amount.
TEST_F(Murcia, ViviendaDeJovenes) {
    struct Caso {
        int edadD, edadC;
        double ejercicio;
        int casilla;
        double esperado, clase;
        const char* fuente;
    } casos[] = {
        {38, 45, 2010, 1492, 4500, 3, "38 / 45: half of 9000"},
        {38, 40, 2010, 1492, 9000, 3, "38 / 40: both young"},
        {41, 45, 2010, 1492, 0, 3, "41 / 45: nobody"},
        {50, 50, 1999, 1451, 9000, 2, "1999: whatever the ages"},
        {38, 40, 2015, 1492, 9000, 1, "a dwelling of 2015"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta(k.edadD, k.edadC);
        fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"Vivienda1Murcia", 9000},
              {"EjercicioMurcia", k.ejercicio}});
        EXPECT_EQ(c(k.casilla), Moneda(k.esperado));
        EXPECT_EQ(c(3487), Moneda(k.clase));
    }
}

TEST_F(Murcia, NacimientosLibrosEInternet) {
    conjunta();
    conSalarios();
    fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"HijosNacidosEjerMurcia", 1},
          {"OrdenHijosNacidosMurcia", 2}, {"GastoLibrosMurcia", 50}, {"InternetMurcia", 1500}});
    // Births: 200 whole in the joint return, 100 in each spouse's.
    EXPECT_EQ(c(1824, 0), Moneda(200));
    EXPECT_EQ(c(1824, 1), Moneda(100));
    EXPECT_EQ(c(2612, 0), Moneda(1));
    EXPECT_EQ(c(2612, 1), Moneda(0.5));
    // School books: 120 in the joint return, 60 in each spouse's.
    EXPECT_EQ(c(1605, 0), Moneda(120));
    EXPECT_EQ(c(2663, 0), Moneda(1));
    EXPECT_EQ(c(1605, 2), Moneda(60));
    EXPECT_EQ(c(2664, 2), Moneda(1));
    // Internet: 30 % of 1500 is 450, at most 300 (150 for a half share).
    EXPECT_EQ(c(3500, 0), Moneda(300));
    EXPECT_EQ(c(3500, 1), Moneda(150));
    EXPECT_EQ(c(3501, 0), Moneda(2));
}

// Births of order 1 (100 a child): who holds the row is a set, not an order.
// A row of both spouses, entered in either order, or of nobody, is halved in
// each spouse's individual return ("se practicará por mitad en la
// declaración de cada uno de los progenitores", the agency's manual); the
// joint return takes it whole; a row of one spouse, in either column, is
// whole in that spouse's return.
TEST_F(Murcia, NacimientoSinOrdenDeTitulares) {
    struct Caso {
        QString p1, p2;
        double conjunta, declarante, conyuge;
        const char* fuente;
    } casos[] = {
        {kDeclarante, kConyuge, 100, 50, 50, "D then C: 50 each"},
        {kConyuge, kDeclarante, 100, 50, 50, "C then D: the same 50 each"},
        {calc::prueba::kNadie, calc::prueba::kNadie, 100, 50, 50, "nobody: 50 each"},
        {kConyuge, calc::prueba::kNadie, 100, 0, 100, "the spouse alone: whole in her return"},
        {calc::prueba::kNadie, kConyuge, 100, 0, 100, "the spouse alone in the second column: the same"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta();
        fila({{"Perceptor1", k.p1},
              {"Perceptor2", k.p2},
              {"HijosNacidosEjerMurcia", 1},
              {"OrdenHijosNacidosMurcia", 1}});
        EXPECT_EQ(c(1824, 0), Moneda(k.conjunta));
        EXPECT_EQ(c(1824, 1), Moneda(k.declarante));
        EXPECT_EQ(c(1824, 2), Moneda(k.conyuge));
    }
}

TEST_F(Murcia, AlquilerSegunLaEdad) {
    struct Caso {
        int edadD, edadC, numerosa;
        double titulares, jovenes;
        const char* fuente;
    } casos[] = {
        {45, 30, 0, 1, 1, "45 / 30: the spouse qualifies"},
        {45, 50, 0, 0, 0, "45 / 50: nobody, only the landlord line"},
        {45, 50, 1, 1, 0, "a large family qualifies the declarant"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta(k.edadD, k.edadC);
        e.Contexto.CategoriaFamiliaNumerosaCalculo = k.numerosa;
        fila({{"Contador", 6}, {"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"ArrendamientoMurcia", 4000}});
        EXPECT_EQ(c(1679), Moneda(k.titulares));
        EXPECT_EQ(c(3491), Moneda(k.jovenes));
        EXPECT_EQ(c(3200), Moneda(k.titulares > 0 ? 4000 : 0));
        EXPECT_EQ(c(1996), Moneda(4000));
        EXPECT_EQ(c(2552), Moneda(2));
    }
}

TEST_F(Murcia, ReglasFinales) {
    struct Caso {
        bool conjunta;
        std::vector<Casilla> antes, despues;
        const char* fuente;
        // A declarant who works, with a child of 6 who gives the minimum:
        // what the care of descendants asks besides the bases (Manual
        // práctico de Renta 2024, Parte 2, pp. 416-418).
        bool trabajaConHijo = false;
    } casos[] = {
        {false, {{185, 20000}, {190, 20000}, {1492, 5000}, {1451, 5000}},
         {{2657, 10000}, {1492, 5000}, {1451, 121.20}, {1450, 371.20}},
         "dwelling 5000 / 5000: 5 % of 5000, and 3 % of the 4040 left"},
        {false, {{827, 9040}, {190, 20000}, {1492, 5000}, {1451, 5000}}, {{1492, 0}, {1451, 0}, {1450, 0}},
         "the state dwelling took the whole base"},
        {false, {{27, 30000}, {1824, 300}, {1509, 100}}, {{1824, 300}, {1509, 100}}, "30000 keeps the births"},
        {false, {{27, 30000.01}, {1824, 300}, {1509, 100}}, {{1824, 0}, {1509, 0}}, "30000.01 clears them"},
        {false, {{190, 10000}, {3208, 183}}, {{3201, 150}, {3202, 1}, {3203, 2}}, "183 days halve 300"},
        {false, {{190, 10000}, {3208, 366}}, {{3201, 300}}, "a whole year"},
        {false, {{190, 20000.01}, {3208, 366}, {3201, 300}}, {{3201, 0}}, "children under care above 20000"},
        {false, {{27, 20000}, {190, 20000}, {48, 1000}, {1606, 10000}, {3424, 10000}},
         {{3504, 5000}, {1606, 1000}, {3505, 4000}, {3420, 1000}}, "renewables above the quota left"},
        {false, {{27, 20000}, {1414, 5000}, {2552, 1}}, {{1136, 300}, {3200, 300}, {1428, 5000}}, "rent of one: 300"},
        {false, {{27, 20000}, {1414, 5000}, {2552, 2}}, {{1136, 150}, {3200, 150}}, "rent of both: 150"},
        {false, {{27, 20000}, {1414, 5000}}, {{1136, 150}, {3200, 150}}, "no holder kind: 150"},
        {true, {{27, 20000}, {1414, 5000}, {2552, 2}}, {{1136, 300}, {3200, 300}}, "joint: 300"},
        {false, {{27, 25000}, {1414, 5000}, {2552, 1}, {713, 4}}, {{3200, 0}, {1414, 0}, {713, 0}},
         "rent above 24380"},
        {false, {{2005, 3000}, {190, 30000}}, {{2005, 400}, {2667, 3000}}, "conciliation: 20 % capped at 400", true},
        {false, {{1106, 30000}}, {{1106, 4000}, {2300, 4000}}, "new companies: 20 %, at most 4000"},
        {false, {{717, 1000}}, {{717, 60}, {2662, 1000}}, "water saving: 20 %, at most 60"},
        {false, {{1496, 1000}, {1825, 400}}, {{1452, 500}, {1825, 200}, {2666, 400}}, "donations: half"},
        {false, {}, {{221, 3700000}}, "the wealth-tax exempt amount"},
    };
    comprobar(casos, [&](const Caso& k) {
        if (k.conjunta) conjunta();
        if (k.trabajaConHijo) {
            EstadoCalculo::DescendienteConMinimo hijo;
            hijo.nacimiento = QDate(2018, 5, 5);
            e.CuotasMinimoDescendientes[0].push_back(hijo);
            conSalarios();
        }
        previo(0);
    });
}

// Births counted by the family stage: the last box-1467 children up to the
// order of box 1469.
TEST_F(Murcia, NacimientosDeLaFamilia) {
    struct Caso {
        bool conjunta;
        int slot;
        double hijos, orden, importe, primero, segundo, tercero;
        const char* fuente;
    } casos[] = {
        {true, 0, 3, 3, 600, 1, 1, 1, "three births, orders 1 to 3: 100 + 200 + 300"},
        {true, 1, 3, 3, 300, 0.5, 0.5, 0.5, "the same in a spouse's return: halved"},
        {true, 0, 2, 2, 300, 1, 1, 0, "two births: 100 + 200"},
        {false, 0, 1, 4, 300, 0, 0, 1, "a fourth child"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        if (k.conjunta) conjunta();
        c(1467, k.slot) = k.hijos;
        c(1469, k.slot) = k.orden;
        previo(k.slot);
        EXPECT_EQ(c(1824, k.slot), Moneda(k.importe));
        EXPECT_EQ(c(2610, k.slot), Moneda(k.primero));
        EXPECT_EQ(c(2612, k.slot), Moneda(k.segundo));
        EXPECT_EQ(c(2614, k.slot), Moneda(k.tercero));
    }
}

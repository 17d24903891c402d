#include "support/DeclaracionesPrueba.h"
#include "calc/common/EstadoCalculo.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

using namespace vex;
using namespace vex::calc;

// Box 3800 and slot 10 are the last of the array; one past them in either
// direction, or a negative one, is outside it.
TEST(TablaCasillas, EscribirFueraDeLaTablaParaElCalculo) {
    TablaCasillas t;
    EXPECT_EQ(t.casillas(), 3801);
    EXPECT_EQ(t.numeroSlots(), 11);
    t(3800, 10) = Moneda(5);
    t(0, 0) = Moneda(1);
    for (auto [c, s] : {std::pair{3801, 0}, {-1, 0}, {0, 11}, {0, -1}, {100000, 3}}) {
        EXPECT_THROW(t(c, s) = Moneda(99), ErrorCalculo) << c << "," << s;
        EXPECT_THROW(t(c, s) += Moneda(1), ErrorCalculo) << c << "," << s;
        // A read of the finished figures never fails.
        const TablaCasillas& ct = t;
        EXPECT_EQ(ct(c, s), Moneda());
    }
    EXPECT_EQ(t(3800, 10), Moneda(5));
    EXPECT_EQ(t(0, 0), Moneda(1));
    EXPECT_EQ(t(0, 1), Moneda());
    try {
        t(3801, 2) = Moneda(1);
    } catch (const ErrorCalculo& e) {
        EXPECT_EQ(e.motivo(), "Error interno del cálculo: escritura en (casilla 3801, declaración 2), fuera de una "
                              "tabla de (casillas 0..3800, declaraciones 0..10).");
    }
}

TEST(TablaCasillas, LiberarDejaDosPorDosCeros) {
    TablaCasillas t;
    t(1, 1) = Moneda(3);
    t.liberar();
    EXPECT_EQ(t.casillas(), 2);
    EXPECT_EQ(t.numeroSlots(), 2);
    EXPECT_EQ(t(1, 1), Moneda());
    EXPECT_THROW(t(5, 0) = Moneda(1), ErrorCalculo);  // the released array has no box 5
    t.dimensionar();
    EXPECT_EQ(t(1, 1), Moneda());
}

// Each pass starts from a table of zeros, whatever slots the one before
// wrote, by a box or by a copy, and however few the next writes.
TEST(TablaCasillas, DimensionarDejaCerosLoEscritoEnCualquierDeclaracion) {
    TablaCasillas t;
    t(7, 3) = Moneda(1);
    t(3800, 10) = Moneda(2);
    t.dimensionar();
    for (int s : {3, 10}) EXPECT_EQ(t(7, s) + t(3800, s), Moneda()) << s;
    t(5, 0) = Moneda(3);
    t.copiar(0, 8, 0, 10);
    EXPECT_EQ(t(5, 8), Moneda(3));
    t.dimensionar();
    EXPECT_EQ(t(5, 0), Moneda());
    EXPECT_EQ(t(5, 8), Moneda());
    t(1, 6) = Moneda(4);
    t.liberar();
    t.dimensionar();
    EXPECT_EQ(t(1, 6), Moneda());
}

TEST(TablaCasillas, CopiarYLimpiarRecortanAlRango) {
    TablaCasillas t;
    for (int c = 0; c <= 3800; ++c) t(c, 4) = Moneda(c);
    t.copiar(4, 7, 3790, 5000);
    EXPECT_EQ(t(3800, 7), Moneda(3800));
    EXPECT_EQ(t(3789, 7), Moneda());
    t.limpiar(4, -10, 10);
    EXPECT_EQ(t(10, 4), Moneda());
    EXPECT_EQ(t(11, 4), Moneda(11));
    t.copiar(4, 9, 0, 10);  // unknown slot: nothing happens
    t.limpiar(-1, 0, 10);
}

TEST(EstadoCalculo, ListasGuardadasYFinDeLaListaDeSlots) {
    EstadoCalculo e;
    for (int s = 0; s < 8; ++s) e.ClasesDeclaracion[s] = vex::clasePrueba("S");
    int n = 0;
    while (e.hayDeclaracion(n)) ++n;  // entries 8 and 9 always end it
    EXPECT_EQ(n, 8);
    // Writes past the end stop the calculation; reads of the finished state
    // give the empty value.
    EXPECT_THROW(e.PersonasDeclaracion[8] = TitularDeclaracion::declarante(), ErrorCalculo);  // slots 0..7
    EXPECT_TRUE(std::as_const(e).PersonasDeclaracion[8].conjunta());
    EXPECT_THROW(e.MiembrosDeclaracion(8, 0) = PersonaFila::miembro(1), ErrorCalculo);  // members 0..7
    EXPECT_TRUE(std::as_const(e).MiembrosDeclaracion(8, 0).vacia());
    EXPECT_THROW(e.TotalesPersona[5].Casilla190 = 10, ErrorCalculo);  // records 0..4 only
    EXPECT_THROW(e.pendientes(2018), ErrorCalculo);  // years 2019..2023 have a table
    EXPECT_THROW(e.pendientes(2024), ErrorCalculo);
    e.pendientes(2023)(1, 0).Importe = 7;
    EXPECT_EQ(e.PendientesEjercicio[4](1, 0).Importe, Moneda(7));
}

TEST(EstadoCalculo, DosPasadasEmpiezanVacias) {
    EstadoCalculo e;
    e.Casillas(190, 1) = 1000;
    e.ClasesDeclaracion[0] = vex::clasePrueba("C");
    e.MiembrosDeclaracion(1, 0) = PersonaFila::declarante();
    e.RendimientoTrabajoMiembro(1, 0) = 50;
    e.ListaSaldos(3, 2).Importe = 4;
    e.ListaInversionesEmpresariales.crecer(90);
    e.TotalesPersona[1].Casilla190 = 1000;
    e.DimensionarTablasCalculo();
    EXPECT_EQ(e.Casillas(190, 1), Moneda());
    EXPECT_TRUE(!e.hayDeclaracion(0));
    EXPECT_TRUE(e.MiembrosDeclaracion(1, 0).vacia());
    EXPECT_EQ(e.RendimientoTrabajoMiembro(1, 0), Moneda());
    EXPECT_EQ(e.ListaSaldos(3, 2).Importe, Moneda());
    EXPECT_EQ(e.ListaInversionesEmpresariales.filas(), 81);
    // The per-person totals survive a pass; the run empties them itself.
    EXPECT_EQ(e.TotalesPersona[1].BaseImponibleDeclaracion(), Moneda(1000));
    e.vaciarTotalesPersona();
    EXPECT_EQ(e.TotalesPersona[1].Casilla190, Moneda());
}

TEST(EstadoCalculo, TablaCrecienteConservaAlCrecer) {
    TablaCreciente<FilaSaldo, 8> t(30);
    t(30, 7).Clave = PersonaFila::declarante();
    EXPECT_THROW(t(31, 7).Clave = PersonaFila::conyuge(), ErrorCalculo);  // beyond the rows 0..30
    EXPECT_THROW(t(30, 8).Clave = PersonaFila::conyuge(), ErrorCalculo);  // slots 0..7
    t.crecer(40);
    EXPECT_EQ(t(30, 7).Clave, Persona::Declarante);
    EXPECT_TRUE(t(31, 7).Clave.vacia());
    EXPECT_EQ(t.filas(), 41);
}

// The two halves of a split row round each amount so that they add up to
// the whole row's rounding: the first half rounds its own, the second the
// two together less the first's. A 60 % reduction of halves of 500.01 is
// 300.006 each: 300.01 for the first, 600.01 - 300.01 = 300.00 for the
// second (600.012 whole). An amount the first half never rounded is taken
// as equal to the second's own (1000.01 gives 500.01 and 500.00).
TEST(EstadoCalculo, MitadesQueSumanElTodo) {
    EstadoCalculo e;
    const struct {
        double primera, segunda;  // the halves' amounts before rounding
        double esperadaPrimera, esperadaSegunda;
    } casos[] = {
        {300.006, 300.006, 300.01, 300.00},
        {500.005, 500.005, 500.01, 500.00},  // 1000.01 halved
        {0.004, 0.004, 0.00, 0.01},          // 0.008 whole
        {-0.005, -0.005, -0.01, 0.00},       // halves away from zero
        {200, 200, 200, 200},
    };
    std::vector<Moneda> primeras;
    {
        const MitadFila primera(e, EstadoCalculo::Mitad::Primera);
        for (const auto& c : casos) primeras.push_back(e.RedondearParte(c.primera));
    }
    std::vector<Moneda> segundas;
    {
        const MitadFila segunda(e, EstadoCalculo::Mitad::Segunda);
        for (const auto& c : casos) segundas.push_back(e.RedondearParte(c.segunda));
        EXPECT_EQ(e.ParteFila(0.5, Moneda(1000.01)), Moneda(500.00));  // beyond the first's: as equal
    }
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(primeras[i], Moneda(casos[i].esperadaPrimera)) << i;
        EXPECT_EQ(segundas[i], Moneda(casos[i].esperadaSegunda)) << i;
    }
    // Outside the halves an amount is only rounded.
    EXPECT_EQ(e.RedondearParte(300.006), Moneda(300.01));
}

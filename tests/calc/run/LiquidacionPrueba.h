// Fixture of the liquidation tests: a calculation state with one individual
// return of the declarant in slot 0, community 07, and stages that add nothing.
#pragma once

#include "support/DeclaracionesPrueba.h"
#include "calc/run/LiquidacionInt.h"

#include <gtest/gtest.h>

namespace vex::calc::prueba {

class LiquidacionPrueba : public ::testing::Test {
protected:
    void SetUp() override { nuevo(); }
    // A fresh state, as every test starts with; a table of cases takes one
    // for each row.
    virtual void nuevo() {
        e.DimensionarTablasCalculo();
        e.vaciarArrastres();
        e.vaciarTotalesPersona();
        e.Contexto.ComunidadCalculo = Comunidad::CastillaLaMancha;
        individual(0, QStringLiteral("D"));
    }
    void individual(int s, const QString& persona) {
        e.ClasesDeclaracion[s] = ClaseDeclaracion::Individual;
        e.PersonasDeclaracion[s] = vex::titularPrueba(persona);
        e.MiembrosDeclaracion(1, s) = PersonaFila::deLetra(persona);
    }
    void conjunta() {
        e.ClasesDeclaracion[0] = ClaseDeclaracion::Conjunta;
        e.PersonasDeclaracion[0] = TitularDeclaracion();
        e.MiembrosDeclaracion(1, 0) = PersonaFila::declarante();
        e.MiembrosDeclaracion(2, 0) = PersonaFila::conyuge();
        individual(1, QStringLiteral("D"));
        individual(2, QStringLiteral("C"));
    }
    LiquidacionSlot slot(int s = 0, Modalidad modalidad = Modalidad::Individual) {
        return LiquidacionSlot(ctx, etapas, s, QStringLiteral("X1"), modalidad, estadoPasada);
    }
    Moneda& c(int casilla, int s = 0) { return e.Casillas(casilla, s); }
    FilaPendiente& pendiente(int anyo, int fila, const QString& tipo, double importe, int s = 0) {
        FilaPendiente& f = e.pendientes(anyo)(fila, s);
        f = FilaPendiente{PersonaFila::declarante(), tipo, Moneda(importe), Moneda(importe), QStringLiteral("*")};
        return f;
    }

    EstadoCalculo e;
    ContextoCalculo ctx{e, BasesCalculo{}, Trabajadores{}};
    EtapasLiquidacion etapas;
    int estadoPasada = 0;
};

}  // namespace vex::calc::prueba

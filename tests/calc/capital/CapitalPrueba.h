// Fixture of the capital workers' tests: a calculation state with the
// individual return of a declarant without spouse in slot 0, and rows made by
// column name (numbers become amounts, as the databases hand them).
#pragma once

#include "support/DeclaracionesPrueba.h"
#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/FilasPrueba.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace vex::calc::prueba {

class CapitalPrueba : public ::testing::Test {
protected:
    void SetUp() override { nuevo(); }
    // A fresh state, as every test starts with; a table of cases takes one
    // for each row.
    virtual void nuevo() {
        e = EstadoCalculo{};
        e.DimensionarTablasCalculo();
        e.EntidadesAtribucion.dimensionar(50);
        e.Contexto.ConyugeVivo = false;
        individual(0, "D");
    }
    void individual(int s, const char* persona) {
        e.ClasesDeclaracion[s] = ClaseDeclaracion::Individual;
        e.PersonasDeclaracion[s] = vex::titularPrueba(QString::fromLatin1(persona));
        e.MiembrosDeclaracion(1, s) = PersonaFila::deLetra(QString::fromLatin1(persona));
    }
    // The household of a couple: the joint return in slot 0, then the
    // declarant's and the spouse's.
    void conjunta() {
        e.Contexto.ConyugeVivo = true;
        e.ClasesDeclaracion[0] = ClaseDeclaracion::Conjunta;
        e.PersonasDeclaracion[0] = TitularDeclaracion();
        e.MiembrosDeclaracion(1, 0) = PersonaFila::declarante();
        e.MiembrosDeclaracion(2, 0) = PersonaFila::conyuge();
        individual(1, "D");
        individual(2, "C");
    }
    Moneda& c(int casilla, int s = 0) { return e.Casillas(casilla, s); }

    EstadoCalculo e;
};

}  // namespace vex::calc::prueba

#include "calc/income/TrabajadoresIngresos.h"

#include <gtest/gtest.h>

using namespace vex;
using namespace vex::calc;

// The run's load of the constant tables fills the tables of the run's own
// state, whatever was left in them.
TEST(TrabajadoresIngresos, LaCargaLlenaLasTablasDelEstadoDelCalculo) {
    EstadoCalculo e;
    e.Constantes = TablasConstantes{};
    ContextoCalculo ctx(e, BasesCalculo{}, Trabajadores{});
    crearTrabajadoresRenta()->CargarTablasConstantes(ctx);
    EXPECT_EQ(e.Constantes.coeficientesB.size(), 443u);
    EXPECT_EQ(MinimoExentoPatrimonio(e.Constantes), Moneda(700000));
}

#include "calc/common/TablasConstantes.h"
#include "calc/common/EstadoCalculo.h"

#include <gtest/gtest.h>

using namespace vex;
using namespace vex::calc;

namespace {

TablasConstantes tablasCargadas() {
    TablasConstantes t;
    CargarTablasConstantes(t);
    return t;
}

}  // namespace

TEST(TablasConstantes, TamanosYMinimoExento) {
    TablasConstantes t;
    CargarTablasConstantes(t);
    EXPECT_EQ(t.coeficientesA.size(), 223u);
    EXPECT_EQ(t.coeficientesB.size(), 443u);
    EXPECT_EQ(t.porcentajesPorAnos.size(), 13u);
    EXPECT_EQ(MinimoExentoPatrimonio(t), Moneda(700000));
    // Loading again gives the same tables.
    CargarTablasConstantes(t);
    EXPECT_EQ(t.coeficientesA.size(), 223u);
}

// The tables belong to each run's state: a state comes with them loaded, and
// what one run does to its tables never reaches another.
TEST(TablasConstantes, CadaEstadoTieneLasSuyas) {
    EstadoCalculo uno;
    EstadoCalculo otro;
    EXPECT_EQ(uno.Constantes.coeficientesA.size(), 223u);
    EXPECT_EQ(MinimoExentoPatrimonio(uno.Constantes), Moneda(700000));
    uno.Constantes.minimoExentoPatrimonio = Moneda(1);
    uno.Constantes.coeficientesA.clear();
    EXPECT_EQ(MinimoExentoPatrimonio(otro.Constantes), Moneda(700000));
    EXPECT_EQ(CoeficienteActualizacionA(otro.Constantes, 2005, 2004), Moneda(1.02));
    CargarTablasConstantes(uno.Constantes);
    EXPECT_EQ(MinimoExentoPatrimonio(uno.Constantes), Moneda(700000));
}

TEST(TablasConstantes, Coeficientes) {
    struct Caso {
        char tabla;
        int transmision;
        int adquisicion;
        double esperado;  // 0: no coefficient
        const char* fuente;
    } casos[] = {
        {'A', 2014, 1990, 1.3299, "no row for 1990: the row for earlier years"},
        {'A', 2005, 2004, 1.02, "exact acquisition year"},
        {'A', 2005, 1990, 1.169, "earlier years of 2005"},
        {'A', 1998, 1990, 0, "1998 has no row for earlier years"},
        {'A', 1998, 1994, 1, "1998 keeps its odd order"},
        {'A', 2015, 2000, 0, "a transmission year without a group"},
        {'B', 2014, 1984, 2.1003, "oldest listed year"},
        {'B', 2014, 1983, 2.313, "before 1984: the row for earlier years"},
        {'B', 1996, 1999, 1, "the 1996 group starts at 1999"},
    };
    const TablasConstantes t = tablasCargadas();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fuente);
        const auto v = c.tabla == 'A' ? CoeficienteActualizacionA(t, c.transmision, c.adquisicion)
                                      : CoeficienteActualizacionB(t, c.transmision, c.adquisicion);
        if (c.esperado == 0) {
            EXPECT_FALSE(v.has_value());
        } else {
            ASSERT_TRUE(v.has_value());
            EXPECT_EQ(*v, Moneda(c.esperado));
        }
    }
}

TEST(TablasConstantes, PorcentajesPorAnos) {
    const TablasConstantes t = tablasCargadas();
    EXPECT_EQ(PorcentajePorAnos(t, 0), Moneda(0.04));
    EXPECT_EQ(PorcentajePorAnos(t, 10), Moneda(0.74));
    EXPECT_EQ(PorcentajePorAnos(t, 12), Moneda(1));
    // More than twelve years: the last row.
    EXPECT_EQ(PorcentajePorAnos(t, 15), Moneda(1));
}

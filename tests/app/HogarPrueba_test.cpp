// The household fixture that the end-to-end tests of the calculation share:
// rows written by column name into both databases, the run of "calcular" and
// the boxes read back by return.
#include "support/HogarPrueba.h"

#include <gtest/gtest.h>

using namespace vex;

TEST(HogarPrueba, EmpleadoSoloDeLaComunidad07) {
    prueba::HogarPrueba h;
    h.fila(QStringLiteral("Contribuyentes"), {{QStringLiteral("Codigo"), QStringLiteral("E1")},
                                              {QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                                              {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                                              {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")}});
    const qint64 contador =
        h.fila(QStringLiteral("Rendimientos Trabajo"), {{QStringLiteral("Codigo"), QStringLiteral("E1")},
                                                         {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                         {QStringLiteral("Ingresos"), prueba::importe(30000)},
                                                         {QStringLiteral("Calcular"), QStringLiteral("Sí")}});
    EXPECT_GT(contador, 0);
    const prueba::SalidaCalculo s = h.calcular({QStringLiteral("E1")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    // The single employee of the calculation tests (tests/app/CalculoCarpeta_test.cpp).
    EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("A_"), 5), "28000.00");
    EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("A_"), 98), "5511.00");
    EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("A_"), 62), "");  // no joint reduction: zero, not printed
    EXPECT_EQ(s.declaracion(QStringLiteral("E1"), QStringLiteral("A_")).size(), s.lineas.size());
}

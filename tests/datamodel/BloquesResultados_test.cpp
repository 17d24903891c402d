// The stored box blocks read back.
#include "datamodel/BloquesResultados.h"
#include "support/BloquesPrueba.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

TEST(DecodificarBloque, TamanosDeBloque) {
    // Last year's block: 27208 bytes are its 3401 boxes; a longer one is read from its start.
    EXPECT_EQ(DecodificarBloque(prueba::bloque(3401), 3401, false).size(), 3401u);
    EXPECT_EQ(DecodificarBloque(prueba::bloqueNumerado(3801), 3401, false)[3400], Moneda(3400));
    EXPECT_EQ(DecodificarBloque(prueba::bloque(3801), 3801).size(), 3801u);
    // This year's must be whole; nothing is read past what is stored.
    EXPECT_THROW(DecodificarBloque(prueba::bloque(3800), 3801), std::exception);
    EXPECT_THROW(DecodificarBloque(prueba::bloque(3802), 3801), std::exception);
    EXPECT_THROW(DecodificarBloque(prueba::bloque(3400), 3401, false), std::exception);
}

}  // namespace

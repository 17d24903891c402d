// The representatives' directory: looked up by NIF, added or updated on save.
#include "datamodel/Representantes.h"

#include "db/BaseDatos.h"
#include "datamodel/Esquema.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

TEST(Representantes, AltaActualizacionYBusqueda) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
    ASSERT_TRUE(prueba::crearBase(bd, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    auto rs = db::abrirTabla(bd, "Representantes");

    EXPECT_FALSE(BuscarRepresentante(rs, "12345678Z").has_value());
    // A blank NIF touches nothing.
    EXPECT_TRUE(GrabarRepresentante(rs, {"  ", "A", "B", "C", "1"}));
    EXPECT_EQ(bd.valorEscalar("SELECT COUNT(*) FROM Representantes").toInt(), 0);

    EXPECT_TRUE(GrabarRepresentante(rs, {"12345678Z", "García", "", "Ana", "600"}));
    EXPECT_TRUE(GrabarRepresentante(rs, {"12345678Z", "García", "Ruiz", "Ana", "611"}));
    EXPECT_EQ(bd.valorEscalar("SELECT COUNT(*) FROM Representantes").toInt(), 1);
    // A second taxpayer that picks the NIF gets the new telephone.
    auto r = BuscarRepresentante(rs, "12345678Z");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->apellido1, "García");
    EXPECT_EQ(r->apellido2, "Ruiz");
    EXPECT_EQ(r->nombre, "Ana");
    EXPECT_EQ(r->telefono, "611");
    EXPECT_TRUE(msg.mostrados.empty());
}

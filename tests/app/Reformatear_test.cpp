// Schema upgrade of the application database.
#include "app/Reformatear.h"
#include "db/BaseDatos.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::columna;

namespace {

class ReformatearTest : public ::testing::Test {
protected:
    void SetUp() override {
        bd.crear(carpeta.ruta(QStringLiteral("VEX25.MDB")));
        // An application database of an earlier template: the three tables
        // of the upgrade, lacking what this version adds.
        bd.crearTabla(QStringLiteral("Importes Pendientes"),
                      {columna("Codigo", "TEXT", 9), columna("Contador", "COUNTER"),
                       columna("ResAIngresar", "CURRENCY")});
        bd.crearTabla(QStringLiteral("Autonomicas03"), {columna("Codigo", "TEXT", 9), columna("Contador", "COUNTER"),
                                                        columna("CategoriaFamiliaNumerosaAsturias", "TEXT", 10)});
        bd.crearTabla(QStringLiteral("Autonomicas12"),
                      {columna("Codigo", "TEXT", 9), columna("Contador", "COUNTER"), columna("Descripcion", "TEXT", 40),
                       columna("Importe", "CURRENCY")});
        bd.ejecutar(QStringLiteral("INSERT INTO \"Autonomicas12\" (\"Codigo\", \"Descripcion\") VALUES ('A', NULL)"));
        bd.ejecutar(QStringLiteral("INSERT INTO \"Importes Pendientes\" (\"Codigo\", \"ResAIngresar\") VALUES ('A', 1234500)"));
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados guion;
    db::BaseDatos bd;
};

TEST_F(ReformatearTest, AnadeLoQueFaltaYRellenaNulos) {
    ASSERT_TRUE(ReformatearDbApl(bd));
    // Only the group whose test column was missing in Autonomicas12 and in
    // Importes Pendientes; Autonomicas03 already had its column.
    EXPECT_TRUE(bd.existeColumna(QStringLiteral("Autonomicas12"), QStringLiteral("CCCotizacionMadrid")));
    const auto cols = bd.columnas(QStringLiteral("Autonomicas12"));
    EXPECT_EQ(cols.back().tamano, 20);
    // Empty texts of that table's rows become one blank, amounts 0.
    EXPECT_EQ(bd.valorEscalar(QStringLiteral("SELECT \"Descripcion\" FROM \"Autonomicas12\"")).toString(), QStringLiteral(" "));
    EXPECT_EQ(bd.valorEscalar(QStringLiteral("SELECT \"Importe\" IS 0 FROM \"Autonomicas12\"")).toLongLong(), 1);
    EXPECT_EQ(bd.columnas(QStringLiteral("Importes Pendientes")).size(), 2u + 19u);
    // The column that was already there keeps its value.
    EXPECT_EQ(bd.valorEscalar(QStringLiteral("SELECT \"ResAIngresar\" + 0 FROM \"Importes Pendientes\"")).toLongLong(),
              1234500);
    EXPECT_TRUE(guion.mostrados.empty());
    EXPECT_TRUE(guion.informes.empty());

    // A second run changes nothing.
    bd.ejecutar(QStringLiteral("UPDATE \"Autonomicas12\" SET \"Descripcion\" = NULL"));
    ASSERT_TRUE(ReformatearDbApl(bd));
    EXPECT_TRUE(bd.valorEscalar(QStringLiteral("SELECT \"Descripcion\" FROM \"Autonomicas12\"")).isNull());
}

TEST_F(ReformatearTest, TablaQueFaltaEsUnError) {
    bd.eliminarTabla(QStringLiteral("Autonomicas03"));
    EXPECT_FALSE(ReformatearDbApl(bd));
}

}  // namespace

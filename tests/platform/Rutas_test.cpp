#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace vex;

TEST(Rutas, CarpetasPrivadasDesdeElEntorno) {
    prueba::CarpetaPrueba tmp;
    EXPECT_EQ(rutas::carpetaConfiguracion(), tmp.ruta("config") + "/");
    EXPECT_EQ(rutas::carpetaTemporal(), tmp.ruta("temp") + "/");
    EXPECT_EQ(rutas::ficheroIniGeneral(), tmp.ruta("config") + "/QDV.INI");
    const auto permisos = QFileInfo(rutas::carpetaTemporal()).permissions();
    EXPECT_FALSE(permisos & (QFileDevice::ReadOther | QFileDevice::ReadGroup));
}

TEST(Rutas, CarpetaProgramaSePuedeFijar) {
    prueba::CarpetaPrueba tmp;
    rutas::establecerCarpetaPrograma(tmp.ruta("prog"));
    EXPECT_EQ(rutas::carpetaPrograma(), tmp.ruta("prog") + "/");
    rutas::establecerCarpetaPrograma({});
}

TEST(Rutas, NombresDeFicheroSeguros) {
    struct Caso { const char* nombre; bool seguro; } casos[] = {
        {"12345678Z0.xml", true}, {"ABC_D.VEX", true}, {"", false}, {"..", false},
        {"../x", false}, {"a\\b", false}, {"a\nb", false}, {".", false},
    };
    for (auto c : casos) EXPECT_EQ(rutas::nombreFicheroSeguro(QString::fromUtf8(c.nombre)), c.seguro) << c.nombre;
}

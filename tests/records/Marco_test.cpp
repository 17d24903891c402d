// Frame of the entry screens: captions, taxpayer title, tab tables, help texts.
#include "records/Marco.h"

#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"

#include <gtest/gtest.h>

using namespace vex;

TEST(Marco, TitulosYTablas) {
    EXPECT_EQ(TituloCarpeta(0, false), "Unidad Familiar");
    EXPECT_EQ(TituloCarpeta(14, true), "AEAT Importar");
    EXPECT_EQ(TituloCarpeta(14, false), "AEAT Ver");
    EXPECT_EQ(TituloCarpeta(15, false), "");
    EXPECT_EQ(BannerEjercicio(), "EJERCICIO  2024");

    EXPECT_EQ(TituloContribuyente("ABC", "", "", ""), "  ABC");   // empty names: the code alone
    EXPECT_EQ(TituloContribuyente("ABC", "Pérez", "Gil", "Ana"), "  ABC - Pérez Gil, Ana");

    EXPECT_EQ(TablaCarpeta(1), "Rendimientos Trabajo");
    // A one-digit community is padded to two digits, so "7" gives the suffix 07.
    EXPECT_EQ(TablaCarpeta(11, "7"), "Autonomicas07");
    EXPECT_EQ(TablaCarpeta(11, " "), "");                         // no community: left as it was
    EXPECT_EQ(TablaCarpeta(11, "21"), "");
    // Text that is not a plain community number yields no table name at all, rather than being
    // appended to one.
    EXPECT_EQ(TablaCarpeta(11, "7; DROP"), "");
    EXPECT_EQ(TablaCarpeta(14), "");
}

TEST(Marco, AyudaDeCampoDesdeElIniDelEjercicio) {
    prueba::CarpetaPrueba carpeta;
    // The 2024 banner goes with a 2025 folder and file; key 4 is present but empty, and key 5 is
    // absent.
    carpeta.escribir("programa/2025/VEX25.INI", "[Trabajo]\n3=Primera|Segunda\n4=\n");
    rutas::establecerCarpetaPrograma(carpeta.ruta("programa"));
    // The bar becomes a line break and seven blanks lead the first line only.
    EXPECT_EQ(AyudaCampoIni("Trabajo", 3), "       Primera\nSegunda");
    EXPECT_EQ(AyudaCampoIni("Trabajo", 4), "");
    EXPECT_EQ(AyudaCampoIni("Trabajo", 5), "");
    EXPECT_EQ(AyudaCampoIni("Otra", 3), "");
    // The program folder outlives this test's scope, so it is reset; the EXPECT checks above do
    // not return early and cannot skip this.
    rutas::establecerCarpetaPrograma(QString());
}

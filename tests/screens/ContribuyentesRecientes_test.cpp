// The recent-codes list of the taxpayer screen and its keys in the settings file.
#include "screens/ContribuyentesRecientes.h"

#include "platform/Ini.h"
#include "support/CarpetaPrueba.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {
QString codigoDe(const QString& entrada) { return entrada.left(9).trimmed(); }
QStringList codigosRecientes(const UltimosCodigos& u) {
    QStringList r;
    for (int i = 0; i < 5; ++i) r << codigoDe(u.entrada(i));
    return r;
}
}  // namespace

TEST(UltimosCodigos, Entradas) {
    EXPECT_EQ(EntradaUltimoCodigo("A", "", "", ""), "A         ");  // nine padded, one blank, no name part
    EXPECT_EQ(EntradaUltimoCodigo("A", "", "", ""), QString("A") + QString(8, ' ') + " ");
    EXPECT_EQ(EntradaUltimoCodigo(" C1 ", "García", "López", "Ana"), "C1        García López, Ana");
    EXPECT_EQ(EntradaUltimoCodigo("CODIGOLARGO", "X", "", ""), "CODIGOLAR X , ");
    EXPECT_EQ(SeccionUltimosCodigos(), "VEXUltimosCodigos");
}

TEST(UltimosCodigos, CincoUltimosSinRepetir) {
    prueba::CarpetaPrueba carpeta;
    UltimosCodigos u;
    for (const char* c : {"A", "B", "C", "D", "E"}) u.actualizar(c, "Ap", "", "N");
    EXPECT_EQ(codigosRecientes(u), QStringList({"E", "D", "C", "B", "A"}));
    // A sixth one pushes the oldest out.
    u.actualizar("F", "", "", "");
    EXPECT_EQ(codigosRecientes(u), QStringList({"F", "E", "D", "C", "B"}));
    // One listed at position 3 moves to the top; the others keep their order.
    u.actualizar("C", "Nuevo", "", "");
    EXPECT_EQ(codigosRecientes(u), QStringList({"C", "F", "E", "D", "B"}));
    EXPECT_EQ(u.entrada(0), "C         Nuevo , ");
    // Already at the top: nothing changes, not even the name.
    u.actualizar("C", "Otro", "", "");
    EXPECT_EQ(u.entrada(0), "C         Nuevo , ");
    EXPECT_EQ(codigosRecientes(u), QStringList({"C", "F", "E", "D", "B"}));

    // Stored in the general settings file and read back.
    u.grabar();
    EXPECT_EQ(LeerIni("VEXUltimosCodigos", "0"), "C         Nuevo ,");
    UltimosCodigos v;
    v.cargar();
    EXPECT_EQ(codigosRecientes(v), codigosRecientes(u));
}

TEST(UltimosCodigos, GrabarSeDetieneEnElPrimerHueco) {
    prueba::CarpetaPrueba carpeta;
    GrabarIni("VEXUltimosCodigos", "2", "VIEJO     Antiguo");
    UltimosCodigos u;
    u.actualizar("B", "", "", "");
    u.actualizar("A", "", "", "");
    u.grabar();
    EXPECT_EQ(LeerIni("VEXUltimosCodigos", "0"), "A");
    EXPECT_EQ(LeerIni("VEXUltimosCodigos", "1"), "B");
    EXPECT_EQ(LeerIni("VEXUltimosCodigos", "2"), "VIEJO     Antiguo");  // kept: after the first empty place

    GrabarUltimoCodigo("   ");
    EXPECT_EQ(LeerUltimoCodigo(), "");
    GrabarUltimoCodigo(" X9 ");
    EXPECT_EQ(LeerUltimoCodigo(), "X9");
}

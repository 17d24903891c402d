// The overview and preview browsers over real database files: the counts
// per category of every code, the answers, the order and search of the
// overview; the lines, marks and heights of the preview's lists.
// Expected values come from the rows inserted and the browsers' rules (a
// count 0 shows empty, heights 195 twips a line, at most nine, plus 30).
#include "records/Vistas.h"

#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

class Vistas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(general, carpeta, "GEN25.MDB", BaseEsquema::General));
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
        const char* sql = "INSERT INTO Contribuyentes (Codigo, Nif, Apellido1, Apellido2, Nombre, Apl2) VALUES (?,?,?,?,?,?)";
        general.ejecutar(sql, {"B", "9999", "Abad", "Ruiz", "Ana", 1});
        general.ejecutar(sql, {"A", "1234", "Zurita", "Gil", "Luis", 1});
        general.ejecutar(sql, {"C", "0001", "Otro", "", "", 0});  // another application's
    }
    void fila(const char* tabla, const char* codigo, const char* descripcion = "x", const char* calcular = "Sí") {
        const QString t(tabla);
        const QString columna = t == "MiembrosUF" ? "Apellido1" : t == "Capital Mobiliario" ? "Entidad" : "Descripcion";
        aplicacion.ejecutar(QString("INSERT INTO \"%1\" (Codigo, %2, Calcular) VALUES (?, ?, ?)").arg(tabla, columna),
                            {codigo, descripcion, calcular});
    }
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos general, aplicacion;
};

}  // namespace

TEST_F(Vistas, CuentasPorCategoriaTrasAltasYBajas) {
    fila("MiembrosUF", "A");
    fila("MiembrosUF", "a");  // the code compares without regard to case
    for (int i = 0; i < 3; ++i) fila("Autonomicas07", "A");
    fila("Autonomicas12", "A");
    fila("Capital Mobiliario", "B", "x");
    VistaGeneral v;
    ASSERT_TRUE(v.cargar(general, aplicacion));
    ASSERT_EQ(v.filas().size(), 2u);
    EXPECT_EQ(v.texto(0, 0), "A");
    EXPECT_EQ(v.texto(0, 2), "Zurita Gil, Luis");
    EXPECT_EQ(v.texto(0, 3), "2");        // "Unidad Familiar"
    EXPECT_EQ(v.texto(0, 3 + 11), "4");   // three in Autonomicas07 and one in Autonomicas12
    EXPECT_EQ(v.texto(0, 3 + 3), "");     // none: empty, not 0
    EXPECT_EQ(v.texto(1, 3 + 3), "1");

    aplicacion.ejecutar("DELETE FROM Autonomicas07 WHERE Contador = 1");
    fila("MiembrosUF", "A");
    ASSERT_TRUE(v.cargar(general, aplicacion));
    EXPECT_EQ(v.texto(0, 3), "3");
    EXPECT_EQ(v.texto(0, 14), "3");

    // Enter on the name answers the taxpayer alone; on "Mobiliario" its category.
    EXPECT_EQ(VistaGeneral::respuesta(2, "A"), "E,A,0");
    EXPECT_EQ(VistaGeneral::respuesta(3 + 3, "A"), "3,A,0");
    EXPECT_EQ(VistaGeneral::respuesta(3 + 8, "A", "17"), "8,A,17");
    EXPECT_EQ(v.mensajes(0, 3), QStringList({" Return para ir a Unidad Familiar",
                                             " Hay 3 registro(s) de Unidad Familiar (pulse F4 para verlos ...)"}));
    EXPECT_EQ(v.mensajes(0, 6), QStringList({" Return para ir a Mobiliario", ""}));
}

TEST_F(Vistas, OrdenYBusquedaDeLaVistaGeneral) {
    VistaGeneral v;
    ASSERT_TRUE(v.cargar(general, aplicacion, 2));
    EXPECT_EQ(v.titulo(), "Vista General (ordenado por Apellidos y Nombre)");
    EXPECT_EQ(v.ayudaBuscar(), " Buscar registro por  'Apellidos y Nombre' ");
    EXPECT_EQ(v.texto(0, 0), "B");  // Abad before Zurita
    EXPECT_EQ(v.buscar("m"), 1);
    ASSERT_TRUE(v.cargar(general, aplicacion, 1));
    EXPECT_EQ(v.texto(0, 1), "1234");
    struct Caso { const char* valor; int fila; };
    const Caso casos[] = {{"1234", 0}, {"5", 1}, {"99999", 1}, {"  ", -1}, {"'", 0}};
    for (const Caso& k : casos) EXPECT_EQ(v.buscar(k.valor), k.fila) << k.valor;
    ASSERT_TRUE(v.cargar(general, aplicacion, 0));
    EXPECT_EQ(v.situar("B"), 1);
    EXPECT_EQ(v.situar("Z"), 1);
    EXPECT_EQ(v.situar(""), 0);
}

TEST_F(Vistas, ListasDeLaVistaPrevia) {
    aplicacion.ejecutar("INSERT INTO MiembrosUF (Codigo, Apellido1, Apellido2, Nombre, Calcular) VALUES ('A', ' ', '', ' ', 'no')");
    fila("Ganancias Patrimoniales", "A", "Venta de acciones");
    for (int i = 0; i < 12; ++i) fila("Autonomicas12", "A", "Donativo");
    fila("Autonomicas09", "A", "No es de la comunidad");
    const auto listas = CargarVistaPrevia(aplicacion, "A", "12");
    ASSERT_EQ(listas[0].lineas.size(), 1);
    EXPECT_EQ(listas[0].lineas[0], "× " + QString("<< en blanco >>").leftJustified(150) + "1");
    EXPECT_EQ(TextoVisibleVistaPrevia(listas[0].lineas[0]), "× << en blanco >>");
    ASSERT_EQ(listas[8].lineas.size(), 1);
    EXPECT_TRUE(listas[8].lineas[0].startsWith("   Venta de acciones"));
    EXPECT_EQ(listas[8].contadores, QStringList({"1"}));
    EXPECT_EQ(listas[11].lineas.size(), 12);
    EXPECT_TRUE(listas[3].lineas.isEmpty());
    EXPECT_TRUE(CargarVistaPrevia(aplicacion, "A", "")[11].lineas.isEmpty());

    EXPECT_EQ(AltoListaVistaPrevia(12), 1785);
    EXPECT_EQ(AltoListaVistaPrevia(3), 615);
    // A description longer than the line's column is cut; the row's number stays apart.
    const QString larga = LineaVistaPrevia(QString(200, 'x'), "Sí", "21");
    EXPECT_EQ(larga.size(), 3 + 150 + 2);
    EXPECT_TRUE(larga.endsWith("x21"));
}

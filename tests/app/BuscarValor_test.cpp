// The value search and the telephone list over real database files.
// Expected lines are built by hand from the rows inserted: the table name
// padded to 25 characters, then every column's value followed by "|".
#include "app/BuscarValor.h"
#include "app/TelefonosEmail.h"

#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

class Valores : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bd.crear(carpeta.ruta("X.MDB")));
        bd.crearTabla("Primera", {{"Contador", "COUNTER", 0, false, ""}, {"Nombre", "TEXT", 20, true, ""},
                                  {"Importe", "CURRENCY", 0, true, ""}, {"Fecha", "DATE", 0, true, ""}});
        bd.crearTabla("CodigosTraspasados", {{"Codigo", "TEXT", 9, true, ""}});
        bd.crearTabla("Segunda", {{"Contador", "COUNTER", 0, false, ""}, {"Nota", "TEXT", 20, true, ""}});
        bd.ejecutar("INSERT INTO Primera (Nombre, Importe, Fecha) VALUES ('García', ?, '2024-03-05')",
                    {QVariant::fromValue(Moneda(1000.5))});
        bd.ejecutar("INSERT INTO Primera (Nombre) VALUES ('Otro')");
        bd.ejecutar("INSERT INTO CodigosTraspasados (Codigo) VALUES ('GARCÍA')");
        bd.ejecutar("INSERT INTO Segunda (Nota) VALUES ('garcía uno'), ('sin nada'), ('GARCÍA dos')");
    }
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
};

}  // namespace

// One hit in the first table: no separator after it; the second table's hits
// follow and get one. The carry-over marks are never searched. A lower-case
// value finds any letter case.
TEST_F(Valores, AciertosPorTablaConSeparador) {
    QStringList lista;
    QStringList progreso;
    BuscarValorEnBD(bd, "garcía", lista, [&](const QString& t) { progreso << t; });
    EXPECT_EQ(lista, QStringList({QString("Primera").leftJustified(25) + "1|García|1000,5|05/03/2024|",
                                  QString("Segunda").leftJustified(25) + "1|garcía uno|",
                                  QString("Segunda").leftJustified(25) + "3|GARCÍA dos|", "-"}));
    EXPECT_EQ(progreso, QStringList({"Buscando en fichero ...  Primera", "Buscando en fichero ...  Segunda"}));
    EXPECT_FALSE(FicheroAceptado("CodigosTraspasados"));
    EXPECT_TRUE(FicheroAceptado("Contribuyentes"));

    // An amount is found in its plain text form only.
    struct Caso { const char* valor; int lineas; };
    const Caso casos[] = {{"1000,5", 1}, {"1000,50", 0}, {"1.000,5", 0}, {"GARCÍA DOS", 1}};
    for (const Caso& k : casos) {
        QStringList l;
        BuscarValorEnBD(bd, k.valor, l);
        EXPECT_EQ(l.size(), k.lineas) << k.valor;
    }
}

// Taxpayers first, then representatives; the telephone as dialled; a Null
// part of the name leaves the row out, as does a name of blanks.
TEST_F(Valores, ListaDeTelefonos) {
    db::BaseDatos general, aplicacion;
    ASSERT_TRUE(prueba::crearBase(general, carpeta, "GEN25.MDB", BaseEsquema::General));
    ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    const char* sql = "INSERT INTO Contribuyentes (Codigo, Apellido1, Apellido2, Nombre, Nif, Telefono, Email) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)";
    general.ejecutar(sql, {"A", "Pérez", "Gil", "Ana", "1X", " (91) 555-12.34 ", "ana@example.com"});
    general.ejecutar(sql, {"B", "Ruiz", QVariant(), "Luis", "2X", "1", ""});  // Null second surname
    general.ejecutar(sql, {"C", " ", " ", " ", "3X", "2", ""});
    aplicacion.ejecutar("INSERT INTO Representantes (NIF, Apellido1, Apellido2, Nombre, Telefono) "
                        "VALUES ('9R', 'Sanz', 'Mora', 'Eva', '600 11 22 33')");
    std::vector<FilaTelefono> filas;
    ASSERT_TRUE(CargarTelefonos(general, aplicacion, &filas));
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].nombre, "Pérez Gil Ana");
    EXPECT_EQ(filas[0].telefono, "915551234");
    EXPECT_EQ(filas[0].email, "ana@example.com");
    EXPECT_EQ(filas[0].tipo, "Contribuyentes");
    EXPECT_EQ(filas[1].nombre, "Sanz Mora Eva");
    EXPECT_EQ(filas[1].telefono, "600112233");
    EXPECT_EQ(filas[1].email, "");
    EXPECT_EQ(filas[1].tipo, "Representantes");
    EXPECT_TRUE(msg.informes.empty());
}

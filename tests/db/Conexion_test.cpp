// What a connection keeps between calls: its prepared statements with the
// description of each query, and the description of the main file's tables.
// Whatever changes the schema (this connection, another one, a rollback),
// what is read afterwards is the schema as it is then.
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"

#include "support/CarpetaPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::CarpetaPrueba;

namespace vex::db {

namespace {

std::vector<ColumnaInfo> columnasT() {
    return {{"Contador", "COUNTER", 0, false, ""}, {"Codigo", "TEXT", 9, true, ""}, {"Importe", "CURRENCY", 0, true, "5"}};
}

// A table T with Principal on Codigo, on a new file.
void crearT(BaseDatos& bd, const QString& ruta) {
    bd.crear(ruta);
    bd.crearTabla("T", columnasT());
    bd.crearIndice("T", {"Principal", {"Codigo"}, true, true});
}

QStringList nombres(const std::vector<ColumnaInfo>& cols) {
    QStringList r;
    for (const ColumnaInfo& c : cols) r << c.nombre;
    return r;
}

QStringList codigos(Recordset& rs) {
    QStringList r;
    for (rs.moverPrimero(); !rs.eof(); rs.moverSiguiente()) r << rs.texto("Codigo");
    return r;
}

const QString kTodo = "SELECT * FROM \"T\" ORDER BY \"Contador\"";

}  // namespace

// A query run before keeps being right after another connection, or this
// one, changes the table it reads: its columns, their types and defaults are
// read again.
TEST(SentenciasGuardadas, UnaConsultaRepetidaSigueAlEsquema) {
    CarpetaPrueba dir;
    BaseDatos bd, otra;
    crearT(bd, dir.ruta("a.mdb"));
    otra.abrir(bd.ruta());
    bd.ejecutar("INSERT INTO \"T\" (\"Codigo\") VALUES ('A')");

    struct Paso {
        const char* cambio;   // what changes the schema
        bool enOtra;          // on the other connection
        QStringList columnas; // the query's columns afterwards
        const char* ultimoTipo;
        QVariant defectoUltima;  // default of the last column in a new row (schema text of the step)
    } pasos[] = {
        {"", false, {"Contador", "Codigo", "Importe"}, "CURRENCY", QVariant::fromValue(Moneda(5))},
        {"ALTER TABLE \"T\" ADD COLUMN \"Dias\" LONG INTEGER DEFAULT 7", true, {"Contador", "Codigo", "Importe", "Dias"},
         "LONG", QVariant(qlonglong(7))},
        {"ALTER TABLE \"T\" ADD COLUMN \"Alta\" DATE TEXT", false,
         {"Contador", "Codigo", "Importe", "Dias", "Alta"}, "DATE", QVariant()},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.cambio);
        if (*p.cambio) (p.enOtra ? otra : bd).ejecutar(p.cambio);
        Recordset rs = Recordset::abrirDynaset(bd, kTodo);
        EXPECT_EQ(rs.columnas(), p.columnas);
        EXPECT_EQ(rs.tipoColumna(p.columnas.last()), p.ultimoTipo);
        rs.agregarNuevo();
        EXPECT_EQ(rs.valor(p.columnas.last()), p.defectoUltima);
        rs.cancelarEdicion();
        const std::vector<FilaLeida> filas = leerFilas(bd, kTodo);
        ASSERT_EQ(filas.size(), 1u);
        ASSERT_EQ(filas[0].numeroColumnas(), p.columnas.size());
        EXPECT_EQ(filas[0].nombre(filas[0].numeroColumnas() - 1), p.columnas.last());
    }

    // The table made anew with other columns, then gone: the query fails as
    // one never run before fails.
    otra.eliminarTabla("T");
    otra.crearTabla("T", {{"Contador", "COUNTER", 0, false, ""}, {"Nacido", "DATE", 0, true, ""}});
    otra.ejecutar("INSERT INTO \"T\" (\"Nacido\") VALUES ('2024-02-29')");
    Recordset rs = Recordset::abrirDynaset(bd, kTodo);
    EXPECT_EQ(rs.columnas(), QStringList({"Contador", "Nacido"}));
    EXPECT_EQ(rs.fecha("Nacido"), QDate(2024, 2, 29));
    otra.eliminarTabla("T");
    QString visto, nuevo;
    try {
        Recordset::abrirDynaset(bd, kTodo);
    } catch (const ErrorBD& e) {
        visto = e.mensaje();
    }
    try {
        Recordset::abrirDynaset(bd, kTodo + " ");
    } catch (const ErrorBD& e) {
        nuevo = e.mensaje();
    }
    EXPECT_EQ(visto, "Error en la sentencia: no such table: T");
    EXPECT_EQ(visto, nuevo);
}

// Every use of a kept statement binds its own values, whatever the use
// before it left: different values, a use that failed, more statements than
// are kept.
TEST(SentenciasGuardadas, CadaUsoLlevaSusValores) {
    CarpetaPrueba dir;
    BaseDatos bd;
    crearT(bd, dir.ruta("a.mdb"));
    const QString inserta = "INSERT INTO \"T\" (\"Codigo\", \"Importe\") VALUES (?, ?)";
    bd.ejecutar(inserta, {"A", QVariant::fromValue(Moneda(1))});
    // A unique key repeated: the failed use leaves the statement ready.
    EXPECT_THROW(bd.ejecutar(inserta, {"a", QVariant::fromValue(Moneda(2))}), ErrorBD);
    bd.ejecutar(inserta, {"B", QVariant()});
    // Too few values: refused before anything is bound.
    EXPECT_THROW(bd.ejecutar(inserta, {"C"}), ErrorBD);
    bd.ejecutar(inserta, {"C", QVariant::fromValue(Moneda(3))});

    const QString cuenta = "SELECT count(*) FROM \"T\" WHERE \"Importe\" IS ? OR \"Codigo\" = ?";
    struct Caso {
        QVariant importe;
        const char* codigo;
        qlonglong filas;  // of A (1), B (Null) and C (3)
    } casos[] = {
        {QVariant::fromValue(Moneda(1)), "", 1},
        {QVariant(), "", 1},
        {QVariant::fromValue(Moneda(3)), "a", 2},
        {QVariant::fromValue(Moneda(9)), "", 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(bd.valorEscalar(cuenta, {c.importe, c.codigo}).toLongLong(), c.filas) << c.codigo;

    // More texts than a connection keeps: the oldest go, all still answer.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(bd.valorEscalar(QStringLiteral("SELECT %1 + ?").arg(i), {1}).toLongLong(), i + 1);
    EXPECT_EQ(bd.valorEscalar("SELECT 0 + ?", {5}).toLongLong(), 5);
    EXPECT_EQ(bd.valorEscalar(cuenta, {QVariant(), "c"}).toLongLong(), 2);
}

// Closing lets go of the file at once, kept statements and all.
TEST(SentenciasGuardadas, CerrarSueltaElFichero) {
    CarpetaPrueba dir;
    BaseDatos bd;
    crearT(bd, dir.ruta("a.mdb"));
    bd.ejecutar("INSERT INTO \"T\" (\"Codigo\") VALUES ('A')");
    Recordset rs = Recordset::abrirTabla(bd, "T");
    EXPECT_EQ(leerFilas(bd, kTodo).size(), 1u);
    bd.cerrar();
    BaseDatos exclusiva;
    EXPECT_NO_THROW(exclusiva.abrir(dir.ruta("a.mdb"), Modo::Exclusiva));
    exclusiva.cerrar();
    EXPECT_NO_THROW(BaseDatos::compactar(dir.ruta("a.mdb")));
    // A recordset of the closed connection says so.
    EXPECT_THROW(rs.seek("=", {"A"}), ErrorBD);
    EXPECT_THROW(leerFilas(bd, kTodo), ErrorBD);
}

// The description of the main file's tables follows every change of the
// schema, also one that is rolled back after being read.
TEST(DescripcionTablas, SigueAlEsquemaYAlDeshacer) {
    CarpetaPrueba dir;
    BaseDatos bd, otra;
    crearT(bd, dir.ruta("a.mdb"));
    otra.abrir(bd.ruta());
    EXPECT_EQ(nombres(bd.columnas("t")), QStringList({"Contador", "Codigo", "Importe"}));

    otra.agregarColumna("T", {"Dias", "LONG", 0, true, "7"});
    EXPECT_EQ(nombres(bd.columnas("T")).last(), "Dias");
    EXPECT_EQ(bd.columnas("T").back().porDefecto, "7");
    otra.crearIndice("T", {"PorDias", {"Dias", "Codigo"}, false, false});
    ASSERT_EQ(bd.indices("T").size(), 2u);
    EXPECT_EQ(bd.indices("T")[1].columnas, QStringList({"Dias", "Codigo"}));
    otra.crearTabla("U", {{"Codigo", "TEXT", 9, true, ""}});
    EXPECT_TRUE(bd.existeTabla("u"));

    bd.iniciarTransaccion();
    bd.agregarColumna("T", {"Deshecha", "TEXT", 2, true, ""});
    EXPECT_TRUE(bd.existeColumna("T", "Deshecha"));
    bd.deshacerTransaccion();
    // The same number of schema changes again, another column: the schema
    // has the version it had when the undone column was read.
    bd.iniciarTransaccion();
    bd.ejecutar("ALTER TABLE \"T\" ADD COLUMN \"Otra\" TEXT(2)");
    bd.confirmarTransaccion();
    EXPECT_EQ(nombres(bd.columnas("T")), QStringList({"Contador", "Codigo", "Importe", "Dias", "Otra"}));

    // A table recordset opened now has the column and its default.
    Recordset rs = Recordset::abrirTabla(bd, "T");
    rs.agregarNuevo();
    EXPECT_EQ(rs.valor("Dias").toLongLong(), 7);
}

// Putting a table recordset on an index reads the table's order again only
// when something may have changed it: a write here or on another
// connection, or another definition of the index.
TEST(OrdenTabla, EstablecerIndiceVeLosCambiosDeCualquierConexion) {
    CarpetaPrueba dir;
    BaseDatos bd, otra;
    crearT(bd, dir.ruta("a.mdb"));
    otra.abrir(bd.ruta());
    for (const char* c : {"D", "B"}) bd.ejecutar("INSERT INTO \"T\" (\"Codigo\") VALUES (?)", {c});
    Recordset rs = Recordset::abrirTabla(bd, "T");
    EXPECT_EQ(codigos(rs), QStringList({"B", "D"}));

    struct Paso {
        const char* sql;
        bool enOtra;
        const char* orden;
    } pasos[] = {
        {"", false, "B D"},                                                     // nothing changed
        {"INSERT INTO \"T\" (\"Codigo\") VALUES ('C')", true, "B C D"},          // a row of the other connection
        {"INSERT INTO \"T\" (\"Codigo\") VALUES ('A')", false, "A B C D"},       // a row of this one
        {"UPDATE \"T\" SET \"Codigo\" = 'E' WHERE \"Codigo\" = 'A'", false, "B C D E"},  // a key changed
        {"DELETE FROM \"T\"", true, ""},                                         // every row gone
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.sql);
        if (*p.sql) (p.enOtra ? otra : bd).ejecutar(p.sql);
        rs.establecerIndice("Principal");
        EXPECT_EQ(codigos(rs).join(' '), p.orden);
    }

    // The index defined anew on other columns orders by them; a seek uses them.
    for (const auto& [c, i] : {std::pair{"X", 3}, {"Y", 1}, {"Z", 2}})
        otra.ejecutar("INSERT INTO \"T\" (\"Codigo\", \"Importe\") VALUES (?, ?)", {c, QVariant::fromValue(Moneda(i))});
    rs.establecerIndice("Principal");
    ASSERT_TRUE(rs.seek("=", {"y"}));
    otra.eliminarIndice("T", "Principal");
    otra.crearIndice("T", {"Principal", {"Importe"}, false, false});
    rs.establecerIndice("Principal");
    EXPECT_EQ(codigos(rs).join(' '), "Y Z X");
    ASSERT_TRUE(rs.seek(">=", {QVariant::fromValue(Moneda(2))}));
    EXPECT_EQ(rs.texto("Codigo"), "Z");
}

}  // namespace vex::db

// FilaLeida: a row read as stored and converted only when asked, which must
// answer exactly what the recordset answers for the same row.
#include "db/BaseDatos.h"
#include "db/ConversionInt.h"
#include "db/FilaLeida.h"

#include "support/CarpetaPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::CarpetaPrueba;

namespace vex::db {

namespace {

// Every declared type, with the stored values a file may hold: typical ones,
// empty ones and some that do not match their column.
void crearTipos(BaseDatos& bd, const QString& ruta) {
    bd.crear(ruta);
    bd.crearTabla("Tipos", {{"Contador", "COUNTER", 0, false, ""},
                            {"Texto", "TEXT", 20, true, ""},
                            {"Importe", "CURRENCY", 0, true, ""},
                            {"Fecha", "DATE", 0, true, ""},
                            {"Memo", "MEMO", 0, true, ""},
                            {"Numero", "LONG", 0, true, ""},
                            {"Factor", "DOUBLE", 0, true, ""},
                            {"Marca", "YESNO", 0, true, ""},
                            {"Datos", "BLOB", 0, true, ""}});
    const QString sql = "INSERT INTO \"Tipos\" (\"Texto\", \"Importe\", \"Fecha\", \"Memo\", \"Numero\", \"Factor\", "
                        "\"Marca\", \"Datos\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    const QVariantList filas[] = {
        {"Muñoz", qlonglong(-12345678), "2024-02-29", "007", qlonglong(42), 0.125, "Sí", QByteArray("\0\1", 2)},
        {" ", qlonglong(0), "2023-02-29", "", qlonglong(0), 0.0, "No", QByteArray("")},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {"12", "12,5", "31-12-2024", QVariant(), "7", "x", "1", "texto"},
        {"", 7.5, "2024-05-10 10:30", "\t", 3.7, qlonglong(2), "", QVariant()},
    };
    for (const QVariantList& f : filas) bd.ejecutar(sql, f);
}

}  // namespace

// Column by column and row by row, the same values as the recordset's, for
// the table's own columns and for expressions.
TEST(FilaLeida, LeeLoMismoQueElConjuntoDeRegistros) {
    CarpetaPrueba dir;
    BaseDatos bd;
    crearTipos(bd, dir.ruta("t.mdb"));
    const QString sql = "SELECT *, \"Importe\" * 2 AS \"Doble\", substr(\"Fecha\", 1, 4) AS \"Ano\" FROM \"Tipos\" "
                        "ORDER BY \"Contador\"";
    Recordset rs = Recordset::abrirDynaset(bd, sql);
    const std::vector<FilaLeida> filas = leerFilas(bd, sql);
    ASSERT_EQ(filas.size(), 5u);
    for (const FilaLeida& f : filas) {
        ASSERT_FALSE(rs.eof());
        ASSERT_EQ(f.numeroColumnas(), rs.columnas().size());
        for (int i = 0; i < f.numeroColumnas(); ++i) {
            SCOPED_TRACE(QStringLiteral("%1 de la fila %2").arg(f.nombre(i)).arg(rs.entero("Contador")).toStdString());
            EXPECT_EQ(f.nombre(i), rs.columnas()[i]);
            EXPECT_EQ(f.tipo(i), rs.tipoColumna(f.nombre(i)));
            const QVariant v = rs.valor(i);
            EXPECT_EQ(f.valor(i).metaType(), v.metaType());
            EXPECT_EQ(f.valor(i), v);
            if (f.tipo(i) == "DATE") {
                EXPECT_EQ(f.fecha(i), rs.fecha(f.nombre(i)));
            }
        }
        // The same row through a table recordset positioned on it.
        Recordset t = Recordset::abrirTabla(bd, "Tipos", "");
        for (qint64 id = t.entero("Contador"); id != rs.entero("Contador"); id = t.entero("Contador")) t.moverSiguiente();
        const FilaLeida actual = t.filaActual();
        for (int i = 0; i < actual.numeroColumnas(); ++i) EXPECT_EQ(actual.valor(i), rs.valor(i)) << i;
        rs.moverSiguiente();
    }
}

// Names are found without regard to case, the first of two alike; the
// current row of a recordset being edited is the edited one.
TEST(FilaLeida, NombresYFilaEnEdicion) {
    CarpetaPrueba dir;
    BaseDatos bd;
    crearTipos(bd, dir.ruta("t.mdb"));
    const FilaLeida f = leerFilas(bd, "SELECT \"Texto\", \"Memo\" AS \"texto\", \"Importe\" AS \"IMPORTE\", "
                                      "\"Numero\" AS \"Año\" FROM \"Tipos\" ORDER BY \"Contador\" LIMIT 1")
                            .at(0);
    struct Caso {
        const char* nombre;
        int posicion;
    } casos[] = {{"Texto", 0}, {"TEXTO", 0}, {"importe", 2}, {"AÑO", 3}, {"año", 3}, {"Ano", -1}, {"", -1}};
    for (const Caso& c : casos) EXPECT_EQ(f.posicion(QString::fromUtf8(c.nombre)), c.posicion) << c.nombre;
    EXPECT_FALSE(FilaLeida().valor(0).isValid());
    EXPECT_EQ(FilaLeida().posicion("Texto"), -1);

    Recordset rs = Recordset::abrirTabla(bd, "Tipos", "");
    rs.editar();
    rs.establecer("Texto", "Otro");
    const FilaLeida editada = rs.filaActual();
    EXPECT_EQ(editada.valor(editada.posicion("Texto")).toString(), "Otro");
    EXPECT_EQ(editada.valor(editada.posicion("Memo")).toString(), "007");
    rs.cancelarEdicion();
    EXPECT_EQ(rs.filaActual().valor(1).toString(), "Muñoz");
}

// The conversions read per column: the logical type of a declared type and
// the dates of the stored form, by the rules of ConversionInt.h.
TEST(Conversion, TipoLogicoYFecha) {
    struct Tipo {
        const char* declarado;
        const char* logico;
    } tipos[] = {
        {"TEXT(40)", "TEXT"},          {"  varchar (10) ", "TEXT"}, {"MEMO TEXT", "MEMO"},
        {"CURRENCY INTEGER", "CURRENCY"}, {"integer", "LONG"},     {"Date", "DATE"},
        {"LONGBINARY", "BLOB"},        {"TEXTO", ""},               {"", ""},
        {"\xc4\xb1nteger", "LONG"},    // "ı" in capitals is "I": the first word in capitals is INTEGER
    };
    for (const Tipo& t : tipos) EXPECT_EQ(conversion::tipoLogico(QString::fromUtf8(t.declarado)), t.logico) << t.declarado;
    EXPECT_EQ(conversion::tamanoDeclarado("TEXT(40)"), 40);
    EXPECT_EQ(conversion::tamanoDeclarado("TEXT( 9)"), 9);
    EXPECT_EQ(conversion::tamanoDeclarado("TEXT"), 0);

    struct Fecha {
        const char* texto;
        QDate fecha;
    } fechas[] = {
        {"2024-02-29", QDate(2024, 2, 29)},     {" 2024-05-10 10:30", QDate(2024, 5, 10)},
        {"2023-02-29", QDate()},                {"31-12-2024", QDate(2024, 12, 31)},
        {"1/2/2024", QDate(2024, 2, 1)},        {"0000-01-01", QDate()},
        {"2024-1-05", QDate()},                 {"", QDate()},
    };
    for (const Fecha& f : fechas) EXPECT_EQ(conversion::leerFecha(QString::fromUtf8(f.texto)), f.fecha) << f.texto;
}

}  // namespace vex::db

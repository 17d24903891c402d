// Fila: a row read from the database answers every reader exactly as the
// same row answers when each value is put into it as the recordset converts
// it (which is how the workers' rows were made before they were read as
// stored).
#include "calc/common/Fila.h"

#include "calc/common/ErrorCalculo.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vex;
using namespace vex::calc;

namespace {

struct Lecturas {
    QString texto, primeraLetra;
    qint64 moneda, entero;
    double doble;
    QDate fecha;
    bool si, enBlanco, esNulo, tiene;
    QVariant valor;
    bool operator==(const Lecturas&) const = default;
};

// A text that is no amount stops the code; both readings must agree on it.
constexpr qint64 kNoEsImporte = std::numeric_limits<qint64>::min();
qint64 monedaOMarca(const Fila& f, const QString& c) {
    try {
        return f.moneda(c).raw();
    } catch (const ErrorCalculo&) {
        return kNoEsImporte;
    }
}

Lecturas leer(const Fila& f, const QString& c) {
    return {f.texto(c),    f.primeraLetra(c), monedaOMarca(f, c), f.entero(c), f.doble(c), f.fecha(c),
            f.si(c),       f.enBlanco(c),     f.esNulo(c),       f.tiene(c),  f.valor(c)};
}

}  // namespace

TEST(Fila, LeidaComoSeGuardaYConvertidaValorAValorDicenLoMismo) {
    vex::prueba::CarpetaPrueba dir;
    db::BaseDatos bd;
    bd.crear(dir.ruta("f.mdb"));
    bd.crearTabla("F", {{"Contador", "COUNTER", 0, false, ""},
                        {"Texto", "TEXT", 20, true, ""},
                        {"Importe", "CURRENCY", 0, true, ""},
                        {"Fecha", "DATE", 0, true, ""},
                        {"Numero", "LONG", 0, true, ""},
                        {"Factor", "DOUBLE", 0, true, ""},
                        {"Marca", "YESNO", 0, true, ""}});
    // Rows of the stored values the workers meet: answers, blanks, Nulls,
    // Spanish amounts typed as text, dates that are no dates.
    const QVariantList filas[] = {
        {"Sí", qlonglong(123456789), "2024-02-29", qlonglong(42), 0.5, "Sí"},
        {"No", qlonglong(-5000), "2023-02-29", qlonglong(-3), 2.0, "No"},
        {" \t ", qlonglong(0), "31-12-2024", qlonglong(0), 0.0, ""},
        {"", "12,5", "", "7", "x", " "},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {"ñu", "1.234,56", "0000-00-00", 1.5, qlonglong(1), "1"},
        {"\xc2\xa0", 25000.0, "2024-05-10 10:30", qlonglong(7), -1.25, "Sí "},
    };
    for (const QVariantList& f : filas)
        bd.ejecutar("INSERT INTO \"F\" (\"Texto\", \"Importe\", \"Fecha\", \"Numero\", \"Factor\", \"Marca\") "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    f);
    // Texts as another program may leave them in a date, a number and an
    // amount, written past the conversion of what is stored: blanks (a blank
    // date is none, a blank number 0), a text that is no date, a date after
    // a blank.
    for (const char* texto : {" \t ", "\xc2\xa0", "abc", " 2024-01-02"})
        bd.ejecutar(QStringLiteral("INSERT INTO \"F\" (\"Fecha\", \"Numero\", \"Importe\") VALUES ('%1', '%1', '%1')")
                        .arg(QString::fromUtf8(texto)));
    const QString sql = "SELECT *, CAST(substr(\"Fecha\", 1, 4) AS INTEGER) AS \"AñoNacimiento\", "
                        "\"Texto\" AS \"Copia\" FROM \"F\" ORDER BY \"Contador\"";
    db::Recordset rs = db::abrirDynaset(bd, sql);
    for (const db::FilaLeida& leida : db::leerFilas(bd, sql)) {
        const Fila deLaBase = Fila::desde(leida);
        Fila puesta;
        for (int i = 0; i < rs.columnas().size(); ++i) puesta.poner(rs.columnas()[i], rs.valor(i));
        for (const QString& c : rs.columnas() + QStringList{"NoEsta", "importe"}) {
            SCOPED_TRACE(QStringLiteral("%1 de la fila %2").arg(c).arg(rs.entero("Contador")).toStdString());
            EXPECT_TRUE(leer(deLaBase, c) == leer(puesta, c));
        }
        // What a pass puts into a read row is read back.
        Fila cambiada = Fila::desde(leida);
        cambiada.poner("tributacionirpf", "I");
        cambiada.poner("TEXTO", "Otro");
        EXPECT_EQ(cambiada.texto("TributacionIRPF"), "I");
        EXPECT_EQ(cambiada.texto("Texto"), "Otro");
        rs.moverSiguiente();
    }
    EXPECT_TRUE(rs.eof());
}

// An amount read as text drops the zeros of its four decimals, and the point
// with them (as the currency type prints it).
TEST(Fila, ImporteComoTexto) {
    struct Caso {
        double importe;
        const char* texto;
    } casos[] = {{100, "100"}, {100.5, "100.5"}, {0, "0"}, {-0.0984, "-0.0984"}, {1000.25, "1000.25"}, {10, "10"}};
    for (const Caso& c : casos) {
        Fila f;
        f.poner("Importe", QVariant::fromValue(Moneda(c.importe)));
        EXPECT_EQ(f.texto("Importe"), c.texto) << c.importe;
    }
}

// An amount kept as text (an import, another tool) is read as the user types
// it; any other text stops the code naming the column and the row, never 0.
TEST(Fila, ImporteGuardadoComoTexto) {
    struct Caso {
        const char* texto;
        double importe;  // NaN: stops the code
    } casos[] = {
        {"30000,00", 30000},   {"1.234,56", 1234.56}, {" -3 ", -3}, {"", 0}, {"  ", 0},
        {"abc", std::nan("")}, {"1,5e3", std::nan("")}, {"12 €", std::nan("")},
    };
    for (const Caso& c : casos) {
        Fila f;
        f.poner("Contador", 7);
        f.poner("Ingresos", QString::fromUtf8(c.texto));
        if (std::isnan(c.importe)) {
            try {
                f.moneda("Ingresos");
                ADD_FAILURE() << c.texto << " se leyó como importe";
            } catch (const ErrorCalculo& e) {
                const QString motivo = QString::fromStdString(e.what());
                EXPECT_TRUE(motivo.contains("Ingresos") && motivo.contains("Contador 7") &&
                            motivo.contains(QString::fromUtf8(c.texto)))
                    << motivo.toStdString();
            }
        } else {
            EXPECT_EQ(f.moneda("Ingresos"), Moneda(c.importe)) << c.texto;
        }
    }
}

// The exchange file's layout without databases: the header bytes, the
// substitution of the lines, how each kind of value is written and read
// back, and the checks that refuse a file that is not whole or not ours.
#include "maintenance/FicheroIntercambio.h"

#include "base/Moneda.h"

#include <QDate>

#include <gtest/gtest.h>

#include <set>

using namespace vex;

namespace vex::intercambio {

TEST(FicheroIntercambio, CabeceraEnWindows1252) {
    // Five plain lines: "[Control]", the identifier of this program and year,
    // the name (Ñ is byte 0xD1 in Windows-1252), an empty note and T = 35.
    const QByteArray esperada("[Control]\r\nIdentificador=..VEX2025..\r\nNombre=MU\xD1OZ GIL ANA\r\nIncidencia=\r\n35\r\n");
    EXPECT_EQ(EscribirCabecera(QStringLiteral("MUÑOZ GIL ANA"), QString()), esperada);
    // The note's line breaks are written as "¬" (0xAC).
    EXPECT_TRUE(EscribirCabecera(QStringLiteral("X"), QStringLiteral("uno\r\ndos")).contains("Incidencia=uno\xAC" "dos\r\n"));
}

TEST(FicheroIntercambio, SustitucionBiyectivaSinSaltosDeLinea) {
    std::set<int> imagenes;
    for (int b = 0; b < 256; ++b) {
        const QByteArray uno(1, static_cast<char>(b));
        const int imagen = static_cast<unsigned char>(EncriptarASC(uno)[0]);
        EXPECT_EQ(DesencriptarASC(EncriptarASC(uno)), uno) << b;
        if (b < 32) {
            EXPECT_EQ(imagen, b) << "los bytes de control no cambian";
        } else {
            EXPECT_GE(imagen, 32) << b;  // so never CR (13) nor LF (10)
            imagenes.insert(imagen);
        }
    }
    EXPECT_EQ(imagenes.size(), 224u) << "32 a 255 sobre sí mismos, sin repetir";
    // It does change the text: a line is not readable as written.
    EXPECT_NE(EncriptarASC("01-ABC"), QByteArray("01-ABC"));
}

TEST(FicheroIntercambio, ValoresIdaYVuelta) {
    const QVariant nulo;
    struct Caso {
        const char* que;
        QVariant valor;
        const char* tipo;
        QString texto;       // as written
        QVariant vuelta;     // as read back; invalid: the column stays unset
    };
    const QVariant moneda0 = QVariant::fromValue(Moneda(0));
    const Caso casos[] = {
        // Spanish form, no thousands separator, no trailing zeros.
        {"importe", QVariant::fromValue(Moneda(1234.5)), "CURRENCY", "1234,5", QVariant::fromValue(Moneda(1234.5))},
        {"céntimo negativo", QVariant::fromValue(Moneda(-0.01)), "CURRENCY", "-0,01", QVariant::fromValue(Moneda(-0.01))},
        {"cuatro decimales", QVariant::fromValue(Moneda::desdeRaw(1)), "CURRENCY", "0,0001", QVariant::fromValue(Moneda::desdeRaw(1))},
        {"cero", moneda0, "CURRENCY", "0", moneda0},
        {"importe nulo vuelve 0", nulo, "CURRENCY", "0", moneda0},
        {"entero", qlonglong(-7), "SHORT", "-7", qlonglong(-7)},
        {"entero nulo", nulo, "LONG", "0", qlonglong(0)},
        {"doble", 2.5, "DOUBLE", "2,5", 2.5},
        {"sí/no", QStringLiteral("Sí"), "YESNO", "Sí", QStringLiteral("Sí")},
        {"fecha", QDate(2024, 3, 5), "DATE", "05/03/2024", QDate(2024, 3, 5)},
        {"fecha nula sigue vacía", nulo, "DATE", "", nulo},
        {"texto nulo", nulo, "TEXT", " ", QStringLiteral(" ")},
        {"texto vacío", QStringLiteral(""), "TEXT", " ", QStringLiteral(" ")},
        {"barra vertical", QStringLiteral("A|B"), "TEXT", "A\\bB", QStringLiteral("A|B")},
        {"barra invertida", QStringLiteral("C:\\b"), "TEXT", "C:\\\\b", QStringLiteral("C:\\b")},
        {"euro", QStringLiteral("5 €"), "TEXT", "5 €", QStringLiteral("5 €")},
        // Ő is not in Windows-1252: it travels as its code.
        {"fuera del juego de caracteres", QStringLiteral("Ő"), "TEXT", "\\u0150", QStringLiteral("Ő")},
        {"memo con saltos y ]:[", QStringLiteral("uno\r\ndos ]:[ tres"), "MEMO", "uno\\r\\ndos ]:[ tres",
         QStringLiteral("uno\r\ndos ]:[ tres")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString tipo = QString::fromLatin1(c.tipo);
        const QString texto = TextoDelValor(c.valor, tipo);
        EXPECT_EQ(texto, c.texto);
        EXPECT_FALSE(texto.contains(u'|') || texto.contains(u'\r') || texto.contains(u'\n'));
        bool legible = false;
        const std::optional<QVariant> v = ValorDelTexto(TipoDeColumna(tipo), texto, tipo, &legible);
        EXPECT_TRUE(legible);
        ASSERT_EQ(v.has_value(), c.vuelta.isValid());
        if (v) {
            EXPECT_EQ(*v, c.vuelta);
        }
    }
    // A number that is no number and a date that is no date make the row
    // unreadable; a blank date is an empty one, left unset.
    const struct {
        TipoCampo tipo;
        const char* texto;
        const char* columna;
        bool legible;
    } ilegibles[] = {
        {TipoCampo::Numero, "12a", "CURRENCY", false},
        {TipoCampo::Fecha, "31/02/2024", "DATE", false},  // no 31st of February
        {TipoCampo::Fecha, "2024-03-05", "DATE", false},  // not day/month/year
        {TipoCampo::Fecha, "ayer", "DATE", false},
        {TipoCampo::Fecha, " ", "DATE", true},
    };
    for (const auto& c : ilegibles) {
        SCOPED_TRACE(c.texto);
        bool legible = !c.legible;
        EXPECT_FALSE(ValorDelTexto(c.tipo, QString::fromUtf8(c.texto), QString::fromLatin1(c.columna), &legible));
        EXPECT_EQ(legible, c.legible);
    }
}

namespace {

// A file of `tablas` field lists (one field, Codigo, each) and the given rows.
QByteArray fichero(int tablas, const QList<QPair<int, QString>>& filas, const char* identificador = kIdentificador) {
    QByteArray f = EscribirCabecera(QStringLiteral("N"), QString(), tablas);
    f.replace(kIdentificador, identificador);
    for (int t = 0; t < tablas; ++t) f += LineaCampos(t, {{TipoCampo::Texto, QStringLiteral("Codigo")}});
    for (const auto& [t, v] : filas) f += LineaFila(t, {v});
    return f;
}

}  // namespace

TEST(FicheroIntercambio, LecturaYRechazos) {
    Contenido c;
    QString error;
    ASSERT_TRUE(LeerContenido(fichero(35, {{0, "ab1"}, {4, "ab1"}}), &c, &error)) << error.toStdString();
    EXPECT_EQ(c.codigo, "ab1");
    EXPECT_EQ(c.campos.size(), 35u);
    ASSERT_EQ(c.filas.size(), 2u);
    EXPECT_EQ(c.filas[1].tabla, 4);
    EXPECT_EQ(c.filas[1].linea, 5 + 35 + 2);
    // Fewer tables than this program has are read as they come.
    ASSERT_TRUE(LeerContenido(fichero(20, {{0, "X"}}), &c, &error));
    EXPECT_EQ(c.cabecera.tablas, 20);

    const QByteArray bueno = fichero(35, {{0, "X"}});
    struct Caso { const char* que; QByteArray bytes; const char* error; };
    const Caso casos[] = {
        {"de otro año", fichero(35, {{0, "X"}}, "..VEX2024.."),
         "El fichero no es un fichero de intercambio de este programa y ejercicio."},
        {"sin cabecera", QByteArray("hola\r\n"), "El fichero no es un fichero de intercambio de este programa y ejercicio."},
        {"termina en las listas de campos", bueno.left(bueno.indexOf(LineaCampos(20, {{TipoCampo::Texto, "Codigo"}}))),
         "El fichero está incompleto: termina dentro de las listas de campos."},
        {"última línea cortada", bueno.chopped(3), "El fichero está incompleto: su última línea está cortada."},
        {"más tablas de las que hay", fichero(36, {{0, "X"}}), "El fichero indica 36 tablas; este programa lee de 1 a 35."},
        {"fila de una tabla que no está", bueno + LineaFila(35, {"X"}), "El fichero está dañado en la línea 42."},
        {"sin el contribuyente", fichero(35, {{3, "X"}}), "El fichero no contiene los datos del contribuyente."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        EXPECT_FALSE(LeerContenido(k.bytes, &c, &error));
        EXPECT_EQ(error, QString::fromUtf8(k.error));
    }
}

}  // namespace vex::intercambio

// The format code of the fields: display, edit form, typing and writing back.
#include "records/FormatoCampo.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace vex;

namespace {
// Small lists of our own, in the shape of the named value lists.
const QString kTitularConHijo = QStringLiteral("****05 |.|Declarante|D-Declarante|Cónyuge|C-Cónyuge|Hijo 1|1-Hijo");
const QString kNumerica = QStringLiteral("120003Uno|1|Dos|2|Tres|3");
}  // namespace

TEST(FormatoCampo, LongitudMaximaYCeros) {
    struct Caso { const char* formato; int longitud; const char* ceros; } casos[] = {
        {"D1102", 14, "00"},   // 11 + 2 + the comma
        {"D1104", 16, "0000"},
        {"S0302", 6, "00"},
        {"A40  ", 40, ""},
        {"F10  ", 10, ""},
        {"n04  ", 4, ""},
        {"N09  ", 9, ""},
        {"M99  ", 0, ""},
        {"LA1  ", 0, ""},
        {"X12  ", -1, ""},     // unknown letter leaves the limit alone
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LongitudMaxima(c.formato), c.longitud) << c.formato;
        EXPECT_EQ(CerosDecimales(c.formato), c.ceros) << c.formato;
    }
}

// What a numeric field holds: as many whole digits as its format, the amount
// taken as the field shows it (rounded at its decimals), and a percentage up
// to 100 whatever its format. Texts hold anything. Each kind at its limit
// and one step past it.
TEST(FormatoCampo, CabeEnCampo) {
    const auto raw = [](std::int64_t r) { return Moneda::desdeRaw(r); };
    struct Caso { const char* formato; const char* columna; Moneda valor; bool cabe; } casos[] = {
        {"D1102", "Ingresos", raw(999999999999900), true},    // 99.999.999.999,99
        {"D1102", "Ingresos", raw(-999999999999900), true},   // the sign takes no digit
        {"D1102", "Ingresos", raw(999999999999950), false},   // 99.999.999.999,995 shows as 100.000.000.000,00
        {"D1102", "Ingresos", Moneda(100000000000LL), false},
        {"D0702", "", raw(99999999900), true},                // 9.999.999,99
        {"D0702", "", Moneda(10000000), false},
        {"S0302", "", raw(9999900), true},                    // 999,99: S counts as D
        {"S0302", "", Moneda(1000), false},
        {"n03  ", "DiasUsoInmueble", raw(9994000), true},     // 999,4 shows as 999
        {"n03  ", "DiasUsoInmueble", Moneda(1000), false},
        {"N04  ", "", Moneda(9999), true},
        {"N04  ", "", Moneda(10000), false},
        {"A09  ", "", Moneda(1000000000000LL), true},
        // Percentages: 100 is the limit, two digits of format or three.
        {"D0202", "PorcentajeParticipacion", Moneda(100), true},   // "% Participación", "% Renta"
        {"D0202", "PorcentajePatrimonio", Moneda(100), true},      // "% Patrimonio"
        {"D0202", "PorcentajeParticipacion", raw(1000049), true},  // 100,0049 shows as 100,00
        {"D0202", "PorcentajeParticipacion", raw(1000050), false}, // 100,005 shows as 100,01
        {"D0202", "PorcentajeParticipacion", raw(1000100), false}, // 100,01
        {"D0202", "PorcentajeParticipacion", Moneda(-100), true},  // the sign is the rules' business
        {"D0202", "PorRen1Acc", Moneda(100), true},                // "Por" and a capital
        {"D0202", "PorRen1Acc", Moneda(101), false},
        {"D0302", "PorcentajeFamiliar", Moneda(100), true},        // holds 999,99 by its format, 100 as a percentage
        {"D0302", "PorcentajeFamiliar", raw(1000100), false},
        {"n02  ", "Discapacidad", Moneda(100), true},              // a degree of disability up to 100
        {"n02  ", "Discapacidad", Moneda(101), false},
        {"D0202", "HijosMadrid", raw(999900), true},               // no percentage: 99,99 as its format
        {"D0202", "HijosMadrid", Moneda(100), false},
        {"D0202", "Portal", Moneda(100), false},                   // "Por" and a small letter: no percentage
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CabeEnCampo(c.formato, QString::fromLatin1(c.columna), c.valor), c.cabe)
            << c.formato << " " << c.columna << " " << c.valor.raw();
}

TEST(FormatoCampo, MostrarValorGuardado) {
    struct Caso { QString tag; QVariant valor; QString texto; } casos[] = {
        {"D1102@", QVariant::fromValue(Moneda(1234.5)), "1.234,50"},
        {"D1104@", QVariant::fromValue(Moneda::desdeRaw(12345)), "1,2345"},
        {"D1102@", QVariant(-0.5), "-0,50"},
        {"D1102@", QVariant(), "0"},                       // Null shows "0"
        {"N09  @", QVariant::fromValue(Moneda(1234567)), "1.234.567"},
        {"n04  @", QVariant::fromValue(Moneda(2024)), "2024"},
        {"n04  @", QVariant(QStringLiteral(" ")), "0"},
        {"A40  @", QVariant(), ""},
        {"A40  @", QVariant(QStringLiteral(" Pérez ")), " Pérez "},
        {"A09  @", QVariant(QStringLiteral(" ")), ""},     // the blank a new row's text holds shows nothing
        {"M99  @", QVariant(QStringLiteral("   ")), ""},
        {"F10  @", QVariant(QDate(2024, 3, 7)), "07-03-2024"},
        {"F10  @", QVariant(QStringLiteral("7/3/2024")), "07-03-2024"},
        {"F05  @", QVariant(QStringLiteral("31-12")), "31-12"},  // day-month stays as typed
        {"F10  @", QVariant(), ""},
        {"LA1  " + kTitularConHijo, QVariant(QStringLiteral("D-Declarante")), "Declarante"},
        {"LA1  " + kTitularConHijo, QVariant(QStringLiteral("DXX")), "Declarante"},  // key length 1
        {"LA1  " + kTitularConHijo, QVariant(QStringLiteral(".")), " "},
        {"LA1  " + kTitularConHijo, QVariant(QStringLiteral("Z")), ""},
        {"LN1  " + kNumerica, QVariant(qint64(2)), "Dos"},
    };
    for (const auto& c : casos) {
        auto t = FicheroToCampo(c.tag, c.valor);
        ASSERT_TRUE(t.has_value()) << c.tag.toStdString();
        EXPECT_EQ(*t, c.texto) << c.tag.toStdString();
    }
    EXPECT_FALSE(FicheroToCampo("X01  @", QVariant(1)).has_value());
}

TEST(FormatoCampo, ReformatearAlEntrarYSalir) {
    struct Caso { const char* tag; const char* texto; ModoFormato modo; const char* esperado; } casos[] = {
        {"D1102@", "1.234,50", ModoFormato::Editar, "1234,50"},   // focus enters
        {"D1102@", "1234,5", ModoFormato::Mostrar, "1.234,50"},   // focus leaves
        {"D1102@", "", ModoFormato::Mostrar, "0,00"},             // an emptied field
        {"D1102@", "  ", ModoFormato::Editar, "0,00"},
        {"D1104@", "", ModoFormato::Mostrar, "0,0000"},
        {"S1102@", "-12,345", ModoFormato::Mostrar, "-12,35"},
        {"N09  @", "1234567", ModoFormato::Mostrar, "1.234.567"},
        {"N09  @", "1.234.567", ModoFormato::Editar, "1234567"},
        {"N09  @", "", ModoFormato::Editar, "0"},
        {"n04  @", "", ModoFormato::Mostrar, ""},                 // n is left alone
        {"F10  @", "1012024", ModoFormato::Editar, "01-01-2024"},
        {"A40  @", " x ", ModoFormato::Mostrar, " x "},
        {"D1102@", "abc", ModoFormato::Mostrar, "abc"},           // pasted junk is kept
        {"D1102@", "-", ModoFormato::Mostrar, "0,00"},            // a sign typed without a number
        {"N09  @", " - ", ModoFormato::Mostrar, "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatearCampo(c.tag, c.texto, c.modo), QString::fromUtf8(c.esperado)) << c.tag << c.texto;
}

TEST(FormatoCampo, CompletarFecha) {
    struct Caso { const char* texto; const char* esperado; } casos[] = {
        {"1012024", "01-01-2024"}, {"3112", "31-12"}, {"311224", "31-12-24"},
        {"31122024", "31-12-2024"}, {"101", "01-01"}, {"10124", "01-01-24"},
        {" 3112 ", "31-12"},                      // trimmed first
        {"31/12/2024", "31/12/2024"}, {"31", "31"}, {"311220245", "311220245"},
        {"31a2", "31a2"}, {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(CompletarFecha(c.texto), c.esperado) << c.texto;
}

TEST(FormatoCampo, EscribirEnLaColumna) {
    auto moneda = [](const std::optional<QVariant>& v) { return v->value<Moneda>(); };
    EXPECT_EQ(moneda(CampoToFichero("D1102@", "1.234,56")), Moneda(1234.56));
    EXPECT_EQ(moneda(CampoToFichero("D1102@", "")), Moneda(0));
    EXPECT_EQ(moneda(CampoToFichero("D1102@", "12x")), Moneda(0));   // only by pasting
    EXPECT_EQ(moneda(CampoToFichero("n04  @", "2024")), Moneda(2024));  // n written as N
    EXPECT_EQ(moneda(CampoToFichero("S0302@", "-3")), Moneda(-3));
    EXPECT_EQ(CampoToFichero("A40  @", " a ")->toString(), " a ");     // untrimmed
    EXPECT_TRUE(CampoToFichero("F10  @", " ")->isNull());
    EXPECT_EQ(CampoToFichero("F10  @", "07-03-2024")->toDate(), QDate(2024, 3, 7));
    EXPECT_EQ(CampoToFichero("F05  @", "31-12")->toString(), "31-12");
    EXPECT_EQ(CampoToFichero("LA1  " + kTitularConHijo, "Cónyuge")->toString(), "C-Cónyuge");
    EXPECT_EQ(CampoToFichero("LA1  " + kTitularConHijo, " Cónyuge ")->toString(), "C-Cónyuge");
    EXPECT_EQ(CampoToFichero("LA1  " + kTitularConHijo, "Otro")->toString(), "");
    EXPECT_EQ(CampoToFichero("LN1  " + kNumerica, "Tres")->toLongLong(), 3);
    EXPECT_EQ(CampoToFichero("LN1  " + kNumerica, "Otro")->toLongLong(), 0);
    EXPECT_FALSE(CampoToFichero("LX1  " + kNumerica, "Uno").has_value());
    EXPECT_FALSE(CampoToFichero("X01  @", "a").has_value());
}

TEST(FormatoCampo, TecleoEnCamposDecimales) {
    struct Caso {
        const char* tag; const char* antes; int cursor; int tecla; int pasa; const char* despues; int cursorDespues;
        bool reemplaza = false;  // the whole text selected, as the focus entry leaves it
    } casos[] = {
        {"D1102@", "", 0, ',', 0, "0,00", 2},          // comma on an empty field
        {"D1104@", "", 0, '.', 0, "0,0000", 2},
        {"D1102@", "12", 2, '.', ',', "12", 2},        // the point is typed as a comma
        {"D1102@", "12,00", 0, ',', 0, "12,00", 3},    // a second comma moves the caret
        {"D1102@", "125,00", 3, '-', 0, "-125,00", 4}, // minus toggles the sign
        {"D1102@", "-125,00", 4, '-', 0, "125,00", 3},
        {"D1102@", "-125,00", 0, '-', 0, "125,00", 0},
        // A minus typed into an emptied field begins a negative amount, as
        // it does over the whole text (it was dropped, and "-150" typed
        // after it stored 150); a comma after it gives the decimals of -0.
        {"D1102@", "", 0, '-', 0, "-", 1},
        {"D1102@", "  ", 2, '-', 0, "-", 1},
        {"D1102@", "-", 1, '-', 0, "", 0},
        {"D1102@", "-", 1, ',', 0, "-0,00", 3},
        {"D1104@", "-", 1, '.', 0, "-0,0000", 3},
        {"D1102@", "1", 1, 'a', 0, "1", 1},
        {"D1102@", "1", 1, '7', '7', "1", 1},
        {"N09  @", "1", 1, '-', 0, "1", 1},            // whole numbers: digits only
        {"n04  @", "1", 1, ',', 0, "1", 1},
        {"n04  @", "1", 1, 8, 8, "1", 1},
        {"LA1  @", "", 0, 'a', 0, "", 0},              // lists only from the drop-down
        {"A40  @", "", 0, 'a', 'a', "", 0},
        {"A40  @", "", 0, 13, 0, "", 0},               // Enter never typed
        {"S1102@", "", 0, 'x', 'x', "", 0},            // S is not filtered
        // Over the whole text the key starts a new value: a minus a negative
        // amount, a comma the decimals of an empty field; a digit passes and
        // takes the selection's place.
        {"D1102@", "0,00", 4, '-', 0, "-", 1, true},
        {"D1102@", "125,00", 6, '-', 0, "-", 1, true},
        {"D1102@", "125,00", 6, ',', 0, "0,00", 2, true},
        {"D1104@", "1,5000", 6, '.', 0, "0,0000", 2, true},
        {"D1102@", "0,00", 4, '3', '3', "0,00", 4, true},
    };
    for (const auto& c : casos) {
        Tecleo t{c.antes, c.cursor, c.reemplaza};
        EXPECT_EQ(CampoKeyPress(c.tag, t, c.tecla), c.pasa) << c.tag << c.antes << char(c.tecla);
        EXPECT_EQ(t.texto, c.despues) << c.tag << c.antes << char(c.tecla);
        EXPECT_EQ(t.cursor, c.cursorDespues) << c.tag << c.antes << char(c.tecla);
    }
    Tecleo t{"", 0};
    EXPECT_EQ(CampoKeyPress("A40  @", t, '-', "N09  "), 0);  // the explicit code wins
    EXPECT_EQ(SoloNumeroDecimal("", ','), 0);
    EXPECT_EQ(SoloNumeroDecimal("1", ','), ',');
    EXPECT_EQ(SoloNumeroDecimal("1,2", ','), 0);
}

// Decimals past the format's left by a digit typed at `tecleada`: the
// typed digit counts by its place, zero included ("1.000" typed into an
// amount wrote "1,000", whose third decimal is the last 0 typed); zeros
// after it are the comma's ("0,00" then 5 at 2 is "0,500") unless a digit
// that is no zero follows them. Other letters carry none.
TEST(FormatoCampo, DecimalesDeMas) {
    const struct Caso { const char* tag; const char* texto; int tecleada; int deMas; } casos[] = {
        {"D0202@", "12,34", 4, 0}, {"D0202@", "12,345", 5, 1}, {"D0202@", "0,500", 2, 0}, {"D0202@", "100,", 2, 0},
        {"D1104@", "1,23456", 6, 1}, {"D1102@", "-1,0001", 6, 2}, {"D1102@", "1234", 3, 0},
        {"S1102@", "1,234", 4, 1}, {"N09  @", "1,234", 4, 0}, {"A09  @", "1,234", 4, 0},
        // The third decimal of an amount or of a two-decimal percentage,
        // the fifth of a four-decimal field: refused though it is a zero.
        {"D1102@", "1,000", 4, 1}, {"D1102@", "2,500", 4, 1}, {"D0202@", "12,340", 5, 1},
        {"D1104@", "1,00000", 6, 1}, {"D1104@", "1,0000", 5, 0},
        // A digit typed among the decimals: the one it pushes past counts.
        {"D1102@", "1,234", 2, 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DecimalesDeMas(c.tag, c.texto, c.tecleada), c.deMas) << c.tag << " " << c.texto << " " << c.tecleada;
}

TEST(FormatoCampo, Listas) {
    const QString parte = kTitularConHijo;
    auto cab = LeerCabeceraLista(parte);
    EXPECT_TRUE(cab.valida);
    EXPECT_TRUE(cab.anchoDelCampo);
    EXPECT_EQ(cab.filas, 5);
    cab = LeerCabeceraLista(kNumerica);
    EXPECT_TRUE(cab.valida);
    EXPECT_EQ(cab.ancho, 1200);
    EXPECT_EQ(cab.filas, 3);
    EXPECT_FALSE(LeerCabeceraLista("@").valida);
    EXPECT_EQ(EtiquetasLista(parte), QStringList({" ", "Declarante", "Cónyuge", "Hijo 1"}));
    EXPECT_EQ(ListaBuscar(EtiquetasLista(parte), "Cónyuge"), 2);
    EXPECT_EQ(ListaBuscar(EtiquetasLista(parte), "cónyuge"), -1);
    EXPECT_EQ(ListaDescripcion("", "D", 1), "");
    EXPECT_EQ(ListaCodigo("", "Declarante"), "");
}

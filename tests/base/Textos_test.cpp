// Text helpers shared by the windows and the writers, and the ANSI bytes.
#include "base/Textos.h"

#include <gtest/gtest.h>

using namespace vex;
using Qt::StringLiterals::operator""_s;

TEST(Recortar, SoloBlancos) {
    EXPECT_EQ(Recortar(u"  a b  "_s), "a b");
    EXPECT_EQ(Recortar(u"\t a \r\n"_s), u"\t a \r\n"_s);  // tabs and line ends stay
    EXPECT_EQ(Recortar(u"   "_s), "");
}

TEST(Ansi, Windows1252) {
    // Latin-1 range as it is, the 0x80-0x9F block from the code page, the rest "?".
    EXPECT_EQ(TextoAAnsi(u"añ€‘’“”–—…Ÿ"_s), QByteArray("a\xF1\x80\x91\x92\x93\x94\x96\x97\x85\x9F"));
    EXPECT_EQ(TextoAAnsi(u"Ωā中"_s), QByteArray("???"));
    EXPECT_EQ(TextoAAnsi(u"😀"_s), QByteArray("??"));  // one "?" per UTF-16 unit
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos.append(static_cast<char>(b));
    EXPECT_EQ(TextoAAnsi(AnsiATexto(todos)), todos);     // every byte goes and comes back
    EXPECT_EQ(AnsiATexto(QByteArray("\x80\xE1")), u"€á"_s);
}

TEST(SepararCadena, Partes) {
    struct Caso { QString texto; QStringList partes; const char* deDonde; } casos[] = {
        {u"a|b|c"_s, {u"a"_s, u"b"_s, u"c"_s}, "plain split"},
        {u"a|b|"_s, {u"a"_s, u"b"_s, u""_s}, "trailing separator gives a last empty part"},
        {u"a||c"_s, {u"a"_s, u""_s, u"c"_s}, "two separators in a row give an empty part"},
        {u"abc"_s, {u"abc"_s}, "no separator: one part"},
        {u"|"_s, {u""_s, u""_s}, "only the separator"},
    };
    for (const auto& c : casos) {
        QStringList partes;
        EXPECT_EQ(SepararCadena(c.texto, u'|', partes), c.partes.size()) << c.deDonde;
        EXPECT_EQ(partes, c.partes) << c.deDonde;
    }
    QStringList partes{u"viejo"_s};
    EXPECT_EQ(SepararCadena(QString(), u'|', partes), 0);
    EXPECT_EQ(partes.size(), 100);  // the empty array keeps its 100 positions
    EXPECT_TRUE(partes.at(0).isEmpty());
}

// A quoted field holds the separator and, doubled, the quote; a quote inside
// an unquoted field is an ordinary character.
TEST(CamposSeparados, CamposEntreComillas) {
    struct Caso { QString linea; QChar separador; QStringList campos; } casos[] = {
        {u"a,\"b, c\",d"_s, u',', {u"a"_s, u"b, c"_s, u"d"_s}},
        {u"\"x \"\"y\"\"\";z"_s, u';', {u"x \"y\""_s, u"z"_s}},
        {u"a,,b,"_s, u',', {u"a"_s, u""_s, u"b"_s, u""_s}},
        {u"pulgada 5\",2"_s, u',', {u"pulgada 5\""_s, u"2"_s}},
    };
    for (const auto& c : casos) EXPECT_EQ(CamposSeparados(c.linea, c.separador), c.campos) << c.linea.toStdString();
}

TEST(ReemplazarTexto, SinDistinguirMayusculasYSinBucle) {
    EXPECT_EQ(ReemplazarTexto(u"Casa, CASA y casa"_s, u"CASA"_s, u"piso"_s), "piso, piso y piso");
    // A letter replaced by itself and another letter: each occurrence doubled once.
    EXPECT_EQ(ReemplazarTexto(u"banana"_s, u"a"_s, u"aa"_s), "baanaanaa");
    EXPECT_EQ(ReemplazarTexto(u"ÑU ñu"_s, u"ñu"_s, u"x"_s), "x x");
    EXPECT_EQ(ReemplazarTexto(u"abc"_s, u""_s, u"x"_s), "abc");  // empty search: unchanged
    EXPECT_EQ(ReemplazarTexto(u"abc"_s, u"b"_s, u""_s), "ac");
}

TEST(QuitarCaracter, CambiaTambienElTextoDelLlamante) {
    QString tel = u"(91) 555-12.34"_s;
    for (const QString& c : {u"("_s, u")"_s, u" "_s, u"-"_s, u"."_s}) QuitarCaracter(tel, c);
    EXPECT_EQ(tel, "915551234");
    QString t = u"aAa"_s;
    EXPECT_EQ(QuitarCaracter(t, u"a"_s), "A");  // letter case matters
    EXPECT_EQ(t, "A");
}

TEST(ExtraerValor, MarcasYSecciones) {
    const QString ini = u"[Uno]\r\nA=1\r\nB=2\r\n[Dos]\r\nC=3\r\n[Tres]\r\nD\r\n"_s;
    const QString fin = u"\r\n["_s;
    // Section header as start marker, CR LF "[" as end marker: that section only.
    EXPECT_EQ(ExtraerValor(ini, u"[Uno]"_s, fin), u"\r\nA=1\r\nB=2"_s);
    EXPECT_EQ(ExtraerValor(ini, u"[Dos]"_s, fin), u"\r\nC=3"_s);   // a single short line
    EXPECT_EQ(ExtraerValor(ini, u"[Tres]"_s, fin), u"\r\nD\r\n"_s);  // last section: to the end
    EXPECT_EQ(ExtraerValor(ini, u"[Cuatro]"_s, fin), "");

    EXPECT_EQ(ExtraerValor(u"<a>  valor  </a>"_s, u"<a>"_s, u"</a>"_s), "valor");
    EXPECT_EQ(ExtraerValor(u"x=1;y=2;"_s, u"y="_s, u""_s), "2;");     // empty end marker: to the end
    EXPECT_EQ(ExtraerValor(u"x=1;y=2"_s, u"y="_s, u";"_s), "2");      // end marker only before: to the end
    EXPECT_EQ(ExtraerValor(u"x=1;x=2;"_s, u"x="_s, u";"_s), "1");      // the first start marker
}

TEST(CodificarURL, BytesAnsi) {
    struct Caso { QString texto; const char* url; const char* deDonde; } casos[] = {
        {u"a b"_s, "a+b", "blank"},
        {u"a&b"_s, "a%26b", "ampersand"},
        {u"a\nb"_s, "a%0Ab", "line feed, leading zero"},
        {u"Az09"_s, "Az09", "ASCII letters and digits stay"},
        {u"ñ€-_.~"_s, "%F1%80%2D%5F%2E%7E", "ANSI bytes, everything else escaped"},
        {u"中"_s, "%3F", "not in the code page: \"?\""},
        {u""_s, "", "empty"},
    };
    for (const auto& c : casos) EXPECT_EQ(CodificarURL(c.texto), QString::fromLatin1(c.url)) << c.deDonde;
}

TEST(TextoABytesPost, UnBytePorCaracter) {
    QByteArray bytes("previo");
    TextoABytesPost(bytes, QString());
    EXPECT_EQ(bytes, "previo");  // empty text: untouched
    TextoABytesPost(bytes, u"a b&ñ"_s);
    EXPECT_EQ(bytes, QByteArray("a+b&\xF1"));
}

TEST(NombreMes, DoceMeses) {
    EXPECT_EQ(NombreMes(1), "Enero");
    EXPECT_EQ(NombreMes(9), "Septiembre");
    EXPECT_EQ(NombreMes(12), "Diciembre");
    EXPECT_EQ(NombreMes(0), "");
    EXPECT_EQ(NombreMes(13), "");
}

TEST(DigitoControl, SepararYUnir) {
    EXPECT_EQ(SepararDigitoControl(u"123456789"_s), "12345678.9");
    EXPECT_EQ(SepararDigitoControl(u"12345678"_s), "12345678");
    EXPECT_EQ(SepararDigitoControl(u""_s), "");
    EXPECT_EQ(UnirDigitoControl(u" 12345678.9 "_s), "123456789");
    EXPECT_EQ(UnirDigitoControl(u"12345678"_s), "12345678");
    EXPECT_EQ(UnirDigitoControl(u"1234.5678"_s), "1234.567");  // the ninth character goes, wherever "." is
    for (const QString& t : {u"123456789"_s, u"X1234567L"_s, u"a b c d e"_s, u"ABCDEFGHI"_s})
        EXPECT_EQ(UnirDigitoControl(SepararDigitoControl(t)), t) << t.toStdString();
}

TEST(BuscarEnLista, RecortadoYSinMayusculas) {
    const QStringList lista{u"Madrid"_s, u" BARCELONA "_s, u"Ávila"_s, u"barcelona"_s};
    EXPECT_EQ(BuscarEnLista(lista, u"barcelona  "_s), 1);
    EXPECT_EQ(BuscarEnLista(lista, u"ávila"_s), 2);
    EXPECT_EQ(BuscarEnLista(lista, u"Sevilla"_s), -1);
    EXPECT_EQ(BuscarEnLista({}, u""_s), -1);
}

namespace {
// Types `tecla` into the field as a text box would after the filter.
QString teclear(CampoTexto& campo, QChar tecla) {
    TeclaImporteConSigno(campo, tecla);
    if (!tecla.isNull() && tecla != QChar(8) && tecla != QChar(27)) {
        campo.texto.insert(campo.cursor, tecla);
        ++campo.cursor;
    }
    return campo.texto;
}
}  // namespace

TEST(TeclaImporteConSigno, FiltroDeImporteConSigno) {
    CampoTexto campo;
    EXPECT_EQ(teclear(campo, u'-'), "");     // empty text: "-" discarded
    EXPECT_EQ(teclear(campo, u','), "");     // empty text: "," discarded
    EXPECT_EQ(teclear(campo, u'1'), "1");
    EXPECT_EQ(teclear(campo, u'2'), "12");
    EXPECT_EQ(teclear(campo, u'-'), "-12");  // typed at the start
    EXPECT_EQ(campo.cursor, 1);
    campo.cursor = 3;
    EXPECT_EQ(teclear(campo, u','), "-12,");
    EXPECT_EQ(teclear(campo, u','), "-12,");  // only one comma
    EXPECT_EQ(teclear(campo, u'5'), "-12,5");
    EXPECT_EQ(teclear(campo, u'-'), "12,5");  // the sign toggles off
    EXPECT_EQ(campo.cursor, 4);
    for (QChar c : {u'a', u'.', u' ', u'+'}) EXPECT_EQ(teclear(campo, c), "12,5");

    for (char16_t c : {u'\b', u'\x1b', u'0', u'9'}) {
        QChar t(c);
        TeclaImporteConSigno(campo, t);
        EXPECT_EQ(t, QChar(c));
    }
    CampoTexto dosSignos{u"-1-2"_s, 4};
    QChar menos(u'-');
    TeclaImporteConSigno(dosSignos, menos);
    EXPECT_TRUE(menos.isNull());
    EXPECT_EQ(dosSignos.texto, "12");
    EXPECT_EQ(dosSignos.cursor, 2);
}

// A quoted text is whole up to 140 characters (a property's address, the
// longest name a screen saves, takes 132) and by its start and length past
// them.
TEST(Textos, CitaDeTexto) {
    EXPECT_EQ(CitaDeTexto(QStringLiteral("PISO")), QStringLiteral("«PISO»"));
    EXPECT_EQ(CitaDeTexto(QString(140, u'A')), u'«' + QString(140, u'A') + u'»');
    EXPECT_EQ(CitaDeTexto(QString(141, u'A')), u'«' + QString(140, u'A') + QStringLiteral("…» (de 141 caracteres)"));
    EXPECT_EQ(CitaDeTexto(QStringLiteral("ABCDEF"), 3), QStringLiteral("«ABC…» (de 6 caracteres)"));
}

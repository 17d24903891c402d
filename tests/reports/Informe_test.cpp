// The report engine without a display: values as fields print them, the
// long date, the pages a report takes and what each page holds, and the
// plain-text and HTML exports.
#include "reports/Exportacion.h"
#include "reports/Informe.h"
#include "reports/Maquetacion.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::informes {

namespace {

Control etiqueta(const QString& nombre, const QString& texto, int x, int y, int ancho = 1000, int alto = 200) {
    Control c;
    c.nombre = nombre;
    c.texto = texto;
    c.x = x;
    c.y = y;
    c.ancho = ancho;
    c.alto = alto;
    return c;
}

Control deClase(ClaseControl clase, int x, int y) {
    Control c = etiqueta({}, {}, x, y);
    c.clase = clase;
    return c;
}

Control campo(const QString& columna, int x, const QString& formato = {}) {
    Control c = etiqueta(columna, {}, x, 0);
    c.clase = ClaseControl::Campo;
    c.columna = columna;
    c.formato = formato;
    return c;
}

// A listing: a header of 1000 twips with the page number and count, a
// detail of 300 per row, a footer of 500.
Informe listado() {
    Informe i;
    i.titulo = QStringLiteral("Listado");
    SeccionInforme& cab = i.seccion(Seccion::CabeceraPagina);
    cab.alto = 1000;
    cab.controles = {etiqueta(QStringLiteral("LbTitulo"), QStringLiteral("Listado"), 0, 0),
                     deClase(ClaseControl::NumeroPagina, 5000, 0), deClase(ClaseControl::TotalPaginas, 6000, 0)};
    i.seccion(Seccion::Detalle).alto = 300;
    i.seccion(Seccion::Detalle).controles = {campo(QStringLiteral("Codigo"), 0),
                                             campo(QStringLiteral("Importe"), 2000, QStringLiteral("#,##0.00;-#,##0.00;#"))};
    i.seccion(Seccion::PiePagina).alto = 500;
    i.seccion(Seccion::PiePagina).controles = {deClase(ClaseControl::Fecha, 0, 100)};
    return i;
}

DatosInforme filas(int n) {
    DatosInforme d;
    d.columnas = {QStringLiteral("Codigo"), QStringLiteral("Importe")};
    for (int k = 1; k <= n; ++k) d.filas.push_back({QStringLiteral("C%1").arg(k), QVariant::fromValue(Moneda(k))});
    return d;
}

}  // namespace

TEST(TextoValor, FormatosDeLosCampos) {
    const QString listado = QStringLiteral("#,##0.00;-#,##0.00;#");
    const struct {
        QVariant valor;
        QString formato;
        QString esperado;
    } casos[] = {
        {QVariant::fromValue(Moneda(1234.5)), listado, QStringLiteral("1.234,50")},
        {QVariant::fromValue(Moneda(-395.5)), listado, QStringLiteral("-395,50")},
        {QVariant::fromValue(Moneda(0)), listado, QString()},  // "#": nothing for zero
        {QVariant::fromValue(Moneda(0)), QStringLiteral("#,##0.00"), QStringLiteral("0,00")},
        {QVariant::fromValue(Moneda(1234.5)), QStringLiteral("0.00"), QStringLiteral("1234,50")},
        {QVariant::fromValue(Moneda(1234567.891)), QStringLiteral("#,##0.00"), QStringLiteral("1.234.567,89")},
        {QVariant::fromValue(Moneda(7.5)), QString(), QStringLiteral("7,50")},
        {QVariant(QDate(2024, 3, 5)), QString(), QStringLiteral("05-03-2024")},
        {QVariant(qlonglong(42)), QString(), QStringLiteral("42")},
        {QVariant(QStringLiteral("D-Declarante")), QString(), QStringLiteral("D-Declarante")},
        {QVariant(), listado, QString()},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoValor(c.valor, c.formato), c.esperado) << c.formato.toStdString();
}

TEST(TextoValor, FechaLargaEnCastellano) {
    EXPECT_EQ(FechaLarga(QDate(2025, 4, 15)), QStringLiteral("martes, 15 de abril de 2025"));
    EXPECT_EQ(FechaLarga(QDate(2024, 12, 1)), QStringLiteral("domingo, 1 de diciembre de 2024"));
    EXPECT_EQ(FechaLarga(QDate()), QString());
}

// A4 is 16838 twips high; less the margins (2 x 300), the header (1000) and
// the footer (500) the body holds 14738 twips: 49 rows of 300. 100 rows take
// 49 + 49 + 2, three pages, each numbered "n" of "3".
TEST(Maquetacion, FilasRepartidasEnPaginasNumeradas) {
    const std::vector<PaginaInforme> p = Maquetar(listado(), filas(100), QDate(2025, 4, 15));
    ASSERT_EQ(p.size(), 3u);
    const QStringList tercera = p[2].textos();
    EXPECT_EQ(tercera.mid(0, 3), (QStringList{QStringLiteral("Listado"), QStringLiteral("3"), QStringLiteral("3")}));
    // Rows 99 and 100 on the third page, in order, then the footer's date.
    EXPECT_EQ(tercera.mid(3), (QStringList{QStringLiteral("C99"), QStringLiteral("99,00"), QStringLiteral("C100"),
                                           QStringLiteral("100,00"), QStringLiteral("martes, 15 de abril de 2025")}));
    EXPECT_TRUE(p[0].textos().contains(QStringLiteral("C49")));
    EXPECT_FALSE(p[0].textos().contains(QStringLiteral("C50")));
    // The footer stands at the foot of the sheet: 16838 - 300 - 500 + 100.
    const auto fecha = std::find_if(p[0].trazos.begin(), p[0].trazos.end(),
                                    [](const Trazo& t) { return t.texto.startsWith(QStringLiteral("martes")); });
    ASSERT_NE(fecha, p[0].trazos.end());
    EXPECT_EQ(fecha->caja.y(), 16138);
}

TEST(Maquetacion, SinFilasUnaPaginaConSuMarco) {
    const std::vector<PaginaInforme> p = Maquetar(listado(), filas(0), QDate(2025, 4, 15));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].textos(), (QStringList{QStringLiteral("Listado"), QStringLiteral("1"), QStringLiteral("1"),
                                          QStringLiteral("martes, 15 de abril de 2025")}));
}

// A section taller than a page goes on over the next, cut between its
// controls: 60 lines of 400 twips in a body of 16238 (no header or footer)
// leave 40 lines on the first page (the 41st would cross the edge) and 20 on
// the second, starting at its top.
TEST(Maquetacion, SeccionLargaSigueEnLaPaginaSiguiente) {
    Informe i;
    for (int k = 0; k < 60; ++k)
        i.seccion(Seccion::CabeceraInforme).controles.push_back(
            etiqueta({}, QStringLiteral("L%1").arg(k), 0, k * 400, 1000, 400));
    const std::vector<PaginaInforme> p = Maquetar(i, {}, QDate(2025, 1, 1));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].textos().size(), 40);
    EXPECT_EQ(p[0].textos().last(), QStringLiteral("L39"));
    ASSERT_EQ(p[1].textos().size(), 20);
    EXPECT_EQ(p[1].trazos.front().texto, QStringLiteral("L40"));
    EXPECT_EQ(p[1].trazos.front().caja.y(), 300);
}

// A row does not start at the foot of a page and go on at the next: it
// moves over whole.
TEST(Maquetacion, FilaQueNoCabeVaEnteraALaSiguiente) {
    Informe i = listado();
    i.seccion(Seccion::Detalle).alto = 5000;
    const std::vector<PaginaInforme> p = Maquetar(i, filas(3), QDate(2025, 1, 1));
    ASSERT_EQ(p.size(), 2u);  // 14738 holds two rows of 5000
    EXPECT_TRUE(p[1].textos().contains(QStringLiteral("C3")));
    EXPECT_FALSE(p[0].textos().contains(QStringLiteral("C3")));
}

// A cell is underlined only when it shows something (a zero shows nothing).
TEST(Maquetacion, SubrayadoSoloConTexto) {
    Informe i;
    Control c = campo(QStringLiteral("Importe"), 0, QStringLiteral("#,##0.00;-#,##0.00;#"));
    c.subrayarConTexto = true;
    i.seccion(Seccion::Detalle).controles = {c};
    DatosInforme d;
    d.columnas = {QStringLiteral("Importe")};
    d.filas = {{QVariant::fromValue(Moneda(0))}, {QVariant::fromValue(Moneda(5))}};
    const std::vector<PaginaInforme> p = Maquetar(i, d, QDate(2025, 1, 1));
    ASSERT_EQ(p[0].trazos.size(), 2u);
    EXPECT_EQ(p[0].trazos[0].texto, QStringLiteral("5,00"));
    EXPECT_EQ(p[0].trazos[1].clase, Trazo::Clase::Linea);
    EXPECT_EQ(p[0].trazos[1].caja.y(), p[0].trazos[0].caja.bottom() + 1);
}

// A box that grows with its text: a note of three lines in a box of one
// takes three lines' height; what stands under it moves down as much, what
// stands beside it stays, and the next row starts as much lower. A short
// note grows nothing.
TEST(Maquetacion, UnaCajaQueCreceEmpujaLoDeDebajo) {
    Informe i;
    Control nota = campo(QStringLiteral("Notas"), 0);
    nota.ancho = 3000;
    nota.ajustar = nota.crecer = true;
    i.seccion(Seccion::Detalle).alto = 500;
    i.seccion(Seccion::Detalle).controles = {nota, etiqueta(QStringLiteral("Lado"), QStringLiteral("al lado"), 4000, 0),
                                             etiqueta(QStringLiteral("Debajo"), QStringLiteral("debajo"), 0, 300)};
    DatosInforme d;
    d.columnas = {QStringLiteral("Notas")};
    d.filas = {{QStringLiteral("uno\r\ndos\ntres")}, {QStringLiteral("corta")}};
    const std::vector<PaginaInforme> p = Maquetar(i, d, QDate(2025, 1, 1));
    ASSERT_EQ(p.size(), 1u);
    const std::vector<Trazo>& t = p[0].trazos;
    ASSERT_EQ(t.size(), 6u);
    const int tres = 3 * AltoLinea(Fuente());
    const int crece = tres - 200;
    EXPECT_EQ(t[0].texto, QStringLiteral("uno\ndos\ntres"));
    EXPECT_EQ(t[0].caja, QRect(300, 300, 3000, tres));
    EXPECT_EQ(t[1].caja.topLeft(), QPoint(4300, 300));           // beside: stays
    EXPECT_EQ(t[2].caja.topLeft(), QPoint(300, 600 + crece));    // under: down as much
    EXPECT_EQ(t[3].texto, QStringLiteral("corta"));
    EXPECT_EQ(t[3].caja, QRect(300, 800 + crece, 3000, 200));    // the next row: 500 + the growth lower
    EXPECT_EQ(t[5].caja.topLeft(), QPoint(300, 1100 + crece));
}

TEST(Exportacion, TextoPlanoPorColumnas) {
    Informe i = listado();
    i.seccion(Seccion::PiePagina).controles.clear();
    const QString texto = TextoPlano(Maquetar(i, filas(2), QDate(2025, 1, 1)));
    // 120 twips a character, the margin of 300 included: the title and the
    // codes at column 2, the page number at 44 (5300 / 120) and the count
    // at 52, the amounts at 19 (2300 / 120).
    const auto hueco = [](int n) { return QString(n, QLatin1Char(' ')); };
    EXPECT_EQ(texto, hueco(2) + QStringLiteral("Listado") + hueco(35) + QStringLiteral("1") + hueco(7) +
                         QStringLiteral("1\r\n") + hueco(2) + QStringLiteral("C1") + hueco(15) +
                         QStringLiteral("1,00\r\n") + hueco(2) + QStringLiteral("C2") + hueco(15) +
                         QStringLiteral("2,00\r\n"));
}

// Captions come from the page header's labels over each field; values are
// escaped.
TEST(Exportacion, HtmlConTablaYTextosEscapados) {
    Informe i = listado();
    i.seccion(Seccion::CabeceraPagina).controles.push_back(etiqueta({}, QStringLiteral("Código"), 0, 700));
    i.seccion(Seccion::CabeceraPagina).controles.push_back(etiqueta({}, QStringLiteral("Importe"), 2000, 700));
    DatosInforme d = filas(1);
    d.filas[0][0] = QStringLiteral("A<B&C");
    const QString html = TextoHtml(i, d, QDate(2025, 1, 1));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Listado</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>Código</th><th>Importe</th></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>A&lt;B&amp;C</td><td>1,00</td></tr>"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<!--MSDBRPT")));
}

}  // namespace vex::informes

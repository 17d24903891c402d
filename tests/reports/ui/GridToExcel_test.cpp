// A grid's visible columns written as a spreadsheet, read back cell by cell
// from the workbook's XML (an .xlsx is a zip archive of XML parts).
#include "reports/ui/GridToExcel.h"

#include "reports/LibroExcelPrueba.h"

#include "base/Colores.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

using namespace vex;

namespace vex::informes {

namespace {

using prueba::CeldaExcel;
using prueba::LibroLeido;
using prueba::leerLibro;
using prueba::leerParte;

// Code, an internal column the grid hides, and an amount.
struct Rejilla {
    QStandardItemModel modelo{2, 3};
    QTableView vista;
    Rejilla() {
        modelo.setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Interno"), QStringLiteral("Importe")});
        modelo.setData(modelo.index(0, 0), QStringLiteral("C001"));
        modelo.setData(modelo.index(1, 0), QStringLiteral("C002"));
        modelo.setData(modelo.index(0, 1), QStringLiteral("x"));
        modelo.setData(modelo.index(1, 1), QStringLiteral("y"));
        modelo.setData(modelo.index(0, 2), 1234.5);
        modelo.setData(modelo.index(1, 2), QStringLiteral("pendiente"));
        vista.setModel(&modelo);
        vista.setColumnHidden(1, true);
    }
};

TEST(GridToExcel, ColumnasVisiblesLeidasCeldaACelda) {
    prueba::CarpetaPrueba c;
    MensajesGuionizados guion;
    Rejilla r;
    QLabel progreso;
    GridToExcel(r.vista, QStringLiteral("listado de códigos"), QStringLiteral("Códigos"), &progreso);
    ASSERT_EQ(guion.abiertos.size(), 1) << "opened with the desktop's program";
    EXPECT_TRUE(guion.abiertos[0].endsWith(QStringLiteral(".xlsx")));
    EXPECT_EQ(progreso.text(), QStringLiteral(" Traspasando ... pendiente"));  // the last value copied

    const LibroLeido libro = leerLibro(guion.abiertos[0], c.ruta(QStringLiteral("xlsx/")));
    EXPECT_EQ(libro.hoja, QStringLiteral("Códigos"));
    const QString colorUno = QStringLiteral("FF%1").arg(colorRgb(Colores().color[0]), 6, 16, QLatin1Char('0')).toUpper();
    const struct {
        const char* celda;
        const char* valor;
        bool texto, negrita, relleno;
    } esperadas[] = {
        {"A1", "LISTADO DE CÓDIGOS", true, true, false},  // the title in upper case, bold
        {"A3", "Código", true, true, true},              // captions bold, filled with colour 1
        {"B3", "Importe", true, true, true},             // the hidden column leaves no column
        {"A4", "C001", true, false, false},
        {"A5", "C002", true, false, false},
        {"B4", "1234.5", false, false, false},           // a number stays a number
        {"B5", "pendiente", true, false, false},
    };
    EXPECT_EQ(libro.celdas.size(), std::size(esperadas));
    for (const auto& e : esperadas) {
        const auto it = libro.celdas.find(QString::fromLatin1(e.celda));
        ASSERT_NE(it, libro.celdas.end()) << e.celda;
        EXPECT_EQ(it->second.valor, QString::fromUtf8(e.valor)) << e.celda;
        EXPECT_EQ(it->second.texto, e.texto) << e.celda;
        EXPECT_EQ(it->second.negrita, e.negrita) << e.celda;
        EXPECT_EQ(it->second.relleno, e.relleno ? colorUno : QString()) << e.celda;
    }
}

// A cell of a sheet holds at most 32.767 characters, and a column is at
// most 255 wide. A longer text is cut so that, with the note that says so,
// it fills the cell exactly; the note is 69 characters long, so 32.698 of
// the text are kept. A character made of two UTF-16 units is never cut in
// half: then one fewer is kept.
TEST(GridToExcel, UnTextoMasLargoQueUnaCeldaSeRecortaConUnaNota) {
    prueba::CarpetaPrueba c;
    MensajesGuionizados guion;
    const QString cara = QString::fromUtf8("\U0001F600");  // two UTF-16 units
    const QString nota = QStringLiteral(" [Texto recortado: tenía %1 caracteres y una celda admite 32.767]");
    const struct {
        const char* celda;
        QString texto;
        QString esperado;
    } casos[] = {
        {"A4", QString(32767, u'x'), QString(32767, u'x')},  // fits exactly
        {"A5", QString(32768, u'x'), QString(32698, u'x') + nota.arg(QStringLiteral("32.768"))},
        {"A6", QString(40000, u'ñ'), QString(32698, u'ñ') + nota.arg(QStringLiteral("40.000"))},
        // "a" and 19.999 faces: unit 32.698 would be the second half of
        // the 16.349th face, so 16.348 are kept.
        {"A7", QStringLiteral("a") + cara.repeated(19999), QStringLiteral("a") + cara.repeated(16348) + nota.arg(QStringLiteral("39.999"))},
        {"A8", QStringLiteral("corto"), QStringLiteral("corto")},
    };
    QStandardItemModel modelo(static_cast<int>(std::size(casos)), 1);
    modelo.setHorizontalHeaderLabels({QStringLiteral("Notas")});
    for (int i = 0; i < modelo.rowCount(); ++i) modelo.setData(modelo.index(i, 0), casos[i].texto);
    QTableView vista;
    vista.setModel(&modelo);
    GridToExcel(vista, QString(), QString());
    ASSERT_EQ(guion.abiertos.size(), 1);
    EXPECT_TRUE(guion.informes.empty());
    const QString carpeta = c.ruta(QStringLiteral("xlsx/"));
    const LibroLeido libro = leerLibro(guion.abiertos[0], carpeta);
    for (const auto& caso : casos) {
        const auto it = libro.celdas.find(QString::fromLatin1(caso.celda));
        ASSERT_NE(it, libro.celdas.end()) << caso.celda;
        EXPECT_EQ(it->second.valor.size(), caso.esperado.size()) << caso.celda;
        EXPECT_TRUE(it->second.valor == caso.esperado) << caso.celda;
    }
    // The column is the widest a sheet takes (255 characters, and the
    // format's padding of less than one).
    QXmlStreamReader x(leerParte(carpeta, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!x.atEnd() && !(x.readNext() == QXmlStreamReader::StartElement && x.name() == u"col")) {}
    const double ancho = x.attributes().value(QLatin1String("width")).toDouble();
    EXPECT_GE(ancho, 255.0);
    EXPECT_LT(ancho, 256.0);
}

TEST(GridToExcel, SinTituloSinFilasYHojaNoValida) {
    prueba::CarpetaPrueba c;
    MensajesGuionizados guion;
    Rejilla r;
    // Without a title row 1 stays empty.
    GridToExcel(r.vista, QString(), QString());
    ASSERT_EQ(guion.abiertos.size(), 1);
    const LibroLeido libro = leerLibro(guion.abiertos[0], c.ruta(QStringLiteral("xlsx/")));
    EXPECT_EQ(libro.celdas.count(QStringLiteral("A1")), 0u);
    EXPECT_EQ(libro.celdas.count(QStringLiteral("A3")), 1u);

    // A name the spreadsheet refuses: reported, nothing opened or left behind.
    GridToExcel(r.vista, QString(), QStringLiteral("a/b"));
    EXPECT_EQ(guion.abiertos.size(), 1);
    ASSERT_EQ(guion.informes.size(), 1u);
    EXPECT_TRUE(guion.informes[0].texto.contains(QStringLiteral("GridToExcel()")));
    EXPECT_EQ(QDir(c.ruta(QStringLiteral("temp"))).entryList({QStringLiteral("Excel-*")}).size(), 1);

    QStandardItemModel vacio(0, 2);
    r.vista.setModel(&vacio);
    GridToExcel(r.vista, QStringLiteral("t"), QString());
    EXPECT_EQ(guion.mostrados.back().texto, QStringLiteral("No hay datos para exportar a excel."));
    EXPECT_EQ(guion.abiertos.size(), 1);
}

}  // namespace

}  // namespace vex::informes

// Printing, saving and previewing a report, offscreen, with a scripted
// printer dialog and message service.
#include "reports/Dibujo.h"
#include "reports/ui/ImpresionInforme.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::informes {

namespace {

Informe listado() {
    Informe i;
    i.titulo = QStringLiteral("Resultado Declaraciones");
    Control titulo;
    titulo.texto = i.titulo;
    titulo.ancho = 4000;
    titulo.alto = 300;
    titulo.fuente.puntos = 12;
    i.seccion(Seccion::CabeceraPagina).controles = {titulo};
    i.seccion(Seccion::CabeceraPagina).alto = 600;
    Control c;
    c.clase = ClaseControl::Campo;
    c.columna = QStringLiteral("Codigo");
    c.ancho = 1000;
    c.alto = 240;
    i.seccion(Seccion::Detalle).controles = {c};
    i.seccion(Seccion::Detalle).alto = 300;
    return i;
}

DatosInforme filas(int n) {
    DatosInforme d;
    d.columnas = {QStringLiteral("Codigo")};
    for (int k = 0; k < n; ++k) d.filas.push_back({QStringLiteral("C%1").arg(k)});
    return d;
}

// The pages of a PDF as its page objects say.
int paginasPdf(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = f.readAll();
    if (!pdf.startsWith("%PDF")) return -1;
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

// The printer dialog of the tests: answers `acepta`; an accepted one prints
// to a PDF file.
struct DialogoGuionizado {
    bool acepta = true;
    QString fichero;
    int veces = 0;
    DialogoGuionizado() {
        ponerDialogoImpresora([this](QPrinter& p, QWidget*) {
            ++veces;
            if (acepta) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(fichero);
            }
            return acepta;
        });
    }
    ~DialogoGuionizado() { ponerDialogoImpresora({}); }
};

}  // namespace

// 60 rows of 300 twips: the body of 16838 - 600 - 600 = 15638 holds 52.
TEST(ImpresionInforme, PdfDeDosPaginasYSinRestosSiFalla) {
    prueba::CarpetaPrueba carpeta;
    const Informe i = listado();
    const QString ruta = carpeta.ruta(QStringLiteral("listado.pdf"));
    QString error;
    ASSERT_TRUE(GrabarPdf(i, Maquetar(i, filas(60), QDate(2025, 1, 1)), ruta, &error)) << error.toStdString();
    EXPECT_EQ(paginasPdf(ruta), 2);

    const QString mal = carpeta.ruta(QStringLiteral("no-existe/listado.pdf"));
    EXPECT_FALSE(GrabarPdf(i, Maquetar(i, filas(1), QDate(2025, 1, 1)), mal, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(mal));
}

TEST(ImpresionInforme, CancelarLaImpresoraNoImprimeNada) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados mensajes;
    DialogoGuionizado dialogo;
    dialogo.fichero = carpeta.ruta(QStringLiteral("papel.pdf"));

    dialogo.acepta = false;
    EXPECT_FALSE(ImprimirInforme(listado(), filas(3)));
    EXPECT_EQ(dialogo.veces, 1);
    EXPECT_FALSE(QFileInfo::exists(dialogo.fichero));
    EXPECT_TRUE(mensajes.mostrados.empty());

    dialogo.acepta = true;
    EXPECT_TRUE(ImprimirInforme(listado(), filas(3)));
    EXPECT_EQ(paginasPdf(dialogo.fichero), 1);
}

// The preview numbers its pages and writes what its tool bar asks for where
// the user chooses; a cancelled chooser writes nothing.
TEST(ImpresionInforme, VistaPreviaExportaYGuarda) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados mensajes;
    VistaPreviaInforme vista(listado(), filas(60));
    EXPECT_EQ(vista.windowTitle(), QStringLiteral("Resultado Declaraciones"));
    EXPECT_EQ(vista.paginas().size(), 2u);
    EXPECT_EQ(vista.findChild<QLabel*>(QStringLiteral("LbPagina"))->text(), QStringLiteral("Página 1 de 2"));

    mensajes.rutas = {carpeta.ruta(QStringLiteral("r.xls")), carpeta.ruta(QStringLiteral("r.doc")),
                      carpeta.ruta(QStringLiteral("r.pdf"))};
    vista.accion(QStringLiteral("Excel"))->trigger();
    vista.accion(QStringLiteral("Word"))->trigger();
    vista.accion(QStringLiteral("Pdf"))->trigger();
    EXPECT_TRUE(QString::fromUtf8(carpeta.leer(QStringLiteral("r.xls"))).contains(QStringLiteral("<td>C59</td>")));
    EXPECT_TRUE(QString::fromUtf8(carpeta.leer(QStringLiteral("r.doc"))).contains(QStringLiteral("C59")));
    EXPECT_EQ(paginasPdf(carpeta.ruta(QStringLiteral("r.pdf"))), 2);

    // An empty queue of paths: the chooser cancelled.
    EXPECT_FALSE(vista.exportar(FormatoExportacion::Excel));
    EXPECT_TRUE(mensajes.mostrados.empty());
}

}  // namespace vex::informes

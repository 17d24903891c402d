// The desktop's PDF viewer found by its association (never started), and PDF
// files handed to the print service through a stand-in that records them.
#include "reports/AyudasPdfExcel.h"

#include "support/CarpetaPrueba.h"
#include "support/EscritorioPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::informes {

namespace {

const QString kSinVisor = QStringLiteral("No existe ninguna aplicación para poder visualizar ficheros PDF.");

TEST(AyudasPdf, ExisteVisorPDF) {
    prueba::CarpetaPrueba c;
    prueba::EscritorioPrueba escritorio(c);
    MensajesGuionizados guion;

    // Without an associated program: told only when asked to.
    EXPECT_EQ(ExisteVisorPDF(QString(), false), QString());
    EXPECT_TRUE(guion.mostrados.empty());
    EXPECT_EQ(ExisteVisorPDF(c.ruta(QStringLiteral("no-esta.pdf")), true), QString());
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, kSinVisor);
    EXPECT_EQ(guion.mostrados[0].titulo, QStringLiteral("Información"));

    const QString visor = escritorio.programa(QStringLiteral("visor"));
    escritorio.entrada(QStringLiteral("visor.desktop"), visor);
    escritorio.predeterminada(QStringLiteral("application/pdf"), QStringLiteral("visor.desktop"));
    EXPECT_EQ(ExisteVisorPDF(QString(), true), visor);
    EXPECT_EQ(ExisteVisorPDF(c.escribir(QStringLiteral("Renta.pdf"), "%PDF-1.4\n"), true), visor);
    EXPECT_EQ(guion.mostrados.size(), 1u);
}

TEST(AyudasPdf, ImprimirPDF) {
    prueba::CarpetaPrueba c;
    prueba::EscritorioPrueba escritorio(c);
    MensajesGuionizados guion;
    const QString a = c.escribir(QStringLiteral("a.pdf"), "%PDF-1.4\n");
    const QString b = c.escribir(QStringLiteral("b.pdf"), "%PDF-1.4\n");
    const QString falta = c.ruta(QStringLiteral("falta.pdf"));
    QStringList enviados;
    QString rechazo;
    const auto impresora = [&](const QString& ruta, QString* motivo) {
        if (!rechazo.isEmpty() && ruta == b) {
            *motivo = rechazo;
            return false;
        }
        enviados << ruta;
        return true;
    };

    // No program for PDF files: nothing printed.
    QStringList rutas{a, falta, b};
    EXPECT_FALSE(ImprimirPDF(rutas, impresora));
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_EQ(guion.mostrados.back().texto, kSinVisor);

    const QString visor = escritorio.programa(QStringLiteral("visor"));
    escritorio.entrada(QStringLiteral("visor.desktop"), visor);
    escritorio.predeterminada(QStringLiteral("application/pdf"), QStringLiteral("visor.desktop"));
    // A missing file is passed over without a word; each file handed over is emptied.
    const auto mostrados = guion.mostrados.size();
    EXPECT_TRUE(ImprimirPDF(rutas, impresora));
    EXPECT_EQ(enviados, QStringList({a, b}));
    EXPECT_EQ(rutas, QStringList({QString(), falta, QString()}));
    EXPECT_EQ(guion.mostrados.size(), mostrados);

    // A refused file stops the printout, says why and stays listed.
    enviados.clear();
    rechazo = QStringLiteral("La cola está detenida.");
    rutas = {a, b};
    EXPECT_FALSE(ImprimirPDF(rutas, impresora));
    EXPECT_EQ(rutas, QStringList({QString(), b}));
    EXPECT_EQ(guion.mostrados.back().texto,
              QStringLiteral("Se ha detectado un error al acceder al visor de PDF.\n\nLa cola está detenida."));
}

// A sheet has 16.384 columns, A to XFD; a value the sheet refuses (here a
// 16.385th column, XFE, its caption in row 3) fails the whole workbook,
// naming the cell, and leaves no file, where it was dropped in silence.
TEST(AyudasExcel, UnaCeldaQueLaHojaRechazaNoDejaLibro) {
    prueba::CarpetaPrueba c;
    TablaExcel t;
    t.columnas.resize(16385);
    for (std::size_t i = 0; i < t.columnas.size(); ++i) t.columnas[i].cabecera = QStringLiteral("C%1").arg(i);
    const QString ruta = c.ruta(QStringLiteral("libro.xlsx"));
    QString motivo;
    EXPECT_FALSE(EscribirLibroExcel(ruta, t, nullptr, &motivo));
    EXPECT_TRUE(motivo.startsWith(QStringLiteral("No se ha podido escribir la celda XFE3 de la hoja: "))) << motivo.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ruta));
    EXPECT_FALSE(QFileInfo::exists(ruta + QStringLiteral(".parcial")));

    // One column fewer fits.
    t.columnas.pop_back();
    EXPECT_TRUE(EscribirLibroExcel(ruta, t, nullptr, &motivo)) << motivo.toStdString();
    EXPECT_TRUE(QFileInfo::exists(ruta));
}

}  // namespace

}  // namespace vex::informes

// The desktop's PDF viewer found by its association (never started), and PDF
// files handed to the print service through a stand-in that records them.
#include "reports/AyudasPdfExcel.h"

#include "reports/LibroExcelPrueba.h"
#include "support/CarpetaPrueba.h"
#include "support/EscritorioPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <limits>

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

// The permission bits of a file; -1 when it is not there.
int modo(const QString& ruta) {
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// The workbook is written beside its name as NAME.xlsx.parcial, readable by
// its owner alone from the moment it is there: while the values are still
// being written (a write killed then leaves it behind) it is 0600 under a
// umask that lets others read what is created (022), where it was made
// 0644 and closed to others only once whole.
TEST(AyudasExcel, ElFicheroParcialEsPrivadoDesdeElPrincipio) {
    prueba::CarpetaPrueba c;
    const mode_t antes = ::umask(022);
    TablaExcel t;
    t.columnas.push_back({QStringLiteral("Código"), {QStringLiteral("C001"), QStringLiteral("C002")}});
    const QString ruta = c.ruta(QStringLiteral("libro.xlsx"));
    const QString parcial = ruta + QStringLiteral(".parcial");
    std::vector<int> modos;
    QString motivo;
    const bool hecho = EscribirLibroExcel(ruta, t, [&](const QString&) { modos.push_back(modo(parcial)); }, &motivo);
    ::umask(antes);
    ASSERT_TRUE(hecho) << motivo.toStdString();
    EXPECT_EQ(modos, (std::vector<int>{0600, 0600}));  // one per value written
    EXPECT_EQ(modo(parcial), -1);
    EXPECT_EQ(modo(ruta), 0600);
}

// What a sheet cannot hold as it stands: a value that is no finite number
// (NaN, the infinities) is written as its text, never as a number no
// spreadsheet reads; a NUL is left out of a text, caption, title or sheet
// name, and what follows it is kept, where the text ended at it.
TEST(AyudasExcel, NoNumerosComoTextoYNulosFuera) {
    prueba::CarpetaPrueba c;
    const QChar nul(u'\0');
    TablaExcel t;
    t.titulo = QStringLiteral("lista") + nul + QStringLiteral("do");
    t.hoja = QStringLiteral("Ho") + nul + QStringLiteral("ja");
    t.columnas.push_back({QStringLiteral("Im") + nul + QStringLiteral("porte"),
                          {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1234.5, QStringLiteral("uno") + nul + QStringLiteral("dos")}});
    const QString ruta = c.ruta(QStringLiteral("libro.xlsx"));
    QString motivo;
    ASSERT_TRUE(EscribirLibroExcel(ruta, t, nullptr, &motivo)) << motivo.toStdString();
    const prueba::LibroLeido libro = prueba::leerLibro(ruta, c.ruta(QStringLiteral("xlsx/")));
    EXPECT_EQ(libro.hoja, QStringLiteral("Hoja"));
    const struct {
        const char* celda;
        const char* valor;
        bool texto;
    } casos[] = {
        {"A1", "LISTADO", true}, {"A3", "Importe", true}, {"A4", "nan", true},  {"A5", "inf", true},
        {"A6", "-inf", true},    {"A7", "1234.5", false}, {"A8", "unodos", true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.celda);
        ASSERT_EQ(libro.celdas.count(QString::fromLatin1(k.celda)), 1u);
        const prueba::CeldaExcel& celda = libro.celdas.at(QString::fromLatin1(k.celda));
        EXPECT_EQ(celda.valor, QString::fromLatin1(k.valor));
        EXPECT_EQ(celda.texto, k.texto);
    }
}

}  // namespace

}  // namespace vex::informes

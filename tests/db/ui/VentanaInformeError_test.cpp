/*
 * Drives the error report window as a user would, finding widgets by object name and clicking its
 * buttons, then reads what was shown or opened from the scripted messages object. The window tests
 * share one sample report and declare the folder, the script and the window in that order, so the
 * window is destroyed first. The last test uses the real window-based message service instead,
 * covering its report callback, a modal question and its filter and address conversions.
 */
#include "db/ui/VentanaInformeError.h"

#include "db/ReportarError.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "platform/ui/MensajesVentana.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::CarpetaPrueba;

namespace {

InformeErrorVentana informePrueba() {
    // These five values are expected in this order in LbMsg0 to LbMsg4; the last holds a CR LF,
    // which must survive into the label.
    DatosInformeError d{"VEX25 - Versión 1.02", "Trabajo", "Form_Activate()", "3265",
                        "Fichero: VEX25.MDB\r\nElemento no encontrado en esta colección."};
    return {MensajeInformeError(d, QString()), QString()};
}

// A missing label yields a marker text, so the comparison fails readably instead of dereferencing
// null.
QString textoDe(const QWidget& w, const char* nombre) {
    const auto* l = w.findChild<QLabel*>(nombre);
    return l ? l->text() : QStringLiteral("<falta>");
}

}  // namespace

TEST(VentanaInformeError, MuestraElInformeYLoEnviaConElComentario) {
    CarpetaPrueba dir;
    // Comes back below as the path of the email's URL.
    ASSERT_TRUE(GrabarIni("Instalacion", "CorreoSoporte", "soporte@example.org"));
    MensajesGuionizados guion;
    VentanaInformeError v(informePrueba());
    EXPECT_EQ(v.windowTitle(), "Información");
    EXPECT_EQ(textoDe(v, "LbMsg0"), "VEX25 - Versión 1.02");
    EXPECT_EQ(textoDe(v, "LbMsg1"), "Trabajo");
    EXPECT_EQ(textoDe(v, "LbMsg2"), "Form_Activate()");
    EXPECT_EQ(textoDe(v, "LbMsg3"), "3265");
    EXPECT_EQ(textoDe(v, "LbMsg4"), "Fichero: VEX25.MDB\r\nElemento no encontrado en esta colección.");
    EXPECT_EQ(textoDe(v, "Lb2"), "Pantalla / Módulo");

    // Without a comment the report ends with "Comentario: ".
    EXPECT_EQ(v.Mensaje(), informePrueba().texto);
    v.findChild<QPlainTextEdit*>("Cmp0")->setPlainText("Estaba grabando un código");
    EXPECT_TRUE(v.Mensaje().endsWith("Comentario: \r\nEstaba grabando un código"));

    // Fax: Error.Txt with the comment, opened for printing.
    v.findChild<QPushButton*>("Cm2")->click();
    const QString ruta = rutas::carpetaTemporal() + "Error.Txt";
    ASSERT_EQ(guion.abiertos.size(), 1);
    EXPECT_EQ(guion.abiertos[0], ruta);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file carries a final CR LF that Mensaje() lacks, and is read as UTF-8 because of the
    // accent.
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).endsWith("Estaba grabando un código\r\n"));

    // Email: a message to support with the report as its body.
    v.findChild<QPushButton*>("Cm1")->click();
    ASSERT_EQ(guion.abiertos.size(), 2);
    // Entry 0 is still the fax's file, so the email is entry 1.
    const QUrl url(guion.abiertos[1]);
    EXPECT_EQ(url.path(), "soporte@example.org");
    // Full decoding turns escaped line breaks and accents back into the plain text of Mensaje().
    EXPECT_EQ(QUrlQuery(url).queryItemValue("body", QUrl::FullyDecoded), v.Mensaje());
}

// Fax with Error.Txt a link to another file of the user: the report is not
// written through it (that file keeps its content, the link stays), nothing
// is opened for printing, and the user is told why, the place named.
TEST(VentanaInformeError, FaxNoEscribeAtravesDeUnEnlace) {
    CarpetaPrueba dir;
    MensajesGuionizados guion;
    const QString informe = rutas::carpetaTemporal() + "Error.Txt";
    const QString otro = dir.escribir("otro.txt", "lo del usuario\n");
    // The link must exist before the click; QFile::link fails if the name is already taken.
    ASSERT_TRUE(QFile::link(otro, informe));
    VentanaInformeError v(informePrueba());
    v.findChild<QPushButton*>("Cm2")->click();
    EXPECT_TRUE(guion.abiertos.isEmpty());
    EXPECT_EQ(dir.leer("otro.txt"), QByteArray("lo del usuario\n"));
    // A regular file put in the link's place would give an empty target here.
    EXPECT_EQ(QFileInfo(informe).symLinkTarget(), otro);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith("El informe de error no se ha grabado en " + informe +
                                                    ": ahí hay un enlace simbólico a " + otro))
        << guion.mostrados[0].texto.toStdString();
}

TEST(VentanaInformeError, LaImagenParpadeaYCancelarCierra) {
    CarpetaPrueba dir;
    MensajesGuionizados guion;
    VentanaInformeError v(informePrueba());
    // A child of a hidden window is never visible, so without this the blink could not be seen.
    v.show();
    auto* imagen = v.findChild<QLabel*>("Im0");
    ASSERT_NE(imagen, nullptr);
    // Either state may come first; the wait only needs it to change.
    const bool antes = imagen->isVisible();
    // Waited for, not slept: a loaded machine may run the blink timer late.
    EXPECT_TRUE(QTest::qWaitFor([&] { return imagen->isVisible() != antes; }, 10000));
    v.findChild<QPushButton*>("Cm0")->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(guion.abiertos.isEmpty());
}

TEST(MensajesVentanaInforme, VentanaDeInformeInstaladaYCajas) {
    MensajesVentana servicio;
    int llamadas = 0;
    servicio.establecerVentanaInforme([&](const InformeErrorVentana& i) {
        ++llamadas;
        EXPECT_EQ(i.texto, "informe");
        return AccionInformeError::Cerrar;
    });
    EXPECT_EQ(servicio.mostrarInformeError({"informe", ""}), AccionInformeError::Cerrar);
    EXPECT_EQ(llamadas, 1);

    // The lock question: the Retry button answers Reintentar.
    QTimer::singleShot(0, [] {
        // Queued before mensaje() is called, this runs inside the box's own event loop; that call
        // returns only once the box is answered.
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->windowTitle(), "Información");
        caja->button(QMessageBox::Retry)->click();
    });
    EXPECT_EQ(servicio.mensaje("Contribuyentes bloqueado(a) en estos momentos.", Botones::ReintentarCancelar,
                               Icono::Pregunta, "Información"),
              Respuesta::Reintentar);

    // Four parts split at the bars make two name and pattern pairs, joined with ";;"; a filter
    // without bars passes unchanged.
    EXPECT_EQ(MensajesVentana::filtroQt("Texto|*.txt|Todos|*.*"), "Texto (*.txt);;Todos (*.*)");
    EXPECT_EQ(MensajesVentana::filtroQt("Bases (*.mdb)"), "Bases (*.mdb)");
    // A plain path becomes a file URL, while text that already has a scheme keeps it.
    EXPECT_EQ(MensajesVentana::direccion("/tmp/qdv/Error.Txt"), QUrl::fromLocalFile("/tmp/qdv/Error.Txt"));
    EXPECT_EQ(MensajesVentana::direccion("mailto:a@b.es").scheme(), "mailto");
    EXPECT_EQ(MensajesVentana::direccion("https://example.org/x").scheme(), "https");
}

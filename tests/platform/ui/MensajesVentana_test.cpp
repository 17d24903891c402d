// The dialogs of the program's message service on the offscreen platform:
// the dates of the file dialogs' list never come out in the machine's
// language ("15 Dec 2024"), whatever its locale; a dialog that asks for a
// line is as wide as its title; a message taller than the screen scrolls.
#include "platform/ui/MensajesVentana.h"

#include "support/TituloVentanaPrueba.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace vex;

TEST(MensajesVentana, FechasDelSelectorDeCarpetasEnCifras) {
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    ASSERT_TRUE(QDir(raiz.path()).mkdir(QStringLiteral("Datos")));
    MensajesVentana mensajes;
    QString fecha;
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        auto* lista = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(lista, nullptr);
        QAbstractItemModel* m = lista->model();
        // The folder's contents are read in the background.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m->rowCount(lista->rootIndex()) > 0; }, 10000));
        if (m->rowCount(lista->rootIndex()) > 0) fecha = m->index(0, 3, lista->rootIndex()).data().toString();
        d->reject();
    });
    EXPECT_EQ(mensajes.elegirCarpeta(QStringLiteral("Carpeta de datos"), raiz.path()), QString());
    EXPECT_TRUE(visto);
    // Day, month and year in figures, then the time: "15/12/2024 09:30".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(fecha).hasMatch())
        << fecha.toStdString();
}

// A short label under a long title: the dialog takes the title's width, not
// the label's, for the frame not to cut the title.
TEST(MensajesVentana, DialogosDeUnaLineaTanAnchosComoSuTitulo) {
    MensajesVentana mensajes;
    const QString titulo = QStringLiteral("Contraseña del certificado de la presentación directa");
    struct Caso { const char* nombre; bool contrasena; };
    for (const Caso& c : {Caso{"texto", false}, Caso{"contraseña", true}}) {
        SCOPED_TRACE(c.nombre);
        int ancho = 0, necesario = 0;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ancho = d->width();
            necesario = prueba::anchoTituloConBotones(*d);
            d->reject();
        });
        bool aceptado = true;
        if (c.contrasena)
            EXPECT_TRUE(mensajes.pedirContrasena(titulo, QStringLiteral("Clave:"), &aceptado).isEmpty());
        else
            EXPECT_TRUE(mensajes.pedirTexto(titulo, QStringLiteral("NIF:"), QString(), &aceptado).isEmpty());
        EXPECT_FALSE(aceptado);
        EXPECT_GT(necesario, 0);
        EXPECT_GE(ancho, necesario);
    }
}

// The warnings of 31 codes shown before the presentation files are made,
// each wrapped over two lines: a plain box would be taller than the screen,
// its «Aceptar» below it. The box fits the screen's free area, buttons
// included, and its text scrolls down to the last code's warning; a short
// text keeps the plain box. With VEX_CAPTURAS set, a picture of the box.
TEST(MensajesVentana, UnTextoMasAltoQueLaPantallaSeDesplaza) {
    MensajesVentana mensajes;
    QStringList avisos;
    for (int i = 1; i <= 31; ++i)
        avisos << QStringLiteral("C%1: ATENCIÓN - En el trabajo pagado por «EMPRESA DE SERVICIOS NÚMERO %1 SA», la "
                                 "retención supera los ingresos íntegros de la fila: revise los importes de esa pantalla "
                                 "antes de generar el fichero de la declaración.")
                      .arg(i, 3, 10, QLatin1Char('0'));
    const struct {
        const char* caso;
        QString texto;
        bool desplaza;
    } casos[] = {{"31 avisos", avisos.join(u'\n'), true}, {"un aviso", avisos.first(), false}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            visto = true;
            const QRect pantalla = caja->screen()->availableGeometry();
            QAbstractButton* aceptar = caja->buttons().value(0);
            ASSERT_NE(aceptar, nullptr);
            EXPECT_EQ(aceptar->text(), QStringLiteral("Aceptar"));
            EXPECT_TRUE(pantalla.contains(caja->frameGeometry())) << caja->frameGeometry().height();
            EXPECT_TRUE(pantalla.contains(QRect(aceptar->mapToGlobal(QPoint(0, 0)), aceptar->size())));
            auto* area = caja->findChild<QScrollArea*>();
            EXPECT_EQ(area != nullptr, k.desplaza);
            if (area) {
                QScrollBar* barra = area->verticalScrollBar();
                EXPECT_GT(barra->maximum(), 0);
                barra->setValue(barra->maximum());
                // The last line is within the area's view once scrolled to the end.
                auto* texto = qobject_cast<QLabel*>(area->widget());
                ASSERT_NE(texto, nullptr);
                EXPECT_TRUE(texto->text().endsWith(avisos.last()));
                EXPECT_EQ(texto->height() - barra->value(), area->viewport()->height());
            }
            if (const char* d = getenv("VEX_CAPTURAS"))
                caja->grab().save(QString::fromLocal8Bit(d) + QStringLiteral("/aviso-%1.png").arg(k.desplaza ? 31 : 1));
            aceptar->click();
        });
        EXPECT_EQ(mensajes.mensaje(k.texto, Botones::Aceptar, Icono::Informacion, QStringLiteral("Aviso")),
                  Respuesta::Aceptar);
        EXPECT_TRUE(visto);
    }
}

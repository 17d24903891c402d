// The dialogs of the program's message service on the offscreen platform:
// the dates of the file dialogs' list never come out in the machine's
// language ("15 Dec 2024"), whatever its locale; a dialog that asks for a
// line is as wide as its title.
#include "platform/ui/MensajesVentana.h"

#include "support/TituloVentanaPrueba.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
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

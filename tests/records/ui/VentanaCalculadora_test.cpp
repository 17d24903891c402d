// The calculator window: typed keys, "Aceptar" and Insert, and the plain
// calculator of the icon menu; the icon pop-up menu's items per screen.
#include "records/ui/MenuIconos.h"
#include "records/ui/VentanaCalculadora.h"

#include "platform/ServicioMensajes.h"
#include "support/MensajesGuionizados.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace vex;

TEST(VentanaCalculadora, TeclasYAceptar) {
    VentanaCalculadora v("7");
    EXPECT_EQ(v.pantalla(), "0,");
    QTest::keyClicks(&v, "12+3");
    EXPECT_EQ(v.pantalla(), "3,");
    EXPECT_TRUE(v.boton(BotonCalculadora::Digito3)->hasFocus() || !v.isVisible());
    QTest::keyClick(&v, Qt::Key_Insert);  // Insert accepts
    EXPECT_EQ(v.valorIntercambio(), "15");
    EXPECT_EQ(v.result(), QDialog::Accepted);

    VentanaCalculadora c("7");
    c.botonCancelar()->click();
    EXPECT_EQ(c.valorIntercambio(), "*");

    // Closed any other way: the field gets its own value back.
    VentanaCalculadora e("7");
    QTest::keyClicks(&e, "9");
    e.reject();
    EXPECT_EQ(e.valorIntercambio(), "7");
}

TEST(VentanaCalculadora, SinCampoNoSeAceptaNada) {
    VentanaCalculadora v;
    EXPECT_FALSE(v.botonAceptar()->isEnabled());
    EXPECT_FALSE(v.boton(BotonCalculadora::Importar)->isEnabled());
    QTest::keyClicks(&v, "5v");
    EXPECT_EQ(v.pantalla(), "5,");
    QTest::keyClick(&v, Qt::Key_Insert);
    EXPECT_EQ(v.result(), 0);  // still open
    EXPECT_EQ(v.valorIntercambio(), "");
}

TEST(VentanaCalculadora, SobreUnCampoQueNoAdmiteNegativos) {
    MensajesGuionizados msg;
    QLineEdit campo("7");
    QString visto;
    QObject::connect(&campo, &QLineEdit::textEdited, [&](const QString& t) { visto = t; });
    // The window is modal: it is driven from a timer once it is open.
    auto conducir = [](const char* teclas) {
        QTimer::singleShot(0, [teclas] {
            auto* v = qobject_cast<VentanaCalculadora*>(QApplication::activeModalWidget());
            ASSERT_NE(v, nullptr);
            QTest::keyClicks(v, teclas);
            v->botonAceptar()->click();
        });
    };
    conducir("-3");
    VentanaCalculadora::abrirSobreCampo(&campo, false);
    EXPECT_EQ(campo.text(), "7");
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, "Este campo no acepta números negativos.");

    conducir("V+5");
    VentanaCalculadora::abrirSobreCampo(&campo, false);
    EXPECT_EQ(campo.text(), "12");
    EXPECT_EQ(visto, "12");
}

TEST(MenuIconos, ElementosPorPantallaYAcciones) {
    MenuIconos m;
    int previaContribuyente = 0, general = 0, duplicados = 0, previas = 0, codigos = 0;
    QString duplicado;
    bool hay = false;
    MenuIconos::Acciones a;
    a.vistaPreviaContribuyente = [&] { ++previaContribuyente; };
    a.vistaGeneralContribuyente = [&] { ++general; };
    a.hayRegistros = [&] { return hay; };
    a.duplicarCodigo = [&](const QString& c) { duplicado = c; };
    a.seleccionarCodigo = [&] { ++codigos; };
    m.ponerAcciones(a);
    m.registrarPantalla("OtrosDatos", [&] { ++previas; }, [&] { ++duplicados; });
    m.registrarPantalla("Trabajo", [&] { ++previas; }, [&] { ++duplicados; });

    m.preparar("EntradaDatos", "A1");
    for (int i : {10, 70, 80, 90}) EXPECT_TRUE(m.elemento(i)->isVisible()) << i;
    for (int i : {95, 97}) EXPECT_FALSE(m.elemento(i)->isVisible()) << i;
    EXPECT_EQ(m.elemento(0)->text(), "  Vista Previa ");
    // The taxpayer screen's preview waits until the menu has closed.
    m.elemento(0)->trigger();
    EXPECT_EQ(previaContribuyente, 0);
    // A loaded machine may run the timer late: wait for it, not for a fixed time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return previaContribuyente == 1; }, 10000));
    m.elegir(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return general == 1; }, 10000));
    // "Duplicar el Código" needs taxpayers.
    m.elegir(90);
    EXPECT_EQ(duplicado, "");
    hay = true;
    m.elegir(90);
    EXPECT_EQ(duplicado, "A1");
    m.elegir(70);
    EXPECT_EQ(codigos, 1);

    m.preparar("OtrosDatos", "A1");
    EXPECT_FALSE(m.elemento(90)->isVisible());
    EXPECT_TRUE(m.elemento(97)->isVisible());
    m.elegir(0);  // the other-data screen has no preview
    EXPECT_EQ(previas, 0);
    m.elegir(97);
    EXPECT_EQ(duplicados, 1);
    m.preparar("Trabajo", "A1");
    m.elegir(0);
    EXPECT_EQ(previas, 1);
}

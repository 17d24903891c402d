// The results windows on the offscreen platform over a household calculated
// with the real workers: the tabs and their lists, the sheets in Spanish
// number format, the comparison with last year, the jumps to the entry
// screens, the summary and the regional deductions.
#include "results/ui/VentanaResultados.h"

#include "base/Colores.h"
#include "results/CargaResultados.h"
#include "results/HojasResultados.h"
#include "results/ResumenTributacion.h"
#include "results/ui/HojaResultadosInt.h"
#include "results/ui/VentanaAutonomicas.h"
#include "results/ui/VentanaResumen.h"
#include "support/MensajesGuionizados.h"
#include "HogarResultados.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace vex;

namespace {

// Calls `f` with the modal window `T` once it is up, then lets the caller go on.
template <class T>
void alAbrirse(std::function<void(T&)> f) {
    auto* reloj = new QTimer;
    QObject::connect(reloj, &QTimer::timeout, [reloj, f] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            reloj->stop();
            reloj->deleteLater();
            f(*w);
        }
    });
    reloj->start(20);
}

}  // namespace

TEST(VentanaResultados, HogarCalculado) {
    prueba::Hogar h;
    MensajesGuionizados guion;
    VentanaResultados v(QStringLiteral("H1"), h.opciones());
    v.show();
    ASSERT_TRUE(v.activar());
    EXPECT_TRUE(guion.mostrados.empty());

    const QStringList rentas = {QStringLiteral("Conjunta"), QStringLiteral("Declarante"), QStringLiteral("Cónyuge")};
    for (int i : {0, 2}) {
        ASSERT_EQ(v.lista(i)->count(), 3) << i;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(v.lista(i)->itemText(k), rentas.at(k));
        EXPECT_TRUE(v.lista(i)->isEnabled());
    }
    EXPECT_EQ(v.lista(1)->count(), 2);  // Declarante, Cónyuge
    EXPECT_EQ(v.pestanaActual(), 0);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("LIQUIDACION de I.R.P.F. -  Ejercicio 2024"));
    EXPECT_EQ(v.etiquetaCodigo()->text(), QStringLiteral(" Código: H1"));
    EXPECT_EQ(v.etiquetaNombre()->text(), QStringLiteral("   MARTINEZ  SOLER  JORDI"));
    EXPECT_FALSE(v.boton(1)->isEnabled());  // no printing was given
    EXPECT_TRUE(v.boton(3)->isEnabled());   // Catalonia has regional deductions

    // The joint return: 30000 and 24000 of wages, each less 2000 of other expenses.
    EXPECT_EQ(v.celdaRenta(9)->text(), QStringLiteral("52.000,00"));
    // Moving through the list with the arrow keys does not redraw; Enter
    // shows the declarant's return: 30000 less 2000.
    QTest::keyClick(v.lista(0), Qt::Key_Down);
    EXPECT_EQ(v.lista(0)->currentIndex(), 1);
    EXPECT_EQ(v.celdaRenta(9)->text(), QStringLiteral("52.000,00"));
    QTest::keyClick(v.lista(0), Qt::Key_Return);
    EXPECT_EQ(v.celdaRenta(9)->text(), QStringLiteral("28.000,00"));
    EXPECT_EQ(v.celdaRenta(5)->text(), QStringLiteral("2.000,00"));
    EXPECT_TRUE(v.celdaRenta(33)->isHidden());
    EXPECT_EQ(v.etiquetaNombre()->text(), QStringLiteral("   MARTINEZ  SOLER  JORDI"));

    // The spouse's wealth sheet: a zero average rate shows only the comma.
    v.lista(1)->setCurrentIndex(1);
    v.presentarDeclaracion(1);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("LIQUIDACION de PATRIMONIO  -  Ejercicio 2024"));
    EXPECT_EQ(v.celdaPatrimonio(51)->text(), QStringLiteral(","));
    EXPECT_EQ(v.celdaPatrimonio(50)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(v.celdaPatrimonio(25)->text(), QString());
    EXPECT_EQ(v.etiquetaNombre()->text(), QStringLiteral("   PUIG VIDAL  MONTSE"));

    // Last year's joint return beside this year's.
    v.presentarComparacion();
    EXPECT_EQ(v.celdaComparacion(20)->text(), QStringLiteral("25.000,00"));
    EXPECT_EQ(v.celdaComparacion(39)->text(), QStringLiteral("1.500,00"));
    EXPECT_FALSE(v.visor()->verticalScrollBar()->isEnabled());
}

TEST(VentanaResultados, SinDeclaracionesNiEjercicioAnterior) {
    prueba::Hogar h(false);
    h.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"FechaNacimiento\" = NULL"));
    MensajesGuionizados guion;
    VentanaResultados v(QStringLiteral("H1"), h.opciones());
    v.show();
    ASSERT_TRUE(v.activar());
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("El contribuyente H1 no tiene fecha de nacimiento."));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v.lista(i)->count(), 0) << i;
        EXPECT_FALSE(v.lista(i)->isEnabled()) << i;
        EXPECT_FALSE(v.pestana(i)->isEnabled()) << i;
    }
    EXPECT_EQ(v.etiquetaNombre()->text().trimmed(), QString());
    EXPECT_EQ(v.celdaRenta(9)->text(), QString());
}

// A jump after which the code cannot be calculated leaves no figure of the
// earlier calculation on show, and the emptied lists stay disabled.
TEST(VentanaResultados, TrasUnSaltoSinDeclaracionesNoQuedanCifras) {
    prueba::Hogar h;
    MensajesGuionizados guion;
    resultados::OpcionesResultados o = h.opciones();
    QVariant nacimiento;  // what the entry screen leaves as the birth date
    o.abrirPantalla = [&](int) {
        h.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"FechaNacimiento\" = ?"), {nacimiento});
    };
    VentanaResultados v(QStringLiteral("H1"), o);
    v.show();
    ASSERT_TRUE(v.activar());
    ASSERT_EQ(v.celdaRenta(9)->text(), QStringLiteral("52.000,00"));
    v.irAPantalla(0);
    EXPECT_EQ(v.celdaRenta(9)->text(), QString());
    EXPECT_EQ(v.etiquetaNombre()->text().trimmed(), QString());
    EXPECT_FALSE(v.lista(0)->isEnabled());
    // Calculable again: the lists fill but stay disabled.
    nacimiento = QStringLiteral("1975-03-02");
    v.irAPantalla(0);
    EXPECT_EQ(v.lista(0)->count(), 3);
    EXPECT_FALSE(v.lista(0)->isEnabled());
}

TEST(VentanaResultados, SinEjercicioAnteriorNoHayComparacion) {
    prueba::Hogar h(false);
    MensajesGuionizados guion;
    VentanaResultados v(QStringLiteral("H1"), h.opciones());
    v.show();
    ASSERT_TRUE(v.activar());
    EXPECT_TRUE(v.lista(0)->isEnabled());
    EXPECT_FALSE(v.lista(2)->isEnabled());
    EXPECT_FALSE(v.pestana(2)->isEnabled());
}

// The headings open their entry screens, as do the wealth sheet's three
// click areas; the code is then calculated and shown again.
TEST(VentanaResultados, SaltosALasPantallas) {
    prueba::Hogar h;
    MensajesGuionizados guion;
    VentanaResultados v(QStringLiteral("H1"), h.opciones());
    v.show();
    ASSERT_TRUE(v.activar());
    struct Caso {
        int apartado;
        int pantalla;
        const char* que;
    } casos[] = {
        {0, 1, "employment income"},   {1, 2, "real estate"},       {2, 3, "movable capital"},
        {4, 7, "imputed income"},      {5, 8, "capital gains"},     {6, 0, "family unit"},
        {7, 9, "base reductions"},     {8, 8, "capital gains"},     {9, 10, "quota deductions"},
        {10, 11, "regional deductions"}, {11, 2, "\"CALCULO DEL IMPUESTO\" opens real estate"},
    };
    for (const Caso& c : casos) {
        h.pantallas.clear();
        QLabel* e = v.hojaRenta()->encabezado(c.apartado);
        ASSERT_NE(e, nullptr) << c.apartado;
        EXPECT_EQ(e->toolTip(), QStringLiteral(" Modificar los Datos "));
        QTest::mouseClick(e, Qt::LeftButton);
        EXPECT_EQ(h.pantallas, std::vector<int>{c.pantalla}) << c.que;
    }
    // After a jump the lists are filled again and the first return shown.
    EXPECT_EQ(v.lista(0)->count(), 3);
    EXPECT_EQ(v.pestanaActual(), 0);
    EXPECT_EQ(v.etiquetaNombre()->text(), QStringLiteral("   MARTINEZ  SOLER  JORDI"));

    // The wealth sheet's click areas: other wealth data, movable capital, real estate.
    struct Area {
        int valor;
        int pantalla;
        const char* ayuda;
    } areas[] = {{12, 12, " Modificar Otros Datos del Patrimonio"},
                 {5, 3, " Modificar Capital Mobiliario"},
                 {1, 2, " Modificar Capital Inmobiliario"}};
    for (const Area& a : areas) {
        h.pantallas.clear();
        QLabel* cel = v.celdaPatrimonio(a.valor);
        EXPECT_EQ(cel->toolTip(), QString::fromUtf8(a.ayuda));
        QTest::mouseClick(cel, Qt::LeftButton);
        EXPECT_EQ(h.pantallas, std::vector<int>{a.pantalla}) << a.ayuda;
    }
    // A right click on the sheet opens the jump menu; a click on the
    // activities heading, the menu of its three kinds.
    QStringList menus;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activePopupWidget()) {
            menus << QString::number(qobject_cast<QMenu*>(m)->actions().size());
            m->close();
        }
    });
    reloj.start(20);
    QContextMenuEvent derecho(QContextMenuEvent::Mouse, QPoint(5, 5), v.celdaRenta(9)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(v.hojaRenta(), &derecho);
    QTest::mouseClick(v.hojaRenta()->encabezado(3), Qt::LeftButton);
    reloj.stop();
    EXPECT_EQ(menus, QStringList({"12", "3"}));

    // The jump menu lists the headings 0 to 10; the activities one has three
    // kinds. A twelfth entry is there but hidden, and takes section 11.
    const QList<QAction*> entradas = v.menuApartados()->actions();
    ASSERT_EQ(entradas.size(), 12);
    EXPECT_EQ(entradas[3]->text(), QStringLiteral("· RENDIMIENTOS DE ACTIVIDADES"));
    ASSERT_NE(entradas[3]->menu(), nullptr);
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(entradas[i]->isVisible()) << i;
    EXPECT_EQ(entradas[11]->text(), QStringLiteral("· OTROS DATOS DEL PATRIMONIO"));
    EXPECT_FALSE(entradas[11]->isVisible());
    h.pantallas.clear();
    entradas[3]->menu()->actions()[1]->trigger();
    entradas[6]->trigger();
    entradas[11]->trigger();
    EXPECT_EQ(h.pantallas, (std::vector<int>{5, 0, 2}));  // modules, the family unit, real estate
}

// "&Resumen": the summary shows every return of the household and stores
// the chosen taxation; the results screen then closes too.
TEST(VentanaResultados, ResumenGuardaLaTributacion) {
    prueba::Hogar h;
    MensajesGuionizados guion;
    VentanaResultados v(QStringLiteral("H1"), h.opciones());
    v.show();
    ASSERT_TRUE(v.activar());
    const resultados::ResultadosCodigo& r = v.sesion().resultados();
    bool visto = false;
    alAbrirse<VentanaResumen>([&](VentanaResumen& s) {
        visto = true;
        // The joint result (item 16 of block 0) and the declarant's (block 1).
        EXPECT_EQ(s.importe(16)->text(), resultados::TextoCelda(r.resumen[0][16]));
        EXPECT_EQ(s.importe(34)->text(), resultados::TextoCelda(r.resumen[1][16]));
        EXPECT_EQ(s.importe(17), nullptr);  // the modality never shows
        // Both taxations calculated: the recommendation as always.
        EXPECT_EQ(s.lineaAconsejable()->text(), QStringLiteral("La tributación más aconsejable es la ..."));
        EXPECT_TRUE(s.boton(3)->isHidden());
        guion.respuestas = {Respuesta::Si};
        s.opcion(1)->setChecked(true);
        s.boton(2)->click();
    });
    v.boton(2)->click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(h.contribuyente.texto(resultados::campo::Tributacion), QStringLiteral("Individual"));
    EXPECT_EQ(h.contribuyente.texto(resultados::campo::EstadoDeclaracion), QStringLiteral("Pendiente"));
    EXPECT_EQ(h.contribuyente.grabados, 1);
}

// "Tributación renta" set to "Conjunta" has only the joint return calculated:
// the summary names the individual one as missing, chooses nothing and
// offers "Calcular ambas"; that calculates both and the summary compares
// them, "Conjunta" put back as it was chosen.
TEST(VentanaResultados, ResumenConUnaTributacionSinCalcular) {
    prueba::Hogar h;
    h.elegirTributacion(QStringLiteral("Conjunta"));
    MensajesGuionizados guion;
    VentanaResultados v(QStringLiteral("H1"), h.opciones());
    v.show();
    ASSERT_TRUE(v.activar());
    ASSERT_EQ(v.lista(0)->count(), 1);  // "Conjunta"
    int vistas = 0;
    std::function<void(VentanaResumen&)> alAbrirResumen = [&](VentanaResumen& s) {
        ++vistas;
        if (vistas == 1) {
            EXPECT_EQ(s.lineaAconsejable()->text(), QStringLiteral("No se ha calculado la tributación individual"));
            EXPECT_FALSE(s.opcion(0)->isChecked());
            EXPECT_FALSE(s.opcion(1)->isChecked());
            EXPECT_FALSE(s.boton(2)->isEnabled());  // "&Aceptar" waits for a choice
            ASSERT_FALSE(s.boton(3)->isHidden());
            alAbrirse<VentanaResumen>(alAbrirResumen);
            s.boton(3)->click();  // "&Calcular ambas"
            return;
        }
        // Both calculated: the usual comparison, the individual returns
        // (5140,12 + 3472,12 to pay) beating the joint one.
        EXPECT_EQ(s.lineaAconsejable()->text(), QStringLiteral("La tributación más aconsejable es la ..."));
        EXPECT_TRUE(s.boton(3)->isHidden());
        EXPECT_TRUE(s.boton(2)->isEnabled());
        EXPECT_TRUE(s.opcion(0)->isChecked() || s.opcion(1)->isChecked());
        s.boton(0)->click();  // "&Salir": nothing stored
    };
    alAbrirse<VentanaResumen>(alAbrirResumen);
    v.boton(2)->click();
    EXPECT_EQ(vistas, 2);
    EXPECT_EQ(v.lista(0)->count(), 3);  // Conjunta, Declarante, Cónyuge
    EXPECT_EQ(h.contribuyente.tributacionesGrabadas, QStringList({QStringLiteral(" "), QStringLiteral("Conjunta")}));
    EXPECT_EQ(h.general.valorEscalar(QStringLiteral("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\"")).toString(),
              QStringLiteral("C-Conjunta"));
    EXPECT_NE(v.result(), QDialog::Accepted);
}

// The wealth tab, as every tab, is a button of the band reached by the
// keyboard: its Alt letter, Ctrl+Tab from the tab before, Space on its focus.
TEST(VentanaResultados, PestanasPorTeclado) {
    prueba::Hogar h;
    MensajesGuionizados guion;
    VentanaResultados v(QStringLiteral("H1"), h.opciones());
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v, 10000));
    ASSERT_TRUE(v.activar());
    EXPECT_TRUE(v.pestana(1)->isVisible());
    EXPECT_TRUE(v.pestana(0)->isChecked());
    QTest::keyClick(&v, Qt::Key_P, Qt::AltModifier);
    // A button's Alt letter clicks it a moment later, as it shows itself pressed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.pestanaActual() == 1; }, 10000));
    EXPECT_TRUE(v.pestana(1)->isChecked());
    EXPECT_EQ(v.windowTitle(), QStringLiteral("LIQUIDACION de PATRIMONIO  -  Ejercicio 2024"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(v.pestanaActual(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(v.pestanaActual(), 0);  // round to the first
    v.pestana(1)->setFocus();
    QTest::keyClick(v.pestana(1), Qt::Key_Space);
    EXPECT_EQ(v.pestanaActual(), 1);
}

TEST(VentanaResumen, PreseleccionYColumnas) {
    prueba::ContribuyenteFalso c;
    // Joint 150 to pay against 100 and 60 (160): the joint return.
    std::vector<resultados::ItemsResumen> filas(3);
    filas[0][16] = Moneda(150);
    filas[1][16] = Moneda(100);
    filas[2][16] = Moneda(60);
    filas[0][17] = filas[1][17] = filas[2][17] = Moneda(1);
    VentanaResumen s(resultados::TextoResumen(filas), c);
    EXPECT_TRUE(s.opcion(0)->isChecked());
    EXPECT_TRUE(s.opcion(0)->font().bold());
    EXPECT_FALSE(s.opcion(1)->font().bold());
    EXPECT_EQ(s.importe(16)->text(), QStringLiteral("150,00"));
    EXPECT_EQ(s.importe(52)->text(), QStringLiteral("60,00"));
    EXPECT_EQ(s.importe(70)->text(), QString());  // "HIJO 1" has no return
    EXPECT_NE(s.importe(106), nullptr);            // five individual columns
    EXPECT_EQ(s.importe(124), nullptr);
    EXPECT_FALSE(s.boton(1)->isEnabled());
}

TEST(VentanaAutonomicas, PaginaDeLaComunidad) {
    resultados::DeclaracionMostrada d;
    d.Autonomicas[199] = Moneda(1234.5);
    d.Autonomicas[210] = Moneda(1234.5);
    VentanaAutonomicas w(8, &d);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Deducciones Autonómicas"));
    EXPECT_EQ(w.titulo()->text(), QStringLiteral("Comunidad Autónoma de Catalunya"));
    EXPECT_EQ(w.celda(199)->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(w.celda(209)->text(), QString());  // "Otras deducciones"
    EXPECT_EQ(w.celda(198), nullptr);            // Castilla y León's page
    VentanaAutonomicas vacia(0, nullptr);
    EXPECT_EQ(vacia.titulo()->text(), QStringLiteral("Comunidad Autónoma de Aragón"));
    EXPECT_EQ(vacia.celda(39)->text(), QString());
}

// Pictures of every tab for a person to look at: written to the folder in
// VEX_CAPTURAS (scripts/screenshots), at the size of a 1366 x 768 screen.
// The wheel over the panel: turned towards the user (a negative turn) it
// scrolls down, away from the user up, stopping at either end.
TEST(VentanaResultados, RuedaDesplazaElPanel) {
    prueba::Hogar h;
    MensajesGuionizados guion;
    VentanaResultados v(QStringLiteral("H1"), h.opciones());
    v.resize(900, 500);  // shorter than the income sheet
    v.show();
    ASSERT_TRUE(v.activar());
    QApplication::processEvents();
    QScrollBar* sb = v.visor()->verticalScrollBar();
    ASSERT_TRUE(sb->isEnabled());
    ASSERT_GT(sb->maximum(), 0);
    const auto rueda = [&](int giro) {
        QWidget* w = v.visor()->viewport();
        QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, giro), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    sb->setValue(0);
    rueda(-120);
    const int bajado = sb->value();
    EXPECT_GT(bajado, 0);
    rueda(120);
    EXPECT_EQ(sb->value(), 0);
    rueda(120);
    EXPECT_EQ(sb->value(), 0);
    for (int i = 0; i < 50; ++i) rueda(-120);
    EXPECT_EQ(sb->value(), sb->maximum());
}

TEST(VentanaResultados, Capturas) {
    prueba::Hogar h;
    MensajesGuionizados guion;
    AsignaColorAPL(1);
    VentanaResultados v(QStringLiteral("H1"), h.opciones());
    v.show();
    ASSERT_TRUE(v.activar());
    // It fits a 1366 x 768 screen, the sheet without a horizontal scroll bar.
    EXPECT_LE(v.width(), 1366);
    EXPECT_LE(v.height(), 768);
    EXPECT_LE(v.minimumSizeHint().height(), 735);
    if (v.screen()->availableGeometry().width() >= 1366) {
        EXPECT_LE(v.hojaRenta()->sizeHint().width(), v.visor()->viewport()->width());
    }
    const QString carpeta = qEnvironmentVariable("VEX_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    const auto guardar = [&](QWidget& w, const char* nombre) {
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre)))) << nombre;
    };
    guardar(v, "resultados-renta.png");
    v.visor()->verticalScrollBar()->setValue(v.visor()->verticalScrollBar()->maximum());
    guardar(v, "resultados-renta-final.png");
    v.presentarDeclaracion(1);
    guardar(v, "resultados-patrimonio.png");
    v.presentarComparacion();
    guardar(v, "resultados-comparacion.png");
    VentanaResumen s(v.sesion().textoResumen(), h.contribuyente);
    s.show();
    guardar(s, "resultados-resumen.png");
    // "Tributación renta" set to the joint return: the individual ones missing.
    VentanaResumen sinIndividual(resultados::TextoResumen({v.sesion().resultados().resumen.at(0)}), h.contribuyente);
    sinIndividual.show();
    guardar(sinIndividual, "resultados-resumen-sin-individual.png");
    VentanaAutonomicas a(v.sesion().paginaAutonomica(), &v.sesion().resultados().declaraciones.at(0));
    a.show();
    guardar(a, "resultados-autonomicas.png");
    VentanaAutonomicas valencia(14, nullptr);
    valencia.show();
    guardar(valencia, "resultados-autonomicas-valencia.png");
}

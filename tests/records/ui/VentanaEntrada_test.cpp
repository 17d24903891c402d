// The entry-screen window on the offscreen platform: typing, Enter, the
// drop-down, Esc with unsaved changes, shortcuts, tabs.
#include "records/ui/VentanaEntrada.h"

#include "records/FilasMemoria.h"
#include "records/ui/CamposVentana.h"

#include "base/Moneda.h"
#include "platform/ServicioMensajes.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace vex;
using vex::prueba::FilasMemoria;

namespace {

const QString kTitular = QStringLiteral("****05 |.|Declarante|D-Declarante|Cónyuge|C-Cónyuge");

class Ventana : public ::testing::Test {
protected:
    void SetUp() override {
        rows.cols << "Perceptor";
        rows.agregar("uno", 1);
        rows.agregar("dos", 2);
        for (auto& f : rows.filas) f["Perceptor"] = "D-Declarante";
        m.definirCampo(0, 0, "Codigo", "A09  ", "@");
        m.definirCampo(1, 1, "Descripcion", "A40  ", "@");
        m.definirCampo(2, 2, "Importe", "D1102", "@");
        m.definirCampo(3, 3, "Perceptor", "LA1  ", kTitular);
        m.definirCampo(4, 4, "Fecha", "F10  ", "@");
        m.ponerTitulo("Prueba - Registros");
        c.ponerTextoPaso("1");
        v = std::make_unique<VentanaEntrada>(
            m, c, std::vector<VentanaEntrada::Etiqueta>{{1, "Descripción"}, {2, "Importe"}, {3, "Perceptor"}});
        v->resize(900, 600);
        v->show();
        QApplication::setActiveWindow(v.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(v.get(), 10000));
        ASSERT_TRUE(v->mostrarInicial(""));
    }
    QLineEdit* campo(int i) { return v->campo(i); }
    void enfocar(int i) {
        campo(i)->setFocus();
        QApplication::processEvents();
    }

    MensajesGuionizados msg;
    FilasMemoria rows;
    ModeloPantalla m{"Prueba"};
    CicloRegistro c{m, &rows, "ABC"};
    std::unique_ptr<VentanaEntrada> v;
};

}  // namespace

TEST_F(Ventana, TecleoIntroYFormatoDeImportes) {
    EXPECT_EQ(v->windowTitle(), "Prueba - Registros (2)");
    EXPECT_EQ(campo(1)->text(), "uno");
    EXPECT_EQ(campo(3)->text(), "Declarante");
    enfocar(2);
    EXPECT_EQ(campo(2)->text(), "1,00");                       // edit form
    QTest::keyClicks(campo(2), "1234.5");                      // the point is typed as a comma
    EXPECT_EQ(campo(2)->text(), "1234,5");
    QTest::keyClick(campo(2), Qt::Key_Return);
    EXPECT_TRUE(campo(3)->hasFocus());                         // Enter moves on
    EXPECT_EQ(campo(2)->text(), "1.234,50");
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_FALSE(v->lista()->isVisible());                     // entering a list field opens no list

    QTest::keyClick(campo(3), Qt::Key_Up);
    EXPECT_TRUE(campo(2)->hasFocus());
    QTest::keyClicks(campo(2), "x");                           // letters never reach a D field
    EXPECT_EQ(campo(2)->text(), "1234,50");
    QTest::keyClick(campo(2), Qt::Key_G, Qt::ControlModifier);  // save
    EXPECT_EQ(rows.filas[0]["Importe"].value<Moneda>(), Moneda(1234.5));
    EXPECT_FALSE(m.sinGrabar());
    EXPECT_TRUE(v->avisoActualizandoVisible());
}

TEST_F(Ventana, ListaDesplegable) {
    enfocar(3);
    ASSERT_FALSE(v->lista()->isVisible());
    QTest::keyClick(campo(3), Qt::Key_Down);                    // Down opens it and moves into it
    ASSERT_TRUE(v->lista()->isVisible());
    EXPECT_EQ(v->lista()->currentRow(), 1);
    EXPECT_TRUE(v->lista()->hasFocus());
    QTest::keyClick(v->lista(), Qt::Key_Down);
    QTest::keyClick(v->lista(), Qt::Key_Return);
    EXPECT_EQ(campo(3)->text(), "Cónyuge");
    EXPECT_TRUE(campo(4)->hasFocus());
    EXPECT_FALSE(v->lista()->isVisible());
    EXPECT_TRUE(m.sinGrabar());
    QTest::keyClick(campo(4), Qt::Key_F7);                      // next row saves first
    EXPECT_EQ(rows.filas[0]["Perceptor"].toString(), "C-Cónyuge");
    EXPECT_EQ(campo(1)->text(), "dos");
    // Letters typed into a list field are refused.
    enfocar(3);
    QTest::keyClicks(campo(3), "zz");
    EXPECT_EQ(campo(3)->text(), "Declarante");
}

// The window's point over an item of its drop-down (the item's centre).
QPoint puntoDeItem(QWidget* ventana, QListWidget* lista, int fila) {
    return lista->viewport()->mapTo(ventana, lista->visualItemRect(lista->item(fila)).center());
}

// A single click on an item takes it and closes the list, and the focus
// moves on, as the double-click does; the row is to be saved. A
// double-click takes it once and moves on too. Clicks go through the
// window, as the window system delivers them.
TEST_F(Ventana, ListaConUnClic) {
    QWindow* w = v->windowHandle();
    const QPoint enCampo = campo(3)->mapTo(v.get(), QPoint(5, campo(3)->height() / 2));
    QTest::mouseClick(w, Qt::LeftButton, {}, enCampo);         // a click on the field opens its list
    ASSERT_TRUE(v->lista()->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, {}, puntoDeItem(v.get(), v->lista(), 2));
    EXPECT_EQ(campo(3)->text(), "Cónyuge");
    EXPECT_FALSE(v->lista()->isVisible());
    EXPECT_TRUE(campo(4)->hasFocus());
    EXPECT_TRUE(m.sinGrabar());

    QTest::mouseClick(w, Qt::LeftButton, {}, enCampo);
    ASSERT_TRUE(v->lista()->isVisible());
    QTest::mouseDClick(w, Qt::LeftButton, {}, puntoDeItem(v.get(), v->lista(), 1));
    EXPECT_EQ(campo(3)->text(), "Declarante");
    EXPECT_FALSE(v->lista()->isVisible());
    EXPECT_TRUE(campo(4)->hasFocus());
    QTest::keyClick(campo(4), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(rows.filas[0]["Perceptor"].toString(), "D-Declarante");
}

// The second click of a double-click whose first click took an item and
// closed the list reaches nothing beneath: neither the field the list
// covered (which takes no focus) nor the next field's list opened there
// (whose double-click would take an item of it). A later click reaches the
// field. Clicks go through the window, as the window system delivers them.
TEST(ClicEnLista, ElSegundoClicDeUnDobleNoLlegaDebajo) {
    QWidget ventana;
    ventana.resize(300, 200);
    auto* otro = new QLineEdit(&ventana);
    otro->setGeometry(10, 10, 200, 24);
    auto* debajo = new QLineEdit(&ventana);
    debajo->setGeometry(10, 40, 200, 24);
    QStringList elegidos;
    // Two lists in one place: the field's, and the next field's, which
    // opens as the focus moves on from the first.
    QListWidget* listas[2];
    for (int k = 0; k < 2; ++k) {
        listas[k] = new QListWidget(&ventana);
        listas[k]->setGeometry(10, 34, 200, 100);
        listas[k]->addItems({"a", "b"});
        listas[k]->hide();
    }
    bool conSiguiente = false;
    const auto elegir = [&](int k) {
        elegidos << QString::number(k) + listas[k]->currentItem()->text();
        listas[k]->hide();
        otro->setFocus();
        if (k == 0 && conSiguiente) listas[1]->show();
    };
    for (int k = 0; k < 2; ++k) {
        ElegirConUnClic(listas[k], [&elegir, k] { elegir(k); });
        QObject::connect(listas[k], &QListWidget::itemDoubleClicked, listas[k], [&elegir, k] { elegir(k); });
    }
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana, 10000));
    QWindow* w = ventana.windowHandle();
    listas[0]->show();
    const QPoint sobreA = puntoDeItem(&ventana, listas[0], 0);
    ASSERT_TRUE(debajo->geometry().contains(sobreA));

    QTest::mouseDClick(w, Qt::LeftButton, {}, sobreA);
    EXPECT_EQ(elegidos, QStringList{"0a"});
    EXPECT_TRUE(otro->hasFocus());

    conSiguiente = true;
    listas[0]->show();
    QTest::mouseDClick(w, Qt::LeftButton, {}, sobreA);
    EXPECT_EQ(elegidos, QStringList({"0a", "0a"}));
    EXPECT_TRUE(listas[1]->isVisible());

    listas[1]->hide();
    QTest::mouseClick(w, Qt::LeftButton, {}, sobreA);
    EXPECT_TRUE(debajo->hasFocus());
}

TEST_F(Ventana, EscConCambiosPregunta) {
    enfocar(1);
    QTest::keyClicks(campo(1), " mas");
    QTest::keyClick(campo(1), Qt::Key_Return);
    ASSERT_TRUE(m.sinGrabar());
    msg.respuestas = {Respuesta::Cancelar};
    QTest::keyClick(campo(2), Qt::Key_Escape);
    EXPECT_EQ(msg.mostrados.back().texto, "¿ Grabar antes de Salir ?");
    EXPECT_TRUE(v->isVisible());
    msg.respuestas = {Respuesta::No};
    QTest::keyClick(campo(2), Qt::Key_Escape);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(rows.descripciones(), QStringList({"uno", "dos"}));
    EXPECT_EQ(v->siguientePantalla(), -1);
}

// Esc with the drop-down open closes the list and leaves the screen open, in
// the field or in the list itself; the next Esc asks to save as usual.
TEST_F(Ventana, EscConLaListaAbiertaCierraSoloLaLista) {
    for (const bool desdeLaLista : {false, true}) {
        SCOPED_TRACE(desdeLaLista ? "from the list" : "from the field");
        enfocar(1);
        QTest::keyClicks(campo(1), " mas");
        QTest::keyClick(campo(1), Qt::Key_Return);
        ASSERT_TRUE(m.sinGrabar());
        enfocar(3);
        QWidget* donde = campo(3);
        if (desdeLaLista) {
            QTest::keyClick(campo(3), Qt::Key_Down);
            ASSERT_TRUE(v->lista()->hasFocus());
            donde = v->lista();
        } else {
            QTest::mouseClick(campo(3), Qt::LeftButton);  // opened, the focus stays in the field
            ASSERT_TRUE(campo(3)->hasFocus());
        }
        ASSERT_TRUE(v->lista()->isVisible());
        const auto preguntas = msg.mostrados.size();
        QTest::keyClick(donde, Qt::Key_Escape);
        EXPECT_TRUE(v->isVisible());
        EXPECT_FALSE(v->lista()->isVisible());
        EXPECT_TRUE(campo(3)->hasFocus());
        EXPECT_EQ(msg.mostrados.size(), preguntas);
        msg.respuestas = {Respuesta::Cancelar};
        QTest::keyClick(campo(3), Qt::Key_Escape);
        ASSERT_EQ(msg.mostrados.size(), preguntas + 1);
        EXPECT_EQ(msg.mostrados.back().texto, "¿ Grabar antes de Salir ?");
        EXPECT_TRUE(v->isVisible());
    }
}

TEST_F(Ventana, PestanasYCalcular) {
    QTest::mouseClick(v->pestana(1), Qt::LeftButton);           // its own tab: nothing
    EXPECT_TRUE(v->isVisible());
    QTest::mouseClick(v->pestana(2), Qt::RightButton);          // no browse window: nothing chosen
    EXPECT_TRUE(v->isVisible());
    QTest::mouseClick(v->pestana(2), Qt::LeftButton);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(v->siguientePantalla(), 2);
    EXPECT_EQ(v->claveSiguiente(), "");
}

TEST_F(Ventana, CalcularYNuevo) {
    QTest::keyClick(campo(0), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(rows.filas.size(), 3u);
    EXPECT_EQ(v->windowTitle(), "Prueba - Registros (3)");
    EXPECT_TRUE(campo(0)->hasFocus());
    v->botonOperacion(5)->click();
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(v->siguientePantalla(), 99);
}

// A control whose window nobody opens yet is disabled rather than silent; it
// comes alive once something carries it out.
TEST_F(Ventana, ControlesSinQuienLosAtiendaDeshabilitados) {
    const char* const movimientos[] = {"Primero", "Anterior", "Buscar", "Siguiente", "Ultimo"};
    for (int m = 0; m < 5; ++m) EXPECT_EQ(v->botonMovimiento(m)->text(), movimientos[m]);
    EXPECT_FALSE(v->botonMovimiento(2)->isEnabled());   // no browse window
    EXPECT_FALSE(v->botonOperacion(4)->isEnabled());    // "Ficha": no record card
    EXPECT_FALSE(v->botonOperacion(6)->isEnabled());    // " V.Previa ": no icon menu
    EXPECT_FALSE(v->pestana(14)->isEnabled());          // "AEAT Ver": no fiscal-data menu
    EXPECT_TRUE(v->botonOperacion(5)->isEnabled());     // "Calcular"
    QTest::keyClick(campo(1), Qt::Key_F, Qt::ControlModifier);  // Ctrl+F does nothing either
    EXPECT_EQ(rows.filas.size(), 2u);

    int fichas = 0;
    QObject::connect(v.get(), &VentanaEntrada::imprimirFichaPedida, [&] { ++fichas; });
    EXPECT_TRUE(v->botonOperacion(4)->isEnabled());
    QTest::keyClick(campo(1), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(fichas, 1);
}

// Opened without a size of the opener's, the window takes the whole screen.
TEST_F(Ventana, SinTamanoOcupaLaPantalla) {
    VentanaEntrada otra(m, c, {});
    otra.show();
    QApplication::processEvents();
    EXPECT_TRUE(otra.isMaximized());
    EXPECT_FALSE(v->isMaximized());  // resized by its opener before it showed
}

// What the screen shows is never cut by the typing limit: a percentage of
// 100 (format D0202, typing limit 2 + 2 + 1 = 5) shows "100,00" whole, and
// a third decimal is refused ("12,345" leaves 12,34). A value list's drop-down is as wide
// as its longest entry, even when its header asks for less (1500 twips, 100
// pixels), and stays inside the window.
TEST(VentanaEntradaAnchos, PorcentajeEnteroYEntradaMasLarga) {
    const QString largo = QStringLiteral("Dividendos y demás rdtos. por la partipación en fondos propios");
    MensajesGuionizados msg;
    FilasMemoria rows;
    rows.cols << "Porcentaje" << "Clase";
    rows.agregar("uno", 1);
    rows.filas[0]["Porcentaje"] = QVariant::fromValue(Moneda(100));
    rows.filas[0]["Clase"] = "1";
    ModeloPantalla m{"Prueba"};
    m.definirCampo(0, 0, "Codigo", "A09  ", "@");
    m.definirCampo(1, 1, "Porcentaje", "D0202", "@");
    m.definirCampo(2, 2, "Clase", "LA1  ", "150003Intereses|1|" + largo + "|F");
    CicloRegistro c{m, &rows, "ABC"};
    c.ponerTextoPaso("1");
    VentanaEntrada v(m, c, {{1, "% Participación"}, {2, "Clave renta"}});
    v.resize(900, 600);
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v, 10000));
    ASSERT_TRUE(v.mostrarInicial(""));

    EXPECT_EQ(v.campo(1)->text(), "100,00");
    v.campo(1)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(v.campo(1)->text(), "100,00");  // the edit form, whole too
    v.campo(1)->selectAll();
    QTest::keyClicks(v.campo(1), "12,345");
    EXPECT_EQ(v.campo(1)->text(), "12,34");

    QTest::mouseClick(v.campo(2), Qt::LeftButton);
    ASSERT_TRUE(v.lista()->isVisible());
    EXPECT_GT(v.lista()->width(), v.lista()->fontMetrics().horizontalAdvance(largo));
    EXPECT_LE(v.lista()->geometry().right(), v.width() - 1);
    EXPECT_GE(v.lista()->geometry().left(), 0);
}

// A click never changes an amount: the first click into an amount field that
// is not being edited (its focus came by keyboard or from another field) and
// any click while it holds 0 take its text whole, so 6300 typed replaces it;
// a further click places the caret. A text field entered by keyboard keeps
// its caret where the click puts it.
TEST_F(Ventana, ClicEnUnImporteSeleccionaTodo) {
    enum class Foco { Teclado, OtroCampo };
    enum class Punto { Izquierda, Derecha };
    const struct Caso {
        const char* nombre;
        int indice;
        const char* inicial;  // edit form
        Foco foco;
        std::vector<Punto> clics;
        const char* tecleo;
        const char* esperado;  // edit form after typing
    } casos[] = {
        {"0,00, focus by keyboard, one click", 2, "0,00", Foco::Teclado, {Punto::Izquierda}, "6300", "6300"},
        {"amount, focus by keyboard, one click", 2, "1234,50", Foco::Teclado, {Punto::Derecha}, "6300", "6300"},
        {"amount, click from another field", 2, "1234,50", Foco::OtroCampo, {Punto::Izquierda}, "6300", "6300"},
        {"0,00 clicked twice", 2, "0,00", Foco::Teclado, {Punto::Izquierda, Punto::Izquierda}, "6300", "6300"},
        // The second click puts the caret before the first digit.
        {"amount clicked twice", 2, "1234,50", Foco::Teclado, {Punto::Derecha, Punto::Izquierda}, "6", "61234,50"},
        {"text field, focus by keyboard", 1, "uno", Foco::Teclado, {Punto::Derecha}, "x", "unox"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        enfocar(4);
        if (k.foco == Foco::Teclado) enfocar(k.indice);
        m.ponerTexto(k.indice, QString::fromUtf8(k.inicial));
        QLineEdit* e = campo(k.indice);
        for (Punto p : k.clics) {
            const int x = p == Punto::Izquierda ? 3 : e->width() - 3;
            QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(x, e->height() / 2));
        }
        ASSERT_TRUE(e->hasFocus());
        QTest::keyClicks(e, k.tecleo);
        EXPECT_EQ(e->text(), QString::fromUtf8(k.esperado));
    }
    // The first case once more, through to the row: 6.300,00 is stored.
    enfocar(4);
    enfocar(2);
    m.ponerTexto(2, "0,00");
    QTest::mouseClick(campo(2), Qt::LeftButton, Qt::NoModifier, QPoint(3, campo(2)->height() / 2));
    QTest::keyClicks(campo(2), "6300");
    QTest::keyClick(campo(2), Qt::Key_Return);
    EXPECT_EQ(campo(2)->text(), "6.300,00");
    QTest::keyClick(campo(3), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(rows.filas[0]["Importe"].value<Moneda>(), Moneda(6300));
}

namespace {

// Two list fields one under the other, «1r. Titular» and «2º Titular», and
// a text and an amount below them, over two rows in memory.
struct DosListas {
    DosListas() {
        rows.cols << "Perceptor1" << "Perceptor2";
        rows.agregar("uno", 1);
        rows.agregar("dos", 2);
        for (auto& f : rows.filas) {
            f["Perceptor1"] = "D-Declarante";
            f["Perceptor2"] = ".";
        }
        m.definirCampo(0, 0, "Perceptor1", "LA1  ", kTitular);
        m.definirCampo(1, 1, "Perceptor2", "LA1  ", kTitular);
        m.definirCampo(2, 2, "Descripcion", "A40  ", "@");
        m.definirCampo(3, 3, "Importe", "D1102", "@");
        c.ponerTextoPaso("1");
        v = std::make_unique<VentanaEntrada>(
            m, c, std::vector<VentanaEntrada::Etiqueta>{{0, "1r. Titular"}, {1, "2º Titular"}, {2, "Descripción"}, {3, "Importe"}});
        v->resize(900, 600);
        v->show();
        QApplication::setActiveWindow(v.get());
        if (!QTest::qWaitForWindowActive(v.get(), 10000)) ADD_FAILURE() << "window not active";
        v->mostrarInicial("");
        QApplication::processEvents();
    }
    // A click where the window system puts it, on field `i` or on a point of the window.
    void clic(QPoint enVentana) { QTest::mouseClick(v->windowHandle(), Qt::LeftButton, {}, enVentana); }
    QPoint centro(const QWidget* w) { return w->mapTo(v.get(), w->rect().center()); }
    QPoint enCampo(int i) { return v->campo(i)->mapTo(v.get(), QPoint(6, v->campo(i)->height() / 2)); }
    QListWidget* lista() { return v->lista(); }
    void elegir(int fila) { clic(puntoDeItem(v.get(), lista(), fila)); }

    MensajesGuionizados msg;
    FilasMemoria rows;
    ModeloPantalla m{"Prueba"};
    CicloRegistro c{m, &rows, "ABC"};
    std::unique_ptr<VentanaEntrada> v;
};

}  // namespace

// However the focus reaches a list field, its list stays closed: the focus
// moved on by a pick in the list above (one click), Enter, Tab, the screen
// (a rule, a row shown: pedirFoco), a new row, the next row shown. The click
// aimed at the field below then reaches it, and the row stores only what
// was clicked and typed: «2º Titular» keeps its blank.
TEST(ListaDelCampo, NingunaSeAbrePorSiSola) {
    using Llegar = std::function<void(DosListas&)>;
    const struct Caso {
        const char* nombre;
        Llegar llegar;
        int foco;                // the field the focus reaches
        const char* primero;     // «1r. Titular» then
        const char* segundo = " ";  // «2º Titular», its blank
    } casos[] = {
        {"pick of the list above, one click",
         [](DosListas& d) {
             d.clic(d.enCampo(0));
             d.elegir(2);
         },
         1, "Cónyuge"},
        {"Enter", [](DosListas& d) { QTest::keyClick(d.v->campo(0), Qt::Key_Return); }, 1, "Declarante"},
        {"Tab", [](DosListas& d) { QTest::keyClick(d.v->campo(0), Qt::Key_Tab); }, 1, "Declarante"},
        {"the screen's request", [](DosListas& d) { d.m.pedirFoco(1); }, 1, "Declarante"},
        {"a new row", [](DosListas& d) { QTest::keyClick(d.v->campo(2), Qt::Key_N, Qt::ControlModifier); }, 0, "", ""},
        {"the next row", [](DosListas& d) { QTest::keyClick(d.v->campo(2), Qt::Key_F7); }, 0, "Declarante"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        DosListas d;
        d.v->campo(0)->setFocus();
        QApplication::processEvents();
        ASSERT_FALSE(d.lista()->isVisible());  // a row shown opens none
        k.llegar(d);
        QApplication::processEvents();
        ASSERT_TRUE(d.v->campo(k.foco)->hasFocus());
        EXPECT_FALSE(d.lista()->isVisible());
        EXPECT_EQ(d.m.listaCampo(), -1);
        // The field below, clicked, takes the focus and the text typed.
        d.clic(d.enCampo(2));
        ASSERT_TRUE(d.v->campo(2)->hasFocus());
        QTest::keyClicks(d.v->campo(2), "PISO");
        EXPECT_EQ(d.v->campo(0)->text(), QString::fromUtf8(k.primero));
        EXPECT_EQ(d.v->campo(1)->text(), QString::fromUtf8(k.segundo));
        QTest::keyClick(d.v->campo(2), Qt::Key_G, Qt::ControlModifier);
        const auto guardada = std::find_if(d.rows.filas.begin(), d.rows.filas.end(),
                                           [](const vex::prueba::Fila& f) { return f.at("Descripcion") == "PISO"; });
        ASSERT_NE(guardada, d.rows.filas.end());
        EXPECT_EQ(guardada->at("Perceptor2").toString(), ".");
    }
}

// A list opens when the user opens it: a click on the field or on its
// arrow (the focus staying in the field), Down (which moves into it, as
// Alt+Down, F4 and Space do). A click on the field again, on another field
// or on a button closes it; one click on an item takes it.
// (A click where the open list lies takes the item there: the user opened it.)
TEST(ListaDelCampo, SeAbreConUnClicOUnaTecla) {
    enum class Abrir { ClicCampo, ClicFlecha, Baja, AltBaja, F4, Espacio };
    const struct Caso {
        const char* nombre;
        Abrir abrir;
        bool focoEnLista;
    } casos[] = {
        {"click on the field", Abrir::ClicCampo, false}, {"click on its arrow", Abrir::ClicFlecha, false},
        {"Down", Abrir::Baja, true},                     {"Alt+Down", Abrir::AltBaja, true},
        {"F4", Abrir::F4, true},                         {"Space", Abrir::Espacio, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        DosListas d;
        QLineEdit* titular = d.v->campo(1);
        d.clic(d.enCampo(3));
        if (k.abrir != Abrir::ClicCampo && k.abrir != Abrir::ClicFlecha) {
            titular->setFocus();
            QApplication::processEvents();
        }
        const QList<QToolButton*> flechas = titular->findChildren<QToolButton*>();
        ASSERT_EQ(flechas.size(), 1);
        switch (k.abrir) {
        case Abrir::ClicCampo: d.clic(d.enCampo(1)); break;
        case Abrir::ClicFlecha: d.clic(d.centro(flechas.front())); break;
        case Abrir::Baja: QTest::keyClick(titular, Qt::Key_Down); break;
        case Abrir::AltBaja: QTest::keyClick(titular, Qt::Key_Down, Qt::AltModifier); break;
        case Abrir::F4: QTest::keyClick(titular, Qt::Key_F4); break;
        case Abrir::Espacio: QTest::keyClick(titular, Qt::Key_Space); break;
        }
        ASSERT_TRUE(d.lista()->isVisible());
        EXPECT_EQ(d.m.listaCampo(), 1);
        EXPECT_EQ(d.lista()->hasFocus(), k.focoEnLista);
        EXPECT_EQ(titular->hasFocus(), !k.focoEnLista);
        EXPECT_EQ(titular->text(), " ");
    }

    DosListas d;
    // Clicked again, the field closes its list; so does a click elsewhere.
    d.clic(d.enCampo(1));
    ASSERT_TRUE(d.lista()->isVisible());
    d.clic(d.enCampo(1));
    EXPECT_FALSE(d.lista()->isVisible());
    EXPECT_TRUE(d.v->campo(1)->hasFocus());
    d.clic(d.enCampo(1));
    ASSERT_TRUE(d.lista()->isVisible());
    d.clic(d.enCampo(0));  // the field above, out of the list's way: its own list opens instead
    EXPECT_TRUE(d.v->campo(0)->hasFocus());
    EXPECT_EQ(d.m.listaCampo(), 0);
    EXPECT_EQ(d.v->campo(1)->text(), " ");
    d.clic(d.centro(d.v->botonMovimiento(0)));  // «Primero»: a button, which takes no focus
    EXPECT_FALSE(d.lista()->isVisible());
    // One click takes an item, and the next field's list stays closed.
    d.clic(d.enCampo(0));
    ASSERT_TRUE(d.lista()->isVisible());
    d.elegir(2);
    EXPECT_EQ(d.v->campo(0)->text(), "Cónyuge");
    EXPECT_TRUE(d.v->campo(1)->hasFocus());
    EXPECT_FALSE(d.lista()->isVisible());
    QTest::keyClick(d.v->campo(1), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(d.rows.filas[0]["Perceptor1"].toString(), "C-Cónyuge");
    EXPECT_EQ(d.rows.filas[0]["Perceptor2"].toString(), ".");
}

// A long form scrolled half-way, a list field in the middle of the view and
// the form's first field out of it. A pick in the list, with one click or
// with the keys, leaves the form where it stands, and the focus goes from
// the list's field to the next one without entering any other field on its
// way: the first field, scrolled into view, moved the form under the
// pointer, and the next click took another field's list.
TEST(ListaDelCampo, UnaEleccionNoMueveElFormulario) {
    enum class Elegir { Clic, Teclas };
    constexpr int kCampos = 40, kLista = 20;
    for (const Elegir como : {Elegir::Clic, Elegir::Teclas}) {
        SCOPED_TRACE(como == Elegir::Clic ? "one click" : "Down, Down, Enter");
        MensajesGuionizados msg;
        FilasMemoria rows;
        rows.cols << "Perceptor";
        rows.agregar("uno", 1);
        rows.filas[0]["Perceptor"] = "D-Declarante";
        ModeloPantalla m{"Prueba"};
        std::vector<VentanaEntrada::Etiqueta> etiquetas;
        for (int i = 0; i < kCampos; ++i) {
            if (i == kLista) m.definirCampo(i, i, "Perceptor", "LA1  ", kTitular);
            else m.definirCampo(i, i, "", "A10  ", "@");
            etiquetas.push_back({i, QStringLiteral("Campo %1").arg(i)});
        }
        CicloRegistro c{m, &rows, "ABC"};
        c.ponerTextoPaso("1");
        VentanaEntrada v(m, c, etiquetas);
        v.resize(700, 400);
        v.show();
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v, 10000));
        ASSERT_TRUE(v.mostrarInicial(""));
        QApplication::processEvents();

        QScrollBar* barra = v.areaCampos()->verticalScrollBar();
        QWidget* vista = v.areaCampos()->viewport();
        barra->setValue(v.campo(kLista)->mapTo(v.areaCampos()->widget(), QPoint()).y() - vista->height() / 2);
        QApplication::processEvents();
        const int desplazado = barra->value();
        ASSERT_GT(desplazado, 0);
        ASSERT_LT(v.campo(0)->mapTo(vista, QPoint()).y(), 0);  // the first field out of view

        // The fields the focus enters from here on.
        struct Entradas : QObject {
            std::map<const QObject*, int> veces;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::FocusIn) ++veces[o];
                return false;
            }
        } entradas;
        for (int i = 0; i < kCampos; ++i) v.campo(i)->installEventFilter(&entradas);

        QWindow* w = v.windowHandle();
        const auto enCampo = [&v](int i) { return v.campo(i)->mapTo(&v, QPoint(6, v.campo(i)->height() / 2)); };
        QTest::mouseClick(w, Qt::LeftButton, {}, enCampo(kLista));
        ASSERT_TRUE(v.lista()->isVisible());
        if (como == Elegir::Clic) {
            QTest::mouseClick(w, Qt::LeftButton, {}, puntoDeItem(&v, v.lista(), 2));
        } else {
            QTest::keyClick(v.campo(kLista), Qt::Key_Down);
            ASSERT_TRUE(v.lista()->hasFocus());
            QTest::keyClick(v.lista(), Qt::Key_Down);
            QTest::keyClick(v.lista(), Qt::Key_Return);
        }
        QApplication::processEvents();
        EXPECT_EQ(v.campo(kLista)->text(), "Cónyuge");
        EXPECT_FALSE(v.lista()->isVisible());
        EXPECT_TRUE(v.campo(kLista + 1)->hasFocus());
        EXPECT_EQ(barra->value(), desplazado);
        std::vector<int> entrados;
        for (int i = 0; i < kCampos; ++i)
            if (entradas.veces[v.campo(i)] > 0) entrados.push_back(i);
        EXPECT_EQ(entrados, (std::vector<int>{kLista, kLista + 1}));

        // The next click lands where it is aimed.
        QTest::mouseClick(w, Qt::LeftButton, {}, enCampo(kLista + 2));
        EXPECT_TRUE(v.campo(kLista + 2)->hasFocus());
        EXPECT_EQ(barra->value(), desplazado);
        QTest::keyClick(v.campo(kLista + 2), Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(rows.filas[0]["Perceptor"].toString(), "C-Cónyuge");
    }
}

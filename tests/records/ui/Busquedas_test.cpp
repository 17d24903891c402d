// The finding windows on the offscreen platform: the browse window (sorting
// by a header, the search box, the wheel, Enter and Esc), the pick window of
// the municipalities, the code dialogs' answers, and the overview and
// preview browsers' answers. Each test also grabs the window to a picture,
// as a person would look at it, written to VEX_CAPTURAS when set.
#include "records/ui/CamposVentana.h"
#include "records/ui/DialogosCodigo.h"
#include "records/ui/VentanaBusqueda.h"
#include "records/ui/VentanaSeleccion.h"
#include "records/ui/VentanasVistas.h"

#include "base/Textos.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"
#include "support/TituloVentanaPrueba.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace vex;

namespace {

class VentanasBusqueda : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(general, carpeta, "GEN25.MDB", BaseEsquema::General));
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
        const char* sql = "INSERT INTO Contribuyentes (Codigo, Nif, Apellido1, Apellido2, Nombre, Apl1, Apl2, "
                          "ComunidadAutonoma) VALUES (?, ?, ?, 'Gil', 'Ana', ?, 1, '09')";
        general.ejecutar(sql, {"A01", "11111111H", "Zurita", 1});
        general.ejecutar(sql, {"B10", "22222222J", "Martín", 0});
        general.ejecutar(sql, {"B20", "33333333P", "Abad", 0});
        contribuyentes = db::abrirTabla(general, "Contribuyentes");
        bases = {&general, &aplicacion, nullptr};
    }
    void grabar(QWidget& w, const char* nombre) {
        w.show();
        QApplication::processEvents();
        // The window paints a picture of its own size; written out only when asked.
        const QPixmap imagen = w.grab();
        EXPECT_FALSE(imagen.isNull()) << nombre;
        EXPECT_EQ(imagen.deviceIndependentSize().toSize(), w.size()) << nombre;
        if (const char* d = getenv("VEX_CAPTURAS")) imagen.save(QString(d) + "/" + nombre + ".png");
    }
    static void rueda(QWidget* w, int giro) {
        QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, giro), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos general, aplicacion;
    db::Recordset contribuyentes;
    BasesBusqueda bases;
};

}  // namespace

TEST_F(VentanasBusqueda, ExaminarContribuyentes) {
    bool visto = false;
    const QString clave = AbrirBusqueda(bases, {"EntradaDatosT", "B12", "", "", ""}, nullptr, [&](VentanaBusqueda& w) {
        visto = true;
        grabar(w, "BrwMnt");
        EXPECT_EQ(w.windowTitle(), "Búsqueda de Contribuyentes (Todos)");
        EXPECT_EQ(w.cajaBusqueda()->text(), "(escriba aquí el valor que desea buscar)");
        EXPECT_EQ(w.rejilla()->currentIndex().row(), 2);  // B20: the first code not below B12
        // The window is at least as wide as its columns: 10315 + 4 x 400 + 100
        // twips; a column as narrow as 400 twips ("Apl1") grows to show its
        // caption whole, and the grid still needs no sideways scrolling.
        EXPECT_GE(w.width(), (10315 + 1600 + 100) / 15 - 1);
        const QFontMetrics fm(w.rejilla()->horizontalHeader()->font());
        for (int c = 0; c < w.rejilla()->model()->columnCount(); ++c) {
            const QString titulo = w.rejilla()->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GT(w.rejilla()->columnWidth(c), fm.horizontalAdvance(titulo)) << titulo.toStdString();
        }
        EXPECT_FALSE(w.rejilla()->horizontalScrollBar()->isVisible());
        // The wheel towards the user moves down; at the end it stays.
        rueda(w.rejilla()->viewport(), -120);
        EXPECT_EQ(w.rejilla()->currentIndex().row(), 2);
        rueda(w.rejilla()->viewport(), 120);
        EXPECT_EQ(w.rejilla()->currentIndex().row(), 1);
        // The first click on the first column sorts it descending.
        w.ordenar(0);
        EXPECT_EQ(w.rejilla()->model()->index(0, 0).data().toString(), "B20");
        EXPECT_EQ(w.tituloBarra()->text(), "Código " + QString(100, '.'));
        // Sorting by an application mark disables the search box.
        w.ordenar(5);
        EXPECT_FALSE(w.cajaBusqueda()->isEnabled());
        w.ordenar(2);
        EXPECT_TRUE(w.cajaBusqueda()->isEnabled());
        QTest::keyClicks(w.cajaBusqueda(), "M");
        // Still descending (Zurita, Martín, Abad): the last name not below "M".
        EXPECT_EQ(w.rejilla()->currentIndex().row(), 1);
        w.cajaBusqueda()->setText("Zz'%");  // no name that great: the row stays
        EXPECT_EQ(w.rejilla()->currentIndex().row(), 1);
        EXPECT_EQ(w.pista()->text(), " El valor no se ha encontrado.");
        QTest::keyClick(w.cajaBusqueda(), Qt::Key_Return);
    });
    EXPECT_TRUE(visto);
    EXPECT_EQ(clave, "B10");

    const QString nada = AbrirBusqueda(bases, {"EntradaDatos", "", "", "", ""}, nullptr, [](VentanaBusqueda& w) {
        QTest::keyClick(w.rejilla(), Qt::Key_Escape);
    });
    EXPECT_EQ(nada, "");
}

TEST_F(VentanasBusqueda, ListaDeMunicipios) {
    carpeta.escribir("MUNICIPIOS.TAB", TextoAAnsi("28079 MADRID\r\n47186 VALLADOLID\r\n08301 VALLROMANES\r\n"));
    carpeta.escribir("PROVINCIAS.TAB", TextoAAnsi("1;ÁLAVA\r\n"));
    const auto e = AbrirListaSeleccion(TipoListaSeleccion::Municipio, "", " vall ", nullptr, [&](VentanaSeleccion& w) {
        grabar(w, "TipoMUNI");
        EXPECT_EQ(w.windowTitle(), "Selecione la población");
        EXPECT_EQ(w.cajaBusqueda()->text(), "vall");
        QTest::keyClick(w.cajaBusqueda(), Qt::Key_Return);
        EXPECT_EQ(w.lista()->currentRow(), 1);
        w.botonSiguiente()->click();
        EXPECT_EQ(w.lista()->currentRow(), 2);
        w.botonSiguiente()->click();
        EXPECT_EQ(msg.mostrados.back().texto, "El valor no se ha encontrado.");
        EXPECT_EQ(w.lista()->currentRow(), 2);
        QTest::keyClick(w.lista(), Qt::Key_Return);
    }, carpeta.ruta());
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->retorno, "08301;VALLROMANES;;");
}

// Each code dialog, the range dialogs "Seleccionar Contribuyentes ..."
// among them, is at least as wide as the title bar needs for its title
// (support/TituloVentanaPrueba.h), though its fields need less.
TEST_F(VentanasBusqueda, DialogosDeCodigoTanAnchosComoSuTitulo) {
    ContextoDialogosCodigo ctx{&contribuyentes, &general, {}};
    std::vector<std::unique_ptr<QDialog>> dialogos;
    dialogos.push_back(std::make_unique<LimitesCod>(ctx, ""));
    dialogos.push_back(std::make_unique<LimitesCod>(ctx, "T"));
    dialogos.push_back(std::make_unique<LimitesMat>(ctx));
    dialogos.push_back(std::make_unique<SelecUnCodigo>(ctx));
    dialogos.push_back(std::make_unique<SelecCodigo>(ctx, "1"));
    dialogos.push_back(std::make_unique<SelecSocio>(ctx));
    dialogos.push_back(std::make_unique<EntradaLimites>(ctx));
    for (const auto& d : dialogos) {
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        QApplication::processEvents();
        EXPECT_GE(d->width(), prueba::anchoTituloConBotones(*d)) << d->windowTitle().toStdString();
        d->hide();
    }
    EXPECT_EQ(dialogos[0]->windowTitle(), "Seleccionar Contribuyentes ...");
    EXPECT_EQ(dialogos[2]->windowTitle(), "Seleccionar Contribuyentes ...");
}

// "Desde" typed and left with a click fills a blank "Hasta", as Enter does,
// in both range dialogs.
TEST_F(VentanasBusqueda, DesdeDejadoConElRatonLlenaHasta) {
    ContextoDialogosCodigo ctx{&contribuyentes, &general, {}};
    std::vector<std::unique_ptr<DialogoCodigo>> dialogos;
    dialogos.push_back(std::make_unique<LimitesCod>(ctx, "T"));
    dialogos.push_back(std::make_unique<LimitesMat>(ctx));
    for (const auto& d : dialogos) {
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        QApplication::setActiveWindow(d.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get(), 10000));
        d->campo(1)->clear();
        QTest::mouseClick(d->campo(0), Qt::LeftButton);
        QTest::keyClicks(d->campo(0), "ABC");
        QTest::mouseClick(d->campo(1), Qt::LeftButton);
        EXPECT_EQ(d->campo(1)->text(), "ABC");
        d->hide();
    }
}

TEST_F(VentanasBusqueda, DialogosDeCodigo) {
    ContextoDialogosCodigo ctx{&contribuyentes, &general, [](const PeticionBusqueda& p) {
                                   return p.caso == "EntradaDatos" ? QString("B20") : QString();
                               }};
    // LimitesCod: "Desde" copied into a blank "Hasta"; sorted by name.
    LimitesCod limites(ctx, "");
    grabar(limites, "LimitesCod");
    limites.campo(1)->clear();
    limites.campo(0)->setText("ABC");
    QTest::keyClick(limites.campo(0), Qt::Key_Return);
    EXPECT_EQ(limites.campo(1)->text(), "ABC");
    limites.opcion(1)->click();
    limites.aceptar();
    EXPECT_EQ(limites.respuesta(), "ABC      ,ABC      ,Apellido1");

    // SelecCodigo: the quarter 1 to 4; an annual form answers "A"; Ctrl+L browses.
    struct Caso { const char* tag; const char* trimestre; const char* respuesta; };
    const Caso casos[] = {{"1", "5", ""}, {"1", "3", "E,3,B20"}, {"A", "", "E,A,B20"}, {"4", "", "E,4,B20"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tag);
        SelecCodigo d(ctx, k.tag);
        d.show();
        d.campo(0)->setFocus();
        QTest::keyClick(d.campo(0), Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(d.campo(0)->text(), "B20");
        if (*k.trimestre) d.campo(1)->setText(k.trimestre);
        msg.mostrados.clear();
        d.aceptar();
        EXPECT_EQ(d.respuesta(), k.respuesta);
        if (!*k.respuesta) {
            EXPECT_EQ(msg.mostrados.at(0).texto,
                      "Verificar los siguientes datos:\n\n- El valor del trimestre ha de ser  1,2,3 ó 4.\n");
        }
    }
    SelecUnCodigo uno(ctx);
    uno.campo(0)->setText("NOEXISTE");
    uno.aceptar();
    EXPECT_EQ(uno.respuesta(), "");
    EXPECT_EQ(msg.mostrados.back().texto, "Verificar los siguientes datos:\n\n- No existe el código NOEXISTE.\n");
    SelecSocio socio(ctx);
    socio.campo(0)->setText("A01");
    socio.titular()->setCurrentIndex(socio.titular()->findText("Cónyuge"));
    socio.aceptar();
    EXPECT_EQ(socio.respuesta(), "E,C,A01");
}

// A code field takes nine characters: a code of eleven pasted into it is
// refused whole, naming the field and its length, and the field keeps what
// it held, where it took the first nine (CLIENTE00, which may be another
// taxpayer's code) in silence; a tenth key typed is refused the same way.
// A paste loses the blanks and the line break at its ends, so that a code
// copied from a spreadsheet's cell, "CLIENTE01⏎", goes in as its nine
// characters, where the line edit took its line break into the code (and
// the eleven were refused); one with a TAB inside is refused whole, naming
// the field and what it takes.
TEST_F(VentanasBusqueda, UnCodigoMasLargoQueSuCampoSeRehusa) {
    ContextoDialogosCodigo ctx{&contribuyentes, &general, {}};
    const QString nueve = QStringLiteral("«Código» admite como máximo 9 caracteres.");
    SelecUnCodigo uno(ctx);
    uno.show();
    QApplication::setActiveWindow(&uno);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&uno, 10000));
    QLineEdit* codigo = uno.campo(0);
    codigo->setFocus();
    QApplication::processEvents();
    msg.mostrados.clear();

    QGuiApplication::clipboard()->setText(QStringLiteral("CLIENTE0012"));
    QTest::keyClick(codigo, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, nueve);
    EXPECT_EQ(codigo->text(), "");

    QGuiApplication::clipboard()->setText(QStringLiteral("CLIENTE00"));
    QTest::keyClick(codigo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(codigo->text(), "CLIENTE00");
    QTest::keyClicks(codigo, "1");
    ASSERT_EQ(msg.mostrados.size(), 2u);
    EXPECT_EQ(msg.mostrados[1].texto, nueve);
    EXPECT_EQ(codigo->text(), "CLIENTE00");

    codigo->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral(" CLIENTE01\r\n"));
    QTest::keyClick(codigo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(codigo->text(), "CLIENTE01");
    codigo->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("CLI\tENTE"));
    QTest::keyClick(codigo, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(msg.mostrados.size(), 3u);
    EXPECT_EQ(msg.mostrados[2].texto,
              "No se ha pegado el texto: «Código» admite solo una línea de texto, sin tabuladores.");
    EXPECT_EQ(codigo->text(), "CLIENTE01");
}

// A field whose length the watch keeps, destroyed while it has the focus of
// an active window (a window that builds its fields again): as it is
// destroyed it is sent the focus's leaving and the mouse's when it is a line
// edit no more, and the watch leaves it alone, where it read the line edit
// there (the build with sanitizers refused the call). The window's other
// field still has its length told: a fourth key of three is refused.
TEST_F(VentanasBusqueda, UnCampoQueSeDestruyeNoSeLee) {
    QDialog ventana;
    auto* filas = new QVBoxLayout(&ventana);
    QLineEdit* campos[2];
    for (QLineEdit*& e : campos) {
        e = new QLineEdit(&ventana);
        e->setMaxLength(3);
        AvisarLongitudMaxima(e);
        filas->addWidget(e);
    }
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana, 10000));
    QTest::mouseClick(campos[0], Qt::LeftButton);
    QTest::keyClicks(campos[0], "A01");
    ASSERT_TRUE(campos[0]->hasFocus());
    delete campos[0];
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    campos[1]->setFocus();
    QTest::keyClicks(campos[1], "B10X");
    EXPECT_EQ(campos[1]->text(), "B10");
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, "Este campo admite como máximo 3 caracteres.");
}

// A range whose "Desde" sorts after its "Hasta" is no mistake: the listing
// and the exchange take its codes in descending order, so both range
// dialogs answer it as typed.
TEST_F(VentanasBusqueda, LimitesAlRevesSeAceptan) {
    ContextoDialogosCodigo ctx{&contribuyentes, &general, {}};
    const struct Caso {
        const char* desde;
        const char* hasta;
    } casos[] = {{"B20", "A01"}, {"O1", "Ñ1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde + std::string("-") + c.hasta);
        for (bool maternidad : {false, true}) {
            msg.mostrados.clear();
            std::unique_ptr<DialogoCodigo> d;
            if (maternidad) d = std::make_unique<LimitesMat>(ctx);
            else d = std::make_unique<LimitesCod>(ctx, "");
            d->campo(0)->setText(QString::fromUtf8(c.desde));
            d->campo(1)->setText(QString::fromUtf8(c.hasta));
            d->aceptar();
            EXPECT_TRUE(d->respuesta().contains(QString::fromUtf8(c.desde)));
            EXPECT_TRUE(msg.mostrados.empty());
        }
    }
}

// The presentation's list of codes offers only those with a chosen
// taxation; the others are counted and named, with where it is chosen.
TEST_F(VentanasBusqueda, EntradaLimitesCuentaLosCodigosSinTributacion) {
    ContextoDialogosCodigo ctx{&contribuyentes, &general, {}};
    const QString donde = "porque no tienen elegida la tributación, que se elige en «Tributación renta» de la pantalla "
                          "«Entrada de Datos»: ";
    EntradaLimites ninguno(ctx);
    EXPECT_FALSE(ninguno.cargar());
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto,
              "No existen Códigos para seleccionar.\n\n3 códigos no aparecen en la lista " + donde + "A01, B10, B20.");

    general.ejecutar("UPDATE Contribuyentes SET TributacionIRPF = 'I-Individual' WHERE Codigo = 'A01'");
    general.ejecutar("UPDATE Contribuyentes SET TributacionIRPF = '.' WHERE Codigo = 'B20'");
    EntradaLimites uno(ctx);
    ASSERT_TRUE(uno.cargar());
    grabar(uno, "EntradaLimites");
    EXPECT_EQ(uno.disponibles()->count(), 1);
    EXPECT_TRUE(uno.sinTributacion()->isVisible());
    EXPECT_EQ(uno.sinTributacion()->text(), "2 códigos no aparecen en la lista " + donde + "B10, B20.");

    general.ejecutar("UPDATE Contribuyentes SET TributacionIRPF = 'C-Conjunta'");
    EntradaLimites todos(ctx);
    ASSERT_TRUE(todos.cargar());
    todos.show();
    EXPECT_EQ(todos.disponibles()->count(), 3);
    EXPECT_FALSE(todos.sinTributacion()->isVisible());
}

TEST_F(VentanasBusqueda, VistaGeneralYVistaPrevia) {
    aplicacion.ejecutar("INSERT INTO \"Capital Mobiliario\" (Codigo, Entidad, Calcular) VALUES ('A01', 'Banco', 'No')");
    aplicacion.ejecutar("INSERT INTO \"Capital Mobiliario\" (Codigo, Entidad, Calcular) VALUES ('A01', 'Caja', 'Sí')");
    Buscador buscador = [](const PeticionBusqueda& p) { return p.caso == "Mobiliario" ? QString("17") : QString(); };
    {
        VentanaVistaGeneral v(general, aplicacion, "A01", buscador);
        grabar(v, "VistaGeneral");
        EXPECT_EQ(v.windowTitle(), "Vista General (ordenado por Código)");
        v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(0, 2));
        QTest::keyClick(v.rejilla(), Qt::Key_Return);
        EXPECT_EQ(v.respuesta(), "E,A01,0");
    }
    {
        VentanaVistaGeneral v(general, aplicacion, "A01", buscador);
        v.show();
        v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(0, 3 + 3));
        EXPECT_TRUE(v.cuenta()->isVisible());
        EXPECT_EQ(v.mensaje(1)->text(), " Hay 2 registro(s) de Mobiliario (pulse F4 para verlos ...)");
        v.ordenar(6);
        EXPECT_EQ(msg.mostrados.back().texto, "No se permite ordenar por esta columna.");
        QTest::keyClick(v.rejilla(), Qt::Key_F4);
        EXPECT_EQ(v.respuesta(), "3,A01,17");
    }
    VentanaVistaPrevia p(aplicacion, "A01", "Zurita Gil, Ana", "09", buscador);
    grabar(p, "VistaPrevia");
    ASSERT_EQ(p.lista(3)->count(), 2);
    EXPECT_TRUE(p.lista(3)->item(0)->text().startsWith("× Banco"));
    EXPECT_FALSE(p.cabecera(0)->isEnabled());
    p.lista(3)->setCurrentRow(1);
    QTest::keyClick(p.lista(3), Qt::Key_Return);
    ASSERT_TRUE(p.eleccion().has_value());
    EXPECT_EQ(p.eleccion()->first, 3);
    EXPECT_EQ(p.eleccion()->second, "2");
}

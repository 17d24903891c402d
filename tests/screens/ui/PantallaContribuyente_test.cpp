// The taxpayer screen window on the offscreen platform: a first code typed
// into the code field, the delete operation, a tab that opens the category
// screens through the mailbox loop, and "Calcular", which opens the results.
#include "screens/ui/PantallaContribuyente.h"

#include "platform/Rutas.h"
#include "results/ui/VentanaResultados.h"
#include "screens/AbridorGuion.h"
#include "screens/ContribuyenteEnPantalla.h"
#include "screens/ui/VentanaCategoria.h"
#include "screens/ui/VentanaModal.h"

#include "db/BaseDatos.h"
#include "datamodel/Esquema.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QWindow>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>

using namespace vex;
using vex::prueba::AbridorGuion;

namespace {

class Pantalla : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(general, carpeta, "GEN25.MDB", BaseEsquema::General));
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    void abrir() {
        ASSERT_TRUE(s.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));
        s.ponerValidacion([](ModeloPantalla&) { return true; });
        s.ponerAbridor(&abridor);
        w = std::make_unique<PantallaContribuyente>(s);
        w->show();
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos general, aplicacion;
    AbridorGuion abridor;
    SesionContribuyente s;
    std::unique_ptr<PantallaContribuyente> w;
};

}  // namespace

TEST_F(Pantalla, PrimerCodigoTecleadoYEliminado) {
    abrir();
    msg.respuestas = {Respuesta::Si};
    ASSERT_TRUE(w->activar());
    QLineEdit* codigo = w->campo(0);
    ASSERT_NE(codigo, nullptr);
    EXPECT_TRUE(codigo->isVisible());
    EXPECT_FALSE(w->etiquetaCodigo()->isVisible());
    EXPECT_FALSE(w->botonContribuyente(1)->isEnabled());
    EXPECT_FALSE(w->botonContribuyente(3)->isEnabled());
    // HabilitarOperaciones hides the print and sub-screen images while a code is typed.
    for (const char* imagen : {"ImImprimir", "ImSel", "ImSel2"})
        EXPECT_FALSE(w->findChild<QToolButton*>(imagen)->isVisible()) << imagen;

    // "/" and blanks are not typed into a code.
    QTest::keyClicks(codigo, "a/b c");
    EXPECT_EQ(codigo->text(), "abc");
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_EQ(general.valorEscalar("SELECT Codigo FROM Contribuyentes").toString(), "abc");
    EXPECT_FALSE(codigo->isVisible());
    EXPECT_TRUE(w->etiquetaCodigo()->isVisible());
    EXPECT_EQ(w->etiquetaCodigo()->text(), "abc");
    EXPECT_TRUE(w->casilla(2)->isChecked());
    EXPECT_TRUE(w->botonContribuyente(1)->isEnabled());
    for (const char* imagen : {"ImImprimir", "ImSel", "ImSel2"})
        EXPECT_TRUE(w->findChild<QToolButton*>(imagen)->isVisible()) << imagen;

    // Deleting the only taxpayer tells so and closes the screen.
    msg.respuestas = {Respuesta::Si};
    w->botonContribuyente(1)->click();
    EXPECT_EQ(msg.mostrados.back().texto, "Se han eliminado todos los registros.");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(general.valorEscalar("SELECT COUNT(*) FROM Contribuyentes").toInt(), 0);
}

// «Estado civil» and «Tributación renta» of a new code chosen with one click
// each on the item, as a new adviser would: each is taken, its list closes
// and the focus moves on, and «Grabar» stores "C-Casado" and "C-Conjunta" (where a click only
// highlighted the item and the save kept "S-Soltero" and nothing).
TEST_F(Pantalla, ListasConUnClic) {
    abrir();
    msg.respuestas = {Respuesta::Si};
    ASSERT_TRUE(w->activar());
    QTest::keyClicks(w->campo(0), "abc");
    QTest::keyClick(w->campo(0), Qt::Key_Return);
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get(), 10000));
    const auto elegir = [this](int campo, const QString& etiqueta) {
        w->areaCampos()->ensureWidgetVisible(w->campo(campo));
        QTest::mouseClick(w->campo(campo), Qt::LeftButton);
        QListWidget* l = w->lista();
        ASSERT_TRUE(l->isVisible());
        const QList<QListWidgetItem*> items = l->findItems(etiqueta, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                          l->viewport()->mapTo(w.get(), l->visualItemRect(items[0]).center()));
        EXPECT_EQ(w->campo(campo)->text(), etiqueta);
        // Closed: the list shown now is the next field's, where the focus went.
        EXPECT_NE(s.modelo().listaCampo(), campo);
        EXPECT_FALSE(w->campo(campo)->hasFocus());
    };
    elegir(30, "Casado");
    elegir(31, "Conjunta");
    QTest::mouseClick(w->botonContribuyente(2), Qt::LeftButton);
    EXPECT_EQ(general.valorEscalar("SELECT EstadoCivil FROM Contribuyentes").toString(), "C-Casado");
    EXPECT_EQ(general.valorEscalar("SELECT TributacionIRPF FROM Contribuyentes").toString(), "C-Conjunta");
}

// What the taxpayer screen cannot open yet is disabled, not silent, and
// comes alive once something carries it out; the community shows its name.
TEST_F(Pantalla, LoQueNadieAtiendeEstaDeshabilitado) {
    general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl2) VALUES ('A', 1)");
    abrir();
    ASSERT_TRUE(w->activar());
    EXPECT_EQ(w->botonMovimiento(0)->text(), "Primero");
    EXPECT_EQ(w->botonMovimiento(4)->text(), "Ultimo");
    struct Caso { int op; const char* texto; } casos[] = {
        {4, "Resumen"}, {6, " V.Previa "}, {7, "Anotar"}, {8, "Exportar"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(w->botonContribuyente(c.op)->text(), c.texto);
        EXPECT_FALSE(w->botonContribuyente(c.op)->isEnabled()) << c.texto;
    }
    EXPECT_FALSE(w->botonMovimiento(2)->isEnabled());  // "Buscar": no browse window
    EXPECT_FALSE(w->pestana(14)->isEnabled());         // "AEAT Importar"
    for (const char* imagen : {"ImImprimir", "ImSel", "ImSel2"})
        EXPECT_FALSE(w->findChild<QToolButton*>(imagen)->isEnabled()) << imagen;

    QStringList pedidos;
    QObject::connect(w.get(), &PantallaContribuyente::anotarPedido, [&](const QString& c) { pedidos << c; });
    QObject::connect(w.get(), &PantallaContribuyente::datosFiscalesPedidos, [&] { pedidos << "AEAT"; });
    EXPECT_TRUE(w->botonContribuyente(7)->isEnabled());
    EXPECT_TRUE(w->pestana(14)->isEnabled());
    w->botonContribuyente(7)->click();
    EXPECT_EQ(pedidos, QStringList({"A"}));

    // The name comes from the communities list the program folder holds.
    w->campo(29)->setText("9");
    EXPECT_EQ(w->findChild<QLabel*>("Nota29")->text(), "CATALUÑA");
    w->campo(29)->setText("14");  // a community the list names not
    EXPECT_EQ(w->findChild<QLabel*>("Nota29")->text(), "");
}

TEST_F(Pantalla, PestanaAbreLasPantallasPedidas) {
    general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl2) VALUES ('A', 1)");
    abrir();
    ASSERT_TRUE(w->activar());
    EXPECT_EQ(w->etiquetaCodigo()->text(), "A");
    // The lookup image follows the focus among the lookup fields.
    int pedida = -1;
    QObject::connect(w.get(), &PantallaContribuyente::busquedaPedida, [&](int i) { pedida = i; });
    w->activateWindow();
    w->campo(46)->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w->campo(46)->hasFocus());
    EXPECT_TRUE(w->imagenBusqueda()->isVisible());
    w->imagenBusqueda()->click();
    EXPECT_EQ(pedida, 46);
    w->campo(1)->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(w->imagenBusqueda()->isVisible());
    // Ctrl+L: the lookup of field 29, none on field 46.
    pedida = -1;
    QTest::keyClick(w->campo(46), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(pedida, -1);
    QTest::keyClick(w->campo(29), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(pedida, 29);

    abridor.peticiones = {2, kPantallaResultados};
    QTest::mouseClick(w->pestana(1), Qt::LeftButton);
    EXPECT_EQ(abridor.abiertas, QStringList({"1:", "2:"}));
    // Ctrl+E is "Eliminar" of this screen: the code's question, not a row's.
    msg.respuestas = {Respuesta::No};
    QTest::keyClick(w->campo(1), Qt::Key_E, Qt::ControlModifier);
    ASSERT_FALSE(msg.mostrados.empty());
    EXPECT_EQ(msg.mostrados.back().texto, "¿ Desea eliminar el contribuyente 'A' ?");
    EXPECT_TRUE(w->isVisible());
}

// Two codes imported from the agency's data without an address, which the
// screen's own rules refuse ("Se ha de informar un domicilio."). Unchanged,
// each can be looked at: Siguiente (F7), Anterior (F6), the code dialog
// (Ctrl+U) and a tab move on without saving, so without a word. Once a
// field is changed, Siguiente stops on the row with the rule's message.
TEST_F(Pantalla, ClienteImportadoSinDomicilioSeRecorre) {
    for (const char* codigo : {"A", "B"})
        general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl2, AEAT, Nif, Apellido1, Nombre, EstadoCivil, "
                         "FechaNacimiento) VALUES (?, 1, 1, '12345678Z', 'ROCA', 'PAU', 'S-Soltero', '1980-05-10')",
                         {codigo});
    ASSERT_TRUE(s.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));  // the screen's rules
    s.ponerAbridor(&abridor);
    s.ponerDialogoCodigo([] { return QStringLiteral("A"); });
    w = std::make_unique<PantallaContribuyente>(s);
    w->show();
    ASSERT_TRUE(w->activar());
    ASSERT_EQ(w->etiquetaCodigo()->text(), "A");

    QTest::keyClick(w->campo(1), Qt::Key_F7);
    EXPECT_EQ(w->etiquetaCodigo()->text(), "B");
    QTest::keyClick(w->campo(1), Qt::Key_F6);
    EXPECT_EQ(w->etiquetaCodigo()->text(), "A");
    QTest::keyClick(w->campo(1), Qt::Key_F7);
    QTest::keyClick(w->campo(1), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(w->etiquetaCodigo()->text(), "A");
    QTest::mouseClick(w->pestana(1), Qt::LeftButton);
    EXPECT_EQ(abridor.abiertas, QStringList({"1:"}));
    // "Nuevo" opens the code field; Esc there goes back to a code.
    QTest::keyClick(w->campo(1), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(w->campo(0)->isVisible());
    QTest::keyClick(w->campo(0), Qt::Key_Escape);
    EXPECT_FALSE(w->campo(0)->isVisible());
    EXPECT_TRUE(msg.mostrados.empty());

    // A change still in the focused field counts too.
    const QString antes = w->etiquetaCodigo()->text();
    w->activateWindow();
    w->campo(2)->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w->campo(2)->hasFocus());
    QTest::keyClicks(w->campo(2), "X");
    QTest::keyClick(w->campo(2), Qt::Key_F7);
    EXPECT_EQ(w->etiquetaCodigo()->text(), antes);
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].titulo, "Validaciones");
    EXPECT_TRUE(msg.mostrados[0].texto.contains("=> Se ha de informar un domicilio.")) << msg.mostrados[0].texto.toStdString();
    EXPECT_TRUE(s.modelo().sinGrabar());
    // Nothing of it was stored.
    EXPECT_EQ(general.valorEscalar("SELECT COUNT(*) FROM Contribuyentes WHERE Apellido2 <> ''").toInt(), 0);
}

// "Calcular" saves the taxpayer and opens the results screen, which
// calculates the code: the employee's return shows in the "Renta" sheet.
// Employee of community 07 (whose regional scale is the state's) with 30000
// of wages: net yield 30000 - 2000 of other expenses = 28000 (box 5); state
// scale on 28000 = 2112.75 + 7800 x 15 % = 3282.75 (box 52; box 58 is 0);
// less the scale on the minimum 5550 x 9.5 % = 527.25 gives 2755.50 (box
// 705); the regional quota is the same, no withholdings: 5511.00 (box 11).
TEST(PantallaContribuyenteResultados, CalcularMuestraLaDeclaracionDelEmpleado) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos general, aplicacion, temporal, legal;
    prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
    general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl2, Apellido1, Nombre, FechaNacimiento, ComunidadAutonoma, "
                     "TributacionIRPF) VALUES ('E1', 1, 'ROCA', 'PAU', '1980-05-10', '07', 'I-Individual')");
    aplicacion.ejecutar("INSERT INTO \"Rendimientos Trabajo\" (Codigo, Perceptor, Ingresos, Calcular) "
                        "VALUES ('E1', 'D-Declarante', ?, 'Sí')",
                        {QVariant::fromValue(Moneda(30000))});
    SesionContribuyente s;
    ASSERT_TRUE(s.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));
    s.ponerValidacion([](ModeloPantalla&) { return true; });
    PantallaContribuyente w(s);
    AbridorCategorias abridor(aplicacion, [&s](int i) -> std::optional<QString> { return s.modelo().texto(i); }, &w);
    ContribuyenteEnPantalla contribuyente(s);
    abridor.ponerResultados({&general, &aplicacion, &temporal, &legal}, &contribuyente, rutas::carpetaTemporal());
    s.ponerAbridor(&abridor);
    w.show();
    ASSERT_TRUE(w.activar());

    QStringList celdas;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        auto* r = qobject_cast<VentanaResultados*>(QApplication::activeModalWidget());
        if (!r || r->lista(0)->count() == 0) return;
        reloj.stop();
        for (int valor : {9, 52, 70, 115}) celdas << r->celdaRenta(valor)->text();
        r->reject();
    });
    reloj.start(20);
    w.botonContribuyente(5)->click();
    EXPECT_EQ(celdas, QStringList({"28.000,00", "3.282,75", "2.755,50", "5.511,00"}));
    EXPECT_TRUE(w.isVisible());
}

namespace {

// The databases of a desk whose taxpayers pass the screen's rules.
class PantallaContribuyenteDiscapacidad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(general, carpeta, "GEN25.MDB", BaseEsquema::General));
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    // A taxpayer that passes the screen's rules, of a degree of disability `grado`.
    void contribuyente(const QString& codigo, int grado) {
        general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl2, Nif, Apellido1, Nombre, EstadoCivil, "
                         "FechaNacimiento, TipoVia, Domicilio, TipoNumeracion, ComunidadAutonoma, Discapacidad) "
                         "VALUES (?, 1, '12345678Z', 'GARCIA', 'ANA', 'S-Soltero', '1980-05-10', 'CALLE', 'MAYOR', "
                         "'NUM', '12', ?)",
                         {codigo, QVariant::fromValue(Moneda(grado))});
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos general, aplicacion;
};

}  // namespace

// «Grado de minusvalía» takes a degree of 0 to 100 (the degree "igual o
// superior al 65 por 100" of art. 60.3 LIRPF reaches 100: the agency's 2024
// manual, Parte 1, p. 1195). Typed, 100 is kept and saved as 100; a degree
// the field cannot hold, 150 (above 100) or 1000 (four digits), is refused
// whole at the key that makes it so, and the field has back the degree it
// held as the focus entered it, never the 15 or 100 typed before that key.
TEST_F(PantallaContribuyenteDiscapacidad, GradoDeCeroACien) {
    contribuyente("ABC", 45);
    SesionContribuyente s;
    ASSERT_TRUE(s.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));
    PantallaContribuyente w(s);
    w.resize(1366, 768);
    w.show();
    ASSERT_TRUE(w.activar());
    prueba::activa(w);
    QLineEdit* grado = w.campo(21);
    ASSERT_NE(grado, nullptr);
    ASSERT_EQ(grado->text(), "45");
    const QString demasiadoGrande = QStringLiteral("El valor numérico para «Grado de minusvalía» es demasiado grande.");
    const QString tresCifras = QStringLiteral("«Grado de minusvalía» admite como máximo 3 caracteres.");
    const struct {
        const char* tecleado;
        const char* queda;    // in the field and the screen's model
        const char* mensaje;  // "" none
    } casos[] = {
        {"150", "45", "demasiado"},  // above 100 at its third key: the 45 it held back
        {"100", "100", ""},
        {"1000", "100", "cifras"},   // four digits at the fourth key: the 100 held as it was entered
        {"101", "100", "demasiado"},
        {"0", "0", ""},
        {"100", "100", ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tecleado);
        msg.mostrados.clear();
        QTest::mouseClick(grado, Qt::LeftButton);
        grado->selectAll();
        for (const char tecla : std::string(k.tecleado)) {
            if (!msg.mostrados.empty()) break;  // the keys after a refusal go to its box
            QTest::keyClicks(grado, QString(QChar::fromLatin1(tecla)));
        }
        EXPECT_EQ(grado->text(), k.queda);
        EXPECT_EQ(s.modelo().texto(21), k.queda);
        if (*k.mensaje == 0) {
            EXPECT_TRUE(msg.mostrados.empty());
        } else {
            ASSERT_EQ(msg.mostrados.size(), 1u);
            EXPECT_EQ(msg.mostrados[0].texto, std::string(k.mensaje) == "cifras" ? tresCifras : demasiadoGrande);
        }
        QTest::keyClick(grado, Qt::Key_Tab);
    }
    msg.mostrados.clear();
    w.botonContribuyente(2)->click();  // «Grabar»
    EXPECT_TRUE(msg.mostrados.empty()) << (msg.mostrados.empty() ? "" : msg.mostrados[0].texto.toStdString());
    EXPECT_EQ(db::abrirDynaset(general, "SELECT Discapacidad FROM Contribuyentes").moneda("Discapacidad"), Moneda(100));
}

// The taxpayer changes as a row does: the field with the focus is entered
// anew. «Grado de minusvalía» of B (10) clicked, 33 typed and «Grabar»; A
// shown with the focus still there has its 3 selected, so that a click at
// the field's left end and 65 typed give 65, which «Grabar» stores for A
// (where the click put the caret before the 3 and 653 was refused as too
// large). Every way the screen changes taxpayer. Then Alt+G after 44 typed
// for B, no shortcut of the screen, types nothing into the degree and says
// so in words, and 44 is stored (where "44g" was stored as 0).
TEST_F(PantallaContribuyenteDiscapacidad, OtroContribuyenteTomaEnteroElGradoConFoco) {
    const auto grado = [this](const char* codigo) {
        return db::abrirDynaset(general, "SELECT Discapacidad FROM Contribuyentes WHERE Codigo = ?", {codigo})
            .moneda("Discapacidad");
    };
    enum class Via { Boton, Tecla, Dialogo };
    const struct Caso {
        const char* nombre;
        Via via;
    } casos[] = {{"«Anterior»", Via::Boton}, {"F6", Via::Tecla}, {"Ctrl+U, the code dialog", Via::Dialogo}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        msg.mostrados.clear();
        general.ejecutar("DELETE FROM Contribuyentes");
        contribuyente("A", 3);
        contribuyente("B", 10);
        SesionContribuyente s;
        ASSERT_TRUE(s.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));
        s.ponerDialogoCodigo([] { return QStringLiteral("A"); });
        PantallaContribuyente w(s);
        w.resize(1366, 768);
        w.show();
        ASSERT_TRUE(w.activar());
        prueba::activa(w);
        QTest::keyClick(w.campo(1), Qt::Key_F8);
        ASSERT_EQ(w.etiquetaCodigo()->text(), "B");
        QLineEdit* campo = w.campo(21);
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClicks(campo, "33");
        QTest::mouseClick(w.botonContribuyente(2), Qt::LeftButton);  // «Grabar»
        switch (k.via) {
        case Via::Boton: QTest::mouseClick(w.botonMovimiento(1), Qt::LeftButton); break;
        case Via::Tecla: QTest::keyClick(campo, Qt::Key_F6); break;
        case Via::Dialogo: QTest::keyClick(campo, Qt::Key_U, Qt::ControlModifier); break;
        }
        ASSERT_EQ(w.etiquetaCodigo()->text(), "A");
        ASSERT_TRUE(campo->hasFocus());
        EXPECT_EQ(campo->text(), "3");
        EXPECT_EQ(campo->selectedText(), "3");
        QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(3, campo->height() / 2));
        QTest::keyClicks(campo, "65");
        EXPECT_EQ(campo->text(), "65");
        QTest::mouseClick(w.botonContribuyente(2), Qt::LeftButton);
        EXPECT_EQ(grado("A"), Moneda(65));
        EXPECT_EQ(grado("B"), Moneda(33));
        EXPECT_TRUE(msg.mostrados.empty()) << msg.mostrados.front().texto.toStdString();

        if (k.via != Via::Boton) continue;
        QTest::keyClick(campo, Qt::Key_F8);
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClicks(campo, "44");
        QTest::keyClick(campo, Qt::Key_G, Qt::AltModifier);
        ASSERT_EQ(msg.mostrados.size(), 1u);
        EXPECT_EQ(msg.mostrados[0].texto, "Alt+G no escribe en «Grado de minusvalía»: el campo admite solo cifras.");
        EXPECT_EQ(campo->text(), "44");
        QTest::mouseClick(w.botonContribuyente(2), Qt::LeftButton);
        EXPECT_EQ(grado("B"), Moneda(44));
    }
}

// Every entry screen and sub-screen laid out on a 1366x768 laptop screen, on
// the offscreen platform: the window fits, its fields are captioned and do
// not overlap, and the focus (Enter, a refused save) always lands on a field
// in view.
#include "screens/ui/PantallaContribuyente.h"
#include "screens/ui/VentanaAmortizacion.h"
#include "screens/ui/VentanaInteresesDemora.h"
#include "screens/ui/VentanaCategoria.h"
#include "screens/ui/VentanaCotizaciones.h"
#include "screens/ui/VentanaCotizacionesMat.h"
#include "screens/ui/VentanaMesesValencia.h"
#include "screens/ui/VentanaRegularizacion.h"
#include "screens/ui/VentanaPantallaCategoria.h"
#include "screens/ui/VentanaSubPantalla.h"

#include "datamodel/Catalogo.h"
#include "datamodel/Disposicion.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "records/ui/VentanaEntrada.h"
#include "screens/Cotizaciones.h"
#include "screens/CotizacionesMat.h"
#include "screens/InteresesDemora.h"
#include "screens/DeduccionesAutonomicas.h"
#include "screens/Regularizacion.h"
#include "screens/ui/VentanaModal.h"
#include "screens/PantallaCategoria.h"
#include "records/CamposCatalogo.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace vex;
using vex::prueba::asentar;

namespace {

const QSize kPortatil(1366, 768);

void mostrar(QWidget& v, QSize tamano = kPortatil) {
    v.resize(tamano);
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v, 10000));
    asentar();
}

QRect enVentana(const QWidget* w, const QWidget* ventana) { return {w->mapTo(ventana, QPoint(0, 0)), w->size()}; }

bool aLaVista(const VentanaEntrada& v, const QWidget* w) {
    const QWidget* vista = v.areaCampos()->viewport();
    return vista->rect().contains(QRect(w->mapTo(vista, QPoint(0, 0)), w->size()));
}

// A field identifier made of several words run together, digits or underscores.
bool esNombreDeColumna(const QString& titulo, const QString& columna) {
    if (titulo != columna) return false;
    for (qsizetype i = 0; i < columna.size(); ++i) {
        const QChar c = columna.at(i);
        if ((i > 0 && c.isUpper() && columna.at(i - 1).isLower()) || c.isDigit() || c == u'_') return true;
    }
    return false;
}

// What a person sees of an entry window on a 1366x768 screen.
void comprobarEnPortatil(VentanaEntrada& v, const ModeloPantalla& m) {
    EXPECT_LE(v.minimumSizeHint().width(), kPortatil.width());
    EXPECT_LE(v.minimumSizeHint().height(), kPortatil.height());
    EXPECT_EQ(v.size(), kPortatil);
    EXPECT_FALSE(v.areaCampos()->horizontalScrollBar()->isVisible()) << "the form scrolls sideways";

    std::map<const QGroupBox*, std::set<QString>> titulosDe;
    int visibles = 0;
    for (int i : m.indices()) {
        const QLineEdit* e = v.campo(i);
        ASSERT_NE(e, nullptr) << i;
        if (!e->isVisible()) continue;
        ++visibles;
        const QRect r = enVentana(e, &v);
        EXPECT_GE(r.left(), 0) << "campo " << i;
        EXPECT_LE(r.right(), v.width() - 1) << "campo " << i;
        const QString titulo = v.tituloCampo(i).trimmed();
        EXPECT_FALSE(titulo.isEmpty()) << "campo " << i;
        EXPECT_FALSE(esNombreDeColumna(titulo, m.campo(i)->columna)) << "campo " << i;
        const QGroupBox* g = v.grupoCampo(i);
        ASSERT_NE(g, nullptr) << "campo " << i;
        EXPECT_TRUE(g->isVisible()) << "campo " << i;
        EXPECT_TRUE(titulosDe[g].insert(titulo).second) << g->title().toStdString() << ": " << titulo.toStdString();
    }
    EXPECT_GT(visibles, 0);

    // No two visible widgets of the window overlap (fields, captions,
    // buttons, tabs): those of the form compared where they stand in it,
    // scrolled out of view or not; the frame's against what is in view.
    struct Hoja {
        const QWidget* w;
        bool enFormulario;
        QRect r;          // in the form, or in the window for the frame
        QRect aLaVista;   // in the window, clipped to the form's view
    };
    const QWidget* formulario = v.areaCampos()->widget();
    const QRect vista = enVentana(v.areaCampos()->viewport(), &v);
    std::vector<Hoja> hojas;
    for (const QWidget* w : v.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (!qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QLabel*>(w) &&
            !qobject_cast<const QAbstractButton*>(w))
            continue;
        if (qobject_cast<const QLineEdit*>(w->parentWidget())) continue;  // a list field's arrow, inside it
        const bool enFormulario = formulario->isAncestorOf(w);
        const QRect r = enFormulario ? enVentana(w, formulario) : enVentana(w, &v);
        hojas.push_back({w, enFormulario, r, enFormulario ? enVentana(w, &v).intersected(vista) : r});
    }
    const auto nombre = [](const QWidget* w) {
        const auto* l = qobject_cast<const QLabel*>(w);
        return (w->objectName() + (l ? " '" + l->text() + "'" : QString())).toStdString();
    };
    for (size_t a = 0; a < hojas.size(); ++a)
        for (size_t b = a + 1; b < hojas.size(); ++b) {
            const Hoja& x = hojas[a];
            const Hoja& y = hojas[b];
            const bool choca = x.enFormulario == y.enFormulario ? x.r.intersects(y.r) : x.aLaVista.intersects(y.aLaVista);
            EXPECT_FALSE(choca) << nombre(x.w) << " / " << nombre(y.w);
        }
}

// No two visible widgets of a window (fields, captions, buttons) overlap.
void sinSolapes(const QWidget& v) {
    std::vector<std::pair<const QWidget*, QRect>> hojas;
    for (const QWidget* w : v.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (!qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QLabel*>(w) &&
            !qobject_cast<const QAbstractButton*>(w))
            continue;
        if (qobject_cast<const QLineEdit*>(w->parentWidget())) continue;  // a list field's arrow, inside it
        hojas.emplace_back(w, enVentana(w, &v));
    }
    for (size_t a = 0; a < hojas.size(); ++a)
        for (size_t b = a + 1; b < hojas.size(); ++b)
            EXPECT_FALSE(hojas[a].second.intersects(hojas[b].second))
                << hojas[a].first->objectName().toStdString() << " / " << hojas[b].first->objectName().toStdString();
}

// What a person sees of a sub-screen on a 1366x768 screen: the window fits,
// every field that shows has a caption of its own in its group.
void comprobarSubpantalla(MarcoSubPantalla& v, const ModeloPantalla& m) {
    v.show();
    asentar();
    EXPECT_LE(v.width(), kPortatil.width());
    EXPECT_LE(v.frameGeometry().height(), kPortatil.height());
    std::map<const QGroupBox*, std::set<QString>> titulosDe;
    int visibles = 0;
    for (int i : m.indices()) {
        const QLineEdit* e = v.campo(i);
        ASSERT_NE(e, nullptr) << i;
        if (!e->isVisible()) continue;
        ++visibles;
        const QString titulo = v.tituloCampo(i).trimmed();
        EXPECT_FALSE(titulo.isEmpty()) << "campo " << i;
        EXPECT_FALSE(esNombreDeColumna(titulo, m.campo(i)->columna)) << "campo " << i;
        const QGroupBox* g = v.grupoCampo(i);
        ASSERT_NE(g, nullptr) << "campo " << i;
        EXPECT_TRUE(titulosDe[g].insert(titulo).second) << g->title().toStdString() << ": " << titulo.toStdString();
    }
    EXPECT_GT(visibles, 0);
    sinSolapes(v);
}

class Pantallas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(general, carpeta, "GEN25.MDB", BaseEsquema::General));
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
        // A taxpayer whose rules pass, so that a save fails only where a test says.
        general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl2, Nif, Apellido1, Nombre, EstadoCivil, "
                         "FechaNacimiento, TipoVia, Domicilio, TipoNumeracion, ComunidadAutonoma) VALUES "
                         "('ABC', 1, '12345678Z', 'GARCIA', 'ANA', 'S-Soltero', '1980-05-01', 'CALLE', 'MAYOR', "
                         "'NUM', '12')");
    }
    // The taxpayer screen beneath, as the category screens read it.
    static CampoContribuyente contribuyente(const QString& comunidad) {
        return [comunidad](int i) -> std::optional<QString> {
            switch (i) {
            case 0: return QString("ABC");
            case 1: return QString("GARCIA");
            case 3: return QString("ANA");
            case 29: return comunidad;
            default: return QString();
            }
        };
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;  // "¿Crear un registro ahora?": Sí
    db::BaseDatos general, aplicacion;
};

// A category screen with a first row, as the taxpayer screen opens it.
struct Categoria {
    SesionCategoria sesion;
    std::unique_ptr<VentanaPantallaCategoria> ventana;
    bool abrir(db::BaseDatos& bd, int numero, CampoContribuyente c, QSize tamano = kPortatil) {
        if (!sesion.abrir(bd, numero, "ABC", std::move(c))) return false;
        ventana = std::make_unique<VentanaPantallaCategoria>(sesion, nullptr);
        mostrar(*ventana, tamano);
        const bool r = ventana->mostrarInicial("");
        if (r) sesion.primeraActivacion();
        asentar();
        return r;
    }
};

}  // namespace

// The taxpayer screen and the fourteen category screens, the regional one of
// every community (those without regional deductions included).
TEST_F(Pantallas, CadaPantallaCabeEnUnPortatil) {
    {
        SCOPED_TRACE("EntradaDatos");
        SesionContribuyente s;
        ASSERT_TRUE(s.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));
        PantallaContribuyente w(s);
        mostrar(w);
        ASSERT_TRUE(w.activar());
        asentar();
        // The caption of the taxpayer screen carries the year.
        EXPECT_EQ(w.windowTitle(), "Entrada de Datos - EJERCICIO 2024");
        comprobarEnPortatil(w, s.modelo());
    }
    for (int n = 0; n <= 13; ++n) {
        const int desde = n == 11 ? 1 : 0;
        const int hasta = n == 11 ? 19 : 0;
        for (int c = desde; c <= hasta; ++c) {
            const QString comunidad = QString("%1").arg(c == 0 ? 12 : c, 2, 10, QChar('0'));
            SCOPED_TRACE((PantallaDeCarpeta(n) + " " + comunidad).toStdString());
            Categoria cat;
            ASSERT_TRUE(cat.abrir(aplicacion, n, contribuyente(comunidad)));
            comprobarEnPortatil(*cat.ventana, cat.sesion.modelo());
        }
    }
}

// Enter walks the fields in the layout's order from the first to the last,
// and the field that has the focus is in view at every step, its drop-down
// inside the window. The employment screen is one screen high; the real-estate
// screen, the agrarian screen and the Valencian deductions are several.
TEST_F(Pantallas, IntroRecorreLosCamposSiempreALaVista) {
    struct Caso { int numero; const char* comunidad; int minimoPasos; } casos[] = {
        {1, "12", 30},   // Trabajo: its 31 fields
        {2, "12", 55},   // Inmobiliario: the fields its sub-screens leave it, the computed 42 to 49 passed over
        {6, "12", 90},   // Agrarias: a new row's first class leaves the forestry lines out
        {11, "17", 60},  // DedAuto, Comunitat Valenciana
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(PantallaDeCarpeta(c.numero).toStdString());
        Categoria cat;
        ASSERT_TRUE(cat.abrir(aplicacion, c.numero, contribuyente(c.comunidad)));
        VentanaEntrada& v = *cat.ventana;
        // The fields that take the focus, in the layout's order.
        const ModeloPantalla& m = cat.sesion.modelo();
        std::vector<QLineEdit*> enOrden;
        for (const GrupoDispuesto& g : disposicionPantalla(m.nombre())->grupos)
            for (int i : g.indices())
                if (QLineEdit* e = v.campo(i); e->isVisible() && e->isEnabled() && !SaltarCampoCalculado(m.nombre(), i))
                    enOrden.push_back(e);
        ASSERT_GE(static_cast<int>(enOrden.size()), c.minimoPasos);
        enOrden.front()->setFocus();
        asentar();
        for (size_t k = 0; k < enOrden.size(); ++k) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_EQ(foco, enOrden[k]) << "paso " << k << " " << (foco ? foco->objectName().toStdString() : "-") << " esperado " << enOrden[k]->objectName().toStdString();
            EXPECT_TRUE(aLaVista(v, foco)) << foco->objectName().toStdString() << " " << foco->mapTo(v.areaCampos()->viewport(), QPoint(0,0)).y() << " vista " << v.areaCampos()->viewport()->height();
            if (v.lista()->isVisible()) {
                EXPECT_TRUE(v.rect().contains(enVentana(v.lista(), &v))) << foco->objectName().toStdString();
            }
            // Enter in the Valencian months opens them: closed as they come,
            // the screen is the active window again.
            const bool meses = foco == v.campo(281);
            if (meses) prueba::alAbrir<MarcoSubPantalla>([](MarcoSubPantalla& s) { s.reject(); });
            QTest::keyClick(foco, Qt::Key_Return);
            if (meses) QApplication::setActiveWindow(&v);
            asentar();
        }
    }
}

// A save refused by a rule puts the focus on the field it names, and the form
// scrolls to it whether it lies below or above what was in view.
TEST_F(Pantallas, LaReglaQueFallaMuestraSuCampo) {
    struct Caso { int desde; int valor; const char* texto; const char* mensaje; } casos[] = {
        // The tax period, far down in "Declaración", from the first surname at the top.
        {1, 32, "99-99", "El Periodo Impositivo es incorrecto."},
        // The community, in "Residencia", from the representative's telephone at the bottom.
        {52, 29, "", "Se ha de informar la Autonomía."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        SesionContribuyente s;
        ASSERT_TRUE(s.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));
        PantallaContribuyente w(s);
        mostrar(w, QSize(1366, 600));
        ASSERT_TRUE(w.activar());
        QLineEdit* desde = w.campo(c.desde);
        QLineEdit* falla = w.campo(c.valor);
        desde->setFocus();
        asentar();
        ASSERT_TRUE(aLaVista(w, desde));
        ASSERT_FALSE(aLaVista(w, falla)) << "the field must start out of view";
        s.modelo().ponerTexto(c.valor, c.texto);
        s.modelo().marcarSinGrabar();
        msg.mostrados.clear();
        QTest::keyClick(desde, Qt::Key_G, Qt::ControlModifier);
        asentar();
        ASSERT_FALSE(msg.mostrados.empty());
        EXPECT_TRUE(msg.mostrados.front().texto.contains(QString::fromUtf8(c.mensaje))) << msg.mostrados.front().texto.toStdString();
        EXPECT_TRUE(falla->hasFocus());
        EXPECT_TRUE(aLaVista(w, falla));
    }
}

// A computed field the focus passes over (the real-estate screen's repairs
// of earlier years applied this year, 42 to 45) keeps the focus a click puts
// in it and takes no typing: 500 typed there reaches no field, where the
// focus went on to the next field and the 500 with it (into the next year's
// «Pendiente de aplicación»). Return moves on from it; Return and Up pass
// over computed fields, forwards and backwards (Up came back to where it was).
TEST_F(Pantallas, UnCampoCalculadoClicadoNoDesviaLoTecleado) {
    Categoria cat;
    ASSERT_TRUE(cat.abrir(aplicacion, 2, contribuyente("12"), QSize(1366, 600)));
    VentanaEntrada& v = *cat.ventana;
    const ModeloPantalla& m = cat.sesion.modelo();
    QLineEdit* aplicado = v.campo(44);
    v.areaCampos()->ensureWidgetVisible(aplicado);
    asentar();
    QTest::mouseClick(aplicado, Qt::LeftButton);
    asentar();
    ASSERT_TRUE(aplicado->hasFocus());
    const std::map<int, QString> antes = m.textos();
    const bool marcada = m.sinGrabar();
    QTest::keyClicks(aplicado, "500");
    QTest::keyClick(aplicado, Qt::Key_F4);  // nor the calculator's amount
    asentar();
    for (const auto& [i, t] : m.textos()) EXPECT_EQ(t, antes.at(i)) << "campo " << i;
    EXPECT_EQ(m.sinGrabar(), marcada);
    const auto calculado = [&](const QWidget* w) {
        for (int i = 42; i <= 49; ++i)
            if (w == v.campo(i)) return true;
        return false;
    };
    QTest::keyClick(aplicado, Qt::Key_Return);
    asentar();
    QWidget* siguiente = QApplication::focusWidget();
    ASSERT_NE(siguiente, aplicado);
    EXPECT_FALSE(calculado(siguiente)) << siguiente->objectName().toStdString();
    QTest::keyClick(siguiente, Qt::Key_Up);
    asentar();
    QWidget* anterior = QApplication::focusWidget();
    EXPECT_NE(anterior, siguiente);
    EXPECT_FALSE(calculado(anterior)) << anterior->objectName().toStdString();

    // «% Reducción especiales» refuses the focus for a contract of 2020: a
    // click on it leaves no field the focus, where it went on to the next
    // field with what was typed.
    cat.sesion.modelo().ponerTexto(57, "01-01-2020");
    QLineEdit* especial = v.campo(201);
    v.areaCampos()->ensureWidgetVisible(especial);
    asentar();
    QTest::mouseClick(especial, Qt::LeftButton);
    asentar();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    const std::map<int, QString> sinFoco = m.textos();
    QTest::keyClicks(&v, "60");
    asentar();
    for (const auto& [i, t] : m.textos()) EXPECT_EQ(t, sinFoco.at(i)) << "campo " << i;
}

// «Amortización inmuebles», the sum of the amortisation window's blocks,
// keeps the focus a click puts in it and takes no typing: 1500 typed there
// was stored and then neither deducted nor shown again. Nothing else opens.
TEST_F(Pantallas, LaAmortizacionDelInmuebleNoSeTeclea) {
    Categoria cat;
    ASSERT_TRUE(cat.abrir(aplicacion, 2, contribuyente("12"), QSize(1366, 768)));
    VentanaEntrada& v = *cat.ventana;
    const ModeloPantalla& m = cat.sesion.modelo();
    QLineEdit* amortizacion = v.campo(22);
    v.areaCampos()->ensureWidgetVisible(amortizacion);
    asentar();
    QTest::mouseClick(amortizacion, Qt::LeftButton);
    asentar();
    ASSERT_TRUE(amortizacion->hasFocus());
    const std::map<int, QString> antes = m.textos();
    QTest::keyClicks(amortizacion, "1500");
    asentar();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(amortizacion->hasFocus());
    for (const auto& [i, t] : m.textos()) EXPECT_EQ(t, antes.at(i)) << "campo " << i;
}

// The drop-down of a list field goes with its field while the form scrolls,
// and hides while the field is out of view; a click into a field takes its
// text whole.
TEST_F(Pantallas, ListaSigueASuCampoYClicSelecciona) {
    Categoria cat;
    ASSERT_TRUE(cat.abrir(aplicacion, 2, contribuyente("12"), QSize(1366, 600)));
    VentanaEntrada& v = *cat.ventana;
    QLineEdit* tipo = v.campo(3);  // "Tipo de inmueble", a value list near the top
    QTest::mouseClick(tipo, Qt::LeftButton);  // opened by a click
    asentar();
    ASSERT_TRUE(v.lista()->isVisible());
    const auto debajo = [&] { return enVentana(tipo, &v).bottom() + 2; };
    EXPECT_EQ(enVentana(v.lista(), &v).top(), debajo());
    QScrollBar* barra = v.areaCampos()->verticalScrollBar();
    barra->setValue(10);
    asentar();
    ASSERT_TRUE(v.lista()->isVisible());
    EXPECT_EQ(enVentana(v.lista(), &v).top(), debajo());
    barra->setValue(barra->maximum());
    asentar();
    EXPECT_FALSE(v.lista()->isVisible());
    barra->setValue(0);
    asentar();
    EXPECT_TRUE(v.lista()->isVisible());

    QLineEdit* ingresos = v.campo(18);
    ingresos->setText("1.500,00");
    v.areaCampos()->ensureWidgetVisible(ingresos);
    asentar();
    QTest::mouseClick(ingresos, Qt::LeftButton, {}, QPoint(4, ingresos->height() / 2));
    asentar();
    EXPECT_TRUE(ingresos->hasFocus());
    EXPECT_EQ(ingresos->selectedText(), ingresos->text()) << ingresos->text().toStdString();
    EXPECT_FALSE(ingresos->text().isEmpty());

    // "Nuevo" from the bottom of the form: the new row's first field comes into view.
    barra->setValue(barra->maximum());
    QLineEdit* ultimo = v.campo(138);  // "Descripción del bien", in the last group
    ultimo->setFocus();
    asentar();
    QTest::keyClick(ultimo, Qt::Key_N, Qt::ControlModifier);
    asentar();
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit*>(foco), nullptr);
    EXPECT_NE(foco, ultimo);
    EXPECT_TRUE(aLaVista(v, foco)) << foco->objectName().toStdString();
}

// The fields of an entity under attribution of income stand in a group of
// their own, captioned as such, apart from the entity that pays: on the
// movable-capital screen its NIF (27) and "% Participación" (2) away from
// "Entidad" (0), and on the activity screens the NIF beside the percentage
// that makes an activity one held through an entity.
TEST_F(Pantallas, EntidadEnAtribucionAparteDeLaPagadora) {
    const struct {
        int numero, nif, porcentaje, aparte;
    } casos[] = {{3, 27, 2, 0}, {2, 52, 53, 17}, {4, 6, 2, 0}, {5, 3, 2, 0}, {6, 0, 5, 1}};
    for (const auto& k : casos) {
        SCOPED_TRACE(PantallaDeCarpeta(k.numero).toStdString());
        Categoria cat;
        ASSERT_TRUE(cat.abrir(aplicacion, k.numero, contribuyente("12")));
        const VentanaEntrada& v = *cat.ventana;
        ASSERT_NE(v.grupoCampo(k.nif), nullptr);
        EXPECT_EQ(v.grupoCampo(k.nif)->title(), "Entidad en atribución de rentas");
        EXPECT_EQ(v.tituloCampo(k.nif), "Entidad en atribución de rentas: NIF");
        EXPECT_EQ(v.grupoCampo(k.porcentaje), v.grupoCampo(k.nif));
        EXPECT_EQ(v.tituloCampo(k.porcentaje), "% Participación");
        EXPECT_NE(v.grupoCampo(k.aparte), v.grupoCampo(k.nif));
    }
}

// A NIF typed into the entity's field tells in the help line, once, what it
// makes of the row.
TEST_F(Pantallas, NifDeEntidadEnAtribucionSeExplicaUnaVez) {
    Categoria cat;
    ASSERT_TRUE(cat.abrir(aplicacion, 3, contribuyente("12")));
    VentanaEntrada& v = *cat.ventana;
    const QLabel* ayuda = v.findChild<QLabel*>("LbAyuda");
    ASSERT_NE(ayuda, nullptr);
    v.campo(27)->setFocus();
    asentar();
    EXPECT_FALSE(ayuda->text().contains("atribución de rentas"));
    QTest::keyClicks(v.campo(27), "B12345678");
    EXPECT_TRUE(ayuda->text().contains("entidad en atribución de rentas")) << ayuda->text().toStdString();
    EXPECT_TRUE(ayuda->text().contains("retención")) << ayuda->text().toStdString();
    v.campo(0)->setFocus();
    asentar();
    v.campo(27)->setFocus();
    asentar();
    QTest::keyClick(v.campo(27), Qt::Key_Backspace);
    QTest::keyClicks(v.campo(27), "9");
    EXPECT_FALSE(ayuda->text().contains("entidad en atribución de rentas"));
}

// The sub-screens of the direct-estimation, family-unit and taxpayer
// screens, the maternity months and the contributions window.
TEST_F(Pantallas, CadaSubpantallaCabeEnUnPortatil) {
    for (const QString pantalla : {"Directa", "MiembrosUF", "EntradaDatos", "Inmobiliario", "IncrePat", "Pendientes"}) {
        ModeloPantalla padre(pantalla);
        DefinirCamposDesdeCatalogo(padre, *pantallaCatalogo(pantalla));
        for (const auto& [nombre, etiqueta] : SubpantallasDe(pantalla)) {
            SCOPED_TRACE((pantalla + " " + nombre).toStdString());
            SesionSubPantalla s(*DefinicionSubpantalla(nombre, etiqueta), padre);
            VentanaSubPantalla v(s, {});
            comprobarSubpantalla(v, s.modelo());
        }
    }
    {
        SCOPED_TRACE("CotizacionesMat");
        ModeloPantalla hijo("MiembrosUF");
        DefinirCamposDesdeCatalogo(hijo, *pantallaCatalogo("MiembrosUF"));
        hijo.ponerTexto(5, "10-03-2024");
        SesionCotizacionesMat s(hijo, "Declarante", contribuyente("12"), &aplicacion, "ABC");
        VentanaCotizacionesMat v(s);
        comprobarSubpantalla(v, s.modelo());
    }
    {
        SCOPED_TRACE("Calculadoras de Modulos");
        ModeloPantalla modulos("Modulos");
        DefinirCamposDesdeCatalogo(modulos, *pantallaCatalogo("Modulos"));
        SesionRegulaPerAsa personal(modulos, 1);
        VentanaRegulaPerAsa v(personal);
        comprobarSubpantalla(v, personal.modelo());
        SesionRegulaMesas mesas(modulos);
        VentanaRegulaMesas w(mesas);
        comprobarSubpantalla(w, mesas.modelo());
    }
    {
        SCOPED_TRACE("MesesCotizacionesValencia");
        ModeloPantalla autonomicas("DedAuto");
        DefinirCamposDesdeCatalogo(autonomicas, *pantallaCatalogo("DedAuto"));
        SesionMesesValencia s(autonomicas);
        VentanaMesesValencia v(s);
        v.show();
        asentar();
        EXPECT_LE(v.frameGeometry().height(), kPortatil.height());
        sinSolapes(v);
    }
    {
        SCOPED_TRACE("Cotizaciones");
        aplicacion.ejecutar("INSERT INTO MiembrosUF (Codigo, Parentesco, NIF) VALUES ('ABC', 'Cónyuge', '00000000T')");
        SesionCotizaciones s(aplicacion, contribuyente("12"));
        ASSERT_TRUE(s.abrir());
        VentanaCotizaciones v(s);
        comprobarSubpantalla(v, s.modelo());
    }
    {
        SCOPED_TRACE("MasDatosInm_Amortizacion");
        ModeloPantalla inmueble("Inmobiliario");
        DefinirCamposDesdeCatalogo(inmueble, *pantallaCatalogo("Inmobiliario"));
        SesionAmortizacion s(inmueble, {}, "ABC");
        VentanaAmortizacion v(s, {});
        comprobarSubpantalla(v, s.modelo());
        for (const QString etiqueta : {"I", "A2"}) {
            SesionSubPantalla mejoras(*DefinicionSubpantalla("MasDatosInm_AmortizacionM", etiqueta), s.modelo());
            VentanaSubPantalla w(mejoras, {});
            comprobarSubpantalla(w, mejoras.modelo());
        }
    }
    {
        SCOPED_TRACE("InteresesDemora");
        ModeloPantalla pendientes("Pendientes");
        DefinirCamposDesdeCatalogo(pendientes, *pantallaCatalogo("Pendientes"));
        SesionInteresesDemora s(pendientes, 2023);
        VentanaInteresesDemora v(s);
        comprobarSubpantalla(v, s.modelo());
    }
}

// The windows of the deduction and activity screens on the offscreen
// platform: the year fields moving between panels, the community's frame,
// the Valencian months and the staff calculator opened by what a person
// types, and the epigraph browse window.
#include "screens/ui/VentanaCategoria.h"
#include "screens/ui/VentanaMesesValencia.h"
#include "screens/ui/VentanaModal.h"
#include "screens/ui/VentanaPantallaCategoria.h"
#include "screens/ui/VentanaRegularizacion.h"

#include "datamodel/Esquema.h"
#include "datamodel/ModulosLegal.h"
#include "records/FormatoCampo.h"
#include "db/BaseDatos.h"
#include "screens/DeduccionesAutonomicas.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::alAbrir;
using vex::prueba::asentar;

namespace {

class VentanasDeducciones : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    // Screen `numero` on its first row, in its window at the laptop's size.
    void abrir(int numero, const QString& comunidad, db::BaseDatos* referencia = nullptr) {
        ASSERT_TRUE(sesion.abrir(aplicacion, numero, "ABC",
                                 [comunidad](int i) -> std::optional<QString> {
                                     if (i == 0) return QString("ABC");
                                     if (i == 29) return comunidad;
                                     return QString();
                                 },
                                 referencia));
        ventana = std::make_unique<VentanaPantallaCategoria>(sesion);
        ventana->resize(1366, 768);
        ventana->show();
        QApplication::setActiveWindow(ventana.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get(), 10000));
        ASSERT_TRUE(ventana->mostrarInicial(""));
        sesion.primeraActivacion();
        asentar();
    }
    // Picks `etiqueta` in the drop-down of list field `indice`.
    void elegir(int indice, const QString& etiqueta) {
        QLineEdit* e = ventana->campo(indice);
        e->setFocus();
        asentar();
        e->selectAll();
        QTest::keyClicks(e, etiqueta);
        QTest::keyClick(e, Qt::Key_Tab);
        asentar();
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;  // "¿Crear un registro ahora?": Sí
    db::BaseDatos aplicacion;
    SesionCategoria sesion;
    std::unique_ptr<VentanaPantallaCategoria> ventana;
};

}  // namespace

// The Canarian reserve takes the two year fields into its panel, captioned
// as its own; a business investment takes them into its panel; a housing
// deduction hides them. A works class names the energy value on its table line.
TEST_F(VentanasDeducciones, DedCuotaEjerciciosEnSuPanel) {
    abrir(10, "12");
    VentanaPantallaCategoria& v = *ventana;
    ModeloPantalla& m = sesion.modelo();
    m.ponerTexto(4, "Reserva para Inversiones en Canarias");
    asentar();
    EXPECT_EQ(v.grupoCampo(22)->title(), "Reserva para Inversiones en Canarias");
    EXPECT_EQ(v.grupoCampo(46)->title(), "Reserva para Inversiones en Canarias");
    EXPECT_EQ(v.tituloCampo(22), "Ejercicio inversión");
    EXPECT_EQ(v.tituloCampo(46), "Ejercicio dotación");
    EXPECT_TRUE(v.campo(22)->isVisible());
    EXPECT_TRUE(v.grupoCampo(48)->isVisible());
    EXPECT_FALSE(v.grupoCampo(18)->isVisible());

    m.ponerTexto(4, "Inversión empresarial");
    asentar();
    // The two titles of the business investments: the year's and earlier years'.
    EXPECT_EQ(v.grupoCampo(22)->title(), "Inversiones empresariales ejercicios anteriores");
    EXPECT_EQ(v.grupoCampo(46)->title(), "Inversiones empresariales del ejercicio");
    EXPECT_TRUE(v.grupoCampo(18)->isVisible());
    EXPECT_EQ(v.tituloCampo(22), "Ejercicio");
    EXPECT_EQ(v.tituloCampo(46), "Año de dotación");
    EXPECT_TRUE(v.campo(46)->isVisible());
    EXPECT_FALSE(v.grupoCampo(48)->isVisible());

    m.ponerTexto(4, "Vivienda habitual");
    asentar();
    EXPECT_FALSE(v.campo(22)->isVisible());
    EXPECT_FALSE(v.grupoCampo(22)->isVisible());
    EXPECT_TRUE(v.campo(6)->isVisible());

    m.ponerTexto(4, "Obras de mejora (reducción demanda de calefacción/refrigeración)");
    asentar();
    bool nombrada = false;
    for (QLabel* l : v.grupoCampo(27)->findChildren<QLabel*>())
        if (l->text() == "Demanda energética:" && l->isVisible()) nombrada = true;
    EXPECT_TRUE(nombrada);
}

// The panels of the vehicles, the charging points and the EU residents carry
// their fixed notes, and the first two their sub-captions, each on a line of
// its own over its fields; the works of a residential building (class V) and
// the Canarian reserve their one sub-caption each; the other classes show
// none of them (the works of class Q have no carry-over block, nor its
// sub-caption).
TEST_F(VentanasDeducciones, DedCuotaNotasYSubtitulosDeLosPaneles) {
    abrir(10, "12");
    VentanaPantallaCategoria& v = *ventana;
    ModeloPantalla& m = sesion.modelo();
    const QString pagos = "1.-La deducción sólo se puede aplicar por las cantidades satisfechas desde el 30-06-2023";
    const QString efectivo =
        "2.-No darán derecho a deducción las cantidades satisfechas mediante entregas de dinero de curso legal";
    const struct Caso {
        const char* clase;
        int campo;  // a field of the panel
        QStringList notas;
        QStringList subtitulos;
    } casos[] = {
        {"Adquisición de vehículos eléctricos enchufables", 75,
         {pagos, efectivo, "3.-Los vehículos no podrán estar afectos a una actividad económica"},
         {"Datos del vehículo", "- Adquisición directa:", "- Adquisición mediante entrega de una cantidad a cuenta:"}},
        {"Instalación de puntos de recarga de vehículos eléctricos", 69,
         {pagos, efectivo, "3.-La instalación no podrá estar afecta a una actividad económica"},
         {"Datos del inmueble"}},
        {"Deducción residentes en la Unión Europea", 43, {"Informar unicamente si desea forzar la deducción"}, {}},
        {"Vivienda habitual", 6, {}, {}},
        {"Obras de mejora (edificios de uso predominantemente residencial)", 61, {},
         {"Deducción aplicada en el ejercicio anterior"}},
        {"Obras de mejora (consumo energia primaria no renovable)", 9, {}, {}},
        {"Reserva para Inversiones en Canarias", 53, {}, {"Inversiones anticipadas en futuras dotaciones"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        m.ponerTexto(4, QString::fromUtf8(c.clase));
        asentar();
        QGroupBox* g = v.grupoCampo(c.campo);
        ASSERT_TRUE(g->isVisible());
        const auto vistas = [g](const QString& nombre) {
            QStringList r;
            for (QLabel* l : g->findChildren<QLabel*>(nombre))
                if (l->isVisible()) r << l->text();
            return r;
        };
        EXPECT_EQ(vistas(QStringLiteral("NotaGrupo")), c.notas);
        EXPECT_EQ(vistas(QStringLiteral("SubtituloGrupo")), c.subtitulos);
    }

    // "- Adquisición directa:" stands between the vehicle's data and its plate.
    m.ponerTexto(4, QStringLiteral("Adquisición de vehículos eléctricos enchufables"));
    asentar();
    QGroupBox* g = v.grupoCampo(78);
    QLabel* directa = nullptr;
    for (QLabel* l : g->findChildren<QLabel*>(QStringLiteral("SubtituloGrupo")))
        if (l->text() == QStringLiteral("- Adquisición directa:")) directa = l;
    ASSERT_NE(directa, nullptr);
    EXPECT_GT(directa->y(), v.campo(77)->mapTo(g, QPoint()).y());
    EXPECT_LT(directa->y(), v.campo(78)->mapTo(g, QPoint()).y());
}

// The panel of the energy-efficiency works is titled "Obras". In class V's
// carry-over block "Deducción aplicada en el ejercicio anterior" stands over
// «Base» (61) alone: under "Tributación" (60), and the spouses' question (62)
// on a line below «Base». In the Canarian reserve "Inversiones anticipadas
// en futuras dotaciones" stands over fields 53 and 54, and the two year
// fields the class brings into the panel stay above it.
TEST_F(VentanasDeducciones, DedCuotaSubtitulosDeObrasYReserva) {
    abrir(10, "05");
    VentanaPantallaCategoria& v = *ventana;
    ModeloPantalla& m = sesion.modelo();
    const auto subtitulo = [&v](int campo, const QString& texto) -> QLabel* {
        for (QLabel* l : v.grupoCampo(campo)->findChildren<QLabel*>(QStringLiteral("SubtituloGrupo")))
            if (l->text() == texto && l->isVisible()) return l;
        return nullptr;
    };
    const auto alto = [&v](int campo) { return v.campo(campo)->mapTo(v.grupoCampo(campo), QPoint()).y(); };

    for (const char* clase : {"Obras de mejora (reducción demanda de calefacción/refrigeración)",
                              "Obras de mejora (consumo energia primaria no renovable)",
                              "Obras de mejora (edificios de uso predominantemente residencial)"}) {
        m.ponerTexto(4, QString::fromUtf8(clase));
        asentar();
        EXPECT_EQ(v.grupoCampo(9)->title(), "Obras") << clase;
        EXPECT_TRUE(v.grupoCampo(9)->isVisible()) << clase;
    }
    QLabel* aplicada = subtitulo(61, QStringLiteral("Deducción aplicada en el ejercicio anterior"));
    ASSERT_NE(aplicada, nullptr);
    EXPECT_GT(aplicada->y(), alto(60));
    EXPECT_LT(aplicada->y(), alto(61));
    EXPECT_GT(alto(62), alto(61));
    EXPECT_EQ(v.tituloCampo(61), "Base");

    m.ponerTexto(4, QStringLiteral("Reserva para Inversiones en Canarias"));
    asentar();
    QLabel* anticipadas = subtitulo(53, QStringLiteral("Inversiones anticipadas en futuras dotaciones"));
    ASSERT_NE(anticipadas, nullptr);
    EXPECT_EQ(v.grupoCampo(54), v.grupoCampo(53));
    EXPECT_LT(anticipadas->y(), alto(53));
    EXPECT_LT(anticipadas->y(), alto(54));
    for (int i : {22, 46, 52}) EXPECT_LT(alto(i), anticipadas->y()) << i;
    // Their captions are those of the catalogue, the sub-caption saying "anticipadas".
    EXPECT_EQ(v.tituloCampo(53), "Inversiones letras A y B");
    EXPECT_EQ(v.tituloCampo(54), "Inversiones letras C y D");
}

// The captions of the general deductions' screen: the landlord's NIF (29) is
// "NIF" for every class. The works' certificates stand in the panel
// «Obras» itself, under NIF 1 and NIF 2 and over the carry-over of class V,
// on three lines each with an "Anterior" and a "Posterior" field: "Fecha
// certificado obras:", the energy value ("Demanda energética:" for class
// O, "Consumo de energía:" for Q and V) and "Letra calificación
// energética:", which class O hides with its letters.
TEST_F(VentanasDeducciones, DedCuotaTitulosDeObras) {
    abrir(10, "12");
    VentanaPantallaCategoria& v = *ventana;
    ModeloPantalla& m = sesion.modelo();
    const struct Caso {
        const char* clase;
        const char* energia;
        bool letras;
    } casos[] = {
        {"Obras de mejora (reducción demanda de calefacción/refrigeración)", "Demanda energética:", false},
        {"Obras de mejora (consumo energia primaria no renovable)", "Consumo de energía:", true},
        {"Obras de mejora (edificios de uso predominantemente residencial)", "Consumo de energía:", true},
    };
    const auto alto = [&v](QWidget* w) { return w->mapTo(v.grupoCampo(9), QPoint()).y(); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        m.ponerTexto(4, QString::fromUtf8(c.clase));
        asentar();
        QGroupBox* obras = v.grupoCampo(9);
        ASSERT_TRUE(obras->isVisible());
        QStringList arrendador;
        for (QLabel* l : v.grupoCampo(29)->findChildren<QLabel*>())
            if (l->buddy() == v.campo(29)) arrendador << l->text();
        EXPECT_EQ(arrendador, QStringList{"NIF"});
        EXPECT_EQ(v.tituloCampo(29), "NIF");
        // Each line's caption beside its "Anterior" field, the column
        // captions over the two fields of the first line.
        std::map<QString, QLabel*> vistas;
        for (QLabel* l : obras->findChildren<QLabel*>())
            if (l->isVisible()) vistas[l->text()] = l;
        const struct Linea { const char* titulo; int anterior, posterior; } lineas[] = {
            {"Fecha certificado obras:", 10, 13}, {c.energia, 27, 15}, {"Letra calificación energética:", 56, 57}};
        for (const Linea& l : lineas) {
            SCOPED_TRACE(l.titulo);
            const bool vista = l.anterior != 56 || c.letras;
            EXPECT_EQ(v.grupoCampo(l.anterior), obras);
            EXPECT_EQ(v.campo(l.anterior)->isVisible(), vista);
            EXPECT_EQ(v.campo(l.posterior)->isVisible(), vista);
            ASSERT_EQ(vistas.count(QString::fromUtf8(l.titulo)), vista ? 1u : 0u);
            if (!vista) continue;
            QLabel* titulo = vistas.at(QString::fromUtf8(l.titulo));
            const int medio = alto(titulo) + titulo->height() / 2;
            EXPECT_GE(medio, alto(v.campo(l.anterior)));
            EXPECT_LE(medio, alto(v.campo(l.anterior)) + v.campo(l.anterior)->height());
            EXPECT_LT(titulo->mapTo(obras, QPoint()).x(), v.campo(l.anterior)->mapTo(obras, QPoint()).x());
            EXPECT_LT(v.campo(l.anterior)->mapTo(obras, QPoint()).x(), v.campo(l.posterior)->mapTo(obras, QPoint()).x());
            EXPECT_GT(alto(v.campo(l.anterior)), alto(v.campo(12)));
        }
        for (const char* columna : {"Anterior", "Posterior"}) {
            ASSERT_EQ(vistas.count(columna), 1u) << columna;
            EXPECT_LT(alto(vistas.at(columna)), alto(v.campo(10)));
        }
        EXPECT_EQ(v.tituloCampo(13), "Fecha certificado obras - Posterior");
    }
    // Class V's carry-over stands under the certificates.
    EXPECT_GT(alto(v.campo(60)), alto(v.campo(57)));
    for (QGroupBox* g : v.findChildren<QGroupBox*>())
        EXPECT_NE(g->title(), "Certificados de eficiencia energética");
}


// Every class of deduction, the longest included ("Obras de mejora
// (reducción demanda de calefacción/refrigeración)"), shows whole in its
// field, which then needs no tooltip.
TEST_F(VentanasDeducciones, DedCuotaClaseEntera) {
    abrir(10, "12");
    ModeloPantalla& m = sesion.modelo();
    QLineEdit* clase = ventana->campo(4);
    for (const QString& etiqueta : EtiquetasLista(CodigoFormato::leer(m.campo(4)->tag).parteLista)) {
        SCOPED_TRACE(etiqueta.toStdString());
        m.ponerTexto(4, etiqueta);
        asentar();
        EXPECT_LE(clase->fontMetrics().horizontalAdvance(etiqueta), clase->width() - 8);
        EXPECT_TRUE(clase->toolTip().isEmpty());
    }
}

// The community's frame shows its caption above the fields; a community
// without deductions says so.
TEST_F(VentanasDeducciones, DedAutoMarco) {
    abrir(11, "15");
    ASSERT_NE(ventana->rotulo(0), nullptr);
    EXPECT_EQ(ventana->rotulo(0)->text(), " P A I S   V A S C O ");
    EXPECT_TRUE(ventana->rotulo(0)->isVisible());
    EXPECT_EQ(ventana->rotulo(1)->text(), kSinDeduccionesAutonomicas);
    EXPECT_LT(ventana->rotulo(1)->mapTo(ventana.get(), QPoint()).y(), ventana->campo(0)->mapTo(ventana.get(), QPoint()).y());
}

// Enter in "Meses cotización" opens the months; January, February and
// December ticked and accepted come back into the row, unsaved; cancelled,
// nothing changes.
TEST_F(VentanasDeducciones, MesesValencianosConIntro) {
    abrir(11, "17");
    ModeloPantalla& m = sesion.modelo();
    QLineEdit* meses = ventana->campo(281);
    ventana->areaCampos()->ensureWidgetVisible(meses);
    meses->setFocus();
    asentar();
    m.limpiarMarca();
    alAbrir<VentanaMesesValencia>([](VentanaMesesValencia& w) {
        for (int mes : {1, 2, 12}) w.casilla(mes)->click();
        QTest::mouseClick(w.botonAceptar(), Qt::LeftButton);
    });
    QTest::keyClick(meses, Qt::Key_Return);
    asentar();
    for (int i = 307; i <= 318; ++i) EXPECT_EQ(m.texto(i), i == 307 || i == 308 || i == 318 ? "1" : "0") << i;
    EXPECT_EQ(m.texto(281), "3");
    EXPECT_TRUE(m.sinGrabar());

    m.limpiarMarca();
    alAbrir<VentanaMesesValencia>([](VentanaMesesValencia& w) {
        EXPECT_TRUE(w.casilla(12)->isChecked());
        w.casilla(3)->click();
        w.botonCancelar()->click();
    });
    ventana->imagen("ImSel1")->click();
    asentar();
    EXPECT_EQ(m.texto(309), "0");
    EXPECT_FALSE(m.sinGrabar());
}

// A digit in the first module's units opens the staff calculator; what it
// computes goes back into the units and the incentive, and the focus to the
// second module's units. Ctrl+L on the epigraph opens the browse window
// given to the screen; the epigraph it answers is looked up.
TEST_F(VentanasDeducciones, ModulosCalculadoraYEpigrafes) {
    db::BaseDatos legal;
    ASSERT_TRUE(prueba::crearBase(legal, carpeta, "_LEGAL25.MDB", BaseEsquema::Legal));
    modulos::FilaModulos f;
    f.epigrafe = "6431";
    f.descripcion = "PESCADOS";
    f.definiciones[0] = "Personal asalariado";
    f.precios[0] = Moneda(3823.25);
    f.definiciones[1] = "Personal no asalariado";
    f.precios[1] = Moneda(13296.36);
    modulos::grabarModulos(legal, {f});
    abrir(5, "12", &legal);
    ModeloPantalla& m = sesion.modelo();
    PeticionBusqueda pedida;
    ventana->ponerBuscador([&pedida](const PeticionBusqueda& p) {
        pedida = p;
        return QString("6431");
    });
    QLineEdit* epigrafe = ventana->campo(0);
    epigrafe->setFocus();
    asentar();
    QTest::keyClick(epigrafe, Qt::Key_L, Qt::ControlModifier);
    asentar();
    EXPECT_EQ(pedida.caso, "Legal");
    EXPECT_EQ(m.texto(4), "PESCADOS");
    EXPECT_TRUE(ventana->campo(1)->hasFocus());

    alAbrir<VentanaRegulaPerAsa>([](VentanaRegulaPerAsa& w) {
        QTest::keyClicks(w.campo(0), "3600");
        QTest::keyClick(w.campo(0), Qt::Key_Return);
        EXPECT_EQ(w.personas()->text(), "2");
        QTest::mouseClick(w.botonAceptar(), Qt::LeftButton);
    });
    QLineEdit* unidades = ventana->campo(14);
    unidades->setFocus();
    asentar();
    QTest::keyClick(unidades, Qt::Key_3, Qt::NoModifier);
    QApplication::setActiveWindow(ventana.get());  // the screen again, once the calculator closed
    asentar();
    EXPECT_EQ(m.texto(14), "2,00");
    EXPECT_EQ(m.texto(28), "7.646,50");  // 2 × 3.823,25
    EXPECT_EQ(m.texto(40), "3.058,60");  // 2 more than last year's none: 2 × 0,4 × 3.823,25
    EXPECT_TRUE(ventana->campo(15)->hasFocus());
    EXPECT_EQ(unidades->text(), "2,00");
}

// The sub-screen windows and the category windows that open them, on the
// offscreen platform: keys and clicks through QTest, answers scripted, rows in
// a real application database built from the schema.
#include "screens/ui/VentanaSubPantalla.h"

#include "base/Moneda.h"
#include "datamodel/Catalogo.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "records/CamposCatalogo.h"
#include "records/ui/VentanaCalculadora.h"
#include "records/ui/VentanaSeleccion.h"
#include "screens/ContribuyentesSesion.h"
#include "screens/Cotizaciones.h"
#include "screens/CotizacionesMat.h"
#include "screens/InteresesDemora.h"
#include "screens/ui/PantallaContribuyente.h"
#include "screens/ui/VentanaAmortizacion.h"
#include "screens/ui/VentanaInteresesDemora.h"
#include "screens/ui/VentanaCategoria.h"
#include "screens/ui/VentanaCotizaciones.h"
#include "screens/ui/VentanaCotizacionesMat.h"
#include "screens/ui/VentanaModal.h"
#include "screens/ui/VentanaPantallaCategoria.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::activa;
using vex::prueba::alAbrir;

namespace {

const QString kDirectas = QStringLiteral("\"Actividades Directas\"");

class Subpantallas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    // A let dwelling acquired on 15-03-2010 for 100.000, cadastral value
    // 80.000 of which 48.000 the building, let the whole year.
    void viviendaArrendada() {
        aplicacion.ejecutar("INSERT INTO \"Capital Inmobiliario\" (Codigo, TipoInmueble, ValorAdquisicion, ValorCatastral, "
                            "ValorCatastralConstruccionAmor, DiasArrendamiento, TipoAdquisicionAmor, FechaAdquisicionAmor) "
                            "VALUES ('ABC', 'VA-Vivienda arrendada (con reducción)', ?, ?, ?, ?, 'O-Onerosa', '2010-03-15')",
                            {QVariant::fromValue(Moneda(100000)), QVariant::fromValue(Moneda(80000)),
                             QVariant::fromValue(Moneda(48000)), QVariant::fromValue(Moneda(366))});
    }
    // A direct-estimation row with 200,00 of other income (its total 200,00).
    void actividad() {
        aplicacion.ejecutar("INSERT INTO " + kDirectas + " (Codigo, DescripcionActividad, OtrosIngresos) "
                            "VALUES ('ABC', 'TIENDA', ?)",
                            {QVariant::fromValue(Moneda(200))});
    }
    static CampoContribuyente contribuyente(const QString& comunidad = "12") {
        return [comunidad](int i) -> std::optional<QString> {
            switch (i) {
            case 0: return QString("ABC");
            case 19: return QString("12345678Z");
            case 29: return comunidad;
            case 55: return QString("Mujer");
            default: return QString();
            }
        };
    }
    // Opens screen `numero` as the taxpayer screen does and runs `f` on its window.
    void enPantalla(int numero, const QString& comunidad, std::function<void(VentanaPantallaCategoria&)> f) {
        OpcionesCategoria o;
        o.contribuyente = contribuyente(comunidad);
        o.trasActivar = [&](VentanaEntrada& v, SesionCategoria&) {
            activa(v);
            f(static_cast<VentanaPantallaCategoria&>(v));
            v.done(QDialog::Rejected);
        };
        abrirPantallaCategoria(numero, "ABC", aplicacion, o);
    }

    // The taxpayer screen, its sub-screens installed, on a taxpayer of a large family.
    struct Contribuyente {
        db::BaseDatos general;
        SesionContribuyente sesion;
        std::unique_ptr<PantallaContribuyente> ventana;
    };
    void abrirContribuyente(Contribuyente& c) {
        ASSERT_TRUE(prueba::crearBase(c.general, carpeta, "GEN25.MDB", BaseEsquema::General));
        c.general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl2, Nif, Apellido1, Nombre, CategoriaFamiliaNumerosa) "
                           "VALUES ('ABC', 1, '12345678Z', 'GARCIA', 'ANA', 'G-General')");
        ASSERT_TRUE(c.sesion.abrir(c.general, db::abrirTabla(c.general, "Contribuyentes"), aplicacion));
        c.sesion.ponerValidacion([](ModeloPantalla&) { return true; });
        c.ventana = std::make_unique<PantallaContribuyente>(c.sesion);
        InstalarSubpantallasContribuyente(*c.ventana, c.sesion, &aplicacion);
        c.ventana->show();
        ASSERT_TRUE(c.ventana->activar());
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos aplicacion;
};

}  // namespace

// "&Cancelar", Esc in a field and the close box leave the parent's detail,
// total and mark as they were; "&Aceptar" takes the typed 999 back and the
// total follows.
TEST_F(Subpantallas, CerrarSinAceptarNoTocaElPadre) {
    actividad();
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(aplicacion, 4, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& p = s.modelo();
    enum class Cierre { Cancelar, Esc, CajaCierre, Aceptar };
    for (Cierre c : {Cierre::Cancelar, Cierre::Esc, Cierre::CajaCierre, Cierre::Aceptar}) {
        SCOPED_TRACE(static_cast<int>(c));
        alAbrir<VentanaSubPantalla>([c](VentanaSubPantalla& v) {
            activa(v);
            QLineEdit* otros = v.campo(5);
            ASSERT_EQ(otros->text(), "200,00");
            QTest::mouseClick(otros, Qt::LeftButton);
            QTest::keyClicks(otros, "999");
            switch (c) {
            case Cierre::Cancelar: v.botonCancelar()->click(); break;
            case Cierre::Esc: QTest::keyClick(otros, Qt::Key_Escape); break;
            case Cierre::CajaCierre: v.close(); break;
            case Cierre::Aceptar: QTest::mouseClick(v.botonAceptar(), Qt::LeftButton); break;
            }
        });
        AbrirSubPantalla(PeticionPantalla::subPantalla("MasDatosAD_OtrosIngresos", 11), p, {});
        const bool aceptada = c == Cierre::Aceptar;
        EXPECT_EQ(p.texto(56), aceptada ? "999,00" : "200,00");
        EXPECT_EQ(p.texto(11), aceptada ? "999,00" : "200,00");
        EXPECT_EQ(p.sinGrabar(), aceptada);
    }
}

// Enter moves to the next field and types nothing; an amount emptied shows
// "0,00" on leaving, and that is what goes back.
TEST_F(Subpantallas, IntroAvanzaYUnImporteVaciadoVuelveComoCero) {
    actividad();
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(aplicacion, 4, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    alAbrir<VentanaSubPantalla>([](VentanaSubPantalla& v) {
        activa(v);
        QLineEdit* otros = v.campo(5);
        QTest::mouseClick(otros, Qt::LeftButton);
        QTest::keyClick(otros, Qt::Key_Delete);
        QTest::keyClick(otros, Qt::Key_Return);
        EXPECT_EQ(otros->text(), "0,00");
        EXPECT_FALSE(otros->hasFocus());
        v.botonAceptar()->click();
    });
    AbrirSubPantalla(PeticionPantalla::subPantalla("MasDatosAD_OtrosIngresos", 11), s.modelo(), {});
    EXPECT_EQ(s.modelo().texto(56), "0,00");
    EXPECT_EQ(s.modelo().texto(11), "0,00");
}

// A paste into a sub-screen's field is one act, as into a screen's: two
// cells "300⇥200⏎" are refused whole, naming the field and what it takes,
// and «Otros ingresos» keeps its 200,00, where it became 300.200,00;
// "150 €⏎" is 150,00, which «Aceptar» takes back as the detail and the
// total of other income.
TEST_F(Subpantallas, UnTextoPegadoEsUnSoloActo) {
    actividad();
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(aplicacion, 4, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    alAbrir<VentanaSubPantalla>([this](VentanaSubPantalla& v) {
        activa(v);
        QLineEdit* otros = v.campo(5);
        const struct {
            const char* pegado;
            const char* mostrado;  // once the focus left it
            std::size_t mensajes;
        } casos[] = {{"300\t200\n", "200,00", 1}, {"150 €\n", "150,00", 1}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.pegado);
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pegado));
            QTest::mouseClick(otros, Qt::LeftButton);
            QTest::keyClick(otros, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(otros, Qt::Key_Return);
            EXPECT_EQ(otros->text(), c.mostrado);
            EXPECT_EQ(msg.mostrados.size(), c.mensajes);
        }
        // The activity's other income is filed as an amount from 0 up (E1II8).
        EXPECT_EQ(msg.mostrados.at(0).texto, "No se ha pegado el texto: «Otros ingresos» admite solo un número de 0 "
                                             "en adelante, con cifras y una coma decimal.");
        v.botonAceptar()->click();
    });
    AbrirSubPantalla(PeticionPantalla::subPantalla("MasDatosAD_OtrosIngresos", 11), s.modelo(), {});
    EXPECT_EQ(s.modelo().texto(56), "150,00");
    EXPECT_EQ(s.modelo().texto(11), "150,00");
}

// F4: the calculator's negative result is refused on a whole-number field
// ("n02", the months of marriage) and taken on an amount.
TEST_F(Subpantallas, CalculadoraRehusaNegativosEnCamposEnteros) {
    ModeloPantalla padre("MiembrosUF");
    DefinirCamposDesdeCatalogo(padre, *pantallaCatalogo("MiembrosUF"));
    struct Caso { int campo; bool negativo; } casos[] = {{2, false}, {4, true}};
    for (const Caso& c : casos) {
        msg.mostrados.clear();
        QString texto;
        alAbrir<VentanaSubPantalla>([&](VentanaSubPantalla& v) {
            activa(v);
            alAbrir<VentanaCalculadora>([](VentanaCalculadora& calc) {
                QTest::keyClicks(&calc, "-3");
                calc.botonAceptar()->click();
            });
            QLineEdit* e = v.campo(c.campo);
            e->setFocus();
            QTest::keyClick(e, Qt::Key_F4);
            texto = e->text();
            v.botonCancelar()->click();
        });
        AbrirSubPantalla(PeticionPantalla::subPantalla("MasDatosGradoMinConyuge", -1, "Otros"), padre, {});
        EXPECT_EQ(texto.startsWith("-3"), c.negativo) << texto.toStdString();
        EXPECT_EQ(!msg.mostrados.empty() && msg.mostrados[0].texto == "Este campo no acepta números negativos.",
                  !c.negativo);
    }
}

// Typing in a total opens its detail instead (the key is not typed); the
// lookup image follows the focus into the epigraph field, whose picker lists
// the headings of the activity type and fills epigraph and description.
TEST_F(Subpantallas, DirectaTotalesYEpigrafes) {
    aplicacion.ejecutar("INSERT INTO " + kDirectas + " (Codigo, DescripcionActividad, TipoActividad) VALUES "
                        "('ABC', 'TIENDA', 'A05-Resto de actividades profesionales')");
    prueba::CarpetaPrueba programa;
    programa.escribir("2025/EPIGRAFE.TAB", "16431 COMERCIO MENOR DE PAN\r\n27491 OTROS PROFESIONALES\r\n"
                                           "28511 PROFESIONALES DEL DERECHO\r\n");
    const QByteArray antes = qgetenv("VEX_PROGRAMA");
    qputenv("VEX_PROGRAMA", programa.ruta().toLocal8Bit());
    bool abierta = false;
    enPantalla(4, "12", [&](VentanaPantallaCategoria& v) {
        alAbrir<VentanaSubPantalla>([&](VentanaSubPantalla& sub) {
            activa(sub);
            abierta = sub.windowTitle() == "Otros ingresos";
            sub.botonCancelar()->click();
        });
        QLineEdit* total = v.campo(11);
        total->setFocus();
        QTest::keyClick(total, Qt::Key_7, Qt::NoModifier);
        EXPECT_EQ(total->text(), "0,00");
        activa(v);

        QToolButton* lupa = v.imagen("ImBrw");
        ASSERT_NE(lupa, nullptr);
        EXPECT_FALSE(lupa->isVisible());
        QLineEdit* epigrafe = v.campo(3);
        epigrafe->setFocus();
        EXPECT_TRUE(lupa->isVisible());
        // Section 2 of the headings file: the other professionals ("A05").
        alAbrir<VentanaSeleccion>([](VentanaSeleccion& l) {
            EXPECT_EQ(l.lista()->count(), 2);
            l.lista()->setCurrentRow(1);
            QTest::keyClick(l.lista(), Qt::Key_Return);
        });
        QTest::keyClick(epigrafe, Qt::Key_L, Qt::ControlModifier);
        activa(v);
        EXPECT_EQ(epigrafe->text(), "8511");
        EXPECT_EQ(v.campo(7)->text(), "PROFESIONALES DEL DERECHO");
        v.campo(7)->setFocus();
        EXPECT_FALSE(lupa->isVisible());
    });
    qputenv("VEX_PROGRAMA", antes);
    EXPECT_TRUE(abierta);
}

// The regional nursery expenses open their window in Castilla-La Mancha
// (a digit typed there is not typed); elsewhere they take typing.
TEST_F(Subpantallas, GuarderiasRegionalesSoloDondeSeDeducen) {
    aplicacion.ejecutar("INSERT INTO MiembrosUF (Codigo, Parentesco, Nombre, Apellido1, FechaNacimiento) "
                        "VALUES ('ABC', 'Hijo/a', 'EVA', 'PEREZ', '2023-01-01')");
    struct Caso { const char* comunidad; bool ventana; } casos[] = {{"07", true}, {"09", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comunidad);
        bool abierta = false;
        enPantalla(0, c.comunidad, [&](VentanaPantallaCategoria& v) {
            EXPECT_EQ(v.imagen("ImSel2")->isVisible(), c.ventana);
            if (c.ventana)
                alAbrir<VentanaSubPantalla>([&](VentanaSubPantalla& sub) {
                    abierta = sub.windowTitle() == "Gastos en guarderías";
                    sub.botonCancelar()->click();
                });
            QLineEdit* gastos = v.campo(43);
            QTest::mouseClick(gastos, Qt::LeftButton);
            QTest::keyClick(gastos, Qt::Key_5, Qt::NoModifier);
            EXPECT_EQ(gastos->text().startsWith("5"), !c.ventana) << gastos->text().toStdString();
        });
        EXPECT_EQ(abierta, c.ventana);
    }
}

// The taxpayer screen's large-family image opens its data over the
// taxpayer's row: accepted, the row is unsaved and the "Grabar" stores it.
TEST_F(Subpantallas, FamiliaNumerosaDesdeLaPantallaDelContribuyente) {
    Contribuyente c;
    abrirContribuyente(c);
    if (HasFatalFailure()) return;
    db::BaseDatos& general = c.general;
    SesionContribuyente& s = c.sesion;
    PantallaContribuyente& w = *c.ventana;
    QToolButton* imagen = w.findChild<QToolButton*>("ImSel");
    ASSERT_TRUE(imagen->isEnabled());
    alAbrir<VentanaSubPantalla>([](VentanaSubPantalla& v) {
        activa(v);
        QTest::mouseClick(v.campo(0), Qt::LeftButton);
        QTest::keyClicks(v.campo(0), "28/1/2023");
        QTest::mouseClick(v.campo(3), Qt::LeftButton);
        QTest::keyClicks(v.campo(3), "2");
        v.botonAceptar()->click();
    });
    imagen->click();
    EXPECT_TRUE(s.modelo().sinGrabar());
    EXPECT_EQ(s.modelo().texto(70), "28/1/2023");
    EXPECT_EQ(s.modelo().texto(73), "2");
    w.botonContribuyente(2)->click();
    EXPECT_EQ(general.valorEscalar("SELECT NumeroFamiliaNumerosa FROM Contribuyentes").toString(), "28/1/2023");
    EXPECT_EQ(db::abrirDynaset(general, "SELECT NumeroAscendientes FROM Contribuyentes").moneda("NumeroAscendientes"),
              Moneda(2));
}

// The spouse's disability opened from the taxpayer screen of a taxpayer who
// has no spouse, and «Aceptar» with nothing typed, or with the focus only
// passed through a field: the window closes without a word, where it said
// "Se ha de informar una fecha inicio de discapacidad." for a spouse there
// is not, and the row keeps no such date. Once something is typed (5,00
// anticipated), the rules apply to it: the start date is asked for and the
// window stays.
TEST_F(Subpantallas, DiscapacidadIntactaSeAceptaSinReglas) {
    Contribuyente c;
    abrirContribuyente(c);
    if (HasFatalFailure()) return;
    QToolButton* imagen = c.ventana->findChild<QToolButton*>("ImSel2");
    ASSERT_NE(imagen, nullptr);
    const struct Caso {
        int pasaPor;         // a field the focus passes through; -1 none
        const char* tecleado;  // into «Importe anticipado»; nullptr nothing
        bool cierra;
    } casos[] = {{-1, nullptr, true}, {5, nullptr, true}, {0, nullptr, true}, {5, "5", false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.pasaPor) + (k.tecleado ? k.tecleado : ""));
        msg.mostrados.clear();
        bool abierta = true;
        alAbrir<VentanaSubPantalla>([&](VentanaSubPantalla& v) {
            activa(v);
            if (k.pasaPor >= 0) {
                QTest::mouseClick(v.campo(k.pasaPor), Qt::LeftButton);
                if (k.tecleado) QTest::keyClicks(v.campo(k.pasaPor), k.tecleado);
            }
            QTest::mouseClick(v.botonAceptar(), Qt::LeftButton);
            abierta = v.isVisible();
            if (abierta) v.botonCancelar()->click();
        });
        imagen->click();
        EXPECT_EQ(abierta, !k.cierra);
        if (k.cierra) {
            EXPECT_TRUE(msg.mostrados.empty());
        } else {
            ASSERT_EQ(msg.mostrados.size(), 1u);
            EXPECT_EQ(msg.mostrados[0].texto,
                      "Verificar los siguientes datos:\n\n=> Se ha de informar una fecha inicio de discapacidad.\n");
        }
        EXPECT_TRUE(c.sesion.modelo().texto(91).trimmed().isEmpty());  // FechaInicioDiscapacidad
    }
}

// The disabled spouse's advance (ABONO5 of the document, which takes it from
// 0 only) that another program stored as -5: once the taxpayer's row is
// changed (a start date typed in its «Discapacidad» sub-screen), the taxpayer
// screen's «Grabar», with its own rules, refuses it naming the field as that
// sub-screen shows it, and the row stays as it was. 5 typed there in its
// place is saved.
TEST_F(Subpantallas, AnticipoNegativoDelConyugeConDiscapacidadNoSeGraba) {
    db::BaseDatos general;
    ASSERT_TRUE(prueba::crearBase(general, carpeta, "GEN25.MDB", BaseEsquema::General));
    // A taxpayer that passes the screen's rules otherwise.
    general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl2, Nif, Apellido1, Nombre, EstadoCivil, FechaNacimiento, "
                     "TipoVia, Domicilio, TipoNumeracion, ComunidadAutonoma, ImporteAnticipadoDiscapa) VALUES ('ABC', 1, "
                     "'12345678Z', 'GARCIA', 'ANA', 'S-Soltero', '1980-05-10', 'CALLE', 'MAYOR', 'NUM', '12', ?)",
                     {QVariant::fromValue(Moneda(-5))});
    SesionContribuyente s;
    ASSERT_TRUE(s.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));
    PantallaContribuyente w(s);
    InstalarSubpantallasContribuyente(w, s, &aplicacion);
    w.show();
    ASSERT_TRUE(w.activar());
    const auto anticipado = [&] {
        return db::abrirDynaset(general, "SELECT ImporteAnticipadoDiscapa FROM Contribuyentes")
            .moneda("ImporteAnticipadoDiscapa");
    };
    const struct {
        int campo;             // of the sub-screen: 0 the start date, 5 «Importe anticipado»
        const char* tecleado;
        const char* mensaje;   // of «Grabar»; "" it saves
    } casos[] = {
        {0, "01/01/2020",
         "Verificar los siguientes datos:\n\n=> En el declarante «ANA GARCIA», «Importe anticipado» del grupo "
         "«Deducción por cónyuge no separado legalmente con discapacidad» de la pantalla «Datos adicionales para el "
         "grado de minusvalía del Cónyuge» de «Entrada de Datos» no admite un importe negativo (-5,00): escriba 0 o un "
         "importe positivo.\n"},
        {5, "5", ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tecleado);
        alAbrir<VentanaSubPantalla>([&k](VentanaSubPantalla& v) {
            activa(v);
            QLineEdit* campo = v.campo(k.campo);
            QTest::mouseClick(campo, Qt::LeftButton);
            campo->selectAll();
            QTest::keyClicks(campo, k.tecleado);
            v.botonAceptar()->click();
        });
        w.findChild<QToolButton*>("ImSel2")->click();
        EXPECT_TRUE(s.modelo().sinGrabar());
        msg.mostrados.clear();
        w.botonContribuyente(2)->click();
        if (*k.mensaje == 0) {
            EXPECT_TRUE(msg.mostrados.empty()) << msg.mostrados.front().texto.toStdString();
            EXPECT_EQ(anticipado(), Moneda(5));
            continue;
        }
        ASSERT_EQ(msg.mostrados.size(), 1u);
        EXPECT_EQ(msg.mostrados[0].texto.toStdString(), k.mensaje);
        EXPECT_TRUE(s.modelo().sinGrabar());
        EXPECT_EQ(anticipado(), Moneda(-5));
        EXPECT_TRUE(general.valorEscalar("SELECT FechaInicioDiscapacidad FROM Contribuyentes").toString().isEmpty());
    }
}

// Enter on the declarant's December box goes on to the spouse's question,
// or stays when the spouse's half is out of use; Esc stores nothing.
TEST_F(Subpantallas, CotizacionesDiciembreYEsc) {
    for (bool conyuge : {true, false}) {
        SCOPED_TRACE(conyuge);
        aplicacion.ejecutar("DELETE FROM MiembrosUF");
        aplicacion.ejecutar("DELETE FROM Cotizaciones");
        if (conyuge)
            aplicacion.ejecutar("INSERT INTO MiembrosUF (Codigo, Parentesco, NIF) VALUES ('ABC', 'Cónyuge', '00000000T')");
        SesionCotizaciones s(aplicacion, contribuyente());
        ASSERT_TRUE(s.abrir());
        VentanaCotizaciones v(s);
        v.show();
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v, 10000));
        QLineEdit* actividad = v.campo(28);
        actividad->setFocus();
        s.modelo().ponerTexto(28, "No");
        QCheckBox* diciembre = v.casillaActividad(SesionCotizaciones::Declarante, 12);
        ASSERT_TRUE(diciembre->isEnabled());
        diciembre->setFocus();
        QTest::keyClick(diciembre, Qt::Key_Return);
        EXPECT_EQ(v.campo(15)->hasFocus(), conyuge);
        EXPECT_EQ(diciembre->hasFocus(), !conyuge);
        QTest::keyClick(v.campo(2), Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
        EXPECT_TRUE(aplicacion.valorEscalar("SELECT EjerActCompletosDec FROM Cotizaciones").toString().trimmed().isEmpty());
    }
}

// In a sub-screen too, Esc with a field's drop-down open closes only the
// list; the next Esc cancels the window.
TEST_F(Subpantallas, EscConLaListaAbiertaCierraSoloLaLista) {
    SesionCotizaciones s(aplicacion, contribuyente());
    ASSERT_TRUE(s.abrir());
    VentanaCotizaciones v(s);
    v.show();
    activa(v);
    QTest::mouseClick(v.campo(28), Qt::LeftButton);  // opened by a click, the focus in the field
    ASSERT_TRUE(v.lista()->isVisible());
    QTest::keyClick(v.campo(28), Qt::Key_Escape);
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(v.lista()->isVisible());
    QTest::keyClick(v.campo(28), Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
}

// A box of the maternity window recomputes the totals at once: the
// complement received in January and February takes 200 of a child of 2022.
TEST_F(Subpantallas, CotizacionesMatCasillaRecalcula) {
    ModeloPantalla hijo("MiembrosUF");
    DefinirCamposDesdeCatalogo(hijo, *pantallaCatalogo("MiembrosUF"));
    hijo.ponerTexto(5, "15-06-2022");
    hijo.ponerTexto(110, "1");
    SesionCotizacionesMat s(hijo, "Declarante", contribuyente(), &aplicacion, "ABC");
    VentanaCotizacionesMat v(s);
    v.show();
    EXPECT_EQ(v.totalMaternidad()->text(), "1.200,00");  // 12 x 100
    EXPECT_FALSE(v.campo(1)->isEnabled());
    QTest::mouseClick(v.casillaComplemento(1), Qt::LeftButton, {}, QPoint(6, v.casillaComplemento(1)->height() / 2));
    QTest::mouseClick(v.casillaComplemento(2), Qt::LeftButton, {}, QPoint(6, v.casillaComplemento(2)->height() / 2));
    EXPECT_EQ(v.totalMaternidad()->text(), "1.000,00");
    v.botonAceptar()->click();
    EXPECT_EQ(hijo.texto(51), "1.000,00");
    EXPECT_EQ(hijo.texto(47), "10");
    EXPECT_EQ(hijo.texto(98), "1");
}

// The amortisation window of a let dwelling (acquired for 100.000, cadastral
// 80.000, building 48.000, let 366 days): expenses of 10.000 with Down (as
// Enter) show 66.000,00 and 1.980,00; the improvements image opens their
// window, whose 12.000 of 01-07-2024 make 2.160,98 (184 x 360 / 366 =
// 180,98 more); Esc leaves the row as it was, "&Aceptar" sums the blocks
// into "Amortización inmuebles".
TEST_F(Subpantallas, AmortizacionConMejorasYEsc) {
    viviendaArrendada();
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(aplicacion, 2, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& p = s.modelo();
    const QString mejoras = p.texto(100), total = p.texto(22);
    for (bool aceptar : {false, true}) {
        SCOPED_TRACE(aceptar);
        alAbrir<VentanaAmortizacion>([aceptar](VentanaAmortizacion& v) {
            activa(v);
            EXPECT_EQ(v.windowTitle(), "Amortización de inmuebles");
            QLineEdit* gastos = v.campo(6);
            QTest::mouseClick(gastos, Qt::LeftButton);
            QTest::keyClicks(gastos, "10000");
            QTest::keyClick(gastos, Qt::Key_Down);
            EXPECT_EQ(v.campo(9)->text(), "66.000,00");
            EXPECT_EQ(v.campo(10)->text(), "1.980,00");
            alAbrir<VentanaSubPantalla>([](VentanaSubPantalla& m) {
                activa(m);
                EXPECT_EQ(m.windowTitle(), "Mejoras realizadas en el inmueble");
                QTest::mouseClick(m.campo(0), Qt::LeftButton);
                QTest::keyClicks(m.campo(0), "01-07-2024");
                QTest::mouseClick(m.campo(2), Qt::LeftButton);
                QTest::keyClicks(m.campo(2), "12000");
                m.botonAceptar()->click();
            });
            v.imagenMejoras(0)->click();
            activa(v);
            EXPECT_EQ(v.campo(8)->text(), "12000,00");  // the focus back on it: its edit form
            EXPECT_EQ(v.campo(10)->text(), "2.160,98");
            if (aceptar) v.botonAceptar()->click();
            else QTest::keyClick(v.campo(8), Qt::Key_Escape);
        });
        AbrirSubPantalla(PeticionPantalla::subPantalla("MasDatosInm_Amortizacion", 22), p, {});
        EXPECT_EQ(p.texto(22), aceptar ? "2.160,98" : total);
        EXPECT_EQ(p.texto(100), aceptar ? "12.000,00" : mejoras);
        EXPECT_EQ(p.sinGrabar(), aceptar);
    }
}

// The amortisation window with the mouse alone, as a new adviser uses it:
// it opens in the building's acquisition date with no list dropped down; an
// amount typed and left with a click works the block out (expenses of
// 10.000: 66.000,00 and 1.980,00, as with Enter); a single click takes an
// acquisition type; accessory 1 (cadastral 20.000 of which 12.000 the
// building, 30.000 paid, let 183 of the property's 366 days: 18.000 and
// 270,00) typed and "&Aceptar" clicked with its last value still in the
// field: the row gets both blocks and "Amortización inmuebles" their sum,
// 2.250,00.
TEST_F(Subpantallas, AmortizacionConElRaton) {
    viviendaArrendada();
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(aplicacion, 2, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& p = s.modelo();
    bool abierta = false;
    alAbrir<VentanaAmortizacion>([&abierta](VentanaAmortizacion& v) {
        abierta = true;
        activa(v);
        prueba::asentar();
        EXPECT_TRUE(v.campo(1)->hasFocus());
        EXPECT_FALSE(v.lista()->isVisible());
        const auto escribir = [&v](int campo, const char* texto) {
            QTest::mouseClick(v.campo(campo), Qt::LeftButton);
            QTest::keyClicks(v.campo(campo), texto);
        };
        escribir(6, "10000");
        QTest::mouseClick(v.campo(7), Qt::LeftButton);
        EXPECT_EQ(v.campo(9)->text(), "66.000,00");
        EXPECT_EQ(v.campo(10)->text(), "1.980,00");

        QTest::mouseClick(v.windowHandle(), Qt::LeftButton, {}, v.campo(12)->mapTo(&v, QPoint(5, 5)));
        ASSERT_TRUE(v.lista()->isVisible());
        // The focus goes from the list back to its field and on to the next
        // one, never through the window's first field.
        const prueba::EntradasDeFoco primero(v.campo(0));
        QListWidget* l = v.lista();
        QTest::mouseClick(v.windowHandle(), Qt::LeftButton, {},
                          l->viewport()->mapTo(&v, l->visualItemRect(l->item(1)).center()));
        EXPECT_EQ(v.campo(12)->text(), "Lucrativa");
        EXPECT_FALSE(l->isVisible());
        EXPECT_TRUE(v.campo(13)->hasFocus());
        EXPECT_EQ(primero.veces, 0);
        escribir(13, "15-03-2010");
        escribir(16, "20000");
        escribir(17, "12000");
        escribir(15, "183");
        escribir(18, "30000");
        QTest::mouseClick(v.botonAceptar(), Qt::LeftButton);
        if (v.isVisible()) v.reject();
    });
    AbrirSubPantalla(PeticionPantalla::subPantalla("MasDatosInm_Amortizacion", 22), p, {});
    EXPECT_TRUE(abierta);
    EXPECT_EQ(p.texto(135), "66.000,00");
    EXPECT_EQ(p.texto(102), "1.980,00");
    EXPECT_EQ(p.texto(136), "18.000,00");
    EXPECT_EQ(p.texto(101), "270,00");
    EXPECT_EQ(p.texto(22), "2.250,00");
    EXPECT_EQ(p.texto(104), "Lucrativa");
    EXPECT_TRUE(p.sinGrabar());
}

// The pending-amounts window: a check box ticked with the mouse leaves the
// row to be saved; the calculator of interests opened from its image writes
// 1.000,00 and their 43,91 (2023, from 02-07-2024 to 31-07-2025: 20,3125 at
// 4,0625 % for 183 of 2024's 366 days, 23,5959 for 212 of 2025's 365) into
// the row, which is then to be saved too.
TEST_F(Subpantallas, PendientesCasillasYCalculadora) {
    aplicacion.ejecutar("INSERT INTO \"Importes Pendientes\" (Codigo, Descripcion, Ejercicio, Perceptor1, Calcular) "
                        "VALUES ('ABC', 'PENDIENTES', 20230000, 'D-Declarante', 'Sí')");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(aplicacion, 13, "ABC", contribuyente()));
    VentanaPantallaCategoria v(s);
    v.show();
    activa(v);
    ASSERT_TRUE(v.mostrarInicial(""));
    QCheckBox* casilla = v.casilla(0);
    ASSERT_NE(casilla, nullptr);
    EXPECT_EQ(casilla->text(), "107 - La AEAT no devolvió la declaración anterior");
    QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(6, casilla->height() / 2));
    EXPECT_TRUE(casilla->isChecked());
    EXPECT_TRUE(s.modelo().sinGrabar());
    s.modelo().limpiarMarca();

    alAbrir<VentanaInteresesDemora>([](VentanaInteresesDemora& c) {
        activa(c);
        EXPECT_TRUE(c.opcion(4)->isChecked());  // 2023
        QTest::mouseClick(c.campo(1), Qt::LeftButton);
        QTest::keyClicks(c.campo(1), "1000");
        QTest::mouseClick(c.campo(0), Qt::LeftButton);
        QTest::keyClicks(c.campo(0), "31072025");
        QTest::keyClick(c.campo(0), Qt::Key_Return);
        EXPECT_EQ(c.campo(4)->text(), "43,91");
        EXPECT_EQ(c.dias(0)->text(), "Días: 395");
        c.botonAceptar()->click();
    });
    v.imagen("ImDemora0")->click();
    EXPECT_EQ(s.modelo().texto(10), "43,91");
    EXPECT_EQ(s.modelo().texto(9), "1.000,00");
    EXPECT_TRUE(s.modelo().sinGrabar());
    v.done(QDialog::Rejected);
}

// A sub-screen gives back no NIF it refuses: "22222222" typed into «NIF 1»
// of the large-family data and «Aceptar» clicked (the button takes the
// focus, so the field is left first) is refused naming «NIF 1», and again
// by the button itself; the window stays and the taxpayer's field stays
// empty. With its letter the NIF goes back.
TEST_F(Subpantallas, NoDevuelveUnNifRehusado) {
    Contribuyente c;
    abrirContribuyente(c);
    if (HasFatalFailure()) return;
    const QString nif1 =
        QStringLiteral("El campo «NIF 1» no tiene un NIF válido («22222222»): le falta su letra de control, «J».");
    const auto rehusos = [&] {
        return std::count_if(msg.mostrados.begin(), msg.mostrados.end(), [&](const auto& m) { return m.texto == nif1; });
    };
    bool abierta = false;
    alAbrir<VentanaSubPantalla>([&](VentanaSubPantalla& v) {
        abierta = true;
        activa(v);
        // The title's number and the ascendants, which it asks for.
        QTest::mouseClick(v.campo(0), Qt::LeftButton);
        QTest::keyClicks(v.campo(0), "28/1/2023");
        QTest::mouseClick(v.campo(3), Qt::LeftButton);
        QTest::keyClicks(v.campo(3), "2");
        QTest::mouseClick(v.campo(4), Qt::LeftButton);
        QTest::keyClicks(v.campo(4), "22222222");
        QTest::mouseClick(v.botonAceptar(), Qt::LeftButton);
        prueba::asentar();
        EXPECT_EQ(rehusos(), 2);
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(v.campo(4)->hasFocus());
        QTest::keyClicks(v.campo(4), "J");  // the caret waits after the text refused
        EXPECT_EQ(v.campo(4)->text(), "22222222J");
        QTest::mouseClick(v.botonAceptar(), Qt::LeftButton);
        EXPECT_EQ(rehusos(), 2);
        EXPECT_FALSE(v.isVisible());
        if (v.isVisible()) v.reject();
    });
    c.ventana->findChild<QToolButton*>("ImSel")->click();
    EXPECT_TRUE(abierta);
    EXPECT_EQ(c.sesion.modelo().texto(74), "22222222J");
}

// «Valor de Mercado del elemento» of a merger (MasDatosGP_Fusion): 16000
// and Alt+G, no shortcut of the window, types nothing and says so in words;
// «Aceptar» takes 16.000,00 back, the window shows it when opened again,
// and «Grabar» stores it (where "16000g" went back, showed again and was
// stored as 0). Alt+A is the window's own «Aceptar» and does what it says.
TEST_F(Subpantallas, FusionNoTomaLetrasEnSuValor) {
    aplicacion.ejecutar("INSERT INTO \"Ganancias Patrimoniales\" (Codigo, Descripcion, Perceptor1, Clase, Calcular) "
                        "VALUES ('ABC', 'ACCIONES ALFA', 'D-Declarante', 'A-Régimen especial de fusiones', 'Sí')");
    const auto valor = [this] {
        return db::abrirDynaset(aplicacion, "SELECT ValorTransFusion FROM \"Ganancias Patrimoniales\"")
            .moneda("ValorTransFusion");
    };
    enPantalla(8, "12", [&](VentanaPantallaCategoria& w) {
        alAbrir<VentanaSubPantalla>([this](VentanaSubPantalla& v) {
            activa(v);
            QLineEdit* mercado = v.campo(11);
            QTest::mouseClick(mercado, Qt::LeftButton);
            QTest::keyClicks(mercado, "16000");
            QTest::keyClick(mercado, Qt::Key_G, Qt::AltModifier);
            EXPECT_EQ(msg.mostrados.size(), 1u);
            EXPECT_EQ(msg.mostrados.empty() ? QString() : msg.mostrados.front().texto,
                      "Alt+G no escribe en «Valor de Mercado del elemento»: el campo admite solo un número, con "
                      "cifras, una coma decimal y el signo menos delante.");
            EXPECT_EQ(mercado->text(), "16000");
            QTest::keyClick(mercado, Qt::Key_A, Qt::AltModifier);  // «&Aceptar»
        });
        w.imagen("ImSel4")->click();
        alAbrir<VentanaSubPantalla>([](VentanaSubPantalla& v) {
            EXPECT_EQ(v.campo(11)->text(), "16.000,00");
            v.botonCancelar()->click();
        });
        w.imagen("ImSel4")->click();
        QTest::mouseClick(w.botonOperacion(2), Qt::LeftButton);  // «Grabar»
    });
    EXPECT_EQ(valor(), Moneda(16000));
    EXPECT_EQ(msg.mostrados.size(), 1u) << msg.mostrados.back().texto.toStdString();
}

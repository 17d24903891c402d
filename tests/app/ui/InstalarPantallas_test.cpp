// The data entry as the desktop program installs it: the main window's option
// and LlamarOpcion("E", n) open the taxpayer screen, which opens the category
// screen asked for. The modal windows are driven by a timer that closes each
// one once it has settled.
#include "app/ui/InstalarPantallas.h"

#include "app/Opciones.h"
#include "app/full/Arranque.h"
#include "app/BasesPrograma.h"
#include "app/CarpetasPrograma.h"
#include "db/BaseDatos.h"
#include "app/ui/EtiquetaPulsableInt.h"
#include "screens/ui/PantallaContribuyente.h"
#include "app/ui/Principal.h"
#include "datamodel/Plantillas.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "records/ui/DialogosCodigo.h"
#include "records/ui/MenuIconos.h"
#include "records/ui/VentanaEntrada.h"
#include "online/ui/RefBorrador.h"
#include "online/ui/VentanaValidarPat.h"
#include "filing/ui/VentanaImprimir.h"
#include "results/ui/VentanaResultados.h"
#include "results/ui/VentanaResumen.h"
#include "base/Moneda.h"
#include "screens/ui/VentanaModal.h"
#include "screens/ui/VentanaPantallaCategoria.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/ProgramaPrueba.h"
#include "support/MensajesGuionizados.h"
#include "support/UsoSinVolcadoPrueba.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

using namespace vex;

namespace {

// Closes every modal window once it has been on top for two ticks (its first
// activation has run by then) and notes which it was: "ED" for the taxpayer
// screen, "Precalculo" for the results screen, else the window's title.
class Conductor {
public:
    Conductor() {
        QObject::connect(&reloj_, &QTimer::timeout, [this] { tic(); });
        reloj_.start(40);
    }
    QStringList vistas;
    // Called with each window just before it is closed.
    std::function<void(QWidget*)> antesDeCerrar;

private:
    void tic() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w != anterior_) {
            anterior_ = w;
            return;
        }
        anterior_ = nullptr;
        if (qobject_cast<PantallaContribuyente*>(w)) {
            vistas << QStringLiteral("ED");
        } else if (w->objectName() == QLatin1String("Precalculo")) {
            vistas << w->objectName();
        } else if (auto* v = qobject_cast<VentanaEntrada*>(w)) {
            vistas << v->windowTitle();
        } else {
            vistas << QStringLiteral("?");
        }
        if (antesDeCerrar) antesDeCerrar(w);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    }
    QTimer reloj_;
    QPointer<QWidget> anterior_;
};

class InstalarPantallasTest : public ::testing::Test {
protected:
    void SetUp() override { programa.preparar(carpeta); }
    void TearDown() override { programa.restaurar(); }

    // The folder's only taxpayer, A (PUIG ANNA of community 07, single and
    // filing alone), her «Estado Declaración» `estado`, with 30000 of salary
    // and 4000 withheld, paid by `pagador` (Null: none named); the
    // taxpayers' table opened again for the screens.
    static void soloContribuyenteA(const QString& estado, const QVariant& pagador) {
        BDGeneral().ejecutar(QStringLiteral("DELETE FROM \"Contribuyentes\""));
        BDAplicacion().ejecutar(QStringLiteral("DELETE FROM \"Rendimientos Trabajo\""));
        BDGeneral().ejecutar(
            QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Apl2\", \"TributacionIRPF\", \"EstadoCivil\", \"NIF\", "
                           "\"Apellido1\", \"Nombre\", \"Sexo\", \"FechaNacimiento\", \"Domicilio\", \"TipoVia\", "
                           "\"TipoNumeracion\", \"ComunidadAutonoma\", \"EstadoDeclaracionIRPF\") "
                           "VALUES ('A', 1, 'I-Individual', 'S-Soltero', '00000000T', 'PUIG', 'ANNA', 'M-Mujer', "
                           "'1980-05-10', 'MAYOR', 'CALLE', 'NUM', '07', ?)"),
            {estado});
        BDAplicacion().ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", "
                                               "\"EntidadPagadora\", \"Ingresos\", \"Retencion\", \"Calcular\") "
                                               "VALUES ('A', 'D-Declarante', ?, ?, ?, 'Sí')"),
                                {pagador, QVariant(qlonglong(Moneda(30000).raw())), QVariant(qlonglong(Moneda(4000).raw()))});
        RsContribuyentes() = db::Recordset::abrirTabla(BDGeneral(), QStringLiteral("Contribuyentes"));
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados guion;
    prueba::ProgramaPrueba programa;
};

}  // namespace

TEST_F(InstalarPantallasTest, EntradaDatosAbreLaPantallaDelContribuyenteYLaCategoriaPedida) {
    InstalarPantallas();
    Principal v;
    ASSERT_TRUE(v.iniciar());
    EXPECT_TRUE(v.opcion(0)->isEnabled());
    BDGeneral().ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Apl2\") VALUES ('A', 1)"));
    RsContribuyentes() = db::Recordset::abrirTabla(BDGeneral(), QStringLiteral("Contribuyentes"));

    const QString pregunta = QStringLiteral("No existen registros. ¿Crear un registro ahora?");
    struct Caso {
        int pantalla;
        QStringList vistas;
    };
    const Caso casos[] = {
        // Category 1 (employment) for code A: its first row is offered and
        // shown, and the screen closes before the taxpayer screen.
        {1, {QStringLiteral("Rendimientos del Trabajo - Registros (1)"), QStringLiteral("ED")}},
        // The results screen of code A, which cannot be calculated without
        // a birth date: it says so and shows no return.
        {kPantallaResultados, {QStringLiteral("Precalculo"), QStringLiteral("ED")}},
        // No such screen: only the taxpayer screen.
        {14, {QStringLiteral("ED")}},
    };
    // The codes of the employment rows stored while a category screen shows.
    QStringList filasAbiertas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pantalla);
        guion.mostrados.clear();
        guion.respuestas = {Respuesta::Si, Respuesta::No};  // create a row; "¿ Grabar antes de Salir ?" No
        Conductor conductor;
        conductor.antesDeCerrar = [&](QWidget* w) {
            if (!qobject_cast<VentanaEntrada*>(w) || qobject_cast<PantallaContribuyente*>(w)) return;
            filasAbiertas << BDAplicacion()
                                 .valorEscalar(QStringLiteral("SELECT group_concat(Codigo, '|') FROM \"Rendimientos Trabajo\""))
                                 .toString();
        };
        LlamarOpcion(QStringLiteral("E"), c.pantalla);
        EXPECT_EQ(conductor.vistas, c.vistas);
        const bool preguntada = !guion.mostrados.empty() && guion.mostrados.front().texto == pregunta;
        EXPECT_EQ(preguntada, c.pantalla == 1);
        if (c.pantalla == kPantallaResultados) {
            ASSERT_FALSE(guion.mostrados.empty());
            EXPECT_EQ(guion.mostrados.front().texto, QStringLiteral("El contribuyente A no tiene fecha de nacimiento."));
        }
    }
    // The new row is written with its defaults when it is offered, for the
    // code shown in the taxpayer screen; only the first case made one, and
    // declining to save it took it away again.
    EXPECT_EQ(filasAbiertas, QStringList({QStringLiteral("A")}));
    EXPECT_EQ(BDAplicacion().valorEscalar(QStringLiteral("SELECT COUNT(*) FROM \"Rendimientos Trabajo\"")).toInt(), 0);
}

TEST_F(InstalarPantallasTest, LaPestanaAeatGuardaLasReferenciasYPreguntaAntesDeRepetirElTraspaso) {
    InstalarPantallas();
    Principal v;
    ASSERT_TRUE(v.iniciar());
    // A complete taxpayer imported before (AEAT 1): the screen saves it.
    BDGeneral().ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Apl2\", \"AEAT\", \"Nif\", "
                                        "\"Apellido1\", \"Nombre\", \"EstadoCivil\", \"FechaNacimiento\", \"TipoVia\", \"Domicilio\", "
                                        "\"TipoNumeracion\", \"ComunidadAutonoma\") VALUES ('A', 1, 1, '12345678Z', 'GARCIA', "
                                        "'ANA', 'S-Soltero', '1980-05-10', 'CALLE', 'MAYOR', 'NUM', '07')"));
    RsContribuyentes() = db::Recordset::abrirTabla(BDGeneral(), QStringLiteral("Contribuyentes"));
    guion.respuestas = {Respuesta::No};  // "¿Desea repetir el proceso?"
    bool dialogo = false;
    prueba::alAbrir<PantallaContribuyente>([&dialogo](PantallaContribuyente& ed) {
        // The reference dialog: a new reference, and "Importar...".
        prueba::alAbrir<RefBorrador>([&dialogo](RefBorrador& d) {
            dialogo = true;
            d.campo(0)->setText(QStringLiteral("REF-NUEVA"));
            d.importar();
        });
        QTest::mousePress(ed.pestana(14), Qt::LeftButton);
        static_cast<QDialog&>(ed).reject();
    });
    LlamarOpcion(QStringLiteral("E"));
    EXPECT_TRUE(dialogo);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("Ya se ha realizado un traspaso de datos desde la AEAT.\n"
                                                       "¿Desea repetir el proceso?"));
    EXPECT_EQ(guion.mostrados[0].titulo, QStringLiteral("Traspaso AEAT"));
    // No: nothing imported, and the reference is stored all the same.
    EXPECT_EQ(BDGeneral().valorEscalar(QStringLiteral("SELECT \"BorradorDeclarante\" FROM \"Contribuyentes\" WHERE "
                                                      "\"Codigo\" = 'A'")).toString(),
              QStringLiteral("REF-NUEVA"));
}

// The end of the session (SIGTERM) while the data entry is open, with
// nobody to answer "¿ Grabar antes de Salir ?": what a window holds unsaved
// is dropped as «No» drops it (a new row offered and stored with its
// defaults goes again; a telephone typed is not stored), the error report
// Error.Txt names the windows that held it, and the databases are closed as
// «Salir» closes them, with no use mark of the results database left.
// Nothing unsaved: no report.
TEST_F(InstalarPantallasTest, FinDeSesionDescartaLoNoGrabadoYLoDiceEnElInforme) {
    InstalarPantallas();
    const QString informe = rutas::carpetaTemporal() + QStringLiteral("Error.Txt");
    const QString temporal = rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb");
    const struct Caso {
        const char* nombre;
        int pantalla;          // category screen opened from the taxpayer screen (-1 none)
        const char* telefono;  // typed into the taxpayer screen ("" nothing)
        const char* ventana;   // as the report names it ("" no report)
    } casos[] = {
        {"fila nueva sin grabar", 3, "", "Rendimientos del Capital Mobiliario - Registros (1)"},
        {"teléfono tecleado", -1, "971000000", "Entrada de Datos - EJERCICIO 2024"},
        {"nada sin grabar", -1, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(informe);
        Principal v;
        bool terminado = false;
        v.establecerFinInmediato([&] { terminado = true; });
        ASSERT_TRUE(v.iniciar());
        soloContribuyenteA(QStringLiteral("1-Pendiente"), QVariant());
        guion.respuestas = {Respuesta::Si};  // "No existen registros. ¿Crear un registro ahora?"
        QByteArray escrito;
        QStringList titulos;
        int filasAntes = -1;  // of «Capital Mobiliario», when the session ends
        // The session ends with the innermost window up; what it left is
        // read at once, before the windows are closed for the next case.
        const auto terminarSesion = [&](QDialog& ventana) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && qobject_cast<VentanaEntrada*>(w)) titulos << w->windowTitle();
            filasAntes = BDAplicacion().valorEscalar(QStringLiteral("SELECT COUNT(*) FROM \"Capital Mobiliario\"")).toInt();
            v.terminarSesion(SIGTERM);
            QFile f(informe);
            if (f.open(QIODevice::ReadOnly)) escrito = f.readAll();
            ventana.done(QDialog::Rejected);
        };
        if (c.pantalla >= 0) {
            // Over the taxpayer screen, which then closes.
            prueba::alAbrir<VentanaPantallaCategoria>([&](VentanaPantallaCategoria& categoria) {
                terminarSesion(categoria);
                prueba::alAbrir<PantallaContribuyente>(
                    [](PantallaContribuyente& e) { static_cast<QDialog&>(e).done(QDialog::Rejected); });
            });
            LlamarOpcion(QStringLiteral("E"), c.pantalla);
        } else {
            prueba::alAbrir<PantallaContribuyente>([&](PantallaContribuyente& ed) {
                if (*c.telefono) {
                    prueba::activa(ed);
                    QTest::mouseClick(ed.campo(4), Qt::LeftButton);
                    QTest::keyClicks(ed.campo(4), QString::fromUtf8(c.telefono));
                    EXPECT_EQ(ed.campo(4)->text(), QString::fromUtf8(c.telefono));
                }
                terminarSesion(ed);
            });
            LlamarOpcion(QStringLiteral("E"));
        }
        EXPECT_TRUE(terminado);
        EXPECT_FALSE(BDsAbiertasAhora());
        EXPECT_FALSE(BDTemporal().abierta());
        EXPECT_EQ(prueba::marcasDeUso(temporal), QStringList());
        if (*c.ventana) {
            EXPECT_TRUE(titulos.contains(QString::fromUtf8(c.ventana))) << titulos.join(u'|').toStdString();
            const QString texto = QString::fromUtf8(escrito);
            EXPECT_TRUE(texto.contains(QStringLiteral("Rutina .......  Form_QueryUnload()\r\n"))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("se han descartado los cambios sin grabar de «%1».")
                                           .arg(QString::fromUtf8(c.ventana))))
                << texto.toStdString();
        } else {
            EXPECT_TRUE(escrito.isEmpty()) << escrito.toStdString();
        }
        db::BaseDatos general, aplicacion;
        general.abrir(PathDatos() + QStringLiteral("GEN25.MDB"), db::Modo::SoloLectura);
        aplicacion.abrir(PathDatos() + QStringLiteral("VEX25.MDB"), db::Modo::SoloLectura);
        EXPECT_EQ(general.valorEscalar(QStringLiteral("SELECT \"Telefono\" FROM \"Contribuyentes\"")).toString().trimmed(),
                  QString());
        EXPECT_EQ(filasAntes, c.pantalla >= 0 ? 1 : 0);
        EXPECT_EQ(aplicacion.valorEscalar(QStringLiteral("SELECT COUNT(*) FROM \"Capital Mobiliario\"")).toInt(), 0);
    }
}

// Option "I" opens the code selection and then the generation dialog for
// the codes chosen; the taxpayer screen's print image opens the dialog for
// the code shown.
TEST_F(InstalarPantallasTest, PresentacionAbreElDialogoDeGeneracion) {
    InstalarPantallas();
    Principal v;
    ASSERT_TRUE(v.iniciar());
    BDGeneral().ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Apl2\", \"TributacionIRPF\", "
                                        "\"EstadoCivil\", \"NIF\", \"Apellido1\", \"Nombre\", \"FechaNacimiento\", \"Domicilio\", "
                                        "\"TipoVia\", \"TipoNumeracion\", \"ComunidadAutonoma\", \"Sexo\") VALUES ('A', 1, "
                                        "'I-Individual', 'S-Soltero', '00000000T', 'PUIG', 'ANNA', '1980-05-10', 'MAYOR', "
                                        "'CALLE', 'NUM', '07', 'M-Mujer')"));
    RsContribuyentes() = db::Recordset::abrirTabla(BDGeneral(), QStringLiteral("Contribuyentes"));

    QStringList vistas;
    bool imagenPulsada = false;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (auto* seleccion = qobject_cast<EntradaLimites*>(w)) {
            vistas << w->objectName();
            seleccion->mover(true, true);
            seleccion->aceptar();
        } else if (w->objectName() == QLatin1String("Imprimir")) {
            vistas << w->objectName();
            static_cast<QDialog*>(w)->reject();
        } else if (qobject_cast<PantallaContribuyente*>(w)) {
            if (imagenPulsada) {
                static_cast<QDialog*>(w)->reject();
                return;
            }
            imagenPulsada = true;
            vistas << QStringLiteral("ED");
            // Clicked outside this tick: the dialog it opens is driven by later ticks.
            if (auto* imagen = w->findChild<QAbstractButton*>(QStringLiteral("ImImprimir")))
                QTimer::singleShot(0, imagen, &QAbstractButton::click);
        }
    });
    reloj.start(40);
    LlamarOpcion(QStringLiteral("I"));
    EXPECT_EQ(vistas, QStringList({QStringLiteral("EntradaLimites"), QStringLiteral("Imprimir")}));
    vistas.clear();
    LlamarOpcion(QStringLiteral("E"));
    EXPECT_EQ(vistas, QStringList({QStringLiteral("ED"), QStringLiteral("Imprimir")}));
    EXPECT_TRUE(guion.mostrados.empty());
}

// The presentation files generated from the taxpayer screen: «Entrada de
// Datos» → Imprimir → the folder → Sí to every question → Salir of the
// validation window. The generation stores "2-Listada" in the code's row,
// which Imprimir saved before it: the screen takes the row as the
// generation left it, so an «E-mail» typed afterwards is saved with the
// state the generation set, by Calcular or by Grabar, with no "Incidencia
// 3197 en el campo:  EstadoDeclaracionIRPF", and «Estado Declaración» shows
// the list's caption of what is stored ("Listada" for "2-Listada", list
// ESTADO) and is never saved empty. A code already "Listada" whose modelo
// 714 is due too (other assets of 1.000.000, above the exempt minimum of
// 700.000: box 136) keeps "2-Listada"; a code whose modelo 100 is refused
// (a child's NIF of seven characters) while its 714 is written keeps the
// "1-Pendiente" stored.
TEST_F(InstalarPantallasTest, TrasGenerarLosFicherosLaPantallaGuardaLoTecleadoConElEstado) {
    InstalarPantallas();
    Principal v;
    ASSERT_TRUE(v.iniciar());
    const QString salida = carpeta.ruta(QStringLiteral("envios/"));
    const struct Caso {
        const char* nombre;
        const char* estado;         // EstadoDeclaracionIRPF before
        bool patrimonio;            // other assets of 1.000.000: the modelo 714 is due
        const char* nifHijo;        // a child's NIF ("" no child)
        int operacion;              // 5 Calcular, 2 Grabar
        const char* mostrado;       // «Estado Declaración» once the dialog closed
        const char* guardado;       // EstadoDeclaracionIRPF after the save
        QStringList ficheros;       // in the folder
    } casos[] = {
        {"pendiente, Calcular", "1-Pendiente", false, "", 5, "Listada", "2-Listada", {QStringLiteral("00000000T0.xml")}},
        {"listada con el 714, Grabar", "2-Listada", true, "", 2, "Listada",
         "2-Listada", {QStringLiteral("00000000T0.xml"), QStringLiteral("00000000T1.714")}},
        {"renta rechazada, Grabar", "1-Pendiente", true, "1234567", 2, "Pendiente",
         "1-Pendiente", {QStringLiteral("00000000T1.714")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BDAplicacion().ejecutar(QStringLiteral("DELETE FROM \"MiembrosUF\""));
        BDAplicacion().ejecutar(QStringLiteral("DELETE FROM \"Datos Patrimoniales\""));
        QDir(salida).removeRecursively();
        soloContribuyenteA(QString::fromUtf8(c.estado), QVariant());
        if (c.patrimonio)
            BDAplicacion().ejecutar(QStringLiteral("INSERT INTO \"Datos Patrimoniales\" (\"Codigo\", \"Apartado\", "
                                                   "\"Perceptor1\", \"Perceptor2\", \"ValorPatrimonial\", \"Calcular\") "
                                                   "VALUES ('A', 'Q -Demás bienes de contenido económico', "
                                                   "'D-Declarante', '.', ?, 'Sí')"),
                                    {QVariant(qlonglong(Moneda(1000000).raw()))});
        if (*c.nifHijo)
            BDAplicacion().ejecutar(
                QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"Perceptor\", \"ImprimeRenta\", "
                               "\"Nif\", \"Apellido1\", \"Nombre\", \"FechaNacimiento\", \"RentasAnuales\", \"Calcular\") "
                               "VALUES ('A', 'Hijo/a', 'D-Declarante', '.', ?, 'MORA', 'LEO', '2014-01-01', 0, 'Sí')"),
                {QString::fromLatin1(c.nifHijo)});
        guion.mostrados.clear();
        guion.respuestas.clear();  // every question answered with its first button, Sí

        QString mostrado;
        bool validada = false;
        prueba::alAbrir<PantallaContribuyente>([&](PantallaContribuyente& ed) {
            prueba::alAbrir<VentanaImprimir>([&](VentanaImprimir& d) {
                // After the dialog's own first activation, which calculates the code.
                QTimer::singleShot(0, &d, [&] {
                    // The validation window (which has no meta-object of its own).
                    prueba::alAbrir<QDialog>([&](QDialog& w) {
                        auto* validacion = dynamic_cast<aeat::VentanaValidarPat*>(&w);
                        if (!validacion) return;
                        QTimer::singleShot(0, validacion, [&validada, validacion] {
                            validada = true;
                            validacion->pulsar(aeat::VentanaValidarPat::Salir);
                        });
                    });
                    d.campoCarpeta()->setText(salida);
                    d.campoFecha()->setText(QStringLiteral("30/06/2025"));
                    d.aceptar();
                });
            });
            // A telephone typed before: Imprimir saves it before it generates.
            QTest::mouseClick(ed.campo(4), Qt::LeftButton);
            QTest::keyClicks(ed.campo(4), QStringLiteral("971000000"));
            ed.findChild<QAbstractButton*>(QStringLiteral("ImImprimir"))->click();
            mostrado = ed.campo(28)->text();
            QLineEdit* correo = ed.campo(5);
            QTest::mouseClick(correo, Qt::LeftButton);
            QTest::keyClicks(correo, QStringLiteral("anna@correo.es"));
            // Calcular opens the results screen: closed as it shows (waited
            // for only then, so that no later test's results screen is closed).
            if (c.operacion == 5) prueba::alAbrir<VentanaResultados>([](VentanaResultados& r) { r.reject(); });
            ed.botonContribuyente(c.operacion)->click();
            static_cast<QDialog&>(ed).reject();
        });
        LlamarOpcion(QStringLiteral("E"));
        EXPECT_TRUE(validada);
        EXPECT_EQ(QDir(salida).entryList(QDir::Files, QDir::Name), c.ficheros);
        EXPECT_EQ(mostrado, QString::fromUtf8(c.mostrado));
        for (const auto& m : guion.mostrados)
            EXPECT_FALSE(m.titulo.startsWith(QStringLiteral("Incidencia"))) << m.titulo.toStdString();
        EXPECT_EQ(BDGeneral().valorEscalar(QStringLiteral("SELECT \"Telefono\" FROM \"Contribuyentes\"")).toString(),
                  QStringLiteral("971000000"));
        EXPECT_EQ(BDGeneral().valorEscalar(QStringLiteral("SELECT \"Email\" FROM \"Contribuyentes\"")).toString(),
                  QStringLiteral("anna@correo.es"));
        EXPECT_EQ(BDGeneral().valorEscalar(QStringLiteral("SELECT \"EstadoDeclaracionIRPF\" FROM \"Contribuyentes\"")).toString(),
                  QString::fromUtf8(c.guardado));
    }
}

// The calculation started from the taxpayer screen: «Entrada de Datos» →
// Calcular (or tab «Trabajo» → Calcular there) → the results screen. A
// taxpayer alone, without spouse or children, is calculated individually and
// the calculation stores "I" in the code's row, which the screen saved
// before it. The screen takes the row as the calculation left it, so that
// the summary's save (the taxation accepted, or both taxations asked for)
// and a later save of an «E-mail» typed after the results closed (Grabar, or
// SALIR → Sí) store with no "Incidencia 3197 en el campo:  TributacionIRPF".
// The field shows the caption of "I" (list TRIBUTACION by its first letter:
// "Individual"), and a save stores its list form "I-Individual"; the
// summary's acceptance stores "1-Pendiente" in «Estado Declaración».
TEST_F(InstalarPantallasTest, TrasCalcularLaPantallaGuardaLoTecleadoConLaTributacionCalculada) {
    InstalarPantallas();
    Principal v;
    ASSERT_TRUE(v.iniciar());
    enum class Via { Calcular, Trabajo };              // where Calcular is pressed
    enum class Resultados { Salir, Aceptar, Ambas };   // what is done on the results screen
    const struct Caso {
        const char* nombre;
        Via via;
        Resultados resultados;
        int resumenes;        // summary windows shown (the second once both were calculated)
        int guardar;          // the taxpayer screen's save afterwards: 2 Grabar, 0 SALIR
        const char* estado;   // EstadoDeclaracionIRPF at the end
    } casos[] = {
        {"Calcular, Grabar", Via::Calcular, Resultados::Salir, 0, 2, "0-Sin Listar"},
        {"Calcular, SALIR y Sí", Via::Calcular, Resultados::Salir, 0, 0, "0-Sin Listar"},
        {"Calcular desde Trabajo, Grabar", Via::Trabajo, Resultados::Salir, 0, 2, "0-Sin Listar"},
        {"resumen aceptado, Grabar", Via::Calcular, Resultados::Aceptar, 1, 2, "1-Pendiente"},
        {"resumen con ambas calculadas, Grabar", Via::Calcular, Resultados::Ambas, 2, 2, "0-Sin Listar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        soloContribuyenteA(QStringLiteral("0-Sin Listar"), QStringLiteral("TALLERES SOLER"));
        guion.mostrados.clear();
        guion.respuestas.clear();  // every question answered with its first button, Sí

        QString calculada;  // TributacionIRPF as the results screen's calculation left it
        int resumenes = 0;
        std::function<void(VentanaResumen&)> enResumen = [&](VentanaResumen& s) {
            if (++resumenes > 1) {
                s.reject();  // shown again with both calculated
                return;
            }
            if (c.resultados == Resultados::Aceptar) {
                s.opcion(1)->click();  // "I N D I V I D U A L", then "&Aceptar" → Sí
                s.boton(2)->click();
                return;
            }
            prueba::alAbrir<VentanaResumen>(enResumen);
            s.boton(3)->click();  // "&Calcular ambas"
        };
        prueba::alAbrir<PantallaContribuyente>([&](PantallaContribuyente& ed) {
            prueba::alAbrir<VentanaResultados>([&](VentanaResultados& r) {
                // After the screen's own first activation, which calculates the code.
                QTimer::singleShot(0, &r, [&] {
                    calculada = BDGeneral().valorEscalar(QStringLiteral("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\"")).toString();
                    if (c.resultados != Resultados::Salir) {
                        prueba::alAbrir<VentanaResumen>(enResumen);
                        r.boton(2)->click();  // "&Resumen"
                    }
                    if (r.isVisible()) r.reject();
                });
            });
            if (c.via == Via::Calcular) {
                ed.botonContribuyente(5)->click();
            } else {
                // The employment screen, whose own Calcular opens the results next.
                std::function<void(VentanaEntrada&)> enTrabajo = [&](VentanaEntrada& t) {
                    if (&t == &ed) {
                        prueba::alAbrir<VentanaEntrada>(enTrabajo);
                        return;
                    }
                    QTimer::singleShot(0, &t, [&t] { t.botonOperacion(5)->click(); });
                };
                prueba::alAbrir<VentanaEntrada>(enTrabajo);
                QTest::mousePress(ed.pestana(1), Qt::LeftButton);
            }
            // Back on the taxpayer screen, as the adviser types there.
            prueba::activa(ed);
            QLineEdit* correo = ed.campo(5);
            QTest::mouseClick(correo, Qt::LeftButton);
            QTest::keyClicks(correo, QStringLiteral("anna@correo.es"));
            ed.botonContribuyente(c.guardar)->click();
            // A save refused leaves the screen open: it is left without saving.
            guion.respuestas = {Respuesta::No};
            if (ed.isVisible()) static_cast<QDialog&>(ed).reject();
        });
        LlamarOpcion(QStringLiteral("E"));
        EXPECT_EQ(calculada, QStringLiteral("I"));
        EXPECT_EQ(resumenes, c.resumenes);
        for (const auto& m : guion.mostrados)
            EXPECT_FALSE(m.titulo.startsWith(QStringLiteral("Incidencia"))) << m.titulo.toStdString();
        EXPECT_EQ(BDGeneral().valorEscalar(QStringLiteral("SELECT \"Email\" FROM \"Contribuyentes\"")).toString(),
                  QStringLiteral("anna@correo.es"));
        EXPECT_EQ(BDGeneral().valorEscalar(QStringLiteral("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\"")).toString(),
                  QStringLiteral("I-Individual"));
        EXPECT_EQ(BDGeneral().valorEscalar(QStringLiteral("SELECT \"EstadoDeclaracionIRPF\" FROM \"Contribuyentes\"")).toString(),
                  QString::fromUtf8(c.estado));
    }
}

// The listing options and the forms 102 and 108 of the main window have
// their windows.
TEST_F(InstalarPantallasTest, OpcionesDeListados) {
    InstalarPantallas();
    Principal v;
    ASSERT_TRUE(v.iniciar());
    for (int opcion : {5, 7, 9, 10, 11, 12, 13, 24, 26}) EXPECT_TRUE(v.opcion(opcion)->isEnabled()) << opcion;
}

// The icon menu of the taxpayer screen opens the help page and the
// agency's manual: without them installed, and without the agency's pages
// host, each says what is missing.
TEST_F(InstalarPantallasTest, MenuDeIconosAbreLaAyudaYElManual) {
    InstalarPantallas();
    Principal v;
    ASSERT_TRUE(v.iniciar());
    BDGeneral().ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Apl2\") VALUES ('A', 1)"));
    RsContribuyentes() = db::Recordset::abrirTabla(BDGeneral(), QStringLiteral("Contribuyentes"));
    GrabarIni(QStringLiteral("AEAT"), QStringLiteral("ServidorServicios"), QStringLiteral("https://agencia.prueba"));
    Conductor conductor;
    conductor.antesDeCerrar = [&](QWidget* w) {
        auto* pantalla = qobject_cast<PantallaContribuyente*>(w);
        if (!pantalla || !pantalla->menuIconos()) return;
        pantalla->menuIconos()->elemento(40)->trigger();   // "Manual de Ayuda"
        pantalla->menuIconos()->elemento(305)->trigger();  // "Tomo 2. Ded. Autonómicas"
    };
    LlamarOpcion(QStringLiteral("E"), 14);
    EXPECT_EQ(conductor.vistas, QStringList{QStringLiteral("ED")});
    ASSERT_FALSE(guion.mostrados.empty());
    EXPECT_TRUE(guion.mostrados.back().texto.startsWith(QStringLiteral("No se ha encontrado el fichero de ayudas:")))
        << guion.mostrados.back().texto.toStdString();
    EXPECT_EQ(guion.abiertos,
              QStringList{QStringLiteral("https://agencia.prueba/Sede/Ayuda/24Manual/100/deducciones-autonomicas.html")});
    GrabarIni(QStringLiteral("AEAT"), QStringLiteral("ServidorServicios"), QString());
}

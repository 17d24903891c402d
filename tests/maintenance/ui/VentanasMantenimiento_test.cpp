// The windows of the carry-over, the analysis and the repair, driven as a
// user drives them, with the scripted message service answering.
#include "maintenance/ui/VentanaActualizar.h"
#include "maintenance/ui/VentanaAnalizarBD.h"
#include "maintenance/ui/VentanaRepararBD.h"
#include "maintenance/ui/VentanaTraspasoEjercicio.h"

#include "maintenance/BasesPrueba.h"
#include "maintenance/TraspasoEjercicioPrueba.h"
#include "records/Busqueda.h"
#include "platform/ui/MensajesVentana.h"
#include "support/MensajesGuionizados.h"
#include "support/TituloVentanaPrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vex;
using prueba::q;

namespace {

qint64 contar(const QString& fichero, const QString& sql) {
    const auto f = prueba::consultar(fichero, sql);
    return f.empty() ? -1 : f.front().valor(0).toLongLong();
}

TEST(VentanaTraspasoEjercicio, TraspasaLosCodigosEntreLosLimites) {
    prueba::Ejercicios e;
    for (const char* c : {"B2", "A1", "C3"}) e.contribuyenteAnterior(QString::fromLatin1(c));
    MensajesGuionizados guion;
    VentanaTraspasoEjercicio v(e.ficheros());
    ASSERT_TRUE(v.activar());
    v.show();
    EXPECT_EQ(v.campo(1)->text(), QStringLiteral("ZZZZZZZZZ"));
    EXPECT_EQ(v.modo()->currentText(), QStringLiteral("Todo excepto importes"));
    EXPECT_TRUE(v.aviso()->isChecked());

    // Enter in "Desde" moves on; Enter in "Hasta" starts the run.
    v.campo(0)->setFocus();
    v.campo(0)->setText(QStringLiteral("A"));
    QTest::keyClick(v.campo(0), Qt::Key_Return);
    v.campo(1)->setText(QStringLiteral("B9"));
    QTest::keyClick(v.campo(1), Qt::Key_Return);
    EXPECT_EQ(v.ultimoResultado().traspasados, QStringList({QStringLiteral("B2"), QStringLiteral("A1")}));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("El traspaso de datos del ejercicio anterior ha finalizado."));
    EXPECT_TRUE(v.codigoEnCurso()->isHidden());
    EXPECT_TRUE(v.botonInicio()->isEnabled());
    EXPECT_EQ(contar(e.datos(QStringLiteral("GEN25.MDB")), QStringLiteral("SELECT count(*) FROM \"Contribuyentes\"")), 2);

    // Again, with the box ticked: each code already carried is asked about.
    guion.mostrados.clear();
    guion.respuestas = {Respuesta::No, Respuesta::No};
    v.campo(0)->clear();
    v.campo(1)->setText(QStringLiteral("ZZZZZZZZZ"));
    QTest::mouseClick(v.botonInicio(), Qt::LeftButton);
    EXPECT_EQ(v.ultimoResultado().traspasados, QStringList({QStringLiteral("C3")}));
    EXPECT_EQ(v.ultimoResultado().noRepetidos, QStringList({QStringLiteral("B2"), QStringLiteral("A1")}));
    ASSERT_EQ(guion.mostrados.size(), 3u);
    EXPECT_EQ(guion.mostrados[0].titulo, q("Información"));
    EXPECT_EQ(guion.mostrados[0].icono, Icono::Pregunta);
}

// Without last year's results database the codes are carried with no
// pending amounts of earlier years: the run says so once, before its end,
// naming the file and where it was looked for.
TEST(VentanaTraspasoEjercicio, SinResultadosDelAnyoAnteriorLoDiceUnaVez) {
    prueba::Ejercicios e(false);
    for (const char* c : {"B2", "A1", "C3"}) e.contribuyenteAnterior(QString::fromLatin1(c));
    MensajesGuionizados guion;
    VentanaTraspasoEjercicio v(e.ficheros());
    ASSERT_TRUE(v.activar());
    v.show();
    v.campo(0)->setText(QStringLiteral("A"));
    QTest::mouseClick(v.botonInicio(), Qt::LeftButton);
    EXPECT_EQ(v.ultimoResultado().traspasados, QStringList({QStringLiteral("B2"), QStringLiteral("A1"), QStringLiteral("C3")}));
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[0].texto,
              q("No se han reconstruido los importes pendientes de ejercicios anteriores (pérdidas patrimoniales, "
                "rendimientos negativos del capital mobiliario, excesos de aportaciones a planes de pensiones, bases "
                "liquidables negativas) de los códigos traspasados: falta la base de datos de resultados del ejercicio "
                "anterior, QDVTemp24.Mdb, de la que se reconstruyen.\n\nSe ha buscado en las carpetas ") +
                  e.carpeta.ruta(QStringLiteral("Anterior")) + q(" y ") + e.carpeta.ruta(QStringLiteral("temp")) +
                  q(".\n\nCopie ese fichero en una de ellas y traspase de nuevo los códigos, o escriba sus importes en "
                    "la pantalla «Importes a Compensar de Ejercicios Anteriores»."));
    EXPECT_EQ(guion.mostrados[1].texto, QStringLiteral("El traspaso de datos del ejercicio anterior ha finalizado."));
}

TEST(VentanaTraspasoEjercicio, BusquedaDeLosCodigosDelAnyoAnterior) {
    prueba::Ejercicios e;
    e.contribuyenteAnterior(QStringLiteral("Z9"), {{QStringLiteral("Apellido1"), QStringLiteral("ZAMORA")}});
    e.contribuyenteAnterior(QStringLiteral("M5"), {{QStringLiteral("Nif"), QStringLiteral("12345678Z")}});
    prueba::insertar(e.anterior(QStringLiteral("GEN24.MDB")), QStringLiteral("Contribuyentes"),
                     {{QStringLiteral("Codigo"), QStringLiteral("A0")}, {QStringLiteral("Apl2"), 0}});
    MensajesGuionizados guion;
    VentanaTraspasoEjercicio v(e.ficheros());
    ASSERT_TRUE(v.activar());
    QStringList listados;
    QString titulo;
    v.mostrarBusqueda = [&](Busqueda& b) {
        titulo = b.caso().titulo;
        for (int i = 0; i < b.filas(); ++i) listados << b.texto(i, 0) + QLatin1Char('|') + b.texto(i, 1);
        b.irA(1);
        return b.clave();
    };
    v.show();
    v.campo(1)->setFocus();
    QTest::keyClick(v.campo(1), Qt::Key_L, Qt::ControlModifier);
    // Only this application's codes, in code order; the chosen one goes into the field.
    EXPECT_EQ(listados, QStringList({QStringLiteral("M5|12345678Z"), QStringLiteral("Z9|")}));
    EXPECT_EQ(titulo, q("Búsqueda de Clientes en el ejercicio 2024  (sólo de esta aplicación)"));
    EXPECT_EQ(v.campo(1)->text(), QStringLiteral("Z9"));
    EXPECT_EQ(v.brwLlamadaTE(QStringLiteral("Otro")), QString());
    ASSERT_FALSE(guion.mostrados.empty());
    EXPECT_EQ(guion.mostrados.back().texto, QStringLiteral("Otro no tiene definido el Brw"));
}

// The window is at least as wide as the title bar needs for its whole title
// (support/TituloVentanaPrueba.h), though its fields need less: the frame
// showed "VEX - Traspaso de Dato…l ejercicio 2024 al 2025".
TEST(VentanaTraspasoEjercicio, TanAnchaComoSuTitulo) {
    prueba::Ejercicios e;
    e.contribuyenteAnterior(QStringLiteral("A1"));
    MensajesGuionizados guion;
    VentanaTraspasoEjercicio v(e.ficheros());
    ASSERT_TRUE(v.activar());
    v.show();
    QApplication::processEvents();
    EXPECT_EQ(v.windowTitle(), q("VEX - Traspaso de Datos del ejercicio 2024 al 2025"));
    EXPECT_GE(v.width(), prueba::anchoTituloConBotones(v));
}

TEST(VentanaTraspasoEjercicio, SinNadaQueTraspasarNoSeMuestra) {
    prueba::Ejercicios e;
    QFile::remove(e.anterior(QStringLiteral("VEX24.MDB")));
    MensajesGuionizados guion;
    VentanaTraspasoEjercicio v(e.ficheros());
    EXPECT_FALSE(v.activar());
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith(
        QStringLiteral("No es necesario realizar el traspaso de datos.\n\nSe han buscado las bases de datos")));
}

struct BasesPrueba {
    BasesPrueba() {
        const QString plantillas = prueba::carpetaPlantillas() + QLatin1Char('/');
        bases = {carpeta.ruta(QStringLiteral("GEN25.MDB")), plantillas + QStringLiteral("_GEN25.MDB"),
                 carpeta.ruta(QStringLiteral("VEX25.MDB")), plantillas + QStringLiteral("_VEX25.MDB")};
        prueba::Ejercicios::copiar(bases.referenciaGeneral, bases.general);
        prueba::Ejercicios::copiar(bases.referenciaAplicacion, bases.aplicacion);
    }
    prueba::CarpetaPrueba carpeta;
    BasesAnalisis bases;
};

TEST(VentanaAnalizarBD, AvisoInicioYCierre) {
    BasesPrueba b;
    {
        db::BaseDatos bd;
        bd.abrir(b.bases.aplicacion);
        bd.eliminarTabla(QStringLiteral("Liquidaciones"));
    }
    MensajesGuionizados guion;
    VentanaAnalizarBD v(b.bases, nullptr, [](const QString&) { return qint64(1) << 40; });
    EXPECT_EQ(v.mensaje()->text(), QStringLiteral("Pulse INICIO para analizar las bases de datos"));
    v.show();
    v.activar();
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, TextoAvisoAnalisis());
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith(q("\rIMPORTANTE !!!\r\r1. Para ejecutar sin problemas")));
    EXPECT_EQ(guion.mostrados[0].icono, Icono::Exclamacion);

    QTest::mouseClick(v.botonInicio(), Qt::LeftButton);
    EXPECT_EQ(v.result(), QDialog::Accepted);  // closed at the end
    EXPECT_EQ(v.resultados()->count(), 8);
    EXPECT_EQ(v.resultados()->item(6)->text(), q("- Se ha añadido la tabla 'Liquidaciones'."));
    EXPECT_EQ(v.resultados()->currentRow(), 0);
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[1].texto, q("Final del análisis."));
    EXPECT_EQ(guion.mostrados[1].titulo, q("Observación"));
    EXPECT_TRUE(QFileInfo::exists(b.carpeta.ruta(QStringLiteral("temp/ANALISIS.TXT"))));
}

// The boxes of the analysis, shown by the program's own message service:
// the warning on activation and "Final del análisis." of a clean run, both
// titled "Información", are each at least as wide as the title bar needs
// for that title (support/TituloVentanaPrueba.h).
TEST(VentanaAnalizarBD, CajasTanAnchasComoSuTitulo) {
    BasesPrueba b;
    MensajesVentana servicio;
    instalarServicioMensajes(&servicio);
    struct Caja {
        QString titulo, texto;
        int ancho, necesario;
    };
    std::vector<Caja> cajas;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible()) return;
        cajas.push_back({caja->windowTitle(), caja->text(), caja->width(), prueba::anchoTituloConBotones(*caja)});
        caja->buttons().front()->click();
    });
    reloj.start(20);
    VentanaAnalizarBD v(b.bases, nullptr, prueba::espacioDeSobra);
    v.show();
    v.activar();
    QTest::mouseClick(v.botonInicio(), Qt::LeftButton);
    reloj.stop();
    instalarServicioMensajes(nullptr);

    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_EQ(cajas[1].texto, q("Final del análisis."));
    for (const Caja& c : cajas) {
        SCOPED_TRACE(c.texto.left(30).toStdString());
        EXPECT_EQ(c.titulo, q("Información"));
        EXPECT_GE(c.ancho, c.necesario);
    }
}

TEST(VentanaAnalizarBD, GuardarAntesDeAnalizar) {
    BasesPrueba b;
    MensajesGuionizados guion;
    VentanaAnalizarBD v(b.bases);
    QTest::mouseClick(v.botonGuardar(), Qt::LeftButton);
    EXPECT_TRUE(QString::fromUtf8(b.carpeta.leer(QStringLiteral("temp/ANALISIS.TXT")))
                    .endsWith(QStringLiteral("--------------------------------------------\r\n \r\n")));
}

TEST(VentanaRepararBD, ElegirYReparar) {
    prueba::CarpetaPrueba carpeta;
    const QString ruta = carpeta.ruta(QStringLiteral("Otra/Base.Mdb"));
    QDir().mkpath(carpeta.ruta(QStringLiteral("Otra")));
    {
        db::BaseDatos bd;
        bd.crear(ruta);
        bd.ejecutar(QStringLiteral("CREATE TABLE \"T\" (\"A\" TEXT)"));
    }
    MensajesGuionizados guion;
    VentanaRepararBD v(carpeta.ruta(QStringLiteral("Otra")));
    v.show();
    EXPECT_TRUE(v.progreso()->isHidden());
    // A folder is no database.
    QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("CmOp1")), Qt::LeftButton);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, q("No existe la base de datos en la partición informada."));
    EXPECT_EQ(guion.mostrados[0].titulo, q("QDV Informática - Reparar Bases de Datos"));

    // The file dialog: cancelled, nothing changes; chosen, its path as it is.
    v.elegirFichero();
    EXPECT_EQ(v.campoRuta()->text(), carpeta.ruta(QStringLiteral("Otra")));
    guion.rutas = {ruta};
    QTest::mouseClick(v.findChild<QToolButton*>(QStringLiteral("Image1")), Qt::LeftButton);
    EXPECT_EQ(v.campoRuta()->text(), ruta);

    guion.mostrados.clear();
    QTest::mouseClick(v.findChild<QPushButton*>(QStringLiteral("CmOp1")), Qt::LeftButton);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, q("Final del proceso de reparacón."));
    EXPECT_TRUE(v.progreso()->isHidden());
    EXPECT_TRUE(v.botonSalir()->isEnabled());
}

// On a screen taller than 8000 twips (533 pixels at 96 per inch) a window is
// centred and shifted by the offsets, 15 twips a pixel.
TEST(VentanaRepararBD, CentrarForm) {
    QWidget w;
    w.resize(200, 100);
    const QScreen* pantalla = w.screen();
    ASSERT_NE(pantalla, nullptr);
    ASSERT_EQ(pantalla->logicalDotsPerInchY(), 96);
    const QRect r = pantalla->geometry();
    ASSERT_GT(r.height(), 533);
    VentanaRepararBD::centrarForm(w, 150, -300);
    EXPECT_EQ(w.pos(), QPoint(r.x() + (r.width() - 200) / 2 - 20, r.y() + (r.height() - 100) / 2 + 10));
}

// Shown, the window upgrades the folder of its data version, writes its log
// and closes itself; a tag that is no version runs nothing.
TEST(VentanaActualizar, ActualizaAlMostrarseYSeCierra) {
    prueba::DatosVersionAntigua c;
    MensajesGuionizados guion;
    VentanaActualizar v(c.datos, QStringLiteral("5"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Componentes"));
    v.show();
    EXPECT_TRUE(v.botonContinuar()->isHidden());
    QApplication::processEvents();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Accepted);
    // Version 5: the blocks of every version, 6 or less and 5 or less.
    const QStringList lineas = v.registro()->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(lineas, QStringList({q("AÑADIR CAMPOS"), q("     • Contribuyentes"), q("          CambioDomicilio"),
                                   q("          CodigoPaisResidencia"), q("     • Contribuyentes"),
                                   q("          CompensacionConyuges"), q("          TributacionIRPF"),
                                   q("          EstadoDeclaracionIRPF"), q("     • Contribuyentes"),
                                   q("          NotasFac")}));
    EXPECT_TRUE(c.tieneColumna("NotasFac"));
    EXPECT_FALSE(c.tieneColumna("NombreEnvio"));
    const QPixmap imagen = v.grab();
    EXPECT_FALSE(imagen.isNull());
    if (const char* dir = getenv("VEX_CAPTURAS")) imagen.save(QString::fromUtf8(dir) + QStringLiteral("/Actualizar.png"));
    EXPECT_TRUE(guion.mostrados.empty());

    // Tags a number reader would take ("nan" passes every limit): refused,
    // and the blocks of version 4 and below, the wealth-tax marks among
    // them, do not run.
    for (const char* etiqueta : {"cinco", "nan", "inf", "1e1"}) {
        SCOPED_TRACE(etiqueta);
        guion.mostrados.clear();
        VentanaActualizar malo(c.datos, q(etiqueta));
        malo.show();
        QApplication::processEvents();
        EXPECT_FALSE(malo.isVisible());
        ASSERT_EQ(guion.mostrados.size(), 1u);
        EXPECT_EQ(guion.mostrados[0].texto,
                  q("La versión de los datos no es válida: '") + q(etiqueta) + q("'. No se actualiza nada."));
        EXPECT_TRUE(malo.registro()->toPlainText().isEmpty());
        EXPECT_FALSE(c.tieneColumna("NombreEnvio"));
        EXPECT_EQ(c.imprimePatrimonio(), q("No"));
    }
}

}  // namespace

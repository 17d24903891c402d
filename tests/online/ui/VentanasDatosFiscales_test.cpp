// The fiscal-data windows offscreen: the import window's run over a fake
// browser companion (download, list, transfer, leave), and the two
// reference dialogs. With VEX_CAPTURAS set, pictures of each window at the
// size of a 1366 x 768 screen go to that folder.
#include "base/Colores.h"
#include "online/DatosFiscalesPrueba.h"
#include "online/DescargaPrueba.h"
#include "online/ImportacionDF.h"
#include "online/ReferenciasDF.h"
#include "online/ui/RefBorrador.h"
#include "online/ui/RefBorradorDF.h"
#include "online/ui/VentanaDatosFiscales.h"
#include "platform/Ini.h"
#include "support/MensajesGuionizados.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace vex;
using datosfiscales::ValoresImportacion;
using prueba::q;
using prueba::Registro;

namespace {

void capturar(QWidget& w, const char* nombre) {
    const QString carpeta = qEnvironmentVariable("VEX_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre)))) << nombre;
}

// With `nif`, the file names its holder in a TI00001 record; `mas` stand
// before its last line.
QByteArray ficheroEmpleado(const char* nif = nullptr, const QStringList& mas = {}) {
    QStringList l{QStringLiteral("0DDFF2025")};
    if (nif) l << Registro("2TI00001").en(20, QString::fromLatin1(nif)).en(29, QStringLiteral("OTRA PERSONA"));
    const char* pagadores[] = {"CONSTRUCCIONES DEL NORTE SA", "SERVICIOS INFORMATICOS LEVANTE SL", "AYUNTAMIENTO DE TOLEDO"};
    for (int i = 0; i < 3; ++i)
        l << Registro(QStringLiteral("2RTA%1").arg(i + 1, 5, 10, QLatin1Char('0')))
                 .en(9, QStringLiteral("A1111111%1").arg(i))
                 .en(18, QString::fromLatin1(pagadores[i]))
                 .importe(60, 72, 1000000 * (i + 1));
    l << Registro("2CB00001").en(18, QStringLiteral("BANCO DE EJEMPLO SA")).importe(72, 84, 12345);
    l << Registro("2DN00001").en(18, QStringLiteral("CRUZ ROJA ESPAÑOLA")).importe(67, 79, 15000);
    l << Registro("2PHD0001").en(18, QStringLiteral("CAJA RURAL")).importe(101, 113, 90000);
    l << mas << QStringLiteral("999");
    return prueba::fichero(l);
}

struct VentanaDF {
    prueba::Importacion im;
    prueba::CompaneroFalso companero;
    MensajesGuionizados guion;

    VentanaDF() {
        im.general.ejecutar(QStringLiteral("INSERT INTO Contribuyentes (Codigo, Apl2, AEAT) VALUES ('C1', 1, 0)"));
    }
    EntornoDatosFiscales entorno() { return {&im.general, &im.aplicacion, companero.programa, prueba::carpetaPlantillas()}; }
    ValoresImportacion valores(const char* referencia = "REF1", const char* referenciaConyuge = "") {
        return datosfiscales::ValoresContribuyente(im.aplicacion, QStringLiteral("C1"), QStringLiteral("12345678Z"),
                                                   QStringLiteral("GARCIA"), QString::fromLatin1(referencia),
                                                   QString::fromLatin1(referenciaConyuge));
    }
    int filas(const char* tabla) {
        return im.aplicacion.valorEscalar(QStringLiteral("SELECT count(*) FROM %1").arg(db::BaseDatos::citar(QString::fromUtf8(tabla))))
            .toInt();
    }
};

}  // namespace

TEST(VentanaDatosFiscales, DescargaListaYTraspasa) {
    VentanaDF v;
    AsignaColorAPL(1);
    v.companero.respuesta(ficheroEmpleado(), QStringLiteral("D"));
    VentanaDatosFiscales w(v.valores(), v.entorno());
    ASSERT_TRUE(w.preparada());
    w.show();
    ASSERT_TRUE(w.activar());
    // One companion call, the declarant's: the spouse's reference is empty.
    EXPECT_EQ(v.companero.leido("llamadas.txt").size(), 1);
    ASSERT_EQ(w.lista()->topLevelItemCount(), 6);
    EXPECT_EQ(w.lista()->topLevelItem(0)->text(1), QStringLiteral("Rendimientos del trabajo"));
    EXPECT_EQ(w.lista()->topLevelItem(0)->text(2), QStringLiteral("CONSTRUCCIONES DEL NORTE SA"));
    EXPECT_EQ(w.tablas()->count(), 3);  // Rendimientos Trabajo, Capital Mobiliario, Deducciones Cuota
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.boton(i)->isEnabled());
    EXPECT_FALSE(w.mensaje()->isVisible());
    // It fits a 1366 x 768 screen.
    EXPECT_LE(w.width(), 1366);
    EXPECT_LE(w.height(), 768);
    capturar(w, "datosfiscales-importacion.png");
    EXPECT_FALSE(w.algoSeleccionado());
    w.lista()->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(w.algoSeleccionado());
    w.lista()->clearSelection();

    w.traspasar();
    EXPECT_TRUE(w.traspasado());
    EXPECT_EQ(v.filas("Rendimientos Trabajo"), 3);
    EXPECT_EQ(v.filas("Deducciones Cuota"), 2);
    ASSERT_FALSE(v.guion.mostrados.empty());
    // The home loan raises the notice about the purchase date.
    EXPECT_EQ(v.guion.mostrados.back().texto,
              q("Final del proceso de traspasar registros de la AEAT.\n\nATENCION:\n\n- Se ha traspasado información de "
                "la vivienda habitual. Recuerde informar la fecha de compra si procede.\n"));
    EXPECT_EQ(LeerIni(QStringLiteral("General"), QStringLiteral("UltimoCodigoVEX")), QStringLiteral("C1"));
}

// The companion the build installs, against the agency of the test: the
// declarant's data are listed and transferred; with no service to reach,
// the window says that the download failed and why, and closes.
TEST(VentanaDatosFiscales, ConElCompaneroInstalado) {
    VentanaDF v;
    prueba::AgenciaDescarga agencia;
    agencia.entregar(ficheroEmpleado());
    EntornoDatosFiscales entorno = v.entorno();
    entorno.carpetaPrograma = prueba::carpetaProgramaConstruida();
    {
        VentanaDatosFiscales w(v.valores(), entorno);
        ASSERT_TRUE(w.activar());
        EXPECT_EQ(w.lista()->topLevelItemCount(), 6);
        w.traspasar();
        EXPECT_EQ(v.filas("Rendimientos Trabajo"), 3);
    }
    prueba::ponerAjuste(aeat::kClaveServidorServicios, prueba::direccionCerrada());
    v.guion.mostrados.clear();
    VentanaDatosFiscales w(v.valores(), entorno);
    EXPECT_FALSE(w.activar());
    ASSERT_EQ(v.guion.mostrados.size(), 1u);
    EXPECT_TRUE(v.guion.mostrados[0].texto.startsWith(q("No se han podido descargar los datos fiscales de la AEAT.\r\n\r\n")))
        << v.guion.mostrados[0].texto.toStdString();
    EXPECT_EQ(v.guion.mostrados[0].titulo, q("Información sobre el Contribuyente"));
}

// What the companion downloads is read as a file of another program: a
// rent of 99.999.999.999,99 of a property held at 0,01 %, grossed up to the
// whole (99.999.999.999.999.900), is beyond what the program holds
// (922.337.203.685.477,5807): the window lists the rest, names the record
// left out with that amount, and transfers the rest, where it closed the
// program.
TEST(VentanaDatosFiscales, ConElCompaneroUnImporteQueElProgramaNoGuardaSeDejaFuera) {
    VentanaDF v;
    prueba::AgenciaDescarga agencia;
    const QByteArray fichero = ficheroEmpleado(nullptr, {Registro("2UR00001")
                                                             .en(9, QStringLiteral("11111111111111111111"))
                                                             .en(31, QStringLiteral("CALLE MAYOR 1"))
                                                             .importe(121, 125, 1),
                                                         Registro("2AR00001")
                                                             .en(9, QStringLiteral("A00000001"))
                                                             .en(58, QStringLiteral("11111111111111111111"))
                                                             .importe(79, 91, 9999999999999)});
    agencia.entregar(fichero);
    EntornoDatosFiscales entorno = v.entorno();
    entorno.carpetaPrograma = prueba::carpetaProgramaConstruida();
    VentanaDatosFiscales w(v.valores(), entorno);
    ASSERT_TRUE(w.activar());
    // The six lines of the employee's records, then the record left out: line
    // 7 of the file the companion leaves, which starts after the agency's
    // header line.
    ASSERT_EQ(w.lista()->topLevelItemCount(), 7);
    EXPECT_EQ(w.lista()->topLevelItem(6)->text(1), QStringLiteral("Registro no importado"));
    EXPECT_EQ(w.lista()->topLevelItem(6)->text(2),
              q("Datos fiscales del declarante, línea 7: el registro UR00001 lleva a un importe mayor que los que el "
                "programa puede guardar: 99.999.999.999,99 del registro AR00001 (posiciones 79-91) elevado al inmueble "
                "entero, del que se tiene el 0,01 %; no se ha importado."));
    w.traspasar();
    EXPECT_EQ(v.filas("Rendimientos Trabajo"), 3);
    EXPECT_EQ(v.filas("Capital Inmobiliario"), 0);
}

TEST(VentanaDatosFiscales, SalirNoTocaLasTablasYBorraSusFicheros) {
    VentanaDF v;
    v.companero.respuesta(ficheroEmpleado(), QStringLiteral("D"));
    {
        VentanaDatosFiscales w(v.valores(), v.entorno());
        ASSERT_TRUE(w.activar());
        w.boton(2)->click();
        EXPECT_FALSE(w.traspasado());
        EXPECT_EQ(LeerIni(QStringLiteral("DatosFiscales"), QStringLiteral("Visible"), QStringLiteral("x")), QString());
    }
    EXPECT_EQ(v.filas("Rendimientos Trabajo"), 0);
    EXPECT_TRUE(QDir(qEnvironmentVariable("VEX_TEMP")).entryList({QStringLiteral("DatosFiscales-*")}, QDir::Dirs).isEmpty());
}

TEST(VentanaDatosFiscales, SeCierraSinNadaQueTraspasar) {
    const struct {
        const char* referencia;
        const char* referenciaConyuge;
        bool conyuge;       // a spouse row with its NIF
        const char* mensaje;
        int llamadas;
        const char* titular = nullptr;  // the NIF the downloaded file names
    } casos[] = {
        // Nobody with data: nothing downloaded, nothing to transfer.
        {"", "", false, "No existen registros para poder realizar el traspaso de datos fiscales desde la AEAT.", 0},
        // The spouse's row has no NIF: the spouse's data are missing.
        {"REF1", "REF2", true, "Para realizar el traspaso de los datos fiscales desde la AEAT se han de informar\nel NIF "
                                "y el número de Referencia.", 1},
        // The companion brought someone else's data: refused before anything is listed.
        {"REF1", "", false, "Los datos fiscales del declarante son de otra persona: el fichero es del NIF 99999999R y el "
                            "declarante del código C1 tiene el NIF 12345678Z. No se ha traspasado nada.", 1, "99999999R"},
    };
    for (const auto& c : casos) {
        VentanaDF v;
        v.companero.respuesta(ficheroEmpleado(c.titular), QStringLiteral("D"));
        if (c.conyuge)
            v.im.aplicacion.ejecutar(QStringLiteral("INSERT INTO MiembrosUF (Codigo, Parentesco, Nif) VALUES ('C1', ?, '')"),
                                     {q("Cónyuge")});
        VentanaDatosFiscales w(v.valores(c.referencia, c.referenciaConyuge), v.entorno());
        EXPECT_FALSE(w.activar());
        ASSERT_FALSE(v.guion.mostrados.empty());
        EXPECT_EQ(v.guion.mostrados.back().texto, q(c.mensaje));
        EXPECT_EQ(w.lista()->topLevelItemCount(), 0);
        EXPECT_EQ(v.companero.leido("llamadas.txt", c.llamadas ? 10000 : 0).size(), c.llamadas);
    }
}

TEST(RefBorrador, ReferenciasRatificarEImportar) {
    MensajesGuionizados guion;
    std::vector<int> ratificados;
    RefBorrador sinConyuge(QStringLiteral(" REF1 "), QStringLiteral("REF2"), false,
                           [&ratificados](int p) { ratificados.push_back(p); });
    // Without a spouse row the spouse's field is emptied and disabled.
    EXPECT_FALSE(sinConyuge.campo(1)->isEnabled());
    EXPECT_TRUE(sinConyuge.campo(1)->text().isEmpty());
    sinConyuge.pulsarRatificar(0);
    EXPECT_EQ(ratificados, std::vector<int>{0});
    sinConyuge.campo(0)->clear();
    // Both references empty: "Importar..." stays disabled; "Ratificar" asks for one.
    EXPECT_FALSE(sinConyuge.botonImportar()->isEnabled());
    sinConyuge.pulsarRatificar(0);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, q("Se ha de informar el número de referencia."));
    sinConyuge.aceptar();
    EXPECT_EQ(sinConyuge.salida(), RefBorrador::Salida::Aceptar);
    EXPECT_EQ(sinConyuge.referencia(0), QString());

    RefBorrador conConyuge(QStringLiteral(" REF1 "), QStringLiteral("REF2"), true, {});
    conConyuge.show();
    capturar(conConyuge, "datosfiscales-referencias.png");
    conConyuge.importar();
    EXPECT_EQ(conConyuge.salida(), RefBorrador::Salida::Importar);
    EXPECT_EQ(conConyuge.referencia(0), QStringLiteral("REF1"));
    EXPECT_EQ(conConyuge.referencia(1), QStringLiteral("REF2"));
}

// The reader's settings: it opens on the stored way of access; "&Aceptar"
// stores the option chosen and the mark, "&Salir" nothing.
TEST(RefBorradorDF, AjustesDelLectorExterno) {
    prueba::CarpetaPrueba c;
    GrabarIni(QStringLiteral("DatosFiscales"), QStringLiteral("TipoAcceso"), QStringLiteral("2"));
    {
        RefBorradorDF w;
        EXPECT_EQ(w.windowTitle(), q("Seleccionar el tipo de importación"));
        EXPECT_TRUE(w.opcion(2)->isChecked());
        EXPECT_EQ(w.opcion(3)->text(), QStringLiteral("Internet Explorer con POST"));
        w.opcion(1)->click();
        w.reject();
    }
    EXPECT_EQ(LeerIni(QStringLiteral("DatosFiscales"), QStringLiteral("TipoAcceso")), QStringLiteral("2"));
    RefBorradorDF w;
    w.show();
    capturar(w, "datosfiscales-lector.png");
    w.opcion(0)->click();
    w.visualizar()->setChecked(true);
    w.aceptar();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(LeerIni(QStringLiteral("DatosFiscales"), QStringLiteral("TipoAcceso")), QStringLiteral("0"));
    EXPECT_EQ(LeerIni(QStringLiteral("DatosFiscales"), QStringLiteral("Visible")), QStringLiteral("S"));
}

TEST(RefBorrador2, ComprobacionesYLaImportacionDelNuevoDeclarante) {
    MensajesGuionizados guion;
    std::vector<ValoresImportacion> importados;
    RefBorrador2 d;
    RefBorrador2::Acciones a;
    a.codigoExiste = [](const QString& c) { return c == QLatin1String("EXISTE"); };
    a.importar = [&importados](const ValoresImportacion& v) { importados.push_back(v); };
    d.ponerAcciones(a);
    d.show();
    const char* textos[] = {"EXISTE", "12345678Z", "GARCIA", "REF1", "", "", ""};
    for (int i = 0; i < 7; ++i) d.campo(i)->setText(QString::fromLatin1(textos[i]));
    capturar(d, "datosfiscales-nuevo-declarante.png");
    d.importar();
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.contains(QStringLiteral("'EXISTE'  ya existe en la base de datos.")));
    EXPECT_TRUE(importados.empty());

    d.campo(0)->setText(QStringLiteral("NUEVO"));
    d.campo(3)->clear();
    d.importar();
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[1].texto, q("Se ha de informar el número de referencia del declarante."));
    EXPECT_TRUE(d.campo(3)->hasFocus() || !QApplication::focusWindow());

    d.campo(3)->setText(QStringLiteral("REF1"));
    d.visualizar()->setChecked(true);
    d.importar();
    ASSERT_EQ(importados.size(), 1u);
    EXPECT_EQ(importados[0].codigo, QStringLiteral("NUEVO"));
    EXPECT_TRUE(importados[0].desdePrincipal);
    EXPECT_FALSE(importados[0].hayConyuge);
    EXPECT_EQ(LeerIni(QStringLiteral("DatosFiscales"), QStringLiteral("Visible")), QStringLiteral("S"));
    EXPECT_TRUE(d.isVisible());  // the dialog stays open
}

// «Importación datos fiscales (nuevos declarantes)» with the declarant's NIF
// typed without its letter (the control letter of 12345678 is Z: 12345678
// mod 23 = 14, the fifteenth of TRWAGMYFPDXBNJZSQVHLCKE). "Importar..."
// refuses it naming the field, as a screen's NIF field does, and nothing
// reaches the agency; Enter in the field completes it, and the import then
// asks for the NIF with its letter.
TEST(RefBorrador2, UnNifSinSuLetraNoLlegaALaAgencia) {
    VentanaDF v;
    prueba::AgenciaDescarga agencia;
    agencia.entregar(ficheroEmpleado("12345678Z"));
    EntornoDatosFiscales entorno = v.entorno();
    entorno.carpetaPrograma = prueba::carpetaProgramaConstruida();
    std::optional<bool> listado;  // the import window's run, once started
    RefBorrador2 d;
    RefBorrador2::Acciones a;
    a.codigoExiste = [](const QString&) { return false; };
    a.importar = [&](const ValoresImportacion& valores) {
        VentanaDatosFiscales w(valores, entorno);
        listado = w.activar();
    };
    d.ponerAcciones(a);
    d.show();
    QApplication::setActiveWindow(&d);
    d.campo(0)->setText(QStringLiteral("NUEVO"));
    d.campo(1)->setFocus();
    QTest::keyClicks(d.campo(1), QStringLiteral("12345678"));
    d.campo(2)->setText(QStringLiteral("GARCIA"));
    d.campo(3)->setText(QStringLiteral("REF1"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CmOp1")), Qt::LeftButton);
    ASSERT_EQ(v.guion.mostrados.size(), 1u);
    EXPECT_EQ(v.guion.mostrados[0].texto, q("El campo «NIF» no tiene un NIF válido («12345678»): le falta su letra de control, «Z»."));
    EXPECT_FALSE(listado.has_value());
    EXPECT_TRUE(agencia.servidor.peticiones().empty());
    EXPECT_TRUE(d.campo(1)->hasFocus() || !QApplication::focusWindow());

    d.campo(1)->setFocus();
    QTest::keyClick(d.campo(1), Qt::Key_Return);
    EXPECT_EQ(d.campo(1)->text(), QStringLiteral("12345678Z"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CmOp1")), Qt::LeftButton);
    EXPECT_EQ(v.guion.mostrados.size(), 1u);
    EXPECT_EQ(listado, std::optional<bool>(true));  // the file is of 12345678Z, as asked
    const auto recibidas = agencia.servidor.peticiones();
    ASSERT_EQ(recibidas.size(), 2u);
    EXPECT_TRUE(recibidas[0].cuerpo.startsWith("nif=12345678Z&")) << recibidas[0].cuerpo.toStdString();
    EXPECT_TRUE(recibidas[1].ruta.endsWith("?nif=12345678Z&pdp=")) << recibidas[1].ruta.toStdString();
}

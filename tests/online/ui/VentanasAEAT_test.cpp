// The windows of the agency's services offscreen: the presentation-files
// window and its certificate chooser, the confirmation of a direct
// presentation, the log of presented returns, the reference-number request
// and the consultation. With VEX_CAPTURAS set, a picture of each goes to
// that folder.
#include "base/Colores.h"
#include "online/Certificados.h"
#include "online/DatosFiscalesPrueba.h"
#include "online/DescargaPrueba.h"
#include "online/ModelosPresentados.h"
#include "online/ServiciosPrueba.h"
#include "online/ui/PresentacionDir.h"
#include "online/ui/VentanaModelosPresentados.h"
#include "online/ui/VentanaValidarPat.h"
#include "online/ui/VentanasReferencia.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace vex;

namespace vex::aeat {

namespace {

// A picture of the window, and the check that it fits a 1366 x 768 screen.
void capturarAEAT(QWidget& w, const char* nombre) {
    w.show();
    QApplication::processEvents();
    EXPECT_LE(w.width(), 1366) << nombre;
    EXPECT_LE(w.height(), 768) << nombre;
    const QString carpeta = qEnvironmentVariable("VEX_CAPTURAS");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    EXPECT_TRUE(w.grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre)))) << nombre;
}

// The databases of a data folder with the taxpayer C1 (declarant
// 00000000T, spouse 11111111H) and two presented returns.
struct DatosVentanas {
    prueba::CompaneroFalso companero;
    prueba::AgenciaPrueba agencia;
    MensajesGuionizados guion;
    db::BaseDatos general, aplicacion, temporal;

    DatosVentanas() {
        AsignaColorAPL(1);
        prueba::crearBase(general, agencia.carpeta, QStringLiteral("GEN25.MDB"), BaseEsquema::General);
        prueba::crearBase(aplicacion, agencia.carpeta, QStringLiteral("VEX25.MDB"), BaseEsquema::Aplicacion);
        prueba::crearBase(temporal, agencia.carpeta, QStringLiteral("QDVTemp25.Mdb"), BaseEsquema::Temporal);
        prueba::insertar(general, "Contribuyentes",
                          {{"Codigo", QStringLiteral("C1")}, {"Apl2", 1}, {"NIF", QStringLiteral("00000000T")},
                           {"Apellido1", QStringLiteral("GOMEZ")}, {"Apellido2", QStringLiteral("RUIZ")},
                           {"Nombre", QStringLiteral("LUIS")}, {"FechaValidezNIF", QDate(2030, 1, 31)},
                           {"BancoCuenta2", QStringLiteral("0049000012345678")}, {"BorradorDeclarante", QStringLiteral("")},
                           {"TributacionIRPF", QStringLiteral("C-Conjunta")}});
        prueba::insertar(general, "Contribuyentes",
                          {{"Codigo", QStringLiteral("C2")}, {"Apl2", 1}, {"NIF", QStringLiteral("X1234567L")}});
        prueba::insertar(aplicacion, "MiembrosUF",
                          {{"Codigo", QStringLiteral("C1")}, {"NIF", QStringLiteral("11111111H")},
                           {"Apellido1", QStringLiteral("SOTO")}, {"Parentesco", QStringLiteral("Cónyuge")},
                           {"FechaValidezNIF", QDate(2029, 6, 30)}, {"BancoCuenta", QStringLiteral("0049000099999")}});
    }
    EntornoVentanasAEAT entorno(QString codigoBuscado = {}) {
        return {&general, &aplicacion, &temporal, agencia.carpeta.ruta(), agencia.carpeta.ruta(QStringLiteral("temp/")),
                companero.programa, [codigoBuscado] { return codigoBuscado; }};
    }
};

}  // namespace

TEST(VentanaValidarPat, ListaAjustesYCertificado) {
    DatosVentanas d;
    d.agencia.carpeta.escribir(QStringLiteral("out/00000000T0.xml"), "<DP_APENOM_D>GOMEZ RUIZ LUIS</DP_APENOM_D>");
    d.agencia.carpeta.escribir(QStringLiteral("out/00000000T1.714"), "<T7140>00000000TGOMEZ RUIZ LUIS");
    GrabarIni(QStringLiteral("General"), QStringLiteral("PresentarDecla"), QStringLiteral("3"));
    EntornoTelematico e{&d.general, &d.aplicacion, d.companero.programa, {}, {}, {}};
    VentanaValidarPat w(d.agencia.carpeta.ruta(QStringLiteral("out")), QStringLiteral("C1,00000000T0|C1,00000000T1"), e);
    w.activar();
    ASSERT_EQ(w.lista()->count(), 2);
    EXPECT_EQ(w.lista()->item(0)->text().mid(60), QStringLiteral("00000000T0.xml"));
    EXPECT_EQ(w.lista()->item(1)->text().mid(13, 15), QStringLiteral("GOMEZ RUIZ LUIS"));
    EXPECT_TRUE(w.boton(VentanaValidarPat::Enviar)->isEnabled());
    // A stored "3" is "Directa": the certificate frame is open.
    EXPECT_EQ(w.tipo()->currentIndex(), 3);
    EXPECT_TRUE(w.campo(3)->isEnabled());

    // The chooser: the passphrase opens the file, its holder fills the frame.
    d.guion.contrasenas = {prueba::kContrasenaCliente};
    VentanaCertificados chooser;
    ASSERT_TRUE(chooser.cargar());
    EXPECT_EQ(chooser.lista()->item(0)->text(), QStringLiteral("cliente.p12"));
    chooser.aceptar();
    EXPECT_EQ(chooser.nombre(), QStringLiteral("GOMEZ RUIZ LUIS - 00000000T"));
    capturarAEAT(w, "aeat-ficheros.png");
    // Once used, its holder stands beside the file, from the settings; a
    // file changed since shows its name alone.
    {
        VentanaCertificados otra;
        ASSERT_TRUE(otra.cargar());
        EXPECT_EQ(otra.lista()->item(0)->text(), QStringLiteral("cliente.p12   GOMEZ RUIZ LUIS - 00000000T"));
        capturarAEAT(otra, "aeat-certificados.png");
        EXPECT_EQ(d.guion.contrasenas.size(), 0u) << "no passphrase asked";
    }
    const QString fichero = FicherosCertificados(CarpetaCertificados()).value(0);
    QFile::remove(fichero);
    ASSERT_TRUE(QFile::copy(prueba::certificadosPrueba().clienteRepresentante, fichero));
    {
        VentanaCertificados otra;
        ASSERT_TRUE(otra.cargar());
        EXPECT_EQ(otra.lista()->item(0)->text(), QStringLiteral("cliente.p12"));
    }

    // "&Salir" keeps the settings too; "Referencia" closes the frame.
    w.tipo()->setCurrentIndex(0);
    w.elegirTipo(0);
    EXPECT_FALSE(w.campo(3)->isEnabled());
    EXPECT_FALSE(w.seleccion()->isVisibleTo(&w));
    w.idioma()->setCurrentIndex(2);
    w.pulsar(VentanaValidarPat::Salir);
    EXPECT_EQ(LeerIni(QStringLiteral("General"), QStringLiteral("LenguajePDF")), QStringLiteral("2"));
    EXPECT_EQ(LeerIni(QStringLiteral("General"), QStringLiteral("PresentarDecla")), QStringLiteral("0"));
}

// Filing by reference where no browser can show the agency's page (the
// offscreen platform of the tests has none): the check passes, the
// program's own companion cannot show the page, and the window says what
// failed with the page's address, which the user can open by hand.
TEST(VentanaValidarPat, ReferenciaSinNavegadorDiceQueFallaYLaDireccion) {
    DatosVentanas d;
    d.agencia.carpeta.escribir(QStringLiteral("out/00000000T0.xml"),
                               prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {},
                                                      "<TIPODECLARACION>U</TIPODECLARACION>"));
    d.agencia.validacion.responder(200, "%PDF-1.7");
    GrabarIni(QStringLiteral("General"), QStringLiteral("PresentarDecla"), QStringLiteral("0"));
    const QString programa = prueba::carpetaProgramaConstruida();
    VentanaValidarPat w(d.agencia.carpeta.ruta(QStringLiteral("out")), QStringLiteral("C1,00000000T0"),
                        {&d.general, &d.aplicacion, programa, {}, {}, {}});
    w.activar();
    w.pulsar(VentanaValidarPat::Enviar);
    EXPECT_EQ(d.agencia.validacion.peticiones().size(), 1u);
    ASSERT_EQ(d.guion.mostrados.size(), 1u);
    const QString texto = d.guion.mostrados[0].texto;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("El programa ") + programa +
                                 QStringLiteral("VisorWebN2025.Exe, que presenta la declaración de la renta con el número "
                                                "de referencia, ha terminado con el código de error 1.\n\n")))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("Ábrala en un navegador con esta dirección:\n") + d.agencia.servicios.direccion() +
                               QStringLiteral("/wlpl/PARE-RW24/EDFI/index.zul")))
        << texto.toStdString();
}

// The list has the focus when the window opens after a generation: a
// Return pressed once too often there, Enter, or a double click on a line
// starts no request (nor asks or says anything); "&Enviar AEAT" does.
TEST(VentanaValidarPat, SoloUnBotonEmpiezaUnaPeticion) {
    DatosVentanas d;
    d.agencia.carpeta.escribir(QStringLiteral("out/00000000T0.xml"),
                               prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {},
                                                      "<TIPODECLARACION>U</TIPODECLARACION>"));
    d.agencia.validacion.responder(200, "%PDF-1.7");
    GrabarIni(QStringLiteral("General"), QStringLiteral("PresentarDecla"), QStringLiteral("0"));
    VentanaValidarPat w(d.agencia.carpeta.ruta(QStringLiteral("out")), QStringLiteral("C1,00000000T0"),
                        {&d.general, &d.aplicacion, d.companero.programa, {}, {}, {}});
    w.show();
    w.activar();
    ASSERT_EQ(w.lista()->count(), 1);
    ASSERT_EQ(w.focusWidget(), w.lista());
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(w.lista(), tecla);
    QTest::mouseDClick(w.lista()->viewport(), Qt::LeftButton, {}, w.lista()->visualItemRect(w.lista()->item(0)).center());
    EXPECT_TRUE(d.agencia.validacion.peticiones().empty());
    EXPECT_TRUE(d.guion.mostrados.empty());
    EXPECT_TRUE(w.isVisible());

    QTest::mouseClick(w.boton(VentanaValidarPat::Enviar), Qt::LeftButton);
    EXPECT_EQ(d.agencia.validacion.peticiones().size(), 1u);
}

// Filed directly, a result beyond what the agency's schema takes
// (±9999999999999.99) is refused in a message naming it, before the check or
// the filing; the window stays open, where the reading of that amount ended
// the program.
TEST(VentanaValidarPat, DirectaConUnResultadoFueraDelEsquemaLoDiceYSigue) {
    DatosVentanas d;
    d.agencia.carpeta.escribir(QStringLiteral("out/00000000T0.xml"),
                               prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {},
                                                      prueba::resultado100("999999999999999.99", "U")));
    d.agencia.validacion.responder(200, "%PDF-1.7");
    GrabarIni(QStringLiteral("General"), QStringLiteral("PresentarDecla"), QStringLiteral("3"));  // "Directa"
    VentanaValidarPat w(d.agencia.carpeta.ruta(QStringLiteral("out")), QStringLiteral("C1,00000000T0"),
                        {&d.general, &d.aplicacion, d.companero.programa, {}, {}, {}});
    w.show();
    w.activar();
    w.campo(0)->setText(QStringLiteral("00000000T"));
    QTest::mouseClick(w.boton(VentanaValidarPat::Enviar), Qt::LeftButton);
    EXPECT_TRUE(d.agencia.validacion.peticiones().empty());
    EXPECT_TRUE(d.agencia.servicios.peticiones().empty());
    ASSERT_EQ(d.guion.mostrados.size(), 1u);
    EXPECT_EQ(d.guion.mostrados[0].texto,
              QStringLiteral("El fichero 00000000T0.xml tiene «999999999999999.99» en el elemento RESINGDEV "
                             "(Declaracion/DatosEconomicos/Resultados/IngresoDevolucionRes), un importe fuera de los que "
                             "admite el esquema de la AEAT (de -9.999.999.999.999,99 a 9.999.999.999.999,99): no se ha "
                             "enviado."));
    EXPECT_TRUE(w.isVisible());
}

TEST(VentanaValidarPat, SinFicherosNoSeEnviaNada) {
    DatosVentanas d;
    VentanaValidarPat w(d.agencia.carpeta.ruta(), QString(), {&d.general, &d.aplicacion, d.companero.programa, {}, {}, {}});
    w.activar();
    EXPECT_EQ(w.lista()->count(), 0);
    EXPECT_FALSE(w.boton(VentanaValidarPat::Enviar)->isEnabled());
    w.pulsar(VentanaValidarPat::Validar);
    w.pulsar(VentanaValidarPat::Borrador);
    EXPECT_TRUE(d.agencia.validacion.peticiones().empty());
}

TEST(PresentacionDir, ElNrcYLasSalidas) {
    MensajesGuionizados guion;
    ResumenPresentacion r = LeerResumen(
        prueba::declaracion100("<INDV>1</INDV><DPNIF_D>00000000T</DPNIF_D>", {},
                               "<DatosEconomicos><Resultados><IngresoDevolucionRes><RESINGDEV>1500.2</RESINGDEV>"
                               "</IngresoDevolucionRes></Resultados></DatosEconomicos>" +
                                   prueba::ingresoDevolucion("I")),
        Modelo::Renta100);
    {
        PresentacionDir d(r);
        capturarAEAT(d, "aeat-presentacion-directa.png");
        EXPECT_EQ(d.campo(3)->text(), QStringLiteral("1.500,20"));
        EXPECT_EQ(d.campo(4)->text(), QStringLiteral("Ingreso en cuenta"));
        // A blank NRC keeps the window open.
        d.presentar();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(guion.mostrados.size(), 1u);
        EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("Se ha de informar el valor del NRC."));
        // One of another form too, naming the field.
        d.campo(5)->setText(QStringLiteral("ABC"));
        d.presentar();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(guion.mostrados.size(), 2u);
        EXPECT_EQ(guion.mostrados[1].texto, QStringLiteral("El valor del NRC «ABC» no es válido: el NRC tiene 22 "
                                                           "caracteres, letras de la A a la Z o cifras."));
        d.campo(5)->setText(QStringLiteral(" 0123456789abcdefghijkl "));
        d.presentar();
        EXPECT_EQ(d.respuesta(), std::optional<QString>(QStringLiteral("0123456789ABCDEFGHIJKL")));
    }
    // Esc or the close box cancel: nothing is filed.
    for (const bool porTecla : {true, false}) {
        PresentacionDir d(r);
        d.show();
        if (porTecla) QTest::keyClick(&d, Qt::Key_Escape);
        else d.close();
        EXPECT_EQ(d.respuesta(), std::nullopt);
    }
    // Without an NRC to ask, the field is hidden and the answer empty.
    r = LeerResumen(prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {}, prueba::ingresoDevolucion("D")),
                    Modelo::Renta100);
    PresentacionDir d(r);
    d.show();
    EXPECT_FALSE(d.campo(5)->isVisible());
    d.presentar();
    EXPECT_EQ(d.respuesta(), std::optional<QString>(QString()));
}

TEST(VentanaVexJSON, EnviaYDevuelveLaRespuesta) {
    prueba::AgenciaPrueba agencia;
    MensajesGuionizados guion;
    https::IdentidadCliente id;
    QString motivo;
    ASSERT_TRUE(AbrirCertificado(prueba::certificadosPrueba().cliente, prueba::kContrasenaCliente, id, &motivo));
    agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"Justificante":"7"}}})");
    EnvioJSON e;
    e.direccion = DireccionServicio(Servidor::Servicios, QString::fromLatin1(kRutaPresentacion));
    e.cuerpo = QStringLiteral("{}");
    e.fichero = agencia.carpeta.ruta(QStringLiteral("temp/RespuestaJSON.Vex"));
    e.identidad = &id;
    const ResultadoEnvio r = VentanaVexJSON::Enviar(e, nullptr, 0);
    EXPECT_TRUE(r.correcta);
    EXPECT_EQ(r.respuesta, QStringLiteral("Justificante=7"));
}

TEST(VentanaModelosPresentados, FilasDelCodigoYSuJustificante) {
    DatosVentanas d;
    const QString url = d.agencia.servicios.direccion() + QStringLiteral("/j/1002.pdf");
    GuardarModeloPresentado(d.aplicacion, QStringLiteral("C1"), QStringLiteral("100"), QStringLiteral("0A"),
                            QStringLiteral("Fecha=2025-05-02\r\nHora=10:30\r\nJustificante=1002\r\nNRCPago=\r\n"
                                           "ImporteAIngresar=1.234,50\r\nurlpdf=") +
                                url);
    VentanaModelosPresentados w(d.entorno(QStringLiteral("C1|GOMEZ")));
    GrabarIni(QStringLiteral("General"), QStringLiteral("UltimoCodigoVEX"), QStringLiteral("C1"));
    w.activar();
    EXPECT_EQ(w.campo(0)->text(), QStringLiteral("C1"));
    w.cargarCodigo();
    EXPECT_EQ(w.campo(2)->text(), QStringLiteral("GOMEZ RUIZ LUIS"));
    // One presented return is one row, with no blank row after it.
    ASSERT_EQ(w.tabla()->rowCount(), 1);
    EXPECT_EQ(w.tabla()->item(0, 2)->text(), QStringLiteral("02-05-2025  10:30"));
    EXPECT_EQ(w.tabla()->item(0, 8)->text(), url);
    ASSERT_TRUE(w.tabla()->cellWidget(0, 6));
    capturarAEAT(w, "aeat-modelos-presentados.png");
    w.verPdf(0);
    EXPECT_EQ(d.guion.abiertos, QStringList{url});

    // A code without presented returns, and one that does not exist.
    w.campo(0)->setText(QStringLiteral("C2"));
    w.cargarCodigo();
    EXPECT_EQ(d.guion.mostrados.back().texto, QStringLiteral("No existen modelos presentados del código C2"));
    EXPECT_EQ(w.tabla()->rowCount(), 0);
    w.campo(0)->setText(QStringLiteral("NADIE"));
    w.cargarCodigo();
    EXPECT_EQ(d.guion.mostrados.back().texto, QStringLiteral("El código no existe."));
}

// The selected row leaves the window's list; the log keeps it.
TEST(VentanaModelosPresentados, QuitarFilasDeLaLista) {
    DatosVentanas d;
    for (const char* justificante : {"1002", "1003"})
        GuardarModeloPresentado(d.aplicacion, QStringLiteral("C1"), QStringLiteral("100"), QStringLiteral("0A"),
                                QStringLiteral("Fecha=2025-05-02\r\nJustificante=") + QLatin1String(justificante));
    VentanaModelosPresentados w(d.entorno());
    w.campo(0)->setText(QStringLiteral("C1"));
    w.cargarCodigo();
    ASSERT_EQ(w.tabla()->rowCount(), 2);
    w.tabla()->selectRow(0);
    w.quitarFilasSeleccionadas();
    ASSERT_EQ(w.tabla()->rowCount(), 1);
    EXPECT_EQ(w.tabla()->item(0, 3)->text(), QStringLiteral("1003"));
    EXPECT_EQ(CargarModelosPresentados(d.aplicacion, QStringLiteral("C1")).size(), 2u);
}

TEST(NumRefAEAT, CargaCompruebaYPide) {
    DatosVentanas d;
    NumRefAEAT w(d.entorno(QStringLiteral("C1")));
    // Nothing can be sent before a code is loaded.
    EXPECT_FALSE(w.persona(Persona::Declarante).enviar->isEnabled());
    w.codigo()->setText(QStringLiteral("NADIE"));
    w.cargarCodigo();
    EXPECT_EQ(d.guion.mostrados.back().texto, QStringLiteral("El código de declaración no existe."));
    EXPECT_FALSE(w.persona(Persona::Declarante).nif->isEnabled());

    w.buscarCodigo();
    const CamposPersonaVentana& dec = w.persona(Persona::Declarante);
    EXPECT_EQ(dec.nif->text(), QStringLiteral("00000000T"));
    EXPECT_EQ(dec.fecha->text(), QStringLiteral("31-01-2030"));
    EXPECT_EQ(dec.importe->text(), QStringLiteral("0,00"));  // no last year's databases
    EXPECT_TRUE(dec.fecha->isEnabled());
    EXPECT_FALSE(dec.soporte->isEnabled());  // a DNI
    EXPECT_TRUE(w.persona(Persona::Conyuge).enviar->isEnabled());
    capturarAEAT(w, "aeat-numero-referencia.png");

    // "Permanente" empties the date; the IBAN digits are still required.
    dec.permanente->setChecked(true);
    EXPECT_EQ(dec.fecha->text(), QString());
    dec.digitos->clear();
    w.enviar(Persona::Declarante);
    EXPECT_EQ(d.guion.mostrados.back().titulo, QStringLiteral("Validaciones"));
    EXPECT_EQ(d.companero.leido("args.txt", 0), QStringList());
    dec.digitos->setText(QStringLiteral("45678"));
    w.enviar(Persona::Declarante);
    EXPECT_EQ(d.companero.leido("entrada.txt"), (QStringList{"N=00000000T", "D=", "X=0.00", "I=45678"}));

    // A NIE declarant: the support number instead of the date; no spouse.
    w.codigo()->setText(QStringLiteral("C2"));
    w.cargarCodigo();
    EXPECT_FALSE(w.persona(Persona::Declarante).fecha->isEnabled());
    EXPECT_TRUE(w.persona(Persona::Declarante).soporte->isEnabled());
    EXPECT_FALSE(w.persona(Persona::Conyuge).enviar->isEnabled());
}

TEST(ConsultasAEAT, SinReferenciaPasaAPedirLaFecha) {
    DatosVentanas d;
    ConsultasAEAT w(d.entorno(QStringLiteral("C1")), QStringLiteral("Estado de la declaración"));
    EXPECT_EQ(w.pagina(), d.agencia.servicios.direccion() + QLatin1String(kRutaConsulta));
    w.buscarCodigo();
    const CamposPersonaVentana& dec = w.persona(Persona::Declarante);
    EXPECT_EQ(dec.apellido->text(), QStringLiteral("GOMEZ"));
    EXPECT_FALSE(dec.fecha->isEnabled());
    capturarAEAT(w, "aeat-consultas.png");

    // No reference: the consultation goes, and the kind becomes "B", whose
    // validity date can now be typed.
    w.enviar(Persona::Declarante);
    EXPECT_EQ(w.tipo(), TipoConsulta::B);
    EXPECT_EQ(d.companero.leido("entrada.txt"), (QStringList{"N=00000000T", "R="}));
    EXPECT_TRUE(dec.fecha->isEnabled());
    EXPECT_TRUE(dec.permanente->isEnabled());
    EXPECT_EQ(w.pagina(), d.agencia.servicios.direccion() + QLatin1String(kRutaObtenerReferencia));
    dec.fecha->clear();
    w.enviar(Persona::Declarante);
    EXPECT_EQ(d.guion.mostrados.back().texto,
              QStringLiteral("Verificar los siguientes datos:\n\n=> Se ha de informar la Fecha validez del NIF del "
                             "declarante.\n"));
}

// Kind "F": the dates and amounts open, the consultation sent with the
// reference as kind "D" sends it.
TEST(ConsultasAEAT, ConsultaDeTipoF) {
    DatosVentanas d;
    ConsultasAEAT w(d.entorno(QStringLiteral("C1")), QStringLiteral("Estado de la declaración"), nullptr, TipoConsulta::F);
    const CamposPersonaVentana& dec = w.persona(Persona::Declarante);
    EXPECT_TRUE(dec.fecha->isEnabled());
    EXPECT_TRUE(dec.importe->isEnabled());
    w.buscarCodigo();
    EXPECT_TRUE(dec.fecha->text().isEmpty());
    dec.referencia->setText(QStringLiteral("ref1"));
    w.enviar(Persona::Declarante);
    EXPECT_EQ(w.tipo(), TipoConsulta::F);
    EXPECT_EQ(d.companero.leido("entrada.txt"), (QStringList{"N=00000000T", "R=REF1"}));
}

}  // namespace vex::aeat

namespace vex::aeat {

// A NIF typed into these windows keeps the rule of the screens' NIF fields:
// "Enviar" refuses a text that is no NIF, with the screens' message naming
// the field, before anything goes to the companion or the agency; Enter
// completes eight digits with their control letter (00000000 mod 23 = 0: T;
// 11111111 mod 23 = 18: H, in TRWAGMYFPDXBNJZSQVHLCKE).
TEST(VentanasAEAT, LosNifTecleadosSiguenLaReglaDeLasPantallas) {
    DatosVentanas d;
    NumRefAEAT numRef(d.entorno(QStringLiteral("C1")));
    numRef.buscarCodigo();
    ConsultasAEAT consultas(d.entorno(QStringLiteral("C1")), QStringLiteral("Estado de la declaración"));
    consultas.buscarCodigo();
    d.agencia.carpeta.escribir(QStringLiteral("out/00000000T0.xml"), prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>"));
    GrabarIni(QStringLiteral("General"), QStringLiteral("PresentarDecla"), QStringLiteral("3"));  // "Directa"
    VentanaValidarPat ficheros(d.agencia.carpeta.ruta(QStringLiteral("out")), QStringLiteral("C1,00000000T0"),
                               {&d.general, &d.aplicacion, d.companero.programa, {}, {}, {}});
    ficheros.activar();
    const struct {
        const char* caso;
        QLineEdit* nif;
        std::function<void()> enviar;
        const char* tecleado;
        const char* mensaje;
        const char* completado;  // after Enter
    } casos[] = {
        {"número de referencia, cónyuge", numRef.persona(Persona::Conyuge).nif, [&] { numRef.enviar(Persona::Conyuge); },
         "1111111", "El campo «NIF / NIE» no tiene un NIF válido («1111111»): ha de tener nueve letras o cifras.",
         "1111111"},
        {"número de referencia, declarante", numRef.persona(Persona::Declarante).nif,
         [&] { numRef.enviar(Persona::Declarante); }, "00000000",
         "El campo «NIF / NIE» no tiene un NIF válido («00000000»): le falta su letra de control, «T».", "00000000T"},
        {"estado de la declaración", consultas.persona(Persona::Conyuge).nif, [&] { consultas.enviar(Persona::Conyuge); },
         "11111111", "El campo «N I F» no tiene un NIF válido («11111111»): le falta su letra de control, «H».",
         "11111111H"},
        {"presentación directa, titular del certificado", ficheros.campo(0),
         [&] { ficheros.pulsar(VentanaValidarPat::Enviar); }, "00000000",
         "El campo «NIF» no tiene un NIF válido («00000000»): le falta su letra de control, «T».", "00000000T"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        d.guion.mostrados.clear();
        c.nif->setText(QString::fromLatin1(c.tecleado));
        c.enviar();
        ASSERT_EQ(d.guion.mostrados.size(), 1u);
        EXPECT_EQ(d.guion.mostrados[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(d.companero.leido("args.txt", 0), QStringList());
        EXPECT_TRUE(d.agencia.validacion.peticiones().empty());
        EXPECT_TRUE(d.agencia.servicios.peticiones().empty());
        QTest::keyClick(c.nif, Qt::Key_Return);
        EXPECT_EQ(c.nif->text(), QString::fromLatin1(c.completado));
    }
}

}  // namespace vex::aeat

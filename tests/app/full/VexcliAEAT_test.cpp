// "vexcli validar" and "vexcli enviar" against the test agency: the answer
// files written and printed, the presented return logged in a data folder
// made by "vexcli init", and the bad input that sends nothing. Each order
// runs end to end as a program, with its options and its passphrase on
// standard input, and its argument checks; the other cases call the order's
// function in this process (app/full/OrdenEnProceso.h).
#include "app/full/OrdenEnProceso.h"
#include "app/full/ServiciosAEATCarpeta.h"
#include "online/PresentacionDirecta.h"
#include "online/ServiciosPrueba.h"

#include "db/FilaLeida.h"
#include "platform/network/ClienteHttps.h"
#include "support/VexcliPrueba.h"

#include <QFileInfo>
#include <QProcess>

using namespace vex;

namespace {

using Orden = prueba::Ejecucion;

// A run of vexcli with `entrada` on its standard input.
Orden orden(const QStringList& args, const QByteArray& entrada = {}) {
    QProcess p;
    p.start(qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vexcli"), args);
    p.write(entrada);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// "vexcli validar FICHERO --salida SALIDA [--idioma IDIOMA]" in this process.
Orden validar(const QString& fichero, const QString& salida, const QString& idioma = {}) {
    PedidoValidacion p;
    p.fichero = fichero;
    p.carpetaSalida = salida;
    p.idioma = idioma;
    return prueba::ordenEnProceso(&ValidarFicheroAEAT, p);
}

}  // namespace

TEST(VexcliAEAT, ValidarEscribeLaRespuesta) {
    prueba::AgenciaPrueba agencia;
    const QString renta = agencia.carpeta.escribir(QStringLiteral("00000000T0.xml"), "<R>\t1</R>\r\n");
    const QString salida = agencia.carpeta.ruta(QStringLiteral("salida"));
    agencia.validacion.responder(200, "  %PDF-1.7 declaración", "application/pdf");
    Orden s = orden({QStringLiteral("validar"), renta, QStringLiteral("--salida"), salida, QStringLiteral("--borrador"),
                       QStringLiteral("--idioma"), QStringLiteral("gl")});
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, salida + QStringLiteral("/Renta.pdf\n"));
    EXPECT_EQ(agencia.carpeta.leer(QStringLiteral("salida/Renta.pdf")), QByteArray("%PDF-1.7 declaración"));
    ASSERT_EQ(agencia.validacion.peticiones().size(), 1u);
    EXPECT_EQ(agencia.validacion.peticiones()[0].cuerpo, QByteArray("MOD=100&EJF=2024&FIC=%3CR%3E1%3C%2FR%3E&IDI=GL&SINVL="));

    // An error page is written too, but the order fails.
    agencia.validacion.responder(200, "<html>errores</html>");
    const QString patrimonio = agencia.carpeta.escribir(QStringLiteral("00000000T1.714"), "<T71411000>");
    s = validar(patrimonio, salida);
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.out, salida + QStringLiteral("/Errores.htm\n"));
    EXPECT_TRUE(agencia.validacion.peticiones()[1].cuerpo.endsWith("&IDI=ES"));  // LenguajePDF unset: Spanish

    // Bad input sends nothing.
    EXPECT_EQ(validar(renta, salida, QStringLiteral("FR")).estado, 1);
    EXPECT_EQ(orden({QStringLiteral("validar"), renta}).estado, 2);
    EXPECT_EQ(agencia.validacion.peticiones().size(), 2u);
}

// An answer that is not whole, or not a success, is no answer: nothing is
// written and the order fails with the reason.
TEST(VexcliAEAT, ValidarSinRespuestaEnteraNoEscribeNada) {
    using Envio = prueba::ServidorHttpsPrueba::Envio;
    prueba::AgenciaPrueba agencia;
    const QString renta = agencia.carpeta.escribir(QStringLiteral("00000000T0.xml"), "<R>1</R>");
    const QString salida = agencia.carpeta.ruta(QStringLiteral("salida"));
    const QByteArray pdf = "%PDF-1.7 declaración entera";
    const struct {
        const char* caso;
        int estado;
        QByteArray cuerpo;
        Envio envio;
        const char* motivo;
        qint64 espacios = 0;  // after the body, made by the server as they go out
    } casos[] = {
        {"cortada antes de su Content-Length", 200, pdf, Envio::Cortada, "se ha cortado antes de llegar entera"},
        {"cortada dentro de un trozo", 200, pdf, Envio::TrozosCortada, "se ha cortado antes de llegar entera"},
        {"error del servidor", 500, "<html>error interno</html>", Envio::Entera, "ha respondido con el estado HTTP 500"},
        // The largest answer taken in memory is 64 MB (64 × 2^20 bytes).
        {"un byte por encima del máximo", 200, pdf, Envio::Entera, "supera el tamaño máximo admitido (64 MB)",
         https::MaximoEnMemoria - pdf.size() + 1},
    };
    for (const auto& c : casos) {
        agencia.validacion.responder(c.estado, c.cuerpo, "application/pdf", c.envio, c.espacios);
        const Orden s = validar(renta, salida);
        EXPECT_EQ(s.estado, 1) << c.caso;
        EXPECT_EQ(s.out, QString()) << c.caso;
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.motivo))) << c.caso << ": " << s.err.toStdString();
        EXPECT_TRUE(QDir(salida).entryList(QDir::Files).isEmpty()) << c.caso;
    }
}

// Without the validation host nothing is sent, and the one reason given is
// the setting that is missing: no answer is said to be missing.
TEST(VexcliAEAT, ValidarSinServidorDiceQueAjusteFalta) {
    prueba::AgenciaPrueba agencia;
    prueba::ponerAjuste(aeat::kClaveServidorValidacion, QString());
    const QString renta = agencia.carpeta.escribir(QStringLiteral("00000000T0.xml"), "<R>1</R>");
    const QString salida = agencia.carpeta.ruta(QStringLiteral("salida"));
    const Orden s = validar(renta, salida);
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.out, QString());
    EXPECT_EQ(s.err, QString::fromUtf8("No se ha configurado la dirección del servicio de la AEAT (clave "
                                       "ServidorValidacion de la sección [AEAT] de QDV.INI).\n"));
    EXPECT_FALSE(QFileInfo::exists(salida));
    EXPECT_TRUE(agencia.validacion.peticiones().empty());
}

namespace {

// A data folder made by "vexcli init" with the taxpayer C1 registered, and
// a modelo 100 file of the given payment kind.
struct Envio {
    prueba::AgenciaPrueba agencia;
    QString datos = agencia.carpeta.ruta(QStringLiteral("Datos"));
    QString fichero;
    QString certificado = prueba::certificadosPrueba().cliente;

    // `antes` stands ahead of the payment group.
    explicit Envio(const char* tipo = "U", const QByteArray& antes = {}) {
        EXPECT_EQ(prueba::iniciarCarpeta(datos), 0);
        db::BaseDatos general;
        general.abrir(datos + QStringLiteral("/GEN25.MDB"));
        prueba::insertar(general, "Contribuyentes", {{"Codigo", QStringLiteral("C1")}, {"NIF", QStringLiteral("00000000T")}});
        fichero = agencia.carpeta.escribir(
            QStringLiteral("00000000T0.xml"),
            prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {}, antes + prueba::ingresoDevolucion(tipo)));
        agencia.validacion.responder(200, "%PDF-1.7");
    }
    // "vexcli enviar DATOS CODIGO FICHERO --certificado CERTIFICADO" and
    // `mas`, the passphrase on standard input.
    Orden enviarConVexcli(const QByteArray& contrasena, const QStringList& mas = {}) const {
        return orden(QStringList{QStringLiteral("enviar"), datos, QStringLiteral("C1"), fichero,
                                  QStringLiteral("--certificado"), certificado} +
                          mas,
                      contrasena + '\n');
    }
    // The same order in this process, of `codigo` with `ficheroEnviado`
    // (this one's when empty).
    Orden enviar(const QByteArray& contrasena, const QString& codigo = QStringLiteral("C1"),
                 const QString& ficheroEnviado = {}, const QString& nrc = {}) const {
        PedidoEnvio p;
        p.carpetaDatos = datos;
        p.codigo = codigo;
        p.nrc = nrc;
        p.fichero = ficheroEnviado.isEmpty() ? fichero : ficheroEnviado;
        p.certificado = certificado;
        return prueba::ordenEnProceso(&EnviarDeclaracion, p, contrasena + '\n');
    }
    // What an order `s` did with a file refused for `motivo` ("" sent): a
    // refusal ends with 1 and the reason alone, with no request to either
    // service and nothing logged; a file sent is checked, filed and logged once.
    void comprobarEnvio(const Orden& s, const QString& motivo) const {
        const bool enviado = motivo.isEmpty();
        EXPECT_EQ(s.estado, enviado ? 0 : 1) << s.err.toStdString();  // -1: ended by a signal
        if (!enviado) {
            EXPECT_EQ(s.err, motivo + u'\n');
        }
        EXPECT_EQ(agencia.validacion.peticiones().size(), enviado ? 1u : 0u);
        EXPECT_EQ(agencia.servicios.peticiones().size(), enviado ? 1u : 0u);
        EXPECT_EQ(registro().size(), enviado ? 1u : 0u);
    }
    std::vector<db::FilaLeida> registro() const {
        db::BaseDatos aplicacion;
        aplicacion.abrir(datos + QStringLiteral("/VEX25.MDB"));
        return db::leerFilas(aplicacion, QStringLiteral("SELECT \"Codigo\", \"Modelo\", \"Tipo\", \"Respuesta\" FROM "
                                                        "\"ModelosPresentados\" ORDER BY \"Contador\""));
    }
};

}  // namespace

TEST(VexcliAEAT, EnviarGuardaLaRespuestaAceptada) {
    Envio e;
    e.agencia.servicios.responder(
        200, R"({"respuesta":{"correcta":{"Fecha":"02/05/2025","Justificante":"1001","avisos":["a","b"]}}})",
        "application/json");
    const Orden s = e.enviarConVexcli(prueba::kContrasenaCliente);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    const QString respuesta = QStringLiteral("Fecha=02/05/2025\r\nJustificante=1001\r\navisos=a||b||");
    EXPECT_EQ(s.out, respuesta + u'\n');
    const auto filas = e.registro();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].valor(0).toString(), QStringLiteral("C1"));
    EXPECT_EQ(filas[0].valor(1).toString(), QStringLiteral("100"));
    EXPECT_EQ(filas[0].valor(2).toString(), QStringLiteral("0A"));
    EXPECT_EQ(filas[0].valor(3).toString(), respuesta);
    // Checked first in Spanish, then signed by the certificate, whose name gives FIRNIF and FIRNOMBRE.
    EXPECT_TRUE(e.agencia.validacion.peticiones().at(0).cuerpo.endsWith("&IDI=ES"));
    ASSERT_EQ(e.agencia.servicios.peticiones().size(), 1u);
    EXPECT_EQ(e.agencia.servicios.peticiones()[0].cliente, QStringLiteral("GOMEZ RUIZ LUIS - 00000000T"));
    EXPECT_TRUE(e.agencia.servicios.peticiones()[0].cuerpo.endsWith(
        R"("FIR":"FirmaBasica","FIRNIF":"00000000T","FIRNOMBRE":"GOMEZ RUIZ LUIS"})"));
    // The passphrase is nowhere in what the order wrote.
    EXPECT_FALSE(s.out.toUtf8().contains(prueba::kContrasenaCliente));
    EXPECT_FALSE(s.err.toUtf8().contains(prueba::kContrasenaCliente));
}

TEST(VexcliAEAT, EnviarSinAceptacionNoGuardaNada) {
    Envio e;
    e.agencia.servicios.responder(200, "<!DOCTYPE html><html>servicio no disponible</html>");
    const Orden s = e.enviar(prueba::kContrasenaCliente);
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.out, e.agencia.carpeta.ruta(QStringLiteral("temp/ErrorRespuestaJSON.html\n")));
    EXPECT_EQ(e.agencia.carpeta.leer(QStringLiteral("temp/ErrorRespuestaJSON.html")),
              QByteArray("<!DOCTYPE html><html>servicio no disponible</html>"));
    e.agencia.servicios.responder(200, R"({"respuesta":{"errores":["Falta el NIF"]}})");
    const Orden r = e.enviar(prueba::kContrasenaCliente);
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.out, e.agencia.carpeta.ruta(QStringLiteral("temp/RespuestaJSON.Vex.VexErrores.txt\n")));
    EXPECT_TRUE(e.registro().empty());
}

// A filing that did not go through is said once, with its one reason: a
// refusal only when the agency answered one, never when the network gave
// no answer at all.
TEST(VexcliAEAT, EnviarNoPresentadaLoDiceUnaVezConSuMotivo) {
    using EnvioHttps = prueba::ServidorHttpsPrueba::Envio;
    const struct {
        const char* caso;
        int estado;
        QByteArray cuerpo;
        EnvioHttps envio;
        const char* motivo;
        const char* nunca;  // a reason that is not this one
    } casos[] = {
        {"rechazada", 200, R"({"respuesta":{"errores":["Falta el NIF"]}})", EnvioHttps::Entera,
         "La AEAT la ha rechazado:", "conexión"},
        {"sin respuesta de la red", 200, "{}", EnvioHttps::Ninguna, "ha cerrado la conexión sin responder", "rechazado"},
        {"error del servidor", 500, "<html>error interno</html>", EnvioHttps::Entera,
         "ha respondido con el estado HTTP 500", "rechazado"},
    };
    for (const auto& c : casos) {
        Envio e;
        e.agencia.servicios.responder(c.estado, c.cuerpo, "application/json", c.envio);
        const Orden s = e.enviar(prueba::kContrasenaCliente);
        EXPECT_EQ(s.estado, 1) << c.caso;
        EXPECT_EQ(s.err.count(QStringLiteral("La declaración no se ha presentado.")), 1) << c.caso << ": " << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.motivo))) << c.caso << ": " << s.err.toStdString();
        EXPECT_FALSE(s.err.contains(QString::fromUtf8(c.nunca))) << c.caso << ": " << s.err.toStdString();
        EXPECT_FALSE(s.err.contains(QStringLiteral("no ha aceptado"))) << c.caso << ": " << s.err.toStdString();
        EXPECT_TRUE(e.registro().empty()) << c.caso;
    }
}

TEST(VexcliAEAT, EnviarNoMandaNadaAnteUnaEntradaMala) {
    const struct {
        const char* caso;
        const char* tipo;
        QByteArray contrasena;
        const char* nrc;
        const char* codigo;
        const char* mensaje;
    } casos[] = {
        {"contraseña mala", "U", "otra", "", "C1", "La contraseña del certificado no es correcta."},
        {"ingreso sin NRC", "I", prueba::kContrasenaCliente, "", "C1", "Se ha de informar el valor del NRC."},
        // The bank's reference is 22 letters or digits.
        {"ingreso con un NRC de otra forma", "I", prueba::kContrasenaCliente, "ABC", "C1",
         "El valor del NRC «ABC» no es válido: el NRC tiene 22 caracteres, letras de la A a la Z o cifras."},
        {"código que no existe", "U", prueba::kContrasenaCliente, "", "C9", "El código C9 no existe"},
    };
    for (const auto& c : casos) {
        Envio e(c.tipo);
        const Orden s = e.enviar(c.contrasena, QString::fromLatin1(c.codigo), {}, QString::fromLatin1(c.nrc));
        EXPECT_EQ(s.estado, 1) << c.caso;
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.mensaje))) << c.caso << ": " << s.err.toStdString();
        EXPECT_TRUE(e.agencia.validacion.peticiones().empty()) << c.caso;
        EXPECT_TRUE(e.agencia.servicios.peticiones().empty()) << c.caso;
        EXPECT_TRUE(e.registro().empty()) << c.caso;
    }
    // The payment kind is the element where the schema places it: a refund
    // in a comment ahead of it does not spare the NRC (the program itself).
    Envio comentado("I", "<!-- <TIPODECLARACION>D</TIPODECLARACION> -->\r\n");
    const Orden s = comentado.enviarConVexcli(prueba::kContrasenaCliente);
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.err.contains(QStringLiteral("Se ha de informar el valor del NRC."))) << s.err.toStdString();
    EXPECT_TRUE(comentado.agencia.validacion.peticiones().empty());
    EXPECT_TRUE(comentado.agencia.servicios.peticiones().empty());
    // With the NRC a payment into the account is presented.
    Envio e("I");
    e.agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"NRCPago":"0123456789ABCDEFGHIJKL"}}})");
    EXPECT_EQ(e.enviarConVexcli(prueba::kContrasenaCliente, {QStringLiteral("--nrc"), QStringLiteral("0123456789ABCDEFGHIJKL")})
                  .estado,
              0);
    EXPECT_TRUE(e.agencia.servicios.peticiones().at(0).cuerpo.contains(R"("NRC":"0123456789ABCDEFGHIJKL")"));
}

// Another taxpayer's return under the code: nothing goes out, not even the
// check, and both NIFs are named. So too when the code's NIF stands in a
// comment ahead of the real declarant's: it is no NIF of the file.
TEST(VexcliAEAT, EnviarElFicheroDeOtroContribuyenteNoMandaNada) {
    const QByteArray ajeno = prueba::declaracion100("<DPNIF_D>33333333P</DPNIF_D>", {}, prueba::ingresoDevolucion("U"));
    QByteArray disfrazado = ajeno;
    disfrazado.replace("<Declaracion ", "<!-- <DPNIF_D>00000000T</DPNIF_D> -->\r\n<Declaracion ");
    const struct {
        const char* nombre;
        QByteArray contenido;
    } casos[] = {
        {"33333333P0.xml", ajeno},
        {"00000000T0.xml", disfrazado},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Envio e;
        const QString ruta = e.agencia.carpeta.escribir(QString::fromLatin1(c.nombre), c.contenido);
        const Orden s = e.enviar(prueba::kContrasenaCliente, QStringLiteral("C1"), ruta);
        EXPECT_EQ(s.estado, 1);
        EXPECT_TRUE(s.err.contains(QStringLiteral("El fichero %1 es la declaración del NIF 33333333P, que no es del código "
                                                  "C1 (NIF 00000000T): no se ha enviado.")
                                       .arg(QString::fromLatin1(c.nombre))))
            << s.err.toStdString();
        EXPECT_TRUE(e.agencia.validacion.peticiones().empty());
        EXPECT_TRUE(e.agencia.servicios.peticiones().empty());
        EXPECT_TRUE(e.registro().empty());
    }
}

// A check whose PDF came cut short is no passed check: nothing is filed.
TEST(VexcliAEAT, EnviarTrasUnaComprobacionCortadaNoPresenta) {
    Envio e;
    e.agencia.validacion.responder(200, "%PDF-1.7 comprobación", "application/pdf",
                                   prueba::ServidorHttpsPrueba::Envio::Cortada);
    e.agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"Justificante":"1"}}})", "application/json");
    const Orden s = e.enviar(prueba::kContrasenaCliente);
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.err.contains(QStringLiteral("se ha cortado antes de llegar entera"))) << s.err.toStdString();
    EXPECT_EQ(e.agencia.validacion.peticiones().size(), 1u);
    EXPECT_TRUE(e.agencia.servicios.peticiones().empty());
    EXPECT_TRUE(e.registro().empty());
}

// An accepted return whose answer carries errors is logged with them, and
// they are told.
TEST(VexcliAEAT, EnviarGuardaLasObservacionesDeUnaAceptacion) {
    Envio e;
    e.agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"Justificante":"1005"},"errores":["E3 casilla"]}})",
                                  "application/json");
    const Orden s = e.enviar(prueba::kContrasenaCliente);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    const auto filas = e.registro();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].valor(3).toString(), QStringLiteral("Justificante=1005\r\nerrores=E3 casilla||"));
    EXPECT_TRUE(s.err.contains(QStringLiteral("La AEAT ha aceptado la presentación con estas observaciones:")))
        << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(QStringLiteral("errores=E3 casilla||")));
}

// A document whose NIFs read otherwise once its breaks are gone, as it is
// presented, goes nowhere: neither to the check nor to the filing (exit 1).
// Here a CDATA section whose end a break splits hides, as written, the
// spouse of a joint return; a modelo 714 file's page 1 record split in its
// name comes, once whole, ahead of the one written whole. The same
// documents without the split (the joint return with C1's spouse, the
// spouse's modelo 714) are sent as before.
TEST(VexcliAEAT, EnviarUnFicheroQueSeLeeDistintoSinSusSaltosNoMandaNada) {
    const QByteArray conyuge = "<Conyuge><DPNIF_C>11111111H</DPNIF_C></Conyuge>";
    const QByteArray patrimonio = "<T7140>\r\n<T714\n01000>  11111111HSOTO\r\n<T71401000>  00000000TGOMEZ\r\n";
    const struct {
        const char* caso;
        const char* nombre;
        QByteArray contenido;
        bool enviado;
    } casos[] = {
        {"CDATA partido por un LF", "00000000T0.xml", prueba::declaracionCdataPartido("00000000T", "\n", conyuge), false},
        {"CDATA partido por CR LF", "00000000T0.xml", prueba::declaracionCdataPartido("00000000T", "\r\n", conyuge), false},
        {"CDATA entero", "00000000T0.xml", prueba::declaracionCdataPartido("00000000T", "", conyuge), true},
        {"714 partido", "00000000T1.714", patrimonio, false},
        {"714 entero", "00000000T1.714", QByteArray(patrimonio).replace("<T714\n", "<T714"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Envio e;
        {
            db::BaseDatos aplicacion;
            aplicacion.abrir(e.datos + QStringLiteral("/VEX25.MDB"));
            prueba::insertar(aplicacion, "MiembrosUF",
                             {{"Codigo", QStringLiteral("C1")}, {"NIF", QStringLiteral("11111111H")},
                              {"Parentesco", QStringLiteral("Cónyuge")}});
        }
        e.agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"Justificante":"1010"}}})", "application/json");
        e.fichero = e.agencia.carpeta.escribir(QString::fromLatin1(c.nombre), c.contenido);
        const Orden s = e.enviarConVexcli(prueba::kContrasenaCliente);
        EXPECT_EQ(s.estado, c.enviado ? 0 : 1) << s.err.toStdString();
        EXPECT_EQ(s.err.contains(QStringLiteral("no identifica a las mismas personas")), !c.enviado) << s.err.toStdString();
        EXPECT_EQ(e.agencia.validacion.peticiones().size(), c.enviado ? 1u : 0u);
        EXPECT_EQ(e.agencia.servicios.peticiones().size(), c.enviado ? 1u : 0u);
        EXPECT_EQ(e.registro().size(), c.enviado ? 1u : 0u);
    }
}

// A document whose summary reads otherwise as written, as the agency's check
// reads it (without its tabs and CR LF pairs) and as it is presented
// (without any TAB, CR or LF) is sent nowhere, with the three readings; so
// is a document that does not say how it is paid (no TIPODECLARACION, or a
// kind that is none of the schema's letters), where the direct presentation
// would take a payment into the account for a direct debit and file it
// without its NRC, and one whose kind is not one the schema gives for a
// result to pay. The same document without the splits is sent as before.
TEST(VexcliAEAT, EnviarUnResumenQueSeLeeDistintoOSinFormaDePagoNoMandaNada) {
    const QByteArray nif = "<DPNIF_D>00000000T</DPNIF_D>";
    const QString ingreso = QStringLiteral("RESINGDEV 7854.09, TIPODECLARACION I");
    const QString devolucion = QStringLiteral("RESINGDEV -1.00, TIPODECLARACION D");
    const QString distinto = QStringLiteral(
        "El fichero 00000000T0.xml no da el mismo resumen según se lea con o sin sus saltos de línea y tabuladores (tal "
        "como está escrito: %1; tal como lo valida la AEAT: %2; tal como se presenta: %3): no se ha enviado.");
    const QString fueraDeEsquema = QStringLiteral(
        "El fichero 00000000T0.xml tiene «%1» en el elemento TIPODECLARACION (Declaracion/DatosIngresoDevolucion), "
        "que dice la forma de pago y solo admite una de las letras del esquema de la AEAT (I, 1, 2, U, M, A, P, H, F, "
        "E, Z, J, N, D, R o X): no se ha enviado.");
    const QString contrario = QStringLiteral(
        "El fichero 00000000T0.xml tiene «%1» (%2) en el elemento TIPODECLARACION (Declaracion/DatosIngresoDevolucion), "
        "que dice la forma de pago, y un resultado a ingresar de 7.854,09 en el elemento RESINGDEV, con el que el "
        "esquema de la AEAT solo admite I (Ingreso) o U (Domiciliación): no se ha enviado.");
    const struct {
        const char* caso;
        QByteArray contenido;
        QString motivo;  // "" sent
    } casos[] = {
        // A lone LF stays in the agency's check: written and checked read the payment.
        {"partido por un LF", prueba::resumenPartido("\n"), distinto.arg(ingreso, ingreso, devolucion)},
        // A CR LF pair goes in the check too: checked and presented read the refund.
        {"partido por CR LF", prueba::resumenPartido("\r\n"), distinto.arg(ingreso, devolucion, devolucion)},
        {"sin TIPODECLARACION", prueba::declaracion100(nif, {}, prueba::resultado100("7854.09", nullptr)),
         QStringLiteral("El fichero 00000000T0.xml no tiene el elemento TIPODECLARACION "
                        "(Declaracion/DatosIngresoDevolucion), que dice la forma de pago: no se ha enviado.")},
        {"TIPODECLARACION vacío", prueba::declaracion100(nif, {}, prueba::resultado100("7854.09", " ")),
         QStringLiteral("El fichero 00000000T0.xml tiene vacío el elemento TIPODECLARACION "
                        "(Declaracion/DatosIngresoDevolucion), que dice la forma de pago: no se ha enviado.")},
        // None of the letters of tipo_TIA (Renta2024.xsd): I, 1, 2, U, M, A,
        // P, H, F, E, Z, J, N, D, R, X. A lower-case i and a lone no-break
        // space were filed as paid by that letter, without asking the NRC.
        {"TIPODECLARACION i", prueba::declaracion100(nif, {}, prueba::resultado100("7854.09", "i")),
         fueraDeEsquema.arg(QStringLiteral("i"))},
        {"TIPODECLARACION espacio de no separación",
         prueba::declaracion100(nif, {}, prueba::resultado100("7854.09", "\xA0")),  // ISO-8859-1
         fueraDeEsquema.arg(QString(QChar(0xA0)))},
        {"TIPODECLARACION II", prueba::declaracion100(nif, {}, prueba::resultado100("7854.09", "II")),
         fueraDeEsquema.arg(QStringLiteral("II"))},
        // 7854.09 to pay takes I or U alone (tipo_TIA): a kind of no result,
        // of a refund or of the agency's own went without its NRC.
        {"a ingresar con N", prueba::declaracion100(nif, {}, prueba::resultado100("7854.09", "N")),
         contrario.arg(QStringLiteral("N"), QStringLiteral("Negativa/Resultado cero"))},
        {"a ingresar con D", prueba::declaracion100(nif, {}, prueba::resultado100("7854.09", "D")),
         contrario.arg(QStringLiteral("D"), QStringLiteral("Solicitud de devolución"))},
        {"a ingresar con J", prueba::declaracion100(nif, {}, prueba::resultado100("7854.09", "J")),
         contrario.arg(QStringLiteral("J"), QStringLiteral("reservada para la AEAT"))},
        {"entero", prueba::resumenPartido(""), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Envio e;
        e.agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"Justificante":"1020"}}})", "application/json");
        e.fichero = e.agencia.carpeta.escribir(QStringLiteral("00000000T0.xml"), c.contenido);
        const Orden s = e.enviarConVexcli(prueba::kContrasenaCliente);
        e.comprobarEnvio(s, c.motivo);
    }
}

// The result that the kind of payment follows must be an amount that the
// agency's schema takes: RESINGDEV, REAUTORE and TCNN112 are tipo_ImpNegativo,
// TCPP112 tipo_ImpPositivo (Renta2024.xsd), within ±9999999999999.99. An
// amount beyond it (from 922337203685477.58 on, read through a double, it
// ended the order by a signal), and an element that is there and holds no
// amount, where the payment kind went unchecked (7854.09 to pay went as N or D
// without its NRC), are refused naming the element and its value: the order
// ends with 1, nothing reaches the agency, not even its check. The bound
// itself is sent.
namespace {

// The results group of a modelo 100 document holding `elementos`, and its elements.
QByteArray grupoResultados(const QByteArray& elementos) {
    return "\t<DatosEconomicos><Resultados>" + elementos + "</Resultados></DatosEconomicos>\r\n";
}
QByteArray resingdev(const QByteArray& importe) {
    return "<IngresoDevolucionRes><RESINGDEV>" + importe + "</RESINGDEV></IngresoDevolucionRes>";
}
QByteArray reautore(const char* importe) {
    return "<RegularizacionRes><REAUTORE>" + QByteArray(importe) + "</REAUTORE></RegularizacionRes>";
}
QByteArray compensacion(const char* elemento, const char* importe) {
    return "<CompensacionConyugesRes><" + QByteArray(elemento) + ">" + importe + "</" + elemento +
           "></CompensacionConyugesRes>";
}

// "El fichero 00000000T0.xml tiene «valor» en el elemento ELEMENTO
// (Declaracion/DatosEconomicos/Resultados/GRUPO), `motivo`: no se ha enviado."
QString rechazoResultado(const QString& valor, const char* elemento, const char* grupo, const QString& motivo) {
    return QStringLiteral("El fichero 00000000T0.xml tiene %1 en el elemento %2 "
                          "(Declaracion/DatosEconomicos/Resultados/%3), %4: no se ha enviado.")
        .arg(valor, QString::fromLatin1(elemento), QString::fromLatin1(grupo), motivo);
}

// C1's modelo 100 document of `grupos` (its results and payment groups)
// sent, by "vexcli enviar" when `porVexcli`, else by the same order in this
// process, with the payment's NRC when `nrc`: refused for `motivo`, or
// accepted ("") as Envio::comprobarEnvio checks it.
void enviarDocumento(const QByteArray& grupos, const QString& motivo, bool porVexcli, bool nrc = false) {
    Envio e;
    e.agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"Justificante":"1040"}}})", "application/json");
    e.fichero = e.agencia.carpeta.escribir(QStringLiteral("00000000T0.xml"),
                                           prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {}, grupos));
    const QString referencia = nrc ? QStringLiteral("0123456789ABCDEFGHIJKL") : QString();
    const Orden s = porVexcli ? e.enviarConVexcli(prueba::kContrasenaCliente,
                                                  nrc ? QStringList{QStringLiteral("--nrc"), referencia} : QStringList{})
                              : e.enviar(prueba::kContrasenaCliente, QStringLiteral("C1"), {}, referencia);
    e.comprobarEnvio(s, motivo);
}

// The schema's bounds of tipo_ImpNegativo and of tipo_ImpPositivo (Renta2024.xsd).
const QString kFueraNegativo = QStringLiteral(
    "un importe fuera de los que admite el esquema de la AEAT (de -9.999.999.999.999,99 a 9.999.999.999.999,99)");
const QString kFueraPositivo =
    QStringLiteral("un importe fuera de los que admite el esquema de la AEAT (de 0,00 a 9.999.999.999.999,99)");

// The taxpayer's account, as a debited payment carries it.
const QByteArray kCuenta = "ES9121000418450200051332";

}  // namespace

TEST(VexcliAEAT, EnviarUnResultadoQueNoEsUnImporteDelEsquemaNoMandaNada) {
    const QString inicio = QStringLiteral("El fichero 00000000T0.xml ");
    const QString fin = QStringLiteral(": no se ha enviado.");
    const auto fuera = [&](const char* valor, const char* elemento, const char* grupo, const QString& limites = kFueraNegativo) {
        return rechazoResultado(QStringLiteral("«%1»").arg(QString::fromUtf8(valor)), elemento, grupo, limites);
    };
    const auto noEsImporte = [&](const char* valor) {
        return inicio +
               QStringLiteral("tiene «%1» en el elemento RESINGDEV "
                              "(Declaracion/DatosEconomicos/Resultados/IngresoDevolucionRes), que no es un importe")
                   .arg(QString::fromUtf8(valor)) +
               fin;
    };
    const auto vacio = [&](const char* elemento, const char* grupo) {
        return inicio +
               QStringLiteral("tiene vacío el elemento %1 (Declaracion/DatosEconomicos/Resultados/%2), que ha de tener un "
                              "importe")
                   .arg(QString::fromLatin1(elemento), QString::fromLatin1(grupo)) +
               fin;
    };
    const struct {
        const char* caso;
        QByteArray resultados;  // the elements of the results group
        const char* tipo;
        QString motivo;  // "" sent
    } casos[] = {
        {"RESINGDEV más allá de lo que guarda el programa", resingdev("999999999999999.99"), "U",
         fuera("999999999999999.99", "RESINGDEV", "IngresoDevolucionRes")},
        {"REAUTORE de 922337203685477.58", reautore("922337203685477.58") + resingdev("1.00"),
         "U", fuera("922337203685477.58", "REAUTORE", "RegularizacionRes")},
        {"TCPP112", compensacion("TCPP112", "999999999999999.99") + resingdev("1.00"), "U",
         fuera("999999999999999.99", "TCPP112", "CompensacionConyugesRes", kFueraPositivo)},
        {"TCNN112", compensacion("TCNN112", "-999999999999999.99") + resingdev("-1.00"), "D",
         fuera("-999999999999999.99", "TCNN112", "CompensacionConyugesRes")},
        // 9.999.999.999.999,99 + 0,01, and a thousandth below the schema's lower bound.
        {"un céntimo más que el máximo del esquema", resingdev("10000000000000.00"), "U",
         fuera("10000000000000.00", "RESINGDEV", "IngresoDevolucionRes")},
        {"una milésima menos que el mínimo del esquema", resingdev("-9999999999999.991"), "D",
         fuera("-9999999999999.991", "RESINGDEV", "IngresoDevolucionRes")},
        // Present and no amount: each of these went without the check of its kind.
        {"REAUTORE vacío junto a un resultado a ingresar", reautore("") + resingdev("7854.09"), "N",
         vacio("REAUTORE", "RegularizacionRes")},
        {"REAUTORE vacío junto a un resultado de 0", reautore("") + resingdev("0.00"), "N",
         vacio("REAUTORE", "RegularizacionRes")},
        {"RESINGDEV vacío", resingdev(""), "N", vacio("RESINGDEV", "IngresoDevolucionRes")},
        {"RESINGDEV con miles y coma", resingdev("7.854,09"), "N", noEsImporte("7.854,09")},
        {"RESINGDEV abc", resingdev("abc"), "D", noEsImporte("abc")},
        {"RESINGDEV 1e3", resingdev("1e3"), "N", noEsImporte("1e3")},
        {"RESINGDEV NaN", resingdev("NaN"), "D", noEsImporte("NaN")},
        // The schema's bounds themselves, each with a kind of its sign.
        {"el máximo del esquema", resingdev("9999999999999.99"), "U", {}},
        {"el mínimo del esquema", resingdev("-9999999999999.99"), "D", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        enviarDocumento(grupoResultados(c.resultados) + prueba::ingresoDevolucion(c.tipo), c.motivo, true);
    }
}

// Each result element is checked against its own type in the agency's
// schema (Renta2024.xsd): an xs:decimal with a point and two decimals at
// most, RESINGDEV and TCNN112 tipo_ImpNegativo, ING_IMPORTE_PF1 and TCPP112
// tipo_ImpPositivo (from 0.00; minus zero is 0). "5,00" was read as 5,00 and
// "5.001", "0,00" and "0.000" beside N, a negative first instalment and a
// negative TCPP112 were sent; each is refused with no request at all. A very
// long value is quoted by its first 40 characters and its length.
TEST(VexcliAEAT, EnviarUnResultadoFueraDeSuTipoEnElEsquemaNoMandaNada) {
    const auto pago = [](const char* tipo, const char* primerPlazo = nullptr) {
        QByteArray g = "\t<DatosIngresoDevolucion><TIPODECLARACION>" + QByteArray(tipo) + "</TIPODECLARACION>";
        if (primerPlazo)
            g += "<AINGRESAR><PAGOFRACC><ING_IMPORTE_PF1>" + QByteArray(primerPlazo) +
                 "</ING_IMPORTE_PF1><ING_DOMICILIA_PF2>NO</ING_DOMICILIA_PF2><ING_CUENTACORRIENTE_PF1>" + kCuenta +
                 "</ING_CUENTACORRIENTE_PF1></PAGOFRACC></AINGRESAR>";
        return g + "</DatosIngresoDevolucion>\r\n";
    };
    const QString noEsImporte = QStringLiteral("que no es un importe");
    const QString tresDecimales = QStringLiteral("un importe con más de dos decimales, que el esquema de la AEAT no admite");
    const auto enResingdev = [](const QString& valor, const QString& motivo) {
        return rechazoResultado(valor, "RESINGDEV", "IngresoDevolucionRes", motivo);
    };
    const QByteArray unos(100000, '1');
    const QString inicioUnos = QStringLiteral("«%1…» (de 100000 caracteres)").arg(QString(40, u'1'));
    const QByteArray letras = "N" + QByteArray(5000, 'a');
    const QString inicioLetras = QStringLiteral("«N%1…» (de 5001 caracteres)").arg(QString(39, u'a'));
    const struct {
        const char* caso;
        QByteArray documento;  // the results and payment groups
        QString motivo;        // "" sent
    } casos[] = {
        {"coma decimal", grupoResultados(resingdev("5,00")) + pago("U"), enResingdev(QStringLiteral("«5,00»"), noEsImporte)},
        {"tres decimales", grupoResultados(resingdev("5.001")) + pago("U"),
         enResingdev(QStringLiteral("«5.001»"), tresDecimales)},
        {"0,00 junto a N", grupoResultados(resingdev("0,00")) + pago("N"), enResingdev(QStringLiteral("«0,00»"), noEsImporte)},
        {"0.000 junto a N", grupoResultados(resingdev("0.000")) + pago("N"),
         enResingdev(QStringLiteral("«0.000»"), tresDecimales)},
        {"NaN junto a N", grupoResultados(resingdev("NaN")) + pago("N"), enResingdev(QStringLiteral("«NaN»"), noEsImporte)},
        {"primer plazo negativo", grupoResultados(resingdev("10.00")) + pago("U", "-5.00"),
         QStringLiteral("El fichero 00000000T0.xml tiene «-5.00» en el elemento ING_IMPORTE_PF1 "
                        "(Declaracion/DatosIngresoDevolucion/AINGRESAR/PAGOFRACC), %1: no se ha enviado.")
             .arg(kFueraPositivo)},
        {"TCPP112 negativo", grupoResultados(compensacion("TCPP112", "-0.01") + resingdev("-5.00")) + pago("D"),
         rechazoResultado(QStringLiteral("«-0.01»"), "TCPP112", "CompensacionConyugesRes", kFueraPositivo)},
        {"cien mil cifras", grupoResultados(resingdev(unos)) + pago("U"), enResingdev(inicioUnos, kFueraNegativo)},
        {"cinco mil letras", grupoResultados(resingdev(letras)) + pago("U"), enResingdev(inicioLetras, noEsImporte)},
        // What the schema takes: a plus sign, zero with a point beside N, a
        // first instalment with its decimals as the schema writes them (6.00,
        // the 60 % of 10.00: a first instalment of 0.00, of the schema's
        // type, is refused for its share, EnviarPlazosQueNoSonLosDelManual),
        // TCPP112 of minus zero (0, nothing left to pay) beside N.
        {"signo más", grupoResultados(resingdev("+7854.09")) + pago("U"), {}},
        {"cero junto a N", grupoResultados(resingdev("0.00")) + pago("N"), {}},
        {"primer plazo de 6.00", grupoResultados(resingdev("10.00")) + pago("U", "6.00"), {}},
        {"TCPP112 de menos cero", grupoResultados(compensacion("TCPP112", "-0.00") + resingdev("-5.00")) + pago("N"), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        enviarDocumento(c.documento, c.motivo, false);
    }
}

// Every amount of the result block agrees with the others before anything
// is sent (the agency's dictionary: RESINGDEV [0700] holds RESULTADO [0670]
// or the rest of the spouses' compensation [0695]; REAUTORE [0685] is
// [0670] less REINGRE [0676] plus REDEACO [0677]; what is paid or refunded
// is the result due). Each of these was sent with exit 0 and two requests,
// the check's and the filing's; each is now refused naming the element and
// the amount due, with no request to either service and nothing logged. The
// documents the program writes for the spouses' compensation with cents
// and for a split payment (Modelo100Resultado: R10's husband, R8) are sent.
TEST(VexcliAEAT, EnviarUnBloqueDeResultadosQueNoCuadraNoMandaNada) {
    const auto pago = [](const char* tipo, const QByteArray& grupo = {}) {
        return "\t<DatosIngresoDevolucion><TIPODECLARACION>" + QByteArray(tipo) + "</TIPODECLARACION>" + grupo +
               "</DatosIngresoDevolucion>\r\n";
    };
    const auto resultado = [](const char* importe) {
        return "<CalculoImpuestoRes><RESULTADO>" + QByteArray(importe) + "</RESULTADO></CalculoImpuestoRes>";
    };
    const auto devolucion = [](const char* importe) { return "<ADEVOLVER><DEV_IMPORTE>" + QByteArray(importe) + "</DEV_IMPORTE></ADEVOLVER>"; };
    const auto compensado = [](const char* renunciado, const char* resto) {
        return "<CompensacionConyugesRes><TCNN110>" + QByteArray(renunciado) + "</TCNN110><TCNN112>" + resto +
               "</TCNN112></CompensacionConyugesRes>";
    };
    const auto plazos = [](const char* primero, const char* segundo) {
        return "<AINGRESAR><PAGOFRACC><ING_IMPORTE_PF1>" + QByteArray(primero) + "</ING_IMPORTE_PF1><ING_IMPORTE_PF2>" +
               segundo + "</ING_IMPORTE_PF2><ING_DOMICILIA_PF2>SI</ING_DOMICILIA_PF2><ING_CUENTACORRIENTE_PF1>" +
               kCuenta + "</ING_CUENTACORRIENTE_PF1></PAGOFRACC></AINGRESAR>";
    };
    const auto rechazo = [](const char* elemento, const char* ruta, const QString& resto) {
        return QStringLiteral("El fichero 00000000T0.xml tiene %1 en el elemento %2 (%3)%4: no se ha enviado.")
            .arg(QString::fromUtf8(elemento).section(u' ', 1), QString::fromUtf8(elemento).section(u' ', 0, 0),
                 QString::fromUtf8(ruta), resto);
    };
    const struct {
        const char* caso;
        QByteArray documento;  // the results and payment groups
        QString motivo;        // "" sent
    } casos[] = {
        // -3000.53 + 1417.18 renounced leave -1583.35 to refund, not 158335.
        {"devolución cien veces la debida",
         grupoResultados(resultado("-3000.53") + compensado("1417.18", "-1583.35") + resingdev("-3000.53")) +
             pago("D", devolucion("158335")),
         rechazo("DEV_IMPORTE «158335»", "Declaracion/DatosIngresoDevolucion/ADEVOLVER",
                 QStringLiteral(", y la devolución que se pide es de 1.583,35 según el elemento TCNN112"))},
        {"resultado a ingresar junto a uno a devolver",
         grupoResultados(resultado("-2613.46") + compensado("0.00", "-2613.46") + resingdev("2613.46")) + pago("R"),
         rechazo("RESINGDEV «2613.46»", "Declaracion/DatosEconomicos/Resultados/IngresoDevolucionRes",
                 QStringLiteral(", que ha de ser el resultado de la declaración, -2.613,46 en el elemento RESULTADO, o "
                                "lo que queda de él tras la compensación entre cónyuges, -2.613,46 en el elemento "
                                "TCNN112"))},
        {"ingreso distinto del resultado",
         grupoResultados(resultado("1511.00") + resingdev("1511.00")) +
             pago("I", "<AINGRESAR><PAGONOFRACC><ING_IMPORTE>1151.00</ING_IMPORTE></PAGONOFRACC></AINGRESAR>"),
         rechazo("ING_IMPORTE «1151.00»", "Declaracion/DatosIngresoDevolucion/AINGRESAR/PAGONOFRACC",
                 QStringLiteral(", y el importe a ingresar es de 1.511,00 según el elemento RESINGDEV"))},
        {"plazos que no suman el resultado",
         grupoResultados(resultado("1511.00") + resingdev("1511.00")) + pago("U", plazos("906.60", "640.40")),
         rechazo("ING_IMPORTE_PF1 «906.60»", "Declaracion/DatosIngresoDevolucion/AINGRESAR/PAGOFRACC",
                 QStringLiteral(" y «640.40» en el elemento ING_IMPORTE_PF2, que suman 1.547,00, y el importe a "
                                "ingresar es de 1.511,00 según el elemento RESINGDEV"))},
        // 500 - 400 paid before + 0 refunded = 100.
        {"complementaria que no descuenta lo ingresado",
         grupoResultados(resultado("500.00") +
                         "<RegularizacionRes><REINGRE>400.00</REINGRE><REAUTORE>500.00</REAUTORE></RegularizacionRes>" +
                         resingdev("500.00")) +
             pago("I"),
         rechazo("REAUTORE «500.00»", "Declaracion/DatosEconomicos/Resultados/RegularizacionRes",
                 QStringLiteral(", y el resultado de 500,00 del elemento RESULTADO menos lo ingresado antes (400,00, "
                                "elemento REINGRE) más lo devuelto antes (0,00, elemento REDEACO) es 100,00"))},
        // As the program writes them (Modelo100Resultado, R10 and R8).
        {"compensación de R10",
         grupoResultados(resultado("-3000.53") + compensado("1511.91", "-1488.62") + resingdev("-3000.53")) +
             pago("D", devolucion("1488.62")),
         {}},
        {"pago fraccionado de R8", grupoResultados(resultado("1511.00") + resingdev("1511.00")) + pago("U", plazos("906.60", "604.40")),
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        enviarDocumento(c.documento, c.motivo, true);
    }
}

// The instalments and the account of a payment are what the manual gives
// before anything is sent: two instalments, "el primero, del 60 por 100"
// (Manual práctico de Renta 2024, Parte 1, p. 54), 1.511,00 to pay giving
// 906,60 and 604,40; a second instalment debited («SI» in ING_DOMICILIA_PF2)
// carries its 40 % and an account, its own or, with the first debited too,
// the first one's ("deberá efectuarse en la misma entidad y cuenta", p. 55);
// a payment debited (kind «U») the account it is charged to. Each of these
// was sent (exit 0, the check's and the filing's requests) and is now
// refused naming the element, with no request to either service; the
// program's own documents (Modelo100Pago: one payment, the first instalment
// alone, both debited, the second alone debited) are sent.
TEST(VexcliAEAT, EnviarPlazosQueNoSonLosDelManualNoMandaNada) {
    const QByteArray resultado = grupoResultados(resingdev("1511.00"));
    const auto pago = [](const char* tipo, const QByteArray& grupo) {
        return "\t<DatosIngresoDevolucion><TIPODECLARACION>" + QByteArray(tipo) + "</TIPODECLARACION><AINGRESAR>" +
               grupo + "</AINGRESAR></DatosIngresoDevolucion>\r\n";
    };
    const auto unPago = [](const QByteArray& cuenta) {
        return "<PAGONOFRACC><ING_IMPORTE>1511.00</ING_IMPORTE>" + cuenta + "</PAGONOFRACC>";
    };
    const auto plazos = [](const char* primero, const char* segundo, const char* domicilia, const QByteArray& cuentas) {
        QByteArray g = "<PAGOFRACC><ING_IMPORTE_PF1>" + QByteArray(primero) + "</ING_IMPORTE_PF1>";
        if (segundo) g += "<ING_IMPORTE_PF2>" + QByteArray(segundo) + "</ING_IMPORTE_PF2>";
        return g + "<ING_DOMICILIA_PF2>" + domicilia + "</ING_DOMICILIA_PF2>" + cuentas + "</PAGOFRACC>";
    };
    const QByteArray cuenta = "<ING_CUENTACORRIENTE>" + kCuenta + "</ING_CUENTACORRIENTE>";
    const QByteArray cuentaPrimero = "<ING_CUENTACORRIENTE_PF1>" + kCuenta + "</ING_CUENTACORRIENTE_PF1>";
    const QByteArray cuentaSegundo = "<ING_CUENTACORRIENTE_PF2>" + kCuenta + "</ING_CUENTACORRIENTE_PF2>";
    const QString fichero = QStringLiteral("El fichero 00000000T0.xml ");
    const QString enPlazos = QStringLiteral("(Declaracion/DatosIngresoDevolucion/AINGRESAR/PAGOFRACC)");
    const QString domiciliaSegundo =
        fichero + QStringLiteral("tiene «SI» en el elemento ING_DOMICILIA_PF2 %1, que domicilia el segundo plazo, y ")
                      .arg(enPlazos);
    const QString tipoU = fichero + QStringLiteral("tiene «U» (Domiciliación) en el elemento TIPODECLARACION "
                                                   "(Declaracion/DatosIngresoDevolucion), que carga ");
    const QString noEnviado = QStringLiteral(": no se ha enviado.");
    const struct {
        const char* caso;
        QByteArray documento;
        QString motivo;  // "" sent
    } casos[] = {
        {"plazos al revés", resultado + pago("U", plazos("604.40", "906.60", "SI", cuentaPrimero)),
         fichero + QStringLiteral("tiene «604.40» en el elemento ING_IMPORTE_PF1 %1, y el primero de los dos plazos es "
                                  "el 60 % de lo que se ingresa, 906,60 de los 1.511,00 del elemento RESINGDEV")
                       .arg(enPlazos) + noEnviado},
        {"primer plazo de 0.00", grupoResultados(resingdev("10.00")) + pago("I", plazos("0.00", nullptr, "NO", {})),
         fichero + QStringLiteral("tiene «0.00» en el elemento ING_IMPORTE_PF1 %1, y el primero de los dos plazos es "
                                  "el 60 % de lo que se ingresa, 6,00 de los 10,00 del elemento RESINGDEV")
                       .arg(enPlazos) + noEnviado},
        {"segundo plazo domiciliado sin su importe", resultado + pago("U", plazos("906.60", nullptr, "SI", cuentaPrimero)),
         domiciliaSegundo + QStringLiteral("no tiene el elemento ING_IMPORTE_PF2 %1 con su importe, el 40 % restante: "
                                           "604,40").arg(enPlazos) + noEnviado},
        {"pago domiciliado sin cuenta", resultado + pago("U", unPago({})),
         tipoU + QStringLiteral("el pago en una cuenta, y no tiene el elemento ING_CUENTACORRIENTE "
                                "(Declaracion/DatosIngresoDevolucion/AINGRESAR/PAGONOFRACC) con la cuenta en que se "
                                "carga") + noEnviado},
        {"pago domiciliado con la cuenta vacía", resultado + pago("U", unPago("<ING_CUENTACORRIENTE> </ING_CUENTACORRIENTE>")),
         tipoU + QStringLiteral("el pago en una cuenta, y tiene vacío el elemento ING_CUENTACORRIENTE "
                                "(Declaracion/DatosIngresoDevolucion/AINGRESAR/PAGONOFRACC) con la cuenta en que se "
                                "carga") + noEnviado},
        {"primer plazo domiciliado sin cuenta", resultado + pago("U", plazos("906.60", "604.40", "SI", {})),
         tipoU + QStringLiteral("el primer plazo en una cuenta, y no tiene el elemento ING_CUENTACORRIENTE_PF1 %1 con "
                                "la cuenta en que se carga").arg(enPlazos) + noEnviado},
        {"segundo plazo domiciliado sin cuenta", resultado + pago("I", plazos("906.60", "604.40", "SI", {})),
         domiciliaSegundo + QStringLiteral("no tiene el elemento ING_CUENTACORRIENTE_PF2 %1 con la cuenta en que se "
                                           "carga").arg(enPlazos) + noEnviado},
        // As the program writes them.
        {"un pago domiciliado", resultado + pago("U", unPago(cuenta)), {}},
        {"primer plazo sin domiciliar", resultado + pago("I", plazos("906.60", nullptr, "NO", {})), {}},
        {"ambos plazos domiciliados", resultado + pago("U", plazos("906.60", "604.40", "SI", cuentaPrimero)), {}},
        {"sólo el segundo domiciliado", resultado + pago("I", plazos("906.60", "604.40", "SI", cuentaSegundo)), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        enviarDocumento(c.documento, c.motivo, true, c.documento.contains("<TIPODECLARACION>I<"));
    }
}

// The file is read once: a file changed on the disk while the agency checks
// it is filed as it was checked (its first bytes), never as it then stands.
TEST(VexcliAEAT, EnviarPresentaLoQueSeHaComprobado) {
    Envio e;
    const QByteArray comprobado = e.agencia.carpeta.leer(QStringLiteral("00000000T0.xml"));
    const QByteArray cambiado =
        prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {}, prueba::resultado100("-1.00", "D"));
    e.agencia.validacion.alRecibir([&] { e.agencia.carpeta.escribir(QStringLiteral("00000000T0.xml"), cambiado); });
    e.agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"Justificante":"1021"}}})", "application/json");
    const Orden s = e.enviarConVexcli(prueba::kContrasenaCliente);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(e.agencia.carpeta.leer(QStringLiteral("00000000T0.xml")), cambiado);
    ASSERT_EQ(e.agencia.validacion.peticiones().size(), 1u);
    EXPECT_EQ(e.agencia.validacion.peticiones()[0].cuerpo,
              aeat::CuerpoValidacion(aeat::Modelo::Renta100, aeat::PrepararFichero(comprobado, aeat::Modelo::Renta100, true),
                                     QStringLiteral("ES"), false));
    ASSERT_EQ(e.agencia.servicios.peticiones().size(), 1u);
    EXPECT_TRUE(e.agencia.servicios.peticiones()[0].cuerpo.contains(
        "\"F01\":\"" + aeat::CodificarF01(comprobado).toUtf8() + "\""));
}

// The HTTPS client against a server of the test on 127.0.0.1 whose
// certificates are made at test time: what it sends, the servers and
// addresses it refuses before sending anything, the time limit, the client
// certificate and the bounded retries.
#include "platform/network/ClienteHttps.h"
#include "support/CertificadosPrueba.h"
#include "support/ServidorHttpsPrueba.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <optional>

using namespace vex;
using prueba::ServidorHttpsPrueba;

namespace {

const prueba::CertificadosPrueba& certificados() {
    const prueba::CertificadosPrueba& c = prueba::certificadosPrueba();
    EXPECT_EQ(c.error, QString());
    return c;
}

ServidorHttpsPrueba::Opciones servidorBueno() { return {certificados().servidor, certificados().claveServidor}; }

https::Peticion peticion(const QString& direccion, const QByteArray& cuerpo = "A=1") {
    https::Peticion p;
    p.direccion = QUrl(direccion + QStringLiteral("/wlpl/ruta"));
    p.cuerpo = cuerpo;
    p.tipoContenido = "application/x-www-form-urlencoded";
    p.limiteSegundos = 20;
    return p;
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(ClienteHttps, EnviaElCuerpoYDevuelveLaRespuestaConSuEstado) {
    prueba::AutoridadPrueba autoridad;
    ServidorHttpsPrueba servidor(servidorBueno());
    for (const int estado : {200, 500}) {
        servidor.responder(estado, "%PDF-1.7 respuesta", "application/pdf");
        const https::RespuestaHttps r = https::Enviar(peticion(servidor.direccion(), "MOD=100&EJF=2024"));
        // An error status is a failure, with its status and body for the caller to show.
        EXPECT_EQ(r.fallo, estado == 200 ? https::Fallo::Ninguno : https::Fallo::Estado) << r.error.toStdString();
        EXPECT_TRUE(r.respondio());
        EXPECT_EQ(r.estado, estado);
        EXPECT_EQ(r.cuerpo, QByteArray("%PDF-1.7 respuesta"));
    }
    const auto recibidas = servidor.peticiones();
    ASSERT_EQ(recibidas.size(), 2u);
    EXPECT_EQ(recibidas[0].metodo, QByteArray("POST"));
    EXPECT_EQ(recibidas[0].ruta, QByteArray("/wlpl/ruta"));
    EXPECT_EQ(recibidas[0].cuerpo, QByteArray("MOD=100&EJF=2024"));
    EXPECT_EQ(recibidas[0].cabeceras.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(recibidas[0].cliente, QString());  // no client certificate unless given
}

// An answer that the test server sends in several writes (the spaces after
// its body made as they go out) arrives whole, in memory and at a
// destination.
TEST(ClienteHttps, UnaRespuestaDeVariasPartesLlegaEntera) {
    prueba::AutoridadPrueba autoridad;
    ServidorHttpsPrueba servidor(servidorBueno());
    const qint64 espacios = 700000;  // the server sends 256 KiB at a time
    servidor.responder(200, "%PDF", "application/pdf", ServidorHttpsPrueba::Envio::Entera, espacios);
    const QByteArray esperado = "%PDF" + QByteArray(espacios, ' ');
    https::RespuestaHttps r = https::Enviar(peticion(servidor.direccion()));
    ASSERT_TRUE(r.correcta()) << r.error.toStdString();
    EXPECT_EQ(r.longitud, esperado.size());
    EXPECT_EQ(r.cuerpo, esperado);
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    https::Peticion p = peticion(servidor.direccion());
    p.destino = &destino;
    r = https::Enviar(p);
    ASSERT_TRUE(r.correcta()) << r.error.toStdString();
    EXPECT_EQ(destino.data(), esperado);
}

// PUT stores, HEAD tells the length without a body, GET writes into the
// caller's destination; a destination that cannot be written is a failure.
TEST(ClienteHttps, SubirConsultarYDescargarAUnDestino) {
    prueba::AutoridadPrueba autoridad;
    ServidorHttpsPrueba servidor(servidorBueno());
    servidor.servirFicheros();
    const auto pedir = [&](https::Metodo metodo, const char* ruta, const QByteArray& cuerpo = {},
                           QIODevice* destino = nullptr) {
        https::Peticion p = peticion(servidor.direccion(), cuerpo);
        p.metodo = metodo;
        p.direccion = QUrl(servidor.direccion() + QString::fromLatin1(ruta));
        p.destino = destino;
        return https::Enviar(p);
    };
    const QByteArray contenido(100000, 'v');
    https::RespuestaHttps r = pedir(https::Metodo::Put, "/exportar/A.VEX", contenido);
    EXPECT_EQ(r.estado, 201);
    EXPECT_EQ(servidor.fichero("/exportar/A.VEX"), std::optional<QByteArray>(contenido));

    r = pedir(https::Metodo::Head, "/exportar/A.VEX");
    EXPECT_EQ(r.estado, 200);
    EXPECT_EQ(r.longitud, 100000);
    EXPECT_TRUE(r.cuerpo.isEmpty());
    EXPECT_EQ(pedir(https::Metodo::Head, "/exportar/B.VEX").estado, 404);

    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    r = pedir(https::Metodo::Get, "/exportar/A.VEX", {}, &destino);
    ASSERT_TRUE(r.correcta()) << r.error.toStdString();
    EXPECT_EQ(r.estado, 200);
    EXPECT_EQ(destino.data(), contenido);
    EXPECT_TRUE(r.cuerpo.isEmpty());

    QBuffer soloLectura;
    soloLectura.open(QIODevice::ReadOnly);
    r = pedir(https::Metodo::Get, "/exportar/A.VEX", {}, &soloLectura);
    EXPECT_EQ(r.fallo, https::Fallo::Destino);
    EXPECT_FALSE(r.error.isEmpty());

    const auto recibidas = servidor.peticiones();
    ASSERT_EQ(recibidas.size(), 5u);
    const QByteArray metodos[] = {"PUT", "HEAD", "HEAD", "GET", "GET"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(recibidas[static_cast<size_t>(i)].metodo, metodos[i]) << i;
}

// Only a whole answer with a success status is an answer: a body that stops
// before its Content-Length or inside a chunk, an error status and a body
// above the maximum are failures, kept out of the caller's destination too.
TEST(ClienteHttps, SoloUnaRespuestaEnteraYCorrectaEsRespuesta) {
    using Envio = ServidorHttpsPrueba::Envio;
    prueba::AutoridadPrueba autoridad;
    ServidorHttpsPrueba servidor(servidorBueno());
    const QByteArray cuerpo(1000, 'p');  // the maximum of every request below
    struct Caso {
        const char* nombre;
        int estado;
        QByteArray cuerpo;
        Envio envio;
        https::Fallo fallo;
        const char* motivo;  // part of the reason told ("" none)
    };
    const Caso casos[] = {
        {"entera", 200, cuerpo, Envio::Entera, https::Fallo::Ninguno, ""},
        {"en trozos", 200, cuerpo, Envio::Trozos, https::Fallo::Ninguno, ""},
        {"cortada antes de su Content-Length", 200, cuerpo, Envio::Cortada, https::Fallo::Cortada, "se ha cortado"},
        {"cortada dentro de un trozo", 200, cuerpo, Envio::TrozosCortada, https::Fallo::Cortada, "se ha cortado"},
        {"error del servidor", 500, "<html>error</html>", Envio::Entera, https::Fallo::Estado, "estado HTTP 500"},
        {"un byte de más, anunciado", 200, cuerpo + 'p', Envio::Entera, https::Fallo::Tamano, "supera el tamaño máximo"},
        {"un byte de más, sin anunciar", 200, cuerpo + 'p', Envio::Trozos, https::Fallo::Tamano, "supera el tamaño máximo"},
    };
    for (const Caso& c : casos) {
        for (const bool aDestino : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (aDestino ? " (a un destino)" : ""));
            servidor.responder(c.estado, c.cuerpo, "application/pdf", c.envio);
            https::Peticion p = peticion(servidor.direccion());
            p.maximoBytes = 1000;
            QBuffer destino;
            destino.open(QIODevice::WriteOnly);
            if (aDestino) p.destino = &destino;
            const https::RespuestaHttps r = https::Enviar(p);
            EXPECT_EQ(r.fallo, c.fallo) << r.error.toStdString();
            EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.motivo))) << r.error.toStdString();
            // The answer where it was asked for; an error page always in the
            // body, never in the destination (which after any other failure
            // holds what came, for the caller to throw away).
            const bool correcta = c.fallo == https::Fallo::Ninguno, estado = c.fallo == https::Fallo::Estado;
            EXPECT_EQ(r.cuerpo, (correcta && !aDestino) || estado ? c.cuerpo : QByteArray());
            if (correcta || estado) {
                EXPECT_EQ(destino.data(), correcta && aDestino ? c.cuerpo : QByteArray());
            }
        }
    }
    // A cut answer is not asked again: the request may have done its work.
    servidor.responder(200, cuerpo, "application/pdf", Envio::Cortada);
    const size_t antes = servidor.peticiones().size();
    https::Peticion p = peticion(servidor.direccion());
    p.intentos = https::MaximoIntentos;
    EXPECT_EQ(https::Enviar(p).fallo, https::Fallo::Cortada);
    EXPECT_EQ(servidor.peticiones().size(), antes + 1);
}

// A server that reads the request and hangs up without answering: the
// request went out once and is not sent again behind the caller's back (a
// filing asks for one try); the tries asked for are the only ones.
TEST(ClienteHttps, UnaPeticionSinRespuestaNoSeRepiteSola) {
    prueba::AutoridadPrueba autoridad;
    ServidorHttpsPrueba servidor(servidorBueno());
    servidor.responder(200, {}, "application/json", ServidorHttpsPrueba::Envio::Ninguna);
    for (const https::Metodo metodo : {https::Metodo::Post, https::Metodo::Put}) {
        const size_t antes = servidor.peticiones().size();
        https::Peticion p = peticion(servidor.direccion(), "{\"MODELO\":\"100\"}");
        p.metodo = metodo;
        const https::RespuestaHttps r = https::Enviar(p);
        EXPECT_EQ(r.fallo, https::Fallo::Conexion) << r.error.toStdString();
        EXPECT_EQ(r.error, QStringLiteral("127.0.0.1 ha cerrado la conexión sin responder.")) << r.error.toStdString();
        ASSERT_EQ(servidor.peticiones().size(), antes + 1);
        EXPECT_EQ(servidor.peticiones().back().cuerpo, QByteArray("{\"MODELO\":\"100\"}"));
    }
    https::Peticion p = peticion(servidor.direccion());
    p.intentos = https::MaximoIntentos;
    const size_t antes = servidor.peticiones().size();
    https::Enviar(p);
    EXPECT_EQ(servidor.peticiones().size(), antes + https::MaximoIntentos);
}

TEST(ClienteHttps, RechazaSinEnviarNadaLoQueNoSePuedeComprobar) {
    const prueba::CertificadosPrueba& c = certificados();
    struct Caso {
        const char* nombre;
        QString certificado, clave;
        bool autoridadPrueba;
        const char* esquema;
        https::Fallo fallo;
        const char* motivo;  // the reason told, in Spanish: part of it
    };
    const char* autoridad = "No se ha podido comprobar la identidad de 127.0.0.1: su certificado no lo ha emitido una "
                            "autoridad de confianza.";
    const Caso casos[] = {
        {"autoridad desconocida", c.servidorAjeno, c.claveAjeno, true, "https", https::Fallo::Seguridad, autoridad},
        {"nombre de otro servidor", c.servidorOtroNombre, c.claveOtroNombre, true, "https", https::Fallo::Seguridad,
         "No se ha podido comprobar la identidad de 127.0.0.1: su certificado es de otro servidor."},
        // Only the system's authorities count unless the tests add theirs.
        {"autoridad de pruebas sin la variable", c.servidor, c.claveServidor, false, "https", https::Fallo::Seguridad,
         autoridad},
        {"http://", c.servidor, c.claveServidor, true, "http", https::Fallo::Direccion, "no es una dirección https://."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::optional<prueba::AutoridadPrueba> autoridad;
        if (caso.autoridadPrueba) autoridad.emplace();
        ServidorHttpsPrueba servidor({caso.certificado, caso.clave});
        QString direccion = servidor.direccion();
        direccion.replace(QStringLiteral("https"), QString::fromLatin1(caso.esquema));
        const https::RespuestaHttps r = https::Enviar(peticion(direccion));
        EXPECT_EQ(r.fallo, caso.fallo);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(caso.motivo))) << r.error.toStdString();
        EXPECT_TRUE(r.cuerpo.isEmpty());
        EXPECT_TRUE(servidor.peticiones().empty());
    }
    // Nothing listening: the refusal, said in Spanish too.
    const https::RespuestaHttps r = https::Enviar(peticion(QStringLiteral("https://127.0.0.1:1/")));
    EXPECT_EQ(r.fallo, https::Fallo::Conexion);
    EXPECT_EQ(r.error, QStringLiteral("127.0.0.1 ha rechazado la conexión."));
}

// A cookie the server sets goes with the later requests of the same session
// (to any path of the host, as "Path=/" says), never with a request
// outside it.
TEST(ClienteHttps, LasGalletasDeUnaSesionVanConSusPeticionesSiguientes) {
    prueba::AutoridadPrueba autoridad;
    ServidorHttpsPrueba servidor(servidorBueno());
    servidor.responderEn("/entrar", 200, "ok", "text/plain", "Set-Cookie: sesion=A1B2; Path=/; Secure\r\n");
    servidor.responder(200, "datos", "text/plain");
    const auto pedir = [&](const char* ruta, https::Sesion* sesion) {
        https::Peticion p = peticion(servidor.direccion());
        p.metodo = https::Metodo::Get;
        p.direccion = QUrl(servidor.direccion() + QString::fromLatin1(ruta));
        p.sesion = sesion;
        const https::RespuestaHttps r = https::Enviar(p);
        EXPECT_TRUE(r.correcta()) << r.error.toStdString();
    };
    https::Sesion sesion;
    pedir("/entrar", &sesion);
    pedir("/datos", &sesion);
    pedir("/datos", nullptr);
    https::Sesion otra;
    pedir("/datos", &otra);
    const auto recibidas = servidor.peticiones();
    ASSERT_EQ(recibidas.size(), 4u);
    const QByteArray esperadas[] = {"", "sesion=A1B2", "", ""};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(recibidas[i].cabeceras.value("cookie"), esperadas[i]) << i;
}

TEST(ClienteHttps, UnServidorMudoTerminaEnElLimiteDeTiempo) {
    prueba::AutoridadPrueba autoridad;
    ServidorHttpsPrueba::Opciones o = servidorBueno();
    o.mudo = true;
    ServidorHttpsPrueba servidor(o);
    https::Peticion p = peticion(servidor.direccion());
    p.limiteSegundos = 1;
    p.intentos = 3;  // a time-out is not tried again
    QElapsedTimer reloj;
    reloj.start();
    const https::RespuestaHttps r = https::Enviar(p);
    EXPECT_EQ(r.fallo, https::Fallo::Tiempo);
    EXPECT_LT(reloj.elapsed(), 10000);
    EXPECT_EQ(servidor.peticiones().size(), 1u);
}

TEST(ClienteHttps, ElCertificadoDelClienteSoloVaCuandoSeDa) {
    prueba::AutoridadPrueba autoridad;
    const QByteArray p12 = leer(certificados().cliente);
    https::IdentidadCliente identidad;
    EXPECT_FALSE(https::LeerPkcs12(p12, "otra", identidad));
    EXPECT_FALSE(identidad.valida());
    EXPECT_FALSE(https::LeerPkcs12("no es un pkcs12", prueba::kContrasenaCliente, identidad));
    ASSERT_TRUE(https::LeerPkcs12(p12, prueba::kContrasenaCliente, identidad));
    EXPECT_EQ(identidad.certificado.subjectInfo(QSslCertificate::CommonName).value(0),
              QStringLiteral("GOMEZ RUIZ LUIS - 00000000T"));

    ServidorHttpsPrueba::Opciones o = servidorBueno();
    o.pedirCliente = true;
    ServidorHttpsPrueba servidor(o);
    servidor.responder(200, "{}", "application/json");
    https::Peticion p = peticion(servidor.direccion());
    EXPECT_FALSE(https::Enviar(p).correcta());  // the server wants a certificate
    p.identidad = &identidad;
    const https::RespuestaHttps r = https::Enviar(p);
    ASSERT_TRUE(r.correcta()) << r.error.toStdString();
    ASSERT_EQ(servidor.peticiones().size(), 1u);
    EXPECT_EQ(servidor.peticiones()[0].cliente, QStringLiteral("GOMEZ RUIZ LUIS - 00000000T"));
}

TEST(ClienteHttps, ReintentaLaConexionComoMuchoTresVeces) {
    // A server that hangs up at once: a failure to connect, tried again.
    QTcpServer colgador;
    int conexiones = 0;
    QObject::connect(&colgador, &QTcpServer::newConnection, &colgador, [&] {
        while (QTcpSocket* s = colgador.nextPendingConnection()) {
            ++conexiones;
            s->abort();
            s->deleteLater();
        }
    });
    ASSERT_TRUE(colgador.listen(QHostAddress::LocalHost, 0));
    https::Peticion p = peticion(QStringLiteral("https://127.0.0.1:%1").arg(colgador.serverPort()));
    p.intentos = 7;
    EXPECT_EQ(https::Enviar(p).fallo, https::Fallo::Conexion);
    EXPECT_EQ(conexiones, https::MaximoIntentos);
}

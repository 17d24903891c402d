#include "platform/network/ClienteHttps.h"

#include <QBuffer>
#include <QEventLoop>
#include <QHostAddress>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace vex::https {

namespace {

// The authorities a server's certificate is checked against. The default
// configuration has the system's, which the TLS library reads one by one as
// a certificate names them; a list given instead takes their place. The test
// authority, when the tests name one, is the only one trusted for a server
// on this machine (the tests' own servers: reading the system's some three
// hundred files costs a fifth of a second per process), and goes in a list
// with all of the system's for any other server.
bool enEstaMaquina(const QUrl& direccion) {
    const QString servidor = direccion.host();
    return servidor.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(servidor).isLoopback();
}

void ponerAutoridades(QSslConfiguration& c, const QUrl& direccion) {
    const QString pruebas = qEnvironmentVariable("VEX_AUTORIDAD_PRUEBAS");
    if (pruebas.isEmpty()) return;
    const QList<QSslCertificate> propia = QSslCertificate::fromPath(pruebas, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    if (enEstaMaquina(direccion)) {
        c.setCaCertificates(propia);
        return;
    }
    static const QList<QSslCertificate> sistema = QSslConfiguration::systemCaCertificates();
    c.setCaCertificates(sistema + propia);
}

QSslConfiguration configuracionTls(const QUrl& direccion, const IdentidadCliente* identidad) {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.setProtocol(QSsl::TlsV1_2OrLater);
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    ponerAutoridades(c, direccion);
    if (identidad && identidad->valida()) {
        c.setLocalCertificate(identidad->certificado);
        c.setPrivateKey(identidad->clave);
        if (!identidad->cadena.isEmpty()) c.setLocalCertificateChain(QList<QSslCertificate>{identidad->certificado} + identidad->cadena);
    }
    return c;
}

QNetworkRequest preparar(const Peticion& p) {
    QNetworkRequest r(p.direccion);
    r.setSslConfiguration(configuracionTls(p.direccion, p.identidad));
    if (!p.tipoContenido.isEmpty()) r.setHeader(QNetworkRequest::ContentTypeHeader, p.tipoContenido);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return r;
}

Fallo clase(QNetworkReply::NetworkError e) {
    switch (e) {
    case QNetworkReply::SslHandshakeFailedError: return Fallo::Seguridad;
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError: return Fallo::Tiempo;
    default: return Fallo::Conexion;
    }
}

// Why the network gave no answer, in the user's language (Qt's own texts
// are English).
QString motivoRed(QNetworkReply::NetworkError e, const QString& servidor) {
    switch (e) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("%1 ha rechazado la conexión.").arg(servidor);
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:  // closed before answering a body that goes out once
        return QStringLiteral("%1 ha cerrado la conexión sin responder.").arg(servidor);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("No se encuentra el servidor %1: compruebe su nombre y la conexión a Internet.").arg(servidor);
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError: return QStringLiteral("%1 no ha respondido a tiempo.").arg(servidor);
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("No se ha podido establecer una conexión segura con %1.").arg(servidor);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("La red no está disponible: compruebe la conexión a Internet.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("El proxy de la red no ha dejado acceder a %1.").arg(servidor);
    default: return QStringLiteral("Error de red al acceder a %1 (%2).").arg(servidor).arg(static_cast<int>(e));
    }
}

// Why a server's certificate was not taken, in the user's language.
QString motivoCertificado(const QSslError& e) {
    switch (e.error()) {
    case QSslError::HostNameMismatch: return QStringLiteral("su certificado es de otro servidor");
    case QSslError::CertificateExpired: return QStringLiteral("su certificado ha caducado");
    case QSslError::CertificateNotYetValid: return QStringLiteral("su certificado aún no es válido");
    case QSslError::CertificateRevoked: return QStringLiteral("su certificado está revocado");
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return QStringLiteral("su certificado no lo ha emitido una autoridad de confianza");
    default: return QStringLiteral("su certificado no es válido (%1)").arg(static_cast<int>(e.error()));
    }
}

// The body of a request, readable once: Qt's HTTP layer sends a request
// again on its own when the server closes the connection before answering,
// unless its body cannot be read again, and a filing must go out once. The
// tries are Enviar's to count.
class CuerpoUnaVez : public QIODevice {
public:
    CuerpoUnaVez(const QByteArray& datos, QObject* padre) : QIODevice(padre), datos_(datos) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    // Only before the first byte went out.
    bool reset() override { return leidos_ == 0; }
    qint64 bytesAvailable() const override { return datos_.size() - leidos_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* datos, qint64 maximo) override {
        const qint64 n = std::min(maximo, datos_.size() - leidos_);
        std::memcpy(datos, datos_.constData() + leidos_, static_cast<size_t>(n));
        leidos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray datos_;
    qint64 leidos_ = 0;
};

QNetworkReply* pedirSegunMetodo(QNetworkAccessManager& red, const Peticion& p) {
    QNetworkRequest r = preparar(p);
    if (p.metodo == Metodo::Get) return red.get(r);
    if (p.metodo == Metodo::Head) return red.head(r);
    // Streamed as it is, never buffered into a copy that could be sent again.
    r.setHeader(QNetworkRequest::ContentLengthHeader, p.cuerpo.size());
    r.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* cuerpo = new CuerpoUnaVez(p.cuerpo, &red);
    QNetworkReply* respuesta = p.metodo == Metodo::Put ? red.put(r, cuerpo) : red.post(r, cuerpo);
    cuerpo->setParent(respuesta);
    return respuesta;
}

bool exito(int estado) { return estado >= 200 && estado <= 299; }

qint64 maximoDe(const Peticion& p) {
    if (p.maximoBytes > 0) return p.maximoBytes;
    return p.destino ? MaximoDescarga : MaximoEnMemoria;
}

QString megas(qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); }

// What arrives of one answer: the body of a success status goes to the
// caller's destination when there is one, anything else into memory; all
// of it counted against the maximum.
class Recepcion {
public:
    Recepcion(const Peticion& p, QNetworkReply* respuesta) : p_(p), respuesta_(respuesta), maximo_(maximoDe(p)) {}

    // The headers: a Content-Length above the maximum ends the answer
    // before its body comes (a HEAD only tells the size of what GET would send).
    void cabeceras() {
        const QVariant longitud = respuesta_->header(QNetworkRequest::ContentLengthHeader);
        if (p_.metodo != Metodo::Head && longitud.isValid() && longitud.toLongLong() > maximo_) cortar(excedida_);
    }
    // What has arrived of the body; false after ending the answer.
    bool recibir() {
        if (excedida_ || sinEscribir_ || !respuesta_->isOpen()) return false;
        const QByteArray trozo = respuesta_->readAll();
        recibidos_ += trozo.size();
        if (recibidos_ > maximo_) return cortar(excedida_);
        if (!alDestino()) cuerpo_ += trozo;
        else if (!trozo.isEmpty() && p_.destino->write(trozo) != trozo.size()) return cortar(sinEscribir_);
        return true;
    }
    bool excedida() const { return excedida_; }
    bool sinEscribir() const { return sinEscribir_; }
    QByteArray& cuerpo() { return cuerpo_; }
    qint64 maximo() const { return maximo_; }

private:
    bool alDestino() const {
        return p_.destino && exito(respuesta_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    }
    bool cortar(bool& motivo) {
        motivo = true;
        respuesta_->abort();
        return false;
    }

    const Peticion& p_;
    QNetworkReply* respuesta_;
    qint64 maximo_;
    QByteArray cuerpo_;
    qint64 recibidos_ = 0;
    bool excedida_ = false, sinEscribir_ = false;
};

// The answer, once the reply has finished, or why there is none.
RespuestaHttps clasificar(const Peticion& p, QNetworkReply* respuesta, Recepcion& recepcion, bool agotado,
                          const QStringList& erroresTls) {
    RespuestaHttps r;
    const QString servidor = p.direccion.host();
    const QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (recepcion.sinEscribir()) {
        r.fallo = Fallo::Destino;
        r.error = QStringLiteral("No se ha podido guardar lo recibido de %1: %2").arg(servidor, p.destino->errorString());
    } else if (recepcion.excedida()) {
        r.fallo = Fallo::Tamano;
        r.error = QStringLiteral("La respuesta de %1 supera el tamaño máximo admitido (%2 MB): no se ha tomado.")
                      .arg(servidor, megas(recepcion.maximo()));
    } else if (agotado) {
        r.fallo = Fallo::Tiempo;
        r.error = QStringLiteral("%1 no ha respondido en %2 segundos.").arg(servidor).arg(p.limiteSegundos);
    } else if (estado.isValid() && !exito(estado.toInt())) {
        // An error page is the caller's to show, never its answer.
        r.fallo = Fallo::Estado;
        r.estado = estado.toInt();
        r.cuerpo = std::move(recepcion.cuerpo());
        r.error = QStringLiteral("%1 ha respondido con el estado HTTP %2.").arg(servidor).arg(r.estado);
    } else if (estado.isValid() && respuesta->error() != QNetworkReply::NoError) {
        r.fallo = Fallo::Cortada;
        r.error = QStringLiteral("La respuesta de %1 se ha cortado antes de llegar entera: %2")
                      .arg(servidor, motivoRed(respuesta->error(), servidor));
    } else if (estado.isValid()) {
        r.estado = estado.toInt();
        r.cuerpo = std::move(recepcion.cuerpo());
        const QVariant longitud = respuesta->header(QNetworkRequest::ContentLengthHeader);
        if (longitud.isValid()) r.longitud = longitud.toLongLong();
    } else {
        r.fallo = !erroresTls.isEmpty() ? Fallo::Seguridad : clase(respuesta->error());
        r.error = erroresTls.isEmpty() ? motivoRed(respuesta->error(), servidor)
                                       : QStringLiteral("No se ha podido comprobar la identidad de %1: %2.")
                                             .arg(servidor, erroresTls.join(QStringLiteral("; ")));
    }
    return r;
}

// One try: the answer, or why there was none.
RespuestaHttps intentar(QNetworkAccessManager& red, const Peticion& p) {
    QNetworkReply* respuesta = pedirSegunMetodo(red, p);
    QStringList erroresTls;
    QObject::connect(respuesta, &QNetworkReply::sslErrors, respuesta, [&erroresTls](const QList<QSslError>& errores) {
        for (const QSslError& e : errores)
            if (!erroresTls.contains(motivoCertificado(e))) erroresTls << motivoCertificado(e);
    });
    bool agotado = false;
    QEventLoop bucle;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, respuesta, [&agotado, respuesta] {
        agotado = true;
        respuesta->abort();
    });
    QObject::connect(respuesta, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    const int milisegundos = std::max(1, p.limiteSegundos) * 1000;
    Recepcion recepcion(p, respuesta);
    QObject::connect(respuesta, &QNetworkReply::metaDataChanged, respuesta, [&recepcion] { recepcion.cabeceras(); });
    QObject::connect(respuesta, &QNetworkReply::readyRead, respuesta, [&, respuesta] {
        // A download that keeps coming gets another full time limit with every piece.
        if (recepcion.recibir() && p.destino) limite.start(milisegundos);
    });
    limite.start(milisegundos);
    if (!respuesta->isFinished()) bucle.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();
    recepcion.recibir();
    const RespuestaHttps r = clasificar(p, respuesta, recepcion, agotado, erroresTls);
    delete respuesta;
    return r;
}

}  // namespace

Sesion::Sesion() : galletas_(std::make_unique<QNetworkCookieJar>()) {}
Sesion::~Sesion() = default;

bool LeerPkcs12(const QByteArray& datos, const QByteArray& contrasena, IdentidadCliente& identidad) {
    identidad = IdentidadCliente();
    if (datos.isEmpty()) return false;
    QByteArray copia = datos;
    QBuffer fichero(&copia);
    if (!fichero.open(QIODevice::ReadOnly)) return false;
    IdentidadCliente leida;
    if (!QSslCertificate::importPkcs12(&fichero, &leida.clave, &leida.certificado, &leida.cadena, contrasena))
        return false;
    if (!leida.valida()) return false;
    identidad = std::move(leida);
    return true;
}

RespuestaHttps Enviar(const Peticion& p) {
    if (!p.direccion.isValid() || p.direccion.scheme() != QLatin1String("https") || p.direccion.host().isEmpty())
    {
        RespuestaHttps r;
        r.fallo = Fallo::Direccion;
        r.error = QStringLiteral("La dirección %1 no es una dirección https://.").arg(p.direccion.toDisplayString());
        return r;
    }
    QNetworkAccessManager red;
    red.setAutoDeleteReplies(false);
    if (p.sesion) {
        // The session keeps its cookies: the manager must not delete them.
        red.setCookieJar(p.sesion->galletas());
        p.sesion->galletas()->setParent(nullptr);
    }
    RespuestaHttps r;
    // What was written to a destination cannot be taken back for a second try.
    const int intentos = p.destino ? 1 : std::clamp(p.intentos, 1, MaximoIntentos);
    for (int i = 0; i < intentos; ++i) {
        r = intentar(red, p);
        if (r.fallo != Fallo::Conexion) break;
    }
    return r;
}

}  // namespace vex::https

/*
 * Answers HTTPS requests from a thread of its own while the test thread sets the answers and reads
 * back what arrived. The constructor starts that thread and builds the listening socket inside it;
 * the destructor takes both down there before stopping the thread. Each connection gathers bytes
 * until a whole request is in, then atender records it, picks an answer and enviarPorPartes sends
 * it piece by piece and closes. The answers, the files and the recorded requests are shared by
 * both threads, so they are touched only under one mutex.
 */
#include "support/ServidorHttpsPrueba.h"

#include "support/CertificadosPrueba.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>

#include <algorithm>
#include <memory>

namespace vex::prueba {

class ServidorHttpsPrueba::Trabajo {
public:
    QThread hilo;
    QObject* ancla = nullptr;  // lives in the thread
    QTcpServer* servidor = nullptr;
    quint16 puerto = 0;

    // responder and responderEn fill this by position, so the order of the fields must match their
    // brace lists.
    struct Respuesta {
        int estado = 200;
        QByteArray cuerpo, tipo = QByteArrayLiteral("text/html"), cabeceras;
        Envio envio = Envio::Entera;
        qint64 espacios = 0;
    };

    // Guards the fields below it. Those above are set while the constructor blocks, so direccion()
    // reads the port without it.
    mutable QMutex m;
    Respuesta general;
    QMap<QByteArray, Respuesta> porRuta;
    std::vector<PeticionRecibida> recibidas;
    bool almacen = false, subidasVacias = false;
    QMap<QByteArray, QByteArray> ficheros;
    std::function<void()> alRecibir;

    // `finCabeceras` is the offset of the CR LF CR LF that ends the headers; the body starts four
    // bytes later.
    void atender(QSslSocket* s, const QByteArray& datos, qsizetype finCabeceras, bool mudo);
};

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Headers of a request: the request line, then "Name: value" lines.
ServidorHttpsPrueba::PeticionRecibida cabeceras(const QByteArray& texto) {
    ServidorHttpsPrueba::PeticionRecibida p;
    const QList<QByteArray> lineas = texto.split('\n');
    // value() gives an empty array for a missing part, so a malformed request line leaves method
    // or path empty rather than reading out of range.
    const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
    p.metodo = primera.value(0);
    p.ruta = primera.value(1);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const qsizetype dos = lineas[i].indexOf(':');
        // Lines without a name before the colon are skipped, and a repeated header keeps its last
        // value. "Content-Length: 5" is kept as "content-length" with "5".
        if (dos > 0) p.cabeceras.insert(lineas[i].left(dos).trimmed().toLower(), lineas[i].mid(dos + 1).trimmed());
    }
    return p;
}

QByteArray trozo(const QByteArray& datos) { return QByteArray::number(datos.size(), 16) + "\r\n" + datos + "\r\n"; }

// The headers and body of an answer sent as `envio` asks (a HEAD answer
// tells the length of what GET would send, and sends nothing), with
// `cabeceras` ("Name: value" lines ended by CR LF) among its headers and
// `espacios` spaces after the body counted in its length (sent by
// enviarPorPartes).
QByteArray respuestaHttp(int estado, const QByteArray& tipo, const QByteArray& cuerpo, ServidorHttpsPrueba::Envio envio,
                         bool head, const QByteArray& cabeceras, qint64 espacios) {
    using Envio = ServidorHttpsPrueba::Envio;
    if (envio == Envio::Ninguna) return {};
    const bool trozos = envio == Envio::Trozos || envio == Envio::TrozosCortada;
    // A cut answer still announces the full size: a body of 10 bytes says 10 and sends 5, which is
    // how the client can tell that it was cut.
    const QByteArray longitud = trozos                              ? QByteArray("Transfer-Encoding: chunked\r\n")
                                : envio == Envio::CortadaSinLongitud ? QByteArray()
                                : "Content-Length: " + QByteArray::number(cuerpo.size() + espacios) + "\r\n";
    QByteArray r = "HTTP/1.1 " + QByteArray::number(estado) + " Respuesta\r\n" + cabeceras + "Content-Type: " + tipo +
                   "\r\n" + longitud + "Connection: close\r\n\r\n";
    if (head) return r;
    const qsizetype mitad = cuerpo.size() / 2;
    switch (envio) {
    case Envio::Entera: return r + cuerpo;
    case Envio::Cortada:
    case Envio::CortadaSinLongitud: return r + cuerpo.left(mitad);
    case Envio::Trozos: return r + trozo(cuerpo.left(mitad)) + trozo(cuerpo.mid(mitad)) + "0\r\n\r\n";
    // The cut counts the chunk's size line too. With a body of 10 bytes the second chunk is "5",
    // CR LF, five bytes, CR LF; its first 5 characters hold only two bytes of the body.
    case Envio::TrozosCortada: return r + trozo(cuerpo.left(mitad)) + trozo(cuerpo.mid(mitad)).left(cuerpo.size() - mitad);
    case Envio::Ninguna: return {};
    }
    return r;
}

constexpr qsizetype kParte = qsizetype{256} << 10;

// The answer goes out kParte bytes at a time, each write when the one
// before has left, as from a real server: a client that stops reading (it
// refused an answer too large by its headers) is not sent the rest, which
// could be megabytes encrypted for nobody. The `espacios` spaces that
// follow it are made as they go, so that an answer of many megabytes is
// never held in memory.

void enviarPorPartes(QSslSocket* s, QByteArray respuesta, qint64 espacios) {
    // Shared by pointer because the slot goes on using it after this function has returned.
    struct Pendiente {
        QByteArray datos;
        qint64 espacios;
        qsizetype enviados = 0;
        bool cerrado = false;
    };
    auto e = std::make_shared<Pendiente>(Pendiente{std::move(respuesta), espacios});
    const auto siguiente = [s, e] {
        // Encrypted bytes still waiting hold back the next write. `cerrado` stops the signals that
        // arrive while the last bytes drain from closing again.
        if (e->cerrado || s->encryptedBytesToWrite() > kParte) return;
        if (e->enviados < e->datos.size()) {
            // An answer of 600 KiB leaves as 256, 256 and 88 KiB.
            const qsizetype n = std::min(kParte, e->datos.size() - e->enviados);
            s->write(e->datos.constData() + e->enviados, n);
            e->enviados += n;
        } else if (e->espacios > 0) {
            static const QByteArray blancos(kParte, ' ');
            const qint64 n = std::min<qint64>(kParte, e->espacios);
            s->write(blancos.constData(), n);
            e->espacios -= n;
        }
        if (e->enviados < e->datos.size() || e->espacios > 0) return;
        e->cerrado = true;
        // Qt sends what is still pending before it closes. An empty answer (Envio::Ninguna) comes
        // here on the first call, having written nothing.
        s->disconnectFromHost();
    };
    QObject::connect(s, &QSslSocket::encryptedBytesWritten, s, siguiente);
    // The first call is made by hand, since the signal comes only after something has been
    // written.
    siguiente();
}

class ServidorTcp : public QTcpServer {
public:
    ServidorTcp(ServidorHttpsPrueba::Trabajo& t, const ServidorHttpsPrueba::Opciones& o) : trabajo_(t), mudo_(o.mudo) {
        tls_ = QSslConfiguration::defaultConfiguration();
        tls_.setProtocol(QSsl::TlsV1_2OrLater);
        tls_.setLocalCertificate(QSslCertificate(leer(o.certificado), QSsl::Pem));
        tls_.setPrivateKey(QSslKey(leer(o.clave), QSsl::Ec, QSsl::Pem));
        if (o.pedirCliente) {
            // In this mode the handshake requires a valid client certificate, and the list set
            // next replaces the system's authorities with the test one.
            tls_.setPeerVerifyMode(QSslSocket::VerifyPeer);
            tls_.setCaCertificates(QSslCertificate::fromPath(certificadosPrueba().autoridad));
        } else {
            tls_.setPeerVerifyMode(QSslSocket::VerifyNone);
        }
    }

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(descriptor)) {
            delete s;
            return;
        }
        s->setSslConfiguration(tls_);
        // A request may arrive over several reads, so each connection keeps its own buffer until
        // its socket is destroyed.
        auto* datos = new QByteArray;
        connect(s, &QObject::destroyed, [datos] { delete datos; });
        connect(s, &QSslSocket::readyRead, s, [this, s, datos] {
            *datos += s->readAll();
            const qsizetype fin = datos->indexOf("\r\n\r\n");
            if (fin < 0) return;
            // Without the header this is 0 and the request ends with its headers. With `fin` at 80
            // and a length of 5, 89 bytes are needed.
            const qsizetype largo = cabeceras(datos->left(fin)).cabeceras.value("content-length").toLongLong();
            if (datos->size() < fin + 4 + largo) return;
            trabajo_.atender(s, *datos, fin, mudo_);
            datos->clear();
        });
        connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QSslSocket::errorOccurred, s, [s](QAbstractSocket::SocketError) {
            if (s->state() != QAbstractSocket::ConnectedState) s->deleteLater();
        });
        s->startServerEncryption();
    }

private:
    ServidorHttpsPrueba::Trabajo& trabajo_;
    QSslConfiguration tls_;
    bool mudo_;
};

}  // namespace

void ServidorHttpsPrueba::Trabajo::atender(QSslSocket* s, const QByteArray& datos, qsizetype finCabeceras, bool mudo) {
    PeticionRecibida p = cabeceras(datos.left(finCabeceras));
    p.cuerpo = datos.mid(finCabeceras + 4);
    p.cliente = s->peerCertificate().subjectInfo(QSslCertificate::CommonName).join(u' ');
    QByteArray respuesta;
    qint64 espacios = 0;
    std::function<void()> accion;
    {
        QMutexLocker l(&m);
        // Copied under the lock but run outside it: the action may call responder or ponerFichero,
        // which take this same non-recursive mutex and would otherwise deadlock.
        accion = alRecibir;
    }
    if (accion) accion();
    {
        QMutexLocker l(&m);
        // Recorded after the action has run, so peticiones() called from the action does not yet
        // show this request. Silent servers record it too.
        recibidas.push_back(p);
        // "/a?x=1" is looked up as "/a", while the recorded request keeps its query.
        const QByteArray ruta = p.ruta.split('?').value(0);
        const Respuesta dada = porRuta.value(ruta, general);
        int e = dada.estado;
        QByteArray c = dada.cuerpo, t = dada.tipo;
        Envio forma = dada.envio;
        // Keeping files overrides the status, type, body and form of the configured answer, but
        // not its extra headers.
        if (almacen) {
            t = "application/octet-stream";
            forma = Envio::Entera;
            if (p.metodo == "PUT") {
                ficheros[ruta] = subidasVacias ? QByteArray() : p.cuerpo;
                e = 201;
                c.clear();
            } else if (ficheros.contains(ruta)) {
                e = 200;
                c = ficheros.value(ruta);
            } else {
                e = 404;
                c = "no encontrado";
            }
        }
        if (forma == Envio::Entera && !almacen) espacios = dada.espacios;
        respuesta = respuestaHttp(e, t, c, forma, p.metodo == "HEAD", dada.cabeceras, espacios);
        // Cleared only after respuestaHttp has counted the spaces in Content-Length, so HEAD
        // announces them and sends none.
        if (p.metodo == "HEAD") espacios = 0;
    }
    // The connection is left open, so the client waits until it gives up.
    if (mudo) return;
    enviarPorPartes(s, std::move(respuesta), espacios);
}

ServidorHttpsPrueba::ServidorHttpsPrueba(const Opciones& o) : trabajo_(std::make_unique<Trabajo>()) {
    Trabajo& t = *trabajo_;
    t.hilo.start();
    t.ancla = new QObject;
    // Calls invoked on this object run in the server's thread, where the server and its sockets
    // must be created and deleted.
    t.ancla->moveToThread(&t.hilo);
    QMetaObject::invokeMethod(
        t.ancla,
        [&t, &o] {
            t.servidor = new ServidorTcp(t, o);
            // Port 0 lets the system choose a free one; on failure `puerto` stays 0 and
            // direccion() is empty.
            if (t.servidor->listen(QHostAddress::LocalHost, 0)) t.puerto = t.servidor->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

ServidorHttpsPrueba::~ServidorHttpsPrueba() {
    Trabajo& t = *trabajo_;
    // Done before quit(), while the thread's event loop can still run it. The blocking call would
    // deadlock if the destructor ran in the server's own thread.
    QMetaObject::invokeMethod(
        t.ancla,
        [&t] {
            delete t.servidor;
            delete t.ancla;
        },
        Qt::BlockingQueuedConnection);
    t.hilo.quit();
    t.hilo.wait();
}

QString ServidorHttpsPrueba::direccion() const {
    return trabajo_->puerto ? QStringLiteral("https://127.0.0.1:%1").arg(trabajo_->puerto) : QString();
}

void ServidorHttpsPrueba::responder(int estado, const QByteArray& cuerpo, const QByteArray& tipo, Envio envio,
                                    qint64 espacios) {
    QMutexLocker l(&trabajo_->m);
    // Replaces the whole general answer; paths set with responderEn keep theirs.
    trabajo_->general = {estado, cuerpo, tipo, {}, envio, espacios};
}

void ServidorHttpsPrueba::responderEn(const QByteArray& ruta, int estado, const QByteArray& cuerpo,
                                      const QByteArray& tipo, const QByteArray& cabeceras, Envio envio) {
    QMutexLocker l(&trabajo_->m);
    // `ruta` must carry no query, because atender strips it before looking the path up.
    trabajo_->porRuta[ruta] = {estado, cuerpo, tipo, cabeceras, envio};
}

void ServidorHttpsPrueba::alRecibir(std::function<void()> accion) {
    QMutexLocker l(&trabajo_->m);
    trabajo_->alRecibir = std::move(accion);
}

std::vector<ServidorHttpsPrueba::PeticionRecibida> ServidorHttpsPrueba::peticiones() const {
    QMutexLocker l(&trabajo_->m);
    return trabajo_->recibidas;
}

void ServidorHttpsPrueba::servirFicheros(bool subidasVacias) {
    QMutexLocker l(&trabajo_->m);
    trabajo_->almacen = true;
    trabajo_->subidasVacias = subidasVacias;
}

void ServidorHttpsPrueba::ponerFichero(const QByteArray& ruta, const QByteArray& contenido) {
    QMutexLocker l(&trabajo_->m);
    trabajo_->ficheros[ruta] = contenido;
}

std::optional<QByteArray> ServidorHttpsPrueba::fichero(const QByteArray& ruta) const {
    QMutexLocker l(&trabajo_->m);
    const auto it = trabajo_->ficheros.constFind(ruta);
    // Tells a missing file from an empty one, such as an upload stored with `subidasVacias`.
    if (it == trabajo_->ficheros.constEnd()) return std::nullopt;
    return *it;
}

QString direccionCerrada() {
    QTcpServer s;
    // The system picks a free port, which is closed again when `s` is destroyed on return.
    s.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("https://127.0.0.1:%1").arg(s.serverPort());
}

}  // namespace vex::prueba

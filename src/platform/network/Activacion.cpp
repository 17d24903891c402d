#include "platform/network/Activacion.h"

#include "platform/Procesos.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSet>
#include <QWindow>

namespace vex {

namespace {

const QByteArray kPeticion = QByteArrayLiteral("ACTIVAR\n");
const QByteArray kRespuesta = QByteArrayLiteral("HECHO");
constexpr int kEsperaConexion = 1000;   // ms
constexpr int kEsperaRespuesta = 3000;  // ms: the other program may be busy a moment

// Titles this process listens under: never asked through the socket, since
// it could not answer itself while it waits.
QSet<QString>& titulosPropios() {
    static QSet<QString> t;
    return t;
}

// The socket of the program titled `titulo`; "" without a private folder.
QString socketDe(const QString& titulo) {
    const QString carpeta = rutas::carpetaTemporal();
    if (carpeta.isEmpty()) return {};
    const QByteArray resumen = QCryptographicHash::hash(titulo.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return carpeta + QStringLiteral("ventana-") + QString::fromLatin1(resumen);
}

bool activarVentanaPropia(const QString& titulo) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible() || w->title() != titulo) continue;
        if (w->windowStates() & Qt::WindowMinimized) w->showNormal();
        w->raise();
        w->requestActivate();
        return true;
    }
    return false;
}

bool pedirActivacion(const QString& socket) {
    QLocalSocket s;
    s.connectToServer(socket);
    if (!s.waitForConnected(kEsperaConexion)) return false;
    s.write(kPeticion);
    if (!s.waitForBytesWritten(kEsperaConexion)) return false;
    QDeadlineTimer plazo(kEsperaRespuesta);
    while (!s.canReadLine()) {
        if (plazo.hasExpired() || !s.waitForReadyRead(static_cast<int>(plazo.remainingTime()))) return false;
    }
    return s.readLine().trimmed() == kRespuesta;
}

bool hayQuienEscuche(const QString& socket) {
    QLocalSocket s;
    s.connectToServer(socket);
    const bool conectado = s.waitForConnected(kEsperaConexion);
    s.abort();
    return conectado;
}

}  // namespace

EscuchaActivacion::EscuchaActivacion(const QString& titulo, std::function<void()> activar, QObject* padre)
    : QObject(padre), titulo_(titulo), activar_(std::move(activar)) {
    const QString socket = socketDe(titulo);
    if (socket.isEmpty() || titulosPropios().contains(titulo) || hayQuienEscuche(socket)) return;
    // A socket left by a program that ended without closing it answers no one.
    QLocalServer::removeServer(socket);
    servidor_ = new QLocalServer(this);
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!servidor_->listen(socket)) {
        delete servidor_;
        servidor_ = nullptr;
        return;
    }
    titulosPropios().insert(titulo);
    connect(servidor_, &QLocalServer::newConnection, this, &EscuchaActivacion::atender);
}

EscuchaActivacion::~EscuchaActivacion() { cerrar(); }

void EscuchaActivacion::cerrar() {
    if (!servidor_) return;
    titulosPropios().remove(titulo_);
    // Closing the server removes its socket's name.
    servidor_->close();
    delete servidor_;
    servidor_ = nullptr;
}

bool EscuchaActivacion::escuchando() const { return servidor_ != nullptr; }

void EscuchaActivacion::atender() {
    while (QLocalSocket* s = servidor_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        const auto leer = [this, s] {
            if (!s->canReadLine()) return;
            if (s->readLine() == kPeticion) {
                if (activar_) activar_();
                s->write(kRespuesta + '\n');
                s->flush();
            }
            s->disconnectFromServer();
        };
        connect(s, &QLocalSocket::readyRead, s, leer);
        // What came before the connection above is not announced again.
        if (s->bytesAvailable() > 0) leer();
    }
}

bool ActivarAplicacion(const QString& titulo) {
    if (activarVentanaPropia(titulo)) return true;
    if (titulosPropios().contains(titulo)) return false;
    const QString socket = socketDe(titulo);
    return !socket.isEmpty() && pedirActivacion(socket);
}

bool EjecutarAplicacion(const QString& titulo, const QString& programa, const QStringList& argumentos) {
    if (ActivarAplicacion(titulo)) return true;
    if (!QFileInfo(programa).isFile()) {
        avisar(QStringLiteral("No se encuentra el fichero: ") + programa +
                   QStringLiteral("\n\nReinstale la aplicación, y si el problema aún persiste póngase en contacto "
                                  "con QDV."),
               titulo);
        return false;
    }
    if (EjecutarPrograma(programa, argumentos) != 0) return true;
    avisar(QStringLiteral("No se ha podido iniciar el programa: ") + programa, titulo);
    return false;
}

}  // namespace vex

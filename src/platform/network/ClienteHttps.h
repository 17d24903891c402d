// ClienteHttps: the program's one HTTPS client, for the tax agency's
// services and any other server the program talks to.
//
// Only "https://" addresses are sent. The connection speaks TLS 1.2 or later
// and the server's certificate and host name are always checked against the
// system's authorities; there is no way to skip that check. Tests add their
// own authority through the variable VEX_AUTORIDAD_PRUEBAS (a PEM file):
// for a server on this machine it is the one authority trusted, for any
// other it is added to the system's, never put in their place. Redirects are not
// followed (an answer that redirects is an answer like any other), so a
// client certificate given for one server never reaches another. Each try
// has a time limit; only failures to connect are tried again, and a request
// goes out once per try (never again on its own when the server hangs up
// before answering).
//
// Only a whole answer with a success status (2xx) is an answer: a body cut
// short (the connection closed before its Content-Length or inside a
// chunk), an error status and a body above the maximum are failures, so
// that nothing half-received is ever taken for what the server sent.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>

#include <memory>

class QIODevice;
class QNetworkCookieJar;

namespace vex::https {

// A client certificate with its private key, read from a PKCS#12 file.
struct IdentidadCliente {
    QSslCertificate certificado;
    QSslKey clave;
    QList<QSslCertificate> cadena;  // the issuers the file carries
    bool valida() const { return !certificado.isNull() && !clave.isNull(); }
};

// Reads a PKCS#12 file's bytes with its passphrase. False when they are not
// PKCS#12 or the passphrase does not open them (the format cannot tell the
// two apart) or the file holds no private key.
bool LeerPkcs12(const QByteArray& datos, const QByteArray& contrasena, IdentidadCliente& identidad);

inline constexpr int LimitePorDefecto = 60;  // seconds per try
inline constexpr int MaximoIntentos = 3;
// The largest answer taken: in memory, far above the agency's largest PDF of
// a return or page of errors (a few MB); written to a destination, far above
// any package or data file the program downloads.
inline constexpr qint64 MaximoEnMemoria = qint64{64} << 20;
inline constexpr qint64 MaximoDescarga = qint64{1} << 30;

enum class Metodo { Post, Get, Put, Head };

// The cookies of one exchange of several requests: what a server sets in
// one answer goes with the later requests of the same session, as in a
// browser, and ends with it. Requests without a session keep none.
class Sesion {
public:
    Sesion();
    ~Sesion();
    Sesion(const Sesion&) = delete;
    Sesion& operator=(const Sesion&) = delete;
    QNetworkCookieJar* galletas() const { return galletas_.get(); }

private:
    std::unique_ptr<QNetworkCookieJar> galletas_;
};

struct Peticion {
    Metodo metodo = Metodo::Post;
    QUrl direccion;
    QByteArray cuerpo;                             // sent by POST and PUT
    QByteArray tipoContenido;                      // the Content-Type header
    const IdentidadCliente* identidad = nullptr;   // sent only when given
    int limiteSegundos = LimitePorDefecto;
    int intentos = 1;                              // 1 to MaximoIntentos
    // When given (open for writing), the answer's body is written there as
    // it arrives instead of into RespuestaHttps::cuerpo, and the time limit
    // counts from the last piece received, so a long download that keeps
    // coming is not cut. Such a request is tried once. Only the body of a
    // success status goes there; after any failure what it holds is not the
    // answer (a QSaveFile committed only when correcta() keeps it away from
    // the final name).
    QIODevice* destino = nullptr;
    // The largest body taken, in bytes; 0 is MaximoEnMemoria, or
    // MaximoDescarga with a destination.
    qint64 maximoBytes = 0;
    Sesion* sesion = nullptr;  // the cookies of an exchange
};

enum class Fallo {
    Ninguno,
    Direccion,  // not an https address with a host
    Conexion,   // the server could not be reached or closed the connection
    Seguridad,  // TLS: the certificate or the host name did not check, or the handshake failed
    Tiempo,     // no answer within the time limit
    Destino,    // the answer could not be written where the caller asked
    Cortada,    // the answer stopped before its end; what came of it is not kept
    Estado,     // the server answered a status other than 2xx: `estado` and `cuerpo` hold it
    Tamano,     // the body is larger than the maximum
};

struct RespuestaHttps {
    Fallo fallo = Fallo::Ninguno;
    int estado = 0;      // the HTTP status of an answer, or of a failure Estado
    QByteArray cuerpo;   // the body of an answer (empty when written to the destination) or of a failure Estado
    qint64 longitud = -1;  // the answer's Content-Length; -1 when it gave none
    QString error;       // why it failed, in Spanish ("" when it did not)
    bool correcta() const { return fallo == Fallo::Ninguno; }
    // The server was reached and answered, maybe with an error status.
    bool respondio() const { return fallo == Fallo::Ninguno || fallo == Fallo::Estado; }
};

// Sends the request and waits for the answer, handling the program's events
// except the user's input meanwhile.
RespuestaHttps Enviar(const Peticion& peticion);

}  // namespace vex::https

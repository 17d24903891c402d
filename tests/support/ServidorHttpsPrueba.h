// ServidorHttpsPrueba: a small HTTPS server of the tests on 127.0.0.1,
// standing in for the tax agency. It runs in a thread of its own, so a test
// may wait on a program it started (vexcli) while the server answers. Every
// request gets the answer set last (or none at all, when silent), and is
// kept for the test to read: method, path, headers, body and the common
// name of the client certificate it came with. It can also keep files, as
// the maker's update and support servers do (servirFicheros).
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vex::prueba {

class ServidorHttpsPrueba {
public:
    struct Opciones {
        QString certificado, clave;   // PEM files of the server
        bool pedirCliente = false;    // asks for a client certificate of the test authority
        bool mudo = false;            // accepts, reads and never answers
    };
    // How the body of the answer goes out.
    enum class Envio {
        Entera,        // with its Content-Length
        Cortada,       // announcing the whole body's Content-Length, closed after half of it
        CortadaSinLongitud,  // without Content-Length (the close ends it), closed after half of it
        Trozos,        // chunked in two chunks, without Content-Length
        TrozosCortada, // chunked, closed inside the second chunk
        Ninguna,       // the request read and the connection closed without an answer
    };
    struct PeticionRecibida {
        QByteArray metodo, ruta, cuerpo;
        QMap<QByteArray, QByteArray> cabeceras;  // names in lower case
        QString cliente;                         // common name of the client certificate ("" none)
    };

    explicit ServidorHttpsPrueba(const Opciones& opciones);
    ~ServidorHttpsPrueba();
    ServidorHttpsPrueba(const ServidorHttpsPrueba&) = delete;
    ServidorHttpsPrueba& operator=(const ServidorHttpsPrueba&) = delete;

    // "https://127.0.0.1:PORT"; "" when it could not listen.
    QString direccion() const;
    // The answer to every request from now on. Sent whole (Envio::Entera),
    // the body may be followed by `espacios` spaces, counted in its length
    // and made as they go out: an answer of many megabytes that a client
    // refuses by its headers costs neither memory nor sending.
    void responder(int estado, const QByteArray& cuerpo, const QByteArray& tipo = QByteArrayLiteral("text/html"),
                   Envio envio = Envio::Entera, qint64 espacios = 0);
    // The answer to every request of `ruta` (the path without its query)
    // from now on, with `cabeceras` ("Name: value" lines, each ended by CR
    // LF) among its headers.
    void responderEn(const QByteArray& ruta, int estado, const QByteArray& cuerpo,
                     const QByteArray& tipo = QByteArrayLiteral("text/html"), const QByteArray& cabeceras = {},
                     Envio envio = Envio::Entera);
    std::vector<PeticionRecibida> peticiones() const;
    // From now on `accion` runs, in the server's thread, on every request
    // before it is answered: what a test changes there happens while the
    // client waits for the answer.
    void alRecibir(std::function<void()> accion);

    // From now on the server keeps files by path: GET answers the file (404
    // when there is none), HEAD the same without the body, and PUT stores
    // its body (nothing, when `subidasVacias`, as a server that lost it)
    // and answers 201.
    void servirFicheros(bool subidasVacias = false);
    void ponerFichero(const QByteArray& ruta, const QByteArray& contenido);
    std::optional<QByteArray> fichero(const QByteArray& ruta) const;

    class Trabajo;

private:
    std::unique_ptr<Trabajo> trabajo_;
};

// An https address of 127.0.0.1 where nothing listens (no path).
QString direccionCerrada();

}  // namespace vex::prueba

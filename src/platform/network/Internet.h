// Internet: the small routines other parts use to reach a web server: does
// it answer, a download to a file, a page read as text. They go through the
// one HTTPS client (ClienteHttps.h): an address that is not https is never
// sent, and the server's certificate is always checked.
//
// Nothing in the program calls these yet: they are reached by their tests only.
#pragma once

#include <QString>
#include <QUrl>

namespace vex {

// True when the server of `direccion` answers a request for it (HEAD),
// whatever it answers.
bool HayConexionInternet(const QUrl& direccion);

// Downloads `direccion` into `fichero`, which takes the name only once the
// whole answer has arrived (a failed download leaves the file as it was).
// With `borrar` the downloaded file is removed at once: the call then only
// proves that the address exists. False when the download failed.
bool DescargarFichero(const QUrl& direccion, const QString& fichero, bool borrar);

// The page at `direccion` as text (UTF-8), trimmed. When it cannot be read,
// "No se puede acceder a la conexión de Internet." (title "Información
// (InternetOpenUrl)") and "".
QString LeerURL(const QUrl& direccion);

}  // namespace vex

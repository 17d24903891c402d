#include "platform/Escritorio.h"

#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"

#include <QFileInfo>
#include <QUrl>

namespace vex {

namespace {
const QString kInformacion = QStringLiteral("Información");
}

bool AbrirEnlace(const QString& enlace) {
    if (enlace.isEmpty()) return false;
    if (mensajes().abrirEnEscritorio(enlace)) return true;
    avisar(QStringLiteral("No se ha podido acceder a ") + enlace, kInformacion);
    return false;
}

bool EnviarCorreo(const QString& direccion, const QString&, const QString&, const QString&, const QString&) {
    // The address goes into the path of the "mailto:" address, where "?",
    // "#" and "%" are encoded and so cannot start the header part.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(direccion, QUrl::DecodedMode);
    return mensajes().abrirEnEscritorio(url.toString(QUrl::FullyEncoded));
}

bool AbrirAyuda() {
    const QString ruta = rutas::carpetaPrograma() + QStringLiteral("2025/VEX25.htm");
    if (QFileInfo(ruta).isFile()) return AbrirEnlace(ruta);
    avisar(QStringLiteral("No se ha encontrado el fichero de ayudas:\n\n") + ruta, kInformacion);
    return false;
}

bool AbrirFicheroTexto(const QString& ruta) { return !ruta.isEmpty() && mensajes().abrirEnEscritorio(ruta); }

}  // namespace vex

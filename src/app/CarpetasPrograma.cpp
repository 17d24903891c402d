#include "app/CarpetasPrograma.h"

#include "platform/Programa.h"
#include "platform/Rutas.h"

#include <QFileInfo>

namespace vex {

namespace {

struct Carpetas {
    QString pathAplicacion;
    QString pathDatos;
};

Carpetas& carpetas() {
    static Carpetas c;
    return c;
}

}  // namespace

const QString& PathAplicacion() { return carpetas().pathAplicacion; }
void EstablecerPathAplicacion(const QString& carpeta) { carpetas().pathAplicacion = rutas::conBarra(carpeta); }
const QString& PathDatos() { return carpetas().pathDatos; }
void EstablecerPathDatos(const QString& carpeta) { carpetas().pathDatos = rutas::conBarra(carpeta); }

QString EstablecerCarpetasOrden(const QString& carpetaDatos) {
    const QString carpeta = rutas::conBarra(QFileInfo(carpetaDatos).absoluteFilePath());
    for (const char* f : {FicheroBDGeneral, FicheroBDAplicacion})
        if (!QFileInfo(carpeta + QLatin1String(f)).isFile())
            return QStringLiteral("La carpeta %1 no tiene la base de datos %2: prepárela antes con «vexcli init».")
                .arg(carpeta, QLatin1String(f));
    EstablecerPathAplicacion(rutas::carpetaPrograma());
    EstablecerPathDatos(carpeta);
    return {};
}

}  // namespace vex

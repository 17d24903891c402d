#include "app/CarpetasPrograma.h"

#include "platform/Rutas.h"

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

}  // namespace vex

#include "maintenance/CodigosInt.h"
#include "maintenance/Directorios.h"

#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"

#include <QFileInfo>

namespace vex {

namespace {

using codigos::kInformacion;


ResultadoDirectorios rechazado(ResultadoDirectorios r, CampoDirectorio foco) {
    r.aceptado = false;
    r.foco = foco;
    return r;
}

}  // namespace

ResultadoDirectorios AceptarDirectorios(const QString& datos, const QString& programas,
                                        const AccionesDirectorios& acciones) {
    ResultadoDirectorios r;
    if (programas.trimmed().isEmpty()) {
        avisar(QStringLiteral("Se ha de informar un directorio de programas."), kInformacion);
        return rechazado(r, CampoDirectorio::Programas);
    }
    r.programas = rutas::conBarra(programas.trimmed());
    GrabarIni(QLatin1String(ini::SeccionGeneral), QLatin1String(ini::ClavePathAplicacion), r.programas);
    if (datos.trimmed().isEmpty()) {
        avisar(QStringLiteral("Se ha de informar el directorio de datos."), kInformacion);
        return rechazado(r, CampoDirectorio::Datos);
    }
    r.datos = rutas::conBarra(datos.trimmed());
    if (!QFileInfo(r.datos).isDir() &&
        !preguntarSiNo(QStringLiteral("El directorio de datos no existe. ¿Desea crearlo ahora?"), kInformacion))
        return rechazado(r, CampoDirectorio::Datos);
    if (!acciones.crearPathDatos(r.datos)) return rechazado(r, CampoDirectorio::Datos);
    ValorIntercambio() = r.datos;
    acciones.cerrarBDs();
    const QString imagenes = r.datos + QStringLiteral("Imagenes/");
    if (!QFileInfo(imagenes).isDir()) CrearDirectorio(imagenes);
    r.aceptado = true;
    return r;
}

}  // namespace vex

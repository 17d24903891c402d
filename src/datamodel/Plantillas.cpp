#include "datamodel/Plantillas.h"

#include "db/BaseDatos.h"
#include "db/FicherosBD.h"
#include "datamodel/Esquema.h"
#include "datamodel/ListadosHTML.h"
#include "datamodel/ModulosLegal.h"
#include "platform/Ficheros.h"
#include "platform/Rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vex::plantillas {

namespace {

QString enCarpeta(const QString& carpeta, const char* nombre) {
    return rutas::conBarra(carpeta) + QString::fromLatin1(nombre);
}

// Builds one empty database beside its final name and moves it into place,
// so that an interrupted build never leaves half a template.
// The rows the reference database is given.
struct DatosLegal {
    std::vector<modulos::FilaModulos> modulos;
    std::vector<listadoshtml::FilaListadoHTML> listados;
};

bool generarUna(const QString& destino, BaseEsquema base, QString* error, const DatosLegal& legal) {
    const QString temporal = destino + QStringLiteral(".tmp");
    QFile::remove(temporal);
    try {
        db::BaseDatos bd;
        bd.crear(temporal);
        crearTablas(bd, base);
        if (base == BaseEsquema::Legal) {
            modulos::grabarModulos(bd, legal.modulos);
            listadoshtml::grabarListadosHTML(bd, legal.listados);
        }
        bd.cerrar();
    } catch (const db::ErrorBD& e) {
        QFile::remove(temporal);
        *error = QStringLiteral("No se ha podido crear %1: %2").arg(destino, e.mensaje());
        return false;
    }
    // The templates hold no data: every user of the program may read them.
    QFile::setPermissions(temporal, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
    QFile::remove(destino);
    if (!QFile::rename(temporal, destino)) {
        QFile::remove(temporal);
        *error = QStringLiteral("No se ha podido escribir %1.").arg(destino);
        return false;
    }
    return true;
}

// Copies `origen` to `destino` (which must not exist) with owner-only access.
// A link at `destino` (one that points nowhere, since `destino` does not
// exist) is refused: the copy would land wherever it points.
bool copiarPrivado(const QString& origen, const QString& destino, QString* error) {
    if (const QFileInfo enlace(destino); enlace.isSymLink()) {
        *error = QStringLiteral("%1 es un enlace simbólico a %2: no se escribe a través de él. Bórrelo y vuelva a "
                                "preparar la carpeta de datos.")
                     .arg(destino, enlace.symLinkTarget());
        return false;
    }
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("No se puede leer %1.").arg(origen);
        return false;
    }
    FicheroEntero salida(destino);
    const auto fallo = [&](const QString& motivo) {
        *error = QStringLiteral("No se ha podido copiar %1 en %2: %3").arg(origen, destino, motivo);
        return false;
    };
    if (!salida.abrir(true)) return fallo(salida.motivo());
    while (!entrada.atEnd()) {
        const QByteArray trozo = entrada.read(1 << 20);
        if (trozo.isEmpty() && entrada.error() != QFileDevice::NoError) return fallo(entrada.errorString());
        if (!salida.escribir(trozo)) return fallo(salida.motivo());
    }
    if (!salida.terminar()) return fallo(salida.motivo());
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

}  // namespace

bool generarPlantillas(const QString& carpeta, QStringList* escritos, QString* error, const QString& ficheroModulos,
                       const QString& ficheroListados) {
    QString dummy;
    if (!error)
        error = &dummy;
    DatosLegal legal;
    if (!ficheroModulos.isEmpty() && !modulos::leerModulos(ficheroModulos, &legal.modulos, error))
        return false;
    if (!ficheroListados.isEmpty() && !listadoshtml::leerListadosHTML(ficheroListados, &legal.listados, error))
        return false;
    if (!QDir().mkpath(carpeta)) {
        *error = QStringLiteral("No se puede crear la carpeta %1.").arg(carpeta);
        return false;
    }
    const struct {
        const char* nombre;
        BaseEsquema base;
    } bases[] = {{kPlantillaGeneral, BaseEsquema::General},
                 {kPlantillaAplicacion, BaseEsquema::Aplicacion},
                 {kBaseLegal, BaseEsquema::Legal}};
    for (const auto& b : bases) {
        const QString destino = enCarpeta(carpeta, b.nombre);
        if (!generarUna(destino, b.base, error, legal))
            return false;
        if (escritos)
            escritos->append(destino);
    }
    return true;
}

bool copiarPlantillas(const QString& carpetaDatos, const QString& carpetaPlantillas, QStringList* escritos,
                      QString* error) {
    QString dummy;
    if (!error)
        error = &dummy;
    if (!QFileInfo(carpetaPlantillas).isDir()) {
        *error = QStringLiteral(
            "Faltan algunos ficheros necesarios para el buen funcionamineto del programa.\n"
            "Se recomienda reinstalar la Aplicación.");
        return false;
    }
    const QString general = enCarpeta(carpetaDatos, kBaseGeneral);
    const QString aplicacion = enCarpeta(carpetaDatos, kBaseAplicacion);
    // A link in a database's place is refused before anything is made, as
    // every order that opens the folder refuses it: the other database made
    // beside it would leave a folder no order takes.
    if (const QString enlace = RechazoEnlaceBD({general, aplicacion}); !enlace.isEmpty()) {
        *error = enlace;
        return false;
    }
    if (!QFileInfo(carpetaDatos).isDir()) {
        if (!rutas::crearCarpetaPrivada(carpetaDatos)) {
            *error = QStringLiteral("Se ha producido un error al intentar crear el directorio:\n\n%1").arg(carpetaDatos);
            return false;
        }
    } else if (!rutas::crearCarpetaPrivada(QFileInfo(carpetaDatos).canonicalFilePath())) {
        // The taxpayers' data is for its owner only; a folder given through
        // a link is made private where it really is.
        *error = QStringLiteral("La carpeta de datos %1 está abierta a otros usuarios o no es suya y no se ha podido "
                                "hacer privada: cambie sus permisos a 700 (solo su propietario) o elija otra carpeta.")
                     .arg(carpetaDatos);
        return false;
    }
    // A folder or a FIFO named as a database is neither the database nor room
    // for its copy: it is named, and nothing of the folder is written.
    for (const QString& base : {general, aplicacion})
        if (const QString rechazo = RechazoLugarBD(base); !rechazo.isEmpty()) {
            *error = rechazo;
            return false;
        }
    if (!QFileInfo::exists(general)) {
        const QString anterior = enCarpeta(carpetaDatos, kBaseGeneralAnterior);
        const QString configuracion = rutas::carpetaConfiguracion();
        const bool marca =
            !configuracion.isEmpty() && QFileInfo::exists(configuracion + QString::fromLatin1(kMarcaPlantilla));
        // The register of taxpayers goes on from last year's general database.
        const QString origen = QFileInfo::exists(anterior) && !marca
                                   ? anterior
                                   : enCarpeta(carpetaPlantillas, kPlantillaGeneral);
        // Reading a FIFO would wait for ever for a writer.
        if (const QString rechazo = RechazoLugarBD(origen); !rechazo.isEmpty()) {
            *error = rechazo;
            return false;
        }
        if (!copiarPrivado(origen, general, error))
            return false;
        if (escritos)
            escritos->append(general);
    }
    if (!QFileInfo::exists(aplicacion)) {
        if (!copiarPrivado(enCarpeta(carpetaPlantillas, kPlantillaAplicacion), aplicacion, error))
            return false;
        if (escritos)
            escritos->append(aplicacion);
    }
    return true;
}

}  // namespace vex::plantillas

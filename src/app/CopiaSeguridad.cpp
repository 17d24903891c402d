#include "app/CopiaSeguridad.h"

#include "platform/Programa.h"
#include "db/FicherosBD.h"
#include "platform/Ficheros.h"
#include "app/BasesPrograma.h"
#include "db/BaseDatos.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vex {

namespace {

// The file of `carpeta` whose name is `nombre` in any case ("" when none).
// The data folder's databases are one file each, named by the program that
// owns them and the year ("GEN25.MDB" and "VEX25.MDB" here, a code of the
// suite and "25.Mdb" for the other applications sharing the folder); the
// applications write those names in different cases, and a database copied
// in by hand may come with the case changed: each is still that database.
QString buscarSinMayusculas(const QString& carpeta, const QString& nombre) {
    const QString exacto = carpeta + nombre;
    if (QFileInfo(exacto).isFile()) return exacto;
    const QStringList ficheros = QDir(carpeta).entryList(QDir::Files);
    for (const QString& f : ficheros)
        if (f.compare(nombre, Qt::CaseInsensitive) == 0) return carpeta + f;
    return {};
}

bool crearMarca(const QString& marca, const QDate& hoy) {
    QFile::remove(marca);
    QFile f(marca);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Its date is the date of this backup.
    f.setFileTime(QDateTime(hoy, QTime::currentTime()), QFileDevice::FileModificationTime);
    f.close();
    return true;
}

}  // namespace

int CopiaSeguridadBD(const QString& pathDatos, const QDate& hoy, const QStringList& otrasAplicaciones) {
    if (LeerIni(QLatin1String(ini::SeccionGeneral), QLatin1String(ini::ClaveCopiaSeguridadBD)).trimmed().toUpper() ==
        QLatin1String("N"))
        return 0;
    const QString datos = rutas::conBarra(pathDatos);
    const QString carpeta = datos + QStringLiteral("Seguridad/");
    const QString marca = carpeta + QStringLiteral("Seguridad.Qdv");
    if (!QFileInfo(carpeta).isDir()) {
        if (!CrearDirectorio(carpeta)) return 0;
    } else if (QFileInfo::exists(marca)) {
        if (hoy.dayOfWeek() != Qt::Monday) return 0;
        const QDate ultima = QFileInfo(marca).lastModified().date();
        if (ultima >= hoy) return 0;  // today's backup is done
    }
    if (!crearMarca(marca, hoy)) return 0;

    QStringList nombres{QLatin1String(FicheroBDGeneral), QLatin1String(FicheroBDAplicacion)};
    for (const QString& codigo : otrasAplicaciones) {
        // Codes come from the settings: they must name a file of this folder.
        const QString nombre = codigo.trimmed() + QStringLiteral("25.Mdb");
        if (!codigo.trimmed().isEmpty() && rutas::nombreFicheroSeguro(nombre)) nombres << nombre;
    }
    int copiadas = 0;
    for (const QString& nombre : nombres) {
        const QString origen = buscarSinMayusculas(datos, nombre);
        if (origen.isEmpty() || !BDAccesible(origen)) continue;
        const QString destino = carpeta + QFileInfo(origen).fileName() + QStringLiteral(".Qdv");
        try {
            db::BaseDatos bd;
            bd.abrir(origen, db::Modo::SoloLectura);
            bd.copiaEnLinea(destino);
            bd.cerrar();
            ++copiadas;
        } catch (const db::ErrorBD& e) {
            // A file held by another user is skipped; anything else ends the
            // backup quietly and the start-up goes on.
            if (e.clase() != db::ErrorBD::Clase::Bloqueo) break;
        }
    }
    return copiadas;
}

}  // namespace vex

/*
 * Looks at database files from outside and says, before they are used, what stands in the way. Two
 * checks try the file itself, by opening it as a database or as a plain descriptor. The others
 * look at what occupies the place of the database or its journal and return the refusal as text,
 * "" meaning no objection. RechazoBasesCarpeta joins the place checks in a fixed order for a whole
 * folder.
 */
#include "db/FicherosBD.h"

#include "db/BaseDatos.h"
#include "db/MarcaUsoInt.h"
#include "db/ReportarError.h"
#include "platform/Ficheros.h"
#include "platform/ServicioMensajes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vex {

namespace {
const QString kInformacion = QStringLiteral("Información");
}  // namespace

bool BDAccesible(const QString& ruta) {
    if (!ExisteFichero(ruta)) return false;
    try {
        db::BaseDatos bd;
        bd.abrir(ruta, db::Modo::SoloLectura);
        // SQLite does not read the file when it opens it, so a file that is no database fails only
        // at a first query such as this one.
        bd.tablas();
        bd.cerrar();
        return true;
    } catch (const db::ErrorBD&) {
        return false;
    }
}

int FicheroEnUso(const QString& ruta) {
    int reintentos = 0;
    // Each turn starts again from the existence test, so a file deleted while the question is on
    // screen ends the wait with 0.
    for (;;) {
        if (!QFileInfo::exists(ruta)) return 0;
        const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return 0;
        }
        // Copied at once, since later calls may change errno.
        const int err = errno;
        if (err == EACCES || err == EPERM || err == EBUSY) {
            const Respuesta r = mensajes().mensaje(
                QStringLiteral("Fichero ") + ruta +
                    QStringLiteral("\n\nEn estos momentos este fichero fichero está siendo \nutilizado por otro "
                                   "usuario."),
                Botones::ReintentarCancelar, Icono::Exclamacion, kInformacion);
            // The count stops the loop even if the user keeps retrying: with a maximum of 3, the
            // third failure returns 70 whatever the answer.
            if (r == Respuesta::Reintentar && ++reintentos < respuesta_error::MaxReintentos) continue;
            return 70;
        }
        mensajes().mensaje(QStringLiteral("Fichero ") + ruta + QStringLiteral("\n\nNo existe la partición o el fichero."),
                           Botones::Aceptar, Icono::Informacion, kInformacion);
        return 53;
    }
}

// SQLite keeps its journals beside the database under these two suffixes. The first obstacle found
// is the one reported.
QString RechazoDiario(const QString& ruta) {
    for (const char* sufijo : {"-journal", "-wal"}) {
        const QByteArray diario = QFile::encodeName(ruta) + sufijo;
        if (const QString clase = db::detalle::claseNoNormal(diario); !clase.isEmpty())
            return db::detalle::rechazoNoNormal(diario, clase, QStringLiteral("el diario de cambios"), ruta).mensaje();
    }
    return {};
}

QString RechazoLugarBD(const QString& ruta) {
    // Links are left to RechazoEnlaceBD, which also names their target.
    if (QFileInfo(ruta).isSymLink()) return {};
    const QByteArray lugar = QFile::encodeName(ruta);
    const QString clase = db::detalle::claseNoNormal(lugar);
    if (clase.isEmpty()) return {};
    return db::detalle::textoNoNormal(QStringLiteral("la base de datos ") + QFileInfo(ruta).fileName(), clase, lugar);
}

QString RechazoEnlaceBD(const QStringList& rutas) {
    for (const QString& ruta : rutas)
        if (const QFileInfo lugar(ruta); lugar.isSymLink())
            return QStringLiteral("%1 es un enlace simbólico a %2: no se escribe a través de él. Ponga en su lugar la "
                                  "base de datos misma y vuelva a intentarlo.")
                .arg(lugar.filePath(), lugar.symLinkTarget());
    return {};
}

// Each check runs over all the files before the next begins, so with a missing first file and a
// folder in place of the second, the folder is reported. Links must go first because isFile
// follows them and would accept a link to a plain file.
QString RechazoBasesCarpeta(const QStringList& rutas, const QString& queHacer) {
    if (const QString enlace = RechazoEnlaceBD(rutas); !enlace.isEmpty()) return enlace;
    for (const QString& ruta : rutas)
        if (const QString rechazo = RechazoLugarBD(ruta); !rechazo.isEmpty()) return rechazo;
    for (const QString& ruta : rutas)
        if (const QFileInfo lugar(ruta); !lugar.isFile())
            return QStringLiteral("La carpeta %1 no tiene la base de datos %2: %3.")
                .arg(QDir::toNativeSeparators(lugar.absolutePath()) + QDir::separator(), lugar.fileName(), queHacer);
    return {};
}

}  // namespace vex

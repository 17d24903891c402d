#include "platform/Ficheros.h"

#include "platform/Ini.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "platform/Versiones.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <iterator>
#include <limits>

#include <cerrno>
#include <sys/stat.h>

namespace vex {

namespace {
const QString kTituloInformacion = QStringLiteral("Información");

// What an entry of the file system is, as a message names it.
QString claseDeEntrada(mode_t modo) {
    if (S_ISDIR(modo)) return QStringLiteral("una carpeta");
    if (S_ISREG(modo)) return QStringLiteral("un fichero");
    if (S_ISCHR(modo) || S_ISBLK(modo)) return QStringLiteral("un dispositivo");
    if (S_ISFIFO(modo)) return QStringLiteral("una tubería (FIFO)");
    if (S_ISLNK(modo)) return QStringLiteral("un enlace simbólico que no lleva a nada");
    return QStringLiteral("un elemento especial");
}
}  // namespace

QByteArray LeerFichero(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError) return {};
    return datos;
}

QString MotivoSalidaNoOrdinaria(const QString& ruta) {
    struct stat datos {};
    if (ruta.isEmpty() || ::stat(QFile::encodeName(ruta).constData(), &datos) != 0 || S_ISREG(datos.st_mode))
        return {};
    return QStringLiteral("No se escribe en %1: es %2, no un fichero ordinario. Indique otro fichero de salida.")
        .arg(ruta, claseDeEntrada(datos.st_mode));
}

FicheroEntero::FicheroEntero(const QString& ruta) : ruta_(ruta), fichero_(ruta) {}

bool FicheroEntero::abrir(bool privado) {
    motivo_ = MotivoSalidaNoOrdinaria(ruta_);
    if (!motivo_.isEmpty()) return false;
    errno = 0;
    if (!fichero_.open(QIODevice::WriteOnly)) return fallar(errno);
    if (privado) fichero_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool FicheroEntero::escribir(const QByteArray& datos) {
    errno = 0;
    return fichero_.write(datos) == datos.size() || fallar(errno);
}

bool FicheroEntero::terminar() {
    if (!fichero_.isOpen()) return false;
    // QSaveFile::commit() gives the name even when the bytes still in its
    // buffer could not be written (a full disk), so they are written and
    // counted here first.
    errno = 0;
    if (!fichero_.flush() || fichero_.error() != QFileDevice::NoError || fichero_.size() < fichero_.pos())
        return fallar(errno);
    errno = 0;
    return fichero_.commit() || fallar(errno);
}

bool FicheroEntero::fallar(int errorSistema) {
    QString razon = errorSistema != 0 ? qt_error_string(errorSistema) : QString();
    if (razon.isEmpty() && fichero_.error() != QFileDevice::NoError) razon = fichero_.errorString();
    if (razon.isEmpty()) razon = QStringLiteral("no se ha podido escribir entero");
    motivo_ = QStringLiteral("No se puede escribir %1: %2").arg(ruta_, razon);
    if (fichero_.isOpen()) fichero_.cancelWriting();
    return false;
}

bool GrabarFicheroEntero(const QString& ruta, const QByteArray& contenido, QString* motivo, bool privado) {
    FicheroEntero f(ruta);
    if (f.abrir(privado) && f.escribir(contenido) && f.terminar()) return true;
    if (motivo) *motivo = f.motivo();
    return false;
}

bool GrabarFicheroBinario(const QString& ruta, const QByteArray& contenido) {
    return GrabarFicheroEntero(ruta, contenido);
}

bool CopiarSinSaltos(const QString& origen, const QByteArray& texto, const QString& destino) {
    QByteArray datos = texto.isEmpty() ? LeerFichero(origen) : texto;
    datos.replace('\r', QByteArray()).replace('\n', QByteArray()).replace('\t', QByteArray());
    return GrabarFicheroBinario(destino, datos + '\n');
}

qint64 EspacioLibreEnDisco(const QString& carpeta) {
    QFileInfo fi(carpeta.isEmpty() ? QDir::currentPath() : carpeta);
    QString ruta = fi.absoluteFilePath();
    while (!QFileInfo::exists(ruta)) {
        const QString padre = QFileInfo(ruta).path();
        if (padre == ruta) return -1;
        ruta = padre;
    }
    QStorageInfo volumen(ruta);
    if (!volumen.isValid()) return -1;
    return std::min<qint64>(volumen.bytesAvailable(), std::numeric_limits<qint32>::max());
}

QString TextoMensajeErrorFichero(int codigo, const QString& fichero, int errorSistema) {
    QString texto;
    switch (codigo) {
    case ErrorUnidadNoPreparada: texto = QStringLiteral("La unidad no esta preparada."); break;
    case ErrorFicheroYaAbierto: texto = QStringLiteral("El fichero '") + fichero + QStringLiteral("' ya está abierto."); break;
    case ErrorAbriendoFichero: texto = QStringLiteral("Error abriendo '") + fichero + QStringLiteral("'."); break;
    case ErrorNoSePuedeAbrir: texto = QStringLiteral("No se puede abrir el fichero."); break;
    case ErrorPosicionamiento: texto = QStringLiteral("Error de posicionamiento."); break;
    default: texto = QStringLiteral("Unknown error."); break;
    }
    if (errorSistema != 0)
        texto += QStringLiteral("\nError %1\n").arg(errorSistema) + TextoErrorSistema(errorSistema);
    return texto;
}

void MensajeErrorFichero(int codigo, const QString& fichero, int errorSistema) {
    mensajes().mensaje(TextoMensajeErrorFichero(codigo, fichero, errorSistema), Botones::Aceptar, Icono::Ninguno,
                       QLatin1String(TituloAplicacion));
}

bool ExisteFichero(const QString& ruta) {
    // A file we may not read is still there (someone else holds it).
    return !ruta.isEmpty() && QFileInfo(ruta).isFile();
}

QString MotivoCarpetaNoCreable(const QString& ruta) {
    const int ultima = ruta.lastIndexOf(QLatin1Char('/'));
    if (ultima < 0) return {};
    QString actual;
    for (const QString& p : QDir::cleanPath(QDir(ruta.left(ultima)).absolutePath()).split(QLatin1Char('/'))) {
        if (p.isEmpty()) continue;
        actual += QLatin1Char('/') + p;
        const QByteArray nombre = QFile::encodeName(actual);
        struct stat datos {};
        // A link is followed to what it leads to; one that leads nowhere is in the way itself.
        if (::stat(nombre.constData(), &datos) != 0 && ::lstat(nombre.constData(), &datos) != 0) return {};
        if (!S_ISDIR(datos.st_mode))
            return QStringLiteral("No se puede crear la carpeta %1: ya hay %2 con el nombre %3. Bórrelo o cámbielo "
                                  "de nombre, o indique otra carpeta.")
                .arg(ruta, claseDeEntrada(datos.st_mode), actual);
    }
    return {};
}

bool CrearDirectorio(const QString& ruta) {
    const int ultima = ruta.lastIndexOf(QLatin1Char('/'));
    const QString carpeta = ultima >= 0 ? ruta.left(ultima) : QString();
    bool ok = !carpeta.isEmpty() || ruta.startsWith(QLatin1Char('/'));
    if (ok && !carpeta.isEmpty()) {
        // Level by level, so that every level we make is private and the
        // levels that were already there keep their permissions.
        const QStringList partes = QDir::cleanPath(QDir(carpeta).absolutePath()).split(QLatin1Char('/'));
        QString actual;
        for (const QString& p : partes) {
            if (p.isEmpty()) continue;
            actual += QLatin1Char('/') + p;
            if (QFileInfo(actual).isDir()) continue;
            if (::mkdir(QFile::encodeName(actual).constData(), 0700) != 0 && errno != EEXIST) {
                ok = false;
                break;
            }
            if (!QFileInfo(actual).isDir()) {
                ok = false;
                break;
            }
        }
    }
    if (!ok) {
        mensajes().mensaje(QStringLiteral("Se ha producido un error al intentar crear el directorio:\n\n") + ruta,
                           Botones::Aceptar, Icono::Informacion, kTituloInformacion);
    }
    return ok;
}

bool DisquetePreparado(const QString& carpeta) {
    const QString prueba = rutas::conBarra(carpeta) + QStringLiteral("__Qdv__.Qdv");
    QFile f(prueba);
    if (!f.open(QIODevice::WriteOnly)) {
        mensajes().mensaje(QStringLiteral("La unidad no está preparada. Falta el disquete o está defectuoso."),
                           Botones::Aceptar, Icono::Informacion, kTituloInformacion);
        return false;
    }
    f.close();
    return f.remove();
}

QString DirectorioTemporal() { return rutas::carpetaTemporal(); }
QString DirectorioSistema() { return rutas::carpetaConfiguracion(); }
QString DirectorioWindows() { return rutas::carpetaConfiguracion(); }

namespace {

// File systems reached over a network.
bool sistemaDeRed(const QByteArray& tipo) {
    static const QByteArray tipos[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph", "glusterfs",
                                       "9p", "davfs", "fuse.sshfs", "fuse.glusterfs", "fuse.davfs", "fuse.rclone"};
    return std::find(std::begin(tipos), std::end(tipos), tipo) != std::end(tipos);
}

// The system's removable mark of a block device ("/dev/sdb1"): its own, or
// for a partition its disk's.
bool dispositivoExtraible(const QByteArray& dispositivo) {
    if (!dispositivo.startsWith("/dev/")) return false;
    const QString bloque =
        QFileInfo(QStringLiteral("/sys/class/block/") + QFileInfo(QString::fromLocal8Bit(dispositivo)).fileName())
            .canonicalFilePath();
    if (bloque.isEmpty()) return false;
    for (const QString& carpeta : {bloque, QFileInfo(bloque).path()}) {
        QFile marca(carpeta + QStringLiteral("/removable"));
        if (marca.open(QIODevice::ReadOnly)) return marca.readAll().trimmed() == "1";
    }
    return false;
}

const QString kTituloUnidadNoPreparada = QStringLiteral("71");

}  // namespace

qint16 TipoUnidadDe(const QByteArray& sistemaFicheros, const QByteArray& dispositivo, bool extraible) {
    if (sistemaDeRed(sistemaFicheros)) return UnidadRed;
    if (!dispositivo.startsWith("/dev/")) return UnidadDesconocida;
    return extraible ? UnidadExtraible : UnidadFija;
}

qint16 TipoUnidad(const QString& raiz) {
    const QStorageInfo volumen(raiz);
    if (!volumen.isValid() || !volumen.isReady() || !QFileInfo(raiz).isDir()) return UnidadDesconocida;
    if (QDir(volumen.rootPath()) != QDir(raiz)) return UnidadDesconocida;
    return TipoUnidadDe(volumen.fileSystemType(), volumen.device(), dispositivoExtraible(volumen.device()));
}

QString UnidadesLogicas() {
    QString lista;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) lista += rutas::conBarra(v.rootPath()) + QChar(0);
    return lista;
}

bool UnidadPreparada(const QString& tipo) {
    if (tipo == QLatin1String("2")) return true;
    QString raiz = LeerIni(QStringLiteral("General"), QStringLiteral("UnidadA"));
    if (raiz.isEmpty()) raiz = QStringLiteral("A:\\");
    for (;;) {
        const QStorageInfo volumen(raiz);
        if (QFileInfo(raiz).isDir() && volumen.isValid() && volumen.isReady()) return true;
        if (mensajes().mensaje(QStringLiteral("La unidad no está preparada.\n\n") + raiz, Botones::ReintentarCancelar,
                               Icono::Informacion, kTituloUnidadNoPreparada) != Respuesta::Reintentar)
            return false;
    }
}

bool GrabarFichero(const QString& ruta, const QString& texto) {
    return GrabarFicheroEntero(ruta, (texto + QLatin1Char('\n')).toUtf8());
}

}  // namespace vex

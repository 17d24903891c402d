#include "db/MarcaUsoInt.h"

#include "db/BaseDatos.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex::db::detalle {

namespace {

// The marks of `fichero` are named by this and what tells them apart.
QByteArray prefijoMarcas(const QString& fichero) { return QFile::encodeName(QFileInfo(fichero).fileName()) + "-uso-"; }

QByteArray carpetaDe(const QString& fichero) { return QFile::encodeName(QFileInfo(fichero).absolutePath()); }

[[noreturn]] void fallarMarca(const QString& fichero, const char* paso) {
    throw ErrorBD(ErrorBD::Clase::Otro, SQLITE_CANTOPEN,
                  QStringLiteral("No se puede %1 la marca de uso de %2: %3")
                      .arg(QString::fromLatin1(paso), fichero, QString::fromLocal8Bit(std::strerror(errno))));
}

bool sincronizarCarpeta(const QByteArray& carpeta) {
    const int fd = ::open(carpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool mismoFichero(int fd, const QByteArray& ruta) {
    struct stat abierto {}, nombrado {};
    return ::fstat(fd, &abierto) == 0 && ::lstat(ruta.constData(), &nombrado) == 0 && abierto.st_dev == nombrado.st_dev &&
           abierto.st_ino == nombrado.st_ino;
}

// A new mark of this process, locked and still named by `ruta` (a program
// that found it in the moment between its making and its lock took it for
// an old one and removed it: another is made then). -1 when none can be made.
int crearMarcaPropia(const QByteArray& carpeta, const QByteArray& prefijo, QByteArray& ruta) {
    for (int intento = 0; intento < 100; ++intento) {
        ruta = carpeta + '/' + prefijo + QByteArray::number(::getpid()) + '-' +
               QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        const int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && mismoFichero(fd, ruta)) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Takes away the marks of uses that ended without taking theirs away (their
// lock is free); those of uses still running stay. True when there was one.
bool retirarMarcasSueltas(const QByteArray& carpeta, const QByteArray& prefijo, const QByteArray& propia) {
    DIR* d = ::opendir(carpeta.constData());
    if (!d) return false;
    bool alguna = false;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray nombre(e->d_name);
        if (!nombre.startsWith(prefijo)) continue;
        const QByteArray ruta = carpeta + '/' + nombre;
        if (ruta == propia) continue;
        const int fd = ::open(ruta.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;  // gone meanwhile, or no plain file: no mark of ours
        // Locked: a program still using the file. Unlocked but no longer
        // there: another opening took it away meanwhile, and checks.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && mismoFichero(fd, ruta)) {
            alguna = true;
            ::unlink(ruta.constData());
        }
        ::close(fd);
    }
    ::closedir(d);
    return alguna;
}

}  // namespace

MarcaUso::MarcaUso(QString fichero, QString ruta, int fd)
    : fichero_(std::move(fichero)), ruta_(std::move(ruta)), fd_(fd) {}

MarcaUso::~MarcaUso() {
    if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<MarcaUso> MarcaUso::poner(const QString& fichero, bool* interrumpida) {
    const QByteArray carpeta = carpetaDe(fichero);
    const QByteArray prefijo = prefijoMarcas(fichero);
    QByteArray ruta;
    const int fd = crearMarcaPropia(carpeta, prefijo, ruta);
    if (fd < 0) fallarMarca(fichero, "crear");
    std::unique_ptr<MarcaUso> m(new MarcaUso(fichero, QFile::decodeName(ruta), fd));
    const QByteArray pid = QByteArray::number(::getpid()) + '\n';
    // On the disk before the first write of the use: a stop of the machine
    // from here on leaves the mark.
    if (::write(fd, pid.constData(), static_cast<size_t>(pid.size())) != pid.size() || ::fsync(fd) != 0 ||
        !sincronizarCarpeta(carpeta)) {
        ::unlink(ruta.constData());
        fallarMarca(fichero, "grabar");
    }
    // The old marks go once this one is on the disk: a stop before the
    // check ends leaves this one for the next opening to find.
    const bool sueltas = retirarMarcasSueltas(carpeta, prefijo, ruta);
    if (interrumpida) *interrumpida = sueltas;
    return m;
}

void MarcaUso::terminar() {
    if (fd_ < 0) return;
    const int fd = ::open(QFile::encodeName(fichero_).constData(), O_RDONLY | O_CLOEXEC);
    // A file no longer there (made anew by another program) has nothing of
    // this use left to flush.
    const bool volcado = fd < 0 ? errno == ENOENT : ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (volcado) ::unlink(QFile::encodeName(ruta_).constData());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace vex::db::detalle

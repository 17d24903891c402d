#include "db/MarcaUsoInt.h"

#include "db/BaseDatos.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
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

// What a use that met the file damaged writes into its mark, after its
// process number.
constexpr char kDanada[] = "danada\n";

[[noreturn]] void fallarMarca(const QString& fichero, const char* paso) {
    throw ErrorBD(ErrorBD::Clase::Otro, SQLITE_CANTOPEN,
                  QStringLiteral("No se puede %1 la marca de uso de %2: %3")
                      .arg(QString::fromLatin1(paso), fichero, QString::fromLocal8Bit(std::strerror(errno))));
}

const QString kCerrojo = QStringLiteral("el cerrojo de apertura");

// The lock of the opening could not be had: named, as what is wrong is
// that file.
[[noreturn]] void fallarCerrojo(const QByteArray& ruta, const QString& fichero) {
    throw ErrorBD(ErrorBD::Clase::Otro, SQLITE_CANTOPEN,
                  QStringLiteral("No se puede usar %1 (%2) de %3: %4")
                      .arg(kCerrojo, QFile::decodeName(ruta), fichero, QString::fromLocal8Bit(std::strerror(errno))));
}

// How long a program waits for another's opening before it says so: a
// check of the whole file takes some seconds, a program stopped halfway
// (Ctrl+Z) for ever.
constexpr qint64 kAvisoEsperaMs = 3000;
constexpr int kPausaMaximaMs = 100;

void dormir(int ms) {
    timespec t{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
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

// Waits for the lock held by another program's opening, telling `aviso` as
// BaseDatos::AvisoEspera says. True once it is held.
bool esperarApertura(int fd, const std::function<void(bool)>& aviso) {
    QElapsedTimer reloj;
    reloj.start();
    bool avisado = false;
    for (int pausa = 2;; pausa = std::min(pausa * 2, kPausaMaximaMs)) {
        dormir(pausa);
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (aviso && reloj.elapsed() >= kAvisoEsperaMs) {
            aviso(true);
            avisado = true;
        }
    }
    if (avisado) aviso(false);
    return true;
}

// The lock of the opening of `fichero`, taken once no other program holds
// it (a check of the whole file may keep it a few seconds). Something other
// than a plain file in its place is refused unopened (a FIFO would keep the
// opening waiting for ever).
int tomarApertura(const QString& fichero, const std::function<void(bool)>& aviso) {
    const QByteArray ruta = QFile::encodeName(fichero) + "-apertura";
    if (const QString clase = claseNoNormal(ruta); !clase.isEmpty()) throw rechazoNoNormal(ruta, clase, kCerrojo, fichero);
    // Not blocked on whatever is put there meanwhile, and checked once open.
    const int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) fallarCerrojo(ruta, fichero);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw rechazoNoNormal(ruta, QStringLiteral("un fichero especial"), kCerrojo, fichero);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno == EWOULDBLOCK && esperarApertura(fd, aviso))) return fd;
    const int e = errno;
    ::close(fd);
    errno = e;
    fallarCerrojo(ruta, fichero);
}

// A new mark of this process, locked (marks are made and read only under the
// lock of the opening, so nobody reads it before it is locked). -1 when none
// can be made.
int crearMarcaPropia(const QByteArray& carpeta, const QByteArray& prefijo, QByteArray& ruta) {
    for (int intento = 0; intento < 100; ++intento) {
        ruta = carpeta + '/' + prefijo + QByteArray::number(::getpid()) + '-' +
               QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        const int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        const int e = errno;
        ::close(fd);
        ::unlink(ruta.constData());
        errno = e;
        return -1;
    }
    errno = EEXIST;
    return -1;
}

// True when the mark open in `fd` says its use met the file damaged.
bool diceDanada(int fd) {
    char texto[64];
    const ssize_t n = ::pread(fd, texto, sizeof texto, 0);
    return n > 0 && QByteArray::fromRawData(texto, static_cast<qsizetype>(n)).contains(kDanada);
}

}  // namespace

QString claseNoNormal(const QByteArray& ruta) {
    struct stat st {};
    if (::lstat(ruta.constData(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("una tubería con nombre (FIFO)");
    if (S_ISLNK(st.st_mode)) return QStringLiteral("un enlace simbólico");
    if (S_ISDIR(st.st_mode)) return QStringLiteral("un directorio");
    if (S_ISSOCK(st.st_mode)) return QStringLiteral("un socket");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("un dispositivo");
    return QStringLiteral("un fichero especial");
}

QString textoNoNormal(const QString& dondeVa, const QString& clase, const QByteArray& ruta) {
    return QStringLiteral("Donde va %1 hay %2 y no un fichero normal: %3. El programa no lo abre: bórrelo y vuelva a "
                          "intentarlo.")
        .arg(dondeVa, clase, QFile::decodeName(ruta));
}

ErrorBD rechazoNoNormal(const QByteArray& ruta, const QString& clase, const QString& que, const QString& fichero) {
    return ErrorBD(ErrorBD::Clase::Otro, SQLITE_CANTOPEN, textoNoNormal(que + QStringLiteral(" de ") + fichero, clase, ruta));
}

MarcaUso::MarcaUso(QString fichero, QString ruta, int fd, int apertura)
    : fichero_(std::move(fichero)), ruta_(std::move(ruta)), fd_(fd), apertura_(apertura) {}

MarcaUso::~MarcaUso() {
    if (fd_ >= 0) ::close(fd_);
    soltarApertura();
}

std::unique_ptr<MarcaUso> MarcaUso::poner(const QString& fichero, const std::function<void(bool)>& aviso) {
    const QByteArray carpeta = carpetaDe(fichero);
    const QByteArray prefijo = prefijoMarcas(fichero);
    const int apertura = tomarApertura(fichero, aviso);
    QByteArray ruta;
    const int fd = crearMarcaPropia(carpeta, prefijo, ruta);
    if (fd < 0) {
        const int e = errno;
        ::close(apertura);
        errno = e;
        fallarMarca(fichero, "crear");
    }
    std::unique_ptr<MarcaUso> m(new MarcaUso(fichero, QFile::decodeName(ruta), fd, apertura));
    const QByteArray pid = QByteArray::number(::getpid()) + '\n';
    // On the disk before the first write of the use: a stop of the machine
    // from here on leaves the mark.
    if (::write(fd, pid.constData(), static_cast<size_t>(pid.size())) != pid.size() || ::fsync(fd) != 0 ||
        !sincronizarCarpeta(carpeta)) {
        ::unlink(ruta.constData());
        fallarMarca(fichero, "grabar");
    }
    m->leerOtrasMarcas(carpeta, prefijo, ruta);
    if (!m->especial_.isEmpty()) {
        // Nothing was written: this use's mark goes, and the locks with `m`.
        ::unlink(ruta.constData());
        throw rechazoNoNormal(m->especial_, m->claseEspecial_, QStringLiteral("una marca de uso"), fichero);
    }
    return m;
}

void MarcaUso::leerOtrasMarcas(const QByteArray& carpeta, const QByteArray& prefijo, const QByteArray& propia) {
    DIR* d = ::opendir(carpeta.constData());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray nombre(e->d_name);
        if (!nombre.startsWith(prefijo)) continue;
        const QByteArray ruta = carpeta + '/' + nombre;
        if (ruta == propia) continue;
        if (e->d_type != DT_REG) {
            if (const QString clase = claseNoNormal(ruta); !clase.isEmpty()) {
                if (especial_.isEmpty()) {
                    especial_ = ruta;
                    claseEspecial_ = clase;
                }
                continue;
            }
        }
        const int fd = ::open(ruta.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;  // gone meanwhile, or no plain file: no mark of ours
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {  // put there since it was looked at
            ::close(fd);
            continue;
        }
        // Locked: a program still using the file. Unlocked but no longer
        // there: its program took it away meanwhile, ending cleanly.
        if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
            otrosUsos_ = true;
        } else if (mismoFichero(fd, ruta)) {
            anteriores_.push_back(ruta);
            if (diceDanada(fd)) anterior_ = Anterior::Danado;
            else if (anterior_ == Anterior::Terminado) anterior_ = Anterior::Interrumpido;
        }
        ::close(fd);
    }
    ::closedir(d);
}

void MarcaUso::retirarAnteriores() {
    for (const QByteArray& ruta : anteriores_) ::unlink(ruta.constData());
    anteriores_.clear();
    anterior_ = Anterior::Terminado;
}

void MarcaUso::soltarApertura() {
    if (apertura_ < 0) return;
    ::close(apertura_);
    apertura_ = -1;
}

void MarcaUso::anotarDano() {
    conservada_ = true;
    if (danada_ || fd_ < 0) return;
    danada_ = true;
    // Written at once: the mark says so even when the program stops before
    // its end.
    const qsizetype largo = static_cast<qsizetype>(std::strlen(kDanada));
    if (::lseek(fd_, 0, SEEK_END) >= 0 && ::write(fd_, kDanada, static_cast<size_t>(largo)) == largo) ::fsync(fd_);
}

void MarcaUso::terminar() {
    soltarApertura();
    if (fd_ < 0) return;
    // Whatever stands there now is not waited on.
    const int fd = ::open(QFile::encodeName(fichero_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A file no longer there (taken away by hand) has nothing of this use
    // left to flush.
    const bool volcado = fd < 0 ? errno == ENOENT : ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (volcado) ::unlink(QFile::encodeName(ruta_).constData());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace vex::db::detalle

#include "platform/Zip.h"

#include <QDir>
#include <QFile>

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace vex {

namespace {

struct CerrarZip {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct CerrarEntrada {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    Descriptor& operator=(Descriptor&& o) noexcept {
        std::swap(fd_, o.fd_);
        return *this;
    }
    int get() const { return fd_; }
    bool valido() const { return fd_ >= 0; }

private:
    int fd_;
};

// The entry's steps below the target folder ("./" gives none). False when
// the name is refused.
bool nombreSeguro(const QString& nombre, QStringList* pasos) {
    if (nombre.isEmpty() || nombre.startsWith(QLatin1Char('/'))) return false;
    for (QChar c : nombre)
        if (c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    for (const QString& p : nombre.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("..")) return false;
        if (p != QLatin1String(".")) pasos->append(p);
    }
    return true;
}

bool esEnlace(zip_t* z, zip_uint64_t i) {
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    if (zip_file_get_external_attributes(z, i, 0, &sistema, &atributos) != 0) return false;
    return sistema == ZIP_OPSYS_UNIX && S_ISLNK(static_cast<mode_t>(atributos >> 16));
}

// Opens (creating when missing) the folder `paso` inside `padre`, never
// following a symbolic link.
Descriptor abrirCarpeta(int padre, const QByteArray& paso) {
    int fd = ::openat(padre, paso.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && ::mkdirat(padre, paso.constData(), 0777) == 0)
        fd = ::openat(padre, paso.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return Descriptor(fd);
}

bool escribirTodo(int fd, const char* datos, zip_int64_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, datos, static_cast<size_t>(n));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        datos += w;
        n -= w;
    }
    return true;
}

}  // namespace

int QDVUnZip(const QString& archivo, const QString& carpeta, QStringList* rechazadas) {
    int error = 0;
    std::unique_ptr<zip_t, CerrarZip> z(zip_open(QFile::encodeName(archivo).constData(), ZIP_RDONLY, &error));
    if (!z) return ZipNoEsZip;
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta)) return ZipErrorEscritura;
    Descriptor raiz(::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!raiz.valido()) return ZipErrorEscritura;

    int estado = ZipCorrecto;
    const zip_int64_t total = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        const auto indice = static_cast<zip_uint64_t>(i);
        const char* crudo = zip_get_name(z.get(), indice, ZIP_FL_ENC_GUESS);
        const QString nombre = crudo ? QString::fromUtf8(crudo) : QString();
        const bool carpetaSola = nombre.endsWith(QLatin1Char('/'));
        QStringList p;
        if (!crudo || !nombreSeguro(nombre, &p) || esEnlace(z.get(), indice)) {
            if (rechazadas) rechazadas->append(nombre);
            estado = ZipAviso;
            continue;
        }
        if (p.isEmpty()) continue;  // "./": the target folder itself

        // Walk down the folders, then write the file in the last one.
        Descriptor actual(::dup(raiz.get()));
        const int carpetas = carpetaSola ? p.size() : p.size() - 1;
        bool bien = actual.valido();
        for (int k = 0; bien && k < carpetas; ++k) {
            actual = abrirCarpeta(actual.get(), QFile::encodeName(p[k]));
            bien = actual.valido();
        }
        if (!bien) {
            // A step that exists as a file or as a symbolic link is not ours to use.
            if (errno == ENOTDIR || errno == ELOOP) {
                if (rechazadas) rechazadas->append(nombre);
                estado = ZipAviso;
                continue;
            }
            return ZipErrorEscritura;
        }
        if (carpetaSola) continue;

        const QByteArray fichero = QFile::encodeName(p.last());
        struct stat st {};
        if (::fstatat(actual.get(), fichero.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(st.st_mode)) {
                if (rechazadas) rechazadas->append(nombre);
                estado = ZipAviso;
                continue;
            }
            // Replace whatever is there (a link is removed, never followed).
            if (::unlinkat(actual.get(), fichero.constData(), 0) != 0) return ZipErrorEscritura;
        }
        Descriptor destino(::openat(actual.get(), fichero.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!destino.valido()) return ZipErrorEscritura;

        std::unique_ptr<zip_file_t, CerrarEntrada> entrada(zip_fopen_index(z.get(), indice, 0));
        bool leido = entrada != nullptr;
        char bufer[64 * 1024];
        while (leido) {
            const zip_int64_t n = zip_fread(entrada.get(), bufer, sizeof bufer);
            if (n < 0) leido = false;
            if (n <= 0) break;
            if (!escribirTodo(destino.get(), bufer, n)) {
                ::unlinkat(actual.get(), fichero.constData(), 0);
                return ZipErrorEscritura;
            }
        }
        if (!leido) {
            // A damaged entry leaves no half file behind.
            ::unlinkat(actual.get(), fichero.constData(), 0);
            return ZipError;
        }
    }
    return estado;
}

}  // namespace vex

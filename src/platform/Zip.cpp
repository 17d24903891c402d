#include "platform/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <algorithm>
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

// A step longer than a file name may be, or a whole path longer than the
// system takes, could be created by no one and opened by nothing later.
bool nombreCabe(const QByteArray& carpeta, const QStringList& pasos) {
    qsizetype largo = carpeta.size();
    for (const QString& p : pasos) {
        const qsizetype n = QFile::encodeName(p).size();
        if (n > NAME_MAX) return false;
        largo += 1 + n;
    }
    return largo < PATH_MAX;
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

// More than `proporcion` bytes written for each of `comprimido` bytes read,
// once `escrito` has passed the threshold. Written without a product that
// could overflow.
bool pasaProporcion(qint64 escrito, zip_uint64_t comprimido, const LimitesZip& l) {
    if (escrito <= l.umbralProporcion || l.proporcion <= 0) return false;
    return static_cast<zip_uint64_t>((escrito - 1) / l.proporcion) >= comprimido;
}

class Rechazos {
public:
    Rechazos(QStringList* nombres, QStringList* motivos) : nombres_(nombres), motivos_(motivos) {}
    void anotar(const QString& nombre, const QString& motivo) const {
        if (nombres_) nombres_->append(nombre);
        if (motivos_) motivos_->append(motivo);
    }

private:
    QStringList* nombres_;
    QStringList* motivos_;
};

QString textoTotal(const LimitesZip& l) {
    return QStringLiteral("Lo descomprimido pasaría de %1 bytes; el archivo no se extrae entero.").arg(l.total);
}

}  // namespace

int QDVUnZip(const QString& archivo, const QString& carpeta, QStringList* rechazadas, QStringList* motivos,
             const LimitesZip& limites) {
    const Rechazos rechazos(rechazadas, motivos);
    int error = 0;
    std::unique_ptr<zip_t, CerrarZip> z(zip_open(QFile::encodeName(archivo).constData(), ZIP_RDONLY, &error));
    if (!z) return ZipNoEsZip;
    const zip_int64_t total = zip_get_num_entries(z.get(), 0);
    if (total > limites.entradas) {
        rechazos.anotar(archivo, QStringLiteral("El archivo tiene %1 entradas; se admiten como mucho %2.")
                                     .arg(total)
                                     .arg(limites.entradas));
        return ZipDemasiadoGrande;
    }
    const qint64 tamanoArchivo = QFileInfo(archivo).size();
    if (carpeta.isEmpty() || !QDir().mkpath(carpeta)) return ZipErrorEscritura;
    const QByteArray rutaCarpeta = QFile::encodeName(QDir(carpeta).absolutePath());
    Descriptor raiz(::open(rutaCarpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!raiz.valido()) return ZipErrorEscritura;

    int estado = ZipCorrecto;
    qint64 escritoTotal = 0;
    for (zip_int64_t i = 0; i < total; ++i) {
        const auto indice = static_cast<zip_uint64_t>(i);
        const char* crudo = zip_get_name(z.get(), indice, ZIP_FL_ENC_GUESS);
        const QString nombre = crudo ? QString::fromUtf8(crudo) : QString();
        const bool carpetaSola = nombre.endsWith(QLatin1Char('/'));
        QStringList p;
        QString motivo;
        if (!crudo || !nombreSeguro(nombre, &p))
            motivo = QStringLiteral("Nombre no admitido: ruta absoluta, paso \"..\", \"\\\" o carácter de control.");
        else if (esEnlace(z.get(), indice))
            motivo = QStringLiteral("Es un enlace simbólico.");
        else if (!nombreCabe(rutaCarpeta, p))
            motivo = QStringLiteral("El nombre es demasiado largo para un fichero de este sistema.");
        if (!motivo.isEmpty()) {
            rechazos.anotar(nombre, motivo);
            estado = ZipAviso;
            continue;
        }
        if (p.isEmpty()) continue;  // "./": the target folder itself

        // What the archive declares is checked first, so that a plain
        // oversized entry writes nothing; the bytes written are counted too,
        // since the declaration may lie.
        zip_stat_t st{};
        zip_stat_init(&st);
        zip_stat_index(z.get(), indice, 0, &st);
        const zip_uint64_t comprimido = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        if (!carpetaSola && (st.valid & ZIP_STAT_SIZE) &&
            st.size > static_cast<zip_uint64_t>(std::max<qint64>(0, limites.total - escritoTotal))) {
            rechazos.anotar(nombre, textoTotal(limites));
            return ZipDemasiadoGrande;
        }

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
                rechazos.anotar(nombre, QStringLiteral("Una carpeta de su ruta es un fichero o un enlace simbólico."));
                estado = ZipAviso;
                continue;
            }
            return ZipErrorEscritura;
        }
        if (carpetaSola) continue;

        const QByteArray fichero = QFile::encodeName(p.last());
        struct stat sf {};
        if (::fstatat(actual.get(), fichero.constData(), &sf, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(sf.st_mode)) {
                rechazos.anotar(nombre, QStringLiteral("Ya existe una carpeta con ese nombre."));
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
        qint64 escrito = 0;
        char bufer[64 * 1024];
        while (leido) {
            const zip_int64_t n = zip_fread(entrada.get(), bufer, sizeof bufer);
            if (n < 0) leido = false;
            if (n <= 0) break;
            escrito += n;
            escritoTotal += n;
            QString limite;
            if (escritoTotal > limites.total)
                limite = textoTotal(limites);
            else if (pasaProporcion(escrito, comprimido, limites))
                limite = QStringLiteral("La entrada se descomprime a más de %1 veces su tamaño.").arg(limites.proporcion);
            else if (pasaProporcion(escritoTotal, static_cast<zip_uint64_t>(std::max<qint64>(0, tamanoArchivo)), limites))
                limite = QStringLiteral("El archivo se descomprime a más de %1 veces su tamaño.").arg(limites.proporcion);
            if (!limite.isEmpty()) {
                ::unlinkat(actual.get(), fichero.constData(), 0);
                rechazos.anotar(nombre, limite);
                return ZipDemasiadoGrande;
            }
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

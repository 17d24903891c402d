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

// One extraction into an open target folder, entry by entry. Each entry
// answers ZipCorrecto (written, or nothing to write), ZipAviso (refused;
// the rest go on) or a code that stops the extraction.
class Extraccion {
public:
    Extraccion(zip_t* z, const QByteArray& rutaCarpeta, int raiz, qint64 tamanoArchivo, const LimitesZip& limites,
               const Rechazos& rechazos)
        : z_(z), rutaCarpeta_(rutaCarpeta), raiz_(raiz), tamanoArchivo_(tamanoArchivo), limites_(limites),
          rechazos_(rechazos) {}

    int entrada(zip_uint64_t indice) {
        const char* crudo = zip_get_name(z_, indice, ZIP_FL_ENC_GUESS);
        const QString nombre = crudo ? QString::fromUtf8(crudo) : QString();
        const bool carpetaSola = nombre.endsWith(QLatin1Char('/'));
        QStringList pasos;
        if (const QString motivo = motivoNombre(indice, crudo, nombre, &pasos); !motivo.isEmpty())
            return rechazar(nombre, motivo);
        if (pasos.isEmpty()) return ZipCorrecto;  // "./": the target folder itself

        const zip_stat_t st = estadistica(indice);
        const zip_uint64_t comprimido = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        if (!carpetaSola && declaraDemasiado(st)) {
            rechazos_.anotar(nombre, textoTotal(limites_));
            return ZipDemasiadoGrande;
        }
        const Descriptor carpeta = bajarCarpetas(pasos, carpetaSola ? pasos.size() : pasos.size() - 1);
        if (!carpeta.valido()) {
            // A step that exists as a file or as a symbolic link is not ours to use.
            if (errno == ENOTDIR || errno == ELOOP)
                return rechazar(nombre, QStringLiteral("Una carpeta de su ruta es un fichero o un enlace simbólico."));
            return ZipErrorEscritura;
        }
        if (carpetaSola) return ZipCorrecto;
        return escribirFichero(indice, nombre, carpeta.get(), QFile::encodeName(pasos.last()), comprimido);
    }

private:
    int rechazar(const QString& nombre, const QString& motivo) const {
        rechazos_.anotar(nombre, motivo);
        return ZipAviso;
    }

    // Why the entry's name is refused ("" when it is not); `pasos` its
    // steps below the target folder.
    QString motivoNombre(zip_uint64_t indice, const char* crudo, const QString& nombre, QStringList* pasos) const {
        if (!crudo || !nombreSeguro(nombre, pasos))
            return QStringLiteral("Nombre no admitido: ruta absoluta, paso \"..\", \"\\\" o carácter de control.");
        if (esEnlace(z_, indice)) return QStringLiteral("Es un enlace simbólico.");
        if (!nombreCabe(rutaCarpeta_, *pasos))
            return QStringLiteral("El nombre es demasiado largo para un fichero de este sistema.");
        return {};
    }

    zip_stat_t estadistica(zip_uint64_t indice) const {
        zip_stat_t st{};
        zip_stat_init(&st);
        zip_stat_index(z_, indice, 0, &st);
        return st;
    }

    // What the archive declares is checked first, so that a plain oversized
    // entry writes nothing; the bytes written are counted too, since the
    // declaration may lie.
    bool declaraDemasiado(const zip_stat_t& st) const {
        return (st.valid & ZIP_STAT_SIZE) &&
               st.size > static_cast<zip_uint64_t>(std::max<qint64>(0, limites_.total - escritoTotal_));
    }

    // The folder of the first `carpetas` steps, made where missing; invalid
    // (errno telling why) when a step cannot be opened.
    Descriptor bajarCarpetas(const QStringList& pasos, qsizetype carpetas) const {
        Descriptor actual(::dup(raiz_));
        for (qsizetype k = 0; actual.valido() && k < carpetas; ++k)
            actual = abrirCarpeta(actual.get(), QFile::encodeName(pasos[k]));
        return actual;
    }

    // The entry's file `fichero` in `carpeta`, replacing what is there; a
    // damaged or oversized entry leaves no half file behind.
    int escribirFichero(zip_uint64_t indice, const QString& nombre, int carpeta, const QByteArray& fichero,
                        zip_uint64_t comprimido) {
        struct stat sf {};
        if (::fstatat(carpeta, fichero.constData(), &sf, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(sf.st_mode)) return rechazar(nombre, QStringLiteral("Ya existe una carpeta con ese nombre."));
            // Replace whatever is there (a link is removed, never followed).
            if (::unlinkat(carpeta, fichero.constData(), 0) != 0) return ZipErrorEscritura;
        }
        Descriptor destino(
            ::openat(carpeta, fichero.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!destino.valido()) return ZipErrorEscritura;
        const int estado = copiarEntrada(indice, nombre, destino.get(), comprimido);
        if (estado != ZipCorrecto) ::unlinkat(carpeta, fichero.constData(), 0);
        return estado;
    }

    // The entry's bytes into `destino`, within the bounds.
    int copiarEntrada(zip_uint64_t indice, const QString& nombre, int destino, zip_uint64_t comprimido) {
        std::unique_ptr<zip_file_t, CerrarEntrada> entrada(zip_fopen_index(z_, indice, 0));
        if (!entrada) return ZipError;
        qint64 escrito = 0;
        char bufer[64 * 1024];
        for (;;) {
            const zip_int64_t n = zip_fread(entrada.get(), bufer, sizeof bufer);
            if (n < 0) return ZipError;
            if (n == 0) return ZipCorrecto;
            escrito += n;
            escritoTotal_ += n;
            if (const QString limite = limiteSuperado(escrito, comprimido); !limite.isEmpty()) {
                rechazos_.anotar(nombre, limite);
                return ZipDemasiadoGrande;
            }
            if (!escribirTodo(destino, bufer, n)) return ZipErrorEscritura;
        }
    }

    // The bound the bytes written so far pass ("" when none): the total,
    // the entry's ratio, the archive's ratio.
    QString limiteSuperado(qint64 escrito, zip_uint64_t comprimido) const {
        if (escritoTotal_ > limites_.total) return textoTotal(limites_);
        if (pasaProporcion(escrito, comprimido, limites_))
            return QStringLiteral("La entrada se descomprime a más de %1 veces su tamaño.").arg(limites_.proporcion);
        if (pasaProporcion(escritoTotal_, static_cast<zip_uint64_t>(std::max<qint64>(0, tamanoArchivo_)), limites_))
            return QStringLiteral("El archivo se descomprime a más de %1 veces su tamaño.").arg(limites_.proporcion);
        return {};
    }

    zip_t* z_;
    const QByteArray rutaCarpeta_;
    const int raiz_;
    const qint64 tamanoArchivo_;
    const LimitesZip& limites_;
    const Rechazos& rechazos_;
    qint64 escritoTotal_ = 0;
};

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
    const Descriptor raiz(::open(rutaCarpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!raiz.valido()) return ZipErrorEscritura;

    Extraccion extraccion(z.get(), rutaCarpeta, raiz.get(), tamanoArchivo, limites, rechazos);
    int estado = ZipCorrecto;
    for (zip_int64_t i = 0; i < total; ++i) {
        const int resultado = extraccion.entrada(static_cast<zip_uint64_t>(i));
        if (resultado == ZipAviso) estado = ZipAviso;
        else if (resultado != ZipCorrecto) return resultado;
    }
    return estado;
}

}  // namespace vex

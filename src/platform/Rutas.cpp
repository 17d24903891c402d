#include "platform/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace vex::rutas {

namespace {

QString g_programa;

QString entorno(const char* nombre) { return qEnvironmentVariable(nombre); }

QString base(const char* variableXdg, const QString& porDefecto) {
    const QString v = entorno(variableXdg);
    return v.isEmpty() ? porDefecto : v;
}

// The folder must be ours and closed to others; a folder somebody else made
// in a shared place (/tmp) is never used.
bool esPrivada(const QString& carpeta) {
    struct stat st {};
    if (::lstat(QFile::encodeName(carpeta).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 0077) == 0;
}

}  // namespace

QString conBarra(const QString& carpeta) {
    if (carpeta.isEmpty() || carpeta.endsWith(QLatin1Char('/'))) return carpeta;
    return carpeta + QLatin1Char('/');
}

bool crearCarpetaPrivada(const QString& carpeta) {
    if (!QDir().mkpath(carpeta)) return false;
    struct stat st {};
    const QByteArray c = QFile::encodeName(carpeta);
    if (::lstat(c.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (st.st_uid == ::getuid() && (st.st_mode & 0077) != 0) ::chmod(c.constData(), 0700);
    return esPrivada(carpeta);
}

QString carpetaConfiguracion() {
    QString c = entorno("VEX_CONFIG");
    if (c.isEmpty()) c = base("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) + QStringLiteral("/qdv");
    c = conBarra(QDir::cleanPath(c));
    crearCarpetaPrivada(c);
    return c;
}

QString carpetaTemporal() {
    QStringList candidatas;
    if (const QString v = entorno("VEX_TEMP"); !v.isEmpty()) {
        candidatas << v;
    } else {
        if (const QString r = entorno("XDG_RUNTIME_DIR"); !r.isEmpty()) candidatas << r + QStringLiteral("/qdv");
        candidatas << QStringLiteral("/tmp/qdv-%1").arg(::getuid());
    }
    for (const QString& c : candidatas)
        if (crearCarpetaPrivada(c)) return conBarra(QDir::cleanPath(c));
    return {};
}

void establecerCarpetaPrograma(const QString& carpeta) { g_programa = carpeta; }

QString carpetaPrograma() {
    QString c = g_programa;
    if (c.isEmpty()) c = entorno("VEX_PROGRAMA");
    if (c.isEmpty()) {
        const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                         : QDir::currentPath();
        c = exe + QStringLiteral("/../share/vex");
    }
    return conBarra(QDir::cleanPath(QFileInfo(c).absoluteFilePath()));
}

QString carpetaDatosPorDefecto() {
    const QString c = conBarra(QDir::cleanPath(
        base("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")) + QStringLiteral("/qdv/Datos")));
    crearCarpetaPrivada(c);
    return c;
}

QString ficheroIniGeneral() { return carpetaConfiguracion() + QStringLiteral("QDV.INI"); }

bool nombreFicheroSeguro(const QString& nombre) {
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..")) return false;
    for (QChar ch : nombre)
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            return false;
    return true;
}

}  // namespace vex::rutas

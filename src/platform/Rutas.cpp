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

// The path without a trailing "/": lstat of "link/" would follow the link.
QByteArray sinBarra(const QString& carpeta) { return QFile::encodeName(QDir::cleanPath(carpeta)); }

// Why `carpeta` is not a private folder of ours ("" when it is): the folder
// must be ours, closed to others and no link; a folder somebody else made in
// a shared place (/tmp) is never used.
QString motivoNoPrivada(const QString& carpeta) {
    struct stat st {};
    if (::lstat(sinBarra(carpeta).constData(), &st) != 0) return QStringLiteral("no se ha podido crear");
    if (S_ISLNK(st.st_mode)) return QStringLiteral("es un enlace simbólico");
    if (!S_ISDIR(st.st_mode)) return QStringLiteral("no es una carpeta");
    if (st.st_uid != ::getuid()) return QStringLiteral("pertenece a otro usuario");
    if ((st.st_mode & 0077) != 0) return QStringLiteral("está abierta a otros usuarios y no se ha podido cerrar");
    return {};
}

QString candidataConfiguracion() {
    QString c = entorno("VEX_CONFIG");
    if (c.isEmpty()) c = base("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) + QStringLiteral("/qdv");
    return conBarra(QDir::cleanPath(c));
}

QStringList candidatasTemporal() {
    QStringList candidatas;
    if (const QString v = entorno("VEX_TEMP"); !v.isEmpty()) {
        candidatas << v;
    } else {
        if (const QString r = entorno("XDG_RUNTIME_DIR"); !r.isEmpty()) candidatas << r + QStringLiteral("/qdv");
        candidatas << QStringLiteral("/tmp/qdv-%1").arg(::getuid());
    }
    return candidatas;
}

QString mensajeNoPrivada(const QString& queCarpeta, const QString& carpeta, const QString& motivo,
                         const char* variable) {
    return QStringLiteral("La %1 %2 no se puede usar: %3. Debe ser una carpeta del usuario cerrada a los demás "
                          "(permisos 700); corríjala o indique otra con la variable %4.")
        .arg(queCarpeta, carpeta, motivo, QLatin1String(variable));
}

}  // namespace

QString conBarra(const QString& carpeta) {
    if (carpeta.isEmpty() || carpeta.endsWith(QLatin1Char('/'))) return carpeta;
    return carpeta + QLatin1Char('/');
}

bool crearCarpetaPrivada(const QString& carpeta) {
    if (!QDir().mkpath(carpeta)) return false;
    struct stat st {};
    const QByteArray c = sinBarra(carpeta);
    if (::lstat(c.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (st.st_uid == ::getuid() && (st.st_mode & 0077) != 0) ::chmod(c.constData(), 0700);
    return motivoNoPrivada(carpeta).isEmpty();
}

QString carpetaConfiguracion() {
    const QString c = candidataConfiguracion();
    return crearCarpetaPrivada(c) ? c : QString();
}

QString problemaCarpetaConfiguracion() {
    const QString c = candidataConfiguracion();
    if (crearCarpetaPrivada(c)) return {};
    return mensajeNoPrivada(QStringLiteral("carpeta de configuración"), c, motivoNoPrivada(c), "VEX_CONFIG");
}

QString carpetaTemporal() {
    for (const QString& c : candidatasTemporal())
        if (crearCarpetaPrivada(c)) return conBarra(QDir::cleanPath(c));
    return {};
}

QString problemaCarpetaTemporal() {
    const QStringList candidatas = candidatasTemporal();
    for (const QString& c : candidatas)
        if (crearCarpetaPrivada(c)) return {};
    const QString ultima = candidatas.last();
    return mensajeNoPrivada(QStringLiteral("carpeta temporal"), ultima, motivoNoPrivada(ultima), "VEX_TEMP");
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

QString ficheroIniGeneral() {
    const QString c = carpetaConfiguracion();
    return c.isEmpty() ? QString() : c + QStringLiteral("QDV.INI");
}

bool nombreFicheroSeguro(const QString& nombre) {
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..")) return false;
    for (QChar ch : nombre)
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            return false;
    return true;
}

}  // namespace vex::rutas

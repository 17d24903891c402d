#include "platform/Versiones.h"

#include "platform/ServicioMensajes.h"
#include "platform/VersionProgramaGenerada.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

#include <cstring>

namespace vex {

QString VersionPrograma() { return QStringLiteral(VEX_VERSION_PROGRAMA); }

QString NombreSistema() { return QSysInfo::prettyProductName(); }

QString VersionSistema() { return QSysInfo::kernelVersion(); }

bool LeerVersionFichero(const QString& fichero, VersionFichero* version, bool omitir) {
    if (omitir || !QCoreApplication::instance()) return false;
    const QFileInfo pedido(fichero), propio(QCoreApplication::applicationFilePath());
    if (!pedido.exists() || pedido.canonicalFilePath() != propio.canonicalFilePath()) return false;
    const QStringList partes = VersionPrograma().split(QLatin1Char('.'));
    quint16 n[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < partes.size(); ++i) n[i] = static_cast<quint16>(partes[i].toUInt());
    *version = {n[0], n[1], n[2], n[3]};
    return true;
}

quint16 LeerVersionIE() { return VersionIENoInstalado; }

QString VersionWindows() { return QStringLiteral("10,0"); }

bool ComprobarVersionWindows(int minimo) { return ComprobarVersionWindows(minimo, VersionWindows()); }

bool ComprobarVersionWindows(int minimo, const QString& version) {
    // "6,1" reads as 6.1: the minor number is the decimal part.
    QString t = version.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && v >= minimo) return true;
    avisar(QStringLiteral("Para acceder a esta opción la versión instalada de Windows a de ser la %1 o superior.")
               .arg(minimo),
           QStringLiteral("Información"));
    return false;
}

QString ElegirNombreOrdenador(const QString& equipo, const QString& usuario) {
    if (const QString e = equipo.trimmed(); !e.isEmpty()) return e;
    if (const QString u = usuario.trimmed(); !u.isEmpty()) return u;
    return QStringLiteral("SinIdentificacion");
}

QString NombreOrdenador() {
    QString usuario = qEnvironmentVariable("USER");
    if (usuario.isEmpty()) usuario = qEnvironmentVariable("LOGNAME");
    return ElegirNombreOrdenador(QSysInfo::machineHostName(), usuario);
}

QString NombreOrdenadorMayusculas() { return NombreOrdenador().toUpper(); }

QString TextoErrorSistema(int numero) {
    // strerrordesc_np answers nothing for numbers the system does not know,
    // where strerror would make up "Unknown error N".
    const char* texto = ::strerrordesc_np(numero);
    if (!texto) return QStringLiteral("Unknown Error.");
    return QString::fromLocal8Bit(texto).left(255);
}

}  // namespace vex

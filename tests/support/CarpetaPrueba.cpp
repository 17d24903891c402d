#include "support/CarpetaPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace vex::prueba {

CarpetaPrueba::CarpetaPrueba()
    : viejoConfig_(qgetenv("VEX_CONFIG")), viejoTemp_(qgetenv("VEX_TEMP")),
      habiaConfig_(qEnvironmentVariableIsSet("VEX_CONFIG")), habiaTemp_(qEnvironmentVariableIsSet("VEX_TEMP")) {
    QDir().mkpath(ruta("config"));
    QDir().mkpath(ruta("temp"));
    qputenv("VEX_CONFIG", ruta("config").toUtf8());
    qputenv("VEX_TEMP", ruta("temp").toUtf8());
}

CarpetaPrueba::~CarpetaPrueba() {
    if (habiaConfig_) qputenv("VEX_CONFIG", viejoConfig_); else qunsetenv("VEX_CONFIG");
    if (habiaTemp_) qputenv("VEX_TEMP", viejoTemp_); else qunsetenv("VEX_TEMP");
}

QString CarpetaPrueba::ruta(const QString& relativa) const {
    return relativa.isEmpty() ? dir_.path() + QLatin1Char('/') : dir_.filePath(relativa);
}

QString CarpetaPrueba::escribir(const QString& relativa, const QByteArray& contenido) const {
    const QString r = ruta(relativa);
    QDir().mkpath(QFileInfo(r).absolutePath());
    QFile f(r);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(contenido);
    return r;
}

QByteArray CarpetaPrueba::leer(const QString& relativa) const {
    QFile f(ruta(relativa));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString carpetaFixtures() { return qEnvironmentVariable("VEX_TEST_FIXTURES"); }

}  // namespace vex::prueba

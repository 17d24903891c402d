#include "support/CarpetaPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace vex::prueba {

namespace {

// A folder made inside the scratch folder, as the value of a variable.
QByteArray subcarpeta(const QTemporaryDir& dir, const char* nombre) {
    const QString ruta = dir.filePath(QString::fromLatin1(nombre));
    QDir().mkpath(ruta);
    return ruta.toUtf8();
}

}  // namespace

CarpetaPrueba::CarpetaPrueba()
    : config_("VEX_CONFIG", subcarpeta(dir_, "config")), temp_("VEX_TEMP", subcarpeta(dir_, "temp")) {}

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

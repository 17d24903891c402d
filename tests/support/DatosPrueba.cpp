#include "support/DatosPrueba.h"

#include "db/BaseDatos.h"
#include "datamodel/Plantillas.h"
#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

namespace vex::prueba {

namespace {

// The empty database of `base`, made by the schema once per test program.
QString baseVacia(BaseEsquema base) {
    switch (base) {
    case BaseEsquema::General: return carpetaPlantillas() + QLatin1Char('/') + QLatin1String(plantillas::kPlantillaGeneral);
    case BaseEsquema::Aplicacion:
        return carpetaPlantillas() + QLatin1Char('/') + QLatin1String(plantillas::kPlantillaAplicacion);
    case BaseEsquema::Legal:
    case BaseEsquema::Temporal: break;
    }
    static QTemporaryDir propia;
    static std::map<BaseEsquema, QString> hechas;
    auto [it, nueva] = hechas.try_emplace(base);
    if (nueva) {
        const QString ruta = propia.filePath(base == BaseEsquema::Legal ? QStringLiteral("legal") : QStringLiteral("temporal"));
        db::BaseDatos bd;
        bd.crear(ruta);
        crearTablas(bd, base);
        bd.cerrar();
        it->second = ruta;
    }
    return it->second;
}

}  // namespace

bool crearBase(db::BaseDatos& bd, const QString& ruta, BaseEsquema base) {
    if (QFileInfo::exists(ruta) || QFileInfo(ruta).isSymLink() || !QFile::copy(baseVacia(base), ruta)) {
        if (!bd.crear(ruta)) return false;
        crearTablas(bd, base);
        return true;
    }
    // Readable by its owner only, as db::BaseDatos::crear makes a file.
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return bd.abrir(ruta, db::Modo::Compartida);
}

bool crearBase(db::BaseDatos& bd, const CarpetaPrueba& carpeta, const QString& nombre, BaseEsquema base) {
    return crearBase(bd, carpeta.ruta(nombre), base);
}

qint64 insertarFila(db::BaseDatos& bd, const QString& tabla, const ColumnasFila& columnas) {
    QStringList nombres, marcas;
    QVariantList valores;
    for (const auto& [c, v] : columnas) {
        nombres << db::BaseDatos::citar(c);
        marcas << QStringLiteral("?");
        valores << v;
    }
    bd.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(db::BaseDatos::citar(tabla), nombres.join(u','), marcas.join(u',')),
                valores);
    return bd.ultimoContador();
}

void crearBasesCalculo(const CarpetaPrueba& carpeta, db::BaseDatos& general, db::BaseDatos& aplicacion,
                       db::BaseDatos& temporal, db::BaseDatos& legal) {
    struct {
        db::BaseDatos* bd;
        const char* nombre;
        BaseEsquema base;
    } bases[] = {{&general, "GEN25.MDB", BaseEsquema::General},
                 {&aplicacion, "VEX25.MDB", BaseEsquema::Aplicacion},
                 {&temporal, "QDVTemp25.Mdb", BaseEsquema::Temporal},
                 {&legal, "_LEGAL25.MDB", BaseEsquema::Legal}};
    for (auto& b : bases) crearBase(*b.bd, carpeta, QString::fromLatin1(b.nombre), b.base);
}

QString carpetaPlantillas() {
    static QTemporaryDir propia;
    static const QString carpeta = [] {
        const QString build = qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025");
        if (QFileInfo::exists(build + QStringLiteral("/_VEX25.MDB"))) return build;
        const QString hecha = propia.filePath(QStringLiteral("2025"));
        plantillas::generarPlantillas(hecha, nullptr, nullptr);
        return hecha;
    }();
    return carpeta;
}

}  // namespace vex::prueba

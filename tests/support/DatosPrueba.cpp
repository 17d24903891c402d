#include "support/DatosPrueba.h"

#include "db/BaseDatos.h"
#include "datamodel/Plantillas.h"
#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vex::prueba {

bool crearBase(db::BaseDatos& bd, const CarpetaPrueba& carpeta, const QString& nombre, BaseEsquema base) {
    if (!bd.crear(carpeta.ruta(nombre))) return false;
    crearTablas(bd, base);
    return true;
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
    for (auto& b : bases) {
        b.bd->crear(carpeta.ruta(QString::fromLatin1(b.nombre)));
        crearTablas(*b.bd, b.base);
    }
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

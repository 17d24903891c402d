// The databases of a carry-over test: last year's folder (GEN24.MDB and
// VEX24.MDB in this program's layout, and its results database) and this
// year's data folder, both made from the program's templates.
#pragma once

#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "maintenance/TraspasoEjercicio.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"

#include <QDir>
#include <QFile>

#include <utility>
#include <vector>

namespace vex::prueba {

using Valores = std::vector<std::pair<QString, QVariant>>;

inline QVariant euros(double valor) { return QVariant::fromValue(Moneda(valor)); }

// Inserts a row into `tabla` of the file; answers its Contador.
inline qint64 insertar(const QString& fichero, const QString& tabla, const Valores& valores) {
    db::BaseDatos bd;
    bd.abrir(fichero);
    return insertarFila(bd, tabla, valores);
}

// The rows of a query on the file, read at once.
inline std::vector<db::FilaLeida> consultar(const QString& fichero, const QString& sql, const QVariantList& params = {}) {
    db::BaseDatos bd;
    bd.abrir(fichero, db::Modo::SoloLectura);
    return db::leerFilas(bd, sql, params);
}

inline QVariant valorDe(const db::FilaLeida& f, const char* columna) {
    return f.valor(f.posicion(QString::fromLatin1(columna)));
}

struct Ejercicios {
    // Without `conResultados` last year left no results database.
    explicit Ejercicios(bool conResultados = true) {
        QDir().mkpath(carpeta.ruta(QStringLiteral("Anterior")));
        QDir().mkpath(carpeta.ruta(QStringLiteral("Datos")));
        const QString plantillas = carpetaPlantillas() + QLatin1Char('/');
        copiar(plantillas + QStringLiteral("_GEN25.MDB"), anterior(QStringLiteral("GEN24.MDB")));
        copiar(plantillas + QStringLiteral("_VEX25.MDB"), anterior(QStringLiteral("VEX24.MDB")));
        copiar(plantillas + QStringLiteral("_GEN25.MDB"), datos(QStringLiteral("GEN25.MDB")));
        copiar(plantillas + QStringLiteral("_VEX25.MDB"), datos(QStringLiteral("VEX25.MDB")));
        if (conResultados) {
            db::BaseDatos bd;
            prueba::crearBase(bd, anterior(QStringLiteral("QDVTemp24.Mdb")), BaseEsquema::Temporal);
        }
    }
    static void copiar(const QString& de, const QString& a) {
        QFile::copy(de, a);
        QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString anterior(const QString& fichero) const { return carpeta.ruta(QStringLiteral("Anterior/") + fichero); }
    QString datos(const QString& fichero) const { return carpeta.ruta(QStringLiteral("Datos/") + fichero); }
    FicherosTraspasoEjercicio ficheros() const {
        return FicherosDeTraspasoEjercicio(carpeta.ruta(QStringLiteral("Anterior")), carpeta.ruta(QStringLiteral("Datos")),
                                           carpeta.ruta(QStringLiteral("temp")));
    }

    // A taxpayer of last year of this application (Apl2 = 1).
    void contribuyenteAnterior(const QString& codigo, Valores mas = {}) const {
        mas.insert(mas.begin(), {{QStringLiteral("Codigo"), codigo}, {QStringLiteral("Apl2"), 1}});
        insertar(anterior(QStringLiteral("GEN24.MDB")), QStringLiteral("Contribuyentes"), mas);
    }

    CarpetaPrueba carpeta;
};

}  // namespace vex::prueba

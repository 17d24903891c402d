// BasesPrueba: what the maintenance tests share: a general and an
// application database made from the schema in a folder of their own (a
// data folder), rows put in and read back by column name.
#pragma once

#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "maintenance/BasesCodigo.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/HogarPrueba.h"

#include <QDir>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace vex::prueba {

// Columnas and importe() are the household test's (support/HogarPrueba.h).
using FilaLeida = std::map<QString, QVariant>;

// Free space that never runs short.
inline qint64 espacioDeSobra(const QString&) { return qint64(1) << 40; }

// GEN25.MDB and VEX25.MDB in `carpeta`/`sub`/, with every table of the schema.
struct DatosCodigos {
    db::BaseDatos general, aplicacion;
    QString carpeta;  // ending in "/"

    void crear(const CarpetaPrueba& c, const QString& sub) {
        carpeta = c.ruta(sub) + QLatin1Char('/');
        QDir().mkpath(carpeta);
        ASSERT_TRUE(prueba::crearBase(general, carpeta + QStringLiteral("GEN25.MDB"), BaseEsquema::General));
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta + QStringLiteral("VEX25.MDB"), BaseEsquema::Aplicacion));
    }
    BasesCodigo bases() { return {&general, &aplicacion}; }
    db::BaseDatos& de(const QString& tabla) {
        return tabla == QLatin1String("Contribuyentes") ? general : aplicacion;
    }
    qint64 fila(const QString& tabla, const Columnas& columnas) {
        return insertarFila(de(tabla), tabla, columnas);
    }
    // The code's rows of a table by Contador, every column by name.
    std::vector<FilaLeida> filas(const QString& tabla, const QString& codigo) {
        std::vector<FilaLeida> r;
        db::Recordset rs = db::abrirDynaset(
            de(tabla), QStringLiteral("SELECT * FROM ") + db::BaseDatos::citar(tabla) + QStringLiteral(" WHERE Codigo = ? ORDER BY Contador"),
            {codigo});
        for (; !rs.eof(); rs.moverSiguiente()) {
            FilaLeida f;
            for (const QString& c : rs.columnas()) f[c] = rs.valor(c);
            r.push_back(std::move(f));
        }
        return r;
    }
    qint64 cuenta(const QString& tabla, const QString& codigo) {
        return de(tabla)
            .valorEscalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::BaseDatos::citar(tabla) + QStringLiteral(" WHERE Codigo = ?"),
                          {codigo})
            .toLongLong();
    }
};

}  // namespace vex::prueba

// The results a calculation stored in a results database, code by code, for
// tests that compare runs: each code's blocks, then its auxiliary lines
// without their own row numbers (every run gives them anew).
#pragma once

#include "db/BaseDatos.h"
#include "db/FilaLeida.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace vex::prueba {

inline std::map<QString, QByteArray> ResultadosGuardados(const QString& fichero) {
    db::BaseDatos bd;
    // Read-write: the journal of a killed run is rolled back on first reading.
    bd.abrir(fichero, db::Modo::Compartida);
    std::map<QString, QByteArray> r;
    for (const char* sql : {"SELECT \"ClaveRenta\", * FROM \"Resultados\" ORDER BY \"ClaveRenta\", \"Persona\"",
                            "SELECT \"ClaveRenta\", * FROM \"OtrosResultados\" ORDER BY \"ClaveRenta\", \"Persona\", "
                            "\"Campo1\", \"Campo2\", \"Contador\""})
        for (const db::FilaLeida& f : db::leerFilas(bd, QString::fromLatin1(sql))) {
            QByteArray& b = r[f.valor(0).toString()];
            for (int i = 1; i < f.numeroColumnas(); ++i) {
                if (f.nombre(i) == QLatin1String("Contador")) continue;
                // A block's bytes straight from the row (valor() would copy them first).
                const db::FilaLeida::Almacenado a = f.almacenado(i);
                if (a.clase == db::FilaLeida::Almacenado::Clase::Binario && f.tipo(i) == QLatin1String("BLOB"))
                    b += a.bytes;
                else
                    b += f.valor(i).toByteArray();
                b += '|';
            }
            b += '\n';
        }
    return r;
}

}  // namespace vex::prueba

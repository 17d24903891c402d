// Rows of the calculation's tests made by column name: numbers become
// amounts, as the databases hand them, and the yes/no columns take the
// values the entry screens store.
#pragma once

#include "calc/common/Fila.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace vex::calc::prueba {

using Columna = std::pair<const char*, QVariant>;

// Values of the yes/no columns, as the entry screens store them.
inline const QString kSi = QStringLiteral("Sí");
inline const QString kNo = QStringLiteral("No");

inline QVariant importe(double v) { return QVariant::fromValue(Moneda(v)); }

inline Fila fila(std::initializer_list<Columna> columnas) {
    Fila f;
    for (const Columna& c : columnas) {
        const QVariant& v = c.second;
        const bool numero = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int;
        f.poner(QString::fromUtf8(c.first), numero ? importe(v.toDouble()) : v);
    }
    return f;
}

}  // namespace vex::calc::prueba

// Small helpers and constants shared by the sources of the run.
#pragma once

#include "base/Moneda.h"

#include <QString>

#include <cmath>
#include <exception>
#include <functional>
#include <utility>

namespace vex::calc {

// The mark of a row that takes part ("*").
inline const QString kAsterisco = QStringLiteral("*");
// A ticked yes/no column.
inline const QString kSi = QStringLiteral("Sí");

// What gave up (a sentence ending in a full stop) with the error that made
// it give up, when there is one: "No se pudieron grabar los resultados: "
// and the error. A damaged results database says there that it is made anew
// and what to do, which the sentence alone would not.
inline QString ConMotivo(const QString& fallo, const QString& error) {
    if (error.trimmed().isEmpty()) return fallo;
    return (fallo.endsWith(QLatin1Char('.')) ? fallo.chopped(1) : fallo) + QStringLiteral(": ") + error.trimmed();
}

// `paso`, keeping in `error` the error it gives up with (for ConMotivo);
// the error still goes on to the caller's retry.
inline std::function<void()> GuardandoError(QString& error, std::function<void()> paso) {
    return [&error, paso = std::move(paso)] {
        try {
            paso();
        } catch (const std::exception& ex) {
            error = QString::fromUtf8(ex.what());
            throw;
        }
    };
}

// A box holding a whole number (a sheet, a line) as an int.
inline int entero(Moneda m) { return static_cast<int>(std::llround(m.d())); }

}  // namespace vex::calc

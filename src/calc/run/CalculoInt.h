// Small helpers and constants shared by the sources of the run.
#pragma once

#include "base/Moneda.h"

#include <QString>

#include <cmath>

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

// A box holding a whole number (a sheet, a line) as an int.
inline int entero(Moneda m) { return static_cast<int>(std::llround(m.d())); }

}  // namespace vex::calc

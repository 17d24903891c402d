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

// A box holding a whole number (a sheet, a line) as an int.
inline int entero(Moneda m) { return static_cast<int>(std::llround(m.d())); }

}  // namespace vex::calc

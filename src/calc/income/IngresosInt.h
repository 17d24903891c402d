// Small helpers and constants shared by the income workers.
#pragma once

#include <QString>

#include <cmath>

namespace vex::calc {

// A ticked yes/no column.
inline const QString kSi = QStringLiteral("Sí");

// Around this forced deduction the user leaves a deduction out of a return:
// the large family from this amount on, a dependant with disability above it.
inline constexpr int kSinDeduccion = 9999;

inline int enteroRedondeado(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace vex::calc

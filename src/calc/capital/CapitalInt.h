// Small helpers and constants shared by the capital workers.
#pragma once

#include "base/Moneda.h"

namespace vex::calc {

// The sheet of the entities under income attribution.
inline constexpr int HojaEntidades = 17;

inline Moneda noNegativo(Moneda a) { return a < 0 ? Moneda() : a; }

}  // namespace vex::calc

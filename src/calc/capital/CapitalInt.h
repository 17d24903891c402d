// Constants shared by the capital workers.
#pragma once

namespace vex::calc {

// The sheet of the entities under income attribution.
inline constexpr int HojaEntidades = 17;

}  // namespace vex::calc

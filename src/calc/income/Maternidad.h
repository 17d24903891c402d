// The nursery increment of the maternity deduction as the family member's
// maternity calculator works it out from the months the user marks.
#pragma once

#include "base/Moneda.h"

#include <array>

namespace vex::calc {

// Twelve monthly marks, January first.
using MesesMarcados = std::array<bool, 12>;

// The nursery expenses `total` spread over `cuenta` months (at most the
// monthly share of the yearly increment), summed over the months marked in
// nursery and with the right to the deduction and not excluded by a child
// support complement. `cuenta` comes back lowered by the excluded months,
// never below 0. The sum is at most the total.
Moneda IncrementoGuarderia(Moneda total, const MesesMarcados& mesesGuarderia, int& cuenta,
                           const MesesMarcados& mesesDerecho, const MesesMarcados& mesesExcluidos);

}  // namespace vex::calc

// The wealth tax (modelo 714) of one individual return slot, from the wealth
// boxes the category workers filled: whether the return is due (box 136),
// net assets, base and full quota by the community's scale, the joint limit
// with the income tax, the Ceuta and Melilla bonus, the deduction for taxes
// paid abroad, the regional bonuses and the quota to pay (box 628).
#pragma once

#include "calc/common/EstadoCalculo.h"

#include <QString>

namespace vex::calc {

// `forzarDeclarante`, `forzarConyuge`: above 0, the value box 136 of the
// declarant's or the spouse's slot takes. `modo`: "N" from the slot's own
// liquidation, "S" from the result store once every slot is known; with
// `modalidad` "C" (joint income tax) the "N" call stops once the slot's own
// quota is known, and the "S" call shares the limit out among the household.
// `comunidad`: the community whose wealth scale and bonuses apply.
// Reads no database; a failure stops the code's calculation (ErrorCalculo).
void LiquidacionPatrimonio(EstadoCalculo& e, int slot, int forzarDeclarante, int forzarConyuge, const QString& modo,
                           Modalidad modalidad, Comunidad comunidad);

}  // namespace vex::calc

// The community adjustments of the habitual-dwelling deduction of the
// transitional regime, run in the liquidation of every slot before the
// regional steps: the bases that the quota-deduction rows left (boxes 828,
// 829 and 493 of the general group, 155 and 156 of the disability group) are
// capped, their state and regional parts computed, and the bases used left in
// boxes 827, 154 and 493. Cataluña decides its regional rate by a regime code
// of the slot (box 1300) and, in the joint return, may take the regional part
// from the spouses' individual returns.
#pragma once

#include "calc/common/EstadoCalculo.h"

namespace vex::calc::autonomicas {

void AjustesComunidad(EstadoCalculo& e, int slot, Comunidad comunidad);

}  // namespace vex::calc::autonomicas

// The reductions of the net yield of economic activities of one return slot:
// that of economically dependent activities in direct estimation (added to
// box 1629) and the one for low incomes, written into the reduction box of
// the activity kind being treated (554 direct estimation, 558 modules, 556
// agrarian), one of the three kept, limited together with the employment
// reduction. The liquidation calls it once per activity kind with a yield;
// `marcador` (0 before the first call of a slot) becomes 1 once the
// low-income part has been worked out.
#pragma once

#include "base/Moneda.h"

namespace vex::calc {

struct EstadoCalculo;

void ReduccionRendimientosActividades(EstadoCalculo& e, Moneda& marcador, int slot, int casilla);

// Whether the member's employment income of the slot leaves room for the
// reduction of economically dependent activities.
bool ConPrestacionesCompatibles(const EstadoCalculo& e, int miembro, int slot);

}  // namespace vex::calc

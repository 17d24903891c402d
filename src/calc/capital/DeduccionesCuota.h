// One row of "Deducciones Cuota" for one return slot: the state quota
// deductions and the other items that lower the quota (donations, the
// transitional dwelling and rent deductions, energy-efficiency works,
// electric vehicles, new companies, business investments, the Canary
// Islands reserve, double taxation, Ceuta and Melilla, non-residents) as the
// boxes, deduction items and per-person figures that the liquidation turns
// into deductions.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"

#include <QString>

namespace vex::calc {

// `coeficiente`: the row's share in the slot; `modalidad`: the taxation
// letter of the pass ("I", "C", or another that is neither). A row of no
// known class, or of a holder who is none of the household, leaves a warning
// of the run; a row that cannot be calculated (a purchase date that is no
// date, a vehicle category that is no number) stops the code's calculation
// naming its class and Contador.
void CalculoDeduccionesCuota(EstadoCalculo& e, const Fila& fila, int slot, double coeficiente,
                             Modalidad modalidad);

}  // namespace vex::calc

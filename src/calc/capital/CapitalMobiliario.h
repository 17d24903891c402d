// One row of "Capital Mobiliario" (interest, dividends, transfers of
// financial assets, insurance, leases of movable goods, intellectual and
// industrial property, exempt income) for one return slot: its income by
// class on the savings or the general path, or through its entity under
// income attribution, with the transitional reduction of life insurance;
// then the value of the asset behind it for the wealth tax.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"

#include <QString>

namespace vex::calc {

// `slot`: the slot whose boxes take the row's amounts; `slotDeclaracion`: the
// return the row is computed for, which takes the return's totals. They are
// the same slot except in a joint return, whose rows of the spouse and of the
// family members go to the scratch slots 4 to 6 (or their stand-ins 8 to
// 10). `coeficiente`: the row's share in the slot; it comes back multiplied
// by the row's PorcentajeParticipacion. `titular`: "D", "C" or the number of
// the scratch slot, the holder of the row's balance.
void CalculoCapitalMobiliario(EstadoCalculo& e, int& slot, double& coeficiente, const Fila& fila,
                              int slotDeclaracion, const QString& titular);

}  // namespace vex::calc

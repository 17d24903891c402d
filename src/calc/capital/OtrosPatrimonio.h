// One row of "Datos Patrimoniales" (assets other than real estate and
// financial assets, debts, exempt assets, foreign taxes and the items of
// the regional wealth-tax allowances) into the wealth-tax boxes of a return
// slot, by the item code of its Apartado.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"

namespace vex::calc {

// `coeficiente`: the row's share in the slot. A row whose Apartado is empty or
// unknown posts nothing and leaves a warning of the run naming it.
void CalculoOtrosDatosPatrimonio(EstadoCalculo& e, const Fila& fila, int slot, double coeficiente);

}  // namespace vex::calc

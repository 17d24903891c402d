// Imputed income: one row of `Transparencia Fiscal` (economic interest
// groupings and temporary joint ventures, international fiscal transparency,
// image rights, collective investment in tax havens, and the wealth-tax side
// of those holdings) added to one return slot. A second grouping line of the
// same slot is left in slot 7 as an annex line of sheet 18 (box 1200 of the
// slot set), which the dispatcher stores.
#pragma once

namespace vex::calc {

struct EstadoCalculo;
class Fila;

// `coeficiente` is the row's share of the slot before the participation.
void CalculoTransparenciaFiscal(EstadoCalculo& e, const Fila& fila, int slot, double coeficiente);

}  // namespace vex::calc

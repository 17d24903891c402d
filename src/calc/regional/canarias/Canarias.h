// Canarias (community 05): its rows of Autonomicas05 in the frame of
// AplicarFilaAutonomica3, its rules in CalcularAutonomiaAragonAsturiasCanarias
// and the deduction for donations to non-profit entities.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Canarias();

// DeduccionDonativosAutonomica: box 1573 of the slot worked out from the
// donation items ("Y" and "Z", rows 80 to 90 of PartidasDeduccion), which it
// spends.
void DeduccionDonativosAutonomica(EstadoCalculo& e, int slot);

}  // namespace vex::calc::autonomicas

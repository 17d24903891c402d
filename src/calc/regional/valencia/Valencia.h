// Comunitat Valenciana (community 17): its rows of Autonomicas17 in the frame
// of AplicarFilaAutonomica2 (split letters "A", "B", "C", "D", "M", "O" and
// "P"), its preliminary step (income factors, scales and caps of the rows'
// bases) and its final stage in the general routine, whose first half hands
// the large-family factor, the income factor and the family category to the
// second.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Valencia();

}  // namespace vex::calc::autonomicas

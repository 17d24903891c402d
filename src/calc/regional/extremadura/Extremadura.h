// Extremadura (community 10): its rows of Autonomicas10 in the frame of
// AplicarFilaAutonomica2 and its final rules, which run in the preliminary
// regional step (CalcularAutonomiaExtremadura).
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Extremadura();

}  // namespace vex::calc::autonomicas

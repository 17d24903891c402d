// Castilla y León (community 08): its rows of Autonomicas08 in the frame of
// AplicarFilaAutonomica2 and its final stage in CalcularAutonomiasGeneral.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad CastillaLeon();

}  // namespace vex::calc::autonomicas

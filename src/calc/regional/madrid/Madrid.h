// Madrid (community 12): its rows of Autonomicas12 in the frame of
// AplicarFilaAutonomica and its final stage in CalcularAutonomiasGeneral.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Madrid();

}  // namespace vex::calc::autonomicas

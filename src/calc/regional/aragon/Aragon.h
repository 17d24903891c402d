// Aragón (community 02): its rows of Autonomicas02 in the frame of
// AplicarFilaAutonomica3 and its rules in CalcularAutonomiaAragonAsturiasCanarias.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Aragon();

}  // namespace vex::calc::autonomicas

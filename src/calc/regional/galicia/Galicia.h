// Galicia (community 11): its rows of Autonomicas11 in the frame of
// AplicarFilaAutonomica2 (split letter "F") and its final stage in the
// general routine. Galicia has no preliminary step.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Galicia();

}  // namespace vex::calc::autonomicas

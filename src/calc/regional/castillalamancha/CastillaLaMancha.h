// Castilla-La Mancha (community 07): its rows of Autonomicas07 in the frame of
// AplicarFilaAutonomica and its final stage in the general routine (family,
// donations, education, the four rent kinds, rural areas, single parent and
// interest). It has no preliminary step.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad CastillaLaMancha();

}  // namespace vex::calc::autonomicas

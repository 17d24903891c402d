// Región de Murcia (community 13): its rows of Autonomicas13 in the frame of
// AplicarFilaAutonomica and its final rules, which run in the preliminary
// step right after the block that codes 6, 13 and 16 share.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Murcia();

}  // namespace vex::calc::autonomicas

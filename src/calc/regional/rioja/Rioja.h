// La Rioja (community 16): its rows of Autonomicas16 in the frame of
// AplicarFilaAutonomica, with the young-holder test and AjustarMitadJoven,
// and its final rules, which run in the preliminary step right after the
// block that codes 6, 13 and 16 share.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Rioja();

}  // namespace vex::calc::autonomicas

// Cataluña (community 09): its rows of Autonomicas09 in the frame of
// AplicarFilaAutonomica2 and its final stage in CalcularAutonomiasGeneral.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Cataluna();

}  // namespace vex::calc::autonomicas

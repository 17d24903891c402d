// Andalucía (community 01): its rows of Autonomicas01 in the frame of
// AplicarFilaAutonomica and its final stage, CalcularAutonomiaAndalucia.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Andalucia();

}  // namespace vex::calc::autonomicas

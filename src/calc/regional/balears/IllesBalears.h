// Illes Balears (community 04): its rows of Autonomicas04 in the frame of
// AplicarFilaAutonomica and its final stage in CalcularAutonomiaIllesBalears.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad IllesBalears();

}  // namespace vex::calc::autonomicas

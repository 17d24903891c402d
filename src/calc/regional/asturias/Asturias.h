// Principado de Asturias (community 03): its rows of Autonomicas03 in the
// frame of AplicarFilaAsturias and its rules in
// CalcularAutonomiaAragonAsturiasCanarias.
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Asturias();

}  // namespace vex::calc::autonomicas

// Cantabria (community 06): its rows of Autonomicas06 in the frame of
// AplicarFilaAutonomica, its rules of the preliminary step (donations,
// shares, improvement works and medical expenses) and its final stage in the
// general routine (rent, family care, foster care, languages, domestic help).
#pragma once

#include "calc/regional/Comunidades.h"

namespace vex::calc::autonomicas {

BloquesComunidad Cantabria();

}  // namespace vex::calc::autonomicas

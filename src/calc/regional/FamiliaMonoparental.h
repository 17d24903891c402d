// Whether the household is the single-parent family a page of the regional
// deductions defines, each in its own words (DefinicionMonoparental, named
// beside the deduction's amounts): the one place that reads the household's
// children, who else lives with the taxpayer and since when.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/ImportesAutonomicos.h"

namespace vex::calc::autonomicas {

// Whether the taxpayer of the slot (the joint return of the unit, or the
// declarant's own) forms a single-parent family as `definicion` reads it,
// from the family data of the slot: the children who give it the
// descendants' minimum (EstadoCalculo::CuotasMinimoDescendientes) and the
// other persons who live with it (EstadoCalculo::ConvivientesSinMinimo).
bool FamiliaMonoparental(const EstadoCalculo& e, int slot, const DefinicionMonoparental& definicion);

}  // namespace vex::calc::autonomicas

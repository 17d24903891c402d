// CodigoPersona: the key that names whose return a stored row is. The
// calculation's writer (calc/run/ResultadosCalculo.h) stores it with every
// return and sheet line; the readers of the stored returns turn it back into
// the holder. It needs nothing of the calculation but its persons.
#pragma once

#include "calc/common/Persona.h"

#include <QString>

#include <optional>

namespace vex::calc {

// The stored Persona of a return, the key of its row: "  " joint return,
// "A " declarant, "B " spouse, "H" + digit a member. These two are the only
// place that spells the keys; every reader goes through the second.
QString CodigoPersona(const TitularDeclaracion& persona);
// The holder of a stored key, the inverse of CodigoPersona (a key cut to
// its first character, as a trimmed column gives it, is the same key);
// nothing for a key the calculation never writes.
std::optional<TitularDeclaracion> TitularDeCodigoPersona(const QString& clave);

}  // namespace vex::calc

// ImporteFila: an amount of a data row as the calculation takes it. An empty
// amount counts as 0; an amount kept as text counts when it is Spanish-format
// text ("1.234,50") and otherwise stops the code's calculation with a message
// naming the row and the field as its screen shows them, and what the field
// holds (`dato`: "importe", or "número entero" for a whole-number field).
#pragma once

#include "base/Moneda.h"

#include <QString>

namespace vex::calc {

class Fila;

Moneda ImporteFila(const Fila& fila, const QString& tabla, const QString& columna,
                   const QString& dato = QStringLiteral("importe"));

}  // namespace vex::calc

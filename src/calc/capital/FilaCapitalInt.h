// What the capital workers share to read their rows and to speak of them.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"

#include <QString>

namespace vex::calc::capital {

// "Capital Mobiliario, registro 12": the row as a reason or a warning names it.
QString registro(const QString& tabla, const Fila& fila);

// An amount of the row: empty counts as 0; a text is read as a Spanish
// amount ("1.234,50"); a text that is no amount stops the code's calculation
// naming the table, the column and the row.
Moneda importe(const Fila& fila, const QString& columna, const QString& tabla);

// The first character of a holder column; "." (nobody) when it is blank.
QString letraTitular(const Fila& fila, const QString& columna);
// "D", "C", a member's digit or "." (nobody).
bool titularConocido(const QString& letra);

}  // namespace vex::calc::capital

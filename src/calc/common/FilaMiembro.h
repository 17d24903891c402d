// What the run's reader and the family workers read alike of a row of
// MiembrosUF: its dates.
#pragma once

#include <QDate>
#include <QString>

namespace vex::calc {

class Fila;

// A date of the member row; an invalid date when blank. A text that is no
// date stops the code, naming the member and the field (FechaDeFila).
QDate FechaMiembro(const Fila& f, const QString& columna);

}  // namespace vex::calc

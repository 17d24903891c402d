// What the run's reader and the family workers read alike of a row of
// MiembrosUF: how the user knows the member, and its dates.
#pragma once

#include <QDate>
#include <QString>

namespace vex::calc {

class Fila;

// How the user knows the member: its name, or its row number.
QString NombreMiembro(const Fila& f);
// A date of the member row; an invalid date when blank. A text that is no
// date stops the code, naming the member and the field (FechaDeFila).
QDate FechaMiembro(const Fila& f, const QString& columna);

}  // namespace vex::calc

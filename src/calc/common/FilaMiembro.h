// What the run's reader and the family workers read alike of a row of
// MiembrosUF: its dates, and whether it is of the family unit.
#pragma once

#include <QDate>
#include <QString>

namespace vex::calc {

class Fila;

// A date of the member row; an invalid date when blank. A text that is no
// date stops the code, naming the member and the field (FechaDeFila).
QDate FechaMiembro(const Fila& f, const QString& columna);

// A child of the family unit of art. 82 LIRPF besides the spouses, as it
// stands on 31 December (or on the member's death in the year): a son or
// daughter under age, or of age with a disability of 33 % or more or typed
// as an incapacitated child of age (OtrasFiliaciones "2"). Nobody else is
// of the unit: an adult child without a disability, an ascendant, a
// grandchild.
bool HijoDeLaUnidadFamiliar(const Fila& f);

}  // namespace vex::calc

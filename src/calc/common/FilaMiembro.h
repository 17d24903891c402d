// What the run's reader and the family workers read alike of a row of
// MiembrosUF: its dates, and whether it is of the family unit.
#pragma once

#include <QDate>
#include <QString>

namespace vex::calc {

class Fila;
struct ContextoContribuyente;

// A date of the member row; an invalid date when blank. A text that is no
// date stops the code, naming the member and the field (FechaDeFila).
QDate FechaMiembro(const Fila& f, const QString& columna);

// OtrasFiliaciones names foster care or guardianship ("1-Por razón de
// tutela o acogimiento"), read by its key as every list value (after any
// white space before it).
bool EnTutelaOAcogimiento(const Fila& f);

// A child of the family unit of art. 82 LIRPF besides the spouses, as it
// stands on 31 December (or on the member's death in the year): a son or
// daughter under age, or of age under the court measure that the article
// names (parental authority extended or restored, or its successor, the
// representative guardianship of Ley 8/2021), typed as an incapacitated
// child of age (OtrasFiliaciones "2"). Nobody else is of the unit: an adult
// child without that measure, whatever the degree of disability, a child
// in guardianship or fostered (OtrasFiliaciones "1": the article gives the
// guardian no unit), an ascendant, a grandchild.
bool HijoDeLaUnidadFamiliar(const Fila& f);
// The same for the unit of the code's declarant: where his registered
// partner is typed as the spouse (ContextoContribuyente::parejaDeHecho), the
// unit is his and his children's (art. 82.1.2ª LIRPF), and a child of hers
// alone («Filiación» «C-Cónyuge») is none of it.
bool HijoDeLaUnidadFamiliar(const Fila& f, const ContextoContribuyente& k);

}  // namespace vex::calc

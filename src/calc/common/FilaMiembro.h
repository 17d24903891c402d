// What the run's reader and the family workers read alike of a row of
// MiembrosUF: its dates, and whether it is of the family unit.
#pragma once

#include "calc/common/Persona.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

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

// The choice of a member's «Presentar renta» that places the rows of the
// child's digit `letra` ("Hijo 2" for "2"); "" when its list has none.
QString EleccionPresentarRenta(const QString& letra);

// Whose a row held by a child's digit (`letra`: "1" for «1-Hijo») is, by
// the member rows of its code (`miembros`, every row of the family screen)
// and the unit of its declarant (`k`), when the calculation reads no member
// who files under it.
enum class TitularDeUnHijo {
    SinEleccion,         // «Presentar renta» offers no choice of the digit: a holder the pass does not know
    MiembroDeLaUnidad,   // a member files under it, one of the family unit
    MiembroFuera,        // a member files under it, none of the family unit
    HijoDeLaUnidad,      // no member files under it; every child who could hold the row is of the unit
    SinHijoPosible,      // no member files under it, and no child could hold the row
    HijoFueraDeLaUnidad, // no member files under it, and a child who could hold the row is none of the unit
};
// `hijos`, when given, receives the children who could hold the row: a son
// or daughter living in the year who files under no digit of her own.
TitularDeUnHijo TitularDeUnDigito(const std::vector<Fila>& miembros, const QString& letra,
                                  const ContextoContribuyente& k, std::vector<Fila>* hijos = nullptr);
// Whether such a row stops the calculation of its code: the calculation
// cannot know whether the joint return is to count it, nor whose minimum it
// tests (arts. 58 and 82 LIRPF), or, with its member left out of the
// calculation (MiembroFuera), counts it nowhere.
bool DetieneElCalculo(TitularDeUnHijo t);

// Who of the spouses applies a child's maternity deduction when «Aplica
// deducción al» is blank, as the family screen works it out: the mother
// (art. 81.1 LIRPF, "corresponde íntegra y exclusivamente a la madre"),
// among the child's parents by its «Filiación» (`filiacion`: a child of one
// spouse alone is never the other's, who has no minimum for it); of two of
// the same sex, the declarant. The sexes are the letters chosen ("H", "M";
// "" none chosen), the spouse's only where there is a spouse row
// (`hayConyuge`). Empty when it is none of them (a father without a spouse);
// nullopt when what was chosen does not tell: a sex not chosen would change
// the answer, and nothing is presumed.
std::optional<PersonaFila> AplicaMaternidadPorSexo(const QString& sexoDeclarante, bool hayConyuge,
                                                   const QString& sexoConyuge, const PersonaFila& filiacion);

}  // namespace vex::calc

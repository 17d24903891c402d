// The family members of a household other than the spouse: what each brings
// to every return of the code. A descendant brings the descendant minimum,
// its place among the return's descendants and the family items of the
// communities and of the state (maternity, nursery); an ascendant its
// minimum and place; a member with a disability its disability minimums and
// the deduction for dependants with disability; a member who files its own
// return its own personal minimums there. Without a living spouse a second
// pass counts the descendants that make up a one-parent family.
#pragma once

#include "calc/common/Persona.h"
#include "datamodel/EstadoCivil.h"

#include <QString>

#include <functional>

namespace vex::calc {

struct ContextoCalculo;
struct EstadoCalculo;
class Fila;

// What the member worker needs besides the state and the member row.
struct EntornoMiembro {
    Modalidad modalidad;              // the pass's modality
    bool altoRiesgoAragon = false;  // AltoRiesgoAragon of the taxpayer record is "Sí"
    // Stores the annex line waiting in slot 7 for the slot (box 1200 of the
    // slot the sheet kind) among the code's auxiliary sheets.
    std::function<void(int slot)> grabarAnexo;
};

// One member of the pass's member query, for every return slot. `edad` is
// the member's age as the reader worked it out; `titular` the first letter
// of its Perceptor ("D", "C", " " for both); `digitoMiembro` the digit of its
// own return (0 when it files none); `fallecido` -1 when it died in the year.
// A member the worker cannot read (a date that is no date) stops the code.
void CalculoMiembrosUnidadFamiliar(EstadoCalculo& e, const Fila& miembro, int edad, const QString& titular,
                                   int digitoMiembro, EstadoCivil estadoCivil, int fallecido,
                                   const EntornoMiembro& entorno);

// The same from the run: the taxpayer record and the annex store of the
// context, the code and the pass's modality.
void CalculoMiembrosUnidadFamiliar(ContextoCalculo& ctx, const Fila& miembro, int edad, const QString& titular,
                                   int digitoMiembro, EstadoCivil estadoCivil, int fallecido, const QString& codigo,
                                   Modalidad modalidad);

// The regional nursery expenses and the school material of a member row
// that is no descendant (the spouse, a parent, another member not in care):
// the deductions are of a descendant's, so they go nowhere, and a warning
// names each amount typed.
void AvisarGastosDeDescendiente(EstadoCalculo& e, const Fila& miembro);

// One row of the extra member pass of a household without a living spouse:
// registers the descendants of the one-parent family unit.
void LeerOtrosMiembrosUF(EstadoCalculo& e, const Fila& miembro);

// A member the run reads no further for his annual income above the
// minimums' limit (art. 58 LIRPF): the family items of the communities that
// allow a relative more, Extremadura's relatives with a disability up to
// twice the IPREM (Decreto Legislativo 1/2018 de Extremadura) and
// Cantabria's up to 1,5 IPREM (Decreto Legislativo 62/2008 de Cantabria,
// art. 2.2), counted as for any member of the family data (one whose dates
// put him outside the year counts for none).
void PartidasMiembroConRentas(EstadoCalculo& e, const Fila& miembro);

// Such a member who is a descendant under 25 (or with a disability) is
// still listed among the children of the returns that would take him, with
// his income above 8.000 marked (MarcasHijos), as the agency's form lists
// every child the parents live with.
void ListarDescendienteConRentas(EstadoCalculo& e, const Fila& miembro);

}  // namespace vex::calc

// Internals of the family-member workers, shared by their sources and tests.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/FilaMiembro.h"
#include "calc/income/MiembrosFamilia.h"

#include <QDate>
#include <QString>

namespace vex::calc {

namespace familia {

// Parentesco of a descendant: "Hijo/a", a grandchild, "Otros".
bool esDescendiente(const Fila& f);
// Parentesco "Otros", compared in upper case.
bool esOtros(const Fila& f);
// What a member's Parentesco says of it, read once: a descendant
// (esDescendiente), "Otros" (esOtros), and a son or daughter, adopted ones
// too: "Hijo/a" and not in foster care or guardianship (a grandchild or a
// fostered minor is "Otros").
struct ClaseParentesco {
    bool descendiente = false;
    bool otros = false;
    bool hijo = false;
};
ClaseParentesco claseParentesco(const Fila& f);
// A descendant in the year of its birth, adoption or fostering or in the two
// after (its age counted from the adoption's year), "Otros" only when
// fostered: those the communities' birth items count.
bool nacimientoReciente(const Fila& f, int edad);
// Convivencia: the number of people who share the member's minimum; 0 when empty.
int convivencia(const Fila& f);
// The member is shared: more than one person lives with it and shares its
// minimum (art. 61.1ª LIRPF). A Convivencia of 1 is the taxpayer alone, as
// an empty one.
inline bool convivenciaCompartida(int convivencia) { return convivencia > 1; }
// The share of the member each of those who live with it takes: 1 / the
// Convivencia when it is shared, else 1.
inline double parteDeConvivencia(int convivencia) {
    return convivenciaCompartida(convivencia) ? 1.0 / convivencia : 1.0;
}
// A Convivencia of 2 typed for a descendant of both spouses in a code where
// one of them died in the year with the right to its minimum: the two who
// share it are the parents, whose halves the death already gives.
bool convivenciaConElFallecido(const EstadoCalculo& e, const Fila& f);
// Convivencia as the minimums and the deduction for dependants with a
// disability divide by it: 0 (not shared beyond the parents' halves) when
// it names the deceased parent (convivenciaConElFallecido).
int convivenciaParaElMinimo(const EstadoCalculo& e, const Fila& f);
// The same in slot `s`, `convivencia` the member's: 0 also in the joint
// return of a parent without a spouse in it for a child of the unit with
// income above 1.800, whose minimum that parent takes whole
// (conjuntaConUnProgenitor).
int convivenciaEnElSlot(const EstadoCalculo& e, const Fila& f, int s, int convivencia);
// A child of the family unit with income of his own above 1.800 who files
// jointly with one parent alone (slot `s` the joint return of a unit
// without a spouse in it): that parent applies his minimum whole and the
// other parent none (art. 61.2ª LIRPF).
bool conjuntaConUnProgenitor(const EstadoCalculo& e, const Fila& f, int s);
// An amount of the member row; an empty one counts 0, a text that is no
// amount stops the code naming the column and the row.
Moneda importe(const Fila& f, const QString& columna);
// A whole number of the member row (degree, months, people), kept as an
// amount and read the same way.
int entero(const Fila& f, const QString& columna);
// The member's own income: the one typed (RentasAnuales) or what the return
// this program prepares for him adds up (its bases, art. 20's reduction
// given back), whichever is higher.
Moneda rentasPropias(const EstadoCalculo& e, const Fila& f);

// The member's age on `devengo`, the date of accrual of a return (invalid:
// 31 December), or on its death in the year when that came first: `edad`,
// the age the year gives, one less when the birthday of the year comes
// after that date. An age counted from the adoption's
// year stays as it is: the increase of art. 58.2 LIRPF goes by tax periods.
int edadAlDevengo(const Fila& f, int edad, const QDate& devengo);
// The member died in the year by the date of accrual of the slot's return:
// one who died after it was still alive at it.
bool fallecidoAlDevengo(const EstadoCalculo& e, const Fila& f, int slot);

// The member's holder names the slot's own person: the declarant's, the
// spouse's or a member's return, never the joint one.
inline bool nombraA(const PersonaFila& titular, const TitularDeclaracion& persona) {
    return !titular.vacia() && titular == PersonaFila::de(persona);
}

}  // namespace familia

// Places of the return's descendants and ascendants (the Contador of the row).
void AsignarDescendiente(EstadoCalculo& e, const Fila& miembro, int slot, int edad, int discapacidad);
// Placed when `titular` names nobody or the slot's person.
void AsignarAscendiente(EstadoCalculo& e, const Fila& miembro, int slot, const PersonaFila& titular);
// Places a descendant and counts it (boxes 1092 and 1093).
void RegistrarMiembro(EstadoCalculo& e, const Fila& miembro, int slot, int edad, int discapacidad);
// The other parent of a descendant: nothing is done with it.
void RegistrarOtroProgenitor(int slot, const QString& nif, qint64 contador, const QString& nombre);

// The descendant minimum of one slot: `modo` 2 the slot takes the
// descendant whole, 1 one parent's half (married or not, art. 61.1ª
// LIRPF); `hijo` the member is a son or daughter (claseParentesco);
// `nacimiento` (the member's birth date, read once by the member reader) is
// kept with it.
void MinimoDescendiente(EstadoCalculo& e, const Fila& miembro, int slot, int edad, Comunidad comunidad,
                        int discapacidad, int modo, bool hijo, const QDate& nacimiento = QDate());

// What the family items of a descendant read besides the row.
struct DatosPartidas {
    int edad = 0;
    int discapacidad = 0;
    double cuota = 1;         // the slot's share: 1 whole, 0.5 half
    PersonaFila titular;      // the member's holder; nobody named (vacia) is both spouses
    Comunidad comunidad = Comunidad::Ninguna;
    EstadoCivil estadoCivil = EstadoCivil::Desconocido;
    Modalidad modalidad;
    bool altoRiesgoAragon = false;
    bool fallecido = false;   // died in the year
};

// The family items of a descendant in one slot, the maternity and nursery
// deduction among them.
void PartidasFamiliaDescendiente(EstadoCalculo& e, const Fila& miembro, int slot, const DatosPartidas& d);
// The Cantabria item of a member (weight 1 or 0.5).
void PartidaCantabria(EstadoCalculo& e, const Fila& miembro, int slot, bool descendiente, int edad, int discapacidad,
                      double peso);
// The maternity deduction and its nursery increment in one slot, by the
// years since the child's birth or adoption.
void MaternidadGuarderia(EstadoCalculo& e, const Fila& miembro, int slot);

// What the deduction for dependants with disability reads besides the row.
struct DatosDependiente {
    bool descendiente = true;
    PersonaFila titular;      // the member's holder; nobody named (vacia) is both spouses
    Moneda cuota;             // the member's share, already divided among those who live with it
    Moneda segundaCuota;      // the slot's share, the same way, for a disability that ended in the year
    int modoSolicitante = 0;  // 0, or the member's Convivencia
    EstadoCivil estadoCivil = EstadoCivil::Desconocido;
    Modalidad modalidad;
    // The first months of the year that the slot shared by halves with a
    // spouse who died after them, the slot's share counting whole from then.
    int mesesCompartidos = 0;
};

// The deduction for a descendant or ascendant with disability in one slot:
// the first of a slot in the return's own boxes, each further one an annex
// line in slot 7 (box 1200 of the slot set).
void DeduccionDependienteDiscapacidad(EstadoCalculo& e, const Fila& miembro, int slot, const DatosDependiente& d);

// The counting of the extra member pass, for every slot.
void ContarMiembroUnidadFamiliar(EstadoCalculo& e, const Fila& miembro, int edad, const PersonaFila& titular);

}  // namespace vex::calc

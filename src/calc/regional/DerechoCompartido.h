// A regional deduction that two may share (spouses, the parents of a child,
// the tenants of one dwelling) is divided only between those who have the
// right to it (Manual práctico de Renta 2024, Parte 2: Andalucía p. 40,
// Canarias p. 174, Región de Murcia pp. 415 and 421, ...). This is the one
// place that answers whether the other spouse has it, and so what share of an
// amount or a limit of both each return takes. Each deduction's requirements
// are named data beside its amounts (RequisitosDerecho, ImportesAutonomicos.h).
//
// The other spouse has the right when the code gives that spouse an
// individual return and that return meets the requirements: the base the
// deduction names within its individual limit, the savings base within its
// cap, the personal condition (age, disability, large family) when it has
// one, and income from work or an activity when the deduction asks it. The bases are those the other's return had in the pass before
// (TotalesPersona): the final pass runs twice, so the stored returns see both
// spouses'; until then the other counts as entitled. A joint return never
// divides between the spouses.
//
// Three forms, for a spouse's individual return (any other return takes
// what it takes):
//   ParteDeAmbos             the share of an amount or a limit of both: 1
//                            when this spouse has the right and the other
//                            has not, else 1/2;
//   CompartidoConDerecho     in a per-row block, the row's share of an amount
//                            of a row of both spouses, whole as ParteDeAmbos
//                            says;
//   CompletarMitadesDeAmbos  in a final stage, the halves the family stage
//                            put into a box for a child of both
//                            (EstadoCalculo::MitadesDeAmbos), made whole as
//                            ParteDeAmbos says.
// A page that prorates only the limit ("el límite se prorrateará") leaves
// each spouse the own share of the expense and takes ParteDeAmbos of the
// limit; one that prorates the amount ("su importe se prorrateará") takes
// the whole expense as well (CompartidoConDerecho on the row).
//
//   const DeduccionesAndalucia& a = l.importes().andalucia;
//   importe = Moneda(importe * ParteDeAmbos(l, a.derechoFamiliaNumerosa));  // in place of "/ 2"
//   f.sumar(428, CompartidoConDerecho(f, hijos, a.derechoNacimiento, 200));
//   CompletarMitadesDeAmbos(l, 784, a.derechoNacimiento);                 // 100 becomes 200
//
// The spouse's community of residence is not kept: a spouse living in
// another community counts as living in the declarant's.
#pragma once

#include "calc/common/ImportesAutonomicos.h"
#include "calc/regional/FilaAutonomica.h"
#include "calc/regional/LiquidacionAutonomica.h"

namespace vex::calc::autonomicas {

// Whether `persona` (the declarant or the spouse) has the right by the
// requirements, in an individual return of the code.
bool TieneDerecho(const EstadoCalculo& e, Persona persona, const RequisitosDerecho& requisitos);

// Whether the other spouse of the slot's person has it; false for any slot
// but the declarant's or the spouse's own return with a living spouse.
bool OtroConyugeTieneDerecho(const EstadoCalculo& e, int slot, const RequisitosDerecho& requisitos);

// The share of an amount or a limit of both spouses that the slot takes: 1 in
// a spouse's own return when that spouse has the right and the other has not,
// 1/2 in any other spouse's own return, 1 in any other return.
double ParteDeAmbos(const EstadoCalculo& e, int slot, const RequisitosDerecho& requisitos);
double ParteDeAmbos(const LiquidacionAutonomica& l, const RequisitosDerecho& requisitos);

// The row's share in the slot (FilaAutonomica::coeficiente), but 1 in a
// spouse's own return that takes a row of both spouses (or of nobody) whole
// as ParteDeAmbos says; and that share of `importe` times `k`, rounded to
// cents.
double CoeficienteConDerecho(const FilaAutonomica& f, const RequisitosDerecho& requisitos);
Moneda CompartidoConDerecho(const FilaAutonomica& f, Moneda importe, const RequisitosDerecho& requisitos,
                            double k = 1);

// The halves of both spouses the family stage added to box `casilla` of the
// slot, added again where ParteDeAmbos takes them whole.
void CompletarMitadesDeAmbos(LiquidacionAutonomica& l, int casilla, const RequisitosDerecho& requisitos);

}  // namespace vex::calc::autonomicas

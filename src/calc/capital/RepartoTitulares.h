// The holder split and the balance list of the capital-income and
// capital-gains rows, called once per row and return slot after the row's
// amounts are known.
//
// RepartirTitulares divides a row's net yield and reduction between its one
// or two holders and adds each holder's part to the member tables of the
// return (RendimientoNetoMiembro, ReduccionMiembro, OtrasRentasMiembro), which
// the liquidation reads for the limits that depend on each person's income.
// AcumularSaldo adds an amount to the return's ListaSaldos, one row per holder
// and kind, which the liquidation compensates.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/Persona.h"
#include "calc/common/RentasObligacion.h"

#include <QString>

namespace vex::calc {

// `titular1` and `titular2` are the row's holders (Perceptor1 and
// Perceptor2), empty for nobody; they come back normalised (nobody named is
// the declarant, and the spouse beside him while alive; an individual return
// takes the whole row for its filer). `primero` and `segundo` come
// back as the first holder's part, the second's being the whole less it;
// `tercero` is added undivided for the kinds "I", "M" and "G" (callers pass
// `primero` itself to add each holder's divided part).
// The reason names `fila` of `tabla` as its screen shows it when the return
// has no member position left for a holder, which stops the code's
// calculation.
void RepartirTitulares(EstadoCalculo& e, int slot, Moneda& primero, Moneda& segundo, PersonaFila& titular1,
                       PersonaFila& titular2, const QString& tipo, Moneda& tercero, const Fila& fila,
                       const QString& tabla);

// Splits the gross `importe` of kind `clase` between the row's holders as
// RepartirTitulares splits a net yield (the holders normalised the same
// way), for the duty to file.
void RepartirRentaObligacion(EstadoCalculo& e, int slot, PersonaFila titular1, PersonaFila titular2,
                             ClaseRentaObligacion clase, Moneda importe);

// Adds `importe` to the row of `titular` and `tipo` among rows 1 to 7 of the
// slot, or to the first free one; row 8 takes every pair that finds no place.
// The row is accepted as the callers hand it and not read.
void AcumularSaldo(EstadoCalculo& e, const Fila& fila, int slot, Moneda importe, const QString& tipo,
                   const QString& marca, const PersonaFila& titular);

}  // namespace vex::calc

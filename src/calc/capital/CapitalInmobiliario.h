// One row of "Capital Inmobiliario" (a property held by the household) for
// one return slot: its kind and holding decide whether it yields imputed
// income, rental income with its expenses, amortisation and reductions, or
// income attributed by an entity; the property is reported as the return's
// own property line or a line of the properties sheet (13) with its detail
// of suppliers and pending expenses; its net income is divided between its
// holders; and its value goes to the wealth boxes.
#pragma once

#include "calc/common/ContextoCalculo.h"

#include <QString>

namespace vex::calc {

// `slot`: the return slot; it may come back as 7 with a line of sheet 13 or 17
// announced in box 1200 of the return, which the dispatcher stores.
// `coeficiente`: the row's share in the slot; it comes back multiplied by the
// row's PorcentajeParticipacion. `modalidad`: the taxation letter of the run.
//
// A column that cannot be read, or a date that is not a date, stops the
// code's calculation with the reason.
void CalculoCapitalInmobiliario(ContextoCalculo& ctx, int& slot, double& coeficiente, const Fila& fila,
                                Modalidad modalidad);

// Once every property row of the pass is read: a return with more
// properties than its presentation file can hold (its own and 90 lines of
// the properties sheet) stops the code naming how many it has. The lines
// beyond the sheet were counted and never stored.
void CerrarCapitalInmobiliario(const EstadoCalculo& e);

}  // namespace vex::calc

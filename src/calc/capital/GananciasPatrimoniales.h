// One row of "Ganancias Patrimoniales" for one return slot and one person:
// sales of shares, funds, property and other assets of the year with their
// update, exemptions, reinvestments and transitional reduction; deferred
// prices collected in the year; public aids, prizes, other gains and losses.
// The gain or loss goes to the return's boxes, to the lines of its auxiliary
// sheets (24 to 31 and 188), to its balance list and to the member tables of
// its holders, or to the row's entity under income attribution.
#pragma once

#include "calc/common/ContextoCalculo.h"

#include <QString>

namespace vex::calc {

// `slot`: the caller's copy of the return slot `slotDeclaracion`. `limiteDT9`
// and `limiteVitalicias`: the person's remaining transmission value with the
// right to the transitional reduction and remaining reinvestment in life
// annuities, lowered in place (the first one -1 once used up). `persona`:
// the declarant, the spouse or a member, the person whose part this call computes.
// `codigo`: the taxpayer code, for the lines the worker stores itself (those
// of a deferral of business assets and every further aid line); any other
// line it leaves pending in the scratch line, box 1200 of the return set.
// An unreadable date, a return without a member position left or a 31st key
// of the key list stops the code's calculation naming the row.
void CalculoGananciasPatrimoniales(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente,
                                   Moneda& limiteDT9, Moneda& limiteVitalicias, int slotDeclaracion,
                                   const TitularDeclaracion& persona, const QString& codigo);

// What the same row and call use of the person's two limits, lowered in
// place as CalculoGananciasPatrimoniales lowers them, with nothing posted:
// the run measures with it the limits each sale finds in the order of the
// sales' dates.
void LimitesGananciasPatrimoniales(ContextoCalculo& ctx, const Fila& fila, double coeficiente, Moneda& limiteDT9,
                                   Moneda& limiteVitalicias, int slotDeclaracion, const TitularDeclaracion& persona,
                                   const QString& codigo);

}  // namespace vex::calc

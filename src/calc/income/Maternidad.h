// The nursery increment of the maternity deduction as the family member's
// maternity calculator works it out from the months the user marks.
#pragma once

#include "base/Moneda.h"

#include <QDate>

#include <array>

namespace vex::calc {

// Twelve monthly marks, January first.
using MesesMarcados = std::array<bool, 12>;

// The months of 2024 in which the nursery increment of a child counts,
// `primero` to `ultimo`: none when `ultimo` is below `primero`.
struct MesesGuarderia {
    int primero = 1;
    int ultimo = 0;
    int cuantos() const { return ultimo < primero ? 0 : ultimo - primero + 1; }
};

// Those of a child born, or adopted when `adoptado`, on `llegada`, up to
// `ultimoMes` (the last month whose last day finds the child and the one
// who applies it alive): from the month it came in its first year; in the
// year it turns three, those while it is under three on the month's last
// day, or up to August, the month before the second cycle of infant
// education may begin, when that is later (art. 81.2 LIRPF; Manual práctico
// de Renta 2024, Parte 1, pp. 1500-1501). An adopted child's age runs from
// the adoption, so its third year keeps the months up to August.
MesesGuarderia MesesConGuarderia(const QDate& llegada, bool adoptado, int ultimoMes);

// The nursery expenses `total` spread over `cuenta` months (at most the
// monthly share of the yearly increment), summed over the months marked in
// nursery and with the right to the deduction and not excluded by a child
// support complement. `cuenta` comes back lowered by the excluded months,
// never below 0. The sum is at most the total.
Moneda IncrementoGuarderia(Moneda total, const MesesMarcados& mesesGuarderia, int& cuenta,
                           const MesesMarcados& mesesDerecho, const MesesMarcados& mesesExcluidos);

}  // namespace vex::calc

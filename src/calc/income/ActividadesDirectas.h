// Economic activities in direct estimation, normal or simplified: the net
// yield of one row of `Actividades Directas` for one return slot, posted into
// the slot's boxes, the per-member and per-person figures the reductions read
// and the activity's detail (the slot's own boxes for its first activity, an
// annex line of sheet 14 for every further one). A row held through an entity
// under income attribution goes to the entity register. Also the
// start-of-activity reduction of the joint return.
#pragma once

#include "base/Moneda.h"

#include <vector>

namespace vex::calc {

struct ContextoCalculo;
struct EstadoCalculo;
class Fila;

// Positions of ImportesActividad that the entity register reads.
inline constexpr int ElementosActividad = 59;  // elements 0..58

// `slot` may come back as 7 when the entity register wrote an annex line.
// Answers the row's ImportesActividad.
std::vector<Moneda> CalculoActDirectas(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente);

// Start-of-activity reduction of the joint return in `slot` (box 678).
void ReduccionInicioActividad(EstadoCalculo& e, int slot, int pasadaRedGeneral);

}  // namespace vex::calc

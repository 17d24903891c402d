// Economic activities by objective estimation (modules): the net yield of one
// row of `Actividades Estimacion Objetiva`, computed for the whole activity
// from the module yields stored on the row (indices, the increase of the
// excess over the epigraph's amount in `LegalRenta`, general, catastrophe and
// optional reductions), then shared out and posted into every return slot of
// its holders, with the activity's detail (the slot's own boxes, or an annex
// line of sheet 15). A row held through an entity under income attribution
// goes to the entity register.
#pragma once

#include "base/Moneda.h"

#include <QString>

#include <vector>

namespace vex::calc {

struct ContextoCalculo;
class Fila;

inline constexpr int ElementosModulos = 54;         // ImportesModulos 0..53
inline constexpr int ElementosDetalleModulos = 33;  // DetalleModulos 0..32

// The row for every slot with a share. An epigraph missing from `LegalRenta`
// leaves the row out of every return, with a warning naming it.
void LeerActModulos(ContextoCalculo& ctx, const Fila& fila, const QString& codigo);

// ImportesModulos of the row for a holder (elements 0..53, before the
// computation); `discapacitado` when the holder's disability is above 32.
std::vector<Moneda> ImportesModulosFila(ContextoCalculo& ctx, const Fila& fila, bool discapacitado);

// The yield of the whole activity (elements 22 to 53), `exceso` the
// epigraph's excess amount.
void CalculoModulo(ContextoCalculo& ctx, const Fila& fila, std::vector<Moneda>& importes, Moneda exceso);

// Posts the row into `slot` (which comes back as 7 when the entity register
// wrote an annex line). Answers DetalleModulos.
std::vector<Moneda> CalculoActModulos(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente,
                                      std::vector<Moneda>& importes, Moneda exceso);

}  // namespace vex::calc

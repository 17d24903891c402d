// Agrarian, livestock and forestry activities by objective estimation: the
// net yield of one row of `Actividades Agrarias` (sixteen products, five of
// them split into own and leased land) for every return slot of its holders:
// the product yields grouped by kind of land or livestock, less amortisation,
// diesel and plastics, the correcting indices, the organic-farming,
// energy-crop, small-company, forestry, general, catastrophe, young-farmer and
// optional reductions, with the activity's detail (the slot's own boxes, or
// an annex line of sheet 16). A row held through an entity under income
// attribution goes to the entity register.
#pragma once

#include "base/Moneda.h"
#include "calc/common/Persona.h"

#include <QString>

#include <vector>

namespace vex::calc {

struct ContextoCalculo;
struct EstadoCalculo;
class Fila;

inline constexpr int ElementosAgrarios = 133;  // ImportesAgrarios 0..132

void LeerAgrarias(ContextoCalculo& ctx, const Fila& fila, const QString& codigo);

// Before the rows of a pass are computed, every row in turn: adds the row's
// rendimiento neto minorado to its holder's sum of every slot it shares in
// (EstadoCalculo::MinoradosAgrarios), unless it is a forestry activity or
// held through an entity. The small-company index goes by that sum.
void SumarMinoradoAgrario(ContextoCalculo& ctx, const Fila& fila);

// ImportesAgrarios of the row, before the share.
std::vector<Moneda> ImportesAgrariosFila(const EstadoCalculo& e, const Fila& fila);

// Completes the vector for the share in `slot`; `titular` is the row's
// holder letter, whose sum of minorados in the slot the small-company index
// looks at (the row's own when the rows were not summed).
void RendimientoAgrarioGanadero(const EstadoCalculo& e, int slot, double coeficiente, std::vector<Moneda>& importes,
                                const PersonaFila& titular);

// The rendimiento neto minorado (element 89) of the row's vector for the share.
Moneda MinoradoAgrario(const EstadoCalculo& e, double coeficiente, std::vector<Moneda> importes);

// Posts the row into `slot` (which comes back as 7 when the entity register
// wrote an annex line).
void CalculoActAgrarias(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente,
                        std::vector<Moneda>& importes);

}  // namespace vex::calc

// Entities under the income-attribution regime (communities of property,
// civil partnerships and the like) in which a holder of the return has a
// percentage. The category worker computes the row's amounts for the return
// as usual and hands them here instead of posting them to its own boxes:
// the entity is identified within the return (holder and NIF) and takes the
// return's entity block (boxes 353 to 762) when that block is free, or a line
// of sheet 17 otherwise; its identity and its amounts by kind of income are
// posted there, and the totals the liquidation reads into the return.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"

#include <QString>

#include <vector>

namespace vex::calc {

// `slot`: the slot being filled; it comes back as 7 when the entity goes to a
// line of sheet 17 (boxes 1200 and 1201 of the return set to 17, the line's
// range in boxes 1 and 2 of slot 7), which the caller's side stores.
// `slotDeclaracion`: the return. `titular`: the row's holder column (its first
// character counts). `nif`: the entity's NIF; a blank one is replaced by the
// row's IdentificacionNoResidente. `tipo`: "M" movable capital, "I" real
// estate, "G" capital gains, "A" agrarian activities, "B" modules, "DN" and
// "DS" direct estimation. `importes`: the row's amounts by element number as
// each kind numbers them; the routine changes some of them. `inicioActividad`:
// "Sí" for a direct-estimation activity in its start period.
//
// A 51st entity in one return stops the code's calculation.
void RegistrarEntidadAtribucion(EstadoCalculo& e, int& slot, int slotDeclaracion, const QString& titular,
                                QString& nif, Moneda porcentaje, const QString& tipo, std::vector<Moneda>& importes,
                                const QString& inicioActividad, const Fila& fila);

}  // namespace vex::calc

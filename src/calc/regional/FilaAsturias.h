// The per-row frame of AplicarFilaAsturias (Asturias): the holder pair of
// the shared frame plus the two ways a rent or a depopulated-area dwelling row
// is recorded, by spouse in a couple's joint return and by holder code in any
// other return.
#pragma once

#include "calc/regional/FilaAutonomica3.h"

namespace vex::calc::autonomicas {

class FilaAsturias : public FilaAutonomica3 {
public:
    using FilaAutonomica3::FilaAutonomica3;

    enum class Clase { Alquiler, Despoblado };

    // The joint return of a household with a living spouse.
    bool conjuntaDeMatrimonio() const;
    // The row's whole value `s` into the per-person field of its holder (a
    // rent's AlquilerPersona, a depopulated-area dwelling's
    // BaseDeduccionPersona, so that a couple's joint return may take both),
    // or half into each spouse's when both or nobody hold it; a
    // depopulated-area dwelling also sets each person's PorcentajePersona and
    // box 2906.
    void RepartirPorTitular(Moneda s, Clase clase);
    // The holder code of an individual return (1 one holder, 2 both) into
    // box 3084, or 3085 when 3084 is taken.
    void ponerCodigoTitular();
};

}  // namespace vex::calc::autonomicas

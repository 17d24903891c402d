// Employment income: adds one row of `Rendimientos Trabajo` to a return slot.
// In the joint return the spouse's rows go to the earner column of scratch
// slot 4 and the family members' rows to that of slot 5 (or their stand-ins
// when a member's own return takes those slots), and the joint-column mark
// says so; the pass totals the columns afterwards.
#pragma once

#include <QString>

namespace vex::calc {

struct EstadoCalculo;
class Fila;

// The warning of a person with more than five different employment incomes,
// named by PersonaEnPantalla ("el declarante «ANA GARCIA LOPEZ»").
QString AvisoMasDeCincoRendimientos(const QString& persona);

// `slot` is given back unchanged; the share is not used: every slot that
// receives the row takes all of it.
void CalculoRendimientosTrabajo(EstadoCalculo& e, int& slot, double coeficiente, const Fila& fila,
                                int& detalleConjunta);

}  // namespace vex::calc

// The frame of the regional steps inside the liquidation of a return slot:
// what a community's preliminary block and its final-stage block are handed,
// the conventions of their rules, and the clearings they share.
//
// The liquidation runs, for every slot, the community adjustments, the
// preliminary step (Cantabria, Extremadura, Murcia, La Rioja and the
// Comunitat Valenciana) and one final-stage routine chosen by the community
// (Comunidades.h, RutinaFinal). Every final-stage routine first clears the
// boxes of the other communities (LimpiarOtrasComunidades) and then runs the
// registered final block of the slot's community; the general and the
// Aragón-Asturias-Canarias routines set the work amount to box 190 before it.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/ImportesEjercicio.h"

#include <QString>

namespace vex::calc {
struct ContextoCalculo;
}

namespace vex::calc::autonomicas {

class LiquidacionAutonomica {
public:
    LiquidacionAutonomica(ContextoCalculo& ctx, int slot, Comunidad comunidad, int estadoPasada, Modalidad modalidad);
    LiquidacionAutonomica(const LiquidacionAutonomica&) = delete;
    LiquidacionAutonomica& operator=(const LiquidacionAutonomica&) = delete;

    // The arguments: the slot being liquidated, the community, the pass
    // status the liquidation hands on (0 for the preliminary step) and the
    // taxation letter ("I", "C" or " ").
    int slot() const { return slot_; }
    Comunidad comunidad() const { return comunidad_; }
    int estadoPasada() const { return estadoPasada_; }
    Modalidad modalidad() const { return modalidad_; }

    ContextoCalculo& contexto() const { return ctx_; }
    EstadoCalculo& estado() const { return e_; }
    const ContextoContribuyente& contribuyente() const { return e_.Contexto; }
    const ImportesAutonomicos& importes() const { return e_.Constantes.importes->autonomicos; }
    // The slot's person: "" the joint return, "D", "C" or a member's digit.
    const TitularDeclaracion& persona() const { return e_.personaSlot(slot_); }
    bool esConjunta() const { return e_.esConjunta(slot_); }
    // Box `casilla` of the slot.
    Moneda& c(int casilla) { return e_.Casillas(casilla, slot_); }
    // Per-person totals: 0 the joint return, 1 the declarant, 2 the spouse.
    TotalPersona& totales(int registro) { return e_.TotalesPersona[registro]; }

    // The routine's work amount, which the steps set and reuse; box 190 when
    // the general or the Aragón-Asturias-Canarias routine starts a block.
    Moneda ImporteTrabajo;

    // Income tests of the return: `importe` passes when the slot is an
    // individual return and it is below (PorDebajo) or not above (Hasta)
    // `individual`, or the joint return and the same with `conjunta`.
    bool RentaPorDebajo(Moneda importe, Moneda individual, Moneda conjunta) const;
    bool RentaHasta(Moneda importe, Moneda individual, Moneda conjunta) const;
    // Box `casilla` capped at `limite`.
    void limitar(int casilla, Moneda limite);
    // The nine rental-deduction boxes of the slot set to 0, when its rental
    // deduction ends at zero.
    void LimpiarCasillasAutonomicas();
    // A joint return's rent boxes (the landlord lines 1128 and 1434, the
    // rents 1414 and the deducted rents 1428) as the sum of the declarant's
    // and the spouse's (per-person totals 1 and 2).
    void SumarAlquileresConyuges();

private:
    ContextoCalculo& ctx_;
    EstadoCalculo& e_;
    int slot_;
    Comunidad comunidad_;
    int estadoPasada_;
    Modalidad modalidad_;
};

// Boxes 713, 1433, 1128, 1598, 665, 1434, 1414, 1428 and 1136 of the slot set
// to 0.
void LimpiarCasillasAutonomicas(EstadoCalculo& e, int slot);

// The start of every final-stage routine: the boxes of each community that
// has a set of its own, other than `comunidad`, set to 0 in the slot.
// Cataluña and La Rioja have none; a code without regional deductions, or one
// that is no community, loses every set.
void LimpiarOtrasComunidades(EstadoCalculo& e, int slot, Comunidad comunidad);

}  // namespace vex::calc::autonomicas

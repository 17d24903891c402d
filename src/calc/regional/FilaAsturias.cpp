/*
 * Records a dwelling or rent row under its holder, in one of two ways. RepartirPorTitular writes
 * the amount into the declarant's and spouse's records, while ponerCodigoTitular writes a holder
 * code of 1 or 2 into a box of the slot. The living-spouse flag matters to both
 * conjuntaDeMatrimonio and the code.
 */
#include "calc/regional/FilaAsturias.h"

#include "calc/regional/AutonomicasInt.h"

namespace vex::calc::autonomicas {

bool FilaAsturias::conjuntaDeMatrimonio() const { return persona().conjunta() && contribuyente().ConyugeVivo; }

// The field is assigned, not added to, so repeating the call with the same row leaves the same
// amount.
void FilaAsturias::RepartirPorTitular(Moneda s, Clase clase) {
    const ContextoContribuyente& k = contribuyente();
    const DeduccionesAsturias& a = importes().asturias;
    const PersonaFila titular = titularPerceptores();
    const bool numerosa = k.CategoriaFamiliaNumerosaCalculo > 0;
    // The age test is strict and made per person, so spouses may get different percentages; a
    // large family gets the young one at any age.
    auto porcentaje = [&](int edad) {
        return Moneda(numerosa || edad < a.edadJoven ? a.porcentajeDespobladoJoven : a.porcentajeDespoblado);
    };
    TotalPersona& declarante = estado().TotalesPersona[1];
    TotalPersona& conyuge = estado().TotalesPersona[2];
    const bool despoblado = clase == Clase::Despoblado;
    auto campo = [&](TotalPersona& t) -> Moneda& {
        return despoblado ? t.BaseDeduccionPersona(comunidad()) : t.AlquilerPersona;
    };
    if (titular == Persona::Declarante || titular == Persona::Conyuge) {
        const bool esDeclarante = titular == Persona::Declarante;
        TotalPersona& t = esDeclarante ? declarante : conyuge;
        campo(t) = s;
        if (despoblado) {
            t.PorcentajePersona = porcentaje(esDeclarante ? k.EdadDeclarante : k.EdadConyuge);
            poner(2906, 1);
        }
        return;
    }
    const Moneda mitad(s / 2);
    campo(declarante) = mitad;
    campo(conyuge) = mitad;
    if (despoblado) {
        poner(2906, 2);
        declarante.PorcentajePersona = porcentaje(k.EdadDeclarante);
        conyuge.PorcentajePersona = porcentaje(k.EdadConyuge);
    }
}

void FilaAsturias::ponerCodigoTitular() {
    int codigo = deUnTitular() ? 1 : 2;
    if (!contribuyente().ConyugeVivo) codigo = 1;
    // Box 3084 counts as free while it is 0, which works because the code written is 1 or 2.
    poner(c(3084) == 0 ? 3084 : 3085, codigo);
}

}  // namespace vex::calc::autonomicas

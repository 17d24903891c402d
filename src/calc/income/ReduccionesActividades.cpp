#include "calc/income/ReduccionesActividades.h"

#include "calc/common/EstadoCalculo.h"
#include "calc/common/ImportesEjercicio.h"

#include <algorithm>

namespace vex::calc {

namespace {

// The sums over the members that count for the activity reductions.
struct SumasActividad {
    Moneda otrasRentas;  // A
    Moneda elegible;     // B
    Moneda rentas;       // C
    Moneda actividad;    // cap of the low-income reduction
    Moneda discapacidad; // the disability's part of the dependent reduction
};

// The disability's part of the dependent reduction of a member who takes it:
// 3500, or 7750 with a degree of 65 or more or the help of others or reduced
// mobility (art. 32.2.2º LIRPF; the agency's Manual práctico de Renta 2024,
// Parte 1, p. 479).
Moneda parteDiscapacidad(const EstadoCalculo& e, int m, int slot) {
    const ReduccionActividades& r = e.Constantes.importes->actividades.reducciones;
    if (e.ClasesPasivasMiembro(m, slot) != 0) return Moneda();
    const int grado = e.DiscapacidadesDeclaracion(m, slot);
    if (grado >= 65 || (grado >= 33 && e.ayudaTerceras(e.MiembrosDeclaracion(m, slot)))) return r.discapacidadGrave;
    if (grado >= 33) return r.discapacidad;
    return Moneda();
}

// Sums over the members that count: the slot's person, or all in the
// joint return.
SumasActividad sumasMiembros(EstadoCalculo& e, int slot, bool conjunta, const TitularDeclaracion& persona) {
    const ReduccionActividades& r = e.Constantes.importes->actividades.reducciones;
    auto c = [&](int n) -> Moneda& { return e.Casillas(n, slot); };
    SumasActividad s;
    Moneda franquicia = r.gastosTrabajoConjunta;
    const PersonaFila propia = PersonaFila::de(persona);
    for (int m = 1; m <= 7; ++m) {
        const PersonaFila& miembro = e.MiembrosDeclaracion(m, slot);
        if (miembro.vacia()) break;
        if (!conjunta && miembro != propia) continue;
        const Moneda reducido = e.RendimientoReducidoMiembro(m, slot) + e.ReduccionActividadMiembro(m, slot);
        const Moneda directa = e.RendimientoDirectaPropiaMiembro(m, slot);
        const Moneda trabajo = e.RendimientoTrabajoMiembro(m, slot);
        s.otrasRentas += reducido - directa;
        if (conjunta && !(trabajo >= 0 && trabajo < e.GastosTrabajoMiembro(m, slot))) s.otrasRentas += trabajo;
        if (directa != 0 && (e.AptoRedGeneral(m, slot) || e.PasadaRedGeneral == 2) &&
            ConPrestacionesCompatibles(e, m, slot)) {
            s.elegible += directa;
            s.discapacidad = std::max(s.discapacidad, parteDiscapacidad(e, m, slot));
        }
        s.rentas += reducido;
        if (conjunta) {
            if (trabajo >= 0 && trabajo < franquicia) {
                franquicia -= trabajo;
            } else {
                s.rentas += trabajo;
                if (trabajo > 0) {
                    s.rentas -= franquicia;
                    franquicia = Moneda();
                }
            }
        }
        s.actividad += e.RendimientoActividadMiembro(m, slot);
    }
    // The members' net activity yields offset each other before the floor:
    // one member's loss lowers the cap that another's yield gives.
    if (s.actividad < 0) s.actividad = Moneda();
    if (conjunta) {
        s.otrasRentas -= c(166);
        s.rentas -= c(166);
    } else {
        s.otrasRentas += c(123);
        s.rentas += c(123);
    }
    return s;
}

// The sliding part (art. 32.2.1º LIRPF): the maximum up to the limit, then
// falling by the coefficient per euro above it, never below nothing.
Moneda tramoDependiente(const ReduccionActividades& r, Moneda rendimiento) {
    if (!(rendimiento > r.limiteTramo)) return r.tramoMaximo;
    const Moneda tramo = r.tramoMaximo - Redondear2(r.coeficienteTramo * (rendimiento - r.limiteTramo));
    return tramo > 0 ? tramo : Moneda();
}

// Economically dependent activities in direct estimation; true when the
// reduction applies (box 1629), which leaves out the low-income one. The
// sliding part goes with small yields and little other income; the
// disability's part goes "adicionalmente", whatever they are (p. 479); and
// the whole never passes the yields of those who give it, so that it leaves
// no negative net yield (pp. 480-481).
bool reduccionDependiente(EstadoCalculo& e, int slot, const SumasActividad& s) {
    const ReduccionActividades& r = e.Constantes.importes->actividades.reducciones;
    Moneda reduccion = r.dependiente;
    const Moneda rendimiento = e.Casillas(1628, slot);
    if (s.otrasRentas <= r.otrasRentasMaxima && rendimiento < r.rendimientoMaximo)
        reduccion += tramoDependiente(r, rendimiento);
    reduccion += s.discapacidad;
    if (reduccion > s.elegible) reduccion = s.elegible;
    if (reduccion < 0) reduccion = Moneda();
    if (reduccion == 0) return false;
    e.Casillas(1629, slot) += reduccion;
    return true;
}

// Low incomes (art. 32.2.3º LIRPF): within the yields of the activities and,
// in a joint return only, within 3.700 together with the employment
// reduction of art. 20 (Manual práctico de Renta 2024, Parte 1, pp. 479-481:
// the 3.700 is among the rules "en el caso de tributación conjunta").
void reduccionRentasBajas(EstadoCalculo& e, int slot, int casilla, const SumasActividad& s, bool conjunta) {
    const ReduccionActividades& r = e.Constantes.importes->actividades.reducciones;
    auto c = [&](int n) -> Moneda& { return e.Casillas(n, slot); };
    if (!(s.rentas < r.rentasBajasFin)) return;
    Moneda& objetivo = c(casilla);
    objetivo = s.rentas <= r.rentasBajasInicio
                   ? r.rentasBajas
                   : r.rentasBajas - Redondear2((s.rentas - r.rentasBajasInicio) * r.coeficienteRentasBajas);
    if (objetivo > s.actividad) objetivo = s.actividad;
    // One reduction box only.
    for (int otra : {554, 558, 556})
        if (otra != casilla && c(otra) > 0 && c(otra) <= objetivo) c(otra) = Moneda();
    if (c(554) > 0 && c(554) >= c(558)) c(558) = Moneda();
    if (c(554) > 0 && c(554) >= c(556)) c(556) = Moneda();
    if (c(558) > 0 && c(558) >= c(554)) c(554) = Moneda();
    // Together with the employment reduction, and with the reductions
    // received through entities as annex lines (the joint return's record).
    if (!conjunta) return;
    const Moneda queda = r.limiteConTrabajo - c(103);
    if (queda < 0) {
        c(554) = c(558) = c(556) = Moneda();
        return;
    }
    const Moneda anexo = e.TotalesPersona[0].ReduccionEntidadesAnexo;
    if (queda < c(554) + c(558) + c(556) + c(374) + c(376) + anexo && objetivo > queda) objetivo = queda;
}

}  // namespace

// Employment income, as unemployment benefits or those of welfare schemes,
// "no superior a 4.000 euros anuales" (art. 32.2.1º LIRPF; the agency's
// Manual práctico de Renta 2024, Parte 1, p. 477).
bool ConPrestacionesCompatibles(const EstadoCalculo& e, int miembro, int slot) {
    const ReduccionActividades& r = e.Constantes.importes->actividades.reducciones;
    return e.IngresosTrabajoMiembro(miembro, slot) <= r.ingresosTrabajoMaximo;
}

void ReduccionRendimientosActividades(EstadoCalculo& e, Moneda& marcador, int slot, int casilla) {
    const ReduccionActividades& r = e.Constantes.importes->actividades.reducciones;
    auto c = [&](int n) -> Moneda& { return e.Casillas(n, slot); };
    const bool conjunta = e.esConjunta(slot);
    if (marcador == 1 && (c(554) + c(558) + c(556) + c(375) >= r.rentasBajas || conjunta)) return;
    const TitularDeclaracion persona = e.personaSlot(slot);
    const SumasActividad s = sumasMiembros(e, slot, conjunta, persona);
    if (s.elegible > 0 && casilla == 554 && reduccionDependiente(e, slot, s)) return;
    marcador = 1;
    reduccionRentasBajas(e, slot, casilla, s, conjunta);
}

}  // namespace vex::calc

#include "calc/income/ReduccionesActividades.h"

#include "calc/common/EstadoCalculo.h"

namespace vex::calc {

void ReduccionRendimientosActividades(EstadoCalculo& e, Moneda& marcador, int slot, int casilla) {
    const ReduccionActividades& r = e.Constantes.importes.actividades.reducciones;
    auto c = [&](int n) -> Moneda& { return e.Casillas(n, slot); };
    const bool conjunta = e.esConjunta(slot);
    if (marcador == 1 && (c(554) + c(558) + c(556) + c(375) >= r.rentasBajas || conjunta)) return;

    // Sums over the members that count: the slot's person, or all in the
    // joint return.
    const TitularDeclaracion persona = e.personaSlot(slot);
    Moneda otrasRentas;       // A
    Moneda elegible;          // B
    Moneda rentas;            // C
    Moneda actividad;         // cap of the low-income reduction
    Moneda franquicia = r.gastosTrabajoConjunta;
    int discapacidad = 0;
    for (int m = 1; m <= 7; ++m) {
        const QString miembro = e.MiembrosDeclaracion(m, slot);
        if (miembro.isEmpty()) break;
        if (!conjunta && miembro != LetraTitular(persona)) continue;
        const Moneda reducido = e.RendimientoReducidoMiembro(m, slot) + e.ReduccionActividadMiembro(m, slot);
        const Moneda directa = e.RendimientoDirectaPropiaMiembro(m, slot);
        const Moneda trabajo = e.RendimientoTrabajoMiembro(m, slot);
        otrasRentas += reducido - directa;
        if (conjunta && !(trabajo >= 0 && trabajo < e.GastosTrabajoMiembro(m, slot))) otrasRentas += trabajo;
        if (directa != 0 && (e.AptoRedGeneral(m, slot) == QLatin1String("S") || e.PasadaRedGeneral == 2) &&
            e.IngresosTrabajoMiembro(m, slot) < r.ingresosTrabajoMaximo)
            elegible += directa;
        rentas += reducido;
        if (conjunta) {
            if (trabajo >= 0 && trabajo < franquicia) {
                franquicia -= trabajo;
            } else {
                rentas += trabajo;
                if (trabajo > 0) {
                    rentas -= franquicia;
                    franquicia = Moneda();
                }
            }
        }
        if (e.DiscapacidadesDeclaracion(m, slot) > discapacidad && e.ClasesPasivasMiembro(m, slot) == 0)
            discapacidad = e.DiscapacidadesDeclaracion(m, slot);
        const Moneda propia = e.RendimientoActividadMiembro(m, slot);
        if (propia > 0) actividad += propia;
    }
    if (conjunta) {
        otrasRentas -= c(166);
        rentas -= c(166);
    } else {
        otrasRentas += c(123);
        rentas += c(123);
    }

    // Economically dependent activities in direct estimation.
    if (elegible > 0 && casilla == 554) {
        Moneda reduccion = r.dependiente;
        const Moneda rendimiento = c(1628);
        if (otrasRentas <= r.otrasRentasMaxima && rendimiento < r.rendimientoMaximo) {
            if (rendimiento <= r.primerLimite)
                reduccion = r.dependiente + r.tramoMaximo;
            else if (rendimiento >= r.inicioSegundoTramo && rendimiento <= r.segundoLimite)
                reduccion = r.dependiente + r.tramoMaximo -
                            Redondear2(r.coeficientePrimerTramo * (rendimiento - r.primerLimite));
            else if (rendimiento > r.segundoLimite)
                reduccion = r.dependiente + r.tramoSegundo -
                            Redondear2(r.coeficienteSegundoTramo * (rendimiento - r.segundoLimite));
            if (discapacidad >= 65) reduccion += r.discapacidadGrave;
            else if (discapacidad >= 33) reduccion += r.discapacidad;
            if (reduccion > elegible) reduccion = elegible;
        }
        if (reduccion < 0) reduccion = Moneda();
        if (reduccion != 0) {
            c(1629) += reduccion;
            return;
        }
    }

    // Low incomes.
    marcador = 1;
    if (!(rentas < r.rentasBajasFin)) return;
    Moneda& objetivo = c(casilla);
    objetivo = rentas <= r.rentasBajasInicio
                   ? r.rentasBajas
                   : r.rentasBajas - Redondear2((rentas - r.rentasBajasInicio) * r.coeficienteRentasBajas);
    if (objetivo > actividad) objetivo = actividad;
    // One reduction box only.
    for (int otra : {554, 558, 556})
        if (otra != casilla && c(otra) > 0 && c(otra) <= objetivo) c(otra) = Moneda();
    if (c(554) > 0 && c(554) >= c(558)) c(558) = Moneda();
    if (c(554) > 0 && c(554) >= c(556)) c(556) = Moneda();
    if (c(558) > 0 && c(558) >= c(554)) c(554) = Moneda();
    // Together with the employment reduction. The reductions received through
    // entities as annex lines are those of the slot's person: the joint
    // return's record, or the declarant's or anybody else's.
    const Moneda queda = r.limiteConTrabajo - c(103);
    if (queda < 0) {
        c(554) = c(558) = c(556) = Moneda();
        return;
    }
    const int registro = conjunta ? 0 : persona == Persona::Declarante ? 1 : 2;
    const Moneda anexo = e.TotalesPersona[registro].ReduccionEntidadesAnexo;
    if (queda < c(554) + c(558) + c(556) + c(374) + c(376) + anexo && objetivo > queda) objetivo = queda;
}

}  // namespace vex::calc

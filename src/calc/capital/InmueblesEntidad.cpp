// A property whose income an entity under income attribution attributes:
// its net income with the reductions of dwelling rentals and of irregular
// income goes to the entity's block or line, with the property's place in
// the block, and is divided between the holders.
#include "calc/capital/CapitalInmobiliarioInt.h"

#include "calc/capital/EntidadesAtribucion.h"
#include "calc/capital/RepartoTitulares.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vex::calc::inmuebles {

namespace {

// The places of the properties in the return's entity block, five boxes
// each; once all are taken, the last one again.
constexpr int kPlazas[] = {1657, 1662, 1667, 1160, 1039, 1044, 1049, 1054, 1059,
                           1673, 2771, 1749, 1754, 1759, 1764, 2776, 2781};
constexpr int kUltimaPlaza = 2786;

int entero(Moneda m) { return static_cast<int>(std::llround(m.d())); }

// Clears the line announced in the scratch slot.
void descartarLinea(Inmueble& m) {
    TablaCasillas& t = m.e.Casillas;
    t.limpiar(SlotAnexo, entero(t(1, SlotAnexo)), entero(t(2, SlotAnexo)));
    m.R(1200) = Moneda();
}

}  // namespace

void InmuebleAtribuido(Inmueble& m) {
    std::vector<Moneda> v(12);
    v[1] = m.parteAtribuida(QStringLiteral("NetoAtribucion"));
    if (EsViviendaArrendada(m.tipo) && v[1] > 0) {
        // The contract date does not count here.
        v[5] = m.reduccion100 > 0 ? std::min(m.reduccion100, v[1])
                                  : m.e.RedondearParte(v[1] * m.ley.reduccionContratoAnterior);
    }
    if (m.si(QStringLiteral("Reduccion")))
        v[2] = ReduccionIrregular(m, v[1] - v[5]);
    v[3] = v[1] - v[2] - v[5];
    v[4] = m.parteAtribuida(QStringLiteral("RetencionesAtribucion"));
    m.R(779) += v[2] + v[5];

    if (m.R(1200) > 0) descartarLinea(m);
    int slot = m.slotDeclaracion;

    int plaza = kUltimaPlaza;
    for (int p : kPlazas)
        if (m.R(p).esCero()) {
            plaza = p;
            break;
        }
    v[6] = plaza;
    const Moneda uso = m.columna(QStringLiteral("PorcentajeUso"));
    v[7] = uso > 0 ? uso : m.porcentajeAtribucion;
    v[8] = m.rustico() ? 2 : 1;
    v[9] = m.diasUso == 0 ? m.ley.diasEjercicio : m.diasUso;
    v[10] = std::max(numeroSituacion(m.fila.texto(QStringLiteral("SituacionClave"))), 0);
    v[11] = m.contador;

    QString nif = m.fila.texto(QStringLiteral("NifAtribucion"));
    RegistrarEntidadAtribucion(m.e, slot, m.slotDeclaracion, m.fila.texto(QStringLiteral("Perceptor1")), nif,
                               m.porcentajeAtribucion, QStringLiteral("I"), v, QStringLiteral("No"), m.fila);
    if (m.R(1200) > 0) {
        // The entity took a line of its sheet: stored here, not by the dispatcher.
        m.ctx.trabajadores.liquidacion->GrabarHojaAuxiliar(m.ctx, m.slotDeclaracion,
                                                           m.fila.texto(QStringLiteral("Codigo")).trimmed());
        descartarLinea(m);
    }

    capital::Titulares reparto = m.perceptores;
    Moneda reducciones = v[2] + v[5];
    Moneda tercero = v[1];
    RepartirTitulares(m.e, m.slotDeclaracion, v[3], reducciones, reparto.primero, reparto.segundo, QStringLiteral("I"),
                      tercero, m.fila, kTabla);
    RepartirRentaObligacion(m.e, m.slotDeclaracion, m.perceptores.primero, m.perceptores.segundo,
                            ClaseRentaObligacion::Otra, v[1]);
}

}  // namespace vex::calc::inmuebles

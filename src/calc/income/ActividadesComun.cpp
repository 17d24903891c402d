/*
 * Helpers for posting an activity row's detail and capping its irregular-yield reduction. A row
 * first gets its column from lineaActividad, the caller fills the boxes there, and grabarAnexo
 * then stores and clears the annex column. The two meet only through the table: box 1200 of the
 * slot says an annex line is pending, and boxes 1 and 2 of SlotAnexo hold its range.
 */
#include "calc/income/ActividadesInt.h"

#include "calc/common/ContextoCalculo.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"

namespace vex::calc::actividades {

int codigoTitular(const EstadoCalculo& e, int slot, const PersonaFila& titular, const QString& tabla, const Fila& f) {
    const QString& letra = titular.letra();
    if (!e.personaSlot(slot).conjunta() || titular == Persona::Declarante) return 1;
    if (titular == Persona::Conyuge) return 2;
    // An activity's holder reaches here unchecked: any decimal digit the user
    // typed counts as the member of that number.
    if (letra.size() == 1 && letra[0].isDigit()) return letra[0].digitValue() + 2;
    DetenerPorColumna(f, tabla, QStringLiteral("Perceptor"),
                      QStringLiteral("tiene «%1», que no es el declarante, el cónyuge ni un miembro de la familia")
                          .arg(f.texto(QStringLiteral("Perceptor"))),
                      QStringLiteral("elija el titular en esa pantalla"));
}

int lineaActividad(TablaCasillas& t, int slot, const HojaActividades& h) {
    // Nothing is marked here: the caller must write a nonzero value in `ocupada`, or the next
    // activity gets the slot's own boxes again.
    if (t(h.ocupada, slot) == 0) return slot;
    t(h.lineas, slot) += 1;
    t(1200, slot) = h.hoja;
    t(1201, slot) = h.hoja;
    t(1, SlotAnexo) = h.primera;
    t(2, SlotAnexo) = h.ultima;
    return SlotAnexo;
}

void grabarAnexo(ContextoCalculo& ctx, int slot, const QString& codigo) {
    TablaCasillas& t = ctx.casillas();
    if (t(1200, slot) > 0) {
        ctx.trabajadores.liquidacion->GrabarHojaAuxiliar(ctx, slot, codigo);
        // Callers add into some annex boxes and set others only conditionally, so leftovers would
        // leak into the next line.
        t.limpiar(SlotAnexo, static_cast<int>(t(1, SlotAnexo).d()), static_cast<int>(t(2, SlotAnexo).d()));
    }
    t(1200, slot) = Moneda();
}

void limitarReduccionIrregular(EstadoCalculo& e, int slot, const Fila& fila, const QString& tabla,
                               const QString& columna, Moneda& reduccion, Moneda& neto) {
    if (!(reduccion > 0)) return;
    const ImportesActividades& a = e.Constantes.importes->actividades;
    const LeyIrregular ley{a.rendimientoIrregularMaximo, a.reduccionIrregular, "de actividades económicas", "32.1"};
    // The row gives only the reduction, so its yield is worked back: at a rate of 0.3, 3000 stands
    // for 10000.
    const BaseIrregularCompartida::Reduccion r =
        e.IrregularActividades[static_cast<std::size_t>(slot)].reducir(Redondear2(reduccion / ley.tasa), reduccion,
                                                                      ley);
    if (r.repartida) AvisarReduccionRepartida(e, fila, tabla, columna, ley, reduccion, r.importe);
    // `neto` arrives with the full reduction already taken off. With neto 7000, reduccion 3000 and
    // 2000 granted, neto becomes 8000; this must precede overwriting `reduccion`.
    neto += reduccion - r.importe;
    reduccion = r.importe;
}

}  // namespace vex::calc::actividades

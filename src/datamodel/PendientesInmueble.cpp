#include "datamodel/PendientesInmueble.h"

#include "datamodel/TiposInmueble.h"

namespace vex {

PendientesInmueble CalculoPendiente(const QString& tipoInmueble, Moneda ingreso, const std::array<Moneda, 4>& pendiente,
                                    Moneda intereses, Moneda reparaciones) {
    const ClaseInmueble clase = LeerClaseInmueble(tipoInmueble);
    PendientesInmueble r;
    Moneda disponible = IngresoPagaPendientes(clase) ? ingreso : Moneda();
    for (std::size_t i = 0; i < pendiente.size(); ++i) {
        r.pendiente[i] = pendiente[i] > 0 ? pendiente[i] : Moneda();
        r.aplicado[i] = disponible < r.pendiente[i] ? disponible : r.pendiente[i];
        if (i > 0) r.resto[i - 1] = r.pendiente[i] - r.aplicado[i];
        disponible -= r.aplicado[i];
    }
    const Moneda ejercicio = DeduceInteresesYReparaciones(clase) ? intereses + reparaciones : Moneda();
    r.pendienteEjercicio = disponible < ejercicio ? ejercicio - disponible : Moneda();
    return r;
}

}  // namespace vex

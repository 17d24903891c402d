#include "datamodel/PendientesInmueble.h"

namespace vex {

bool DeduceInteresesYReparaciones(const QString& tipoInmueble) {
    const QString codigo = tipoInmueble.trimmed().left(2).trimmed();
    for (const char* c : {"OV", "LO", "RN", "RU", "PP", "VS", "VH", "SO", "AA", "AE", "AI"})
        if (codigo == QLatin1String(c)) return false;
    return true;
}

PendientesInmueble CalculoPendiente(const QString& tipoInmueble, Moneda ingreso, const std::array<Moneda, 4>& pendiente,
                                    Moneda intereses, Moneda reparaciones) {
    PendientesInmueble r;
    Moneda disponible = ingreso;
    for (std::size_t i = 0; i < pendiente.size(); ++i) {
        r.pendiente[i] = pendiente[i] > 0 ? pendiente[i] : Moneda();
        r.aplicado[i] = disponible < r.pendiente[i] ? disponible : r.pendiente[i];
        if (i > 0) r.resto[i - 1] = r.pendiente[i] - r.aplicado[i];
        disponible -= r.aplicado[i];
    }
    const Moneda ejercicio = DeduceInteresesYReparaciones(tipoInmueble) ? intereses + reparaciones : Moneda();
    r.pendienteEjercicio = disponible < ejercicio ? ejercicio - disponible : Moneda();
    return r;
}

}  // namespace vex

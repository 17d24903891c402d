#include "datamodel/AmortizacionDeducida.h"

namespace vex {

double ParteAccesorio(double parteFila, double parteTitular, Moneda porcentajeAccesorio) {
    return porcentajeAccesorio > 0 ? parteTitular * porcentajeAccesorio.d() / 100 : parteFila;
}

Moneda AmortizacionDeLaFila(Moneda porcentajeFila, const AmortizacionBloque& inmueble,
                            const std::array<AmortizacionBloque, 3>& accesorios) {
    const double parteFila = porcentajeFila > 0 ? porcentajeFila.d() / 100 : 1.0;
    Moneda total = inmueble.normal + inmueble.especial;
    for (const AmortizacionBloque& a : accesorios) {
        const Moneda importe = a.normal + a.especial;
        if (!(a.porcentaje > 0)) {
            total += importe;
            continue;
        }
        // The holders together deduct the accessory's part; the row shows it
        // as a part of the property's whole, as its other amounts.
        total += Redondear2(importe.d() * ParteAccesorio(parteFila, 1.0, a.porcentaje) / parteFila);
    }
    return total;
}

}  // namespace vex

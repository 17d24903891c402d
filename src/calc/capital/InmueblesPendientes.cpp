// A return's part of a property's interest and repairs pending from earlier
// years: the years' amounts of the whole row (CalculoPendiente) taken for
// the return's share so that its own lines add up, and the two halves of a
// row of two holders add up to the row.
#include "calc/capital/CapitalInmobiliarioInt.h"

#include <algorithm>

namespace vex::calc::inmuebles {

PendientesInmueble PendientesDelSlot(const PendientesInmueble& fila, double coeficiente, EstadoCalculo::Mitad mitad,
                                     Moneda ingreso) {
    using Mitad = EstadoCalculo::Mitad;
    const bool mitades = mitad != Mitad::Entera;
    // What the pair of halves takes together of a row's amount, as the paired
    // rounding of the halves gives it (EstadoCalculo::RedondearParte).
    const auto delPar = [&](Moneda importe) {
        const double x = importe.d() * coeficiente;
        return Redondear2(mitades ? x + x : x);
    };
    const Moneda ingresoPar = delPar(ingreso);
    const Moneda ingresoPrimera = mitades ? Redondear2(ingreso.d() * coeficiente) : ingresoPar;
    const Moneda ingresoSegunda = ingresoPar - ingresoPrimera;
    // The slot's part of a running total of the row's amounts. The first half
    // takes half of the pair's, rounded, and the second the rest; of what is
    // applied, the first half takes no more than its income and leaves the
    // second no more than its own.
    const auto acumulado = [&](Moneda total, bool aplicado) {
        const Moneda par = delPar(total);
        if (!mitades) return par;
        Moneda primera = Redondear2(par.d() / 2);
        if (aplicado) primera = std::max(std::min(primera, ingresoPrimera), par - ingresoSegunda);
        return mitad == Mitad::Primera ? primera : par - primera;
    };

    // Each amount is the slot's part of the running total up to it less that
    // of the total before it: the applied of 2020 to 2023 first, so that they
    // add up to the part of all that is applied, then what 2020 loses and
    // what 2021 to 2023 leave, so that the pending add up to the part of all
    // that was pending.
    PendientesInmueble s{};
    Moneda total;
    Moneda antes;
    for (std::size_t i = 0; i < fila.aplicado.size(); ++i) {
        total += fila.aplicado[i];
        const Moneda hasta = acumulado(total, true);
        s.aplicado[i] = hasta - antes;
        antes = hasta;
    }
    antes = acumulado(total, false);
    const auto siguiente = [&](Moneda importe) {
        total += importe;
        const Moneda hasta = acumulado(total, false);
        const Moneda parte = hasta - antes;
        antes = hasta;
        return parte;
    };
    s.pendiente[0] = s.aplicado[0] + siguiente(fila.pendiente[0] - fila.aplicado[0]);
    for (std::size_t i = 0; i < fila.resto.size(); ++i) {
        s.resto[i] = siguiente(fila.resto[i]);
        s.pendiente[i + 1] = s.aplicado[i + 1] + s.resto[i];
    }
    return s;
}

}  // namespace vex::calc::inmuebles

// AmortizacionDeducida: the part of a let property's amortisation that its
// row deducts. The amortisation window works out each block (the building,
// and up to three accessory properties let with it) on the whole of it; a
// return deducts of each the part whose cost its holder bore (art. 14.2.a
// RIRPF: the 3 % falls on the "coste de adquisición satisfecho"): of the
// building her share of the row, of an accessory with a «% Renta» of its own
// her share of the accessory. The real-estate screen's «Amortización
// inmuebles» and the calculation both take it from here.
#pragma once

#include "base/Moneda.h"

#include <array>

namespace vex {

// The share of an accessory's amortisation that a return takes: its share
// of the row's holders (`parteTitular`) times the accessory's «% Renta»
// (`porcentajeAccesorio`) when above 0, else its share of the row's property
// (`parteFila`, the row's «% Renta» applied).
double ParteAccesorio(double parteFila, double parteTitular, Moneda porcentajeAccesorio);

// A block's normal and special amortisation as the window worked them out,
// and for an accessory its «% Renta» (0: the row's).
struct AmortizacionBloque {
    Moneda normal;
    Moneda especial;
    Moneda porcentaje;
};

// «Amortización inmuebles» of a row whose «% Renta» is `porcentajeFila` (the
// whole property when 0): the building's amounts, and each accessory's in
// proportion to the row's «% Renta», each rounded to cents, so that the
// row's «% Renta» of it is what the row's returns deduct, as of every other
// amount of the row.
Moneda AmortizacionDeLaFila(Moneda porcentajeFila, const AmortizacionBloque& inmueble,
                            const std::array<AmortizacionBloque, 3>& accesorios);

}  // namespace vex

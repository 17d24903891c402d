// PendientesInmueble: the interest and repair expenses of a let property
// that earlier years' income could not take, which art. 23.1.a LIRPF lets
// deduct in the following four years, applied oldest first against the
// year's income, and this year's interest and repairs beyond what is left
// (the real-estate screen's rows «Ejercicio 2020» to «Ejercicio 2024»).
// The screen, the writers of rows that pass no screen (the carry-over, the
// import of exchange files) and the calculation all work them out here from
// the row's kind, income, pending amounts, interest and repairs, so that a
// row reads the same whoever wrote it.
#pragma once

#include "base/Moneda.h"

#include <QString>

#include <array>

namespace vex {

// The rows «Ejercicio 2020» to «Ejercicio 2023», oldest first: their columns
// of what was still pending at the start of the year, applied this year and
// left for later years (the oldest row leaves nothing: its four years end).
inline constexpr std::array<const char*, 4> kColumnasPendiente = {"Pendiente2019", "Pendiente2020", "Pendiente2021",
                                                                  "Pendiente2022"};
inline constexpr std::array<const char*, 4> kColumnasAplicado = {"Aplicado2019", "Aplicado2020", "Aplicado2021",
                                                                 "Aplicado2022"};
inline constexpr std::array<const char*, 3> kColumnasResto = {"Resto2020", "Resto2021", "Resto2022"};
// The row «Ejercicio 2024»: this year's excess, carried to later years.
inline constexpr char kColumnaPendienteEjercicio[] = "PendienteEjercicio";

struct PendientesInmueble {
    std::array<Moneda, 4> pendiente;  // kColumnasPendiente as taken: one below 0 is 0
    std::array<Moneda, 4> aplicado;   // kColumnasAplicado
    std::array<Moneda, 3> resto;      // kColumnasResto
    Moneda pendienteEjercicio;        // kColumnaPendienteEjercicio
};

// The application of `pendiente` (kColumnasPendiente) against `ingreso`,
// then the part of `intereses` + `reparaciones` that the income left does
// not cover. The income pays pending amounts only for a kind whose rent the
// return takes (IngresoPagaPendientes): another applies none and leaves
// each year whole. A kind that does not deduct interest and repairs
// (DeduceInteresesYReparaciones) leaves nothing of its year for later years.
// A pending amount below 0 (a row no screen wrote) is none: it is nothing to
// apply and makes no room for the others.
PendientesInmueble CalculoPendiente(const QString& tipoInmueble, Moneda ingreso, const std::array<Moneda, 4>& pendiente,
                                    Moneda intereses, Moneda reparaciones);

}  // namespace vex

// The taxpayers of the benchmark: a data folder filled with generated codes,
// written through the data-access layer as the entry screens store them (a
// new row gets its blanks and zeros, then the screen's first values, then
// what was "typed"). The same count and seed always give the same rows.
//
// Each kind of taxpayer is a list of rows; each row comes from a maker of
// one category table. A category the calculation starts to read is one more
// maker in the table of Generador.cpp and rows of it in the kinds that have it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vex::bench {

enum class Mezcla {
    Todos,      // single employees, pensioners, couples filing jointly, single parents...
    Empleados,  // only single employees with one employment row
    // Households with the incomes that a return adds up person by person:
    // movable capital of both bases (bonified interest too, whose retention
    // not withheld the quota deducts), rented properties of one spouse or of
    // both (a third amortised, of values whose halves round apart), a
    // couple's flat held partly in usufruct, pension schemes
    // (general ones and of persons with a disability),
    // children with a return of their own; a third each with the taxation
    // unset, joint and individual.
    Rentas,
};

struct Generados {
    QStringList codigos;           // in the order they were made
    QString primerEmpleado;        // a single employee, for the one-code run
};

// Adds `cuantos` taxpayers to the databases of `carpetaDatos` (made by
// "vexcli init"). Throws db::ErrorBD or std::runtime_error.
Generados generar(const QString& carpetaDatos, int cuantos, std::uint64_t semilla, Mezcla mezcla);

}  // namespace vex::bench

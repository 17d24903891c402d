// Amortizacion: the year's normal amortisation of one block of a let
// property (the building, or one of the up to three accessory properties let
// with it), from the values of the block.
//
// 3 % of a base: the building's share of the acquisition cost plus the
// improvements, never below the cadastral value of the building; prorated by
// the rental days out of 366 and never above the base before that floor. The
// building also earns, on top, 3 % of the improvements made during the year
// for the days they stood.
#pragma once

#include "base/Moneda.h"

#include <QDate>
#include <QString>

namespace vex {

// The four blocks, numbered as the amortisation window numbers them (the
// field of each block's normal amortisation).
enum class BloqueAmortizacion { Inmueble = 10, Accesorio1 = 23, Accesorio2 = 63, Accesorio3 = 89 };

struct DatosAmortizacion {
    Moneda adquisicion;        // acquisition amount
    Moneda gastos;             // acquisition expenses and taxes
    Moneda mejorasAnteriores;  // improvements of earlier years
    Moneda mejorasEjercicio;   // improvements of 2024 (total)
    Moneda catastral;          // cadastral value
    Moneda comprobado;         // building only: the value established by the administration
    Moneda construccion;       // cadastral value of the building
    int dias = 0;              // rental days (over 366: no proration)
    // Building only: the first two dated improvements of 2024.
    QDate fechaMejora1;
    double mejora1 = 0;
    QDate fechaMejora2;
    double mejora2 = 0;
    // Accessories: the block is not amortised here (accessory 1 held in
    // usufruct, accessories 2 and 3 with a special amortisation).
    bool omitido = false;
};

struct ResultadoAmortizacion {
    double cuota = 0;   // the building's share of the cost, to four decimals
    Moneda base;        // the amortisation base
    Moneda normal;      // the normal amortisation shown: the amount plus the improvement terms
    Moneda importe;     // the amount answered, without the improvement terms
};

// The amortisation of `bloque` from its values.
ResultadoAmortizacion CalcularAmortizacion(BloqueAmortizacion bloque, const DatosAmortizacion& datos);

// Whether a property of type `codigo` (the first two characters of the
// stored TipoInmueble, "VA") is amortised at all: only a kind let, whole,
// in part or to a relative (EsTipoArrendado), is.
bool TipoAmortizable(const QString& codigo);

}  // namespace vex

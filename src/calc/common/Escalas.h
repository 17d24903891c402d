// Tax scales of the year: the state scale, the regional scale of each
// community and the wealth-tax scale, loaded for a community before the quotas
// of every return slot, and the bracket lookup that the quota stage uses.
// A load writes only the rows of its community; rows below keep what an
// earlier load left, which no lookup of an amount of 0 or more ever reaches.
//
// Nothing in the program calls TipoMedioEscala yet: it is reached by its tests only.
#pragma once

#include "calc/common/Comunidad.h"
#include "calc/common/Tablas.h"
#include "base/Moneda.h"

#include <QString>

#include <optional>

namespace vex::calc {

struct EstadoCalculo;

// One bracket: lower limit, quota at the limit, marginal rate in percent.
struct TramoEscala {
    Moneda Base;
    Moneda Cuota;
    Moneda Tipo;
};

// Wealth-tax bracket (double precision, rate as a fraction).
struct TramoPatrimonio {
    double Base = 0;
    double Cuota = 0;
    double Tipo = 0;
};

struct Escalas {
    Lista<TramoEscala, 13> EscalaEstatal;       // rows 1..12, highest bracket first
    Lista<TramoEscala, 13> EscalaAutonomica;    // rows 1..12
    Lista<TramoPatrimonio, 10> EscalaPatrimonio;  // rows 1..9
};

// Loads the three scales: the regional one of `comunidad` and the wealth
// scale of `comunidadPatrimonio` (EstadoCalculo::ComunidadPatrimonio).
void CargarEscalas(Escalas& escalas, Comunidad comunidad, Comunidad comunidadPatrimonio);

// The bracket of the amount in the state scale (clase "E") or the regional
// one (any other text): the first of rows 1..11 whose base is not above it.
// Nothing for a negative amount.
std::optional<TramoEscala> BuscarTramoEscala(const Escalas& escalas, const QString& clase, Moneda importe);

// The same, writing base, quota at base and rate into the given boxes of the
// slot; a negative amount leaves the boxes as they were.
void BuscarTramoEscala(const Escalas& escalas, EstadoCalculo& estado, const QString& clase, int slot,
                       Moneda importe, int casillaBase, int casillaCuota, int casillaTipo);

// Quota of the amount: quota at base + Redondear2((amount - base) x rate / 100);
// 0 when the amount finds no bracket.
Moneda CuotaTramo(const TramoEscala& tramo, Moneda importe);

// Average rate of the amount under a scale, single precision, cut to four
// decimals; 0 for an amount of 0 or less.
Moneda TipoMedioEscala(const Escalas& escalas, const QString& clase, Moneda importe);

}  // namespace vex::calc

// BloqueCasillas: the box block of a stored return (the column Cantidad of
// Resultados): little-endian 64-bit amounts times 10000, box n at byte 8 n.
// This year's returns hold boxes 0 to 3800; last year's program stored 0 to
// 3400.
#pragma once

#include "base/Moneda.h"

#include <QByteArray>

#include <vector>

namespace vex {

inline constexpr int CasillasBloque = 3801;          // boxes 0..3800 of this year's returns
inline constexpr int CasillasBloqueAnterior = 3401;  // boxes 0..3400 of last year's

using Casillas = std::vector<Moneda>;  // a decoded block, box n at [n]

// A block of `numero` boxes read from the start of `bloque`. The block of
// this year's returns must have exactly 3801 boxes and last year's at least
// 3401: a shorter (or, this year, longer) block is damaged and throws, so
// that no box is read past what is stored nor shown as a zero it is not.
Casillas DecodificarBloque(const QByteArray& bloque, int numero, bool exacto = true);

}  // namespace vex

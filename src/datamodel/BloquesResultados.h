// BloquesResultados: the stored returns read back. A return is kept in
// `Resultados` as a block of little-endian 64-bit amounts (ten-thousandths),
// box n at byte 8 n: this year's program stores boxes 0 to 3800, last year's
// stored boxes 0 to 3400 in the same way, in its own results database.
#pragma once

#include "base/Moneda.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vex {

inline constexpr int CasillasBloque = 3801;          // boxes 0..3800 of this year's returns
inline constexpr int CasillasBloqueAnterior = 3401;  // boxes 0..3400 of last year's

using Casillas = std::vector<Moneda>;  // a decoded block, box n at [n]

// A block of `numero` boxes read from the start of `bloque`. The block of
// this year's returns must have exactly 3801 boxes and last year's at least
// 3401: a shorter (or, this year, longer) block is damaged and throws, so
// that no box is read past what is stored nor taken as a zero it is not.
Casillas DecodificarBloque(const QByteArray& bloque, int numero, bool exacto = true);

// Last year's temporary results database, QDVTEMP24.MDB, in `carpeta` (the
// name compared without regard to letter case, as last year's program wrote
// it in its own); "" when it is not there.
QString FicheroEjercicioAnterior(const QString& carpeta);

}  // namespace vex

// Blocks of boxes as the calculation stores them, for the tests of the
// results: little-endian 64-bit amounts times 10000, box n at byte 8 n.
#pragma once

#include "base/Moneda.h"

#include <QByteArray>
#include <QtEndian>

#include <map>

namespace vex::prueba {

// `numero` boxes, all 0 except those given.
inline QByteArray bloque(int numero, const std::map<int, Moneda>& casillas = {}) {
    QByteArray b(numero * 8, '\0');
    for (const auto& [n, v] : casillas) qToLittleEndian<qint64>(v.raw(), b.data() + n * 8);
    return b;
}

// `numero` boxes, box n holding the amount n: every sum of boxes is then the
// sum of their numbers.
inline QByteArray bloqueNumerado(int numero) {
    QByteArray b(numero * 8, '\0');
    for (int n = 0; n < numero; ++n) qToLittleEndian<qint64>(Moneda(n).raw(), b.data() + n * 8);
    return b;
}

}  // namespace vex::prueba

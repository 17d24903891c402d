#include "calc/common/Comunidad.h"

#include <QString>

namespace vex::calc {

Comunidad ComunidadDeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    int n = 0;
    int i = 0;
    // Digits beyond the ninth are dropped, so that no text overflows the number.
    while (i < t.size() && t[i].isDigit() && n < 100000000) n = n * 10 + t[i++].digitValue();
    return ComunidadDeNumero(n);
}

}  // namespace vex::calc

#include "datamodel/BloqueCasillas.h"

#include <QString>
#include <QtEndian>

#include <stdexcept>

namespace vex {

Casillas DecodificarBloque(const QByteArray& bloque, int numero, bool exacto) {
    const qsizetype bytes = static_cast<qsizetype>(numero) * 8;
    if (bloque.size() < bytes || (exacto && bloque.size() != bytes))
        throw std::runtime_error(QStringLiteral("El bloque de casillas guardado tiene %1 bytes en lugar de %2: la "
                                                "declaración está dañada. Vuelva a calcular.")
                                     .arg(bloque.size())
                                     .arg(bytes)
                                     .toStdString());
    Casillas c;
    c.reserve(static_cast<std::size_t>(numero));
    for (int n = 0; n < numero; ++n)
        c.push_back(Moneda::desdeRaw(qFromLittleEndian<qint64>(bloque.constData() + static_cast<qsizetype>(n) * 8)));
    return c;
}

}  // namespace vex

#include "datamodel/BloquesResultados.h"

#include <QDir>
#include <QtEndian>

#include <stdexcept>

namespace vex {

namespace {
const QString kNombreAnterior = QStringLiteral("QDVTEMP24.MDB");
}  // namespace

Casillas DecodificarBloque(const QByteArray& bloque, int numero, bool exacto) {
    const qsizetype bytes = static_cast<qsizetype>(numero) * 8;
    if (bloque.size() < bytes || (exacto && bloque.size() != bytes))
        throw std::runtime_error(
            QStringLiteral("El bloque de casillas guardado tiene %1 bytes en lugar de %2: la declaración está dañada. "
                           "Vuelva a calcular.")
                .arg(bloque.size())
                .arg(bytes)
                .toStdString());
    Casillas c;
    c.reserve(static_cast<std::size_t>(numero));
    for (int n = 0; n < numero; ++n)
        c.push_back(Moneda::desdeRaw(qFromLittleEndian<qint64>(bloque.constData() + static_cast<qsizetype>(n) * 8)));
    return c;
}

QString FicheroEjercicioAnterior(const QString& carpeta) {
    if (carpeta.isEmpty()) return {};
    const QDir dir(carpeta);
    if (dir.exists(kNombreAnterior)) return dir.filePath(kNombreAnterior);
    for (const QString& f : dir.entryList(QDir::Files))
        if (f.toUpper() == kNombreAnterior) return dir.filePath(f);
    return {};
}

}  // namespace vex

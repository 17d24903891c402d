#include "calc/common/ImporteFila.h"

#include "base/FormatoEs.h"
#include "calc/common/ErrorCalculo.h"
#include "calc/common/Fila.h"

namespace vex::calc {

Moneda ImporteFila(const Fila& fila, const QString& tabla, const QString& columna) {
    const QVariant v = fila.valor(columna);
    if (v.metaType().id() != QMetaType::QString) return fila.moneda(columna);
    const QString texto = v.toString();
    if (texto.trimmed().isEmpty()) return Moneda();
    Moneda m;
    if (leerMoneda(texto, &m)) return m;
    throw ErrorCalculo(QStringLiteral("La columna %1 de la tabla %2 (Contador %3) tiene «%4», que no es un importe.")
                           .arg(columna, tabla, fila.texto(QStringLiteral("Contador")), texto));
}

}  // namespace vex::calc

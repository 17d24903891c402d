#include "calc/common/ImporteFila.h"

#include "base/FormatoEs.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/common/Fila.h"

namespace vex::calc {

Moneda ImporteFila(const Fila& fila, const QString& tabla, const QString& columna, const QString& dato) {
    // The usual case: the amount as the database keeps it.
    if (const std::optional<Moneda> m = fila.monedaAlmacenada(columna)) return *m;
    QVariant v;
    try {
        v = fila.valor(columna);
    } catch (const FueraDeRango&) {
        // A text amount beyond the range: the row's own reader names it.
        return fila.moneda(columna);
    }
    if (v.metaType().id() != QMetaType::QString) return fila.moneda(columna);
    const QString texto = v.toString();
    if (texto.trimmed().isEmpty()) return Moneda();
    Moneda m;
    try {
        if (leerMoneda(texto, &m)) return m;
    } catch (const FueraDeRango&) {
        DetenerCodigo(QStringLiteral("El %1 de la columna «%2» (%3) está fuera del intervalo que admite el "
                                     "programa.")
                          .arg(dato, columna, texto));
    }
    DetenerPorColumna(fila, tabla, columna, QStringLiteral("tiene «%1», que no es un %2").arg(texto, dato));
}

}  // namespace vex::calc

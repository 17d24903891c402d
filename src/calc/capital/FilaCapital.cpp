#include "calc/capital/FilaCapitalInt.h"

#include "calc/common/ParadasCalculo.h"
#include "base/FormatoEs.h"

namespace vex::calc::capital {

QString registro(const QString& tabla, const Fila& fila) {
    return QStringLiteral("%1, registro %2").arg(tabla).arg(fila.entero(QStringLiteral("Contador")));
}

Moneda importe(const Fila& fila, const QString& columna, const QString& tabla) {
    const QVariant v = fila.valor(columna);
    if (v.metaType().id() != QMetaType::QString) return fila.moneda(columna);
    const QString t = v.toString().trimmed();
    Moneda m;
    if (t.isEmpty() || leerMoneda(t, &m)) return m;
    DetenerCodigo(QStringLiteral("El importe «%1» de la columna %2 no se puede leer (%3).")
                      .arg(t, columna, registro(tabla, fila)));
}

QString letraTitular(const Fila& fila, const QString& columna) {
    const QString l = fila.texto(columna).trimmed().left(1);
    return l.isEmpty() ? QStringLiteral(".") : l;
}

bool titularConocido(const QString& letra) {
    if (letra == QLatin1String("D") || letra == QLatin1String("C") || letra == QLatin1String(".")) return true;
    return letra.size() == 1 && letra[0] >= QLatin1Char('1') && letra[0] <= QLatin1Char('9');
}

}  // namespace vex::calc::capital

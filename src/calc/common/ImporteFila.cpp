#include "calc/common/ImporteFila.h"

#include "base/FormatoEs.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/common/Fila.h"
#include "datamodel/ImportesFueraDeRango.h"
#include "db/FilaLeida.h"

namespace vex::calc {

namespace {

// The text a column holds as it is stored; "" when it holds no text.
QString textoGuardado(const Fila& fila, const QString& columna) {
    const db::FilaLeida& leida = fila.leida();
    const int i = leida.posicion(columna);
    if (i < 0) return {};
    const db::FilaLeida::Almacenado a = leida.almacenado(i);
    return a.clase == db::FilaLeida::Almacenado::Clase::Texto ? QString::fromUtf8(a.bytes) : QString();
}

}  // namespace

Moneda ImporteFila(const Fila& fila, const QString& tabla, const QString& columna, const QString& dato) {
    // The usual case: the amount as the database keeps it.
    if (const std::optional<Moneda> m = fila.monedaAlmacenada(columna)) return *m;
    const auto escribirDeNuevo = [&] { return EscribirDeNuevo(dato); };
    const auto fuera = [&](const QString& texto) {
        DetenerPorColumna(fila, tabla, columna, ProblemaFueraDeRango(dato, {texto, true}), escribirDeNuevo());
    };
    QVariant v;
    try {
        v = fila.valor(columna);
    } catch (const FueraDeRango&) {
        // A text amount beyond the range, shown as stored.
        fuera(textoGuardado(fila, columna));
    }
    if (v.metaType().id() != QMetaType::QString) return fila.moneda(columna);
    const QString texto = v.toString();
    if (texto.trimmed().isEmpty()) return Moneda();
    Moneda m;
    try {
        if (leerMoneda(texto, &m)) return m;
    } catch (const FueraDeRango&) {
        fuera(texto);
    }
    DetenerPorColumna(fila, tabla, columna, ProblemaNoEsImporte(texto, dato), escribirDeNuevo());
}

}  // namespace vex::calc

/*
 * Reads amounts and holders from a row for the capital and deduction code. Amounts come back as
 * Moneda or stop the calculation, and holders are reduced to a PersonaFila by their first letter,
 * from which a pair of recipients is classified.
 */
#include "calc/capital/FilaCapitalInt.h"

#include "calc/common/ParadasCalculo.h"
#include "base/FormatoEs.h"
#include "datamodel/ImportesFueraDeRango.h"

namespace vex::calc::capital {

Moneda importe(const Fila& fila, const QString& columna, const QString& tabla) {
    const QVariant v = fila.valor(columna);
    // Only text needs parsing here; a value of another type is left to the row's own conversion.
    if (v.metaType().id() != QMetaType::QString) return fila.moneda(columna);
    const QString t = v.toString().trimmed();
    Moneda m;
    // Blank text leaves m at its initial zero, so an empty column is no error.
    if (t.isEmpty() || leerMoneda(t, &m)) return m;
    const QString dato = QStringLiteral("importe");
    DetenerPorColumna(fila, tabla, columna, ProblemaNoEsImporte(t, dato), EscribirDeNuevo(dato));
}

PersonaFila titularFila(const Fila& fila, const QString& columna) {
    return titularDeTexto(fila.texto(columna));
}

// Only the first character after trimming counts, and "." means no holder.
PersonaFila titularDeTexto(const QString& texto) {
    const QString l = texto.trimmed().left(1);
    return l == QLatin1String(".") ? PersonaFila() : PersonaFila::deLetra(l);
}

Titulares titularesFila(const Fila& fila) {
    return {titularFila(fila, QStringLiteral("Perceptor1")), titularFila(fila, QStringLiteral("Perceptor2"))};
}

Titulares::Par Titulares::par() const {
    // Two blanks count as both spouses, just as naming both does in either order.
    if (primero.vacia() && segundo.vacia()) return Par::Ambos;
    if ((primero == Persona::Declarante && segundo == Persona::Conyuge) ||
        (primero == Persona::Conyuge && segundo == Persona::Declarante))
        return Par::Ambos;
    // True when exactly one is named. The same holder named twice does not pass, and ends as Otro.
    if (primero.vacia() != segundo.vacia()) {
        const PersonaFila& solo = primero.vacia() ? segundo : primero;
        if (solo == Persona::Declarante) return Par::Declarante;
        if (solo == Persona::Conyuge) return Par::Conyuge;
    }
    return Par::Otro;
}

}  // namespace vex::calc::capital

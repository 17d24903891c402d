#include "calc/common/BaseIrregular.h"

#include "base/FormatoEs.h"
#include "calc/common/ParadasCalculo.h"

#include <algorithm>

namespace vex::calc {

std::optional<Moneda> BaseIrregularCompartida::repartir(Moneda base, const LeyIrregular& ley) {
    suma_ += base;
    if (pasadas_ < 2 || !(anterior_ > ley.maxima)) return std::nullopt;
    // What the rows so far take of the whole, less what the earlier ones
    // took: each row's part rounded, and the last one's closing the sum.
    const Moneda hasta = Redondear2(Redondear2(ley.maxima * ley.tasa) * (suma_ / anterior_));
    const Moneda parte = hasta - repartida_;
    repartida_ = hasta;
    return parte;
}

BaseIrregularCompartida::Reduccion BaseIrregularCompartida::reducir(Moneda base, Moneda reduccion,
                                                                    const LeyIrregular& ley) {
    if (const std::optional<Moneda> parte = repartir(base, ley))
        return *parte < reduccion ? Reduccion{*parte, true} : Reduccion{reduccion, false};
    reduccion = minimo(reduccion, noNegativo(Redondear2(ley.maxima * ley.tasa) - repartida_));
    repartida_ += reduccion;
    return {reduccion, false};
}

Moneda BaseIrregularCompartida::dentroDelMaximo(Moneda base, const LeyIrregular& ley) {
    if (base < 0) {
        const Moneda devuelta = std::min(excedida_, -base);
        excedida_ -= devuelta;
        base += devuelta;
    } else {
        const Moneda queda = noNegativo(ley.maxima - tomada_);
        if (base > queda) {
            excedida_ += base - queda;
            base = queda;
        }
    }
    tomada_ += base;
    return base;
}

void AvisarReduccionRepartida(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& columna,
                              const LeyIrregular& ley, Moneda pedida, Moneda concedida) {
    AvisarPorColumna(e, fila, tabla, columna,
                     QStringLiteral("(%1): los rendimientos irregulares %2 de la declaración pasan de %3 anuales, cuya "
                                    "reducción del %4 % se reparte entre ellos en proporción (art. %5 de la Ley "
                                    "35/2006): se han reducido %6.")
                         .arg(formatearImporte(pedida, 2), QString::fromUtf8(ley.rendimientos),
                              formatearImporte(ley.maxima, 2), QString::number(ley.tasa * 100),
                              QString::fromUtf8(ley.articulo), formatearImporte(concedida, 2)));
}

}  // namespace vex::calc

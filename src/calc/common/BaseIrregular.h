// The reductions of irregular income that a return's rows of one kind share
// (arts. 18.2, 23.3, 26.2 and 32.1 LIRPF): at most a maximum of those yields
// a year is reduced, and above it "la reducción máxima se distribuirá
// proporcionalmente" among them. One class keeps the rows of each kind of a
// return, and one warning tells the adviser, in the same words for every
// kind, when a row's reduction was lowered to its part.
#pragma once

#include "base/Moneda.h"

#include <QString>

#include <optional>

namespace vex::calc {

class Fila;
struct EstadoCalculo;

// One kind's law: its rate on at most `maxima` of the year's irregular
// yields, and how a warning names them: "los rendimientos irregulares
// <rendimientos>" of art. <articulo> of the law.
struct LeyIrregular {
    Moneda maxima;
    double tasa = 0;
    const char* rendimientos = "";
    const char* articulo = "";
};

// The rows are reduced one by one, so each pass of a code keeps what its
// rows added up for the next pass (every code has more than one, the stored
// results are the last one's), whose rows know the whole beforehand.
class BaseIrregularCompartida {
public:
    void nuevoCodigo() { *this = BaseIrregularCompartida{}; }
    void nuevaPasada() {
        if (pasadas_++ > 0) anterior_ = suma_;
        suma_ = Moneda();
        repartida_ = Moneda();
        tomada_ = Moneda();
        excedida_ = Moneda();
    }
    // Adds a row's `base`. When the previous pass found the whole above the
    // maximum, the row's part of the most the year reduces, in proportion to
    // its base, rounded so that the parts of the pass add up to it; nothing
    // otherwise (the first pass, or a whole within the maximum), when the
    // caller reduces the row by itself (reducir, dentroDelMaximo).
    std::optional<Moneda> repartir(Moneda base, const LeyIrregular& ley);
    // The reduction of a row that typed `reduccion` of its `base`: its part
    // where the rows are shared out (repartir), never above `reduccion`;
    // else `reduccion` within what the pass's earlier rows left of the most
    // the year reduces.
    struct Reduccion {
        Moneda importe;
        bool repartida = false;  // the row's part lowered it
    };
    Reduccion reducir(Moneda base, Moneda reduccion, const LeyIrregular& ley);
    // Where the rows are not shared out, the part of a row's `base` that the
    // year's maximum takes when the reduction is the rate of the base itself:
    // the year's base is the algebraic sum of the rows', positive and
    // negative (art. 23.3 LIRPF), the first rows taking theirs whole, and a
    // negative base first gives back the positive base that earlier rows
    // left out above the maximum, so that the order of the rows does not
    // matter (400000 and -100000 take 300000 either way).
    Moneda dentroDelMaximo(Moneda base, const LeyIrregular& ley);

private:
    int pasadas_ = 0;
    Moneda anterior_;   // the previous pass's sum of the bases
    Moneda suma_;       // this pass's, so far
    Moneda repartida_;  // the reductions this pass has given so far
    Moneda tomada_;     // the bases dentroDelMaximo has taken so far
    Moneda excedida_;   // and the positive part it left out above the maximum
};

// "ATENCIÓN - En <the row>, <the field> (<pedida>): los rendimientos
// irregulares <kind> de la declaración pasan de <maximum> anuales, cuya
// reducción del <rate> % se reparte entre ellos en proporción (art. <article>
// de la Ley 35/2006): se han reducido <concedida>."
void AvisarReduccionRepartida(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& columna,
                              const LeyIrregular& ley, Moneda pedida, Moneda concedida);

}  // namespace vex::calc

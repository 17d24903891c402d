// The deductions for tax paid abroad, each within the tax that this return
// levies on the income it relates to at the average rate of its base; and
// the result of a complementary or rectifying return against the amounts of
// the return it completes or replaces.
#include "calc/run/CalculoInt.h"
#include "calc/run/EtapasLiquidacionInt.h"
#include "calc/run/LiquidacionInt.h"

#include <cmath>

namespace vex::calc {

namespace {

// The longest number at the start of the text (digits and one point).
double numeroInicial(const QString& texto) {
    int fin = 0;
    bool punto = false;
    while (fin < texto.size() && (texto.at(fin).isDigit() || (texto.at(fin) == u'.' && !punto))) {
        if (texto.at(fin) == u'.') punto = true;
        ++fin;
    }
    return texto.left(fin).toDouble();
}

}  // namespace

Moneda CortarTipo(double tipo, bool simple) {
    // Below one ten-thousandth the four decimals are 0 (and the text of so
    // small a number would carry an exponent).
    if (!(tipo * 10000.0 >= 1.0)) return Moneda();
    if (simple) return TipoT4S(tipo);
    const QString texto = QString::number(tipo * 10000.0, 'g', 15);
    return Moneda(std::trunc(numeroInicial(texto.left(4))) / 10000.0);
}

void LimiteTipoMedio(EstadoCalculo& e, int slot) {
    auto c = [&](int n) -> Moneda& { return e.Casillas(n, slot); };
    auto suma = [&](std::initializer_list<int> cs) {
        Moneda s;
        for (int n : cs) s += c(n);
        return s;
    };
    const Moneda cuotas = c(43) + c(48);
    const Moneda liquidas = c(44) + c(46);
    // A base of 0 has no average rate: the items of that base deduct nothing.
    Moneda general;
    Moneda ahorro;
    if (c(32) > 0 && cuotas > 0) general = CortarTipo(Redondear2((c(705) + c(706)) * liquidas / cuotas) / c(32), true);
    if (c(38) > 0 && cuotas > 0) ahorro = CortarTipo(Redondear2((c(37) + c(36)) / cuotas * liquidas) / c(38), false);
    // Each item deducts the smaller of its tax and what this return levies on
    // it (never less than nothing).
    auto deducir = [&](int impuesto, Moneda importe) { c(85) += noNegativo(minimo(c(impuesto), importe)); };

    struct Partida {
        int impuesto;
        int rendimiento;
    };
    const bool generales = c(125) > 0 && c(32) > 0 && cuotas > 0 && c(2068) > 0;

    // Employment income.
    for (const Partida& p : {Partida{2064, 2065}, Partida{3033, 3031}}) {
        if (!generales || !(c(p.impuesto) > 0) || !(c(p.rendimiento) > 0) || !(c(3) > 0)) continue;
        const Moneda neto = Redondear2(c(p.rendimiento) * c(5) / c(3));
        const Moneda parte = Redondear2(c(32) * neto / c(2068));
        deducir(p.impuesto, Redondear2(parte * general));
    }
    // Other income of the general base.
    for (const Partida& p : {Partida{2064, 2850}, Partida{3033, 3032}}) {
        if (!generales || !(c(p.impuesto) > 0) || !(c(p.rendimiento) > 0)) continue;
        if (c(2068) < c(p.rendimiento)) c(p.rendimiento) = c(2068);
        const Moneda parte = Redondear2(c(32) * Redondear2(c(p.rendimiento)) / c(2068));
        deducir(p.impuesto, Redondear2(parte * general));
    }

    // Savings base: the yields and gains left after the compensations.
    const Moneda rendimientos = c(700) - suma({1808, 1820, 351, 424, 1806, 1744, 1828, 350, 1807});
    const Moneda ganancias = c(31) - suma({1504, 1819, 352, 245, 1803, 1512, 1827, 349, 1804});
    Moneda brutos;
    if (c(700) > 0) {
        brutos = c(700);
        for (int n : {112, 120})
            if (c(n) < 0) brutos -= c(n);
        if (c(111) - c(117) < 0) brutos += c(117) - c(111);
        for (int n : {106, 113, 114, 115, 489, 159})
            if (c(n) < 0) brutos -= c(n);
    }
    struct GrupoAhorro {
        int mobiliario;
        int ganancias;
        int impuesto;
    };
    for (const GrupoAhorro& g : {GrupoAhorro{2116, 2067, 2066}, GrupoAhorro{3034, 3035, 3036}}) {
        if (!(c(38) > 0) || !(cuotas > 0) || !(c(g.ganancias) + c(g.mobiliario) > 0) || !(c(2069) + c(2114) > 0))
            continue;
        if (c(g.mobiliario) > 0 && c(2114) > 0) {
            Moneda v = rendimientos;
            if (c(700) > 0) v = Redondear2(c(g.mobiliario) * rendimientos / brutos);
            if (c(g.mobiliario) < v) v = Redondear2(v / c(2114) * c(g.mobiliario));
            deducir(g.impuesto, Redondear2(ahorro * v));
        }
        if (c(2069) > 0 && c(g.ganancias) > 0)
            deducir(g.impuesto, Redondear2(ahorro * Redondear2(ganancias / c(2069) * c(g.ganancias))));
    }
}

const std::array<int, 15>& CasillasCausasComplementaria() {
    static const std::array<int, 15> causas = {432,  488,  CasillaComplementariaCambioResidencia,
                                               553,  559,  560,  660,  1850, 1851, 1852, 1857, 1866, 2313, 2314, 2315};
    return causas;
}

void CalcularResultadoDeclaracion(EstadoCalculo& e, int slot, Modalidad modalidad) {
    // Under joint taxation only the joint return carries these amounts.
    if (modalidad == Modalidad::Conjunta && slot != 0) return;
    auto c = [&](int n) -> Moneda& { return e.Casillas(n, slot); };

    if (c(3559) != 1) {
        // Complementary return.
        if (c(98) - c(2481) + c(2482) < 0 && c(2016) > 0) c(1604) = 1;
        if (c(2481) + c(2015) + c(2482) + c(2016) > 0) {
            if (c(2481) > 0) {
                if (c(98) > 0) {
                    if (c(98) < c(2481)) {
                        c(168) = c(2015);
                        c(3131) = 1;
                        if (c(98) < c(2015)) c(1871) = c(2015) - c(98);
                    } else {
                        c(168) = c(2481);
                    }
                } else {
                    c(168) = c(2015);
                    if (c(98) < c(2015)) c(1871) = c(2015);
                    if (c(2015) != c(2481)) c(1604) = 1;
                }
            } else {
                c(1204) = c(2482);
            }
        }
    } else if (c(3560) > 0) {
        // From joint to individual taxation.
        if (c(3563) > 0) c(1604) = 1;
        c(168) = c(3561) - c(3562) < 0 ? Moneda() : c(3562);
        c(1204) = c(3564);
        if (c(98) < c(3562)) c(1871) = c(3562);
    } else {
        // From individual to joint taxation: both earlier returns.
        if (c(3568) > 0 || c(3573) > 0) c(1604) = 1;
        const Moneda pagado = c(3567) + c(3572);
        c(168) = c(3566) + c(3567) + c(3571) + c(3572) < 0 ? Moneda() : pagado;
        c(1204) = c(3569) + c(3574);
        if (c(98) < pagado) c(1871) = pagado;
    }

    c(171) = c(98) - c(168) + c(1204);
    Moneda causas;
    for (int n : CasillasCausasComplementaria())
        if (n != 2315) causas += c(n);
    if (causas.esCero() && c(3559).esCero()) c(3131) = 1;
    if ((c(168) >= 0 && c(98) < c(2481) && c(2481) > 0) || (c(1204) > 0 && c(171) < 0))
        for (int n : CasillasCausasComplementaria()) c(n) = Moneda();
}

}  // namespace vex::calc

// Liquidation, quota stage: the state and regional scales over the general
// base and the personal and family minimum, the savings scale in halves, the
// total quotas and the wealth-tax marks.
#include "calc/common/ImportesEjercicio.h"
#include "calc/run/LiquidacionInt.h"

#include <cmath>

namespace vex::calc {

namespace {

// Truncates toward zero, so a negative product moves up: -1564.9 gives -0.1564.
Moneda cuartoDecimal(double producto) { return Moneda(std::trunc(producto) / 10000.0); }

// The longest number at the start of the text (sign, digits, one point), as
// reading a number back from a text does; 0 when there is none.
double leerNumero(const QString& texto) {
    int fin = 0;
    bool punto = false;
    while (fin < texto.size()) {
        const QChar ch = texto.at(fin);
        if (ch.isDigit() || (fin == 0 && (ch == u'-' || ch == u'+'))) {
            ++fin;
        } else if (ch == u'.' && !punto) {
            punto = true;
            ++fin;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = texto.left(fin).toDouble(&ok);
    // A lone sign, a lone point or an empty prefix fails the conversion and ends up here as 0.
    return ok ? v : 0.0;
}

}  // namespace

Moneda TipoT4(double cociente) {
    const float producto = static_cast<float>(cociente) * 10000.0f;
    return cuartoDecimal(static_cast<double>(producto));
}

Moneda TipoT4S(double cociente) {
    const float producto = static_cast<float>(cociente) * 10000.0f;
    // A quotient of 0.009876543 gives "98.76543", cut to "98.7" and truncated to 98, so 0.0098.
    // Four characters hold the whole part only up to 9999, so the quotient has to stay below 1.
    const QString texto = QString::number(static_cast<double>(producto), 'g', 7);
    return cuartoDecimal(leerNumero(texto.left(4)));
}

Moneda CuotaAhorro(const EscalaAhorro& escala, Moneda x) {
    const auto& t = escala.tramos;
    // Bracket rates here are fractions applied directly, unlike box 177 of the general scale,
    // which is a percentage.
    auto enTramo = [&](const TramoAhorro& tramo) { return tramo.cuota + (x - tramo.base) * tramo.tipo; };
    // The top brackets first, then the lowest, as the scale is tested.
    double cuota;
    // An amount equal to the base of the fourth or fifth bracket already belongs to it, while one
    // equal to finSegundoTramo stays in the second. Nothing floors x at zero, so a negative amount
    // in the first bracket yields a negative quota.
    if (x >= t[3].base) {
        cuota = x >= t[4].base ? enTramo(t[4]) : enTramo(t[3]);
    } else if (x < escala.finPrimerTramo) {
        cuota = x * t[0].tipo;
    } else if (x > escala.finSegundoTramo) {
        cuota = enTramo(t[2]);
    } else {
        cuota = enTramo(t[1]);
    }
    return Redondear2(cuota);
}

Moneda LiquidacionSlot::cuotaEscala(const QString& clase, Moneda importe, bool excesoNoNegativo) {
    // Each call overwrites boxes 175 to 178, so callers keep the returned sum and must not expect
    // an earlier bracket to survive. With a bracket starting at 10000, quota 1000 and rate 12, an
    // amount of 12500 gives 300 + 1000 = 1300.
    BuscarTramoEscala(escalas, e_, clase, slot_, importe, 178, 176, 177);
    Moneda exceso = importe - c(178);
    if (excesoNoNegativo && exceso < 0) exceso = Moneda();
    c(175) = Redondear2(exceso * c(177) / 100.0);
    return c(175) + c(176);
}

void LiquidacionSlot::cuotaGeneral() {
    const QString E = QStringLiteral("E");
    const QString A = QStringLiteral("A");
    const Moneda anualidades = c(41);
    const Moneda incremento = e_.Constantes.importes->incrementoMinimoAnualidades;
    // Annuities equal to or above the base in box 32 take the ordinary route, so the remainder
    // taxed apart is always positive.
    const bool hayAnualidades = anualidades > 0 && anualidades < c(32);

    if (hayAnualidades && !(c(189) > 0)) {
        // Annuities to the children and the rest of the base go through the
        // scale apart; the minimum grows.
        c(199) = 1;
        c(50) = c(32);
        c(51) = c(32) - anualidades;
        c(54) = cuotaEscala(E, anualidades);
        c(55) = cuotaEscala(E, c(51));
        c(702) = cuotaEscala(E, c(20) + incremento, true);
        c(56) = cuotaEscala(A, anualidades);
        c(57) = cuotaEscala(A, c(51));
        c(707) = c(1727) + incremento;
        c(704) = cuotaEscala(A, c(707), true);
        c(58) = c(54) + c(55);
        c(59) = c(56) + c(57);
        // The quota of the minimum is capped at the quota of the base, which keeps box 705 from
        // going below zero; box 706 gets the same cap.
        if (c(702) > c(58)) c(702) = c(58);
        c(705) = c(58) - c(702);
        if (c(704) > c(59)) c(704) = c(59);
        c(706) = c(59) - c(704);
        c(1131) = TipoT4(c(705) / c(32));
        c(1132) = TipoT4(c(706) / c(32));
    } else if (hayAnualidades) {
        c(199) = 1;
        c(50) = c(32);
        c(51) = c(32) - anualidades;
        // Boxes 52 and 53 serve as running totals in this branch: both slices are added, the quota
        // of the minimum is taken off once, and they are cleared at the end.
        c(52) = cuotaEscala(E, anualidades);
        c(53) = cuotaEscala(A, anualidades);
        const Moneda resto = c(32) + c(189) - anualidades;
        c(52) = c(52) + cuotaEscala(E, resto);
        c(53) = c(53) + cuotaEscala(A, resto);
        c(52) = c(52) - cuotaEscala(E, c(20) + incremento);
        if (c(52) < 0) c(52) = Moneda();
        c(53) = c(53) - cuotaEscala(A, c(1727) + incremento);
        if (c(53) < 0) c(53) = Moneda();
        const Moneda z = c(32) + c(189);
        if (z > 0) {
            c(1131) = TipoT4(c(52) / z);
            c(1132) = TipoT4(c(53) / z);
        }
        // The rate comes from boxes 32 and 189 together, but only the share of box 32 is kept:
        // with 20000 and 5000 and a quota of 2500, the rate is 0.1 and box 705 gets 2000.
        c(705) = Redondear2(c(32) * c(1131));
        c(706) = Redondear2(c(32) * c(1132));
        c(52) = Moneda();
        c(53) = Moneda();
    } else {
        c(674) = c(32) + c(189);
        c(52) = cuotaEscala(E, c(674));
        c(707) = c(20);
        c(701) = cuotaEscala(E, c(20));
        if (c(701) > c(52)) c(701) = c(52);
        c(705) = c(52) - c(701);
        c(174) = TipoT4S(c(674) > 0 ? c(705) / c(674) : 0.0);
        // Only the state rate has this step, and it must precede the quota below: with box 189
        // positive and 20000 in box 32, box 705 becomes 3132, not 3130.
        if (c(174) == 0.1565) c(174) = 0.1566;
        // Zeroing the rate also zeroes box 705 when box 189 is positive; otherwise 705 keeps the
        // difference already computed.
        if (c(174) < 0.001) c(174) = Moneda();
        if (c(189) > 0) c(705) = Redondear2(c(32) * c(174));
        c(53) = cuotaEscala(A, c(674));
        c(703) = cuotaEscala(A, c(1727));
        if (c(703) > c(53)) c(703) = c(53);
        c(706) = c(53) - c(703);
        c(173) = c(674) > 0 ? TipoT4S(c(706) / c(674)) : Moneda();
        if (c(189) > 0) {
            c(706) = Redondear2(c(32) * c(173));
            // Has to follow both rates, which divide by the combined amount; from here box 674
            // shows the base alone and the intermediate quotas are dropped.
            c(674) = c(32);
            for (int n : {52, 58, 53, 59, 701, 702, 703, 704}) c(n) = Moneda();
        }
    }
}

void LiquidacionSlot::cuotasAhorro() {
    const EscalaAhorro& escala = e_.Constantes.importes->escalaAhorro;
    const Moneda s = c(38) + c(1326);
    c(1847) = CuotaAhorro(escala, s);
    c(1846) = CuotaAhorro(escala, c(18));
    c(1848) = CuotaAhorro(escala, s);
    c(1849) = CuotaAhorro(escala, c(1728));
    c(37) = c(1847) - c(1846);
    c(36) = c(1848) - c(1849);
    if (c(1326) > 0) {
        c(1846) = Moneda();
        c(1847) = Moneda();
        c(1848) = Moneda();
    }
    auto tipo = [&](int cuota, int casillaTipo) {
        // Boxes 37 and 36 cover s, so the rate divides by s. With s 10000, box 38 at 6000 and a
        // quota of 950, the rate is 0.095 and the quota kept is 570.
        c(casillaTipo) = TipoT4S(c(38) > 0 ? c(cuota) / s : 0.0);
        if (c(1326) > 0) c(cuota) = Redondear2(c(38) * c(casillaTipo));
        // Turned into a percentage last, because the line above needs the fraction.
        c(casillaTipo) = c(casillaTipo) * 100.0;
    };
    tipo(37, 671);
    tipo(36, 672);
}

void LiquidacionSlot::Cuotas() {
    // Must run first, since cuotaEscala looks its brackets up in these scales.
    CargarEscalas(escalas, comunidad_, e_.ComunidadPatrimonio(slot_));

    if (c(32) > 0) cuotaGeneral();
    // The ordinary route fills 173 and 174, the annuity routes 1131 and 1132; the sum is right
    // only while the unused pair is zero.
    c(1135) = c(173) + c(174) + c(1131) + c(1132);

    cuotasAhorro();

    if (e_.Contexto.TributaPatrimonioHogar) {
        c(136) = 1;
        c(137) = 1;
    }
    // The same four quotas are added two ways: 33 and 30 by base, general and savings; 43 and 48
    // by state and regional half. Box 49 totals the halves.
    c(33) = c(705) + c(706);
    c(30) = c(37) + c(36);
    c(43) = c(705) + c(37);
    c(48) = c(706) + c(36);
    c(49) = c(43) + c(48);
    cuotaIntegra = c(49);
    if (!e_.esConjunta(slot_)) c(221) = MinimoExentoPatrimonio(e_.Constantes);
    if (comunidad_ != Comunidad::Valencia && comunidad_ != Comunidad::Cataluna) c(571) = Moneda();
    // Only a strictly negative sum clears these boxes; a sum of zero leaves them as they are.
    if (c(38) + c(32) < 0)
        for (int n : {192, 77, 80, 3037}) c(n) = Moneda();
}

}  // namespace vex::calc

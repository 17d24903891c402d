#include "calc/capital/LiquidacionPatrimonio.h"

#include "calc/capital/CapitalInt.h"
#include "calc/common/ErrorCalculo.h"
#include "calc/common/Escalas.h"
#include "calc/common/ImportesEjercicio.h"

#include <cmath>

namespace vex::calc {

namespace {

Moneda menor(Moneda a, Moneda b) { return b < a ? b : a; }

// The bracket of `importe`: the first row, from the highest bracket down,
// whose base is not above it. Every written row is searched, down to the row
// of base 0: the scale of Cataluña has nine.
const TramoPatrimonio& tramoPatrimonio(const Escalas& escalas, double importe, Comunidad comunidad) {
    const auto& t = escalas.EscalaPatrimonio;
    for (int fila = 1; fila < t.tamano(); ++fila) {
        if (!(t[fila].Base > importe)) return t[fila];
        if (t[fila].Base == 0.0) break;
    }
    throw ErrorCalculo(QStringLiteral("La escala del Impuesto sobre el Patrimonio de la comunidad %1 no tiene tramo "
                                      "para la base %2.")
                           .arg(NumeroComunidad(comunidad))
                           .arg(importe, 0, 'f', 2));
}

class Liquidacion714 {
public:
    Liquidacion714(EstadoCalculo& e, int slot, const QString& modo, Modalidad modalidad, Comunidad comunidad)
        : e_(e), t_(e.Casillas), im_(e.Constantes.importes->patrimonio), slot_(slot), modo_(modo),
          conjunta_(modalidad == Modalidad::Conjunta), comunidad_(comunidad) {}

    void calcular(int forzarDeclarante, int forzarConyuge) {
        const TitularDeclaracion persona = e_.personaSlot(slot_);
        if (forzarDeclarante > 0 && persona == Persona::Declarante) c(136) = forzarDeclarante;
        if (forzarConyuge > 0 && persona == Persona::Conyuge) c(136) = forzarConyuge;

        c(220) = c(218) - c(219);
        if (c(655) == 99) {
            c(655) = Moneda();
            c(221) = MinimoExentoPatrimonio(e_.Constantes);
        }
        if (c(220) < 0) {
            c(222) = c(220);
            base_ = Moneda();
        } else {
            c(222) = noNegativo(c(220) - c(221));
            base_ = c(222);
        }

        if (c(220) < c(221) && bienesYDerechos() < im_.activosObligacion && c(137) == 0) {
            // Not due: the quota boxes keep what they held.
            if (c(136) == 0) c(136) = 2;
        } else {
            if (c(136) == 0) c(136) = 1;
            cuotaIntegra();
            c(236) = noNegativo(c(220) - c(2793) - c(211) - c(212));
            if (c(220) > 0) c(225) = Redondear2(c(223) * (c(236) / c(220)));
            // The joint income tax shares the limit out once every slot holds its quota.
            if (conjunta_ && modo_ == QLatin1String("N")) return;
            limite();
        }
        deducciones();
        resultado();
    }

private:
    Moneda& c(int casilla) { return t_(casilla, slot_); }
    Moneda de(int casilla, int slot) const { return static_cast<const TablaCasillas&>(t_)(casilla, slot); }

    // The goods and rights before debts, the exempt ones included, that art.
    // 37 of Ley 19/1991 compares with 2000000 for the duty to file: the
    // taxable assets, the exempt part of the dwelling, the exempt business
    // assets and shares (items D, H1 and H2) and the exempt assets that
    // count for progressivity (item PE).
    Moneda bienesYDerechos() { return c(218) + c(243) + c(247) + c(248) + c(110) + c(1616); }

    // Bracket of J into boxes 237 to 241.
    void tramo(const Escalas& escalas, Moneda j) {
        const TramoPatrimonio& f = tramoPatrimonio(escalas, j.d(), comunidad_);
        c(239) = f.Base;
        c(237) = f.Cuota;
        c(241) = f.Tipo * 100;
        c(240) = j - c(239);
        c(238) = Redondear2(f.Tipo * c(240));
    }

    void cuotaIntegra() {
        Escalas escalas;
        CargarEscalas(escalas, e_.ComunidadDeclaracion(slot_), comunidad_);
        Moneda cuota;
        if (!(c(1616) > 0)) {
            tramo(escalas, base_);
            cuota = c(237) + c(238);
        } else {
            // Exempt assets that count for progressivity: the base pays the
            // average rate of base and exempt assets together, cut to four
            // decimals in single precision.
            const Moneda j = base_ + c(1616);
            tramo(escalas, j);
            c(223) = c(237) + c(238);
            const float medio = static_cast<float>(c(223) / j);
            const double tipo = std::trunc(static_cast<double>(medio * 10000.0f)) / 10000.0;
            // The working base, not box 222: with debts above the assets box
            // 222 is negative and the quota would be too.
            cuota = Redondear2(base_ * tipo);
        }
        c(230) = cuota;
        c(223) = cuota;
    }

    // Part of the income-tax savings base left out of the limit, computed
    // with the figures of slot `s`, into box 755 of the slot.
    void parteExcluida(int s) {
        const Moneda ahorro = de(31, s);
        if (!(de(754, s) > 0 && de(245, s) < ahorro)) return;
        Moneda d = ahorro;
        for (int n : {1804, 245, 1504, 1819, 352, 1803, 1512, 1827, 349}) d -= de(n, s);
        if (de(754, s) < ahorro) d = Redondear2(d * (de(754, s) / ahorro));
        c(755) = noNegativo(d);
    }

    void limite() {
        Moneda w, p, q, r, total;
        if (!conjunta_) {
            parteExcluida(slot_);
            total = c(190) + c(255) - c(755);
            c(256) = c(190);
            if (c(186) > 0) c(756) = Redondear2(c(30) * (c(755) / c(186)));
            c(224) = c(49);
            w = c(49) + c(225) - c(756);
        } else {
            // The household: the slots that hold a return other than the joint one.
            const Moneda cuotaRenta = de(49, 0);
            w = cuotaRenta;
            c(224) = cuotaRenta;
            for (int i = 0; i <= UltimoSlotDeclaracion && e_.hayDeclaracion(i); ++i) {
                if (e_.personaSlot(i).conjunta()) continue;
                if (slot_ == 1) {
                    w += de(225, i);
                    p += de(225, i);
                }
                q += de(223, i);
            }
            // The first individual slot leaves the household's sum in its
            // box 225 for the slots after it.
            if (slot_ != 1) {
                p = de(225, 1) == 0 && de(225, 2) > 0 ? de(225, 2) : de(225, 1);
                w = cuotaRenta + p;
            }
            r = c(225);
            c(225) = p;
            parteExcluida(0);
            if (c(186) > 0 && de(186, 0) > 0) {
                c(756) = Redondear2(de(30, 0) * (c(755) / de(186, 0)));
                w -= c(756);
            }
            total = de(190, 0) + de(255, 0) - c(755);
            c(256) = de(190, 0);
            c(255) = de(255, 0);
        }
        c(227) = noNegativo(Redondear2(total * im_.limiteBases));
        c(226) = noNegativo(w);
        if (c(137) == 1)
            for (int n : {224, 225, 226, 227, 228, 229, 255, 256, 755, 756, 993, 997, 998}) c(n) = Moneda();

        if (c(226) < c(227) || c(221) == 0) {
            c(230) = c(223);
            return;
        }
        c(228) = c(226) - c(227);
        if (!conjunta_ && c(220) > 0) {
            c(229) = Redondear2(c(223) * im_.reduccionMaxima);
            if (c(137) == 1) {
                c(228) = Moneda();
                c(229) = Moneda();
            }
            c(230) = c(229) < c(228) ? Redondear2(c(223) * im_.cuotaMinima) : c(223) - c(228);
            return;
        }
        c(229) = Redondear2(q * im_.reduccionMaxima);
        if (c(228) < c(229) && p > 0) {
            c(228) = Redondear2(r / p * c(228));
            c(230) = c(223) - c(228);
        } else if (c(228) > 0) {
            if (p > 0) c(228) = Redondear2(c(228) * (r / p));
            c(230) = Redondear2(c(223) * im_.cuotaMinima);
        } else {
            // Quotas exactly at the limit (no income-tax bases, no quota on
            // counted assets): there is nothing to take away.
            c(230) = c(223);
        }
        c(229) = Redondear2(c(223) * im_.reduccionMaxima);
    }

    // From the quota after the limit to the quota after the state deductions
    // and the regional item bonuses.
    void deducciones() {
        if (c(137) == 1)
            for (int n : {225, 228, 229}) c(n) = Moneda();
        if (c(232) > 0 && c(220) > 0) {
            c(233) = Redondear2(c(230) * (c(232) / c(220)));
            c(234) = Redondear2(c(233) * im_.bonificacionCeutaMelilla);
        }
        if (c(997) > 0 && c(998) > 0) {
            const Moneda extranjero = c(998);
            if (c(222) > 0) {
                const Moneda tipo = c(230) / c(222);  // four decimals
                c(998) = Redondear2(c(998) * tipo);
                c(993) = tipo * 100;
            } else {
                c(998) = Moneda();
            }
            c(231) = menor(c(997), c(998));
            c(998) = extranjero;
        } else if (c(997) == 0 && c(998) > 0) {
            c(998) = Moneda();
        } else if (c(997) > 0 && c(998) == 0) {
            c(997) = Moneda();
        }
        c(572) = noNegativo(c(230) - c(231) - c(234));
        c(1904) = Moneda();

        // The items' share of the quota replaces their value in 570 and 571.
        if (c(570) + c(571) + c(1905) > 0 && c(220) > 0) {
            const Moneda cuota = c(572);
            auto parte = [&](int casilla) { c(casilla) = Redondear2(cuota * (c(casilla) / c(220))); };
            if (comunidad_ == Comunidad::Cataluna) {
                parte(571);
                c(627) = menor(Redondear2(c(571) * im_.protegidoCataluna), Redondear2(cuota * im_.protegidoCataluna));
                parte(570);
                c(627) += menor(Redondear2(c(570) * im_.forestalCataluna), Redondear2(cuota * im_.forestalCataluna));
            } else if (comunidad_ == Comunidad::Galicia) {
                parte(570);
                c(1904) += menor(menor(Redondear2(c(570) * im_.empresasGalicia), Redondear2(cuota * im_.empresasGalicia)),
                                 im_.empresasGaliciaMaxima);
                if (c(1905) > 0) parte(1905);
            }
        }
    }

    void resultado() {
        if (c(220) < im_.patrimonioGrandesFortunas) c(429) = Moneda();
        const Moneda cuota = c(572);
        const Moneda gf = c(429);
        switch (comunidad_) {
        case Comunidad::Andalucia:
        case Comunidad::Madrid:
            if (!(gf > 0)) c(1905) = cuota;
            else if (!(cuota < gf)) c(1905) = cuota - gf;
            break;
        case Comunidad::Cantabria:
            // A base equal to or below the amount keeps the whole bonus.
            if (!(c(222) > im_.baseBonificadaCantabria)) c(1905) = cuota;
            else if (gf > 0 && !(cuota < gf)) c(1905) = cuota - gf;
            break;
        case Comunidad::Extremadura: c(1905) = cuota; break;
        case Comunidad::Galicia:
            // Half the quota, less the solidarity tax of the year, never below 0.
            c(1905) += noNegativo(Redondear2(cuota * im_.cuotaGalicia) - (gf > 0 ? gf : Moneda()));
            break;
        default: break;
        }
        c(235) = noNegativo(cuota - c(627) - c(1904) - c(1905));
        c(628) = c(235);
        // Complementary return: what the earlier one paid is deducted.
        if (c(170) > 0 || c(441) == 1) {
            c(1208) = c(235);
            c(1209) = noNegativo(c(1208) - c(170));
            c(628) = c(1209);
        }
    }

    EstadoCalculo& e_;
    TablaCasillas& t_;
    const PatrimonioEjercicio& im_;
    const int slot_;
    const QString modo_;
    const bool conjunta_;
    const Comunidad comunidad_;
    Moneda base_;  // the working base: box 222, or 0 when the net assets are negative
};

}  // namespace

void LiquidacionPatrimonio(EstadoCalculo& e, int slot, int forzarDeclarante, int forzarConyuge, const QString& modo,
                           Modalidad modalidad, Comunidad comunidad) {
    Liquidacion714(e, slot, modo, modalidad, comunidad).calcular(forzarDeclarante, forzarConyuge);
}

}  // namespace vex::calc

// The gain or loss of a transmission: years of holding, update of the
// acquisition value, the exempt half of 2012, reinvestments, the
// transitional reduction within the person's limit, taxi licences and the
// part of a deferred price imputed to the year.
#include "calc/capital/CapitalInt.h"
#include "calc/capital/GananciasPatrimonialesInt.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "datamodel/Disposicion.h"

#include <algorithm>
#include <cmath>

namespace vex::calc::ganancias {

int NumeroFecha(const QDate& fecha) { return fecha.year() * 10000 + fecha.month() * 100 + fecha.day(); }

QDate FechaDeNumero(int n) { return QDate(n / 10000, n / 100 % 100, n % 100); }

int AniosTenencia(const QDate& desde, const QDate& hasta) {
    const int d = NumeroFecha(hasta) - NumeroFecha(desde) + 1;
    if (d < 0) return 0;
    if (d == 1) return 1;
    return (d + 9998) / 10000;
}

namespace {

// A date of the row: none when empty; one that is no date stops the code,
// for the holding, the update and the reduction all hang on it.
QDate fechaFila(const Ganancia& g, const QString& columna) { return FechaDeFila(g.fila, kTabla, columna); }

double tipoReduccion(const GananciasEjercicio& k, QChar tipo, int anoTransmision) {
    const TipoReduccionGanancias* t = nullptr;
    if (tipo == QLatin1Char('G')) t = &k.general;
    else if (tipo == QLatin1Char('A') || tipo == QLatin1Char('K')) t = &k.acciones;
    else if (tipo == QLatin1Char('I')) t = &k.inmuebles;
    if (!t) return 0;
    return anoTransmision > k.ultimoAnoTipoAnterior ? t->desde1996 : t->hasta1995;
}

// Years, update coefficient and origin of the price; the acquisition value
// updated. Only with both dates.
void fechasYActualizacion(Ganancia& g) {
    const GananciasEjercicio& k = g.e.Constantes.importes->ganancias;
    const TablasConstantes& tablas = g.e.Constantes;
    const int anoT = g.T.year();
    if (anoT != EjercicioFiscal) {
        g.exencionMitad = false;
        g.origen = anoT < k.primerAnoDiferidoReciente ? QStringLiteral("P") : QStringLiteral("Z");
    }
    g.Y = AniosTenencia(g.A, g.T);
    g.Y96 = g.Y;
    g.masDeUnAno = g.Y > 1;
    std::optional<Moneda> coeficiente;
    const bool actividad = g.clase.tipoElemento == QLatin1Char('X');
    if (anoT >= k.primerAnoActualizacion && anoT <= EjercicioFiscal && g.Y > 1) {
        if (actividad) {
            if (anoT < k.primerAnoSinActualizacion) coeficiente = CoeficienteActualizacionB(tablas, anoT, g.A.year());
        } else {
            if (anoT < k.primerAnoSinActualizacion) {
                const int anoA = NumeroFecha(g.A) == k.adquisicionComo1995 ? g.A.year() + 1 : g.A.year();
                coeficiente = CoeficienteActualizacionA(tablas, anoT, anoA);
            }
            g.Y96 = AniosTenencia(g.A, FechaDeNumero(k.finAntiguedadReduccion));
        }
    }
    if (anoT == k.anoActualizacionActividades && actividad)
        coeficiente = CoeficienteActualizacionB(tablas, anoT, g.A.year());
    const bool aplica = g.clase.tipoReduccion == QLatin1Char('I') && g.clase.coeficiente;
    if (coeficiente && aplica) g.AV = Redondear2(g.AV * coeficiente->d());
}

// The wealth-tax value of 2005 of listed shares sold after 19-01-2006, which
// splits their gain into the parts before and after that day: without it the
// part before cannot be told, and the row cannot be valued. The sale is named
// as its screen shows it: its description and date of sale, and the field to
// fill.
Moneda valor2005(const Ganancia& g, const QDate& corte) {
    const Moneda w = g.R("Patrimonio2005");
    if (g.T >= corte && w.esCero())
        DetenerCodigo(QStringLiteral("%1 no tiene valor en %2: sin el valor de las acciones en el Impuesto sobre el "
                                     "Patrimonio de 2005 no se puede calcular la reducción de la ganancia anterior a "
                                     "2006.")
                          .arg(PrimeraMayuscula(FilaComoEnPantalla(g.fila, kTabla)),
                               CampoEnPantalla(kTabla, QStringLiteral("Patrimonio2005"))));
    return w;
}

// The transitional reduction of the part of the gain generated before 2006,
// within what is left of the person's limit of transmission values.
void reduccionTransitoria(Ganancia& g) {
    const GananciasEjercicio& k = g.e.Constantes.importes->ganancias;
    const Moneda v4 = noNegativo(g.v[vg::Transmision] - g.v[vg::ReinversionVitalicias] - g.R("ValorReinversion") -
                                 g.R("AmortizacionPendiente") - g.CR);
    g.v[vg::TransmisionLimiteDT9] = v4;
    const int anosReducibles = g.Y96 - k.anosSinReduccion;
    Moneda p = g.tipo * anosReducibles;

    Moneda pre, post;
    const QDate corte = FechaDeNumero(k.fechaCorteReduccion);
    if (g.clase.grupoAcciones != QLatin1Char('A')) {
        qint64 dp = g.A.daysTo(corte);
        const qint64 s = std::max<qint64>(g.A.daysTo(g.T), 1);
        qint64 dq = corte.daysTo(g.T);
        if (dq < 0) {
            dq = 0;
            dp = s;
        }
        post = Redondear2(g.D * static_cast<double>(dq) / static_cast<double>(s));
        pre = Redondear2(g.D * static_cast<double>(dp) / static_cast<double>(s));
    } else {
        const Moneda w = valor2005(g, corte);
        g.v[vg::Valor2005] = w;
        if (g.T >= corte && !(g.TV < w)) {
            pre = noNegativo(w - g.AV);
            if (g.X2 > 0 && g.TV > 0) pre = Redondear2(v4 * pre / g.TV);
            // What the value of 2005 leaves of the gain is the part after it:
            // a value of 2005 below the acquisition leaves the whole gain,
            // never more (DT 9 Ley 35/2006, 2.b).
            pre = std::min(pre, g.D);
            post = g.D - pre;
        } else {
            pre = g.D;
        }
    }
    if (p >= k.reduccionTotal) p = 1;
    if (!(pre > 0)) {
        // Nothing of the gain can be reduced (listed shares whose value of
        // 2005 does not pass what they cost): the regime does not apply to
        // the sale, whose value counts nothing towards the limit (DT 9ª.2
        // LIRPF: the transmissions "a cuya ganancia patrimonial le hubiera
        // resultado de aplicación").
        p = Moneda();
        g.v[vg::TransmisionLimiteDT9] = Moneda();
    } else if (g.origen.isEmpty()) {
        Moneda& limite = g.limiteDT9;
        if (v4 > limite && limite > 0) {
            const Moneda reducible = Redondear2(pre * limite / v4);
            g.v[vg::TransmisionLimiteDT9] = limite;
            post = post + pre - reducible;
            pre = reducible;
            limite = -1;
            g.limiteAgotado = true;
        } else if (v4 > limite) {
            post += pre;
            pre = Moneda();
            g.v[vg::TransmisionLimiteDT9] = Moneda();
            p = Moneda();
            limite = -1;
        } else if (limite > 0) {
            limite -= v4;
        }
    }

    g.v[vg::GananciaAnterior1995] = pre;
    g.v[vg::AniosReducibles] = anosReducibles;
    const Moneda reduccion = Redondear2(p * pre);
    g.v[vg::ReduccionDT9] = reduccion;
    g.N = Redondear2(pre - reduccion) + post;
}

// Taxi licences: the part of the net gain for the holding up to 2014 is
// reduced by the percentage of its years.
void taxis(Ganancia& g) {
    const GananciasEjercicio& k = g.e.Constantes.importes->ganancias;
    if (!(g.N > 0) || !g.A.isValid() || !g.T.isValid()) return;
    const QDate fin = FechaDeNumero(k.finAntiguedadTaxis);
    const int anos = AniosTenencia(g.A, fin);
    const double q = PorcentajePorAnos(g.e.Constantes, anos == 0 ? 1 : anos - 1).d();
    qint64 dd = std::max<qint64>(1 + g.A.daysTo(fin), 0);
    qint64 s = g.A.daysTo(g.T);
    // Sold the day it was bought: one day of holding, all of it before 2015
    // when it was bought then.
    if (s < 1) {
        s = 1;
        dd = std::min(dd, s);
    }
    g.v[vg::ParteReducidaAfecta] = Redondear2(g.N * static_cast<double>(dd) / static_cast<double>(s));
    g.v[vg::ReduccionTaxi] = Redondear2(q * g.v[vg::ParteReducidaAfecta]);
    g.v[vg::GananciaNetaAfecta] = g.v[vg::GananciaExenta] - g.v[vg::ReduccionTaxi];
    g.N = g.v[vg::GananciaNetaAfecta];
    g.v[vg::GananciaNetaAfectaCopia] = g.N;
}

// The stages of a transmission, in the order CalcularTransmision takes them.

// 1 to 3. The dates, the exempt half (urban property bought in the rest of
// 2012 and not sold to a relative, sold in the year), years and update.
void fechasTransmision(Ganancia& g) {
    const GananciasEjercicio& k = g.e.Constantes.importes->ganancias;
    g.A = fechaFila(g, QStringLiteral("FechaAdquisicion"));
    g.T = fechaFila(g, QStringLiteral("FechaTransmision"));
    g.exencionMitad = g.A.isValid() && g.fila.texto(QStringLiteral("Exencion50")) == QLatin1String("No") &&
                      NumeroFecha(g.A) >= k.inicioExencionMitad && g.A.year() <= k.anoExencionMitad;
    if (g.A.isValid() && g.T.isValid()) fechasYActualizacion(g);
}

// 4. Elements.
void elementosTransmision(Ganancia& g) {
    const Moneda amortizacion = g.R("AmortizacionPendiente");
    const Moneda reinversion = g.R("ValorReinversion");
    g.v[vg::Transmision] = g.TV;
    g.v[vg::ReinversionVitalicias] =
        g.R("ReinversionVitaliciasAnterior") + g.R("ReinversionVitaliciasActual") + g.R("RetencionVitalicias");
    if (amortizacion + g.R("ComprometidoReinvertir") + reinversion > 0)
        g.v[vg::TransmisionAmortizada] = g.TV - amortizacion;
    g.v[vg::Adquisicion] = g.AV;
}

// 6. Rate and exclusions.
void tipoYExclusiones(Ganancia& g) {
    const GananciasEjercicio& k = g.e.Constantes.importes->ganancias;
    g.tipo = tipoReduccion(k, g.clase.tipoReduccion, g.T.year());
    g.sinReduccion = g.fila.texto(QStringLiteral("NoReduccion")) == QLatin1String("No");
    if (g.clase.tipoReduccion == QLatin1Char('K') && g.AV > 0) g.sinReduccion = true;
    if (g.clase.grupo == 7) g.exencionMitad = false;
}

// 7. The exempt half.
void mitadExenta(Ganancia& g) {
    const GananciasEjercicio& k = g.e.Constantes.importes->ganancias;
    if (g.clase.tipoReduccion == QLatin1Char('I') && g.exencionMitad && g.D > 0) {
        g.D = Redondear2(g.D * k.exencionMitad);
        g.v[vg::ExencionMitad] = g.D;
    }
}

// The part of `importe` that fits in what is left of `limite`, which it
// lowers.
void dentroDelLimite(Moneda& importe, Moneda& limite) {
    if (importe < limite) {
        limite -= importe;
    } else {
        importe = limite;
        limite = Moneda();
    }
}

// 8. Reinvestment in the dwelling, in life annuities and in new companies.
void exencionesReinversion(Ganancia& g) {
    const Moneda amortizacion = g.R("AmortizacionPendiente");
    const Moneda reinversion = g.R("ValorReinversion");
    g.CR = std::min(g.R("ComprometidoReinvertir"), g.TV);
    const Moneda b = noNegativo(g.TV - amortizacion);
    g.v[vg::AmortizacionPendiente] = amortizacion;
    g.v[vg::ComprometidoReinvertir] = g.CR;
    g.v[vg::ValorReinversion] = reinversion;
    g.X1 = b > 0 ? Redondear2((g.CR + reinversion) * g.D / b) : Moneda();
    g.PA = g.R("ReinversionVitaliciasAnterior");
    g.PC = g.R("ReinversionVitaliciasActual");
    g.RV = g.R("RetencionVitalicias");
    g.X2 = Moneda();
    if (b > 0 && (g.PA > 0 || g.PC > 0)) {
        // What is reinvested, then what is committed and its withholding,
        // all within the one limit of reinvestment in life annuities.
        for (Moneda* importe : {&g.PA, &g.PC, &g.RV}) dentroDelLimite(*importe, g.limiteVitalicias);
        g.X2 = Redondear2((g.PA + g.PC + g.RV) * g.D / b);
    }
    g.PN = g.R("ReinversionNuevaCreacion");
    g.CN = g.R("ComprometidoNuevaCreacion");
    g.X3 = b > 0 && (g.PN > 0 || g.CN > 0) ? Redondear2((g.PN + g.CN) * g.D / b) : Moneda();
    if (g.D < 0) g.X1 = Moneda();
    if (g.D > 0) {
        g.X1 = std::min(g.X1, g.D);
        if (g.PA > 0 || g.PC > 0) g.X2 = std::min(g.X2, g.D);
        if (g.PN > 0) g.X3 = std::min(g.X3, g.D);
    }
    if (g.clase.tipoElemento != QLatin1Char('*')) g.X1 = Moneda();
    g.D = g.D - g.X2 - g.X1 - g.X3;
    g.v[vg::ExencionVitalicias] = g.X2;
    g.v[vg::ExencionVivienda] = g.X1;
    g.v[vg::ExencionEmpresasNuevas] = g.X3;
}

// 9 and 10. The transitional reduction.
void reduccionOPerdida(Ganancia& g) {
    const GananciasEjercicio& k = g.e.Constantes.importes->ganancias;
    if (g.D > 0 && g.Y96 > k.anosSinReduccion && g.clase.tipoElemento == QLatin1Char('*') && g.Y > 1 &&
        !g.sinReduccion) {
        reduccionTransitoria(g);
    } else {
        g.N = g.D;
        if (g.D < 0 && g.fila.texto(QStringLiteral("AplicaPerdidas")) == QLatin1String("No"))
            g.perdidasNoAplicadas = true;
    }
}

// 11. The gain's elements.
void elementosGanancia(Ganancia& g) {
    if (g.D >= 0) {
        g.v[vg::GananciaBruta] = g.v[vg::Transmision] - g.v[vg::Adquisicion];
        g.v[vg::GananciaExenta] =
            noNegativo(g.v[vg::GananciaBruta] - g.v[vg::ExencionMitad] - g.v[vg::ExencionVitalicias] -
                       g.v[vg::ExencionVivienda] - g.v[vg::ExencionEmpresasNuevas]);
        if (g.clase.tipoElemento == QLatin1Char('*')) {
            g.v[vg::GananciaReducida] = g.v[vg::GananciaReducidaCopia] =
                g.v[vg::GananciaExenta] - g.v[vg::ReduccionDT9];
        } else if (g.clase.tipoElemento == QLatin1Char('X')) {
            g.v[vg::ParteReducidaAfecta] = g.v[vg::GananciaAnterior1995];
            g.v[vg::GananciaNetaAfecta] = g.v[vg::GananciaNetaAfectaCopia] = g.v[vg::GananciaExenta];
            g.v[vg::GananciaAnterior1995] = Moneda();
        }
    } else {
        g.v[vg::Perdida] = g.v[vg::PerdidaCopia] = -g.D;
    }
}

// 13. The part of a deferred price imputed to the year.
void imputacionAplazada(Ganancia& g) {
    g.I = kSinImputacion;
    const Moneda cobrado = g.R("ImporteCobrado");
    const Moneda pendiente = g.R("PendienteCobro");
    if (cobrado + pendiente > 0) {
        const double proporcion = (g.N - g.R("IncrementoExento")) / (pendiente + cobrado).d();
        g.I = Redondear2(proporcion * cobrado.d());
        g.v[vg::Cobrado] = cobrado;
    }
}

// 14. Reinvestment in life annuities on the line.
void vitaliciasLinea(Ganancia& g) {
    if ((g.PA > 0 || g.PC > 0) && g.clase.tipoElemento == QLatin1Char('*')) {
        g.v[vg::VitaliciasAnterior] = g.PA;
        g.v[vg::VitaliciasActual] = g.PC;
        g.v[vg::RetencionVitalicias] = g.RV;
    }
}

}  // namespace

bool CalcularTransmision(Ganancia& g) {
    fechasTransmision(g);
    elementosTransmision(g);
    // 5. The gain; a deferral of business assets is posted on its own.
    g.D = g.TV - g.AV;
    if (g.clase.tipoReduccion == QLatin1Char('F')) return false;
    tipoYExclusiones(g);
    mitadExenta(g);
    exencionesReinversion(g);
    reduccionOPerdida(g);
    elementosGanancia(g);
    // 12. Taxi licences.
    if (g.clase.tipoElemento == QLatin1Char('T') && g.clase.coeficiente) taxis(g);
    imputacionAplazada(g);
    vitaliciasLinea(g);
    return true;
}

}  // namespace vex::calc::ganancias

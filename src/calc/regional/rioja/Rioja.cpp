#include "calc/regional/rioja/Rioja.h"

#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"

#include <algorithm>
#include <vector>

namespace vex::calc::autonomicas {

namespace {

enum class Joven { Si, No, Mixto };

// The young-holder test; without a living spouse the slot counts as the
// declarant's own return.
Joven pruebaJoven(const FilaAutonomica& f, const DeduccionesRioja& a) {
    const ContextoContribuyente& k = f.contribuyente();
    const bool vivo = conyugeVivo(k);
    const TitularDeclaracion p = vivo ? f.persona() : TitularDeclaracion::declarante();
    const bool declarante = k.EdadDeclarante < a.edadJoven;
    const bool conyuge = (vivo ? k.EdadConyuge : 0) < a.edadJoven;
    if (p.conjunta()) return declarante && conyuge ? Joven::Si : declarante || conyuge ? Joven::Mixto : Joven::No;
    if (p == Persona::Declarante) return declarante ? Joven::Si : Joven::No;
    if (p == Persona::Conyuge) return conyuge ? Joven::Si : Joven::No;
    return Joven::No;
}

// AjustarMitadJoven: from half an item's amount, the young spouse's part of
// the row in a joint return where only one spouse is young: the whole when
// the young one holds it alone, nothing when the other does, half otherwise
// (both holders, or a blank one). `mitad` tells whether it kept the half.
Moneda ajustarMitadJoven(const FilaAutonomica& f, const DeduccionesRioja& a, Moneda paso, bool* mitad = nullptr) {
    const ContextoContribuyente& k = f.contribuyente();
    const TitularesFila t = f.titulares();
    if (mitad) *mitad = false;
    if (t.soloDe(QLatin1Char('D'))) return k.EdadDeclarante < a.edadJoven ? Moneda(2 * paso.d()) : Moneda();
    if (t.soloDe(QLatin1Char('C'))) return k.EdadConyuge < a.edadJoven ? Moneda(2 * paso.d()) : Moneda();
    if (mitad) *mitad = true;
    return paso;
}

Moneda mitadDe(Moneda importe) { return Redondear2(importe.d() / 2); }

void nacimientosRioja(FilaAutonomica& f, const DeduccionesRioja& a) {
    const Moneda hijos = f.importe(QStringLiteral("HijosRioja"));
    const Moneda orden = f.importe(QStringLiteral("NumeroOrdenRioja"));
    Moneda porHijo = a.nacimientoTercero;
    if (orden == 1) {
        porHijo = a.nacimientoPrimero;
        f.sumarCompartido(2610, hijos);
    } else if (orden == 2) {
        porHijo = a.nacimientoSegundo;
        f.sumarCompartido(2612, hijos);
    } else if (orden > 2) {
        f.sumarCompartido(2614, hijos);
    }
    if (f.si(QStringLiteral("PartoMultipleRioja"))) porHijo += a.nacimientoMultiple;
    f.sumarCompartido(1298, hijos, porHijo.d());
    f.poner(2514, 2);
}

void adquisicionJoven(FilaAutonomica& f, const DeduccionesRioja& a) {
    const Moneda importe = f.importe(QStringLiteral("Vivienda1Rioja"));
    switch (pruebaJoven(f, a)) {
    case Joven::Si:
        f.sumarCompartido(444, importe);
        f.sumarCompartido(2669, importe);
        break;
    case Joven::No: f.sumarCompartido(2669, importe); break;
    case Joven::Mixto: {
        const Moneda paso = ajustarMitadJoven(f, a, mitadDe(importe));
        f.sumarCompartido(444, paso);
        f.sumarCompartido(2669, paso);
        break;
    }
    }
}

void rehabilitacion(FilaAutonomica& f, const DeduccionesRioja& a) {
    const Moneda importe = f.importe(QStringLiteral("RehabilitacionRioja"));
    switch (pruebaJoven(f, a)) {
    case Joven::Si: f.sumarCompartido(1712, importe); break;
    case Joven::No: f.sumarCompartido(1711, importe); break;
    case Joven::Mixto: {
        bool mitad = false;
        const Moneda mitadImporte = mitadDe(importe);
        const Moneda joven = ajustarMitadJoven(f, a, mitadImporte, &mitad);
        if (mitad) {
            f.sumar(1712, joven);
            f.sumar(1711, joven);
        } else {
            // One spouse holds it alone: the young one's part (all or
            // nothing) as a young holder's, the rest as another holder's.
            f.sumar(1712, joven);
            f.sumar(1711, Moneda(2 * mitadImporte.d()) - joven);
        }
        break;
    }
    }
    f.sumarCompartido(2668, importe);
}

// Works adapting the habitual dwelling, "siempre que se trate de
// contribuyentes que tengan la consideración de personas con discapacidad"
// (Manual práctico de Renta 2024, Parte 2, p. 457): only the part of a
// holder with a degree of 33 or more counts. In the joint return a row of
// one holder is whole or nothing and a row of both (or of nobody) half for
// each such spouse; a spouse's own return takes its share when its person
// has it; a member's return takes its share as before.
void adecuacion(FilaAutonomica& f, const DeduccionesRioja& a) {
    const Moneda importe = f.importe(QStringLiteral("RehabilitacionDiscapacitadosRioja"));
    const ContextoContribuyente& k = f.contribuyente();
    const bool vivo = conyugeVivo(k);
    const bool declarante = k.DiscapacidadDeclarante >= a.discapacidadAdecuacion;
    const bool conyuge = vivo && k.DiscapacidadConyuge >= a.discapacidadAdecuacion;
    const TitularDeclaracion p = vivo ? f.persona() : TitularDeclaracion::declarante();
    Moneda parte;
    if (p.conjunta()) {
        const TitularesFila t = f.titulares();
        if (t.soloDe(QLatin1Char('D'))) parte = declarante ? importe : Moneda();
        else if (t.soloDe(QLatin1Char('C'))) parte = conyuge ? importe : Moneda();
        else parte = declarante && conyuge ? importe : declarante || conyuge ? mitadDe(importe) : Moneda();
    } else if (p == Persona::Declarante) {
        parte = declarante ? f.compartido(importe) : Moneda();
    } else if (p == Persona::Conyuge) {
        parte = conyuge ? f.compartido(importe) : Moneda();
    } else {
        parte = f.compartido(importe);
    }
    f.sumar(1429, parte);
}

// A nursery of a child of both: in a small municipality each parent takes
// his share of the expense, only the limit being prorated between those with
// the right (Manual práctico de Renta 2024, Parte 2, pp. 433 and 434); in
// any other the amount is prorated, so the only parent with the right takes
// the whole expense (p. 439). The right goes with the child's minimum: a
// child who gives this spouse none gives nothing, and "si solo uno de los
// padres tuviera derecho al mínimo por descendientes este aplicará la
// deducción por la totalidad de las cantidades satisfechas con el límite
// máximo de 600 euros" (p. 433). The row keeps its cap whole where this
// spouse alone has the right. What the rows pay for a known child is noted
// for the final stage, which works each child's amount out over both
// spouses' rows.
void guarderia(FilaAutonomica& f, const DeduccionesRioja& a, bool pequenos) {
    const int hijo = HijoDeLaFila(f, [&](const EstadoCalculo::DescendienteConMinimo& d) {
        return d.edad < a.edadGuarderia;
    });
    const ParteDeAmbos parte(f, pequenos ? a.derechoGuarderiaPequenos : a.derechoGuarderia, hijo);
    const Moneda gasto =
        f.importe(pequenos ? QStringLiteral("GastosEscuelasRioja") : QStringLiteral("GastosEscuelasRestoMunicipiosRioja"));
    const Moneda importe = parte.nada()               ? Moneda()
                           : !pequenos || parte.hijoSoloDeEste() ? parte.deLaFila(gasto)
                                                                 : f.compartido(gasto);
    const int cuenta = pequenos ? 1585 : 1899;
    if (pequenos) {
        f.sumar(1588, importe);
        f.poner(1587, f.importe(QStringLiteral("CodigoMunicipioRioja")));
        f.poner(2848, f.importe(QStringLiteral("CodigoMunicipioRioja")));
        f.ponerContador(1586);
    } else {
        f.ponerContador(1541);
    }
    f.sumar(cuenta, 1);
    const int primera = pequenos ? 2671 : 2677;
    const int g = f.c(cuenta) == 1 ? primera : primera + 3;
    f.poner(g, importe);
    f.poner(g + 1, conyugeVivo(f.contribuyente()) ? 1 : 2);
    f.ponerContador(g + 2);
    f.estado().GuarderiasRioja[pequenos ? 0 : 1][f.slot()].push_back({importe, parte.unicoConDerecho(), hijo});
    if (hijo > 0) AnotarPagoDeAmbos(f, pequenos ? 1588 : 1540, ObjetoHijo(hijo), f.compartido(gasto));
}

// The amount of a fostering of `dias` days: whole from 183 days, half above
// 90, nothing for 90 or fewer.
Moneda importeAcogimiento(const DeduccionesRioja& a, double dias) {
    if (dias >= a.diasAcogimientoEntero) return a.acogimientoEntero;
    if (dias > a.diasAcogimientoMitad) return a.acogimientoMitad;
    return Moneda();
}

// A fostering above 90 days counts on its own; the shorter ones of the slot
// count together, by the sum of their days, in the final rules.
void acogimiento(FilaAutonomica& f, const DeduccionesRioja& a) {
    const double dias = f.importe(QStringLiteral("DiasAcogimientoRioja")).d();
    f.sumar(3357, Moneda(f.coeficiente()));
    f.poner(3358, 1);
    if (dias > a.diasAcogimientoMitad) {
        f.sumar(1737, f.compartido(importeAcogimiento(a, dias)));
    } else {
        EstadoCalculo::AcogimientosCortos& cortos = f.estado().AcogimientosCortosRioja[f.slot()];
        cortos.dias += dias;
        cortos.diasPorParte += dias * f.coeficiente();
    }
}

// Internet (suministros false) or electricity and gas of young holders.
void gasto(FilaAutonomica& f, const DeduccionesRioja& a, bool suministros) {
    double tipo = a.porcentajeInternet;
    int casilla = 2685;
    if (!suministros) {
        if (f.texto(QStringLiteral("InternetIncrementadoRioja")).trimmed() == QStringLiteral("Sí")) {
            tipo = a.porcentajeInternetIncrementado;
            casilla = 2686;
        }
    } else {
        tipo = a.porcentajeSuministros;
        casilla = 2687;
        const QString clase = f.texto(QStringLiteral("TipoGastoSuministrosRioja")).trimmed().left(1);
        if (clase == QLatin1String("2")) {
            tipo = a.porcentajeSuministros2;
            casilla = 2689;
        } else if (clase == QLatin1String("3")) {
            tipo = a.porcentajeSuministros3;
            casilla = 2688;
        }
    }
    const int deduccion = suministros ? 1545 : 1544;
    const Moneda importe =
        f.importe(suministros ? QStringLiteral("GastosSuministrosRioja") : QStringLiteral("GastosInternetRioja"));
    // The deduction of a contract is prorated only between the young with
    // the right who live in the dwelling (Manual práctico de Renta 2024,
    // Parte 2, pp. 443 and 445): a contract of both spouses is the young
    // one's whole in a joint return, and in a spouse's own return when the
    // other has no right.
    Moneda base = importe;
    const Joven joven = pruebaJoven(f, a);
    if (joven == Joven::Mixto) {
        bool deAmbos = false;
        base = ajustarMitadJoven(f, a, mitadDe(importe), &deAmbos);
        if (deAmbos) base = importe;
    }
    if (joven != Joven::No) {
        const double parte = ParteDeAmbos(f, a.derechoEmancipados).deLaFila();
        f.sumar(casilla, Redondear2(parte * base.d()));
        f.sumar(deduccion, Redondear2(parte * Redondear2(base * tipo).d()));
    }
    const int incrementada = suministros ? 2689 : 2686;
    if (casilla == incrementada && f.c(deduccion) > 0)
        f.poner(suministros ? 1818 : 1817, f.importe(QStringLiteral("CodigoMunicipioRioja")));
}

void viviendaJovenRioja(FilaAutonomica& f, const DeduccionesRioja& a) {
    const Moneda importe = f.importe(QStringLiteral("ViviendaHabitualJovenesRioja"));
    f.sumarCompartido(2690, importe);
    switch (pruebaJoven(f, a)) {
    case Joven::Si: {
        const Moneda base = std::min(f.compartido(importe), a.baseMaximaViviendaJoven);
        f.sumar(1546, Redondear2(base * a.porcentajeViviendaJoven));
        break;
    }
    case Joven::No: break;
    case Joven::Mixto: {
        const Moneda base = std::min(ajustarMitadJoven(f, a, mitadDe(importe)), a.baseMaximaViviendaJoven);
        f.sumar(1546, Redondear2(base * a.porcentajeViviendaJoven));
        break;
    }
    }
}

void alquilerRioja(FilaAutonomica& f, const DeduccionesRioja& a) {
    const Moneda municipio = f.importe(QStringLiteral("CodigoMunicipioRioja"));
    const bool conMunicipio = municipio > 0;
    const double tipo = conMunicipio ? a.porcentajeAlquilerMunicipio : a.porcentajeAlquiler;
    const Moneda tope = conMunicipio ? a.maximaAlquilerMunicipio : a.maximaAlquiler;
    f.poner(1873, municipio);
    // One contract: the rows of a kind of municipality that name the same
    // landlord, or none (spouses who live together have one habitual
    // dwelling), whose limit the final rules meet across both spouses' rows.
    const QString contrato =
        (conMunicipio ? QStringLiteral("P|") : QStringLiteral("O|")) + f.texto(QStringLiteral("Nif"));
    AnotarArrendamiento(f, 1868, f.compartido(f.importe(QStringLiteral("AlquilerRioja"))), contrato,
                        conMunicipio ? 1 : 0);
    if (f.FactorEdadAlquiler(a.edadJoven) == 0) return;
    const bool primera = f.c(1994) == 0;
    f.poner(primera ? 2691 : 2693, municipio);
    f.poner(primera ? 2692 : 2694, 1);
    // The deduction of the contract, within its limit, is prorated between
    // the tenants with the right; one alone takes it whole.
    const Moneda alquiler = f.importe(QStringLiteral("AlquilerRioja"));
    const double parte = ParteDeAmbos(f, a.derechoAlquiler).deLaFila();
    const Moneda paso = Redondear2(alquiler * parte);
    f.RegistrarAlquiler(paso);
    f.sumar(1428, paso);
    const Moneda deduccion = Redondear2(std::min(Redondear2(alquiler * tipo), tope) * parte);
    f.sumar(1136, deduccion);
    f.sumar(1868, deduccion);
    AnotarPagoDeAmbos(f, 1868, contrato, paso, conMunicipio ? 1 : 0);
    if (deduccion > 0) {
        EstadoCalculo::ContratosAlquiler& contratos = f.estado().ContratosAlquilerRioja[f.slot()];
        (conMunicipio ? contratos.pequenoMunicipio : contratos.otroMunicipio) = true;
    }
}

// Bicycles: each row one vehicle, 15 % of its price up to 50; the price
// and the limit are prorated between the holders of the invoice, so a row of
// both spouses gives each individual return half of each (Manual práctico de
// Renta 2024, Parte 2, p. 451). The rows add up here; the final rules keep
// the vehicles that count.
void bicicletas(FilaAutonomica& f, const DeduccionesRioja& a) {
    const Moneda precio = f.compartido(f.importe(QStringLiteral("BicicletasNormalesrRioja")));
    f.sumar(2695, precio);
    f.poner(2696, 1);
    const Moneda deduccion = std::min(Redondear2(precio * a.porcentajeBicicletas), f.compartido(a.maximaBicicletas));
    f.sumar(1543, deduccion);
    f.estado().BicicletasRioja[f.slot()].push_back({f.contador(), deduccion});
}

void mesesHijos(FilaAutonomica& f, const DeduccionesRioja& a) {
    const Moneda meses = f.importe(QStringLiteral("MesesHijos03AnosRioja"));
    f.poner(3253, f.importe(QStringLiteral("CodigoMunicipioRioja")));
    Moneda cuenta = meses;
    if (conyugeVivo(f.contribuyente()) && f.titulares().deAmbosONadie()) {
        cuenta = Moneda(meses.d() * ParteDeAmbos(f.estado(), f.slot(), a.derechoMesesHijos).deLaPareja());
        f.poner(f.c(3254) == 0 ? 3254 : 3255, meses);
    } else {
        f.poner(f.c(3256) == 0 ? 3256 : 3257, meses);
    }
    f.sumar(3258, Moneda(a.importeMesHijo * cuenta));
}

void deporte(FilaAutonomica& f) {
    const Moneda importe = f.importe(QStringLiteral("PracticaDeporteRioja"));
    f.RepartirPorClase(QLatin1Char('P'), importe);
    if (f.c(3518) == 0) {
        f.ponerContador(3518);
        f.poner(3519, importe);
    } else {
        f.ponerContador(3520);
        f.sumar(3521, importe);
    }
    f.sumarCompartido(3516, importe);
    f.poner(3506, 2);
    const bool casado = f.contribuyente().EstadoCivilDeclarante == EstadoCivil::Casado;
    const Moneda linea = casado ? mitadDe(importe) : Redondear2(importe);
    const bool primera = f.c(3507) == 0;
    f.ponerContador(primera ? 3507 : 3509);
    f.poner(primera ? 3508 : 3510, linea);
    if (casado) {
        f.poner(3511, 3);
        const bool primeraConyuge = f.c(3512) == 0;
        f.ponerContador(primeraConyuge ? 3512 : 3514);
        f.poner(primeraConyuge ? 3513 : 3515, linea);
    }
}

// The donations' 15 % for the historical heritage and 20 % for cultural
// companies (boxes 3237 and 3239), each within its limit.
Moneda patrimonioDe(const DeduccionesRioja& a, Moneda donado) {
    return std::min(Redondear2(donado * a.porcentajePatrimonioHistorico), a.maximaDonaciones);
}
Moneda culturalesDe(const DeduccionesRioja& a, Moneda donado) {
    return std::min(Redondear2(donado * a.porcentajeEntidadesCulturales), a.maximaDonaciones);
}

// The fields of a row of Autonomicas16, in this order.
void filaRioja(FilaAutonomica& f) {
    const DeduccionesRioja& a = f.importes().rioja;

    if (f.positivo(QStringLiteral("HijosRioja")) && (f.positivo(QStringLiteral("NumeroOrdenRioja")) || f.c(1469) > 0))
        nacimientosRioja(f, a);
    if (f.si(QStringLiteral("PartoMultipleRioja"))) f.poner(1506, 1);
    if (f.positivo(QStringLiteral("Vivienda1Rioja"))) adquisicionJoven(f, a);
    if (f.positivo(QStringLiteral("RehabilitacionRioja"))) rehabilitacion(f, a);
    if (f.positivo(QStringLiteral("Vivienda2Rioja"))) {
        f.sumarCompartido(446, f.importe(QStringLiteral("Vivienda2Rioja")));
        f.poner(1714, f.importe(QStringLiteral("CodigoMunicipioRioja")));
    }
    if (f.positivo(QStringLiteral("RehabilitacionDiscapacitadosRioja"))) adecuacion(f, a);
    if (f.positivo(QStringLiteral("ViviendaPequenosMunicipiosRioja"))) {
        const Moneda pequenos = f.compartido(f.importe(QStringLiteral("ViviendaPequenosMunicipiosRioja")));
        f.sumar(1430, pequenos);
        f.sumar(2670, pequenos);
        f.poner(1589, f.importe(QStringLiteral("CodigoMunicipioRioja")));
    }
    if (f.positivo(QStringLiteral("GastosEscuelasRioja"))) guarderia(f, a, true);
    if (f.positivo(QStringLiteral("GastosEscuelasRestoMunicipiosRioja"))) guarderia(f, a, false);
    if (f.positivo(QStringLiteral("DiasAcogimientoRioja"))) acogimiento(f, a);
    if (f.positivo(QStringLiteral("GastosInternetRioja"))) gasto(f, a, false);
    if (f.positivo(QStringLiteral("GastosSuministrosRioja"))) gasto(f, a, true);
    if (f.positivo(QStringLiteral("ViviendaHabitualJovenesRioja"))) viviendaJovenRioja(f, a);
    if (f.positivo(QStringLiteral("AlquilerRioja"))) alquilerRioja(f, a);
    if (f.positivo(QStringLiteral("BicicletasNormalesrRioja"))) bicicletas(f, a);
    if (f.positivo(QStringLiteral("DonacionPHistoricoRioja"))) {
        f.sumarCompartido(3236, f.importe(QStringLiteral("DonacionPHistoricoRioja")));
        f.poner(3237, patrimonioDe(a, f.c(3236)));
        // Whose the donation is, for the joint return's incompatibility per taxpayer.
        if (f.esConjunta() && conyugeVivo(f.contribuyente()))
            f.RepartirPorClase(QLatin1Char('R'), f.importe(QStringLiteral("DonacionPHistoricoRioja")), {}, 1);
    }
    if (f.positivo(QStringLiteral("DonacionECulturalesRioja"))) {
        f.sumarCompartido(3238, f.importe(QStringLiteral("DonacionECulturalesRioja")));
        f.poner(3239, culturalesDe(a, f.c(3238)));
        // Whose the donation is, for the joint return's limit per taxpayer.
        if (f.esConjunta() && conyugeVivo(f.contribuyente()))
            f.RepartirPorClase(QLatin1Char('R'), f.importe(QStringLiteral("DonacionECulturalesRioja")));
    }
    // An individual return keeps the larger of the two donations.
    if (!f.esConjunta() && f.c(3237) > 0 && f.c(3239) > 0) f.poner(f.c(3239) < f.c(3237) ? 3239 : 3237, 0);
    if (f.positivo(QStringLiteral("MesesHijos03AnosRioja")) && f.positivo(QStringLiteral("CodigoMunicipioRioja")))
        mesesHijos(f, a);
    if (f.positivo(QStringLiteral("PracticaDeporteRioja"))) deporte(f);
    if (f.positivo(QStringLiteral("SubidaInteresesRioja")))
        f.RepartirPorClase(QLatin1Char('Q'), f.importe(QStringLiteral("SubidaInteresesRioja")));
}

// The nursery rows of the slot, each at the rate and under the cap: the
// return's, or the whole cap for a row whose child gives only this spouse
// the right (EstadoCalculo::GuarderiaRioja); the rows of the children in
// `aparte` are worked out apart.
Moneda guarderias(LiquidacionAutonomica& l, int cuenta, const std::vector<EstadoCalculo::GuarderiaRioja>& filas,
                  double porcentaje, Moneda tope, Moneda topeEntero, const std::vector<int>& aparte = {}) {
    Moneda total;
    for (const EstadoCalculo::GuarderiaRioja& g : filas)
        if (g.hijo == 0 || std::ranges::find(aparte, g.hijo) == aparte.end())
            total += std::min(Redondear2(g.importe * porcentaje), g.entero ? topeEntero : tope);
    l.c(cuenta) = Moneda();
    return total;
}

// The births of the year of a return: an amount and the children counted
// by order (1, 2, and 3 or more: boxes 2610, 2612 and 2614).
struct NacimientosRioja {
    Moneda importe;
    Moneda porOrden[3];

    NacimientosRioja mitad() const {
        return {mitadDe(importe), {mitadDe(porOrden[0]), mitadDe(porOrden[1]), mitadDe(porOrden[2])}};
    }
    NacimientosRioja operator+(const NacimientosRioja& o) const {
        return {importe + o.importe,
                {porOrden[0] + o.porOrden[0], porOrden[1] + o.porOrden[1], porOrden[2] + o.porOrden[2]}};
    }
};

// `hijos` born in the year among `descendientes`: the youngest is the last.
NacimientosRioja nacimientosPorOrden(const DeduccionesRioja& a, Moneda hijos, Moneda descendientes, bool multiple) {
    NacimientosRioja n;
    double orden = (descendientes - hijos).d() + 1;
    double resto = hijos.d();
    while (resto != 0) {
        const int i = orden < 2 ? 0 : orden < 3 ? 1 : 2;
        n.importe += i == 0 ? a.nacimientoPrimero : i == 1 ? a.nacimientoSegundo : a.nacimientoTercero;
        n.porOrden[i] += 1;
        if (multiple) n.importe += a.nacimientoMultiple;
        orden += 1;
        resto -= 1;
        if (resto < 0) break;
    }
    return n;
}

// The births of the year of one individual return, by its own count of
// children (boxes 1467 and 1469).
NacimientosRioja nacimientosDeSlot(const EstadoCalculo& e, const DeduccionesRioja& a, int slot, bool multiple) {
    return nacimientosPorOrden(a, e.Casillas(1467, slot), e.Casillas(1469, slot), multiple);
}

void nacimientosDelAnoRioja(LiquidacionAutonomica& l, const DeduccionesRioja& a) {
    auto c = [&](int n) -> Moneda& { return l.c(n); };
    const EstadoCalculo& e = l.estado();
    const bool multiple = c(1506) == 1;
    NacimientosRioja n = nacimientosPorOrden(a, c(1467), c(1469), multiple);
    const bool ambos = conyugeVivo(l.contribuyente());
    // A newborn of a parent without a spouse who lives with the other parent
    // too, under a code of his own (box 2813).
    const bool conElOtroProgenitor = !ambos && c(2813) == 0.5;
    // Whose newborns they are (ParteDeLosNacidos): a spouse's own ones whole
    // in her own return, halved with a parent who lives with them too, under
    // a code of his own, in the joint return as well.
    const std::optional<double> parte =
        ParteDeLosNacidos(l, 0.5, [](const EstadoCalculo::DescendienteConMinimo& d) { return d.edad == 0; });
    const bool enteroSuyo = parte && *parte == 1 && !l.esConjunta();
    const bool mitadConElDeFuera = parte && *parte == 0.5 && l.esConjunta();
    if (mitadConElDeFuera || (!enteroSuyo && ((!l.esConjunta() && ambos) || conElOtroProgenitor))) {
        // Shared equally in the individual returns of parents who both live
        // with the children (Ley 10/2017, art. 32.1); a parent alone keeps it
        // whole.
        n = n.mitad();
    } else if (l.esConjunta() && ambos) {
        // The children of the year of both parents may be a different child
        // of each (another union's children count in one return only): the
        // joint return adds what each parent's individual return gives.
        const int d = slotIndividualDe(e, Persona::Declarante);
        const int s = slotIndividualDe(e, Persona::Conyuge);
        if (d >= 0 && s >= 0 && e.Casillas(1467, d) == c(1467) && e.Casillas(1467, s) == c(1467))
            n = nacimientosDeSlot(e, a, d, multiple).mitad() + nacimientosDeSlot(e, a, s, multiple).mitad();
    }
    c(1298) = n.importe;
    c(2610) += n.porOrden[0];
    c(2612) += n.porOrden[1];
    c(2614) += n.porOrden[2];
    c(2514) = 2;
}

// Sports (box 1074): the household's expenses, each spouse's part at his
// own rate, within the limit; what one taxpayer alone with the right takes.
Moneda deporteDe(const LiquidacionAutonomica& l, const DeduccionesRioja& a, Moneda declarante, Moneda conyuge) {
    const ContextoContribuyente& k = l.contribuyente();
    auto parte = [&](Moneda gasto, int edad, int discapacidad) {
        const bool entero = edad > a.edadDeporte || discapacidad > a.discapacidadDeporte;
        return Redondear2(gasto * (entero ? 1.0 : a.porcentajeDeporte));
    };
    const Moneda total = parte(declarante, k.EdadDeclarante, k.DiscapacidadDeclarante) +
                         std::min(parte(conyuge, k.EdadConyuge, k.DiscapacidadConyuge), a.maximaDeporte);
    return std::min(total, a.maximaDeporte);
}

// The limit of a nursery: half in the individual return of a married
// taxpayer, the whole in a spouse's own return when the other has no right.
Moneda topeGuarderiaDe(const LiquidacionAutonomica& l, const DeduccionesRioja& a, const RequisitosDerecho& derecho) {
    if (l.esConjunta() || !conyugeVivo(l.contribuyente())) return a.maximaGuarderia;
    const TitularDeclaracion p = l.persona();
    const bool deConyuge = p == Persona::Declarante || p == Persona::Conyuge;
    return deConyuge && ParteDeAmbos(l, derecho).tomaElTodo() ? a.maximaGuarderia : a.maximaGuarderiaMitad;
}

// The parent who applies for the nursery of a small municipality carries on
// an activity (art. 32.3 Ley 10/2017): the person of a spouse's or a
// parent's own return; in a joint return the declarant or the spouse.
// Whether a couple must both carry on one the law leaves unsaid.
bool solicitanteConActividad(const LiquidacionAutonomica& l) {
    return ConActividadEnLaDeclaracion(l.estado(), l.slot()).value_or(true);
}

// The final rules, in the preliminary step after the common block.
class PrevioRioja : EtapaComunidad {
public:
    explicit PrevioRioja(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          a(l.importes().rioja),
          k(l.contribuyente()),
          e(l.estado()),
          conjunta(l.esConjunta()),
          persona(l.persona()),
          topeGuarderia(topeGuarderiaDe(l, a, a.derechoGuarderia)),
          topeGuarderiaPequenos(topeGuarderiaDe(l, a, a.derechoGuarderiaPequenos)),
          d(l.totales(1)),
          s(l.totales(2)) {}

    void calcular() {
        baseVivienda();
        guarderiasResto();
        viviendaJovenes();
        rehabilitacionYSegundaVivienda();
        if (c(1298) == 0 && c(1467) > 0) nacimientosDelAnoRioja(l, a);
        acogimientosCortos();
        pequenosMunicipios();
        alquilerJovenes();
        guarderiasPequenos();
        donaciones();
        deporte();
        intereses();
        bicicletas();
    }

private:
    // One dwelling base for these items, in this order; the rehabilitation
    // of the young (box 1712) and then of holders aged 36 or more (box 1711)
    // take what is left: "La base máxima de esta deducción conjuntamente con
    // la de obras de adecuación de vivienda habitual para personas con
    // discapacidad se establece en 9.040 euros" (Manual práctico de Renta
    // 2024, Parte 2, p. 453), whatever the holder's age.
    void baseVivienda() {
        Moneda resto = a.baseMaximaVivienda;
        for (int n : {1429, 446, 444, 1712, 1711}) {
            if (resto < c(n)) {
                c(n) = resto;
                resto = Moneda();
            } else {
                resto = resto - c(n);
            }
        }
    }

    // The nursery of any municipality: "El límite máximo de la deducción es
    // de 600 euros anuales, por cada hijo de 0 a 3 años", for the taxpayer
    // who "conviva con el menor y tenga derecho al mínimo por
    // descendientes", and "En el caso de progenitores con derechos a
    // deducción por el mismo descendiente y que presenten declaraciones
    // individuales, el importe se prorrateará por partes iguales entre
    // ambos" (art. 32.6 Ley 10/2017): each known child's amount is worked
    // out over what every row of him in both spouses' returns paid, whoever
    // paid it, and this return takes its share of it (the whole, half, or
    // nothing for a child who gives this spouse no minimum). The rows of no
    // known child keep their own limit.
    void guarderiasResto() {
        std::vector<int> porHijo;
        Moneda importe;
        for (const PagoDeAmbos& p : PagosDeAmbos(l, 1540, true)) {
            porHijo.push_back(HijoDelObjeto(p.objeto));
            importe += DeduccionDeAmbos(l, a.derechoGuarderia, p, [&](Moneda pagado, double parteDelLimite) {
                return std::min(Redondear2(pagado * a.porcentajeGuarderia),
                                Redondear2(a.maximaGuarderia * parteDelLimite));
            });
        }
        // A return that takes a share only the other spouse's rows paid
        // names the row they give.
        if (c(1899) == 0 && importe > 0) c(1541) = CasillaDelOtroConyuge(e, l.slot(), 1541);
        if (c(1899) > 0 || importe > 0)
            c(1540) += guarderias(l, 1899, e.GuarderiasRioja[1][l.slot()], a.porcentajeGuarderia, topeGuarderia,
                                  a.maximaGuarderia, porHijo) +
                       importe;
    }

    // The young people's dwelling.
    void viviendaJovenes() {
        // "no exceda de 18.030 euros en declaración individual" (Manual
        // práctico de Renta 2024, Parte 2, pp. 439, 446 and 450): the limit
        // itself passes.
        rentaJoven = l.RentaHasta(c(32), a.rentaJovenIndividual, a.rentaJovenConjunta) && c(38) - c(18) < a.baseAhorroJoven;
        if (rentaJoven) {
            const Moneda estatal = std::max(a.baseMaximaVivienda - (c(827) + c(831) + c(154) + c(493)), Moneda());
            if (estatal < c(444)) c(444) = estatal;
            c(1447) = Redondear2(c(444) * a.porcentajeAdquisicionJoven);
            c(1712) = Redondear2(c(1712) * a.porcentajeRehabilitacionJoven);
        } else {
            c(1447) = Redondear2(c(444) * a.porcentajeAdquisicionOtros);
            c(1712) = Redondear2(c(1712) * a.porcentajeRehabilitacionOtros);
            for (int n : {1588, 1586, 1587, 1899, 1544, 1817, 1545, 1818, 1546, 1868, 1873, 1540, 1541})
                c(n) = Moneda();
        }
    }

    // The rent of the young asks "que el contribuyente no tenga derecho
    // durante el mismo periodo impositivo a deducción alguna por inversión en
    // vivienda habitual" (Manual práctico de Renta 2024, Parte 2, p. 450):
    // the state one of the transitional regime (box 69) and the regional
    // ones for buying, building, rehabilitating or adapting the habitual
    // dwelling, whichever dwelling it is; so it runs once these are known.
    // The second dwelling in the rural area is no habitual one and the rise
    // of mortgage interest no investment: neither excludes it.
    void alquilerJovenes() {
        contratosDeAmbos();
        const bool inversionEnVivienda =
            std::ranges::any_of(std::initializer_list<int>{69, 1546, 1430, 1447, 1712, 1711, 1429},
                                [&](int n) { return c(n) > 0; });
        if (inversionEnVivienda) c(1868) = Moneda();
        if (c(1868) > 0) {
            alquileresDeDosClases();
            if (conjunta) l.SumarAlquileresConyuges();
        } else {
            l.LimpiarCasillasAutonomicas();
            c(1873) = Moneda();
        }
    }

    // Each contract's 10 % (20 % in a small municipality) within 300 (400)
    // "por contrato de arrendamiento, tanto en tributación individual como en
    // conjunta", and "Cuando dos contribuyentes tengan derecho a la
    // aplicación de la deducción, el importe total, sin exceder del límite
    // máximo establecido por contrato ..., se prorrateará por partes iguales
    // en la declaración de cada uno de ellos" (art. 32.12 Ley 10/2017): the
    // rows of one contract in both spouses' returns (PagosDeAmbos) meet its
    // limit once, and a spouse's own return whose spouse has the right and
    // pays it too takes half. Spouses married under the community of
    // property who both have the right take half of each contract whoever
    // pays it: "En el supuesto de matrimonios en régimen de gananciales, la
    // deducción corresponderá a los cónyuges por partes iguales, aunque el
    // contrato de arrendamiento conste solo a nombre de uno de ellos".
    void contratosDeAmbos() {
        if (AlquilerDeGananciales(l, a.derechoAlquiler)) {
            contratosDeGananciales();
            return;
        }
        if (!(c(1868) > 0)) return;
        const std::vector<PagoDeAmbos> pagos = PagosDeAmbos(l, 1868);
        if (pagos.empty()) return;
        const bool mitad = !ParteDeAmbos(l, a.derechoAlquiler).tomaElTodo();
        Moneda total;
        for (const PagoDeAmbos& p : pagos) {
            const double tipo = tipoDelContrato(p.clase);
            const Moneda tope = topeDelContrato(p.clase);
            total += p.otro > 0 && mitad ? MitadDeLoPagadoPorAmbos(p.importe + p.otro, tipo, tope)
                                         : std::min(Redondear2(p.importe * tipo), tope);
        }
        c(1868) = c(1136) = total;
    }

    // The contracts of both spouses' rows, whoever of them pays each
    // (AlquilerDeGananciales): each its deduction of what both paid for it.
    void contratosDeGananciales() {
        std::vector<EstadoCalculo::Arrendamiento> contratos;
        for (const EstadoCalculo::Arrendamiento& x : ArrendamientosDe(l, 1868, true)) {
            auto mismo = std::ranges::find_if(contratos, [&](const auto& y) { return y.objeto == x.objeto; });
            if (mismo == contratos.end()) contratos.push_back(x);
            else mismo->importe += x.importe;
        }
        EstadoCalculo::ContratosAlquiler& clases = e.ContratosAlquilerRioja[l.slot()];
        Moneda total;
        for (const EstadoCalculo::Arrendamiento& x : contratos) {
            (x.clase == 1 ? clases.pequenoMunicipio : clases.otroMunicipio) = true;
            total += DeduccionDeAmbos(l, a.derechoAlquiler, {x.objeto, x.clase, x.importe, Moneda(), 1, {}},
                                      [&](Moneda pagado, double parteDelLimite) {
                                          return std::min(Redondear2(pagado * tipoDelContrato(x.clase)),
                                                          Moneda(topeDelContrato(x.clase) * parteDelLimite));
                                      });
        }
        c(1868) = c(1136) = total;
        ArrendadoresDeGananciales(l, 1868);
    }

    // The rate and the limit of a contract in a small municipality (kind 1)
    // or in another.
    double tipoDelContrato(int clase) const {
        return clase == 1 ? a.porcentajeAlquilerMunicipio : a.porcentajeAlquiler;
    }
    Moneda topeDelContrato(int clase) const { return clase == 1 ? a.maximaAlquilerMunicipio : a.maximaAlquiler; }

    // Contracts in a small municipality and in another take each their own
    // limit, and together no more than 400, in an individual return as in a
    // joint one (Manual práctico de Renta 2024, Parte 2, p. 449).
    void alquileresDeDosClases() {
        const EstadoCalculo::ContratosAlquiler& contratos = e.ContratosAlquilerRioja[l.slot()];
        if (!contratos.pequenoMunicipio || !contratos.otroMunicipio) return;
        l.limitar(1868, a.maximaAlquilerDosClases);
        l.limitar(1136, a.maximaAlquilerDosClases);
    }

    void rehabilitacionYSegundaVivienda() {
        c(1429) = Redondear2(c(1429) * a.porcentajeRehabilitacionDiscapacidad);
        c(1711) = Redondear2(c(1711) * a.porcentajeRehabilitacionResto);
        c(1449) = Redondear2(c(446) * a.porcentajeSegundaVivienda);
        l.limitar(1449, a.maximaSegundaVivienda);
        if (c(1449) == 0) c(1714) = Moneda();
    }

    // The fosterings of 90 days or less, added together: their days take the
    // amount of one fostering, shared as the rows were.
    void acogimientosCortos() {
        const EstadoCalculo::AcogimientosCortos& cortos = e.AcogimientosCortosRioja[l.slot()];
        if (cortos.dias > 0)
            c(1737) += Redondear2(importeAcogimiento(a, cortos.dias).d() * cortos.diasPorParte / cortos.dias);
    }

    void pequenosMunicipios() {
        l.limitar(1430, a.baseMaximaPequenosMunicipios);
        c(1430) = Redondear2(c(1430) * a.porcentajePequenosMunicipios);
    }

    // The nursery of a small municipality "va unida al mínimo por
    // descendientes. Por tanto, independientemente de quien satisfaga los
    // gastos y del régimen económico matrimonial, se aplicará a ambos
    // progenitores, prorrateándose entre ellos los importes totales
    // satisfechos y el límite máximo de la deducción" (art. 32.3 Ley
    // 10/2017): in a spouse's own return, each child who gives both spouses
    // the minimum takes half of what both spouses' rows paid for him, at the
    // rate within the return's half limit, whoever's rows they are. The joint
    // return takes what all its rows paid for each known child within the
    // "600 euros por menor".
    void guarderiasPequenos() {
        std::vector<int> deAmbos;
        Moneda porHijo;
        for (const PagoDeAmbos& p : PagosDeAmbos(l, 1588, true)) {
            const int hijo = HijoDelObjeto(p.objeto);
            if (conjunta) {
                deAmbos.push_back(hijo);
                porHijo += std::min(Redondear2(p.importe * a.porcentajeGuarderiaPequenos), a.maximaGuarderia);
                continue;
            }
            if (!ParteDeAmbos(l, a.derechoGuarderiaPequenos, hijo).mitad()) continue;
            deAmbos.push_back(hijo);
            const Moneda mitad = Redondear2((p.importe + p.otro).d() / 2);
            porHijo += std::min(Redondear2(mitad * a.porcentajeGuarderiaPequenos), topeGuarderiaPequenos);
        }
        if (!rentaJoven) porHijo = Moneda();
        if (c(1588) == 0 && porHijo > 0) deLasFilasDelOtro();
        if (c(1588) > 0 || porHijo > 0) {
            c(1588) = Moneda();
            if (solicitanteConActividad(l))
                c(1588) = guarderias(l, 1585, e.GuarderiasRioja[0][l.slot()], a.porcentajeGuarderiaPequenos,
                                     topeGuarderiaPequenos, a.maximaGuarderia, deAmbos) +
                          porHijo;
        }
        if (c(1789) == 0)
            for (int n : {1586, 1587, 1588, 1540, 1541}) c(n) = Moneda();
        c(1789) = Moneda();
    }

    // A spouse's own return that takes its half of a nursery only the other
    // spouse's rows paid: the municipality and the row they name.
    void deLasFilasDelOtro() {
        for (int n : {1586, 1587, 2848}) c(n) = CasillaDelOtroConyuge(e, l.slot(), n);
    }

    // Donations under one limit, the heritage first.
    void donaciones() {
        if (conjunta && k.ConyugeVivo && c(3239) > 0) donacionesPorConyuge();
        const Moneda limite = Redondear2(c(48) * a.parteCuotaDonaciones);
        l.limitar(3237, limite);
        l.limitar(3239, std::max(limite - c(3237), Moneda()));
    }
    // A couple's joint return, each spouse's own donations (a row of both
    // half each). The cultural companies' 20 % has "Límite de la deducción
    // aplicable por contribuyente: 500 euros anuales" (Manual práctico de
    // Renta 2024, Parte 2, p. 461). The heritage and the cultural companies
    // are incompatible for one taxpayer, both staying only when each is a
    // different spouse's (p. 459, «Precisiones»): a spouse who made both
    // keeps the larger, as an individual return does.
    void donacionesPorConyuge() {
        Moneda patrimonio, culturales;
        bool descartada = false;
        for (const TotalPersona* t : {&d, &s}) {
            const Moneda propioPatrimonio = t->ListaAutonomica2[1];
            const Moneda propioCulturales = culturalesDe(a, t->ListaAutonomica2[0]);
            const bool ambas = propioPatrimonio > 0 && propioCulturales > 0;
            descartada = descartada || ambas;
            const bool quedaPatrimonio = !ambas || propioCulturales < patrimonioDe(a, propioPatrimonio);
            if (quedaPatrimonio) patrimonio += propioPatrimonio;
            if (!ambas || !quedaPatrimonio) culturales += propioCulturales;
        }
        c(3239) = culturales;
        if (descartada) c(3237) = patrimonioDe(a, patrimonio);
    }

    // Sports: the household's expenses, a married couple's split between
    // their returns.
    void deporte() {
        if (!(d.ImporteAutonomico1 > 0 || s.ImporteAutonomico1 > 0)) return;
        d.ImporteAutonomico1 = c(3508) + c(3510);
        s.ImporteAutonomico1 = c(3513) + c(3515);
        if (k.EstadoCivilDeclarante == EstadoCivil::Casado) {
            deporteDelMatrimonio();
        } else {
            c(1074) = deporteDe(l, a, d.ImporteAutonomico1, s.ImporteAutonomico1);
            c(3233) = d.ImporteAutonomico1;
        }
        c(3517) = c(1074);
    }
    // The joint return takes the couple's whole; a spouse's own return its
    // share of it, for "cuando varios contribuyentes tengan derecho a la
    // aplicación de esta deducción, las cantidades satisfechas y el límite de
    // la misma se prorratearán por partes iguales" (art. 32.17 Ley 10/2017):
    // half, or the whole where the other spouse has no right (no taxpayer, or
    // resident in another community). Each spouse's return lists his own
    // expenses first.
    void deporteDelMatrimonio() {
        const double parte = ParteDeAmbos(l, a.derechoDeporte).deLaPareja();
        c(1074) = Redondear2(deporteDelMatrimonioEntero() * parte);
        const bool delConyuge = persona == Persona::Conyuge;
        if (persona == Persona::Declarante || delConyuge) {
            c(3233) = delConyuge ? s.ImporteAutonomico1 : d.ImporteAutonomico1;
            c(3234) = delConyuge ? d.ImporteAutonomico1 : s.ImporteAutonomico1;
        }
        if (l.modalidad() == Modalidad::Individual)
            for (int n = 3511; n <= 3515; ++n) c(n) = Moneda();
    }
    // The couple's whole: of this return's expenses in the joint return and,
    // filing apart, in the declarant's; the spouse's of the lines his return
    // keeps; any other return (both filing jointly) the joint return's.
    Moneda deporteDelMatrimonioEntero() const {
        if (conjunta) return deporteDe(l, a, d.ImporteAutonomico1, s.ImporteAutonomico1);
        if (l.modalidad() != Modalidad::Individual) return e.Casillas(1074, 0);
        const int declarante = slotIndividualDe(e, Persona::Declarante);
        if (persona == Persona::Conyuge && declarante >= 0)
            return deporteDe(l, a, e.Casillas(3233, declarante), e.Casillas(3234, declarante));
        return deporteDe(l, a, d.ImporteAutonomico1, s.ImporteAutonomico1);
    }

    // The rise of mortgage interest, unless the return applies the young
    // people's or the small municipalities' dwelling deduction or the state
    // one of the transitional regime (box 69, set by the community
    // adjustments before this step): "resulta incompatible con la aplicación
    // de ... y con la deducción estatal por inversión en vivienda habitual"
    // (Manual práctico de Renta 2024, Parte 2, p. 467).
    void intereses() {
        if (!(d.ImporteAutonomico2 > 0 || s.ImporteAutonomico2 > 0)) return;
        if (c(1546) > 0 || c(1430) > 0 || c(69) > 0) return;
        c(1874) = Moneda();
        c(3232) = s.ImporteAutonomico2 > 0 ? 2 : 1;
        const Moneda porPersona(a.baseMaximaIntereses / c(3232));
        Moneda propio;
        if (persona.conjunta()) {
            c(1874) = std::min(d.ImporteAutonomico2, porPersona) + std::min(s.ImporteAutonomico2, porPersona);
            c(1874) = Redondear2(c(1874) * a.porcentajeIntereses);
        } else if (persona == Persona::Declarante) {
            c(3231) = d.ImporteAutonomico2;
            propio = d.ImporteAutonomico2;
        } else if (persona == Persona::Conyuge) {
            c(3231) = s.ImporteAutonomico2;
            propio = s.ImporteAutonomico2;
        }
        if (c(1874) == 0) c(1874) = Redondear2(a.porcentajeIntereses * std::min(propio, porPersona).d());
    }

    // Bicycles: "2 vehículos por unidad familiar" (Manual práctico de Renta
    // 2024, Parte 2, p. 451). A spouse's individual return counts the other's
    // vehicles too, a row of both once with what the two returns deduct for
    // it, and takes its part of the unit's two that deduct most; the page
    // does not say which two, so between equal ones the row entered first.
    void bicicletas() {
        struct Vehiculo {
            Moneda fila, parte, unidad;
        };
        std::vector<Vehiculo> vehiculos;
        for (const EstadoCalculo::BicicletaRioja& b : e.BicicletasRioja[l.slot()])
            vehiculos.push_back({b.fila, b.deduccion, b.deduccion});
        const bool deConyuge = persona == Persona::Declarante || persona == Persona::Conyuge;
        const int otro = deConyuge && conyugeVivo(k)
                             ? slotIndividualDe(e, persona == Persona::Declarante ? Persona::Conyuge : Persona::Declarante)
                             : -1;
        if (otro >= 0)
            for (const EstadoCalculo::BicicletaRioja& b : e.BicicletasRioja[otro]) {
                const auto mismo = std::ranges::find(vehiculos, b.fila, &Vehiculo::fila);
                if (mismo != vehiculos.end()) mismo->unidad += b.deduccion;
                else vehiculos.push_back({b.fila, Moneda(), b.deduccion});
            }
        if (vehiculos.empty()) return;
        std::ranges::sort(vehiculos, [](const Vehiculo& x, const Vehiculo& y) {
            return x.unidad != y.unidad ? x.unidad > y.unidad : x.fila < y.fila;
        });
        if (vehiculos.size() > static_cast<std::size_t>(a.vehiculosBicicletas)) vehiculos.resize(a.vehiculosBicicletas);
        c(1543) = Moneda();
        for (const Vehiculo& v : vehiculos) c(1543) += v.parte;
    }

    const DeduccionesRioja& a;
    const ContextoContribuyente& k;
    EstadoCalculo& e;
    const bool conjunta;
    bool rentaJoven = false;  // the income limits of the young and of the nurseries (viviendaJovenes)
    const TitularDeclaracion persona;
    const Moneda topeGuarderia;
    const Moneda topeGuarderiaPequenos;
    TotalPersona& d;
    TotalPersona& s;
};

void previoRioja(LiquidacionAutonomica& l) { PrevioRioja(l).calcular(); }

}  // namespace

BloquesComunidad Rioja() { return BloquesComunidad(Comunidad::Rioja).conFila(&filaRioja).conPrevio(&previoRioja); }

}  // namespace vex::calc::autonomicas

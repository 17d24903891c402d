// Liquidation, deductions of the quota: Ceuta and Melilla, heritage works,
// donations, the regional adjustments, the transitional rent deduction, new
// companies, the state deduction with carry-forward, electric vehicles, the
// final regional stage, the business-investment items, the Canary Islands
// items and the total regional deduction of the taxpayer's community.
#include "calc/common/ImportesEjercicio.h"
#include "calc/run/CalculoInt.h"
#include "calc/run/LiquidacionInt.h"

#include <array>
#include <utility>

namespace vex::calc {

namespace {

constexpr int kPrimeraPartida = 1;
constexpr int kUltimaPartida = 80;

bool esAB(const QString& clase) { return clase == QLatin1String("A") || clase == QLatin1String("B"); }

// Removes `exceso` from the top over the slot's donation items that `entra`
// accepts; an item that absorbs the rest calls `alAbsorber` with that rest.
template <class Entra, class AlAbsorber>
void recortarPartidas(EstadoCalculo& e, int slot, Moneda exceso, Entra&& entra, AlAbsorber&& alAbsorber) {
    for (int i = kUltimaPartida; i >= kPrimeraPartida && exceso >= 1; --i) {
        PartidaDeduccion& d = e.PartidasDeduccion(i, slot);
        if (!entra(d.ClasePartida)) continue;
        if (d.ImportePartida < exceso) {
            exceso -= d.ImportePartida;
            d.ImportePartida = Moneda();
        } else {
            d.ImportePartida -= exceso;
            alAbsorber(exceso);
            exceso = Moneda();
        }
    }
}

struct TotalAutonomico {
    int total;
    std::vector<int> casillas;
};

// The boxes that the regional workers and final stages of each community fill.
const std::array<TotalAutonomico, 15>& tablaTotalesAutonomicos() {
    static const std::array<TotalAutonomico, 15> t{{
        {1490, {1450, 1452, 1509, 717, 1106, 1107, 1605, 1825, 1824, 1005, 2005, 3490, 3200, 3201, 3292, 3493, 3498,
                3500, 1606}},
        {1491, {1453, 1510, 1511, 1441, 1608, 751, 1454, 1417, 1455, 1410, 1147, 1456, 1294, 1138, 1457, 1458, 1238,
                1239, 1531, 1742, 734, 659, 1567, 1547, 1568, 1607, 1379, 1875, 3028, 3210, 3209, 2973, 3300, 3302,
                3344, 3524}},
        {1479, {3014, 765, 1121, 764, 1477, 1443, 1862, 719, 720, 1444, 1863, 1582, 1583, 3397, 1584, 1071, 1072,
                1461, 3189, 3015, 3016, 3416, 3408, 3410}},
        {1481, {1529, 1244, 1482, 1415, 1483, 1409, 1413, 1735, 1383, 1867, 1784, 1872, 1785}},
        {1145, {1442, 1144, 1707, 1502, 1503, 1528, 1091, 1708, 1736, 1802}},
        {1487, {1459, 1507, 1466, 1460, 1508, 1242, 1738, 1739, 1740, 1741, 1080, 1081, 3002, 3003, 3004, 3005, 3132,
                3133, 3476, 3475, 3481, 3485, 3229}},
        {1241, {1465, 3007, 1295, 1146, 1601, 1602, 1505, 1833, 716, 1831, 1832, 1717, 1718, 1076, 1077, 1078, 1079,
                1870, 1334, 2598}},
        {152, {146, 147, 148, 1411, 1412, 151, 1715, 1716, 750, 698, 696, 1792, 747, 2927, 2928, 2929, 2931, 2932, 2933,
               2934, 2935, 3214}},
        {1448, {1298, 1711, 1447, 1449, 1429, 1430, 1588, 1737, 1540, 1544, 1545, 1546, 1868, 1543, 3237, 3239, 3258,
                1074, 1874}},
        {1111, {1119, 3190, 1116, 1109, 1108, 1826, 124, 1829, 1798, 1799, 440, 3192, 3194}},
        {1174, {1170, 1171, 1172, 1173, 1175, 1473, 1474, 1532, 1475, 1476, 712, 752, 753, 714, 1713, 1572, 1573, 1574,
                1575, 1576, 1577, 1578, 1579, 1073, 1075, 3542, 3529, 3446}},
        {443, {435, 436, 438, 439, 1703, 1704, 1705, 1706, 1734, 1337, 651, 417, 773, 771, 778, 2908, 3090, 3091, 3352,
               3456, 3452}},
        {434, {428, 784, 430, 431, 433, 426, 427, 708, 709, 422, 419, 1856, 1859, 775, 3177, 3186}},
        {1527, {1463, 710, 1464, 1123, 1124, 1127, 1336, 1860, 1861, 1780, 1118, 1122, 2018, 2019, 2020, 675, 3359,
                3018, 3385, 3386}},
        {1597, {1594, 1595, 1596, 1488, 1489, 718, 652, 783, 1159, 780, 669, 3460, 3464}},
    }};
    return t;
}

// The total box that becomes the regional deduction (box 188) of a community.
int totalDeComunidad(Comunidad comunidad) {
    switch (comunidad) {
    case Comunidad::Andalucia: return 434;
    case Comunidad::Aragon: return 1527;
    case Comunidad::Asturias: return 443;
    case Comunidad::IllesBalears: return 1479;
    case Comunidad::Canarias: return 1174;
    case Comunidad::Cantabria: return 1597;
    case Comunidad::CastillaLaMancha: return 152;
    case Comunidad::CastillaLeon: return 1481;
    case Comunidad::Cataluna: return 1145;
    case Comunidad::Extremadura: return 1111;
    case Comunidad::Galicia: return 1241;
    case Comunidad::Madrid: return 1487;
    case Comunidad::Murcia: return 1490;
    case Comunidad::Rioja: return 1448;
    case Comunidad::Valencia: return 1491;
    default: return 0;
    }
}

bool esCasillaGeneral(int casilla) {
    static const int generales[] = {839, 842, 845, 848, 851, 854, 866, 869, 872, 875, 878, 881,
                                    884, 1339, 1342, 1345, 1348, 1351, 1685, 1688, 1691, 1694, 1697, 1700};
    for (int g : generales)
        if (g == casilla) return true;
    return false;
}

}  // namespace

// The general liquidable base "sometida a gravamen", after the negative
// bases of earlier years (box 32, the form's [0505]), and the savings one
// (box 38, [0510]): "En el caso de tener bases imponibles negativas de
// ejercicios anteriores, se tomará, para calcular ese límite, el importe de
// la base liquidable general sometida a gravamen" (Manual práctico de Renta
// 2024, Parte 1, p. 1401); "la suma de las casillas [0505] y [0510]" for the
// heritage works (p. 1411). Without such bases it is box 125 + box 38.
Moneda LiquidacionSlot::baseLiquidableGravada() { return c(32) + c(38); }

void LiquidacionSlot::donativos() {
    auto& lista = e_.PartidasDeduccion;
    if (lista.filas() <= kUltimaPartida) lista.crecer(kUltimaPartida);
    Moneda p;
    Moneda o;
    sumasDonativos(p, o);
    limiteDonativosAB(p);
    basesDonativos();
    limiteDonativosResto(o);
    deduccionesDonativos();
    mitadesDonativos();
}

// 1. Sums.
void LiquidacionSlot::sumasDonativos(Moneda& p, Moneda& o) {
    auto partida = [&](int pos) -> PartidaDeduccion& { return e_.PartidasDeduccion(pos, slot_); };
    for (int i = kPrimeraPartida; i <= kUltimaPartida; ++i) {
        const PartidaDeduccion& d = partida(i);
        if (esAB(d.ClasePartida)) p += Redondear2(d.ImportePartida);
        else if (d.ClasePartida != QLatin1String("E")) o += Redondear2(d.ImportePartida);
    }
}

// 2. Limit on kinds A and B.
void LiquidacionSlot::limiteDonativosAB(Moneda p) {
    const Donativos& legal = e_.Constantes.importes->deducciones.donativos;
    const Moneda l15 = noNegativo(Redondear2(baseLiquidableGravada() * legal.limiteBaseAB));
    if (p > l15) recortarPartidas(e_, slot_, p - l15, esAB, [](Moneda) {});
}

// 3. Bases.
void LiquidacionSlot::basesDonativos() {
    const Donativos& legal = e_.Constantes.importes->deducciones.donativos;
    auto partida = [&](int pos) -> PartidaDeduccion& { return e_.PartidasDeduccion(pos, slot_); };
    for (int i = kPrimeraPartida; i <= kUltimaPartida; ++i) {
        PartidaDeduccion& d = partida(i);
        if (esAB(d.ClasePartida)) c(257) += d.ImportePartida;
        if (d.ClasePartida == QLatin1String("E")) {
            c(563) += d.ImportePartida;
            if (c(563) > legal.basePartidosMaxima) {
                d.ImportePartida -= c(563) - legal.basePartidosMaxima;
                c(563) = legal.basePartidosMaxima;
            }
        }
    }
}

// 4. Limit on the other kinds.
void LiquidacionSlot::limiteDonativosResto(Moneda o) {
    const Donativos& legal = e_.Constantes.importes->deducciones.donativos;
    const Moneda l10 = noNegativo(Redondear2(baseLiquidableGravada() * legal.limiteBaseResto) - c(257));
    const Moneda t = o + c(563);
    if (t > l10)
        recortarPartidas(e_, slot_, t - l10, [](const QString& k) { return !k.isEmpty() && !esAB(k); },
                         [&](Moneda resto) { c(563) -= resto; });
    if (c(563) < 0) c(563) = Moneda();
}

// 5. Deductions, from the top, with a first tranche for kinds A to D.
void LiquidacionSlot::deduccionesDonativos() {
    const Donativos& legal = e_.Constantes.importes->deducciones.donativos;
    auto partida = [&](int pos) -> PartidaDeduccion& { return e_.PartidasDeduccion(pos, slot_); };
    Moneda tramo = legal.primerTramo;
    auto conTramo = [&](Moneda importe, int casilla, double tipoResto, double tipoTramo) {
        if (importe > tramo)
            c(casilla) += Redondear2((importe - tramo) * tipoResto) + Redondear2(tramo * tipoTramo);
        else
            c(casilla) += Redondear2(importe * tipoTramo);
        tramo = noNegativo(tramo - importe);
    };
    for (int i = kUltimaPartida; i >= kPrimeraPartida; --i) {
        PartidaDeduccion& d = partida(i);
        const QString& k = d.ClasePartida;
        if (k.isEmpty() || !(d.ImportePartida > 0)) continue;
        const Moneda importe = d.ImportePartida;
        const Moneda deduccion = Redondear2(importe * d.PorcentajePartida);
        if (k == QLatin1String("A")) {
            conTramo(importe, 126, legal.restoA, legal.primerTramoAB);
        } else if (k == QLatin1String("B")) {
            conTramo(importe, 126, legal.restoB, legal.primerTramoAB);
        } else if (k == QLatin1String("C")) {
            c(835) += importe;
            conTramo(importe, 78, legal.restoC, legal.primerTramoCD);
        } else if (k == QLatin1String("D")) {
            c(835) += importe;
            conTramo(importe, 78, legal.restoD, legal.primerTramoCD);
        } else if (k == QLatin1String("E")) {
            c(561) += deduccion;
        } else if (k == QLatin1String("F")) {
            c(832) += importe;
            c(833) += deduccion;
        }
    }
    // The regional adjustments reuse the list: every donation item is spent.
    for (int i = kPrimeraPartida; i <= kUltimaPartida; ++i) partida(i) = PartidaDeduccion{};
}

// 6, 7. No base of kind E without its deduction; each deduction half state,
// half regional.
void LiquidacionSlot::mitadesDonativos() {
    if (c(561) == 0) c(563) = Moneda();
    const double mitad = e_.Constantes.importes->deducciones.partePorTramo;
    c(1191) = Redondear2(c(72) * mitad);
    c(1192) = c(1191);
    c(1193) = Redondear2((c(78) + c(126) + c(833) + c(561)) * mitad);
    c(1195) = c(1193);
}

void LiquidacionSlot::inversionesEmpresariales() {
    Moneda general;
    Moneda grupo453;
    Moneda grupo468;
    Moneda grupo1354;
    const LimitesInversionEmpresarial& limites = e_.Constantes.importes->deducciones.inversionesEmpresariales;
    if (cuotaIntegra > 0 && c(1384) > 0) {
        const bool incrementado = Redondear2(limites.umbralIncremento * cuotaIntegra) < c(1384);
        c(1384) = Moneda(incrementado ? limites.limiteCuotaIncrementado : limites.limiteCuota);
    } else {
        c(1384) = limites.limiteCuota;
    }

    auto& lista = e_.ListaInversionesEmpresariales;
    // Most codes have no investment of these years: the rows are looked at
    // once before they are gone through year by year.
    const auto& filas = std::as_const(lista);
    if (filas.filas() > 0 && !filas.dentro(0, slot_)) lista(0, slot_);  // a slot out of the table stops the code
    bool hayInversiones = false;
    for (int f = 0; f < filas.filas() && !hayInversiones; ++f)
        hayInversiones = filas(f, slot_).Ejercicio >= 2013 && filas(f, slot_).Ejercicio <= 2024;
    for (int anyo = 2013; hayInversiones && anyo <= 2024; ++anyo) {
        for (int f = 0; f < lista.filas(); ++f) {
            InversionEmpresarial& item = lista(f, slot_);
            if (item.Ejercicio != anyo) continue;
            const int casilla = item.Casilla;
            if (esCasillaGeneral(casilla)) {
                item.LimiteCuota = c(1384);
                etapas_.AplicarDeduccionInversion(ctx_, slot_, cuotaIntegra, f, general, 501);
            } else if (casilla == 453) {
                etapas_.AplicarDeduccionInversion(ctx_, slot_, cuotaIntegra, f, grupo453, 501);
            } else if (casilla == 468 || casilla == 471 || casilla == 474 || casilla == 477 || casilla == 480) {
                if (c(1384) == limites.limiteCuotaIncrementado) item.LimiteCuota = limites.limiteCuotaGrupo468;
                etapas_.AplicarDeduccionInversion(ctx_, slot_, cuotaIntegra, f, grupo468, 501);
            } else if (casilla == 1354) {
                etapas_.AplicarDeduccionInversion(ctx_, slot_, cuotaIntegra, f, grupo1354, 501);
            }
        }
    }
    auto sumar = [&](int primera) {
        for (int k = 1; k <= 4; ++k) c(primera) += c(primera + 3 * k);
    };
    sumar(839);
    sumar(840);
    sumar(841);
    sumar(453);
    sumar(454);
    sumar(455);
}

void LiquidacionSlot::totalesAutonomicos() {
    for (const TotalAutonomico& t : tablaTotalesAutonomicos()) {
        Moneda s;
        for (int n : t.casillas) s += c(n);
        if (t.total == 1479 && c(3012) - c(3013) > 0) s += c(3012) - c(3013);
        c(t.total) = s;
    }
    if (const int total = totalDeComunidad(comunidad_)) c(188) = c(total);
}

void LiquidacionSlot::DeduccionesCuota() {
    ceutaMelilla();
    patrimonioHistorico();
    donativos();
    ajustesAutonomicos();
    alquilerTransitorio();
    empresasNuevas();
    etapas_.DeduccionEstatalArrastre(ctx_, slot_, modalidad_, codigo_);
    vehiculoElectrico();
    etapaAutonomicaFinal();
    inversionesEmpresariales();
    deduccionesCanarias();
    totalesAutonomicos();
}

// Income obtained in Ceuta or Melilla.
void LiquidacionSlot::ceutaMelilla() {
    const ImportesDeducciones& legal = e_.Constantes.importes->deducciones;
    const double mitad = legal.partePorTramo;
    const double ceuta = legal.ceutaMelilla;
    if (c(192) > 0 && c(27) > 0) c(82) = c(82) + Redondear2(Redondear2(c(192) / c(27) * c(33)) * ceuta);
    if (c(82) > Redondear2(c(33) * ceuta)) c(82) = Redondear2(c(33) * ceuta);
    for (int n : {80, 3037}) {
        if (c(n) > 0 && c(186) > 0) {
            const Moneda t = minimo(Redondear2(Redondear2(c(n) / c(186) * c(30)) * ceuta), Redondear2(c(30) * ceuta));
            c(82) = c(82) + t;
        }
    }
    c(1197) = Redondear2(c(82) * mitad);
    c(1198) = c(1197);
}

// The heritage deduction of box 834.
void LiquidacionSlot::patrimonioHistorico() {
    const ImportesDeducciones& legal = e_.Constantes.importes->deducciones;
    if (c(834) > 0) {
        c(834) = minimo(c(834), noNegativo(Redondear2(baseLiquidableGravada() * legal.patrimonioHistorico.limiteBase)));
        c(72) = Redondear2(c(834) * legal.patrimonioHistorico.porcentaje);
    }
}

// Regional adjustments.
void LiquidacionSlot::ajustesAutonomicos() {
    TrabajadoresAutonomicos& aut = *ctx_.trabajadores.autonomicos;
    int slotAjuste = slot_;
    aut.AjustesComunidad(ctx_, slotAjuste, comunidad_, modalidad_);
    if (comunidad_ == Comunidad::Rioja || comunidad_ == Comunidad::Cantabria || comunidad_ == Comunidad::Extremadura ||
        comunidad_ == Comunidad::Murcia || comunidad_ == Comunidad::Valencia)
        aut.CalcularAutonomiasPrevio(ctx_, slot_, comunidad_, modalidad_);
}

// Transitional rent deduction.
void LiquidacionSlot::alquilerTransitorio() {
    const ImportesDeducciones& legal = e_.Constantes.importes->deducciones;
    const double mitad = legal.partePorTramo;
    const AlquilerTransitorio& alquiler = legal.alquiler;
    if (c(736) > 0 && c(190) < alquiler.baseImponibleMaxima) {
        Moneda maximo = alquiler.baseMaxima;
        if (c(190) > alquiler.inicioDescenso) {
            const Moneda descenso = Redondear2(alquiler.coeficienteDescenso * (c(190) - alquiler.inicioDescenso));
            maximo = alquiler.baseMaxima - descenso;
        }
        if (maximo < c(736)) c(736) = maximo;
        c(737) = Redondear2(alquiler.porcentaje * c(736));
        c(503) = c(737);
        c(737) = Redondear2(c(737) * mitad);
        c(502) = c(737);
    } else {
        for (int n : {735, 736, 505, 504, 513}) c(n) = Moneda();
    }
}

// New or recently created companies.
void LiquidacionSlot::empresasNuevas() {
    const ImportesDeducciones& legal = e_.Constantes.importes->deducciones;
    if (c(105) > 0) {
        c(830) = minimo(c(105), legal.empresasNuevas.baseMaxima);
        c(71) = Redondear2(c(830) * legal.empresasNuevas.porcentaje);
    } else {
        c(1247) = Moneda();
        c(1248) = Moneda();
    }
}

// Electric vehicles and charging points.
void LiquidacionSlot::vehiculoElectrico() {
    const ImportesDeducciones& legal = e_.Constantes.importes->deducciones;
    if (c(3303) > 0) {
        c(3308) = minimo(noNegativo(c(3303) - c(3306)), legal.vehiculoElectrico.baseMaxima);
        c(3309) = Redondear2(c(3308) * legal.vehiculoElectrico.porcentaje);
    }
    if (c(3313) > 0 || c(3318) > 0) {
        c(3315) = minimo(noNegativo(c(3313) - c(3314)) + noNegativo(c(3318) - c(3319)), legal.puntoRecarga.baseMaxima);
        c(3316) = Redondear2(c(3315) * legal.puntoRecarga.porcentaje);
    }
}

// Final regional stage.
void LiquidacionSlot::etapaAutonomicaFinal() {
    TrabajadoresAutonomicos& aut = *ctx_.trabajadores.autonomicos;
    switch (comunidad_) {
    case Comunidad::Andalucia:
        aut.CalcularAutonomiaAndalucia(ctx_, slot_, comunidad_, estadoPasada_, modalidad_);
        break;
    case Comunidad::IllesBalears:
        aut.CalcularAutonomiaIllesBalears(ctx_, slot_, comunidad_, estadoPasada_, modalidad_);
        break;
    case Comunidad::Aragon:
    case Comunidad::Asturias:
    case Comunidad::Canarias: aut.CalcularAutonomiaAragonAsturiasCanarias(ctx_, slot_, comunidad_, modalidad_); break;
    default: aut.CalcularAutonomiasGeneral(ctx_, slot_, comunidad_, estadoPasada_, modalidad_); break;
    }
}

// The Canary Islands: the reserve, new tangible fixed assets and corporal
// goods, each half to the state and half to the region.
void LiquidacionSlot::deduccionesCanarias() {
    const ImportesDeducciones& legal = e_.Constantes.importes->deducciones;
    const double mitad = legal.partePorTramo;
    const DeduccionesCanarias& canarias = legal.canarias;
    reservaCanarias(canarias);
    activosFijosNuevos(canarias);
    c(75) = Redondear2(c(77) * mitad);
    c(76) = c(75);
    bienesCorporales(canarias, mitad);
    c(501) = c(501) + c(1653);
    c(1112) = Redondear2(c(501) * mitad);
    c(1113) = c(1112);
}

// Canary Islands reserve.
void LiquidacionSlot::reservaCanarias(const DeduccionesCanarias& canarias) {
    if (c(1773) > 0 && c(1135) > 0) {
        const Moneda a = Redondear2(c(1773) * c(1135));
        // A positive average rate implies a positive general base; a zero one
        // gives no deduction rather than a division by zero.
        const float r = c(185) != 0 ? static_cast<float>((c(705) + c(706)) / c(185)) : 0.0f;
        Moneda x = c(40) + c(17);
        if (c(1615) > 0) x = c(1615);
        else c(1615) = x;
        x = noNegativo(x);
        const Moneda b = minimo(Redondear2(static_cast<double>(r) * x * canarias.limiteReserva),
                                Redondear2((c(705) + c(706)) * canarias.limiteReserva));
        c(77) = c(77) + minimo(a, b);
    }
}

// New tangible fixed assets: the amount invested, within the part of the
// positive general liquidable base that corresponds to the activities'
// yields (art. 68.2.b LIRPF).
void LiquidacionSlot::activosFijosNuevos(const DeduccionesCanarias& canarias) {
    if (c(1730) > 0 && c(32) > 0 && c(2068) > 0) {
        c(1731) = minimo(c(1730), parteBaseActividades());
        c(1733) = c(2794) == 1 ? Redondear2(c(1731) * canarias.activosFijosReducido)
                               : Redondear2(c(1731) * canarias.activosFijos);
        c(1733) = minimo(c(1733), c(43) + c(48));
        c(1653) = c(1653) + c(1733);
    }
    if (c(1653) == 0)
        for (int n : {1730, 1731, 1733, 2794}) c(n) = Moneda();
}

// The share of box 32 that the positive net yields of the activities in
// direct estimation, own or through entities, make up of the positive net
// yields of the general base (box 2068), apportioned as the deductions for
// tax paid abroad apportion theirs. Only those activities give the deduction
// (art. 68.2.a LIRPF), and their holder has none in modules.
Moneda LiquidacionSlot::parteBaseActividades() {
    const Moneda rendimientos = minimo(noNegativo(c(17)) + noNegativo(c(40)), c(2068));
    return Redondear2(c(32) * rendimientos / c(2068));
}

// Corporal goods of the Canary Islands.
void LiquidacionSlot::bienesCorporales(const DeduccionesCanarias& canarias, double mitad) {
    if (c(191) > 0 && c(27) > 0) {
        Moneda b = Redondear2(((c(705) - c(75)) + (c(706) - c(76))) * c(191) / c(27));
        b = Redondear2(b * canarias.bienesCorporales);
        c(73) = Redondear2(b * mitad);
        c(74) = c(73);
    }
}

}  // namespace vex::calc

// The Canary Islands investment reserve (class K), one group of boxes per
// endowment year, and international double taxation (class T), two groups
// of boxes for the general and the savings base.
#include "calc/capital/DeduccionesCuotaInt.h"

#include "base/Textos.h"

#include <cmath>
#include <iterator>

namespace vex::calc::cuota {

namespace {

struct GrupoReserva {
    int ejercicio;  // 0: any other year
    int dotacion;
    int inversion1;
    int inversion2;
    int pendiente;     // 0: none
    int rendimientos;  // 0: none
    int ano;           // year box, set
};

constexpr GrupoReserva kGrupos[] = {
    {2020, 1372, 1373, 1374, 0, 0, 1777},
    {2021, 1392, 1393, 1402, 1400, 0, 1776},
    {2022, 1398, 1399, 1404, 1378, 0, 1775},
    {2023, 1401, 1521, 1522, 1523, 0, 1774},
    {0, 1773, 1771, 1770, 1769, 1615, 1772},
};

}  // namespace

void ReservaCanarias(FilaDeduccion& f) {
    const auto ejercicio = std::llround(f.columna("EjercicioInversion").d());
    const GrupoReserva* g = &kGrupos[std::size(kGrupos) - 1];
    for (const GrupoReserva& k : kGrupos)
        if (k.ejercicio == ejercicio) g = &k;
    f.c(g->dotacion) += f.parte("DotacionReservaCan");
    f.c(g->inversion1) += f.parte("Inver1ReservaCan");
    f.c(g->inversion2) += f.parte("Inver2ReservaCan");
    if (g->pendiente) f.c(g->pendiente) += f.parte("PendienteReservaCan");
    if (g->rendimientos) f.c(g->rendimientos) += f.parte("RdtosNetosReservaCan");
    f.c(g->ano) = f.columna("EjercicioDotacionCanarias");
    f.c(1376) += f.parte("InverAntici1ReservaCan");
    f.c(1377) += f.parte("InverAntici2ReservaCan");
}

void DobleImposicion(FilaDeduccion& f) {
    // The first group while neither of its tax boxes holds an amount; the
    // second, set by every later row, afterwards.
    auto primerGrupo = [&] { return f.c(2064) == 0 && f.c(2066) == 0; };
    if (f.columna("ImporteExtranjeroGeneral") > 0) {
        const bool trabajo = SinBlancosIniciales(f.texto("TipoBaseGeneral")).startsWith(u'T');
        const Moneda impuesto = f.parte("ImporteExtranjeroGeneral");
        const Moneda rendimiento = f.parte("RendimientoGeneral");
        if (primerGrupo()) {
            f.c(2064) = impuesto;
            f.c(trabajo ? 2065 : 2850) = rendimiento;
        } else {
            f.c(3033) = impuesto;
            f.c(trabajo ? 3031 : 3032) = rendimiento;
        }
    }
    if (f.columna("ImporteExtranjeroAhorro") > 0) {
        const bool mobiliario = SinBlancosIniciales(f.texto("TipoBaseAhorro")).startsWith(u'M');
        const Moneda impuesto = f.parte("ImporteExtranjeroAhorro");
        const Moneda rendimiento = f.parte("RendimientoAhorro");
        if (primerGrupo()) {
            f.c(2066) = impuesto;
            f.c(mobiliario ? 2116 : 2067) = rendimiento;
        } else {
            f.c(3036) = impuesto;
            f.c(mobiliario ? 3034 : 3035) = rendimiento;
        }
    }
}

}  // namespace vex::calc::cuota

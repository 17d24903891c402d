#include "calc/regional/LiquidacionAutonomica.h"

#include "calc/common/ContextoCalculo.h"

#include <initializer_list>

namespace vex::calc::autonomicas {

namespace {

struct CasillasComunidad {
    Comunidad comunidad;
    std::initializer_list<int> casillas;
};

// The boxes each community keeps from the other communities' final stages,
// in the order the clearing takes them.
const CasillasComunidad kCasillasPropias[] = {
    {Comunidad::Madrid, {1507, 1459, 1460, 1466, 1242}},
    {Comunidad::IllesBalears, {1444, 1478, 1121, 1126}},
    {Comunidad::CastillaLeon, {1482, 1483, 1500, 1529, 1530}},
    {Comunidad::Valencia, {355, 1294, 1138, 1417, 1418, 734}},
    {Comunidad::Murcia, {1450, 1451, 1606}},
    {Comunidad::Cantabria, {1594, 1595, 1488, 1489, 780}},
    {Comunidad::Galicia, {1465, 1295, 1505, 1146}},
    {Comunidad::CastillaLaMancha, {151, 1411, 1412}},
    {Comunidad::Andalucia, {427, 708, 709, 419, 1856}},
    {Comunidad::Canarias, {712, 752, 753, 714, 1576}},
    {Comunidad::Extremadura, {1799, 124, 1798}},
    {Comunidad::Asturias, {1706, 651, 417}},
    {Comunidad::Aragon, {2018, 710, 675}},
};

}  // namespace

LiquidacionAutonomica::LiquidacionAutonomica(ContextoCalculo& ctx, int slot, Comunidad comunidad, int estadoPasada,
                                             Modalidad modalidad)
    : ctx_(ctx), e_(ctx.estado), slot_(slot), comunidad_(comunidad), estadoPasada_(estadoPasada), modalidad_(modalidad) {}

bool LiquidacionAutonomica::RentaPorDebajo(Moneda importe, Moneda individual, Moneda conjunta) const {
    return importe < (esConjunta() ? conjunta : individual);
}

bool LiquidacionAutonomica::RentaHasta(Moneda importe, Moneda individual, Moneda conjunta) const {
    return importe <= (esConjunta() ? conjunta : individual);
}

void LiquidacionAutonomica::limitar(int casilla, Moneda limite) {
    if (c(casilla) > limite) c(casilla) = limite;
}

void LiquidacionAutonomica::LimpiarCasillasAutonomicas() { autonomicas::LimpiarCasillasAutonomicas(e_, slot_); }

void LiquidacionAutonomica::SumarAlquileresConyuges() {
    TotalPersona& d = totales(1);
    TotalPersona& s = totales(2);
    c(1128) = d.CopiaCasilla1128() + s.CopiaCasilla1128();
    c(1434) = d.CopiaCasilla1434() + s.CopiaCasilla1434();
    c(1414) = d.CopiaCasilla1414() + s.CopiaCasilla1414();
    c(1428) = d.CopiaCasilla1428() + s.CopiaCasilla1428();
}

void LimpiarCasillasAutonomicas(EstadoCalculo& e, int slot) {
    for (int n : {713, 1433, 1128, 1598, 665, 1434, 1414, 1428, 1136}) e.Casillas(n, slot) = Moneda();
}

void LimpiarOtrasComunidades(EstadoCalculo& e, int slot, Comunidad comunidad) {
    for (const CasillasComunidad& k : kCasillasPropias)
        if (k.comunidad != comunidad)
            for (int n : k.casillas) e.Casillas(n, slot) = Moneda();
}

}  // namespace vex::calc::autonomicas

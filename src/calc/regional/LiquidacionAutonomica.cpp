#include "calc/regional/LiquidacionAutonomica.h"

#include "calc/common/ContextoCalculo.h"

#include <initializer_list>

namespace vex::calc::autonomicas {

namespace {

struct CasillasComunidad {
    int comunidad;
    std::initializer_list<int> casillas;
};

// The boxes each community keeps from the other communities' final stages,
// in the order the clearing takes them.
const CasillasComunidad kCasillasPropias[] = {
    {12, {1507, 1459, 1460, 1466, 1242}},   // Madrid
    {4, {1444, 1478, 1121, 1126}},          // Illes Balears
    {8, {1482, 1483, 1500, 1529, 1530}},    // Castilla y León
    {17, {355, 1294, 1138, 1417, 1418, 734}},  // Comunitat Valenciana
    {13, {1450, 1451, 1606}},               // Región de Murcia
    {6, {1594, 1595, 1488, 1489, 780}},     // Cantabria
    {11, {1465, 1295, 1505, 1146}},         // Galicia
    {7, {151, 1411, 1412}},                 // Castilla-La Mancha
    {1, {427, 708, 709, 419, 1856}},        // Andalucía
    {5, {712, 752, 753, 714, 1576}},        // Canarias
    {10, {1799, 124, 1798}},                // Extremadura
    {3, {1706, 651, 417}},                  // Principado de Asturias
    {2, {2018, 710, 675}},                  // Aragón
};

}  // namespace

LiquidacionAutonomica::LiquidacionAutonomica(ContextoCalculo& ctx, int slot, int comunidad, int estadoPasada,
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

void LimpiarOtrasComunidades(EstadoCalculo& e, int slot, int comunidad) {
    for (const CasillasComunidad& k : kCasillasPropias)
        if (k.comunidad != comunidad)
            for (int n : k.casillas) e.Casillas(n, slot) = Moneda();
}

}  // namespace vex::calc::autonomicas

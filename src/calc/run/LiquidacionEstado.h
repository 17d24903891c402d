// Stages that the liquidation of a return slot calls and that are provided
// from outside it: activity reductions, pension-scheme reductions,
// compensation of bases, the state deduction with carry-forward, the
// business-investment items, the average-rate limit, the result of a
// complementary return and the detail of negative balances. Each has an
// empty body here, so a liquidation given no stages changes nothing in those
// boxes; whoever provides them derives from EtapasLiquidacion and hands its
// object to crearLiquidacion (Liquidacion.h). A stage reports a failure by throwing,
// as the workers of ContextoCalculo.h do.
#pragma once

#include "base/Moneda.h"

#include <QString>

namespace vex::calc {

struct ContextoCalculo;

class EtapasLiquidacion {
public:
    virtual ~EtapasLiquidacion() = default;
    // Reduction of the activity yield kept in `casilla` (554, 558 or 556).
    virtual void ReduccionRendimientosActividades(ContextoCalculo&, Moneda& /*marcador*/, int /*slot*/,
                                                  int /*casilla*/) {}
    // Start-of-activity reduction of the joint return.
    virtual void ReduccionInicioActividad(ContextoCalculo&, int /*slot*/, int /*pasadaRedGeneral*/) {}
    virtual void CalcularPensiones(ContextoCalculo&, int /*slot*/, Modalidad /*modalidad*/,
                                   const QString& /*codigo*/) {}
    virtual void CompensarBases(ContextoCalculo&, int /*slot*/, Modalidad /*modalidad*/,
                                const QString& /*codigo*/) {}
    virtual void DeduccionEstatalArrastre(ContextoCalculo&, int /*slot*/, Modalidad /*modalidad*/,
                                          const QString& /*codigo*/) {}
    // One item of ListaInversionesEmpresariales; adds what it applies to the
    // group total and to `casillaTotal` (501).
    virtual void AplicarDeduccionInversion(ContextoCalculo&, int /*slot*/, Moneda /*cuotaIntegra*/, int /*fila*/,
                                           Moneda& /*acumuladoGrupo*/, int /*casillaTotal*/) {}
    // Adds to box 85 the deductions limited by the average rate.
    virtual void LimiteTipoMedio(ContextoCalculo&, int /*slot*/) {}
    virtual void CalcularResultadoDeclaracion(ContextoCalculo&, int /*slot*/, Modalidad /*modalidad*/) {}
    // `saldosConjuntaRepartidos` is 1 when the joint balances were reduced
    // proportionally in this slot.
    virtual void DetallarSaldosNegativos(ContextoCalculo&, int /*slot*/, Modalidad /*modalidad*/,
                                         const QString& /*codigo*/, int /*saldosConjuntaRepartidos*/) {}
};

}  // namespace vex::calc

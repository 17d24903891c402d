#include "calc/run/EtapasLiquidacionReales.h"

#include "calc/income/ActividadesDirectas.h"
#include "calc/income/ReduccionesActividades.h"

#include "calc/run/EtapasLiquidacionInt.h"

namespace vex::calc {

namespace {

class EtapasLiquidacionReales : public EtapasLiquidacion {
public:
    void ReduccionRendimientosActividades(ContextoCalculo& ctx, Moneda& marcador, int slot, int casilla) override {
        calc::ReduccionRendimientosActividades(ctx.estado, marcador, slot, casilla);
    }
    void ReduccionInicioActividad(ContextoCalculo& ctx, int slot, int pasadaRedGeneral) override {
        calc::ReduccionInicioActividad(ctx.estado, slot, pasadaRedGeneral);
    }
    void CalcularPensiones(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo) override {
        calc::CalcularPensiones(ctx, slot, modalidad, codigo);
    }
    void CompensarBases(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo) override {
        calc::CompensarBases(ctx, slot, modalidad, codigo);
    }
    void DeduccionEstatalArrastre(ContextoCalculo& ctx, int slot, Modalidad modalidad,
                                  const QString& codigo) override {
        calc::DeduccionEstatalArrastre(ctx, slot, modalidad, codigo);
    }
    void AplicarDeduccionInversion(ContextoCalculo& ctx, int slot, Moneda cuotaIntegra, int fila,
                                   Moneda& acumuladoGrupo, int casillaTotal) override {
        calc::AplicarDeduccionInversion(ctx.estado, slot, cuotaIntegra, fila, acumuladoGrupo, casillaTotal);
    }
    void LimiteTipoMedio(ContextoCalculo& ctx, int slot) override { calc::LimiteTipoMedio(ctx.estado, slot); }
    void CalcularResultadoDeclaracion(ContextoCalculo& ctx, int slot, Modalidad modalidad) override {
        calc::CalcularResultadoDeclaracion(ctx.estado, slot, modalidad);
    }
    void DetallarSaldosNegativos(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo,
                                 int saldosConjuntaRepartidos) override {
        calc::DetallarSaldosNegativos(ctx, slot, modalidad, codigo, saldosConjuntaRepartidos);
    }
};

}  // namespace

std::shared_ptr<EtapasLiquidacion> crearEtapasLiquidacion() { return std::make_shared<EtapasLiquidacionReales>(); }

}  // namespace vex::calc

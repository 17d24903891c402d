#include "calc/capital/TrabajadoresCapital.h"

#include "calc/capital/CapitalInmobiliario.h"
#include "calc/capital/CapitalMobiliario.h"
#include "calc/capital/DeduccionesCuota.h"
#include "calc/capital/EntidadesAtribucion.h"
#include "calc/capital/LiquidacionPatrimonio.h"
#include "calc/capital/GananciasPatrimoniales.h"
#include "calc/capital/OtrosPatrimonio.h"

namespace vex::calc {

namespace {

class TrabajadoresCapitalPatrimonio : public TrabajadoresCapital {
public:
    void CalculoCapitalMobiliario(ContextoCalculo& ctx, int& slotDestino, double coeficiente, const Fila& fila,
                                  int slotFila, int /*cero*/, const QString& titular) override {
        calc::CalculoCapitalMobiliario(ctx.estado, slotDestino, coeficiente, fila, slotFila, titular);
    }

    void CalculoCapitalInmobiliario(ContextoCalculo& ctx, int& slot, double coeficiente, const Fila& fila,
                                    Modalidad modalidad) override {
        calc::CalculoCapitalInmobiliario(ctx, slot, coeficiente, fila, modalidad);
    }
    void CerrarCapitalInmobiliario(ContextoCalculo& ctx) override { calc::CerrarCapitalInmobiliario(ctx.estado); }

    void CalculoGananciasPatrimoniales(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente,
                                       Moneda& limiteDT9, Moneda& limiteVitalicias, int slotDeclaracion,
                                       const TitularDeclaracion& titular, Modalidad /*modalidad*/,
                                       const QString& codigo) override {
        calc::CalculoGananciasPatrimoniales(ctx, fila, slot, coeficiente, limiteDT9, limiteVitalicias,
                                            slotDeclaracion, titular, codigo);
    }
    void LimitesGananciasPatrimoniales(ContextoCalculo& ctx, const Fila& fila, double coeficiente, Moneda& limiteDT9,
                                       Moneda& limiteVitalicias, int slotDeclaracion,
                                       const TitularDeclaracion& titular, const QString& codigo) override {
        calc::LimitesGananciasPatrimoniales(ctx, fila, coeficiente, limiteDT9, limiteVitalicias, slotDeclaracion,
                                            titular, codigo);
    }

    void CalculoDeduccionesCuota(ContextoCalculo& ctx, const Fila& fila, int slot, double coeficiente,
                                 Modalidad modalidad) override {
        calc::CalculoDeduccionesCuota(ctx.estado, fila, slot, coeficiente, modalidad);
    }

    void CalculoOtrosDatosPatrimonio(ContextoCalculo& ctx, const Fila& fila, int slot, double coeficiente) override {
        calc::CalculoOtrosDatosPatrimonio(ctx.estado, fila, slot, coeficiente);
    }

    void RegistrarEntidadAtribucion(ContextoCalculo& ctx, int& slot, int slotDeclaracion, const QString& titular,
                                    QString& nif, Moneda porcentaje, const QString& tipo,
                                    std::vector<Moneda>& importes, const QString& inicioActividad,
                                    const Fila& fila) override {
        calc::RegistrarEntidadAtribucion(ctx.estado, slot, slotDeclaracion, titular, nif, porcentaje, tipo, importes,
                                         inicioActividad, fila);
    }

    void LiquidacionPatrimonio(ContextoCalculo& ctx, int& slot, int forzarPatrimonioDeclarante,
                               int imprimePatrimonioConyuge, Moneda /*cuotaIntegra*/, QString& bandera,
                               Modalidad modalidad, Comunidad& comunidad) override {
        calc::LiquidacionPatrimonio(ctx.estado, slot, forzarPatrimonioDeclarante, imprimePatrimonioConyuge, bandera,
                                    modalidad, comunidad);
    }
};

}  // namespace

std::shared_ptr<TrabajadoresCapital> crearTrabajadoresCapital() {
    return std::make_shared<TrabajadoresCapitalPatrimonio>();
}

}  // namespace vex::calc

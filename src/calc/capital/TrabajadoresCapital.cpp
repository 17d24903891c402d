#include "calc/capital/TrabajadoresCapital.h"

#include "calc/capital/CapitalMobiliario.h"
#include "calc/capital/EntidadesAtribucion.h"
#include "calc/capital/OtrosPatrimonio.h"

namespace vex::calc {

namespace {

class TrabajadoresCapitalPatrimonio : public TrabajadoresCapital {
public:
    void CalculoCapitalMobiliario(ContextoCalculo& ctx, int& slotDestino, double coeficiente, const Fila& fila,
                                  int slotFila, int /*cero*/, const QString& titular) override {
        calc::CalculoCapitalMobiliario(ctx.estado, slotDestino, coeficiente, fila, slotFila, titular);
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
};

}  // namespace

std::shared_ptr<TrabajadoresCapital> crearTrabajadoresCapital() {
    return std::make_shared<TrabajadoresCapitalPatrimonio>();
}

}  // namespace vex::calc

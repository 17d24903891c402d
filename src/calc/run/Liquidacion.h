// Liquidation of the returns of a taxpayer code: at the end of every pass it
// turns the category results of each return slot into bases, quotas,
// deductions of the quota, the net quota and the result, keeps the figures
// that the next pass reads, and either asks for a further pass or stores the
// returns.
#pragma once

#include "calc/common/ContextoCalculo.h"

#include <memory>

namespace vex::calc {

class EtapasLiquidacion;

// What a liquidation ended in.
enum class FinLiquidacion {
    Grabada,      // the returns were handed to GrabarResultados
    Repeticion,   // a further pass was asked for; nothing stored
    Abandonada,   // a failure the user did not retry; nothing stored
};

// Liquidates every slot of the code (the walk stops at the first empty
// ClasesDeclaracion). `estadoPasada` is handed to the final regional stage.
FinLiquidacion AcumularImportes(ContextoCalculo& ctx, EtapasLiquidacion& etapas, const QString& codigo,
                                Modalidad modalidad, int& estadoPasada);

// The liquidation worker of a run, with the stages of `etapas` (or stages
// that add nothing).
std::shared_ptr<TrabajadoresLiquidacion> crearLiquidacion(std::shared_ptr<EtapasLiquidacion> etapas = {});

}  // namespace vex::calc

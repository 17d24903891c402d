// The stages that complete the liquidation of a return slot: the reductions
// of activity yields and the start-of-activity reduction of the joint return
// (computed by the activity workers), the pension-
// scheme reductions, the compensation of negative bases of earlier years, the
// state deduction with carry-forward, the business-investment items, the
// average-rate limit of the tax paid abroad, the result of a complementary
// return and the detail of the negative balances pending. The calculation
// hands them to crearLiquidacion (Liquidacion.h).
#pragma once

#include "calc/run/LiquidacionEstado.h"

#include <memory>

namespace vex::calc {

std::shared_ptr<EtapasLiquidacion> crearEtapasLiquidacion();

}  // namespace vex::calc

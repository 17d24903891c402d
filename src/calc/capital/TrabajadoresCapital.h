// The workers of capital income, capital gains, quota deductions and wealth,
// as the calculation run reaches them (TrabajadoresCapital of
// ContextoCalculo.h). Each subject lives in files of its own; the worker only
// hands each call to it. A subject not built yet keeps the empty body of the
// interface.
#pragma once

#include "calc/common/ContextoCalculo.h"

#include <memory>

namespace vex::calc {

std::shared_ptr<TrabajadoresCapital> crearTrabajadoresCapital();

}  // namespace vex::calc

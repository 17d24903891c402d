// The regional worker: the regional deductions as the calculation run reaches
// them (TrabajadoresAutonomicos of ContextoCalculo.h). It dispatches each row
// of the community's table to the community's per-row block for every slot in
// which the row has a share, and runs, in the liquidation of every slot, the
// community adjustments of the transitional dwelling deduction, the
// preliminary step and the final-stage routines, each reaching the
// communities through their registration (Comunidades.h).
#pragma once

#include "calc/common/ContextoCalculo.h"

#include <memory>

namespace vex::calc {

namespace autonomicas {
class RegistroComunidades;
}

// With the program's communities.
std::shared_ptr<TrabajadoresAutonomicos> crearTrabajadoresAutonomicos();
// With the communities of `registro` (tests register their own).
std::shared_ptr<TrabajadoresAutonomicos> crearTrabajadoresAutonomicos(const autonomicas::RegistroComunidades& registro);

}  // namespace vex::calc

// ImportarImpreso: sheet 1 of model 102 filled from what the program knows
// of the taxpayer: the other spouse's NIF and name (boxes 3 and 4; on the
// spouse's own form also the spouse's in 1 and 2), a bank account (box 11:
// the taxpayer's second account or the spouse's) and, when the second
// payment of the calculated return is not direct-debited, its amount (box
// 5 takes box 90 of the stored return). The return must have been
// calculated before: nothing here calculates.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "reports/forms/Impreso.h"

namespace vex::impresos {

// "Imp&ortar": for model 102, after the question, every number of the form
// set to 0 (texts stay), the boxes filled and the whole form recalculated.
// True when that was done (the form has then changed); false after "No
// existen datos para realizar la importación" (other models) or a No.
bool ImportarImpreso(const calc::BasesCalculo& bases, Impreso& impreso);

// The filling itself; "No existen importes a traspasar." when no taxation
// is chosen or no return is stored for the person (the boxes filled before
// keep their values).
void ICargarValImportar(const calc::BasesCalculo& bases, Impreso& impreso);

}  // namespace vex::impresos

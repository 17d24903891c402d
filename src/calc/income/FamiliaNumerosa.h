// The state family deductions of the declarant and the spouse that the
// personal situation prepares in each of its slot visits: the large-family
// deduction (its share between the parents, months, anticipated payments
// and forced amounts) and the deduction for a disabled spouse.
#pragma once

#include <memory>

namespace vex::calc {

class DeduccionesFamiliaPersona;
class Fila;
struct ContextoCalculo;
struct FilasHogar;

std::shared_ptr<DeduccionesFamiliaPersona> crearDeduccionesFamilia();

// The rows the steps read, copied from where the run stands: the taxpayer
// record and, when the household has one, the spouse's row.
FilasHogar FilasDelHogar(ContextoCalculo& ctx, Fila& contribuyente, Fila& conyuge);

}  // namespace vex::calc

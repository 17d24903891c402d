// The calculation as the program runs it: the workers of every calculation
// subsystem that is built, put together for a run, and a run of
// CalcularRentas with them over databases the caller has opened. The results
// screen and the command line both calculate through here.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "calc/run/ResultadoCodigo.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vex::calc {

struct Trabajadores;  // calc/common/ContextoCalculo.h

// The workers of a run: personal situation, employment and activity income,
// the liquidation with its stages, capital income and wealth, and the
// regional deductions.
Trabajadores crearTrabajadores();

// True when `codigo` can be handed to a run: one to nine characters after
// trimming, and no "|" (the list separator), "/", "\" or control character.
bool codigoCalculable(const QString& codigo);

// Calculates `codigos`, in order, over `bases` (open) with crearTrabajadores().
// One entry per code; a code that codigoCalculable rejects, or that the run
// could not reach, comes back not calculated with its reason. `ok` is -1 when
// the run went through and 0 when a step gave up. `alGrabarCodigo`, when
// given, sees each calculated code with its results written, before commit;
// `alConfirmarCodigo` sees it again once they are committed.
std::vector<ResultadoCodigo> CalcularCodigos(const BasesCalculo& bases, const QStringList& codigos, int& ok,
                                             const QString& modo = QString(),
                                             std::function<void(const QString&)> alGrabarCodigo = {},
                                             std::function<void(const QString&)> alConfirmarCodigo = {});

}  // namespace vex::calc

// PendientesAnteriores: the amounts pending from earlier years rebuilt from
// the returns last year's program stored for a code (PendientesDT9).
//
// Losses of the general and of the savings base, negative movable-capital
// income, pension-plan contributions above the limits and negative taxable
// bases that last year's return could not use up are carried: the code's
// rows of `Importes Pendientes` are replaced by one row per kind, holder and
// year of origin of a joint return (from its stored return and from each of
// its sheet rows), or one row per person and year of individual returns.
// Only amounts above 0 are carried. Box numbers are those of last year's
// layout (boxes 0 to 3400).
#pragma once

#include <QChar>
#include <QString>

namespace vex {

namespace db { class BaseDatos; }

// `anterior` is last year's temporary results database (Resultados,
// OtrosResultados); `aplicacion` the connection to this year's application
// database; `tributacion` the first letter of last year's taxation ('C'
// joint, 'I' individual; anything else writes no row). A failure is
// reported ("Traspaso perdidas pendientes compensación()"; a lock may be
// retried) and answers false; the caller undoes what was written.
bool PendientesDT9(db::BaseDatos& anterior, db::BaseDatos& aplicacion, const QString& codigo, QChar tributacion);

}  // namespace vex

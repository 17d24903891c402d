// IntercambioConyuge: the declarant and the spouse of a code exchange their
// roles: their personal fields (the taxpayer's Contribuyentes row and the
// spouse's MiembrosUF row), the holders of the code's category rows (read by
// their first letter, "D" or "C", whatever follows it; written back as
// "C-Cónyuge" and "D-Declarante") and the two NIFs of its Cotizaciones row,
// all in one transaction over both files.
// Nothing in the program calls it yet: it is reached by its tests only.
#pragma once

#include "maintenance/BasesCodigo.h"

#include <QString>
#include <QStringList>

namespace vex {

// The personal fields exchanged between the two rows, in order. Those that
// one of the two tables lacks are left as they are.
const QStringList& CamposIntercambioConyuge();
// The category tables whose holder columns (Perceptor, or Perceptor1 and
// Perceptor2) are exchanged, in order.
const QStringList& TablasIntercambioConyuge();

// ConyugeIntercambiar: true when exchanged. A code without a taxpayer or
// without a spouse changes nothing, after the message; a failure is reported
// ("Rutinas de Mantenimiento") and leaves everything as it was.
bool ConyugeIntercambiar(const BasesCodigo& bases, const QString& codigo);

}  // namespace vex

// ListasValores: the named value lists of the list fields.
//
// A list is "label|stored|label|stored|...": even items are what a field
// shows, odd items what its column holds.
#pragma once

#include <QString>
#include <QStringList>

namespace vex {

// The text of a named list; the name is compared without regard to case.
// An unknown name tells the user and gives an empty text.
QString ListaValores(const QString& nombre);

// The names of every list, as written (for checks and tools).
QStringList nombresListasValores();

}  // namespace vex

// FicherosBD: a database file seen from outside: whether it opens, and
// whether another user holds it (asking Retry/Cancel while they do).
//
// Nothing in the program calls FicheroEnUso yet: it is reached by its tests only.
#pragma once

#include <QString>

namespace vex {

// True when the file is a database that opens (it is closed again at once).
bool BDAccesible(const QString& ruta);
// 0 when the file is missing or can be read; otherwise, after telling the
// user, 70 (no access, the user cancelled the retry or retried too often)
// or 53 (cannot be read).
int FicheroEnUso(const QString& ruta);

// Why opening the database `ruta` is refused for what stands where its
// journal goes (a FIFO, a folder, a link...), naming it and saying to
// delete it; "" when nothing is in the way.
QString RechazoDiario(const QString& ruta);
// The same for what stands where the database `ruta` itself goes when it is
// there and is neither a plain file nor a link (a folder, a FIFO, a
// device...); "" otherwise.
QString RechazoLugarBD(const QString& ruta);

}  // namespace vex

// FicherosBD: a database file seen from outside: whether it opens, and
// whether another user holds it (asking Retry/Cancel while they do).
//
// Nothing in the program calls FicheroEnUso yet: it is reached by its tests only.
#pragma once

#include <QString>
#include <QStringList>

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

// Why a symbolic link in the place of one of the databases `rutas` is
// refused, naming it and where it points; "" when none is one.
QString RechazoEnlaceBD(const QStringList& rutas);

// The one check of a data folder's databases `rutas` that every order
// opening the folder (calcular, presentar, listado, exportar, importar,
// traspasar, mantener) and the desktop make before they open them: "" when
// each is a plain file. A symbolic link in a database's place is refused, so
// that nothing is written through it and the file it points to is left
// untouched (never replaced by a repair or a compaction); a folder, a FIFO
// or another thing that is no plain file is named with what to do
// (RechazoLugarBD); only then, a database that is not there is said to be
// missing, with `queHacer`.
QString RechazoBasesCarpeta(const QStringList& rutas,
                            const QString& queHacer = QStringLiteral("prepárela antes con «vexcli init»"));

}  // namespace vex

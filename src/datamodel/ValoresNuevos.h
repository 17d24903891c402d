// ValoresNuevos: the first values of a new row of a category table.
//
// The record engine ("Nuevo") and the fiscal-data import assign them, in the
// order given, to a row they have just created (after filling its empty
// columns with blanks and zeros), then store the row themselves.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace vex {

struct ValorNuevo {
    QString columna;
    QVariant valor;   // QString (a stored list value, its key, "Sí"/"No"), or double for the agrarian indices
    int comunidad;    // DedAuto: community code of the column, 0 = every community; 0 elsewhere
};

// The defaults of the screen's group, in assignment order. The name is that of
// the entry screen owning the table ("Trabajo", "DedAuto", ...), compared as
// the screens spell it; any other name ("EntradaDatos" included) gives none.
std::vector<ValorNuevo> IniValoresRegNuevo(const QString& pantalla);

// The same, leaving out the columns that the row's table lacks (the columns of
// the other communities in a regional table, for one): those are skipped
// silently. Column names are compared without regard to case, as the database
// does.
std::vector<ValorNuevo> IniValoresRegNuevo(const QString& pantalla, const QStringList& columnasTabla);

}  // namespace vex

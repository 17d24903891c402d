// CarpetasPrograma: the two folders of this run, the program folder and the
// data folder, as the start-up settled them.
#pragma once

#include <QString>

namespace vex {

// The program folder and the data folder of this run, ending in "/".
const QString& PathAplicacion();
void EstablecerPathAplicacion(const QString& carpeta);
const QString& PathDatos();
void EstablecerPathDatos(const QString& carpeta);

}  // namespace vex

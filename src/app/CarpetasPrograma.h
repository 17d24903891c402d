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

// The folders of an order of the command-line program: this installation's
// program folder and `carpetaDatos`. "" when the data folder holds its two
// databases; otherwise the reason (the folder is to be prepared with
// "vexcli init"), and nothing is settled.
QString EstablecerCarpetasOrden(const QString& carpetaDatos);

}  // namespace vex

// Rutas: where the program's places are on this system.
// Every folder returned ends in "/" and exists after the call (the
// configuration, temporary and data folders are created with mode 0700).
//
//   configuration folder  VEX_CONFIG, or $XDG_CONFIG_HOME/qdv/   (QDV.INI, the marker file)
//   temporary folder      VEX_TEMP, or $XDG_RUNTIME_DIR/qdv/, or /tmp/qdv-UID/
//   program folder        --programa, VEX_PROGRAMA, or ../share/vex/ beside the executable
//   default data folder   $XDG_DATA_HOME/qdv/Datos/
#pragma once

#include <QString>

namespace vex::rutas {

// The configuration folder; "" when it could not be made private (it is
// then never used: settings read as absent and are not written).
QString carpetaConfiguracion();
// The private temporary folder; "" when no private folder could be made
// (the folder is a link, belongs to another user or is open to others).
QString carpetaTemporal();
// Why the folder above is "": a message that names it; "" when it is not.
QString problemaCarpetaConfiguracion();
QString problemaCarpetaTemporal();
QString carpetaPrograma();
QString carpetaDatosPorDefecto();

// The shared settings file, QDV.INI in the configuration folder ("" when
// that folder cannot be used).
QString ficheroIniGeneral();

// Sets the program folder from the command line (--programa DIR); "" clears it.
void establecerCarpetaPrograma(const QString& carpeta);

// Adds a trailing "/" when missing.
QString conBarra(const QString& carpeta);

// Creates `carpeta` (and its parents) and restricts it to its owner. False
// when it is not then a private folder of the user (a link is not).
bool crearCarpetaPrivada(const QString& carpeta);

// True when `nombre` is a plain file name that stays inside its folder: not
// empty, no "/" or "\", not "." or "..", no control characters.
bool nombreFicheroSeguro(const QString& nombre);

}  // namespace vex::rutas

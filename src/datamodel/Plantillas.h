// Plantillas: the empty databases of the program folder and their copy into a
// data folder.
//
// The build writes the templates of the general and the application database
// and the reference database into the program's "2025/" folder from the
// schema; a data folder gets its permanent databases as copies of the
// templates (or, for the general one, of last year's file) when it lacks them.
#pragma once

#include <QString>
#include <QStringList>

namespace vex::plantillas {

inline constexpr auto kPlantillaGeneral = "_GEN25.MDB";
inline constexpr auto kPlantillaAplicacion = "_VEX25.MDB";
inline constexpr auto kBaseLegal = "_LEGAL25.MDB";
inline constexpr auto kBaseGeneral = "GEN25.MDB";
inline constexpr auto kBaseGeneralAnterior = "GEN24.MDB";
inline constexpr auto kBaseAplicacion = "VEX25.MDB";
// Marker in the configuration folder: a missing general database is made
// from the template even when last year's exists.
inline constexpr auto kMarcaPlantilla = "QDV2025.DLL";

// Writes the three empty databases into `carpeta` (created when missing),
// replacing older ones; the reference database gets the module parameters of
// the data file `ficheroModulos` and the blocks of the master listing of
// `ficheroListados` when they are given (see ModulosLegal.h and
// ListadosHTML.h). On failure
// answers false with the reason in `error` and leaves any file it had
// already replaced as it was.
bool generarPlantillas(const QString& carpeta, QStringList* escritos, QString* error,
                       const QString& ficheroModulos = QString(), const QString& ficheroListados = QString());

// Gives the data folder `carpetaDatos` the permanent databases it lacks, as
// the start-up does: GEN25.MDB from the template, or from GEN24.MDB of the
// same folder when that exists and the marker file does not; VEX25.MDB from
// its template. `carpetaPlantillas` is the program's "2025/" folder. Files
// written are readable by their owner only; `escritos` gets their paths.
// A symbolic link where a database goes is refused before anything is made
// (RechazoEnlaceBD), and a folder, a FIFO or another special file where a
// database goes (or where it is copied from) is refused, named, and nothing
// is written.
bool copiarPlantillas(const QString& carpetaDatos, const QString& carpetaPlantillas, QStringList* escritos,
                      QString* error);

}  // namespace vex::plantillas

// Internal to the start-up and the program's databases: the title and the
// module name their messages and error reports carry.
#pragma once

#include <QString>

namespace vex {

inline const QString kInformacion = QStringLiteral("Información");
// The general routines' module; not a plain kModulo, which here would name
// one module program-wide where each folder reports under its own.
inline const QString kModuloGeneral = QStringLiteral("Rutinas Generales");

}  // namespace vex

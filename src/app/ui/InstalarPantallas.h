// InstalarPantallas: puts the windows of the data entry into the start-up's
// hooks (pantallas()), so that the main window's data-entry option and the
// command line "ED" + screen open them; and the windows of the code
// management and of the data folder (InstalarCodigos).
#pragma once

namespace vex {

// pantallas().entradaDatos: the taxpayer screen over the open databases; the
// category screen asked for (0 to 13), or the results screen (99), opens from
// it for the code shown; any other number opens nothing more. Nothing opens while
// the databases are closed. Call before the main window is built: an option
// without a window stays disabled.
void InstalarPantallas();

}  // namespace vex

// InstalarCodigos: puts the windows of the code management and of the data
// folder into the start-up's hooks: the change and duplicate of a code and
// the exchange files (the main window's "Gestión de Códigos", the icon
// menu's "Duplicar el Código") and the change of folders
// (pantallas().cambiarDirectorioDatos), each over the program's open
// databases.
#pragma once

namespace vex {

void InstalarCodigos();

}  // namespace vex

// InstalarServiciosAEAT: the windows of the agency's services over the
// program's open databases: the main window's options 1 "Solicitar número
// de referencia", 3 "Estado de la declaración" and 51 "Modelos enviados
// (presentación directa)", and the presentation-files window that the
// generation dialog opens with the files it wrote.
#pragma once

#include <QString>

namespace vex {

class ModeloPantalla;

void InstalarServiciosAEAT();

// The presentation-files window for the files of `lista` in `carpeta`;
// `pantalla` is the taxpayer screen's model when the dialog was opened from
// it (the reference numbers are then read from it).
void AbrirFicherosTelematicos(const QString& carpeta, const QString& lista, const ModeloPantalla* pantalla);

}  // namespace vex

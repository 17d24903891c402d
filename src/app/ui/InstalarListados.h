// InstalarListados: the listings and printouts in the desktop program: the
// main window's listing options and the printing asked for by the data
// entry's windows.
#pragma once

namespace vex {

class AbridorCategorias;
class PantallaContribuyente;
class SesionContribuyente;

// The main window's options 7, 9 to 13 and 26 (pantallas().opciones). Each
// does nothing while the databases are closed.
void InstalarListados();

// The printing the data entry asks for: the taxpayer screen's master
// listing ("Resumen") and record card, each entry screen's "Ficha", and
// "&Imprimir" of the results screen and of its summary.
void ConectarListadosEntrada(PantallaContribuyente& ventana, SesionContribuyente& sesion, AbridorCategorias& abridor);

}  // namespace vex

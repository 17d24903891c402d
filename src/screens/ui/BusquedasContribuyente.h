// BusquedasContribuyente: what the taxpayer screen opens to find things:
// the taxpayer and category browse windows (search move, right button on a
// tab), the code dialog (Ctrl+U, the image beside the code, the icon menu),
// the lookups of its fields (the representatives' browse, the pick lists of
// street types, tax offices, communities, municipalities and EU countries),
// and the overview and preview browsers with the screen they ask for next.
#pragma once

#include "records/Busqueda.h"

namespace vex {

class MenuIconos;
class PantallaContribuyente;
class SesionContribuyente;

// Connects them to an open screen. `bases` must outlive the window.
void InstalarBusquedasContribuyente(PantallaContribuyente& ventana, SesionContribuyente& sesion,
                                    const BasesBusqueda& bases, MenuIconos* menu = nullptr);

// The lookup of field `indice` (ImBrw, Ctrl+L).
void BusquedaCampoContribuyente(PantallaContribuyente& ventana, SesionContribuyente& sesion,
                                const BasesBusqueda& bases, int indice);
// OpVistaPrevia and ImVistaGen_Click of the taxpayer screen.
void VistaPreviaContribuyente(PantallaContribuyente& ventana, SesionContribuyente& sesion, const BasesBusqueda& bases);
void VistaGeneralContribuyente(PantallaContribuyente& ventana, SesionContribuyente& sesion, const BasesBusqueda& bases);

}  // namespace vex

// CamposCatalogo: a screen model set up from the field catalogue.
#pragma once

namespace vex {

class ModeloPantalla;
struct PantallaCatalogo;

// Defines every catalogued field of the screen on the model (DefinirCampo of
// each entry, in control-index order); fields marked hidden start invisible.
void DefinirCamposDesdeCatalogo(ModeloPantalla& modelo, const PantallaCatalogo& pantalla);

}  // namespace vex

#include "records/CamposCatalogo.h"

#include "datamodel/Catalogo.h"
#include "records/ModeloPantalla.h"

namespace vex {

void DefinirCamposDesdeCatalogo(ModeloPantalla& modelo, const PantallaCatalogo& pantalla) {
    for (const EntradaCatalogo& e : pantalla.entradas) {
        modelo.definirCampo(DefinirCampo(e.ayuda, e.indice, e.columna, e.formato, e.lista));
        if (e.oculto) modelo.hacerVisible(e.indice, false);
    }
}

}  // namespace vex

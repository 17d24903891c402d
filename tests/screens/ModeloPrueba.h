// What the tests of the screens' logic share: a field typed as a person
// types it (entering it, the text, leaving it).
#pragma once

#include "records/ModeloPantalla.h"

namespace vex::prueba {

inline void teclear(ModeloPantalla& m, int indice, const QString& texto) {
    m.entrarCampo(indice);
    m.ponerTexto(indice, texto);
    m.salirCampo(indice);
}

}  // namespace vex::prueba

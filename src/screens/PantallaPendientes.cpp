// The pending-amounts screen (Pendientes).
#include "screens/PantallaCategoriaInt.h"

namespace vex {

std::unique_ptr<GanchosCategoria> ganchosPendientes(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosCategoria>(contexto, filas);
}

}  // namespace vex

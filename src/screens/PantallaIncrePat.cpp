// The capital-gains screen (IncrePat).
#include "screens/PantallaCategoriaInt.h"

namespace vex {

std::unique_ptr<GanchosCategoria> ganchosIncrePat(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosCategoria>(contexto, filas);
}

}  // namespace vex

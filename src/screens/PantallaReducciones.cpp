// The base-reduction screen (Reducciones): the NIFs of the disabled person,
// of the annuity's payee and of the other parent get their control letter
// on Enter.
#include "screens/PantallaCategoriaInt.h"

namespace vex {

namespace {

class GanchosReducciones final : public GanchosCategoria {
public:
    using GanchosCategoria::GanchosCategoria;
    RespuestaTecla tecla(ModeloPantalla& m, int indice, const PulsacionTecla& p) override {
        // Then Enter moves on as in any field.
        if ((indice == 3 || indice == 7 || indice == 18) && esIntroSolo(p)) validarNifCampo(m, indice);
        return {};
    }
};

}  // namespace

std::unique_ptr<GanchosCategoria> ganchosReducciones(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosReducciones>(contexto, filas);
}

}  // namespace vex

// The movable-capital screen (Mobiliario) and the other-wealth screen
// (OtrosDatos): the country lookup on their field 34 and, on the first, the
// rule that leaves a holding with a percentage and a NIF without second holder.
#include "screens/PantallaCategoriaInt.h"
#include "screens/SubPantalla.h"

namespace vex {

namespace {

constexpr int kPais = 34;

// The country list on field 34 (ImBrw and Ctrl+L) writes "Z" and the
// country's two letters; `modo` is the list's tag for the screen.
class GanchosConPais : public GanchosCategoria {
public:
    GanchosConPais(ContextoCategoria* c, FilasCategoria* f, QString modo) : GanchosCategoria(c, f), modo_(std::move(modo)) {
        agregarImagen(QStringLiteral("ImBrw"), QStringLiteral("..."), QStringLiteral(" Ctrl+L  Lista de Países "), {kPais},
                      true);
    }
    RespuestaTecla tecla(ModeloPantalla&, int indice, const PulsacionTecla& p) override {
        if (indice == kPais && esControlL(p)) return {true, paises()};
        return {};
    }
    PeticionPantalla pulsarImagen(ModeloPantalla&, const QString& nombre) override {
        for (const ImagenPantalla& im : imagenes())
            if (im.nombre == nombre && nombre == QLatin1String("ImBrw") && im.campo == kPais) return paises();
        return {};
    }

private:
    PeticionPantalla paises() const { return PeticionPantalla::listaSeleccion(TipoListaSeleccion::Pais, modo_); }
    QString modo_;
};

class GanchosMobiliario final : public GanchosConPais {
public:
    GanchosMobiliario(ContextoCategoria* c, FilasCategoria* f) : GanchosConPais(c, f, QStringLiteral("M")) {}

    // With a percentage of the income and the NIF of the entity the second
    // holder is no one; otherwise it may be chosen (and keeps its text).
    void cmpChange(ModeloPantalla& m, int indice) override {
        if (m.mostrando() || (indice != kPorcentaje && indice != kNif)) return;
        // A percentage that does not read as a number counts as none.
        const bool sinSegundo = ImporteCampo(m.texto(kPorcentaje)) > 0 && !m.texto(kNif).trimmed().isEmpty();
        if (sinSegundo) m.ponerTexto(kSegundoTitular, QStringLiteral(" "));
        m.habilitar(kSegundoTitular, !sinSegundo);
    }

private:
    static constexpr int kPorcentaje = 2;
    static constexpr int kSegundoTitular = 6;
    static constexpr int kNif = 27;
};

}  // namespace

std::unique_ptr<GanchosCategoria> ganchosMobiliario(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosMobiliario>(contexto, filas);
}

std::unique_ptr<GanchosCategoria> ganchosOtrosDatos(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosConPais>(contexto, filas, QStringLiteral("O"));
}

}  // namespace vex

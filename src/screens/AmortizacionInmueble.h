// The amortisation sub-screen of the real-estate screen
// (MasDatosInm_Amortizacion) and its improvements window
// (MasDatosInm_AmortizacionM), without their widgets.
//
// Four blocks: the building and up to three accessory properties let with it
// (each imported from another row of the code). Enter on a value, leaving a
// value changed, and "&Aceptar" with a value still being typed recompute its
// block (Amortizacion.h) on the window's own copy of the row; the parent
// changes only on "&Aceptar", which writes everything back (or, for a holder
// in usufruct, only the special amortisations and the accessories'
// identification), has the parent sum the blocks into "Amortización
// inmuebles" and marks the row unsaved.
#pragma once

#include "records/Busqueda.h"
#include "screens/SubPantalla.h"

namespace vex {

// The windows' fields, copy lists and layouts.
DefinicionSubPantalla DefinicionAmortizacion();
// The improvements of a block: `etiqueta` "I" for the building, "A1" to "A3"
// for an accessory (its number); nullopt for another tag.
std::optional<DefinicionSubPantalla> DefinicionMejorasAmortizacion(const QString& etiqueta);

class SesionAmortizacion final : public SesionSubPantalla {
public:
    // Over the real-estate screen's model (not owned); `buscador` opens the
    // browse window of the accessories of `codigo`.
    SesionAmortizacion(ModeloPantalla& padre, Buscador buscador, QString codigo);

    void activar() override;
    bool aceptar() override;
    // Enter (or Down) on a value recomputes its block. An accessory's
    // identification is imported from another row or typed; its usufruct
    // share recomputes it too.
    void intro(int indice) override;
    // Leaving a value changed does what Enter on it does.
    void salir(int indice) override;
    // The building's acquisition date, the first value typed.
    int campoInicial() override { return 1; }

    // Pulsar para importar del inmueble accesorio 1 to 3.
    void importarAccesorio(int accesorio);
    // The improvements window of block 0 (the building) to 3: its tag, ""
    // when it does not open (the building's improvements are locked).
    QString etiquetaMejoras(int bloque);
    // After the improvements window closed: the block recomputed.
    void trasMejoras(int bloque);
    // `abrir` (the improvements window) and then trasMejoras; improvements
    // that give the block an amount out of range leave it as it was.
    void mejorasEnRango(int bloque, const std::function<void()>& abrir);

protected:
    void cambio(int indice) override;

private:
    void importar(int accesorio, const QString& respuesta);
    // Everything back into the real-estate screen, its total and its mark.
    void devolverAlPadre();
    // Enter's recomputation after the focus left a changed value; false
    // when a value out of range refused it (the value is back as it was).
    bool calcularAlSalir(int indice);
    // The building held in usufruct (its holder a usufructuary, a share in
    // usufruct, or acquired with one, "Ambas"): only its special amount counts.
    bool edificioEnUsufructo();
    void recalcularInmueble();
    void recalcularAccesorio(int accesorio);
    bool calcularBloque(int bloque);
    bool validar();

    Buscador buscador_;
    QString codigo_;
    double diasInmueble_ = 0;  // the property's rental days
};

}  // namespace vex

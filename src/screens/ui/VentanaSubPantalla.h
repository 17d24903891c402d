// VentanaSubPantalla: the window of a sub-screen defined as data (the
// direct-estimation detail, the family data), over its session; and the one
// opener through which the screens show the sub-screens they ask for.
#pragma once

#include "screens/PantallaCategoria.h"
#include "screens/SubPantalla.h"
#include "screens/ui/MarcoSubPantalla.h"

class QLineEdit;

namespace vex {

namespace db { class BaseDatos; }
class PantallaContribuyente;
class SesionContribuyente;

// What a sub-screen may need beyond its parent: the application database,
// the taxpayer screen beneath (its field 0 is the code) and the browse window.
struct EntornoSubPantalla {
    db::BaseDatos* aplicacion = nullptr;
    CampoContribuyente contribuyente;
    Buscador buscador;
};

class VentanaSubPantalla : public MarcoSubPantalla {
    Q_OBJECT
public:
    VentanaSubPantalla(SesionSubPantalla& sesion, const EntornoSubPantalla& entorno, QWidget* padre = nullptr);

protected:
    void activar() override;
    bool aceptar() override;
    void intro(int indice) override;
    void salir(int indice) override;
    int desviarFoco(int indice) override;
    int campoInicial() override;
    const EntornoSubPantalla& entorno() const { return entorno_; }

private:
    SesionSubPantalla& sesion_;
    EntornoSubPantalla entorno_;
};

// Opens the sub-screen `peticion` names over `padre` modally, and returns
// when it has closed. `campoMarcado`, when given, is the parent's field the
// sub-screen belongs to: painted while it is open, focused afterwards when
// enabled. A name that is no sub-screen opens nothing.
void AbrirSubPantalla(const PeticionPantalla& peticion, ModeloPantalla& padre, const EntornoSubPantalla& entorno,
                      QLineEdit* campoMarcado = nullptr, QWidget* ventanaPadre = nullptr);

// The contributions window ("Cotizaciones ..." of the family sub-screens), modally.
void AbrirCotizaciones(const EntornoSubPantalla& entorno, QWidget* ventanaPadre = nullptr);

// The taxpayer screen's large-family and disability images open their
// sub-screens over its row (`aplicacion` serves their contributions window).
void InstalarSubpantallasContribuyente(PantallaContribuyente& ventana, SesionContribuyente& sesion,
                                       db::BaseDatos* aplicacion);

}  // namespace vex

// Cotizaciones: the contributions window of the declarant and the spouse
// ("Cotizaciones"), without its widgets.
//
// Unlike the sub-screens it edits a table of its own: the one row of
// `Cotizaciones` of the taxpayer code (created, with both NIFs, the first
// time the window opens), with each half's monthly contributions, whether
// they exceeded 100 euros every month, and the months in which an activity
// was exercised. "&Aceptar" writes the row at once; a database failure is
// reported (a lock offers to retry) and the window keeps what was typed.
#pragma once

#include "screens/PantallaCategoria.h"
#include "screens/SubPantalla.h"

#include <array>
#include <functional>
#include <memory>

namespace vex {

namespace db { class BaseDatos; }

// The window's fields and layout.
DefinicionSubPantalla DefinicionCotizaciones();

class SesionCotizaciones {
public:
    enum Mitad { Declarante = 0, Conyuge = 1 };

    // `contribuyente`: the taxpayer screen beneath (code, names, NIF).
    SesionCotizaciones(db::BaseDatos& aplicacion, CampoContribuyente contribuyente);
    ~SesionCotizaciones();
    SesionCotizaciones(const SesionCotizaciones&) = delete;
    SesionCotizaciones& operator=(const SesionCotizaciones&) = delete;

    const DefinicionSubPantalla& definicion() const { return definicion_; }
    ModeloPantalla& modelo() { return *modelo_; }

    // The load and PresentarCot: the code's row found, or created and
    // stored, and shown. False when the table cannot be opened or the row
    // neither found nor made (reported): the window closes.
    bool abrir();

    bool hayConyuge() const { return hayConyuge_; }
    bool actividad(Mitad mitad, int mes) const { return actividad_[mitad][static_cast<size_t>(mes - 1)]; }
    bool actividadHabilitada(Mitad mitad) const { return actividadHabilitada_[mitad]; }
    void marcarActividad(Mitad mitad, int mes, bool si);
    // LbTotD and LbTotC: the half's sum, and whether it is in use.
    QString total(Mitad mitad) const { return total_[mitad]; }
    bool totalHabilitado(Mitad mitad) const { return totalHabilitado_[mitad]; }

    // "&Aceptar": the row updated with every field and box. False after a
    // reported failure (the window stays).
    bool aceptar();

    // Called when a box or a total changes (the window mirrors them).
    void ponerAviso(std::function<void()> f) { aviso_ = std::move(f); }

private:
    class Ganchos;
    void presentar();
    void presentarMitad(Mitad mitad);
    void totales(Mitad mitad);
    void preguntaImportes(Mitad mitad);
    void preguntaActividad(Mitad mitad);
    void avisar() const;

    db::BaseDatos& aplicacion_;
    CampoContribuyente contribuyente_;
    QString codigo_;
    DefinicionSubPantalla definicion_;
    std::unique_ptr<ModeloPantalla> modelo_;
    std::unique_ptr<Ganchos> ganchos_;
    struct Fila;
    std::unique_ptr<Fila> fila_;
    bool hayConyuge_ = false;
    bool reaccionar_ = false;
    std::array<std::array<bool, 12>, 2> actividad_{};
    std::array<bool, 2> actividadHabilitada_{};
    std::array<QString, 2> total_;
    std::array<bool, 2> totalHabilitado_{};
    std::function<void()> aviso_;
};

}  // namespace vex

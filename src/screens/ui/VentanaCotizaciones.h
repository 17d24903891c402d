// VentanaCotizaciones: the contributions window of declarant and spouse
// ("Cotizaciones"): the sub-screen frame with each half's total and its
// twelve months of activity.
#pragma once

#include "screens/Cotizaciones.h"
#include "screens/ui/MarcoSubPantalla.h"

#include <array>

class QCheckBox;

namespace vex {

class VentanaCotizaciones : public MarcoSubPantalla {
    Q_OBJECT
public:
    // `sesion` is open (its row shown).
    explicit VentanaCotizaciones(SesionCotizaciones& sesion, QWidget* padre = nullptr);
    ~VentanaCotizaciones() override;

    QCheckBox* casillaActividad(SesionCotizaciones::Mitad mitad, int mes) const {
        return actividad_[mitad][static_cast<size_t>(mes - 1)];
    }
    QLabel* total(SesionCotizaciones::Mitad mitad) const { return totales_[mitad]; }

protected:
    bool aceptar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void refrescar();

    SesionCotizaciones& sesion_;
    std::array<std::array<QCheckBox*, 12>, 2> actividad_{};
    std::array<QLabel*, 2> totales_{};
};

}  // namespace vex

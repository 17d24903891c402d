// VentanaCotizacionesMat: the window of the maternity and nursery months of
// a child ("Cotizaciones Maternidad/Guarderías"): the sub-screen frame with
// the benefit box, the twelve months of child-support complement and of
// nursery, and the two totals, recomputed at every box and every Enter.
#pragma once

#include "screens/ui/MarcoSubPantalla.h"

#include <array>

class QCheckBox;

namespace vex {

class SesionCotizacionesMat;

class VentanaCotizacionesMat : public MarcoSubPantalla {
    Q_OBJECT
public:
    explicit VentanaCotizacionesMat(SesionCotizacionesMat& sesion, QWidget* padre = nullptr);
    ~VentanaCotizacionesMat() override;

    QCheckBox* casillaPrestacion() const { return presta_; }
    QCheckBox* casillaComplemento(int mes) const { return complemento_[static_cast<size_t>(mes - 1)]; }
    QCheckBox* casillaGuarderia(int mes) const { return guarderia_[static_cast<size_t>(mes - 1)]; }
    QLabel* totalMaternidad() const { return totalMat_; }
    QLabel* totalGuarderia() const { return totalGuar_; }

protected:
    void activar() override;
    bool aceptar() override;
    void intro(int indice) override;
    void salir(int indice) override;

private:
    void refrescar();

    SesionCotizacionesMat& sesion_;
    QCheckBox* presta_ = nullptr;
    std::array<QCheckBox*, 12> complemento_{};
    std::array<QCheckBox*, 12> guarderia_{};
    QLabel* totalMat_ = nullptr;
    QLabel* totalGuar_ = nullptr;
};

}  // namespace vex

// The taxpayer screen as the results screen sees it: its fields as shown and
// its save (RegGrabarM), over the screen's session.
#pragma once

#include "results/ContribuyenteResultados.h"

namespace vex {

class SesionContribuyente;

class ContribuyenteEnPantalla : public resultados::ContribuyenteResultados {
public:
    explicit ContribuyenteEnPantalla(SesionContribuyente& sesion) : sesion_(sesion) {}
    QString texto(int indice) const override;
    void ponerTexto(int indice, const QString& texto) override;
    bool grabar() override;
    void releerTrasCalculo() override;

private:
    SesionContribuyente& sesion_;
};

}  // namespace vex

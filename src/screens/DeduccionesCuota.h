// DeduccionesCuota: the class panels of the general quota-deductions screen
// (DedCuota). A deduction row shows the detail fields of its class only: the
// groups of the screen's layout that make the panel of that class. The blank
// data-collection sheet of the screen prints the housing panel alone.
#pragma once

#include <QChar>
#include <QStringList>

#include <vector>

namespace vex {

enum class PanelDeduccion {
    Ninguno = -1,
    Vivienda = 0,          // "Inversión vivienda habitual"
    Empresariales = 1,     // business investments
    Obras = 2,             // energy-efficiency works
    DobleImposicion = 3,
    ResidentesUE = 4,
    ReservaCanarias = 5,
    Rehabilitacion = 6,
    Vehiculos = 7,
    PuntosRecarga = 8,
};

// The titles of the layout groups that make each panel.
QStringList GruposPanelDeduccion(PanelDeduccion panel);
// Every panel, in order.
const std::vector<PanelDeduccion>& PanelesDeduccion();

// The panel a class letter shows ('.' is no class).
PanelDeduccion PanelDeClase(QChar letra);

}  // namespace vex

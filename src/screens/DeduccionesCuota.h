// DeduccionesCuota: which class panel of the general quota-deductions screen
// (DedCuota) a class of deduction shows; the panels are groups of the
// screen's layout (datamodel/Disposicion.h).
#pragma once

#include "datamodel/Disposicion.h"

#include <QChar>

namespace vex {

// The panel a class letter shows ('.' is no class).
PanelDeduccion PanelDeClase(QChar letra);

}  // namespace vex

// The steps of a "Capital Mobiliario" row that live in files of their own.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"

namespace vex::calc::capital {

inline const QString kTablaMobiliario = QStringLiteral("Capital Mobiliario");

// The wealth side of the row: the asset's value by class into the wealth
// boxes of `slot`, with the row's share before its PorcentajeParticipacion.
void PatrimonioCapitalMobiliario(EstadoCalculo& e, int slot, double coeficiente, const Fila& fila);

}  // namespace vex::calc::capital

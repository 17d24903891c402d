// Helpers of the tests that calculate a data folder: the texts of the rows
// they write, and the command-line program they run as a process together
// with the results database it leaves.
#pragma once

#include "platform/Rutas.h"
#include "support/ResultadosGuardados.h"
#include "support/VexcliPrueba.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace vex::prueba {

// "Sí", as the Calcular column and the other yes/no columns hold it.
inline const QString kSi = QStringLiteral("Sí");

// A text of the test's source (UTF-8).
inline QString q(const char* s) { return QString::fromUtf8(s); }

// The user's results database, which every run of the calculation shares.
inline QString ficheroBDTemporal() { return rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb"); }

// What that database holds, code by code.
inline std::map<QString, QByteArray> resultadosBDTemporal() { return ResultadosGuardados(ficheroBDTemporal()); }

}  // namespace vex::prueba

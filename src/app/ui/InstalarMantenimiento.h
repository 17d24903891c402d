// InstalarMantenimiento: puts the windows of database maintenance and of the
// carry-over into the start-up's hooks (pantallas()): the carry-over from
// last year (option 111), the repair window of a damaged database and the
// database analysis of the utilities' menu; and their renderer of
// vexcapturas.
#pragma once

#include <QStringList>

namespace vex {

struct EntornoCaptura;

void InstalarMantenimiento();

// The carry-over, analysis and repair windows, over copies of the sample
// databases.
QStringList CapturarVentanasMantenimiento(const EntornoCaptura& entorno);

}  // namespace vex

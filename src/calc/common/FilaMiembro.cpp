#include "calc/common/FilaMiembro.h"

#include "calc/common/Fila.h"
#include "calc/common/ParadasCalculo.h"

namespace vex::calc {

QDate FechaMiembro(const Fila& f, const QString& columna) {
    return FechaDeFila(f, QStringLiteral("MiembrosUF"), columna);
}

}  // namespace vex::calc

#include "calc/common/ErrorCalculo.h"

#include <QFileInfo>

namespace vex::calc {

void FalloInvariante(const char* condicion, const char* fichero, int linea, const QString& detalle) {
    QString motivo = QStringLiteral("Error interno del cálculo: no se cumple %1 (%2, línea %3).")
                         .arg(QString::fromUtf8(condicion), QFileInfo(QString::fromUtf8(fichero)).fileName())
                         .arg(linea);
    if (!detalle.isEmpty()) motivo += QLatin1Char(' ') + detalle;
    throw ErrorCalculo(motivo);
}

void EscrituraFueraDeTabla(const QString& indices, const QString& dimensiones) {
    throw ErrorCalculo(QStringLiteral("Error interno del cálculo: escritura en (%1), fuera de una tabla de (%2).")
                           .arg(indices, dimensiones));
}

}  // namespace vex::calc

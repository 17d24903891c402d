#include "calc/common/FilaMiembro.h"

#include "calc/common/Fila.h"
#include "calc/common/ParadasCalculo.h"

#include <QStringList>

namespace vex::calc {

QString NombreMiembro(const Fila& f) {
    QStringList partes;
    for (const char* c : {"Nombre", "Apellido1", "Apellido2"}) {
        const QString t = f.texto(QString::fromLatin1(c)).trimmed();
        if (!t.isEmpty()) partes << t;
    }
    const QString contador = QString::number(f.entero(QStringLiteral("Contador")));
    if (partes.isEmpty()) return QStringLiteral("de la fila %1").arg(contador);
    return QStringLiteral("«%1» (fila %2)").arg(partes.join(QLatin1Char(' ')), contador);
}

QDate FechaMiembro(const Fila& f, const QString& columna) {
    return FechaDeFila(f, QStringLiteral("MiembrosUF"), columna);
}

}  // namespace vex::calc

#include "calc/common/Persona.h"

#include "calc/common/ParadasCalculo.h"

namespace vex::calc {

QString LetraTitular(const TitularDeclaracion& t) {
    if (t.conjunta()) return QString();
    switch (*t.persona()) {
    case Persona::Declarante: return QStringLiteral("D");
    case Persona::Conyuge: return QStringLiteral("C");
    case Persona::Miembro: return QString::number(t.digito());
    }
    return QString();
}

TitularDeclaracion TitularDeLetra(const QString& letra) {
    const QString l = letra.trimmed();
    if (l.isEmpty()) return TitularDeclaracion();
    if (l == QLatin1String("D")) return TitularDeclaracion::declarante();
    if (l == QLatin1String("C")) return TitularDeclaracion::conyuge();
    if (l.size() == 1 && l[0] >= QLatin1Char('1') && l[0] <= QLatin1Char('8'))
        return TitularDeclaracion::miembro(l[0].digitValue());
    DetenerCodigo(QStringLiteral("La persona \"%1\" no es el declarante, el cónyuge ni un miembro de la unidad familiar.")
                      .arg(letra));
}

Modalidad ModalidadDeLetra(const QString& letra) {
    if (letra == QLatin1String(" ")) return Modalidad::SinDefinir;
    if (letra == QLatin1String("C")) return Modalidad::Conjunta;
    if (letra == QLatin1String("I")) return Modalidad::Individual;
    if (letra == QLatin1String("s")) return Modalidad::HijosMayores;
    return Modalidad::Otra;
}

}  // namespace vex::calc

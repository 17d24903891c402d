#include "calc/common/CodigoPersona.h"

namespace vex::calc {

QString CodigoPersona(const TitularDeclaracion& persona) {
    if (persona.conjunta()) return QStringLiteral("  ");
    if (persona == Persona::Declarante) return QStringLiteral("A ");
    if (persona == Persona::Conyuge) return QStringLiteral("B ");
    return QStringLiteral("H") + LetraTitular(persona);
}

std::optional<TitularDeclaracion> TitularDeCodigoPersona(const QString& clave) {
    const QString c = clave.leftJustified(2, u' ');
    if (c.size() != 2) return std::nullopt;
    if (c == QLatin1String("  ")) return std::optional<TitularDeclaracion>(std::in_place);  // the joint return
    if (c == QLatin1String("A ")) return TitularDeclaracion::declarante();
    if (c == QLatin1String("B ")) return TitularDeclaracion::conyuge();
    if (c[0] == u'H' && c[1] >= u'1' && c[1] <= u'8') return TitularDeclaracion::miembro(c[1].digitValue());
    return std::nullopt;
}

}  // namespace vex::calc

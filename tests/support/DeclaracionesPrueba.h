// The letters the tests' tables use for a return slot: "C" joint, "S"
// individual, "" no return; the person as the rows name it.
#pragma once

#include "calc/common/Persona.h"

#include <QString>

#include <optional>

namespace vex {

inline std::optional<calc::ClaseDeclaracion> clasePrueba(const QString& letra) {
    if (letra == QLatin1String("C")) return calc::ClaseDeclaracion::Conjunta;
    if (letra == QLatin1String("S")) return calc::ClaseDeclaracion::Individual;
    return std::nullopt;
}

inline QString letraClasePrueba(const std::optional<calc::ClaseDeclaracion>& c) {
    if (!c) return QString();
    return *c == calc::ClaseDeclaracion::Conjunta ? QStringLiteral("C") : QStringLiteral("S");
}

inline calc::TitularDeclaracion titularPrueba(const QString& letra) { return calc::TitularDeLetra(letra); }

}  // namespace vex

// Internal to the fiscal-data import: what its sources share.
#pragma once

#include "base/Textos.h"
#include "online/RegistrosDF.h"

#include <QString>

#include <initializer_list>

namespace vex::datosfiscales {

// The import window's name, the title of its failure reports.
inline const QString kVentana = QStringLiteral("DatosFiscales");
inline const QString kInformacion = QStringLiteral("Información");

// Positions p to q (1-based, inclusive) of a record line, as they stand;
// shorter or empty past the line's end.
inline QString posiciones(const QString& linea, int p, int q) {
    if (p < 1 || q < p || p > linea.size()) return {};
    return linea.mid(p - 1, q - p + 1);
}
// The same, trimmed of blanks.
inline QString texto(const QString& linea, int p, int q) { return Recortar(posiciones(linea, p, q)); }

// True when `codigo` is one of `lista`.
inline bool enLista(const QString& codigo, std::initializer_list<const char*> lista) {
    for (const char* c : lista)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// A line of a person's file that was not imported, for the user:
// "Datos fiscales del declarante, línea 7: " + why.
inline QString avisoLinea(PersonaDF persona, int linea, const QString& motivo) {
    return QStringLiteral("Datos fiscales %1, línea %2: %3")
        .arg(persona == PersonaDF::Declarante ? QStringLiteral("del declarante") : QStringLiteral("del cónyuge"))
        .arg(linea)
        .arg(motivo);
}

}  // namespace vex::datosfiscales

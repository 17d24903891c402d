// What the tests of the modelo 100 document share: a taxpayer row, a salary
// row, and the agency's schema run over a written document.
#pragma once

#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"

#include <QProcess>
#include <QString>

#include <algorithm>

namespace vex::prueba::m100 {

// The columns of `c` with those of `mas` in place of the same ones, or added.
inline Columnas con(Columnas c, const Columnas& mas) {
    for (const auto& [columna, valor] : mas) {
        auto i = std::find_if(c.begin(), c.end(), [&](const auto& x) { return x.first == columna; });
        if (i == c.end()) c.emplace_back(columna, valor);
        else i->second = valor;
    }
    return c;
}

// A taxpayer of community 07.
inline Columnas contribuyente(const char* codigo, const char* nif, const Columnas& mas) {
    return con({{q("Codigo"), q(codigo)},
                {q("Nif"), q(nif)},
                {q("Apellido1"), q("García")},
                {q("Nombre"), q("Ana")},
                {q("Sexo"), q("M-Mujer")},
                {q("FechaNacimiento"), q("1970-05-10")},
                {q("EstadoCivil"), q("S-Soltero")},
                {q("ComunidadAutonoma"), q("07")},
                {q("TributacionIRPF"), q("I-Individual")}},
               mas);
}

inline void trabajo(const HogarPrueba& h, const char* codigo, const char* perceptor, double ingresos, double retencion) {
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                       {q("Perceptor"), q(perceptor)},
                                       {q("Ingresos"), importe(ingresos)},
                                       {q("Retencion"), importe(retencion)},
                                       {q("Calcular"), kSi}});
}

// What xmllint says of the document against the checked copy of the
// agency's schema ("" when it validates).
inline QString errorEsquema(const QString& fichero) {
    QProcess xmllint;
    xmllint.start(q("xmllint"), {q("--noout"), q("--schema"),
                                 carpetaFixtures() + q("/../../datos/fuentes/Renta2024.xsd"), fichero});
    if (!xmllint.waitForFinished(60000)) return q("xmllint (libxml2-utils) no termina");
    return xmllint.exitCode() == 0 ? QString() : QString::fromUtf8(xmllint.readAllStandardError());
}

}  // namespace vex::prueba::m100

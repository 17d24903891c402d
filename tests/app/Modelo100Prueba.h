// The modelo 100 documents of households calculated end to end: filed with
// "vexcli presentar" into a folder beside the data folder, read back, and
// checked against the agency's schema (xmllint, the checked copy of
// datos/fuentes/Renta2024.xsd) and against the boxes the calculation stored.
#pragma once

#include "support/HogarPrueba.h"
#include "support/VexcliPrueba.h"

#include "base/Textos.h"
#include "filing/TextoXML.h"
#include "CalculoPrueba.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <initializer_list>

namespace vex::prueba::m100 {

// The folder the documents of a household are written to, ending in "/".
inline QString carpetaSalida(const HogarPrueba& h) {
    return QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
}

inline Ejecucion presentar(const HogarPrueba& h, const QStringList& codigos) {
    return ejecutarVexcli(QStringList{q("presentar"), h.datos()} + codigos +
                          QStringList{q("--modelo"), q("100"), q("--salida"), carpetaSalida(h)});
}

// The document of the filer `nif`; "" when none was written.
inline QString documento(const HogarPrueba& h, const char* nif) {
    QFile f(carpetaSalida(h) + q(nif) + q("0.xml"));
    return f.open(QIODevice::ReadOnly) ? AnsiATexto(f.readAll()) : QString();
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

struct Declaracion {
    const char* codigo;
    const char* nif;
    const char* persona;  // the stored return the document files ("A_", "__"...)
};
struct ElementoCasilla {
    const char* elemento;
    int casilla;
};

// Every declaration's document was written and validates, and each of the
// elements carries its stored box (both empty when the box is zero).
inline void comprobarDocumentos(const HogarPrueba& h, const SalidaCalculo& calculo,
                                std::initializer_list<Declaracion> declaraciones,
                                std::initializer_list<ElementoCasilla> elementos) {
    for (const Declaracion& d : declaraciones) {
        SCOPED_TRACE(d.nif);
        const QString xml = documento(h, d.nif);
        if (xml.isEmpty()) {
            ADD_FAILURE() << "no se escribió el documento";
            continue;
        }
        EXPECT_EQ(errorEsquema(carpetaSalida(h) + q(d.nif) + q("0.xml")), QString());
        for (const ElementoCasilla& e : elementos)
            EXPECT_EQ(presentacion::LeerValorXML(xml, q(e.elemento)), calculo.casilla(q(d.codigo), q(d.persona), e.casilla))
                << e.elemento;
    }
}

}  // namespace vex::prueba::m100

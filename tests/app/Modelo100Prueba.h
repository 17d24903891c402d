// The modelo 100 document of a data folder as "vexcli presentar" writes it,
// read back, and checked with xmllint against the checked copy of the
// agency's schema: what the end-to-end tests of the document share.
#pragma once
#include "support/CarpetaPrueba.h"
#include "support/VexcliPrueba.h"

#include "base/Textos.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vex::prueba {

// "vexcli presentar" of `codigos` of the data folder `datos` into `salida`.
inline Ejecucion presentar100(const QString& datos, const QStringList& codigos, const QString& salida) {
    return ejecutarVexcli(QStringList{QStringLiteral("presentar"), datos} + codigos +
                          QStringList{QStringLiteral("--modelo"), QStringLiteral("100"), QStringLiteral("--salida"), salida});
}

// The document of `nif` in `salida`; "" when there is none.
inline QString documento100(const QString& salida, const char* nif) {
    QFile f(salida + QString::fromLatin1(nif) + QStringLiteral("0.xml"));
    return f.open(QIODevice::ReadOnly) ? AnsiATexto(f.readAll()) : QString();
}

// What xmllint says of the document against the checked copy of the
// agency's schema ("" when it validates).
inline QString errorEsquema(const QString& fichero) {
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), QStringLiteral("--schema"),
                   carpetaFixtures() + QStringLiteral("/../../datos/fuentes/Renta2024.xsd"), fichero});
    if (!xmllint.waitForFinished(60000)) return QStringLiteral("xmllint (libxml2-utils) no termina");
    return xmllint.exitCode() == 0 ? QString() : QString::fromUtf8(xmllint.readAllStandardError());
}

}  // namespace vex::prueba

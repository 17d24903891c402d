// Helpers of the tests that calculate a data folder: the texts of the rows
// they write, the command-line program they run as a process together
// with the results database it leaves, and the text of the PDFs it writes.
#pragma once

#include "platform/Rutas.h"
#include "support/DatosPrueba.h"
#include "support/ResultadosGuardados.h"
#include "support/VexcliPrueba.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <map>

namespace vex::prueba {

// "Sí", as the Calcular column and the other yes/no columns hold it.
inline const QString kSi = QStringLiteral("Sí");

// The user's results database, which every run of the calculation shares.
inline QString ficheroBDTemporal() { return rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb"); }

// What that database holds, code by code.
inline std::map<QString, QByteArray> resultadosBDTemporal() { return ResultadosGuardados(ficheroBDTemporal()); }

// The text of a PDF, its words parted by single blanks ("" without pdftotext).
inline QString TextoPdf(const QString& ruta) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

}  // namespace vex::prueba

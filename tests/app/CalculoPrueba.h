// Helpers of the tests that calculate a data folder: the texts of the rows
// they write, and the command-line program they run as a process together
// with the results database it leaves.
#pragma once

#include "platform/Rutas.h"
#include "support/ResultadosGuardados.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <map>

namespace vex::prueba {

// "Sí", as the Calcular column and the other yes/no columns hold it.
inline const QString kSi = QStringLiteral("Sí");

// A text of the test's source (UTF-8).
inline QString q(const char* s) { return QString::fromUtf8(s); }

// The vexcli built beside the test programs.
inline QString vexcli() { return qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vexcli"); }

// A run of that program: its exit status (-1 when it did not end in two
// minutes, -2 when it crashed) and what it wrote on each channel.
struct Ejecucion {
    int estado = -1;
    QString out, err;
};
inline Ejecucion ejecutarVexcli(const QStringList& args) {
    QProcess p;
    p.start(vexcli(), args);
    Ejecucion r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("no termina");
        return r;
    }
    r.estado = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The user's results database, which every run of the calculation shares.
inline QString ficheroBDTemporal() { return rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb"); }

// What that database holds, code by code.
inline std::map<QString, QByteArray> resultadosBDTemporal() { return ResultadosGuardados(ficheroBDTemporal()); }

}  // namespace vex::prueba

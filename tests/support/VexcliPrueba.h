// The command-line program built beside the test programs, run as a process.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vex::prueba {

inline QString vexcli() { return qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vexcli"); }

// A run of that program (or of a copy of it elsewhere, with other
// environment variables): its exit status (-1 when it did not end in two
// minutes, -2 when it crashed) and what it wrote on each channel.
struct Ejecucion {
    int estado = -1;
    QString out, err;
};
inline Ejecucion ejecutarVexcli(const QStringList& args, const QString& programa = vexcli(),
                                const QProcessEnvironment& entorno = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.start(programa, args);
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

}  // namespace vex::prueba

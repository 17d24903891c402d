// The command-line program built beside the test programs, run as a process.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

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

// Makes `carpeta` a data folder as "vexcli init" makes it, by copying the
// one a single run of it made for the test program: its databases are the
// same every time, and a run of the program costs a tenth of a second. The
// exit status of that run (0 when the folder was made), -3 when a copy
// failed.
inline int iniciarCarpeta(const QString& carpeta) {
    static QTemporaryDir modelo;
    static const QString datos = modelo.filePath(QStringLiteral("Datos"));
    static const int estado = ejecutarVexcli({QStringLiteral("init"), datos}).estado;
    if (estado != 0) return estado;
    QDir().mkpath(carpeta);
    for (const QString& f : QDir(datos).entryList(QDir::Files))
        if (!QFile::copy(datos + u'/' + f, QDir(carpeta).filePath(f))) return -3;
    return 0;
}

// An order's own function (the one its line of vexcli calls with the
// arguments read) run in this process: its status and what it wrote on each
// channel, as a run of the program gives them, without a program's start.
// `orden` is called with the two streams.
template <class Orden>
Ejecucion ejecutarAqui(Orden&& orden) {
    QString out, err;
    int estado;
    {
        QTextStream o(&out), e(&err);
        estado = orden(o, e);
    }
    return {estado, out, err};
}

}  // namespace vex::prueba

// The command-line program as the tests of the presentation files start
// it: vexcli with its arguments, its exit status and what it printed; and
// rows put straight into a data folder's databases.
#pragma once

#include "db/BaseDatos.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vex::prueba {

struct SalidaVexcli {
    int estado = -1;
    QString out, err;
};

inline SalidaVexcli vexcli(const QStringList& args) {
    QProcess p;
    p.start(qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vexcli"), args);
    SalidaVexcli s;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        s.err = QStringLiteral("no termina");
        return s;
    }
    s.estado = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    s.out = QString::fromUtf8(p.readAllStandardOutput());
    s.err = QString::fromUtf8(p.readAllStandardError());
    return s;
}

inline void insertar(const QString& fichero, const QString& sql, const QVariantList& valores) {
    db::BaseDatos bd;
    bd.abrir(fichero);
    bd.ejecutar(sql, valores);
}

}  // namespace vex::prueba

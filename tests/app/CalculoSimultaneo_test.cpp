// Two runs of "vexcli calcular" over the same codes at once, sharing the one
// results database of the user: each prints what it calculated, exits as a
// single run would, and every code keeps the returns a single run stores.
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "platform/Rutas.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <map>
#include <memory>

#include <gtest/gtest.h>

using namespace vex;
using prueba::vexcli;
using prueba::ficheroBDTemporal;
using prueba::resultadosBDTemporal;

namespace {

struct SalidaProceso {
    int codigo = -1;
    QByteArray out, err;
};

SalidaProceso esperar(QProcess& p) {
    SalidaProceso s;
    if (!p.waitForFinished(90000)) {
        p.kill();
        p.waitForFinished();
        return s;
    }
    s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    s.out = p.readAllStandardOutput();
    s.err = p.readAllStandardError();
    return s;
}

}  // namespace

TEST(CalculoSimultaneo, DosEjecucionesNoSePisan) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;  // a data folder as "vexcli init" makes it
    const QString datos = hogar.datos();

    // 60 employees; every fifth one with a second job, so that a code has
    // several income rows behind its return.
    constexpr int kCodigos = 60;
    QStringList codigos;
    {
        db::BaseDatos general, aplicacion;
        general.abrir(datos + QStringLiteral("GEN25.MDB"));
        aplicacion.abrir(datos + QStringLiteral("VEX25.MDB"));
        general.iniciarTransaccion();
        aplicacion.iniciarTransaccion();
        for (int i = 0; i < kCodigos; ++i) {
            const QString codigo = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
            general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", "
                                            "\"ComunidadAutonoma\", \"TributacionIRPF\") VALUES (?, '1975-03-02', ?, 'I')"),
                             {codigo, QStringLiteral("%1").arg(i % 19 + 1, 2, 10, QLatin1Char('0'))});
            for (int j = 0; j < (i % 5 == 0 ? 2 : 1); ++j)
                aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", "
                                                   "\"Ingresos\", \"Calcular\") VALUES (?, 'D-Declarante', ?, 'Sí')"),
                                    {codigo, QVariant::fromValue(Moneda(15000 + 411 * i + 3000 * j))});
            codigos << codigo;
        }
        general.confirmarTransaccion();
        aplicacion.confirmarTransaccion();
    }
    const QStringList orden = QStringList{QStringLiteral("calcular"), datos} + codigos;

    // The reference: one run alone, the calculation of "vexcli calcular" in
    // this process (the program prints its lines, one per line, as they come
    // here); the runs at once are the program's.
    SalidaProceso sola;
    {
        const prueba::SalidaCalculo s = hogar.calcular(codigos);
        sola.codigo = s.estado;
        sola.out = (s.lineas.join(u'\n') + u'\n').toUtf8();
        sola.err = s.errores.toUtf8();
    }
    ASSERT_EQ(sola.codigo, 0) << sola.err.toStdString();
    ASSERT_FALSE(sola.out.isEmpty());
    const std::map<QString, QByteArray> referencia = resultadosBDTemporal();
    ASSERT_EQ(referencia.size(), static_cast<size_t>(kCodigos));

    // Rounds of two runs started together; odd rounds on a new results
    // database, which both then set up at once.
    for (int ronda = 0; ronda < 4; ++ronda) {
        SCOPED_TRACE(ronda);
        if (ronda % 2 == 1) {
            ASSERT_TRUE(QFile::remove(ficheroBDTemporal()));
        }
        QProcess a, b;
        a.start(vexcli(), orden);
        b.start(vexcli(), orden);
        for (SalidaProceso s : {esperar(a), esperar(b)}) {
            EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
            EXPECT_EQ(s.out, sola.out);
        }
        EXPECT_EQ(resultadosBDTemporal(), referencia);
    }
}

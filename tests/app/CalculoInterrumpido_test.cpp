// A run of "vexcli calcular" killed halfway through a batch: every code keeps
// either all the results it had or all its new ones, never a mixture, and
// the next run works (no lock is left behind) after checking the whole
// results database, which the killed run left marked as in use.
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "platform/Rutas.h"
#include "support/HogarPrueba.h"
#include "support/UsoSinVolcadoPrueba.h"
#include "CalculoPrueba.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <map>

#include <gtest/gtest.h>

using namespace vex;
using prueba::vexcli;
using prueba::ficheroBDTemporal;
using prueba::resultadosBDTemporal;

namespace {

int calcular(const QString& datos, const QStringList& codigos) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());  // the boxes of every code: the database is what counts
    p.start(vexcli(), QStringList{QStringLiteral("calcular"), datos} + codigos);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

}  // namespace

TEST(CalculoInterrumpido, CadaCodigoQuedaEnteroViejoONuevo) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;  // a data folder as "vexcli init" makes it
    const QString datos = hogar.datos();

    // Enough employees for the run to last a while. Every fourth is a married
    // couple with a bank account: several returns (each spouse's and the
    // joint one) and detail lines, all of which must go or stay together.
    // Each code is a transaction of its own, so whether one stays whole does
    // not depend on how many there are: the count only gives the run time to
    // be stopped halfway. A hundred codes keep it going for a hundred
    // milliseconds or more past the last stop below (half of them still to
    // store), against a look every few milliseconds and a kill at most 3 ms
    // after it; more codes only made every round slower.
    constexpr int kCodigos = 100;
    QStringList codigos;
    {
        db::BaseDatos general, aplicacion;
        general.abrir(datos + QStringLiteral("GEN25.MDB"));
        aplicacion.abrir(datos + QStringLiteral("VEX25.MDB"));
        general.iniciarTransaccion();
        aplicacion.iniciarTransaccion();
        for (int i = 0; i < kCodigos; ++i) {
            const QString codigo = QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0'));
            const bool hogar = i % 4 == 0;
            general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", "
                                            "\"ComunidadAutonoma\", \"TributacionIRPF\") VALUES (?, '1980-05-10', ?, ?)"),
                             {codigo, QStringLiteral("%1").arg(i % 19 + 1, 2, 10, QLatin1Char('0')),
                              hogar ? QString() : QStringLiteral("I")});
            if (hogar) {
                aplicacion.ejecutar(QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", "
                                                   "\"FechaNacimiento\", \"NIF\", \"Calcular\") "
                                                   "VALUES (?, 'Cónyuge', '1982-03-01', '12345678Z', 'Sí')"),
                                    {codigo});
                aplicacion.ejecutar(
                    QStringLiteral("INSERT INTO \"Capital Mobiliario\" (\"Codigo\", \"Perceptor1\", \"Perceptor2\", "
                                   "\"ClaseActivoRenta\", \"ClaseActivoPatrimonio\", \"Titular\", \"IngresosIntegros\", "
                                   "\"Saldo3112\", \"Calcular\") VALUES (?, 'D-Declarante', 'C-Cónyuge', "
                                   "'1-Intereses de cuentas y depósitos', 'E -CC.CC.,de ahorro,a plazo,...', "
                                   "'P-Propietario', ?, ?, 'Sí')"),
                    {codigo, QVariant::fromValue(Moneda(300 + i)), QVariant::fromValue(Moneda(40000 + i))});
            }
            aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                               "\"Calcular\") VALUES (?, 'D-Declarante', ?, 'Sí')"),
                                {codigo, QVariant::fromValue(Moneda(20000 + 37 * i))});
            codigos << codigo;
        }
        general.confirmarTransaccion();
        aplicacion.confirmarTransaccion();
    }
    // The first results, by the calculation of "vexcli calcular" run in this
    // process: only the runs to be stopped, and the one after the last stop,
    // need to be the program itself.
    ASSERT_EQ(hogar.calcular(codigos).estado, 0);
    std::map<QString, QByteArray> viejos = resultadosBDTemporal();
    ASSERT_EQ(viejos.size(), static_cast<size_t>(kCodigos));

    // Three rounds, each stopped further into the batch.
    for (int ronda = 1; ronda <= 3; ++ronda) {
        SCOPED_TRACE(ronda);
        // Every income changes, and with it every code's results.
        db::BaseDatos aplicacion;
        aplicacion.abrir(datos + QStringLiteral("VEX25.MDB"));
        aplicacion.ejecutar(QStringLiteral("UPDATE \"Rendimientos Trabajo\" SET \"Ingresos\" = \"Ingresos\" + ?"),
                            {QVariant::fromValue(Moneda(1000))});
        aplicacion.cerrar();
        db::BaseDatos mirar;
        mirar.abrir(ficheroBDTemporal());
        const qint64 ultimaFila = mirar.valorEscalar(QStringLiteral("SELECT max(rowid) FROM \"Resultados\"")).toLongLong();

        // Killed once some codes are stored anew (their rows come after the
        // old ones) and the others are not yet.
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(vexcli(), QStringList{QStringLiteral("calcular"), datos} + codigos);
        ASSERT_TRUE(p.waitForStarted());
        QElapsedTimer reloj;
        reloj.start();
        while (p.state() != QProcess::NotRunning && reloj.elapsed() < 60000) {
            qint64 nuevos = 0;
            try {
                nuevos = mirar.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Resultados\" WHERE rowid > ?"),
                                            {ultimaFila})
                             .toLongLong();
            } catch (const db::ErrorBD&) {
                // Held for a moment by the run: looked at again.
            }
            if (nuevos >= (ronda - 1) * kCodigos / 4 + 1 && nuevos < kCodigos) {
                // Left alone a moment (no reader in its way), then killed
                // wherever it is.
                QThread::usleep(QRandomGenerator::global()->bounded(3000u));
                p.kill();
                break;
            }
            QThread::msleep(5);
        }
        p.waitForFinished();
        mirar.cerrar();
        ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << "the run ended before it could be stopped";
        // The killed run left the mark of its use, for the next to check the
        // whole file.
        EXPECT_EQ(prueba::marcasDeUso(ficheroBDTemporal()).size(), 1);
        const std::map<QString, QByteArray> interrumpidos = resultadosBDTemporal();

        // The next run works and leaves the new results of every code: the
        // program after the last stop; after the others the same calculation
        // in this process, which opens the files a killed run left just as
        // the program does.
        reloj.restart();
        ASSERT_EQ(ronda == 3 ? calcular(datos, codigos) : hogar.calcular(codigos).estado, 0);
        EXPECT_LT(reloj.elapsed(), 30000);
        const std::map<QString, QByteArray> nuevos = resultadosBDTemporal();
        ASSERT_EQ(nuevos.size(), static_cast<size_t>(kCodigos));
        EXPECT_EQ(prueba::marcasDeUso(ficheroBDTemporal()), QStringList());

        int comoAntes = 0, comoDespues = 0;
        for (const QString& c : codigos) {
            SCOPED_TRACE(c.toStdString());
            ASSERT_NE(viejos.at(c), nuevos.at(c));
            ASSERT_EQ(interrumpidos.count(c), 1u);
            const QByteArray& r = interrumpidos.at(c);
            EXPECT_TRUE(r == viejos.at(c) || r == nuevos.at(c));
            comoAntes += r == viejos.at(c);
            comoDespues += r == nuevos.at(c);
        }
        EXPECT_GT(comoAntes, 0);
        EXPECT_GT(comoDespues, 0);
        viejos = nuevos;
    }
}

// Two runs of "vexcli calcular" over the same codes at once, sharing the one
// results database of the user: each prints what it calculated, exits as a
// single run would, and every code keeps the returns a single run stores. A
// run that waits for another's opening of that database says so.
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "platform/Rutas.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <map>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

// A run that finds another program in the middle of opening the results
// database (here the test holds the lock of that opening, as a batch stopped
// with Ctrl+Z halfway through its opening would) waits for it, and says on
// its error output that it waits for another program to finish opening the
// file; once the lock goes it calculates as a run alone. Box 1 of the
// employee is the salary, 30000.
TEST(CalculoSimultaneo, EsperaAOtroProgramaQueAbreYLoDice) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;
    hogar.fila(QStringLiteral("Contribuyentes"), {{"Codigo", "S1"}, {"FechaNacimiento", "1975-03-02"},
                                                  {"ComunidadAutonoma", "07"}, {"TributacionIRPF", "I-Individual"}});
    hogar.fila(QStringLiteral("Rendimientos Trabajo"), {{"Codigo", "S1"}, {"Perceptor", "D-Declarante"},
                                                        {"Ingresos", prueba::importe(30000)},
                                                        {"Calcular", QString::fromUtf8("Sí")}});
    const QByteArray cerrojo = QFile::encodeName(ficheroBDTemporal()) + "-apertura";
    QDir().mkpath(QFileInfo(ficheroBDTemporal()).absolutePath());
    const int fd = ::open(cerrojo.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    QProcess p;
    p.start(vexcli(), {QStringLiteral("calcular"), hogar.datos(), QStringLiteral("S1")});
    const QString espera = QStringLiteral("Esperando a que otro programa (otra sesión de este programa o un cálculo "
                                          "por lotes) termine de abrir el fichero temporal de resultados %1.")
                               .arg(ficheroBDTemporal());
    // Its word is waited for while it waits (a minute at most, then the
    // test fails rather than hang); only then does the lock go.
    QByteArray err;
    for (int i = 0; i < 600 && !err.contains(espera.toUtf8()) && p.state() != QProcess::NotRunning; ++i) {
        p.waitForReadyRead(100);
        err += p.readAllStandardError();
    }
    ::close(fd);
    EXPECT_TRUE(QString::fromUtf8(err).contains(espera)) << err.toStdString();
    const SalidaProceso s = esperar(p);
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains("S1\tA_\t1\t30000.00\n")) << s.out.toStdString();
}

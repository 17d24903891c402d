#include "platform/Procesos.h"
#include "support/CarpetaPrueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <limits>

using namespace vex;

namespace {

// The processes running now with `argumento` among their arguments, read
// from /proc: whether a program started here is still running is seen at
// once, without waiting for what it would do later. A process that has
// ended and not been reaped has no arguments there.
QList<qint64> procesosCon(const QString& argumento) {
    const QByteArray buscado = argumento.toLocal8Bit();
    QList<qint64> pids;
    const QStringList entradas = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entradas) {
        bool numero = false;
        const qint64 pid = e.toLongLong(&numero);
        if (!numero) continue;
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(e));
        if (f.open(QIODevice::ReadOnly) && f.readAll().split('\0').contains(buscado)) pids << pid;
    }
    return pids;
}

// A duration of sleep(1) that no other process of the machine is given, so
// that procesosCon() finds the program by it: `segundos` and a fraction of
// this process's id and a count.
QString duracionUnica(int segundos) {
    static int n = 0;
    return QStringLiteral("%1.%2%3").arg(segundos).arg(QCoreApplication::applicationPid()).arg(++n);
}

void detener(const QList<qint64>& pids) {
    for (qint64 pid : pids) ::kill(static_cast<pid_t>(pid), SIGKILL);
}

}  // namespace

TEST(Procesos, EjecutarYEsperarHastaElFinal) {
    int codigo = -99;
    EXPECT_TRUE(EjecutarYEsperar("/bin/true", {}, 0, false, false, &codigo));
    EXPECT_EQ(codigo, 0);
    // A program that fails still ended normally: the wait succeeded.
    EXPECT_TRUE(EjecutarYEsperar("/bin/sh", {"-c", "exit 3"}, 5000, false, false, &codigo));
    EXPECT_EQ(codigo, 3);
    EXPECT_FALSE(EjecutarYEsperar("/no/existe/programa", {}));
}

TEST(Procesos, ArgumentosNoPasanPorUnaShell) {
    prueba::CarpetaPrueba tmp;
    const QString marca = tmp.ruta("marca");
    // With a shell in between, "; touch" would run as a second command.
    EXPECT_TRUE(EjecutarYEsperar("/bin/echo", {"x; touch " + marca}));
    EXPECT_FALSE(QFileInfo::exists(marca));
}

// A program still running at the time limit is stopped, not left behind.
TEST(Procesos, TiempoAgotadoDetieneElPrograma) {
    const QString duracion = duracionUnica(60);
    EXPECT_FALSE(EjecutarYEsperar("/bin/sleep", {duracion}, 200));
    const QList<qint64> quedan = procesosCon(duracion);
    EXPECT_TRUE(quedan.isEmpty()) << quedan.size() << " sigue(n) en marcha";
    detener(quedan);
}

// SinLimiteDeTiempo (0) waits for the end, however long; a negative time
// starts nothing and answers false at once (Procesos.h).
TEST(Procesos, TiempoCeroEsperaYNegativoNoIniciaNada) {
    prueba::CarpetaPrueba tmp;
    struct Caso {
        int milisegundos;
        bool esperarInactivo;
        bool respuesta;
        bool iniciado;
        const char* segundos;  // how long the program takes before writing its mark
    };
    // A program of half a second: 0 taken as a time-out of 0 ms would stop
    // it before its mark. Where nothing may start, the program would run for
    // a minute: one started by mistake is still running when the call returns.
    const Caso casos[] = {
        {SinLimiteDeTiempo, false, true, true, "0.5"},
        {-1, false, false, false, "60"},
        {-1, true, false, false, "60"},
        {std::numeric_limits<int>::min(), false, false, false, "60"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.milisegundos << (c.esperarInactivo ? " inactivo" : ""));
        const QString marca = tmp.ruta(QStringLiteral("marca%1").arg(n++));
        EXPECT_EQ(EjecutarYEsperar("/bin/sh", {"-c", "sleep \"$1\"; touch \"$0\"", marca, QString::fromLatin1(c.segundos)},
                                   c.milisegundos, c.esperarInactivo),
                  c.respuesta);
        // Waited for, it has ended with its mark; not started, it is nowhere.
        EXPECT_EQ(QFileInfo::exists(marca), c.iniciado);
        const QList<qint64> enMarcha = procesosCon(marca);
        EXPECT_TRUE(enMarcha.isEmpty());
        detener(enMarcha);
    }
}

// Waiting only for the start, the call returns while the program runs on.
TEST(Procesos, EsperarInactivoNoEsperaElFinal) {
    const QString duracion = duracionUnica(60);
    EXPECT_TRUE(EjecutarYEsperar("/bin/sleep", {duracion}, 0, true));
    const QList<qint64> enMarcha = procesosCon(duracion);
    EXPECT_EQ(enMarcha.size(), 1);
    detener(enMarcha);
    EXPECT_GT(EjecutarPrograma("/bin/true"), 0);
    EXPECT_EQ(EjecutarPrograma("/no/existe/programa"), 0);
}

TEST(Procesos, EsperarAtiendeLosEventos) {
    bool disparado = false;
    QTimer::singleShot(50, [&] { disparado = true; });
    QElapsedTimer t;
    t.start();
    Esperar(0.3);
    // Never shorter (load only makes it longer); the upper bound only says
    // that it ends.
    EXPECT_GE(t.elapsed(), 290);
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_TRUE(disparado) << "timers run during the wait";
}

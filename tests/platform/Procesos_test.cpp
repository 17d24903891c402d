#include "platform/Procesos.h"
#include "support/CarpetaPrueba.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <limits>

using namespace vex;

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

TEST(Procesos, TiempoAgotadoDetieneElPrograma) {
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(EjecutarYEsperar("/bin/sleep", {"5"}, 200));
    EXPECT_LT(t.elapsed(), 3000);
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
    // A program of half a second: 0 taken as a time-out of 0 ms would not
    // wait for it. Where nothing may start, the program writes its mark at
    // once, so that one started by mistake is seen without a long wait.
    const Caso casos[] = {
        {SinLimiteDeTiempo, false, true, true, "0.5"},
        {-1, false, false, false, "0"},
        {-1, true, false, false, "0"},
        {std::numeric_limits<int>::min(), false, false, false, "0"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.milisegundos << (c.esperarInactivo ? " inactivo" : ""));
        const QString marca = tmp.ruta(QStringLiteral("marca%1").arg(n++));
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(EjecutarYEsperar("/bin/sh", {"-c", "sleep \"$1\"; touch \"$0\"", marca, QString::fromLatin1(c.segundos)},
                                   c.milisegundos, c.esperarInactivo),
                  c.respuesta);
        if (c.iniciado) {
            EXPECT_GE(t.elapsed(), 450);
        } else {
            EXPECT_LT(t.elapsed(), 500);
        }
    }
    Esperar(0.5);  // a program started by mistake has written its mark by now
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(QFileInfo::exists(tmp.ruta(QStringLiteral("marca%1").arg(k))), casos[k].iniciado) << k;
}

TEST(Procesos, EsperarInactivoNoEsperaElFinal) {
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(EjecutarYEsperar("/bin/sleep", {"2"}, 0, true));
    EXPECT_LT(t.elapsed(), 1500);
    EXPECT_GT(EjecutarPrograma("/bin/true"), 0);
    EXPECT_EQ(EjecutarPrograma("/no/existe/programa"), 0);
}

TEST(Procesos, EsperarAtiendeLosEventos) {
    bool disparado = false;
    QTimer::singleShot(50, [&] { disparado = true; });
    QElapsedTimer t;
    t.start();
    Esperar(0.3);
    EXPECT_GE(t.elapsed(), 290);
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_TRUE(disparado) << "timers run during the wait";
}

// Bringing a running program to the front instead of starting it again:
// another program listening under a title (the tests' vexescucha_prueba,
// as the desktop program listens under its main window's title) and the
// start of a program that is not running.
#include "platform/network/Activacion.h"

#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vex;

namespace {

const QString kTitulo = QStringLiteral("Vex y Patrimonio 2023");

// A program that writes its arguments into `marca` when it is started.
QString programaQueDejaMarca(const prueba::CarpetaPrueba& carpeta, const QString& marca) {
    const QString ruta = carpeta.escribir(QStringLiteral("vex2024"),
                                          "#!/bin/sh\necho \"$@\" > '" + marca.toUtf8() + "'\n");
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ruta;
}

// vexescucha_prueba started under `titulo`: its first line of output.
QByteArray escuchar(QProcess& p, const QString& titulo, const QString& activaciones) {
    p.start(qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vexescucha_prueba"), {titulo, activaciones});
    if (!p.waitForStarted(10000)) return {};
    while (!p.canReadLine())
        if (!p.waitForReadyRead(10000)) return {};
    return p.readLine().trimmed();
}

QByteArray leerFichero(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The program is running: it comes to the front and no second copy starts.
// Only the first program under a title listens, and a socket left by one
// that ended without closing it is taken over.
TEST(Activacion, ProgramaEnMarchaAlFrenteSinSegundaCopia) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados mensajes;
    const QString activaciones = carpeta.ruta(QStringLiteral("activaciones"));
    const QString marca = carpeta.ruta(QStringLiteral("iniciado"));
    const QString programa = programaQueDejaMarca(carpeta, marca);

    QProcess enMarcha;
    ASSERT_EQ(escuchar(enMarcha, kTitulo, activaciones), QByteArray("ESCUCHANDO"));
    EXPECT_TRUE(EjecutarAplicacion(kTitulo, programa));
    EXPECT_EQ(leerFichero(activaciones), QByteArray("ACTIVADA\n"));
    QTest::qWait(300);
    EXPECT_FALSE(QFileInfo::exists(marca));
    EXPECT_TRUE(mensajes.mostrados.empty());
    // Another title is nobody's.
    EXPECT_FALSE(ActivarAplicacion(QStringLiteral("Vex y Patrimonio 2022")));

    QProcess segundo;
    EXPECT_EQ(escuchar(segundo, kTitulo, activaciones), QByteArray("OCUPADO"));
    {
        EscuchaActivacion aqui(kTitulo, [] {});
        EXPECT_FALSE(aqui.escuchando());
    }
    enMarcha.kill();  // ends without closing its socket
    enMarcha.waitForFinished(5000);
    EscuchaActivacion aqui(kTitulo, [] {});
    EXPECT_TRUE(aqui.escuchando());
    segundo.kill();
    segundo.waitForFinished(5000);
}

// The socket is in the temporary folder while the program listens, and goes
// when it stops listening: at its end (the listener destroyed) or at once
// (cerrar, for an end that runs no destructor). Either way the title is free
// for the next program.
TEST(Activacion, SuSocketSeVaAlDejarDeEscuchar) {
    prueba::CarpetaPrueba carpeta;
    const auto sockets = [] {
        return QDir(rutas::carpetaTemporal()).entryList({QStringLiteral("ventana-*")}, QDir::System | QDir::Hidden);
    };
    for (const bool cerrar : {false, true}) {
        SCOPED_TRACE(cerrar ? "cerrar" : "destruido");
        {
            EscuchaActivacion escucha(kTitulo, [] {});
            ASSERT_TRUE(escucha.escuchando());
            EXPECT_EQ(sockets().size(), 1);
            if (cerrar) {
                escucha.cerrar();
                EXPECT_FALSE(escucha.escuchando());
                EXPECT_EQ(sockets(), QStringList());
            }
        }
        EXPECT_EQ(sockets(), QStringList());
    }
    EscuchaActivacion siguiente(kTitulo, [] {});
    EXPECT_TRUE(siguiente.escuchando());
}

// Not running: started with its arguments, each passed as it is; missing:
// the message with its path, under the title, and nothing started.
TEST(Activacion, ProgramaParadoSeIniciaYElQueFaltaSeAvisa) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados mensajes;
    const QString marca = carpeta.ruta(QStringLiteral("iniciado"));
    const QString programa = programaQueDejaMarca(carpeta, marca);

    EXPECT_TRUE(EjecutarAplicacion(kTitulo, programa, {QStringLiteral("2,/datos/GEN25.MDB"), QStringLiteral("; x")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return leerFichero(marca).endsWith('\n'); }, 10000));
    EXPECT_EQ(leerFichero(marca), QByteArray("2,/datos/GEN25.MDB ; x\n"));
    EXPECT_TRUE(mensajes.mostrados.empty());

    const QString falta = carpeta.ruta(QStringLiteral("vex2022"));
    EXPECT_FALSE(EjecutarAplicacion(kTitulo, falta));
    ASSERT_EQ(mensajes.mostrados.size(), 1u);
    // Texts of the start of another program.
    EXPECT_EQ(mensajes.mostrados[0].texto, QStringLiteral("No se encuentra el fichero: ") + falta +
                                               QStringLiteral("\n\nReinstale la aplicación, y si el problema aún "
                                                              "persiste póngase en contacto con QDV."));
    EXPECT_EQ(mensajes.mostrados[0].titulo, kTitulo);
    EXPECT_EQ(mensajes.mostrados[0].icono, Icono::Informacion);
}

// The files the orders of vexcli write: an output that is there and is no
// ordinary file is refused and left as it is, whichever order writes it, and
// one run of "presentar" never replaces a file it wrote before. (The orders
// that paint are checked so in app/full's VexcliListados.)
#include "SalidasPrueba.h"
#include "support/VexcliPrueba.h"
#include "CalculoPrueba.h"
#include "OrdenesEnProceso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>


#include <sys/stat.h>

using namespace vex;
using prueba::empleadoConNif;

TEST(SalidasOrdenes, SalidaQueNoEsUnFicheroSeRechaza) {
    prueba::HogarPrueba h;
    const qint64 venta = prueba::empleadoQueLlegaAEscribir(h);
    ASSERT_EQ(h.calcular({"E1"}).estado, 0);

    const QString tubo = h.datos() + "tubo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    const prueba::OrdenNombrada ordenes[] = {
        {"informeganancia",
         [&] { return prueba::informeGananciaEnProceso(h.datos(), "E1", QString::number(venta), tubo); }},
        {"exportar", [&] { return prueba::exportarEnProceso(h.datos(), {"E1"}, tubo); }},
    };
    prueba::comprobarRechazoDeFifo(tubo, ordenes);

    // presentar: its file's name taken by a folder.
    const QString salida = h.datos() + "presentacion/";
    ASSERT_TRUE(QDir().mkpath(salida + "00000000T0.xml"));
    const prueba::Ejecucion p = prueba::presentar100EnProceso(h.datos(), {"E1"}, salida);
    EXPECT_EQ(p.estado, 1);
    EXPECT_TRUE(p.err.contains(QStringLiteral("No se escribe en %1: es una carpeta").arg(salida + "00000000T0.xml")))
        << p.err.toStdString();
    EXPECT_TRUE(p.out.isEmpty()) << p.out.toStdString();
    EXPECT_TRUE(QFileInfo(salida + "00000000T0.xml").isDir());
}

// "vexcli presentar --salida F" where F, or a folder on the way to it, is a
// file: refused before any code is calculated (nothing of E1 is stored in
// the results database), naming what is in the way, and the file left as it
// was. Once it is gone the same order writes E1's document.
TEST(SalidasOrdenes, CarpetaDeSalidaQueEsUnFicheroSeRechazaAntesDeCalcular) {
    prueba::HogarPrueba h;
    empleadoConNif(h, "E1", "00000000T", 30000);
    const QString envios = h.datos() + "envios";
    const auto presentar = [&](const QString& salida) {
        return prueba::ejecutarVexcli({QStringLiteral("presentar"), h.datos(), QStringLiteral("E1"),
                                       QStringLiteral("--modelo"), QStringLiteral("100"), QStringLiteral("--salida"),
                                       salida});
    };
    const auto guardadoE1 = [] {
        return QFileInfo::exists(prueba::ficheroBDTemporal()) && prueba::resultadosBDTemporal().count("E1") > 0;
    };
    const struct {
        const char* caso;
        QString salida;
        QString carpeta;  // as the message names it
    } casos[] = {
        {"la carpeta", envios, envios + u'/'},
        {"una carpeta de su ruta", envios + "/2025/", envios + "/2025/"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        QFile f(envios);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("no es una carpeta") == 17);
        f.close();
        const prueba::Ejecucion r = presentar(k.salida);
        EXPECT_EQ(r.estado, 1);
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(r.err, QStringLiteral("No se puede crear la carpeta %1: ya hay un fichero con el nombre %2. Bórrelo o "
                                        "cámbielo de nombre, o indique otra carpeta.\n")
                             .arg(k.carpeta, envios));
        EXPECT_FALSE(guardadoE1());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("no es una carpeta"));
        f.close();
        ASSERT_TRUE(QFile::remove(envios));
    }
    const prueba::Ejecucion r = presentar(envios);
    EXPECT_EQ(r.estado, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, envios + "/00000000T0.xml\n");
    EXPECT_TRUE(guardadoE1());
}

// Two codes of one person name the same file: the first code's stays, the
// second is named with the first and the NIF, and the run ends in 1.
TEST(SalidasOrdenes, MismoNifEnUnaPresentacion) {
    prueba::HogarPrueba h;
    empleadoConNif(h, "R1", "44444444A", 30000);
    empleadoConNif(h, "R1B", "44444444A", 20000);
    empleadoConNif(h, "R2", "00000000T", 25000);
    ASSERT_EQ(h.calcular({"R1", "R1B", "R2"}).estado, 0);
    const QString salida = h.datos() + "presentacion/";
    const prueba::Ejecucion p = prueba::presentar100EnProceso(h.datos(), {"R1", "R1B", "R2"}, salida);
    EXPECT_EQ(p.estado, 1);
    EXPECT_EQ(p.out, salida + "44444444A0.xml\n" + salida + "00000000T0.xml\n") << "a code after it still runs";
    EXPECT_TRUE(p.err.contains(QStringLiteral("R1B: ")) && p.err.contains(QStringLiteral(
                    "el código R1 tiene el mismo NIF 44444444A y su fichero 44444444A0.xml ya se ha generado: no se "
                    "sobrescribe.")))
        << p.err.toStdString();
    QFile f(salida + "44444444A0.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // R1's gross salary, not R1B's 20000.
    EXPECT_TRUE(f.readAll().contains("<TPDIN>30000.00</TPDIN>"));
}

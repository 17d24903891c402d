// Another program holds the results database for the whole of a batch: the
// run gives up once its retries are spent, not once per remaining code, and
// every code says which file is locked and what to do.
#include "db/BaseDatos.h"
#include "platform/Rutas.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace vex;
using prueba::vexcli;

TEST(CalculoBloqueado, UnBloqueoQuePersisteTerminaElLote) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;  // a data folder as "vexcli init" makes it
    const QString datos = hogar.datos();
    constexpr int kCodigos = 50;
    QStringList codigos;
    {
        db::BaseDatos general, aplicacion;
        general.abrir(datos + QStringLiteral("GEN25.MDB"));
        aplicacion.abrir(datos + QStringLiteral("VEX25.MDB"));
        general.iniciarTransaccion();
        aplicacion.iniciarTransaccion();
        for (int i = 0; i < kCodigos; ++i) {
            const QString codigo = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
            general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", "
                                            "\"ComunidadAutonoma\", \"TributacionIRPF\") VALUES (?, '1980-05-10', '01', 'I')"),
                             {codigo});
            aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                               "\"Calcular\") VALUES (?, 'D-Declarante', ?, 'Sí')"),
                                {codigo, QVariant::fromValue(Moneda(21000 + i))});
            codigos << codigo;
        }
        general.confirmarTransaccion();
        aplicacion.confirmarTransaccion();
    }
    const QStringList orden = QStringList{QStringLiteral("calcular"), datos} + codigos;

    // A first run makes the results database; then this test holds its write lock.
    auto ejecutar = [&](QByteArray* err) {
        QProcess p;
        p.start(vexcli(), orden);
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        if (err) *err = p.readAllStandardError();
        return p.exitCode();
    };
    ASSERT_EQ(ejecutar(nullptr), 0);
    db::BaseDatos otro;
    otro.abrir(rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb"));
    otro.iniciarTransaccionEscritura();

    QElapsedTimer reloj;
    reloj.start();
    QByteArray err;
    EXPECT_EQ(ejecutar(&err), 1);
    // One retry period is some seconds; fifty of them, as before, minutes.
    EXPECT_LT(reloj.elapsed(), 20000);
    const QString texto = QString::fromUtf8(err);
    for (const QString& c : codigos)
        EXPECT_TRUE(texto.contains(c + QStringLiteral(": La base de datos de resultados "))) << c.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("QDVTemp25.Mdb sigue bloqueada"))) << texto.toStdString();

    // Once the other program lets go, the next run works.
    otro.deshacerTransaccion();
    otro.cerrar();
    EXPECT_EQ(ejecutar(nullptr), 0);
}

// Amounts the currency cannot hold, stored in a taxpayer's rows: the code is
// not calculated and says why; no figure wrapped round reaches a box.
#include "db/BaseDatos.h"
#include "platform/Rutas.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace vex;
using prueba::vexcli;

TEST(ImportesAbsurdos, ElCodigoNoSeCalculaYDiceElMotivo) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;  // a data folder as "vexcli init" makes it
    const QString datos = hogar.datos();

    // Stored amounts are ten-thousandths in a 64-bit integer, so the largest
    // is 922 337 203 685 477,5807 euros. Each code's employment incomes, as
    // SQL literals of stored units:
    struct Caso {
        const char* codigo;
        QStringList ingresos;
    };
    const Caso casos[] = {
        {"A1", {QStringLiteral("1e19")}},                    // 10^15 euros, beyond the range
        {"A2", {QStringLiteral("9e999")}},                   // a stored infinity
        {"A3", {QStringLiteral("9000000000000000000"),       // 9×10^14 euros twice: each fits,
                QStringLiteral("9000000000000000000")}},     // their sum does not
        {"A4", {QStringLiteral("'1.000.000.000.000.000,00'")}},  // 10^15 euros kept as Spanish text
    };
    QStringList codigos;
    {
        db::BaseDatos general, aplicacion;
        general.abrir(datos + QStringLiteral("GEN25.MDB"));
        aplicacion.abrir(datos + QStringLiteral("VEX25.MDB"));
        for (const Caso& c : casos) {
            general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", "
                                            "\"ComunidadAutonoma\", \"TributacionIRPF\") VALUES (?, '1980-05-10', '01', 'I')"),
                             {QString::fromLatin1(c.codigo)});
            for (const QString& i : c.ingresos)
                aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", "
                                                   "\"Ingresos\", \"Calcular\") VALUES (?, 'D-Declarante', %1, 'Sí')")
                                        .arg(i),
                                    {QString::fromLatin1(c.codigo)});
            codigos << QString::fromLatin1(c.codigo);
        }
        // A sound code in the same batch is calculated as usual.
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", "
                                        "\"ComunidadAutonoma\", \"TributacionIRPF\") VALUES ('B1', '1980-05-10', '01', 'I')"));
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                           "\"Calcular\") VALUES ('B1', 'D-Declarante', ?, 'Sí')"),
                            {QVariant::fromValue(Moneda(30000))});
        codigos << QStringLiteral("B1");
    }

    QProcess p;
    p.start(vexcli(), QStringList{QStringLiteral("calcular"), datos} + codigos);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const QString codigo = QString::fromLatin1(c.codigo);
        EXPECT_FALSE(out.contains(codigo + QLatin1Char('\t'))) << out.toStdString();
        EXPECT_TRUE(err.contains(codigo + QStringLiteral(": ")) && err.contains(QStringLiteral("fuera del intervalo")))
            << err.toStdString();
    }
    // The text is read as the amount it says, and the reason shows it as stored.
    EXPECT_TRUE(err.contains(QStringLiteral("A4: En el trabajo sin entidad pagadora, «Ingresos íntegros» del grupo "
                                            "«Retribuciones dinerarias» de la pantalla «Rendimientos del Trabajo» "
                                            "tiene un importe (1.000.000.000.000.000,00) fuera del intervalo que "
                                            "admite el programa: escriba el importe de nuevo en esa pantalla.\n")))
        << err.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("-922337203685477")));
    EXPECT_TRUE(out.contains(QStringLiteral("B1\t"))) << out.toStdString();
}

// Amounts the currency cannot hold, stored in a taxpayer's rows (as another
// program or a damaged page may leave them): the code is not calculated,
// exported or carried over, and each order says why in the same words,
// naming the row and the field as the screen shows them; no figure wrapped
// round reaches a box, and the other codes go on.
#include "db/BaseDatos.h"
#include "maintenance/TraspasoEjercicioPrueba.h"
#include "platform/Rutas.h"
#include "support/HogarPrueba.h"
#include "support/VexcliPrueba.h"
#include "CalculoPrueba.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace vex;
using prueba::vexcli;

namespace {

// Stored amounts are ten-thousandths in a 64-bit integer, so the largest
// is 922 337 203 685 477,5807 euros. Each code's employment incomes, as
// SQL literals of stored units:
struct Caso {
    const char* codigo;
    QStringList ingresos;
    // The single amount beyond the range as the reasons show it: a real
    // number at 17 digits between «», a text as it is; nullptr for A3.
    const char* mostrado;
};
const Caso kCasos[] = {
    {"A1", {QStringLiteral("1e19")}, "«1e+19»"},        // 10^15 euros, beyond the range
    {"A2", {QStringLiteral("9e999")}, "«inf»"},         // a stored infinity
    {"A3", {QStringLiteral("9000000000000000000"),      // 9×10^14 euros twice: each fits,
            QStringLiteral("9000000000000000000")}, nullptr},  // their sum does not
    {"A4", {QStringLiteral("'1.000.000.000.000.000,00'")}, "1.000.000.000.000.000,00"},  // 10^15 euros as Spanish text
    {"A5", {QStringLiteral("-9e999")}, "«-inf»"},       // the other infinity
    {"A6", {QStringLiteral("1e300")}, "«1.0000000000000001e+300»"},  // 1e300 is not exact in binary
};

// The households of kCasos and a sound B1 (30000 of salary), every one of
// this application, into the general database `general` and the
// application database `aplicacion`; answers their codes, B1 last.
QStringList anadirCasos(const QString& general, const QString& aplicacion) {
    db::BaseDatos g, a;
    g.abrir(general);
    a.abrir(aplicacion);
    QStringList codigos;
    const auto contribuyente = [&](const QString& codigo) {
        g.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", \"ComunidadAutonoma\", "
                                  "\"TributacionIRPF\", \"Apl2\") VALUES (?, '1980-05-10', '01', 'I', 1)"),
                   {codigo});
        codigos << codigo;
    };
    for (const Caso& c : kCasos) {
        contribuyente(QString::fromLatin1(c.codigo));
        for (const QString& i : c.ingresos)
            a.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                      "\"Calcular\") VALUES (?, 'D-Declarante', %1, 'Sí')")
                           .arg(i),
                       {QString::fromLatin1(c.codigo)});
    }
    // A sound code in the same batch is calculated as usual.
    contribuyente(QStringLiteral("B1"));
    a.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", \"Calcular\") "
                              "VALUES ('B1', 'D-Declarante', ?, 'Sí')"),
               {QVariant::fromValue(Moneda(30000))});
    return codigos;
}

// The reason of a code whose salary is beyond the range: the row and the
// field as «Rendimientos del Trabajo» shows them, the value as stored, and
// what to do.
QString motivo(const Caso& c, const QString& queHacer) {
    return QStringLiteral("En el trabajo sin entidad pagadora, «Ingresos íntegros» del grupo «Retribuciones "
                          "dinerarias» de la pantalla «Rendimientos del Trabajo» tiene un importe (%1) fuera del "
                          "intervalo que admite el programa: %2.")
        .arg(QString::fromUtf8(c.mostrado), queHacer);
}

}  // namespace

TEST(ImportesAbsurdos, ElCodigoNoSeCalculaYDiceElMotivo) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;  // a data folder as "vexcli init" makes it
    const QString datos = hogar.datos();
    const QStringList codigos =
        anadirCasos(datos + QStringLiteral("GEN25.MDB"), datos + QStringLiteral("VEX25.MDB"));

    QProcess p;
    p.start(vexcli(), QStringList{QStringLiteral("calcular"), datos} + codigos);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1);
    for (const Caso& c : kCasos) {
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
    // A stored infinity, either way, as stored.
    for (const char* codigo : {"A2", "A5"}) {
        const Caso& c = *std::find_if(std::begin(kCasos), std::end(kCasos),
                                      [&](const Caso& k) { return qstrcmp(k.codigo, codigo) == 0; });
        EXPECT_TRUE(err.contains(QString::fromLatin1(codigo) + QStringLiteral(": ") +
                                 motivo(c, QStringLiteral("escriba el importe de nuevo en esa pantalla")) + u'\n'))
            << err.toStdString();
    }
    EXPECT_FALSE(out.contains(QStringLiteral("-922337203685477")));
    EXPECT_TRUE(out.contains(QStringLiteral("B1\t"))) << out.toStdString();
}

// "vexcli exportar" of the same codes into a folder: a code with an amount
// beyond the range is left out, named with calcular's reason, and the others
// are exported (A3, whose two amounts each fit, and B1); the order ends with
// 1, never with an abort. "vexcli traspasar" of the same codes from last
// year's databases leaves each such code as it was (nothing of it in this
// year's folder), naming it in the same words with what to do there, and
// carries the others.
TEST(ImportesAbsurdos, ExportarYTraspasarDejanFueraElCodigoYDicenElMotivo) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::Ejercicios e(false);
    const QString datos = e.carpeta.ruta(QStringLiteral("Datos/"));
    const QStringList codigos = anadirCasos(datos + QStringLiteral("GEN25.MDB"), datos + QStringLiteral("VEX25.MDB"));
    anadirCasos(e.anterior(QStringLiteral("GEN24.MDB")), e.anterior(QStringLiteral("VEX24.MDB")));

    const QString salida = e.carpeta.ruta(QStringLiteral("Salida/"));
    const prueba::Ejecucion x =
        prueba::ejecutarVexcli(QStringList{QStringLiteral("exportar"), datos} + codigos + QStringList{QStringLiteral("--salida"), salida});
    EXPECT_EQ(x.estado, 1) << x.err.toStdString();
    EXPECT_EQ(x.out, salida + QStringLiteral("A3.VEX\n") + salida + QStringLiteral("B1.VEX\n"));

    // This year's folder emptied of the codes, then carried from last year's.
    for (const char* f : {"GEN25.MDB", "VEX25.MDB"}) {
        QFile::remove(datos + QString::fromLatin1(f));
        prueba::Ejercicios::copiar(prueba::carpetaPlantillas() + QStringLiteral("/_") + QString::fromLatin1(f),
                                   datos + QString::fromLatin1(f));
    }
    const prueba::Ejecucion t =
        prueba::ejecutarVexcli({QStringLiteral("traspasar"), e.carpeta.ruta(QStringLiteral("Anterior")), datos});
    EXPECT_EQ(t.estado, 1) << t.err.toStdString();
    EXPECT_EQ(t.out, QStringLiteral("A3\nB1\n"));

    for (const Caso& c : kCasos) {
        if (!c.mostrado) continue;
        SCOPED_TRACE(c.codigo);
        const QString codigo = QString::fromLatin1(c.codigo);
        EXPECT_TRUE(x.err.contains(QStringLiteral("No se exporta el código %1:\n").arg(codigo) +
                                   motivo(c, QStringLiteral("escriba el importe de nuevo en esa pantalla")) + u'\n'))
            << x.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(salida + codigo + QStringLiteral(".VEX")));
        EXPECT_TRUE(t.err.contains(QStringLiteral("No se traspasa el código %1:\n\n").arg(codigo) +
                                   motivo(c, QStringLiteral("escriba el importe de nuevo en esa pantalla del ejercicio "
                                                            "anterior y traspase de nuevo el código")) +
                                   u'\n'))
            << t.err.toStdString();
        EXPECT_TRUE(t.err.contains(QStringLiteral("No se ha podido traspasar el código %1.\n").arg(codigo)));
        for (const auto& [fichero, tabla] : {std::pair{"GEN25.MDB", "Contribuyentes"}, std::pair{"VEX25.MDB", "Rendimientos Trabajo"}})
            EXPECT_TRUE(prueba::consultar(datos + QString::fromLatin1(fichero),
                                          QStringLiteral("SELECT * FROM \"%1\" WHERE \"Codigo\" = ?").arg(QString::fromLatin1(tabla)),
                                          {codigo})
                            .empty())
                << tabla;
    }
    EXPECT_FALSE(x.err.contains(QStringLiteral("Se ha detectado algún problema"))) << x.err.toStdString();
    EXPECT_FALSE(t.err.contains(QStringLiteral("Se ha detectado algún problema"))) << t.err.toStdString();
}

// Last year's results of J1 (joint taxation) hold a sheet line whose amount
// is an infinity (another program's, a damaged page's), where the carry-over
// reads the pending amounts to rebuild: the code is not carried, and the
// damage of the stored return is reported as such a damage is, naming the
// return, the sheet, the line, the box and the value, no longer as an amount
// of no return; the exit status is 1.
TEST(ImportesAbsurdos, TraspasarConUnResultadoAnteriorFueraDelIntervaloLoNombra) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::Ejercicios e;
    e.contribuyenteAnterior(QStringLiteral("J1"), {{QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                                                   {QStringLiteral("ComunidadAutonoma"), QStringLiteral("01")},
                                                   {QStringLiteral("TributacionIRPF"), QStringLiteral("C-Conjunta")}});
    {
        db::BaseDatos temporal;
        temporal.abrir(e.anterior(QStringLiteral("QDVTemp24.Mdb")));
        temporal.ejecutar(QStringLiteral("INSERT INTO \"OtrosResultados\" (\"ClaveRenta\", \"Persona\", \"Campo1\", "
                                         "\"Campo2\", \"Contador\", \"Casilla1\", \"Cantidad1\") VALUES ('J1', '  ', 1, "
                                         "1, 1, 2282, 9e999)"));
    }
    const QString datos = e.carpeta.ruta(QStringLiteral("Datos/"));
    const prueba::Ejecucion t =
        prueba::ejecutarVexcli({QStringLiteral("traspasar"), e.carpeta.ruta(QStringLiteral("Anterior")), datos});
    EXPECT_EQ(t.estado, 1) << t.err.toStdString();
    EXPECT_EQ(t.out, QString());
    EXPECT_TRUE(t.err.contains(QStringLiteral(
        "La declaración conjunta del código J1 del ejercicio anterior está dañada: la línea 1 de su hoja auxiliar 1 "
        "tiene en la casilla 2282 un importe («inf») fuera del intervalo que admite el programa.")))
        << t.err.toStdString();
    EXPECT_TRUE(t.err.contains(QStringLiteral("No se ha podido traspasar el código J1.\n"))) << t.err.toStdString();
    EXPECT_FALSE(t.err.contains(QStringLiteral("Importe guardado fuera del intervalo"))) << t.err.toStdString();
    EXPECT_TRUE(prueba::consultar(datos + QStringLiteral("GEN25.MDB"),
                                  QStringLiteral("SELECT * FROM \"Contribuyentes\" WHERE \"Codigo\" = 'J1'"))
                    .empty());
}

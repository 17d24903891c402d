// Another program holds a database of the run. The results database held
// for the whole of a batch: the run gives up once its retries are spent, not
// once per remaining code, and every code says which file is locked and what
// to do. The results database kept busy by a writer that goes on
// committing (another batch): the run waits as long as it moves on. The
// general database held: the codes are calculated, and the run stops
// storing their taxation after one bounded wait, saying so once.
#include "db/BaseDatos.h"
#include "platform/Rutas.h"
#include "support/EsperaBloqueoPrueba.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace vex;
using prueba::vexcli;

namespace {

// The runs started here wait a short while for a lock before each retry
// (EsperaBloqueoPrueba.h); this process's own connections keep the
// program's wait. The tests below show how waits compare (one bounded wait
// against one per code; a writer that goes on for over two bounded waits),
// not how long each is: their runs wait half as long as other tests' runs,
// 25 ms a try.
constexpr int kEsperaMitadMs = prueba::kEsperaBloqueoMs / 2;
constexpr int kEsperaAcotadaMitadMs = (respuesta_error::MaxReintentos + 1) * kEsperaMitadMs;

prueba::Ejecucion calcularEsperandoMenos(const QStringList& orden) {
    QProcessEnvironment entorno = prueba::entornoEsperaCorta();
    entorno.insert(QString::fromLatin1(prueba::kVariableEsperaBloqueo), QString::number(kEsperaMitadMs));
    return prueba::ejecutarVexcli(orden, vexcli(), entorno);
}

// `n` single taxpayers of community 01 with one employment row each. An
// empty taxation is left to the calculation, which stores "I" in the register.
QStringList empleados(const QString& datos, int n, const QString& tributacion = QStringLiteral("I")) {
    QStringList codigos;
    db::BaseDatos general, aplicacion;
    general.abrir(datos + QStringLiteral("GEN25.MDB"));
    aplicacion.abrir(datos + QStringLiteral("VEX25.MDB"));
    general.iniciarTransaccion();
    aplicacion.iniciarTransaccion();
    for (int i = 0; i < n; ++i) {
        const QString codigo = QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", "
                                        "\"ComunidadAutonoma\", \"TributacionIRPF\") VALUES (?, '1980-05-10', '01', ?)"),
                         {codigo, tributacion.isEmpty() ? QVariant() : QVariant(tributacion)});
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                           "\"Calcular\") VALUES (?, 'D-Declarante', ?, 'Sí')"),
                            {codigo, QVariant::fromValue(Moneda(21000 + i))});
        codigos << codigo;
    }
    general.confirmarTransaccion();
    aplicacion.confirmarTransaccion();
    return codigos;
}

}  // namespace

TEST(CalculoBloqueado, UnBloqueoQuePersisteTerminaElLote) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;  // a data folder as "vexcli init" makes it
    const QString datos = hogar.datos();
    const QStringList codigos = empleados(datos, 50);
    const QStringList orden = QStringList{QStringLiteral("calcular"), datos} + codigos;

    // A first run makes the results database (the calculation of "vexcli
    // calcular" in this process); then this test holds its write lock.
    ASSERT_EQ(hogar.calcular(codigos).estado, 0);
    db::BaseDatos otro;
    otro.abrir(rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb"));
    otro.iniciarTransaccionEscritura();

    QElapsedTimer reloj;
    reloj.start();
    const prueba::Ejecucion bloqueada = calcularEsperandoMenos(orden);
    EXPECT_EQ(bloqueada.estado, 1);
    // One bounded wait is about half a second; fifty of them, as before,
    // nearly half a minute.
    EXPECT_LT(reloj.elapsed(), 10000);
    static_assert(50 * kEsperaAcotadaMitadMs > 2 * 10000);
    const QString& texto = bloqueada.err;
    for (const QString& c : codigos)
        EXPECT_TRUE(texto.contains(c + QStringLiteral(": La base de datos de resultados "))) << c.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("QDVTemp25.Mdb sigue bloqueada"))) << texto.toStdString();

    // Once the other program lets go, the next run works.
    otro.deshacerTransaccion();
    otro.cerrar();
    EXPECT_EQ(calcularEsperandoMenos(orden).estado, 0);
}

// Another batch over the same folder keeps the results database busy: it
// takes the write lock again the moment it commits, for longer than the
// bounded wait (here a writer that commits every 25 ms for 1.25 s, against a
// bounded wait of about half a second). The run waits while that writer moves
// on, then calculates every code.
TEST(CalculoBloqueado, UnEscritorQueAvanzaSeEspera) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;
    const QStringList codigos = empleados(hogar.datos(), 3);
    const QStringList orden = QStringList{QStringLiteral("calcular"), hogar.datos()} + codigos;
    ASSERT_EQ(hogar.calcular(codigos).estado, 0);  // makes the results database, in this process

    db::BaseDatos otro;
    otro.abrir(rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb"));
    otro.ejecutar(QStringLiteral("CREATE TABLE \"Avance\" (\"n\" INTEGER)"));
    otro.ejecutar(QStringLiteral("INSERT INTO \"Avance\" VALUES (0)"));
    std::atomic<bool> dentro{false};
    std::thread escritor([&] {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(1250);
        static_assert(1250 > 2 * kEsperaAcotadaMitadMs);
        otro.iniciarTransaccionEscritura();
        dentro = true;
        while (std::chrono::steady_clock::now() < fin) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kEsperaMitadMs));
            otro.ejecutar(QStringLiteral("UPDATE \"Avance\" SET \"n\" = \"n\" + 1"));
            otro.confirmarTransaccion();
            otro.iniciarTransaccionEscritura();
        }
        otro.deshacerTransaccion();
    });
    while (!dentro) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const prueba::Ejecucion e = calcularEsperandoMenos(orden);
    escritor.join();
    EXPECT_EQ(e.estado, 0) << e.err.toStdString();
    for (const QString& c : codigos) EXPECT_TRUE(e.out.contains(c + QStringLiteral("\tA_\t"))) << c.toStdString();
}

// Another program holds the general database: the taxation the run stores
// in the register of each code (here "I", as none was chosen) is waited for
// once, one bounded wait, not once per code; the codes are calculated, the
// register keeps its values, and the first code that could not store it
// says so naming the file.
TEST(CalculoBloqueado, UnaBaseGeneralBloqueadaNoDetieneElCalculo) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;
    const QStringList codigos = empleados(hogar.datos(), 5, QString());
    db::BaseDatos otro;
    otro.abrir(hogar.datos() + QStringLiteral("GEN25.MDB"));
    otro.iniciarTransaccionEscritura();

    QElapsedTimer reloj;
    reloj.start();
    const prueba::Ejecucion e =
        calcularEsperandoMenos(QStringList{QStringLiteral("calcular"), hogar.datos()} + codigos);
    // A wait per code would take five bounded waits at the least.
    EXPECT_LT(reloj.elapsed(), codigos.size() * kEsperaAcotadaMitadMs);
    EXPECT_EQ(e.estado, 0) << e.err.toStdString();
    for (const QString& c : codigos) EXPECT_TRUE(e.out.contains(c + QStringLiteral("\tA_\t32\t")));
    EXPECT_EQ(e.err.count(QStringLiteral("GEN25.MDB sigue bloqueada por otro programa")), 1) << e.err.toStdString();
    EXPECT_TRUE(e.err.startsWith(codigos.first() + QStringLiteral(": ATENCIÓN - La tributación individual no se ha "
                                                                   "guardado en la ficha del contribuyente: ")))
        << e.err.toStdString();
    otro.deshacerTransaccion();
    EXPECT_EQ(otro.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Contribuyentes\" WHERE \"TributacionIRPF\" IS NULL"))
                  .toInt(),
              5);
}

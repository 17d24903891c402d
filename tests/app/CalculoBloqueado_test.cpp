// Another program holds a database of the run. The results database held
// for the whole of a batch: the run gives up once its retries are spent, not
// once per remaining code, and every code says which file is locked and what
// to do. The results database kept busy by a writer that goes on
// committing (another batch): the run waits as long as it moves on. The
// general database held: the codes are calculated, and the run stops
// storing their taxation after one bounded wait, saying so once.
//
// Every try of a wait asks the lock question of its file (the desktop's
// Retry/Cancel box; unanswered, it retries), so the tests count a run's
// waits by those questions, never by how long they take.
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "platform/Rutas.h"
#include "support/EsperaBloqueoPrueba.h"
#include "support/HogarPrueba.h"
#include "support/MensajesGuionizados.h"
#include "CalculoPrueba.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace vex;

namespace {

// One bounded wait asks on its first try and on each of its retries.
constexpr int kPreguntasEsperaAcotada = respuesta_error::MaxReintentos + 1;

// The scripted service of a run, counting as they come the lock questions
// that name `fichero`, so that another thread can follow how long the run
// has waited.
class PreguntasBloqueo : public MensajesGuionizados {
public:
    explicit PreguntasBloqueo(const QString& fichero)
        : pregunta_(fichero + QStringLiteral(" bloqueado(a) en estos momentos.")) {}

    Respuesta mensaje(const QString& texto, Botones botones, Icono icono, const QString& titulo,
                      int porDefecto) override {
        if (texto == pregunta_) ++preguntas;
        return MensajesGuionizados::mensaje(texto, botones, icono, titulo, porDefecto);
    }

    std::atomic<int> preguntas{0};

private:
    const QString pregunta_;
};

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
                                        "\"ComunidadAutonoma\", \"TributacionIRPF\", \"Sexo\") VALUES (?, '1980-05-10', '01', ?, 'H-Hombre')"),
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
    const prueba::EsperaBloqueoCorta corta;
    prueba::HogarPrueba hogar;  // a data folder as "vexcli init" makes it
    const QStringList codigos = empleados(hogar.datos(), 50);

    // A first run makes the results database; then this test holds its write
    // lock, as another program would.
    ASSERT_EQ(hogar.calcular(codigos).estado, 0);
    db::BaseDatos otro;
    otro.abrir(prueba::ficheroBDTemporal());
    otro.iniciarTransaccionEscritura();

    PreguntasBloqueo guion(prueba::ficheroBDTemporal());
    const prueba::SalidaCalculo bloqueada = hogar.calcular(codigos);
    EXPECT_EQ(bloqueada.estado, 1);
    // One bounded wait for the whole batch; one per code, as before, would
    // ask fifty times as often.
    EXPECT_EQ(guion.preguntas, kPreguntasEsperaAcotada);
    const QString& texto = bloqueada.errores;
    for (const QString& c : codigos)
        EXPECT_TRUE(texto.contains(c + QStringLiteral(": La base de datos de resultados "))) << c.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("QDVTemp25.Mdb sigue bloqueada"))) << texto.toStdString();

    // Once the other program lets go, the next run works.
    otro.deshacerTransaccion();
    otro.cerrar();
    EXPECT_EQ(hogar.calcular(codigos).estado, 0);
}

namespace {

// Takes the write lock of `bd` again after a commit, waiting while a run
// that came in meanwhile holds it for a code (any other error ends the test).
void retomarEscritura(db::BaseDatos& bd) {
    for (;;) {
        try {
            bd.iniciarTransaccionEscritura();
            return;
        } catch (const db::ErrorBD& e) {
            if (e.clase() != db::ErrorBD::Clase::Bloqueo) throw;
        }
    }
}

}  // namespace

// Another batch over the same folder keeps the results database busy: it
// takes the write lock again the moment it commits, here every 25 ms, and
// goes on until the run has tried twice as often as one bounded wait allows.
// The run waits while that writer moves on, then calculates every code.
TEST(CalculoBloqueado, UnEscritorQueAvanzaSeEspera) {
    const prueba::EsperaBloqueoCorta corta;
    prueba::HogarPrueba hogar;
    const QStringList codigos = empleados(hogar.datos(), 3);
    ASSERT_EQ(hogar.calcular(codigos).estado, 0);  // makes the results database

    db::BaseDatos otro;
    otro.abrir(prueba::ficheroBDTemporal());
    otro.ejecutar(QStringLiteral("CREATE TABLE \"Avance\" (\"n\" INTEGER)"));
    otro.ejecutar(QStringLiteral("INSERT INTO \"Avance\" VALUES (0)"));
    PreguntasBloqueo guion(prueba::ficheroBDTemporal());
    std::atomic<bool> terminado{false};
    otro.iniciarTransaccionEscritura();
    std::thread escritor([&] {
        while (!terminado && guion.preguntas <= 2 * kPreguntasEsperaAcotada) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            otro.ejecutar(QStringLiteral("UPDATE \"Avance\" SET \"n\" = \"n\" + 1"));
            otro.confirmarTransaccion();
            retomarEscritura(otro);
        }
        otro.deshacerTransaccion();
    });
    const prueba::SalidaCalculo e = hogar.calcular(codigos);
    terminado = true;
    escritor.join();
    EXPECT_EQ(e.estado, 0) << e.errores.toStdString() << guion.preguntas << " preguntas";
    for (const QString& c : codigos) EXPECT_FALSE(e.declaracion(c, QStringLiteral("A_")).isEmpty()) << c.toStdString();
}

// Another program holds the general database: the taxation the run stores
// in the register of each code (here "I", as none was chosen) is waited for
// once, one bounded wait, not once per code; the codes are calculated, the
// register keeps its values, and the first code that could not store it
// says so naming the file.
TEST(CalculoBloqueado, UnaBaseGeneralBloqueadaNoDetieneElCalculo) {
    const prueba::EsperaBloqueoCorta corta;
    prueba::HogarPrueba hogar;
    const QStringList codigos = empleados(hogar.datos(), 5, QString());
    const QString general = hogar.datos() + QStringLiteral("GEN25.MDB");
    db::BaseDatos otro;
    otro.abrir(general);
    otro.iniciarTransaccionEscritura();

    PreguntasBloqueo guion(general);
    const prueba::SalidaCalculo e = hogar.calcular(codigos);
    // A wait per code would ask five times as often.
    EXPECT_EQ(guion.preguntas, kPreguntasEsperaAcotada);
    EXPECT_EQ(e.estado, 0) << e.errores.toStdString();
    for (const QString& c : codigos) EXPECT_FALSE(e.casilla(c, QStringLiteral("A_"), 32).isEmpty()) << c.toStdString();
    EXPECT_EQ(e.errores.count(QStringLiteral("GEN25.MDB sigue bloqueada por otro programa")), 1) << e.errores.toStdString();
    EXPECT_TRUE(e.errores.startsWith(codigos.first() + QStringLiteral(": ATENCIÓN - La tributación individual no se ha "
                                                                       "guardado en la ficha del contribuyente: ")))
        << e.errores.toStdString();
    otro.deshacerTransaccion();
    EXPECT_EQ(otro.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Contribuyentes\" WHERE \"TributacionIRPF\" IS NULL"))
                  .toInt(),
              5);
}

// The results screen's session over the real calculation: a code calculated
// and loaded, the warnings of the run, codes passed over, and last year's
// results database.
#include "results/SesionResultados.h"

#include "db/BaseDatos.h"
#include "datamodel/Esquema.h"
#include "results/ContribuyenteResultados.h"
#include "results/ResumenTributacion.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace vex;

namespace vex::resultados {

namespace {

struct ContribuyenteSesion : ContribuyenteResultados {
    std::map<int, QString> campos{{campo::Apellido1, QStringLiteral("PEREZ")},
                                  {campo::Apellido2, QStringLiteral("GIL")},
                                  {campo::Nombre, QStringLiteral("JUAN")},
                                  {campo::Comunidad, QStringLiteral("07")}};
    QString texto(int i) const override {
        const auto it = campos.find(i);
        return it == campos.end() ? QString() : it->second;
    }
    void ponerTexto(int i, const QString& t) override { campos[i] = t; }
    bool grabar() override {
        ++grabados;
        return grabarFunciona;
    }
    int grabados = 0;
    bool grabarFunciona = true;
};

struct DatosSesion {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados mensajes;
    db::BaseDatos general, aplicacion, temporal, legal;
    ContribuyenteSesion contribuyente;
    DatosSesion() { prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal); }
    calc::BasesCalculo bases() { return {&general, &aplicacion, &temporal, &legal}; }
    void empleado(const QString& codigo, const QVariant& nacimiento, const QString& estadoCivil = QStringLiteral("S-Soltero")) {
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", \"ComunidadAutonoma\", "
                                        "\"TributacionIRPF\", \"EstadoCivil\", \"Sexo\") VALUES (?, ?, '07', 'I-Individual', ?, "
                                        "'H-Hombre')"),
                         {codigo, nacimiento, estadoCivil});
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                           "\"Calcular\") VALUES (?, 'D-Declarante', ?, 'Sí')"),
                            {codigo, QVariant::fromValue(Moneda(30000))});
    }
};

}  // namespace

TEST(SesionResultados, CalculaYCargaLasDeclaraciones) {
    DatosSesion d;
    d.empleado(QStringLiteral("E1"), QStringLiteral("1980-05-10"));
    SesionResultados s(d.bases(), d.contribuyente);
    ASSERT_TRUE(s.calcular(QStringLiteral("E1")));
    EXPECT_EQ(s.resultados().codigo, QStringLiteral("E1"));
    EXPECT_EQ(s.resultados().listaRenta, QStringList{QStringLiteral("Declarante")});
    // 30000 of wages less the 2000 of other expenses of employment.
    EXPECT_EQ(s.resultados().declaraciones.at(0).Renta[9], Moneda(28000));
    EXPECT_EQ(s.resultados().declaraciones.at(0).NombreRenta, QStringLiteral("PEREZ  GIL  JUAN"));
    // Community 07 is page 6 of the regional window.
    EXPECT_EQ(s.paginaAutonomica(), 6);
    EXPECT_TRUE(s.aviso().isEmpty());
    EXPECT_TRUE(d.mensajes.mostrados.empty());
    EXPECT_EQ(resultados::CamposResumen(s.textoResumen()).size(), 108);
}

TEST(SesionResultados, AvisoDelCalculo) {
    DatosSesion d;
    d.empleado(QStringLiteral("E1"), QStringLiteral("1980-05-10"));
    d.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"FechaNacimiento\", "
                                         "\"Calcular\", \"Sexo\") VALUES ('E1', 'Cónyuge', '1981-01-01', 'Sí', 'M-Mujer')"));
    SesionResultados s(d.bases(), d.contribuyente);
    ASSERT_TRUE(s.calcular(QStringLiteral("E1")));
    EXPECT_EQ(s.aviso(), QStringLiteral("ATENCIÓN - Ha informado un conyuge cuando el estado civil es S-Soltero"));

    // Both warnings set: only the run's own is shown.
    calc::ResultadoCodigo r;
    const struct {
        const char* calculo;
        const char* maternidad;
        const char* mostrado;
    } casos[] = {{"A", "M", "A"}, {"", "M", "M"}, {"A", "", "A"}, {"", "", ""}};
    for (const auto& c : casos) {
        r.avisoCalculo = QString::fromLatin1(c.calculo);
        r.avisoMaternidad = QString::fromLatin1(c.maternidad);
        EXPECT_EQ(AvisoAMostrar(r), QString::fromLatin1(c.mostrado));
    }
}

// Both taxations asked for while the taxpayer screen cannot save: nothing is
// calculated and "Tributación renta" shows what was chosen.
TEST(SesionResultados, AmbasTributacionesSinPoderGrabar) {
    DatosSesion d;
    d.empleado(QStringLiteral("E1"), QStringLiteral("1980-05-10"));
    d.contribuyente.campos[campo::Tributacion] = QStringLiteral("Individual");
    d.contribuyente.grabarFunciona = false;
    SesionResultados s(d.bases(), d.contribuyente);
    EXPECT_FALSE(s.calcularAmbas(QStringLiteral("E1")));
    EXPECT_EQ(d.contribuyente.grabados, 1);
    EXPECT_EQ(d.contribuyente.texto(campo::Tributacion), QStringLiteral("Individual"));
    EXPECT_TRUE(s.resultados().listaRenta.isEmpty());
}

// A code passed over is told to the user: without a birth date the screen
// shows a code without returns; a code that does not exist closes it.
TEST(SesionResultados, CodigosNoCalculados) {
    DatosSesion d;
    d.empleado(QStringLiteral("E2"), QVariant());
    SesionResultados s(d.bases(), d.contribuyente);
    EXPECT_TRUE(s.calcular(QStringLiteral("E2")));
    EXPECT_EQ(s.resultados().codigo, QString());
    EXPECT_TRUE(s.resultados().listaRenta.isEmpty());
    ASSERT_EQ(d.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(d.mensajes.mostrados[0].texto, QStringLiteral("El contribuyente E2 no tiene fecha de nacimiento."));
    EXPECT_EQ(d.mensajes.mostrados[0].titulo, QStringLiteral("Aviso"));

    EXPECT_FALSE(s.calcular(QStringLiteral("NOEXISTE")));
    ASSERT_EQ(d.mensajes.mostrados.size(), 2u);
    EXPECT_EQ(d.mensajes.mostrados[1].texto, QStringLiteral("El contribuyente NOEXISTE no existe."));

    // A code its own data stops (a regional deduction below 0) is not
    // calculated, and the reason is shown, not sent to the error report.
    d.empleado(QStringLiteral("E3"), QStringLiteral("1980-05-10"));
    d.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Autonomicas07\" (\"Codigo\", \"Perceptor1\", \"HijosMancha\", "
                                         "\"Calcular\") VALUES ('E3', 'D-Declarante', ?, 'Sí')"),
                          {QVariant::fromValue(Moneda(-1))});
    EXPECT_FALSE(s.calcular(QStringLiteral("E3")));
    ASSERT_EQ(d.mensajes.mostrados.size(), 3u);
    // Named as the regional screen shows the row and the field.
    EXPECT_EQ(d.mensajes.mostrados[2].texto.toStdString(),
              "En la deducción autonómica sin descripción, «Número de hijos nacidos o adoptados» del grupo "
              "«Castilla-La Mancha: familia» de la pantalla «Deducciones Autonómicas» tiene un importe negativo "
              "(-1,00), que una deducción no admite: escriba 0 o un importe positivo en esa pantalla.");
    EXPECT_EQ(d.mensajes.mostrados[2].titulo, QStringLiteral("Aviso"));

    // Union dues of -5 that another program wrote, which the agency's
    // document takes from 0 only: the same stop as "vexcli calcular" gives.
    d.empleado(QStringLiteral("E4"), QStringLiteral("1980-05-10"));
    d.aplicacion.ejecutar(QStringLiteral("UPDATE \"Rendimientos Trabajo\" SET \"EntidadPagadora\" = 'ACME SA', "
                                         "\"CuotaSindical\" = ? WHERE \"Codigo\" = 'E4'"),
                          {QVariant::fromValue(Moneda(-5))});
    EXPECT_FALSE(s.calcular(QStringLiteral("E4")));
    ASSERT_EQ(d.mensajes.mostrados.size(), 4u);
    EXPECT_EQ(d.mensajes.mostrados[3].texto.toStdString(),
              "En el trabajo pagado por «ACME SA», «Cuota sindicatos» del grupo «Gastos deducibles» de la pantalla "
              "«Rendimientos del Trabajo» tiene un importe negativo (-5,00), que ese campo no admite: escriba 0 o un "
              "importe positivo en esa pantalla.");
    EXPECT_TRUE(d.mensajes.informes.empty());
}

TEST(SesionResultados, BaseDelEjercicioAnterior) {
    DatosSesion d;
    const QString temporal = d.carpeta.ruta(QStringLiteral("tmp/"));
    QDir().mkpath(temporal);
    SesionResultados s(d.bases(), d.contribuyente);
    // None in the temporary folder: no comparison.
    EXPECT_EQ(FicheroEjercicioAnterior(temporal), QString());
    s.abrirEjercicioAnterior(temporal);
    EXPECT_FALSE(s.hayEjercicioAnterior());
    // Last year's program wrote the name in its own letter case.
    db::BaseDatos anterior;
    ASSERT_TRUE(prueba::crearBase(anterior, temporal + QStringLiteral("QDVTemp24.Mdb"), BaseEsquema::Temporal));
    anterior.cerrar();
    EXPECT_EQ(FicheroEjercicioAnterior(temporal), temporal + QStringLiteral("QDVTemp24.Mdb"));
    s.abrirEjercicioAnterior(temporal);
    EXPECT_TRUE(s.hayEjercicioAnterior());
    EXPECT_EQ(FicheroEjercicioAnterior(QString()), QString());
}

// Another program holds the results database while the screen calculates:
// the user is asked once, with the file named (the lock question, detail
// followed by " bloqueado(a) en estos momentos."), Cancel leaves the code's
// stored results as they were, and once the other program lets go the
// calculation goes through.
TEST(SesionResultados, BaseDeResultadosBloqueadaSePreguntaUnaVez) {
    DatosSesion d;
    d.empleado(QStringLiteral("E1"), QStringLiteral("1980-05-10"));
    SesionResultados s(d.bases(), d.contribuyente);
    ASSERT_TRUE(s.calcular(QStringLiteral("E1")));
    // The boxes of the code's first stored return.
    const auto guardadas = [&] {
        return d.temporal
            .valorEscalar(QStringLiteral("SELECT \"Cantidad\" FROM \"Resultados\" WHERE \"ClaveRenta\" = 'E1' "
                                         "ORDER BY rowid LIMIT 1"))
            .toByteArray();
    };
    const QByteArray antes = guardadas();
    ASSERT_FALSE(antes.isEmpty());
    d.aplicacion.ejecutar(QStringLiteral("UPDATE \"Rendimientos Trabajo\" SET \"Ingresos\" = ? WHERE \"Codigo\" = 'E1'"),
                          {QVariant::fromValue(Moneda(40000))});

    db::BaseDatos otro;
    otro.abrir(d.temporal.ruta());
    otro.iniciarTransaccionEscritura();
    d.mensajes.respuestas = {Respuesta::Cancelar};
    EXPECT_FALSE(s.calcular(QStringLiteral("E1")));
    ASSERT_EQ(d.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(d.mensajes.mostrados[0].texto, d.temporal.ruta() + QStringLiteral(" bloqueado(a) en estos momentos."));
    EXPECT_EQ(d.mensajes.mostrados[0].botones, Botones::ReintentarCancelar);
    otro.deshacerTransaccion();
    otro.cerrar();
    EXPECT_EQ(guardadas(), antes);

    ASSERT_TRUE(s.calcular(QStringLiteral("E1")));
    EXPECT_EQ(d.mensajes.mostrados.size(), 1u);
    // 40000 of wages less the 2000 of other expenses of employment.
    EXPECT_EQ(s.resultados().declaraciones.at(0).Renta[9], Moneda(38000));
    EXPECT_NE(guardadas(), antes);
}

}  // namespace vex::resultados

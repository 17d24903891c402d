// "vexcli presentar" through the real run: a data folder made by "vexcli
// init", an employee's rows, "vexcli calcular", then the presentation
// files of one model, with the program's own program folder or one of the
// test's.
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/VexcliPrueba.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

using namespace vex;

namespace {

struct Salida {
    int estado = -1;
    QString out, err;
};

Salida vexcli(const QStringList& args) {
    QProcess p;
    p.start(qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vexcli"), args);
    Salida s;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        s.err = QStringLiteral("no termina");
        return s;
    }
    s.estado = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    s.out = QString::fromUtf8(p.readAllStandardOutput());
    s.err = QString::fromUtf8(p.readAllStandardError());
    return s;
}

void insertarEn(const QString& fichero, const QString& sql, const QVariantList& valores) {
    db::BaseDatos bd;
    bd.abrir(fichero);
    bd.ejecutar(sql, valores);
}

QString fechaDe(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// What a call of the program answered, and the day it ran on. The program
// reads today as it runs, and names it: a call that crossed midnight is
// made again, within the new day.
struct EnUnDia {
    QDate hoy;
    Salida salida;
};
EnUnDia enUnDia(const std::function<Salida(const QDate& hoy)>& llamada) {
    EnUnDia r;
    for (int intento = 0; intento < 2; ++intento) {
        r.hoy = QDate::currentDate();
        r.salida = llamada(r.hoy);
        if (QDate::currentDate() == r.hoy) break;
    }
    return r;
}

// A data folder with one employee, E1 (community 07, 30000 of income),
// calculated.
struct CarpetaPresentacion {
    prueba::CarpetaPrueba carpeta;
    QString datos = carpeta.ruta(QStringLiteral("Datos"));
    QString salida = carpeta.ruta(QStringLiteral("Salida"));

    CarpetaPresentacion() {
        EXPECT_EQ(prueba::iniciarCarpeta(datos), 0);
        insertarEn(datos + QStringLiteral("/GEN25.MDB"),
                 QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"NIF\", \"FechaNacimiento\", "
                                "\"ComunidadAutonoma\", \"TributacionIRPF\", \"Sexo\") VALUES ('E1', '00000000T', '1980-05-10', "
                                "'07', 'I-Individual', 'H-Hombre')"),
                 {});
        insertarEn(datos + QStringLiteral("/VEX25.MDB"),
                 QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                "\"Calcular\") VALUES ('E1', 'D-Declarante', ?, 'Sí')"),
                 {QVariant::fromValue(Moneda(30000))});
        const Salida calculo = vexcli({QStringLiteral("calcular"), datos, QStringLiteral("E1")});
        EXPECT_EQ(calculo.estado, 0) << calculo.err.toStdString();
        // The employee's return is ordinary and to be presented, and owes no
        // wealth tax (box 136 = 2).
        for (const char* linea : {"E1\tA_\t199\t1.00", "E1\tA_\t135\t1.00", "E1\tA_\t136\t2.00"})
            EXPECT_TRUE(calculo.out.contains(QString::fromLatin1(linea))) << linea;
    }
    Salida presentar(const QStringList& codigos, const QString& modelo, const QStringList& mas = {}) {
        return vexcli(QStringList{QStringLiteral("presentar"), datos} + codigos +
                      QStringList{QStringLiteral("--modelo"), modelo, QStringLiteral("--salida"), salida} + mas);
    }
    bool salidaVacia() const {
        return !QFileInfo::exists(salida) || QDir(salida).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty();
    }
};

TEST(Presentar, FechaQueNoExiste) {
    CarpetaPresentacion c;
    const auto [hoy, s] = enUnDia([&](const QDate&) {
        return c.presentar({QStringLiteral("E1")}, QStringLiteral("100"),
                           {QStringLiteral("--fecha"), QStringLiteral("31/02/2025")});
    });
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.err, QStringLiteral("La fecha de la declaración es incorrecta: «31/02/2025» no es una fecha. Escríbala "
                                    "tras --fecha como día/mes/año, DD/MM/AAAA (por ejemplo la de hoy, %1); no se ha "
                                    "generado ningún fichero.\n")
                         .arg(fechaDe(hoy)));
    EXPECT_TRUE(s.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(c.salida));  // not even the folder
}

// The returns of 2024 are filed from 2025 on: a declaration date on or
// before 31/12/2024 (a two-digit year read so too) is refused, naming the
// date as typed and the year, and nothing is written, not even the folder,
// where 30/06/2024 went into the modelo 714 as its date. 01/01/2025 is
// taken (E1 owes no wealth tax, and is told so).
TEST(Presentar, FechaNoPosteriorAlEjercicio) {
    CarpetaPresentacion c;
    const QString rehusada = QStringLiteral(
        "La fecha de la declaración es incorrecta: «%1» no es posterior al 31/12/2024, y las declaraciones que se "
        "presentan son las del ejercicio 2024. Escríbala tras --fecha como día/mes/año, DD/MM/AAAA (por ejemplo "
        "la de hoy, %2); no se ha generado ningún fichero.\n");
    for (const char* fecha : {"30/06/2024", "31/12/2024", "31-12-24"}) {
        SCOPED_TRACE(fecha);
        for (const char* modelo : {"100", "714"}) {
            const auto [hoy, s] = enUnDia([&](const QDate&) {
                return c.presentar({QStringLiteral("E1")}, QString::fromLatin1(modelo),
                                   {QStringLiteral("--fecha"), QString::fromLatin1(fecha)});
            });
            EXPECT_EQ(s.estado, 1);
            EXPECT_EQ(s.err, rehusada.arg(QString::fromLatin1(fecha), fechaDe(hoy)));
            EXPECT_TRUE(s.out.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(c.salida));
        }
    }
    const Salida s = c.presentar({QStringLiteral("E1")}, QStringLiteral("714"),
                                 {QStringLiteral("--fecha"), QStringLiteral("01/01/2025")});
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
}

// A declaration is dated the day it is signed: a date after today, however
// far (31/12/9999 went into the modelo 714 as "31DICIEMBRE 9999"), is
// refused naming it and today, and nothing is written, not even the folder.
// Today is taken (E1 owes no wealth tax, and is told so).
TEST(Presentar, FechaPosteriorAHoy) {
    CarpetaPresentacion c;
    const QString rehusada = QStringLiteral(
        "La fecha de la declaración es incorrecta: «%1» es posterior a hoy, %2, y la declaración lleva la fecha del día "
        "en que se firma. Escríbala tras --fecha como día/mes/año, DD/MM/AAAA (por ejemplo la de hoy, %2); no se ha "
        "generado ningún fichero.\n");
    // The day after today, or the last one there is.
    for (const bool manana : {false, true}) {
        SCOPED_TRACE(manana);
        for (const char* modelo : {"100", "714"}) {
            QString fecha;
            const auto [hoy, s] = enUnDia([&](const QDate& hoy) {
                fecha = manana ? fechaDe(hoy.addDays(1)) : QStringLiteral("31/12/9999");
                return c.presentar({QStringLiteral("E1")}, QString::fromLatin1(modelo),
                                   {QStringLiteral("--fecha"), fecha});
            });
            EXPECT_EQ(s.estado, 1);
            EXPECT_EQ(s.err, rehusada.arg(fecha, fechaDe(hoy)));
            EXPECT_TRUE(s.out.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(c.salida));
        }
    }
    const Salida s = enUnDia([&](const QDate& hoy) {
                         return c.presentar({QStringLiteral("E1")}, QStringLiteral("714"),
                                            {QStringLiteral("--fecha"), fechaDe(hoy)});
                     }).salida;
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.err, QStringLiteral("E1: no está obligado a presentar el modelo 714; no se genera fichero.\n"));
}

TEST(Presentar, SinDisenoDelModelo100) {
    CarpetaPresentacion c;
    // The program folder the build makes, without its 100_Mat. An unknown
    // code first: it is named, and E1 still reaches the layout it needs.
    const QString programa = c.carpeta.ruta(QStringLiteral("Programa/"));
    const QString instalado = qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025/");
    c.carpeta.escribir(QStringLiteral("Programa/2025/.keep"), {});
    for (const QString& f : QDir(instalado).entryList(QDir::Files))
        if (f != u"100_Mat") QFile::copy(instalado + f, programa + QStringLiteral("2025/") + f);
    const Salida s = vexcli({QStringLiteral("--programa"), programa, QStringLiteral("presentar"), c.datos,
                             QStringLiteral("NADIE"), QStringLiteral("E1"), QStringLiteral("--modelo"),
                             QStringLiteral("100"), QStringLiteral("--salida"), c.salida});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.err.contains(QStringLiteral("NADIE: No se ha generado ningún fichero del modelo 100: el contribuyente "
                                              "NADIE no existe. Compruebe el código, o dé de alta al contribuyente "
                                              "escribiéndolo en «Código» de la pantalla «Entrada de Datos» y genere de "
                                              "nuevo los ficheros.")))
        << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(QStringLiteral("Faltan ficheros necesarios para efectuar el listado."))) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(QStringLiteral("2025/100_Mat"))) << s.err.toStdString();
    EXPECT_TRUE(s.out.isEmpty());
    EXPECT_TRUE(c.salidaVacia());
}

// E1 owes no wealth tax (box 136 = 2): the run writes nothing and says so;
// every due file was written (there is none), so it is a success.
TEST(Presentar, Modelo714NoDebido) {
    CarpetaPresentacion c;
    const Salida s = c.presentar({QStringLiteral("E1")}, QStringLiteral("714"),
                                 {QStringLiteral("--fecha"), QStringLiteral("30/06/2025")});
    EXPECT_EQ(s.estado, 0);
    EXPECT_TRUE(s.out.isEmpty());
    EXPECT_EQ(s.err, QStringLiteral("E1: no está obligado a presentar el modelo 714; no se genera fichero.\n"));
    EXPECT_TRUE(c.salidaVacia());
}

TEST(Presentar, DisenoMalFormado) {
    CarpetaPresentacion c;
    // A program folder of the test's own whose 100_Mat stops being a layout
    // on page 3.
    const QString programa = c.carpeta.ruta(QStringLiteral("Programa/"));
    c.carpeta.escribir(QStringLiteral("Programa/2025/100_Mat"), "[P\xe1gina 3]\r\na=1;;;;N;5;;13\r\nb=dos;\r\n");
    c.carpeta.escribir(QStringLiteral("Programa/2025/Renta25.XML"), "<Aux><A>#IDIOMA#</A></Aux>\r\n");
    const QString instalado = qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025/");
    for (const QString& f : QDir(instalado).entryList(QDir::Files))
        QFile::copy(instalado + f, programa + QStringLiteral("2025/") + f);
    const Salida s = vexcli({QStringLiteral("--programa"), programa, QStringLiteral("presentar"), c.datos,
                             QStringLiteral("E1"), QStringLiteral("--modelo"), QStringLiteral("100"),
                             QStringLiteral("--salida"), c.salida});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.err.contains(QStringLiteral("La línea 2 de la página 3 no es una línea de diseño"))) << s.err.toStdString();
    EXPECT_TRUE(c.salidaVacia());
}

TEST(Presentar, OrdenMalDada) {
    prueba::CarpetaPrueba carpeta;
    const QString datos = carpeta.ruta(QStringLiteral("Datos"));
    const Salida modelo = vexcli({QStringLiteral("presentar"), datos, QStringLiteral("E1"), QStringLiteral("--modelo"),
                                  QStringLiteral("300"), QStringLiteral("--salida"), carpeta.ruta(QStringLiteral("S"))});
    EXPECT_EQ(modelo.estado, 1);
    EXPECT_EQ(modelo.err, QStringLiteral("El modelo «300» no se presenta con este programa: ha de ser 100 o 714.\n"));
    // Without the output folder, or without a code: the order's use.
    for (const QStringList& args : {QStringList{QStringLiteral("presentar"), datos, QStringLiteral("E1"),
                                                QStringLiteral("--modelo"), QStringLiteral("100")},
                                    QStringList{QStringLiteral("presentar"), datos, QStringLiteral("--modelo"),
                                                QStringLiteral("100"), QStringLiteral("--salida"), datos}}) {
        const Salida s = vexcli(args);
        EXPECT_EQ(s.estado, 2);
        EXPECT_TRUE(s.err.startsWith(QStringLiteral("uso: vexcli presentar"))) << s.err.toStdString();
    }
}

}  // namespace

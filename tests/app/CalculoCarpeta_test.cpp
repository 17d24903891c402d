// The calculation end to end: a data folder prepared as "vexcli init" does,
// rows written into its tables, the real workers, the stored returns and
// their lines; and the command-line program itself.
#include "support/DeclaracionesPrueba.h"
#include "app/CalculoCarpeta.h"

#include "db/BaseDatos.h"
#include "datamodel/BloquesResultados.h"
#include "datamodel/Esquema.h"
#include "datamodel/EsquemaResultados.h"
#include "datamodel/Plantillas.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "support/BloquesPrueba.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/EsperaBloqueoPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <vector>

#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

const QString kGeneral = QStringLiteral("GEN25.MDB");
const QString kAplicacion = QStringLiteral("VEX25.MDB");

void ejecutarEn(const QString& fichero, const QString& sql, const QVariantList& params) {
    db::BaseDatos bd;
    bd.abrir(fichero, db::Modo::Compartida);
    bd.ejecutar(sql, params);
    bd.cerrar();
}

struct SalidaCarpeta {
    int estado = -1;
    QStringList lineas;
    QString errores;
};

// A data folder made from the program's templates, as "vexcli init" makes it.
struct Carpeta {
    prueba::CarpetaPrueba carpeta;
    QString datos = carpeta.ruta(QStringLiteral("Datos/"));

    Carpeta() {
        QString error;
        EXPECT_TRUE(plantillas::copiarPlantillas(datos, rutas::carpetaPrograma() + QStringLiteral("2025/"), nullptr,
                                                 &error))
            << error.toStdString();
    }
    static void contribuyente(const QString& base, const QString& codigo, const QString& comunidad) {
        ejecutarEn(base + kGeneral,
                   QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", \"ComunidadAutonoma\", "
                                  "\"TributacionIRPF\", \"Sexo\") VALUES (?, '1980-05-10', ?, 'I-Individual', 'H-Hombre')"),
                   {codigo, comunidad});
    }
    static void trabajo(const QString& base, const QString& codigo, double ingresos) {
        ejecutarEn(base + kAplicacion,
                   QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                  "\"Calcular\") VALUES (?, 'D-Declarante', ?, 'Sí')"),
                   {codigo, QVariant::fromValue(Moneda(ingresos))});
    }
    void empleado(const QString& codigo, const QString& comunidad, double ingresos) const {
        contribuyente(datos, codigo, comunidad);
        trabajo(datos, codigo, ingresos);
    }
    SalidaCarpeta calcular(const QStringList& codigos) const {
        SalidaCarpeta s;
        QString out;
        QTextStream o(&out), e(&s.errores);
        s.estado = calc::CalcularCarpeta(datos, codigos, o, e);
        o.flush();
        e.flush();
        s.lineas = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return s;
    }
    static QString temporal() { return rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb"); }
    // Rows of `tabla` of the temporary results database for `codigo`.
    static int filas(const QString& tabla, const QString& codigo) {
        db::BaseDatos bd;
        bd.abrir(temporal(), db::Modo::SoloLectura);
        return bd.valorEscalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"ClaveRenta\" = ?").arg(db::BaseDatos::citar(tabla)),
                               {codigo})
            .toInt();
    }
};

// ---------------------------------------------------------------------------
// The stored return of a single employee.

TEST(CalcularCarpeta, EmpleadoSoloGuardaLaDeclaracionIndividualConSusBasesCuotasYResultado) {
    Carpeta c;
    c.empleado(QStringLiteral("E1"), QStringLiteral("07"), 30000);
    const SalidaCarpeta s = c.calcular({QStringLiteral("E1")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.isEmpty()) << s.errores.toStdString();

    // Individual taxation without spouse: one return, the declarant's.
    EXPECT_EQ(Carpeta::filas(QStringLiteral("Resultados"), QStringLiteral("E1")), 1);
    struct Caso {
        int casilla;
        const char* importe;
    } casos[] = {
        {3, "30000.00"},     // gross employment income
        {164, "2000.00"},    // other expenses of employment
        {5, "28000.00"},     // net yield: 30000 - 2000; no reduction above 19747.5
        {32, "28000.00"},    // general base
        {61, "5550.00"},     // personal minimum, under 65 and no disability
        {52, "3282.75"},     // state scale on 28000: 2112.75 + 7800 x 15 %
        {701, "527.25"},     // state scale on the minimum: 5550 x 9.5 %
        {705, "2755.50"},    // state quota
        {174, "0.0984"},     // state average rate: 2755.50 / 28000
        {409, "7.00"},       // community 07: the regional scale is the state's
        {98, "5511.00"},     // result: state and regional quotas, no withholdings
    };
    for (const Caso& k : casos) {
        const QString linea = QStringLiteral("E1\tA_\t%1\t%2").arg(k.casilla).arg(QLatin1String(k.importe));
        EXPECT_TRUE(s.lineas.contains(linea)) << linea.toStdString();
    }
    // Only non-zero boxes, every one of the declarant's return.
    for (const QString& l : s.lineas) {
        EXPECT_TRUE(l.startsWith(QStringLiteral("E1\tA_\t"))) << l.toStdString();
        EXPECT_FALSE(l.endsWith(QStringLiteral("\t0.00"))) << l.toStdString();
    }
}

TEST(CalcularCarpeta, CalcularDosVecesDejaUnSoloJuegoDeResultados) {
    Carpeta c;
    c.empleado(QStringLiteral("E1"), QStringLiteral("07"), 30000);
    const SalidaCarpeta primera = c.calcular({QStringLiteral("E1")});
    ASSERT_EQ(primera.estado, 0) << primera.errores.toStdString();
    // A return of an earlier calculation that the current data no longer gives.
    ejecutarEn(Carpeta::temporal(),
               QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", \"Cantidad\") VALUES ('E1', 'B ', ?)"),
               {QByteArray(CasillasBloque * 8, '\1')});
    ejecutarEn(Carpeta::temporal(),
               QStringLiteral("INSERT INTO \"OtrosResultados\" (\"ClaveRenta\", \"Persona\", \"Campo1\", \"Campo2\") "
                              "VALUES ('E1', 'A ', 1, 1)"),
               {});
    const SalidaCarpeta segunda = c.calcular({QStringLiteral("E1"), QStringLiteral("E1")});
    ASSERT_EQ(segunda.estado, 0) << segunda.errores.toStdString();
    EXPECT_EQ(segunda.lineas, primera.lineas);  // a code given twice is written once
    EXPECT_EQ(Carpeta::filas(QStringLiteral("Resultados"), QStringLiteral("E1")), 1);
    EXPECT_EQ(Carpeta::filas(QStringLiteral("OtrosResultados"), QStringLiteral("E1")), 0);
}

// A code typed in another case names the same taxpayer: its results are
// one set, under the code as Contribuyentes holds it ("G3"), and a set left
// under another spelling by an earlier build of this program is removed,
// also from a results file whose key still compares byte by byte.
TEST(CalcularCarpeta, ElCodigoEnOtraCajaGuardaUnSoloJuegoBajoElCodigoGuardado) {
    Carpeta c;
    c.empleado(QStringLiteral("G3"), QStringLiteral("07"), 30000);
    const auto claves = [] {
        db::BaseDatos bd;
        bd.abrir(Carpeta::temporal(), db::Modo::SoloLectura);
        return bd.valorEscalar(QStringLiteral("SELECT group_concat(\"ClaveRenta\" || '/' || \"Persona\", ' ') FROM "
                                              "(SELECT * FROM \"Resultados\" WHERE \"ClaveRenta\" = 'g3' COLLATE NOCASE ORDER BY \"ClaveRenta\" COLLATE BINARY, "
                                              "\"Persona\")"))
            .toString();
    };
    const auto antiguo = [] {
        // The results table as an earlier build made it: the key without
        // the code's collation.
        db::BaseDatos bd;
        bd.abrir(Carpeta::temporal(), db::Modo::Compartida);
        const QString tabla = bd.valorEscalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Resultados'")).toString();
        const QString indice = bd.valorEscalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Resultados'")).toString();
        if (!tabla.contains(QStringLiteral("COLLATE VEXES"))) return;  // made so already
        bd.ejecutar(QStringLiteral("DROP TABLE \"Resultados\""));
        bd.ejecutar(QString(tabla).remove(QStringLiteral(" COLLATE VEXES")));
        if (!indice.isEmpty()) bd.ejecutar(indice);
        bd.cerrar();
    };
    const QByteArray bloque(CasillasBloque * 8, '\1');
    struct Caso {
        const char* tecleado;
        const char* previa;  // a row of another spelling left before the run
        bool claveAntigua;   // the results file of an earlier build
        const char* claves;  // ClaveRenta/Persona of every stored row after it
    } casos[] = {
        // The individual return of a single employee: one row, person "A ".
        {"G3", nullptr, false, "G3/A "},
        {"g3", nullptr, false, "G3/A "},  // the same taxpayer, same set, stored spelling
        {" g3 ", nullptr, false, "G3/A "},
        {"G3", "g3", false, "G3/A "},     // the other spelling's set goes
        {"g3", "g3", true, "G3/A "},      // also where the key compares byte by byte
        {"G3", "G3", true, "G3/A "},
    };
    for (const Caso& caso : casos) {
        const QString tecleado = QString::fromLatin1(caso.tecleado);
        if (caso.claveAntigua) {
            antiguo();
            db::BaseDatos bd;
            bd.abrir(Carpeta::temporal(), db::Modo::SoloLectura);
            ASSERT_FALSE(bd.valorEscalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Resultados'"))
                             .toString()
                             .contains(QStringLiteral("COLLATE")));
        }
        if (caso.previa)
            // Another person's return, so that it cannot be the row the run writes.
            ejecutarEn(Carpeta::temporal(),
                       QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", \"Cantidad\") VALUES (?, 'B ', ?)"),
                       {QString::fromLatin1(caso.previa), bloque});
        const SalidaCarpeta s = c.calcular({tecleado});
        EXPECT_EQ(s.estado, 0) << caso.tecleado << ": " << s.errores.toStdString();
        EXPECT_EQ(claves(), QString::fromLatin1(caso.claves)) << caso.tecleado;
        // The lines name the stored code: the result of the employee of
        // 30000 in community 07 (box 98, as in the first test above).
        EXPECT_TRUE(s.lineas.contains(QStringLiteral("G3\tA_\t98\t5511.00"))) << caso.tecleado << ": "
                                                                               << s.lineas.join(u'|').toStdString();
    }
}

TEST(CalcularCarpeta, UnCodigoQueNoExisteSeInformaYNoGuardaNada) {
    Carpeta c;
    c.empleado(QStringLiteral("E1"), QStringLiteral("12"), 30000);
    const SalidaCarpeta previa = c.calcular({QStringLiteral("E1")});
    ASSERT_EQ(previa.estado, 0) << previa.errores.toStdString();
    // Old results of a code whose taxpayer has since gone.
    ejecutarEn(Carpeta::temporal(),
               QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", \"Cantidad\") VALUES ('NOEXISTE', 'A ', ?)"),
               {QByteArray(CasillasBloque * 8, '\1')});

    const SalidaCarpeta s = c.calcular({QStringLiteral("NOEXISTE"), QStringLiteral("E1"), QStringLiteral("A|B"),
                                        QStringLiteral("1234567890")});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(QStringLiteral("NOEXISTE: El contribuyente NOEXISTE no existe.")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(QStringLiteral("A|B: El código «A|B» no es válido."))) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(QStringLiteral("1234567890: "))) << s.errores.toStdString();
    EXPECT_EQ(Carpeta::filas(QStringLiteral("Resultados"), QStringLiteral("NOEXISTE")), 0);
    // The other code is calculated all the same.
    EXPECT_TRUE(s.lineas.contains(QStringLiteral("E1\tA_\t5\t28000.00")));
    for (const QString& l : s.lineas) EXPECT_TRUE(l.startsWith(QStringLiteral("E1\t"))) << l.toStdString();
}

TEST(CalcularCarpeta, UnaCarpetaSinBasesDeDatosSeInformaSinCrearlas) {
    prueba::CarpetaPrueba carpeta;
    const QString vacia = carpeta.ruta(QStringLiteral("Vacia/"));
    QDir().mkpath(vacia);
    QString out, err;
    QTextStream o(&out), e(&err);
    EXPECT_EQ(calc::CalcularCarpeta(vacia, {QStringLiteral("E1")}, o, e), 1);
    e.flush();
    EXPECT_TRUE(err.contains(QStringLiteral("vexcli init"))) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(vacia + kGeneral));
}

// A lock that does not clear: the questions answered Retry (as the silent
// service of a run without windows does) come to an end and the code is
// reported as not calculated.
TEST(CalcularCarpeta, UnBloqueoQueNoCedeTerminaSinColgarse) {
    Carpeta c;
    c.empleado(QStringLiteral("E1"), QStringLiteral("07"), 30000);
    ASSERT_EQ(c.calcular({QStringLiteral("E1")}).estado, 0);

    db::BaseDatos bloqueo;
    bloqueo.abrir(Carpeta::temporal(), db::Modo::Compartida);
    bloqueo.iniciarTransaccion();
    bloqueo.ejecutar(QStringLiteral("INSERT INTO \"ResultadosDeclaraciones\" (\"Codigo\") VALUES ('X')"));

    MensajesGuionizados guion;  // answers Retry to every lock question
    // For the run's connections 25 ms a try, half the tests' short wait: half
    // a second of retries, not five. The count of questions is what shows
    // that they come to an end, whatever each wait lasts.
    const prueba::VariableEntorno corta(prueba::kVariableEsperaBloqueo,
                                        QByteArray::number(prueba::kEsperaBloqueoMs / 2));
    QElapsedTimer reloj;
    reloj.start();
    const SalidaCarpeta s = c.calcular({QStringLiteral("E1")});
    bloqueo.deshacerTransaccion();
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.startsWith(QStringLiteral("E1: "))) << s.errores.toStdString();
    EXPECT_GT(guion.mostrados.size(), 1u);
    EXPECT_LT(guion.mostrados.size(), 100u);
    EXPECT_LT(reloj.elapsed(), 60000);
}

// The lines wait for the end of the run outside memory; they come out in
// the order of the list, a repeated code once, none of a code not stored, and
// nothing is left behind in the temporary folder.
TEST(CalcularCarpeta, LasLineasSalenEnElOrdenDeLaListaSinDejarFicheros) {
    Carpeta c;
    for (const char* codigo : {"V1", "V2", "V3"}) c.empleado(QLatin1String(codigo), QStringLiteral("07"), 30000);
    ASSERT_EQ(c.calcular({QStringLiteral("V3")}).estado, 0);  // the results database exists from here on
    const QDir carpetaTemporal(rutas::carpetaTemporal());
    const QStringList antes = carpetaTemporal.entryList(QDir::Files | QDir::Hidden);

    // NO1 has no taxpayer (not calculated); V1 is listed twice.
    const SalidaCarpeta s = c.calcular({QStringLiteral("V1"), QStringLiteral("NO1"), QStringLiteral("V2"),
                                        QStringLiteral("V1"), QStringLiteral("V3")});
    EXPECT_EQ(s.estado, 1);  // because of NO1
    QStringList orden;  // the codes of the lines, each run of equal codes once
    for (const QString& l : s.lineas) {
        const QString codigo = l.section(QLatin1Char('\t'), 0, 0);
        if (orden.isEmpty() || orden.last() != codigo) orden << codigo;
    }
    // Expected from the list: its stored codes in order, V1 once.
    EXPECT_EQ(orden, (QStringList{QStringLiteral("V1"), QStringLiteral("V2"), QStringLiteral("V3")}));

    for (const QString& f : carpetaTemporal.entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(antes.contains(f) || f.startsWith(QStringLiteral("QDVTemp25.Mdb"))) << f.toStdString();
}

// ---------------------------------------------------------------------------
// The lines.

TEST(CalcularCarpeta, ImportesConPuntoYAlMenosDosDecimales) {
    struct Caso {
        qint64 raw;
        const char* texto;
    } casos[] = {
        {28000 * 10000LL, "28000.00"}, {-12345000, "-1234.50"}, {984, "0.0984"}, {-5000, "-0.50"},
        {1230, "0.123"},               {-1, "-0.0001"},         {0, "0.00"},     {123456789012345678LL, "12345678901234.5678"},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(calc::TextoImporte(Moneda::desdeRaw(k.raw)), QLatin1String(k.texto)) << k.raw;
}

TEST(CalcularCarpeta, LineasPorPersonaYCasillaSinLasCasillasACero) {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos temporal;
    temporal.crear(carpeta.ruta(QStringLiteral("t.mdb")));
    ASSERT_TRUE(CrearResultados(temporal));
    // Two returns as the calculation stores them (box 3800 always 0).
    const std::map<int, Moneda> conjunta = {{5, Moneda(-1234.5)}, {3799, Moneda(1)}};
    const std::map<int, Moneda> hijo = {{12, Moneda(0.0984)}};
    auto guardar = [&](const QString& codigo, const QString& persona, const std::map<int, Moneda>& casillas) {
        temporal.ejecutar(QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", \"Cantidad\") VALUES (?, ?, ?)"),
                          {codigo, persona, prueba::bloque(CasillasBloque, casillas)});
    };
    guardar(QStringLiteral("C1"), QStringLiteral("H1"), hijo);
    guardar(QStringLiteral("C1"), QStringLiteral("  "), conjunta);
    guardar(QStringLiteral("C2"), QStringLiteral("A "), conjunta);
    EXPECT_EQ(calc::LineasResultados(temporal, QStringLiteral("C1")),
              QStringList({QStringLiteral("C1\t__\t5\t-1234.50"), QStringLiteral("C1\t__\t3799\t1.00"),
                           QStringLiteral("C1\tH1\t12\t0.0984")}));
}

// ---------------------------------------------------------------------------
// The command-line program.

QString programa() {
    const QString base = qEnvironmentVariable("VEX_PROGRAMA");
    return base.isEmpty() ? QString() : QDir::cleanPath(base + QStringLiteral("/../../bin/vexcli"));
}

using prueba::Ejecucion;
using prueba::ejecutarVexcli;

TEST(Vexcli, InitYCalcularEscribenLasCasillasYElEstadoDeSalida) {
    if (qEnvironmentVariableIsEmpty("VEX_PROGRAMA")) GTEST_SKIP() << "VEX_PROGRAMA no está definido";
    ASSERT_TRUE(QFileInfo(programa()).isExecutable()) << "falta " << programa().toStdString();
    prueba::CarpetaPrueba carpeta;
    const QString datos = carpeta.ruta(QStringLiteral("Datos"));

    const Ejecucion init = ejecutarVexcli({QStringLiteral("init"), datos});
    ASSERT_EQ(init.estado, 0) << init.err.toStdString();
    Carpeta::contribuyente(datos + QLatin1Char('/'), QStringLiteral("E1"), QStringLiteral("07"));
    Carpeta::trabajo(datos + QLatin1Char('/'), QStringLiteral("E1"), 30000);

    const Ejecucion bien = ejecutarVexcli({QStringLiteral("calcular"), datos, QStringLiteral("E1")});
    EXPECT_EQ(bien.estado, 0) << bien.err.toStdString();
    const QStringList lineas = bien.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(lineas.contains(QStringLiteral("E1\tA_\t32\t28000.00"))) << bien.out.toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("E1\tA_\t174\t0.0984"))) << bien.out.toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("E1\tA_\t98\t5511.00"))) << bien.out.toStdString();

    const Ejecucion mal =
        ejecutarVexcli({QStringLiteral("calcular"), datos, QStringLiteral("E1"), QStringLiteral("OTRO")});
    EXPECT_EQ(mal.estado, 1);
    EXPECT_EQ(mal.out, bien.out);
    EXPECT_TRUE(mal.err.contains(QStringLiteral("OTRO: El contribuyente OTRO no existe."))) << mal.err.toStdString();

    EXPECT_EQ(ejecutarVexcli({QStringLiteral("calcular"), datos}).estado, 2);
}

// The lines that could not be written are no success: an output on a full
// disk, or one that was closed before the program started, ends with exit
// status 1 and says why on standard error. (The calculation itself went
// through: only writing its lines failed.)
TEST(Vexcli, UnaSalidaQueNoSePuedeEscribirNoTerminaBien) {
    ASSERT_TRUE(QFileInfo(prueba::vexcli()).isExecutable()) << "falta " << prueba::vexcli().toStdString();
    Carpeta c;
    c.empleado(QStringLiteral("E1"), QStringLiteral("07"), 30000);
    const QStringList orden = {QStringLiteral("calcular"), c.datos, QStringLiteral("E1")};
    const struct {
        const char* caso;
        QString redireccion;  // of the shell that starts the program
        const char* motivo;  // the system's words for a full disk depend on the language
    } casos[] = {
        {"disco lleno", QStringLiteral(">/dev/full"), ""},
        {"salida cerrada", QStringLiteral(">&-"), "la salida estándar está cerrada"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        QProcess p;
        // The program and its arguments reach the shell as its own arguments.
        p.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$@\" ") + k.redireccion,
                                                       QStringLiteral("sh"), prueba::vexcli()} +
                                               orden);
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("No se ha podido escribir la salida del programa: ") + prueba::q(k.motivo)))
            << err.toStdString();
    }
    // Written to a file, the same run ends well.
    QProcess p;
    p.setStandardOutputFile(c.carpeta.ruta(QStringLiteral("salida.txt")));
    p.start(prueba::vexcli(), orden);
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// The command-line program links no window library: it runs on a server
// without a display. vexcli-completo writes its PDF files with Qt Gui on the
// offscreen platform (Qt Gui brings its own X11 and GL libraries), never
// through Qt PrintSupport, which links the widgets. vexcli itself loads
// neither Qt Gui nor Qt Network (nor D-Bus, which both bring): loading them
// doubled the start of every order. One of them here means that app, or a
// folder below it, reaches them: such code goes in a part of its own
// (platform/network, app/full), which vexcli does not link.
TEST(Vexcli, NoNecesitaBibliotecasDeVentanas) {
    if (qEnvironmentVariableIsEmpty("VEX_PROGRAMA")) GTEST_SKIP() << "VEX_PROGRAMA no está definido";
    const struct {
        QString programa;
        std::vector<const char*> ajenas;
    } casos[] = {
        {programa(), {"Qt6Widgets", "Qt6PrintSupport", "Qt6Gui", "Qt6Network", "Qt6DBus"}},
        {programa() + QStringLiteral("-completo"), {"Qt6Widgets", "Qt6PrintSupport"}},
        // The browser companion has no window: the desktop's browser shows its pages.
        {qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/VisorWebN2025.Exe"), {"Qt6Widgets", "Qt6PrintSupport"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa.toStdString());
        ASSERT_TRUE(QFileInfo(c.programa).isExecutable()) << "falta " << c.programa.toStdString();
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {c.programa});
        if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0) GTEST_SKIP() << "ldd no disponible";
        const QString bibliotecas = QString::fromUtf8(ldd.readAllStandardOutput());
        EXPECT_TRUE(bibliotecas.contains(QStringLiteral("Qt6Core"))) << bibliotecas.toStdString();
        for (const char* ajena : c.ajenas)
            EXPECT_FALSE(bibliotecas.contains(QLatin1String(ajena))) << ajena << " en\n" << bibliotecas.toStdString();
    }
}

// The usage of vexcli names the orders vexcli-completo runs as well: users
// and scripts call vexcli alone.
TEST(Vexcli, ElUsoNombraTodasLasOrdenes) {
    const Ejecucion uso = ejecutarVexcli({});
    EXPECT_EQ(uso.estado, 2);
    for (const char* orden : {"init", "calcular", "presentar", "mantener", "datosfiscales", "validar", "enviar",
                              "listado", "pendientes", "ficha", "impreso", "informeganancia", "tomadatos"})
        EXPECT_TRUE(uso.err.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(orden))))
            << orden << " falta en\n" << uso.err.toStdString();
}

// vexcli finds vexcli-completo beside its own executable, also when it is
// called through a link from another folder; where it is missing, its orders
// fail with the reason and the other orders still run.
TEST(Vexcli, LasOrdenesConGuiORedLasHaceElProgramaDeSuCarpeta) {
    if (qEnvironmentVariableIsEmpty("VEX_PROGRAMA")) GTEST_SKIP() << "VEX_PROGRAMA no está definido";
    prueba::CarpetaPrueba carpeta;
    for (const char* sub : {"enlace", "solo"}) ASSERT_TRUE(QDir().mkpath(carpeta.ruta(QLatin1String(sub))));
    const QString enlace = carpeta.ruta(QStringLiteral("enlace/vexcli"));
    const QString solo = carpeta.ruta(QStringLiteral("solo/vexcli"));
    ASSERT_TRUE(QFile::link(programa(), enlace));
    ASSERT_TRUE(QFile::copy(programa(), solo));
    // Without its options, "tomadatos" answers with its usage, which only
    // vexcli-completo prints.
    const QStringList tomaDatos{QStringLiteral("tomadatos")};

    const Ejecucion porEnlace = ejecutarVexcli(tomaDatos, enlace);
    EXPECT_EQ(porEnlace.estado, 2);
    EXPECT_TRUE(porEnlace.err.contains(QStringLiteral("uso: vexcli tomadatos"))) << porEnlace.err.toStdString();

    const Ejecucion sinCompleto = ejecutarVexcli(tomaDatos, solo);
    EXPECT_EQ(sinCompleto.estado, 1);
    EXPECT_EQ(sinCompleto.err, QStringLiteral("Falta el programa %1/vexcli-completo, que hace la orden «tomadatos»: "
                                              "instálelo junto a vexcli.\n")
                                   .arg(QFileInfo(solo).canonicalPath()));
    const Ejecucion init = ejecutarVexcli({QStringLiteral("init"), carpeta.ruta(QStringLiteral("Datos"))}, solo);
    EXPECT_EQ(init.estado, 0) << init.err.toStdString();
}

}  // namespace

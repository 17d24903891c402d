// The user's results database after a stop, as "vexcli calcular" meets it:
// an index one write older than its table (as a machine stopped before the
// file's writes reached the disk may leave it) never stops a code for two
// runs in a row, and two runs starting together on a file the stop left
// damaged both store their results, the file being made anew before either
// uses it. Damage met in use is said once, with what to do; something that
// is no plain file where a mark or a journal goes is refused, named.
#include "support/HogarPrueba.h"
#include "support/UsoSinVolcadoPrueba.h"
#include "support/VexcliPrueba.h"
#include "CalculoPrueba.h"
#include "SalidasPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace vex;
using prueba::ficheroBDTemporal;
using prueba::vexcli;

namespace {

// `n` employees of community 07, E000 to E0nn, the i-th paid 20000 + 100 i:
// box 1 of each return (retribuciones dinerarias) is that salary. With
// `alternarMayusculas` every odd code is in lower case (E000, e001, E002...).
QStringList empleadosNumerados(const prueba::HogarPrueba& h, int n, bool alternarMayusculas = false) {
    QStringList codigos;
    for (int i = 0; i < n; ++i) {
        const QString codigo =
            QString::fromLatin1(alternarMayusculas && i % 2 ? "e%1" : "E%1").arg(i, 3, 10, QLatin1Char('0'));
        prueba::empleadoConNif(h, codigo, QStringLiteral("00000000T"), 20000 + 100 * i);
        codigos << codigo;
    }
    return codigos;
}

int terminarProceso(QProcess& p, QString* err) {
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

// The first line of the engine's check `pragma` ("quick_check",
// "integrity_check") of the results database.
QString comprobacionBDTemporal(const char* pragma) {
    db::BaseDatos bd;
    bd.abrir(ficheroBDTemporal(), db::Modo::SoloLectura);
    return bd.valorEscalar(QStringLiteral("PRAGMA ") + QLatin1String(pragma)).toString();
}

// The rows of «Resultados», read without its index.
qint64 filasResultadosSinIndice() {
    db::BaseDatos bd;
    bd.abrir(ficheroBDTemporal(), db::Modo::SoloLectura);
    return bd.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Resultados\" NOT INDEXED")).toLongLong();
}

const QString kAvisoRehecha = QStringLiteral(
    "QDVTemp25.Mdb está dañada: se rehará vacía la próxima vez que se inicie el programa");

}  // namespace

// 60 codes calculated, the file copied, two codes calculated again (their
// rows stored anew), the index of «Resultados» taken back from the copy: a
// code of the two cannot be read through the index. After a stop of the
// machine (the stopped run's mark left) the next run finds it and makes the
// file anew; when nothing marks a stop, the run that meets it fails saying
// so, and the next makes the file anew. Box 1 of E000 is its salary, 20000.
TEST(ResultadosTrasParada, IndiceAtrasadoNoParaUnCodigoDosVecesSeguidas) {
    ASSERT_TRUE(QFile::exists(vexcli())) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;
    const QStringList codigos = empleadosNumerados(hogar, 60);
    const QString datos = hogar.datos();
    const QString copia = hogar.datos() + QStringLiteral("copia.Mdb");
    const struct {
        const char* caso;
        bool marcaDeParada;
        std::vector<int> estados;  // of the runs of "vexcli calcular E000", in turn
    } casos[] = {
        {"parada de la máquina", true, {0}},
        {"daño encontrado al usarla", false, {1, 0}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        ASSERT_EQ(hogar.calcular(codigos).estado, 0);
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(ficheroBDTemporal(), copia));
        ASSERT_EQ(hogar.calcular({QStringLiteral("E000"), QStringLiteral("E001")}).estado, 0);
        prueba::indiceAnterior(ficheroBDTemporal(), copia, QStringLiteral("Resultados"));
        if (k.marcaDeParada) prueba::marcaDeUsoInterrumpido(ficheroBDTemporal());

        prueba::Ejecucion r;
        for (const int estado : k.estados) {
            r = prueba::ejecutarVexcli({QStringLiteral("calcular"), datos, QStringLiteral("E000")});
            EXPECT_EQ(r.estado, estado) << r.err.toStdString();
            if (estado != 0) {
                EXPECT_TRUE(r.err.contains(kAvisoRehecha)) << r.err.toStdString();
            }
        }
        EXPECT_TRUE(r.out.contains(QStringLiteral("E000\tA_\t1\t20000.00\n"))) << r.out.toStdString();
        EXPECT_EQ(prueba::marcasDeUso(ficheroBDTemporal()), QStringList());
    }
}

// The index of «Resultados» built by a program that compared the codes
// otherwise, and no mark of a stop: a check of every page finds nothing, a
// check of the index against its table does. Through such an index a run
// finds neither a code's old row (left beside the new one: 69 rows of 60
// codes) nor, for some codes, the key it holds (the new row refused as
// repeated: "UNIQUE constraint failed", the code not stored). The run that
// opens the file alone reads the indexes in their order and, finding keys
// out of it, builds them again before any code; an index it cannot read
// (a damaged page) makes it take the file as damaged and make it anew.
// Either way every code is stored once, first time. The codes alternate
// E000, e001... so that the order of their bytes is not the program's. Box
// 1 of each return is its salary, 20000 + 100 i (e011 21100, E044 24400).
TEST(ResultadosTrasParada, IndiceQueNoSeLeeEnOrdenSeRehaceAntesDeCalcular) {
    ASSERT_TRUE(QFile::exists(vexcli())) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;
    const QStringList codigos = empleadosNumerados(hogar, 60, true);
    const QString indice = QStringLiteral("Resultados|Principal|P");
    const auto enOtroOrden = [&](const char* orden) {
        return [&indice, orden] {
            prueba::indiceEnOtroOrden(ficheroBDTemporal(), indice, QString::fromLatin1(orden));
            ASSERT_EQ(comprobacionBDTemporal("quick_check"), QStringLiteral("ok"));
            ASSERT_NE(comprobacionBDTemporal("integrity_check"), QStringLiteral("ok"));
        };
    };
    const struct {
        const char* caso;
        std::function<void()> estropear;
    } casos[] = {
        {"ordenado por los bytes de los códigos, de mayor a menor",
         enOtroOrden(R"("ClaveRenta" COLLATE BINARY DESC, "Persona")")},
        {"ordenado de mayor a menor", enOtroOrden(R"("ClaveRenta" DESC, "Persona")")},
        {"con su primera página dañada", [&] { prueba::danarTabla(ficheroBDTemporal(), indice); }},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        ASSERT_EQ(hogar.calcular(codigos).estado, 0);
        k.estropear();
        const prueba::Ejecucion r =
            prueba::ejecutarVexcli(QStringList{QStringLiteral("calcular"), hogar.datos()} + codigos);
        EXPECT_EQ(r.estado, 0) << r.err.toStdString();
        EXPECT_EQ(r.err, QString()) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("e011\tA_\t1\t21100.00\n"))) << r.out.left(2000).toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("E044\tA_\t1\t24400.00\n"))) << r.out.left(2000).toStdString();
        EXPECT_EQ(filasResultadosSinIndice(), 60);
        EXPECT_EQ(comprobacionBDTemporal("integrity_check"), QStringLiteral("ok"));
        EXPECT_EQ(prueba::marcasDeUso(ficheroBDTemporal()), QStringList());
    }
}

// A file damaged by a stop of the machine, the stopped run's mark beside it,
// and two runs started together: one code and the batch of the others. The
// first to open the file makes it anew while the other waits; both exit 0
// and every code's results are stored.
TEST(ResultadosTrasParada, DosEjecucionesAlEmpezarGuardanAmbas) {
    ASSERT_TRUE(QFile::exists(vexcli())) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;
    const QStringList codigos = empleadosNumerados(hogar, 60);
    const QString datos = hogar.datos();
    const QStringList uno = codigos.mid(0, 1), lote = codigos.mid(1);
    for (int ronda = 0; ronda < 4; ++ronda) {
        SCOPED_TRACE(ronda);
        ASSERT_EQ(hogar.calcular(codigos).estado, 0);
        prueba::danarTabla(ficheroBDTemporal(), QStringLiteral("Resultados"));
        prueba::marcaDeUsoInterrumpido(ficheroBDTemporal());
        // Either may start first.
        QProcess a, b;
        a.setStandardOutputFile(QProcess::nullDevice());
        b.setStandardOutputFile(QProcess::nullDevice());
        QProcess& primero = ronda % 2 == 0 ? a : b;
        QProcess& segundo = ronda % 2 == 0 ? b : a;
        const QStringList& codigosPrimero = ronda % 2 == 0 ? uno : lote;
        const QStringList& codigosSegundo = ronda % 2 == 0 ? lote : uno;
        primero.start(vexcli(), QStringList{QStringLiteral("calcular"), datos} + codigosPrimero);
        segundo.start(vexcli(), QStringList{QStringLiteral("calcular"), datos} + codigosSegundo);
        QString errA, errB;
        EXPECT_EQ(terminarProceso(a, &errA), 0) << errA.toStdString();
        EXPECT_EQ(terminarProceso(b, &errB), 0) << errB.toStdString();
        const std::map<QString, QByteArray> guardados = prueba::resultadosBDTemporal();
        EXPECT_EQ(guardados.size(), static_cast<size_t>(codigos.size()));
        EXPECT_EQ(prueba::marcasDeUso(ficheroBDTemporal()), QStringList());
    }
}

// Something other than a plain file where the results database keeps a
// use's mark, its opening lock or its journal, or where a database of the
// data folder keeps its journal: a FIFO (any program that opened it would
// wait there for a writer for ever, holding the opening lock, and every
// later program behind it) or a folder. "vexcli calcular" refuses it before
// opening it, naming it and saying to delete it; once it is deleted the
// same order calculates, and no mark is left. Box 1 of E000 is its salary,
// 20000.
TEST(ResultadosTrasParada, FicheroEspecialDondeVaUnaMarcaOUnDiarioSeRechaza) {
    ASSERT_TRUE(QFile::exists(vexcli())) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;
    empleadosNumerados(hogar, 1);
    const QString datos = hogar.datos();
    const QString temporal = QFileInfo(ficheroBDTemporal()).absolutePath() + u'/';
    enum class Clase { Fifo, Carpeta };
    const struct {
        const char* caso;
        QString ruta;
        Clase clase;
        const char* dice;  // what stands there, as the message names it
    } casos[] = {
        {"FIFO por marca de uso", temporal + "QDVTemp25.Mdb-uso-fifo", Clase::Fifo, "una tubería con nombre (FIFO)"},
        {"FIFO por diario de VEX25.MDB", datos + "VEX25.MDB-journal", Clase::Fifo, "una tubería con nombre (FIFO)"},
        {"FIFO por diario de GEN25.MDB", datos + "GEN25.MDB-journal", Clase::Fifo, "una tubería con nombre (FIFO)"},
        {"FIFO por diario de resultados", temporal + "QDVTemp25.Mdb-journal", Clase::Fifo,
         "una tubería con nombre (FIFO)"},
        {"FIFO por cerrojo de apertura", temporal + "QDVTemp25.Mdb-apertura", Clase::Fifo,
         "una tubería con nombre (FIFO)"},
        {"carpeta por cerrojo de apertura", temporal + "QDVTemp25.Mdb-apertura", Clase::Carpeta, "un directorio"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        QFile::remove(k.ruta);  // the lock a run before left
        if (k.clase == Clase::Fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(k.ruta).constData(), 0600), 0);
        } else {
            ASSERT_TRUE(QDir().mkdir(k.ruta));
        }
        prueba::Ejecucion r = prueba::ejecutarVexcli({QStringLiteral("calcular"), datos, QStringLiteral("E000")});
        EXPECT_EQ(r.estado, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral(" hay %1 y no un fichero normal: %2. El programa no lo abre: "
                                                  "bórrelo y vuelva a intentarlo.")
                                       .arg(QString::fromUtf8(k.dice), k.ruta)))
            << r.err.toStdString();
        if (k.clase == Clase::Fifo) {
            ASSERT_TRUE(QFile::remove(k.ruta));
        } else {
            ASSERT_TRUE(QDir().rmdir(k.ruta));
        }
        r = prueba::ejecutarVexcli({QStringLiteral("calcular"), datos, QStringLiteral("E000")});
        EXPECT_EQ(r.estado, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("E000\tA_\t1\t20000.00\n"))) << r.out.toStdString();
        EXPECT_EQ(prueba::marcasDeUso(ficheroBDTemporal()), QStringList());
    }
}

// A results database found damaged in use, with no mark of a stop before
// (so nothing checked it when it was opened): where the run meets the
// damage, the code's reason says what failed and that the file is damaged
// and made anew at the next opening, so that running the order again is
// enough; and the next run calculates. The index of «Resultados» is opened
// before any code (a run that opens the file alone reads the indexes whole
// first: here another session has it open, as the desktop may); the last
// page of its rows is where the code's new rows go. Box 1 of E000 is its
// salary, 20000.
TEST(ResultadosTrasParada, DanoEncontradoAlCalcularDiceQueBastaRepetirLaOrden) {
    ASSERT_TRUE(QFile::exists(vexcli())) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;
    const QStringList codigos = empleadosNumerados(hogar, 60);
    const QString datos = hogar.datos();
    const struct {
        const char* caso;
        std::function<void()> danar;
        bool otraSesion;  // open while the first run meets the damage
        const char* fallo;
    } casos[] = {
        {"índice de Resultados", [] { prueba::danarTabla(ficheroBDTemporal(), QStringLiteral("Resultados|Principal|P")); },
         true, "E000: No se han podido abrir las tablas del cálculo: "},
        {"última hoja de Resultados", [] { prueba::danarUltimaHoja(ficheroBDTemporal(), QStringLiteral("Resultados")); },
         false, "E000: No se pudieron grabar los resultados: "},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        ASSERT_EQ(hogar.calcular(codigos).estado, 0);
        db::BaseDatos sesion;
        if (k.otraSesion) sesion.abrirSinVolcado(ficheroBDTemporal());
        k.danar();
        prueba::Ejecucion r = prueba::ejecutarVexcli({QStringLiteral("calcular"), datos, QStringLiteral("E000")});
        sesion.cerrar();
        EXPECT_EQ(r.estado, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(k.fallo))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(kAvisoRehecha)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("basta entonces con repetir la orden"))) << r.err.toStdString();
        r = prueba::ejecutarVexcli({QStringLiteral("calcular"), datos, QStringLiteral("E000")});
        EXPECT_EQ(r.estado, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("E000\tA_\t1\t20000.00\n"))) << r.out.toStdString();
        EXPECT_EQ(prueba::marcasDeUso(ficheroBDTemporal()), QStringList());
    }
}

// "vexcli listado" over a results database damaged in the first leaf page of
// its returns, where the first codes' returns stand: those codes cannot be
// calculated again and are left out, each named once; the walk over every
// stored return cannot pass the page, so each other code is read alone, and
// the listing of the codes it can read is written: the PDF lists each of
// them and none of those left out, the order ends with 1 for those, and no
// line says that the listing failed or that it listed nothing.
TEST(ResultadosTrasParada, ListadoSobreUnaHojaDanadaListaLosCodigosQueLee) {
    ASSERT_TRUE(QFile::exists(vexcli())) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;
    const QStringList codigos = empleadosNumerados(hogar, 60);
    ASSERT_EQ(hogar.calcular(codigos).estado, 0);
    prueba::danarPrimeraHoja(ficheroBDTemporal(), QStringLiteral("Resultados"));
    const QString pdf = hogar.datos() + QStringLiteral("listado.pdf");
    const prueba::Ejecucion r =
        prueba::ejecutarVexcli({QStringLiteral("listado"), hogar.datos(), QStringLiteral("--salida"), pdf});
    EXPECT_EQ(r.estado, 1) << r.err.toStdString();
    EXPECT_EQ(r.out, pdf + u'\n');
    ASSERT_TRUE(QFileInfo::exists(pdf)) << r.err.toStdString();
    const QStringList lineas = r.err.split(u'\n', Qt::SkipEmptyParts);
    QStringList fuera;
    for (const QString& c : codigos)
        if (std::any_of(lineas.begin(), lineas.end(), [&](const QString& l) {
                return l.startsWith(c + QStringLiteral(": queda fuera del listado"));
            }))
            fuera << c;
    EXPECT_FALSE(fuera.isEmpty()) << r.err.toStdString();
    EXPECT_LT(fuera.size(), codigos.size()) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("No se ha podido hacer el listado"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("No se ha hecho el listado"))) << r.err.toStdString();
    const QString texto = prueba::TextoPdf(pdf);
    if (texto.isEmpty()) GTEST_SKIP() << "pdftotext no disponible";
    for (const QString& c : codigos) EXPECT_EQ(texto.contains(c), !fuera.contains(c)) << c.toStdString();
}

// "vexcli listado" over a results database damaged in the page of its
// returns, or in the index of the annex lines while another session has it
// open (so that the run does not read it before use): every code's
// calculation meets the damage, and the message of the damage (one message
// whatever step met it) is said once, with one piece of advice, in the
// words of "vexcli calcular" (no longer "Resultados está defectuoso(a) o el
// formato de la base de datos es incorrecto."). A code not
// calculated is not listed (what is stored of it is not current): no PDF is
// written, and the last line says that nothing was listed and why (the
// returns could not be read, or no code was calculated); none of the 60
// codes is named as left out, which that line says of them all.
TEST(ResultadosTrasParada, ListadoDiceUnaVezElDano) {
    ASSERT_TRUE(QFile::exists(vexcli())) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba hogar;
    const QStringList codigos = empleadosNumerados(hogar, 60);
    const struct {
        const char* caso;
        const char* pagina;
        bool otraSesion;
        const char* ultima;  // line of the error output
    } casos[] = {
        {"tabla Resultados", "Resultados", false, "No se ha podido hacer el listado."},
        {"índice de OtrosResultados, con otra sesión abierta", "OtrosResultados|Principal|P", true,
         "No se ha hecho el listado: no se ha podido calcular ninguno de sus códigos."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        ASSERT_EQ(hogar.calcular(codigos).estado, 0);
        db::BaseDatos sesion;
        if (k.otraSesion) sesion.abrirSinVolcado(ficheroBDTemporal());
        prueba::danarTabla(ficheroBDTemporal(), QString::fromUtf8(k.pagina));
        const QString pdf = hogar.datos() + QStringLiteral("listado.pdf");
        const prueba::Ejecucion r =
            prueba::ejecutarVexcli({QStringLiteral("listado"), hogar.datos(), QStringLiteral("--salida"), pdf});
        sesion.cerrar();
        EXPECT_EQ(r.estado, 1) << r.err.toStdString();
        EXPECT_EQ(r.out, QString());
        EXPECT_FALSE(QFileInfo::exists(pdf));
        const QStringList lineas = r.err.split(u'\n', Qt::SkipEmptyParts);
        const auto contar = [&](const QRegularExpression& e) {
            return std::count_if(lineas.begin(), lineas.end(), [&](const QString& l) { return l.contains(e); });
        };
        EXPECT_EQ(contar(QRegularExpression(QStringLiteral("defectuos|dañad"))), 1) << r.err.toStdString();
        EXPECT_EQ(contar(QRegularExpression(QStringLiteral("Salga de esta aplicación|repetir la orden"))), 1)
            << r.err.toStdString();
        EXPECT_EQ(lineas.value(0), QStringLiteral("La base de datos temporal de resultados %1 está dañada: se rehará vacía "
                                                  "la próxima vez que se inicie el programa o se dé una orden de vexcli "
                                                  "sin otra sesión ni cálculo por lotes abiertos; basta entonces con "
                                                  "repetir la orden o volver a calcular los códigos.")
                                       .arg(ficheroBDTemporal()))
            << r.err.toStdString();
        for (const QString& c : codigos) EXPECT_FALSE(r.err.contains(c)) << c.toStdString() << ": " << r.err.toStdString();
        EXPECT_EQ(lineas.size(), 2) << r.err.toStdString();
        EXPECT_EQ(lineas.value(lineas.size() - 1), QString::fromUtf8(k.ultima));
    }
}

// A results database found damaged by "vexcli calcular" of 60 codes, with
// no mark of a stop (so nothing checked it when it was opened): an index one
// write older than its table (60 codes calculated, the file copied, E000
// and E001 calculated again, the index taken back from the copy), which
// gives up the two codes whose rows it misplaces; or the index's first page
// damaged while another session has the file open, which gives up every
// code. Each code given up is named once with what failed, in Spanish; the
// damage, with what to do, is said once, at the end, never in the database
// engine's own words; the exit status is 1. The others are calculated (box
// 1 of E002 is its salary, 20000 + 100 x 2).
TEST(ResultadosTrasParada, CalcularDiceUnaVezElDano) {
    ASSERT_TRUE(QFile::exists(vexcli())) << "falta " << vexcli().toStdString();
    const struct {
        const char* caso;
        bool indiceAtrasado;  // false: the index's page damaged, another session open
        int fallidos;         // the first codes given up
    } casos[] = {{"índice atrasado", true, 2}, {"índice dañado con otra sesión abierta", false, 60}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        prueba::HogarPrueba hogar;
        const QStringList codigos = empleadosNumerados(hogar, 60);
        const QString copia = hogar.datos() + QStringLiteral("copia.Mdb");
        ASSERT_EQ(hogar.calcular(codigos).estado, 0);
        db::BaseDatos sesion;
        if (k.indiceAtrasado) {
            ASSERT_TRUE(QFile::copy(ficheroBDTemporal(), copia));
            ASSERT_EQ(hogar.calcular({QStringLiteral("E000"), QStringLiteral("E001")}).estado, 0);
            prueba::indiceAnterior(ficheroBDTemporal(), copia, QStringLiteral("Resultados"));
        } else {
            sesion.abrirSinVolcado(ficheroBDTemporal());
            prueba::danarTabla(ficheroBDTemporal(), QStringLiteral("Resultados|Principal|P"));
        }
        const prueba::Ejecucion r = prueba::ejecutarVexcli(QStringList{QStringLiteral("calcular"), hogar.datos()} + codigos);
        sesion.cerrar();
        EXPECT_EQ(r.estado, 1) << r.err.toStdString();
        const QStringList lineas = r.err.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lineas.size(), k.fallidos + 1) << r.err.toStdString();
        for (int i = 0; i < k.fallidos; ++i) {
            EXPECT_TRUE(lineas[i].startsWith(codigos[i] + QStringLiteral(": "))) << lineas[i].toStdString();
            EXPECT_TRUE(lineas[i].endsWith(QStringLiteral(": la base de datos temporal de resultados está dañada.")))
                << lineas[i].toStdString();
        }
        EXPECT_TRUE(lineas.last().contains(kAvisoRehecha)) << lineas.last().toStdString();
        EXPECT_TRUE(lineas.last().contains(QStringLiteral("basta entonces con repetir la orden")));
        EXPECT_FALSE(r.err.contains(QStringLiteral("malformed")) || r.err.contains(QStringLiteral("database disk")))
            << r.err.toStdString();
        EXPECT_EQ(r.out.contains(QStringLiteral("E002\tA_\t1\t20200.00\n")), k.fallidos < 3) << r.out.toStdString();
    }
}

// The start-up without windows: data folder and templates, temporary
// database, backup, opening, reminder, command line, exit.
#include "app/full/Arranque.h"
#include "app/Instalacion.h"
#include "app/Opciones.h"
#include "platform/Programa.h"
#include "app/CarpetasPrograma.h"
#include "app/BasesPrograma.h"
#include "app/CopiaSeguridad.h"
#include "db/BaseDatos.h"
#include "db/FicherosBD.h"
#include "db/InspeccionBD.h"
#include "db/ReportarError.h"
#include "db/TablasVinculadas.h"
#include "datamodel/Plantillas.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"
#include "support/UsoSinVolcadoPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

using namespace vex;

namespace {

// The program folder with its templates: the build's when it has them (the
// test runs under CTest), else one made here from the schema.
QString carpetaProgramaPrueba() {
    static QTemporaryDir propia;
    static QString carpeta = [] {
        const QString build = qEnvironmentVariable("VEX_PROGRAMA");
        if (!build.isEmpty() && QFileInfo::exists(build + QStringLiteral("/2025/_VEX25.MDB")))
            return rutas::conBarra(build);
        QString error;
        plantillas::generarPlantillas(propia.filePath(QStringLiteral("2025")), nullptr, &error);
        return rutas::conBarra(propia.path());
    }();
    return carpeta;
}

class ArranqueTest : public ::testing::Test {
protected:
    void SetUp() override {
        viejoXdg_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", carpeta.ruta(QStringLiteral("xdg")).toUtf8());
        rutas::establecerCarpetaPrograma(carpetaProgramaPrueba());
    }
    void TearDown() override {
        CerrarTodasBDs();
        pantallas() = Pantallas();
        rutas::establecerCarpetaPrograma(QString());
        qputenv("XDG_DATA_HOME", viejoXdg_);
    }

    QString datosPorDefecto() const { return carpeta.ruta(QStringLiteral("xdg/qdv/Datos/")); }
    QString pathDatosIni() const {
        return LeerIni(QStringLiteral("General"), QStringLiteral("PathDatos"));
    }
    static int contribuyentes(const QString& fichero) {
        db::BaseDatos bd;
        bd.abrir(fichero, db::Modo::SoloLectura);
        return bd.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Contribuyentes\"")).toInt();
    }
    // A general database of last year holding one taxpayer.
    QString gen24En(const QString& datos) const {
        QDir().mkpath(datos);
        const QString f = datos + QStringLiteral("GEN24.MDB");
        QFile::copy(carpetaProgramaPrueba() + QStringLiteral("2025/_GEN25.MDB"), f);
        QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db::BaseDatos bd;
        bd.abrir(f);
        bd.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\") VALUES ('ANTIGUO')"));
        return f;
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados guion;
    QByteArray viejoXdg_;
};

TEST_F(ArranqueTest, PrimerArranqueCreaLaCarpetaDeDatosYAbreTodo) {
    Arranque a(QDate(2025, 3, 4));
    a.cargar();
    ASSERT_EQ(a.primeraActivacion(), Arranque::Fin::Seguir);
    const QString datos = datosPorDefecto();
    EXPECT_EQ(PathDatos(), datos);
    EXPECT_EQ(pathDatosIni(), datos);
    EXPECT_TRUE(QFileInfo::exists(datos + QStringLiteral("GEN25.MDB")));
    EXPECT_TRUE(QFileInfo::exists(datos + QStringLiteral("VEX25.MDB")));
    EXPECT_TRUE(BDGeneral().abierta());
    EXPECT_TRUE(BDAplicacion().abierta());
    EXPECT_TRUE(BDLegal().abierta());
    EXPECT_EQ(BDLegal().modo(), db::Modo::SoloLectura);
    EXPECT_TRUE(BDTemporal().abierta());
    EXPECT_TRUE(RsContribuyentes().abierto());
    EXPECT_TRUE(BDTemporal().existeTabla(QStringLiteral("Resultados")));
    EXPECT_TRUE(BDTemporal().existeTabla(QStringLiteral("OtrosResultados")));
    EXPECT_TRUE(BDTemporal().existeTabla(QStringLiteral("ResultadosDeclaraciones")));
    EXPECT_TRUE(a.traspasoHabilitado());
    EXPECT_TRUE(guion.mostrados.empty()) << guion.mostrados.front().texto.toStdString();
    // The first backup runs whatever the weekday.
    EXPECT_TRUE(QFileInfo::exists(datos + QStringLiteral("Seguridad/GEN25.MDB.Qdv")));

    // A second start opens the same folder and keeps what it holds.
    BDGeneral().ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\") VALUES ('UNO')"));
    Arranque::terminar();
    Arranque b(QDate(2025, 3, 5));
    b.cargar();
    ASSERT_EQ(b.primeraActivacion(), Arranque::Fin::Seguir);
    EXPECT_EQ(PathDatos(), datos);
    EXPECT_EQ(RsContribuyentes().numeroRegistros(), 1);
}

TEST_F(ArranqueTest, CarpetaDeDatosQueYaNoExisteVuelveALaPorDefecto) {
    GrabarIni(QStringLiteral("General"), QStringLiteral("PathDatos"), carpeta.ruta(QStringLiteral("borrada/")));
    Arranque a;
    ASSERT_EQ(a.primeraActivacion(), Arranque::Fin::Seguir);
    EXPECT_EQ(pathDatosIni(), datosPorDefecto());
    EXPECT_FALSE(QFileInfo::exists(carpeta.ruta(QStringLiteral("borrada"))));
}

TEST_F(ArranqueTest, GeneralDelAnoAnteriorSinMarcaYConMarca) {
    // Without the marker the register goes on from last year's file.
    const QString sinMarca = carpeta.ruta(QStringLiteral("sin/"));
    gen24En(sinMarca);
    EstablecerPathAplicacion(carpetaProgramaPrueba());
    ASSERT_TRUE(CrearPathDatos(sinMarca));
    EXPECT_EQ(contribuyentes(sinMarca + QStringLiteral("GEN25.MDB")), 1);
    EXPECT_TRUE(QFileInfo::exists(sinMarca + QStringLiteral("VEX25.MDB")));
    EXPECT_EQ(pathDatosIni(), sinMarca);

    // With the marker in the configuration folder it is the empty template.
    const QString conMarca = carpeta.ruta(QStringLiteral("con/"));
    gen24En(conMarca);
    carpeta.escribir(QStringLiteral("config/QDV2025.DLL"), QByteArray());
    ASSERT_TRUE(CrearPathDatos(conMarca));
    EXPECT_EQ(contribuyentes(conMarca + QStringLiteral("GEN25.MDB")), 0);
}

TEST_F(ArranqueTest, SinCarpetaDelEjercicioPideReinstalar) {
    EstablecerPathAplicacion(carpeta.ruta(QStringLiteral("vacia/")));
    EXPECT_FALSE(CrearPathDatos(carpeta.ruta(QStringLiteral("datos/"))));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith(QStringLiteral("Faltan algunos ficheros necesarios")));
    EXPECT_FALSE(QFileInfo::exists(carpeta.ruta(QStringLiteral("datos"))));
}

TEST_F(ArranqueTest, CarpetaDelProgramaSinEjercicioPreguntaYCancelarTermina) {
    rutas::establecerCarpetaPrograma(carpeta.ruta(QStringLiteral("sinprograma")));
    Arranque a;
    EXPECT_EQ(a.primeraActivacion(), Arranque::Fin::TerminarYa);
    EXPECT_TRUE(guion.mostrados.empty());  // cancelling ends without a message
    EXPECT_FALSE(BDTemporal().abierta());

    // A chosen folder is kept with its final "/" for the next start.
    guion.rutas.push_back(carpetaProgramaPrueba().chopped(1));
    Arranque b;
    ASSERT_EQ(b.primeraActivacion(), Arranque::Fin::Seguir);
    EXPECT_EQ(LeerIni(QStringLiteral("General"), QStringLiteral("PathAplicacion")), carpetaProgramaPrueba());
    EXPECT_EQ(PathAplicacion(), carpetaProgramaPrueba());
}

TEST_F(ArranqueTest, CarpetaDeConfiguracionQueEsUnEnlaceTermina) {
    // Settings are never taken from a folder that is a link to another place.
    const QString real = carpeta.ruta(QStringLiteral("configreal"));
    QDir().mkpath(real);
    QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString enlace = carpeta.ruta(QStringLiteral("configlink"));
    ASSERT_TRUE(QFile::link(real, enlace));
    qputenv("VEX_CONFIG", enlace.toUtf8());
    Arranque a;
    EXPECT_EQ(a.primeraActivacion(), Arranque::Fin::TerminarYa);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith(QStringLiteral("La carpeta de configuración ") + enlace))
        << guion.mostrados[0].texto.toStdString();
    EXPECT_FALSE(BDTemporal().abierta());
    EXPECT_TRUE(QDir(real).isEmpty());
}

TEST_F(ArranqueTest, TemporalDanadaSeRehaceVaciaSinPreguntar) {
    const QString temporal = carpeta.ruta(QStringLiteral("temp/QDVTemp25.Mdb"));
    carpeta.escribir(QStringLiteral("temp/QDVTemp25.Mdb"), QByteArray("esto no es una base de datos", 28).repeated(200));
    Arranque a;
    ASSERT_EQ(a.primeraActivacion(), Arranque::Fin::Seguir);
    EXPECT_TRUE(guion.mostrados.empty());
    EXPECT_TRUE(guion.informes.empty());
    EXPECT_EQ(BDTemporal().ruta(), temporal);
    EXPECT_TRUE(BDTemporal().existeTabla(QStringLiteral("Resultados")));
}

// Every start read the whole results database; now only one whose last use
// did not end cleanly does. A damaged page, as a machine stopped in the
// middle of a write may leave it, is found and the file made anew without a
// question when the stopped use left its mark; a program still using the
// file is no stop; and a file whose last use ended cleanly is not read whole
// (the damage planted here goes unseen).
TEST_F(ArranqueTest, TemporalSoloSeCompruebaEnteraSiSuUltimoUsoNoTerminoBien) {
    const QString temporal = carpeta.ruta(QStringLiteral("temp/QDVTemp25.Mdb"));
    enum class Antes { UsoInterrumpido, OtroProgramaLaUsa, UsoTerminado };
    const struct {
        Antes antes;
        bool rehecha;
    } casos[] = {{Antes::UsoInterrumpido, true}, {Antes::OtroProgramaLaUsa, false}, {Antes::UsoTerminado, false}};
    for (const auto& k : casos) {
        SCOPED_TRACE(static_cast<int>(k.antes));
        {   // A start and a clean exit that leave rows in the file.
            Arranque a;
            ASSERT_EQ(a.primeraActivacion(), Arranque::Fin::Seguir);
            BDTemporal().ejecutar(QStringLiteral("CREATE TABLE \"Prueba\" (\"Texto\" TEXT)"));
            for (int i = 0; i < 20; ++i)
                BDTemporal().ejecutar(QStringLiteral("INSERT INTO \"Prueba\" VALUES (?)"), {QString::number(i)});
            Arranque::terminar();
        }
        prueba::danarTabla(temporal, QStringLiteral("Prueba"));
        db::BaseDatos otra;
        if (k.antes == Antes::UsoInterrumpido) prueba::marcaDeUsoInterrumpido(temporal);
        if (k.antes == Antes::OtroProgramaLaUsa) otra.abrirSinVolcado(temporal);
        const QStringList suya = prueba::marcasDeUso(temporal);
        {
            Arranque a;
            ASSERT_EQ(a.primeraActivacion(), Arranque::Fin::Seguir);
            EXPECT_EQ(BDTemporal().existeTabla(QStringLiteral("Prueba")), !k.rehecha);
            EXPECT_TRUE(BDTemporal().existeTabla(QStringLiteral("Resultados")));
            Arranque::terminar();
        }
        EXPECT_TRUE(guion.mostrados.empty());
        EXPECT_TRUE(guion.informes.empty());
        // The other program's mark stays while it uses the file; this one's
        // went with its clean exit.
        EXPECT_EQ(prueba::marcasDeUso(temporal), k.antes == Antes::OtroProgramaLaUsa ? suya : QStringList());
        otra.cerrar();
        EXPECT_EQ(prueba::marcasDeUso(temporal), QStringList());
        QFile::remove(temporal);
    }
}

TEST_F(ArranqueTest, BaseDanadaOfreceOtraCarpetaYNoEsCerrarSinPregunta) {
    // Start once, then damage the application database.
    {
        Arranque a;
        ASSERT_EQ(a.primeraActivacion(), Arranque::Fin::Seguir);
        Arranque::terminar();
    }
    QFile f(datosPorDefecto() + QStringLiteral("VEX25.MDB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    f.close();
    GrabarIni(QStringLiteral("General"), QStringLiteral("CopiaSeguridadBD"), QStringLiteral("N"));

    // No to the question of another folder: the program closes.
    guion.respuestas = {Respuesta::Aceptar, Respuesta::No};
    Arranque b;
    EXPECT_EQ(b.primeraActivacion(), Arranque::Fin::Cerrar);
    ASSERT_GE(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados.back().texto,
              QStringLiteral("¿Desea seleccionar un nuevo directorio de datos para poder trabajar?"));
    CerrarTodasBDs();

    // Yes, and a new folder: it is prepared and opened.
    guion.mostrados.clear();
    guion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    const QString otra = carpeta.ruta(QStringLiteral("otra"));
    guion.rutas = {otra};
    Arranque c;
    ASSERT_EQ(c.primeraActivacion(), Arranque::Fin::Seguir);
    EXPECT_EQ(PathDatos(), otra + QLatin1Char('/'));
    EXPECT_EQ(pathDatosIni(), otra + QLatin1Char('/'));
    EXPECT_TRUE(BDAplicacion().abierta());
}

// A folder where the application database goes: preparing the data folder
// names it and says to delete it (the error report of CrearPathDatos%()),
// and the start ends there, as a folder that cannot be prepared ends it;
// nothing sends the adviser to «vexcli init», and nothing of the folder is
// written or copied.
TEST_F(ArranqueTest, CarpetaEnLugarDeUnaBaseDeDatosSeNombraYTermina) {
    const QString datos = datosPorDefecto();
    ASSERT_TRUE(QDir().mkpath(datos + QStringLiteral("VEX25.MDB")));
    Arranque a;
    EXPECT_EQ(a.primeraActivacion(), Arranque::Fin::TerminarYa);
    ASSERT_EQ(guion.informes.size(), 1u);
    const DatosInformeError d = LeerMensajeInformeError(guion.informes[0].texto);
    EXPECT_EQ(d.rutina, QStringLiteral("CrearPathDatos%()"));
    EXPECT_TRUE(d.descripcion.contains(QStringLiteral("Donde va la base de datos VEX25.MDB hay un directorio y no un "
                                                      "fichero normal: ") +
                                       datos + QStringLiteral("VEX25.MDB. El programa no lo abre: bórrelo y vuelva a "
                                                              "intentarlo.")))
        << d.descripcion.toStdString();
    for (const auto& m : guion.mostrados) EXPECT_FALSE(m.texto.contains(QStringLiteral("vexcli init"))) << m.texto.toStdString();
    EXPECT_FALSE(guion.informes[0].texto.contains(QStringLiteral("vexcli init")));
    EXPECT_EQ(QDir(datos).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("VEX25.MDB")});
    EXPECT_FALSE(BDGeneral().abierta());
}

// A FIFO where the general database keeps its journal, on a start whose
// weekly copy is due (no "Seguridad/" yet: the copy runs whatever the
// weekday): the opening refuses it, naming it, before anything is copied,
// so "Seguridad/" stays empty and the copy, marker included, waits for a
// start that opens the databases.
TEST_F(ArranqueTest, DiarioEspecialSeRechazaAntesDeLaCopiaSemanal) {
    {
        Arranque a;
        ASSERT_EQ(a.primeraActivacion(), Arranque::Fin::Seguir);
        Arranque::terminar();
    }
    const QString datos = datosPorDefecto();
    const QString seguridad = datos + QStringLiteral("Seguridad");
    ASSERT_TRUE(QDir(seguridad).removeRecursively());
    const QString diario = datos + QStringLiteral("GEN25.MDB-journal");
    ASSERT_EQ(::mkfifo(QFile::encodeName(diario).constData(), 0600), 0);
    guion.respuestas = {Respuesta::No};  // "¿Desea seleccionar un nuevo directorio de datos ...?"
    Arranque b;
    EXPECT_EQ(b.primeraActivacion(), Arranque::Fin::Cerrar);
    ASSERT_EQ(guion.informes.size(), 1u);
    EXPECT_TRUE(guion.informes[0].texto.contains(QStringLiteral(" hay una tubería con nombre (FIFO) y no un fichero "
                                                                "normal: ") + diario))
        << guion.informes[0].texto.toStdString();
    EXPECT_TRUE(QDir(seguridad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    CerrarTodasBDs();

    // Once it is deleted, the next start makes the copy.
    ASSERT_TRUE(QFile::remove(diario));
    Arranque c;
    ASSERT_EQ(c.primeraActivacion(), Arranque::Fin::Seguir);
    EXPECT_TRUE(QFileInfo::exists(seguridad + QStringLiteral("/GEN25.MDB.Qdv")));
    EXPECT_TRUE(QFileInfo::exists(seguridad + QStringLiteral("/VEX25.MDB.Qdv")));
}

TEST_F(ArranqueTest, BaseDanadaConVentanaDeReparacion) {
    {
        Arranque a;
        ASSERT_EQ(a.primeraActivacion(), Arranque::Fin::Seguir);
        Arranque::terminar();
    }
    const QString vex = datosPorDefecto() + QStringLiteral("VEX25.MDB");
    QFile::remove(vex);
    carpeta.escribir(QStringLiteral("xdg/qdv/Datos/VEX25.MDB"), QByteArray(4096, 'x'));
    int reparaciones = 0;
    pantallas().repararBD = [&] {
        // The databases are closed while the repair runs.
        EXPECT_FALSE(BDGeneral().abierta());
        ++reparaciones;
        QFile::remove(vex);
        return QFile::copy(carpetaProgramaPrueba() + QStringLiteral("2025/_VEX25.MDB"), vex);
    };
    // The damage advice, then Yes to the repair question.
    guion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    Arranque b;
    ASSERT_EQ(b.primeraActivacion(), Arranque::Fin::Seguir);
    EXPECT_EQ(reparaciones, 1);
    EXPECT_TRUE(BDAplicacion().abierta());
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[1].texto, QStringLiteral("Se ha detectado que alguna tabla o base de datos está "
                                                       "defectuosa, ¿desea repararla ahora?"));
}

TEST_F(ArranqueTest, SalirCierraTodasLasBases) {
    Arranque a;
    ASSERT_EQ(a.primeraActivacion(), Arranque::Fin::Seguir);
    GrabarIni(QStringLiteral("Actualizaciones"), QStringLiteral("EjecutarEXE"), QStringLiteral("algo"));
    Arranque::terminar();
    EXPECT_FALSE(BDGeneral().abierta());
    EXPECT_FALSE(BDTemporal().abierta());
    EXPECT_EQ(LeerIni(QStringLiteral("Actualizaciones"), QStringLiteral("EjecutarEXE"), QStringLiteral("?")), QString());
    // Nothing stays locked: every file can be opened exclusively and written.
    for (const QString& f : {datosPorDefecto() + QStringLiteral("GEN25.MDB"),
                             datosPorDefecto() + QStringLiteral("VEX25.MDB"),
                             carpeta.ruta(QStringLiteral("temp/QDVTemp25.Mdb"))}) {
        db::BaseDatos bd;
        ASSERT_NO_THROW(bd.abrir(f, db::Modo::Exclusiva)) << f.toStdString();
        EXPECT_NO_THROW(bd.ejecutar(QStringLiteral("CREATE TABLE \"Prueba\" (\"X\" LONG)")));
    }
}

TEST_F(ArranqueTest, AvisoDeVersion) {
    // The reminder's own edge cases, one start after another.
    struct Caso {
        QDate hoy;
        bool aviso;
        const char* fechaGuardada;
    } casos[] = {
        {QDate(2025, 5, 10), false, ""},           // 0 days since the start date
        {QDate(2025, 5, 12), true, "12-05-2025"},  // 2 days: shown and stored
        {QDate(2025, 5, 13), false, "12-05-2025"}, // 1 day since the last notice
        {QDate(2025, 6, 20), false, "12-05-2025"}, // after the end date
    };
    for (const Caso& c : casos) {
        Arranque a(c.hoy);
        a.cargar();
        EXPECT_EQ(a.avisoVersion(), c.aviso) << c.hoy.toString().toStdString();
        EXPECT_EQ(LeerIni(QStringLiteral("General"), QStringLiteral("FechaUltimaVEX")), QLatin1String(c.fechaGuardada));
    }
    // Both ends inclusive.
    GrabarIni(QStringLiteral("General"), QStringLiteral("FechaUltimaVEX"), QStringLiteral("01-06-2025"));
    EXPECT_TRUE(AvisoVersionPendiente(QStringLiteral("10-05-2025"), QStringLiteral("19-06-2025"), 2, QDate(2025, 6, 19)));
    EXPECT_FALSE(EpocaFestiva(QDate(2025, 12, 16)));
    EXPECT_TRUE(EpocaFestiva(QDate(2025, 12, 17)));
    EXPECT_TRUE(EpocaFestiva(QDate(2026, 1, 5)));
    EXPECT_FALSE(EpocaFestiva(QDate(2026, 1, 6)));
}

TEST_F(ArranqueTest, LineaDeComandos) {
    std::vector<int> abiertas;
    pantallas().entradaDatos = [&](int n) { abiertas.push_back(n); };
    struct Caso {
        const char* linea;
        int pantalla;  // -2: nothing opened
    } casos[] = {{"ED99", 99}, {"ED5", 5}, {"ED 13", 13}, {"ED0", 0}, {"EDxy", -2},
                 {"ED", -2},   {"ED14", -2}, {"ED-1", -2}, {"E5", -2},  {"", -2}};
    for (const Caso& c : casos) {
        abiertas.clear();
        ProcesarLineaComandos(QString::fromLatin1(c.linea));
        if (c.pantalla == -2)
            EXPECT_TRUE(abiertas.empty()) << c.linea;
        else
            EXPECT_EQ(abiertas, std::vector<int>{c.pantalla}) << c.linea;
    }
    // Without the taxpayer screen nothing happens.
    pantallas().entradaDatos = nullptr;
    EXPECT_TRUE(ProcesarLineaComandos(QStringLiteral("ED5")));
    EXPECT_TRUE(guion.mostrados.empty());
}

// --- weekly backup ---------------------------------------------------------

class CopiaSeguridadTest : public ArranqueTest {
protected:
    void SetUp() override {
        ArranqueTest::SetUp();
        datos = carpeta.ruta(QStringLiteral("datos/"));
        EstablecerPathAplicacion(carpetaProgramaPrueba());
        ASSERT_TRUE(CrearPathDatos(datos));
    }
    QString copia(const char* nombre) const { return datos + QStringLiteral("Seguridad/") + QLatin1String(nombre); }
    QString datos;
};

TEST_F(CopiaSeguridadTest, DosArranquesElMismoLunesCopianUnaVez) {
    const QDate lunes(2025, 5, 12);
    ASSERT_EQ(lunes.dayOfWeek(), 1);
    EXPECT_EQ(CopiaSeguridadBD(datos, lunes), 2);
    EXPECT_TRUE(QFileInfo::exists(copia("GEN25.MDB.Qdv")));
    EXPECT_TRUE(QFileInfo::exists(copia("VEX25.MDB.Qdv")));
    EXPECT_TRUE(QFileInfo::exists(copia("Seguridad.Qdv")));
    EXPECT_EQ(CopiaSeguridadBD(datos, lunes), 0);
    // Tuesday waits for a Monday; the next Monday copies again.
    EXPECT_EQ(CopiaSeguridadBD(datos, lunes.addDays(1)), 0);
    EXPECT_EQ(CopiaSeguridadBD(datos, lunes.addDays(7)), 2);
}

TEST_F(CopiaSeguridadTest, LaCopiaEsLaBaseDeEseMomento) {
    const QDate lunes(2025, 5, 12);
    CopiaSeguridadBD(datos, lunes);
    {
        // A copy of a database held open by another user is still whole.
        db::BaseDatos otro;
        otro.abrir(datos + QStringLiteral("GEN25.MDB"));
        otro.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\") VALUES ('NUEVO')"));
        EXPECT_EQ(CopiaSeguridadBD(datos, lunes.addDays(7)), 2);
    }
    EXPECT_EQ(contribuyentes(copia("GEN25.MDB.Qdv")), 1);
}

TEST_F(CopiaSeguridadTest, MarcaBorradaCopiaCualquierDia) {
    const QDate martes(2025, 5, 13);
    QDir().mkpath(datos + QStringLiteral("Seguridad"));
    EXPECT_EQ(CopiaSeguridadBD(datos, martes), 2);
    EXPECT_EQ(CopiaSeguridadBD(datos, martes.addDays(6)), 2);  // the Monday after
}

TEST_F(CopiaSeguridadTest, NMinusculaLaDesactiva) {
    GrabarIni(QStringLiteral("General"), QStringLiteral("CopiaSeguridadBD"), QStringLiteral("n"));
    EXPECT_EQ(CopiaSeguridadBD(datos, QDate(2025, 5, 12)), 0);
    EXPECT_FALSE(QFileInfo::exists(datos + QStringLiteral("Seguridad")));
}

TEST_F(CopiaSeguridadTest, OtrasAplicacionesSoloSiEstan) {
    QFile::copy(datos + QStringLiteral("GEN25.MDB"), datos + QStringLiteral("abc25.mdb"));
    EXPECT_EQ(CopiaSeguridadBD(datos, QDate(2025, 5, 12), {QStringLiteral("ABC"), QStringLiteral("XYZ"),
                                                           QStringLiteral("../fuera")}),
              3);
    EXPECT_TRUE(QFileInfo::exists(copia("abc25.mdb.Qdv")));
}

TEST_F(CopiaSeguridadTest, FicheroQueNoEsBaseNoSeCopia) {
    QFile::remove(datos + QStringLiteral("VEX25.MDB"));
    carpeta.escribir(QStringLiteral("datos/VEX25.MDB"), QByteArray(4096, 'x'));
    EXPECT_EQ(CopiaSeguridadBD(datos, QDate(2025, 5, 12)), 1);
    EXPECT_FALSE(QFileInfo::exists(copia("VEX25.MDB.Qdv")));
}

// --- schema and file inspection on the program's databases ------------------

TEST_F(ArranqueTest, InspeccionDeEsquemaYFicheros) {
    EstablecerPathAplicacion(carpetaProgramaPrueba());
    const QString datos = carpeta.ruta(QStringLiteral("d/"));
    ASSERT_TRUE(CrearPathDatos(datos));
    ASSERT_EQ(AbrirBDs(), BDsAbiertas);
    EXPECT_TRUE(ExisteTabla(BDGeneral(), QStringLiteral("contribuyentes")));
    EXPECT_FALSE(ExisteTabla(BDGeneral(), QStringLiteral("NoExiste")));
    EXPECT_TRUE(ExisteCampo(BDAplicacion(), QStringLiteral("Autonomicas12"), QStringLiteral("cccotizacionmadrid")));
    EXPECT_FALSE(ExisteCampo(BDAplicacion(), QStringLiteral("Autonomicas12"), QStringLiteral("Nada")));
    EXPECT_EQ(PosicionCampo(BDGeneral(), QStringLiteral("Contribuyentes"), QStringLiteral("codigo")), 0);
    EXPECT_GE(PosicionIndice(BDGeneral(), QStringLiteral("Contribuyentes"), QStringLiteral("principal")), 0);
    EXPECT_EQ(PosicionTabla(BDGeneral(), QStringLiteral("Nada")), -1);
    EXPECT_TRUE(BDAccesible(datos + QStringLiteral("GEN25.MDB")));
    EXPECT_FALSE(BDAccesible(datos + QStringLiteral("NOHAY.MDB")));
    EXPECT_EQ(FicheroEnUso(datos + QStringLiteral("NOHAY.MDB")), 0);
    EXPECT_EQ(FicheroEnUso(datos + QStringLiteral("GEN25.MDB")), 0);
    CerrarBDs();
    EXPECT_FALSE(BDGeneral().abierta());
    EXPECT_FALSE(RsContribuyentes().abierto());
}

// The results database outlives the data folder: after a change of folder
// its taxpayers link to the folder opened then, not to the one closed.
TEST_F(ArranqueTest, VinculoDeContribuyentesSigueALaCarpeta) {
    EstablecerPathAplicacion(carpetaProgramaPrueba());
    ASSERT_TRUE(AbrirBDTemp(carpeta.ruta(QStringLiteral("QDVTemp25.Mdb")), BDTemporal()));
    const auto abrirCarpeta = [&](const QString& nombre, const QString& codigo) {
        const QString datos = carpeta.ruta(nombre);
        EXPECT_TRUE(CrearPathDatos(datos));
        EXPECT_EQ(AbrirBDs(), BDsAbiertas);
        BDGeneral().ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\") VALUES (?)"), {codigo});
        const QString gen = datos + QStringLiteral("GEN25.MDB");
        if (!FicheroAtachado(QStringLiteral("Contribuyentes"), gen, BDTemporal())) {
            EXPECT_TRUE(AtacharFichero(QStringLiteral("Contribuyentes"), {}, gen, BDTemporal()));
        }
        return BDTemporal().valorEscalar(QStringLiteral("SELECT \"Codigo\" FROM \"Contribuyentes\"")).toString();
    };
    EXPECT_EQ(abrirCarpeta(QStringLiteral("uno/"), QStringLiteral("PRIMERO")), QStringLiteral("PRIMERO"));
    CerrarBDs();
    EXPECT_EQ(abrirCarpeta(QStringLiteral("dos/"), QStringLiteral("SEGUNDO")), QStringLiteral("SEGUNDO"));
}

// The desktop program on a machine without a graphical session (no X nor
// Wayland display, no platform chosen), or given a display that does not
// answer (a closed X forwarding, a stale variable), does not abort with the
// toolkit's message: it says on its error output what it needs, which
// display it could not open, and how to reach it, and exits 1.
TEST(ArranqueSinPantalla, Vex2025DiceQueNecesitaUnaSesionGraficaYSale1) {
    prueba::CarpetaPrueba carpeta;
    // A display number no X server of this machine serves (nor listens to on
    // its port 6000 + n: nothing there in the tests' machines).
    int libre = 990;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(libre))) ++libre;
    const QString local = QStringLiteral(":%1").arg(libre), porRed = QStringLiteral("localhost:%1").arg(libre);
    const struct {
        QString display;  // "" none
        QString dice;
    } casos[] = {
        {QString(), QStringLiteral("pero esta no tiene pantalla (no hay DISPLAY ni WAYLAND_DISPLAY).")},
        {local, QStringLiteral("pero no ha podido abrir la pantalla que se le da (DISPLAY=%1): no responde o no "
                               "admite la conexión.").arg(local)},
        {porRed, QStringLiteral("pero no ha podido abrir la pantalla que se le da (DISPLAY=%1): no responde o no "
                                "admite la conexión.").arg(porRed)},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.display.toStdString());
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) entorno.remove(QString::fromLatin1(v));
        if (!k.display.isEmpty()) entorno.insert(QStringLiteral("DISPLAY"), k.display);
        // Had it started, it would have used none of the user's own.
        entorno.insert(QStringLiteral("VEX_CONFIG"), carpeta.ruta(QStringLiteral("config")));
        entorno.insert(QStringLiteral("VEX_TEMP"), carpeta.ruta(QStringLiteral("temp")));
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.start(qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vex2025"), QStringList{});
        ASSERT_TRUE(p.waitForStarted());
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            FAIL() << "vex2025 sin pantalla no termina";
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(err.startsWith(QStringLiteral("vex2025 es el programa de ventanas y necesita una sesión gráfica, ") +
                                   k.dice + u'\n'))
            << err.toStdString();
        for (const char* parte : {"sesión de escritorio", "ssh -X", "vexcli"})
            EXPECT_TRUE(err.contains(QString::fromUtf8(parte))) << parte << "\n" << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("Reinstalling"))) << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("qt.qpa"))) << err.toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    }
}

// The socket on which the desktop program listens while it runs, in the
// temporary folder (platform/network/Activacion.h).
QStringList socketsDeVentana() {
    return QDir(rutas::carpetaTemporal()).entryList({QStringLiteral("ventana-*")}, QDir::System | QDir::Hidden);
}

// vex2025 started offscreen with its default data folder in `carpeta`.
void arrancarVex2025(QProcess& p, const prueba::CarpetaPrueba& carpeta) {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), carpeta.ruta(QStringLiteral("datos")));
    p.setProcessEnvironment(entorno);
    p.start(qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vex2025"), QStringList{});
}

// Waits (a minute at most) while `p` runs and `falta` holds.
void esperarMientras(QProcess& p, const std::function<bool()>& falta) {
    for (int i = 0; i < 600 && falta() && p.state() == QProcess::Running; ++i) p.waitForFinished(100);
}

// Sends `senal` to `p`; false when it does not end within a minute (it is
// killed then).
bool terminarConSenal(QProcess& p, int senal) {
    ::kill(static_cast<pid_t>(p.processId()), senal);
    if (p.waitForFinished(60000)) return true;
    p.kill();
    p.waitForFinished();
    return false;
}

}  // namespace

// The desktop program started on a data folder and ended from outside, as
// the end of the user's session ends it (SIGTERM, or SIGHUP when the
// terminal or the session goes) or a Ctrl+C in the terminal that started it
// (SIGINT): it ends as «Salir» does, with exit status 0
// and no use mark of the results database left, so that the next start has
// no unclean stop to check the whole file for, nor the socket on which it
// listened.
TEST(ArranqueConSenal, FinDeSesionNoDejaLaMarcaDeUso) {
    const QString programa = qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vex2025");
    ASSERT_TRUE(QFileInfo(programa).isExecutable()) << "falta " << programa.toStdString();
    for (const int senal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(senal);
        prueba::CarpetaPrueba carpeta;
        const QString temporal = rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb");
        QProcess p;
        arrancarVex2025(p, carpeta);
        ASSERT_TRUE(p.waitForStarted());
        // Its mark says the results database is open (a minute at most).
        esperarMientras(p, [&] { return prueba::marcasDeUso(temporal).isEmpty(); });
        ASSERT_EQ(prueba::marcasDeUso(temporal).size(), 1) << p.readAllStandardError().toStdString();
        EXPECT_EQ(socketsDeVentana().size(), 1);
        if (!terminarConSenal(p, senal)) FAIL() << "vex2025 no termina";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(prueba::marcasDeUso(temporal), QStringList());
        EXPECT_FALSE(QFileInfo::exists(rutas::carpetaTemporal() + QStringLiteral("Error.Txt")));
        EXPECT_EQ(socketsDeVentana(), QStringList());
    }
}

// The desktop program started on a data folder whose general database keeps
// a FIFO where its journal goes, its weekly copy due (no "Seguridad/" yet):
// it refuses the file (the error report, in its window, waits for the user)
// before it copies anything, and ended there by the end of the session it
// leaves neither the socket on which it listened nor the FIFO changed.
TEST(ArranqueConSenal, RechazoDeUnDiarioNoCopiaNadaNiDejaElSocket) {
    prueba::CarpetaPrueba carpeta;
    const QString datos = carpeta.ruta(QStringLiteral("datos/qdv/Datos/"));
    QString error;
    ASSERT_TRUE(plantillas::copiarPlantillas(datos, carpetaProgramaPrueba() + QStringLiteral("2025/"), nullptr, &error))
        << error.toStdString();
    const QString diario = datos + QStringLiteral("GEN25.MDB-journal");
    ASSERT_EQ(::mkfifo(QFile::encodeName(diario).constData(), 0600), 0);
    const QString informe = rutas::carpetaTemporal() + QStringLiteral("Error.Txt");
    QProcess p;
    arrancarVex2025(p, carpeta);
    ASSERT_TRUE(p.waitForStarted());
    esperarMientras(p, [&] { return !QFileInfo::exists(informe); });
    ASSERT_TRUE(QFileInfo::exists(informe)) << p.readAllStandardError().toStdString();
    QFile f(informe);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral(" hay una tubería con nombre (FIFO) y no un "
                                                                       "fichero normal: ") + diario));
    EXPECT_TRUE(QDir(datos + QStringLiteral("Seguridad")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(socketsDeVentana().size(), 1);
    if (!terminarConSenal(p, SIGTERM)) FAIL() << "vex2025 no termina";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(socketsDeVentana(), QStringList());
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(diario).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

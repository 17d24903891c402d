/*
 * Checks what the user is shown and what the caller gets back when a database step fails. Each
 * test provokes or makes up an error, passes it to ReportarError or conReintento, and compares the
 * number returned with what MensajesGuionizados recorded. That object supplies the scripted
 * answers and must exist before the error is reported. Locks and damaged files end in a message,
 * other errors in a report window plus Error.Txt, whose text is also read back into its fields.
 */
#include "db/ReportarError.h"

#include "db/BaseDatos.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"
#include "support/UsoSinVolcadoPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vex;
using vex::prueba::CarpetaPrueba;

namespace vex::db {

namespace {

// A database whose table is held by a second connection's write lock, so
// that a write through `bd` meets a real lock.
struct BaseBloqueada {
    // The table has to be there before the second connection begins its exclusive transaction,
    // because from then on no write through `bd` can get in. The lock lasts until `otra` ends that
    // transaction.
    explicit BaseBloqueada(const CarpetaPrueba& dir) {
        const QString ruta = dir.ruta("GEN25.MDB");
        bd.crear(ruta);
        bd.crearTabla("Contribuyentes", {{"Contador", "COUNTER", 0, false, ""}, {"Codigo", "TEXT", 9, true, ""}});
        otra.abrir(ruta);
        otra.ejecutar("BEGIN EXCLUSIVE");
    }
    void escribir() { bd.ejecutar("INSERT INTO \"Contribuyentes\" (\"Codigo\") VALUES ('A')"); }
    // Makes one write and hands back the error it met. If the write goes through, the result has
    // class Otro, so a caller asserting Bloqueo stops there instead of going on without a lock.
    ErrorBD error() {
        try {
            escribir();
        } catch (const ErrorBD& e) {
            return e;
        }
        return ErrorBD(ErrorBD::Clase::Otro, 0, "sin error");
    }
    // Members are destroyed in reverse order, so `otra`, which holds the lock, goes before `bd`.
    BaseDatos bd, otra;
};

// Runs a step and returns the ErrorBD it throws as a value, so it can be examined once the step's
// own objects are gone. Without an error the result carries code -1 and "sin error"; exceptions of
// other types pass through.
ErrorBD errorDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErrorBD& e) {
        return e;
    }
    return ErrorBD(ErrorBD::Clase::Otro, -1, "sin error");
}

}  // namespace

TEST(ReportarError, BloqueoPreguntaReintentarOCancelar) {
    CarpetaPrueba dir;
    BaseBloqueada b(dir);
    // The error is caught once and reported several times below: ReportarError only asks and
    // answers, and repeating the write is left to the caller.
    const ErrorBD e = b.error();
    ASSERT_EQ(e.clase(), ErrorBD::Clase::Bloqueo);

    MensajesGuionizados guion;
    // Answers are used up in order, one for each question: Retry makes the first report return 99,
    // Cancel makes the second return 1.
    guion.respuestas = {Respuesta::Reintentar, Respuesta::Cancelar};
    EXPECT_EQ(ReportarError("Rutinas Generales", "AbrirBDs%()", "Contribuyentes", e), 99);
    EXPECT_EQ(ReportarError("Rutinas Generales", "AbrirBDs%()", "Contribuyentes", e), 1);
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[0].texto, "Contribuyentes bloqueado(a) en estos momentos.");
    EXPECT_EQ(guion.mostrados[0].titulo, "Información");
    EXPECT_EQ(guion.mostrados[0].botones, Botones::ReintentarCancelar);
    EXPECT_EQ(guion.mostrados[0].icono, Icono::Pregunta);
    // A blank detail reads "Fichero".
    guion.respuestas = {Respuesta::Cancelar};
    EXPECT_EQ(ReportarError("Rutinas Generales", "AbrirBDs%()", "  ", e), 1);
    EXPECT_EQ(guion.mostrados.back().texto, "Fichero bloqueado(a) en estos momentos.");
    // A lock is settled by the question alone and never reaches the report window.
    EXPECT_TRUE(guion.informes.empty());
}

TEST(ReportarError, ConReintentoRepiteElPasoTrasReintentar) {
    CarpetaPrueba dir;
    BaseBloqueada b(dir);
    MensajesGuionizados guion;
    guion.respuestas = {Respuesta::Reintentar};
    int intentos = 0;
    // Starts at a number that is neither 99 nor 1, so the checks below prove that conReintento
    // wrote the answer.
    int respuesta = 7;
    EXPECT_TRUE(conReintento("Rutinas Generales", "GrabarCodigo()", "Contribuyentes", [&] {
        // The first pass meets the lock and the scripted Retry leads to a second one. There the
        // lock is released before writing, so the step succeeds with `intentos` at 2.
        if (++intentos == 2) b.otra.deshacerTransaccion();  // the other user lets go
        b.escribir();
    }, &respuesta));
    EXPECT_EQ(intentos, 2);
    EXPECT_EQ(respuesta, 99);
    // One row, not two: the attempt that met the lock left nothing behind.
    EXPECT_EQ(b.bd.valorEscalar("SELECT count(*) FROM \"Contribuyentes\"").toLongLong(), 1);

    // Cancel gives up at once.
    b.otra.ejecutar("BEGIN EXCLUSIVE");
    guion.respuestas = {Respuesta::Cancelar};
    intentos = 0;
    EXPECT_FALSE(conReintento("M", "P()", "Contribuyentes", [&] { ++intentos; b.escribir(); }, &respuesta));
    EXPECT_EQ(intentos, 1);
    EXPECT_EQ(respuesta, 1);

    // A lock that never clears does not loop for ever.
    guion.respuestas.assign(1000, Respuesta::Reintentar);
    // The step throws the lock error itself, so no real lock is involved. With 1000 Retry answers
    // ready and fewer than 100 attempts allowed, the loop must end by its own limit and not
    // because the script ran out. It then answers 1, as after Cancel.
    intentos = 0;
    EXPECT_FALSE(conReintento("M", "P()", "", [&] {
        ++intentos;
        throw ErrorBD(ErrorBD::Clase::Bloqueo, 5, "database is locked");
    }, &respuesta));
    EXPECT_LT(intentos, 100);
    EXPECT_EQ(respuesta, 1);
}

TEST(ReportarError, BaseDanadaAconsejaRepararYResponde2) {
    CarpetaPrueba dir;
    // A block of one repeated byte has no valid database header, so the file is refused as damaged
    // and not taken for an empty database.
    const QString basura = dir.escribir("GEN25.MDB", QByteArray(4096, '\x33'));
    const ErrorBD e = errorDe([&] { BaseDatos bd; bd.abrir(basura); });
    ASSERT_EQ(e.clase(), ErrorBD::Clase::Danada);
    MensajesGuionizados guion;
    // The detail is a null string here, and the message still begins with "Fichero", as it does
    // for a blank one.
    EXPECT_EQ(ReportarError("Rutinas Generales", "AbrirBDs%()", QString(), e), 2);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith(
        "Fichero está defectuoso(a) o el formato de la base de datos es incorrecto."));
    EXPECT_TRUE(guion.mostrados[0].texto.endsWith("Si el problema persiste anote este error y contacte con QDV."));
    // The advice is what can be done on this system: restore the weekly copy.
    EXPECT_TRUE(guion.mostrados[0].texto.contains("copia semanal"));
    EXPECT_FALSE(guion.mostrados[0].texto.contains("CuraBD"));
    EXPECT_EQ(guion.mostrados[0].icono, Icono::Informacion);
    EXPECT_EQ(guion.mostrados[0].titulo, "Información");
    EXPECT_TRUE(guion.informes.empty());
}

// The scratch results, met damaged in use, are made anew by the next start:
// the advice is to start again, not to restore a copy there is none of.
TEST(ReportarError, TemporalDanadaSeRehaceAlIniciar) {
    CarpetaPrueba dir;
    const QString ruta = dir.ruta("QDVTemp25.Mdb");
    BaseDatos bd;
    bd.abrirSinVolcado(ruta);
    bd.crearTabla("Resultados", {{"Contador", "COUNTER", 0, false, ""}, {"ClaveRenta", "TEXT", 9, true, ""}});
    for (int i = 0; i < 50; ++i) bd.ejecutar("INSERT INTO \"Resultados\" (\"ClaveRenta\") VALUES (?)", {i});
    // Closed before the file is damaged, so that the connection opened afterwards reads the
    // damaged content from disk and not pages it had kept.
    bd.cerrar();
    prueba::danarTabla(ruta, "Resultados");
    bd.abrirSinVolcado(ruta);
    // Opening has to succeed, since it stands outside errorDe; the damage is met in use. Finding
    // the maximum of a column without an index reads the whole table, so the damaged part is
    // reached.
    const ErrorBD e = errorDe([&] { bd.valorEscalar("SELECT max(\"ClaveRenta\") FROM \"Resultados\""); });
    ASSERT_EQ(e.clase(), ErrorBD::Clase::Danada);
    MensajesGuionizados guion;
    // The detail passed is the table's name, yet the message expected below gives the file's full
    // path.
    EXPECT_EQ(ReportarError("Cálculo", "CalcularCodigos()", "Resultados", e), 2);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    // In the words of "vexcli calcular", the file named by its path.
    EXPECT_EQ(guion.mostrados[0].texto,
              "La base de datos temporal de resultados " + ruta +
                  " está dañada: se rehará vacía la próxima vez que se inicie el programa o se dé una orden de vexcli "
                  "sin otra sesión ni cálculo por lotes abiertos; basta entonces con repetir la orden o volver a "
                  "calcular los códigos.");
    EXPECT_TRUE(guion.informes.empty());
}

TEST(ReportarError, OtroErrorVaALaVentanaYAlFichero) {
    CarpetaPrueba dir;
    ASSERT_TRUE(GrabarIni("Instalacion", "NombreCliente", "Asesoría Pérez"));
    BaseDatos bd;
    bd.crear(dir.ruta("VEX25.MDB"));
    const ErrorBD e = errorDe([&] { bd.ejecutar("SELECT * FROM \"NoExiste\""); });
    ASSERT_EQ(e.clase(), ErrorBD::Clase::Otro);

    MensajesGuionizados guion;
    EXPECT_EQ(ReportarError("Trabajo", "Form_Activate()", "VEX25.MDB", e), 0);
    ASSERT_EQ(guion.informes.size(), 1u);
    EXPECT_TRUE(guion.mostrados.empty());
    const QString texto = guion.informes[0].texto;
    const QStringList l = texto.split("\r\n");
    const QStringList esperado = {
        "Se ha detectado algún problema en:", "",
        "Aplicación ...  VEX25 - Versión 1.02",
        "Pantalla .....  Trabajo",
        "Rutina .......  Form_Activate()", "", "",
        "Nº Error .....  " + QString::number(e.codigo()), "",
        "Fichero: VEX25.MDB",
        e.mensaje(), "",
        "Comentario: ", ""};
    // Comparing the whole list also fixes the blank lines. The last empty element means that the
    // text ends in a line break after "Comentario: ", where a comment can be added.
    EXPECT_EQ(l, esperado);

    // Error.Txt in the private temporary folder, with its heading.
    const QString ruta = guion.informes[0].rutaFichero;
    EXPECT_EQ(ruta, rutas::carpetaTemporal() + "Error.Txt");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString fichero = QString::fromUtf8(f.readAll());
    const QString raya(44, '=');
    const QStringList cabecera = {" ", " ", raya, " ", "         DE :   Asesoría Pérez", " ",
                                  "       PARA :   Q D V", " ", raya, " ",
                                  "Fecha:   " + QDate::currentDate().toString("dd-MM-yyyy"), " ", " ",
                                  "ERROR DETECTADO:", " ", " "};
    EXPECT_TRUE(fichero.startsWith(cabecera.join("\r\n") + "\r\n" + texto)) << fichero.toStdString();
    // The report carries the client's name and details of the error, so neither the group nor
    // others may read it.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // Without a detail the description stands alone; an error that is not
    // the database's goes to the window too.
    EXPECT_EQ(ReportarError("Rutinas Generales", "LeerFichero$()", "", 53, "No se encuentra el fichero"), 0);
    // The description comes back without a "Fichero:" line in front, which is how an empty detail
    // shows.
    const DatosInformeError d = LeerMensajeInformeError(guion.informes.back().texto);
    EXPECT_EQ(d.numero, "53");
    EXPECT_EQ(d.descripcion, "No se encuentra el fichero");
    EXPECT_EQ(d.rutina, "LeerFichero$()");
}

// Error.Txt that is a link (to another file of the user, or to nowhere) or
// another special file: the report is shown all the same, the file is not
// written through it (the file a link points to keeps its content, one to
// nowhere is not made) and stays as it was, and the user is told, the
// report's place named.
TEST(ReportarError, InformeNoSeGrabaAtravesDeUnEnlaceNiEnUnFicheroEspecial) {
    enum class Lugar { EnlaceAFichero, EnlaceANada, Fifo, Carpeta };
    const struct {
        const char* caso;
        Lugar lugar;
        const char* dice;  // what stands there, as the message names it
    } casos[] = {
        {"enlace a otro fichero", Lugar::EnlaceAFichero, "un enlace simbólico a "},
        {"enlace a nada", Lugar::EnlaceANada, "un enlace simbólico a "},
        {"FIFO", Lugar::Fifo, "una tubería con nombre (FIFO)"},
        {"carpeta", Lugar::Carpeta, "un directorio"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Made anew for each case: link, mkfifo and mkdir all fail if the name is taken, so
        // Error.Txt must not remain from the case before.
        CarpetaPrueba dir;
        const QString informe = rutas::carpetaTemporal() + "Error.Txt";
        const QString otro = dir.ruta("otro.txt");
        switch (c.lugar) {
        case Lugar::EnlaceAFichero:
            dir.escribir("otro.txt", "lo del usuario\n");
            ASSERT_TRUE(QFile::link(otro, informe));
            break;
        // The target is never created, so the link points to nowhere; writing through it would
        // make the file.
        case Lugar::EnlaceANada: ASSERT_TRUE(QFile::link(otro, informe)); break;
        // Opening a FIFO for writing waits until somebody reads it, so a report that simply opened
        // the path would hang here.
        case Lugar::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(informe).constData(), 0600), 0); break;
        case Lugar::Carpeta: ASSERT_TRUE(QDir().mkdir(informe)); break;
        }
        MensajesGuionizados guion;
        EXPECT_EQ(ReportarError("M", "P()", "", 3265, "Elemento no encontrado"), 0);
        ASSERT_EQ(guion.informes.size(), 1u);
        // An empty path tells the window that there is no file of this report.
        EXPECT_TRUE(guion.informes[0].rutaFichero.isEmpty());
        ASSERT_EQ(guion.mostrados.size(), 1u);
        EXPECT_TRUE(guion.mostrados[0].texto.startsWith("El informe de error no se ha grabado en " + informe +
                                                        ": ahí hay " + c.dice))
            << guion.mostrados[0].texto.toStdString();
        EXPECT_TRUE(guion.mostrados[0].texto.contains("Bórrelo")) << guion.mostrados[0].texto.toStdString();
        const QFileInfo lugar(informe);
        switch (c.lugar) {
        case Lugar::EnlaceAFichero:
            // Both halves matter: the link was not replaced by a regular file, and its target was
            // not written.
            EXPECT_EQ(lugar.symLinkTarget(), otro);
            EXPECT_EQ(dir.leer("otro.txt"), QByteArray("lo del usuario\n"));
            break;
        case Lugar::EnlaceANada:
            EXPECT_EQ(lugar.symLinkTarget(), otro);
            EXPECT_FALSE(QFileInfo::exists(otro));
            break;
        case Lugar::Fifo: {
            struct stat st {};
            // lstat describes the entry itself, without following a link or opening the FIFO.
            ASSERT_EQ(::lstat(QFile::encodeName(informe).constData(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
            break;
        }
        case Lugar::Carpeta: EXPECT_TRUE(lugar.isDir() && QDir(informe).isEmpty()); break;
        }
    }
}

// The engine's numbers by class: locks 1, damaged files 2, the rest themselves.
TEST(ReportarError, ClasesDeLosNumerosDeError) {
    const struct {
        qint32 numero, clase;
    } casos[] = {
        {3000, 1}, {3006, 1}, {3008, 1}, {3009, 1}, {3045, 1}, {3185, 1}, {3186, 1}, {3187, 1},
        {3188, 1}, {3189, 1}, {3197, 1}, {3260, 1}, {3261, 1}, {3262, 1}, {3356, 1},
        {3049, 2}, {3051, 2}, {3343, 2},
        {3265, 3265}, {3167, 3167}, {3021, 3021}, {0, 0}, {3001, 3001},
    };
    // Numbers are classed one by one and not by range: 3000 and 3006 are locks, while 3001 between
    // them stays 3001. Classes 1 and 2 match what ReportarError answers for a cancelled lock and
    // for a damaged file.
    for (const auto& c : casos) EXPECT_EQ(ClasificarErrorJet(c.numero), c.clase) << c.numero;
}

TEST(ReportarError, ImprimirYCorreoDesdeElInforme) {
    CarpetaPrueba dir;
    ASSERT_TRUE(GrabarIni("Instalacion", "NombreCliente", "Cliente & Cía"));
    ASSERT_TRUE(GrabarIni("Instalacion", "CorreoSoporte", "soporte@example.org"));
    MensajesGuionizados guion;
    // One action for each report window: the first report opens Error.Txt for printing, the second
    // opens a mail address with the report in it.
    guion.accionesInforme = {AccionInformeError::Imprimir, AccionInformeError::Correo};
    EXPECT_EQ(ReportarError("M", "P()", "", 3265, "Elemento no encontrado"), 0);
    ASSERT_EQ(guion.abiertos.size(), 1);
    EXPECT_EQ(guion.abiertos[0], rutas::carpetaTemporal() + "Error.Txt");
    EXPECT_EQ(ReportarError("M", "P()", "", 3265, "Elemento no encontrado"), 0);
    ASSERT_EQ(guion.abiertos.size(), 2);
    const QUrl url(guion.abiertos[1]);
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "soporte@example.org");
    const QUrlQuery q(url);
    // The "&" in the client's name must be percent-encoded in the address. Left as it is, it would
    // separate parameters and the subject would end at "De Cliente ".
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), "De Cliente & Cía (Informar de un problema)");
    EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded), guion.informes.back().texto);

    // No mail program: the user is told.
    guion.abrirFunciona = false;
    EXPECT_FALSE(EnviarInformeCorreo("x"));
    EXPECT_EQ(guion.mostrados.back().texto, "El programa no puede acceder a su correo electrónico.");
}

TEST(ReportarError, ElInformeSeLeeDeVueltaConComentario) {
    // The description has two lines, the file and the error, so reading back must go on to the
    // "Comentario:" line and leave out the comment that follows it.
    DatosInformeError d{"VEX25 - Versión 1.02", "Rutinas Generales", "AbrirBDs%()", "3265",
                        "Fichero: GEN25.MDB\r\nElemento no encontrado"};
    const QString m = MensajeInformeError(d, "Estaba grabando");
    EXPECT_TRUE(m.endsWith("\r\nComentario: \r\nEstaba grabando"));
    const DatosInformeError l = LeerMensajeInformeError(m);
    EXPECT_EQ(l.aplicacion, d.aplicacion);
    EXPECT_EQ(l.modulo, d.modulo);
    EXPECT_EQ(l.rutina, d.rutina);
    EXPECT_EQ(l.numero, d.numero);
    EXPECT_EQ(l.descripcion, d.descripcion);
}

}  // namespace vex::db

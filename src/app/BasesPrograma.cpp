#include "app/BasesPrograma.h"

#include "platform/Programa.h"
#include "app/CarpetasPrograma.h"
#include "platform/Ficheros.h"
#include "db/ReportarError.h"
#include "db/BaseDatos.h"
#include "db/FicherosBD.h"
#include "db/TablasVinculadas.h"
#include "datamodel/Plantillas.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "app/MensajesInt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

namespace {

// A damaged temporary database is made anew; a file that is damaged again
// right after being made points to a problem of the folder, not of the file.
constexpr int kMaxReconstrucciones = 3;

struct Conjunto {
    db::BaseDatos general;
    db::BaseDatos aplicacion;
    db::BaseDatos legal;
    db::BaseDatos temporal;
    db::Recordset contribuyentes;
};

Conjunto& conjunto() {
    static Conjunto c;
    return c;
}

QString carpetaEjercicio() { return PathAplicacion() + QLatin1String(CarpetaEjercicio) + QLatin1Char('/'); }

// What the program installed to say while AbrirBDTemp waits.
std::function<void(const QString&)>& avisoEspera() {
    static std::function<void(const QString&)> a;
    return a;
}

// What the opening of `fichero` says while it waits for another program's.
db::BaseDatos::AvisoEspera avisoEsperaDe(const QString& fichero) {
    if (!avisoEspera()) return {};
    return [fichero](bool esperando) {
        if (!esperando) {
            avisoEspera()(QString());
            return;
        }
        avisoEspera()(QStringLiteral("Esperando a que otro programa (otra sesión de este programa o un cálculo por "
                                     "lotes) termine de abrir el fichero temporal de resultados %1. Si ha detenido "
                                     "un cálculo por lotes (por ejemplo con Ctrl+Z), reanúdelo o termínelo para que "
                                     "este siga.")
                          .arg(fichero));
    };
}

// True when something other than a plain file stands at `fichero` (a
// symbolic link above all, which would send the results into another file).
bool noEsFicheroPropio(const QString& fichero) {
    struct stat st {};
    if (::lstat(QFile::encodeName(fichero).constData(), &st) != 0) return false;  // missing: made below
    return !S_ISREG(st.st_mode);
}

}  // namespace

db::BaseDatos& BDGeneral() { return conjunto().general; }
db::BaseDatos& BDAplicacion() { return conjunto().aplicacion; }
db::BaseDatos& BDLegal() { return conjunto().legal; }
db::BaseDatos& BDTemporal() { return conjunto().temporal; }
db::Recordset& RsContribuyentes() { return conjunto().contribuyentes; }

bool CrearPathDatos(const QString& carpetaDada) {
    const QString carpeta = rutas::conBarra(carpetaDada);
    if (!QFileInfo(PathAplicacion() + QLatin1String(CarpetaEjercicio)).isDir()) {
        mensajes().mensaje(QStringLiteral("Faltan algunos ficheros necesarios para el buen funcionamineto del "
                                          "programa.\nSe recomienda reinstalar la Aplicación."),
                           Botones::Aceptar, Icono::Ninguno, QLatin1String(TituloAplicacion));
        return false;
    }
    if (!QFileInfo(carpeta).isDir() && !CrearDirectorio(carpeta)) return false;
    QString error;
    if (!plantillas::copiarPlantillas(carpeta, carpetaEjercicio(), nullptr, &error)) {
        ReportarError(kModuloGeneral, QStringLiteral("CrearPathDatos%()"), carpeta, 0, error);
        return false;
    }
    if (!GrabarIni(QLatin1String(ini::SeccionGeneral), QLatin1String(ini::ClavePathDatos), carpeta)) {
        // The folder is ready; only the next start would not find it again.
        ReportarError(kModuloGeneral, QStringLiteral("CrearPathDatos%()"), rutas::ficheroIniGeneral(), 0,
                      QStringLiteral("No se ha podido grabar el fichero de configuración."));
    }
    EstablecerPathDatos(carpeta);
    return true;
}

int AbrirBDs() {
    Conjunto& c = conjunto();
    const QString titulo = QStringLiteral("AbrirBDs%()");
    int respuesta = -1;
    const QString general = PathDatos() + QLatin1String(FicheroBDGeneral);
    const QString aplicacion = PathDatos() + QLatin1String(FicheroBDAplicacion);
    const QString legal = carpetaEjercicio() + QLatin1String(FicheroBDLegal);
    // The data folder checked as every order checks it: a link, a folder or
    // a FIFO in a database's place is named and nothing is opened (a
    // database not there is the opening's own matter).
    for (const QString& ruta : {general, aplicacion}) {
        const QFileInfo lugar(ruta);
        if (!lugar.exists() && !lugar.isSymLink()) continue;
        if (const QString rechazo = RechazoBasesCarpeta({ruta}); !rechazo.isEmpty()) {
            avisar(rechazo, QStringLiteral("Información"), Icono::Exclamacion);
            return respuesta_error::Cancelar;
        }
    }
    // Opening alone reads nothing: asking for the tables makes a damaged or
    // foreign file show itself here and not in the first screen that uses it.
    if (!conReintento(kModuloGeneral, titulo, general, [&] {
            c.general.abrir(general, db::Modo::Compartida);
            c.general.tablas();
        }, &respuesta))
        return respuesta;
    if (!conReintento(kModuloGeneral, titulo, aplicacion, [&] {
            c.aplicacion.abrir(aplicacion, db::Modo::Compartida);
            c.aplicacion.tablas();
        }, &respuesta))
        return respuesta;
    if (!conReintento(kModuloGeneral, titulo, legal, [&] {
            c.legal.abrir(legal, db::Modo::SoloLectura);
            c.legal.tablas();
        }, &respuesta))
        return respuesta;
    if (!conReintento(kModuloGeneral, titulo, QStringLiteral("Contribuyentes"), [&] {
            c.contribuyentes = db::Recordset::abrirTabla(c.general, QStringLiteral("Contribuyentes"),
                                                         QStringLiteral("Principal"));
        }, &respuesta))
        return respuesta;
    return BDsAbiertas;
}

bool AbrirBDTemp(const QString& fichero, db::BaseDatos& bd) {
    int reconstrucciones = 0;
    int reintentos = 0;
    for (;;) {
        if (noEsFicheroPropio(fichero)) {
            bd.cerrar();
            mensajes().mensaje(QStringLiteral("El fichero temporal de resultados %1 es un enlace simbólico o no es un "
                                              "fichero: los resultados irían a otro sitio. Bórrelo (está en la "
                                              "carpeta temporal privada del usuario) y vuelva a intentarlo.")
                                   .arg(fichero),
                               Botones::Aceptar, Icono::Informacion, kInformacion);
            return false;
        }
        try {
            // Scratch results need no flush to the disk at every commit: a
            // program that stops leaves its journal, which the next opening
            // rolls back (each transaction stays whole); a machine that stops
            // may leave the file damaged. Only when a use did not end cleanly
            // is the whole file read (with 10.000 codes it holds hundreds of
            // megabytes), so that damage shows now and the file is made anew
            // before anything depends on it.
            bd.abrirSinVolcado(fichero, avisoEsperaDe(fichero));
            // A link put there while it was being opened: checked again above.
            if (noEsFicheroPropio(fichero)) continue;
            return true;
        } catch (const db::ErrorBD& e) {
            bd.cerrar();
            if (e.clase() == db::ErrorBD::Clase::Danada && reconstrucciones < kMaxReconstrucciones) {
                // Scratch results only: the next opening makes it anew
                // without asking (unless another program still uses it).
                ++reconstrucciones;
                continue;
            }
            const int r = ReportarError(kModuloGeneral, QStringLiteral("AbrirBDTemp%()"), fichero, e);
            if (r == respuesta_error::Reintentar && ++reintentos < respuesta_error::MaxReintentos) continue;
            if (r == respuesta_error::Cancelar || r == respuesta_error::Reintentar) {
                mensajes().mensaje(QStringLiteral("Por algún motivo el archivo ") + fichero +
                                       QStringLiteral(" se ha quedado bloqueado. Cierre el otro programa que lo "
                                                      "está usando (otra sesión de este programa o un cálculo por "
                                                      "lotes) y vuelva a intentarlo.\n\nSi el problema aún "
                                                      "persiste anote este error y contacte con QDV."),
                                   Botones::Aceptar, Icono::Informacion, kInformacion);
            }
            return false;
        }
    }
}

void InstalarAvisoEsperaBDTemp(std::function<void(const QString&)> avisar) { avisoEspera() = std::move(avisar); }

void CerrarBDs() {
    Conjunto& c = conjunto();
    c.contribuyentes = db::Recordset();
    c.general.cerrar();
    c.aplicacion.cerrar();
    c.legal.cerrar();
    // The results database stays open: its links to the closed files go, so
    // that the next listing links the data folder opened then.
    SepararVinculos(c.temporal);
}

void CerrarTodasBDs() {
    CerrarBDs();
    conjunto().temporal.cerrar();
}

bool BDsAbiertasAhora() { return conjunto().general.abierta(); }

}  // namespace vex

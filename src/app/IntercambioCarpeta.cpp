#include "app/IntercambioCarpeta.h"

#include "app/MensajesConsola.h"
#include "db/BaseDatos.h"
#include "db/FicherosBD.h"
#include "db/ReportarError.h"
#include "maintenance/IntercambioCodigos.h"
#include "platform/Ficheros.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"

#include <QFileInfo>
#include <QTextStream>

namespace vex {

namespace {

// The folder's two databases, opened shared as the desktop opens them.
struct BasesCarpeta {
    db::BaseDatos general, aplicacion;
    QString rutaGeneral, rutaAplicacion;

    bool abrir(const QString& carpetaDatos, QTextStream& err) {
        const QString carpeta = rutas::conBarra(QFileInfo(carpetaDatos).absoluteFilePath());
        rutaGeneral = carpeta + QLatin1String(FicheroBDGeneral);
        rutaAplicacion = carpeta + QLatin1String(FicheroBDAplicacion);
        if (const QString rechazo = RechazoBasesCarpeta({rutaGeneral, rutaAplicacion}); !rechazo.isEmpty()) {
            err << rechazo << '\n';
            return false;
        }
        return conReintento(QLatin1String(TituloAplicacion), QStringLiteral("AbrirBDs%()"), rutaGeneral,
                            [&] { general.abrir(rutaGeneral, db::Modo::Compartida); }) &&
               conReintento(QLatin1String(TituloAplicacion), QStringLiteral("AbrirBDs%()"), rutaAplicacion,
                            [&] { aplicacion.abrir(rutaAplicacion, db::Modo::Compartida); });
    }
    BasesCodigo bases() { return {&general, &aplicacion}; }
};

int terminar(const ResultadoIntercambio& r, QTextStream& out, QTextStream& err) {
    out.flush();
    err.flush();
    return r.completo && !r.cancelado ? 0 : 1;
}

}  // namespace

int ExportarCarpeta(const QString& carpetaDatos, const QStringList& codigos, const QString& salida, QTextStream& out,
                    QTextStream& err) {
    MensajesConsola consola(err);
    BasesCarpeta b;
    if (!b.abrir(carpetaDatos, err)) return 1;
    ResultadoIntercambio r;
    const bool fichero = codigos.size() == 1 && !QFileInfo(salida).isDir() && !salida.endsWith(u'/');
    if (fichero) {
        // The file's folder is made when missing, as a destination folder is.
        if (!CrearDirectorio(rutas::conBarra(QFileInfo(salida).absolutePath()))) return 1;
        r.completo = EscribirFicheroIntercambio(b.bases(), codigos.first().trimmed(), salida);
        if (r.completo) r.escritos << salida;
    } else {
        const QString carpeta = rutas::conBarra(salida);
        if (!CrearDirectorio(carpeta)) return 1;
        r = TraspasoMdbAsc(b.bases(), codigos, carpeta, OpcionesExportacion{});
    }
    for (const QString& f : r.escritos) out << f << '\n';
    return terminar(r, out, err);
}

int ImportarCarpeta(const QString& carpetaDatos, const QString& fichero, QTextStream& out, QTextStream& err) {
    MensajesConsola consola(err);
    BasesCarpeta b;
    if (!b.abrir(carpetaDatos, err)) return 1;
    if (!QFileInfo(fichero).isFile()) {
        err << QStringLiteral("No existe el fichero %1.").arg(fichero) << '\n';
        return 1;
    }
    ResultadoIntercambio r;
    ImportarFicheroIntercambio(b.bases(), fichero, OpcionesImportacion{}, &r);
    for (const QString& motivo : r.filasRechazadas) err << motivo << '\n';
    if (!r.escritos.isEmpty()) out << b.rutaGeneral << '\n' << b.rutaAplicacion << '\n';
    for (const QString& f : r.informes) out << f << '\n';
    return terminar(r, out, err);
}

}  // namespace vex

/*
 * Carries out maintenance orders on a data folder: bringing codes over from last year's databases,
 * and analysing, repairing or compacting the folder's two databases. Both entry points first have
 * basesDeCarpeta accept the two databases and stop if one is refused. Results go to out, reasons
 * and remarks to err, and the return value is 0 or 1. Messages gathered in a RegistroMensajes are
 * printed to err where they explain the outcome.
 */
#include "maintenance/OrdenesMantenimiento.h"

#include "db/BaseDatos.h"
#include "db/FicherosBD.h"
#include "maintenance/AnalisisBD.h"
#include "maintenance/ReparacionBD.h"
#include "maintenance/TraspasoEjercicio.h"
#include "platform/Programa.h"
#include "platform/RegistroMensajes.h"
#include "platform/Rutas.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace vex {

namespace {

// Returns 1 in every case so that callers can return its result directly. An empty motivo means
// that avisos already give the reason.
int fallo(QTextStream& err, const QString& motivo, const QStringList& avisos = {}) {
    for (const QString& a : avisos) err << a.trimmed() << '\n';
    if (!motivo.isEmpty()) err << motivo << '\n';
    err.flush();
    return 1;
}

// The data folder's two databases; "" after telling why they are not there.
QStringList basesDeCarpeta(const QString& carpeta, QTextStream& err) {
    QStringList r;
    // The order matters: MantenerCarpeta takes index 0 as the general database and index 1 as the
    // application's. If either is refused the result is empty, so callers need only test
    // isEmpty().
    for (const char* f : {FicheroBDGeneral, FicheroBDAplicacion})
        r << QDir(carpeta).absoluteFilePath(QString::fromLatin1(f));
    if (const QString rechazo = RechazoBasesCarpeta(r); !rechazo.isEmpty()) {
        fallo(err, rechazo);
        return {};
    }
    return r;
}

}  // namespace

int TraspasarCarpeta(const QString& anterior, const QString& carpetaDatos, const QStringList& codigos,
                     ModoTraspasoEjercicio modo, bool reemplazar, QTextStream& out, QTextStream& err) {
    RegistroMensajes registro;
    if (basesDeCarpeta(carpetaDatos, err).isEmpty()) return 1;
    // The check below also asks isSymLink() because exists() is false for a link whose target is
    // gone. A file that is simply absent is not refused there and is left for abrir() to judge.
    const FicherosTraspasoEjercicio ficheros = FicherosDeTraspasoEjercicio(anterior, carpetaDatos, rutas::carpetaTemporal());
    // Last year's databases, where something stands in their place: a link,
    // a folder or a FIFO is no database of last year, and is named.
    for (const QString& ruta : {ficheros.generalAnterior, ficheros.aplicacionAnterior})
        if (const QFileInfo lugar(ruta); lugar.exists() || lugar.isSymLink())
            if (const QString rechazo = RechazoBasesCarpeta({ruta}); !rechazo.isEmpty()) return fallo(err, rechazo);
    TraspasoEjercicio traspaso(ficheros);
    switch (traspaso.abrir()) {
    case TraspasoEjercicio::Apertura::Abierta: break;
    // This outcome returns 1 as well, with the gathered messages as its only explanation.
    case TraspasoEjercicio::Apertura::NoNecesaria: return fallo(err, QString(), registro.textos);
    case TraspasoEjercicio::Apertura::Fallo:
        return fallo(err, QStringLiteral("No se han podido abrir las bases de datos del traspaso."), registro.textos);
    }

    QStringList deLaAplicacion;
    if (!traspaso.codigosAplicacion(&deLaAplicacion))
        return fallo(err, QStringLiteral("No se han podido leer los códigos del ejercicio anterior."), registro.textos);
    // An empty request stands for all of last year's codes.
    QStringList pedidos = codigos.isEmpty() ? deLaAplicacion : QStringList();
    QStringList desconocidos;
    // A code asked for is last year's code of that name, whatever its letter case.
    for (const QString& c : codigos) {
        // The request is trimmed and the match is added in last year's spelling: ab1 finds AB1 and
        // asks for AB1. A code not found does not stop the others; it is named as typed and makes
        // the result 1.
        const auto it = std::find_if(deLaAplicacion.cbegin(), deLaAplicacion.cend(), [&](const QString& d) {
            return d.compare(c.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (it != deLaAplicacion.cend()) pedidos << *it;
        else desconocidos << c;
    }

    TraspasoEjercicio::Opciones opciones;
    opciones.modo = modo;
    // Every question (a code carried before, a code with data of this year)
    // has the option's answer; a code left is not touched at all.
    opciones.avisarRepetidos = true;
    opciones.dejarIntactos = true;
    opciones.preguntar = [reemplazar](const QString&) { return reemplazar ? Respuesta::Si : Respuesta::No; };
    opciones.repetir = QStringLiteral(" con --reemplazar (sin él, los ya traspasados no se traspasan otra vez)");
    const TraspasoEjercicio::Resultado r = traspaso.traspasar(pedidos, opciones);

    // Only the carried codes go to out, one a line, so it can be read as a plain list.
    for (const QString& c : r.traspasados) out << c << '\n';
    out.flush();
    for (const QString& t : registro.textos) err << t.trimmed() << '\n';
    for (const QString& c : desconocidos)
        err << QStringLiteral("El código %1 no es de esta aplicación en el ejercicio anterior.").arg(c) << '\n';
    for (const QString& c : r.omitidos)
        err << QStringLiteral("El código %1 no es un código válido y no se traspasa.").arg(c) << '\n';
    for (const QString& c : r.repetidos)
        err << QStringLiteral("El código %1 ya se había traspasado: se ha traspasado otra vez y se han sustituido sus "
                              "datos de este ejercicio.")
                   .arg(c)
            << '\n';
    for (const QString& c : r.sustituidos)
        err << QStringLiteral("El código %1 tenía datos de este ejercicio que no procedían de ningún traspaso: se ha "
                              "traspasado y se han sustituido sus datos de este ejercicio.")
                   .arg(c)
            << '\n';
    for (const QString& c : r.noRepetidos)
        err << QStringLiteral("El código %1 ya se había traspasado y no se repite (con --reemplazar se traspasaría "
                              "otra vez, sustituyendo sus datos de este ejercicio).")
                   .arg(c)
            << '\n';
    for (const QString& c : r.conservados)
        err << QStringLiteral("El código %1 tiene datos de este ejercicio que no proceden de ningún traspaso y no se "
                              "traspasa (con --reemplazar se sustituirían).")
                   .arg(c)
            << '\n';
    for (const QString& c : r.fallidos) err << QStringLiteral("No se ha podido traspasar el código %1.").arg(c) << '\n';
    err.flush();
    // Codes omitted, kept or not repeated do not count as failures. With one code carried and
    // another in noRepetidos, a finished run returns 0; one entry in fallidos or one unknown code
    // turns that into 1.
    return r.terminado && r.fallidos.isEmpty() && desconocidos.isEmpty() ? 0 : 1;
}

int MantenerCarpeta(const QString& carpetaDatos, Mantenimiento que, QTextStream& out, QTextStream& err) {
    RegistroMensajes registro;
    const QStringList bases = basesDeCarpeta(carpetaDatos, err);
    if (bases.isEmpty()) return 1;

    if (que == Mantenimiento::Analizar) {
        const QString referencias = rutas::carpetaPrograma() + QLatin1String(CarpetaEjercicio) + QLatin1Char('/');
        AnalisisBD analisis([&](const QString& l) { out << l << '\n'; }, nullptr);
        // The paths go in pairs, each database followed by its reference: the general one first,
        // then the application's.
        const bool hecho =
            analisis.analizar({bases[0], referencias + QStringLiteral("_GEN25.MDB"), bases[1],
                               referencias + QStringLiteral("_VEX25.MDB")},
                              false);
        // Printed before hecho is tested, so that an unfinished analysis still shows what it
        // compacted and its report.
        for (const QString& r : analisis.compactadas()) out << r << '\n';
        if (!analisis.informe().isEmpty()) out << analisis.informe() << '\n';
        out.flush();
        if (!hecho) return fallo(err, QStringLiteral("El análisis de las bases de datos no ha terminado."), registro.textos);
        // A database left without its repair and compaction has been told why.
        return analisis.compactadas().size() == bases.size() ? 0 : fallo(err, QString(), registro.textos);
    }

    for (const QString& ruta : bases) {
        try {
            // RepararBD runs only when repair was asked for, and the repaired database is then
            // compacted as well. DatosDanados ends the run before CompactarBD is called on that
            // file, and a database later in the list is not reached.
            if (que == Mantenimiento::Reparar && RepararBD(ruta) == EstadoReparacion::DatosDanados)
                return fallo(err, QString(), registro.textos);
            CompactarBD(ruta);
        } catch (const std::exception& e) {
            return fallo(err, QStringLiteral("No se ha podido %1 la base de datos %2: %3")
                                  .arg(que == Mantenimiento::Reparar ? QStringLiteral("reparar") : QStringLiteral("compactar"),
                                       ruta, QString::fromUtf8(e.what())));
        }
        // Written and flushed as soon as each file is finished: if the general database succeeds
        // and the application's fails, out already names the first.
        out << ruta << '\n';
        out.flush();
    }
    return 0;
}

}  // namespace vex

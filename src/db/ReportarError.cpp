#include "db/ReportarError.h"

#include "db/BaseDatos.h"
#include "db/ConexionInt.h"
#include "db/MarcaUsoInt.h"
#include "platform/Escritorio.h"
#include "platform/Ficheros.h"
#include "platform/Ini.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace vex {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTitulo = QStringLiteral("Información");

QString detalleOFichero(const QString& detalle) {
    const QString d = detalle.trimmed();
    return d.isEmpty() ? QStringLiteral("Fichero") : detalle;
}

int preguntarBloqueo(const QString& detalle) {
    const Respuesta r = mensajes().mensaje(
        detalleOFichero(detalle) + QStringLiteral(" bloqueado(a) en estos momentos."),
        Botones::ReintentarCancelar, Icono::Pregunta, kTitulo);
    return r == Respuesta::Reintentar ? respuesta_error::Reintentar : respuesta_error::Cancelar;
}

int avisarDanada(const QString& detalle, const db::ErrorBD& error) {
    // The scratch results stay damaged until the next opening makes them
    // anew: every later step that meets them would only say it again.
    if (error.seRehaceAlAbrir() && !db::detalle::primerAvisoDano(error.ficheroARehacer())) return respuesta_error::Danada;
    // The scratch results are made anew by the program itself: there is no
    // copy of them to restore. They are told of in the words of every order
    // that meets them ("vexcli calcular" among them).
    if (error.seRehaceAlAbrir()) {
        mensajes().mensaje(db::ErrorBD::avisoSinVolcado(error.ficheroARehacer()), Botones::Aceptar, Icono::Informacion,
                           kTitulo);
        return respuesta_error::Danada;
    }
    mensajes().mensaje(detalleOFichero(detalle) +
                           QStringLiteral(" está defectuoso(a) o el formato de la base de datos es incorrecto.\n\n"
                                          "Salga de esta aplicación y restaure ese fichero desde la copia semanal (o la "
                                          "copia de seguridad más reciente). Si el problema persiste anote este error y "
                                          "contacte con QDV."),
                       Botones::Aceptar, Icono::Informacion, kTitulo);
    return respuesta_error::Danada;
}

int mostrarVentana(const QString& modulo, const QString& procedimiento, const QString& detalle,
                   const QString& numero, const QString& descripcion) {
    DatosInformeError datos;
    datos.aplicacion = QLatin1String(IdAplicacion) + QStringLiteral(" - Versión ") + QLatin1String(VersionAplicacion);
    datos.modulo = modulo;
    datos.rutina = procedimiento;
    datos.numero = numero;
    datos.descripcion = detalle.isEmpty()
        ? descripcion
        : QStringLiteral("Fichero: ") + detalle + kCrLf + descripcion;
    const QString mensaje = MensajeInformeError(datos, QString());
    InformeErrorVentana informe;
    informe.texto = mensaje;
    QString rechazo;
    informe.rutaFichero = GrabarInformeError(mensaje, &rechazo);
    // The window carries out printing and mailing itself (with the user's
    // comment) and answers Cerrar; a service that closes on the choice
    // leaves it to us.
    switch (mensajes().mostrarInformeError(informe)) {
    case AccionInformeError::Imprimir:
        if (!informe.rutaFichero.isEmpty()) AbrirFicheroTexto(informe.rutaFichero);
        break;
    case AccionInformeError::Correo: EnviarInformeCorreo(mensaje); break;
    case AccionInformeError::Cerrar: break;
    }
    if (!rechazo.isEmpty()) mensajes().mensaje(rechazo, Botones::Aceptar, Icono::Exclamacion, kTitulo);
    return respuesta_error::Informado;
}

// What stands at `ruta`, the report's file, when it is no plain file: the
// file a link points to would get the report in place of its content.
QString rechazoFicheroInforme(const QString& ruta) {
    QString clase = db::detalle::claseNoNormal(QFile::encodeName(ruta));
    if (clase.isEmpty()) return {};
    if (const QFileInfo enlace(ruta); enlace.isSymLink()) clase += QStringLiteral(" a ") + enlace.symLinkTarget();
    return QStringLiteral("El informe de error no se ha grabado en %1: ahí hay %2 y no un fichero normal, que se deja "
                          "como está (el programa no escribe a través de él). Bórrelo para que se graben los próximos "
                          "informes.")
        .arg(ruta, clase);
}

}  // namespace

int ReportarError(const QString& modulo, const QString& procedimiento, const QString& detalle,
                  const db::ErrorBD& error) {
    try {
        switch (error.clase()) {
        case db::ErrorBD::Clase::Bloqueo: return preguntarBloqueo(detalle);
        case db::ErrorBD::Clase::Danada: return avisarDanada(detalle, error);
        case db::ErrorBD::Clase::Otro: break;
        }
        return mostrarVentana(modulo, procedimiento, detalle, QString::number(error.codigo()),
                              error.mensaje());
    } catch (...) {
        // The reporter itself never fails: the caller always gets an answer.
        return respuesta_error::Informado;
    }
}

int ReportarError(const db::ErrorBD& error, const QString& modulo, const QString& procedimiento,
                  const QString& detalle) {
    return ReportarError(modulo, procedimiento, detalle, error);
}

int ReportarError(const QString& modulo, const QString& procedimiento, const QString& detalle,
                  int numero, const QString& descripcion) {
    try {
        return mostrarVentana(modulo, procedimiento, detalle, QString::number(numero), descripcion);
    } catch (...) {
        return respuesta_error::Informado;
    }
}

int ReportarError(const QString& modulo, const QString& procedimiento, const QString& detalle,
                  const std::exception& error) {
    if (const auto* e = dynamic_cast<const db::ErrorBD*>(&error))
        return ReportarError(modulo, procedimiento, detalle, *e);
    return ReportarError(modulo, procedimiento, detalle, 0, QString::fromUtf8(error.what()));
}

int ReportarError(const QString& modulo, const QString& procedimiento, const QString& detalle,
                  const db::ErrorBD* error) {
    if (error) return ReportarError(modulo, procedimiento, detalle, *error);
    return ReportarError(modulo, procedimiento, detalle, 0, QString());
}

namespace {

// conReintento, where `avanza` says after each failed try whether the try
// counts against the bound (false) or not (true).
bool reintentar(const QString& modulo, const QString& procedimiento, const QString& detalle,
                const std::function<void()>& paso, int* respuesta, const std::function<bool()>& avanza) {
    if (respuesta) *respuesta = -1;
    for (int intento = 0;; ++intento) {
        int r;
        try {
            paso();
            return true;
        } catch (const std::exception& e) {
            r = ReportarError(modulo, procedimiento, detalle, e);
        } catch (...) {
            r = ReportarError(modulo, procedimiento, detalle, 0, QString());
        }
        if (respuesta) *respuesta = r;
        if (r != respuesta_error::Reintentar) return false;
        if (avanza && avanza()) {
            intento = -1;
            continue;
        }
        if (intento >= respuesta_error::MaxReintentos) {
            // Give up as if the user had cancelled.
            if (respuesta) *respuesta = respuesta_error::Cancelar;
            return false;
        }
    }
}

}  // namespace

bool conReintento(const QString& modulo, const QString& procedimiento, const QString& detalle,
                  const std::function<void()>& paso, int* respuesta) {
    return reintentar(modulo, procedimiento, detalle, paso, respuesta, {});
}

bool conReintentoMientrasAvance(const QString& modulo, const QString& procedimiento, const QString& detalle,
                                db::BaseDatos& bd, const std::function<void()>& paso, int* respuesta) {
    // A version that cannot be read (the file held for good) is no progress.
    const auto version = [&]() -> qint64 {
        try {
            return bd.versionDatos();
        } catch (const std::exception&) {
            return -1;
        }
    };
    qint64 vista = version();
    return reintentar(modulo, procedimiento, detalle, paso, respuesta, [&] {
        const qint64 ahora = version();
        const bool avanza = ahora >= 0 && vista >= 0 && ahora != vista;
        vista = ahora;
        return avanza;
    });
}

QString MensajeInformeError(const DatosInformeError& d, const QString& comentario) {
    QStringList l;
    l << QStringLiteral("Se ha detectado algún problema en:") << QString()
      << QStringLiteral("Aplicación ...  ") + d.aplicacion
      << QStringLiteral("Pantalla .....  ") + d.modulo
      << QStringLiteral("Rutina .......  ") + d.rutina << QString() << QString()
      << QStringLiteral("Nº Error .....  ") + d.numero << QString()
      << d.descripcion << QString()
      << QStringLiteral("Comentario: ")
      << comentario;
    return l.join(kCrLf);
}

DatosInformeError LeerMensajeInformeError(const QString& mensaje) {
    DatosInformeError d;
    const QStringList l = mensaje.split(kCrLf);
    auto campo = [&](int i, const QString& prefijo) {
        return i < l.size() && l[i].startsWith(prefijo) ? l[i].mid(prefijo.size()) : QString();
    };
    d.aplicacion = campo(2, QStringLiteral("Aplicación ...  "));
    d.modulo = campo(3, QStringLiteral("Pantalla .....  "));
    d.rutina = campo(4, QStringLiteral("Rutina .......  "));
    d.numero = campo(7, QStringLiteral("Nº Error .....  "));
    // The description runs from line 9 to the empty line before "Comentario: ".
    int fin = l.lastIndexOf(QStringLiteral("Comentario: "));
    if (fin < 0) fin = l.size();
    fin -= 1;  // the empty line
    if (fin > 9) d.descripcion = l.mid(9, fin - 9).join(kCrLf);
    return d;
}

QString ContenidoFicheroError(const QString& mensaje, const QDate& fecha) {
    const QString raya(44, QLatin1Char('='));
    QStringList l;
    l << QStringLiteral(" ") << QStringLiteral(" ") << raya << QStringLiteral(" ")
      << QStringLiteral("         DE :   ") + NombreCliente() << QStringLiteral(" ")
      << QStringLiteral("       PARA :   Q D V") << QStringLiteral(" ") << raya << QStringLiteral(" ")
      << QStringLiteral("Fecha:   ") + fecha.toString(QStringLiteral("dd-MM-yyyy"))
      << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral("ERROR DETECTADO:")
      << QStringLiteral(" ") << QStringLiteral(" ") << mensaje;
    return l.join(kCrLf) + kCrLf;
}

QString GrabarInformeError(const QString& mensaje, QString* rechazo) {
    const QString carpeta = rutas::carpetaTemporal();
    if (carpeta.isEmpty()) return {};
    const QString ruta = carpeta + QStringLiteral("Error.Txt");
    if (const QString otro = rechazoFicheroInforme(ruta); !otro.isEmpty()) {
        if (rechazo) *rechazo = otro;
        return {};
    }
    return GrabarFicheroEntero(ruta, ContenidoFicheroError(mensaje, QDate::currentDate()).toUtf8(), nullptr, true)
               ? ruta
               : QString();
}

qint32 ClasificarErrorJet(qint32 numero) {
    static const qint32 bloqueos[] = {3000, 3006, 3008, 3009, 3045, 3185, 3186, 3187,
                                      3188, 3189, 3197, 3260, 3261, 3262, 3356};
    static const qint32 danadas[] = {3049, 3051, 3343};
    if (std::find(std::begin(bloqueos), std::end(bloqueos), numero) != std::end(bloqueos)) return 1;
    if (std::find(std::begin(danadas), std::end(danadas), numero) != std::end(danadas)) return 2;
    return numero;
}

bool EnviarInformeCorreo(const QString& mensaje) {
    return EnviarCorreoOutlook(CorreoSoporte().trimmed(), {},
                               QStringLiteral("De ") + NombreCliente() + QStringLiteral(" (Informar de un problema)"),
                               mensaje);
}

QString NombreCliente() { return LeerIni(QStringLiteral("Instalacion"), QStringLiteral("NombreCliente")); }
QString CorreoSoporte() { return LeerIni(QStringLiteral("Instalacion"), QStringLiteral("CorreoSoporte")); }

}  // namespace vex

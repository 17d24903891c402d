// ReportarError: the one place where a routine hands over a failure it has
// trapped. A lock asks Retry/Cancel (99 repeat the statement, 1 give up); a
// damaged database tells the user how to repair it (2); anything else is
// shown in the error-report window, from which the user prints or mails the
// report (0). The caller's titles say where it happened: the module title
// ("Rutinas Generales", a window's caption) and the routine title ("AbrirBDs%()").
//
// Nothing in the program calls ClasificarErrorJet yet: it is reached by its tests only.
#pragma once

#include <QDate>
#include <QString>

#include <exception>
#include <functional>

namespace vex {

namespace db { class BaseDatos; class ErrorBD; }

namespace respuesta_error {
inline constexpr int Reintentar = 99;  // lock, Retry chosen: repeat the statement
inline constexpr int Cancelar = 1;     // lock, Cancel chosen
inline constexpr int Danada = 2;       // damaged database
inline constexpr int Informado = 0;    // shown in the error-report window
// How many times a Retry answer is honoured before giving up as if the user
// had cancelled: a lock that never goes away must not hang the program.
inline constexpr int MaxReintentos = 20;
}  // namespace respuesta_error

// The class of an error number of the error reports (the numbers the
// data-access layer gives its own failures, 3197, 3167...): 1 a lock or a record in use, 2 a damaged file or not a
// database, any other number itself.
qint32 ClasificarErrorJet(qint32 numero);

// `detalle` is the file, table or SQL being handled (may be empty).
int ReportarError(const QString& modulo, const QString& procedimiento, const QString& detalle,
                  const db::ErrorBD& error);
int ReportarError(const db::ErrorBD& error, const QString& modulo, const QString& procedimiento,
                  const QString& detalle = {});
// A failure that is not the database's: an error number of our own (or 0)
// and its description; always goes to the error-report window.
int ReportarError(const QString& modulo, const QString& procedimiento, const QString& detalle,
                  int numero, const QString& descripcion);
// Any exception: ErrorBD is classified; others go to the error-report window.
int ReportarError(const QString& modulo, const QString& procedimiento, const QString& detalle,
                  const std::exception& error);
// Without an error object (the detail is still shown).
int ReportarError(const QString& modulo, const QString& procedimiento, const QString& detalle = {},
                  const db::ErrorBD* error = nullptr);

// Runs `paso`; when it throws, reports it and runs it again while the answer
// is 99 (a bounded number of times). True when `paso` ended without error;
// `respuesta` gets the last answer (-1 when there was no error).
bool conReintento(const QString& modulo, const QString& procedimiento, const QString& detalle,
                  const std::function<void()>& paso, int* respuesta = nullptr);
// The same for a step that waits for the write lock of `bd`: a wait during
// which another connection committed to the file (it moves on, as another
// batch over the same folder does) is not counted against the bound, so a
// busy file is waited for while it progresses; one held without progress
// still gives up after the bounded retries.
bool conReintentoMientrasAvance(const QString& modulo, const QString& procedimiento, const QString& detalle,
                                db::BaseDatos& bd, const std::function<void()>& paso, int* respuesta = nullptr);

// The error-report text and its file.
struct DatosInformeError {
    QString aplicacion;   // "VEX25 - Versión 1.02"
    QString modulo;
    QString rutina;
    QString numero;
    QString descripcion;  // "Fichero: " + detail + line break + description when a detail is given
};
// The report as the window shows and mails it, ending in "Comentario: " and
// the user's comment. Lines end in CR LF.
QString MensajeInformeError(const DatosInformeError& datos, const QString& comentario);
// Reads the fields back from a report made by MensajeInformeError.
DatosInformeError LeerMensajeInformeError(const QString& mensaje);
// Writes Error.Txt in the private temporary folder (replacing it) with the
// heading, today's date and `mensaje`; answers its path ("" on failure).
// Only a plain file is replaced: a link there (the report would go wherever
// it points) or another special file is left as it is, with its target, and
// `rechazo` gets what to tell the user of it.
QString GrabarInformeError(const QString& mensaje, QString* rechazo = nullptr);
// The contents written by GrabarInformeError for a given date.
QString ContenidoFicheroError(const QString& mensaje, const QDate& fecha);
// Opens a new mail to the support address with the report as its body.
bool EnviarInformeCorreo(const QString& mensaje);

// Installation settings: [Instalacion] of the general settings file.
QString NombreCliente();
QString CorreoSoporte();

}  // namespace vex

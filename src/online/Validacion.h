// Validacion: the tax agency's validation service for the presentation
// files. The whole file is posted as a form field; the agency answers the
// printed return as a PDF, or an HTML page that lists the errors. The same
// request prints a draft (with "&SINVL="), and checks a file silently
// before it is sent.
//
// Nothing in the program calls PostInfoDLL2 (nor so PaginaPostInfo) yet:
// they are reached by their tests only.
#pragma once

#include "filing/DisenoImpreso.h"

#include <QByteArray>
#include <QString>

namespace vex::aeat {

using presentacion::Modelo;

inline constexpr char kEjercicio[] = "2024";

// Modelo 100 when the path ends in "xml" in any case; else modelo 714.
Modelo ModeloDeFichero(const QString& ruta);
// "100" or "714".
QString TextoModelo(Modelo modelo);

// FIC: the file's bytes without any CR LF pair; the tabs go too for a
// modelo 100 file and in the check before sending.
QByteArray PrepararFichero(const QByteArray& fichero, Modelo modelo, bool comprobacionPrevia);
// "MOD=..&EJF=2024&FIC=..&IDI=.." (and "&SINVL=" for a draft), each value
// through CodificarURL.
QByteArray CuerpoValidacion(Modelo modelo, const QByteArray& fic, const QString& idioma, bool borrador);

enum class TipoRespuesta { Vacia, Pdf, Errores };
struct RespuestaValidacion {
    TipoRespuesta tipo = TipoRespuesta::Vacia;
    QByteArray contenido;  // trimmed of blanks at both ends
};
// A PDF exactly when the trimmed answer starts with "%PDF".
RespuestaValidacion ClasificarRespuesta(const QByteArray& respuesta);

// Posts `cuerpo` to the validation service. A failure (host not set,
// connection, certificate, time, an error status, an answer cut short or
// too large) is told to the user and gives an empty answer.
RespuestaValidacion PostInfo(const QByteArray& cuerpo);

// Writes a non-empty answer into `carpeta`: "Renta.pdf" or "Patrimonio.pdf"
// for a PDF of that model, else "Errores.htm". The path written, or "" when
// nothing was (an empty answer leaves older files alone; a failure to write
// is told).
QString GrabarRespuesta(const RespuestaValidacion& respuesta, Modelo modelo, const QString& carpeta);

struct ResultadoValidacion {
    TipoRespuesta tipo = TipoRespuesta::Vacia;
    QString fichero;  // the answer file written ("" none)
};
// A validation (or a draft) of the file at `ruta` in the language "ES",
// "CA", "GL" or "VA"; the answer is written into `carpeta`.
ResultadoValidacion ValidarFichero(const QString& ruta, Modelo modelo, bool borrador, const QString& idioma,
                                   const QString& carpeta);

// Opens the answer file of a validation or a draft for the user. When no
// program opens it, says what the agency answered and where the file is.
void MostrarRespuesta(const ResultadoValidacion& resultado, bool borrador);

// PostInfoDLL2: the page from which the user posts the same request with a
// browser, for a system that cannot post it itself (nothing here calls
// it: the program always posts by itself). A form to `host` + `ruta`
// ("https://" put in front when missing), sent in Windows-1252 as the
// program sends, with one field per field of `cuerpo` holding its value
// decoded (the browser encodes it again), then the file of FIC in a text
// area, every text escaped for HTML.
QString PaginaPostInfo(const QString& host, const QString& ruta, const QByteArray& cuerpo);
// Writes that page as "PostInfo.html" of the private temporary folder and
// shows it: through the browser companion of `carpetaPrograma` (mode 7)
// when it is there, else with the desktop's browser. The path, "" when it
// could not be written (the user is told).
QString PostInfoDLL2(const QString& host, const QString& ruta, const QByteArray& cuerpo, const QString& carpetaPrograma);

// The check before sending of the file's bytes as the caller read them, so
// that what is checked is what the caller files: the file may go when the
// agency answered a PDF (which is neither kept nor shown). An error page is
// written to "Errores.htm" of the private temporary folder, for the caller
// to show.
ResultadoValidacion ValidacionModelos(Modelo modelo, const QByteArray& fichero);

}  // namespace vex::aeat

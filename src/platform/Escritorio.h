// Escritorio: documents, web pages, mail and help opened with the desktop's
// own programs, always through the message service (vex::mensajes()), so the
// tests see what would have been opened and nothing is started.
//
// Nothing in the program calls EnviarCorreoMAPI or LlamarTelefono yet: they are reached by their tests only.
#pragma once

#include <QString>

#include <vector>

namespace vex {

// Opens a web address or a file. Nothing for an empty text; when nothing can
// open it, "No se ha podido acceder a " + the text. True when it opened.
bool AbrirEnlace(const QString& enlace);

// A new mail message to `direccion`. Only the address is used (subject,
// body and copies are not used); failures are ignored.
// The address is passed as the address alone: a "?" or "&" inside it cannot
// add a subject, copies or attachments to the message.
bool EnviarCorreo(const QString& direccion, const QString& asunto = {}, const QString& cuerpo = {},
                  const QString& copia = {}, const QString& copiaOculta = {});

// A mail message handed to the desktop's mail program, which shows it for
// the user to review and send: a "mailto:" address whose every part is
// encoded on its own, so no value can add recipients, headers or
// attachments. Such an address carries no attachments, and none of the
// program's mails has one.
enum class ClaseDestinatario { Para = 1, Copia = 2, CopiaOculta = 3 };
struct DestinatarioCorreo {
    ClaseDestinatario clase = ClaseDestinatario::Para;
    QString direccion;
};
// EnviarCorreoMAPI: 0 when the desktop took the message; otherwise
// TextoErrorMAPI of 2 is shown (title "Información") and 2 answered.
inline constexpr int CorreoEnviado = 0;
inline constexpr int CorreoFallido = 2;
int EnviarCorreoMAPI(const std::vector<DestinatarioCorreo>& destinatarios, const QString& asunto,
                     const QString& cuerpo);
// The text of a simple-mail result code, " [", the code and "]"
// ("Fallo enviando correo [2]"); a code it does not know gives " [" + code + "]".
QString TextoErrorMAPI(int codigo);
// EnviarCorreoOutlook: the same message to `para` with a copy to `copia`;
// when the desktop has no mail program, "El programa no puede acceder a su
// correo electrónico." and false.
bool EnviarCorreoOutlook(const QString& para, const QString& copia, const QString& asunto, const QString& cuerpo);

// The year's help page, "2025/VEX25.htm" in the program folder; when it is
// missing, "No se ha encontrado el fichero de ayudas:" and its path. True
// when it opened.
bool AbrirAyuda();

// Opens a text file for reading with the desktop's text editor. False when
// nothing could open it.
bool AbrirFicheroTexto(const QString& ruta);

// The program with which the desktop opens files of a MIME type
// ("application/pdf"), as the freedesktop.org association rules choose it:
// the user's and the system's mimeapps.list (the desktop's own first: its
// default, then the associations added) and the applications' cache of
// types, read through $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS, $XDG_DATA_HOME and
// $XDG_DATA_DIRS. The path of the program its desktop entry starts; "" when
// no entry is associated or its program is not installed. Nothing is started.
QString AplicacionAsociada(const QString& tipoMime);

// Calling a telephone number is not offered: does nothing.
inline void LlamarTelefono(const QString&) {}

}  // namespace vex

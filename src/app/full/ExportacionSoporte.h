// ExportacionSoporte: a taxpayer's data sent to the maker's support
// ("Exportar" of the taxpayer screen), with the reason and a contact.
//
// The code's exchange file is written into a new folder of the private
// temporary folder (removed whatever happens), the notes are put into its
// header after "Incidencia=", and the file is uploaded with an HTTPS PUT
// to [Soporte] DireccionSoporte + "/" + the upload name; a HEAD on the same
// address then tells whether the server holds it. Nothing else is sent and
// no credential is kept by the program.
//
// Nothing in the program calls ExportarCodigoUpLoad (nor so
// ExportarCodigoUpLoad_NET) yet: they are reached by their tests only.
#pragma once

#include "maintenance/BasesCodigo.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace vex {

inline constexpr char kSeccionSoporte[] = "Soporte";
inline constexpr char kClaveDireccionSoporte[] = "DireccionSoporte";

// The result of an export, shown in the title of its failure message.
inline constexpr int kExportacionSinCarpeta = -7777;  // no folder for the file
inline constexpr int kExportacionVacia = -8888;       // the exchange file was written empty
inline constexpr int kExportacionNoSubida = 0;        // the upload failed, or the server holds 0 bytes
inline constexpr int kExportacionNoEncontrada = -9999;  // the server does not hold the file
// Ended without a failure message of its own: the writer refused (and
// said why), no connection, or the notes were left empty.
inline constexpr int kExportacionInterrumpida = -1;

// What the notes window asks in its export mode.
struct ContactoSoporte {
    QString motivo, persona, telefono, email;
};

// The field of the notes window that must still be filled, in the order
// they are checked (0 the reason, 3 the person, 1 the telephone, 2 the
// e-mail), with its message; -1 when every one is given.
int CampoPendiente(const ContactoSoporte& contacto, QString* mensaje);

// "PERSONA:  " person, "TELEFONO: " telephone, "EMAIL:    " e-mail, each
// trimmed and on a line of its own, an empty line and the trimmed reason;
// lines end in CR LF.
QString NotasExportacion(const ContactoSoporte& contacto);

// The name the file is uploaded under: the upper-case customer name with
// every "," a blank ("CLIENTE DESCONOCIDO" when there is none), "_", the
// code and ".VEX".
QString NombreSubida(const QString& nombreCliente, const QString& codigo);

// The exchange file's content with "Versión " + the version, two line
// breaks and the notes, every line break written "¬", after the
// "Incidencia=" of its header (in Windows-1252, as the file is). The rows
// after the header are left as they are.
QByteArray InsertarNotas(const QByteArray& contenido, const QString& notas);

// [Soporte] DireccionSoporte + "/" + the upload name, the name one segment
// of the path whatever it holds; empty, with the reason in `problema`, when
// the setting cannot be used.
QUrl DireccionSubida(const QString& nombre, QString* problema);

// The upload to that address (PUT) and the check that the server holds it
// (HEAD): its size, 1 when it does not say, or kExportacionNoSubida or
// kExportacionNoEncontrada.
int SubirYComprobar(const QUrl& direccion, const QByteArray& contenido);

// ExportarCodigoUpLoad: the upload of `contenido` under `nombre` by the
// way `metodo` names: "NET", the only one, is ExportarCodigoUpLoad_NET;
// any other sends nothing and answers false.
bool ExportarCodigoUpLoad(const QString& nombre, const QByteArray& contenido, const QString& metodo,
                          const QString& ficheroLocal);
// ExportarCodigoUpLoad_NET: the same upload made by the browser companion
// of the program folder in its mode "EXP", with `contenido` written to
// `ficheroLocal` (in the private temporary folder: it holds the taxpayer's
// data), which is removed afterwards. True when the companion sent it; when
// the companion is missing, cannot start or fails, the user is told what
// failed and the answer is false.
bool ExportarCodigoUpLoad_NET(const QString& ficheroLocal, const QString& nombre, const QByteArray& contenido);

struct PasosExportacion {
    // The notes window: the export notes (NotasExportacion), or "" when the
    // user left it.
    std::function<QString(const QString& codigo)> pedirNotas;
    // Shows (true) and closes (false) the "Exportando ..." panel.
    std::function<void(bool)> enProceso;
};

// ExportarCodigo: the whole export of `codigo`, telling the user how it
// ended through the message service. Its result: the size of the file on
// the server (above 0) when it arrived, 1 when the server holds it without
// saying its size, or one of the codes above.
int ExportarCodigo(const BasesCodigo& bases, const QString& codigo, const PasosExportacion& pasos);

}  // namespace vex

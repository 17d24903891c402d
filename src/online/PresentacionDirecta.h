// PresentacionDirecta: a return filed with the tax agency's presentation
// service without a browser. The file's essentials (model, taxation,
// amount, way of payment) are shown for confirmation, the payment reference
// (NRC) is asked when the return is paid into the agency's account, and the
// whole file goes in a JSON request signed by the user's certificate to the
// services host. A correct answer is turned into the lines of the log of
// presented returns and appended to it, with the errors and warnings the
// agency attached to it, which are shown; a rejection is written as an error
// listing for the user; nothing else is stored.
//
// Nothing in the program calls EnvioJSONPrograma yet: it is reached by its tests only.
#pragma once

#include "online/Validacion.h"
#include "platform/network/ClienteHttps.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vex::db { class BaseDatos; }

namespace vex::aeat {

inline constexpr char kPeriodo[] = "0A";

// The file as it is presented: its bytes without any TAB, CR or LF. The
// summary and the NIFs checked before sending are read from this text.
QByteArray TextoPresentado(const QByteArray& fichero);

// What the confirmation window shows.
struct ResumenPresentacion {
    Modelo modelo = Modelo::Renta100;
    QString declaracion;  // "Conjunta" or "Individual"
    QString importe;      // "#,##0.00" with Spanish separators; "" when the file has none
    QString tipoPago;     // the one-letter kind
    QString formaPago;    // its text
    bool pedirNrc = false;
    // What the summary was read from, each as its name and value
    // ("RESINGDEV 7854.09"): the elements of a modelo 100 document that are
    // there, or the amount and the payment kind of a modelo 714 record.
    QStringList lecturas;
    // Why the file cannot be summarised ("" when it can): a modelo 100
    // document that is not well formed, holds one of the values twice, an
    // amount its schema type does not take (tipo_ImpNegativo or
    // tipo_ImpPositivo: a decimal point, two decimals at most) or
    // does not say how it is paid (no TIPODECLARACION, a letter of no kind
    // of the schema or of the agency's own, or a kind for a result of
    // another sign).
    QString error;
};
// The summary read from the file's bytes (TAB, CR and LF taken out first); a
// modelo 100 document is read as XML, each value where the agency's schema
// places it.
ResumenPresentacion LeerResumen(const QByteArray& fichero, Modelo modelo);
// Why the file at `ruta` is not sent when its summary cannot be read ("" when
// it can): nothing goes out while the way of paying, and with it the need of
// an NRC, is unknown.
QString MotivoResumen(const ResumenPresentacion& resumen, const QString& ruta);
// Why the file whose bytes are `fichero` is not sent for its summary ("" when
// it may go): it cannot be read (MotivoResumen), or it reads otherwise as
// written, as the agency's check before sending reads it (PrepararFichero)
// and as it is presented (TextoPresentado), so that the return confirmed and
// checked would not be the one filed.
QString ComprobarResumen(const QByteArray& fichero, Modelo modelo, const QString& ruta);
// Why the file is not sent, nor checked by the agency, for its result ("" when
// it may go): a modelo 100 document whose result elements, as written, as
// checked or as presented, are no amounts of their types in the agency's
// schema. The part of ComprobarResumen that the ways through the browser need.
QString ComprobarResultado(const QByteArray& fichero, Modelo modelo, const QString& ruta);
// The text of a way of payment and whether it needs the NRC.
QString FormaPago(const QString& tipo, bool* pedirNrc = nullptr);
// The six lines of the confirmation window, CR LF between them.
QString TextoResumen(const ResumenPresentacion& resumen);

// The NRC as it is sent: the typed text without blanks around it, in upper
// case.
QString NrcNormalizado(const QString& nrc);
// Why a typed NRC cannot go as the payment's reference ("" when it can):
// the bank's reference of a payment is 22 letters (A to Z) or digits, and
// any other text would reach the agency as the proof of the payment.
QString MotivoNrc(const QString& nrc);

// F01: every byte of the file but TAB, CR and LF as "\u00" + two lower-case
// hexadecimal digits.
QString CodificarF01(const QByteArray& fichero);
// The request, one line in a fixed member order.
QString CuerpoJSON(Modelo modelo, const QString& nrc, const QString& f01, const QString& nifFirmante,
                   const QString& nombreFirmante);

// The agency's answer, read.
enum class ClaseRespuesta {
    Correcta,   // "respuesta" holds "correcta": the return was accepted
    Rechazada,  // "respuesta" holds "errores"
    Otra,       // JSON of another shape
    NoJSON,     // not JSON at all (an HTML page among them)
};
struct RespuestaJSON {
    ClaseRespuesta clase = ClaseRespuesta::NoJSON;
    // Correcta: the lines "name=value" (CR LF) of "correcta", then those of
    // the other members of "respuesta"; Rechazada: the error listing.
    QString texto;
    QString urlPdf;  // the receipt's address, of a correct answer
    // Correcta: the lines of its non-empty "avisos", "advertencias" and
    // "errores", wherever they stand ("" none).
    QString observaciones;
    QString error;   // NoJSON: why it could not be read
};
RespuestaJSON TratarRespuestaJSON(const QByteArray& respuesta);
// True when the answer is an HTML page ("<!DOCTYPE html" in any case).
bool AeatAvisoError(const QByteArray& respuesta);

// One request to a presentation service and what became of its answer.
struct EnvioJSON {
    QUrl direccion;
    QString cuerpo;
    bool utf8 = true;   // "application/json;charset=UTF-8" (modelo 100), else "application/json"
    QString fichero;    // the answer file
    const https::IdentidadCliente* identidad = nullptr;
    int limiteSegundos = https::LimitePorDefecto;
    bool abrir = true;  // opens the receipt and the error files for the user (not without windows)
    bool verRespuesta = false;  // shows the agency's answer as it came before handling it (nothing sets it)
};
struct ResultadoEnvio {
    bool correcta = false;
    QString respuesta;  // the answer text of a correct answer
    QString urlPdf;
    QString fichero;    // the file written: the answer, the error listing or the raw answer ("" none)
};
// The message of a filing that did not go through: "La declaración no se
// ha presentado." and why, then where the answer was kept (`guardado`
// heads the path; "" the usual line), when it was.
QString NoPresentada(const QString& motivo, const QString& fichero = {}, const QString& guardado = {});

// Posts the request once (a filing is never sent twice on its own), tells
// the user, when the return was not filed, that it was not and why (the
// agency's errors, the status, the network's reason), and writes the answer
// file (correct), its error listing (the answer file + ".VexErrores.txt")
// or what else came ("ErrorRespuestaJSON.html" in the private temporary
// folder). The answer file and its listing of an earlier run are deleted
// first.
ResultadoEnvio EnviarJSON(const EnvioJSON& envio);

// EnvioJSON: the same posting through the separate sending program
// "QdvJSON2025.Exe" of the program folder, a program of its own that no
// command of this version uses. Its access ("HTTP"), the application ("VEX"),
// the certificate's name, the service's address and the answer file go as
// arguments ("/O=", "/A=", "/C=", "/U=", "/F="); the request body, which
// holds the whole return, goes on its standard input as one line "D=" and
// the body, never on its command line. It is waited for without a time
// limit, after the answer file and its ".Errores.Txt" of an earlier run are
// deleted; an answer file it leaves that is not empty is appended to the
// log of presented returns. True when it was.
bool EnvioJSONPrograma(const QString& carpetaPrograma, db::BaseDatos& aplicacion, const QString& codigo,
                       Modelo modelo, const QString& periodo, const QString& acceso, const QString& certificado,
                       const QString& ficheroRespuesta, const QString& direccion, const QString& cuerpo);

// What the direct presentation asks of its surroundings.
struct AccionesPresentacion {
    // The confirmation window: the typed NRC ("" when none was asked), or
    // nothing when cancelled.
    std::function<std::optional<QString>(const ResumenPresentacion&)> confirmar;
    // The certificate that signs: its identity, or false after telling why.
    std::function<bool(https::IdentidadCliente&)> certificado;
    // The posting; EnviarJSON itself unless a window shows it.
    std::function<ResultadoEnvio(const EnvioJSON&)> enviar;
};

struct PeticionPresentacion {
    QString ruta;            // the presentation file
    Modelo modelo = Modelo::Renta100;
    QString codigo;          // the taxpayer's code, for the log
    QString nifFirmante;     // FIRNIF
    QString nombreFirmante;  // FIRNOMBRE
    // The file's bytes as the caller read them for its own checks, so that
    // what is filed is what was checked; read from `ruta` when not given.
    std::optional<QByteArray> contenido;
};

// The whole direct presentation: summary, confirmation, certificate,
// request and, for a correct answer, the row of the log in `aplicacion`.
// Nothing is sent when the user cancels or the certificate does not open.
struct ResultadoPresentacion {
    bool enviada = false;   // a request went out
    bool guardada = false;  // the correct answer is in the log
    ResultadoEnvio envio;
};
ResultadoPresentacion PresentacionDirecta(const PeticionPresentacion& peticion, db::BaseDatos& aplicacion,
                                          const AccionesPresentacion& acciones);

}  // namespace vex::aeat

// FicherosTelematicos: the presentation-files window ("Ficheros
// Telemáticos ") without its widgets. It lists the files that a generation
// run has just written, keeps the user's document language, kind of
// presentation and signing certificate in [General] of QDV.INI, and sends
// each request for a file where it belongs: the validation service (a
// validation or a draft), the browser companion with the reference number,
// the agency's pages in the browser, or the direct presentation.
#pragma once

#include "online/PresentacionDirecta.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vex::db { class BaseDatos; }

namespace vex::aeat {

// One file of the list.
struct FicheroTelematico {
    QString codigo;
    QString nombreFichero;  // base name plus ".xml" or ".714"
    QString nombre;         // the taxpayer's name found in the file ("" none)
    Modelo modelo = Modelo::Renta100;
    // The filer's NIF: the first nine characters of the file name, upper-cased.
    QString nif() const { return nombreFichero.left(9).toUpper(); }
};

// The files of a generation run's list ("code,base name" entries joined by
// "|"; empty entries skipped), with the names read from the files in
// `carpeta`.
std::vector<FicheroTelematico> CargarValores(const QString& lista, const QString& carpeta);
// The name in a modelo 100 file: the text of its first DP_APENOM_D.
QString NombreXML(const QString& ruta);
// The name in a modelo 714 file: the 80 characters after the first
// occurrence of the filer's NIF (the file name's first nine characters).
QString BuscarNombre(const QString& ruta);
// The list line: a blank, the code padded to 12, the name padded or cut to
// 47, the file name from character 61.
QString LineaLista(const FicheroTelematico& fichero);

enum class TipoPresentacion { Referencia, Certificado, PorLotes, Directa };
enum class ModoPeticion { Enviar, Validar, Borrador };

// The window's settings. The certificate fields are the holder's NIF, the
// holder's name, the certificate's name and its fingerprint (never its
// passphrase).
struct AjustesPresentacion {
    int idioma = 0;  // 0 "Castellano", 1 "Català", 2 "Galego", 3 "Valencià"
    TipoPresentacion tipo = TipoPresentacion::Referencia;
    QString nif, nombre, titular, huella;
};
AjustesPresentacion LeerAjustes();
void GrabarAjustes(const AjustesPresentacion& ajustes);
// "ES", "CA", "GL" or "VA" for the stored LenguajePDF ("1", "2", "3"; anything else "ES").
QString CodigoIdioma();

// The fields of the taxpayer screen when it is open.
struct CamposContribuyente {
    QString codigo, nif, referencia, referenciaConyuge, fechaValidez;  // the date as shown ("dd-mm-yyyy")
};
struct NumeroReferencia {
    QString referencia;
    QString fecha;  // the NIF's validity date, "yyyy-mm-dd" ("" none)
};
// The reference of `nif` from the open taxpayer screen: the declarant's,
// or the spouse's when `nif` is the spouse's of that code.
NumeroReferencia RetornaNumRef(const QString& nif, const CamposContribuyente& pantalla, db::BaseDatos& aplicacion);
// The reference of `nif` from the databases, for the code of the line.
NumeroReferencia RetornaNumRefSQL(const QString& nif, const QString& codigo, const QString& nombreFichero,
                                  db::BaseDatos& general, db::BaseDatos& aplicacion);

// The NIFs a presentation file identifies. A modelo 100 file is read as an
// XML document, and only the elements where the agency's schema places
// them count (Declaracion/DatosIdentificativos/Declarante/DPNIF_D and
// .../Conyuge/DPNIF_C).
struct NifsFichero {
    QString declarante;  // the filer's: DPNIF_D, or characters 14 to 22 of the modelo 714 page 1 record
    QString conyuge;     // the spouse's DPNIF_C in a modelo 100 file ("" none)
    QString error;       // why the document cannot say whose it is ("" none): not well formed, a person named twice
};
NifsFichero LeerNifs(const QByteArray& fichero, Modelo modelo);
// Why the file at `ruta`, whose bytes the caller read as `fichero` (what it
// files), must not be sent as a return of `codigo` ("" when it may): every
// NIF it identifies must be the taxpayer's of that code or a member's of its
// family unit (whose returns the code's generation writes), so that another
// taxpayer's return is never filed under the code. The NIFs are those of the
// text presented (TextoPresentado), which must read the same as the file is
// written and as the check before sending reads it (PrepararFichero).
QString ComprobarNifsFichero(const QByteArray& fichero, const QString& ruta, Modelo modelo, const QString& codigo,
                             db::BaseDatos& general, db::BaseDatos& aplicacion);

// What the dispatcher needs of its surroundings.
struct EntornoTelematico {
    db::BaseDatos* general = nullptr;
    db::BaseDatos* aplicacion = nullptr;
    QString carpetaPrograma;  // the browser companion's folder
    // The taxpayer screen's fields, when the screen is open.
    std::function<std::optional<CamposContribuyente>()> pantalla;
    // The confirmation window and the window of the posting.
    std::function<std::optional<QString>(const ResumenPresentacion&)> confirmar;
    std::function<ResultadoEnvio(const EnvioJSON&)> enviar;
};

// A button of the window: "&Enviar AEAT" with "Por Lotes" opens the batch
// page; otherwise the request for `fichero` (nothing when none is selected).
// Nothing is sent of a file whose NIFs are not its code's
// (ComprobarNifsFichero), nor of one the agency's check refuses; nor, by
// any way, of one whose result is no amount of the schema, which goes not
// even to the check (ComprobarResultado); nor, filed directly, of one whose
// summary cannot be read or reads otherwise without its breaks
// (ComprobarResumen). The file is read once: the checks and the filing take
// the same bytes.
void ValidarPatrimonio(ModoPeticion modo, const FicheroTelematico* fichero, const QString& carpeta,
                       const AjustesPresentacion& ajustes, const EntornoTelematico& entorno);
// The request for one file of `carpeta`.
void ConectarAEAT(const FicheroTelematico& fichero, const QString& carpeta, ModoPeticion modo,
                  const AjustesPresentacion& ajustes, const EntornoTelematico& entorno);

}  // namespace vex::aeat

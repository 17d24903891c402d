// DialogosCodigo: what the taxpayer-code dialogs answer and check, without
// their windows: one code (SelecUnCodigo), a code and a quarter
// (SelecCodigo), a code and a holder (SelecSocio), a hand-picked list of
// codes (EntradaLimites), a range of codes with a sort order (LimitesCod)
// or with a birth year (LimitesMat).
#pragma once

#include <QString>
#include <QStringList>

namespace vex {

namespace db {
class BaseDatos;
class Recordset;
}  // namespace db

// AvisoSinRegistros: true when the taxpayer register has rows; otherwise
// tells the user to add a code first.
bool AvisoSinRegistros(db::Recordset* contribuyentes);

// The recent codes (first nine characters of each entry, trimmed) and the
// last code used, as the taxpayer screen keeps them in the settings file.
QStringList UltimosCodigosIni();
QString UltimoCodigoIni();
void GrabarUltimoCodigoIni(const QString& codigo);

// A limit cut or padded with blanks to nine characters; the "to" limit
// "ZZZZZZZZZ" stands above every code.
QString Limite9(const QString& texto);
inline constexpr char kLimiteSuperior[] = "ZZZZZZZZZ";

// "Verificar los siguientes datos:", an empty line and the lines; "" when none.
QString MensajeValidaciones(const QStringList& lineas);
// The check of a code field: not blank, and in the taxpayer register.
// `minuscula`: SelecSocio's own wording ("código").
QStringList ValidarCodigoDialogo(const QString& codigo, db::Recordset& contribuyentes, bool minuscula = false);

// SelecCodigo: the quarter must be 1 to 4 unless the form is annual ("A").
bool TrimestreValido(const QString& tag, const QString& trimestre);
// "E," quarter "," code (quarter "A" for an annual form).
QString RespuestaSelecCodigo(const QString& trimestre, const QString& codigo);
// The holder's letter: the last character of a child ("Hijo 2" -> "2"), the
// first otherwise ("Declarante" -> "D").
QString LetraTitular(const QString& titular);
QString RespuestaSelecSocio(const QString& titular, const QString& codigo);

// LimitesCod: sort option 0 "N.I.F.", 1 "Apellidos y nombre", 2 "Código";
// mode "T" (the code exchange) answers the two limits alone.
QString RespuestaLimitesCod(const QString& desde, const QString& hasta, int opcion, bool modoT);
QString RespuestaLimitesMat(const QString& desde, const QString& hasta, const QString& anio);
// "- Se ha de informar algún límite." / "- Se ha de informar el año de nacimiento."
QStringList ValidarLimites(const QString& desde, const QString& hasta);
QStringList ValidarAnioNacimiento(const QString& anio);

// EntradaLimites: one list line (52 columns: names to 31, the code at
// columns 33 to 41, the filing state at 45, the taxation at 52) and back.
QString LineaEntradaLimites(const QString& apellido1, const QString& apellido2, const QString& nombre,
                            const QString& codigo, const QString& estado, const QString& tributacion);
QString CodigoDeLinea(const QString& linea);
QChar EstadoDeLinea(const QString& linea);
// The lines of this application's taxpayers with a taxation ("I" or "C"), by
// first surname, and the codes left out for having none. False after a
// reported failure.
bool CargarEntradaLimites(db::BaseDatos& general, QStringList* lineas, QStringList* sinTributacion);
// What a list or a listing (`donde`, "la lista") says of the codes it left
// out for want of a chosen taxation: how many, the first twenty, and where
// the taxation is chosen. "" when none.
QString AvisoSinTributacion(const QStringList& codigos, const QString& donde);
// The chosen lines' codes joined by "|" (each nine characters).
QString RespuestaEntradaLimites(const QStringList& elegidas);

}  // namespace vex

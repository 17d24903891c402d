// ConsultasContribuyente: small questions about taxpayers that many parts of
// the program share: positioning a recordset on a code, whether another
// application of the suite uses a code, how many taxpayers this application
// has, the spouse of a code, the habitual dwelling, the full name, and the
// swap of declarant and spouse in a holder column.
//
// Failures are trapped here and reported (a lock offers to retry); the
// answers are then false, 0 or empty.
//
// Only the spouse swap (maintenance/IntercambioConyuge.h), which nothing
// calls yet, calls IntercambiarCampo: it is reached by its tests only.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace vex {

namespace db {
class BaseDatos;
class Recordset;
}  // namespace db

// This application's number among the suite's flags Apl1 to Apl5.
inline constexpr int kNumeroAplicacion = 2;

// Sets the index "Principal" of the taxpayer recordset and seeks the code
// (exactly as given: a trailing blank is part of it). True when found, the
// recordset then standing on that row.
bool SituarContribuyente(db::Recordset& contribuyentes, const QString& codigo);

// Seeks four key values with equality on the recordset's current index
// (the reference table of module activities: "P", "R", "E", heading).
bool BuscarClaveCompuesta(const QString& clave1, const QString& clave2, const QString& clave3,
                          const QString& clave4, db::Recordset& rs);

// Sets the index "CódigoNif" and seeks code and NIF with equality.
bool BuscarCodigoNif(const QString& codigo, const QString& nif, db::Recordset& rs);

// True when a flag Apl1 to Apl5 other than `propia` holds 1 in the current
// row (Null is not 1).
bool UsadoEnOtrasAplicaciones(const db::Recordset& contribuyentes, int propia);

// The number of taxpayers of this application (rows of Contribuyentes with
// Apl2 = 1); 0 after a reported failure.
int NumContri(db::BaseDatos& general);

struct DatosConyuge {
    QString nif, apellido1, apellido2, nombre, fechaValidezNif, sexo;
};
// The spouse of a code: its MiembrosUF row whose Parentesco is exactly
// "Cónyuge" (the first one). False when there is none.
bool ExisteConyuge(db::BaseDatos& aplicacion, const QString& codigo, DatosConyuge* datos);

// A spouse whose NIF is the declarant's own: a document that names both
// would name one person twice. What the family-unit screen's save and the
// presentation files say of it, naming the spouse (surnames and name, as
// given), the field and its screen; "" when the two NIFs (trimmed, any case)
// differ or either is empty.
QString AvisoNifConyugeDeclarante(const QString& nifDeclarante, const QString& nifConyuge,
                                  const QString& nombreConyuge);

// A child whom the family-unit screen lets file no return under the code
// («Presentar renta»): of age by the year of his birth (`edad`, the fiscal
// year less it, above 17) and without a disability of 33 or more; he files
// as a taxpayer of his own.
bool HijoSinDeclaracionEnElCodigo(int edad, int discapacidad);

// True when the taxpayer has income abroad (`paisRentaExtranjero` not blank)
// or one of the code's real-estate rows is a habitual dwelling ("VH").
bool ExisteViviendaHabitual(db::BaseDatos& aplicacion, const QString& codigo,
                            const QString& paisRentaExtranjero);

// Apellido1, Apellido2 and Nombre of the current row, blank-separated, trimmed.
QString NombreCompleto(const db::Recordset& rs);

// The holder a row takes when the declarant and the spouse exchange roles,
// from the one it holds; nullopt keeps it.
using TitularIntercambiado = std::function<std::optional<QString>(const QString& titular)>;

// Exchanges the holders of one holder column of one code's rows: each row
// takes what `intercambio` gives for its own, row by row, so that no holder
// passes through a temporary value that a row may already hold. Table and
// column must be of the schema. False after a reported failure (the rows
// already written stay so).
bool IntercambiarCampo(db::BaseDatos& aplicacion, const QString& codigo, const QString& tabla,
                       const QString& columna, const TitularIntercambiado& intercambio);

}  // namespace vex

// CamposEsquema: the column kit of schema changes on an existing table (add,
// drop, rename, change the type of columns, each keeping the data), the
// check that refuses a change of type that would lose values, and the table
// kit: a table made as a reference database has it, with its indexes.
//
// Types are given by number, as the upgrade's tables of columns and the
// stored field definitions name them: 1 yes/no, 2 byte, 3 short, 4 long, 5 currency, 6 single, 7 double,
// 8 date, 10 text (with a size), 11 binary, 12 memo.
//
// Nothing in the program calls CampoCambiarTipo, CampoEliminar, CampoRenombrar
// or CrearRepresentantes2011 yet, and CampoAnadir, CampoCompatible and
// PermitirLongitudCero only the upgrade (Actualizacion.h), which nothing
// calls: they are reached by their tests only.
#pragma once

#include "db/BaseDatos.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace vex {

inline constexpr int TipoCampoSiNo = 1;
inline constexpr int TipoCampoByte = 2;
inline constexpr int TipoCampoEntero = 3;
inline constexpr int TipoCampoLargo = 4;
inline constexpr int TipoCampoMoneda = 5;
inline constexpr int TipoCampoSimple = 6;
inline constexpr int TipoCampoDoble = 7;
inline constexpr int TipoCampoFecha = 8;
inline constexpr int TipoCampoTexto = 10;
inline constexpr int TipoCampoBinario = 11;
inline constexpr int TipoCampoMemo = 12;

struct FilaCampo {
    QString nombre;  // rows with an empty name are skipped
    int tipo = TipoCampoTexto;
    int tamano = 0;  // characters of a text column
};

// The declared type name of a type: "YESNO", "CURRENCY", "TEXT", ...; for
// type 4 "LONG" with attributes 1 and "COUNTER" with 17; "" when unknown.
QString TipoCampoSQL(int tipo, int atributos = 1);
// The number of a declared type of the data-access layer (a counter is a
// long); 0 when unknown.
int NumeroTipoCampo(const QString& tipoDeclarado);
// The column a row describes (a text without size gets 255 characters).
db::ColumnaInfo ColumnaCampo(const FilaCampo& fila);

// Who answers for the column routines: the module title their failures are
// reported under, and who hears of each column added or dropped (the
// upgrade window writes a line of each).
inline const QString kModuloCamposEsquema = QStringLiteral("Rutinas de Mantenimiento");
struct InformeCampos {
    QString modulo = kModuloCamposEsquema;
    std::function<void(const QString& campo)> anadido;
    std::function<void(const QString& campo)> eliminado;
};

// Each answers true when every requested change is in place; a failure is
// reported (a lock may be retried) and answers false, leaving the column it
// was working on as it was.
bool CampoAnadir(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos,
                 const InformeCampos& informe = {});
bool CampoEliminar(db::BaseDatos& bd, const QString& tabla, const QStringList& campos,
                   const InformeCampos& informe = {});
// Pairs (old name, new name); a pair whose old column is missing or whose
// new one exists already is left alone.
bool CampoRenombrar(db::BaseDatos& bd, const QString& tabla, const std::vector<std::pair<QString, QString>>& campos,
                    const InformeCampos& informe = {});
// Converts every value; a value that does not fit the new type leaves the
// column as it was.
bool CampoCambiarTipo(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos,
                      const InformeCampos& informe = {});
// Fills the Null values of every row (numbers 0, texts one blank, yes/no
// "No"), in one transaction; reported as "Rutinas Generales".
bool IniCamposFichero(db::BaseDatos& bd, const QString& tabla);

// Why changing a column of type `actual` to `nuevo` would lose its values
// (a number to a smaller number, a date or binary; a date to a number or
// binary; a text or memo to a number, a date or binary): the message that
// refuses it; "" when the change is allowed.
QString MotivoCampoIncompatible(const QString& campo, const QString& tabla, int actual, int nuevo);
// Looks at every row whose column exists; the first change refused is told
// to the user and answers false.
bool CampoCompatible(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos,
                     const QString& modulo = kModuloCamposEsquema);

// The table kit's failures are reported under this module unless the caller
// gives its own window's.
inline const QString kModuloTablasEsquema = QStringLiteral("Zevadar uv Urevidadov");
// AñadirFichero: the reference's table `tabla` made in `usuario` with its
// indexes, in one transaction (all of it or nothing).
bool AnadirFichero(db::BaseDatos& usuario, db::BaseDatos& referencia, const QString& tabla,
                   const QString& modulo = kModuloTablasEsquema);
// AñadirIndices: every index of the user's `tabla` dropped and those of the
// reference's `tablaReferencia` made, in one transaction (a failure leaves
// the ones it had). The engine indexes Null values, so no index stops half
// way for them.
bool AnadirIndices(db::BaseDatos& usuario, const QString& tabla, db::BaseDatos& referencia,
                   const QString& tablaReferencia, const QString& modulo = kModuloTablasEsquema);
// Every text and memo column of the table takes an empty text: on this
// engine that is every such column's own rule, so nothing is set; the table
// must exist (throws db::ErrorBD otherwise).
void PermitirLongitudCero(db::BaseDatos& bd, const QString& tabla);
// The directory of representatives in the general database (Nif the key),
// made when the database lacks it; true when it is there. A failure is
// reported and answers false.
bool CrearRepresentantes2011(db::BaseDatos& general);

}  // namespace vex

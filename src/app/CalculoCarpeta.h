// The calculation of a data folder without windows (the order "calcular" of
// the command-line program): the databases are opened as the start-up opens
// them, the codes are calculated, and every stored return of a calculated
// code is written as lines of text, one per non-zero box:
//
//   CODE <TAB> PERSONA <TAB> BOX <TAB> AMOUNT
//
// PERSONA is the stored Persona with blanks shown as "_" ("__", "A_", "H1");
// AMOUNT has a point and at least two decimals ("-1234.50", "0.0984").
#pragma once

#include "base/Moneda.h"
#include "calc/run/ResultadoCodigo.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace vex::db { class BaseDatos; }

namespace vex::calc {

// Opens GEN25.MDB and VEX25.MDB of `carpetaDatos`, _LEGAL25.MDB of the
// program's "2025/" (read only) and QDVTemp25.Mdb of the private temporary
// folder (its result tables made when missing), calculates `codigos`, writes
// the lines of their returns to `out` (at the end, in the order of the list,
// a code listed twice once) and, for every code not calculated, the
// code and the reason to `err`, as well as each warning of a calculated code. Closes the databases again. 0 when every code
// was calculated, 1 otherwise (the reason on `err`).
//
// Questions asked meanwhile go to the installed message service; without a
// window that is the silent one, which answers Retry to a lock: every retry
// loop of the calculation and of the opening is bounded, so a lock that does
// not clear ends as a code (or a folder) not calculated, never as a hang.
int CalcularCarpeta(const QString& carpetaDatos, const QStringList& codigos, QTextStream& out, QTextStream& err);

// The run's warnings of a calculated code, one line each: "CODE: warning".
QStringList LineasAvisos(const ResultadoCodigo& resultado);

// The lines of the returns of `codigo` stored in `temporal`, by Persona and
// box. A damaged return throws, naming it (the code is then reported as not
// calculated, never printed without it).
QStringList LineasResultados(db::BaseDatos& temporal, const QString& codigo);

// "1234.50", "-0.50", "0.0984": a point, two to four decimals.
QString TextoImporte(Moneda importe);

}  // namespace vex::calc

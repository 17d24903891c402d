// BuscarValor: the value search of the main window ("Buscar un Valor"):
// every row of every table of a database whose values, written as text,
// contain the typed value (in any letter case), listed as the table name
// (25 characters) followed by the row's values, each ended by "|"; a line
// "-" closes the hits of a table after the first lines of the list.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace vex {

namespace db { class BaseDatos; }

// False for the tables the search leaves out: the carry-over marks
// (CodigosTraspasados) and the program's own bookkeeping tables.
bool FicheroAceptado(const QString& tabla);

// The text of a value as the list shows it (amounts with a decimal comma
// and no trailing zeros, dates as day/month/year; Null contributes nothing).
QString TextoValorBuscado(const QVariant& valor);

// Adds the hits of `bd` to `lista`. `valor` is compared in upper case.
// `progreso` gets "Buscando en fichero ...  " and the table's name. A failure
// is reported ("BuscarValor()"); Retry repeats, any other answer ends the
// search of this database.
void BuscarValorEnBD(db::BaseDatos& bd, const QString& valor, QStringList& lista,
                     const std::function<void(const QString&)>& progreso = {});

}  // namespace vex

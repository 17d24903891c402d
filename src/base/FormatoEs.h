// FormatoEs: Spanish number and date texts, independent of the machine's locale.
//
// The entry screens show and read amounts with "." grouping thousands and ","
// before the decimals ("1.234,50"), and dates as "dd-mm-yyyy", whatever the
// system's regional settings say. Every place that turns an amount or a date
// into text for the user, or reads one back, goes through these routines.
#pragma once

#include <QDate>
#include <QString>

#include "base/Moneda.h"

namespace vex {

// "1.234,50" for (1234.5, 2); "-0,50"; without `miles`, "1234,50".
// Rounded at `decimales` on the value's 15-significant-digit decimal form,
// halves away from zero, as every amount the screens show.
QString formatearImporte(double valor, int decimales, bool miles = true);
// Exact form of a currency amount (no double on the way).
QString formatearImporte(Moneda valor, int decimales, bool miles = true);
// An amount as it was typed: with two decimals, or with its four when it has
// more, so that -0,0001 never reads 0,00 ("-5.000,00", "-0,0001").
QString formatearImporteTecleado(Moneda valor);
// Whole number with or without thousands separators: "1.234.567".
QString formatearEntero(qint64 valor, bool miles = true);

// Reads "1234,50", "1.234,50", "-3", " +7 ", ",5". Points are thousands
// separators wherever they stand in the whole part (the Spanish reading of an
// amount typed in a screen, so "1.5" is 15); one comma at most. False for empty or
// non-numeric text (then *valor is left alone).
bool leerImporte(const QString& texto, double* valor);
// The same, straight into a currency amount (rounded to four decimals).
bool leerMoneda(const QString& texto, Moneda* valor);

// "dd-mm-yyyy" ("" for an invalid date).
QString formatearFecha(const QDate& fecha);
// Reads day-month-year with "-", "/" or "." between the parts (one or two
// digits for day and month; four-digit years, or two-digit years taken as
// 1930..2029), and also "yyyy-mm-dd". An invalid or partial text gives a null
// QDate.
QDate leerFecha(const QString& texto);

}  // namespace vex

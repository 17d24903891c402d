// Conversions between the values the program handles and the stored form of
// each declared column type (see BaseDatos.h). Private to the data layer.
#pragma once

#include "base/Moneda.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace vex::db::conversion {

// Logical type of a declared type: "TEXT(40)" -> "TEXT", "MEMO TEXT" -> "MEMO";
// "" when unknown.
QString tipoLogico(const QString& declarado);
// The declared type written for a logical type.
QString tipoDeclarado(const QString& logico, int tamano);
int tamanoDeclarado(const QString& declarado);

// A default value given as text, as an SQL literal in stored form.
QString literalDefecto(const QString& porDefecto, const QString& tipo);
// A default as the engine reports it (an SQL literal) in stored form.
QVariant defectoAlmacen(const QVariant& literal);
// ... and as text of its logical value (ColumnaInfo::porDefecto).
QString textoDefecto(const QVariant& literal, const QString& tipo);

// Stored form (qlonglong, double, QString, QByteArray or Null) of a value
// written into a column of type `tipo` ("" keeps the value's own type).
// Throws ErrorBD when the value does not fit the type.
QVariant almacen(const QVariant& v, const QString& tipo);
QVariant almacenNatural(const QVariant& v);
// The value the program sees for a stored value.
QVariant aLogico(const QVariant& almacen, const QString& tipo);

double aDoble(const QVariant& v);
// An amount stored as a real number of stored units; one that is no finite
// number or that the currency cannot hold is refused (ErrorBD), never wrapped.
Moneda monedaDeUnidades(double unidades);
// "yyyy-mm-dd", "dd-mm-yyyy" or "dd/mm/yyyy"; invalid otherwise.
QDate leerFecha(const QString& texto);

}  // namespace vex::db::conversion

// ColumnasDerivadas: the columns of the activity rows that the save writes
// besides the fields (agrarian flags, staff, product lines and splits; module
// quantities, indices and flags). They hold the row's detail in the shape the
// presentation file takes; the calculation reads only `Especial` of them.
// Real estate's expenses of earlier years applied and left, and this year's
// excess, which the real-estate screen shows as they are typed, are written
// by the writers of rows that pass no screen (the carry-over, the import).
//
// Pure functions over a row: they read the row's columns (as the field loop
// of the save wrote them) and answer the columns to write, in write order.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vex {

// A column of the row being saved; nullopt when the row has no such column.
using LectorColumnas = std::function<std::optional<QVariant>(const QString& columna)>;

struct ColumnasCalculadas {
    // Columns in the order they are written; amounts as Moneda, whole
    // numbers as qint64, flags and other texts as QString.
    std::vector<std::pair<QString, QVariant>> columnas;
    // Not empty when the row cannot be derived; nothing is then written.
    QString error;

    bool correcto() const { return error.isEmpty(); }
    // The last value written into `columna` (nullopt when none).
    std::optional<QVariant> valor(const QString& columna) const;
};

// Agrarias, table `Actividades Agrarias`.
ColumnasCalculadas ColumnasAgrarias(const LectorColumnas& fila);
// Modulos, table `Actividades Estimacion Objetiva`: quantities, then indices and flags.
ColumnasCalculadas ColumnasModulos(const LectorColumnas& fila);
// Table `Capital Inmobiliario`: the columns of PendientesInmueble worked
// out from the row's income, pending amounts, interest and repairs (blank
// amounts count 0).
ColumnasCalculadas ColumnasInmobiliario(const LectorColumnas& fila);
// By the screen's name; screens without derived columns answer nothing.
ColumnasCalculadas ColumnasDerivadas(const QString& pantalla, const LectorColumnas& fila);

// A row held in memory (tests, dry runs before the save).
LectorColumnas lectorDeMapa(const std::map<QString, QVariant>& fila);

// Raised by the save hook when the derived columns cannot be written.
class ColumnasNoGrabadas : public std::runtime_error {
public:
    explicit ColumnasNoGrabadas(const QString& mensaje);
    QString mensaje() const { return QString::fromUtf8(what()); }
};

}  // namespace vex

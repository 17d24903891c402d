// Fila: one data row handed by a pass to a dispatcher and its workers: the
// row as the database read it (converted only where a worker reads) and the
// columns put into it since. Column names are compared without regard to
// case; a missing or Null column reads as empty text, zero or an invalid
// date, as the workers expect of blank fields.
#pragma once

#include "base/Moneda.h"
#include "db/FilaLeida.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace vex::db { class Recordset; }

namespace vex::calc {

class Fila {
public:
    Fila() = default;
    // The current row of `rs`.
    static Fila desde(const db::Recordset& rs);
    static Fila desde(db::FilaLeida leida);

    void poner(const QString& columna, const QVariant& valor);
    bool tiene(const QString& columna) const;
    QVariant valor(const QString& columna) const;
    bool esNulo(const QString& columna) const;

    QString texto(const QString& columna) const;       // Null -> ""
    // The letter a pick-list value is read by, after any leading blanks
    // (LetraDeValor); "" when empty.
    QString primeraLetra(const QString& columna) const;
    Moneda moneda(const QString& columna) const;
    // The amount of a CURRENCY column read as the database keeps it (an
    // integer, or Null as 0) without converting anything; nullopt for any
    // other value, which moneda() converts.
    std::optional<Moneda> monedaAlmacenada(const QString& columna) const;
    qint64 entero(const QString& columna) const;
    double doble(const QString& columna) const;
    QDate fecha(const QString& columna) const;
    bool si(const QString& columna) const;              // "Sí" (or true)
    bool enBlanco(const QString& columna) const;        // Null or only blanks
    // The columns that hold amounts: those read from a CURRENCY column and
    // those put as one.
    QStringList columnasImporte() const;
    // The row as the database read it, without the columns put since.
    const db::FilaLeida& leida() const { return leida_; }

private:
    // Where a column's value is: put (puesto) or read (leida >= 0).
    struct Sitio {
        const QVariant* puesto = nullptr;
        int leida = -1;
    };
    Sitio buscar(const QString& columna) const;
    QVariant valorEn(const Sitio& s) const;
    std::optional<Moneda> almacenada(const Sitio& s) const;

    db::FilaLeida leida_;
    std::vector<std::pair<QString, QVariant>> puestos_;
};

}  // namespace vex::calc

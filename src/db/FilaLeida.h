// FilaLeida: one row of a query as the database stores it, for readers that
// only read (the calculation). The row is kept compact, in one buffer; no
// value is converted until it is asked for, and then as Recordset::valor
// converts it. The column names and types are shared by every row of the
// query, and the connection keeps the query's statement and description for
// the next time it runs.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace vex::db {

class BaseDatos;

namespace detalle { struct DatosFila; struct AccesoFila; }

class FilaLeida {
public:
    // The stored value itself, for readers that convert it without a QVariant.
    struct Almacenado {
        enum class Clase { Nulo, Entero, Real, Texto, Binario };
        Clase clase = Clase::Nulo;
        qint64 entero = 0;
        double real = 0;
        QByteArrayView bytes;  // UTF-8 text or blob, valid while the row lives
    };

    FilaLeida();  // no columns

    int numeroColumnas() const;
    QString nombre(int i) const;
    // As Recordset::tipoColumna: CURRENCY, DATE, TEXT...; "" for expressions.
    QString tipo(int i) const;
    // The first column of that name, compared without regard to case; -1 when none.
    int posicion(const QString& columna) const;

    QVariant valor(int i) const;  // as Recordset::valor
    Almacenado almacenado(int i) const;
    // The date of a DATE column as valor() gives it (invalid when empty or
    // not a date); invalid for the other columns.
    QDate fecha(int i) const;

private:
    friend struct detalle::AccesoFila;
    explicit FilaLeida(std::shared_ptr<const detalle::DatosFila> d);
    std::shared_ptr<const detalle::DatosFila> d_;
};

// Every row of a query with its values bound in order ("?"), read at once.
// Throws ErrorBD.
std::vector<FilaLeida> leerFilas(BaseDatos& bd, const QString& sql, const QVariantList& params = {});

}  // namespace vex::db

// Busqueda: the browse window's logic (BrwMnt) without its widgets.
//
// A case (CasosBusqueda.h) is prepared for one call: its query runs on its
// database with the call's values bound, the rows are held with their
// display texts, and the window's sizes follow from the row count and the
// column widths. The user then moves, sorts by a column header (the first
// click on the sorted column reverses the direction), searches the sorted
// column as they type, and takes the current row's key.
//
// The search compares in memory with the rows' own values, so whatever is
// typed (a quote, a "%") is only text to look for; a sort orders only by the
// case's own sort keys.
#pragma once

#include "records/CasosBusqueda.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace vex {

namespace db { class BaseDatos; }

// The open databases a browse can read.
struct BasesBusqueda {
    db::BaseDatos* general = nullptr;
    db::BaseDatos* aplicacion = nullptr;
    db::BaseDatos* legal = nullptr;
};

// AbrirBusqueda's five texts.
struct PeticionBusqueda {
    QString caso;
    QString codigo;  // the taxpayer of a category case; the start code of a taxpayer case; Registro of "Legal"
    QString tipo;    // "Legal": Tipo
    QString moneda;  // "Legal": Moneda
    QString inicio;  // "Legal": the heading to start on
};

// The order in which the browse list of `caso` comes as it opens: its terms
// compared as the databases compare codes, ties by the row number. A
// category screen pages its rows in the same order.
QString OrdenConsulta(const CasoBusqueda& caso);

// Opens the browse window for a request and answers the chosen key ("" when
// nothing was chosen). The desktop gives the window; tests give a script.
using Buscador = std::function<QString(const PeticionBusqueda&)>;

class Busqueda {
public:
    enum class Estado {
        Lista,         // rows to show
        SinCaso,       // "<key> no tiene definido el Brw"
        SinAutonomia,  // regional case: the taxpayer has no community
        SinFilas,      // "No existe información a presentar."
        Fallo,         // the query failed (reported)
    };

    Busqueda();
    ~Busqueda();
    Busqueda(const Busqueda&) = delete;
    Busqueda& operator=(const Busqueda&) = delete;

    // Prepares a named case; tells the user why when there is nothing to show.
    Estado preparar(const BasesBusqueda& bases, const PeticionBusqueda& peticion);
    // Prepares a case of the caller's own on `bd` (the values bound in order).
    Estado preparar(db::BaseDatos& bd, const CasoBusqueda& caso, const QVariantList& valores,
                    const QString& inicio = {});

    const CasoBusqueda& caso() const;
    int filas() const;
    int columnas() const;
    QString texto(int fila, int columna) const;  // as the grid shows it
    QVariant valor(int fila, const QString& campo) const;

    int actual() const { return actual_; }
    void irA(int fila);
    // MoverData: "SIG" next row (the last at the end), "ANT" previous (the first).
    void moverData(const QString& direccion);

    int columnaOrden() const { return columnaOrden_; }
    bool descendente() const { return descendente_; }
    // A header click on column `columna`: the rows again in the new order,
    // the first row current; false when the query failed (nothing changed).
    bool ordenarPor(int columna);
    // The search box is disabled while a mark column is sorted.
    bool busquedaHabilitada() const;
    // BuscarValorBrw: makes current the row whose value in the sorted column
    // is nearest to `texto` from above. An empty text makes the first row
    // current. False when no row is that great, or the text is not a number
    // (a date) for a numeric (date) column: the current row then stays.
    bool buscar(const QString& texto);

    // RetornaValor: the key of the current row, trimmed.
    QString clave() const;
    // AsignaNomCol: the bar's caption and the search box's tool tip.
    QString tituloBarra() const;
    QString ayudaBusqueda() const;
    QString sql() const { return sql_; }

    // Sizes in twips.
    int filasVisibles() const;
    int anchoRejilla() const;
    int anchoVentana() const;
    int altoRejilla() const;
    static constexpr int kAnchoInicial = 555;
    static constexpr int kAltoInicial = 555;
    static constexpr int kAltoFila = 240;

private:
    enum class Tipo { Texto, Numero, Fecha };
    bool leer();
    QString consulta() const;
    Tipo tipoColumna(int c) const;
    void situarInicio(const QString& inicio);

    db::BaseDatos* bd_ = nullptr;
    std::unique_ptr<CasoBusqueda> caso_;
    QString tabla_;
    QVariantList valores_;
    QString orden_;
    QString sql_;
    QStringList campos_;                       // the query's columns
    std::vector<QString> tipos_;               // declared type of each query column
    std::vector<std::vector<QVariant>> filas_;
    int actual_ = -1;
    int columnaOrden_ = 0;
    bool descendente_ = false;
};

// "Contador" of a category's rows, and so on: the text form of a value as
// the key carries it (numbers with a decimal comma and no thousands
// separators, without trailing zeros).
QString TextoClave(const QVariant& valor);

}  // namespace vex

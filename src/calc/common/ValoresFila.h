// RevisionValores: the values of a data row checked before the calculation
// reads them. Rows reach the calculation from the screens and also from
// imports, tools and older versions; a value that a screen would have
// refused, or that the calculation cannot take, stops the code naming the
// row and the field as its screen shows them (DetenerPorColumna), instead of
// being calculated as something else:
//
// - an amount column holding a number with decimals or binary data (amounts
//   are stored as whole numbers of ten-thousandths), or a text that is no
//   Spanish amount;
// - a whole-number field below 0, a percentage or degree of disability
//   outside 0 to 100, a number with more whole digits than its field takes
//   (the catalogue's rules, datamodel/ValoresAdmitidos.h, which the screens
//   apply to what is typed);
// - a date before 1900, and a sale of an asset dated after the year;
// - a sale of real estate whose acquisition or sale value differs from the
//   sum of the property's detail, from which it is calculated;
// - a property whose share and usufruct add up to more than the whole of it,
//   named as its screen shows it (its address, whose it is, the fields);
// - an amount below 0 that its screen refuses although its field takes a
//   sign (datamodel/ValoresAdmitidos.h, ImportesNoNegativos): one the
//   agency's document takes from 0 only, an employer's contribution to a
//   social welfare scheme, an excess of those schemes still to reduce;
// - an amount or count beyond what the agency's document takes where it is
//   narrower than the field, for the row's kind (LimitesDocumento): a
//   dividend below 0, a number of shares of more than 9 whole digits;
// - a list field the calculation reads holding a value outside its list
//   (ListasLeidas, EnSuLista), which it would take for another value or for
//   none;
// - a row's own number (Contador) beyond what a box holds
//   (922.337.203.685.477), which no screen gives.
//
// Every pass of a code reads the same rows: a row already looked at for the
// code (by its Contador) is not looked at again, and where each column lies
// is worked out once for the rows of a query.
#pragma once

#include "datamodel/ValoresAdmitidos.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <vector>

namespace vex::db { class FilaLeida; }

namespace vex::calc {

class Fila;

class RevisionValores {
public:
    explicit RevisionValores(QString tabla);
    // `codigo`: the number of the code being calculated (EstadoCalculo::CodigoEnCurso).
    void operator()(const Fila& fila, quint64 codigo);

private:
    struct Columna {
        int posicion;
        enum class Tipo { Importe, Fecha, Admitido, FechaDelEjercicio, NoNegativo, Documento, Lista } tipo;
        ReglaValor regla = ReglaValor::NoNegativo;
        bool almacenImporte = false;  // an amount column (stored in ten-thousandths)
        QString dato;                 // what it holds, as a stop names it ("importe", "número entero"...)
        CapacidadCampo capacidad{};   // what its field holds (amount and whole-number fields)
        const LimiteDocumento* limite = nullptr;  // Documento: the document's bound
        int clase = -1;               // Documento: the column of the row's kind (-1 none)
        const ColumnaDeLista* lista = nullptr;  // Lista: its field
        std::vector<QByteArray> enSuLista{};    // Lista: stored texts found in its list
    };
    // Where the columns of the rows of one query lie, and which of its rows
    // the code has had looked at.
    struct Disposicion {
        int numeroColumnas = 0;
        int contador = -1;
        std::vector<Columna> columnas;
        QSet<qint64> vistas;
    };
    Disposicion& disposicion(const db::FilaLeida& f);
    void revisar(const Fila& fila, Disposicion& d);

    QString tabla_;
    quint64 codigo_ = 0;
    std::vector<Disposicion> disposiciones_;
};

}  // namespace vex::calc

// CasosBusqueda: what the browse window lists for each case, as data: the
// taxpayer register (two cases), the representatives, the activity headings,
// the let properties of a taxpayer (two cases) and the fourteen category
// tables, each with its database, query, first order, caption, columns and
// the key it answers.
//
// Queries are built from these texts alone; the values of a call (a code, a
// heading, a type) are always bound as parameters.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vex {

enum class BaseBusqueda { General, Aplicacion, Legal };
enum class AlineacionColumna { General, Derecha, Centro };

struct ColumnaBusqueda {
    QString campo;      // column of the query (a table column or a "v" alias)
    QString titulo;
    int ancho;          // twips
    AlineacionColumna alineacion = AlineacionColumna::General;
    QString formato;    // "#,##0.00" amounts, "#0.00" percentages, "" none
    QString orden;      // SQL the header click orders by ("" = the field itself)
    bool marca = false; // a mark column (vA1..vA4): no search while sorted by it
};

// What RetornaValor answers for the chosen row.
enum class ClaveBusqueda {
    PrimeraColumna,  // the text of the first column (the taxpayer code)
    Campo,           // the field `campoClave`, trimmed
    Inmueble,        // the eight values of an accessory property joined by "|"
};

struct CasoBusqueda {
    QString clave;          // case key (the entry screen's name for the categories)
    BaseBusqueda base;
    QString titulo;         // window caption
    // SELECT list, FROM and WHERE of the query; the WHERE binds the call's
    // values in the order `parametros` names them.
    QString campos;
    QString tabla;          // "" for the regional case: taken from the community
    QString filtro;
    QStringList parametros; // "codigo", "tipo", "moneda" (the call's texts)
    QString orden;          // first ORDER BY (without the words)
    QString ordenConCodigo; // taxpayer cases: the ORDER BY when a code is given
    std::vector<ColumnaBusqueda> columnas;
    ClaveBusqueda devuelve = ClaveBusqueda::Campo;
    QString campoClave = QStringLiteral("Contador");
    QString campoInicio;    // field of the start position ("" = first row)
    int carpeta = -1;       // category number 0..13 of a category case
};

// The case of that key (exact comparison); nullptr when no case has it.
const CasoBusqueda* casoBusqueda(const QString& clave);
// Every case, the six of the register first, then the categories 0 to 13.
const std::vector<CasoBusqueda>& casosBusqueda();

}  // namespace vex

// Catalogo: the field catalogue of every entry screen.
//
// Which control of a screen edits which column, with which format code and
// value list. The catalogue is the schema of the per-taxpayer tables as far as
// the screens edit them: the schema, the record engine, the calculation and
// the writers all read the columns named here.
//
// Nothing in the program calls DefinirCamposEntrada yet: it is reached by its tests only.
#pragma once

#include <QString>

#include <vector>

namespace vex {

struct EntradaCatalogo {
    int indice;          // control index (Cmp(indice))
    int ayuda;           // help id
    QString columna;     // column name ("" when not bound; digits only = computed field)
    QString formato;     // five-character format code with its trailing blanks ("A09  ", "D1102", "LA1  ")
    QString lista;       // list part: "@", or the six-character header followed by the value-list text
    QString titulo;      // caption of the field's label ("" when it has none)
    bool oculto;         // invisible when the screen opens
    bool fuera;          // visible but placed outside the window's client area
    QString nombreLista; // name of the value list of an L field ("" otherwise)
    QString cabecera;    // list header of an L field ("****05", "550003"; "" otherwise)
    int comunidad;       // DedAuto only: community code 1..17 of the field's frame, 0 = common field
};

struct PantallaCatalogo {
    QString nombre;      // window name ("EntradaDatos", "Trabajo", ...)
    QString tabla;       // table edited ("" for SelecSocio; "Autonomicas" for DedAuto, + two-digit community)
    std::vector<EntradaCatalogo> entradas;  // in control-index order
    QString titulo;      // the window's caption ("Rendimientos del Trabajo", ...)
};

// Every screen, SelecSocio included (sixteen screens).
const std::vector<PantallaCatalogo>& catalogo();
// By window name (exact comparison); nullptr when the name is not a screen.
const PantallaCatalogo* pantallaCatalogo(const QString& nombre);

// What DefinirCampo leaves on one field control: the record engine copies
// these onto the control (HelpContextID, DataField, Tag, MaxLength).
struct DefinicionCampo {
    int indice;          // control index
    int ayuda;           // HelpContextID
    QString columna;     // DataField
    QString tag;         // format code followed by the list part
    int maxLength;       // typing limit; 0 = no limit; -1 = leave the control's limit unchanged
};

// One field definition from its parts (the typing limit follows the type letter).
DefinicionCampo DefinirCampo(int ayuda, int indice, const QString& columna,
                             const QString& formato, const QString& lista);

// The definitions that loading the window applies, in control-index order.
// "Inmobiliario" and "DedAuto" give those of DefinirCamposEntrada2; a name
// that is not a catalogued screen gives none (the window still gets its key
// preview, which the engine sets in any case).
std::vector<DefinicionCampo> DefinirCamposEntrada(const QString& ventana);
// The second half of the catalogue: "Inmobiliario" (201) and "DedAuto" (376);
// any other name gives none.
std::vector<DefinicionCampo> DefinirCamposEntrada2(const QString& ventana);

}  // namespace vex

// Disposicion: where the fields of every entry screen stand.
//
// The catalogue says which control edits which column; the layout says how a
// person finds them: titled groups in reading order, the fields of a group in
// focus order, and inside a group either one to three columns of caption and
// field, or a table (a caption per line under captions per column) where the
// same values repeat by year, product, module or improvement, or both, the
// table among the captioned fields (before and after works). Every field the
// window shows is laid out once with a caption; the fields the catalogue keeps
// outside the window (values of the sub-screens) are not laid out. A field
// takes the catalogue's caption unless the layout gives its own.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace vex {

struct EntradaCatalogo;
struct LectorFilaGuardada;

struct CampoDispuesto {
    int indice;
    QString titulo;     // the caption shown beside the field, never empty
    QString subtitulo = {};  // the sub-caption of the group the field stands under ("" none)
};

struct FilaTablaDispuesta {
    QString titulo;             // caption of the line
    std::vector<int> celdas;    // one field per column; -1 an empty cell
};

struct GrupoDispuesto {
    QString titulo;
    int columnas = 1;                        // pairs of caption and field per line
    std::vector<CampoDispuesto> campos;      // a group of captioned fields
    QStringList cabeceras;                   // a table: the column captions
    std::vector<FilaTablaDispuesta> filas;   // a table: its lines
    QStringList notas;                       // fixed notes under the fields
    // A group of captioned fields may hold a table among them (the works'
    // certificates, before and after): it stands after its first
    // `tablaTras` fields, on lines of its own.
    std::size_t tablaTras = 0;
    // A table and nothing else.
    bool esTabla() const { return !cabeceras.isEmpty() && campos.empty(); }
    // The fields of the group in focus order (a table line by line).
    std::vector<int> indices() const;
};

struct DisposicionPantalla {
    QString nombre;
    std::vector<GrupoDispuesto> grupos;
    std::vector<int> deSubpantallas;  // hidden fields edited in the screen's sub-screens, not laid out here
};

// The layout of an entry screen by window name; nullptr for a name without one.
const DisposicionPantalla* disposicionPantalla(const QString& nombre);

// The class panels of the general quota-deductions screen (DedCuota): the
// groups of its layout that one class of deduction (or a few) shows alone.
enum class PanelDeduccion {
    Ninguno = -1,
    Vivienda = 0,          // "Inversión vivienda habitual"
    Empresariales = 1,     // business investments
    Obras = 2,             // energy-efficiency works
    DobleImposicion = 3,
    ResidentesUE = 4,
    ReservaCanarias = 5,
    Rehabilitacion = 6,
    Vehiculos = 7,
    PuntosRecarga = 8,
};
// Every panel, in order.
const std::vector<PanelDeduccion>& PanelesDeduccion();
// The titles of the layout groups that make a panel.
QStringList GruposPanelDeduccion(PanelDeduccion panel);

// The caption of the regional screen's frame of community `comunidad`
// (" C A T A L U N Y A "); the communities without deductions of their own
// (14, 15, 18, 19) have one with their name. "" for a number without one.
QString TituloMarcoAutonomia(int comunidad);

// What a value typed into field `indice` of screen `pantalla` means for the
// return (a NIF that makes the row an entity under attribution of income),
// for the screen to tell once; "" for a field without a notice.
QString AvisoCampo(const QString& pantalla, int indice);

// The caption that names a field on its screen: its own, under a
// sub-caption the two ("Datos del inmueble - Situación"), or in a table the
// line's and the column's ("Ejercicio 2021 - Aplicado en este ejercicio").
// "" when the layout does not place the field.
QString TituloDispuesto(const DisposicionPantalla& disposicion, int indice);

// The caption that names field `indice` of screen `pantalla` in messages: the
// layout's (TituloDispuesto), else the catalogue's; "" when neither gives one.
QString TituloCampo(const QString& pantalla, int indice);

// The caption of the field in which a person types column `columna` of the
// per-taxpayer table `tabla` (TituloCampo): "% Usufructo"; the column's own
// name when no screen edits it or its field has no caption.
QString TituloColumna(const QString& tabla, const QString& columna);
// Where a person types column `columna` of the per-taxpayer table `tabla`,
// for messages that ask for a value: "«Tributación renta» de la pantalla
// «Entrada de Datos»" (the regional tables "Autonomicas01"... are one
// screen). The column's own name when no screen edits it.
QString CampoEnPantalla(const QString& tabla, const QString& columna);
// The same with the group of the screen's layout the field stands in, which
// tells apart fields of one caption: "«Valor» del grupo «Contribuciones
// empresariales a seguros colectivos de dependencia» de la pantalla
// «Rendimientos del Trabajo»".
QString CampoEnGrupoDePantalla(const QString& tabla, const QString& columna);
// The same for the field of one row, which a sub-screen of its own may edit:
// a family member who is the spouse types her disability deduction in the
// spouse's sub-screen, any other member in the dependants'.
QString CampoEnGrupoDePantalla(const QString& tabla, const QString& columna, const LectorFilaGuardada& fila);
// The title of the group of the layout of screen `pantalla` that shows field
// `indice`; "" when none does.
QString GrupoCampo(const QString& pantalla, int indice);
// Where a field that screen `pantalla` keeps hidden for a sub-screen is
// typed, for the messages that name it: "«Planes pensión minusválido» del
// grupo «Otros importes a compensar» de la pantalla «Datos adicionales de
// importes a compensar»" (the group left out when the sub-screen has no
// other). "" for a field no sub-screen edits.
QString CampoEnSubpantalla(const QString& pantalla, int indice);

// Width of a field in characters, from its format code and value list: an
// amount about 14, a date 10, a NIF 9, a value list its longest label, long
// texts and labels at most 30. `lista` is the field's list part ("@" for none, else the
// six-character header and the value-list text).
int AnchoCaracteres(const QString& formato, const QString& lista);
int AnchoCaracteres(const EntradaCatalogo& entrada);

}  // namespace vex

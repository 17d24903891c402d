// Informe: a printed report as data. Every listing, record card and sheet of
// the program is one of these, filled with rows and handed to the one
// renderer (Maquetacion.h lays it out in pages, Dibujo.h paints the pages,
// Exportacion.h writes them as text or HTML).
//
// A report has five sections: the report header (once, at the start), the
// page header and the page footer (on every page), the detail (once per row
// of data) and the report footer (once, after the last row). Each section
// holds controls placed in twips (1/1440 inch) from its top left corner:
// labels, fields bound to a column of the rows with a format, lines, boxes,
// images, the page number, the page count and the print date. Colours are
// roles, resolved against the colour scheme in force when the report is
// painted.
#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <utility>
#include <vector>

namespace vex::db { class BaseDatos; }

namespace vex::informes {

inline constexpr int TwipsPorPulgada = 1440;
// An A4 sheet in twips.
inline constexpr int AnchoA4 = 11906;
inline constexpr int AltoA4 = 16838;

// A colour by what it is for, not by its value.
enum class Tinta {
    Ninguna,    // transparent: no fill, no border
    Negro,
    Blanco,
    Titulo,     // the scheme's title colour (bands and titles)
    Seccion,    // the scheme's section titles and borders
    Esquema1,   // the five colours of the scheme
    Esquema2,
    Esquema3,
    Esquema4,
    Esquema5,
    Azul,       // the values written over a form's page image
    Rojo,       // ... and those of them that are negative amounts
};

enum class Alineacion { Izquierda, Centro, Derecha };

struct Fuente {
    QString familia = QStringLiteral("Arial");
    double puntos = 8;
    bool negrita = false;
    bool cursiva = false;
    bool subrayada = false;
};

enum class ClaseControl {
    Etiqueta,      // `texto`
    Campo,         // the row's `columna`, shown with `formato`
    Linea,         // from (x, y) to (x + ancho, y + alto)
    Caja,          // a rectangle: `fondo` fill, `borde` frame
    Imagen,        // `imagen`, scaled to fit the box, keeping its shape
    NumeroPagina,
    TotalPaginas,
    Fecha,         // the print date with `formato` ("" the long date)
};

struct Control {
    ClaseControl clase = ClaseControl::Etiqueta;
    QString nombre;          // to find it (LbTitulo, Label0...)
    int x = 0, y = 0, ancho = 0, alto = 0;
    QString texto;
    QString columna;
    QString formato;
    Alineacion alineacion = Alineacion::Izquierda;
    Fuente fuente;
    Tinta tinta = Tinta::Negro;   // text or line colour
    Tinta fondo = Tinta::Ninguna;
    Tinta borde = Tinta::Ninguna;
    bool ajustar = false;         // long text wraps inside the box
    // With `ajustar`: the box grows down to hold every line of its text, and
    // what stands under it in its section moves down as much (the section
    // grows with it, for that row only).
    bool crecer = false;
    // A line under the box, in the text colour, only when the text is not
    // empty (the amount cells of the printed results).
    bool subrayarConTexto = false;
    // Without `ajustar`: a text wider than its box is cut at the box's right
    // edge (a column of a listing, which must not run into the next one).
    bool cortar = false;
    QImage imagen;
};

// A control of `clase` at (x, y), `ancho` by `alto`, named `nombre`; the
// rest as a control starts.
Control NuevoControl(ClaseControl clase, int x, int y, int ancho, int alto, const QString& nombre = {});

enum class Seccion { CabeceraInforme, CabeceraPagina, Detalle, PiePagina, PieInforme };
inline constexpr int NumeroSecciones = 5;

struct SeccionInforme {
    // Its height in twips; 0 takes the lowest edge of its controls.
    int alto = 0;
    std::vector<Control> controles;
    // Spans [first, second) of the section, in twips from its top, that a
    // page break does not cut when they fit on one page: a heading with its
    // fields, a part of a sheet. They stay where they are put: a section that
    // has them has no control that grows.
    std::vector<std::pair<int, int>> juntos;
    int altura() const;
};

struct Informe {
    QString titulo;           // the preview window's caption and the exports' title
    bool horizontal = false;  // landscape
    int margen = 300;         // every side of the page, twips
    std::array<SeccionInforme, NumeroSecciones> secciones;

    SeccionInforme& seccion(Seccion s) { return secciones[static_cast<std::size_t>(s)]; }
    const SeccionInforme& seccion(Seccion s) const { return secciones[static_cast<std::size_t>(s)]; }
    // The first control of that name in any section; nullptr when none.
    Control* control(const QString& nombre);
    const Control* control(const QString& nombre) const;
    // Sets the text of the control of that name, when there is one.
    void ponerTexto(const QString& nombre, const QString& texto);

    int anchoPagina() const { return horizontal ? AltoA4 : AnchoA4; }
    int altoPagina() const { return horizontal ? AnchoA4 : AltoA4; }
};

// The rows a report prints: column names and, per row, one value per column
// (amounts as vex::Moneda, dates as QDate, texts as QString; Null as an
// invalid QVariant).
struct DatosInforme {
    QStringList columnas;
    std::vector<QVariantList> filas;

    // Column position, names compared without regard to case; -1 when none.
    int columna(const QString& nombre) const;
    QVariant valor(std::size_t fila, const QString& columna) const;
};

// The rows of a query as a report reads them, an amount the program cannot
// hold as it is stored ("inf"). Throws db::ErrorBD.
DatosInforme LeerDatos(db::BaseDatos& bd, const QString& sql, const QVariantList& params = {});

// A value as a field shows it. Formats: "" (general: text as it is, dates
// "dd-mm-yyyy", amounts with two decimals), "dd-mm-yyyy", and number
// patterns of up to three sections (positive;negative;zero) such as
// "#,##0.00;-#,##0.00;#" ("#" alone: nothing for zero), "#,##0.00" or
// "0.00", which apply to amounts (whole numbers print as they are). Null
// prints nothing.
QString TextoValor(const QVariant& valor, const QString& formato);

// "martes, 15 de abril de 2025": the long date of the printouts.
QString FechaLarga(const QDate& fecha);

}  // namespace vex::informes

// Maquetacion: a report and its rows laid out in pages, each page the list
// of what is drawn on it (texts, lines, boxes, images) at its place in
// twips from the page's top left corner. The painter, the exports and the
// tests all read these pages.
//
// Each page starts with the page header and ends with the page footer; the
// report header follows the first page header, the detail repeats once per
// row and the report footer follows the last row. A section that does not
// fit in what is left of a page goes to the next one; one taller than a
// whole page is cut between its controls, and outside its spans kept
// together, and goes on over as many pages as it needs.
#pragma once

#include "reports/Informe.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace vex::informes {

struct Trazo {
    enum class Clase { Texto, Linea, Caja, Imagen };
    Clase clase = Clase::Texto;
    QRect caja;  // twips on the page; a line goes from its top left to its bottom right
    QString texto;
    Fuente fuente;
    Alineacion alineacion = Alineacion::Izquierda;
    bool ajustar = false;
    Tinta tinta = Tinta::Negro;
    Tinta fondo = Tinta::Ninguna;
    Tinta borde = Tinta::Ninguna;
    QImage imagen;
};

struct PaginaInforme {
    std::vector<Trazo> trazos;
    // The texts of the page, top to bottom and left to right (for the tests
    // and the plain-text export).
    QStringList textos() const;
};

// `fecha` is the print date of the date controls.
std::vector<PaginaInforme> Maquetar(const Informe& informe, const DatosInforme& datos, const QDate& fecha);

// The font a report's text is painted in, its size in twips.
QFont FuenteQt(const Fuente& fuente);
// A text broken into the lines it takes in a box `ancho` twips wide: at
// its own line breaks, then between words, and inside a word longer than
// the box. Measured with the fonts of the window system; without one (the
// tests of logic) estimated from the size of the font.
QStringList PartirTexto(const QString& texto, const Fuente& fuente, int ancho);
// The height of one line of that font, in twips.
int AltoLinea(const Fuente& fuente);

}  // namespace vex::informes

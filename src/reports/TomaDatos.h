// TomaDatos: what the blank data-collection sheets ("Toma Previa de Datos")
// hold, without drawing them.
//
// An adviser ticks the entry screens to collect on paper: box 0 the taxpayer
// screen, box n + 1 category screen n. Each sheet is its screen as the
// window lays it out: the groups with their captions, an empty box per field
// as wide as the field, and a number "n)" beside the box of every field with
// a value list, whose options the legend lists under "(n)". The fields a
// screen keeps out of sight are not printed; the general deductions print
// the housing panel of the class panels alone, and the regional deductions
// the common fields and the frame of the community asked for.
#pragma once

#include "reports/Informe.h"
#include "reports/Maquetacion.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace vex::tomadatos {

inline constexpr int kCasillas = 15;
inline constexpr int kCasillaAutonomica = 12;
// The most copies the window's field takes (three digits).
inline constexpr int kMaximoCopias = 999;

// The caption of box `casilla` in the window ("Contribuyentes", "Unidad Familiar", ...).
QString TituloCasilla(int casilla);

struct PeticionTomaDatos {
    std::vector<int> casillas;  // the boxes ticked
    int comunidad = 0;          // the regional sheet's community, when box 12 is ticked
    int copias = 1;             // of each sheet; 0 prints one
};

// Why the request cannot be printed ("No hay seleccionado ningún apartado.",
// "El número de Autonomía no es correcto."); "" when it can.
QString ProblemaPeticion(const PeticionTomaDatos& peticion);
// The boxes in the order they print (0 to 14, each once) and the copies of each (at least one).
std::vector<int> CasillasEnOrden(const PeticionTomaDatos& peticion);
int CopiasDe(const PeticionTomaDatos& peticion);

// A field's box: its caption, its width in characters and the number of its
// value list (-1 none).
struct CajaHoja {
    QString titulo;
    int ancho = 0;
    int lista = -1;
};

// A group of the screen: captioned boxes, or a table whose lines are
// captioned and whose columns are (cabeceras).
struct GrupoHoja {
    QString titulo;
    std::vector<CajaHoja> cajas;
    QStringList cabeceras;
    struct Linea {
        QString titulo;
        std::vector<CajaHoja> celdas;  // one per column; an empty caption and width 0: no box
    };
    std::vector<Linea> lineas;
    bool esTabla() const { return !cabeceras.isEmpty(); }
};

// A value list of the legend: its number and its options (each cut to 34
// characters, a blank one as "(en blanco)", at most 26).
struct ListaHoja {
    int numero;
    QStringList opciones;
};

struct HojaPantalla {
    QString titulo;   // the screen's caption
    QString marco;    // the regional screen's frame (" C O M U N I T A T   V A L E N C I A N A "); "" none
    std::vector<GrupoHoja> grupos;
    std::vector<ListaHoja> listas;
};

// The sheet of box `casilla`; `comunidad` chooses the regional frame.
HojaPantalla HojaDeCasilla(int casilla, int comunidad = 0);

// The sheet as a landscape report: on every page the screen's caption, the
// program's and a rule; then the regional frame's caption, the groups with
// their captions and boxes (a box's list number in its corner), and the
// legend of the value lists, over as many pages as it takes.
informes::Informe InformeHoja(const HojaPantalla& hoja);

// The sheets of a request (that ProblemaPeticion lets through), each as many
// times in a row as copies were asked, as the pages of one document.
std::vector<informes::PaginaInforme> PaginasTomaDatos(const PeticionTomaDatos& peticion, const QDate& fecha);
// The same written as a PDF (whole or not at all); false with the reason.
bool GrabarTomaDatos(const PeticionTomaDatos& peticion, const QString& ruta, const QDate& fecha, QString* error);

}  // namespace vex::tomadatos

// Impreso: an auxiliary tax form (modelo 102, 108...) held in memory while
// it is filled in. Nothing in it belongs to one form: the sheets, boxes,
// places, formulas and help lines are rows of `Posiciones` (see
// AlmacenImpreso.h), the values rows of `Liquidaciones`, and the formulas
// are read by FormulasImpreso.h.
//
// A sheet holds its boxes by tab position (0 to 200; the first box without
// a type ends the sheet, and position 200 is never used), and maps each box
// number of the official form (`IndexCampo`, 0 to 200) to its position.
// Formulas name boxes by reference "HHIII": two digits of sheet, three of
// box number.
#pragma once

#include "base/Moneda.h"
#include "calc/common/Persona.h"
#include "db/FilaLeida.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vex::impresos {

inline constexpr int MaxHojas = 25;
inline constexpr int MaxTab = 200;     // the last tab position of a sheet (never a box)
inline constexpr int MaxIndice = 200;  // the last box number of the official forms
inline constexpr int MaxTextos = 501;  // formulas and help lines of one form
// Page images are laid out for screens of 15 twips a pixel.
inline constexpr int TwipsPorPixel = 15;

// How a box keeps, shows and takes its value, by its letter (`TipoCampo`).
enum class ClaseCasilla {
    Vacia,    // "": no box; ends the sheet
    Importe,  // "N": signed amount, "1.234,56", blank for 0, red when negative
    Positivo, // "P": as N, typed without sign
    Decimal,  // "D": "0,00", zero included
    Cuatro,   // "X": four decimals, blank for 0
    Entero,   // "n": the plain number, digits only
    Texto,    // "A"
    Fecha,    // "F": a text shown as a date "mm-dd-yyyy"
    Linea,    // "L": keeps and shows nothing, nothing can be typed
    Otra,     // any other letter: keeps and shows nothing
};
ClaseCasilla ClaseDeTipo(const QString& tipo);
// N, P, D, X and n: the value is the number.
bool EsNumerica(ClaseCasilla clase);
// A and F: the value is the text.
bool EsTextual(ClaseCasilla clase);

struct CasillaImpreso {
    QString tipo;            // `TipoCampo` as stored; "" ends the sheet
    double numero = 0;
    QString texto;
    int numCar = 0;          // most characters it takes
    bool accesible = false;  // the user can move into it and type
    int formula = -1;        // index in Impreso::formulas; -1 none
    int x = 0, y = 0, ancho = 0, alto = 0;  // twips on the page image
    int ayuda = -1;          // index in Impreso::ayudas; -1 none
    int indice = -1;         // its box number

    ClaseCasilla clase() const { return ClaseDeTipo(tipo); }
    bool tipada() const { return !tipo.isEmpty(); }
};

// The text of a box as the page and the printouts show it (`TextoCasilla`).
QString TextoCasilla(const CasillaImpreso& casilla);
// A value given as text stored by the box's kind (`AsignarValorCasilla`):
// A and F keep the text; the numeric kinds read it as a Spanish amount of
// four decimals (0 when blank or unreadable); the others ignore it.
void AsignarValorCasilla(CasillaImpreso& casilla, const QString& valor);

struct HojaImpreso {
    HojaImpreso();
    std::vector<CasillaImpreso> casillas;  // by tab position, 0 to MaxTab
    std::array<int, MaxIndice + 1> tabDeIndice;  // -1: the sheet has no such box

    // The boxes from position 0 up to the first one without a type (at most 200).
    int numeroCasillas() const;
    CasillaImpreso* porIndice(int indice);
    const CasillaImpreso* porIndice(int indice) const;
};

// One bracket of the form's scale (`Escalas`, lowest first).
struct TramoEscala {
    Moneda base, cuota, porcentaje;
};

// The taxpayer's personal data that person expressions read: the row of
// `Contribuyentes`, and on a holder's form (model 102, spouse or member)
// the holder's rows of `MiembrosUF` (the last one counts).
struct PersonasImpreso {
    db::FilaLeida contribuyente;
    std::vector<db::FilaLeida> titular;
};

struct Impreso {
    QString modelo;          // "102", "108"
    QString tipo;            // the chosen holder or quarter (values are kept under it)
    QString codigo;          // taxpayer code
    QString letraClave = QStringLiteral("E");  // first letter of the taxpayer key
    QDate hoy = QDate::currentDate();          // the date of the defaults "M", "D", "ES"

    std::vector<HojaImpreso> hojas;  // sheet 1 first
    QStringList formulas, ayudas;
    std::vector<TramoEscala> escala;
    PersonasImpreso personas;

    QString claveModelo() const { return modelo + QLatin1Char('E'); }       // "108E"
    QString claveContribuyente() const { return letraClave + codigo; }     // "E" + code
    // The holder kind of model 102: its type names a person, not a quarter.
    bool tipoEsTitular() const { return modelo == QLatin1String("102"); }
    // The holder the type names on model 102 (the declarant "D", the spouse
    // "C", a member's digit); nobody on the others.
    calc::PersonaFila titular() const;
    int numeroHojas() const { return static_cast<int>(hojas.size()); }

    // Sheet `n` (1-based); nullptr when the form has no such sheet.
    HojaImpreso* hoja(int n);
    const HojaImpreso* hoja(int n) const;
    // The box named by "HHIII"; nullptr when the text is not five digits or
    // the form has no such box (it then reads 0 and "" and takes nothing).
    CasillaImpreso* casilla(const QString& referencia);
    const CasillaImpreso* casilla(const QString& referencia) const;
    double numero(const QString& referencia) const;
    QString texto(const QString& referencia) const;
    // The formula text of a box ("" without one).
    QString formula(const CasillaImpreso& casilla) const;
};

}  // namespace vex::impresos

// HojasResultados: what the sheets of the results screen say and where each
// amount stands: the sections of the income-tax ("Renta") and wealth-tax
// ("Patrimonio") sheets with their captions and amount cells, the rows of the
// comparison with last year, the captions of the summary, and the entry
// screen that each heading of a sheet opens.
#pragma once

#include "base/Moneda.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vex::resultados {

// An amount cell: the value it shows (-1 an empty place in its column) and
// the texts on either side of it.
struct CeldaHoja {
    CeldaHoja(int v) : valor(v) {}  // NOLINT(google-explicit-constructor)
    CeldaHoja(int v, const char* a, const char* d) : valor(v), antes(QString::fromUtf8(a)), despues(QString::fromUtf8(d)) {}
    int valor;
    QString antes;
    QString despues;
};

struct LineaHoja {
    QString titulo;
    std::vector<CeldaHoja> celdas;  // left to right
    bool negrita = false;
    bool derecha = false;     // in the right half of its section
    bool interior = false;    // its amount stands in the inner column (a sub-total)
    bool resaltada = false;   // caption and amount in the highlight colours
    int apartado = -1;        // the click area it belongs to (the wealth sheet's 14 to 16)
};

struct SeccionHoja {
    QString titulo;
    int apartado = -1;       // its heading number (0 to 11); -1 a bold sub-heading
    QStringList columnas;    // titles over the amount columns
    int valorTitulo = -1;    // an amount on the heading's own row
    std::vector<LineaHoja> lineas;
};

// An amount as the sheets show it: "1.234,50", "-0,50", and nothing for 0.
QString TextoCelda(Moneda importe);
// A cell of the wealth sheet: as TextoCelda, except the rate of the scale
// (50), always with two decimals, and the average effective rate (51), two
// decimals without thousands separators, or only "," when it is 0.
QString TextoCeldaPatrimonio(int valor, Moneda importe);

// The income-tax sheet, top to bottom; values are those of CalcularImportesRenta.
const std::vector<SeccionHoja>& HojaRenta();
// The wealth-tax sheet; values are those of CalcularImportesPatrimonio.
const std::vector<SeccionHoja>& HojaPatrimonio();
// The amounts the income-tax sheet keeps hidden (always zero).
const std::vector<int>& ValoresOcultosRenta();

// The twenty rows of the comparison; row k shows amount k (this year) and 20 + k.
struct FilaComparacion {
    QString titulo;
    bool negrita;
};
const std::vector<FilaComparacion>& FilasComparacion();

// The captions of the summary items 0 to 16 (item 17, the modality, is never shown).
const QStringList& TitulosResumen();

// The entry screen that a heading, a menu entry or a click area opens (0 to
// 13), or none. 30 to 32 are the three activity entries of heading 3.
std::optional<int> PantallaDeApartado(int apartado);
// The headings 0 to 10 of the income-tax sheet, in number order: the jump menu.
QStringList TitulosApartados();
// The activity entries of heading 3 (sections 30, 31 and 32).
QStringList TitulosActividades();
// The tooltip of a heading or click area.
QString AyudaApartado(int apartado);

}  // namespace vex::resultados

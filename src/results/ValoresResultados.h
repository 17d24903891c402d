// ValoresResultados: which boxes of a stored return make each amount the
// results screen shows. The tables are data (ValoresResultados.cpp): the 128
// amounts of the income-tax sheet, the 59 of the wealth-tax sheet, the 20
// figures of last year's return and the 20 rows of the comparison, the 18
// items of the joint-versus-individual summary, and the regional deductions
// of every community with rules of its own (364 amounts, one range per
// community, each on its page of the regional window).
//
// Every amount is one box or the exact sum and difference of several, read
// left to right; nothing is rounded.
//
// Nothing in the program calls ComunidadesAutonomas yet: it is reached by its tests only.
#pragma once

#include "base/Moneda.h"
#include "datamodel/BloquesResultados.h"

#include <QString>

#include <array>
#include <vector>

namespace vex::resultados {

inline constexpr int NumeroImportesRenta = 128;
inline constexpr int NumeroImportesPatrimonio = 59;
inline constexpr int NumeroImportesAnterior = 20;
inline constexpr int NumeroFilasComparacion = 20;
inline constexpr int NumeroItemsResumen = 18;
inline constexpr int NumeroImportesAutonomicos = 364;
inline constexpr int NumeroPaginasAutonomicas = 15;

using ImportesRenta = std::array<Moneda, NumeroImportesRenta>;
using ImportesPatrimonio = std::array<Moneda, NumeroImportesPatrimonio>;
using ImportesAnterior = std::array<Moneda, NumeroImportesAnterior>;
using ComparacionEjercicio = std::array<Moneda, 2 * NumeroFilasComparacion>;  // this year 0..19, last year 20..39
using ItemsResumen = std::array<Moneda, NumeroItemsResumen>;
using ImportesAutonomicos = std::array<Moneda, NumeroImportesAutonomicos>;

// The income-tax sheet of a return.
ImportesRenta CalcularImportesRenta(const Casillas& casillas);
// The wealth-tax sheet of a return. Amount 36 is box 256 when the return has
// an income-tax calculation (box 199 not 0), else the general and savings
// bases (amounts 37 and 66) of the first income-tax return shown, `primera`
// (zero when there is none).
ImportesPatrimonio CalcularImportesPatrimonio(const Casillas& casillas, const ImportesRenta* primera);
// The 20 figures of last year's return (last year's box numbers).
ImportesAnterior CalcularImportesAnterior(const Casillas& casillasAnterior);
// The comparison of a return: this year's rows from its sheet and boxes,
// last year's from `anterior`.
ComparacionEjercicio CalcularComparacion(const ImportesRenta& renta, const Casillas& casillas,
                                         const ImportesAnterior& anterior);
// The 18 items of the summary; item 16 is the result (box 98), 17 the modality (box 199).
ItemsResumen CalcularItemsResumen(const Casillas& casillas);

// A community with regional deductions of its own and its page of the
// regional window.
struct ComunidadAutonoma {
    QString codigo;  // "01".."17"
    int pagina;      // 0..14
    QString titulo;  // "Comunidad Autónoma de Aragón"
    int primero;     // its range of the 364 amounts
    int ultimo;
};
// One line of a community's page.
struct LineaAutonomica {
    int valor;        // amount 0..363
    QString titulo;   // caption, without its dot leader
    bool interior;    // a sub-line whose amount stands in an inner column
};

// The fifteen communities in code order.
const std::vector<ComunidadAutonoma>& ComunidadesAutonomas();
// The community code as the screen reads it: the last two characters of "00"
// followed by the text ("9" -> "09", "" -> "00").
QString CodigoComunidad(const QString& texto);
// nullptr for a code without regional deductions of its own ("14", "00", ...).
const ComunidadAutonoma* ComunidadDeCodigo(const QString& codigo);
const ComunidadAutonoma* ComunidadDePagina(int pagina);
// The lines of a community's page, top to bottom.
std::vector<LineaAutonomica> LineasAutonomicas(const ComunidadAutonoma& comunidad);
// The regional amounts of a return for `comunidad` (all zero without one).
ImportesAutonomicos CalcularImportesAutonomicos(const Casillas& casillas, const ComunidadAutonoma* comunidad);

}  // namespace vex::resultados

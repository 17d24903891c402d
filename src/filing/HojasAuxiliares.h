// HojasAuxiliares: two small services of the modelo 100 document.
//
// CargarOtrosResultados feeds the repetition of a page: when a return holds
// more items of one kind than its boxes (properties, activities, funds...),
// the calculation keeps the further items as auxiliary sheet lines in
// `OtrosResultados`, and the page asks for them one by one.
//
// IndiceSignoModulos turns the name of a sign (module) of the objective
// estimation into its number.
#pragma once

#include "base/Moneda.h"
#include "calc/common/Persona.h"
#include "datamodel/EstadoCivil.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace vex::presentacion {

class TablasDeclaracion;

// The `OtrosResultados` rows (by Contador) already used while writing the
// documents of one taxpayer code: later scans pass them over. The stored
// rows themselves are never changed.
using FilasConsumidas = std::set<qint64>;

// Puts the next unused sheet line of page `pagina` of the return of
// `persona` (the joint return's sheets, or the block's person's) of the code
// of the current `Resultados` row (slot 18) into `casillas` (every other box
// set to 0), uses it up and lowers `pagina` by one, so that the caller,
// which adds one, visits the page again. True when a line was loaded;
// false, with `pagina` and `casillas` as they were, when there is none (and
// always for a block named after no stored return: `persona` empty).
//
// On the joint return's activity pages (14 to 17) a line is used up only by
// the block of its holder (`titular`: the block's person, the declarant, or
// none for a block named after no stored return; a declarant in an unmarried
// couple gives the declarant's lines to any block); another holder's line is
// loaded but left for its own block, and when the code's lines end with such
// a line the page is not visited again.
//
// A failed read throws db::ErrorBD: a sheet line must never drop out of a
// filed return unnoticed.
bool CargarOtrosResultados(TablasDeclaracion& tablas, FilasConsumidas& consumidas, EstadoCivil estadoCivil,
                           int& pagina, std::vector<Moneda>& casillas,
                           const std::optional<calc::TitularDeclaracion>& persona,
                           const std::optional<calc::TitularDeclaracion>& titular);

// The boxes of every auxiliary-sheet line stored for the return of the
// current `Resultados` row (slot 18), used up or not, in index order; those
// of page `pagina` only when it is not 0.
std::vector<std::vector<Moneda>> LineasHojasDeclaracion(TablasDeclaracion& tablas, int pagina = 0);

// The number of a sign of the modules ("MESAS" -> "4"); "" for a name that
// is not one (compared exactly).
QString IndiceSignoModulos(const QString& nombre);

}  // namespace vex::presentacion

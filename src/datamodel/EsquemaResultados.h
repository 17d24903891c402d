// The creators of the result tables of the temporary database: each makes
// its tables when they are missing and leaves existing ones as they are.
// A failure is reported (a lock offers to retry); true when the tables exist
// afterwards.
#pragma once

namespace vex {

namespace db { class BaseDatos; }

// `Resultados` and, once per program version, its copy `Resultados102`
// holding the rows it has at that moment.
bool CrearResultados(db::BaseDatos& temporal);
// `OtrosResultados` and its work copy `DupOtrosResultados`.
bool CrearOtrosResultados(db::BaseDatos& temporal);
// The scratch table of the result listings.
bool CrearResultadosDeclaraciones(db::BaseDatos& temporal);

}  // namespace vex

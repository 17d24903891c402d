// BasesCalculo: the databases a calculation run works on. The layers above
// the calculation hand them to it and keep them; they need nothing else of
// the calculation's context.
#pragma once

namespace vex::db {
class BaseDatos;
}  // namespace vex::db

namespace vex::calc {

// The databases a run works on (owned by the caller, open).
struct BasesCalculo {
    db::BaseDatos* general = nullptr;     // Contribuyentes
    db::BaseDatos* aplicacion = nullptr;  // category tables, MiembrosUF, Importes Pendientes, Autonomicas01..20
    db::BaseDatos* temporal = nullptr;    // Resultados, OtrosResultados, ...
    db::BaseDatos* legal = nullptr;       // LegalRenta (read only)
};

}  // namespace vex::calc

// ParadasCalculo: the two ways the calculation tells the adviser about the
// taxpayer's data, one for each outcome of the code.
//
// - A stop: a value the calculation cannot take. The code is not calculated,
//   nothing of it is stored, and the run reports it with the reason, which
//   names what to correct as the adviser meets it: the row as its screen
//   shows it (datamodel/FilaEnPantalla.h), the field by its caption, group
//   and screen, and what to do; never a table, a column or a Contador.
//   DetenerCodigo and DetenerPorColumna throw it as a ParadaCalculo from
//   wherever the calculation is; the steps of the run let it through without
//   the error report (ConReintentoCalculo) and the run ends the code with it
//   (EstadoCalculo::detenerCodigo).
// - A warning: the code is calculated and the warning goes with its results,
//   to the results screen and to the standard error of "vexcli calcular"
//   (EstadoCalculo::avisar; AvisarFila names the row).
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace vex::db { class FilaLeida; }

namespace vex::calc {

class Fila;
class PersonaFila;
struct EstadoCalculo;

// The rows of a table's screen for the code being calculated, in the order
// the screen pages through them ("Contribuyentes": the taxpayer's own);
// empty when they cannot be read.
using FilasDePantalla = std::function<std::vector<db::FilaLeida>(const QString& tabla)>;

// While one lives, a row that a stop or a warning names is told apart from
// the rows of its screen that share its name, and a holder is named by the
// person's own row: the run keeps one for each code. Without one, a row is
// named by itself alone.
class PantallasDelCodigo {
public:
    explicit PantallasDelCodigo(FilasDePantalla filas);
    ~PantallasDelCodigo();
    PantallasDelCodigo(const PantallasDelCodigo&) = delete;
    PantallasDelCodigo& operator=(const PantallasDelCodigo&) = delete;

private:
    FilasDePantalla anteriores_;
};

[[noreturn]] void DetenerCodigo(const QString& motivo);
// "En <the row>, <the field> <problema>: <queHacer>.", as in "En el trabajo
// pagado por «ACME SA», «Cuota sindicatos» de la pantalla «Rendimientos del
// Trabajo» tiene un importe negativo (-5,00), que ese campo no admite: ...".
// `queHacer` is "corríjalo en esa pantalla" when not given.
[[noreturn]] void DetenerPorColumna(const Fila& fila, const QString& tabla, const QString& columna,
                                    const QString& problema, const QString& queHacer = {});

// A row of `tabla` as its screen shows it: "el trabajo pagado por «ACME
// SA»"; with the screen: "el trabajo pagado por «ACME SA» de la pantalla
// «Rendimientos del Trabajo»".
QString FilaComoEnPantalla(const Fila& fila, const QString& tabla);
// The row of `tabla` of that Contador, for a step that keeps only that.
QString FilaComoEnPantalla(const QString& tabla, qint64 contador);
QString FilaDePantalla(const Fila& fila, const QString& tabla);
// "de " before such a phrase, "del" for "de el": "del trabajo pagado por...".
QString DeFila(const QString& fila);

// The person a holder column names, by the row of the screen that shows it:
// "el declarante «ANA GARCIA LOPEZ»", "el miembro de la unidad familiar
// «LUIS GARCIA»" (the spouse's row, or the member whose «Presentar renta» is
// the holder's digit); by the role or the holder alone when no such row is
// read ("el cónyuge", "el titular «5»").
QString PersonaEnPantalla(const PersonaFila& titular);

// The rows of the code's screen of `tabla`, each read as the calculation
// reads it: all of them, those the calculation leaves out too (a member
// not read by the pass); none without a PantallasDelCodigo.
std::vector<Fila> FilasDeLaPantallaDelCodigo(const QString& tabla);

// The date of `columna` of a row of `tabla`; invalid when empty. A stored
// text that is no date stops the code (DetenerPorColumna) wherever a date is
// needed, for an empty date keeps the meaning its rule gives it.
QDate FechaDeFila(const Fila& fila, const QString& tabla, const QString& columna);

// The warnings of a row, each once per code, in the words of the stops:
// - AvisarFila: "ATENCIÓN - <The row> de la pantalla «S» <texto>", as in
//   "ATENCIÓN - La deducción autonómica «DONATIVO» de la pantalla
//   «Deducciones Autonómicas» es de una comunidad sin deducciones
//   autonómicas propias y no se calcula.";
// - AvisarEnFila: "ATENCIÓN - En <the row>, <texto>", for a text that names
//   its fields (CampoEnGrupoDePantalla);
// - AvisarPorColumna: "ATENCIÓN - En <the row>, <the field> <problema>", as
//   in "ATENCIÓN - En el capital mobiliario de la entidad «BANCO», «Otros
//   gastos» del grupo «Ingresos Íntegros» de la pantalla «Rendimientos del
//   Capital Mobiliario» (40,00) no se ha restado: ...".
void AvisarFila(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& texto);
void AvisarEnFila(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& texto);
void AvisarPorColumna(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& columna,
                      const QString& problema);

// conReintento (db/ReportarError.h) for a step of the calculation: a failure
// is reported and the step repeated while the user retries a lock, but a
// stop of the code is no failure to report: it leaves the step as it came.
bool ConReintentoCalculo(const QString& modulo, const QString& procedimiento, const QString& detalle,
                         const std::function<void()>& paso, int* respuesta = nullptr);

}  // namespace vex::calc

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

namespace vex::calc {

class Fila;
struct EstadoCalculo;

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
QString FilaDePantalla(const Fila& fila, const QString& tabla);
// "de " before such a phrase, "del" for "de el": "del trabajo pagado por...".
QString DeFila(const QString& fila);

// The date of `columna` of a row of `tabla`; invalid when empty. A stored
// text that is no date stops the code (DetenerPorColumna) wherever a date is
// needed, for an empty date keeps the meaning its rule gives it.
QDate FechaDeFila(const Fila& fila, const QString& tabla, const QString& columna);

// "ATENCIÓN - La fila N de T <texto>", once per code.
void AvisarFila(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& texto);

// conReintento (db/ReportarError.h) for a step of the calculation: a failure
// is reported and the step repeated while the user retries a lock, but a
// stop of the code is no failure to report: it leaves the step as it came.
bool ConReintentoCalculo(const QString& modulo, const QString& procedimiento, const QString& detalle,
                         const std::function<void()>& paso, int* respuesta = nullptr);

}  // namespace vex::calc

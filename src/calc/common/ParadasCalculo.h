// ParadasCalculo: the two ways the calculation tells the adviser about the
// taxpayer's data, one for each outcome of the code.
//
// - A stop: a value the calculation cannot take. The code is not calculated,
//   nothing of it is stored, and the run reports it with the reason, which
//   names what to correct (the table, the column and the row's Contador
//   where there is one). DetenerCodigo and DetenerPorColumna throw it as a
//   ParadaCalculo from wherever the calculation is; the steps of the run let
//   it through without the error report (ConReintentoCalculo) and the run
//   ends the code with it (EstadoCalculo::detenerCodigo).
// - A warning: the code is calculated and the warning goes with its results,
//   to the results screen and to the standard error of "vexcli calcular"
//   (EstadoCalculo::avisar; AvisarFila names the row).
#pragma once

#include <QString>

#include <functional>

namespace vex::calc {

class Fila;
struct EstadoCalculo;

[[noreturn]] void DetenerCodigo(const QString& motivo);
// "La columna C de la tabla T (Contador N) <problema>."
[[noreturn]] void DetenerPorColumna(const Fila& fila, const QString& tabla, const QString& columna,
                                    const QString& problema);

// "ATENCIÓN - La fila N de T <texto>", once per code.
void AvisarFila(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& texto);

// conReintento (db/ReportarError.h) for a step of the calculation: a failure
// is reported and the step repeated while the user retries a lock, but a
// stop of the code is no failure to report: it leaves the step as it came.
bool ConReintentoCalculo(const QString& modulo, const QString& procedimiento, const QString& detalle,
                         const std::function<void()>& paso, int* respuesta = nullptr);

}  // namespace vex::calc

// The stages that complete the liquidation of a return slot and the two row
// workers of the run's own subsystem, for the stages object, the liquidation
// worker and the tests. Box n means box n of the slot given.
#pragma once

#include "calc/common/ContextoCalculo.h"

#include <array>

namespace vex::calc {

// ---------------------------------------------------------------------------
// Row workers.

// One row of `Importes Pendientes` into the slot: the carry-forward amounts of
// 2019 to 2023 into PendientesEjercicio, the rest into boxes. `titular` is the
// first letter of the row's Perceptor1. A second regularisation line is left
// in the scratch line (box 1200 of the slot set) for the dispatcher.
void CalcularPendientes(EstadoCalculo& e, const Fila& fila, int slot, const PersonaFila& titular);

// One row of `Reducciones Base`, times its share, into the slot's boxes and
// the member arrays of the pension-scheme reductions.
void CalcularReduccionesBase(EstadoCalculo& e, const Fila& fila, int slot, double coeficiente);

// ---------------------------------------------------------------------------
// Stages of the liquidation.

// Negative general bases of 2020 to 2023 against box 125, into box 511, and
// the detail line 2281..2293 (a second holder's line as sheet 186).
void CompensarBases(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo);

// Pension-scheme reductions of every member of the slot.
void CalcularPensiones(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo);

// Per-year amounts of a general-scheme ("PLA") or dependency-insurance ("PLS")
// line: entries 1..5 the years 2019..2023, 6 this year, 7 this year's amount
// before the yield limit cut it.
using AportacionesPorAno = std::array<Moneda, 8>;

// This year's employer contributions to collective dependency insurance that
// the yield limit leaves unreduced, carried to the next five years: the
// form's line of the insurance has no box of its own for them, so they are
// kept here and stored with the line when it goes to sheet 178.
inline constexpr int CasillaSegurosDependenciaEjercicio = 3584;

// The cause of a complementary return for the loss of the taxpayer's
// condition by a change of residence (art. 14.3 LIRPF, first paragraph),
// due "sin sanción ni intereses de demora ni recargo alguno": the form's
// box [0110] has no box of the return among the others.
inline constexpr int CasillaComplementariaCambioResidencia = 3585;

// The line of earlier-year "PLA" or "PLS" amounts of member `miembro`, what
// they reduce (box 28) and this year's part carried forward. `total` and
// `margen` come back lowered by what is applied.
void CalcularExcesosPensiones(ContextoCalculo& ctx, int slot, int miembro, AportacionesPorAno& a,
                              Modalidad modalidad, Moneda& total, const QString& tipo, int casillaListado,
                              Moneda& margen);

// One amount of one kind ("PLB", "PLM", "PLMA", "PLP", "PLPA", "PLD", and
// "PLS" for the dependency insurance's earlier excesses of a person with a
// disability) against what is left of the base (`margen`), into
// `casillaReduccion`. `puntero` is
// the box that ends the member's detail line (its person code five boxes
// before). `importe` comes back as what exceeds the limits; `bandera` as
// the caller's flag of the joint repeated pass. The box's legal limit is
// counted above `previo`, what it held before: a limit of each member passes
// what the members before him reduced.
void AplicarAportacionPension(ContextoCalculo& ctx, int slot, int miembro, Moneda& margen, Moneda& importe,
                              int casillaReduccion, const QString& tipo, int puntero, int& bandera,
                              Moneda previo = Moneda());

// Spreads `aplicado` over the member's earlier-year rows of the kind and
// writes the kind's line (into the scratch line when another person's line
// holds the slot's boxes); `aplicado` comes back as what the earlier years
// did not take.
void AplicarExcesosPensiones(ContextoCalculo& ctx, int slot, int miembro, int puntero, Moneda& aplicado,
                             const QString& tipo, Moneda margen);

// Stores the kind's line waiting in the scratch line, if any, as an annex row
// of the slot (when the return matches the modality) and clears it.
void CerrarLineaPension(ContextoCalculo& ctx, int slot, const QString& tipo, Modalidad modalidad,
                        const QString& codigo);

// State deduction for improvement works with carry-forward (boxes 2896 to
// 2898, 3222 to 3228; the spouse's line of the joint return as sheet 187).
void DeduccionEstatalArrastre(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo);

// One business-investment item of ListaInversionesEmpresariales.
void AplicarDeduccionInversion(EstadoCalculo& e, int slot, Moneda cuotaIntegra, int fila, Moneda& acumuladoGrupo,
                               int casillaTotal);

// Deductions for tax paid abroad within the average rates, added to box 85.
void LimiteTipoMedio(EstadoCalculo& e, int slot);
// A rate times 10000 cut to its first four figures, divided by 10000: from its
// single-precision text (`simple`) or its double text.
Moneda CortarTipo(double tipo, bool simple);

// Result of a complementary or rectifying return (boxes 168, 171, 1204, 1604,
// 1871, 3131 and the causes).
void CalcularResultadoDeclaracion(EstadoCalculo& e, int slot, Modalidad modalidad);
// The boxes of the causes of a complementary return (cause 111 in box 553).
const std::array<int, 15>& CasillasCausasComplementaria();

// Detail lines of the negative balances pending (groups DP1, DP2, MOR).
void DetallarSaldosNegativos(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo,
                             int saldosConjuntaRepartidos);

}  // namespace vex::calc

// ResumenTributacion: the joint-versus-individual summary of a household.
//
// The results screen hands the summary rows (joint return, declarant, spouse,
// then the members who file) to the summary window as one text: for every
// row, items 0 to 16 as plain amounts and item 17 as the modality, each
// followed by "|". Six rows (108 fields) always go, the joint return and five
// individual ones; a household with more than three members filing adds a row
// for each further one, so that every return of the household counts in the
// recommendation. Rows of returns that do not exist hold zeros.
#pragma once

#include "results/ValoresResultados.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vex::resultados {

class ContribuyenteResultados;

inline constexpr int FilasResumenMinimas = 6;

// "1234,5", "-300", "0": no thousands separators, a comma before the decimals
// and only the decimals needed.
QString ImportePlano(Moneda importe);

// The hand-over text of the summary rows.
QString TextoResumen(const std::vector<ItemsResumen>& filas);
// The fields of a hand-over text (the empty piece after the last "|" dropped).
QStringList CamposResumen(const QString& texto);
// Field `i` read as an amount; 0 when missing or not a number.
Moneda ImporteCampo(const QStringList& campos, int i);
// The number of rows the text carries (whole rows of 18 fields).
int FilasTexto(const QStringList& campos);

// The taxation preselected when both were calculated: true the joint return.
// Nothing individual to compare (no individual result, and the declarant's
// yields balance, savings yield and savings base all zero) keeps the joint
// one; a joint return of nothing (result and yields balance zero) takes the
// individual one; else the individual one only when the joint result is
// greater than the sum of every individual result (a tie keeps the joint
// return).
bool PreseleccionConjunta(const QStringList& campos);

// The taxation the calculation left out: "Tributación renta" chosen on the
// taxpayer screen has only that one calculated, so that the summary has no
// figures to compare it with. Nothing when both were calculated, or neither.
enum class Tributacion { Conjunta, Individual };
std::optional<Tributacion> TributacionSinCalcular(const QStringList& campos);
// "No se ha calculado la tributación individual" (or "conjunta").
QString AvisoSinCalcular(Tributacion falta);

// OpAceptar: asks the user to confirm the chosen taxation; on Yes writes it,
// the pending state and the compensation between spouses (asked for when a
// married couple files individually with results of opposite signs) into the
// taxpayer screen and saves it. On No every field is left as it was. True
// when the taxation was stored (the results screen then closes too).
bool AceptarTributacion(ContribuyenteResultados& contribuyente, bool conjunta, const QStringList& campos);

}  // namespace vex::resultados

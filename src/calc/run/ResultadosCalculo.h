// The result tables of the temporary database and the two writers that turn
// the calculation state into their rows: GrabarResultados stores every return
// slot of a code as a row of `Resultados` (with the blocks of related returns
// beside it) after completing its payment boxes and the compensation between
// spouses; GrabarHojaAuxiliar stores the line of an auxiliary sheet assembled
// in slot 7 as a row of `OtrosResultados`. The tables themselves are made by
// the creators of datamodel/EsquemaResultados.h; the key of each row's
// person is calc/common/CodigoPersona.h.
//
// A block is the 3801 boxes (0 to 3800) of a slot as little-endian 64-bit
// integers (the amount x 10000), 30408 bytes; boxes 0 and 3800 are stored as 0.
#pragma once

#include "calc/common/CodigoPersona.h"
#include "calc/common/ContextoCalculo.h"

#include <QByteArray>
#include <QString>

namespace vex::calc {

inline constexpr int BytesBloque = (UltimaCasilla + 1) * 8;  // 30408

// A block is read back by DecodificarBloque (datamodel/BloquesResultados.h).
QByteArray BloqueCasillas(const TablaCasillas& casillas, int slot);

// Stores the annex line of `slot` (box 1200 the sheet kind, 1201 its number).
// The third argument is not used. False when the line was not stored (the
// code then counts as not calculated); a line beyond the 255 a sheet holds
// stops the code (ParadaCalculo) naming the sheet and the line.
bool GrabarHojaAuxiliar(ContextoCalculo& ctx, int slot, const QString& codigo, const QString& = QStringLiteral("N"));

// Completes and stores every return slot of the code. The flag and the full
// quota go to the wealth-tax liquidation; the community is not used. False
// when the storing gave up (the code then counts as not calculated).
bool GrabarResultados(ContextoCalculo& ctx, const QString& codigo, Modalidad modalidad, QString& bandera,
                      Moneda cuotaIntegra, Comunidad comunidad = Comunidad::Ninguna);

// Deletes the code's rows of `Resultados` and `OtrosResultados`.
void BorrarResultadosCodigo(ContextoCalculo& ctx, const QString& codigo);

}  // namespace vex::calc

// AlmacenImpreso: where an auxiliary form comes from and goes to. Its layout
// is the rows of `Posiciones` of the reference database for the model key
// ("108E") and a type; a type without rows of its own (a holder or quarter)
// shows the common type "1" but keeps its values apart, under itself. The
// values are rows of `Liquidaciones` of the application database, one per
// box, under the taxpayer key ("E" + code), the model key and the chosen
// type. The scale of function 004 is the rows of `Escalas` of the model.
//
// Failures are reported (ReportarError) with the titles the form window
// uses; a lock may be retried. Messages go through the message service.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "reports/forms/Impreso.h"

#include <QString>

#include <vector>

namespace vex::impresos {

// The module title of the window's own failure reports.
inline const QString kVentanaImpresos = QStringLiteral("ImpresosPan");

// The models the form window fills: 102, 105, 108 and 184.
bool ModeloAdmitido(const QString& modelo);
// The type is a holder of model 102 ("D", "C" or a member's digit) or a
// quarter "1" to "4" of the other models.
bool TipoAdmitido(const QString& modelo, const QString& tipo);

// The taxpayer's row and, on a holder's form, the holder's family rows.
// False when the code is not in `Contribuyentes` (nothing is said).
bool CargarPersonas(const calc::BasesCalculo& bases, Impreso& impreso);

// Fills the form's sheets, formulas, help lines and scale for its model,
// type and code (the persons already loaded). A sheet for which, or for a
// later sheet of which, values are stored takes each box's stored value;
// every other box takes its default. False after "No hay
// posiciones para el modelo " + model key, or after a reported failure.
bool CargarImpreso(const calc::BasesCalculo& bases, Impreso& impreso);

// Replaces the stored values of the form by every box of every sheet (tab
// positions up to the first box without type, never 200), in one
// transaction: all or nothing. False after a reported failure.
bool GrabarImpreso(db::BaseDatos& aplicacion, const Impreso& impreso);
// Deletes every stored value of the form's code, model and type.
bool EliminarImpreso(db::BaseDatos& aplicacion, const Impreso& impreso);

// The brackets of the model's scale, lowest first (a Null cell reads 0).
bool EscalaGraCargar(db::BaseDatos& legal, const QString& claveModelo, std::vector<TramoEscala>& escala);

}  // namespace vex::impresos

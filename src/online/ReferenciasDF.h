// ReferenciasDF: what the reference dialogs of the fiscal-data import decide
// without their windows: the values of an import for a registered taxpayer
// or a new declarant, the checks of the new declarant's references, and the
// spouse's data the agency's pages ask for.
#pragma once

#include "online/MapeoDF.h"

#include <QString>

#include <array>

namespace vex::db { class BaseDatos; }

namespace vex::datosfiscales {

// An import for a taxpayer shown on the taxpayer screen: its code, NIF,
// first surname and both references; the spouse takes part when the
// spouse's reference is given and the code has a spouse row.
ValoresImportacion ValoresContribuyente(db::BaseDatos& aplicacion, const QString& codigo, const QString& nif,
                                        const QString& apellido, const QString& referencia,
                                        const QString& referenciaConyuge);

// The new declarant's dialog: fields 0 code, 1 to 3 the declarant's NIF,
// first surname and reference, 4 to 6 the spouse's.
using CamposNuevoDeclarante = std::array<QString, 7>;

// The first check that fails, with the field to put the focus in (-1
// none); an empty message when the import may start. `codigoExiste`: the
// trimmed code is already in Contribuyentes.
struct Comprobacion {
    QString mensaje;
    int foco = -1;
};
Comprobacion ComprobarNuevoDeclarante(const CamposNuevoDeclarante& campos, bool codigoExiste);
// "Ratificar" of the declarant (persona 0) or the spouse (1): NIF and reference needed.
Comprobacion ComprobarRatificar(const CamposNuevoDeclarante& campos, int persona);
// The values of the import the dialog starts; the spouse takes part when
// both its NIF and reference are given.
ValoresImportacion ValoresNuevoDeclarante(const CamposNuevoDeclarante& campos);

// LeerDatosConyugeAEAT: the first spouse row of the code; all empty when none.
struct DatosConyugeAEAT {
    QString nif, apellido1, fechaValidezNif, permanenteNif, bancoCuenta;
};
DatosConyugeAEAT LeerDatosConyugeAEAT(db::BaseDatos& aplicacion, const QString& codigo);

}  // namespace vex::datosfiscales

// ListadosResultados: the two listings of the main window that calculate
// their codes first: the results of the returns of a range of codes
// ("Resultado de declaraciones", RptResDecla) and the amounts every code
// carries to later years ("Importes pendientes de compensar",
// RptPendientes). Each calculates its codes in batch mode, turns the stored
// returns into lines of the scratch table, reads them back and empties the
// table again; the window previews the lines and vexcli writes them as PDF.
#pragma once

#include "reports/Listados.h"

#include <QString>
#include <QStringList>

namespace vex::listados {

struct LineasListado {
    enum class Fin {
        Hecho,
        SinCodigos,     // the range holds no code of this application
        SinResultados,  // no stored return to list
        // No code of the listing was calculated: the returns stored of them
        // are not current, and nothing is listed.
        NingunoCalculado,
        // The codes calculated were, but the stored return of none of them
        // could be read (a damaged results database): nothing is listed.
        NingunoLeido,
        Fallo,          // a step failed (it was reported)
    };
    Fin fin = Fin::Fallo;
    informes::DatosInforme lineas;
    // "CODE: reason" of the codes the calculation gave up, which the listing
    // leaves out.
    QStringList noCalculados;
    // Of those, the lines that only say that a code is left out (its results
    // were found damaged, which was told once, or could not be read): a
    // listing that lists nothing says that alone, and why.
    QStringList soloFuera;
    // The codes passed over for want of a chosen taxation (told with
    // AvisoSinTributacion, records/DialogosCodigo.h).
    QStringList sinTributacion;
};

// What the window and vexcli tell the user when a listing has nothing:
// "No existen registros entre los límites seleccionados." and "No existen
// importes pendientes de compensar.".
extern const QString kSinRegistrosLimites;
extern const QString kSinImportesPendientes;
// What vexcli says when no code of a listing was calculated (the window has
// named them already): "No se ha hecho el listado: no se ha podido calcular
// ninguno de sus códigos.".
extern const QString kNingunoCalculado;
// What vexcli says when the stored return of no code calculated could be
// read (each has been named): "No se ha hecho el listado: no se ha podido
// leer el resultado de ninguno de sus códigos.".
extern const QString kNingunoLeido;

// One line per return of the range: NIF and name of its person, the
// taxation, the general taxable base (box 32), the state full quota (43),
// the result (98), the second instalment (172) and the wealth tax (1209 or
// 235), in the order asked. A joint taxpayer lists the joint return and the
// individual ones with wealth tax; an individual one every return.
LineasListado ListadoResultadoDeclaraciones(const calc::BasesCalculo& bases, const LimitesListado& limites,
                                            const CalculoListado& calcular);
informes::Informe InformeResultadoDeclaraciones();

// One line per amount left for later years in every return of the
// application's codes and in its annex lines: losses, negative yields and
// bases, pension contributions beyond their limit, remainders of two
// reduction limits and pending regional family deductions, under the
// person they belong to.
LineasListado ListadoCantidadesPendientes(const calc::BasesCalculo& bases, const CalculoListado& calcular);
informes::Informe InformeCantidadesPendientes();

}  // namespace vex::listados

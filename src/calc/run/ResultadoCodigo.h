// ResultadoCodigo: how the calculation of one taxpayer code ended, as a run
// hands it back to the layers above (results, presentation files, listings).
#pragma once

#include "calc/common/ContextoContribuyente.h"
#include "calc/common/MarcasDescendiente.h"

#include <QString>

namespace vex::calc {

// How a code of the list ended.
struct ResultadoCodigo {
    QString codigo;  // as Contribuyentes holds it (typed in any case), the key of its results
    bool calculado = false;
    QString motivo;  // why it was not calculated
    // Of a code passed over, what the adviser corrects and where ("Rellene
    // «Fecha de nacimiento» de la pantalla «Entrada de Datos»"); "" none.
    QString correccion;
    // Passed over (no birth date, no such taxpayer): nothing reported it to
    // the user yet, unlike a failure, which the run has reported.
    bool omitido = false;
    // Stopped by a value of its data that the calculation cannot take: a
    // failure, but one that nothing reported to the user yet either.
    bool detenido = false;
    // Not calculated once the results database was found damaged, which the
    // run told once with what to do: a list of the codes left out need not
    // tell it again for each.
    bool resultadosDanados = false;
    // The warnings of the code's last pass, for the user to see.
    QString avisoCalculo;
    // Joint taxation was chosen, but the spouse takes no part in the
    // calculation («Interviene en cálculo» "No") and there is no child: the
    // code was calculated individually, and its taxation stored so.
    bool conjuntaSinConyuge = false;
    QString avisoMaternidad;
    // What the code's last pass left of the taxpayer and its class-X mark,
    // which the presentation files read after the whole run.
    ContextoContribuyente contexto;
    QString pendienteClaseX;
    // The digits of the members who file a return of their own and are no
    // part of the family unit (art. 82 LIRPF): the joint return holds none
    // of them, and their own returns are filed whatever the couple chose.
    QString miembrosFueraDeLaUnidad;
    // What each descendant's income says of him in the returns that list him.
    MarcasDescendientes marcasHijos;
};

}  // namespace vex::calc

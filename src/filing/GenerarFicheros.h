// GenerarFicheros: the generation run, which turns the stored returns of
// calculated taxpayer codes into presentation files. For each code, first
// for the modelo 100 and then for the modelo 714, and for each of the
// code's stored returns as results/LecturaResultados.h gives them (the joint
// one, the declarant's, the spouse's, the members'), it decides whether the
// file is due:
//
//   modelo 100  box 199 is 1 or 2 and box 135 is 1; never the joint
//               return while the code's class-X deduction waits (PendienteClaseX)
//   modelo 714  box 136 is 1
//
// asks the user when one code was chosen (the dialog only), loads the
// model's layout from the program folder and hands the return to the
// model's writer (Escritores.h). A code that cannot be written (not
// calculated, not in the register, without community or returns) is named
// and the run goes on with the next one; so is the modelo 100 of a
// taxpayer of Navarra or the Basque Country, filed with its foral treasury.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "calc/run/ResultadoCodigo.h"
#include "filing/Escritores.h"
#include "filing/FicherosPresentacion.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vex::presentacion {

struct OpcionesGeneracion {
    QString carpetaPrograma;           // its "2025/" holds the layouts (ends in "/")
    QString carpetaSalida;             // the files' folder (ends in "/"); "" the private temporary folder
    QString fechaDeclaracion;          // "dd/mm/yyyy"
    std::optional<Modelo> soloModelo;  // one model only (vexcli presentar); both when empty
    // Ask before each due file when one code was chosen ("Información",
    // Yes/No); without it every due file is written.
    bool preguntar = false;
    resultados::ContribuyenteResultados* pantalla = nullptr;  // the taxpayer screen it was started from
    Escritores escritores;
};

struct ResultadoGeneracion {
    FicherosGenerados ficheros;
    // One Spanish reason per code or file that was not made ("E1: ...").
    QStringList problemas;
    // What a file that was made left out, and why ("E1: ...").
    QStringList avisos;
    // What of a code's files differs from what the adviser chose, and why
    // ("E1: ..."): the joint taxation its household cannot file.
    QStringList notas;
    // One line per code and model of the run none of whose returns has the
    // file due ("E1: no está obligado a presentar el modelo 714; no se
    // genera fichero."); the generation dialog, which runs both models, does
    // not show them.
    QStringList sinFichero;
    // One line per return whose boxes make its file due but which its
    // taxpayer is not obliged to file: the adviser's «not obliged» mark with
    // nothing to refund ("E1: no se genera fichero del modelo 100: la
    // declaración de ... tiene «No» en ..."), or nothing to declare ("E1: no
    // está obligado a presentar el modelo 100: la declaración de ...").
    // presentar and the generation dialog tell them in these words.
    QStringList noObligadas;
};

// Writes the due files of `codigos`, as the calculation run answered for
// them (in the order chosen, with each code's own calculation values), over
// the open `bases`.
ResultadoGeneracion GenerarFicheros(const calc::BasesCalculo& bases, const std::vector<calc::ResultadoCodigo>& codigos,
                                    const OpcionesGeneracion& opciones);

// The question asked before the file of `titular`'s return; "" when none is
// asked (the joint return's modelo 714, written without asking).
QString PreguntaFichero(Modelo modelo, const calc::TitularDeclaracion& titular);

}  // namespace vex::presentacion

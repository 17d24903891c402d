// Escritores: the seam between the generation run and the writers of the two
// models. For every stored return whose file is due (and, with one code
// chosen, confirmed) the run hands the model's writer an EncargoFichero:
//
//   GenerarXML100       the modelo 100 document, NIF + "0.xml" (modelo100/)
//   GenerarFichero714   the modelo 714 file, NIF + "1.714"      (modelo714/)
//
// A writer writes one file into `carpetaSalida` through
// GrabarFicheroEncargo and answers true with `nombreBase` set (the
// filer's NIF and the model's digit, NombreBaseFichero); or false with
// `motivo` set when it wrote nothing (a reported failure, a missing person
// row, a value that does not fit): the run then names the code and the
// return and lists no file. The run lists only files that are there.
#pragma once

#include "base/Moneda.h"
#include "calc/common/Persona.h"
#include "filing/DisenoImpreso.h"
#include "filing/EsquemaXML.h"
#include "filing/FicherosPresentacion.h"
#include "filing/HojasAuxiliares.h"
#include "filing/TablasDeclaracion.h"
#include "filing/TextoXML.h"
#include "filing/ValoresCalculo.h"

#include <QChar>
#include <QString>

#include <functional>
#include <vector>

namespace vex::resultados {
class ContribuyenteResultados;
class FilaDeclaracion;
}  // namespace vex::resultados

namespace vex::presentacion {

struct EncargoFichero {
    // Open for the run; slot 19 is the code's regional table.
    TablasDeclaracion& tablas;
    // The layout as loaded: the writer works on a copy, and takes a fresh
    // copy where the model reloads it. The modelo 100's XML skeleton.
    const DisenoImpreso& diseno;
    // A copy of `diseno` the run keeps from one file to the next for the
    // writer to work on, or nullptr; the writer first makes it equal to
    // `diseno` again (DisenoImpreso::restaurar).
    DisenoImpreso* disenoTrabajo = nullptr;
    const EsqueletoXML& esqueleto;
    // The agency's schema a modelo 100 document is checked against before it
    // is written (nullptr: only that it is well formed).
    const EsquemaXML* esquema = nullptr;
    // The code's auxiliary-sheet lines, none of them used yet (CargarLineaHoja).
    HojasCodigo& hojas;

    QString codigo;    // ClaveRenta, as the register holds it
    calc::TitularDeclaracion titular;  // whose return: the joint one, the declarant's, the spouse's, a member's
    // The return's stored row: the code as stored, the blocks and members
    // kept beside its boxes.
    const resultados::FilaDeclaracion& fila;
    std::vector<Moneda> casillas;    // the return's boxes 0 to 3800 (its Cantidad block)
    std::vector<Moneda> companeras;  // 3801 zeros, for the modelo 100's companion boxes
    ValoresCalculo valores;          // the code's calculation values (a copy)
    QString carpetaSalida;           // ends in "/"
    QString fechaDeclaracion;        // "dd/mm/yyyy"
    QChar idioma;                    // LetraIdioma() of the run
    // The taxpayer screen the generation was started from, or nullptr: its
    // status field (resultados::campo::EstadoDeclaracion) shows "Listada",
    // the caption of the "2-Listada" the modelo 100 writer stores once the
    // joint or the declarant's document is written. The modelo 714 file
    // stores no state, and shows none.
    resultados::ContribuyenteResultados* pantalla = nullptr;
    // The files the run made before this one: two codes of one person (the
    // same NIF) name the same file, and the second must not replace the first.
    const FicherosGenerados* generados = nullptr;

    // The writer's answer; `avisos`, what a written file left out and why;
    // `nadaQuePresentar`, no file because the return holds nothing to file
    // (no income nor any other economic datum), which is no failure.
    QString nombreBase;
    QString motivo;
    QStringList avisos;
    bool nadaQuePresentar = false;
};

using Escritor = std::function<bool(EncargoFichero&)>;

// Writes `contenido` as the encargo's file (carpetaSalida + nombreBase + the
// model's extension) through GrabarFicheroPresentacion; refused, with
// `motivo`, when the run already made a file of that name.
bool GrabarFicheroEncargo(EncargoFichero& encargo, Modelo modelo, const QByteArray& contenido);

// The base name of the encargo's file from its filer's NIF (NombreBaseFichero);
// "" when the NIF cannot name it, and `motivo` then names the filer (whose
// return it is and `nombre`, the surnames and name) and where the filer's
// NIF is typed (the taxpayer's or the family member's screen).
QString NombreBaseTitular(const EncargoFichero& encargo, const QString& nif, const QString& nombre, Modelo modelo,
                          QString* motivo);

bool GenerarXML100(EncargoFichero& encargo);
bool GenerarFichero714(EncargoFichero& encargo);

// The writers a run uses; tests give their own.
struct Escritores {
    Escritor xml100 = GenerarXML100;
    Escritor fichero714 = GenerarFichero714;
};

}  // namespace vex::presentacion

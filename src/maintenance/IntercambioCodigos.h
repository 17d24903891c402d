// IntercambioCodigos: taxpayer codes written to exchange files and read back
// from them (FicheroIntercambio.h gives the file's layout).
//
// The writer puts every row of a code, in every table of
// ListaTablasCodigo(), into one file, replaced only once the new one is
// whole. The reader checks a whole file first and then, in one transaction
// on the general database with the application file attached, replaces the
// rows of the code the file carries (never the one its name suggests) by the
// file's rows, each with a new Contador, in file order, under the code as
// Contribuyentes already spells it when the file names it in another case. A file carries one
// code: a file without its taxpayer row, with two, or with a row of another
// code is refused whole, and no code changes; so is a file with a row that
// cannot be read (a number or date that is none, a text wider than its
// column, a count of values that is not its field list's), named with its
// line, as its screen names it and with the field, for a code is imported
// whole or not at all, and a file with an amount below 0 that the screens
// refuse and the calculation stops at (ImportesNoNegativos). A row given
// twice is left out and named, with its line, in the incidence report. Both
// tell the user through the message service and report failures to
// ReportarError with the exchange window's title.
#pragma once

#include "maintenance/BasesCodigo.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vex {

// The exchange window's name, under which its routines report failures, and
// the title of its questions.
inline constexpr char kVentanaIntercambio[] = "TraspasarCodigos";
inline constexpr char kTituloIntercambio[] = "Traspasar Códigos";

struct ResultadoIntercambio {
    // False when something was refused, left out or failed (the user has
    // been told why); a cancelled run that failed in nothing stays true.
    bool completo = true;
    bool cancelado = false;
    QStringList escritos;  // files written (export), codes imported (import)
    QStringList informes;  // incidence reports written
    QStringList filasRechazadas;  // why each row of an imported file was left out (given twice), as its report says
    int rechazados = 0;    // import: files refused whole or not found, and imports that failed
    bool detenido = false;  // the run stopped for want of room
};

struct OpcionesExportacion {
    bool preguntarSiExiste = false;  // "Ya existe el código ..." before replacing a file
    bool mensajeFinal = false;       // "El proceso ha finalizado correctamente."
    QString incidencia;              // the header's note (line breaks allowed)
    EspacioLibre espacioLibre = espacioLibreDelSistema();
    Progreso progreso;
};

// TraspasoMdbAsc: one file <carpeta><CODE>.VEX per code of the list, in its
// order. With 150000 free bytes or fewer in the folder the run stops with
// the no-space message (the final message is still shown); Cancel to the
// question ends it without the final message. A code with a value that no
// screen would have saved where an amount or a date goes (an infinity, an
// amount beyond ±922.337.203.685.477,5807, a text of letters, a date that
// is none, as another program or a damaged page may leave them) gets no
// file and is named with the row and the field as the calculation names
// them; the run goes on with the next code.
ResultadoIntercambio TraspasoMdbAsc(const BasesCodigo& bases, const QStringList& codigos, const QString& carpeta,
                                    const OpcionesExportacion& opciones);
// The file of one code at `ruta` (replacing it). False after telling why
// (a code with a value no screen would have saved, as above).
bool EscribirFicheroIntercambio(const BasesCodigo& bases, const QString& codigo, const QString& ruta,
                                const QString& incidencia = {});

struct OpcionesImportacion {
    bool avisarSiExiste = false;  // "&Avisar si el código ya existe"
    bool mensajeFinal = false;
    EspacioLibre espacioLibre = espacioLibreDelSistema();
    Progreso progreso;
    QDate hoy = QDate::currentDate();  // date of the incidence reports
};

// TraspasoAscMdb: the code files chosen in `carpetaOrigen` (each looked for
// as the code followed by ".VEX", ".DAT" or ".TXT"). With 600000 free bytes
// or fewer in the data folder the run stops with the no-space message. The
// final message says how many files were imported and how many refused.
ResultadoIntercambio TraspasoAscMdb(const BasesCodigo& bases, const QStringList& codigos, const QString& carpetaOrigen,
                                    const OpcionesImportacion& opciones);
// Imports the file at `ruta` into `resultado`.
void ImportarFicheroIntercambio(const BasesCodigo& bases, const QString& ruta, const OpcionesImportacion& opciones,
                                ResultadoIntercambio* resultado);

// InformeIncidencias: writes <temporary folder><CODE>_Informe.Txt with the
// heading, the file's path, the date and `incidencia`, and opens it for
// reading. Its path ("" when it could not be written).
QString InformeIncidencias(const QString& codigo, const QString& fichero, const QString& incidencia,
                           const QDate& hoy = QDate::currentDate());

}  // namespace vex

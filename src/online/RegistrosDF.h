// RegistrosDF: the tax agency's fiscal-data files of one taxpayer code as
// the import reads them, and the small conversions of their fields.
//
// A file is Windows-1252 text, one record per line (CR LF or LF). Every line
// is trimmed of blanks; position 1 is the record class (only "2" and "3" are
// imported), positions 2-3 or 2-4 the record type and 2-8 the record's key.
// DF_Cargar reads the declarant's file and then the spouse's into one list
// of records, in file order, and collects on the way the lines that other
// records' mapping needs (rents of properties, monthly contributions,
// maternity months).
//
// Nothing in the program calls RatornaFecha yet: it is reached by its tests only.
#pragma once

#include "base/Moneda.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vex::datosfiscales {

enum class PersonaDF { Declarante, Conyuge };

// "D-Declarante" or "C-Cónyuge", as the holder columns store them.
QString textoPersona(PersonaDF persona);
// 'D' or 'C'.
QChar letraPersona(PersonaDF persona);
inline int indicePersona(PersonaDF persona) { return persona == PersonaDF::Declarante ? 0 : 1; }

struct RegistroDF {
    PersonaDF persona = PersonaDF::Declarante;
    QString tipo;         // the record type, normalised (TVD read as ZTV, DMG as ZDM, ATR as YTR, TIU as ZTI)
    QString descripcion;  // the text the window's list shows for it
    QString linea;        // the trimmed line (DDM and DGJ rewritten as YDM and YGJ)
    int numeroLinea = 0;  // its line number in the person's file, from 1

    QChar clase() const { return linea.isEmpty() ? QChar() : linea.at(0); }
    // Positions 2-8: the type and the record's order number ("TI00001").
    QString clave() const { return linea.mid(1, 7); }
};

// What the loader keeps of both files.
struct CargaDF {
    std::vector<RegistroDF> registros;
    // By person (indicePersona): the first CTP line; the AR lines that carry
    // a cadastral reference (58-77) and the AT lines that carry one (59-83),
    // each set joined with "|".
    std::array<QString, 2> lineaCTP, lineasAR, lineasAT;
    QString descripcionTitular;  // list text of the declarant's TI00001 record
    int mesesMaternidad = 0;     // months of the YDM records not "00N", both files
    // By person: the file's identification (TI) lines in file order, kept
    // also when the record itself is not imported; they name whose the file is.
    std::array<QStringList, 2> lineasTI;
    // The lines of class 2 or 3 left out because no record can be read from
    // them (too short to hold a record key) or because their type is none
    // the import knows, one message each, naming the file and line.
    QStringList noImportados;
};

struct FicherosDF {
    QString declarante;  // path, "" when there is none
    QString conyuge;
};

// DF_Cargar: loads both files (a missing one is passed over). With
// `desdePrincipal` false (an import for a registered taxpayer) the
// declarant's own identification records are left out. False after a file
// could not be read (reported as "DF_Cargar()"); `carga` is then empty.
bool DF_Cargar(const FicherosDF& ficheros, bool desdePrincipal, CargaDF* carga);

// AeatNum: the amount of a record field. A "-" anywhere or an "N" as sign
// makes it negative; with `decimales` the last two digits are cents. A field
// that is not a number is told to the user (naming the record `clave`) and
// counts 0; a blank one counts 0.
Moneda AeatNum(const QString& texto, bool decimales, const QString& clave);

// RatornaFecha: "aaaammdd" as "dd-mm-aaaa".
QString RatornaFecha(const QString& aaaammdd);
// The date of an eight-digit field; invalid when blank, "00000000" or not a date.
QDate FechaDF(const QString& aaaammdd);

// The tables the import writes into, by their place in the transfer's list
// of tables (kFicherosTraspaso); Contribuyentes lives in the general database.
namespace tabla_df {
inline constexpr int Agrarias = 0;          // "Actividades Agrarias"
inline constexpr int DeduccionesCuota = 1;  // "Deducciones Cuota"
inline constexpr int Directas = 2;          // "Actividades Directas"
inline constexpr int Modulos = 3;           // "Actividades Estimacion Objetiva"
inline constexpr int Ganancias = 4;         // "Ganancias Patrimoniales"
inline constexpr int Inmobiliario = 5;      // "Capital Inmobiliario"
inline constexpr int Mobiliario = 6;        // "Capital Mobiliario"
inline constexpr int Pendientes = 7;        // "Importes Pendientes"
inline constexpr int Reducciones = 8;       // "Reducciones Base"
inline constexpr int Trabajo = 9;           // "Rendimientos Trabajo"
inline constexpr int Contribuyentes = 10;
inline constexpr int Miembros = 11;         // "MiembrosUF"
inline constexpr int Autonomicas09 = 12;
inline constexpr int Autonomicas01 = 13;
inline constexpr int Cotizaciones = 14;
inline constexpr int Numero = 15;
}  // namespace tabla_df

// What NumeroFichero answers for a type that fills no table by itself: one
// the import does not know, and one it knows whose rows another record's
// mapping reads.
inline constexpr int kTipoDesconocido = 0;
inline constexpr int kTipoSinTabla = -1;

// NumeroFichero: the target table (tabla_df) of a record type;
// kTipoDesconocido or kTipoSinTabla when the record is not mapped by itself.
int NumeroFichero(const QString& tipo);

}  // namespace vex::datosfiscales

// FicheroIntercambio: the exchange file, which carries every per-taxpayer row
// of one code from one installation to another as Windows-1252 text, one
// record per line, every line ended by CR LF:
//
//   [Control]                       five plain header lines
//   Identificador=..VEX2025..
//   Nombre=<full name of the taxpayer>
//   Incidencia=<a note, its line breaks written as "¬">
//   <T, the number of tables>
//   NN-<tag><field>|<tag><field>...  T field lists, tables 00 to T-1
//   NN-<value>|<value>...            the rows, table 00 first
//
// NN is the table's position in ListaTablasCodigo(); the tags are "N·"
// (numbers, amounts, yes/no), "F·" (dates), "A·" (texts) and "M·" (memos).
// Values: numbers in Spanish form without thousands separators or trailing
// zeros ("1234,5", "-0,01", "0"), Null as "0"; dates "dd/mm/yyyy", Null
// empty; texts and memos with "\", "|", line breaks and what Windows-1252
// cannot hold escaped, so that every value comes back as written, Null or
// empty as one blank. Every line after the header passes through a fixed
// substitution of the byte values 32 to 255 (control bytes stay as they are,
// so it never makes a line break).
//
// Only this program writes and reads these files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace vex::intercambio {

inline constexpr char kIdentificador[] = "..VEX2025..";
// The number of tables a file of this program carries.
inline constexpr int kTablas = 35;
// The extensions under which a code's file is looked for, in that order.
const QStringList& Extensiones();  // ".VEX", ".DAT", ".TXT"

// The substitution of every line after the header, and its reverse.
QByteArray EncriptarASC(const QByteArray& linea);
QByteArray DesencriptarASC(const QByteArray& linea);

enum class TipoCampo { Numero, Fecha, Texto, Memo, Otro };
// The field's kind for a declared column type of the data layer (CURRENCY,
// DATE, TEXT...); the kind's tag ("N·", "F·", "A·", "M·"; none for Otro) and
// back (Otro for a tag of no kind: such a field is not read).
TipoCampo TipoDeColumna(const QString& tipoColumna);
QString Etiqueta(TipoCampo tipo);
TipoCampo TipoDeEtiqueta(const QString& etiqueta);

// ValorDelCampo: how a column's value (as Recordset::valor gives it) is
// written.
QString TextoDelValor(const QVariant& valor, const QString& tipoColumna);

// What a value of the file gives a column of type `tipoColumna`: the value to
// store; nullopt leaves the column unset (an empty date, a field of no
// kind). `legible` false: a number that is no number or that its column
// cannot hold, or a date that is no date, which makes the row unreadable.
std::optional<QVariant> ValorDelTexto(TipoCampo tipo, const QString& texto, const QString& tipoColumna,
                                      bool* legible);
// "-12", "1234,5": a number as the file writes it (digits, an optional sign
// and one decimal comma), whatever its size.
bool EsNumero(const QString& texto);

// The header of a file: its first five lines.
struct Cabecera {
    QString identificador;
    QString nombre;
    QString incidencia;  // "¬" already turned back into CR LF
    int tablas = 0;
};
QByteArray EscribirCabecera(const QString& nombre, const QString& incidencia, int tablas = kTablas);
// The header of the file at `ruta`, read from its first lines alone (the
// exchange-file chooser lists a folder by it). False when the file cannot be
// read or does not begin as an exchange file does.
bool LeerCabecera(const QString& ruta, Cabecera* cabecera);

struct Campo {
    TipoCampo tipo = TipoCampo::Otro;
    QString nombre;
};
// One line of a field list or of a row, substituted and ended by CR LF.
QByteArray LineaCampos(int tabla, const std::vector<Campo>& campos);
QByteArray LineaFila(int tabla, const QStringList& valores);

// A whole file, read and checked.
struct Fila {
    int tabla = 0;
    int linea = 0;       // line number in the file, from 1
    QStringList valores;  // as written (escapes still in)
};
struct Contenido {
    Cabecera cabecera;
    std::vector<std::vector<Campo>> campos;  // one list per table, 0 to T-1
    std::vector<Fila> filas;                 // in file order
    QString codigo;                          // the Codigo of the taxpayer's row (table 00)
};
// Reads the file's bytes: the header with this program's identifier, T
// between 1 and kTablas, T field lists each with its own number, then the
// rows, each line of a table below T and ended by CR LF (a file that ends
// without one was cut short). The file carries one code: that of its one
// taxpayer row (table 00), which every row names. False with the reason in
// `error` when the file is not whole, is no exchange file of this program,
// has no taxpayer row or more than one, or has a row of another code.
bool LeerContenido(const QByteArray& bytes, Contenido* contenido, QString* error);

// What tells a row from another of its table: its Contador as written, or,
// when the table's field list has none, all its values. Two rows of a table
// with the same identity are one row given twice.
QString IdentidadFila(const Fila& fila, const std::vector<Campo>& campos);

// The text of a value of a text or memo field, its escapes undone.
QString TextoSinEscapes(const QString& valor);

}  // namespace vex::intercambio

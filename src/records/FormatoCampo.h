// FormatoCampo: what a field's format code does to its value.
//
// Every field of an entry screen carries in its tag a five-character format
// code (type letter, widths) followed by "@" or a value list. The code decides
// how a stored value is shown, how the text is re-formatted when the focus
// enters and leaves, which keys may be typed and what is written back into the
// column. These routines work on texts and values only; the screen model and
// the windows apply them to their fields.
//
// Type letters (case matters): A text, M memo, F date kept as typed, N whole
// number with thousands separators, n whole number without them, D decimal
// amount (typing filtered), S decimal amount (typing free), L value list
// ("LA1  ": stored as text, key length 1; "LN..": stored as a whole number).
//
// Nothing in the program calls ExpresionListaSQL yet (ExpresionListaSQLDeTexto,
// which it hands its list to, is tested).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vex {

class Moneda;

// The parts of a field's tag.
struct CodigoFormato {
    QChar letra;           // type letter ('\0' when the tag is empty)
    int enteros = 0;       // characters 2-3 (width, or integer digits of D/S)
    int decimales = 0;     // characters 4-5 of D/S
    QChar almacen;         // L fields: 'A' or 'N'
    int clave = 0;         // L fields: key length
    QString parteLista;    // from character 6: "@" or the header and the list

    static CodigoFormato leer(const QString& tag);
};

// A numeric field: N, n, D or S.
bool EsCampoNumerico(const QString& tag);

// Whether the numeric field of column `columna` can hold `valor`: its
// whole part has no more digits than the format allows ("D1102": up to
// 99.999.999.999,99, "n03" up to 999), and a percentage is no more than
// 100 ("D0202" takes 100,00; datamodel/ValoresAdmitidos.h, by which the
// calculation refuses stored values too). Fields of other letters hold any
// amount.
bool CabeEnCampo(const QString& tag, const QString& columna, Moneda valor);

// Whether `texto` may stand in field `tag` as the user types it: in a
// numeric field, nothing, a sign alone, or a number the field reads
// ("1234,5", "12," and "-,5" on their way to one), never a letter; any text
// in a field of another letter.
bool TextoAdmitidoEnCampo(const QString& tag, const QString& texto);

// Typing limit by the type letter (0 no limit, -1 leave it as it is).
int LongitudMaxima(const QString& formato);
// "0" repeated by the decimals of the code ("D1102" -> "00").
QString CerosDecimales(const QString& formato);

// The text a stored value shows in the field; nullopt for a letter that
// leaves the field as it is. A text of blanks alone shows as an empty one. A value may be a Moneda, a number, a QDate or a
// text (as the data layer reads it).
std::optional<QString> FicheroToCampo(const QString& tag, const QVariant& valor);
// The value the field's text writes into its column: a Moneda for N/n/D/S,
// the text for A/M, a QDate (a full valid date), the text as typed or Null
// (blank) for F, the stored value for L. nullopt when nothing is written.
std::optional<QVariant> CampoToFichero(const QString& tag, const QString& texto);

// A field that holds a Spanish NIF: a nine-character text ("A09") whose
// column names one (Nif, NifOtroPadre, DniArrendador, NIF1Obras...). The
// longer texts that may hold a foreign identifier (NifEmisora,
// NifPaisResidencia) are none.
bool EsCampoNif(const QString& tag, const QString& columna);

// An F field of a whole date ("F10"), stored in a date column; the shorter
// ones hold a day and month as text.
bool EsCampoFecha(const QString& tag);
// The text of such a field is blank or a real date.
bool FechaAdmitida(const QString& texto);

enum class ModoFormato { Mostrar = -1, Editar = 0 };
// The field's text re-formatted when the focus leaves (Mostrar) or enters
// (Editar). Letters other than F, N, D, S leave it alone.
QString FormatearCampo(const QString& tag, const QString& texto, ModoFormato modo);

// The decimals beyond its format's that a digit typed into an amount field
// leaves in `texto`, the digit standing at `tecleada`: the digit typed
// counts whatever it is, zero included ("D1102" with "1,000" typed at its
// end: 1); the zeros after it count only before a digit that is not zero
// (the comma of an empty field writes "0,00", and "0,500" with its 5 typed
// carries none; "12,345" with its 4 typed carries one). 0 for fields of
// other letters.
int DecimalesDeMas(const QString& tag, const QString& texto, qsizetype tecleada);

// "1012024" -> "01-01-2024", "3112" -> "31-12", "311224" -> "31-12-24";
// anything else comes back trimmed and unchanged.
QString CompletarFecha(const QString& texto);

// The text and caret of a field while a key is typed into it.
struct Tecleo {
    QString texto;
    int cursor = 0;
    // The whole text is selected, as entering the field leaves it: the key
    // starts a new value in its place, whatever the key ("-" or "," too).
    bool reemplaza = false;
};
// A text pasted into field `tag` as it goes in: the white space at either
// end dropped, and one line break there with it (a copied spreadsheet cell
// ends with one); an amount loses the «€» after it ("1234,56 €"). What is
// left goes in as the same keys typed, each of which the field must take.
QString TextoPegado(const QString& tag, const QString& texto);
// A character no field takes from a paste, though a key may type it: a TAB,
// a line break or any other control character.
bool EsControlPegado(QChar c);

// Typing filter of every field: answers the key that goes through (0 when it
// is swallowed; "." may come back as ","). May change the text and the caret.
// `formato` takes the place of the tag when not empty. Keys are character
// codes: 8 Backspace, 13 Enter, 27 Esc.
int CampoKeyPress(const QString& tag, Tecleo& estado, int tecla, const QString& formato = {});
int SoloDigitos(int tecla);
int TecleoDecimal(const QString& tag, Tecleo& estado, int tecla);
int SoloNumeroDecimal(const QString& texto, int tecla);

// Value lists. `parteLista` is the tag from character 6 (header included).
struct CabeceraLista {
    bool valida = false;
    bool anchoDelCampo = false;  // "****": as wide as the field plus 30 twips
    int ancho = 0;               // twips, when not anchoDelCampo
    int filas = 0;               // visible rows
};
CabeceraLista LeerCabeceraLista(const QString& parteLista);
QStringList EtiquetasLista(const QString& parteLista);       // even items
QString ListaDescripcion(const QString& parteLista, const QString& valor, int clave);
QString ListaCodigo(const QString& parteLista, const QString& etiqueta);
int ListaBuscar(const QStringList& elementos, const QString& texto);

// A select-list fragment showing the labels of a named list for a column:
// ", CASE WHEN "col" = 'v1' THEN 'l1' ELSE ... '' END as vcol"; "" for an
// unknown or empty list. Values and labels are quoted as SQL literals.
QString ExpresionListaSQL(const QString& nombreLista, const QString& columna);
// The same from the text of a list ("label|stored|...").
QString ExpresionListaSQLDeTexto(const QString& lista, const QString& columna);

}  // namespace vex

// Textos: the small text helpers that every window and writer of the system
// shares (splitting, case-blind replacing, markers, URL encoding, month
// names, the control digit shown apart, the typing filter of signed amounts)
// and the conversion to and from the Windows-1252 ("ANSI") bytes that the
// tax agency's files and forms use.
//
// "Trimmed" in these routines removes blanks only, never tabs or line ends,
// as the rest of the system expects: see Recortar.
//
// Nothing in the program calls BuscarEnLista, ExtraerValor, ReemplazarTexto,
// SepararDigitoControl, UnirDigitoControl, TeclaImporteConSigno or
// TextoABytesPost yet: they are reached by their tests only.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

namespace vex {

// Compares two texts as the databases order codes and names: without regard
// to letter case, accented letters with their base letter and "ñ" between
// "n" and "o"; texts equal but for their accents differ. -1, 0 or 1.
int CompararTextosEs(const QString& a, const QString& b);

// The text without the blanks (U+0020 only) at both ends.
QString Recortar(const QString& texto);

// A screen's caption as printed: the "&" that marks its accelerator key on
// the screen goes ("&Descripción" -> "Descripción"), and "&&", which the
// screen shows as one ampersand, prints as one.
QString SinAcelerador(const QString& titulo);

// A value of a pick list (a holder "D-Declarante", a person "Cónyuge", a
// kind "C-Conjunta") is read by its first letter. Files of other programs
// and older imports can put blanks before it (" D-Declarante"), which no
// reader may take for the letter: every reader takes the first character
// after them, white space of any kind, as QString::trimmed() sees it.
QString SinBlancosIniciales(const QString& valor);
// That letter. A value of blanks alone has none and gives its first blank,
// as it always read; an empty one gives "".
QString LetraDeValor(const QString& valor);
// The text with its first character in upper case, to open a sentence with a
// phrase made to stand inside one ("el inmueble..." -> "El inmueble...").
QString PrimeraMayuscula(const QString& texto);

// A text a message quotes, between «»: a long one (another program's, a
// damaged page's) by its first `maximo` characters and its length, so that
// a message never carries a whole page: "«AAAA…» (de 5000 caracteres)".
// Texts a screen saves are quoted whole.
inline constexpr qsizetype kMaximoCita = 140;
QString CitaDeTexto(const QString& texto, qsizetype maximo = kMaximoCita);

// Windows-1252 bytes of the text, one byte per UTF-16 unit; a character the
// code page cannot hold becomes "?".
QByteArray TextoAAnsi(const QString& texto);
// The text of Windows-1252 bytes (every byte gives one character).
QString AnsiATexto(const QByteArray& bytes);

// Splits at every separator into `partes` and answers their number. Empty
// parts count (also a trailing one). An empty text answers 0 and leaves
// `partes` as 100 empty texts, so that code reading part 0 of "nothing" reads "".
int SepararCadena(const QString& texto, QChar separador, QStringList& partes);

// The fields of a line of a delimited file ("a;b", "a,\"b, c\""): a field that
// starts with a double quote runs to the closing one, and two quotes inside
// it are one.
QStringList CamposSeparados(const QString& linea, QChar separador);

// Every occurrence of `buscar`, found without regard to letter case, replaced;
// a replacement holding the search text is not replaced again. An empty
// search text leaves the text as it is.
QString ReemplazarTexto(const QString& texto, const QString& buscar, const QString& reemplazo);

// Removes every occurrence of `caracter` from `texto` (which changes too) and
// answers the result.
QString QuitarCaracter(QString& texto, const QString& caracter);

// The text after the first `inicio` up to the first `fin` after it, trimmed;
// to the end when `fin` is empty or missing; "" when `inicio` does not occur.
QString ExtraerValor(const QString& texto, const QString& inicio, const QString& fin);

// URL form of the text's ANSI bytes: blank -> "+", ASCII letters and digits
// as they are, any other byte "%XX" in upper-case hexadecimal.
QString CodificarURL(const QString& texto);

// The body of a form post: one ANSI byte per character, a blank giving "+".
// An empty text leaves `bytes` untouched.
void TextoABytesPost(QByteArray& bytes, const QString& texto);

// "Enero" to "Diciembre" for 1 to 12; "" for any other number.
QString NombreMes(int mes);

// "123456789" -> "12345678.9" (nine characters only; anything else unchanged).
QString SepararDigitoControl(const QString& texto);
// Undoes SepararDigitoControl: the trimmed text; when it holds ".", its first
// eight characters and everything from the tenth on.
QString UnirDigitoControl(const QString& texto);

// Index of the first item equal to `texto`, both trimmed, ignoring letter
// case; -1 when none.
int BuscarEnLista(const QStringList& lista, const QString& texto);

// A text box reduced to what the typing filters need: its text and the caret
// position (0 = before the first character).
struct CampoTexto {
    QString texto;
    int cursor = 0;
};

// Typing filter of a signed amount. `tecla` is the typed character; it comes
// back unchanged when the key is to be typed at `campo.cursor`, or as a null
// QChar when it is discarded. Backspace, Esc and digits pass; "-" toggles the
// sign (it is removed when present, otherwise typed at the start of a
// non-empty text); "," passes once in a non-empty text.
void TeclaImporteConSigno(CampoTexto& campo, QChar& tecla);

}  // namespace vex

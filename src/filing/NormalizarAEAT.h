// NormalizarAEAT: texts reduced to the character set of the tax agency's
// files: names (letters, blank, "-", "Ç", "Ñ"), denominations of entities
// (letters, digits and a few signs) and numbers written with separators.
// Blanks here are U+0020 only, as everywhere in the files.
//
// Nothing in the program calls these yet: they are reached by their tests only.
// The files are written with base/Normalizar.h's NormalizarTexto, which
// keeps case, digits and the punctuation of free text; these are the
// stricter forms of the agency's kinds of field, upper case, for a writer
// that needs one. tests/filing/NormalizarAEAT_test.cpp shows in one table
// where they differ.
#pragma once

#include <QString>

namespace vex::presentacion {

// The text in upper case (letter by letter: "ß" stays "ß"), then the
// accented capitals of Windows-1252 made plain: À-Å "A", È-Ë "E", Ì-Ï "I",
// Ò-Ö "O", Ù-Ü "U", Ÿ ¥ Ý "Y", Ð "D", ß "B"; "Ç" and "Ñ" stay, and so does
// every other character. `texto` changes too.
QString QuitarAcentos(QString& texto);

// Every run of blanks made one blank, then the blanks at both ends removed.
QString CompactarBlancos(const QString& texto);
// The text without any blank.
QString QuitarBlancos(const QString& texto);

// A person's name: trimmed, QuitarAcentos, then only A-Z, blank, "-", "Ç"
// and "Ñ" kept, "'" and "," made blanks and everything else dropped, then
// CompactarBlancos.
QString NormalizarNombreAEAT(const QString& valor);
// An entity's name: the same, keeping A-Z, digits, ",", "-", ".", ":", ";",
// blank, "&", "_", "Ç" and "Ñ"; "'" made a blank.
QString NormalizarDenominacionAEAT(const QString& valor);
// A number: the same, keeping only digits, ".", ":" and ";".
QString NormalizarNumeroAEAT(const QString& valor);

}  // namespace vex::presentacion

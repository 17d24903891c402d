// Normalizar: free text reduced to the characters that the tax agency's files
// accept, and the test of a name that can be used as a file name.
//
// NormalizarTexto is the normaliser the program uses: the screens' texts,
// the presentation files of modelo 100 and 714 and the fiscal-data import
// go through it. It keeps the text's case, its digits and the punctuation
// of free text. filing/NormalizarAEAT.h holds a stricter family, one for
// each kind of the agency's fields (a person's name, an entity's name, a
// number), in upper case and with fewer signs, which nothing calls yet.
// tests/filing/NormalizarAEAT_test.cpp shows in one table where they differ.
//
// Nothing in the program calls NombreFicheroValido yet: it is reached by its tests only.
#pragma once

#include <QString>

namespace vex {

// The text trimmed of blanks; every character outside blank, digits, plain
// letters, "ñ", "ç", "Ñ", "Ç" and ':;.,-()@/ plus the apostrophe replaced by
// its plain form (accented vowels by the vowel, "æ" by "ae", "º" by "o", "ª"
// by "a", "·" by ".", "`" and "´" by the apostrophe) or dropped; then every
// run of blanks made one. The result is not trimmed again, so a dropped first
// character followed by a blank leaves that blank in front.
QString NormalizarTexto(const QString& texto);

// True when the text holds none of \ / : * ? " < > |.
bool NombreFicheroValido(const QString& texto);

}  // namespace vex

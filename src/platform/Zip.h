// Zip: extraction of a zip archive into a folder.
#pragma once

#include <QString>
#include <QStringList>

namespace vex {

// Status codes of QDVUnZip (those of the usual unzip programs).
inline constexpr int ZipCorrecto = 0;
inline constexpr int ZipAviso = 1;           // some entries were refused; the rest were extracted
inline constexpr int ZipError = 2;           // an entry could not be read (damaged archive)
inline constexpr int ZipNoEsZip = 9;         // the archive is missing or is not a zip archive
inline constexpr int ZipErrorEscritura = 50;  // a file could not be written (disk full, no access)

// Extracts every entry of `archivo` into `carpeta` (created when missing),
// replacing existing files without asking. An entry is refused, and nothing
// of it written, when its name is absolute, holds a ".." step, a "\" or a
// control character, or when it is a symbolic link; nothing is ever written
// outside `carpeta` (folders inside it that are symbolic links are not
// followed either). The names of refused entries go to `rechazadas`.
// Answers one of the codes above; on ZipError or ZipErrorEscritura the
// extraction stops at that entry.
int QDVUnZip(const QString& archivo, const QString& carpeta, QStringList* rechazadas = nullptr);

}  // namespace vex

// Zip: extraction of a zip archive into a folder.
//
// Nothing in the program calls QDVUnZip yet: it is reached by its tests only.
#pragma once

#include <QString>
#include <QStringList>

namespace vex {

// Status codes of QDVUnZip (those of the usual unzip programs).
inline constexpr int ZipCorrecto = 0;
inline constexpr int ZipAviso = 1;           // some entries were refused; the rest were extracted
inline constexpr int ZipError = 2;           // an entry could not be read (damaged archive)
inline constexpr int ZipNoEsZip = 9;         // the archive is missing or is not a zip archive
inline constexpr int ZipDemasiadoGrande = 12;  // beyond the bounds below (a "zip bomb")
inline constexpr int ZipErrorEscritura = 50;  // a file could not be written (disk full, no access)

// Bounds of an extraction. The archives this program exchanges hold a data
// folder's databases and a few small files: well under a thousand entries
// and a few hundred MB. A database of results, mostly zero boxes, packs
// about 100 to 1; a run of zeros packs about 1000 to 1 with deflate and far
// more with other methods, which is what an archive made to fill the disk
// uses.
inline constexpr qint64 ZipMaxEntradas = 10000;
inline constexpr qint64 ZipMaxTotal = qint64(4) << 30;        // bytes written, all entries together
inline constexpr qint64 ZipMaxProporcion = 500;               // bytes written per byte in the archive
inline constexpr qint64 ZipUmbralProporcion = qint64(1) << 20;  // smaller amounts are not held to the ratio

struct LimitesZip {
    qint64 entradas = ZipMaxEntradas;
    qint64 total = ZipMaxTotal;
    qint64 proporcion = ZipMaxProporcion;  // per entry and for the whole archive
    qint64 umbralProporcion = ZipUmbralProporcion;
};

// Extracts every entry of `archivo` into `carpeta` (created when missing),
// replacing existing files without asking. An entry is refused, and nothing
// of it written, when its name is absolute, holds a ".." step, a "\" or a
// control character, is too long for a path of this system, or when it is a
// symbolic link; nothing is ever written outside `carpeta` (folders inside
// it that are symbolic links are not followed either). The names of refused
// entries go to `rechazadas` and, one for each, the reason in Spanish to
// `motivos`.
// The bounds are checked on the bytes really written, not on the sizes the
// archive declares: an archive with more entries than allowed is refused
// whole; an entry that goes beyond the total or the ratio is removed and the
// extraction stops there (ZipDemasiadoGrande, the entry and the bound in
// `rechazadas` and `motivos`).
// Answers one of the codes above; on ZipError or ZipErrorEscritura the
// extraction stops at that entry.
int QDVUnZip(const QString& archivo, const QString& carpeta, QStringList* rechazadas = nullptr,
             QStringList* motivos = nullptr, const LimitesZip& limites = {});

}  // namespace vex

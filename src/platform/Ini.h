// Ini: the program's settings files (QDV.INI, VEX25.INI) in the INI layout:
// "[Seccion]" lines, "clave=valor" lines, ";" comments.
//
// Reading: section and key names compare without regard to letter case, the first matching section and key win,
// blanks around the key and before the value are ignored, and a value between
// matching single or double quotes loses them. Trailing blanks of the value
// are kept by the plain read (LeerValorIni) and removed by LeerIni.
//
// Writing changes only the line of the key (or adds the key at the end of its
// section, or the section at the end of the file); every other line, comments
// included, stays as it was. The file is replaced atomically.
//
// Encoding: files are written in UTF-8; a file that is not valid UTF-8 (one
// saved in a single-byte code page by another editor) is read as
// Windows-1252 and written back in UTF-8 on the next change. A file that uses CR LF line ends keeps
// them; new files get LF.
//
// `fichero` empty means the general file (rutas::ficheroIniGeneral()); a
// name without a folder refers to the configuration folder.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vex {

// The value cut to 349 characters with trailing blanks removed; `porDefecto`
// when the key or the file is missing (a key present with an empty value
// answers "").
QString LeerIni(const QString& seccion, const QString& clave, const QString& porDefecto = {},
                const QString& fichero = {});
// The same for long values (up to 9999 characters).
QString LeerIniLargo(const QString& seccion, const QString& clave, const QString& porDefecto = {},
                     const QString& fichero = {});
// The value as stored (up to 10239 characters, trailing blanks kept), or
// `porDefecto` when nothing is read.
QString LeerValorIni(const QString& seccion, const QString& clave, const QString& porDefecto = {},
                     const QString& fichero = {});

// Writes the value with leading and trailing blanks removed; an empty value
// leaves the key present and empty. False when the file cannot be written or
// when a name or the value holds a line break or a NUL (it would break the
// file's layout), or a name is empty or would read back as something else.
bool GrabarIni(const QString& seccion, const QString& clave, const QString& valor,
               const QString& fichero = {});

using ParesIni = std::vector<std::pair<QString, QString>>;

// The keys of one section, in file order, each with its value as
// LeerValorIni reads it. Empty when the section is missing or has no keys.
ParesIni LeerClavesSeccion(const QString& seccion, const QString& fichero = {});
// One pair per name of `claves`, the value read with LeerValorIni.
ParesIni CargarClavesSeccion(const QStringList& claves, const QString& seccion,
                             const QString& fichero = {});

// Decodes the bytes of a settings or text file: UTF-8 when they are valid
// UTF-8 (a leading byte-order mark dropped), otherwise Windows-1252.
QString textoDeFichero(const QByteArray& bytes);

// Keys of the general file owned by the application core.
namespace ini {
inline constexpr char SeccionGeneral[] = "General";
inline constexpr char ClavePathAplicacion[] = "PathAplicacion";    // program folder, no default
inline constexpr char ClavePathDatos[] = "PathDatos";              // default PathAplicacion + "Datos/"
inline constexpr char ClaveColor2025[] = "Color2025";              // colour scheme 0 to 3
inline constexpr char Color2025PorDefecto[] = "1";
inline constexpr char ClaveFechaUltimaVEX[] = "FechaUltimaVEX";    // "dd-mm-yyyy", empty: none yet
inline constexpr char ClaveCopiaSeguridadBD[] = "CopiaSeguridadBD";  // "N" (any case) turns the backup off
inline constexpr char SeccionActualizaciones[] = "Actualizaciones";
inline constexpr char ClaveEjecutarEXE[] = "EjecutarEXE";          // program to run after an update
}  // namespace ini

}  // namespace vex

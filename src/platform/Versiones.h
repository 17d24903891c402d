// Versiones: what the program knows about itself and the system it runs on,
// for the About box, the error report and the online services.
//
// Nothing in the program calls LeerVersionFichero, LeerVersionIE or
// NombreOrdenadorMayusculas yet: they are reached by their tests only.
#pragma once

#include <QString>

namespace vex {

// The program's version as the build gives it ("25.0.0").
QString VersionPrograma();
// The running system for people to read: its name and version
// ("Debian GNU/Linux 12 (bookworm)") and its kernel version ("6.1.0-18-amd64").
QString NombreSistema();
QString VersionSistema();

struct VersionFichero {
    quint16 mayor = 0, menor = 0, revision = 0, compilacion = 0;
};
// Files here carry no version resource: only the program's own executable
// has a version (the build's). False at once when `omitir` is set.
bool LeerVersionFichero(const QString& fichero, VersionFichero* version, bool omitir = false);

// The version of the Windows browser component. It does not exist on this
// system, so the answer is the one for "not installed": 0.
inline constexpr quint16 VersionIENoInstalado = 0;
quint16 LeerVersionIE();

// "major,minor" of the system for the version gates of the options. Every
// system this program runs on offers what those gates ask of "Windows 10",
// so the answer is "10,0"; the real system is reported by NombreSistema().
QString VersionWindows();
// True when VersionWindows(), read as a number (the minor part as decimals),
// is not below `minimo`; otherwise the message and false.
bool ComprobarVersionWindows(int minimo);
// The same check against a given "major,minor" text.
bool ComprobarVersionWindows(int minimo, const QString& version);

// The computer's name (the host name, trimmed); when empty the user's name;
// when that is empty too "SinIdentificacion".
QString NombreOrdenador();
QString NombreOrdenadorMayusculas();
// The rule above on given values (the environment cannot be emptied in tests).
QString ElegirNombreOrdenador(const QString& equipo, const QString& usuario);

// The system's text for an error number (errno); "Unknown Error." when the
// system has none.
QString TextoErrorSistema(int numero);

}  // namespace vex

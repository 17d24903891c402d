// Actualizacion: option 113, "Actualizar versión": the current package of
// this year's program from the maker's update server.
//
// The package's address is [Actualizaciones] Instalador of the settings
// (https only); its detached signature lies at that address + ".sig", made
// with the maker's private key over the package's SHA-256 digest, and the
// installation keeps the public key as "2025/actualizacion.pem" of the
// program folder. The package is downloaded into the private temporary
// folder as "qdvvex_" + date and time + its extension, after the earlier
// downloads are deleted, and is handed to the desktop's opener only when its
// signature checks: this program never runs what it downloads.
//
// Nothing in the program calls ActualizarVersion or ActualizarVersion_OLD yet:
// they are reached by their tests only.
#pragma once

#include <QDateTime>

#include <functional>

namespace vex {

inline constexpr char kClaveInstalador[] = "Instalador";
inline constexpr char kClavePublicaActualizacion[] = "actualizacion.pem";

// The number a failed download shows in the question's title when the server
// gave no HTTP error status of its own.
inline constexpr int kActualizacionSinFichero = 999;  // nothing arrived
inline constexpr int kActualizacionVacia = 888;       // an empty file arrived
inline constexpr int kActualizacionSinFirma = 777;    // the signature did not check (the file is deleted)
inline constexpr int kActualizacionNoBorrada = 70;    // an earlier download could not be deleted

enum class FinActualizacion {
    Seguir,  // the program goes on
    Cerrar,  // the package or the maker's page was opened: the program closes without asking
};

// The update. `enProceso` shows (true) and closes (false) the progress
// window around the download. An unreachable server only says that the
// computer must be connected; a failed download asks whether to open the
// maker's page ("/clientes.html" of [Instalacion] WebFabricante).
FinActualizacion ActualizarAutomatica(const std::function<void(bool)>& enProceso = {},
                                      const QDateTime& ahora = QDateTime::currentDateTime());

// The update handed to an outside updater, which replaces the program and
// runs it again; no option of this version offers it. ActualizarVersion
// leaves the program to run afterwards in [Actualizaciones] EjecutarEXE
// (the program folder's "Vex2025.Exe"; `archivo`, the update's archive, is
// the updater's business) and answers Cerrar: the caller closes without the
// exit question and keeps that key, as the update's own exit does.
FinActualizacion ActualizarVersion(const QString& archivo);

// ActualizarVersion_OLD: the earlier way. The self-extracting archive
// `archivo` is copied, with its detached signature `archivo` + ".sig", into
// the private temporary folder and, only when the signature checks against
// the maker's key, run there with "/y"; once it has left "QdvAct.ini" there
// (within `esperaMs`), the program folder's updater "QdvAct.exe" is started
// with "Vex2025.Exe" and the answer is Cerrar (the caller closes without
// the exit question; EjecutarEXE is emptied as at any exit). Without it:
// "No existe el fichero QdvAct.Ini en el directorio: ..." and Seguir. A
// step that fails is reported under "ActualizarVersion()" with its number
// ("Control número 2"), and an archive whose signature fails is deleted.
inline constexpr int kEsperaQdvAct = 60000;
FinActualizacion ActualizarVersion_OLD(const QString& archivo, int esperaMs = kEsperaQdvAct);

}  // namespace vex

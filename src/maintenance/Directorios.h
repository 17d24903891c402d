// Directorios: the change of the programs folder and the data folder
// (AceptarDirectorios of the folders window). The core hands in how a data
// folder is prepared and how the open databases are closed, as both belong
// to it.
#pragma once

#include <QString>

#include <functional>

namespace vex {

struct AccionesDirectorios {
    // Creates the folder when missing, copies the databases it lacks and
    // makes it the data folder (CrearPathDatos); false after telling why.
    std::function<bool(const QString& carpeta)> crearPathDatos;
    // Closes every open database and recordset (CerrarBDs).
    std::function<void()> cerrarBDs;
};

enum class CampoDirectorio { Datos = 0, Programas = 1 };

struct ResultadoDirectorios {
    bool aceptado = false;
    CampoDirectorio foco = CampoDirectorio::Datos;  // the field to go back to when not
    QString datos;      // the folders as stored, ending in "/"
    QString programas;
};

// AceptarDirectorios: stores the programs folder in the settings (it is
// used from the next start), asks to create a data folder that does not
// exist, prepares it, closes the databases so that the opener opens them
// there, answers the folder in ValorIntercambio() and gives it an
// "Imagenes/" subfolder. Not accepted after a message or a refusal; the
// databases are then still open.
ResultadoDirectorios AceptarDirectorios(const QString& datos, const QString& programas,
                                        const AccionesDirectorios& acciones);

}  // namespace vex

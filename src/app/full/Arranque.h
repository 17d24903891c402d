// Arranque: the start-up of the program and its end, without windows, so the
// whole sequence can be run and checked headless. The main window creates an
// Arranque, calls cargar() when it is built and primeraActivacion() when it is
// first shown, and terminar() when it closes.
//
// Order of the start-up: settings and colour scheme, version reminder,
// program folder (beside the executable; asked for only when that folder has
// no "2025/"), data folder and its databases from the templates, temporary
// results database, weekly backup (skipped when the opening of the permanent
// databases is to be refused for a special file where a journal goes, so
// that the refusal comes first), the permanent databases (offering repair
// or another data folder), schema upgrade, command line ("ED" + screen).
//
// Windows of other folders are reached through the hooks of pantallas()
// (app/Opciones.h); an option whose hook is not installed does nothing.
#pragma once

#include "app/Instalacion.h"

#include <QDate>
#include <QString>

namespace vex {

class Arranque {
public:
    enum class Fin {
        Seguir,      // started: the main window goes on
        TerminarYa,  // end at once, no permanent database open
        Cerrar,      // close the main window without the exit question
    };

    explicit Arranque(const QDate& hoy = QDate::currentDate());

    // When the main window is built: colour scheme and version reminder.
    void cargar();
    bool avisoVersion() const { return avisoVersion_; }

    // The start-up proper (first activation of the main window).
    Fin primeraActivacion(const QString& lineaComandos = {});
    // What the start-up found, for the main window.
    bool traspasoHabilitado() const { return traspaso_; }
    bool hayManualLocal() const { return manual_; }

    // The end: every database closed, the other application of the suite
    // chosen (one with a code) brought forward or started, the pending
    // update key cleared unless an update is on its way.
    static void terminar(const AplicacionSuite& alSalir = {}, bool actualizacionPendiente = false);

private:
    // The weekly copy of the data folder's databases.
    void copiaSemanal() const;
    Fin abrirBasesDatos();

    QDate hoy_;
    bool avisoVersion_ = false;
    bool traspaso_ = false;
    bool manual_ = false;
};

}  // namespace vex

// VentanaDirectorios: "Cambiar Directorio de Datos" (CambiarDir), where the
// user changes the programs folder (used from the next start) and the data
// folder. Accepting prepares the data folder and closes the databases
// (AceptarDirectorios); the opener then opens them in the new folder.
#pragma once

#include "maintenance/Directorios.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QToolButton;

namespace vex {

class VentanaDirectorios : public QDialog {
    Q_OBJECT
public:
    // The current data and programs folders, and what the core does to
    // prepare a data folder and to close its databases.
    VentanaDirectorios(const QString& datos, const QString& programas, AccionesDirectorios acciones,
                       QWidget* padre = nullptr);

    // "&Aceptar": true when accepted (the window then closes).
    bool aceptarDirectorios();
    // The folder chooser for field 0 (data) or 1 (programs).
    void elegirCarpeta(int indice);
    // The information icons: the folder of field `indice` (0 to 2) or, for
    // 3, the current data folder, opened in the file browser.
    void abrirCarpeta(int indice);
    // Opens the settings file when it exists.
    void abrirIni();

    QLineEdit* campo(int indice) const;
    QLabel* carpetaActual() const { return lb0_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    AccionesDirectorios acciones_;
    QLineEdit* campos_[3] = {};
    QLabel* lb0_ = nullptr;
};

}  // namespace vex

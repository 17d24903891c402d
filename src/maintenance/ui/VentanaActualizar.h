// VentanaActualizar: "Componentes" (Actualizar), the window that upgrades a
// data folder's Contribuyentes from an older data version: on its first
// showing it runs the upgrade, writing each action in its log, and closes.
// Nothing in the program opens it yet: it is reached by its tests only.
#pragma once

#include "maintenance/Actualizacion.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vex {

class VentanaActualizar : public QDialog {
    Q_OBJECT
public:
    // `version` is the opener's tag: the data version of the folder.
    VentanaActualizar(const QString& carpetaDatos, const QString& version, QWidget* padre = nullptr);

    // The activation: the version taken from the tag, the upgrade run, the
    // window closed. A tag that is no number runs nothing.
    void activar();

    Actualizacion& actualizacion() { return actualizacion_; }
    QPlainTextEdit* registro() const { return cmpAct_; }
    QPushButton* botonContinuar() const { return continuar_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QString version_;
    Actualizacion actualizacion_;
    QPlainTextEdit* cmpAct_ = nullptr;
    QPushButton* continuar_ = nullptr;
    bool activada_ = false;
};

}  // namespace vex

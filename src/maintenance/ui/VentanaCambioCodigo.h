// VentanaCambioCodigo: the window "Cambiar de Código" / "Duplicar un Código"
// (CambiarDuplicarCodigo). The current code and the new one are checked and
// the rows copied, or moved, in one transaction (CambioCodigo.h); the window
// stays open for another code. A current code handed over by the opener (the
// icon menu's "Duplicar el Código") is shown and cannot be changed.
#pragma once

#include "maintenance/CambioCodigo.h"
#include "records/Busqueda.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vex {

namespace db { class Recordset; }

class VentanaCambioCodigo : public QDialog {
    Q_OBJECT
public:
    // `contribuyentes` is the register (AvisoSinRegistros before a browse);
    // `buscador` opens the taxpayer browse window.
    VentanaCambioCodigo(ModoCambioCodigo modo, const BasesCodigo& bases, db::Recordset* contribuyentes,
                        Buscador buscador, const QString& codigoActual = {}, QWidget* padre = nullptr);

    // "&Aceptar": checks, then changes or duplicates. True when done.
    bool aceptar();
    // The browse of the code field `indice` (its icon, Ctrl+L).
    void examinar(int indice);

    QLineEdit* campo(int indice) const { return indice == 0 ? actual_ : nuevo_; }
    QLabel* progreso() const { return lbMsg_; }
    QToolButton* iconoBusqueda() const { return imBrw_; }
    // Free space of a volume; tests give their own.
    void ponerEspacioLibre(EspacioLibre espacio) { opciones_.espacioLibre = std::move(espacio); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void enfocar(int indice);

    ModoCambioCodigo modo_;
    BasesCodigo bases_;
    db::Recordset* contribuyentes_;
    Buscador buscador_;
    OpcionesCambioCodigo opciones_;
    QLineEdit* actual_ = nullptr;
    QLineEdit* nuevo_ = nullptr;
    QToolButton* imBrw_ = nullptr;
    QLabel* lbMsg_ = nullptr;
    int campoBrw_ = 1;
};

}  // namespace vex

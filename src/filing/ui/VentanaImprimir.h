// VentanaImprimir: the generation dialog "Tipo de Impresión" over its
// session (filing/SesionImprimir.h): the output folder with its picker
// (the folder image or Ctrl+B), the declaration date, the option "Listado
// &Preimpreso" with its sheet list (empty: nothing fills it), and
// "&Aceptar", "&Cancelar" (Esc) and "&Validar Patrimonio". Enter moves to
// the next field and the up arrow to the previous one; F1 opens the help,
// Ctrl+P the program's printer set-up.
//
//   VentanaImprimir v(opciones, codigos, padre);
//   QTimer::singleShot(0, &v, [&v] { v.activar(); });  // calculates the codes
//   v.exec();
//
// Nothing in the program calls CargarHoja or CargarModelos yet: they are reached by their tests only.
#pragma once

#include "filing/SesionImprimir.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vex {

class VentanaImprimir : public QDialog {
    Q_OBJECT
public:
    VentanaImprimir(presentacion::OpcionesImprimir opciones, const QString& codigos, QWidget* padre = nullptr);

    // First activation: calculates the chosen codes; closes the dialog and
    // answers false when the calculation gave up.
    bool activar();
    // "&Aceptar": checks the date and the folder (the dialog stays, with the
    // focus on the field at fault), writes the files, hands their list to
    // the validation window and closes.
    void aceptar();
    // The folder picker.
    void elegirCarpeta();
    // "&Validar Patrimonio".
    void validarPatrimonio();
    // The sheet list of a printed model (HojasModelo), its second entry
    // chosen; any other model only empties it.
    void CargarHoja(int modelo);
    // The models of the sheet list: none here.
    void CargarModelos() {}

    QLineEdit* campoCarpeta() const { return carpeta_; }
    QLineEdit* campoFecha() const { return fecha_; }
    QToolButton* imagenCarpeta() const { return imagen_; }
    QPushButton* botonValidar() const { return validar_; }
    QComboBox* listaHojas() const { return hojas_; }
    QRadioButton* opcionPreimpreso() const { return preimpreso_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    presentacion::SesionImprimir sesion_;
    QLineEdit* carpeta_ = nullptr;
    QLineEdit* fecha_ = nullptr;
    QToolButton* imagen_ = nullptr;
    QPushButton* validar_ = nullptr;
    QComboBox* hojas_ = nullptr;
    QRadioButton* preimpreso_ = nullptr;
};

}  // namespace vex

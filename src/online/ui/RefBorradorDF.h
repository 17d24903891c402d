// RefBorradorDF: the settings of the external reader of fiscal data
// (online/LectorDF.h): its way of access and whether it shows its work.
// Nothing in the program opens it yet: it is reached by its tests only.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QRadioButton;

namespace vex {

class RefBorradorDF : public QDialog {
    Q_OBJECT
public:
    // Opens on the way of access of the settings (TipoAcceso).
    explicit RefBorradorDF(QWidget* padre = nullptr);

    // "&Aceptar": TipoAcceso the option chosen, Visible "S" when ticked; closes.
    void aceptar();
    QRadioButton* opcion(int i) const { return opciones_[static_cast<std::size_t>(i)]; }
    QCheckBox* visualizar() const { return chVer_; }

private:
    std::array<QRadioButton*, 4> opciones_{};
    QCheckBox* chVer_ = nullptr;
};

}  // namespace vex

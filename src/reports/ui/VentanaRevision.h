// VentanaRevision: the window of the review of filed returns
// ("Comprobación de declaraciones de renta presentadas", RevisionRentas).
// "&Inicio" runs the review, showing each code as it is analysed, previews
// the differences found and closes the window; "&Salir" and "&Guardar ..."
// close it.
#pragma once

#include "calc/common/BasesCalculo.h"

#include <QDialog>

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace vex {

class VentanaRevision : public QDialog {
    Q_OBJECT
public:
    explicit VentanaRevision(const calc::BasesCalculo& bases, QWidget* padre = nullptr);

    // OpInicio: the review, its message or its report, then the window closes.
    void opInicio();

    QLabel* mensaje() const { return lbMsg_; }
    // 0 "&Salir", 1 "&Inicio", 2 "&Guardar ...".
    QPushButton* boton(int i) const { return cmOp_[static_cast<std::size_t>(i)]; }

private:
    void pulsado(int i);

    calc::BasesCalculo bases_;
    QLabel* lbMsg_ = nullptr;
    QListWidget* lsRes_ = nullptr;
    std::array<QPushButton*, 3> cmOp_{};
};

}  // namespace vex

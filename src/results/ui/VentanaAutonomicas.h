// VentanaAutonomicas: the regional deductions of one return
// ("Deducciones Autonómicas"): the page of the taxpayer's community, each
// deduction with its amount and the page's sum.
#pragma once

#include <QDialog>

#include <map>

class QLabel;

namespace vex {

namespace resultados { struct DeclaracionMostrada; }

class VentanaAutonomicas : public QDialog {
    Q_OBJECT
public:
    // The page (0 to 14) and the return whose amounts fill it; none leaves
    // the cells empty (no return chosen).
    VentanaAutonomicas(int pagina, const resultados::DeclaracionMostrada* declaracion, QWidget* padre = nullptr);

    // The amount cell of value i (Cmp(i)); nullptr when it is not on the page.
    QLabel* celda(int valor) const;
    // The page's title label.
    QLabel* titulo() const { return titulo_; }

private:
    std::map<int, QLabel*> celdas_;
    QLabel* titulo_ = nullptr;
};

}  // namespace vex

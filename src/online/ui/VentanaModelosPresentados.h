// VentanaModelosPresentados ("Modelos Presentados"): the returns of one
// taxpayer code that the agency accepted through a direct presentation,
// with their receipt data, and the agency's PDF receipt of a row opened in
// the browser.
//
// Nothing in the program calls quitarFilasSeleccionadas yet: it is reached by its tests only.
#pragma once

#include "online/ModelosPresentados.h"
#include "online/ui/EntornoVentanasAEAT.h"

#include <QDialog>

#include <array>
#include <vector>

class QLineEdit;
class QTableWidget;
class QToolButton;

namespace vex::aeat {

class VentanaModelosPresentados : public QDialog {
public:
    explicit VentanaModelosPresentados(EntornoVentanasAEAT entorno, QWidget* padre = nullptr);

    // The first activation: the last code used, ready to be confirmed.
    void activar();
    // Enter in the code field: the code's taxpayer and presented returns.
    void cargarCodigo();
    // The search icon (Ctrl+L in the code field): the taxpayer browse.
    void buscarCodigo();
    // The PDF button of a row: the receipt, when it is the agency's own.
    void verPdf(int fila);
    // The selected rows taken off the window's list; the log keeps them
    // (nothing in the window offers it).
    void quitarFilasSeleccionadas();

    QLineEdit* campo(int i) const { return campos_[static_cast<std::size_t>(i)]; }
    QTableWidget* tabla() const { return tabla_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void vaciar();
    void llenarGrid();

    EntornoVentanasAEAT entorno_;
    std::array<QLineEdit*, 3> campos_{};  // 0 code, 1 NIF, 2 name
    QToolButton* buscar_ = nullptr;
    QTableWidget* tabla_ = nullptr;
    std::vector<ModeloPresentado> filas_;
};

}  // namespace vex::aeat

// VentanaResultados: the results screen of a taxpayer code ("Precalculo").
//
// On its first activation it calculates the code and shows the stored
// returns on three tabs, each with its list of returns: "Renta" (the
// income-tax sheet of one return), "Patrimonio" (the wealth-tax sheet of one
// person) and "Comparación" (this year against last year's return, enabled
// when last year's results database is in the temporary folder). From it the
// user opens the joint-versus-individual summary, which stores the chosen
// taxation and then closes this screen too, the regional deductions of the
// taxpayer's community, and, through the headings or "Ir a ...", the entry
// screen of a section, after which the code is calculated and shown again.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;

namespace vex {

namespace resultados {
class SesionResultados;
struct OpcionesResultados;
}  // namespace resultados
class HojaResultados;
using resultados::OpcionesResultados;

class VentanaResultados : public QDialog {
    Q_OBJECT
public:
    VentanaResultados(const QString& codigo, const OpcionesResultados& opciones, QWidget* padre = nullptr);
    ~VentanaResultados() override;

    // Shows the screen modally for `codigo`; returns when it closes.
    static void abrir(const QString& codigo, const OpcionesResultados& opciones, QWidget* padre = nullptr);

    // The first activation: calculates and shows the returns. False when
    // the calculation failed and the screen closed.
    bool activar();

    // The tab shown: 0 "Renta", 1 "Patrimonio", 2 "Comparación".
    int pestanaActual() const { return pestana_; }
    void presentarDeclaracion(int pestana);
    void presentarComparacion();
    // Tab `pestana` when it has returns to show; the next one (1) or the one
    // before (-1) that has them.
    void mostrarPestana(int pestana);
    void pasarPestana(int paso);
    // A section's entry screen, then the code calculated and shown again.
    void irAPantalla(int apartado);
    void abrirResumen();
    void abrirAutonomicas();

    QComboBox* lista(int i) const { return cb_[static_cast<std::size_t>(i)]; }
    // The tab buttons "Renta", "Patrimonio" and "Comparación".
    QToolButton* pestana(int i) const { return lbPestana_[static_cast<std::size_t>(i)]; }
    // 0 "&Salir", 1 "&Imprimir", 2 "&Resumen", 3 "&Autonómicas", 4 "Ir a ...".
    QPushButton* boton(int i) const { return cmOp_[static_cast<std::size_t>(i)]; }
    QLabel* celdaRenta(int valor) const;
    QLabel* celdaPatrimonio(int valor) const;
    QLabel* celdaComparacion(int i) const;
    QLabel* etiquetaCodigo() const { return lbCod_; }
    QLabel* etiquetaNombre() const { return lbNom_; }
    HojaResultados* hojaRenta() const { return hojaRenta_; }
    HojaResultados* hojaPatrimonio() const { return hojaPatrimonio_; }
    QMenu* menuApartados() const { return menu_; }
    QScrollArea* visor() const;
    resultados::SesionResultados& sesion() { return *sesion_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void aplicarColores();
    void cargarListas();
    void vaciarListas();
    void elegirEnLista(int lista);
    void apartadoPulsado(int apartado);
    void mostrarMenu(const QPoint& posicion);
    void moverData(bool bajar);
    // The button of the tab shown is the pressed one.
    void marcarPestana();
    // The code calculated again by `calcular` and shown from the first
    // return; false when the calculation failed.
    bool recalcular(const std::function<bool()>& calcular);

    QString codigo_;
    std::unique_ptr<OpcionesResultados> opciones_;
    std::unique_ptr<resultados::SesionResultados> sesion_;
    int pestana_ = 0;
    bool pulsacion_ = true;  // false: the list's next choice is a move, not a request to show it

    std::array<QComboBox*, 3> cb_{};
    std::array<QToolButton*, 3> lbPestana_{};
    std::array<QPushButton*, 5> cmOp_{};
    QStackedWidget* pc_ = nullptr;
    std::array<QScrollArea*, 3> areas_{};
    HojaResultados* hojaRenta_ = nullptr;
    HojaResultados* hojaPatrimonio_ = nullptr;
    QWidget* comparacion_ = nullptr;
    std::array<QLabel*, 40> lbCompI_{};
    QLabel* lbTipo_ = nullptr;
    QLabel* lbCod_ = nullptr;
    QLabel* lbNom_ = nullptr;
    QRadioButton* euros_ = nullptr;
    QRadioButton* pesetas_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace vex

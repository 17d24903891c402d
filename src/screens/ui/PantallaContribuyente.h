// PantallaContribuyente: the taxpayer screen window ("Entrada de Datos").
//
// It runs on the record engine's entry-screen frame (VentanaEntrada) over a
// SesionContribuyente, and adds what this screen has of its own: the code
// caption in place of the code field, the application check boxes, nine
// operations ("Resumen", "Anotar" and "Exportar" included), the keys of the
// code field and of the NIF fields, the moves that pass over other
// applications' codes, and the tabs that open the category screens through
// the mailbox loop (the session's AbridorPantallas: the desktop program gives
// it the category screens' opener).
#pragma once

#include "screens/ContribuyentesSesion.h"
#include "records/ui/VentanaEntrada.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace vex {

class MenuIconos;

class PantallaContribuyente : public VentanaEntrada {
    Q_OBJECT
public:
    // `sesion` must be open (its fields defined); not owned.
    explicit PantallaContribuyente(SesionContribuyente& sesion, QWidget* padre = nullptr);
    ~PantallaContribuyente() override;

    // First activation: offers a new code when there is none, or shows the
    // last one; false when the window closed instead.
    bool activar();

    // The icon pop-up menu of " V.Previa " (not owned; none: nothing pops up).
    void ponerMenuIconos(MenuIconos* m) {
        menu_ = m;
        refrescarBotones();
    }
    MenuIconos* menuIconos() const { return menu_; }

    void operacionContribuyente(int op);
    void moverContribuyente(int mov);

    // The representative chosen in the representatives' browse window: its NIF
    // goes into field 38 and fills the other fields from the directory.
    void elegirRepresentante(const QString& nif);
    // ImBrw: the lookup image beside the focused lookup field.
    QToolButton* imagenBusqueda() const { return imBrw_; }

    QLabel* etiquetaCodigo() const { return lbCodigo_; }
    QCheckBox* casilla(int n) const { return n >= 1 && n <= 5 ? casillas_[static_cast<size_t>(n - 1)] : nullptr; }
    QPushButton* botonContribuyente(int op) const;
    // The code shown, as this screen's own question asks about it.
    bool cambiosSinGrabar() override { return sesion_.cambiosSinGrabar(); }

signals:
    void resumenPedido(const QString& codigo);      // "Resumen": the master listing
    void anotarPedido(const QString& codigo);       // "Anotar": the notes window
    void exportarPedido(const QString& codigo);     // "Exportar": the support export
    void busquedaPedida(int indice);                // ImBrw: the lookup of a field
    void datosFiscalesPedidos();                    // tab 14: the fiscal-data import
    // ImImprimir, once the row is saved: the generation dialog ("E"), modal;
    // when it returns the screen reads the row again (releerTrasCalculo).
    void imprimirPedido(const QString& codigo);
    void familiaNumerosaPedida();                   // ImSel: MasDatosFamiliaNum
    void discapacidadPedida();                      // ImSel2: MasDatosGradoMinConyuge ("Declarante")

protected:
    bool operacionDisponible(int op) const override;
    bool carpetaDisponible(int carpeta) const override;
    void disponibilidadCambiada() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void done(int resultado) override;
    void reject() override;

private:
    bool teclaContribuyente(int indice, QKeyEvent* e);
    bool atajo(QKeyEvent* e);
    void refrescar();
    void refrescarBotones();
    template <typename Senal>
    bool conectada(Senal senal) const;
    void cerrar();
    void situarImagenBusqueda(int indice);
    int indiceCampo(QObject* objeto) const;

    SesionContribuyente& sesion_;
    MenuIconos* menu_ = nullptr;
    QLabel* lbCodigo_ = nullptr;
    QToolButton* imBrw_ = nullptr;
    QToolButton* imImprimir_ = nullptr;
    QToolButton* imSel_ = nullptr;
    QToolButton* imSel2_ = nullptr;
    bool montada_ = false;
    std::array<QCheckBox*, 5> casillas_{};
    std::array<QPushButton*, 9> botones_{};
};

}  // namespace vex

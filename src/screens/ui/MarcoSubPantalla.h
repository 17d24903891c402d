// MarcoSubPantalla: the frame every sub-screen window shares.
//
// The fields of a sub-screen's model in the titled groups of its layout,
// captioned, with the drop-down value list, an optional help line and the
// buttons "&Aceptar" and "&Cancelar" (and "Cotizaciones ..." where the
// sub-screen has it). It mirrors the model and forwards the focus, the keys
// and the buttons: Enter and Down move on, Up moves back, F4 opens the
// calculator on a numeric field, a list field's list drops down only when
// opened (a click on the field or its arrow, Alt+Down, F4, Space), Esc
// closes an open drop-down and otherwise, like the close box, cancels. What the buttons and Enter do is the concrete
// window's; windows with more than fields (check boxes, totals) add them to
// the body.
#pragma once

#include "platform/ui/CambiosSinGrabar.h"
#include "records/ModeloPantalla.h"
#include "screens/SubPantalla.h"

#include <QDialog>

#include <map>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace vex {

class MarcoSubPantalla : public QDialog, public CambiosSinGrabar, protected ObservadorPantalla {
    Q_OBJECT
public:
    // `modelo` and `definicion` outlive the window.
    MarcoSubPantalla(ModeloPantalla& modelo, const DefinicionSubPantalla& definicion, QWidget* padre = nullptr);
    ~MarcoSubPantalla() override;

    QLineEdit* campo(int indice) const;
    // The caption beside a field ("" for none).
    QString tituloCampo(int indice) const;
    QGroupBox* grupoCampo(int indice) const;
    // An image of the sub-screen by name (nullptr when none).
    QToolButton* imagen(const QString& nombre) const;
    QListWidget* lista() const { return lista_; }
    QLabel* lineaAyuda() const { return ayuda_; }
    QPushButton* botonAceptar() const { return aceptar_; }
    QPushButton* botonCancelar() const { return cancelar_; }
    // "Cotizaciones ..." (nullptr when the sub-screen has none).
    QPushButton* botonCotizaciones() const { return cotizaciones_; }
    // CambiosSinGrabar: what was typed since the window opened, which
    // "&Cancelar" drops (nothing reaches the parent's row before "&Aceptar").
    bool cambiosSinGrabar() override {
        modelo_.completarCampoConFoco();
        return modelo_.sinGrabar();
    }
    void descartarCambios() override {}

signals:
    void cotizacionesPedidas();

protected:
    // The first time the window shows (the copy from the parent).
    virtual void activar() {}
    // "&Aceptar": true closes the window.
    virtual bool aceptar() = 0;
    // Enter in a field, before the focus moves on.
    virtual void intro(int /*indice*/) {}
    // A field lost the focus (after the model formatted it).
    virtual void salir(int /*indice*/) {}
    // The field that takes the focus instead of `indice` (-1 none).
    virtual int desviarFoco(int /*indice*/) { return -1; }
    // The field the focus starts in (-1: the first field of the layout that takes it).
    virtual int campoInicial() { return -1; }

    // The groups, in order: a window adds its own widgets here.
    QVBoxLayout* cuerpo() const { return cuerpo_; }
    // A control that is not a field: taking the focus it hides the drop-down,
    // and Enter moves on from it.
    void agregarControl(QWidget* w);
    // A widget right of a field, in the field's cell.
    void agregarJunto(int indice, QWidget* w);
    ModeloPantalla& modelo() { return modelo_; }

    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

    // ObservadorPantalla
    void textoCambiado(int indice) override;
    void estadoCambiado(int indice) override;
    void listaCambiada() override;
    void focoPedido(int indice) override;

private:
    QWidget* crearCampo(int indice, QWidget* padre);
    bool teclaEnCampo(int indice, QLineEdit* edit, QKeyEvent* e);
    // Enter (or Down where it means Enter) on a field: its intro, whose value
    // out of range is refused; false keeps the focus on the field.
    bool confirmar(int indice);
    bool teclaEnLista(QKeyEvent* e);
    void elegirDeLista(bool seguir);
    void situarLista();
    void ocultarLista();
    int indiceDe(QObject* objeto) const;

    ModeloPantalla& modelo_;
    const DefinicionSubPantalla& definicion_;
    std::map<int, QLineEdit*> campos_;
    std::map<int, QWidget*> celdas_;
    std::map<int, QLabel*> etiquetas_;
    std::map<int, QString> titulos_;
    std::map<int, QGroupBox*> grupos_;
    QVBoxLayout* cuerpo_ = nullptr;
    QListWidget* lista_ = nullptr;
    QLabel* ayuda_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* cotizaciones_ = nullptr;
    std::vector<std::pair<const ImagenSubPantalla*, QToolButton*>> imagenes_;
    QLineEdit* enEdicion_ = nullptr;  // the field being edited: a click into it places the caret
    bool activada_ = false;
    bool poblandoLista_ = false;
};

}  // namespace vex

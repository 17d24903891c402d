// DialogosCodigo (windows): the six taxpayer-code dialogs. Each is modal and
// answers through respuesta() ("" when cancelled): SelecUnCodigo the code;
// SelecCodigo "E,quarter,code"; SelecSocio "E,holder,code"; EntradaLimites
// the chosen codes joined by "|"; LimitesCod "from,to,sort column" (or the
// two limits in mode "T"); LimitesMat "from,to,year". Code fields take at
// most nine characters; the image beside the focused code field, or Ctrl+L,
// opens the taxpayer browse window.
#pragma once

#include "records/Busqueda.h"

#include <QDialog>

#include <vector>

class QGridLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QRadioButton;
class QToolButton;

namespace vex {

namespace db { class Recordset; }

struct ContextoDialogosCodigo {
    db::Recordset* contribuyentes = nullptr;  // the register (checks and AvisoSinRegistros)
    db::BaseDatos* general = nullptr;         // EntradaLimites
    Buscador buscador;                        // the taxpayer browse window
};

class DialogoCodigo : public QDialog {
    Q_OBJECT
public:
    const QString& respuesta() const { return respuesta_; }
    virtual void aceptar() = 0;
    // The taxpayer browse for the focused code field (image or Ctrl+L).
    void examinar();
    QLineEdit* campo(int i) const { return i >= 0 && i < static_cast<int>(campos_.size()) ? campos_[i] : nullptr; }
    QToolButton* imagenBusqueda() const { return imBrw_; }
    QPushButton* botonAceptar() const { return aceptar_; }

protected:
    DialogoCodigo(ContextoDialogosCodigo contexto, const QString& nombre, const QString& titulo, QWidget* padre);
    QLineEdit* nuevoCampo(const QString& etiqueta, bool codigo, int longitud = 9);
    void botones(const QString& salir);
    // Shows the lines under "Verificar los siguientes datos:"; true when none.
    bool validar(const QStringList& lineas, QLineEdit* fallido);
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Enter on field `i`: true when handled (accept or copy).
    virtual bool intro(int i) { return false; }
    // The focus left field `i`.
    virtual void salir(int /*i*/) {}
    // An empty "Hasta" (field 1) takes the "Desde" (field 0) typed.
    void hastaComoDesde();
    virtual bool respuestaVaciaEnExaminar() const { return false; }
    virtual bool puedeExaminar(int i) const { return true; }

    ContextoDialogosCodigo ctx_;
    QString respuesta_;
    std::vector<QLineEdit*> campos_;
    std::vector<bool> esCodigo_;
    QGridLayout* rejilla_ = nullptr;
    QVBoxLayout* todo_ = nullptr;
    QToolButton* imBrw_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    int campoBrw_ = -1;
};

class SelecUnCodigo : public DialogoCodigo {
    Q_OBJECT
public:
    explicit SelecUnCodigo(ContextoDialogosCodigo c, QWidget* padre = nullptr);
    void aceptar() override;
    QListWidget* ultimos() const { return lista_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool intro(int i) override;

private:
    QListWidget* lista_ = nullptr;
};

class SelecCodigo : public DialogoCodigo {
    Q_OBJECT
public:
    // `tag`: "A" annual form (no quarter), "4" quarter fixed, else typed.
    SelecCodigo(ContextoDialogosCodigo c, const QString& tag, QWidget* padre = nullptr);
    void aceptar() override;

protected:
    bool intro(int i) override;

private:
    QString tag_;
};

class SelecSocio : public DialogoCodigo {
    Q_OBJECT
public:
    explicit SelecSocio(ContextoDialogosCodigo c, QWidget* padre = nullptr);
    void aceptar() override;
    QComboBox* titular() const { return titular_; }

protected:
    bool respuestaVaciaEnExaminar() const override { return true; }

private:
    QComboBox* titular_ = nullptr;
};

class EntradaLimites : public QDialog {
    Q_OBJECT
public:
    explicit EntradaLimites(ContextoDialogosCodigo c, QWidget* padre = nullptr);
    // First activation: false (after telling so) when there is no code to choose.
    bool cargar();
    const QString& respuesta() const { return respuesta_; }
    void aceptar();
    void moverPendientes();                // ">>"
    void mover(bool aElegidas, bool todas); // "->", "<-", "<<"
    QListWidget* disponibles() const { return disponibles_; }
    QListWidget* elegidas() const { return elegidas_; }
    // The note of the codes left out for want of a chosen taxation.
    QLabel* sinTributacion() const { return sinTributacion_; }

private:
    ContextoDialogosCodigo ctx_;
    QListWidget* disponibles_ = nullptr;
    QListWidget* elegidas_ = nullptr;
    QLabel* sinTributacion_ = nullptr;
    QString respuesta_;
};

class LimitesCod : public DialogoCodigo {
    Q_OBJECT
public:
    // `modo` "T": the code exchange (no sort options, no presets).
    LimitesCod(ContextoDialogosCodigo c, const QString& modo, QWidget* padre = nullptr);
    void aceptar() override;
    QRadioButton* opcion(int i) const { return opciones_[i]; }

protected:
    bool intro(int i) override;
    void salir(int i) override;

private:
    QString modo_;
    QRadioButton* opciones_[3] = {};
};

class LimitesMat : public DialogoCodigo {
    Q_OBJECT
public:
    explicit LimitesMat(ContextoDialogosCodigo c, QWidget* padre = nullptr);
    void aceptar() override;

protected:
    bool intro(int i) override;
    void salir(int i) override;
    bool puedeExaminar(int i) const override { return i < 2; }
};

}  // namespace vex

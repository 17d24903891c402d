// RefBorrador and RefBorrador2: the dialogs that collect the reference
// numbers with which the tax agency releases a person's fiscal data, and
// start the import. RefBorrador serves a taxpayer already registered (from
// the taxpayer screen's tab "AEAT Importar"); RefBorrador2 a new declarant
// (the main window's "Importación datos fiscales (nuevos declarantes)").
// Both offer "Ratificar" for each person: the agency's fiscal-data page of
// that person in the browser companion.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vex {

namespace datosfiscales {
struct ValoresImportacion;
struct Comprobacion;
}  // namespace datosfiscales

class RefBorrador : public QDialog {
    Q_OBJECT
public:
    enum class Salida { Salir, Aceptar, Importar };

    // The references shown; without a spouse row the spouse's field and
    // button are disabled. `ratificar` opens the viewer of a person (0
    // declarant, 1 spouse) from what the taxpayer screen holds.
    RefBorrador(const QString& referencia, const QString& referenciaConyuge, bool conConyuge,
                std::function<void(int)> ratificar, QWidget* padre = nullptr);

    Salida salida() const { return salida_; }
    // Both fields, trimmed.
    QString referencia(int persona) const;

    void importar();
    void aceptar();
    void pulsarRatificar(int persona);
    QLineEdit* campo(int i) const { return campos_[static_cast<std::size_t>(i)]; }
    QPushButton* botonImportar() const { return importar_; }
    QCheckBox* visualizar() const { return chVer_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void habilitar();

    std::function<void(int)> ratificar_;
    std::array<QLineEdit*, 2> campos_{};
    QPushButton* importar_ = nullptr;
    QCheckBox* chVer_ = nullptr;
    Salida salida_ = Salida::Salir;
};

class RefBorrador2 : public QDialog {
    Q_OBJECT
public:
    struct Acciones {
        std::function<bool(const QString&)> codigoExiste;  // the trimmed code is in Contribuyentes
        std::function<void(const datosfiscales::ValoresImportacion&)> importar;  // the import window
        std::function<void()> verCodigos;                  // the browse window of the codes
        QString carpetaPrograma;                           // the companion's folder
    };
    explicit RefBorrador2(QWidget* padre = nullptr);
    void ponerAcciones(Acciones acciones) { acciones_ = std::move(acciones); }

    // "Importar...": the checks, then the import; the dialog stays open.
    void importar();
    void pulsarRatificar(int persona);
    QLineEdit* campo(int i) const { return campos_[static_cast<std::size_t>(i)]; }
    QCheckBox* visualizar() const { return chVer_; }
    QToolButton* imagenCodigos() const { return imSel_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool fallo(const datosfiscales::Comprobacion& c);

    Acciones acciones_;
    std::array<QLineEdit*, 7> campos_{};
    QCheckBox* chVer_ = nullptr;
    QToolButton* imSel_ = nullptr;
};

}  // namespace vex

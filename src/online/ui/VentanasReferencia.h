// NumRefAEAT ("Solicitar Número de Referencia") and ConsultasAEAT
// ("Estado de la declaración"): the declarant's and the spouse's values of
// a taxpayer code, completed by the user, checked, and handed to the
// browser companion, which asks the agency for a reference number or shows
// the state of the return.
#pragma once

#include "online/NumeroReferencia.h"
#include "online/ui/EntornoVentanasAEAT.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vex::aeat {

class DireccionWeb;

// The fields of one person in either window.
struct CamposPersonaVentana {
    QLineEdit *nif = nullptr, *apellido = nullptr, *referencia = nullptr, *fecha = nullptr, *soporte = nullptr,
              *importe = nullptr, *digitos = nullptr;
    QCheckBox *permanente = nullptr, *noPresento = nullptr;
    QLabel* etiquetaImporte = nullptr;
    QPushButton* enviar = nullptr;
    QString tituloNif;  // the NIF field's caption
};

class NumRefAEAT : public QDialog {
public:
    explicit NumRefAEAT(EntornoVentanasAEAT entorno, QWidget* padre = nullptr);

    // Enter in the code field: the code's values, or "El código de
    // declaración no existe." with everything else disabled.
    void cargarCodigo();
    // The search icon: the taxpayer browse, then the chosen code loaded.
    void buscarCodigo();
    // A person's "Enviar >>": the checks, then the request.
    void enviar(Persona persona);

    QLineEdit* codigo() const { return codigo_; }
    const CamposPersonaVentana& persona(Persona p) const { return personas_[p == Persona::Declarante ? 0 : 1]; }
    // The page address shown.
    QString pagina() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void activarCampos(bool activos);

    EntornoVentanasAEAT entorno_;
    QLineEdit* codigo_ = nullptr;
    std::array<CamposPersonaVentana, 2> personas_;
    DireccionWeb* web_ = nullptr;
};

class ConsultasAEAT : public QDialog {
public:
    // `titulo`: the caption of the main window's option; `tipo` "D" as the
    // option opens it ("F" consults last year's return).
    ConsultasAEAT(EntornoVentanasAEAT entorno, const QString& titulo, QWidget* padre = nullptr,
                  TipoConsulta tipo = TipoConsulta::D);

    // "Buscar....": the taxpayer browse and the chosen code's values.
    void buscarCodigo();
    void cargarCodigo(const QString& codigo);
    // A person's "Enviar >>": the checks, then the consultation.
    void enviar(Persona persona);

    TipoConsulta tipo() const { return tipo_; }
    const CamposPersonaVentana& persona(Persona p) const { return personas_[p == Persona::Declarante ? 0 : 1]; }
    // The page address shown.
    QString pagina() const;

private:
    void aplicarTipo();

    EntornoVentanasAEAT entorno_;
    TipoConsulta tipo_ = TipoConsulta::D;
    std::array<CamposPersonaVentana, 2> personas_;
    DireccionWeb* web_ = nullptr;
};

}  // namespace vex::aeat

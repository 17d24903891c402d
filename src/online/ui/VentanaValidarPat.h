// VentanaValidarPat ("Ficheros Telemáticos "): the presentation files one
// generation run has just written, and what the adviser does with each:
// print a draft, validate it, or send it to the agency by reference,
// through the agency's page with a certificate, by batch or directly.
// VentanaCertificados: the chooser of the certificate that signs a direct
// presentation.
#pragma once

#include "online/FicherosTelematicos.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vex::aeat {

class VentanaValidarPat : public QDialog {
public:
    enum Boton { Salir, Enviar, Validar, Borrador };

    // `lista`: the generation run's files ("code,base name|..."), written
    // in `carpeta`. The confirmation and posting windows of a direct
    // presentation are this window's own unless `entorno` brings others.
    VentanaValidarPat(const QString& carpeta, const QString& lista, EntornoTelematico entorno, QWidget* padre = nullptr);

    // The first activation: the list and the settings.
    void activar();
    // A button: every one, "&Salir" too, first keeps the settings. Only a
    // button starts a request: Enter or a double click on a line does not.
    void pulsar(Boton boton);
    // The selection icon: the chooser, then its holder in the certificate fields.
    void elegirCertificado();
    // The kind of presentation chosen: the certificate frame only for
    // "Certificado" and "Directa".
    void elegirTipo(int tipo);

    QListWidget* lista() const { return lista_; }
    QComboBox* idioma() const { return idioma_; }
    QComboBox* tipo() const { return tipo_; }
    QLineEdit* campo(int i) const { return campos_[static_cast<std::size_t>(i)]; }
    QPushButton* boton(Boton b) const { return botones_[b]; }
    QToolButton* seleccion() const { return seleccion_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    AjustesPresentacion ajustes() const;
    // The holder's NIF goes with a direct presentation ("&Enviar AEAT" of
    // kind "Directa"): then it must be one (NifCampoAEAT).
    bool nifFirmanteAdmitido() const;
    const FicheroTelematico* seleccionado() const;

    QString carpeta_;
    QString listaFicheros_;
    EntornoTelematico entorno_;
    std::vector<FicheroTelematico> ficheros_;
    QString huella_;
    bool activada_ = false;

    QListWidget* lista_ = nullptr;
    QComboBox* idioma_ = nullptr;
    QComboBox* tipo_ = nullptr;
    std::array<QLineEdit*, 4> campos_{};  // 0 NIF, 1 holder's name, 2 folder, 3 certificate
    std::array<QWidget*, 6> marco_{};     // the certificate frame's labels and fields
    QLabel* nota_ = nullptr;
    QLabel* cabeceraMarco_ = nullptr;
    QToolButton* seleccion_ = nullptr;
    std::array<QPushButton*, 4> botones_{};
};

class VentanaCertificados : public QDialog {
public:
    explicit VentanaCertificados(QWidget* padre = nullptr);

    // The certificate files of the settings' folder; false (after saying
    // so) when there is none.
    bool cargar();
    // "&Aceptar", a double click or Enter: the passphrase of the selected
    // file is asked; a certificate that opens and is valid today is the answer.
    void aceptar();

    QListWidget* lista() const { return lista_; }
    // The chosen certificate's name and fingerprint ("" when none).
    const QString& nombre() const { return nombre_; }
    const QString& huella() const { return huella_; }

private:
    QListWidget* lista_ = nullptr;
    QStringList ficheros_;
    QString nombre_, huella_;
};

}  // namespace vex::aeat

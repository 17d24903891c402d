// VentanaIntercambioCodigos: the exchange window (TraspasarCodigos). Exporting
// writes one exchange file per code of a range of this application into the
// destination folder; importing reads the codes chosen among the exchange
// files of the source folder into the open databases. The folders are
// checked first (Validaciones, UnidadPreparada); the writer and the reader
// are those of IntercambioCodigos.h.
#pragma once

#include "maintenance/CarpetasIntercambio.h"
#include "records/ui/DialogosCodigo.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vex {

class VentanaIntercambioCodigos : public QDialog {
    Q_OBJECT
public:
    // What the window does beyond its captions: the code exchange ("T"), or
    // the backup ("C") and restore ("R") modes, which nothing opens yet:
    // they are reached by the window's tests only.
    enum class Modo { Codigos, Copia, Restaurar };

    // `carpetaDatos` is the open data folder; `contexto` gives the register
    // and the browse to the code-range dialog.
    VentanaIntercambioCodigos(OperacionIntercambio operacion, const BasesCodigo& bases, ContextoDialogosCodigo contexto,
                              const QString& carpetaDatos, Modo modo = Modo::Codigos, QWidget* padre = nullptr);

    // The start button: OpImportarCodigos or, when the register has codes,
    // OpExportarCodigos.
    void iniciar();
    void opExportarCodigos();
    void opImportarCodigos();
    // BuscarDirectorio: the folder chooser for field `indice` (0 source, 1
    // destination), from the image or Ctrl+B.
    void buscarDirectorio(int indice);

    QLineEdit* campo(int indice) const { return indice == 0 ? origen_ : destino_; }
    QCheckBox* aviso() const { return chAviso_; }
    QPushButton* botonInicio() const { return inicio_; }
    QLabel* progreso() const { return lbTras_; }

    // The code-range dialog (answers the limits, "" when left) and the
    // exchange-file chooser (answers the codes), replaced by tests.
    std::function<QString()> pedirLimites;
    std::function<QString(const QString& carpetaOrigen)> elegirCodigos;
    EspacioLibre espacioLibre = espacioLibreDelSistema();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The two folders as a run takes them, each ending in "/".
    void normalizarCarpetas();
    void enMarcha(bool enMarcha);
    void progresar(const QString& texto);

    OperacionIntercambio operacion_;
    Modo modo_;
    BasesCodigo bases_;
    ContextoDialogosCodigo contexto_;
    QLineEdit* origen_ = nullptr;
    QLineEdit* destino_ = nullptr;
    QToolButton* image1_ = nullptr;
    QCheckBox* chAviso_ = nullptr;
    QPushButton* inicio_ = nullptr;
    QLabel* lbTras_ = nullptr;
    int campoActual_ = 0;
};

}  // namespace vex

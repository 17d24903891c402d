// VentanaAnalizarBD: the window of the database analysis (AnalizarBD,
// "Analizar"): "&Inicio" analyses, repairs and compacts the user's two
// databases against the reference copies, listing each finding; the window
// closes once the run has ended. The opener closes the program's own
// databases first and opens them again afterwards.
#pragma once

#include "maintenance/AnalisisBD.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace vex {

class VentanaAnalizarBD : public QDialog {
    Q_OBJECT
public:
    VentanaAnalizarBD(BasesAnalisis bases, QWidget* padre = nullptr, EspacioLibre espacio = EspacioLibreVolumen);

    // The first activation: the warning to make sure nobody uses the
    // databases; with `automatico` the run starts at once, without it.
    void activar(bool automatico = false);
    // OpAnalizar.
    void opAnalizar(bool interactivo = true);
    // OpGuardarAnalisis: the list as it stands to ANALISIS.TXT.
    void opGuardarAnalisis();

    QListWidget* resultados() const { return lista_; }
    QLabel* mensaje() const { return lbMsg_; }
    QPushButton* botonInicio() const { return inicio_; }
    QPushButton* botonGuardar() const { return guardar_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void anadirLinea(const QString& linea);
    void mostrarProgreso(const QString& texto);

    BasesAnalisis bases_;
    AnalisisBD analisis_;
    QListWidget* lista_ = nullptr;
    QLabel* lbMsg_ = nullptr;
    QPushButton* inicio_ = nullptr;
    QPushButton* guardar_ = nullptr;
};

// The warning shown as the window opens.
QString TextoAvisoAnalisis();

}  // namespace vex

// PresentaInf: the information viewer ("Presentar Información"): a text file
// shown in a box, each line after five blanks, which the user can print
// through the report engine ("&Imprimir") or close; "&Ayuda" opens the
// program's presentation manual.
//
// Nothing in the program calls PresentarInformacion yet: it is reached by its tests only.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace vex {

struct EntornoCaptura;

class PresentaInf : public QDialog {
public:
    // `fichero` is the file to show, `titulo` the window's caption.
    PresentaInf(const QString& fichero, const QString& titulo, QWidget* padre = nullptr);

    // Loads the file into the box; when it does not exist, says so and
    // answers false (the window is then not to be shown).
    bool CargarInf();
    // The printer dialog, then the caption and the box printed; cancelling
    // prints nothing.
    void ImprimirInf();

    QString texto() const;
    QPushButton* boton(int indice) const { return botones_[indice]; }  // Cm(0) to Cm(2)

private:
    QString fichero_;
    QPlainTextEdit* caja_;
    QPushButton* botones_[3];
};

// Shows `fichero` in the viewer, modally; a missing file only gives its message.
void PresentarInformacion(const QString& fichero, const QString& titulo, QWidget* padre = nullptr);

// The renderer of vexcapturas: the viewer over a short text file.
QStringList CapturarPresentaInf(const EntornoCaptura& entorno);

}  // namespace vex

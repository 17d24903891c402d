// VentanaResumen: the joint-versus-individual summary ("Resumen de
// Declaraciones"). The results screen hands it the summary rows as text; it
// shows the joint return beside every individual return of the household,
// preselects the taxation that costs the household less and, on
// "&Aceptar", stores the one chosen in the taxpayer record.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace vex {

namespace resultados { class ContribuyenteResultados; }

class VentanaResumen : public QDialog {
    Q_OBJECT
public:
    VentanaResumen(const QString& texto, resultados::ContribuyenteResultados& contribuyente, QWidget* padre = nullptr);

    // OpAceptar: confirms and stores the selected taxation; the window closes.
    void opAceptar();
    // True once the taxation was stored.
    bool aceptada() const { return aceptada_; }

    // Item i of row b (b 0 the joint return) at 18 x b + i; nullptr for the modality and past the rows.
    QLabel* importe(int indice) const;
    // 0 "C O N J U N T A", 1 "I N D I V I D U A L".
    QRadioButton* opcion(int i) const { return i == 0 ? conjunta_ : individual_; }
    // 0 "&Salir", 1 "&Imprimir", 2 "&Aceptar".
    QPushButton* boton(int i) const { return cmOp_[i]; }
    // "&Imprimir" does `imprimir`; without it the button stays disabled.
    void ponerImpresion(std::function<void()> imprimir);
    // The hand-over fields shown, and whether the joint taxation is selected.
    const QStringList& campos() const { return campos_; }
    bool conjuntaElegida() const;

private:
    void elegir(bool conjunta);

    resultados::ContribuyenteResultados& contribuyente_;
    QStringList campos_;
    std::vector<QLabel*> importes_;
    QRadioButton* conjunta_ = nullptr;
    QRadioButton* individual_ = nullptr;
    QPushButton* cmOp_[3] = {};
    bool aceptada_ = false;
    std::function<void()> imprimir_;
};

}  // namespace vex

// VentanaBusqueda: the browse window (BrwMnt) over a prepared Busqueda: a
// read-only grid sized to the case's columns and to the row count, the bar
// with its arrows, caption and search box, and the hint line. A header click
// sorts, typing searches the sorted column, the wheel over the grid or the
// search box moves one row, Enter or a double-click takes the row, Esc leaves
// without a choice.
#pragma once

#include "records/Busqueda.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace vex {

class ModeloRejillaBusqueda;

class VentanaBusqueda : public QDialog {
    Q_OBJECT
public:
    explicit VentanaBusqueda(Busqueda& busqueda, QWidget* padre = nullptr);
    ~VentanaBusqueda() override;

    // RetornaValor: keeps the current row's key and closes the window.
    void retornaValor();
    void moverData(const QString& direccion);
    void ordenar(int columna);
    // The key chosen ("" until retornaValor).
    const QString& clave() const { return clave_; }

    QTableView* rejilla() const { return rejilla_; }
    QLineEdit* cajaBusqueda() const { return buscar_; }
    QLabel* pista() const { return pista_; }
    QLabel* tituloBarra() const { return barra_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void refrescar();
    void asignaNomCol();
    void buscarTexto(const QString& texto);

    Busqueda& busqueda_;
    ModeloRejillaBusqueda* modelo_ = nullptr;
    QTableView* rejilla_ = nullptr;
    QLineEdit* buscar_ = nullptr;
    QLabel* barra_ = nullptr;
    QLabel* pista_ = nullptr;
    QString clave_;
    bool mostrandoPrompt_ = false;
};

// AbrirBusqueda: prepares the case of `peticion`, shows the window modally
// and answers the chosen key; "" when the user chose nothing, when there is
// no row, and when the case cannot be prepared (the user has been told).
// `trasMostrar` runs once the window is up (tests drive it from there).
QString AbrirBusqueda(const BasesBusqueda& bases, const PeticionBusqueda& peticion, QWidget* padre = nullptr,
                      const std::function<void(VentanaBusqueda&)>& trasMostrar = {});

}  // namespace vex

// VentanasVistas: the overview browser (VistaGeneral: every code with its
// row counts per category) and the preview browser (VistaPrevia: the rows
// of one taxpayer, one list per category). Both answer where the taxpayer
// screen must go next: a code (and a category and a row), or nothing.
#pragma once

#include "records/Busqueda.h"
#include "records/Vistas.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QListWidget;
class QTableView;
class QToolButton;

namespace vex {

class ModeloVistaGeneral;
class TitulosVerticales;

class VentanaVistaGeneral : public QDialog {
    Q_OBJECT
public:
    // `codigo`: the code to stand on; `buscador` opens a category's browse
    // window (VerRegistros).
    VentanaVistaGeneral(db::BaseDatos& general, db::BaseDatos& aplicacion, const QString& codigo,
                        Buscador buscador, QWidget* padre = nullptr);

    // "E" or the category, the code and the Contador ("" when closed without a choice).
    const QString& respuesta() const { return respuesta_; }

    void seleccionarCodigo(const QString& contador = QStringLiteral("0"));
    void verRegistros(int categoria);
    void ordenar(int columna);
    void buscar();

    QTableView* rejilla() const { return rejilla_; }
    QLabel* mensaje(int i) const { return i == 0 ? msg0_ : msg1_; }
    QToolButton* cuenta() const { return cuenta_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void celdaActual();
    void irA(int fila, int columna);

    db::BaseDatos& general_;
    db::BaseDatos& aplicacion_;
    Buscador buscador_;
    VistaGeneral vista_;
    ModeloVistaGeneral* modelo_ = nullptr;
    QTableView* rejilla_ = nullptr;
    TitulosVerticales* titulos_ = nullptr;
    QLabel* msg0_ = nullptr;
    QLabel* msg1_ = nullptr;
    QToolButton* buscar_ = nullptr;
    QToolButton* cuenta_ = nullptr;  // TxDg: the count of the current cell
    QString respuesta_;
};

class VentanaVistaPrevia : public QDialog {
    Q_OBJECT
public:
    // The rows of `codigo`; category 11 from the table of `comunidad`.
    VentanaVistaPrevia(db::BaseDatos& aplicacion, const QString& codigo, const QString& nombre,
                       const QString& comunidad, Buscador buscador, QWidget* padre = nullptr);

    // The category and the Contador chosen; nothing when "&Salir".
    const std::optional<std::pair<int, QString>>& eleccion() const { return eleccion_; }

    void abrirLinea(int categoria);      // double-click or Enter on a line
    void pulsarCabecera(int categoria);  // the category's browse window

    QListWidget* lista(int categoria) const { return listas_[categoria]; }
    QLabel* cabecera(int categoria) const { return cabeceras_[categoria]; }
    QLabel* mensaje() const { return msg_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString codigo_;
    Buscador buscador_;
    std::array<QListWidget*, 14> listas_{};
    std::array<QLabel*, 14> cabeceras_{};
    QLabel* msg_ = nullptr;
    std::optional<std::pair<int, QString>> eleccion_;
};

}  // namespace vex

// VentanasBusquedaValor: two windows of the main window's options: the value
// search across the general and the application databases ("Buscar ...")
// and the list of telephones and e-mail addresses ("Lista de Teléfonos y
// Email") of the taxpayers and the representatives.
#pragma once

#include "app/TelefonosEmail.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace vex {

namespace db { class BaseDatos; }

class VentanaBuscarValor : public QDialog {
    Q_OBJECT
public:
    VentanaBuscarValor(db::BaseDatos& general, db::BaseDatos& aplicacion, QWidget* padre = nullptr);
    // BuscarEnBDs: the typed value in both databases.
    void buscarEnBDs();
    QLineEdit* campo() const { return cmp_; }
    QListWidget* resultados() const { return lista_; }
    QLabel* estado() const { return lbTabla_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    db::BaseDatos& general_;
    db::BaseDatos& aplicacion_;
    QLineEdit* cmp_ = nullptr;
    QListWidget* lista_ = nullptr;
    QLabel* lbTabla_ = nullptr;
};

class VentanaTelefonos : public QDialog {
    Q_OBJECT
public:
    VentanaTelefonos(db::BaseDatos& general, db::BaseDatos& aplicacion, QWidget* padre = nullptr);
    // BuscarRegistros and LlenarGrid; false when nothing could be listed
    // (the window is then not shown).
    bool cargar();
    void enviarEmail();
    QTableWidget* rejilla() const { return rejilla_; }
    QPushButton* botonEmail() const { return email_; }

private:
    db::BaseDatos& general_;
    db::BaseDatos& aplicacion_;
    std::vector<FilaTelefono> filas_;
    QTableWidget* rejilla_ = nullptr;
    QPushButton* email_ = nullptr;
};

}  // namespace vex

// VentanaSeleccionCodigos: the two choosers of files of a folder. "Seleccionar
// Códigos" (SelecCodigosASCII) lists the exchange files by code and taxpayer
// name; the user removes what is not to be imported and "&Aceptar" answers
// every code left in the list, joined by "|". "Seleccionar Códigos
// Externos" (SelecCodigosEx) lists the external return files with their
// kind and persons, every line selected; "&Aceptar" answers the file names
// of the selected lines. Nothing in the program opens the second yet:
// it is reached by its tests only.
#pragma once

#include "maintenance/CarpetasIntercambio.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace vex {

// What both choosers share: the count, the list and the three buttons.
class VentanaListaFicheros : public QDialog {
public:
    const QString& respuesta() const { return respuesta_; }
    QListWidget* lista() const { return lista_; }
    QLabel* numero() const { return lbNumCod_; }
    QPushButton* botonAceptar() const { return aceptar_; }
    QPushButton* botonEliminar() const { return eliminar_; }

protected:
    VentanaListaFicheros(const QString& carpetaOrigen, const QString& nombre, const QString& titulo, QWidget* padre);

    // "&Aceptar" and "&Eliminar" (or Delete).
    virtual void aceptar() = 0;
    virtual void eliminar() = 0;
    // The end of a listing: false, after telling so under `titulo`, when
    // nothing was listed; otherwise the first line current and the buttons
    // and the list enabled.
    bool terminarCarga(const QString& titulo);
    // After lines were removed: the current line selected, or the buttons
    // disabled when none is left.
    void trasEliminar();
    void contar();
    void responder(const QStringList& valores);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QString carpeta_;
    QVBoxLayout* todo_ = nullptr;

private:
    QString respuesta_;
    QListWidget* lista_ = nullptr;
    QLabel* lbNumCod_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* eliminar_ = nullptr;
};

class VentanaSeleccionCodigos : public VentanaListaFicheros {
    Q_OBJECT
public:
    explicit VentanaSeleccionCodigos(const QString& carpetaOrigen, QWidget* padre = nullptr);

    // CargarCodigosASC: lists the folder. False, after telling so, when it
    // holds no exchange file of this program and year (the window is then
    // not shown).
    bool cargar();
    // "&Aceptar" and "&Eliminar" (or Delete): the selected lines removed.
    void aceptarSeleccion();
    void eliminarSeleccionados();
    // Ctrl+Shift+F12: the current line's file opened for reading.
    void abrirFichero();

protected:
    void aceptar() override { aceptarSeleccion(); }
    void eliminar() override { eliminarSeleccionados(); }
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

class VentanaSeleccionCodigosEx : public VentanaListaFicheros {
    Q_OBJECT
public:
    explicit VentanaSeleccionCodigosEx(const QString& carpetaOrigen, QWidget* padre = nullptr);

    // CargarFicherosExternos: lists the folder, every line selected. False,
    // after telling so, when it holds no external return file.
    bool cargar();
    // "&Aceptar" (the selected lines' files) and "&Eliminar" (or Delete:
    // the current line only).
    void aceptarFicherosEx();
    void eliminarFicheroEx();

protected:
    void aceptar() override { aceptarFicherosEx(); }
    void eliminar() override { eliminarFicheroEx(); }
};

}  // namespace vex

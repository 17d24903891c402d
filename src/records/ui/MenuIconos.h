// MenuIconos: the icon pop-up menu (MnuOjo) that every entry screen opens from
// its "eye" image or its " V.Previa " button: preview, overview, manuals,
// help, calculator, choose a code, duplicate the code or the row.
//
// The screen prepares it with its window name and the taxpayer code
// (MenuContextual); the taxpayer screen shows the overview, the code choice
// and "Duplicar el Código", the category screens "Duplicar el Registro". The
// taxpayer screen's preview and overview are deferred by 1 ms so that the
// menu has closed before they open a further modal window.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace vex {

class MenuIconos : public QObject {
    Q_OBJECT
public:
    // What the items do outside the menu; an empty function does nothing.
    struct Acciones {
        std::function<void()> vistaPreviaContribuyente;   // EntradaDatos.OpVistaPrevia
        std::function<void()> vistaGeneralContribuyente;  // EntradaDatos.ImVistaGen_Click
        std::function<void(int tomo)> abrirManual;        // 0 "Tomo 1", 5 "Tomo 2. Ded. Autonómicas"
        std::function<void()> abrirAyuda;
        std::function<void()> calculadora;                // the plain calculator (by default VentanaCalculadora)
        std::function<void()> seleccionarCodigo;          // EntradaDatos.BuscarUnCodigo
        std::function<bool()> hayRegistros;               // AvisoSinRegistros (it tells the user when false)
        std::function<void(const QString& codigo)> duplicarCodigo;  // CambiarDuplicarCodigo with Tag "D"
    };

    explicit MenuIconos(QObject* padre = nullptr);
    ~MenuIconos() override;

    void ponerAcciones(Acciones a) { acciones_ = std::move(a); }
    Acciones& acciones() { return acciones_; }
    // The public operations of a category screen (OpVistaPrevia, OpDuplicarReg).
    void registrarPantalla(const QString& frmName, std::function<void()> vistaPrevia,
                           std::function<void()> duplicarRegistro);
    void quitarPantalla(const QString& frmName);

    // MenuContextual: FrmName, CodDec and the items shown for that screen.
    void preparar(const QString& frmName, const QString& codDec);
    // Pops the prepared menu up at the mouse (returns when it closed).
    void mostrar(QWidget* sobre = nullptr);

    QMenu* menu() const { return menu_; }
    // The item of that index (0, 10, 30, 40, 60, 70, 90, 97) or sub-item of
    // the manual (300, 305).
    QAction* elemento(int indice) const;
    const QString& frmName() const { return frmName_; }
    const QString& codDec() const { return codDec_; }

    // What each item runs.
    void opVistaPrevia();
    void opDuplicarReg();
    void elegir(int indice);

private:
    void diferir(const QString& accion);
    void alVencer();

    QMenu* menu_ = nullptr;
    std::map<int, QAction*> elementos_;
    std::map<QString, std::pair<std::function<void()>, std::function<void()>>> pantallas_;
    Acciones acciones_;
    QString frmName_;
    QString codDec_;
    QString pendiente_;
    QTimer* timer_ = nullptr;
};

}  // namespace vex

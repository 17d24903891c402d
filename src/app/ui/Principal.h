// Principal: the main window, a page of clickable options grouped under
// section titles, with a few pop-up menus. Building it loads the settings,
// the colour scheme and the version reminder; iniciar() runs the start-up
// (core/Arranque.h); closing it asks "¿ Desea salir de la aplicación ?" and
// closes every database.
//
// Options whose windows belong to other subsystems stay visible and
// disabled until those windows are installed through core::pantallas().
//
// Nothing in the program calls ActualizarVersion, ActualizarVersion_OLD or
// Puntas yet: they are reached by their tests only.
#pragma once

#include "app/full/Arranque.h"
#include "app/CarpetaDatos.h"

#include <QCoreApplication>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class QLabel;
class QMenu;
class QFrame;

namespace vex {

class EnProceso;
class EtiquetaPulsable;

class Principal : public QMainWindow {
public:
    explicit Principal(const QDate& hoy = QDate::currentDate(), QWidget* padre = nullptr);
    ~Principal() override;

    // The start-up. False when the program must end (it has then closed the
    // window without the exit question, or nothing was opened).
    bool iniciar(const QString& lineaComandos = {});

    // The option labels by number (nullptr when that number has no label).
    EtiquetaPulsable* opcion(int indice) const;
    // What a click on option `indice` does.
    void LbOp_Click(int indice);
    // The pop-up menus of options 15 (codes), 19 (manual) and 20 (database).
    QMenu* menuEmergente(int indice) const;

    void MsgVerAuto(bool mostrar);
    bool avisoVersionVisible() const;
    QString textoPathDatos() const;
    bool sinConfirmarSalida() const { return sinConfirmarSalida_; }
    // True once the window has closed the databases.
    bool terminado() const { return terminado_; }

    // Option 6: the colour chooser, and the repaint when the scheme changed.
    void CambiarColorApli();
    // Option 110, F3, click on the data-folder line.
    void CambiarDirectorioDatos();
    // Option 112: the menu of the earlier years' programs installed beside
    // this one (menuEmergente(112) once shown), or the message that there
    // are none.
    void BuscarExesAnteriores();
    // Option 113: the update; once the package is handed over the window
    // closes without the exit question.
    void ActualizarAutomatica();
    // The hand-overs to an outside updater (app/full/Actualizacion.h), which
    // no option offers: once handed over the window closes without the exit
    // question, ActualizarVersion keeping [Actualizaciones] EjecutarEXE.
    void ActualizarVersion(const QString& archivo);
    void ActualizarVersion_OLD(const QString& archivo);
    // Four strokes across the top of the window, right of its caption; no
    // option draws them.
    void Puntas();
    // Where option 112 looks for the earlier years' programs: the running
    // executable's folder unless a test gives another.
    void establecerCarpetaProgramas(const QString& carpeta) { carpetaProgramas_ = carpeta; }

    // Replaces the exit dialog (tests answer it themselves); it answers true
    // to leave.
    void establecerConfirmacionSalida(std::function<bool()> confirmar);

    // The end of the user's session, or a kill (SIGTERM, SIGHUP: `senal`):
    // the program ends as «Salir» ends it, without the question, as nobody is
    // there to answer. Changes that a window holds unsaved are dropped, as
    // «No» to "¿ Grabar antes de Salir ?" drops them (a save halfway is
    // undone whole), and the error report (Error.Txt) says which windows
    // held them. Then the program ends at once, without going back into the
    // windows whose databases are closed.
    void terminarSesion(int senal);
    // Replaces that end at once (tests go on running).
    void establecerFinInmediato(std::function<void()> fin);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void construir();
    void construirMenus();
    void aplicarColores();
    void actualizarOpciones();
    void actualizarPathDatos();
    void resaltar(int indice);
    void cerrarSinPreguntar();
    bool avisoSinRegistros();
    void ejecutarComplemento(const QString& titulo, const QString& programa);
    void lanzarOtraAplicacion(int indice);
    void abrirManual(bool autonomico);
    // The words of the start-up's wait for another program's opening of the
    // temporary database, in a window while it lasts ("" closes it).
    void avisarEspera(const QString& texto);

    Arranque arranque_;
    QDate hoy_;
    bool sinConfirmarSalida_ = true;
    bool terminado_ = false;
    bool actualizacionPendiente_ = false;
    int opcionAlSalir_ = -1;
    QString carpetaProgramas_ = QCoreApplication::applicationDirPath();
    std::function<bool()> confirmarSalida_;
    std::function<void()> finInmediato_;
    std::unique_ptr<EnProceso> espera_;  // while the start-up waits for another program's opening

    std::map<int, EtiquetaPulsable*> opciones_;
    std::map<int, QMenu*> menus_;
    QList<QLabel*> titulos_;
    QList<QFrame*> lineas_;
    QLabel* lbEjercicio_ = nullptr;
    QLabel* lbVer_ = nullptr;
    QLabel* lbFecha_ = nullptr;
    QLabel* lbVerAuto_ = nullptr;
    QLabel* imNav_ = nullptr;
    EtiquetaPulsable* lbPathDatos_ = nullptr;
};

}  // namespace vex

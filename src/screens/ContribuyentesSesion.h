// ContribuyentesSesion: the taxpayer screen (EntradaDatos) without its
// widgets. It runs on the record engine (screen model and record cycle) with
// a recordset of its own on Contribuyentes, and adds what this screen does in
// its own way: the code field for new codes, the deletion of a code across
// both databases, moves that pass over codes of the suite's other
// applications, the representative, the recent codes, the application check
// boxes and the mailbox through which the category screens are opened.
#pragma once

#include "datamodel/CodigosContribuyente.h"
#include "screens/ContribuyentesPantallas.h"
#include "screens/ContribuyentesRecientes.h"
#include "records/CicloRegistro.h"
#include "records/ModeloPantalla.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace vex {

namespace db {
class BaseDatos;
class Recordset;
}  // namespace db

// What an operation button of the taxpayer screen asks of its window.
enum class AccionContribuyente {
    Nada,
    Cerrar,             // unload the screen
    AvisoActualizando,  // saved: "Actualizando ..."
    Resumen,            // saved: the master listing of the code
    MenuVista,          // saved: the icon pop-up menu
    Anotar,             // the notes of the taxpayer (not saved first)
    Exportar,           // saved: the support export
};

class SesionContribuyente {
public:
    SesionContribuyente();
    ~SesionContribuyente();
    SesionContribuyente(const SesionContribuyente&) = delete;
    SesionContribuyente& operator=(const SesionContribuyente&) = delete;

    // AbrirTablas and the rest of loading: `contribuyentes` is the screen's
    // own recordset on Contribuyentes of `general` (normally a clone of the
    // shared one); Representantes is opened on `aplicacion`, whose file the
    // deletion of a code attaches to `general`. Fields from the catalogue,
    // recent codes from the settings file. False when a table could not be
    // opened (reported as "AbrirTablas%()"): the screen then closes.
    bool abrir(db::BaseDatos& general, db::Recordset contribuyentes, db::BaseDatos& aplicacion);

    ModeloPantalla& modelo();
    CicloRegistro& ciclo();
    db::Recordset& contribuyentes();
    BuzonPantallas& buzon() { return buzon_; }
    UltimosCodigos& recientes() { return recientes_; }

    // Who opens the category and results screens (not owned).
    void ponerAbridor(AbridorPantallas* a) { abridor_ = a; }
    // The browse window of a category for a code (right button on a tab).
    void ponerBuscador(std::function<QString(const QString& pantalla, const QString& codigo)> f);
    // The code dialog (SelecUnCodigo): the chosen code, "" when cancelled.
    void ponerDialogoCodigo(std::function<QString()> f) { dialogoCodigo_ = std::move(f); }
    // The rules run before a save (ValidacionesRegistro of EntradaDatos by default).
    void ponerValidacion(std::function<bool(ModeloPantalla&)> f);
    // Called when the code caption, the code field or the check boxes change.
    void ponerAviso(std::function<void()> f) { aviso_ = std::move(f); }

    // LbCodigo (the code shown in place of the code field) and whether the
    // code field is open for a new code.
    const QString& codigoMostrado() const { return lbCodigo_; }
    bool escribiendoCodigo() const { return escribiendo_; }
    // ChInterviene 1 to 5 (element 0 is box 1).
    const std::array<int, 5>& casillas() const { return casillas_; }
    void marcarCasilla(int casilla, bool si);

    // First activation: OfrecerNuevoContribuyente, then AbrirPantallaPendiente.
    // False when the screen must close.
    bool primeraActivacion();
    bool ofrecerNuevoContribuyente();
    void situarUltimoCodigo();

    bool regGrabarM();
    // Before leaving the shown row for another (a move, the code dialog, a
    // tab, the overview, a new code): regGrabarM when the row has changes
    // (ModeloPantalla::cambiada); a row nobody changed is left as it is, so
    // that a record the rules would refuse (one imported without an
    // address) can be looked at.
    bool grabarSiCambiada();
    // GrabarAntesDeSalir with this screen's save (the representative too):
    // true when the screen must stay (cancelled, or the save failed).
    bool grabarAntesDeSalir();
    // True when the code shown holds changes not saved: what
    // grabarAntesDeSalir asks about.
    bool cambiosSinGrabar();
    AccionContribuyente operacion(int op);
    void mover(int mov);
    void nuevoContribuyente();
    // Enter in the code field (Vacio: the window beeps).
    ResultadoCodigo introCodigo();
    bool regEliminarM();  // false: the screen must close
    void actualizarUltimosCodigos();
    // Enter on field 19 or 38 (the NIF is checked; 38 then fills the representative).
    void enterEnCampo(int indice);
    // The focus left field `indice`: a representative's NIF changed there
    // fills in the representative, as Enter does.
    void salirCampo(int indice);
    void presentarRepre(const QString& nif, bool validar);
    bool grabarRepresentante();
    // Ctrl+U and the image beside the code.
    void buscarUnCodigo();
    // Shows the taxpayer `codigo` (the row stays where it was when the code
    // is not there); true when found.
    bool mostrarContribuyente(const QString& codigo);

    // A tab pressed with the left (1) or right (2) button. True when tab 14
    // asks for the fiscal-data import (not in this screen yet).
    bool pulsarCarpeta(int carpeta, int boton);
    void llamarPantalla1();
    void abrirPantallaPendiente();
    // PresentaHayReg: which category tabs have rows for the shown code
    // (nullopt leaves a tab as it was). Refreshed when a code is shown and
    // after the mailbox loop.
    const std::array<std::optional<bool>, 14>& pestanasConFilas() const { return pestanas_; }

    // ImImprimir_Click: the rules in print mode, the marital-status check
    // (its message shown, focus to field 30), then the save. True when the
    // generation dialog may open.
    bool prepararImpresion();
    // Once a calculation of the code ran (the results screen's, or the
    // generation dialog's with its writers): it may have changed the code's
    // row (the taxation "I", "2-Listada"), which the screen saved before it
    // (Calcular, Imprimir). The screen shows the row as it was left
    // («Estado Declaración» the caption of the state stored), and a later
    // save keeps what was stored beside what is typed next. A row with
    // changes not saved is left as it is.
    void releerTrasCalculo();
    // ImSel_Click: the large-family sub-screen needs a category (field 61);
    // false after telling the user so.
    bool puedeAbrirFamiliaNumerosa();

    // Unload: the last code shown and the recent codes are written.
    void descargar();

private:
    struct Datos;
    void mostrarCodigo();
    void presentaHayReg();
    void focoUltimoCampo();
    void avisar() const;
    bool hayFilas() const;

    std::unique_ptr<Datos> d_;
    BuzonPantallas buzon_;
    UltimosCodigos recientes_;
    AbridorPantallas* abridor_ = nullptr;
    std::function<QString()> dialogoCodigo_;
    std::function<void()> aviso_;
    QString lbCodigo_;
    bool escribiendo_ = false;
    std::array<int, 5> casillas_{};
    std::array<std::optional<bool>, 14> pestanas_{};
};

}  // namespace vex

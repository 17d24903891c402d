// CicloRegistro: the record cycle of an entry screen and its save.
//
// A category screen shows the rows of one taxpayer code in one table, one at
// a time: first display (offering a new row when there is none), display,
// moves, search, new, duplicate, delete, the tabs and the question about
// unsaved changes. Every move and operation saves first through regGrabar:
// the screen's rules, then one transaction with the fields and the extra
// columns; the unsaved mark is cleared only once the transaction committed,
// so a failed save keeps the user's edits and the mark.
//
// The cycle works on a ModeloPantalla and on the screen's rows (FilasPantalla,
// normally a recordset of the data layer); the windows carry out what the
// operations answer (closing, the notice, the record card...).
//
// Nothing in the program calls NombreOperacion yet: it is reached by its tests only.
#pragma once

#include "records/ModeloPantalla.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace vex {

namespace db { class BaseDatos; class Recordset; }

// What the cycle needs of the screen's recordset and of the transaction
// around a save. Every member may throw db::ErrorBD, except the two that
// only clean up after a failure (cancelarEdicion, deshacerTransaccion).
class FilasPantalla {
public:
    virtual ~FilasPantalla() = default;
    virtual qint64 numeroRegistros() const = 0;
    virtual bool eof() const = 0;
    virtual bool bof() const = 0;
    virtual void moverPrimero() = 0;
    virtual void moverUltimo() = 0;
    virtual void moverSiguiente() = 0;
    virtual void moverAnterior() = 0;
    virtual QStringList columnas() const = 0;
    virtual QVariant valor(const QString& columna) const = 0;
    virtual void establecer(const QString& columna, const QVariant& valor) = 0;
    virtual void agregarNuevo() = 0;
    virtual void editar() = 0;
    virtual void actualizar() = 0;
    virtual void cancelarEdicion() noexcept = 0;
    virtual void eliminar() = 0;
    virtual void quitarNulos() = 0;
    virtual QByteArray marcador() const = 0;
    virtual void irAMarcador(const QByteArray& marcador) = 0;
    virtual QByteArray ultimoModificado() const = 0;  // the row the last actualizar wrote
    virtual bool seek(const QString& op, const QVariantList& claves) = 0;
    // The rows read again in the screen's order, the current row current
    // again: the moves go by it, rows added or changed since included. Rows
    // read in no particular order need nothing.
    virtual void ordenar() {}
    // The current row read again as it is shown: a save compares the stored
    // row with it, so that another user's change made since is not undone.
    virtual void releer() = 0;
    // A save's transaction, which takes the write lock at once.
    virtual void iniciarTransaccion() = 0;
    virtual void confirmarTransaccion() = 0;
    virtual void deshacerTransaccion() noexcept = 0;
};

// The rows of a data-layer recordset; the transaction is that of `bd` (the
// connection the recordset reads). Neither is owned.
std::unique_ptr<FilasPantalla> filasDeRecordset(db::BaseDatos& bd, db::Recordset& rs);

// What the window does after an operation.
enum class ResultadoOperacion {
    Nada,
    Cerrar,             // unload the screen
    AvisoActualizando,  // saved: show "Actualizando ..."
    ImprimirFicha,      // saved: print the record card
    SolicitarCalculo,   // saved: unload, the taxpayer screen opens the results (99)
    VistaPrevia,        // saved: pop up the icon menu (ImVista_Click)
};

// What a tab click asks of the window.
struct CambioCarpeta {
    bool cerrar = false;             // unload; the taxpayer screen opens `carpeta` on `clave`
    bool menuDatosFiscales = false;  // tab 14, left button: the fiscal-data menu
    int carpeta = -1;
    QString clave;
};

class CicloRegistro {
public:
    // `filas` may be null (a screen without rows to edit); not owned.
    CicloRegistro(ModeloPantalla& modelo, FilasPantalla* filas, QString codigo);

    // Opened from the results screen ("PC"): no tabs, no "Calcular".
    void ponerDesdePrecalculo(bool si) { desdePrecalculo_ = si; }
    bool desdePrecalculo() const { return desdePrecalculo_; }
    // The screen's own tab (its TextoPaso).
    void ponerTextoPaso(const QString& t) { textoPaso_ = t; }
    // The browse window of a category (AbrirBusqueda): answers a key, "" when
    // nothing was chosen.
    void ponerBuscador(std::function<QString(const QString& pantalla, const QString& codigo)> f) { buscador_ = std::move(f); }
    // Whether a browse window was given: without one "Buscar" has nothing to open.
    bool tieneBuscador() const { return static_cast<bool>(buscador_); }
    // Underlines the tabs whose category has rows (PresentaHayReg).
    void ponerPresentaHayReg(std::function<void(const QString& codigo)> f) { presentaHayReg_ = std::move(f); }

    bool regMostrarInicial(const QString& tag);
    void regMostrar();
    void numeroRegistros();
    bool regGrabar();
    // True: stay on the screen. Answered No, a row "Nuevo" added that was
    // never saved since is deleted: declining leaves nothing stored.
    bool grabarAntesDeSalir();
    // True when the row shown holds changes not saved (what was typed into
    // the field with the focus counts): what grabarAntesDeSalir asks about.
    bool cambiosSinGrabar();
    // The screen closes: a row "Nuevo" added that was never saved since
    // goes, however the screen was closed.
    void cerrar() { quitarFilaNueva(); }
    bool regEliminar();          // false: the screen must close
    bool regNuevoD();
    void regDuplicar();
    void moverRegistro(int mov);
    void regSituar(int mov);
    void regBuscar();
    ResultadoOperacion operacionRegistro(int op);
    CambioCarpeta cambiarCarpeta(int carpeta, int boton);  // boton 1 left, 2 right
    QString buscarCarpeta(int carpeta, const QString& codigo);
    void modoPrecalculo();
    void primerCampo();
    QString nombreTabla() const;  // detail text of failure reports

private:
    qint64 numero() const;
    LectorFila lector() const;
    bool tieneColumna(const QString& columna) const;
    // The Codigo of the row shown (the cycle's own code when there is none).
    QString codigoFilaActual() const;
    bool fechasAdmitidas();
    void focoUltimoCampo(bool exigirVisible);
    void quitarFilaNueva();

    ModeloPantalla& modelo_;
    FilasPantalla* filas_;
    QString codigo_;
    bool desdePrecalculo_ = false;
    QString textoPaso_;
    std::function<QString(const QString&, const QString&)> buscador_;
    std::function<void(const QString&)> presentaHayReg_;
    // The row regNuevoD stored with its defaults, until the user saves it or
    // it goes; empty when there is none.
    QByteArray filaNueva_;
};

// "PRIMERO", "ANTERIOR ", "BUSCAR", ... for 0 to 9; "" otherwise.
QString NombreOperacion(int indice);
// The screen of a category tab 0 to 13 ("MiembrosUF" ... "Pendientes"); "" otherwise.
QString PantallaDeCarpeta(int carpeta);

}  // namespace vex

// Reglas: the consistency rules that a row of an entry screen must pass
// before it is written (ValidacionesRegistro).
//
// The rules read the screen's field texts (ModeloPantalla), keyed by control
// index, plus a little of the world around the screen (the taxpayer screen
// beneath, check boxes and images that are not fields) through
// ContextoReglas. Every failure becomes one "=> " line of a single
// "Validaciones" box; the failing fields are painted in the error colour and
// the first one gets the focus. Warnings are boxes of their own ("Aviso
// importante") and never refuse the save. Some rules tidy the fields they
// read (trimmed dates, upper-cased street types, zeros in empty amounts,
// bank check digits), whether the row passes or not.
#pragma once

#include "records/ModeloPantalla.h"

#include <QString>

#include <optional>

namespace vex {

struct LectorFilaGuardada;

// What the rules read outside the screen's own fields. The defaults describe
// a screen opened on its own: nothing ticked, no taxpayer screen beneath.
class ContextoReglas {
public:
    virtual ~ContextoReglas() = default;
    // Text of a field of the taxpayer screen that stays open beneath the
    // category screens (EstadoCivil 30, TributacionIRPF 31,
    // CompensacionConyuges 35); nullopt when it cannot be read.
    virtual std::optional<QString> campoContribuyente(int /*indice*/) const { return std::nullopt; }
    // A check box of the screen (`ChInterviene` 2 of EntradaDatos, `ChComple`
    // 16 of Pendientes) is ticked.
    virtual bool casillaMarcada(const QString& /*control*/, int /*indice*/) const { return false; }
    // An image of the screen is visible (`Mesas` of Modulos).
    virtual bool imagenVisible(const QString& /*control*/) const { return false; }
    // A rule that names a check box paints it and, as first failure, gives
    // it the focus.
    virtual void marcarErrorCasilla(const QString& /*control*/, int /*indice*/) {}
    virtual void enfocarCasilla(const QString& /*control*/, int /*indice*/) {}
    // The row shown (`mostrada`, read from the screen's fields) of table
    // `tabla` as a message names it among the stored rows of its screen for
    // the same code (FilaEnPantalla): which of them it is when others share
    // its name. The default, without those rows, names it alone.
    virtual QString filaEntreLasDeLaPantalla(const QString& tabla, const LectorFilaGuardada& mostrada) const;
};

// Modes of ValidacionesRegistro.
inline constexpr int ModoGrabar = 0;    // the record save
inline constexpr int ModoImprimir = 1;  // the print option of the taxpayer screen

// Runs the rules of the screen named by the model; true when the row passes.
// On failure the "Validaciones" box has been shown, the fields painted and
// the focus asked for the first failing field (when it is enabled).
bool ValidacionesRegistro(ModeloPantalla& pantalla, int modo, ContextoReglas& contexto);
bool ValidacionesRegistro(ModeloPantalla& pantalla, int modo = ModoGrabar);

// The message helpers (without the leading "=> "); `campo` is the caption
// that names the field on its screen.
QString MsgFechaIncorrecta(const QString& campo);
QString MsgRangoPorcentaje(const QString& campo);
QString MsgRangoIndice(const QString& campo);
QString MsgRangoCoeficiente(const QString& campo);

// True when the (trimmed, upper-cased) street type occurs in the street-type
// pick list TIPOVIA.TAB of the program folder's "2025/"; every type passes
// when the file is missing.
bool ValidarTipoVia(const QString& tipoVia);

// The failures of a dialog (code selection, limits): "- " lines under the
// same heading and title as the screens' rules.
class FallosDialogo {
public:
    // `mensaje` without its "- "; `campo` is the control to focus (the first
    // one recorded wins; -1 none).
    void agregar(const QString& mensaje, int campo = -1);
    bool vacia() const { return lineas_.isEmpty(); }
    int foco() const { return foco_; }
    // Shows the "Validaciones" box when there is any failure; true when none.
    bool mostrar() const;

private:
    QString lineas_;
    int foco_ = -1;
};

// A screen's hooks with its rules and the columns the save derives: screens
// derive from this and keep the defaults of both members.
class GanchosConReglas : public GanchosPantalla {
public:
    explicit GanchosConReglas(ContextoReglas* contexto = nullptr) : contexto_(contexto) {}
    bool validacionesRegistro(ModeloPantalla& pantalla) override;
    // Throws ColumnasNoGrabadas when the row cannot be derived (the save
    // rolls back); validacionesRegistro has already refused such rows.
    void columnasExtra(ModeloPantalla& pantalla, const LectorFila& leer, const EscritorFila& escribir) override;

private:
    ContextoReglas* contexto_;
};

}  // namespace vex

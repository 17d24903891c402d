// SubPantalla: the small modal windows in which the user edits detail values
// of the row that a screen (the parent) is showing, without their widgets.
//
// The parent keeps every detail value in a hidden field bound to its column;
// the sub-screen works on copies of those texts in a model of its own: it
// copies them in when it first shows, and on "&Aceptar", once its own rules
// pass, copies them back, lets the parent recompute its total and marks the
// parent's row unsaved, so that the parent's next save stores them with the
// rest of the row. "&Cancelar", Esc and the close box leave the parent as it
// was. Nothing here touches a database.
//
// Each sub-screen is data: its fields with their captions and format codes,
// the parent's field each one copies to and from, the parent's total, the
// variants of the shell it uses, its rules and its layout.
#pragma once

#include "base/Moneda.h"
#include "datamodel/Disposicion.h"
#include "records/ModeloPantalla.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vex {

// The failed rules of a sub-screen: one "=> " line each, and the field that
// the first one names.
class LineasValidacion {
public:
    // `mensaje` without its "=> "; `campo` -1 names none.
    void agregar(const QString& mensaje, int campo);
    // "=> El campo '<nombre>' es una fecha incorrecta."
    void fechaIncorrecta(const QString& nombre, int campo);
    // Forgets every line collected so far.
    void descartar();
    bool vacia() const { return lineas_.isEmpty(); }
    const QStringList& lineas() const { return lineas_; }
    int foco() const { return foco_; }
    // Shows "Verificar los siguientes datos:" with the lines (title
    // "Validaciones") and focuses the first failing field of `m` when it is
    // enabled. True when there was nothing to show.
    bool mostrar(ModeloPantalla& m) const;

private:
    QStringList lineas_;
    int foco_ = -1;
};

struct CampoSubPantalla {
    int indice;        // Cmp(indice) of the sub-screen
    QString titulo;    // the caption beside it
    QString columna;   // the data-field name (descriptive: a sub-screen has no data source)
    QString formato;   // five-character format code ("D1102", "F10  ")
    QString lista;     // "@", or the list header and the value list
    int padre = -1;    // the parent's field it copies to and from; -1 none
};

// Where a sub-screen departs from the shell.
struct VariantesSubPantalla {
    bool ayuda = false;            // a help line shows the focused field's help text
    bool conLista = true;          // the value list drops under a list field on focus
    bool calculadora = true;       // F4 opens the calculator on a numeric field
    std::vector<int> calculadoraSolo;  // ... on these fields only, when any
    bool bajaAbreLista = false;    // Down on a list field opens its list and moves into it
    bool bajaNavega = true;        // otherwise Down moves to the next field
    bool introListaSimple = false; // Enter in the list only takes the value back into the field
    bool bajaEsIntro = false;      // Down does what Enter does
    bool marcaPadre = true;        // "&Aceptar" marks the parent's row unsaved
    std::vector<int> nifConIntro;  // Enter checks the NIF in these fields first
};

// An image beside a field of the sub-screen (a web site it opens).
struct ImagenSubPantalla {
    QString nombre;
    QString texto;
    QString ayuda;
    int junto = -1;  // the field it stands beside
    std::function<bool(const ModeloPantalla& sub)> visible;  // shown while true (always without it)
    std::function<void()> pulsar;
};

struct DefinicionSubPantalla {
    QString nombre;                          // window name ("MasDatosAD_OtrosIngresos")
    QString titulo;                          // caption ("Otros ingresos")
    std::vector<CampoSubPantalla> campos;    // in control order
    std::optional<TotalPantalla> total;      // the parent's total recomputed on "&Aceptar"
    VariantesSubPantalla variantes;
    bool cotizaciones = false;               // a third button "Cotizaciones ..."
    DisposicionPantalla disposicion;         // groups and captions of the window
    // After the first copy from the parent (enabling by the parent's row).
    std::function<void(ModeloPantalla& sub, const ModeloPantalla& padre)> trasCopiar;
    // The text of a field changed once the first copy is done (during it
    // too with `cambiosAlCopiar`).
    std::function<void(ModeloPantalla& sub, int indice)> alCambiar;
    bool cambiosAlCopiar = false;
    // A field lost the focus (after it was formatted).
    std::function<void(ModeloPantalla& sub, int indice)> alSalir;
    // The sub-screen's rules, in their order.
    std::function<void(ModeloPantalla& sub, LineasValidacion& lineas)> validar;
    // "&Aceptar", after the copy back and the parent's total.
    std::function<void(const ModeloPantalla& sub, ModeloPantalla& padre)> trasAceptar;
    std::vector<ImagenSubPantalla> imagenes;

    const CampoSubPantalla* campo(int indice) const;
};

// The sub-screen `nombre` as its opener shows it: `etiqueta` is the window's
// tag (for MasDatosGradoMinConyuge "Otros" copies to and from the family-unit
// screen, anything else the taxpayer screen). nullopt for a name that is none.
std::optional<DefinicionSubPantalla> DefinicionSubpantalla(const QString& nombre, const QString& etiqueta = {});
// The sub-screens opened from screen `pantalla` ("Directa", "MiembrosUF",
// "EntradaDatos"), with the tag each is opened with.
std::vector<std::pair<QString, QString>> SubpantallasDe(const QString& pantalla);

// Where a field that screen `pantalla` keeps hidden is typed: the window and
// the caption of the sub-screen field that copies to and from its field
// `indice` (the amortisation window of the real-estate screen among them,
// and through it the improvements window it opens); nullopt when none does.
struct CampoDeSubpantalla {
    QString ventana;  // the sub-screen's caption
    QString titulo;   // the field's caption there
};
std::optional<CampoDeSubpantalla> CampoEnSubpantallas(const QString& pantalla, int indice);

// A sub-screen while it is open, over the parent's model (not owned).
// Sub-screens with more work of their own derive from it.
class SesionSubPantalla {
public:
    SesionSubPantalla(DefinicionSubPantalla definicion, ModeloPantalla& padre);
    virtual ~SesionSubPantalla();
    SesionSubPantalla(const SesionSubPantalla&) = delete;
    SesionSubPantalla& operator=(const SesionSubPantalla&) = delete;

    const DefinicionSubPantalla& definicion() const { return definicion_; }
    ModeloPantalla& modelo() { return *modelo_; }
    ModeloPantalla& padre() { return padre_; }

    // The first activation: the parent's texts copied in as they stand,
    // then the sub-screen's own enabling. Later activations do nothing.
    virtual void activar();
    // "&Aceptar": the rules (their box when they fail, and false: the
    // sub-screen stays open); then every field back into the parent, the
    // parent's total and its unsaved mark (none of it when a value comes out
    // of range: false, with the message). True: the sub-screen closes. The
    // rules are for what is typed: a sub-screen whose fields are as they
    // were copied in (intacta) gives them back without them.
    virtual bool aceptar();
    // Enter in a field before the focus moves on (the NIF check).
    virtual void intro(int indice);
    // A field lost the focus, after it was formatted.
    virtual void salir(int indice);
    // The field that takes the focus instead of `indice` (-1: `indice` keeps it).
    virtual int desviarFoco(int /*indice*/) { return -1; }
    // The field the focus starts in when the first activation put it nowhere
    // (-1: the first field of the layout that takes it).
    virtual int campoInicial() { return -1; }

protected:
    // The text of a field changed (definicion().alCambiar by default).
    virtual void cambio(int indice);
    bool activada() const { return !primera_; }

private:
    struct Ganchos;

    // Every field back into the parent, its total and its mark, without the rules.
    void devolver();
    // Every field shows what the first activation copied in (in its display
    // form: an amount left empty and the "0,00" it shows once left are the
    // same), before the sub-screen's own changes to it.
    bool intacta() const;

    DefinicionSubPantalla definicion_;
    ModeloPantalla& padre_;
    std::unique_ptr<Ganchos> ganchos_;
    std::unique_ptr<ModeloPantalla> modelo_;
    bool primera_ = true;
    bool copiando_ = false;
    std::map<int, QString> alCopiar_;  // the texts the first activation copied in
};

// Reading the texts of a sub-screen's fields as its rules do: an amount (an
// empty or unreadable text reads 0), a whole number (the digits at the start
// of "0" followed by the text), a date (null when blank or no date).
double ImporteCampo(const QString& texto);
// The amount exactly, as a currency amount.
Moneda MonedaCampo(const QString& texto);
int EnteroCampo(const QString& texto);
QDate FechaCampo(const QString& texto);

}  // namespace vex

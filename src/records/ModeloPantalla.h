// ModeloPantalla: an entry screen without its widgets.
//
// Holds what the record engine needs to know of a screen: per control index
// the field's definition, text and enabled / visible / error state; the
// display flag, the unsaved mark, the focus baseline, the last focused field
// and the drop-down value list. The focus, typing and display rules of the
// engine run here, so the record cycle and the consistency rules are tested
// without a display; the windows mirror the model through an observer.
//
// Per-screen code plugs in through GanchosPantalla (after display, field
// changes, totals, marks, validation, extra save columns, duplicate and
// preview) instead of being called by name.
#pragma once

#include "base/Moneda.h"
#include "records/FormatoCampo.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace vex {

struct DefinicionCampo;
class ModeloPantalla;

struct CampoPantalla {
    int indice = 0;
    int ayuda = 0;          // help id
    QString columna;        // "" or digits only: no column (computed field)
    QString tag;            // format code + "@" or list part
    int maxLength = -1;     // 0 no limit, -1 not set
    QString texto;
    bool habilitado = true;
    bool visible = true;
    bool error = false;     // painted in the error colour by the rules
    QString titulo;         // its caption where the screen's layout has none (sub-screens)
    bool sinNegativos = false;  // an amount its screen refuses below 0
};

// The value of a column of the shown row; nullopt when the row has no such column.
using LectorFila = std::function<std::optional<QVariant>(const QString& columna)>;
// Writes one column of the row being saved; false when there is no such column.
using EscritorFila = std::function<bool(const QString& columna, const QVariant& valor)>;

enum class TotalPantalla {
    OtrosIngresos, OtrosGastosPersonal, OtrosGastos,  // Directa
    PendienteCobro,                                   // IncrePat
    Amortizacion,                                     // Inmobiliario
    ValorAdquisicion, ValorTransmision,               // IncrePat
    GastosReparacion, ServiciosPersonales, FormalizacionContrato, DefensaJuridica,  // Inmobiliario
};
enum class MarcaPantalla { HayMasImportes, HayRectificativa };

// What a screen adds to the engine. Every member has an empty default, so a
// screen overrides only those it has.
class GanchosPantalla {
public:
    virtual ~GanchosPantalla() = default;
    // Cmp_Change: the text of a field changed (typing, display or code). While
    // the model is showing a row (mostrando()) screens normally do nothing.
    virtual void cmpChange(ModeloPantalla&, int /*indice*/) {}
    // Cmp_GotFocus of the screen itself (called by the engine on Modulos when
    // a first row is created).
    virtual void cmpGotFocus(ModeloPantalla&, int /*indice*/) {}
    // What the screen does as the focus leaves a field, once it shows its
    // display form.
    virtual void salirCampo(ModeloPantalla&, int /*indice*/) {}
    virtual void total(ModeloPantalla&, TotalPantalla) {}
    virtual void marcaDe(ModeloPantalla&, MarcaPantalla) {}
    virtual void quienAplicaMaternidad(ModeloPantalla&) {}
    // After the fields of a row are shown: controls that are not fields
    // (check boxes, labels) take their columns.
    virtual void despuesDeMostrar(ModeloPantalla&, const LectorFila&) {}
    // ValidacionesRegistro: true when the row may be saved; on false it has
    // told the user and marked the fields itself.
    virtual bool validacionesRegistro(ModeloPantalla&) { return true; }
    // The columns that the save writes besides the fields, after them.
    virtual void columnasExtra(ModeloPantalla&, const LectorFila&, const EscritorFila&) {}
    // Icon-menu operations of a screen (OpDuplicarReg, OpVistaPrevia).
    virtual void opDuplicarReg(ModeloPantalla&) {}
    virtual void opVistaPrevia(ModeloPantalla&) {}
};

// The windows keep their widgets in step with the model through this.
class ObservadorPantalla {
public:
    virtual ~ObservadorPantalla() = default;
    virtual void textoCambiado(int /*indice*/) {}
    virtual void estadoCambiado(int /*indice*/) {}  // enabled, visible, error
    virtual void marcaCambiada() {}                 // unsaved mark
    virtual void listaCambiada() {}                 // drop-down shown / hidden / moved
    virtual void focoPedido(int /*indice*/) {}      // the engine gives a field the focus
    // The field with the focus shows another row (or the same one read
    // again): it is entered anew, its whole text taken, as the focus
    // entering it takes it.
    virtual void campoRenovado(int /*indice*/) {}
    virtual void tituloCambiado() {}
    virtual void operacionesCambiadas() {}          // operations, moves, tabs enabled
};

class ModeloPantalla {
public:
    explicit ModeloPantalla(QString nombre);

    const QString& nombre() const { return nombre_; }
    void ponerGanchos(GanchosPantalla* g) { ganchos_ = g; }  // not owned
    GanchosPantalla& ganchos() { return *ganchos_; }
    void agregarObservador(ObservadorPantalla* o);
    void quitarObservador(ObservadorPantalla* o);
    // Normalises the text of A fields when the focus leaves them (default
    // NormalizarTexto).
    void ponerNormalizador(std::function<QString(const QString&)> f) { normalizar_ = std::move(f); }
    // The help text of a field (from the help INI); "" when none.
    void ponerProveedorAyuda(std::function<QString(const QString& pantalla, int indice)> f) { ayuda_ = std::move(f); }

    // Fields. definirCampo adds or redefines the control of that index.
    void definirCampo(const DefinicionCampo& d);
    void definirCampo(int ayuda, int indice, const QString& columna, const QString& formato, const QString& lista);
    bool existe(int indice) const { return campos_.count(indice) != 0; }
    const CampoPantalla* campo(int indice) const;
    std::vector<int> indices() const;  // ascending
    QString texto(int indice) const;
    // Sets the text; a real change is signalled (cmpChange, then observers).
    // Never touches the unsaved mark.
    void ponerTexto(int indice, const QString& texto);
    // `texto` as the program itself may write it into field `indice` (a
    // description from the module parameters, a name from a pick list): a
    // text field's cut to the length it takes, so that the row saved is one
    // its exchange file carries whole; any other field's as it is.
    QString textoQueCabe(int indice, const QString& texto) const;
    // A change the user makes to the text of a field (typing, the
    // calculator's answer, a paste, an input method), under AccionEnRango: a
    // number the field itself cannot hold, a text longer than it takes
    // (admiteLongitud), a value out of range in the screen's reaction, or a
    // text a numeric field does not take (TextoAdmitidoEnCampo: a letter),
    // which the user is told of, naming the field and what it takes, leaves
    // every field as before, and the answer is false.
    bool cambiarTexto(int indice, const QString& texto);
    // `texto` typed or pasted into field `indice` fits its length (the
    // length of its format code; an amount is held to its value and decimals
    // instead). A longer text that does not only shorten the one the field
    // holds (a row may bring a longer one) is refused, and the user told so,
    // naming the field and its length (false). A degree or percentage
    // typed as a whole number is refused whole (devolverEntrada).
    bool admiteLongitud(int indice, const QString& texto);
    // What the screen does on the user's action in field `indice`, the one
    // with the focus (Enter) or the one the focus has just left, under
    // AccionEnRango; out of range, the field also gets back the text it had
    // when the focus entered it and `reaccion` runs again on that text
    // (quietly: whatever fails then leaves the fields as before).
    bool reaccionar(int indice, const std::function<void()>& reaccion);
    // Whether field `indice`, the one with the focus or the one the focus
    // has just left, shows another value than when the focus entered it
    // (display forms compared: "1000" typed over "1.000,00" is no change).
    bool cambiadoEnFoco(int indice) const;
    // The texts of every field, and the same put back without the screen
    // reacting (a state the screen had: its fields agree with each other).
    std::map<int, QString> textos() const;
    void restaurarTextos(const std::map<int, QString>& textos);
    // `valor` as an amount of numeric field `indice`: a value the field
    // cannot hold (CabeEnCampo) throws FueraDeRangoCampo, naming it.
    Moneda importeQueCabe(int indice, Moneda valor) const;
    // The caption that names the field in messages: its own, else the
    // screen's layout's or catalogue's, else its column.
    QString tituloCampo(int indice) const;
    void ponerTituloCampo(int indice, const QString& titulo);
    // The field as a refusal names it: "«Ingresos»"; where other fields of
    // the screen share its caption, with the group of the layout it stands
    // in, "«Valor» del grupo «Contribuciones empresariales a planes de
    // pensión»"; "" without a caption.
    QString campoEnMensaje(int indice) const;
    // Whether field `indice` takes an amount below 0, typed or pasted: an
    // amount field ("D", "S") whose column the screen's table does not keep
    // from 0 up (ImportesNoNegativos), nor marked so (ponerSinNegativos: a
    // sub-screen's field that copies to such a one). A whole number takes none.
    bool admiteNegativo(int indice) const;
    void ponerSinNegativos(int indice, bool si);
    void habilitar(int indice, bool si);
    void hacerVisible(int indice, bool si);
    void marcarError(int indice, bool si);

    // Screen state.
    bool mostrando() const { return mostrando_; }          // display flag 0
    bool sinGrabar() const { return marca_; }               // unsaved mark "*"
    // The shown row has changes: the unsaved mark, or a focused field whose
    // text is no longer the one it had when the focus entered (it marks the
    // row only when the focus leaves).
    bool cambiada() const;
    void marcarSinGrabar();
    // Clears the mark; the focused field's text becomes its baseline.
    void limpiarMarca();
    QString lineaBase() const { return lineaBase_; }
    int ultimoCampo() const { return ultimo_; }             // -1 until a field had focus
    int campoConFoco() const { return foco_; }              // -1 none
    void ponerUltimoCampo(int indice) { ultimo_ = indice; }
    bool marcaAeat() const { return marcaAeat_; }
    void ponerMarcaAeat(bool si) { marcaAeat_ = si; }
    QString titulo() const { return titulo_; }
    void ponerTitulo(const QString& t);
    QString textoAyuda() const { return textoAyuda_; }
    bool iconoAyuda() const { return !textoAyuda_.isEmpty(); }

    // The drop-down value list (one per screen). It drops down only when
    // the user opens it (abrirLista: a click on the field or its arrow, a
    // key); the focus entering a field, a row shown, a pick or a field
    // worked out never open one, and the focus entering any field closes it.
    int listaCampo() const { return listaCampo_; }          // field it belongs to; -1 hidden
    const QStringList& listaElementos() const { return listaElementos_; }
    int listaSeleccion() const { return listaSeleccion_; }
    // Whether field `indice` has a value list to drop down.
    bool tieneLista(int indice) const;
    // ListaMostrar: the drop-down of field `indice`, the one with the focus,
    // with the label it shows selected (the first when none is equal);
    // false when the field has no list or has not the focus.
    bool abrirLista(int indice);
    void seleccionarEnLista(int fila);
    // Picks the selected label into its field, closes the drop-down, marks
    // the row and gives the field the focus back.
    void listaSeleccionar();
    void ocultarLista();

    // Shows a row: display flag 0, every field filled in index order from its
    // column (fields whose column the row has not are left), display flag 1,
    // then the per-screen calls after display.
    void mostrarFila(const LectorFila& leer);
    // Writes every field into its column, in index order (fields without
    // column, or letters that write nothing, are skipped).
    void escribirCampos(const EscritorFila& escribir) const;

    // Focus events. entrarCampo answers false for computed fields that the
    // focus must pass over (the window then moves on).
    bool entrarCampo(int indice);
    void salirCampo(int indice);
    // Before a save checks the row, or a question about saving it: the
    // field with the focus is completed as leaving it completes it (its
    // display form, the screen's reaction, the row marked when it changed)
    // and keeps the focus, in its edit form again; what was typed there
    // still counts as typed (nifAdmitido). A button takes no focus, so
    // nothing else leaves the field first.
    void completarCampoConFoco();
    // A NIF field the user leaves, or saves from, holds a NIF or nothing
    // (EsCampoNif, MotivoNifNoValido): what is typed there is checked, while
    // the focus is in it (before salirCampo) and until a text refused is
    // mended; a value the row brought is left alone. On false the user has
    // been told, naming the field, and the text stays for mending; a NIF
    // taken is upper-cased.
    bool nifAdmitido(int indice);
    // Before the row is saved or handed back: the field with the focus and
    // the one whose NIF was refused (a button that took the focus left it)
    // hold NIFs, as nifAdmitido checks them.
    bool nifsAdmitidos();
    // A typed key (character code); answers the key to insert (0 none). A
    // minus that would make the amount of a field that takes none negative
    // (admiteNegativo) is refused, the user told so naming the field, and
    // `estado` left as it was.
    int teclear(int indice, Tecleo& estado, int tecla);
    // A digit typed into an amount field at `tecleada` would leave `texto`:
    // a decimal past the field's (DecimalesDeMas), zero included, is
    // refused, and the user told so (false). Once a point
    // typed there wrote the decimal comma, the refusal is read as thousands
    // typed with points ("1.234,56"): the user is told how to type them and
    // the field gets back the text it had when the focus entered it,
    // instead of the amount cut short.
    bool admiteDecimales(int indice, const QString& texto, qsizetype tecleada);
    // A whole-number degree or percentage («Grado de minusvalía», "n03")
    // that the field cannot hold, by its length or beyond 100, is refused
    // whole: the field gets back the text it had when the focus entered
    // it, never the digits typed before the key refused (10 of 100, 15 of
    // 150), which would be another degree. Other fields keep what was typed
    // before that key.
    void devolverEntrada(int indice);
    // After AccionEnRango has given every field back its text for a value
    // too large, the degree refused while typed gets back its entry text
    // (devolverEntrada), before the message takes the focus.
    void trasRechazo();
    // Asks the window to give a field the focus (when it is enabled).
    void pedirFoco(int indice);

    // LimpiarCampos: empties every non-blank field and hides the drop-down.
    void limpiarCampos();
    // HabilitarCampos: on EntradaDatos field 0 stays enabled when disabling.
    void habilitarCampos(bool si);
    // NumeroRegistros: "(n)" at the end of the caption.
    void numeroRegistros(int n);

    // Operation buttons (0 to 8), moves (0 to 4) and tabs (0 to 14) enabled.
    bool operacionHabilitada(int op) const { return op >= 0 && op < 9 && operaciones_[op]; }
    bool movimientoHabilitado(int mov) const { return mov >= 0 && mov < 5 && movimientos_[mov]; }
    bool carpetaHabilitada(int tab) const { return tab >= 0 && tab < 15 && carpetas_[tab]; }
    void habilitarOperacion(int op, bool si);
    void habilitarCarpeta(int tab, bool si);
    // HabilitarOperaciones: tabs, moves and operations 1, 2, 4 to 8 take the
    // state; "Nuevo" (3) always stays enabled.
    void habilitarOperaciones(bool si);

private:
    CampoPantalla* campoMut(int indice);
    // What the screen does once a row's fields are shown (RegMostrar's calls by name).
    void despuesDeMostrar(const LectorFila& leer);
    void avisarTexto(int indice);
    void avisarEstado(int indice);
    void avisarMarca();
    void avisarLista();

    QString nombre_;
    QString tabla_;  // the table the screen edits, when the catalogue has it
    GanchosPantalla ganchosVacios_;
    GanchosPantalla* ganchos_ = &ganchosVacios_;
    std::vector<ObservadorPantalla*> observadores_;
    std::function<QString(const QString&)> normalizar_;
    std::function<QString(const QString&, int)> ayuda_;
    std::map<int, CampoPantalla> campos_;
    bool mostrando_ = false;
    bool marca_ = false;
    QString lineaBase_;
    QString textoAlEntrar_;  // the focused field's text when the focus entered it
    int entradaPorDevolver_ = -1;  // a field refused in cambiarTexto, for trasRechazo
    int nifRechazado_ = -1;  // the NIF field whose text was refused, until it is mended
    bool puntoComoComa_ = false;  // a point typed into the focused field wrote its decimal comma
    std::map<int, QString> blancos_;  // the blanks a shown text field stored, kept while it shows nothing
    int ultimo_ = -1;
    int foco_ = -1;
    bool marcaAeat_ = false;
    QString titulo_;
    QString textoAyuda_;
    int listaCampo_ = -1;
    QStringList listaElementos_;
    int listaSeleccion_ = -1;
    bool operaciones_[9] = {true, true, true, true, true, true, true, true, true};
    bool movimientos_[5] = {true, true, true, true, true};
    bool carpetas_[15] = {true, true, true, true, true, true, true, true, true, true, true, true, true, true, true};
};

// A value that a field cannot hold (or the currency, written into it),
// naming the field as a message does (campoEnMensaje).
class FueraDeRangoCampo : public FueraDeRango {
public:
    explicit FueraDeRangoCampo(QString titulo) : titulo_(std::move(titulo)) {}
    const QString& titulo() const { return titulo_; }

private:
    QString titulo_;
};

// Computed fields the focus passes over (SaltarCampoCalculado).
bool SaltarCampoCalculado(const QString& pantalla, int indice);
// A user's action on one or more screens (typing, Enter, a sub-screen's
// values taken back, a button). When a value out of range stops it
// (FueraDeRango: an amount that neither the currency nor the field it is
// written into can hold), every field of `modelos` gets back the text it had
// before the action, the user is told so (AvisarValorDemasiadoGrande) naming
// the field that cannot hold the value, else the one with the focus, and the
// answer is false.
bool AccionEnRango(std::initializer_list<ModeloPantalla*> modelos, const std::function<void()>& accion);
// "El valor numérico para «Cuota sindicatos» es demasiado grande." for the
// field `campo` as a message names it (campoEnMensaje); without one, "El
// valor numérico para este campo es demasiado grande." (title "Información").
void AvisarValorDemasiadoGrande(const QString& campo = {});
// A paste that holds a character field `tag`, named `campo` (campoEnMensaje), does not
// take, told with what the field takes: "No se ha pegado el texto:
// «Ingresos» admite solo un número, con cifras, una coma decimal y el signo
// menos delante." (without the sign for an amount that takes no negative,
// `negativo` false; "... este campo admite ..." without a caption; title
// "Información").
void AvisarPegadoNoAdmitido(const QString& campo, const QString& tag, bool negativo);
// A key with a modifier, named `tecla` ("Alt+G"), that is no shortcut of the
// window and would type a character into field `campo` of `tag`, which does
// not take it so: "Alt+G no escribe en «Ingresos»: el campo admite solo un
// número de 0 en adelante, con cifras y una coma decimal." (title "Información").
void AvisarTeclaNoAdmitida(const QString& tecla, const QString& campo, const QString& tag, bool negativo);
// "«E-mail» admite como máximo 50 caracteres." for the field `campo`, as a
// message names it (campoEnMensaje), that takes `longitud` characters
// (title "Información").
void AvisarLongitud(const QString& campo, int longitud);

// Help text as the help line shows it: "" for none; otherwise seven blanks
// and the text with every "|" made a line break.
QString TextoAyuda(const QString& valorIni);

}  // namespace vex

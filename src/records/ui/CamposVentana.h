// CamposVentana: what every entry window does alike with the line edit of a
// field and with its one drop-down list: the keys that mean the same
// everywhere, a character typed through the field's typing filter, and
// where the drop-down stands under its field.
#pragma once

#include <QKeyEvent>
#include <QRect>

#include <functional>

class QEvent;
class QLineEdit;
class QMouseEvent;
class QListWidget;
class QWidget;

namespace vex {

class ModeloPantalla;

// Either Enter key, the main one or the keypad's.
inline bool esIntro(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// A key pressed without Shift, Ctrl or Alt.
inline bool sinModificadores(const QKeyEvent* e) {
    return (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

// A key pressed in `edit`, the line edit of field `indice` of `modelo`, as a
// typed character: through the field's typing filter, the texts and carets
// of both kept alike; a key that would leave the text longer than the field
// takes is refused with its message (ModeloPantalla::admiteLongitud). A
// key with Alt goes through the same filter; into a figure field it types
// nothing, and the user is told so (AvisarTeclaNoAdmitida). True
// when it was dealt with here; false when it types nothing or the edit takes
// it as it is. (The line edit has no length limit of its own, which would
// drop a key or cut a paste without a word; a text the screen shows may be
// longer than the field takes and is shown whole.)
bool TeclearCaracter(ModeloPantalla& modelo, int indice, QLineEdit* edit, const QKeyEvent* e);

// `evento`, of `edit`, the line edit of field `indice` of `modelo`, when it
// pastes (Ctrl+V or Shift+Insert, «Pegar» of its context menu, the middle
// button's selection). A paste is one act: the white space at its ends, one
// line break there and an amount's «€» after it are dropped (TextoPegado),
// and the rest goes in as the same keys typed there, through
// TeclearCaracter's rules, so it gives the same value or the same refusal;
// but a character the field does not take as it stands (a TAB or a line
// break inside, a letter in an amount, a second number), which a typed key
// drops or turns into a move, refuses it as well, naming the field and what
// it takes (AvisarPegadoNoAdmitido). Refused, every field gets back the text
// it had before the paste, and only then is the user told. A text dragged
// onto the field is not taken. True when the event was dealt with here;
// `enEdicion`, the window's field being edited (ClicSeleccionaCampo), is then
// `edit` unless the event was a drag.
bool PegarEnCampo(ModeloPantalla& modelo, int indice, QLineEdit* edit, QEvent* evento, QLineEdit*& enEdicion);

// `edit`, a field of a dialog, says so when a key or a paste would pass its
// maximum length: the key or the whole paste is refused and the user told,
// naming the field by the label that names it on the window and its
// length (AvisarLongitud), where the line edit drops the key or cuts the
// paste in silence. The limit is the line edit's own, as it stands then. A
// paste loses the white space and one line break at its ends, and one that
// still holds a TAB or a line break is refused the same way
// (AvisarPegadoNoAdmitido).
void AvisarLongitudMaxima(QLineEdit* edit);

// A left click into a field, or a middle one (whose release pastes the
// selection over what it selected, as Ctrl+V after a left click does). The
// first click into a field that is not being edited takes its text whole, as
// entering it by keyboard does, so that typing replaces it: the click that
// gives the field its focus (the application hands the focus over before the
// press arrives) and, in a numeric field, the first click after the focus
// came by keyboard or the field showed another row; so does any click into
// a numeric field whose value is 0. A click into a field being edited
// places the caret.
// `enEdicion` is the window's field being edited: the window sets it when the
// user types into a field and, through EntrarCampo, as the focus enters one
// or it shows another row; this sets it on a click. True when the press was
// dealt with here.
bool ClicSeleccionaCampo(QLineEdit* edit, const QString& tag, const QMouseEvent* e, QLineEdit*& enEdicion);
// Computed fields (SaltarCampoCalculado) are read-only: nothing is typed
// or pasted into them. The focus entering one for `razon` passes over it
// when a key moved it (true: forwards, or backwards after Shift+Tab or Up);
// a click leaves it there (false), so that what is typed next reaches no
// other field.
bool PasarCampoCalculado(Qt::FocusReason razon);
// The focus entered `edit` for `razon`, or `edit`, which has it, shows
// another row (Qt::OtherFocusReason): its whole text is selected, so that
// typing replaces it. A text field entered by keyboard is being edited
// already (a click places its caret); any other is not yet (the next click
// takes it whole, ClicSeleccionaCampo).
void EntrarCampo(QLineEdit* edit, const QString& tag, Qt::FocusReason razon, QLineEdit*& enEdicion);

// The focus leaves `edit`, the line edit of field `indice` of `modelo`, for
// `razon`: the field takes its display form (salirCampo). When the user
// moved the focus on (a key, a click) and the field refuses the NIF typed
// into it, which the user has been told, the focus goes back to it, the
// caret after the text.
void DejarCampo(ModeloPantalla& modelo, int indice, QLineEdit* edit, Qt::FocusReason razon);

// The text of a field that it cannot show whole (a long label of a value
// list) shows whole in its tooltip; a text that fits has none.
void TextoEnAyuda(QLineEdit* edit);

// A single click on an item of `lista`, a window's drop-down, takes it
// (`elegir`), as a double-click does; a double-click still takes it once:
// its second click, which comes when the list has closed, is swallowed
// wherever it falls (a field beneath, the next field's list), never taken
// by what lies there. Keys and the double-click keep their own handlers.
void ElegirConUnClic(QListWidget* lista, std::function<void()> elegir);

// A field with a value list drops it down only when the user opens it. The
// field shows an arrow at its right end; a left click on the field or on the
// arrow gives it the focus and opens its list, and closes the list when it
// is open (AlternarLista). A key opens it too (Teclado: TeclaCampo).
// `alternar` is the window's AlternarLista of the field.
void PonerFlechaLista(QLineEdit* edit, const std::function<void()>& alternar);
// The room the arrow takes at the right end of a field's text.
int AnchoFlechaLista(const QLineEdit* edit);
// The list of field `indice` of `modelo` (its line edit `edit`) closed when
// it is open, else the field given the focus and its list opened; false when
// the field has no list (nothing was done).
bool AlternarLista(ModeloPantalla& modelo, int indice, QLineEdit* edit);
// While `lista`, a window's drop-down, shows, a mouse press anywhere in the
// application but on the list and on the field it belongs to (`campo`; its
// arrow included) closes it (`cerrar`) before the press goes on where it
// fell: a list the user opened and left is not left lying over the fields.
void CerrarListaAlPulsarFuera(QListWidget* lista, std::function<QWidget*()> campo, std::function<void()> cerrar);

// Hides `lista`, a window's drop-down. When it has the focus (the user went
// into it with a key, or clicked it), the focus first goes back to `campo`,
// the field it belongs to, or to no widget when that field cannot take it:
// hidden with the focus, the list would hand it on to the next widget of the
// window's chain, the form's first field, whose focus entry runs what the
// screen does there and scrolls the form to it.
void OcultarLista(QListWidget* lista, QLineEdit* campo);

// `lista`, a window's drop-down, shows the items of `modelo`'s value list
// for its field, the selected one current. It is filled again only for
// another field or other items: an item pressed (its row made current) is
// still there when the button is released, and the click takes it.
void PonerElementosLista(QListWidget* lista, const ModeloPantalla& modelo);

// Where the drop-down of field `indice` stands in `ventana`: under `edit`,
// as many rows high and as wide as the list's header says (never narrower
// than its longest entry, nor wider than the window), moved left to end at
// the field's right edge, or at the window's, when it would leave the
// window, and above the field when there is no room below it.
QRect GeometriaLista(const ModeloPantalla& modelo, int indice, const QLineEdit* edit, const QListWidget* lista,
                     const QWidget* ventana);

}  // namespace vex

// Teclado: what the keys do in the fields, the drop-down and the screen of
// every entry screen. The windows ask these routines and carry the answer out,
// so that all screens behave alike: Enter and Down move on, Up moves back,
// F4 opens the calculator on numeric fields, Esc closes an open drop-down
// and otherwise leaves (asking to save), F5 to F8 and Ctrl shortcuts run the
// moves and operations.
#pragma once

#include <QString>
#include <Qt>

namespace vex {

enum class AccionTeclaCampo {
    Ninguna,                  // the key keeps its normal meaning
    SiguienteCampo,           // consumed: focus to the next field
    CampoAnterior,            // consumed: focus to the previous field
    IrALista,                 // consumed: the drop-down opened when closed, the focus into it
    CerrarLista,              // consumed: the drop-down closes, the screen stays
    Calculadora,              // the calculator, negatives allowed (D, S)
    CalculadoraSinNegativos,  // the calculator, no negatives (N, n)
    Salir,                    // ask GrabarAntesDeSalir, then leave unless it says stay
    Ayuda,                    // the program's help page
};

// The drop-down of the field a key is pressed in.
enum class ListaDelCampo {
    Ninguna,  // the field has no value list
    Cerrada,  // it has one, not dropped down
    Abierta,  // its list is dropped down under it
};

// A key that opens a field's value list and takes the focus into it (the
// list drops down only when the user opens it): Alt+Down (the toolkit's key
// of a combo box), F4 and Space, which types nothing there; Down alone too
// where `bajaAbre` (every entry screen, and the sub-screens that say so).
bool TeclaAbreLista(int tecla, Qt::KeyboardModifiers modificadores, bool bajaAbre = true);

// CampoKeyDown and NavegarCampos of a field with tag `tag`. On a field with
// a value list, the keys of TeclaAbreLista open it; Esc closes it open.
AccionTeclaCampo TeclaCampo(const QString& tag, int tecla, Qt::KeyboardModifiers modificadores,
                            ListaDelCampo lista);

enum class AccionTeclaLista { Ninguna, Elegir, VolverAlCampo, CerrarLista };
// ListaKeyDown: Enter picks; Up on the first item goes back to the field; Esc
// goes back to it and closes the drop-down.
AccionTeclaLista TeclaLista(int tecla, int filaSeleccionada);

// TeclasFormulario: F5-F8 and the Ctrl shortcuts.
struct Atajo {
    enum class Tipo { Ninguno, Movimiento, Operacion };
    Tipo tipo = Tipo::Ninguno;
    int indice = -1;  // LbMov or LbOp index
};
Atajo TeclasFormulario(int tecla, Qt::KeyboardModifiers modificadores);

}  // namespace vex

#include "records/Teclado.h"

namespace vex {

namespace {
// The keypad flag says where the key is, not a modifier the user holds.
Qt::KeyboardModifiers sinTeclado(Qt::KeyboardModifiers m) { return m & ~Qt::KeypadModifier; }
}  // namespace

bool TeclaAbreLista(int tecla, Qt::KeyboardModifiers modificadores, bool bajaAbre) {
    const Qt::KeyboardModifiers m = sinTeclado(modificadores);
    if (tecla == Qt::Key_Down) return m == Qt::AltModifier || (bajaAbre && m == Qt::NoModifier);
    return (tecla == Qt::Key_F4 || tecla == Qt::Key_Space) && m == Qt::NoModifier;
}

AccionTeclaCampo TeclaCampo(const QString& tag, int tecla, Qt::KeyboardModifiers modificadores,
                            ListaDelCampo lista) {
    const Qt::KeyboardModifiers m = sinTeclado(modificadores);
    const QChar letra = tag.isEmpty() ? QChar() : tag.at(0);
    const bool listaVisible = lista == ListaDelCampo::Abierta;
    if (lista != ListaDelCampo::Ninguna && TeclaAbreLista(tecla, m)) return AccionTeclaCampo::IrALista;
    if (tecla == Qt::Key_F4) {
        if (letra == u'n' || letra == u'N') return AccionTeclaCampo::CalculadoraSinNegativos;
        if (letra == u'D' || letra == u'S') return AccionTeclaCampo::Calculadora;
    }
    if (tecla == Qt::Key_Escape) {
        if (m != Qt::NoModifier) return AccionTeclaCampo::Ninguna;
        // An open list closes first: leaving the screen takes a second Esc.
        return listaVisible ? AccionTeclaCampo::CerrarLista : AccionTeclaCampo::Salir;
    }
    // NavegarCampos: only without Shift, Ctrl and Alt.
    if (m != Qt::NoModifier) return AccionTeclaCampo::Ninguna;
    switch (tecla) {
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Down: return AccionTeclaCampo::SiguienteCampo;
    case Qt::Key_Up: return AccionTeclaCampo::CampoAnterior;
    case Qt::Key_F1: return AccionTeclaCampo::Ayuda;
    default: return AccionTeclaCampo::Ninguna;
    }
}

AccionTeclaLista TeclaLista(int tecla, int filaSeleccionada) {
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return AccionTeclaLista::Elegir;
    if (tecla == Qt::Key_Escape) return AccionTeclaLista::CerrarLista;
    if (tecla == Qt::Key_Up && filaSeleccionada <= 0) return AccionTeclaLista::VolverAlCampo;
    return AccionTeclaLista::Ninguna;
}

Atajo TeclasFormulario(int tecla, Qt::KeyboardModifiers modificadores) {
    using T = Atajo::Tipo;
    switch (tecla) {
    case Qt::Key_F5: return {T::Movimiento, 0};
    case Qt::Key_F6: return {T::Movimiento, 1};
    case Qt::Key_F7: return {T::Movimiento, 3};
    case Qt::Key_F8: return {T::Movimiento, 4};
    default: break;
    }
    if (sinTeclado(modificadores) != Qt::ControlModifier) return {};
    switch (tecla) {
    case Qt::Key_B: return {T::Movimiento, 2};
    case Qt::Key_E: return {T::Operacion, 1};
    case Qt::Key_G: return {T::Operacion, 2};
    case Qt::Key_N: return {T::Operacion, 3};
    case Qt::Key_F: return {T::Operacion, 4};
    case Qt::Key_K: return {T::Operacion, 5};
    case Qt::Key_A: return {T::Operacion, 7};
    default: return {};
    }
}

}  // namespace vex

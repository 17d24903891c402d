// Ventanas: the program's own windows seen from outside: finding them by
// title or name, closing them, sending them keys, taking their picture; and
// the printers installed on the system. Windows of other programs cannot be
// reached here: only this program's own top-level windows are searched
// (platform/network/Activacion.h brings a program to the front).
//
// Nothing in the program calls these yet: they are reached by their tests only.
#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace vex {

// Asks the top-level window with exactly that title to close, without
// waiting; nothing when there is none.
void CerrarVentana(const QString& titulo);
// True when a window of the program has that name (object name or class
// name), compared without regard to letter case.
bool FormularioCargado(const QString& nombre);

// Sends `tecla` (a Qt::Key) to `ventana`, with Shift or else Ctrl held; used
// to move the focus with Tab and Shift+Tab.
void EnviarTecla(QWidget* ventana, int tecla, bool shift = false, bool ctrl = false);

// A picture of the whole window.
QPixmap CapturarFormulario(QWidget* ventana);
// A picture of the area (izquierda, arriba, ancho, alto) of the window.
QPixmap CapturarVentana(QWidget* ventana, int izquierda, int arriba, int ancho, int alto);

// Index, from 0, of the first installed printer whose driver (make and
// model) is `driver`, ignoring letter case; -1 when none.
int IndiceImpresora(const QString& driver);

// Windows appear and close without fading and stay opaque.
inline void FundidoEntrada(QWidget*) {}
inline void FundidoSalida(QWidget*) {}
inline void TransparenciaVentana(QWidget*, int = 255) {}

}  // namespace vex

// TituloVentanaPrueba: whether a window is wide enough for its own title.
// The offscreen platform draws no frame; a window manager draws the title in
// the frame's title bar beside the window's icon and its minimise, maximise
// and close buttons, and cuts what does not fit ("Infor...ción"). So the
// window must be at least as wide as its title, measured in the title bar's
// font (Qt's own for title bars, in bold as window managers commonly draw
// titles), plus those four, at least 28 pixels each on the usual desktops.
#pragma once

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace vex::prueba {

inline constexpr int kBotonesMarco = 4 * 28;

inline int anchoTituloConBotones(const QWidget& ventana) {
    QFont fuente = QApplication::font("QMdiSubWindowTitleBar");
    fuente.setBold(true);
    return QFontMetrics(fuente).horizontalAdvance(ventana.windowTitle()) + kBotonesMarco;
}

}  // namespace vex::prueba

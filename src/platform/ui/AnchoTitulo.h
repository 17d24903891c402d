// AnchoTitulo: a window wide enough for its own title. A small dialog or a
// message box takes the width of its contents, which may be narrower than
// its title; the window manager then cuts the title in its frame
// ("Infor...ción"). The rule for every such window: its title in the title
// bar's font and the frame's own icon and buttons beside it.
#pragma once

class QWidget;

namespace vex {

// The width `ventana` needs for its title to show whole in its frame.
int AnchoParaTitulo(const QWidget& ventana);

// Makes `ventana` at least AnchoParaTitulo wide, once its contents are
// laid out (a message box lays out again whenever its text, icon or
// buttons change, so it is called last, just before the box shows).
void AjustarAnchoAlTitulo(QWidget& ventana);

}  // namespace vex

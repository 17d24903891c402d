#include "platform/ui/AnchoTitulo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace vex {

namespace {

// The frame's window icon on the left, its minimise, maximise and close
// buttons on the right (about 32 pixels each on the common desktops) and
// the margins round the title.
constexpr int kMarcoTitulo = 160;

}  // namespace

int AnchoParaTitulo(const QWidget& ventana) {
    // Qt's own font for a title bar; window managers commonly draw titles bold.
    QFont fuente = QApplication::font("QMdiSubWindowTitleBar");
    fuente.setBold(true);
    return QFontMetrics(fuente).horizontalAdvance(ventana.windowTitle()) + kMarcoTitulo;
}

void AjustarAnchoAlTitulo(QWidget& ventana) {
    const int ancho = AnchoParaTitulo(ventana);
    QLayout* disposicion = ventana.layout();
    if (!disposicion) {
        ventana.setMinimumWidth(std::max(ventana.minimumWidth(), ancho));
        return;
    }
    // An empty item as wide, in the layout itself: a message box fixes its
    // size from its layout when it shows, over any minimum of the window.
    const QMargins m = disposicion->contentsMargins();
    auto* hueco = new QSpacerItem(ancho - m.left() - m.right(), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto* rejilla = qobject_cast<QGridLayout*>(disposicion))
        rejilla->addItem(hueco, rejilla->rowCount(), 0, 1, std::max(1, rejilla->columnCount()));
    else
        disposicion->addItem(hueco);
}

}  // namespace vex

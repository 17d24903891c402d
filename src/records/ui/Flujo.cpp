#include "records/ui/FlujoInt.h"

#include <QWidget>

#include <algorithm>

namespace vex {

Flujo::Flujo(QWidget* padre, int margen, int espacioH, int espacioV)
    : QLayout(padre), espacioH_(espacioH), espacioV_(espacioV) {
    setContentsMargins(margen, margen, margen, margen);
}

Flujo::~Flujo() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void Flujo::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* Flujo::takeAt(int i) { return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr; }

QSize Flujo::minimumSize() const {
    // As narrow as the widest item: the rest wraps.
    QSize s;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize Flujo::sizeHint() const {
    // Everything on one line.
    int ancho = 0;
    int alto = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        if (ancho > 0) ancho += espacioH_;
        ancho += item->sizeHint().width();
        alto = std::max(alto, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {ancho + m.left() + m.right(), alto + m.top() + m.bottom()};
}

void Flujo::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    colocar(r, true);
}

int Flujo::colocar(const QRect& r, bool aplicar) const {
    const QMargins m = contentsMargins();
    const QRect util = r.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = util.x();
    int y = util.y();
    int altoLinea = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint().boundedTo(QSize(std::max(util.width(), item->minimumSize().width()),
                                                         QWIDGETSIZE_MAX));
        int siguiente = x + s.width() + espacioH_;
        if (siguiente - espacioH_ > util.right() + 1 && altoLinea > 0) {
            x = util.x();
            y += altoLinea + espacioV_;
            siguiente = x + s.width() + espacioH_;
            altoLinea = 0;
        }
        if (aplicar) item->setGeometry(QRect(QPoint(x, y), s));
        x = siguiente;
        altoLinea = std::max(altoLinea, s.height());
    }
    return y + altoLinea - r.y() + m.bottom();
}

}  // namespace vex

// Internal to the pictures of the windows: a small driver that types into
// the real controls of a window through key and mouse events, as a person
// would (never by setting the model or the tables), and that acts on a
// modal window once the click or key that opens it has shown it.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vex::guion {

// Lets posted events (size changes, queued focus moves) take effect.
inline void asentar() {
    for (int k = 0; k < 6; ++k) QApplication::processEvents();
}

inline void activar(QWidget* w) {
    if (!w) return;
    w->activateWindow();
    QApplication::setActiveWindow(w->window());
    asentar();
}

// One key pressed and released on `w`; `texto` is what it types ("" for none).
inline void tecla(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& texto = {}) {
    if (!w) return;
    QPointer<QWidget> vivo(w);
    QKeyEvent pulsa(QEvent::KeyPress, key, mod, texto);
    QApplication::sendEvent(w, &pulsa);
    // The key may have closed the window it was typed into.
    if (vivo) {
        QKeyEvent suelta(QEvent::KeyRelease, key, mod, texto);
        QApplication::sendEvent(w, &suelta);
    }
    asentar();
}

inline void intro(QWidget* w) { tecla(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }

// Types `texto` into `w`, one key per character (letters, digits and the
// signs of amounts, dates and codes).
inline void escribir(QWidget* w, const QString& texto) {
    for (QChar c : texto) tecla(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// A left click in the middle of `w` (a field takes the focus, a button
// acts), or on a check box's mark, which a box wider than its caption does
// not have in its middle.
inline void pulsar(QWidget* w) {
    if (!w || !w->isEnabled()) return;
    QPointer<QWidget> vivo(w);
    const double x = qobject_cast<QCheckBox*>(w) ? w->height() / 2.0 : w->width() / 2.0;
    const QPointF centro(x, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(centro);
    QMouseEvent pulsa(QEvent::MouseButtonPress, centro, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
    if (vivo) {
        QMouseEvent suelta(QEvent::MouseButtonRelease, centro, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &suelta);
    }
    asentar();
}

// Clicks into a field and types over what it holds (Home, Shift+End to
// select it: a click into the field that has the focus only places the caret).
inline void rellenar(QWidget* campo, const QString& texto) {
    pulsar(campo);
    tecla(campo, Qt::Key_Home);
    tecla(campo, Qt::Key_End, Qt::ShiftModifier);
    escribir(campo, texto);
}

namespace detalle {
template <class W>
void esperar(std::shared_ptr<bool> vivo, std::shared_ptr<bool> hecho, std::function<void(W&)> f) {
    QTimer::singleShot(20, [vivo, hecho, f] {
        if (!*vivo) return;
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return esperar<W>(vivo, hecho, f);
        *hecho = true;
        activar(w);
        QPointer<W> ventana(w);
        f(*w);
        // A window the script left open would never return to its opener.
        if (ventana && ventana->isVisible()) ventana->reject();
    });
}
}  // namespace detalle

// Runs `disparar` (a click or a key that opens a modal window of type W),
// and `f` on that window once it is up; when it has closed, `disparar`
// returns. False when no such window opened.
template <class W>
bool conVentana(const std::function<void()>& disparar, std::function<void(W&)> f) {
    auto vivo = std::make_shared<bool>(true);
    auto hecho = std::make_shared<bool>(false);
    detalle::esperar<W>(vivo, hecho, std::move(f));
    disparar();
    *vivo = false;
    return *hecho;
}

}  // namespace vex::guion

// alAbrir: acts on a modal window from the test that opens it, which blocks
// in exec() until the window closes.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vex::prueba {

// Runs `f` on the modal window of type W once it is up.
template <class W>
void alAbrir(std::function<void(W&)> f, int intentos = 50) {
    QTimer::singleShot(10, [f, intentos] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) f(*w);
        else if (intentos > 0) alAbrir<W>(f, intentos - 1);
    });
}

}  // namespace vex::prueba

// Helpers of the window tests: alAbrir acts on a modal window from the test
// that opens it, which blocks in exec() until the window closes; asentar
// lets the events a change posted run; activa makes a window the active one;
// EntradasDeFoco counts the times the focus enters a widget.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace vex::prueba {

// Runs `f` on the modal window of type W once it is up, looking every 10 ms
// for ten seconds at most (a loaded machine may be slow to show it).
template <class W>
void alAbrir(std::function<void(W&)> f, int intentos = 1000) {
    QTimer::singleShot(10, [f, intentos] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) f(*w);
        else if (intentos > 0) alAbrir<W>(f, intentos - 1);
    });
}

// Size changes climb from a field to its group and to the form one posted
// event at a time.
inline void asentar() {
    for (int k = 0; k < 6; ++k) QApplication::processEvents();
}

// Keys and clicks reach the window's fields once it is the active one.
inline void activa(QWidget& w) {
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 10000));
}

// The times the focus enters `w` while the counter lives.
class EntradasDeFoco : public QObject {
public:
    explicit EntradasDeFoco(QWidget* w) { w->installEventFilter(this); }
    int veces = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) ++veces;
        return false;
    }
};

}  // namespace vex::prueba

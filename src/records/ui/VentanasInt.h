// Internal to the entry windows and dialogs: what they share.
#pragma once

#include <QKeyEvent>

namespace vex {

// Either Enter key, the main one or the keypad's.
inline bool esIntro(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// A key pressed without Shift, Ctrl or Alt.
inline bool sinModificadores(const QKeyEvent* e) {
    return (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

}  // namespace vex

// Internal to the record windows and dialogs: what they share.
#pragma once

#include <QKeyEvent>

namespace vex {

// Either Enter key, the main one or the keypad's.
inline bool esIntro(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace vex

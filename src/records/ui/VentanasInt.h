// Internal to the record windows and dialogs: what they share.
#pragma once

#include "base/Colores.h"

#include <QKeyEvent>
#include <QString>

namespace vex {

// A colour of the scheme (0xBBGGRR) as a style sheet writes it, "#rrggbb".
inline QString css(quint32 bgr) { return QStringLiteral("#%1").arg(colorRgb(bgr), 6, 16, QLatin1Char('0')); }

// Either Enter key, the main one or the keypad's.
inline bool esIntro(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace vex

// Internal to the main window and the program's dialogs: what they share.
#pragma once

#include "base/Colores.h"

#include <QString>

namespace vex {

// A colour of the scheme (0xBBGGRR) as a style sheet writes it, "#rrggbb".
inline QString css(quint32 bgr) { return QStringLiteral("#%1").arg(colorRgb(bgr), 6, 16, QLatin1Char('0')); }

}  // namespace vex

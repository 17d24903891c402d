// MenuDatosFiscales: the pop-up menu of the tab "AEAT Ver" of the category
// screens: the tax agency's fiscal data of the taxpayer or of the spouse,
// shown by the browser companion.
#pragma once

#include <functional>

class QWidget;

namespace vex {

// Pops the menu up at the mouse over `ventana`; the entry chosen calls
// `ver` with 0 (the taxpayer) or 1 (the spouse).
void MostrarMenuDatosFiscales(QWidget* ventana, const std::function<void(int)>& ver);

}  // namespace vex

#include "online/ui/MenuDatosFiscales.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace vex {

void MostrarMenuDatosFiscales(QWidget* ventana, const std::function<void(int)>& ver) {
    QMenu menu(ventana);
    menu.setObjectName(QStringLiteral("MnDatosFiscales"));
    QAction* contribuyente = menu.addAction(QStringLiteral("Ver los datos Fiscales del Contribuyente"));
    QAction* conyuge = menu.addAction(QStringLiteral("Ver los datos Fiscales del Cónyuge"));
    const QAction* elegida = menu.exec(QCursor::pos());
    if (elegida == contribuyente) ver(0);
    else if (elegida == conyuge) ver(1);
}

}  // namespace vex

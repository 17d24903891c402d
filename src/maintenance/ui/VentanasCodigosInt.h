// Internal to the windows of the code exchange, the code change and the
// folders: the look they share.
#pragma once

#include "base/Colores.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vex::ventanas_codigos {

inline QPushButton* boton(const QString& texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}

// A small button beside a field (the browse icons), out of the Tab order.
inline QToolButton* icono(const QString& texto, const char* nombre, const QString& ayuda, QWidget* padre) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setText(texto);
    b->setToolTip(ayuda);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The scheme's field colours, and the frame round the field that has the focus.
inline void colorearCampo(QLineEdit* campo) {
    const ColoresAplicacion& c = Colores();
    campo->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: %1; border: 1px solid gray; padding: 2px }"
                                        "QLineEdit:focus { border: 2px solid %2 }"
                                        "QLineEdit:disabled { color: #555555; background: #e8e8e8 }")
                             .arg(css(c.color[4]), css(c.seccion)));
}

inline QFont fuenteFija() {
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

}  // namespace vex::ventanas_codigos

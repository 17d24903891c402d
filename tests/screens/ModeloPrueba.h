// What the tests of the screens' logic share: a field typed as a person
// types it (entering it, the text, leaving it), and the keys they press.
#pragma once

#include "records/ModeloPantalla.h"
#include "screens/PantallaCategoria.h"

namespace vex::prueba {

inline const PulsacionTecla kIntro{Qt::Key_Return, Qt::NoModifier, "\r"};
inline const PulsacionTecla kShiftIntro{Qt::Key_Return, Qt::ShiftModifier, "\r"};
inline const PulsacionTecla kControlL{Qt::Key_L, Qt::ControlModifier, QString(QChar(12))};
inline const PulsacionTecla kDigito{Qt::Key_5, Qt::NoModifier, "5"};

inline void teclear(ModeloPantalla& m, int indice, const QString& texto) {
    m.entrarCampo(indice);
    m.ponerTexto(indice, texto);
    m.salirCampo(indice);
}

}  // namespace vex::prueba

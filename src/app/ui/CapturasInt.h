// Internal to the pictures of the windows: the sample taxpayer as the
// category screens read it from the taxpayer screen, and the sizing and
// naming that every renderer shares.
#pragma once

#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace vex::capturas {

// The sample taxpayer's code.
inline const QString kCodigo = QStringLiteral("MUESTRA");

// Field `indice` of the taxpayer screen for the sample taxpayer of `comunidad`.
std::optional<QString> campoMuestra(int indice, const QString& comunidad);

// The window at the size of the screen it is pictured on.
void mostrarA(QWidget& w, QSize tamano);

// "05-Directa": the picture of screen `numero` (0 to 13), numbered after the
// taxpayer screen's "00".
QString nombrePantalla(int numero);

}  // namespace vex::capturas

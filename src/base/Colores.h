// Colores: the four colour schemes of the program. The chosen scheme number
// is kept in [General] Color2025 (default 1, green); every window paints
// itself from the active set. Colours are 0xBBGGRR values (red in the low
// byte), as the schemes were always given; colorRgb() turns one into RGB.
#pragma once

#include <QString>
#include <QtGlobal>

namespace vex {

struct ColoresAplicacion {
    quint32 color[5] = {};  // colour 1 to 5 of the scheme at [0] to [4]
    quint32 negro = 0;             // text of fields and values
    quint32 blanco = 16777215;     // text on coloured bands
    quint32 gris = 14737632;
    quint32 titulo = 0;            // bands and title backgrounds
    quint32 seccion = 0;           // section titles, bullets, borders
    quint32 resaltado = 0;         // a field while a dialog works on its value
    quint32 error = 0;             // fields that failed a check
};

// [General] Color2025 as a number; 1 when the key is missing or empty.
int RetornaColorAPL();
// Makes `esquema` (0 to 3) the active set; another number keeps the five
// colours as they were and refills the derived members.
void AsignaColorAPL(int esquema);
// Writes [General] Color2025.
bool GrabarColor(int esquema);

// The active scheme and its colours.
int NumeroColor();
const ColoresAplicacion& Colores();

// The colours of a scheme without making it active.
ColoresAplicacion ColoresDeEsquema(int esquema);
// 0xRRGGBB of a 0xBBGGRR colour.
quint32 colorRgb(quint32 bgr);
// A colour as a style sheet writes it, "#rrggbb".
QString css(quint32 bgr);

}  // namespace vex

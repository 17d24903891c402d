#include "base/Colores.h"

#include "platform/Ini.h"

namespace vex {

namespace {

constexpr quint32 kEsquemas[4][5] = {
    {12025177, 15189672, 4922369, 15189672, 16052192},  // blue
    {2665543, 6219906, 32768, 11530943, 13368526},      // green
    {3255024, 6146815, 10119267, 10212607, 14020348},   // orange
    {7217598, 10777834, 6359925, 14469363, 15392506},   // purple
};
constexpr quint32 kTituloNaranja = 34047;

struct Estado {
    int numero = 1;
    ColoresAplicacion colores;
};

Estado& estado() {
    static Estado e = [] {
        Estado s;
        for (int i = 0; i < 5; ++i) s.colores.color[i] = kEsquemas[1][i];
        return s;
    }();
    return e;
}

void rellenar(ColoresAplicacion& c, int esquema) {
    if (esquema >= 0 && esquema <= 3)
        for (int i = 0; i < 5; ++i) c.color[i] = kEsquemas[esquema][i];
    c.negro = 0;
    c.blanco = 16777215;
    c.gris = 14737632;
    c.titulo = esquema == 2 ? kTituloNaranja : c.color[2];
    c.seccion = c.color[0];
    c.resaltado = c.color[0];
    c.error = c.color[1];
}

}  // namespace

int RetornaColorAPL() {
    const QString v = LeerIni(QLatin1String(ini::SeccionGeneral), QLatin1String(ini::ClaveColor2025)).trimmed();
    if (v.isEmpty()) return 1;
    return v.toInt();  // a setting that is not a number is scheme 0
}

void AsignaColorAPL(int esquema) {
    Estado& e = estado();
    e.numero = esquema;
    rellenar(e.colores, esquema);
}

bool GrabarColor(int esquema) {
    return GrabarIni(QLatin1String(ini::SeccionGeneral), QLatin1String(ini::ClaveColor2025), QString::number(esquema));
}

int NumeroColor() { return estado().numero; }
const ColoresAplicacion& Colores() { return estado().colores; }

ColoresAplicacion ColoresDeEsquema(int esquema) {
    ColoresAplicacion c = estado().colores;
    rellenar(c, esquema);
    return c;
}

quint32 colorRgb(quint32 bgr) {
    return ((bgr & 0xff) << 16) | (bgr & 0xff00) | ((bgr >> 16) & 0xff);
}

QString css(quint32 bgr) { return QStringLiteral("#%1").arg(colorRgb(bgr), 6, 16, QLatin1Char('0')); }

}  // namespace vex

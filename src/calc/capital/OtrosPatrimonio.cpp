#include "calc/capital/OtrosPatrimonio.h"

#include "calc/capital/FilaCapitalInt.h"
#include "calc/common/ParadasCalculo.h"

namespace vex::calc {

namespace {

const QString kTabla = QStringLiteral("Datos Patrimoniales");

// By the item code (the first two characters of Apartado, trimmed): its
// box, a second box (0: none) and whether it counts in the assets (box 218).
struct Apartado {
    const char* codigo;
    int casilla;
    int segunda;
    bool activo;
};
const Apartado kApartados[] = {
    {"C1", 203, 995, true},  {"C2", 203, 996, true},  {"D", 247, 0, false},  {"H1", 248, 0, false},
    {"H2", 110, 0, false},   {"I", 209, 0, true},     {"J", 210, 0, true},   {"K", 211, 0, true},
    {"L", 212, 0, true},     {"M", 213, 0, true},     {"N", 214, 0, true},   {"O", 215, 0, true},
    {"P", 216, 0, true},     {"Q", 217, 0, true},     {"VI", 781, 0, true},  {"DE", 219, 0, false},
    {"IM", 997, 0, false},   {"BC", 232, 0, false},   {"BE", 998, 0, false}, {"BO", 571, 0, false},
    {"BF", 570, 0, false},   {"BR", 570, 0, false},   {"DG", 1905, 0, false}, {"GF", 429, 0, false},
    {"PE", 1616, 0, false},
};

}  // namespace

void CalculoOtrosDatosPatrimonio(EstadoCalculo& e, const Fila& fila, int slot, double coeficiente) {
    const QString codigo = fila.texto(QStringLiteral("Apartado")).trimmed().left(2).trimmed();
    const Apartado* a = nullptr;
    for (const Apartado& k : kApartados)
        if (codigo == QLatin1String(k.codigo)) a = &k;
    if (!a) {
        const QString columna = QStringLiteral("Apartado");
        AvisarPorColumna(e, fila, kTabla, columna,
                         codigo.isEmpty() ? QStringLiteral("está vacío: el bien no se ha calculado.")
                                          : QStringLiteral("tiene «%1», que no es ningún apartado conocido: el bien "
                                                           "no se ha calculado.")
                                                .arg(fila.texto(columna).trimmed()));
        return;
    }
    Moneda valor = e.ParteFila(coeficiente, capital::importe(fila, QStringLiteral("ValorPatrimonial"), kTabla));
    const Moneda porcentaje = capital::importe(fila, QStringLiteral("PorcentajeParticipacion"), kTabla);
    if (porcentaje > 0) {
        // The rate is kept to four decimals: 33.333 gives 0.3333.
        const Moneda tipo(porcentaje.d() / 100);
        valor = e.RedondearParte(valor * tipo);
    }
    TablaCasillas& t = e.Casillas;
    t(a->casilla, slot) += valor;
    if (a->segunda) t(a->segunda, slot) += valor;
    if (a->activo) t(218, slot) += valor;
}

}  // namespace vex::calc

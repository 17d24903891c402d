#include "reports/forms/EdicionImpreso.h"

#include <algorithm>

namespace vex::impresos {

namespace {

bool esAccesible(const HojaImpreso& h, int tab) {
    const CasillaImpreso& c = h.casillas[static_cast<std::size_t>(tab)];
    return c.tipada() && c.accesible;
}

// The first accessible box from `desde` one way (`paso` 1 or -1) within the
// sheet's boxes; -1 none.
int buscar(const HojaImpreso& h, int desde, int paso) {
    const int n = h.numeroCasillas();
    for (int t = desde; t >= 0 && t < n; t += paso)
        if (esAccesible(h, t)) return t;
    return -1;
}

}  // namespace

Busqueda CasillaAccesibleSiguiente(const HojaImpreso& h, int desde) {
    const int t = buscar(h, std::max(desde, 0), 1);
    if (t >= 0) return {t, false};
    return {buscar(h, h.numeroCasillas() - 1, -1), true};
}

Busqueda CasillaAccesibleAnterior(const HojaImpreso& h, int desde) {
    const int t = buscar(h, std::min(desde, h.numeroCasillas() - 1), -1);
    if (t >= 0) return {t, false};
    return {buscar(h, 0, 1), true};
}

QRect RectanguloCasilla(const CasillaImpreso& c) { return {c.x, c.y, c.ancho, c.alto}; }

QRect RectanguloBlanqueo(const CasillaImpreso& c) { return {c.x, c.y - 15, c.ancho + 15, c.alto + 15}; }

int CasillaEnPunto(const HojaImpreso& h, QPoint p, int* pitidos) {
    for (int t = 0; t < h.numeroCasillas(); ++t) {
        const CasillaImpreso& c = h.casillas[static_cast<std::size_t>(t)];
        // Edges included: a box of width w runs from x to x + w.
        if (p.x() < c.x || p.x() > c.x + c.ancho || p.y() < c.y || p.y() > c.y + c.alto) continue;
        if (c.accesible) return t;
        if (pitidos) ++*pitidos;
    }
    return -1;
}

int HojaDestino(TeclaHoja tecla, int actual, int hojas, bool* pitido) {
    if (pitido) *pitido = false;
    if (hojas <= 1) return actual;
    switch (tecla) {
    case TeclaHoja::Primera: return 1;
    case TeclaHoja::Ultima: return hojas;
    case TeclaHoja::Anterior:
        if (actual > 1) return actual - 1;
        break;
    case TeclaHoja::Siguiente:
        if (actual < hojas) return actual + 1;
        break;
    }
    if (pitido) *pitido = true;
    return actual;
}

int FiltrarTeclaCasilla(ClaseCasilla clase, Tecleo& estado, int tecla) {
    if (tecla == 13) return 0;
    switch (clase) {
    case ClaseCasilla::Entero: return SoloDigitos(tecla);
    case ClaseCasilla::Importe: return TecleoDecimal(QStringLiteral("N2"), estado, tecla);
    case ClaseCasilla::Positivo:
    case ClaseCasilla::Decimal:
    case ClaseCasilla::Cuatro: return SoloNumeroDecimal(estado.texto, tecla == '.' ? ',' : tecla);
    case ClaseCasilla::Linea: return 0;
    default: return tecla;
    }
}

PasosDesplazamiento PasosBarra(int altoPagina, int altoMarco) {
    PasosDesplazamiento p;
    const int d = altoPagina - altoMarco;
    if (d <= 0) return p;
    p.maximo = d;
    p.grande = d / 5;
    p.pequeno = (d + 30) / 20;
    return p;
}

int AjustarDesplazamiento(int valor, const PasosDesplazamiento& pasos, int fondoCuadro, int altoMarco) {
    if (!pasos.visible()) return valor;
    while (fondoCuadro - valor < 250 && valor > 0) valor = std::max(0, valor - pasos.pequeno);
    while (fondoCuadro - valor + 100 > altoMarco && valor < pasos.maximo)
        valor = std::min(pasos.maximo, valor + pasos.pequeno);
    return valor;
}

QString TituloHoja(const QString& titulo, const QString& tipo, int hoja) {
    const calc::PersonaFila persona = calc::PersonaFila::deLetra(tipo);
    const QString titular = persona == calc::Persona::Declarante ? QStringLiteral("Declarante")
                            : persona == calc::Persona::Conyuge  ? QStringLiteral("Conyuge")
                                                                 : QStringLiteral("Hijo ") + tipo;
    return titulo + QStringLiteral(" - U.Familiar ") + titular + QStringLiteral(", hoja ") + QString::number(hoja);
}

}  // namespace vex::impresos

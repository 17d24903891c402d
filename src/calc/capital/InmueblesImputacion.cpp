// Imputed income of a property that is neither the habitual dwelling nor
// rented all year: a rate on its cadastral value, prorated by the days it was
// at the owner's disposal; also the least net income of a property rented to
// a relative.
#include "calc/capital/CapitalInmobiliarioInt.h"

#include <algorithm>

namespace vex::calc::inmuebles {

namespace {

// A time-share right (art. 85.1 LIRPF): its cadastral value is prorated by
// the days of its turn; without one, the price of the right is the base.
bool turno(const Inmueble& m) { return m.titular == QLatin1String("M"); }

// The full-ownership share of the line: none for a usufructuary, unless he
// also holds a part in full ownership besides a usufruct that is not whole.
double coeficientePleno(const Inmueble& m, Moneda usufructo) {
    if (m.titular != QLatin1String("U")) return m.coeficiente;
    return usufructo > 0 && usufructo != 100 ? m.coeficiente : 0.0;
}

// A share to four decimals, as an amount holds it.
double cuatroDecimales(double x) { return Moneda(x).d(); }

// The days the imputed income is prorated by. A dwelling let to a relative
// whose days of use are left blank takes its days let (art. 24 LIRPF: the
// imputed income of art. 85, "proporcionalmente al número de días"), the
// whole year when they are blank too, never beyond the tax period; any
// other property, and a relative's dwelling with its days of use typed,
// its days of use.
int diasProrrata(const Inmueble& m, ModoImputacion modo) {
    if (modo != ModoImputacion::Familiar || m.entero(QStringLiteral("DiasUsoInmueble")) != 0) return m.diasUso;
    int dias = m.entero(QStringLiteral("DiasArrendamiento"));
    if (dias == 0) dias = m.ley.diasEjercicio;
    const int periodo = m.e.Contexto.DiasPeriodo;
    if (periodo > 0 && periodo < dias) dias = periodo;
    return dias;
}

// The part of the fallback value that is the base of a property without
// cadastral value: half of it, the whole price of a time-share right (the
// price of its turn alone, so not prorated by days either).
double fraccionSinCatastro(const Inmueble& m) { return turno(m) ? 1.0 : m.ley.fraccionValorSinCatastro; }

}  // namespace

void PrepararImputacion(Inmueble& m) {
    m.valorSustitutivo = m.valorCatastral;
    if (m.valorCatastral.esCero())
        m.valorSustitutivo = turno(m) || m.valorComprobado < m.valorAdquisicion ? m.valorAdquisicion : m.valorComprobado;
    m.tipoImputacion = m.fila.texto(QStringLiteral("CatastroRevisado")).trimmed() == QLatin1String("No")
                           ? m.ley.tipoImputacion
                           : m.ley.tipoImputacionRevisado;
    m.mitadValor = false;
}

void CalcularImputacion(Inmueble& m, ModoImputacion modo) {
    const int dias = diasProrrata(m, modo);
    if (turno(m) && dias <= m.ley.diasTurnoSinImputacion) {
        m.rentaImputada = Moneda();
        m.baseImputada = Moneda();
        return;
    }
    const Moneda usufructo = m.columna(QStringLiteral("PorcentajeUsufructuario"));
    const Moneda catastral = m.columna(QStringLiteral("ValorCatastral"));
    Moneda base = m.valorCatastral;
    if (usufructo > 0) {
        // Full ownership and usufruct both count; each holder of the row
        // takes the same part of its usufruct as of the row.
        const double f = cuatroDecimales(coeficientePleno(m, usufructo) + m.coeficienteSlot * usufructo.d() / 100);
        base = m.e.RedondearParte(f * catastral);
    }
    if (base.esCero()) {
        base = m.e.RedondearParte(m.valorSustitutivo * fraccionSinCatastro(m));
        m.tipoImputacion = m.ley.tipoImputacionRevisado;
        m.mitadValor = true;
    }
    if (m.columna(QStringLiteral("PorcentajeUso")).esCero() && dias > 0 && !(turno(m) && m.mitadValor)) {
        const double p = std::min(static_cast<double>(dias) / m.ley.diasEjercicio, 1.0);
        base = m.e.RedondearParte(base * p);
    }
    m.rentaImputada = m.e.RedondearParte(base * Moneda(m.tipoImputacion));
    if (m.mitadValor) base = m.e.RedondearParte(m.valorSustitutivo * fraccionSinCatastro(m));
    if (m.porcentajeAtribucion > 0) m.rentaImputada = Moneda();
    m.baseImputada = base;
}

void CasillasImputacion(Inmueble& m) {
    if (!(m.rentaImputada > 0)) return;
    const Moneda catastral = m.columna(QStringLiteral("ValorCatastral"));
    if (catastral.esCero()) {
        m.L(2350) = Redondear2(m.baseImputada);
    } else {
        m.L(2350) = m.e.ParteFila(m.coeficiente, catastral);
        if (m.L(2333) > 0) {
            // The line's own percentages of full ownership and usufruct.
            const double g = cuatroDecimales(m.L(2332).d() / 100 + m.L(2333).d() / 100);
            m.L(2350) = m.e.RedondearParte(g * catastral);
        }
    }

    bool mitad = m.mitadValor;
    Moneda clase = 1;
    if (m.fila.texto(QStringLiteral("CatastroRevisado")).trimmed() == QLatin1String("No")) clase = 2;
    if (catastral.esCero() || !m.vacia(QStringLiteral("CodigoPais"))) {
        clase = 0;
        mitad = false;
    }
    if (mitad) clase = 1;
    m.L(2351) = clase;
    m.L(2352) = m.diasUso == 0 ? m.ley.diasEjercicio : m.diasUso;
    m.L(2356) = m.rentaImputada;

    const Moneda porcentajeUso = m.columna(QStringLiteral("PorcentajeUso"));
    if (porcentajeUso > 0) {
        // The used part during the days of rental, the whole property during
        // the other days of use.
        const double dias = m.ley.diasEjercicio;
        m.L(2353) = 1;
        m.L(2354) = porcentajeUso;
        const int arrendamiento = m.entero(QStringLiteral("DiasArrendamiento"));
        m.L(2355) = arrendamiento == 0 ? m.L(2352) : Moneda(arrendamiento);
        Moneda a = m.e.RedondearParte(m.rentaImputada * m.L(2355).d() / dias);
        a = m.e.RedondearParte(a * porcentajeUso.d() / 100);
        Moneda b = m.L(2352) - m.L(2355);
        if (b < 0) b = Moneda();
        b = m.e.RedondearParte(m.rentaImputada * b.d() / dias);
        m.L(2356) = a + b;
    }
}

}  // namespace vex::calc::inmuebles

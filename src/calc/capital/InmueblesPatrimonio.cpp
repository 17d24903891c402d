// The value of a property for the wealth tax: the greatest of its cadastral,
// acquisition and assessed values for the slot's share, as usufruct or bare
// ownership by the usufructuary's age, placed by kind with the exempt part of
// the habitual dwelling.
#include "calc/capital/CapitalInmobiliarioInt.h"
#include "calc/common/ImportesEjercicio.h"

#include <algorithm>

namespace vex::calc::inmuebles {

void PatrimonioInmueble(Inmueble& m) {
    if (m.titular == QLatin1String("A") || m.titular == QLatin1String("O")) return;
    // The share before the participation, to four decimals.
    const double s = Moneda(m.coeficienteSlot).d();
    Moneda valor = std::max({m.e.RedondearParte(s * m.columna(QStringLiteral("ValorCatastral"))),
                             m.e.RedondearParte(s * m.columna(QStringLiteral("ValorAdquisicion"))),
                             m.e.RedondearParte(s * m.columna(QStringLiteral("ValorComprobado")))});
    const Moneda patrimonio = m.columna(QStringLiteral("PorcentajePatrimonio"));
    if (patrimonio > 0) valor = m.e.RedondearParte(Moneda(patrimonio.d() / 100).d() * valor);

    const int nacimiento = m.entero(QStringLiteral("AñoNacimiento"));
    if (nacimiento > 0) {
        const CapitalMobiliarioEjercicio& u = m.e.Constantes.importes->capitalMobiliario;
        const int edad = EjercicioFiscal - nacimiento;
        const double usufructo =
            std::clamp(u.usufructoMaximo - (edad - u.edadUsufructoMaximo), u.usufructoMinimo, u.usufructoMaximo);
        if (m.titular == QLatin1String("U")) valor = m.e.RedondearParte(usufructo * valor / 100);
        else if (m.titular == QLatin1String("N")) valor = valor - m.e.RedondearParte(usufructo * valor / 100);
    }

    // The kind as the row holds it, whatever its income was computed as.
    const QString tipo = m.fila.texto(QStringLiteral("TipoInmueble")).trimmed().left(2).trimmed();
    auto R = [&](int c) -> Moneda& { return m.R(c); };
    if (tipo == QLatin1String("AA") || tipo == QLatin1String("AE") || tipo == QLatin1String("AI")) {
        R(m.titular == QLatin1String("U") ? 995 : 996) += valor;
        R(203) += valor;
        R(218) += valor;
    } else if (tipo != QLatin1String("VH") && m.titular == QLatin1String("U")) {
        R(213) += valor;
        R(218) += valor;
    } else if (tipo == QLatin1String("VH") && m.titular != QLatin1String("N")) {
        // Exempt up to the amount of the law for the whole return.
        R(242) += valor;
        R(243) += valor;
        Moneda exceso;
        if (R(243) > m.ley.exentoViviendaHabitual) {
            exceso = R(243) - m.ley.exentoViviendaHabitual;
            R(243) = m.ley.exentoViviendaHabitual;
            R(1177) += exceso;
        }
        R(2793) += exceso;
        R(201) += exceso;
        R(218) += exceso;
    } else {
        R(218) += valor;
        if (tipo.startsWith(QLatin1Char('R'))) {
            R(202) += valor;
        } else {
            R(201) += valor;
            R(1178) += valor;
        }
    }
}

}  // namespace vex::calc::inmuebles

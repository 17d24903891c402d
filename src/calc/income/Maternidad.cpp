// The state maternity deduction of a child under 3 and its nursery increment,
// from the months and amounts kept on the family member's row.
#include "calc/income/Maternidad.h"

#include "calc/common/EjercicioFiscal.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/income/MiembrosFamiliaInt.h"

#include <algorithm>

namespace vex::calc {

namespace {

const QString kAvisoMaternidad = QStringLiteral("Atención : Revise si tiene derecho a la deducción por maternidad");

// The month of a date column, 0 when blank.
int mes(const Fila& f, const QString& columna) { return FechaMiembro(f, columna).month(); }

bool adoptado(const Fila& f) { return FechaMiembro(f, QStringLiteral("FechaAdopcion")).isValid(); }

// The month from which the child gives the right: that of the adoption's
// registration for an adopted child (art. 81.1 LIRPF), else that of the birth.
int mesLlegada(const Fila& f) {
    return mes(f, adoptado(f) ? QStringLiteral("FechaAdopcion") : QStringLiteral("FechaNacimiento"));
}

// The nursery months that count, of the `tecleados`: in the child's first
// year those from the month it came; in the year a child turns three those
// while it is still under three on the month's last day, or up to the month
// before the second cycle of infant education may begin (August) when that
// is later (art. 81.2 LIRPF; Manual práctico de Renta 2024, Parte 1,
// pp. 1500-1501). The age of an adopted child runs from the adoption, so its
// third year keeps only the months up to August.
int mesesConGuarderia(const Fila& f, int edad, int tecleados, const DeduccionesFamilia& d) {
    if (edad == 0) return std::min(13 - mesLlegada(f), tecleados);
    if (edad != 3) return tecleados;
    const int menorDeTres = adoptado(f) ? 0 : mes(f, QStringLiteral("FechaNacimiento")) - 1;
    return std::min(tecleados, std::max(d.mesesGuarderiaTresAnos, menorDeTres));
}

// The most the maternity deduction of one child reaches in the year: 1.200,
// or 1.350 when the mother, neither receiving unemployment benefits nor
// registered at the birth (AltaSegSoc), reached the 30 days of
// contributions after it in a month of this year (Manual práctico de Renta
// 2024, Parte 1, p. 1498).
Moneda maternidadMaxima(const Fila& f, const DeduccionesFamilia& d) {
    const bool treintaDiasEnElEjercicio = familia::entero(f, QStringLiteral("AltaSegSoc")) != 1 &&
                                          familia::entero(f, QStringLiteral("AnoCotiza")) == EjercicioFiscal &&
                                          familia::entero(f, QStringLiteral("MesCotiza")) >= 1 &&
                                          familia::entero(f, QStringLiteral("MesCotiza")) <= 12;
    return treintaDiasEnElEjercicio ? d.maternidadMaxima + d.maternidadTreintaDias : d.maternidadMaxima;
}

// The children, and the minors in guardianship or foster care, give the
// right; a grandchild or another descendant does not (Manual práctico de
// Renta 2024, Parte 1, p. 1496).
bool daDerecho(const Fila& f) {
    return f.primeraLetra(QStringLiteral("Parentesco")) == QLatin1String("H") ||
           (familia::esOtros(f) && familia::enTutela(f));
}

}  // namespace

void MaternidadGuarderia(EstadoCalculo& e, const Fila& f, int slot, int edad) {
    if (!daDerecho(f)) return;
    TablaCasillas& t = e.Casillas;
    const DeduccionesFamilia& d = e.Constantes.importes->familia.deducciones;
    const TitularDeclaracion persona = e.personaSlot(slot);
    const PersonaFila aplica = PersonaFila::deLetra(f.primeraLetra(QStringLiteral("AplicaMaternidad")));
    const bool aplicaSlot = persona.conjunta() || (persona == Persona::Declarante && aplica == Persona::Declarante) ||
                            (persona == Persona::Conyuge && aplica == Persona::Conyuge);
    const Moneda importe = familia::importe(f, QStringLiteral("ImporteMaternidad"));
    const Moneda anticipo = familia::importe(f, QStringLiteral("AnticipoMaternidad"));
    const int meses = familia::entero(f, QStringLiteral("MesesMaternidad"));

    // Nursery increment: neither above 1.000 nor above the expenses not
    // subsidised (Manual práctico de Renta 2024, Parte 1, p. 1501), the one
    // typed too.
    const Moneda gastos = familia::importe(f, QStringLiteral("GuarderiasMaternidad"));
    const int tecleados = familia::entero(f, QStringLiteral("MesesGuarderia"));
    if (gastos > 0 && edad < 4 && tecleados >= 1 && tecleados <= 12 && aplicaSlot) {
        const Moneda tope = std::min(d.guarderiaMaxima, gastos);
        const Moneda incremento = Redondear2(mesesConGuarderia(f, edad, tecleados, d) * d.guarderiaMensual);
        const Moneda tecleado = familia::importe(f, QStringLiteral("DeduccionGuarderia"));
        t(1552, slot) += std::min(tecleado > 0 ? tecleado : incremento, tope);
    }

    // Maternity deduction.
    if (edad < 4 && importe.esCero() && meses > 0) e.AvisoMaternidad = kAvisoMaternidad;
    if (edad < 4 && (importe > 0 || anticipo > 0 || meses > 0) && aplicaSlot) {
        if (t(2006, slot).esCero()) t(2006, slot) = meses;
        if (t(2006, slot) > 12) t(2006, slot) = 12;
        if (e.Contexto.ConyugeVivo && t(2007, slot) < t(2006, slot)) t(2007, slot) = t(2006, slot);
        // The amount typed is the child's whole deduction, within its most.
        const Moneda tecleada = std::min(importe, maternidadMaxima(f, d));
        auto porMeses = [&](int n) { return importe > 0 ? tecleada : Moneda(d.maternidadMensual * static_cast<double>(n)); };
        if (edad == 0) {
            t(496, slot) += porMeses(std::min(13 - mesLlegada(f), meses));
            t(2800, slot) = 1;
        } else if (edad == 3) {
            // The months before the third birthday, or before the month in
            // which the three years after the adoption's registration end
            // (art. 81.1 LIRPF), each by its last day (art. 60 RIRPF).
            t(496, slot) += porMeses(std::min(mesLlegada(f) - 1, meses));
            t(2800, slot) = 2;
        } else {
            t(496, slot) += porMeses(meses);
        }
        t(630, slot) += anticipo;
    }
}

Moneda IncrementoGuarderia(Moneda total, const MesesMarcados& mesesGuarderia, int& cuenta,
                           const MesesMarcados& mesesDerecho, const MesesMarcados& mesesExcluidos) {
    static const double tope = ImportesDelEjercicio().familia.deducciones.guarderiaMensualCalculadora;
    const Moneda mensual = cuenta > 0 ? std::min(Moneda(total / static_cast<double>(cuenta)), Moneda(tope)) : Moneda();
    Moneda suma;
    for (std::size_t m = 0; m < 12; ++m) {
        if (mesesDerecho[m] && mesesGuarderia[m] && !mesesExcluidos[m]) suma += mensual;
        if (mesesExcluidos[m]) cuenta -= 1;
    }
    if (cuenta < 0) cuenta = 0;
    return std::min(suma, total);
}

}  // namespace vex::calc

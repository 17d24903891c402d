// The state maternity deduction of a child under 3 and its nursery increment,
// from the months and amounts kept on the family member's row.
#include "calc/income/Maternidad.h"

#include "calc/common/ImportesEjercicio.h"
#include "calc/income/MiembrosFamiliaInt.h"

#include <algorithm>

namespace vex::calc {

namespace {

const QString kAvisoMaternidad = QStringLiteral("Atención : Revise si tiene derecho a la deducción por maternidad");

// The month of a date column, 0 when blank.
int mes(const Fila& f, const QString& columna) { return FechaMiembro(f, columna).month(); }

}  // namespace

void MaternidadGuarderia(EstadoCalculo& e, const Fila& f, int slot, int edad) {
    TablaCasillas& t = e.Casillas;
    const DeduccionesFamilia& d = e.Constantes.importes->familia.deducciones;
    const TitularDeclaracion persona = e.personaSlot(slot);
    const PersonaFila aplica = PersonaFila::deLetra(f.primeraLetra(QStringLiteral("AplicaMaternidad")));
    const bool aplicaSlot = persona.conjunta() || (persona == Persona::Declarante && aplica == Persona::Declarante) ||
                            (persona == Persona::Conyuge && aplica == Persona::Conyuge);
    const Moneda importe = familia::importe(f, QStringLiteral("ImporteMaternidad"));
    const Moneda anticipo = familia::importe(f, QStringLiteral("AnticipoMaternidad"));
    const int meses = familia::entero(f, QStringLiteral("MesesMaternidad"));

    // Nursery increment.
    const Moneda gastos = familia::importe(f, QStringLiteral("GuarderiasMaternidad"));
    const int mesesGuarderia = familia::entero(f, QStringLiteral("MesesGuarderia"));
    if (gastos > 0 && edad < 4 && mesesGuarderia >= 1 && mesesGuarderia <= 12 && aplicaSlot) {
        int n = mesesGuarderia;
        if (edad == 0) n = std::min(13 - mes(f, QStringLiteral("FechaNacimiento")), mesesGuarderia);
        if (edad == 3) n = std::min(n, d.mesesGuarderiaTresAnos);
        const Moneda incremento = std::min(Redondear2(n * d.guarderiaMensual), gastos);
        const Moneda tecleado = familia::importe(f, QStringLiteral("DeduccionGuarderia"));
        t(1552, slot) += tecleado > 0 ? tecleado : incremento;
    }

    // Maternity deduction.
    if (edad < 4 && importe.esCero() && meses > 0) e.AvisoMaternidad = kAvisoMaternidad;
    if (edad < 4 && (importe > 0 || anticipo > 0 || meses > 0) && aplicaSlot) {
        if (t(2006, slot).esCero()) t(2006, slot) = meses;
        if (t(2006, slot) > 12) t(2006, slot) = 12;
        if (e.Contexto.ConyugeVivo && t(2007, slot) < t(2006, slot)) t(2007, slot) = t(2006, slot);
        const bool adoptado = FechaMiembro(f, QStringLiteral("FechaAdopcion")).isValid();
        auto porMeses = [&](int n) { return importe > 0 ? importe : Moneda(d.maternidadMensual * static_cast<double>(n)); };
        if (edad == 0) {
            const int llegada = mes(f, adoptado ? QStringLiteral("FechaAdopcion") : QStringLiteral("FechaNacimiento"));
            t(496, slot) += porMeses(std::min(13 - llegada, meses));
            t(2800, slot) = 1;
        } else if (edad == 3) {
            // The months before the third birthday, or before the month in
            // which the three years after the adoption's registration end
            // (art. 81.1 LIRPF), each by its last day (art. 60 RIRPF).
            const int n = mes(f, adoptado ? QStringLiteral("FechaAdopcion") : QStringLiteral("FechaNacimiento")) - 1;
            t(496, slot) += porMeses(std::min(n, meses));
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

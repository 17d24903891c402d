// Small helpers and constants shared by the regional sources.
#pragma once

#include "base/Moneda.h"
#include "calc/common/EstadoCalculo.h"
#include "calc/regional/FilaAutonomica.h"
#include "calc/regional/LiquidacionAutonomica.h"

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

namespace vex::calc::autonomicas {

// A ticked yes/no column.
inline const QString kSi = QStringLiteral("Sí");

// The stand-in age of a spouse whose age is not known (in some rules, also
// of one who is not living).
inline constexpr int kEdadSinConyuge = 88;

// A column name written in the source (UTF-8).
inline QString q(const char* s) { return QString::fromUtf8(s); }

inline bool conyugeVivo(const ContextoContribuyente& k) { return k.ConyugeVivo; }

// The slot of the individual return of the declarant or the spouse; -1 when
// the code has none. A joint return reads there what its rows gave each of
// them, for the items whose limits go by taxpayer.
inline int slotIndividualDe(const EstadoCalculo& e, Persona persona) {
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s)
        if (!e.esConjunta(s) && e.personaSlot(s) == persona) return s;
    return -1;
}

// An amount by taxpayer, for the bases and limits that are each taxpayer's
// own: in the joint return, the declarant's and the spouse's parts as their
// individual returns hold them, and what is left (a member's); in any other
// return the amount whole. `importe` gives the amount of a slot.
template <class Importe>
std::vector<Moneda> PartesPorContribuyente(const EstadoCalculo& e, int slot, Importe importe) {
    const int slotD = slotIndividualDe(e, Persona::Declarante);
    const int slotC = slotIndividualDe(e, Persona::Conyuge);
    if (!e.esConjunta(slot) || slotD < 0) return {importe(slot)};
    std::vector<Moneda> partes{importe(slotD)};
    if (slotC >= 0) partes.push_back(importe(slotC));
    Moneda resto = importe(slot);
    for (const Moneda parte : partes) resto -= parte;
    if (resto > 0) partes.push_back(resto);
    return partes;
}

// The same of box `casilla`.
inline std::vector<Moneda> PartesPorContribuyente(const EstadoCalculo& e, int slot, int casilla) {
    return PartesPorContribuyente(e, slot, [&](int s) { return e.Casillas(casilla, s); });
}

// The own incomes of the descendants that give `slot` the descendant minimum,
// added up: the bases of "los propios descendientes que dan derecho al citado
// mínimo" that the deductions of families with two or more descendants count
// with their parents' (Manual práctico de Renta 2024, Parte 2, pp. 390 and
// 520). With `fueraDeLaUnidad` only those who are not members of the family
// unit, whose income a joint return's own bases do not already hold.
inline Moneda RentasDescendientesConMinimo(const EstadoCalculo& e, int slot, bool fueraDeLaUnidad) {
    Moneda suma;
    for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[slot])
        if (!(fueraDeLaUnidad && d.miembroUnidad)) suma += d.rentasPropias;
    return suma;
}

// The own incomes of the descendants with the minimum of `slot` who are
// members of the family unit (art. 82 LIRPF): the bases of "los hijos
// (menores de edad o mayores incapacitados judicialmente ...) que convivan"
// that a unit's limit adds to the parents' (Manual práctico de Renta 2024,
// Parte 2, Madrid, p. 366).
inline Moneda RentasDescendientesDeLaUnidad(const EstadoCalculo& e, int slot) {
    return RentasDescendientesConMinimo(e, slot, false) - RentasDescendientesConMinimo(e, slot, true);
}

// The sons and daughters that give `slot` the descendant minimum, alive on
// its date of accrual (grandchildren and fostered minors left out); with
// `menoresDe` above 0 only those younger than it.
inline int HijosConMinimo(const EstadoCalculo& e, int slot, int menoresDe = 0) {
    int n = 0;
    for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[slot])
        if (d.hijo && (menoresDe == 0 || d.edad < menoresDe)) ++n;
    return n;
}

// What the state deduction of the donations to the entities of Ley 49/2002
// gives back of each euro given, in the slot: its deductions (boxes 78 and
// 126) over their bases (boxes 835 and 257); 0 without such donations. A
// regional deduction whose sum with the state's may not pass the amount
// given takes at most the rest.
inline double PorcentajeEstatalDonativos(const EstadoCalculo& e, int slot) {
    const Moneda base = e.Casillas(835, slot) + e.Casillas(257, slot);
    if (!(base > 0)) return 0;
    return std::min(1.0, (e.Casillas(78, slot) + e.Casillas(126, slot)).d() / base.d());
}

// The person code of a detail entry for the row's holder: 2 the declarant,
// 3 the spouse, 4 anyone else.
inline int codigoPersonaDetalle(const PersonaFila& titular) {
    if (titular == Persona::Declarante) return 2;
    if (titular == Persona::Conyuge) return 3;
    return 4;
}

// A plain item of a row: the column added into its box and, when `copia` is
// not 0, into the box that copies it; the row's share of it, or the whole
// value when `entero`. A row writer lists its plain items as a table of these.
struct Traspaso {
    const char* columna;
    int casilla;
    int copia = 0;
    bool entero = false;
};

// Adds the columns of `tabla` into their boxes, in its order. The amounts of a
// deduction row are never negative (the row check stops the code first), so
// an item needs no test for a positive amount: an empty column adds nothing.
inline void traspasar(FilaAutonomica& f, std::span<const Traspaso> tabla) {
    for (const Traspaso& t : tabla) {
        const Moneda importe = f.importe(q(t.columna));
        const Moneda x = t.entero ? importe : f.compartido(importe);
        f.sumar(t.casilla, x);
        if (t.copia != 0) f.sumar(t.copia, x);
    }
}

// What a community's final stage works on: the liquidation of the slot and
// its boxes. Each community's stage derives from it and lists its steps.
class EtapaComunidad {
protected:
    explicit EtapaComunidad(LiquidacionAutonomica& liquidacion) : l(liquidacion) {}
    Moneda& c(int n) { return l.c(n); }
    void cero(std::initializer_list<int> casillas) {
        for (int n : casillas) c(n) = Moneda();
    }

    LiquidacionAutonomica& l;
};

// What a community's row worker works on: the row and its slot's boxes.
// Each community's row stage derives from it and lists its steps.
template <class FilaT>
class EtapaFila {
protected:
    explicit EtapaFila(FilaT& fila) : f(fila) {}
    Moneda& c(int n) { return f.c(n); }

    FilaT& f;
};

}  // namespace vex::calc::autonomicas

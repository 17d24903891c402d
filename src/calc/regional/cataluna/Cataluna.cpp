#include "calc/regional/cataluna/Cataluna.h"

#include "calc/common/ParadasCalculo.h"
#include "calc/regional/DerechoCompartido.h"
#include "calc/regional/FamiliaMonoparental.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vex::calc::autonomicas {

namespace {

// The parent of a single-parent family as the birth's page defines it
// (DeduccionesCataluna::monoparental): a child who lives with the other
// parent too, under a code of his own, makes none, and each parent takes
// 150 in his own return.
bool monoparental(const EstadoCalculo& e, int slot) {
    return FamiliaMonoparental(e, slot, e.Constantes.importes->autonomicos.cataluna.monoparental);
}

// Whether the joint return carries the mark of 183 days of unemployment
// (box 1801), which the rows of the deductions in quota put there for either
// spouse; the spouse's own return may not have been liquidated yet.
bool paroEnLaConjunta(const EstadoCalculo& e) {
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s)
        if (e.esConjunta(s)) return e.Casillas(1801, s) == 1;
    return false;
}

// The share of a rent row the slot takes: "dividir la cantidad resultante de
// la aplicación del 10 por 100 del gasto total ... por el número de
// declarantes con derecho" (art. 1.1 Ley 31/2002), so a row of both spouses
// whole in the own return of the only one with the right, the other
// without it by his condition, his base or all the rent he paid within 10 %
// of his net yields (RequisitosDerecho::alquilerSobreRendimientos). An
// unemployment that may be the other's keeps the halves.
double parteAlquiler(const FilaAutonomica& f, const DeduccionesCataluna& a) {
    if (paroEnLaConjunta(f.estado())) return f.coeficiente();
    return ParteDeAmbos(f, a.derechoAlquiler).deLaFila();
}

// Widowhood: the year of it, which the return states, is this year or one
// of the two before (art. 612-2 DLeg 1/2024); another, or none, gives
// nothing, and the adviser is told.
void viudedad(FilaAutonomica2& f, const DeduccionesCataluna& a) {
    const QString columna = QStringLiteral("EjercicioViudedadCatalunya");
    const Moneda ejercicio = f.importe(columna);
    f.poner(1528, 1);
    f.poner(1117, ejercicio);
    const int anio = static_cast<int>(std::llround(ejercicio.d()));
    if (anio >= a.ejercicioViudedadDesde && anio <= a.ejercicioViudedadHasta) return;
    AvisarPorColumna(f.estado(), f.fila(), f.tabla(), columna,
                     QStringLiteral("%1: la deducción de quien ha quedado viudo se aplica en el ejercicio en que "
                                    "quedó viudo y en los dos siguientes, de %2 a %3; no se ha aplicado.")
                         .arg(anio == 0 ? QStringLiteral("está vacío") : QStringLiteral("es %1").arg(anio))
                         .arg(a.ejercicioViudedadDesde)
                         .arg(a.ejercicioViudedadHasta));
}

// The fields of a row of Autonomicas09, in this order.
void filaCataluna(FilaAutonomica2& f) {
    const DeduccionesCataluna& a = f.importes().cataluna;
    auto F = [&](const char* columna) { return f.importe(QString::fromLatin1(columna)); };

    // Children: the whole count in every slot, 150 per parent; 300 per child
    // to the parent of a single-parent family, in any return (Manual práctico
    // de Renta 2024, Parte 2, p. 295).
    const Moneda hijos = F("HijosCatalunya");
    auto deUnProgenitor = [&] {
        f.sumar(1442, Redondear2(a.importeHijo * hijos));
        f.sumar(2601, hijos);
    };
    if (hijos > 0 && monoparental(f.estado(), f.slot())) {
        f.sumar(1442, Redondear2(a.importeHijo * 2 * hijos));
        f.sumar(2601, hijos);
        f.poner(1551, 1);
    } else if (f.esConjunta()) {
        f.RepartirSegunPerceptores({deUnProgenitor, deUnProgenitor, [&] {
                                        f.sumar(1442, Redondear2(a.importeHijo * hijos * 2));
                                        f.sumar(2600, hijos);
                                    }});
    } else {
        deUnProgenitor();
    }

    f.sumarCompartido(1144, F("DonacionLenguaCatalana"));
    if (const Moneda prestamos = F("PrestamosCatalunya"); prestamos > 0) {
        f.sumarCompartido(1503, prestamos);
        f.ponerContador(3468);
    }
    f.sumarCompartido(1707, F("InvestigacionCatalunya"));
    f.sumarCompartido(1708, F("MedioAmbienteCatalunya"));
    // The young age only marks the slot.
    if (f.FactorEdadAlquiler(a.edadJoven) != 0) f.poner(1501, 1);
    f.sumarCompartido(1091, F("RehabilitacionCatalunya"));

    const Moneda alquilerFila = F("AlquilerCatalunya");
    f.estado().AlquilerPagadoCataluna[static_cast<std::size_t>(f.slot())] += f.compartido(alquilerFila);
    if (const Moneda alquiler = Redondear2(parteAlquiler(f, a) * alquilerFila.d()); alquiler > 0) {
        f.sumar(1502, alquiler);
        f.poner(f.c(2552) == 0 ? 2552 : 2562, 1);
        f.RegistrarAlquiler(alquiler);
    }
    if (f.si(QStringLiteral("ContribuyenteViudoCatalunya"))) viudedad(f, a);
    if (f.si(QStringLiteral("MasDeUnPagadorCatalunya"))) f.poner(1802, 1);

    const Moneda angel = f.compartido(F("AngelInversorCatalunya"));
    const Moneda universidad = f.compartido(F("AngelInversorUniversidadCatalunya"));
    if (angel + universidad > 0) {
        f.sumar(1736, angel);
        f.sumar(1184, universidad);
        f.ParInversion(2295, angel + universidad);
        // Whose the investments are, for the joint return's limits per person.
        if (f.esConjunta())
            f.RepartirPorClase(QLatin1Char('A'), F("AngelInversorCatalunya"), F("AngelInversorUniversidadCatalunya"));
    }
}

// CalcularAutonomiasGeneral for code 09, after the clearing.
class FinalCataluna : EtapaComunidad {
public:
    explicit FinalCataluna(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          a(l.importes().cataluna),
          k(l.contribuyente()),
          conyugeVivo(k.ConyugeVivo),
          estadoCivil(k.EstadoCivilDeclarante) {}

    void calcular() {
        nacimientos();
        donaciones();
        alquilerPagado();
        alquiler();
        codigoSituacion();
        viudedad();
        rehabilitacion();
        inversores();
        pensionistasVariosPagadores();
    }

private:
    void donacion(int casilla, int detalle, double porcentaje, double limite) {
        if (c(casilla) <= 0) return;
        c(detalle) = c(casilla);
        c(casilla) = std::min(Redondear2(c(casilla) * porcentaje), Redondear2(c(48) * limite));
    }

    // 1. Births the rows do not give: those the family counted.
    void nacimientos() {
        if (c(2600) + c(2601) == 0 && c(1467) > 0) {
            c(1442) = Moneda(a.importeHijo * 2 * c(1467));
            if (!conyugeVivo || !l.esConjunta()) {
                c(1442) = Redondear2(c(1442) / 2);
                c(2601) = c(1467);
                // 300 per child, not per return (p. 295).
                if (monoparental(l.estado(), l.slot())) {
                    c(1442) = Moneda(a.importeHijo * 2 * c(1467));
                    c(1551) = 1;
                }
            } else {
                c(2600) = c(1467);
            }
        }
    }

    // 2. Donations, each capped at a part of the regional gross quota;
    // research's, together with what the state deduction of the donations
    // gives back of them, never more than was given (art. 612-7 DLeg
    // 1/2024).
    void donaciones() {
        donacion(1144, 2602, a.porcentajeLengua, a.limiteCuotaLengua);
        donacion(1707, 2603, a.porcentajeInvestigacion, a.limiteCuotaInvestigacion);
        if (c(1707) > 0)
            c(1707) = minimo(c(1707), Redondear2(c(2603) * (1 - PorcentajeEstatalDonativos(l.estado(), l.slot()))));
        donacion(1708, 2606, a.porcentajeMedioAmbiente, a.limiteCuotaMedioAmbiente);
    }

    // The rent a spouse's own return says he paid, for the other's test of
    // his net yields in the next pass.
    void alquilerPagado() {
        const TitularDeclaracion persona = l.persona();
        if (l.esConjunta() || !(persona == Persona::Declarante || persona == Persona::Conyuge)) return;
        l.totales(persona == Persona::Declarante ? 1 : 2).AlquilerPagado =
            l.estado().AlquilerPagadoCataluna[static_cast<std::size_t>(l.slot())];
    }

    // 3. Rent of the habitual dwelling.
    void alquiler() {
        const Moneda umbral = Redondear2((c(65) + c(700)) * a.porcentajeUmbralAlquiler);
        const Moneda renta = l.esConjunta() ? a.rentaAlquilerConjunta : a.rentaAlquilerIndividual;
        Moneda base = l.esConjunta() ? a.baseAlquilerConjunta : a.baseAlquilerIndividual;
        const bool situacion =
            estadoCivil != EstadoCivil::Casado && estadoCivil != EstadoCivil::ParejaDeHecho && c(60) > 0;
        const int numerosa = k.CategoriaFamiliaNumerosaCalculo;
        if (umbral < c(1502) && c(190) - c(1726) < renta &&
            (numerosa > 0 || c(1801) == 1 || c(1501) > 0 || situacion || discapacidadOViudedad())) {
            if (numerosa > 0) base = a.baseAlquilerAmpliada;
            // One dwelling gives 600 at most, divided between the declarants
            // with the right: a spouse of a large family whose partner pays
            // more than 10 % of his net yields in rent and has the right
            // takes 300.
            if (numerosa > 0 && OtroConyugeTieneDerecho(l.estado(), l.slot(), a.derechoAlquiler))
                base = Moneda(a.baseAlquilerAmpliada.d() / 2);
            if (situacion) {
                base = a.baseAlquilerAmpliada;
                c(679) = 1;
            }
            c(1136) = Redondear2(std::min(c(1414), base) * a.porcentajeAlquiler);
            c(1428) = c(1414);
            c(1502) = c(1136);
        } else {
            c(1502) = Moneda();
        }
        if (c(1502) == 0) l.LimpiarCasillasAutonomicas();
    }

    // The other situations of the general rent (Manual práctico de Renta
    // 2024, Parte 2, p. 297): a disability of 65 % or more, or widowed at 65
    // or more, of the return's person or, jointly, of either spouse.
    bool discapacidadOViudedad() const {
        const TitularDeclaracion persona = l.persona();
        const bool declarante = persona.conjunta() || persona == Persona::Declarante;
        const bool conyuge = conyugeVivo && (persona.conjunta() || persona == Persona::Conyuge);
        const bool viudo = estadoCivil == EstadoCivil::Viudo && k.EdadDeclarante >= a.edadViudoAlquiler;
        return (declarante && (k.DiscapacidadDeclarante >= a.discapacidadAlquiler || viudo)) ||
               (conyuge && k.DiscapacidadConyuge >= a.discapacidadAlquiler);
    }

    // 4-7. Situation code of the dwelling regime.
    void codigoSituacion() {
        const int edadConyuge = !conyugeVivo ? 0 : (k.EdadConyuge == 0 ? 88 : k.EdadConyuge);
        if (!l.esConjunta()) c(221) = a.exentoPatrimonio;
        const TitularDeclaracion persona = l.persona();
        std::optional<bool> joven;
        if (persona.conjunta()) {
            if (k.EdadDeclarante < a.edadJoven && edadConyuge < a.edadJoven && c(1300) != 2) c(1300) = 2;
            joven = (k.EdadDeclarante < a.edadJoven) != (edadConyuge < a.edadJoven);
        } else if (persona == Persona::Declarante || persona == Persona::Conyuge) {
            const bool declarante = persona == Persona::Declarante;
            const int grado = declarante ? k.DiscapacidadDeclarante : k.DiscapacidadConyuge;
            if (grado > a.discapacidadGrave) c(1300) = 1;
            if (grado > a.discapacidad) c(1150) = grado;
            joven = (declarante ? k.EdadDeclarante : edadConyuge) < a.edadJoven;
        }
        if (joven.value_or(false) && c(1300) != 1) c(1300) = 2;
        if (c(190) < a.baseSituacionJoven && c(1300) == 2) c(1300) = 1;
        if (c(2797) > 0) c(1300) = 1;
    }

    // 8. Widowhood, in the year of it and the two following: a year typed
    // outside them, or none, takes it away.
    void viudedad() {
        const int ejercicio = static_cast<int>(c(1117).d());
        if (ejercicio < a.ejercicioViudedadDesde || ejercicio > a.ejercicioViudedadHasta) c(1528) = Moneda();
        if (c(1528) > 0) {
            if (c(184) > 0) {
                c(1528) = a.viudedadConHijos;
                c(2604) = 1;
            } else {
                c(1528) = a.viudedadSinHijos;
            }
        }
    }

    // 9. Rehabilitation.
    void rehabilitacion() {
        c(2605) = c(1091);
        c(1091) = Redondear2(std::min(c(1091), a.baseMaximaRehabilitacion) * a.porcentajeRehabilitacion);
    }

    // 10. Business angels: 40 % up to 12.000, 50 % up to 12.000 in a
    // company of a university (box 1184). "En caso de declaración conjunta
    // estos límites se aplican en cada una de las personas contribuyentes"
    // (Manual práctico de Renta 2024, Parte 2, p. 302): each spouse's own
    // investments against limits of his own, a row of both half each.
    void inversores() {
        if (l.esConjunta()) {
            c(1736) = Moneda();
            c(1184) = Moneda();
            for (int registro : {1, 2}) {
                const TotalPersona& t = l.totales(registro);
                c(1736) += angel(t.ImporteAutonomico1);
                c(1184) += angelUniversidad(t.ImporteAutonomico2);
            }
        } else {
            c(1736) = angel(c(1736));
            c(1184) = angelUniversidad(c(1184));
        }
        c(1736) += c(1184);
        c(2300) = c(1736);
    }
    Moneda angel(Moneda invertido) const {
        return std::min(Redondear2(invertido * a.porcentajeAngel), a.maximaAngel);
    }
    Moneda angelUniversidad(Moneda invertido) const {
        return std::min(Redondear2(invertido * a.porcentajeAngelUniversidad), a.maximaAngelUniversidad);
    }

    // Yields of economic activities, whatever their amount: direct and
    // objective estimation, agrarian modules and entities under attribution.
    bool conRendimientosActividad() {
        for (int n : {17, 22, 121, 40})
            if (c(n) != 0) return true;
        return false;
    }

    // 11. Pensioners with more than one payer; not with yields of an
    // activity, "con independencia de su cuantía" (art. 612-10 of the
    // Catalan tax code, by art. 96.3 LIRPF).
    void pensionistasVariosPagadores() {
        if (c(1802) > 0) {
            EstadoCalculo& e = l.estado();
            Moneda pensiones = c(1620);
            if (l.esConjunta()) {
                pensiones = Moneda();
                for (int s = l.slot() + 1; s <= l.slot() + 3 && s < NumeroSlots; ++s) pensiones += e.Casillas(1620, s);
            }
            if (pensiones > a.pensionMinima && pensiones < a.pensionMaxima && c(6) + c(1099) < a.otrasRentasTrabajo &&
                c(8) == 0 && c(26) < a.rentasCapitalMobiliario && c(1087) == 0 && c(1090) == 0 &&
                !conRendimientosActividad())
                c(1802) = std::max(c(48) - c(43), Moneda());
            else
                c(1802) = Moneda();
        }
    }

    const DeduccionesCataluna& a;
    const ContextoContribuyente& k;
    const bool conyugeVivo;
    const EstadoCivil estadoCivil;
};

void finalCataluna(LiquidacionAutonomica& l) { FinalCataluna(l).calcular(); }

}  // namespace

BloquesComunidad Cataluna() {
    return BloquesComunidad(Comunidad::Cataluna).conFila2(&filaCataluna).conFinal(&finalCataluna);
}

}  // namespace vex::calc::autonomicas

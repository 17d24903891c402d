/*
 * Each call handles one person of the household in a fixed order: it opens the return slots that
 * the modality asks for, works out the age, then walks the open slots from 0 and adds that
 * person's amounts to each one that concerns them. The joint slot and the person's own slot get
 * their specific boxes first and then a shared common part; other slots skip that part. Results
 * gather in the boxes of the calculation state, mostly by addition, so a repeated call for the
 * same person counts twice. The call that opens the joint return has to precede the spouse's,
 * which looks for it in slot 0.
 */
#include "calc/income/SituacionPersonal.h"

#include "calc/common/EstadoCalculo.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/income/IngresosInt.h"

#include <optional>

namespace vex::calc {

namespace {

// The eight working amounts of one slot visit.
struct ImportesPersona {
    Moneda personalEstatal;
    Moneda personalAutonomico;
    Moneda edadEstatal;
    Moneda edadAutonomico;
    Moneda discapacidadEstatal;
    Moneda discapacidadAutonomico;
    Moneda asistenciaEstatal;
    Moneda asistenciaAutonomico;
};

// The personal situation of one person of the household: the return slots
// the person opens, the age, then what each slot gets of the person.
class SituacionPersona {
public:
    // The record is copied, so its community can change from slot to slot without touching the
    // caller's. The thresholds work on whole percentages: 33 sets d33 alone, while 65 sets both
    // d33 and d65.
    SituacionPersona(EstadoCalculo& estado, Modalidad& modalidadLlamada, const DatosPersona& datos,
                     bool conjuntaElegida, DeduccionesFamiliaPersona* deducciones, const FilasHogar& hogar)
        : e(estado),
          modalidad(modalidadLlamada),
          d(datos),
          comunidadPropia(datos.comunidad),
          tributacionConjunta(conjuntaElegida),
          familia(deducciones),
          filas(hogar),
          cx(e.Contexto),
          importes(*e.Constantes.importes),
          minimos(importes.minimos),
          autonomicos(importes.personalesAutonomicos),
          persona(d.persona),
          disc(d.discapacidad),
          asistencia(d.ayudaTercerasPersonas == kSi),
          psiquica(d.minusvaliaPsiquica == kSi),
          conyugeVivo(cx.ConyugeVivo),
          estadoCivil(cx.EstadoCivilDeclarante),
          sinPareja(!conyugeVivo && SolteroViudoODivorciado(estadoCivil)),
          me(minimos.estatal),
          ma(&minimos.deComunidad(d.comunidad)),
          d33(disc > 32),
          d65(disc > 64) {}

    void calcular() {
        // The slots must be opened before the walk, which visits open slots only. This step also
        // turns HijosMayores into Individual, so the family visit created afterwards carries the
        // converted modality.
        slotsDeclaracion();
        edadPersona();
        // One visit of the family steps across every slot.
        visita.emplace(VisitaFamilia{filas, modalidad, 0});
        // The walk ends at the first slot without a return, so slots have to be filled without
        // gaps. With a joint return in slot 0 and the declarant's in slot 1, a spouse opening slot
        // 2 visits all three: 0 as joint, 1 as somebody else's, 2 as their own.
        for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s) {
            // The regional amounts of the return's community: the person's
            // own, but the joint return's may be the other spouse's (art.
            // 72.2 LIRPF).
            d.comunidad = e.esConjunta(s) && cx.ComunidadConjunta != Comunidad::Ninguna ? cx.ComunidadConjunta
                                                                                         : comunidadPropia;
            ma = &minimos.deComunidad(d.comunidad);
            ImportesPersona im = importesPersona();
            bool comun = true;
            if (e.esConjunta(s))
                comun = slotConjunto(s, im);
            else
                comun = slotIndividual(s, im);
            // This runs last because the slot step fills the age increments of `im` that the
            // common part adds to the boxes.
            if (comun) parteComun(s, im);
        }
    }

private:
    Moneda& C(int casilla, int slot) { return e.Casillas(casilla, slot); }

    // 1. Return slots.
    void slotsDeclaracion() {
        if (modalidad == Modalidad::SinDefinir || modalidad == Modalidad::Conjunta) {
            e.ClasesDeclaracion[0] = ClaseDeclaracion::Conjunta;
            e.PersonasDeclaracion[0] = TitularDeclaracion();
            e.ClasesDeclaracion[1] = ClaseDeclaracion::Individual;
            e.PersonasDeclaracion[1] = TitularDeclaracion::declarante();
            for (int s : {0, 1}) {
                e.MiembrosDeclaracion(1, s) = PersonaFila::declarante();
                e.DiscapacidadesDeclaracion(1, s) = disc;
            }
            cx.SiguienteDeclaracion = 2;
        } else if (modalidad == Modalidad::Individual || modalidad == Modalidad::HijosMayores) {
            // When the next slot is out of range nothing is opened and the counter stays put, but
            // the modality is still converted below.
            const int n = cx.SiguienteDeclaracion;
            // Slot 7 is the annex line: a return never takes it.
            if (n >= 0 && n <= UltimoSlotDeclaracion) {
                e.ClasesDeclaracion[n] = ClaseDeclaracion::Individual;
                e.PersonasDeclaracion[n] = TitularDePersona(persona);
                e.MiembrosDeclaracion(1, n) = PersonaFila::de(persona);
                e.DiscapacidadesDeclaracion(1, n) = disc;
                if (modalidad == Modalidad::Individual) {
                    C(182, n) += 1;
                    if (conyugeVivo) C(182, n) += 1;
                }
                // A spouse with an individual return also becomes second member of the joint slot
                // and of the declarant's slot. A registered partner is entered in slot 1 only,
                // since the joint return leaves them out.
                if (e.esConjunta(0) && persona == Persona::Conyuge) {
                    for (int s : {0, 1}) {
                        if (s == 0 && cx.parejaDeHecho()) continue;
                        e.MiembrosDeclaracion(2, s) = PersonaFila::conyuge();
                        e.DiscapacidadesDeclaracion(2, s) = disc;
                    }
                }
                cx.SiguienteDeclaracion = n + 1;
            }
            if (modalidad == Modalidad::HijosMayores) modalidad = Modalidad::Individual;
        }
    }

    // 2. Age.
    void edadPersona() {
        // Age reached in the tax year, less one when the period ended before the birthday:
        // somebody born 65 years before it counts as 65, but as 64 with the mark, and then gets no
        // age increment.
        edad = EjercicioFiscal - d.anoNacimiento;
        if (d.marcaCumpleanos == QLatin1String("X")) edad -= 1;
        if (persona == Persona::Declarante) cx.EdadDeclarante = edad;
        else cx.EdadConyuge = edad;
        e65 = edad >= 65;
        e75 = edad >= 75;
    }

    // 7. Regional disability counters.
    void contadoresDiscapacidad(int s) {
        // Both callers check d33 first. A psychic disability counts as severe here even below 65
        // percent: at 40 percent with that flag, box 1593 gets the severe amount, although
        // importesPersona still grants the ordinary disability minimum.
        if (d65 || psiquica) {
            C(1593, s) += autonomicos.discapacidadGrave;
            C(2519, s) += 1;
            // Under joint taxation the percentages come from the context, not from the person
            // visited. Otherwise the slot counts if a joint return sits one or two places before
            // it, as slots 1 and 2 do when slot 0 is joint; the lower bounds on `s` keep the index
            // from going negative.
            if (tributacionConjunta) {
                if (cx.DiscapacidadDeclarante >= 65) C(2521, s) += 1;
                if (cx.DiscapacidadConyuge >= 65) C(2521, s) += 1;
            } else if (s >= 1 && e.esConjunta(s - 1)) {
                C(2521, s) += 1;
            } else if (s >= 2 && e.esConjunta(s - 2)) {
                C(2521, s) += 1;
            }
        } else {
            C(1593, s) += autonomicos.discapacidad;
            C(2518, s) += 1;
            if (e.esConjunta(0)) C(2520, s) += 1;
        }
    }

    // 4. The person's amounts.
    ImportesPersona importesPersona() const {
        ImportesPersona im;
        im.personalEstatal = me.personal;
        im.personalAutonomico = ma->personal;
        // At 50 percent the assistance amounts depend on the help flag; from 65 percent they are
        // granted without looking at it. The age amounts are left unset here, because only the
        // slot steps decide on them.
        if (d33 && !d65) {
            im.discapacidadEstatal = me.discapacidad;
            im.discapacidadAutonomico = ma->discapacidad;
            if (asistencia) {
                im.asistenciaEstatal = me.asistencia;
                im.asistenciaAutonomico = ma->asistencia;
            }
        } else if (d65) {
            im.discapacidadEstatal = me.discapacidadGrave;
            im.discapacidadAutonomico = ma->discapacidadGrave;
            im.asistenciaEstatal = me.asistencia;
            im.asistenciaAutonomico = ma->asistencia;
        }
        return im;
    }

    void incrementosEdad(ImportesPersona& im) {
        // Call only when e65 holds, since anyone under 75 gets the 65 amount. The two are
        // alternatives, not a sum: at 80 only the 75 amount is taken.
        im.edadEstatal = e75 ? me.edad75 : me.edad65;
        im.edadAutonomico = e75 ? ma->edad75 : ma->edad65;
    }

    // Whether the person is of the joint return: then the common part follows.
    // A registered partner is none of it (art. 82.1.2ª LIRPF).
    bool slotConjunto(int s, ImportesPersona& im) {
        if (persona == Persona::Conyuge && cx.parejaDeHecho()) return false;
        C(409, s) = NumeroComunidad(d.comunidad);
        // 5. Joint slot. No reduction for a parent who lives with the other
        // parent of a child of the unit (art. 84.2.4º LIRPF).
        C(62, s) = importes.reduccionConjunta.matrimonio;
        // The reduction is assigned, not added, so the second spouse's visit does not double it.
        // Later tests override earlier ones, and the registered partner case has the last word.
        if (!conyugeVivo && sinPareja) C(62, s) = importes.reduccionConjunta.monoparental;
        if (estadoCivil == EstadoCivil::ParejaDeHecho)
            C(62, s) = cx.ConviveConOtroProgenitor ? Moneda() : importes.reduccionConjunta.monoparental;
        if (persona != Persona::Conyuge || cx.conyugeEnLaConjunta()) {
            if (e65) {
                C(150, s) += 1;
                incrementosEdad(im);
                // The over-75 amount excludes severe disability: at age 80, 64 percent still earns
                // it and 65 percent does not.
                if (e75 && disc <= 64) {
                    C(1411, s) += autonomicos.mayor75;
                    C(2798, s) = 1;
                }
            }
            if (d65) {
                C(181, s) += 1;
                C(1140, s) += 1;
                C(1501, s) = 1;
            }
            if (d33) {
                contadoresDiscapacidad(s);
                C(427, s) += 1;
                C(127, s) += 1;
            }
            if (d33 && e65) {
                C(187, s) += 1;
                if (d65 && asistencia) C(1603, s) += 1;
            }
            if (cx.ConyugeNoContribuyente) C(1110, s) = 1;
        }
        return true;
    }

    // Whether the slot is the person's own: only then does the common part follow.
    bool slotIndividual(int s, ImportesPersona& im) {
        if (persona == Persona::Declarante && cx.ConyugeNoContribuyente)
            C(1110, s) = 1;
        // 6. Individual slot.
        const bool propio = e.PersonasDeclaracion[s] == persona;
        if (e65) {
            // In the person's own slot this 2 gives way to the 1 written below when disability
            // reaches 65 percent, so the order of the two assignments matters.
            if (persona == Persona::Declarante && !conyugeVivo && estadoCivil == EstadoCivil::Viudo)
                C(1501, s) = 2;
            incrementosEdad(im);
            if (propio) {
                C(150, s) += 1;
                if (e75 && disc <= 64) {
                    C(1411, s) += autonomicos.mayor75;
                    C(2798, s) = 1;
                }
            }
        }
        if (propio) {
            if (d65) {
                C(181, s) += 1;
                C(1140, s) += 1;
                C(1501, s) = 1;
            }
            if (d33 && e65) {
                C(187, s) += 1;
                if (d65 && asistencia) C(1603, s) += 1;
            }
            if (d33) {
                contadoresDiscapacidad(s);
                C(127, s) += 1;
                C(427, s) += 1;
                if (d.comunidad == Comunidad::Valencia) C(408, s) = psiquica ? 2 : 1;
            }
            C(409, s) = NumeroComunidad(d.comunidad);
            // Only the first character counts; empty or non-numeric text converts to 0 and skips
            // the wealth tax boxes.
            const int caracter = d.caracterPatrimonio.left(1).toInt();
            C(140, s) = caracter;
            if (caracter > 0) {
                C(655, s) = NumeroComunidad(d.comunidad);
                // Values 1 and 2 replace the community just written to box 409, while box 655
                // keeps the person's own unless state rules apply. Other values start box 655 at
                // 99, and an explicit "No" clears it and marks box 138.
                if (caracter == 1 || caracter == 2) {
                    C(409, s) = NumeroComunidad(caracter == 1 ? Comunidad::Ninguna : Comunidad::NoResidente);
                    if (d.normativaEstatal == kSi) C(655, s) = 99;
                } else {
                    C(655, s) = 99;
                    if (d.normativaEstatal == QLatin1String("No")) {
                        C(138, s) = 1;
                        C(655, s) = Moneda();
                    }
                }
            }
        }
        return propio;
    }

    // 8. Common part of the own slot and the joint slot.
    void parteComun(int s, ImportesPersona& im) {
        if (e.esConjunta(s)) C(182, s) += 1;
        // A spouse's amounts are emptied before anything is added, so without a couple they
        // contribute nothing to the minimum boxes.
        if (sinPareja) {
            C(708, s) = autonomicos.sinConyuge01;
            C(1576, s) = autonomicos.sinConyuge05;
            if (persona == Persona::Conyuge) im = ImportesPersona{};
        }
        // The personal minimum counts once; every spouse adds its increments.
        if (C(61, s) == 0) C(61, s) = im.personalEstatal;
        if (C(1722, s) == 0 || C(1722, s) < im.personalAutonomico) C(1722, s) = im.personalAutonomico;
        // With a personal minimum of 100 and age increments of 20 and 30, two spouses leave 150 in
        // box 61 of the joint slot, not 250.
        C(61, s) += im.edadEstatal;
        C(1722, s) += im.edadAutonomico;
        C(21, s) += im.discapacidadEstatal + im.asistenciaEstatal;
        C(1725, s) += im.discapacidadAutonomico + im.asistenciaAutonomico;

        const int casillaEdad = persona == Persona::Declarante ? 1529 : 744;
        // At 72 with 40 percent, box 2018 gets the over-70 amount and the person's age box the
        // ordinary disability one. Below 65 only severe disability counts, and it earns that same
        // ordinary amount: 50 years with 70 percent, for instance.
        if (edad >= 65) {
            if (edad >= 70) C(2018, s) += autonomicos.mayor70;
            if (d65) C(casillaEdad, s) += autonomicos.edadDiscapacidadGrave;
            else if (d33) C(casillaEdad, s) += autonomicos.edadDiscapacidad;
            C(2583, s) = 1;
        } else if (d65) {
            C(casillaEdad, s) += autonomicos.edadDiscapacidad;
            C(2583, s) = 1;
        }
        // The visit object is passed by reference, so the month count one family step leaves is
        // seen by the next step and the next slot.
        if (familia && cx.CategoriaFamiliaNumerosaCalculo > 0) familia->FamiliaNumerosa(e, s, d, edad, *visita);
        if (persona == Persona::Declarante && cx.ResidenteUEConyuge == kSi) C(1558, s) = 1;
        if (familia) familia->ConyugeDiscapacitado(e, s, d, edad, *visita);
    }

    EstadoCalculo& e;
    Modalidad& modalidad;
    DatosPersona d;  // its community the slot's ...
    const Comunidad comunidadPropia;  // ... of the person's own
    const bool tributacionConjunta;  // the taxpayer record chose joint taxation
    DeduccionesFamiliaPersona* familia;
    const FilasHogar& filas;
    // Members are initialised in declaration order, and each of these reads earlier ones: the
    // amounts come from the state, the minimums from the amounts, the flags from the record and
    // context. Moving one above its source would read it uninitialised.
    ContextoContribuyente& cx;
    const ImportesEjercicio& importes;
    const MinimosEjercicio& minimos;
    const ImportesPersonalesAutonomicos& autonomicos;
    const Persona persona;
    const int disc;
    const bool asistencia;
    const bool psiquica;
    const bool conyugeVivo;
    const EstadoCivil estadoCivil;
    const bool sinPareja;
    const MinimosPersona& me;
    // A pointer, unlike the state minimums, because it is redirected to the community of each slot
    // visited.
    const MinimosPersona* ma;
    const bool d33;
    const bool d65;
    int edad = 0;
    bool e65 = false;
    bool e75 = false;
    // Empty until the walk starts, so the family steps must not be reached from outside it.
    std::optional<VisitaFamilia> visita;
};

}  // namespace

void CalculoPContribuyentes(EstadoCalculo& e, Modalidad& modalidad, const DatosPersona& d,
                            bool tributacionConjunta, DeduccionesFamiliaPersona* familia,
                            const FilasHogar& filas) {
    // The object lives for this call alone; what passes from one person to the next stays in `e`
    // and in the caller's `modalidad`.
    SituacionPersona(e, modalidad, d, tributacionConjunta, familia, filas).calcular();
}

}  // namespace vex::calc

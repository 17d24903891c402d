#include "calc/regional/extremadura/Extremadura.h"

#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"

#include <algorithm>

namespace vex::calc::autonomicas {

namespace {

// Rent of the habitual dwelling: whether the slot's people qualify, the
// person's rent in the per-person totals, the boxes and the rental detail.
void alquilerExtremadura(FilaAutonomica2& f, const DeduccionesExtremadura& x, int edadConyuge) {
    const ContextoContribuyente& k = f.contribuyente();
    const EstadoCalculo& e = f.estado();
    const bool normal = f.positivo(QStringLiteral("GastosAlquilerNormalExtremadura"));
    const Moneda l = f.compartido(f.importe(normal ? QStringLiteral("GastosAlquilerNormalExtremadura")
                                                   : QStringLiteral("GastosAlquilerRuralExtremadura")));
    const int numerosa = k.CategoriaFamiliaNumerosaCalculo;
    const bool declarante = CumpleCondicionPersonal(e, Persona::Declarante, x.derechoAlquiler.general);
    const bool conyuge = CumpleCondicionPersonal(e, Persona::Conyuge, x.derechoAlquiler.general);
    TotalPersona& d = TotalesDe(f.estado(), Persona::Declarante);
    TotalPersona& c = TotalesDe(f.estado(), Persona::Conyuge);
    const TitularDeclaracion persona = f.persona();
    // In a couple's joint return one spouse under 36 is enough for the age
    // (art. 9 DLeg 1/2018), whoever holds the row.
    const bool jovenEnConjunta = persona.conjunta() && k.ConyugeVivo &&
                                 (k.EdadDeclarante < x.edadJovenAlquiler || edadConyuge < x.edadJovenAlquiler);
    bool elegible = false;
    if (persona == Persona::Declarante) {
        if (declarante) {
            d.AlquilerPersona = l;
            elegible = true;
        }
    } else if (persona == Persona::Conyuge) {
        if (conyuge) {
            elegible = true;
            if (k.ConyugeVivo) c.AlquilerPersona = l;
        }
    } else if (persona.conjunta()) {
        const Moneda mitad = Redondear2(l.d() / 2);
        f.RepartirSegunPerceptores({[&] {
                                        if (declarante) d.AlquilerPersona = l;
                                        elegible = declarante || jovenEnConjunta;
                                    },
                                    [&] {
                                        if (conyuge) c.AlquilerPersona = l;
                                        elegible = conyuge || jovenEnConjunta;
                                    },
                                    [&] {
                                        if (declarante) d.AlquilerPersona = mitad;
                                        if (conyuge) c.AlquilerPersona = mitad;
                                        elegible = declarante || conyuge || jovenEnConjunta;
                                    }});
    }
    if (!elegible && numerosa < 1) return;

    f.sumar(normal ? 440 : 442, l);
    f.poner(f.c(1610) == 0 ? 1610 : 1611, normal ? 2 : 1);
    if (f.c(679) == 0) f.poner(679, 2);
    const int marca = f.titulares().deUnConyuge() || !k.ConyugeVivo ? 1 : 2;
    f.poner(f.c(2552) == 0 ? 2552 : 2562, marca);
    f.RegistrarAlquiler(l);
}

// The fields of a row of Autonomicas10, in this order.
void filaExtremadura(FilaAutonomica2& f) {
    const DeduccionesExtremadura& x = f.importes().extremadura;
    const ContextoContribuyente& k = f.contribuyente();
    auto F = [&](const char* columna) { return f.importe(QString::fromLatin1(columna)); };
    const int a = f.EdadConyugeEfectiva();
    const TitularDeclaracion persona = f.persona();
    const bool conyugeVivo = k.ConyugeVivo;

    // 1. Dwelling of young people.
    const Moneda vivienda = f.compartido(F("ViviendaExtremadura"));
    double g = 0;
    if (persona.conjunta()) {
        const bool declaranteJoven = k.EdadDeclarante <= x.edadJoven;
        const bool conyugeJoven = a <= x.edadJoven;
        if (declaranteJoven && conyugeJoven) g = 1;
        else if (declaranteJoven != conyugeJoven) g = 0.5;
    } else if (persona == Persona::Declarante) {
        g = k.EdadDeclarante <= x.edadJoven ? 1 : 0;
    } else if (persona == Persona::Conyuge) {
        g = a <= x.edadJoven ? 1 : 0;
    }
    if (g != 0) {
        f.sumar(1119, Redondear2(vivienda * g));
        f.sumarCompartido(487, F("JovenesViviendaRuralExtremadura"));
    }

    // 2. Relatives with a disability, "prorrateará entre ellos" only between
    // those with the right (p. 311).
    f.sumar(1599, ParteDeAmbos(f, RequisitosDelOtro(f.estado(), f.slot(), x.derechoFamiliar))
                      .deLaFila(F("FamiliaresExtremadura")));

    // 3. Foster care by the days of the year: 250 from 183 days, 125 above
    // 90 (Manual práctico de Renta 2024, Parte 2, p. 309).
    const Moneda dias = F("DiasAcogimientoExtremadura");
    Moneda porMenor;
    if (!(dias < x.diasAcogimientoMedio)) porMenor = x.acogimientoCompleto;
    else if (dias > x.diasAcogimientoMinimo) porMenor = x.acogimientoMedio;
    f.sumar(1108, Redondear2(f.coeficiente() * porMenor.d() * F("AcogimientoExtremadura").d()));

    if (const Moneda hijos = F("HijosPartosMultipleExtremadura"); hijos > 0) {
        f.sumarCompartido(1826, hijos, x.importePartoMultiple.d());
        f.poner(2608, f.compartido(hijos));
        f.poner(2514, conyugeVivo ? 1 : 2);
    }
    if (F("CuidadoHjjosMenoresExtremadura") > 0) {
        // Each spouse's share of what was paid, "Que se tenga derecho a
        // aplicar el mínimo por descendientes ... por cada uno de los hijos"
        // (p. 312): nothing for a child who gives this spouse none.
        const int hijo = HijoDeLaFila(f, [&](const EstadoCalculo::DescendienteConMinimo& d) {
            return d.edad < x.edadCuidado;
        });
        const bool sinMinimo =
            ParteDeAmbos(f, RequisitosDelOtro(f.estado(), f.slot(), x.derechoCuidado), hijo).nada();
        const Moneda cuidado = sinMinimo ? Moneda() : f.compartido(F("CuidadoHjjosMenoresExtremadura"));
        f.sumar(1798, cuidado);
        f.sumar(2610, cuidado);
        if (conyugeVivo) f.sumar(2611, cuidado);
        AnotarPagoDeAmbos(f, 1798, ObjetoHijo(hijo), cuidado);
    }
    if (F("AdquisicionParticipacionesExtremadura") > 0) {
        const Moneda participaciones = f.compartido(F("AdquisicionParticipacionesExtremadura"));
        f.sumar(1829, participaciones);
        f.ParInversion(2295, participaciones);
    }
    if (F("GastosAlquilerNormalExtremadura") > 0 || F("GastosAlquilerRuralExtremadura") > 0)
        alquilerExtremadura(f, x, a);

    // 8. Rural dwelling and the mark of a small municipality or a widow.
    if (const Moneda rural = F("AdquisicionRuralExtremadura"); rural > 0) f.sumarCompartido(3191, rural);
    if (k.EstadoCivilDeclarante == EstadoCivil::Viudo) f.poner(3193, 2);
    if (f.si(QStringLiteral("ViveMuni3000HabiExtremadura"))) f.poner(3193, 1);

    // 9. Interest of the loan for a young person's dwelling.
    if (const Moneda intereses = F("InteresesVivHabiJovenesExtremadura"); intereses > 0) {
        if (persona.conjunta()) {
            auto entero = [&] { f.sumar(3195, intereses); };
            f.RepartirSegunPerceptores({entero, entero, [&] { f.sumar(3195, Moneda(intereses.d() / 2)); }});
        } else if (persona == Persona::Declarante || persona == Persona::Conyuge) {
            const bool declarante = persona == Persona::Declarante;
            const int propia = declarante ? k.EdadDeclarante : a;
            const int otra = declarante ? a : k.EdadDeclarante;
            if (propia <= x.edadJoven)
                f.sumar(3195, conyugeVivo && otra <= x.edadJoven ? f.compartido(intereses) : intereses);
        }
    }
}

// CalcularAutonomiaExtremadura.
class FinalExtremadura : EtapaComunidad {
public:
    explicit FinalExtremadura(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          x(l.importes().extremadura),
          k(l.contribuyente()),
          numerosa(k.CategoriaFamiliaNumerosaCalculo),
          ingresos(c(27) + c(246)),
          persona(l.persona()),
          conjunta(l.esConjunta()),
          d(l.totales(1)),
          cy(l.totales(2)) {}

    void calcular() {
        viviendaJovenes();
        empleadosRentaBaja();
        c(3192) = c(3193);
        cuidadoHijos();
        municipioPequeno();
        interesesJovenes();
        partidasFamilia();
        alquiler();
        exentoPatrimonio();
        participacionesYViviendaRural();
        mayorViviendaJovenORural();
    }

private:
    // 1-3. Dwelling of young people; the rural base replaces the other.
    void viviendaJovenes() {
        l.limitar(1119, x.baseMaximaVivienda);
        l.limitar(487, x.baseMaximaVivienda);
        c(2607) = c(1119);
        c(1119) = Redondear2(c(1119) * x.porcentajeVivienda);
        if (c(1119) > 0 && c(3193) == 1) c(3009) = 1;
        if (c(487) > 0) {
            c(2607) = c(487);
            c(1119) = Redondear2(c(487) * x.porcentajeViviendaRural);
            if (c(3193) == 1) c(3009) = 1;
            if (numerosa > 0 && c(3193) == 1) {
                c(3009) = Moneda();
                c(3008) = 1;
            }
        }
        const bool rural = c(3193) == 1 || c(487) > 0;
        if (!l.RentaPorDebajo(ingresos, rural ? x.rentaIndividualRural : x.rentaIndividual,
                              rural ? x.rentaConjuntaRural : x.rentaConjunta) &&
            !(numerosa > 0 && c(3193) == 1)) {
            c(1119) = Moneda();
            c(124) = Moneda();
        }
    }

    // 4. Employees of low income among the slot's members (the first is
    // the slot's own person).
    void empleadosRentaBaja() {
        const EstadoCalculo& e = l.estado();
        for (int m = 1; m <= 7 && !e.MiembrosDeclaracion(m, l.slot()).vacia(); ++m) {
            const Moneda trabajo = e.IngresosTrabajoMiembro(m, l.slot());
            if (trabajo > 0 && trabajo <= x.trabajoMaximoEmpleado &&
                e.OtrasRentasMiembro(m, l.slot()) <= x.otrasRentasMaximaEmpleado) {
                c(1116) += x.importeEmpleado;
                if (m == 1) empleadoTitular = true;
            }
        }
    }

    // 6. Child care, capped per family unit, while both parents work; a
    // large family of a small municipality has no income limit (art. 6
    // DLeg 1/2018).
    void cuidadoHijos() {
        PagadoSegunElReparto(l, 1798, RequisitosDelOtro(l.estado(), l.slot(), x.derechoCuidado), {2611});
        if (c(1798) > 0 || c(2610) > 0) c(2610) = c(1798);
        if (!CumplenAmbosProgenitores(l.estado(), l.slot(), x.derechoCuidado.general)) c(1798) = Moneda();
        if (l.RentaPorDebajo(ingresos, x.rentaIndividualRural, x.rentaConjuntaRural) ||
            (numerosa > 0 && c(3193) == 1)) {
            c(1798) = Redondear2(c(1798) * x.porcentajeCuidado);
            Moneda limite = x.maximaCuidado;
            if (persona == Persona::Declarante || persona == Persona::Conyuge) {
                limite = limiteCuidadoProgenitor();
            } else if (!conjunta) {
                limite = d.ImporteAutonomicoIndividual() + cy.ImporteAutonomicoIndividual();
                if (limite > x.maximaCuidado) limite = x.maximaCuidadoCompartida;
            }
            l.limitar(1798, limite);
        } else {
            for (int n : {1798, 3195}) c(n) = Moneda();
        }
    }

    // The unit's limit in a parent's own return: whole, unless the other
    // parent has the right too and the two amounts pass it; then prorated by
    // what each paid (what both spouses' rows paid less this one's part of
    // it, at the rate). A parent who files no return takes none of it.
    Moneda limiteCuidadoProgenitor() {
        const EstadoCalculo& e = l.estado();
        const ParteDeAmbos parte(l, RequisitosDelOtro(e, l.slot(), x.derechoCuidado));
        if (parte.nada()) return Moneda();
        if (parte.tomaElTodo() || SlotDelOtroConyuge(e, l.slot()) < 0) return x.maximaCuidado;
        Moneda pagado;
        for (const PagoDeAmbos& p : PagosDeAmbos(l, 1798, true)) pagado += p.importe + p.otro;
        const Moneda propio = c(1798);
        const Moneda suyo = Redondear2(std::max(pagado - c(2610), Moneda()) * x.porcentajeCuidado);
        const Moneda ambos = propio + suyo;
        if (!(ambos > x.maximaCuidado)) return x.maximaCuidado;
        return Redondear2(x.maximaCuidado * propio.d() / ambos.d());
    }

    // 7. A part of the quota in a small municipality, within its bases
    // whatever the family (art. 11 ter of the Extremaduran consolidated text
    // names no exception for large families).
    void municipioPequeno() {
        if (c(3192) == 1 && c(48) > 0 && l.RentaPorDebajo(ingresos, x.rentaIndividualRural, x.rentaConjuntaRural)) {
            if (!persona.conjunta()) {
                c(3192) = Redondear2(c(48) * x.porcentajeViviendaPequena);
            } else {
                Moneda t1, t2;
                auto primera = [&](TotalPersona& p) { return p.CopiaCasilla32() > 0 && c(32) > 0 && p.CopiaCasilla3193() == 1; };
                auto segunda = [&](TotalPersona& p) { return p.CopiaCasilla246() > 0 && c(246) > 0 && p.CopiaCasilla3193() == 1; };
                for (TotalPersona* p : {&d, &cy}) {
                    if (primera(*p)) t1 += p->CopiaCasilla32();
                    if (segunda(*p)) t2 += p->CopiaCasilla246();
                }
                Moneda cuota;
                for (TotalPersona* p : {&d, &cy}) {
                    if (primera(*p)) cuota += Redondear2(p->CopiaCasilla32() * c(706) / t1);
                    if (segunda(*p)) cuota += Redondear2(p->CopiaCasilla246() * c(36) / t2);
                }
                c(3192) = Redondear2(cuota * x.porcentajeViviendaPequena);
            }
        } else {
            c(3192) = Moneda();
        }
    }

    // 8. Interest of young people's dwelling.
    void interesesJovenes() {
        c(3194) = Redondear2(std::min(c(3195), x.baseMaximaInteresesJovenes) * x.porcentajeInteresesJovenes);
    }

    // 9. Family items. Only in a small municipality does a large family
    // lift the income limit (pp. 308 to 315, 327).
    void partidasFamilia() {
        const bool pequeno = c(3193) == 1;
        if (l.RentaPorDebajo(ingresos, pequeno ? x.rentaIndividualRural : x.rentaIndividual,
                             pequeno ? x.rentaConjuntaRural : x.rentaConjunta) ||
            (numerosa > 0 && pequeno)) {
            if (pequeno) c(3242) = 1;
            if (numerosa > 0 && pequeno) {
                c(3243) = 1;
                c(3242) = Moneda();
            }
            // A child of both with a disability counted whole for the only
            // parent with the right (p. 311).
            c(1109) = c(1599) > 0 ? c(1599) : c(1139);
            c(1599) = c(1109);
            c(1109) = Moneda(CuentaDeConvivientes(c(1109)) * x.importeFamiliar.d());
            if (c(1109) > 0) c(2591) = 1;
            partoMultipleDeMiembros();
            if (c(1467) == 0) c(1826) = Moneda();
            viudedad(pequeno);
        } else {
            for (int n : {1826, 124, 1799, 1119, 1599}) c(n) = Moneda();
        }
    }

    // Twins typed as family members only (Manual práctico de Renta 2024,
    // Parte 2, p. 307): 300 per child born, half to each parent apart.
    void partoMultipleDeMiembros() {
        const bool propia = conjunta || persona == Persona::Declarante || persona == Persona::Conyuge;
        if (!(c(1826) == 0 && k.PartoMultiple && c(1467) > 1 && propia)) return;
        const double parte = !conjunta && k.ConyugeVivo ? 0.5 : 1;
        c(1826) = Redondear2(x.importePartoMultiple * c(1467).d() * parte);
        c(2608) = Moneda(c(1467).d() * parte);
        c(2514) = k.ConyugeVivo ? 1 : 2;
    }

    // The widowed declarant (p. 315): 100, or 200 with a descendant who
    // gives the minimum and has no income, wherever he lives; the municipality
    // only moves the income limit. His own deduction for dependent work is
    // incompatible with it, not his children's in the joint return (p. 316).
    void viudedad(bool pequeno) {
        const bool suya = persona.conjunta() || persona == Persona::Declarante;
        if (!(k.EstadoCivilDeclarante == EstadoCivil::Viudo && suya)) {
            c(1799) = Moneda();
            return;
        }
        if (pequeno && numerosa == 0) c(3259) = 1;
        if (c(3193) == 2) c(3193) = Moneda();
        if (empleadoTitular) c(1116) -= x.importeEmpleado;
        if (c(1799) == 99999 && c(60) > 0) {
            c(1799) = x.viudedadConHijos;
            c(2604) = 1;
        } else {
            c(1799) = x.viudedad;
        }
    }

    // 10-11. Rent of the dwelling. Only the limit is prorated between the
    // tenants with the right (p. 321): a spouse whose partner pays none of
    // the rent or has no right to it keeps the whole limit.
    void alquiler() {
        if (l.RentaPorDebajo(ingresos, x.rentaIndividualRural, x.rentaConjuntaRural) || (numerosa > 0 && c(3193) == 1)) {
            Moneda u = x.alquilerConjunta;
            if (!conjunta) {
                u = x.alquilerIndividual;
                c(2552) = 2;
                if ((persona == Persona::Declarante || persona == Persona::Conyuge) && !otroArrendatarioConDerecho()) {
                    u = x.alquilerConjunta;
                    c(2552) = 1;
                }
            }
            // Each kind of rent within its own limit, both together within
            // the rural one, "1.500 euros conjuntamente" (p. 321).
            const Moneda rural = u == x.alquilerConjunta ? x.alquilerConjuntaSinNormal : x.alquilerIndividualSinNormal;
            auto deduccion = [&](Moneda alquiler, Moneda limite) {
                return Redondear2(std::min(alquiler, Moneda(limite * x.factorBaseAlquiler)) * x.porcentajeAlquiler);
            };
            c(1136) = std::min(deduccion(c(440), u) + deduccion(c(442), rural), rural);
            c(1428) = c(1414);
            c(440) = c(1136);
            if (c(440) > 0) c(3199) = c(3193);
        } else {
            c(440) = Moneda();
        }
        if (c(440) == 0) l.LimpiarCasillasAutonomicas();
    }

    // The other spouse pays a part of the rent (the row gave that spouse's
    // return its share) and has the right.
    bool otroArrendatarioConDerecho() {
        const EstadoCalculo& e = l.estado();
        return TotalesDelOtroConyuge(e, l.slot()).AlquilerPersona > 0 &&
               OtroConyugeTieneDerecho(e, l.slot(), RequisitosDelOtro(e, l.slot(), x.derechoAlquiler));
    }

    // 12. Wealth-tax exempt amount of an individual return.
    void exentoPatrimonio() {
        if (!conjunta && (persona == Persona::Declarante || persona == Persona::Conyuge)) {
            const int grado = persona == Persona::Declarante ? k.DiscapacidadDeclarante : k.DiscapacidadConyuge;
            c(221) = x.exentoPatrimonio;
            if (grado >= x.discapacidad) {
                c(1150) = grado;
                c(221) = grado < x.discapacidad50   ? x.exentoPatrimonio33
                         : grado < x.discapacidad65 ? x.exentoPatrimonio50
                                                    : x.exentoPatrimonio65;
            }
        }
    }

    void participacionesYViviendaRural() {
        if (c(124) > 0) {
            c(3197) = c(3193);
            if (numerosa > 0 && c(3193) > 0) {
                c(3198) = 1;
                c(3197) = Moneda();
            }
        }
        c(1829) = std::min(Redondear2(c(1829) * x.porcentajeParticipaciones), x.maximaParticipaciones);
        c(2300) = c(1829);
        c(3190) = Redondear2(std::min(c(3191), x.baseMaximaViviendaRural) * x.porcentajeAdquisicionRural);
    }

    // 16. The rural dwelling excludes both items of the young, their
    // dwelling and its loan's interest, which go together (Manual práctico
    // de Renta 2024, Parte 2, pp. 319, 333 and 335): the larger side stays.
    void mayorViviendaJovenORural() {
        const Moneda jovenes = c(1119) + c(3194);
        if (jovenes < c(3190)) {
            for (int n : {1119, 2607, 3194, 3195}) c(n) = Moneda();
        } else if (c(3190) < jovenes) {
            c(3190) = Moneda();
            c(3191) = Moneda();
        }
    }

    const DeduccionesExtremadura& x;
    const ContextoContribuyente& k;
    const int numerosa;
    const Moneda ingresos;
    const TitularDeclaracion persona;
    const bool conjunta;
    TotalPersona& d;
    TotalPersona& cy;
    // The slot's own person is an employee of low income (box 1116).
    bool empleadoTitular = false;
};

void finalExtremadura(LiquidacionAutonomica& l) { FinalExtremadura(l).calcular(); }

}  // namespace

BloquesComunidad Extremadura() {
    return BloquesComunidad(Comunidad::Extremadura).conFila2(&filaExtremadura).conPrevio(&finalExtremadura);
}

}  // namespace vex::calc::autonomicas

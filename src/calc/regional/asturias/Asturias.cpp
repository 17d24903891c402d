#include "calc/regional/asturias/Asturias.h"

#include "base/Textos.h"

#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"
#include "calc/regional/FamiliaMonoparental.h"
#include "calc/regional/FilaAsturias.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace vex::calc::autonomicas {

namespace {

// Each spouse's electric vehicles, in the list a class "R" row fills.
constexpr int kVehiculoPersona = 0;
// ... and emancipation expenses.
constexpr int kEmancipacionPersona = 1;
// ... and whether each started an activity in a council at risk.
constexpr int kInicioActividadPersona = 2;

// A rent row: by spouse in a couple's joint return, by holder code elsewhere;
// `clase` 2 plain rent, 1 rent in a rural area, into boxes 1610 / 1611.
// Spouses who live together have one habitual dwelling, whichever of the two
// rents it is: its payments are noted under box 439.
void alquilerAsturias(FilaAsturias& f, const char* columna, int casilla, int clase) {
    const Moneda v = f.compartido(f.importe(q(columna)));
    if (v <= 0) return;
    if (f.conjuntaDeMatrimonio()) f.RepartirPorTitular(f.importe(q(columna)), FilaAsturias::Clase::Alquiler);
    else f.ponerCodigoTitular();
    f.sumar(casilla, v);
    f.poner(f.c(1610) != 0 ? 1611 : 1610, clase);
    f.RegistrarAlquiler(v);
    AnotarPagoDeAmbos(f, 439, QString(), v);
}

// The fields of a row of Autonomicas03, in this order.
class EtapaFilaAsturias : EtapaFila<FilaAsturias> {
public:
    explicit EtapaFilaAsturias(FilaAsturias& fila)
        : EtapaFila(fila),
          a(f.importes().asturias),
          k(f.estado().Contexto),
          share(f.coeficiente()),
          conyugeVivo(k.ConyugeVivo) {}

    void calcular() {
        acogimientoMayores();
        f.sumarCompartido(436, f.importe(q("ViviendaContribuyenteAsturias")));
        viviendaProtegida();
        alquilerAsturias(f, "AlquilerViviendaAsturias", 439, 2);
        alquilerAsturias(f, "AlquilerViviendaRuralAsturias", 425, 1);
        adopcionInternacional();
        partoMultiple();
        acogimientoMenores();
        gestionForestal();
        if (f.si(q("AplicaMonoParenAsturias"))) f.poner(1445, 1);
        hijosRurales();
        inicioActividad();
        transporte();
        viviendaRuralDespoblada();
        vehiculoElectrico();
        emancipacion();
        gastosVitales();
        arrendamientoViviendas();
        categoriaFamiliaNumerosa();
    }

private:
    // The row's share of a family member's deduction: a row of both spouses
    // is whole in the own return of the one who is a taxpayer.
    double parteFamiliar() const { return ParteDeAmbos(f, a.derechoFamiliar).deLaFila(); }
    void sumarFamiliar(int casilla, Moneda importe, Moneda porUnidad) {
        f.sumar(casilla, ParteDeAmbos(f, a.derechoFamiliar).deLaFila(importe, porUnidad.d()));
    }

    // Persons over 65 fostered without pay.
    void acogimientoMayores() {
        if (!f.positivo(q("AcogimientoAsturias"))) return;
        f.poner(1973, 1);
        f.poner(1972, Moneda(parteFamiliar()));
        sumarFamiliar(435, f.importe(q("AcogimientoAsturias")), a.acogimientoMayor);
    }

    // Protected dwelling: box 1865 counts those entitled to the 5000, which
    // are prorated between two holders of the same dwelling (Manual práctico
    // de Renta 2024, Parte 2, pp. 85-86); a single holder, married or not,
    // keeps them whole.
    void viviendaProtegida() {
        if (!f.positivo(q("ViviendaProtegidaAsturias")) && !f.positivo(q("ViviendaProtegidaPendienteAsturias")))
            return;
        f.poner(1865, conyugeVivo && !f.deUnTitular() ? 2 : 1);
        f.sumarCompartido(2912, f.importe(q("ViviendaProtegidaAsturias")));
        const Moneda tope(a.maximaViviendaProtegida * f.c(1865));
        if (f.c(2912) > tope) f.poner(2912, tope);
        f.sumarCompartido(3086, f.importe(q("ViviendaProtegidaPendienteAsturias")));
    }

    void adopcionInternacional() {
        if (!f.positivo(q("AdopcionInternacionalAsturias"))) return;
        f.poner(2484, 1);
        f.poner(2483, Moneda(parteFamiliar()));
        sumarFamiliar(1703, f.importe(q("AdopcionInternacionalAsturias")), a.adopcionInternacional);
    }

    void partoMultiple() {
        if (!f.positivo(q("NumeroHijosPartoMultipleAsturias"))) return;
        const Moneda hijos = f.importe(q("NumeroHijosPartoMultipleAsturias"));
        f.poner(2485, hijos);
        f.poner(2486, share == 0.5 ? 2 : 1);
        f.sumarCompartido(1704, hijos, a.partoMultiple.d());
    }

    // Family fostering of a minor, by the days lived together.
    void acogimientoMenores() {
        const Moneda dias = f.importe(q("DiasAcogimientoAsturias"));
        if (!(dias > a.diasAcogimientoMenor)) return;
        if (conyugeVivo) f.sumar(2492, 1);
        const bool pleno = dias > a.diasAcogimientoMenorPleno;
        f.sumar(pleno ? 2491 : 2490, Moneda(parteFamiliar()));
        sumarFamiliar(1734, pleno ? a.acogimientoMenor : a.acogimientoMenorReducido, Moneda(1));
    }

    void gestionForestal() {
        if (!f.positivo(q("GestionForestalAsturias"))) return;
        f.poner(2494, 1);
        f.sumarCompartido(1337, f.importe(q("GestionForestalAsturias")));
        // Whose the forest is, for the joint return's limit per taxpayer.
        if (f.conjuntaDeMatrimonio()) f.RepartirPorClase(QLatin1Char('Q'), f.importe(q("GestionForestalAsturias")));
    }

    void hijosRurales() {
        if (!f.positivo(q("NumeroHijosRuralesAsturias"))) return;
        const Moneda hijos = f.importe(q("NumeroHijosRuralesAsturias"));
        f.poner(2506, hijos);
        f.poner(2507, parteFamiliar() == 0.5 ? 1 : 2);
        sumarFamiliar(773, hijos, a.hijoRural);
    }

    // Self-employed in a council at risk: 1000 a taxpayer, "en los supuestos
    // de declaración conjunta el importe de la deducción se multiplicará por
    // el número de miembros de la unidad con derecho" (Manual práctico de
    // Renta 2024, Parte 2, p. 100): each holder of a row counts once in the
    // joint return of a couple, each spouse once however many rows name him
    // (p. 99: "1.000 euros por contribuyente"), a row of both naming both.
    void inicioActividad() {
        if (!f.si(q("InicioActividadAsturias"))) return;
        if (!f.conjuntaDeMatrimonio()) {
            f.poner(771, a.inicioActividad);
            return;
        }
        f.RepartirPorClase(QLatin1Char('R'), Moneda(1), {}, kInicioActividadPersona);
        int conDerecho = 0;
        for (int registro : {1, 2})
            if (f.estado().TotalesPersona[registro].ListaAutonomica2[kInicioActividadPersona] > 0) ++conDerecho;
        f.poner(771, Moneda(a.inicioActividad * conDerecho));
    }

    // Public transport: 100 a taxpayer, the joint return's "multiplicado por
    // el número de miembros con derecho" (Manual práctico de Renta 2024,
    // Parte 2, p. 100); the final stage keeps each spouse's own.
    void transporte() {
        if (!f.positivo(q("GastosTransporteAsturias"))) return;
        f.sumar(778, f.importe(q("GastosTransporteAsturias")));
        const Moneda tope(a.maximaTransporte * (f.conjuntaDeMatrimonio() ? 2 : 1));
        if (f.c(778) > tope) f.poner(778, tope);
    }

    void viviendaRuralDespoblada() {
        if (!f.positivo(q("ViviendaRuralDespoblaAsturias"))) return;
        const Moneda valor = f.importe(q("ViviendaRuralDespoblaAsturias"));
        // Two holders of one dwelling share its base of 10000 (Manual
        // práctico de Renta 2024, Parte 2, p. 110): code 2.
        if (f.conjuntaDeMatrimonio()) f.RepartirPorTitular(valor, FilaAsturias::Clase::Despoblado);
        else f.poner(2906, conyugeVivo && !f.deUnTitular() ? 2 : 1);
        const TitularDeclaracion p = f.persona();
        // A return without a living spouse has no spouse's age (0) to count.
        const bool declaranteJoven = k.EdadDeclarante < a.edadJoven;
        const bool conyugeJoven = conyugeVivo && k.EdadConyuge < a.edadJoven;
        int jovenes = 0;
        if (p.conjunta()) jovenes = (declaranteJoven ? 1 : 0) + (conyugeJoven ? 1 : 0);
        else if (p == Persona::Declarante) jovenes = declaranteJoven ? 1 : 0;
        else if (p == Persona::Conyuge) jovenes = conyugeJoven ? 1 : 0;
        if (f.modalidad() == Modalidad::Conjunta && jovenes == 1 && share == 1)
            f.sumar(2905, Redondear2(valor * 0.5));
        else f.sumarCompartido(2905, valor);
        f.poner(3447, 1);
        f.poner(2915, a.porcentajeDespoblado);
        if (k.CategoriaFamiliaNumerosaCalculo > 0) {
            f.poner(2915, a.porcentajeDespobladoJoven);
            f.poner(3448, 1);
        }
        if (jovenes != 0) f.poner(2915, a.porcentajeDespobladoJoven);
    }

    // Electric vehicle: a base of at most 50000 a vehicle, prorated among
    // its buyers, one vehicle a taxpayer (Manual práctico de Renta 2024,
    // Parte 2, pp. 111-112). Whose the vehicle is, for a couple's joint
    // return, which takes each spouse's own base.
    void vehiculoElectrico() {
        if (!f.positivo(q("ImporteVehiculoElecAsturias"))) return;
        f.ponerContador(2911);
        f.sumarCompartido(3092, f.importe(q("ImporteVehiculoElecAsturias")));
        f.poner(3093, f.deUnTitular() || !conyugeVivo ? 1 : 2);
        Moneda limite = a.maximaVehiculo;
        if (!f.esConjunta()) limite = Moneda(limite / f.c(3093));
        if (f.c(3092) > limite) f.poner(3092, limite);
        if (f.conjuntaDeMatrimonio())
            f.RepartirPorClase(QLatin1Char('R'), std::min(f.importe(q("ImporteVehiculoElecAsturias")), a.maximaVehiculo),
                               {}, kVehiculoPersona);
    }

    // Emancipation expenses; whose they are, for a couple's joint return.
    void emancipacion() {
        const Moneda gastos = f.importe(q("GastosEmancipacionAsturias"));
        f.sumarCompartido(3351, gastos);
        if (gastos > 0 && f.conjuntaDeMatrimonio()) f.RepartirPorClase(QLatin1Char('R'), gastos, {}, kEmancipacionPersona);
    }

    // Living expenses of the young, in the box of the age bracket of the
    // row's person. The rows of a bracket add up to its limit, "para cada uno
    // de ellos y no por declaración" in a joint return (Manual práctico de
    // Renta 2024, Parte 2, p. 117): a couple's joint return holds it once for
    // each spouse in the bracket, and its final stage keeps what each
    // spouse's own return took.
    void gastosVitales() {
        if (!f.positivo(q("GastosVitalesAsturias"))) return;
        const Moneda gastos = f.importe(q("GastosVitalesAsturias"));
        const int edad = f.primerPerceptor() == Persona::Conyuge ? k.EdadConyuge : k.EdadDeclarante;
        struct Tramo {
            int edadHasta;
            int casilla;
            Moneda limite;
        };
        const Tramo tramos[] = {{a.edadGastos1, 3449, a.gastosVitales1},
                                {a.edadGastos2, 3450, a.gastosVitales2},
                                {a.edadGastos3, 3451, a.gastosVitales3}};
        int desde = 0;
        for (const Tramo& t : tramos) {
            const auto enTramo = [desde, &t](int e) { return e > desde && e <= t.edadHasta; };
            desde = t.edadHasta;
            if (!enTramo(edad)) continue;
            const int personas = f.conjuntaDeMatrimonio() && enTramo(k.EdadDeclarante) && enTramo(k.EdadConyuge) ? 2 : 1;
            f.sumar(t.casilla, gastos);
            const Moneda tope(t.limite * personas);
            if (f.c(t.casilla) > tope) f.poner(t.casilla, tope);
            return;
        }
    }

    void arrendamientoViviendas() {
        if (!f.positivo(q("GastosArrViviendasAsturias"))) return;
        Moneda tope = k.EstadoCivilDeclarante == EstadoCivil::Casado && !f.deUnTitular() ? a.arrendamientoViviendasConjunto
                                                                                       : a.arrendamientoViviendas;
        if (f.estado().ClasesDeclaracion[f.slot()] == ClaseDeclaracion::Individual) tope = a.arrendamientoViviendas;
        const Moneda d = f.compartido(f.importe(q("GastosArrViviendasAsturias")));
        f.sumar(3455, d);
        f.sumar(3456, d < tope ? d : tope);
        // "un límite de deducción global, independiente del número de
        // inmuebles arrendados" (Manual práctico de Renta 2024, Parte 2,
        // p. 115): the return's rows together, 500 a spouse.
        const Moneda global = f.esConjunta() && conyugeVivo ? a.arrendamientoViviendasConjunto : a.arrendamientoViviendas;
        if (f.c(3456) > global) f.poner(3456, global);
    }

    // The row's large-family category holds for the rest of the pass.
    void categoriaFamiliaNumerosa() {
        const QString categoria = SinBlancosIniciales(f.texto(q("CategoriaFamiliaNumerosaAsturias")));
        if (categoria.size() > 1) {
            if (categoria.startsWith(QLatin1Char('G'))) k.CategoriaFamiliaNumerosaCalculo = 1;
            else if (categoria.startsWith(QLatin1Char('E'))) k.CategoriaFamiliaNumerosaCalculo = 2;
        }
    }

    const DeduccionesAsturias& a;
    ContextoContribuyente& k;
    const double share;
    const bool conyugeVivo;
};

void filaAsturias(FilaAsturias& f) { EtapaFilaAsturias(f).calcular(); }

// The final stage of Asturias (community 03), after the clearing.
class FinalAsturias : EtapaComunidad {
public:
    explicit FinalAsturias(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          a(l.importes().asturias),
          k(l.contribuyente()),
          conyugeVivo(k.ConyugeVivo),
          porPersona(l.modalidad() == Modalidad::Conjunta && l.esConjunta()),
          persona(l.persona()),
          grado(k.CategoriaFamiliaNumerosaCalculo),
          base1(l.totales(1).BaseDeduccionPersona(l.comunidad())),
          base2(l.totales(2).BaseDeduccionPersona(l.comunidad())),
          alquiler1(l.totales(1).AlquilerPersona),
          alquiler2(l.totales(2).AlquilerPersona) {}

    void calcular() {
        // The fostering of persons over 65 has limits of its own (Manual
        // práctico de Renta 2024, Parte 2, p. 83).
        if (!pasa(c(190), a.rentaAcogimientoMayor)) cero({435, 1972, 1973});
        porContribuyenteEnConjunta();
        alquiler();
        if (!pasa(c(190), c(2913) == 1 ? a.renta651Ampliada : a.renta651)) c(651) = Moneda();
        emancipacion();
        viviendaDiscapacidad();
        familiaNumerosa();
        familiaMonoparental();
        forestal();
        despoblacion();
        vehiculo();
        viviendaProtegida();
        if (c(185) + c(186) < a.rentaGastosVitales) c(3452) = c(3449) + c(3450) + c(3451);
    }

private:
    bool pasa(Moneda x, const DeduccionesAsturias::Limites& lim) const {
        return l.RentaPorDebajo(x, lim.individual, lim.conjunta);
    }
    // Each spouse's base capped at `tope`, or at `topeCompartido` when both
    // have one; the code box says which.
    void topePorPersona(Moneda& b1, Moneda& b2, int codigo, Moneda tope, Moneda topeCompartido) {
        c(codigo) = 1;
        if (b1 > 0 && b2 > 0) {
            tope = topeCompartido;
            c(codigo) = 2;
        }
        if (b1 > tope) b1 = tope;
        if (b2 > tope) b2 = tope;
    }

    // A single parent "en los términos previstos en el artículo 12" (its
    // definition, `definicion`), and the row's mark.
    bool monoparental(const DefinicionMonoparental& definicion) {
        return c(1445) == 1 && FamiliaMonoparental(l.estado(), l.slot(), definicion);
    }
    bool monoparental() { return monoparental(a.monoparentalOtras); }
    // The rent of "jóvenes de hasta 35 años, familias numerosas, familias
    // monoparentales" takes 30 % (Manual práctico de Renta 2024, Parte 2,
    // p. 86); a victim of gender violence has no field of her own.
    bool alquilerIncrementado(Persona p) {
        if (grado > 0) return true;
        if (p == Persona::Conyuge) return conyugeVivo && k.EdadConyuge <= a.edadAlquilerIncrementado;
        return k.EdadDeclarante <= a.edadAlquilerIncrementado || monoparental();
    }
    double porcentajeAlquiler(Persona p) {
        return alquilerIncrementado(p) ? a.porcentajeAlquilerIncrementado : a.porcentajeAlquiler;
    }

    // The plain rent excludes the rural rent: both are the rent of the
    // habitual dwelling.
    void alquiler() {
        if (c(439) > 0) c(425) = Moneda();

        if (pasa(l.ImporteTrabajo, a.renta)) {
            auto deducir = [&](int casilla, double declarante, double conyuge, bool porPersona) {
                c(1428) = c(casilla);
                if (porPersona) {
                    topePorPersona(alquiler1, alquiler2, 3084, a.baseMaximaAlquiler, a.baseMaximaAlquilerCompartido);
                    c(casilla) = Redondear2(alquiler1 * declarante) + Redondear2(alquiler2 * conyuge);
                } else {
                    l.limitar(casilla, viviendaCompartida() ? a.baseMaximaAlquilerCompartido : a.baseMaximaAlquiler);
                    c(casilla) = Redondear2(c(casilla) * (persona == Persona::Conyuge ? conyuge : declarante));
                }
                c(1136) = c(casilla);
            };
            if (c(439) > 0) {
                double declarante = porcentajeAlquiler(Persona::Declarante);
                const double conyuge = porcentajeAlquiler(Persona::Conyuge);
                // The joint return taken as one: the household's rate.
                if (persona.conjunta() && !(conyugeVivo && porPersona)) declarante = std::max(declarante, conyuge);
                deducir(439, declarante, conyuge, conyugeVivo && porPersona);
            }
            if (c(425) > 0)
                deducir(425, a.porcentajeAlquilerRural, a.porcentajeAlquilerRural, conyugeVivo && porPersona);
            c(439) += c(425);
        } else {
            cero({439, 425, 2905, 2906, 2907, 2915, 773, 771, 778});
        }
        if (c(439) == 0 && c(425) == 0) l.LimpiarCasillasAutonomicas();
    }

    // The maximum of a return other than a couple's joint one is shared when
    // the other spouse, who has the right, pays the dwelling's rent too, on a
    // row of both (box 3084 = 2) or on rows of hers: "Cuando dos o más
    // contribuyentes tengan derecho a la aplicación de esta deducción
    // respecto de los mismos bienes para un mismo período impositivo, el
    // importe máximo de la deducción se prorrateará entre ellos por partes
    // iguales, aplicándose el beneficio fiscal únicamente en la declaración
    // de aquellos que cumplan las condiciones" (art. 7 DLeg 2/2014).
    bool viviendaCompartida() {
        const bool otroPaga = c(3084) == 2 || PagadoPorElOtro(l, 439) > 0;
        return otroPaga && !ParteDeAmbos(l, a.derechoAlquiler).tomaElTodo();
    }

    // A couple's joint return takes, of an amount limited per taxpayer, what
    // each spouse's own return took (the box of those returns, filled by the
    // rows before any return is liquidated): public transport, 100 each, and
    // the living expenses of the young by age bracket.
    void porContribuyenteEnConjunta() {
        if (!(persona.conjunta() && conyugeVivo)) return;
        const EstadoCalculo& e = l.estado();
        for (int casilla : {778, 3449, 3450, 3451}) {
            Moneda propios;
            int declaraciones = 0;
            for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s)
                if (e.PersonasDeclaracion[s] == Persona::Declarante || e.PersonasDeclaracion[s] == Persona::Conyuge) {
                    propios += e.Casillas(casilla, s);
                    ++declaraciones;
                }
            if (declaraciones == 2 && propios < c(casilla)) c(casilla) = propios;
        }
    }

    // Emancipation: "El importe máximo de la deducción será de 1.000 euros
    // por contribuyente", who "debe tener menos de 36 años" or turn 36 in the
    // year (Manual práctico de Renta 2024, Parte 2, pp. 113-114): a couple's
    // joint return takes each spouse's own expenses against 1000 and his own
    // age.
    void emancipacion() {
        if (persona.conjunta() && conyugeVivo)
            c(3352) = emancipacionDe(l.totales(1).ListaAutonomica2[kEmancipacionPersona], k.EdadDeclarante) +
                      emancipacionDe(l.totales(2).ListaAutonomica2[kEmancipacionPersona], k.EdadConyuge);
        else
            c(3352) = emancipacionDe(c(3351), persona == Persona::Conyuge ? k.EdadConyuge : k.EdadDeclarante);

        // The descendants' amount (box 3091) took each child's share among
        // those who live with him in the family stage.
        if (!pasa(c(190), a.renta)) cero({3091, 3352});
    }

    Moneda emancipacionDe(Moneda gastos, int edad) const {
        return edad > a.edadEmancipacion ? Moneda() : std::min(gastos, a.maximaEmancipacion);
    }

    // Dwelling acquired or adapted when the taxpayer, the spouse, an
    // ascendant or a descendant has a disability of 65 or more (Manual
    // práctico de Renta 2024, Parte 2, pp. 83-84); when the disabled spouse
    // applies it, the other does not (p. 84: "si el contribuyente con
    // discapacidad aplica la deducción, los familiares no podrán aplicarla"),
    // so the spouse gives the right only to a return whose other half holds
    // none of the investment, and only with no more annual income than a
    // relative may have. Box 1139 counts the slot's members of 65 or more
    // within that income.
    bool sinInversion(Persona otro) {
        const EstadoCalculo& e = l.estado();
        for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s)
            if (e.PersonasDeclaracion[s] == otro && e.Casillas(436, s) > 0) return false;
        return true;
    }
    // The spouse as the relative who gives the right: "no tengan rentas
    // anuales, incluidas las exentas, superiores a 35.000 euros" (art. 4
    // DLeg 2/2014): the general and savings taxable bases of the spouse's
    // own return (as the pass before left them) and the exempt income of
    // the spouse's work.
    bool parienteConRentasDentro(Persona otro) const {
        const EstadoCalculo& e = l.estado();
        Moneda rentas = TotalesDe(e, otro).Casilla190;
        if (const int s = slotIndividualDe(e, otro); s >= 0)
            for (int m = 1; m <= 7 && !e.MiembrosDeclaracion(m, s).vacia(); ++m)
                if (e.MiembrosDeclaracion(m, s) == otro) rentas += e.RentasExentasMiembro(m, s);
        return !(rentas > e.Constantes.importes->familia.asturias.rentasFamiliarDiscapacidad);
    }
    bool conyugeDaDerecho(Persona otro) { return sinInversion(otro) && parienteConRentasDentro(otro); }
    void viviendaDiscapacidad() {
        const bool declarante = k.DiscapacidadDeclarante > a.discapacidadVivienda;
        const bool conyuge = conyugeVivo && k.DiscapacidadConyuge > a.discapacidadVivienda;
        const bool miembro = c(1139) > 0;
        const bool conDerecho =
            miembro || (persona.conjunta() && (declarante || conyuge)) ||
            (persona == Persona::Declarante && (declarante || (conyuge && conyugeDaDerecho(Persona::Conyuge)))) ||
            (persona == Persona::Conyuge && (conyuge || (declarante && conyugeDaDerecho(Persona::Declarante))));
        if (conDerecho) {
            if (persona.conjunta() && conyugeVivo && declarante != conyuge && !miembro) c(436) = Moneda(c(436) / 2);
            l.limitar(436, a.baseMaximaViviendaDiscapacidad);
            c(2124) = c(436);
            c(436) = Redondear2(c(436) * a.porcentajeViviendaDiscapacidad);
        } else {
            c(436) = Moneda();
        }
    }

    // Large family; a family of one or two parents with two children counts
    // as one of general category where its base is within 35000 (45000
    // jointly) (Manual práctico de Renta 2024, Parte 2, p. 89).
    void familiaNumerosa() {
        const bool equiparada = grado == 0 && c(184) == 2 && pasa(c(190), a.renta);
        if ((grado > 0 || equiparada) && c(184) > 0) {
            Moneda importe;
            if (grado == 1 || equiparada) {
                importe = a.familiaNumerosaGeneral;
                c(2487) = 1;
            } else if (grado == 2) {
                importe = a.familiaNumerosaEspecial;
                c(2488) = 1;
            }
            c(2489) = 1;
            // The family stage marks a title shared with a parent under a
            // code of his own (box 2056), in any return but a spouse's own.
            const double compartida = c(2056) == a.minimoFamiliaNumerosaCompartida ? 0.5 : 1.0;
            const double parte = l.esConjunta() ? compartida : ParteDeAmbos(l, a.derechoFamiliar).deLaPareja(compartida);
            if (parte < 1) {
                importe = Moneda(importe * parte);
                c(2489) = 2;
            }
            c(1705) += importe;
        }
    }

    // Single parent: a family of art. 12, not in shared custody nor of
    // fewer than 183 days after a widowhood (DeduccionesAsturias::
    // familiaMonoparental), nor above 45000 of bases and exempt maintenance.
    void familiaMonoparental() {
        if (monoparental(a.familiaMonoparental) && c(185) + c(186) + c(41) < a.rentaMonoparental)
            c(1706) = a.monoparental;
        else
            c(1706) = Moneda();
    }

    // Sustainable forest management: 30 % "y el importe máximo será de 1.000
    // euros por contribuyente" (Manual práctico de Renta 2024, Parte 2,
    // p. 92): in a couple's joint return each spouse's own investment against
    // a limit of his own, a row of both half each.
    void forestal() {
        c(2493) = c(1337);
        if (persona.conjunta() && conyugeVivo)
            c(1337) = forestalDe(l.totales(1).ImporteAutonomico2) + forestalDe(l.totales(2).ImporteAutonomico2);
        else
            c(1337) = forestalDe(c(1337));
    }
    Moneda forestalDe(Moneda invertido) const {
        return std::min(Redondear2(invertido * a.porcentajeForestal), a.maximaForestal);
    }

    // Electric vehicle, 15 %: "50.000 euros por vehículo, con independencia
    // de que se opte por la tributación individual o conjunta", and "cada
    // contribuyente tendrá derecho a aplicar la deducción por un solo
    // vehículo" (Manual práctico de Renta 2024, Parte 2, pp. 111-112): a
    // couple's joint return takes each spouse's own base up to 50000.
    void vehiculo() {
        if (c(3092) > 0 && persona.conjunta() && conyugeVivo) {
            auto base = [&](int registro) {
                return std::min(l.totales(registro).ListaAutonomica2[kVehiculoPersona], a.maximaVehiculo);
            };
            c(3092) = base(1) + base(2);
        }
        if (c(3092) > 0) c(3090) = Redondear2(c(3092) * a.porcentajeVehiculo);
    }

    // The dwelling in a council at risk of depopulation: by spouse in a
    // couple's joint return (each spouse's own base and rate), else the
    // slot's base; a single parent's joint return has no spouse's part.
    void despoblacion() {
        if (pasa(c(185) + c(186), a.renta) && c(2905) > 0) {
            if (conyugeVivo && porPersona) {
                topePorPersona(base1, base2, 2906, a.baseMaximaDespoblado, a.baseMaximaDespobladoCompartido);
                c(2908) = Redondear2(base1 * l.totales(1).PorcentajePersona) +
                          Redondear2(base2 * l.totales(2).PorcentajePersona);
            } else {
                l.limitar(2905, !l.esConjunta() && c(2906) == 2 ? a.baseMaximaDespobladoCompartido
                                                                 : a.baseMaximaDespoblado);
                // Single-parent families take 10 % too (Parte 2, p. 108).
                if (monoparental()) c(2915) = a.porcentajeDespobladoJoven;
                c(2908) = Redondear2(c(2905) * c(2915));
            }
            if (grado > 0 || !conyugeVivo) c(2907) = 1;
        } else {
            c(2908) = Moneda();
        }
    }

    // Protected dwelling, within what the other deductions leave of the
    // regional gross quota: the amounts pending from earlier years first.
    void viviendaProtegida() {
        if (c(2912) > 0 || c(3086) > 0) {
            Moneda aplicado;
            for (int n : {435, 436, 439, 1703, 1704, 1705, 1706, 1734, 1337, 651, 417, 773, 3090, 3091, 771, 778, 2908, 3456})
                aplicado += c(n);
            Moneda otras;
            for (int n : {1183, 1192, 1195, 1113, 76, 74, 502}) otras += c(n);
            Moneda resto = c(48) - aplicado - otras;
            if (resto < 0) resto = Moneda();
            Moneda tope = a.maximaViviendaProtegida;
            if (c(1865) == 2 && !l.esConjunta()) tope = a.maximaViviendaProtegidaIndividual;
            if (c(3086) + c(2912) > tope && tope < c(2912)) c(2912) = tope;
            if (resto < c(3086)) {
                c(438) = resto;
                c(3089) = c(3086) - resto;
                resto = Moneda();
                if (!l.esConjunta()) c(3086) = Moneda();
            } else {
                c(438) = c(3086);
                resto -= c(3086);
            }
            if (resto < c(2912)) {
                c(2914) = c(2912) - resto;
                c(438) += resto;
            } else {
                c(438) += c(2912);
            }
        }
    }

    const DeduccionesAsturias& a;
    const ContextoContribuyente& k;
    const bool conyugeVivo;
    // Joint taxation takes the rent and the depopulated-area dwelling person
    // by person in the joint return; the individual returns worked out beside
    // it for comparison take them as under individual taxation (each holder's
    // own share of the household's amount, capped as its holder code says).
    const bool porPersona;
    const TitularDeclaracion persona;
    const int grado;
    // Each spouse's part of the depopulated-area dwelling and of the rent.
    Moneda& base1;
    Moneda& base2;
    Moneda& alquiler1;
    Moneda& alquiler2;
};

void finalAsturias(LiquidacionAutonomica& l) { FinalAsturias(l).calcular(); }

}  // namespace

BloquesComunidad Asturias() {
    return BloquesComunidad(Comunidad::Asturias).conFilaEnMarco<FilaAsturias>(&filaAsturias).conFinal(&finalAsturias);
}

}  // namespace vex::calc::autonomicas

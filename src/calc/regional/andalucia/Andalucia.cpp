#include "calc/regional/andalucia/Andalucia.h"

#include "calc/regional/DerechoCompartido.h"

namespace vex::calc::autonomicas {

namespace {

// The fields of a row of Autonomicas01, in this order.
void filaAndalucia(FilaAutonomica& f) {
    const DeduccionesAndalucia& a = f.importes().andalucia;
    const ContextoContribuyente& k = f.contribuyente();

    f.sumar(428, ParteDeAmbos(f, a.derechoNacimiento)
                     .deLaFila(f.importe(QStringLiteral("NumeroHijosAyudaAndalucia")), a.importeHijo.d()));

    if (f.positivo(QStringLiteral("ViviendaAndalucia"))) {
        f.sumarCompartido(430, f.importe(QStringLiteral("ViviendaAndalucia")));
        // A dwelling that names neither spouse as first holder, in a household
        // with a living spouse.
        const PersonaFila titular = f.primerPerceptor();
        const bool deUnConyuge = titular == Persona::Declarante || titular == Persona::Conyuge;
        f.poner(3129, deUnConyuge || !k.ConyugeVivo ? 0 : 1);
    }

    if (f.positivo(QStringLiteral("AlquilerAndalucia"))) {
        const Moneda alquiler = f.compartido(f.importe(QStringLiteral("AlquilerAndalucia")));
        const double factor = f.FactorEdadAlquiler(a.edadJovenAlquiler, a.edadMayorAlquiler);
        if (factor == 0) {
            f.RegistrarArrendador(alquiler);
        } else {
            f.sumar(431, alquiler);
            f.RegistrarAlquiler(alquiler);
        }
    }

    if (f.si(QStringLiteral("ViviendaProtegidaAndalucia"))) f.poner(1232, 1);

    if (f.positivo(QStringLiteral("AdqAccionesAndalucia"))) {
        const Moneda acciones = f.compartido(f.importe(QStringLiteral("AdqAccionesAndalucia")));
        f.sumar(433, acciones);
        f.ParInversion(2295, acciones);
    }

    if (f.positivo(QStringLiteral("AdopcionInternacionalAndalucia"))) {
        const Moneda hijos = f.importe(QStringLiteral("AdopcionInternacionalAndalucia"));
        const double parte = ParteDeAmbos(f, a.derechoAdopcionInternacional).deLaFila();
        f.sumar(426, Redondear2(parte * a.importeAdopcionInternacional.d() * hijos.d()));
        f.poner(2454, hijos);
        f.poner(2453, Moneda(parte));
    }

    if (f.positivo(QStringLiteral("SSDiscapacidadAndalucia"))) {
        const Moneda cuotas = f.compartido(f.importe(QStringLiteral("SSDiscapacidadAndalucia")));
        f.sumar(709, cuotas);
        f.sumar(2456, cuotas);
        f.ponerContador(421);
    }

    if (f.positivo(QStringLiteral("DiscapacitadosAndalucia")))
        f.sumarSinRedondear(423, f.importe(QStringLiteral("DiscapacitadosAndalucia")));

    // Domestic help: the holder of the household or the spouse applies it
    // (Manual práctico de Renta 2024, Parte 2, p. 48: "indistintamente"), so a
    // row of both spouses gives each individual return its half, not the whole.
    if (f.positivo(QStringLiteral("AyudaDomesticaAndalucia"))) {
        const Moneda ayuda = f.compartido(f.importe(QStringLiteral("AyudaDomesticaAndalucia")));
        f.sumar(419, ayuda);
        f.sumar(2457, ayuda);
        f.ponerContador(420);
    }

    if (f.si(QStringLiteral("ConyugeDiscapacitadoAndalucia"))) {
        f.poner(1859, a.importeConyugeDiscapacitado);
        const TitularDeclaracion p = f.persona();
        // A spouse with a disability of her own applies the taxpayers' own
        // deduction, unless she files no return.
        const bool conyugeDiscapacitado = k.DiscapacidadConyuge >= a.discapacidad;
        const bool declara = EsDeclarante(f.estado(), Persona::Conyuge, a.derechoConyugeDiscapacitado);
        if ((p.conjunta() && k.ConyugeVivo && conyugeDiscapacitado) ||
            (p == Persona::Declarante && conyugeDiscapacitado && declara) || p == Persona::Conyuge)
            f.poner(1859, 0);
    }

    if (f.si(QStringLiteral("AplicaMonoParentalAndalucia"))) f.poner(1445, 1);

    if (f.positivo(QStringLiteral("DonacionEcologicaAndalucia")))
        f.sumarCompartido(3176, f.importe(QStringLiteral("DonacionEcologicaAndalucia")));
}

// True when a descendant gives the minimum for descendants in the joint
// return or in one of the spouses' returns.
bool hijosConMinimo(const EstadoCalculo& e) {
    for (int s = 0; s <= 2; ++s)
        if (e.hayDeclaracion(s) && e.Casillas(184, s) > 0) return true;
    return false;
}

// CalcularAutonomiaAndalucia after the clearing.
class FinalAndalucia : EtapaComunidad {
public:
    explicit FinalAndalucia(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion), a(l.importes().andalucia), k(l.contribuyente()), persona(l.persona()), w(l.ImporteTrabajo) {}

    void calcular() {
        nacimientos();
        viviendaJovenes();
        monoparental();
        detalleNacimientos();
        limitesRenta();
        acciones();
        alquiler();
        asistenciaDiscapacidad();
        ayudaDomestica();
        familiaNumerosa();
        donacionesEcologicas();
        exentoPatrimonio();
    }

private:
    // Births and adoptions (the halves of a child of both are whole when the
    // other spouse's base leaves the deduction to this one).
    void nacimientos() {
        if (c(190) > a.baseMaximaNacimiento) c(428) = Moneda();
        if (c(428) > 0) {
            c(784) = c(428);
            c(428) = Moneda();
            if (k.PartoMultiple) c(784) += c(784);
        }
    }

    // Protected dwelling of young taxpayers.
    void viviendaJovenes() {
        w = c(430);
        c(430) = Moneda();
        if (l.RentaHasta(c(190), a.rentaIndividual, a.rentaConjunta)) {
            auto vivienda = [&] {
                if (w > a.baseMaximaVivienda) w = a.baseMaximaVivienda;
                c(2452) = w;
                c(430) = Redondear2(w * a.porcentajeVivienda);
            };
            auto reglaA = [&] {
                c(1232) = Moneda();
                vivienda();
            };
            auto reglaB = [&] {
                if (w > a.baseMaximaVivienda) w = a.baseMaximaVivienda;
                if (w > 0) {
                    vivienda();
                } else {
                    c(430) = Moneda();
                    c(1232) = Moneda();
                }
            };
            auto segunEdad = [&](bool joven) {
                if (joven) reglaA();
                else if (c(1232) == 1) reglaB();
                else c(3129) = Moneda();
            };
            // In a joint return one young spouse, or the young parent of a
            // single-parent family, is enough, and the amount is taken whole
            // (Manual práctico de Renta 2024, Parte 2, p. 34).
            const bool declaranteJoven = k.EdadDeclarante < a.edadJovenVivienda;
            const bool conyugeJoven = k.ConyugeVivo && k.EdadConyuge < a.edadJovenVivienda;
            if (persona.conjunta()) {
                if ((declaranteJoven || conyugeJoven) && c(1232) == 0) {
                    reglaA();
                } else {
                    segunEdad(false);
                }
            } else if (persona == Persona::Declarante) {
                segunEdad(declaranteJoven);
            } else if (persona == Persona::Conyuge) {
                segunEdad(conyugeJoven);
            }
        } else {
            for (int n : {430, 1232, 3129}) c(n) = Moneda();
        }
    }

    void monoparental() {
        if (c(1445) == 0) {
            c(708) = Moneda();
            c(2455) = Moneda();
        }
    }

    // Detail of the births: the children the amount stands for.
    void detalleNacimientos() {
        if (c(784) > 0) {
            const double hijos = c(784) / a.importeHijo;
            if (hijos == 0.5) {
                c(2449) = 0.5;
                c(2450) = 1;
            } else if (hijos == 1) {
                c(2449) = 1;
                c(2450) = 1;
            } else if (hijos == 2) {
                c(2449) = 2;
                c(2450) = 2;
            }
            if (k.PartoMultiple) {
                c(2449) = 2;
                c(2450) = k.EstadoCivilDeclarante == EstadoCivil::Soltero ? 1 : 2;
            }
            // A municipality at risk of depopulation doubles the amount of
            // each child (400 for 200), not the 200 a child of a multiple
            // birth adds to it (Manual práctico de Renta 2024, Parte 2,
            // pp. 38-39): twins there take 2 x (400 + 200).
            if (k.AltoRiesgoAragon) {
                c(784) += k.PartoMultiple ? Moneda(c(784) * 0.5) : c(784);
                c(3577) = 1;
            }
        }
    }

    void limitesRenta() {
        if (l.RentaHasta(c(190), a.rentaIndividual, a.rentaConjunta)) {
            c(427) = Moneda(c(427) * a.importeDiscapacidad);
        } else {
            // The births' detail goes with their amount.
            for (int n : {427, 784, 2796, 2449, 2450}) c(n) = Moneda();
        }

        if (l.RentaHasta(c(190), a.rentaIndividualAltas, a.rentaConjuntaAltas)) {
            if (c(1468) == 0 && c(1840) == 0) {
                c(708) = Moneda();
                c(2455) = Moneda();
            }
        } else {
            for (int n : {426, 708, 2455, 3186}) c(n) = Moneda();
        }

        if (c(426) > 0)
            for (int n : {784, 2450, 2449}) c(n) = Moneda();
    }

    // Shares in new companies: the general rate of the investment, at most the
    // deduction's maximum.
    void acciones() {
        c(433) = Redondear2(c(433) * a.porcentajeAcciones);
        l.limitar(433, a.maximaAcciones);
        c(2300) = c(433);
    }

    // Rent of the habitual dwelling.
    void alquiler() {
        w = c(185) + c(186);
        if (!l.RentaHasta(w, a.rentaIndividual, a.rentaConjunta)) {
            c(431) = Moneda();
            c(1859) = Moneda();
        }
        // The disabled spouse's amount is lost when that spouse applied the
        // taxpayer's own disability deduction (Parte 2, p. 46): in a joint
        // return box 427 counts both, in an individual one only its person.
        if (l.esConjunta() && c(427) > 0) c(1859) = Moneda();
        // The rent and the transitional dwelling deduction may both be
        // applied in one year (Parte 2, p. 38).
        if (c(431) > 0) {
            const bool declarante = k.DiscapacidadDeclarante >= a.discapacidad;
            const bool conyuge = k.DiscapacidadConyuge >= a.discapacidad;
            const bool discapacidad = (l.esConjunta() && (declarante || conyuge)) ||
                                      (persona == Persona::Declarante && declarante) ||
                                      (persona == Persona::Conyuge && conyuge);
            c(1428) = c(1414);
            l.limitar(1428, discapacidad ? a.baseMaximaAlquilerDiscapacidad : a.baseMaximaAlquiler);
            c(1136) = Redondear2(c(1428) * a.porcentajeAlquiler);
            c(1428) = c(1414);
            c(431) = c(1136);
        } else {
            l.LimpiarCasillasAutonomicas();
        }
    }

    // Assistance to persons with a disability.
    void asistenciaDiscapacidad() {
        if (c(423) == 0) c(423) = c(1143);
        if (c(423) > 0) {
            c(709) = Redondear2(c(709) * a.porcentajeSeguridadSocial);
            l.limitar(709, a.maximaSeguridadSocial);
            c(422) += Moneda(c(423) * a.importeAsistencia);
            if (!l.RentaHasta(c(185) + c(186), a.rentaIndividualAltas, a.rentaConjuntaAltas)) {
                c(422) = Moneda();
                c(423) = Moneda();
            }
        } else {
            c(709) = Moneda();
            c(2456) = Moneda();
        }
    }

    // Domestic help (Manual práctico de Renta 2024, Parte 2, p. 48): the
    // holder of the household or the spouse is the parent of children who
    // give the minimum for descendants and both of the couple (the parent
    // alone, without a spouse) earn employment or activity income; or one of
    // the two is 75 or more (art. 19 Ley 5/2021). Nothing more is asked of
    // the return's income: net yields that the reductions bring to nothing
    // do not take it away.
    void ayudaDomestica() {
        const EstadoCalculo& e = l.estado();
        const bool trabajan =
            ConActividad(e, Persona::Declarante) && (!k.ConyugeVivo || ConActividad(e, Persona::Conyuge));
        const bool mayor = k.EdadDeclarante >= a.edadAyudaDomestica ||
                           (k.ConyugeVivo && k.EdadConyuge >= a.edadAyudaDomestica);
        if (!((trabajan && hijosConMinimo(e)) || mayor)) {
            for (int n : {419, 420, 2457}) c(n) = Moneda();
        } else {
            c(419) = Redondear2(c(419) * a.porcentajeAyudaDomestica);
            l.limitar(419, a.maximaAyudaDomestica);
        }
    }

    // Large family.
    void familiaNumerosa() {
        w = c(185) + c(186);
        const int categoria = k.CategoriaFamiliaNumerosaCalculo;
        if (categoria > 0 && c(1380) != 1 && c(2048) + c(2049) > 0) {
            if (l.RentaPorDebajo(w, a.rentaIndividualNumerosa, a.rentaConjuntaNumerosa)) {
                const bool general = categoria == 1;
                Moneda importe = general ? a.familiaNumerosaGeneral : a.familiaNumerosaEspecial;
                if (l.modalidad() == Modalidad::Conjunta) c(general ? 2900 : 2902) = 1;
                else c(general ? 2901 : 2903) = 1;
                c(2904) = c(2050);
                if (tituloDeLosConyuges())
                    importe = Moneda(importe * ParteDeAmbos(l, a.derechoFamiliaNumerosa).parte());
                else if (c(2050) > 0) importe = Moneda(importe / c(2050));
                c(775) = importe;
            }
            if (c(775) > 0 && c(784) > 0) {
                if (c(775) > c(784)) c(784) = Moneda();
                else c(775) = Moneda();
            }
        }
    }

    // A title of the spouses (two ascendants, or none typed, with a living
    // spouse), in their joint or their own return: the amount is divided only
    // between spouses who file individually and both have the right (Manual
    // práctico de Renta 2024, Parte 2, p. 43); a title of other ascendants is
    // divided among them.
    bool tituloDeLosConyuges() const {
        const Moneda ascendientes = l.c(2050);
        return k.ConyugeVivo && (ascendientes == 2 || ascendientes == 0) &&
               (l.esConjunta() || persona == Persona::Declarante || persona == Persona::Conyuge);
    }

    // Ecological donations.
    void donacionesEcologicas() {
        c(3177) = Redondear2(c(3176) * a.porcentajeDonacionEcologica);
        l.limitar(3177, a.maximaDonacionEcologica);
    }

    // Wealth-tax exempt amount of a taxpayer with a disability.
    void exentoPatrimonio() {
        if (persona == Persona::Declarante || persona == Persona::Conyuge) {
            const int grado = persona == Persona::Declarante ? k.DiscapacidadDeclarante : k.DiscapacidadConyuge;
            if (grado >= a.discapacidad) {
                c(1150) = grado;
                c(221) = a.exentoPatrimonioDiscapacidad;
                if (grado >= a.discapacidadGrave) c(221) = a.exentoPatrimonioDiscapacidadGrave;
            }
        }
    }

    const DeduccionesAndalucia& a;
    const ContextoContribuyente& k;
    const TitularDeclaracion persona;
    // The liquidation's ImporteTrabajo, which the steps reuse.
    Moneda& w;
};

void finalAndalucia(LiquidacionAutonomica& l) { FinalAndalucia(l).calcular(); }

}  // namespace

BloquesComunidad Andalucia() {
    return BloquesComunidad(Comunidad::Andalucia).conFila(&filaAndalucia).conFinal(&finalAndalucia);
}

}  // namespace vex::calc::autonomicas

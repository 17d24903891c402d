#include "calc/regional/aragon/Aragon.h"

#include "base/Textos.h"

#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"
#include "calc/regional/FilaAutonomica3.h"

#include <array>
#include <initializer_list>

namespace vex::calc::autonomicas {

namespace {

// An investment amount into its detail boxes: total, first entry (counter,
// amount) while the first counter is 0, later entries (counter, amount).
void entradaInversion(FilaAutonomica3& f, Moneda a, int contador1, int importe1, int contador2, int importe2) {
    if (f.c(contador1) == 0) {
        f.sumar(importe1, a);
        f.ponerContador(contador1);
    } else {
        f.sumar(importe2, a);
        f.ponerContador(contador2);
    }
}

// The flag of a lessons entry: 1 for a couple's row in a joint taxation.
int marcaClases(const FilaAutonomica3& f) {
    const ContextoContribuyente& k = f.contribuyente();
    if ((k.EstadoCivilDeclarante == EstadoCivil::Soltero || k.EstadoCivilDeclarante == EstadoCivil::Viudo) || f.deUnTitular() || !k.ConyugeVivo ||
        f.modalidad() == Modalidad::Individual)
        return 0;
    return 1;
}

// Shares of companies: the column, its deduction box, the total of its
// detail and the detail's first and later entries (counter, amount).
struct AccionesAragon {
    const char* columna;
    int casilla, total, contador1, importe1, contador2, importe2;
};
constexpr AccionesAragon kAccionesAragon[] = {
    {"AccionesAragon", 1336, 2305, 2301, 2302, 2303, 2304},
    {"AccionesNuevasAragon", 1860, 2299, 2295, 2296, 2297, 2298},
};

// Support and training lessons: the column, the box counting the rows, the
// box of their sum and the first of three entries (amount, flag).
struct ClasesAragon {
    const char* columna;
    int filas, suma, entrada1;
};
constexpr ClasesAragon kClasesAragon[] = {
    {"ImporteClasesApoyoAragon", 3384, 3385, 3377},
    {"ImporteClasesFormacionAragon", 3394, 3386, 3387},
};

// Ecological donations and the dwelling of victims of terrorism.
const Traspaso kDonacionesAragon[] = {{"DonacionesEcologicasAragon", 1124}, {"ViviendaTerrorismoAragon", 1127}};

// The fields of a row of Autonomicas02, in this order.
class EtapaFilaAragon : EtapaFila<FilaAutonomica3> {
public:
    explicit EtapaFilaAragon(FilaAutonomica3& fila)
        : EtapaFila(fila),
          a(f.importes().aragon),
          k(f.contribuyente()),
          persona(f.persona()),
          conjuntaDeMatrimonio(persona.conjunta() && k.ConyugeVivo) {}

    void calcular() {
        if (f.positivo(q("HijosAragon"))) f.sumar(1463, f.importe(q("HijosAragon")));
        cuidadoPersonas();
        // 720 a child under the differentiated regime of a municipality at
        // high risk (Manual práctico de Renta 2024, Parte 2, p. 56).
        if (f.positivo(q("AdopcionInternacionalAragon")))
            f.sumarCompartido(1464, f.importe(q("AdopcionInternacionalAragon")),
                              (k.AltoRiesgoAragon ? a.importeAdopcionInternacionalAltoRiesgo
                                                  : a.importeAdopcionInternacional)
                                  .d());
        traspasar(f, kDonacionesAragon);
        for (const AccionesAragon& x : kAccionesAragon) acciones(x);
        viviendaRural();
        arrendamiento();
        if (f.positivo(q("ArrendamientoSocialAragon")))
            f.sumarCompartido(1122, f.importe(q("ArrendamientoSocialAragon")));
        libros();
        hijosMunicipiosPequenos();
        economiaSocial();
        f.sumarCompartido(3358, f.importe(q("AyudasUcraniaAragon")));
        for (const ClasesAragon& x : kClasesAragon) clases(x);
    }

private:
    void cuidadoPersonas() {
        if (!f.positivo(q("CuidadoPersonasAragon"))) return;
        const Moneda personas = f.importe(q("CuidadoPersonasAragon"));
        f.sumarSinRedondear(1907, personas);
        f.poner(1908, k.EstadoCivilDeclarante != EstadoCivil::Casado || f.deUnTitular() ? 1 : 2);
        f.sumar(1123, Moneda(ParteDeAmbos(f, a.derechoCuidadoPersonas).deLaFila() * personas.d()));
    }

    void acciones(const AccionesAragon& x) {
        if (!f.positivo(q(x.columna))) return;
        const Moneda v = f.compartido(f.importe(q(x.columna)));
        f.sumar(x.casilla, v);
        f.sumar(x.total, v);
        entradaInversion(f, v, x.contador1, x.importe1, x.contador2, x.importe2);
    }

    // Rural dwelling of young people: the part of the slot's people of 35 or
    // less.
    void viviendaRural() {
        if (!f.positivo(q("ViviendaRuralAragon"))) return;
        const bool declaranteJoven = k.EdadDeclarante <= 35;
        const bool conyugeJoven = k.EdadConyuge <= 35;
        double factor = 0;
        if (conjuntaDeMatrimonio) {
            factor = (declaranteJoven ? 0.5 : 0.0) + (conyugeJoven ? 0.5 : 0.0);
            if (factor == 0.5 && f.coeficiente() == 1) {
                const PersonaFila titular = f.primerPerceptor();
                if (titular == Persona::Declarante) factor = declaranteJoven ? 1 : 0;
                else if (titular == Persona::Conyuge) factor = conyugeJoven ? 1 : 0;
            }
        } else if (persona.conjunta() || persona == Persona::Declarante) {
            factor = declaranteJoven ? 1 : 0;
        } else if (persona == Persona::Conyuge) {
            factor = conyugeJoven ? 1 : 0;
        }
        if (factor > 0) f.sumarCompartido(1861, f.importe(q("ViviendaRuralAragon")), factor);
    }

    void arrendamiento() {
        const Moneda alquiler = f.compartido(f.importe(q("ArrendamientoHabitualAragon")));
        if (!(alquiler > 0)) return;
        f.sumar(1118, alquiler);
        f.ponerContador(1900);
        if (!f.texto(q("NifPaisResidencia")).trimmed().isEmpty()) f.poner(1901, 1);
        f.sumar(1902, alquiler);
    }

    // Textbooks: "solo se tendrán en cuenta aquellos descendientes que den
    // derecho a la aplicación del mínimo por descendientes" (art. 110-11
    // DLeg 1/2005): a row of one child, named by «NIF» or the only one of
    // the family data, gives nothing to a spouse to whom he gives none; each
    // parent deducts what he paid (PagosDeAmbos).
    void libros() {
        if (!f.positivo(q("NumeroHijosLibrosAragon"))) return;
        const int hijo = f.importe(q("NumeroHijosLibrosAragon")) == 1 ? HijoDeLaFila(f) : 0;
        if (hijo > 0 && ParteDeAmbos(f, a.derechoLibros, hijo).nada()) return;
        f.sumarCompartido(1780, f.importe(q("LibrosTextoAragon")));
        AnotarPagoDeAmbos(f, 1780, ObjetoHijo(hijo), f.compartido(f.importe(q("LibrosTextoAragon"))));
        f.poner(1781, f.importe(q("NumeroHijosLibrosAragon")));
        f.sumarCompartido(1782, f.importe(q("ImporteBecasAragon")));
    }

    // Children in small municipalities: the code's amount per child, also
    // kept by the child's order for the final stage.
    void hijosMunicipiosPequenos() {
        const QString codigo = LetraDeValor(f.texto(q("HijosMunicipiosPequenosAragon")));
        Moneda porHijo;
        int orden = 0;
        if (codigo == QLatin1String("1")) {
            porHijo = a.hijoMunicipioPequeno1;
            orden = 1;
            f.poner(2472, 1);
        } else if (codigo == QLatin1String("2")) {
            porHijo = a.hijoMunicipioPequeno2;
            orden = 2;
            f.poner(2473, 1);
        }
        if (!(porHijo > 0)) return;
        if (k.ConyugeVivo || k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho) f.poner(2474, 2);
        if (k.EstadoCivilDeclarante == EstadoCivil::Soltero || k.EstadoCivilDeclarante == EstadoCivil::Viudo) f.poner(2474, 1);
        if (f.deUnTitular()) f.poner(2474, 1);
        if (f.c(2474) == 0) f.poner(2474, 2);
        // Prorated when the child lives "con más de un contribuyente": a row
        // of both is whole for a spouse whose spouse is no taxpayer.
        const Moneda importe = ParteDeAmbos(f, a.derechoNacimiento).deLaFila(porHijo);
        f.sumar(2020, importe);
        f.estado().HijosMunicipiosPequenosAragon[static_cast<std::size_t>(f.slot())][orden - 1] += importe;
    }

    void economiaSocial() {
        const Moneda economiaSocial = f.compartido(f.importe(q("EconomiaSocialAragon")));
        if (!(economiaSocial > 0)) return;
        // At most 4000 "tanto en tributación individual como en tributación
        // conjunta" (Manual práctico de Renta 2024, Parte 2, p. 74).
        f.sumar(2019, Redondear2(economiaSocial * a.porcentajeEconomiaSocial));
        if (f.c(2019) > a.maximaEconomiaSocial) f.poner(2019, a.maximaEconomiaSocial);
        f.sumar(2470, economiaSocial);
        entradaInversion(f, economiaSocial, 2466, 2467, 2468, 2469);
    }

    // Support and training lessons: up to three entries each.
    void clases(const ClasesAragon& x) {
        if (!f.positivo(q(x.columna))) return;
        const int g = marcaClases(f);
        const Moneda v = f.compartido(f.importe(q(x.columna)));
        f.sumar(x.filas, 1);
        f.sumar(x.suma, v);
        AnotarPagoDeAmbos(f, x.suma, QString(), v);
        const int entrada = f.c(x.entrada1) == 0       ? x.entrada1
                            : f.c(x.entrada1 + 2) == 0 ? x.entrada1 + 2
                                                       : x.entrada1 + 4;
        f.sumar(entrada, v);
        f.poner(entrada + 1, g);
    }

    const DeduccionesAragon& a;
    const ContextoContribuyente& k;
    const TitularDeclaracion persona;
    const bool conjuntaDeMatrimonio;
};

void filaAragon(FilaAutonomica3& f) { EtapaFilaAragon(f).calcular(); }

// The lessons' limit per row by box 190, and whether the large family gave it.
Moneda limiteClases(LiquidacionAutonomica& l, bool& numerosa) {
    const DeduccionesAragon& a = l.importes().aragon;
    const Moneda base = l.c(190);
    const bool grandeFamilia = l.contribuyente().CategoriaFamiliaNumerosaCalculo > 0;
    Moneda h;
    numerosa = false;
    if (!l.esConjunta()) {
        if (base <= a.clasesIndividualMaxima)
            h = base <= a.clasesIndividualTramo1   ? a.clasesIndividual1
                : base <= a.clasesIndividualTramo2 ? a.clasesIndividual2
                                                   : a.clasesIndividual3;
        if (grandeFamilia && base <= a.clasesNumerosaIndividualMaxima) numerosa = true;
    } else {
        if (base <= a.clasesConjuntaMaxima)
            h = base <= a.clasesConjuntaTramo1   ? a.clasesConjunta1
                : base <= a.clasesConjuntaTramo2 ? a.clasesConjunta2
                                                 : a.clasesConjunta3;
        if (grandeFamilia && base <= a.clasesNumerosaConjuntaMaxima) numerosa = true;
    }
    if (numerosa) h = a.clasesNumerosa;
    return h;
}

void tomarMenor(Moneda& caja, Moneda x) {
    if (x < caja) caja = x;
}

// The final stage of Aragón (community 02), after the clearing.
class FinalAragon : EtapaComunidad {
public:
    explicit FinalAragon(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          a(l.importes().aragon),
          k(l.contribuyente()),
          altoRiesgo(k.AltoRiesgoAragon),
          conyugeVivo(k.ConyugeVivo),
          grado(k.CategoriaFamiliaNumerosaCalculo) {}

    void calcular() {
        hijosFamilia();
        nacimiento();
        deAmbosEntreConvivientes();
        cuidadoPersonas();
        donacionEcologica();
        viviendaTerrorismo();
        acciones();
        viviendaRural();
        alquiler();
        alquilerSocial();
        libros();
        municipiosPequenos();
        mayorCuidado();
        residenciaAltoRiesgo();
        ucrania();
        clases();
    }

private:
    bool pasa(Moneda x, const DeduccionesAragon::Limites& lim) const {
        return l.RentaPorDebajo(x, lim.individual, lim.conjunta);
    }
    // The taxable base less the personal and family minimum (the
    // contributor's, box 61 [0511], and the descendants', box 60 [0513]),
    // each taken once: boxes 1722 and 1723 hold the same minima again.
    Moneda y() { return c(190) - c(61) - c(60); }
    Moneda z() { return c(190) - c(1722) - c(1723); }

    // Children of the family data when no row gave them: of the children
    // born in the year only those that are the third or a later descendant
    // count (Manual práctico de Renta 2024, Parte 2, p. 53).
    void hijosFamilia() {
        if (c(1463) == 0 && c(1467) > 0) {
            const Moneda terceros = c(184) - Moneda(2);
            if (terceros > 0 && c(1467) > terceros) c(1467) = terceros;
            c(1463) = c(1467);
        }
    }

    // Birth or adoption from the third child.
    void nacimiento() {
        if (c(1463) > 0 && c(184) > 2) {
            const Moneda hijos = c(1463);
            c(1408) = hijos;
            Moneda porHijo = altoRiesgo ? a.nacimientoAltoRiesgo : a.nacimiento;
            if (pasa(y(), a.rentaNacimiento)) porHijo = altoRiesgo ? a.nacimientoRentaBajaAltoRiesgo : a.nacimientoRentaBaja;
            if (altoRiesgo) c(3025) = 1;
            c(1407) = (k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho || k.EstadoCivilDeclarante == EstadoCivil::Casado) ? 1 : 2;
            c(1463) = Moneda(porHijo * hijos);
        } else {
            c(1463) = Moneda();
        }
        if (nacidoDeDos()) c(1463) = Redondear2(c(1463) * parteNacimiento());
    }

    // The share of a birth of both (ParteDeAmbos::deLaPareja): whole in a
    // joint return, half in an individual one, but whole in a spouse's own
    // return when the other spouse is no taxpayer.
    double parteNacimiento() {
        return ParteDeAmbos(l, a.derechoNacimiento).deLaPareja(0.5);
    }

    // The family items of a child of both, the birth with a disability and
    // the nursery, are whole for the only taxpayer the child lives with;
    // each newborn's amount with them.
    void deAmbosEntreConvivientes() {
        if (!ParteDeAmbos(l, a.derechoNacimiento).unicoConDerecho()) return;
        nacidosEnteros = true;
        for (EstadoCalculo::NacidoConDiscapacidad& n :
             l.estado().NacidosConDiscapacidad[static_cast<std::size_t>(l.slot())])
            n.deduccionAragon = n.deduccionAragonEntera;
    }

    // The children live with more than one taxpayer, among whom the birth
    // deduction is prorated in equal parts (DL 1/2005, art. 110-2; the
    // agency's 2024 manual): a living spouse filing apart, or another parent
    // the newborn is shared with (box 2813). A parent alone keeps it whole.
    bool nacidoDeDos() { return conyugeVivo || c(2813) == 0.5; }

    // Care of persons: box 1123 holds share x persons.
    void cuidadoPersonas() {
        const Moneda porPersona = altoRiesgo ? a.cuidadoPersonaAltoRiesgo : a.cuidadoPersona;
        if (altoRiesgo) c(3022) = 1;
        c(1123) = Moneda(porPersona * c(1123));
        if (!pasa(z(), a.rentaNacimiento)) c(1123) = Moneda();
    }

    void donacionEcologica() {
        if (c(1124) > 0) {
            c(1097) = c(1124);
            c(1124) = Redondear2(c(1124) * a.porcentajeDonacionEcologica);
            tomarMenor(c(1124), Redondear2(c(48) * a.cuotaDonacionEcologica));
        }
    }

    void viviendaTerrorismo() {
        c(1600) = c(1127);
        l.limitar(1127, a.baseMaximaViviendaTerrorismo);
        c(1127) = Redondear2(c(1127) * a.porcentajeViviendaTerrorismo);
    }

    // Shares and new shares. They exclude each other, and the social economy,
    // only "para las mismas inversiones" (Manual práctico de Renta 2024,
    // Parte 2, pp. 60, 62 and 74): each column is an investment of its own.
    void acciones() {
        c(1336) = Redondear2(c(1336) * a.porcentajeAcciones);
        l.limitar(1336, a.maximaAcciones);
        c(1860) = Redondear2(c(1860) * a.porcentajeAccionesNuevas);
        l.limitar(1860, a.maximaAccionesNuevas);
        c(2300) = c(1860);
        c(2306) = c(1336);
    }

    void viviendaRural() {
        if (pasa(y(), a.rentaNacimiento)) {
            c(1199) = c(1861);
            l.limitar(1861, a.baseMaximaViviendaRural);
            c(1861) = Redondear2(c(1861) * (altoRiesgo ? a.porcentajeViviendaRuralAltoRiesgo : a.porcentajeViviendaRural));
            if (altoRiesgo) c(3021) = 1;
        } else {
            cero({1861, 1199});
        }
    }

    void alquiler() {
        if (pasa(c(190), a.rentaAlquiler)) {
            l.limitar(1118, a.baseMaximaAlquiler);
            c(1118) = Redondear2(c(1118) * a.porcentajeAlquiler);
            c(1903) = c(1118);
        } else {
            cero({1118, 1900, 1901, 1902, 1903});
        }
    }

    // Social rent: the regional part of the quota of the rent's yield.
    void alquilerSocial() {
        if (c(1122) > 0 && c(27) > 0) {
            c(811) = c(1122);
            c(1122) = Moneda(c(1122) * (c(706) / c(27)));
            c(1122) = Redondear2(c(1122) * a.porcentajeAlquilerSocial);
        } else {
            c(1122) = Moneda();
        }
    }

    // Textbooks, of what the slot paid as their law gives it
    // (PagadoSegunElReparto).
    void libros() {
        PagadoSegunElReparto(l, 1780, a.derechoLibros, {1781});
        const Moneda renta = c(185) + c(186);
        if (c(1780) > 0) {
            const int hijos = static_cast<int>(c(1781).d());
            const Moneda gasto = c(1780);
            const Moneda becas = c(1782);
            if (hijos == 1) {
                c(2458) = gasto;
                c(2459) = becas;
            } else if (hijos >= 2 && hijos <= 4) {
                const bool exacto = hijos == 2;
                const Moneda parteGasto = exacto ? Moneda(gasto / 2) : Redondear2(gasto / hijos);
                const Moneda parteBeca = exacto ? Moneda(becas / 2) : Redondear2(becas / hijos);
                Moneda restoGasto = gasto;
                Moneda restoBeca = becas;
                for (int i = 0; i < hijos - 1; ++i) {
                    c(2458 + 2 * i) = parteGasto;
                    c(2459 + 2 * i) = parteBeca;
                    restoGasto -= parteGasto;
                    restoBeca -= parteBeca;
                }
                c(2458 + 2 * (hijos - 1)) = restoGasto;
                c(2459 + 2 * (hijos - 1)) = restoBeca;
            }
            const Moneda deDeclarante = l.totales(1).CopiaCasilla1780();
            const Moneda deConyuge = l.totales(2).CopiaCasilla1780();
            if (k.EstadoCivilDeclarante == EstadoCivil::Casado && hijos >= 1 && hijos <= 4) {
                int codigo = 0;
                if (deDeclarante > 0 && deConyuge > 0) codigo = 1;
                else if (deDeclarante > 0 || deConyuge > 0) codigo = 2;
                if (codigo > 0)
                    for (int i = 0; i < hijos; ++i) c(3578 + i) = codigo;
            }
            const bool conjuntaTipo = l.estado().ClasesDeclaracion[l.slot()] != ClaseDeclaracion::Individual;
            Moneda limite;
            if (conjuntaTipo) {
                if (grado < 1) {
                    for (const auto& t : a.librosConjunta)
                        if (renta <= t.hasta) {
                            limite = t.limite;
                            break;
                        }
                } else if (renta <= a.librosNumerosaRentaConjunta) {
                    limite = a.librosNumerosaConjunta;
                }
            } else {
                if (grado < 1) {
                    for (const auto& t : a.librosIndividual)
                        if (renta <= t.hasta) {
                            limite = t.limite;
                            break;
                        }
                } else if (renta <= a.librosNumerosaRentaIndividual) {
                    limite = a.librosNumerosaIndividual;
                }
            }
            if (altoRiesgo) {
                c(3020) = 1;
                limite = Moneda(limite + limite * a.incrementoAltoRiesgo);
            }
            // The joint return's limit per child is its own column of the
            // tables (Manual práctico de Renta 2024, Parte 2, pp. 64-65).
            limite = Moneda(c(1781) * limite);
            tomarMenor(c(1780), limite);
        }
        c(1780) -= c(1782);
        if (c(1780) < 0) c(1780) = Moneda();
    }

    // Children in small municipalities against box 710 of the family data:
    // the two exclude each other "a un mismo hijo", and "en caso de
    // declaración conjunta solo cabe aplicar una de las deducciones" for it,
    // so for each child with both one is kept, the larger, box 710's on a
    // tie.
    void municipiosPequenos() {
        std::array<Moneda, 2> porOrden = l.estado().HijosMunicipiosPequenosAragon[static_cast<std::size_t>(l.slot())];
        if (pasa(c(190), a.rentaMunicipiosPequenos)) {
            c(2020) = Moneda(2 * c(2020));
            for (Moneda& x : porOrden) x = Moneda(2 * x);
        }
        unaPorHijo(porOrden);
        if (c(2020) == 0) cero({2020, 2472, 2473, 2474});
        if (c(710) > 0) {
            const double v = c(710).d();
            auto en = [&](double a1, double a2) { return v == a1 || v == a2; };
            if (conyugeVivo && !nacidosEnteros) {
                c(1405) = 1;
                if (en(100, 120)) c(1406) = 1;
                else if (en(200, 240)) c(1406) = 2;
                else if (en(300, 360)) c(1406) = 3;
            } else {
                c(1405) = 2;
                if (en(200, 240)) c(1406) = 1;
                else if (en(400, 480)) c(1406) = 2;
                else if (en(600, 720)) c(1406) = 3;
            }
        }
    }

    // Which newborn with a disability is the first or the second child: the
    // newborns are read in the order they were born, after the older
    // children, and a row names its child by its number. Where one child has
    // both deductions the smaller leaves its box.
    void unaPorHijo(std::array<Moneda, 2>& porOrden) {
        const int mayores = hijosMayores(porOrden);
        for (const EstadoCalculo::NacidoConDiscapacidad& n :
             l.estado().NacidosConDiscapacidad[static_cast<std::size_t>(l.slot())]) {
            const int orden = n.lugar + mayores;
            if (orden > 2 || !(porOrden[orden - 1] > 0)) continue;
            Moneda& municipio = porOrden[orden - 1];
            if (municipio <= n.deduccionAragon) {
                c(2020) -= municipio;
                c(orden == 1 ? 2472 : 2473) = Moneda();
                municipio = Moneda();
            } else {
                c(710) -= n.deduccionAragon;
            }
        }
    }

    // The children born before the year, whom the newborns follow: those of
    // the family data who give the slot the minimum, within what the rows
    // say. A row of the first child leaves none before the year's; a row of
    // the second leaves at most one, and one when the year gave one child.
    int hijosMayores(const std::array<Moneda, 2>& porOrden) const {
        int mayores = 0, nacidos = 0;
        for (const EstadoCalculo::DescendienteConMinimo& d :
             l.estado().CuotasMinimoDescendientes[static_cast<std::size_t>(l.slot())]) {
            if (!d.hijo) continue;
            if (d.nacimiento.isValid() && d.nacimiento.year() < EjercicioFiscal) ++mayores;
            else ++nacidos;
        }
        if (porOrden[0] > 0) return 0;
        if (porOrden[1] > 0) return nacidos > 1 ? std::min(mayores, 1) : 1;
        return mayores;
    }

    // Box 2018: the joint return gathers the spouses' individual amounts.
    void mayorCuidado() {
        const int repeticion = l.estado().PeticionesRepeticion.Bandera1;
        if (pasa(c(190), a.rentaMunicipiosPequenos) || repeticion == 0) {
            if (!l.esConjunta()) {
                // The person of 70 or more "debe necesariamente obtener algún
                // rendimiento que provenga de los rendimientos del trabajo y/o
                // de las actividades económicas" (art. 110-14 DLeg 1/2005):
                // income from work or an activity whatever it yields, which a
                // loss of the one does not take from the other.
                if (!ConActividadEnLaDeclaracion(l.estado(), l.slot()).value_or(false)) c(2018) = Moneda();
            } else {
                if (repeticion == -1) c(2018) = Moneda();
                if (l.totales(1).ImporteAutonomicoIndividual() > 0) c(2018) += a.importeMayorCuidado;
                if (l.totales(2).ImporteAutonomicoIndividual() > 0) c(2018) += a.importeMayorCuidado;
            }
        } else {
            c(2018) = Moneda();
        }
    }

    void residenciaAltoRiesgo() {
        // The nursery asks of the savings taxable base (Manual práctico de
        // Renta 2024, Parte 2, p. 71), as the residence does.
        if (c(246) > a.ahorroMaximo) c(675) = Moneda();
        if (!pasa(c(125) + c(38), a.rentaResidenciaAltoRiesgo)) c(675) = Moneda();

        Moneda x = c(32) + c(38);
        if (!altoRiesgo || c(246) > a.ahorroMaximo) x = 100000;
        if (pasa(x, a.rentaResidenciaAltoRiesgo)) {
            c(3018) = a.residenciaAltoRiesgo;
            c(3017) = 1;
            if (l.esConjunta() && conyugeVivo) c(3018) = a.residenciaAltoRiesgoConjunta;
        }
    }

    void ucrania() {
        if (c(3358) > 0) {
            c(3359) = Redondear2(c(3358) * a.porcentajeUcrania);
            tomarMenor(c(3359), Redondear2(c(48) * a.cuotaDonacionEcologica));
        }
    }

    // Support lessons and training, of what the slot paid as their law
    // gives it (PagadoSegunElReparto).
    void clases() {
        for (const ClasesAragon& x : kClasesAragon) PagadoSegunElReparto(l, x.suma, a.derechoClases, {x.filas});
        bool numerosa = false;
        if (c(3384) > 0 && c(60) > 0) {
            Moneda h = limiteClases(l, numerosa);
            if (numerosa) c(3383) = 1;
            h = Moneda(h * c(3384));
            c(3385) = Redondear2(c(3385) * a.porcentajeClases);
            tomarMenor(c(3385), h);
        } else {
            c(3385) = Moneda();
        }
        if (c(3386) > 0 && c(21) > 0) {
            Moneda h = limiteClases(l, numerosa);
            if (numerosa) c(3393) = 1;
            // The joint return's limit per child is its own column (Parte 2,
            // p. 77), a row of both spouses included.
            h = Moneda(h * c(3394));
            c(3386) = Redondear2(c(3386) * a.porcentajeClases);
            tomarMenor(c(3386), h);
        } else {
            c(3386) = Moneda();
        }
    }

    const DeduccionesAragon& a;
    const ContextoContribuyente& k;
    const bool altoRiesgo;
    const bool conyugeVivo;
    const int grado;
    // The newborns with a disability are whole in this return.
    bool nacidosEnteros = false;
};

void finalAragon(LiquidacionAutonomica& l) { FinalAragon(l).calcular(); }

}  // namespace

BloquesComunidad Aragon() {
    return BloquesComunidad(Comunidad::Aragon).conFilaEnMarco<FilaAutonomica3>(&filaAragon).conFinal(&finalAragon);
}

}  // namespace vex::calc::autonomicas

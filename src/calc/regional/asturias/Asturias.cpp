#include "calc/regional/asturias/Asturias.h"

#include "base/Textos.h"

#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/FilaAsturias.h"

#include <initializer_list>

namespace vex::calc::autonomicas {

namespace {

bool soltero(const ContextoContribuyente& k) {
    return k.EstadoCivilDeclarante == EstadoCivil::Soltero || k.EstadoCivilDeclarante == EstadoCivil::Viudo;
}

// A rent row: by spouse in a couple's joint return, by holder code elsewhere;
// `clase` 2 plain rent, 1 rent in a rural area, into boxes 1610 / 1611.
void alquilerAsturias(FilaAsturias& f, const char* columna, int casilla, int clase) {
    const Moneda v = f.compartido(f.importe(q(columna)));
    if (v <= 0) return;
    if (f.conjuntaDeMatrimonio()) f.RepartirPorTitular(f.importe(q(columna)), FilaAsturias::Clase::Alquiler);
    else f.ponerCodigoTitular();
    f.sumar(casilla, v);
    f.poner(f.c(1610) != 0 ? 1611 : 1610, clase);
    f.RegistrarAlquiler(v);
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
        acogimientoMenores();
        f.sumarCompartido(436, f.importe(q("ViviendaContribuyenteAsturias")));
        viviendaProtegida();
        alquilerAsturias(f, "AlquilerViviendaAsturias", 439, 2);
        alquilerAsturias(f, "AlquilerViviendaRuralAsturias", 425, 1);
        adopcionInternacional();
        partoMultiple();
        acogimientoMayores();
        gestionForestal();
        if (f.si(q("AplicaMonoParenAsturias"))) f.poner(1445, 1);
        hijosRurales();
        if (f.si(q("InicioActividadAsturias"))) f.poner(771, a.inicioActividad);
        transporte();
        viviendaRuralDespoblada();
        vehiculoElectrico();
        f.sumarCompartido(3351, f.importe(q("GastosEmancipacionAsturias")));
        gastosVitales();
        arrendamientoViviendas();
        categoriaFamiliaNumerosa();
    }

private:
    void acogimientoMenores() {
        if (!f.positivo(q("AcogimientoAsturias"))) return;
        f.poner(1973, 1);
        f.ponerCoeficiente(1972);
        f.sumarCompartido(435, f.importe(q("AcogimientoAsturias")), a.acogimientoMenor.d());
    }

    void viviendaProtegida() {
        if (!f.positivo(q("ViviendaProtegidaAsturias")) && !f.positivo(q("ViviendaProtegidaPendienteAsturias")))
            return;
        f.poner(1865, conyugeVivo ? 2 : 1);
        if (soltero(k)) f.poner(1865, 0);
        f.sumarCompartido(2912, f.importe(q("ViviendaProtegidaAsturias")));
        const Moneda tope(a.maximaViviendaProtegida * f.c(1865));
        if (f.c(2912) > tope) f.poner(2912, tope);
        f.sumarCompartido(3086, f.importe(q("ViviendaProtegidaPendienteAsturias")));
    }

    void adopcionInternacional() {
        if (!f.positivo(q("AdopcionInternacionalAsturias"))) return;
        f.poner(2484, 1);
        f.ponerCoeficiente(2483);
        f.sumarCompartido(1703, f.importe(q("AdopcionInternacionalAsturias")), a.adopcionInternacional.d());
    }

    void partoMultiple() {
        if (!f.positivo(q("NumeroHijosPartoMultipleAsturias"))) return;
        const Moneda hijos = f.importe(q("NumeroHijosPartoMultipleAsturias"));
        f.poner(2485, hijos);
        f.poner(2486, share == 0.5 ? 2 : 1);
        f.sumarCompartido(1704, hijos, a.partoMultiple.d());
    }

    void acogimientoMayores() {
        const Moneda dias = f.importe(q("DiasAcogimientoAsturias"));
        if (!(dias > a.diasAcogimientoMayores)) return;
        if (conyugeVivo) f.sumar(2492, 1);
        const bool pleno = dias > a.diasAcogimientoMayoresPleno;
        f.sumar(pleno ? 2491 : 2490, Moneda(share));
        f.sumarCompartido(1734, pleno ? a.acogimientoMayores : a.acogimientoMayoresReducido);
    }

    void gestionForestal() {
        if (!f.positivo(q("GestionForestalAsturias"))) return;
        f.poner(2494, 1);
        f.sumarCompartido(1337, f.importe(q("GestionForestalAsturias")));
    }

    void hijosRurales() {
        if (!f.positivo(q("NumeroHijosRuralesAsturias"))) return;
        const Moneda hijos = f.importe(q("NumeroHijosRuralesAsturias"));
        f.poner(2506, hijos);
        f.poner(2507, share == 0.5 ? 1 : 2);
        f.sumarCompartido(773, hijos, a.hijoRural.d());
    }

    void transporte() {
        if (!f.positivo(q("GastosTransporteAsturias"))) return;
        f.sumar(778, f.importe(q("GastosTransporteAsturias")));
        if (f.c(778) > a.maximaTransporte) f.poner(778, a.maximaTransporte);
    }

    void viviendaRuralDespoblada() {
        if (!f.positivo(q("ViviendaRuralDespoblaAsturias"))) return;
        const Moneda valor = f.importe(q("ViviendaRuralDespoblaAsturias"));
        if (f.conjuntaDeMatrimonio()) f.RepartirPorTitular(valor, FilaAsturias::Clase::Despoblado);
        else f.poner(2906, 1);
        const TitularDeclaracion p = f.persona();
        const bool declaranteJoven = k.EdadDeclarante < a.edadJoven;
        const bool conyugeJoven = k.EdadConyuge < a.edadJoven;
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

    void vehiculoElectrico() {
        if (!f.positivo(q("ImporteVehiculoElecAsturias"))) return;
        f.ponerContador(2911);
        f.sumarCompartido(3092, f.importe(q("ImporteVehiculoElecAsturias")));
        f.poner(3093, f.deUnTitular() || !conyugeVivo ? 1 : 2);
        Moneda limite = a.maximaVehiculo;
        if (!f.esConjunta()) limite = Moneda(limite / f.c(3093));
        if (f.c(3092) > limite) f.poner(3092, limite);
    }

    void gastosVitales() {
        if (!f.positivo(q("GastosVitalesAsturias"))) return;
        const Moneda gastos = f.importe(q("GastosVitalesAsturias"));
        const int edad = f.primerPerceptor() == Persona::Conyuge ? k.EdadConyuge : k.EdadDeclarante;
        auto menor = [&](Moneda tope) { return gastos < tope ? gastos : tope; };
        if (edad <= a.edadGastos1) f.poner(3449, menor(a.gastosVitales1));
        else if (edad <= a.edadGastos2) f.poner(3450, menor(a.gastosVitales2));
        else if (edad <= a.edadGastos3) f.poner(3451, menor(a.gastosVitales3));
    }

    void arrendamientoViviendas() {
        if (!f.positivo(q("GastosArrViviendasAsturias"))) return;
        Moneda tope = k.EstadoCivilDeclarante == EstadoCivil::Casado && !f.deUnTitular() ? a.arrendamientoViviendasConjunto
                                                                                       : a.arrendamientoViviendas;
        if (f.estado().ClasesDeclaracion[f.slot()] == ClaseDeclaracion::Individual) tope = a.arrendamientoViviendas;
        const Moneda d = f.compartido(f.importe(q("GastosArrViviendasAsturias")));
        f.sumar(3455, d);
        f.sumar(3456, d < tope ? d : tope);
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
          base2(l.totales(2).BaseDeduccionPersona(l.comunidad())) {}

    void calcular() {
        alquiler();
        if (!pasa(c(190), c(2913) == 1 ? a.renta651Ampliada : a.renta651)) c(651) = Moneda();
        emancipacion();
        viviendaDiscapacidad();
        familiaNumerosa();
        familiaMonoparental();
        forestal();
        despoblacion();
        if (c(3092) > 0) c(3090) = Redondear2(c(3092) * a.porcentajeVehiculo);
        viviendaProtegida();
        if (c(185) + c(186) < a.rentaGastosVitales) c(3452) = c(3449) + c(3450) + c(3451);
    }

private:
    bool pasa(Moneda x, const DeduccionesAsturias::Limites& lim) const {
        return l.RentaPorDebajo(x, lim.individual, lim.conjunta);
    }
    // Each spouse's base capped at `tope`, or at `topeCompartido` when both
    // have one; the code box says which.
    void topePorPersona(int codigo, Moneda tope, Moneda topeCompartido) {
        c(codigo) = 1;
        if (base1 > 0 && base2 > 0) {
            tope = topeCompartido;
            c(codigo) = 2;
        }
        if (base1 > tope) base1 = tope;
        if (base2 > tope) base2 = tope;
    }

    // The plain rent excludes the rural rent and the depopulated-area dwelling.
    void alquiler() {
        if (c(439) > 0) cero({425, 2905});

        if (pasa(l.ImporteTrabajo, a.renta)) {
            auto deducir = [&](int casilla, double porcentaje, bool porPersona) {
                c(1428) = c(casilla);
                if (porPersona) {
                    topePorPersona(3084, a.baseMaximaAlquiler, a.baseMaximaAlquilerCompartido);
                    c(casilla) = Redondear2(base1 * porcentaje) + Redondear2(base2 * porcentaje);
                } else {
                    l.limitar(casilla, c(3084) == 2 ? a.baseMaximaAlquilerCompartido : a.baseMaximaAlquiler);
                    c(casilla) = Redondear2(c(casilla) * porcentaje);
                }
                c(1136) = c(casilla);
            };
            if (c(439) > 0) deducir(439, a.porcentajeAlquiler, conyugeVivo && porPersona);
            if (c(425) > 0) deducir(425, a.porcentajeAlquilerRural, porPersona);
            c(439) += c(425);
        } else {
            cero({435, 439, 425, 1972, 1973, 2905, 2906, 2907, 2915, 773, 771, 778});
        }
        if (c(439) == 0 && c(425) == 0) l.LimpiarCasillasAutonomicas();
    }

    void emancipacion() {
        c(3352) = c(3351);
        l.limitar(3352, k.EstadoCivilDeclarante == EstadoCivil::Casado && l.esConjunta() ? a.maximaEmancipacionConjunta
                                                                                      : a.maximaEmancipacion);

        if (pasa(c(190), a.renta)) {
            if (c(3096) > 0 && !conyugeVivo) c(3091) = Moneda(c(3091) / c(3096));
        } else {
            cero({3091, 3352});
        }
    }

    // Dwelling adapted for a taxpayer with a disability.
    void viviendaDiscapacidad() {
        const bool declarante = k.DiscapacidadDeclarante > a.discapacidadVivienda;
        const bool conyuge = k.DiscapacidadConyuge > a.discapacidadVivienda;
        if ((declarante && (persona == Persona::Declarante || persona.conjunta())) ||
            (conyuge && (persona == Persona::Conyuge || persona.conjunta()))) {
            if (persona.conjunta() && conyugeVivo && (!declarante || !conyuge)) c(436) = Moneda(c(436) / 2);
            l.limitar(436, a.baseMaximaViviendaDiscapacidad);
            c(2124) = c(436);
            c(436) = Redondear2(c(436) * a.porcentajeViviendaDiscapacidad);
        } else {
            c(436) = Moneda();
        }
    }

    void familiaNumerosa() {
        if (grado > 0 && c(184) > 0) {
            Moneda importe;
            if (grado == 1) {
                importe = a.familiaNumerosaGeneral;
                c(2487) = 1;
            } else if (grado == 2) {
                importe = a.familiaNumerosaEspecial;
                c(2488) = 1;
            }
            c(2489) = 1;
            if ((!l.esConjunta() && conyugeVivo) || c(2056) == a.minimoFamiliaNumerosaCompartida) {
                importe = Moneda(importe / 2);
                c(2489) = 2;
            }
            c(1705) += importe;
        }
    }

    // Single parent.
    void familiaMonoparental() {
        const EstadoCivil ec = k.EstadoCivilDeclarante;
        const bool monoparental = !conyugeVivo && (c(60) > 0 || c(63) > 0) && c(1468) > 0 &&
                                  SolteroViudoODivorciado(ec) &&
                                  c(1445) == 1;
        if (!monoparental) c(1706) = Moneda();
        else if (c(185) + c(186) + c(41) < a.rentaMonoparental) c(1706) = a.monoparental;
    }

    void forestal() {
        c(2493) = c(1337);
        c(1337) = Redondear2(c(1337) * a.porcentajeForestal);
        l.limitar(1337, a.maximaForestal);
    }

    void despoblacion() {
        if (pasa(c(185) + c(186), a.renta) && c(2905) > 0) {
            if (porPersona) {
                topePorPersona(2906, a.baseMaximaDespoblado, a.baseMaximaDespobladoCompartido);
                c(2908) = Redondear2(base1 * l.totales(1).PorcentajePersona) +
                          Redondear2(base2 * l.totales(2).PorcentajePersona);
            } else {
                l.limitar(2905, a.baseMaximaDespoblado);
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
    Moneda& base1;
    Moneda& base2;
};

void finalAsturias(LiquidacionAutonomica& l) { FinalAsturias(l).calcular(); }

}  // namespace

BloquesComunidad Asturias() {
    return BloquesComunidad(Comunidad::Asturias).conFilaEnMarco<FilaAsturias>(&filaAsturias).conFinal(&finalAsturias);
}

}  // namespace vex::calc::autonomicas

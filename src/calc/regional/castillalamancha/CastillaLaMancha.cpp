#include "calc/regional/castillalamancha/CastillaLaMancha.h"

#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"
#include "calc/regional/FamiliaMonoparental.h"

#include <algorithm>
#include <cmath>

namespace vex::calc::autonomicas {

namespace {

// Births: the amount depends on how many children the row counts: up to
// one, two, or more than two. A count between one and two is none of them
// and adds nothing.
Moneda importeHijos(const DeduccionesCastillaLaMancha& a, Moneda n) {
    if (n <= 1) return Moneda(a.hijoUno * n);
    if (n == 2) return a.hijosDos;
    if (n > 2) return a.hijosTres;
    return Moneda();
}

Moneda importeAcogimiento(const DeduccionesCastillaLaMancha& a, Moneda n) {
    if (n <= 1) return Moneda(a.acogimientoUno * n);
    return a.acogimientoDos + Moneda(a.acogimientoMas * (n - 2));
}

// Rent of tenants younger than 36, at the normal and the increased rate (art.
// 9 Ley 8/2013): in a joint return the age of the spouse on the contract.
void alquilerJoven(FilaAutonomica& f, const DeduccionesCastillaLaMancha& a) {
    const Moneda normal = f.importe(QStringLiteral("AlquilerNormalMancha"));
    const Moneda incrementado = f.importe(QStringLiteral("AlquilerIncrementadoMancha"));
    auto marca = [&](int valor) { f.poner(f.c(2581) == 0 ? 2581 : 2582, valor); };
    const double joven = FactorEdadTitulares(f, a.edadJovenAlquiler);
    if (joven == 0) {
        f.RegistrarArrendador(f.compartido(normal) + f.compartido(incrementado));
        if (normal > 0) marca(2);
        if (incrementado > 0) marca(1);
        return;
    }
    const Moneda normalJoven = f.compartido(normal, joven);
    const Moneda incrementadoJoven = f.compartido(incrementado, joven);
    if (normal > 0) {
        f.sumar(1790, normalJoven);
        marca(2);
    }
    if (incrementado > 0) {
        f.sumar(1792, incrementadoJoven);
        marca(1);
    }
    f.RegistrarAlquiler(normalJoven + incrementadoJoven);
}

// Rent of the other kinds. Kind 1 (after a dación en pago) adds to box 2937
// and marks a rent of both spouses; kinds 2 to 4 add to their kind's rent
// and fill their group, which stands for the landlord line the row itself
// filled (and only that one: the lines of earlier rows stay). Any other kind
// records only the landlord lines. Spouses who live together have one
// habitual dwelling: each kind notes what the slot paid for it under its
// deduction's box, for the limit "por una misma vivienda" (PagosDeAmbos).
void alquilerResto(FilaAutonomica& f, const DeduccionesCastillaLaMancha& a, int tipo) {
    const Moneda importe = f.compartido(f.importe(QStringLiteral("AlquilerRestoMancha")));
    const bool primeraLinea = f.c(1994) == 0;
    const bool unTitular = f.titulares().deUnConyuge();
    f.RegistrarAlquiler(importe);
    if (tipo == 1) {
        f.sumar(2937, importe);
        AnotarPagoDeAmbos(f, 2932, QString(), importe);
        if (conyugeVivo(f.contribuyente()) && !unTitular)
            f.estado().AlquilerDacionDeAmbos[static_cast<std::size_t>(f.slot())] = true;
        return;
    }
    if (tipo < 2 || tipo > 4) return;
    const int g = tipo == 2 ? 2946 : tipo == 3 ? 2951 : 2956;
    if (tipo == 4) {
        const ContextoContribuyente& k = f.contribuyente();
        const bool declarante = k.DiscapacidadDeclarante >= a.discapacidadGrupo;
        const bool conyuge = k.DiscapacidadConyuge >= a.discapacidadGrupo;
        const TitularDeclaracion p = f.persona();
        bool grupo = false;
        if (p.conjunta()) grupo = conyugeVivo(k) ? declarante || conyuge : declarante;
        else if (p == Persona::Declarante) grupo = declarante;
        else if (p == Persona::Conyuge) grupo = conyuge;
        if (!grupo) return;
    }
    f.poner(g, importe);
    f.estado().AlquileresClaseCastillaLaMancha[static_cast<std::size_t>(f.slot())][static_cast<std::size_t>(tipo - 2)] += importe;
    AnotarPagoDeAmbos(f, tipo == 2 ? 2933 : tipo == 3 ? 2934 : 2935, QString(), importe);
    f.poner(g + 1, 366);
    f.poner(g + 2, !conyugeVivo(f.contribuyente()) || unTitular ? 1 : 2);
    f.ponerContador(g + 3);
    if (f.texto(QStringLiteral("NIF")).trimmed().isEmpty()) f.poner(g + 4, 1);
    if (primeraLinea) {
        f.poner(1994, 0);
        f.poner(1996, 0);
    } else {
        f.poner(1997, 0);
        f.poner(1999, 0);
    }
}

// Education expenses of the children (box 697) and how many they are (box
// 699): "solo tendrán derecho a practicar la deducción los padres o
// ascendientes respecto de aquellos hijos o descendientes escolarizados que
// den derecho a la reducción prevista, en concepto de mínimo por
// descendientes", by its rules of proration (art. 3 Ley 8/2013). A row of
// one child, named by «NIF» or the only one of the family data, gives
// nothing to a spouse to whom he gives no minimum and, of a row of both, the
// whole to the one he gives it to; the slot counts him once, whatever rows
// of him it holds.
void educacion(FilaAutonomica& f, const DeduccionesCastillaLaMancha& a) {
    const Moneda gasto = f.importe(QStringLiteral("IdiomasMancha"));
    const Moneda hijos = f.importe(QStringLiteral("NumeroHijosIdiomasMancha"));
    if (!(gasto > 0) && hijos == 0) return;
    const int hijo = hijos == 1 ? HijoDeLaFila(f) : 0;
    const ParteDeAmbos parte(f, a.derechoEducacion, hijo);
    if (hijo > 0 && parte.nada()) return;
    const Moneda importe = hijo > 0 ? parte.deLaFila(gasto) : f.compartido(gasto);
    f.sumar(697, importe);
    if (hijo > 0) {
        const bool contado = PagoAnotado(f, 697, ObjetoHijo(hijo)) != nullptr;
        AnotarPagoDeAmbos(f, 697, ObjetoHijo(hijo), importe);
        if (contado) return;
    }
    f.sumar(699, hijos);
}

// The fields of a row of Autonomicas07, in this order.
void filaCastillaLaMancha(FilaAutonomica& f) {
    const DeduccionesCastillaLaMancha& a = f.importes().castillaLaMancha;

    // A row of both spouses is halved only between the taxpayers who share
    // the member's minimum: whole for a spouse whose spouse is no taxpayer.
    if (f.positivo(QStringLiteral("HijosMancha")))
        f.sumar(146, ParteDeAmbos(f, a.derechoNacimiento)
                         .deLaFila(importeHijos(a, f.importe(QStringLiteral("HijosMancha")))));

    const Moneda minusvalidos = f.importe(QStringLiteral("ContribuyenteMinusvalidoMancha"));
    const TitularDeclaracion p = f.persona();
    if (p.conjunta()) f.sumar(147, Moneda(std::round(minusvalidos.d())));
    else if ((p == Persona::Declarante || p == Persona::Conyuge) && minusvalidos > 0) f.sumar(147, 1);

    f.sumar(148, ParteDeAmbos(f, a.derechoDiscapacidad)
                     .deLaFila(f.importe(QStringLiteral("DiscapacitadosMancha")), a.importeDiscapacitado.d()));

    const Moneda ascendientes = f.importe(QStringLiteral("AscendientesMancha"));
    if (ascendientes > 0) {
        f.sumar(1412, ParteDeAmbos(f, a.derechoAscendientes).deLaFila(ascendientes, a.importeAscendiente.d()));
        if (ascendientes == a.marcaAscendientes) f.poner(1412, a.marcaAscendientes);
    }

    f.sumarCompartido(151, f.importe(QStringLiteral("Donaciones15Mancha")));
    const Moneda investigacion = f.compartido(f.importe(QStringLiteral("DonacionesInvestigacionMancha")));
    f.sumar(1716, investigacion);
    f.sumar(2812, investigacion);
    educacion(f, a);
    f.sumarCompartido(748, f.importe(QStringLiteral("ImporteBecasMancha")));

    if (f.positivo(QStringLiteral("AcogimientoMenoresMancha")))
        f.sumarCompartido(698, importeAcogimiento(a, f.importe(QStringLiteral("AcogimientoMenoresMancha"))));
    f.sumarCompartido(696, f.importe(QStringLiteral("AcogimientoMayoresMancha")), a.importeAcogimientoMayor.d());

    if (f.positivo(QStringLiteral("AlquilerNormalMancha")) || f.positivo(QStringLiteral("AlquilerIncrementadoMancha")))
        alquilerJoven(f, a);

    if (f.si(QStringLiteral("AplicaMonoparentalMancha"))) f.poner(1445, 1);

    const Moneda tipo = f.importe(QStringLiteral("TipoAlquilerMancha"));
    if (f.positivo(QStringLiteral("AlquilerRestoMancha")) && tipo > 0)
        alquilerResto(f, a, static_cast<int>(tipo.d()));

    const Moneda rural = f.importe(QStringLiteral("TipoMunicipioHabitualMancha"));
    if (rural > 0) {
        f.poner(3466, f.importe(QStringLiteral("CMuniHabitualMancha")));
        // Every zone of art. 12 bis Ley 8/2013 and its additional provision
        // (kinds 1 to 7); kinds 1 to 4 have a mark of their own.
        const std::array<double, 7>& porcentajes = a.porcentajeResidenciaRural;
        const double tipo = rural.d();
        if (tipo == std::floor(tipo) && tipo <= static_cast<double>(porcentajes.size())) {
            const int zona = static_cast<int>(tipo);
            f.poner(747, Moneda(porcentajes[static_cast<std::size_t>(zona - 1)]));
            static constexpr int kMarcas[] = {2923, 2924, 2925, 2926};
            if (zona <= 4) f.poner(kMarcas[zona - 1], 1);
        }
    }

    if (f.positivo(QStringLiteral("VHabitualRuralesMancha"))) {
        f.poner(3467, f.importe(QStringLiteral("CMuniAdqMancha")));
        f.sumarCompartido(2936, f.importe(QStringLiteral("VHabitualRuralesMancha")));
    }

    if (f.positivo(QStringLiteral("InteresesMancha"))) f.sumarCompartido(3213, f.importe(QStringLiteral("InteresesMancha")));
}

// The amount per child of the education expenses, by the base less the
// minimum W.
Moneda educacionPorHijo(const DeduccionesCastillaLaMancha& a, bool individual, bool numerosa, Moneda w) {
    if (individual) {
        if (numerosa) return w > a.educacionIndividualNumerosaMaxima ? Moneda() : a.educacionIndividualNumerosa;
        if (w > a.educacionIndividualMaxima) return Moneda();
        if (w <= a.educacionIndividualTramo1) return a.educacionIndividualImporte1;
        if (w <= a.educacionIndividualTramo2) return a.educacionIndividualImporte2;
        return a.educacionIndividualImporte3;
    }
    if (numerosa) return w > a.educacionConjuntaNumerosaMaxima ? Moneda() : a.educacionConjuntaNumerosa;
    if (w > a.educacionConjuntaMaxima) return Moneda();
    if (w <= a.educacionConjuntaTramo1) return a.educacionConjuntaImporte1;
    if (w <= a.educacionConjuntaTramo2) return a.educacionConjuntaImporte2;
    return a.educacionConjuntaImporte3;
}

// CalcularAutonomiasGeneral after the clearing.
class FinalCastillaLaMancha : EtapaComunidad {
public:
    explicit FinalCastillaLaMancha(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          a(l.importes().castillaLaMancha),
          k(l.contribuyente()),
          grado(k.CategoriaFamiliaNumerosaCalculo),
          vivo(conyugeVivo(k)),
          individual(!l.esConjunta()),
          persona(l.persona()),
          estadoCivil(k.EstadoCivilDeclarante) {}

    void calcular() {
        marcasFamiliaNumerosa();
        familia();
        donacionesCooperacion();
        ascendientes();
        if (c(1716) > 0) topeCuota(1716);
        educacion();
        alquilerJovenes();
        alquilerDacion();
        alquileresOtrasClases();
        unSoloAlquiler();
        familiaNumerosaOSuAlquiler();
        discapacidadOSuAlquiler();
        acogimiento();
        zonasRurales();
        monoparentalEIntereses();
    }

private:
    bool rentaFamilia(Moneda importe) const {
        return l.RentaPorDebajo(importe, a.rentaFamiliaIndividual, a.rentaFamiliaConjunta);
    }
    bool rentaAlquiler(Moneda importe) const {
        return l.RentaPorDebajo(importe, a.rentaAlquilerIndividual, a.rentaAlquilerConjunta);
    }
    void topeCuota(int casilla) {
        c(casilla) = Redondear2(c(casilla) * a.porcentajeDonaciones);
        l.limitar(casilla, Redondear2(c(48) * a.parteCuotaDonaciones));
    }

    // Donations for development cooperation, against poverty and for people
    // with a disability (box 151): 15 %, "La base de la deducción no podrá
    // exceder del 10 por 100 de la base liquidable del contribuyente" (Ley
    // 8/2013, art. 10; the agency's 2024 manual, Parte 2, p. 243), the research
    // donations' cap on the quota being theirs alone (p. 244).
    void donacionesCooperacion() {
        if (!(c(151) > 0)) return;
        l.limitar(151, Redondear2(std::max(c(167), Moneda()) * a.parteBaseDonaciones));
        c(151) = Redondear2(c(151) * a.porcentajeDonaciones);
    }

    // Large-family markers.
    void marcasFamiliaNumerosa() {
        if (grado == 1) c(2538) = 1;
        if (grado == 2) c(2539) = 1;
        if (c(1380) == 1 || grado < 1) {
            c(2538) = Moneda();
            c(2539) = Moneda();
        } else {
            c(2540) = vivo ? 2 : 1;
        }
    }

    // Family. The birth and the large family follow the proration of the
    // descendants' minimum: whole for a spouse whose spouse is no taxpayer.
    void familia() {
        if (rentaFamilia(c(190))) {
            if (c(146) == 0 && c(1864) > 0) c(146) = c(1864);
            if (c(147) == 0) c(147) = c(1140);
            c(147) = Redondear2(c(147) * a.importeDiscapacidad);
            if (c(148) == 0) {
                // "reducido a la proporción que resulte de la aplicación de
                // las normas para el prorrateo del mínimo": box 1139 counts
                // this return's share of each member, divided among those
                // who live with it (art. 61.1ª LIRPF). A registered partner
                // not typed as the spouse shares each member with the
                // declarant, once: those whose «Convivencia» divided them
                // already keep their share, the others are halved here; one
                // typed as the spouse has her half in her own return.
                const double cuenta = CuentaDeConvivientes(c(1139));
                if (estadoCivil == EstadoCivil::ParejaDeHecho && !k.parejaDeHecho()) {
                    const double conOtros =
                        CuentaDeConvivientes(l.estado().DiscapacidadGraveConOtros[static_cast<std::size_t>(l.slot())]);
                    c(148) = Redondear2(conOtros * a.importeDiscapacidad.d() +
                                        (cuenta - conOtros) * a.importeDiscapacidadCompartida.d());
                } else {
                    c(148) = Redondear2(cuenta * a.importeDiscapacidad.d());
                }
            }
            // The taxpayer's disability excludes the other deductions "respecto
            // de una misma persona" only (the agency's 2024 manual, Parte 2,
            // pp. 230-231): box 147 counts the taxpayers, box 148 their
            // relatives, both stay; a taxpayer of 75 or more with it takes it
            // instead of the age amount.
            if (individual && c(147) > 0) c(1411) = Moneda();
            const bool discapacidad = k.DiscapacidadDeclarante > a.discapacidad || c(1381) > 0 || c(1140) > 0 ||
                                      k.DiscapacidadConyuge > a.discapacidad;
            Moneda numerosa;
            if (grado == 1) numerosa = discapacidad ? a.numerosaGeneralDiscapacidad : a.numerosaGeneral;
            else if (grado == 2) numerosa = discapacidad ? a.numerosaEspecialDiscapacidad : a.numerosaEspecial;
            const double parte = ParteDeAmbos(l, a.derechoFamiliaNumerosa).deLaPareja();
            c(1715) += Redondear2(numerosa * parte);
            if (c(1380) == 1) c(1715) = Moneda();
            if (c(1715) == 0) c(2540) = Moneda();
        } else {
            for (int n : {146, 147, 148, 1411, 1412, 1141}) c(n) = Moneda();
        }
    }

    // Ascendants; 99 marks that none counts.
    void ascendientes() {
        if (c(1412) == 0) c(1412) = Redondear2(c(1141) * a.importeAscendiente);
        if (c(1412) == a.marcaAscendientes) {
            c(1412) = Moneda();
            c(2799) = Moneda();
        }
        if (c(1141) == a.marcaAscendientes)
            for (int n : {1141, 1412, 2799}) c(n) = Moneda();
    }

    // Education.
    void educacion() {
        w = c(185) + c(186) - c(1723);
        if (c(699) > 0 || c(1446) > 0) {
            const Moneda porHijo = educacionPorHijo(a, l.estado().ClasesDeclaracion[l.slot()] == ClaseDeclaracion::Individual, grado >= 1, w);
            if (c(699) != 0) {
                if (c(2579) == 0) c(2579) = c(699);
                if (l.modalidad() == Modalidad::Individual) {
                    c(2580) = c(699);
                    c(2579) = Moneda();
                }
            } else {
                if (c(2579) > 0) c(1446) = c(2579);
                if (c(2580) > 0) c(1446) = c(2580);
            }
            if (c(699) < c(1446)) c(699) = c(1446);
            const Moneda limite(c(699) * porHijo);
            c(750) = Redondear2(c(697) * a.porcentajeEducacion) + c(749) - c(748);
            if (c(750) < 0) c(750) = Moneda();
            l.limitar(750, limite);
        }
        if (c(750) == 0) c(679) = Moneda();
    }

    // 15 % (or `porcentaje`) of a kind's rents up to the kind's limit.
    static Moneda deduccionAlquiler(Moneda rentas, Moneda limite, double porcentaje) {
        return Redondear2(std::min(rentas, limite) * porcentaje);
    }

    // Rent of the young. Its base is what the young paid for their own rents
    // (boxes 1790 and 1792 of the rows), not the return's every rent of box
    // 1414, which holds those of the other kinds too (Manual práctico de
    // Renta 2024, Parte 2, p. 236).
    void alquilerJovenes() {
        const Moneda rentas = c(1790) + c(1792);
        if (rentaAlquiler(w)) {
            if (c(1790) > 0) {
                c(1136) = deduccionAlquiler(rentas, a.baseMaximaAlquiler, a.porcentajeAlquiler);
                c(1428) = c(1414);
                c(1790) = c(1136);
                c(1792) = Moneda();
            }
            if (c(1792) > 0) {
                c(1136) = deduccionAlquiler(rentas, a.baseMaximaAlquilerIncrementado, a.porcentajeAlquilerIncrementado);
                c(1428) = c(1414);
                c(1792) = c(1136);
            }
            c(1792) += c(1790);
        } else if (c(1790) > 0 || c(1792) > 0) {
            c(1790) = Moneda();
            c(1792) = Moneda();
            l.LimpiarCasillasAutonomicas();
        }
    }

    // The base of the rent's income test: the general and savings bases less
    // the descendants' minimum. The first final pass of the code tests no
    // income.
    Moneda baseAlquiler() {
        return l.estado().PeticionesRepeticion.Bandera1 == 0 ? Moneda() : c(185) + c(186) - c(1723);
    }
    // The limit of the rent's base. "cuando dos o más contribuyentes
    // declarantes del IRPF tengan derecho a la aplicación de esta deducción
    // por una misma vivienda, el límite se prorrateará entre ellos a partes
    // iguales" (arts. 9 bis to 9 quinquies Ley 8/2013): that of a rent of
    // both, or of the dwelling whose rent the other spouse's own return pays
    // on rows of hers, is halved in a spouse's own return only when the other
    // tenant has the right too, whatever taxation was chosen: the own returns
    // beside a joint one are those the spouses would file apart.
    Moneda limiteAlquiler(bool deAmbos, const RequisitosDerecho& derecho, int casilla) {
        if (individual && (deAmbos || PagadoPorElOtro(l, casilla) > 0) && !ParteDeAmbos(l, derecho).tomaElTodo())
            return a.baseMaximaAlquilerCompartido;
        return a.baseMaximaAlquiler;
    }
    // Rent after a dación en pago (box 2932): 15 % of the rents of the year,
    // at most 450 for all of them (a base of 3.000), when the base less the
    // descendants' minimum does not exceed 12.500 apart or 25.000 jointly
    // (Ley 8/2013, art. 9 bis; Manual práctico de Renta 2024, Parte 2, pp.
    // 237-238).
    void alquilerDacion() {
        const bool deAmbos = l.estado().AlquilerDacionDeAmbos[static_cast<std::size_t>(l.slot())];
        if (c(2937) > 0 && rentaAlquiler(baseAlquiler()))
            c(2932) = deduccionAlquiler(c(2937), limiteAlquiler(deAmbos, a.derechoAlquilerDacion, 2932),
                                        a.porcentajeAlquiler);
        else
            c(2932) = Moneda();
    }

    // The five rents exclude each other: each "resulta incompatible con la
    // aplicación" of the other four (Manual práctico de Renta 2024, Parte 2:
    // the young's p. 237, after a dación en pago p. 238, a large family's p.
    // 240, a single parent's p. 242, a tenant's with a disability p. 243).
    // The taxpayer of the return applies one of them, whatever contracts each
    // was for, and the pages do not say which: the larger stays. On equal
    // amounts the first of this order: the dación's and the young's, which
    // exclude no other deduction, before those that exclude the large-family
    // 200 (p. 240), the single-parent 200 (p. 242) and the disability 300
    // (p. 244).
    void unSoloAlquiler() {
        static constexpr int alquileres[] = {2932, 1792, 2933, 2934, 2935};
        int queda = 0;
        for (int n : alquileres)
            if (c(n) > 0 && (queda == 0 || c(n) > c(queda))) queda = n;
        for (int n : alquileres)
            if (n != queda) c(n) = Moneda();
        if (queda != 1792) c(1790) = Moneda();  // the young's rent at the normal rate, a part of box 1792
    }

    // Rent kinds 2, 3 and 4, each on the rent of its own kind (Manual
    // práctico de Renta 2024, Parte 2, pp. 239, 241 and 243).
    void alquileresOtrasClases() {
        const auto& rentas = l.estado().AlquileresClaseCastillaLaMancha[static_cast<std::size_t>(l.slot())];
        const struct {
            int marca;  // the group's number of tenants (2: a rent of both spouses)
            int resultado;
            const RequisitosDerecho& derecho;
            Moneda rentas;
        } grupos[] = {{2948, 2933, a.derechoAlquilerFamiliaNumerosa, rentas[0]},
                      {2953, 2934, a.derechoAlquilerMonoparental, rentas[1]},
                      {2958, 2935, a.derechoAlquilerDiscapacidad, rentas[2]}};
        for (const auto& g : grupos) {
            const int marca = g.marca;
            const int resultado = g.resultado;
            if (!(c(marca) > 0)) continue;
            // The single parent's rent asks "que integre una familia
            // monoparental" of art. 2 bis Ley 8/2013 (art. 9 quater), as the
            // 200 of box 2929 does.
            const bool monoparental =
                resultado != 2934 || FamiliaMonoparental(l.estado(), l.slot(), a.monoparental);
            if (monoparental && rentaAlquiler(baseAlquiler())) {
                const Moneda limite = limiteAlquiler(c(marca) == 2, g.derecho, resultado);
                if (!individual) l.SumarAlquileresConyuges();
                c(1136) = deduccionAlquiler(g.rentas, limite, a.porcentajeAlquiler);
                c(1428) = c(1414);
                c(resultado) = c(1136);
            } else {
                l.LimpiarCasillasAutonomicas();
            }
        }
    }

    // Kind 2 and the large family exclude each other (p. 240): the larger
    // stays. After the choice among the rents, so that a kind-2 rent that
    // another one excluded takes nothing from the large family.
    void familiaNumerosaOSuAlquiler() {
        if (!(c(1715) > 0) || !(c(2933) > 0)) return;
        if (c(1715) < c(2933)) {
            c(1715) = Moneda();
        } else {
            l.LimpiarCasillasAutonomicas();
            c(2933) = Moneda();
        }
    }

    // The disabled tenant's rent "resulta incompatible con la aplicación de
    // la deducción autonómica «Por discapacidad del contribuyente»" (Manual
    // práctico de Renta 2024, Parte 2, p. 244; Ley 8/2013, art. 9 quinquies).
    // The page does not say which stays: the larger, the 300 of box 147 on
    // equal amounts. Box 147 holds 300 for each taxpayer with the disability;
    // only the tenant's own 300 (one taxpayer's) weighs against the rent. The
    // age amount (box 1411) is not at stake: it goes only to taxpayers below a
    // 65 % disability (p. 232), the rent only to those with it (p. 243).
    void discapacidadOSuAlquiler() {
        if (!(c(147) > 0) || !(c(2935) > 0)) return;
        const Moneda delInquilino = std::min(c(147), a.importeDiscapacidad);
        if (delInquilino < c(2935)) {
            c(147) -= delInquilino;
        } else {
            l.LimpiarCasillasAutonomicas();
            c(2935) = Moneda();
        }
    }

    // Foster care.
    void acogimiento() {
        w = c(185) + c(186);
        if (!rentaAlquiler(w)) {
            c(698) = Moneda();
            c(696) = Moneda();
        }
    }

    // Rural areas.
    void zonasRurales() {
        if (c(747) > 0) c(747) = Redondear2(std::max(c(48), Moneda()) * c(747).d());
        if (c(2936) > 0) {
            l.limitar(2936, a.baseMaximaViviendaRural);
            c(2927) = Redondear2(c(2936) * a.porcentajeViviendaRural);
        }
    }

    // Single parent and interest; the nursery's limit of a child of both is
    // whole for a spouse whose spouse is no taxpayer.
    void monoparentalEIntereses() {
        if (!rentaFamilia(w)) {
            c(2930) = Moneda();
            c(2931) = Moneda();
            return;
        }
        if (c(1445) == 1 && FamiliaMonoparental(l.estado(), l.slot(), a.monoparental)) {
            c(2929) = a.importeMonoparental;
            if (c(2929) < c(2934)) {
                c(2929) = Moneda();
                c(1445) = Moneda();
            } else {
                c(2934) = Moneda();
                l.LimpiarCasillasAutonomicas();
            }
        }
        // Interest on the first dwelling of a taxpayer under 40, at most the
        // table's limit "por contribuyente" (art. 12 Ley 8/2013): in a joint
        // return each young spouse's own interest apart.
        if (c(3213) > 0) {
            Moneda limite = rentaAlquiler(w) ? a.interesesMaximoRentaBaja : a.interesesMaximo;
            const bool declaranteJoven = k.EdadDeclarante < a.edadJovenIntereses;
            const bool conyugeJoven = vivo && k.EdadConyuge < a.edadJovenIntereses;
            if (persona.conjunta() && vivo) {
                const EstadoCalculo& e = l.estado();
                auto propios = [&](Persona p, bool joven) {
                    const int s = slotIndividualDe(e, p);
                    return joven && s >= 0 ? std::min(e.Casillas(3213, s), limite) : Moneda();
                };
                c(3214) = propios(Persona::Declarante, declaranteJoven) + propios(Persona::Conyuge, conyugeJoven);
            } else {
                if (persona.conjunta() || persona == Persona::Declarante) {
                    if (!declaranteJoven) limite = Moneda();
                } else if (persona == Persona::Conyuge) {
                    if (k.EdadConyuge >= a.edadJovenIntereses) limite = Moneda();
                }
                c(3214) = std::min(c(3213), limite);
            }
        }
    }

    const DeduccionesCastillaLaMancha& a;
    const ContextoContribuyente& k;
    const int grado;
    const bool vivo;
    const bool individual;
    const TitularDeclaracion persona;
    const EstadoCivil estadoCivil;
    // The income tested: the education's base, then the foster care's.
    Moneda w;
};

void finalCastillaLaMancha(LiquidacionAutonomica& l) { FinalCastillaLaMancha(l).calcular(); }

}  // namespace

BloquesComunidad CastillaLaMancha() {
    return BloquesComunidad(Comunidad::CastillaLaMancha)
        .conFila(&filaCastillaLaMancha)
        .conFinal(&finalCastillaLaMancha);
}

}  // namespace vex::calc::autonomicas

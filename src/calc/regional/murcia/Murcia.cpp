#include "calc/regional/murcia/Murcia.h"

#include "calc/common/EjercicioFiscal.h"
#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"
#include "calc/regional/FamiliaMonoparental.h"

#include <algorithm>
#include <optional>

namespace vex::calc::autonomicas {

namespace {

// The dwelling of young buyers: of 1998 to 2000 in box 1451 whatever the
// ages; of other years in box 1492 for the buyers below the age.
void viviendaJovenMurcia(FilaAutonomica& f, const DeduccionesMurcia& a) {
    const Moneda importe = f.importe(QStringLiteral("Vivienda1Murcia"));
    const int ejercicio = static_cast<int>(f.importe(QStringLiteral("EjercicioMurcia")).d());
    if (ejercicio >= a.ejercicioViviendaAntiguaDesde && ejercicio <= a.ejercicioViviendaAntiguaHasta) {
        f.sumarCompartido(1451, importe);
        f.poner(3487, 2);
        return;
    }
    f.poner(3487, ejercicio > 0 && ejercicio < a.ejercicioViviendaTransitoria ? 3 : 1);
    const ContextoContribuyente& k = f.contribuyente();
    const bool vivo = conyugeVivo(k);
    const TitularDeclaracion p = vivo ? f.persona() : TitularDeclaracion::declarante();
    const int edadConyuge = vivo ? k.EdadConyuge : 0;
    const bool declarante = k.EdadDeclarante < a.edadJovenVivienda;
    const bool conyuge = edadConyuge < a.edadJovenVivienda;
    Moneda base = importe;
    bool cualifica = false;
    if (p.conjunta()) {
        cualifica = declarante || conyuge;
        if (declarante != conyuge) base = Redondear2(importe.d() / 2);
    } else if (p == Persona::Declarante) {
        cualifica = declarante;
    } else if (p == Persona::Conyuge) {
        cualifica = conyuge;
    }
    if (cualifica) f.sumarCompartido(1492, base);
}

void renovables(FilaAutonomica& f) {
    const Moneda r = f.importe(QStringLiteral("RecursosRenovablesMurcia"));
    f.sumarCompartido(1606, r);
    f.sumarCompartido(3424, r);
    const QString referencia = f.texto(QStringLiteral("RefCatastralMurcia"));
    AnotarPagoDeAmbos(f, 3504, referencia, f.compartido(r));
    const bool sinReferencia = referencia.trimmed().isEmpty();
    // First installation, then the second line, which a third one replaces.
    const bool primera = f.c(3419) == 0;
    f.poner(primera ? 3502 : 3503, r);
    f.poner(primera ? 3419 : 3423, f.compartido(r));
    if (sinReferencia) f.poner(primera ? 3418 : 3422, 1);
    else f.ponerContador(primera ? 3417 : 3421);
}

void libros(FilaAutonomica& f, const DeduccionesMurcia& a) {
    const ContextoContribuyente& k = f.contribuyente();
    const bool separado = k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho;
    // Prorated only between the spouses with the right (Manual práctico de
    // Renta 2024, Parte 2, p. 414): a row of both is whole for the only one.
    // "solo se tendrán en cuenta aquellos descendientes que den derecho a la
    // aplicación del mínimo por descendientes": a row of the only child of
    // the family data gives a spouse to whom he gives none nothing.
    const RequisitosDerecho& derecho = k.CategoriaFamiliaNumerosaCalculo > 0 ? a.derechoLibrosNumerosa : a.derechoLibros;
    const bool deConyuge = conyugeVivo(k) && !f.persona().conjunta();
    const double parte = deConyuge ? ParteDeAmbos(f, derecho, HijoDeLaFila(f)).deLaFila() : 1;
    if (parte == 0) return;
    // A registered partner shares the child's amount with the other parent
    // "Cuando exista más de un contribuyente con derecho": not with one typed
    // as the spouse whose own return has no right to it.
    const bool otroSinDerecho =
        separado && k.parejaDeHecho() && !OtroConyugeTieneDerecho(f.estado(), f.slot(), derecho);
    const bool mitad = (separado && !otroSinDerecho) || parte != 1;
    const Moneda importe = mitad ? a.importeLibrosMitad : a.importeLibros;
    f.sumar(1605, importe);
    f.poner(2665, f.c(679));
    f.sumar(mitad && (separado || conyugeVivo(k)) ? 2664 : 2663, 1);
}

void nacimientosMurcia(FilaAutonomica& f, const DeduccionesMurcia& a) {
    const Moneda hijos = f.importe(QStringLiteral("HijosNacidosEjerMurcia"));
    const Moneda orden = f.importe(QStringLiteral("OrdenHijosNacidosMurcia"));
    Moneda porHijo = a.nacimientoTercero;
    if (orden == 1) {
        porHijo = a.nacimientoPrimero;
        f.sumarCompartido(2610, hijos);
    } else if (orden == 2) {
        porHijo = a.nacimientoSegundo;
        f.sumarCompartido(2612, hijos);
    } else if (orden > 2) {
        f.sumarCompartido(2614, hijos);
    }
    // A row of both spouses, in either order, or of nobody: half in each
    // spouse's individual return, the whole when the other has no right.
    if (f.titulares().deAmbosONadie())
        porHijo = Moneda(porHijo.d() * ParteDeAmbos(f.estado(), f.slot(), a.derechoNacimiento).deLaPareja());
    f.sumar(1824, Redondear2(porHijo * hijos));
    f.poner(2569, 1);
}

void alquilerMurcia(FilaAutonomica& f, const DeduccionesMurcia& a) {
    const ContextoContribuyente& k = f.contribuyente();
    const bool numerosa = k.CategoriaFamiliaNumerosaCalculo > 0;
    const bool declaranteJoven = k.EdadDeclarante < a.edadJovenAlquiler;
    const bool conyugeJoven = k.EdadConyuge < a.edadJovenAlquiler;
    const bool declarante = declaranteJoven || k.DiscapacidadDeclarante > a.discapacidad || numerosa;
    const bool conyuge = conyugeJoven || k.DiscapacidadConyuge > a.discapacidad;
    f.poner(1679, 0);
    const TitularDeclaracion p = f.persona();
    if (p.conjunta() && conyugeVivo(k)) {
        if (declaranteJoven || conyugeJoven) f.poner(3491, 1);
        if (declarante) f.poner(1679, 1);
        if (conyuge) f.sumar(1679, 1);
    } else if (p.conjunta() || p == Persona::Declarante) {
        if (declarante) f.poner(1679, 1);
        if (declaranteJoven) f.poner(3491, 1);
    } else if (p == Persona::Conyuge) {
        if (conyuge || numerosa) f.poner(1679, 1);
        if (conyugeJoven) f.poner(3491, 1);
    }
    // A rent of both takes the whole when the other tenant has no right.
    const Moneda alquiler = f.importe(QStringLiteral("ArrendamientoMurcia"));
    const Moneda importe = ParteDeAmbos(f, a.derechoAlquiler).deLaFila(alquiler);
    // Spouses who live together have one habitual dwelling, which a spouse
    // without the right pays too.
    AnotarPagoDeAmbos(f, 3200, QString(), f.compartido(alquiler));
    AnotarArrendamiento(f, 3200, f.compartido(alquiler));
    if (f.c(1679) > 0) {
        f.sumar(3200, importe);
        f.RegistrarAlquiler(importe);
    } else {
        f.RegistrarArrendador(importe);
    }
    const bool soltero = k.EstadoCivilDeclarante == EstadoCivil::Viudo || k.EstadoCivilDeclarante == EstadoCivil::Soltero;
    const int clase = soltero || f.titulares().deUnConyuge() ? 1 : 2;
    f.poner(f.c(2552) == 0 ? 2552 : 2562, clase);
}

void internet(FilaAutonomica& f, const DeduccionesMurcia& a) {
    f.sumarCompartido(3499, f.importe(QStringLiteral("InternetMurcia")));
    f.poner(3500, std::min(Redondear2(f.c(3499) * a.porcentajeInternet), f.compartido(a.maximaInternet)));
    f.poner(3501, SolteroViudoODivorciado(f.contribuyente().EstadoCivilDeclarante) || f.titulares().deUnConyuge() ? 1 : 2);
}

// The fields of a row of Autonomicas13, in this order.
void filaMurcia(FilaAutonomica& f) {
    const DeduccionesMurcia& a = f.importes().murcia;

    if (f.positivo(QStringLiteral("Vivienda1Murcia"))) viviendaJovenMurcia(f, a);
    f.sumarCompartido(1825, f.importe(QStringLiteral("DonativosBiosanitariosMurcia")));
    f.sumarCompartido(1496, f.importe(QStringLiteral("DonacionesMurcia")));
    if (f.positivo(QStringLiteral("RecursosRenovablesMurcia"))) renovables(f);
    f.sumarCompartido(717, f.importe(QStringLiteral("InversionesAguaMurcia")));
    if (f.positivo(QStringLiteral("AccionesCotizanMurcia"))) {
        const Moneda cotizadas = f.compartido(f.importe(QStringLiteral("AccionesCotizanMurcia")));
        f.sumar(1107, cotizadas);
        f.ParInversion(2301, cotizadas);
    }
    if (f.positivo(QStringLiteral("AdquisicionParticipacionesMurcia"))) {
        const Moneda acciones = f.compartido(f.importe(QStringLiteral("AdquisicionParticipacionesMurcia")));
        f.sumar(1106, acciones);
        f.ParInversion(2295, acciones);
    }
    if (f.positivo(QStringLiteral("GastoLibrosMurcia"))) libros(f, a);
    // A birth the family data hold already (box 1467) is one birth: the
    // final rules count it from them, whatever rows tell it again.
    if (f.positivo(QStringLiteral("HijosNacidosEjerMurcia")) &&
        (f.positivo(QStringLiteral("OrdenHijosNacidosMurcia")) || f.c(1469) > 0) && !(f.c(1467) > 0))
        nacimientosMurcia(f, a);
    if (f.positivo(QStringLiteral("ConciliacionMurcia")) &&
        !f.texto(QStringLiteral("CuentaCotizacionMurcia")).trimmed().isEmpty()) {
        f.sumarCompartido(2005, f.importe(QStringLiteral("ConciliacionMurcia")));
        f.ponerContador(2004);
    }
    if (f.positivo(QStringLiteral("ConciliacionAscMurcia")) &&
        !f.texto(QStringLiteral("CuentaCotizacionAscMurcia")).trimmed().isEmpty()) {
        f.sumarCompartido(3488, f.importe(QStringLiteral("ConciliacionAscMurcia")));
        f.ponerContador(3489);
    }
    if (f.positivo(QStringLiteral("ArrendamientoMurcia"))) alquilerMurcia(f, a);
    f.sumar(3208, f.importe(QStringLiteral("DiasTrabajadosMujerMurcia")));
    f.sumarCompartido(3291, f.importe(QStringLiteral("VivHabitualFNumerosaMurcia")));
    if (f.si(QStringLiteral("MonoparentalMurcia"))) f.poner(3492, 1);
    if (f.positivo(QStringLiteral("InternetMurcia"))) internet(f, a);
}

// The births of the year that the family stage counted: `hijos` children
// from order `primero` on, one at a time while the count lasts (a fraction
// gives one child more than its whole part).
template <class Accion>
void porHijo(Moneda hijos, double primero, Accion accion) {
    double resto = hijos.d();
    double orden = primero;
    while (resto != 0) {
        accion(orden);
        orden += 1;
        resto -= 1;
        if (resto < 0) break;
    }
}

// What `hijos` births give from order `primero` on, each halved when the
// child lives with another taxpayer too.
Moneda importePorOrden(const DeduccionesMurcia& a, Moneda hijos, double primero, bool compartido) {
    Moneda importe;
    porHijo(hijos, primero, [&](double orden) {
        Moneda i = orden < 2 ? a.nacimientoPrimero : orden < 3 ? a.nacimientoSegundo : a.nacimientoTercero;
        if (compartido) i = Moneda(i.d() / 2);
        importe += i;
    });
    return importe;
}

// The joint return of two parents whose children before give them different
// orders: "la suma de lo que a cada uno correspondería si la declaración
// fuera individual" (art. 1.Nueve of the Murcian consolidated text, as the
// agency's manual reads it), half of what each spouse's own order gives,
// when every child born in the year is of both (each own return counts it).
std::optional<Moneda> sumaDeLosProgenitores(const LiquidacionAutonomica& l, const DeduccionesMurcia& a, Moneda hijos) {
    const EstadoCalculo& e = l.estado();
    Moneda suma;
    for (Persona p : {Persona::Declarante, Persona::Conyuge}) {
        const int s = slotIndividualDe(e, p);
        if (s < 0 || e.Casillas(1467, s) != hijos) return std::nullopt;
        suma += importePorOrden(a, hijos, (e.Casillas(1469, s) - hijos).d() + 1, false);
    }
    return Redondear2(suma.d() / 2);
}

void nacimientosDelAnoMurcia(LiquidacionAutonomica& l, const DeduccionesMurcia& a) {
    auto c = [&](int n) -> Moneda& { return l.c(n); };
    const Moneda hijos = c(1467);
    const bool individualConConyuge = !l.esConjunta() && conyugeVivo(l.contribuyente());
    // The youngest is the last of the children born in the year: the counters
    // and the amount take the same orders.
    const double primero = (c(1469) - hijos).d() + 1;
    porHijo(hijos, primero, [&](double orden) {
        c(2514) = 2;
        c(orden < 2 ? 2610 : orden < 3 ? 2612 : 2614) += 1;
    });
    c(2569) = 1;
    if ((individualConConyuge && c(2514) == 2) || c(2813) == 0.5)
        for (int n : {2610, 2612, 2614}) c(n) = Moneda(c(n).d() / 2);
    c(1824) = importePorOrden(a, hijos, primero, c(2813) == 0.5);
    if (l.esConjunta() && conyugeVivo(l.contribuyente()) && c(2813) != 0.5)
        c(1824) = sumaDeLosProgenitores(l, a, hijos).value_or(c(1824));
    c(1824) = Redondear2(c(1824).d() * ParteDeAmbos(l, a.derechoNacimiento).deLaPareja());
}

// The final rules, in the preliminary step after the common block.
class PrevioMurcia : EtapaComunidad {
public:
    explicit PrevioMurcia(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          a(l.importes().murcia),
          conjunta(l.esConjunta()),
          grado(l.contribuyente().CategoriaFamiliaNumerosaCalculo) {}

    void calcular() {
        vivienda();
        donaciones();
        nacimientos();
        inversiones();
        librosYMaterial();
        conciliacion();
        if (c(1450) != 0) vaciarAlquileresPersonas();
        alquiler();
        cuidadoHijos();
        viviendaFamiliaNumerosa();
        monoparentalYCuidado();
        renovables();
        c(221) = a.exentoPatrimonio;
    }

private:
    // Dwelling: what the state deduction leaves of the base, first to box
    // 1492 and then to box 1451.
    void vivienda() {
        c(2657) = c(1492) + c(1451);
        Moneda resto = std::max(a.baseMaximaVivienda - (c(827) + c(831) + c(154) + c(493)), Moneda());
        if (resto < c(1492)) {
            c(1492) = resto;
            resto = Moneda();
        } else {
            resto = resto - c(1492);
        }
        c(1450) = Redondear2(c(1492) * a.porcentajeVivienda);
        l.limitar(1450, a.maximaVivienda);
        if (resto < c(1451)) c(1451) = resto;
        const bool incrementado =
            c(185) - c(1726) < a.baseGeneralViviendaIncrementado && c(186) < a.baseAhorroViviendaIncrementado;
        c(1451) =
            Redondear2(c(1451) * (incrementado ? a.porcentajeViviendaAntiguaIncrementado : a.porcentajeViviendaAntigua));
        c(1450) += c(1451);
        if (c(190) >= a.baseImponibleMaximaVivienda || c(186) > a.baseAhorroMaximaVivienda) c(1450) = Moneda();
    }

    void donaciones() {
        c(1452) = Redondear2(c(1496) * a.porcentajeDonaciones);
        // No stage fills box 1498: the common block's boxes end at 0.
        if (c(1498) == 0)
            for (int n : {1499, 1470, 1471, 1472}) c(n) = Moneda();
        c(2666) = c(1825);
        c(1825) = Redondear2(c(1825) * a.porcentajeDonaciones);
    }

    // Births (the nursery of a child of both is whole for the parent who
    // alone has the right).
    void nacimientos() {
        if (c(1824) == 0 && c(1467) > 0) nacimientosDelAnoMurcia(l, a);
        if (!l.RentaPorDebajo(c(27) + c(246), a.rentaNacimientoIndividual, a.rentaNacimientoConjunta)) {
            c(1509) = Moneda();
            c(1824) = Moneda();
        }
    }

    void inversiones() {
        c(2662) = c(717);
        c(717) = Redondear2(c(717) * a.porcentajeInversion);
        c(1106) = Redondear2(c(1106) * a.porcentajeInversion);
        l.limitar(1106, a.maximaAcciones);
        c(2300) = c(1106);
        c(1107) = Redondear2(c(1107) * a.porcentajeInversion);
        l.limitar(1107, a.maximaCotizadas);
        c(2306) = c(1107);
        l.limitar(717, a.maximaAgua);
    }

    void librosYMaterial() {
        const bool librosEnRenta = grado > 0
            ? l.RentaHasta(c(190), a.rentaLibrosNumerosaIndividual, a.rentaLibrosNumerosaConjunta)
            : l.RentaHasta(c(190), a.rentaLibrosIndividual, a.rentaLibrosConjunta);
        if (!librosEnRenta) c(1605) = Moneda();
        if (l.RentaHasta(c(190), a.rentaMaterialIndividual, a.rentaMaterialConjunta))
            c(1005) = Moneda(a.importeMaterial * c(427));
    }

    // The care of descendants also asks a child below 12 who gives the
    // minimum for descendants (p. 416; the contributions typed are those of
    // the months with one, so a child who turns 12 in the year counts), and
    // income from work or an activity of the holder of the home and of the
    // spouse: in the joint return and in either spouse's own, both (p. 417,
    // letter a); a parent without a spouse, only his or hers (p. 418,
    // letter e).
    bool conciliacionConHijoYRendimientos() const {
        const EstadoCalculo& e = l.estado();
        // Born after this day: below the age on some day of the year.
        const QDate nacidoTras = QDate(EjercicioFiscal, 1, 1).addYears(-a.edadHijoConciliacion);
        const auto& descendientes = e.CuotasMinimoDescendientes[static_cast<std::size_t>(l.slot())];
        const bool hijo = std::any_of(descendientes.begin(), descendientes.end(), [&](const auto& d) {
            return d.nacimiento.isValid() && d.nacimiento > nacidoTras;
        });
        return hijo && TieneDerecho(e, Persona::Declarante, a.derechoConciliacion) &&
               (!conyugeVivo(l.contribuyente()) || TieneDerecho(e, Persona::Conyuge, a.derechoConciliacion));
    }

    void conciliacion() {
        // The care of descendants asks the bases of both spouses within the
        // limit; the care of ascendants only the taxpayer's own.
        if (c(2005) > 0 && DentroDeBasesDeLosConyuges(l, a.derechoConciliacion) && conciliacionConHijoYRendimientos()) {
            c(2667) = c(2005);
            c(2005) = Redondear2(c(2005) * a.porcentajeConciliacion);
            l.limitar(2005, a.maximaConciliacion);
        } else {
            c(2005) = Moneda();
        }
        if (c(190) <= a.rentaConciliacion && c(3488) > 0 && c(63) > 0) {
            c(3490) = Redondear2(c(3488) * a.porcentajeConciliacion);
            l.limitar(3490, a.maximaConciliacion);
        } else {
            c(3488) = Moneda();
            c(3489) = Moneda();
        }
    }

    // With a dwelling deduction the spouses' rent lines are emptied.
    void vaciarAlquileresPersonas() {
        for (int r : {1, 2}) {
            TotalPersona& t = l.totales(r);
            t.CopiaCasilla1128() = Moneda();
            t.Casilla1434 = Moneda();
            t.CopiaCasilla1414() = Moneda();
            t.CopiaCasilla1428() = Moneda();
        }
    }

    // Rent. A rent of both spouses in an individual return (box 2552 = 2),
    // and any other holder kind, takes the lower maximum, unless the other
    // spouse has no right to the deduction. Where each spouse pays the one
    // dwelling's rent on rows of his own and both have the right, "el importe
    // total, sin exceder del límite establecido por contrato de arrendamiento
    // (300 euros), se prorrateará por partes iguales" (art. 1.Trece DLeg
    // 1/2010): each own return takes half of it.
    void alquiler() {
        const Moneda rentaAlquiler = c(3491) == 1 ? a.rentaAlquilerJoven : a.rentaAlquiler;
        if (!(c(1414) > 0)) {
            // A spouse who pays none of it on her rows takes only her half of
            // what the other pays by the community of property, her right
            // asked there (AlquilerDeGananciales).
            c(3200) = c(1136) = mitadDeLaViviendaDeAmbos().value_or(Moneda());
            if (c(3200) > 0) ArrendadoresDeGananciales(l, 3200);
        } else if (c(27) - c(1726) < rentaAlquiler && c(246) <= a.baseAhorroMaximaAlquiler) {
            const bool entera =
                conjunta || c(2552) == 1 ||
                (conyugeVivo(l.contribuyente()) && ParteDeAmbos(l, a.derechoAlquiler).tomaElTodo());
            const Moneda maxima = entera ? a.maximaAlquiler : a.maximaAlquilerMitad;
            c(1428) = std::min(c(1414), Moneda(maxima.d() / a.porcentajeAlquiler));
            c(1136) = Redondear2(c(1428) * a.porcentajeAlquiler);
            if (const std::optional<Moneda> mitad = mitadDeLaViviendaDeAmbos()) {
                c(1428) = std::min(c(1414), Moneda(a.maximaAlquilerMitad.d() / a.porcentajeAlquiler));
                c(1136) = *mitad;
                if (AlquilerDeGananciales(l, a.derechoAlquiler)) ArrendadoresDeGananciales(l, 3200);
            }
            c(1428) = c(1414);
            c(3200) = c(1136);
        } else {
            c(3200) = Moneda();
        }
        if (c(3200) == 0) l.LimpiarCasillasAutonomicas();
    }

    // Half of the rent both spouses' own returns pay for the dwelling, at the
    // rate and within the contract's maximum, when the rows of this return
    // are of one holder (box 2552 = 1) and the other spouse, who has the
    // right, pays it too; and whoever pays it, when the spouses are married
    // under the community of property and both have the right: "En el
    // supuesto de matrimonios en régimen de gananciales, la deducción
    // corresponderá a los cónyuges por partes iguales, aunque el contrato de
    // arrendamiento conste solo a nombre de uno de ellos" (art. 1.Trece DLeg
    // 1/2010).
    std::optional<Moneda> mitadDeLaViviendaDeAmbos() {
        const bool gananciales = AlquilerDeGananciales(l, a.derechoAlquiler);
        if (conjunta || (c(2552) != 1 && !gananciales)) return std::nullopt;
        const std::vector<PagoDeAmbos> pagos = PagosDeAmbos(l, 3200, gananciales);
        if (pagos.empty() || (!gananciales && (!(pagos.front().otro > 0) ||
                                               ParteDeAmbos(l, a.derechoAlquiler).tomaElTodo())))
            return std::nullopt;
        if (gananciales)
            return DeduccionDeAmbos(l, a.derechoAlquiler, pagos.front(), [&](Moneda pagado, double parteDelLimite) {
                return minimo(Redondear2(pagado * a.porcentajeAlquiler), Moneda(a.maximaAlquiler * parteDelLimite));
            });
        return MitadDeLoPagadoPorAmbos(pagos.front().importe + pagos.front().otro, a.porcentajeAlquiler,
                                       a.maximaAlquiler);
    }

    // Children under care, prorated by the days the mother worked.
    void cuidadoHijos() {
        if (!l.RentaHasta(c(190), a.rentaCuidadoIndividual, a.rentaCuidadoConjunta) || c(3208) <= 0) {
            for (int n = 3201; n <= 3207; ++n) c(n) = Moneda();
        } else {
            // A dependent person's 400 is no child's line: the lone default
            // of 300 is only for a return that counted nobody.
            if (c(3203) == 0 && c(3204) == 0 && c(3207) == 0) {
                c(3202) = 1;
                c(3203) = 2;
                c(3201) = a.importeCuidado;
            }
            if (c(3208) != a.diasAno) c(3201) = Redondear2(c(3201) * c(3208).d() / a.diasAno);
        }
    }

    void viviendaFamiliaNumerosa() {
        if (c(3291) > 0 && grado > 0) {
            c(2907) = grado;
            const double porcentaje =
                grado == 1 ? a.porcentajeViviendaNumerosaGeneral : a.porcentajeViviendaNumerosaEspecial;
            c(3292) = Redondear2(std::min(c(3291), a.baseMaximaViviendaNumerosa) * porcentaje);
        } else {
            c(3291) = Moneda();
        }
    }

    // The single parent of a family of art. 1.Dieciséis (DeduccionesMurcia::
    // monoparental), and the care of descendants.
    void monoparentalYCuidado() {
        if (c(190) < a.rentaMonoparental && c(3492) == 1 && FamiliaMonoparental(l.estado(), l.slot(), a.monoparental))
            c(3493) = a.importeMonoparental;
        if (!l.RentaHasta(c(190), a.rentaCuidadoIndividual, a.rentaCuidadoConjunta)) c(3498) = Moneda();
    }

    // Renewable energy, within the quota the other deductions leave.
    void renovables() {
        if (!(c(1606) > 0)) return;
        if (!l.RentaPorDebajo(c(27) + c(246), a.rentaRenovablesIndividual, a.rentaRenovablesConjunta)) {
            c(1606) = Moneda();
            return;
        }
        const Moneda tramo1 = conjunta ? a.renovablesConjuntaTramo1 : a.renovablesIndividualTramo1;
        const Moneda tramo2 = conjunta ? a.renovablesConjuntaTramo2 : a.renovablesIndividualTramo2;
        const double porcentaje = c(190) < tramo1   ? a.porcentajeRenovablesAlto
                                  : c(190) > tramo2 ? a.porcentajeRenovablesBajo
                                                    : a.porcentajeRenovablesMedio;
        c(3504) = Redondear2(c(3424) * porcentaje);
        l.limitar(3504, limiteRenovables());
        Moneda cuota = c(48);
        for (int n : {1183, 1192, 1195, 1113, 76, 74, 1198, 502, 1450, 1452, 1509, 717, 1106, 1107, 1605, 1825,
                      1824, 1005, 2005, 3490, 3200, 3201, 3292, 3493, 3498, 3500})
            cuota = cuota - c(n);
        if (cuota < 0) cuota = Moneda();
        if (cuota < c(3504)) {
            c(3505) = c(3504) - cuota;
            c(1606) = cuota;
        } else {
            c(1606) = c(3504);
        }
        c(3420) = c(1606);
    }

    // The 7.000 of the installations, prorated among the taxpayers who
    // invested in the same dwelling by what each invested (art. 1.Cinco
    // DLeg 1/2010): the slot's part of each dwelling's limit (the whole
    // where no row noted a dwelling).
    Moneda limiteRenovables() {
        const std::vector<PagoDeAmbos> pagos = PagosDeAmbos(l, 3504);
        if (pagos.empty()) return a.maximaRenovables;
        Moneda limite;
        for (const PagoDeAmbos& p : pagos) limite += Redondear2(a.maximaRenovables * p.parteDelLimite);
        return minimo(limite, a.maximaRenovables);
    }

    const DeduccionesMurcia& a;
    const bool conjunta;
    const int grado;
};

void previoMurcia(LiquidacionAutonomica& l) { PrevioMurcia(l).calcular(); }

}  // namespace

BloquesComunidad Murcia() { return BloquesComunidad(Comunidad::Murcia).conFila(&filaMurcia).conPrevio(&previoMurcia); }

}  // namespace vex::calc::autonomicas

#include "calc/regional/cantabria/Cantabria.h"

#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"

#include <algorithm>
#include <vector>

namespace vex::calc::autonomicas {

namespace {

bool califica(const DeduccionesCantabria& a, int edad, int discapacidad) {
    return edad < a.edadJoven || edad > a.edadMayor || discapacidad > a.discapacidad;
}

// The rent of a row, kept for the people of the slot who qualify by age or
// disability; a couple's joint return keeps it whole when one of them does
// (art. 2.1 DLeg 62/2008).
void alquilerCantabria(FilaAutonomica& f, const DeduccionesCantabria& a) {
    const Moneda importe = f.compartido(f.importe(QStringLiteral("AlquilerCantabria")));
    if (!(importe > 0)) return;
    const ContextoContribuyente& k = f.contribuyente();
    const bool declarante = califica(a, k.EdadDeclarante, k.DiscapacidadDeclarante);
    const bool conyuge = califica(a, k.EdadConyuge, k.DiscapacidadConyuge);
    const TitularDeclaracion p = f.persona();
    bool alguno = false;
    if (p.conjunta()) {
        alguno = declarante || (k.ConyugeVivo && conyuge);
    } else if (p == Persona::Declarante) {
        alguno = declarante;
    } else if (p == Persona::Conyuge) {
        alguno = conyuge;
    }
    if (!alguno) return;
    f.sumar(1594, importe);
    f.RegistrarAlquiler(importe);
}

// 1 when the language course belongs to one spouse or the declarant is not
// married; 2 when it belongs to both or to nobody.
int marcaTitular(const FilaAutonomica& f) {
    int marca = f.titulares().deAmbosONadie() ? 2 : 1;
    const EstadoCivil estado = f.contribuyente().EstadoCivilDeclarante;
    if (SolteroViudoODivorciado(estado)) marca = 1;
    return marca;
}

// Languages taught to "sus hijos o descendientes", the deduction "se
// prorrateará por mitad a cada progenitor" (art. 2.13 DLeg 62/2008): a row of
// one child, named by «NIF» or the only one of the family data, gives nothing
// to a spouse who is no parent of his (to whom he gives no descendants'
// minimum), and the whole, with the household's whole limit (box 3461 at
// 1), to the one parent of the two. Each row notes what the slot paid for
// its child (PagosDeAmbos), for the final stage to share it: a row of the
// other spouse alone for a child of this one's too.
void idiomas(FilaAutonomica& f, const DeduccionesCantabria& a) {
    const Moneda gasto = f.importe(QStringLiteral("GastosIdiomasCantabria"));
    const int hijo = HijoDeLaFila(f);
    const ParteDeAmbos parte(f, a.derechoEducacion, hijo);
    const Moneda importe = hijo > 0 ? parte.anotada(gasto) : f.compartido(gasto);
    AnotarPagoDeAmbos(f, 3459, ObjetoHijo(hijo), importe);
    if (hijo > 0 && parte.nada()) return;
    f.sumar(3459, importe);
    f.poner(3461, parte.hijoSoloDeEste() ? 1 : marcaTitular(f));
}

// The fields of a row of Autonomicas06, in this order.
void filaCantabria(FilaAutonomica& f) {
    const DeduccionesCantabria& a = f.importes().cantabria;

    alquilerCantabria(f, a);

    const Moneda familiares = f.importe(QStringLiteral("FamiliaresCantabria"));
    if (familiares == a.marcaSinFamiliares) f.poner(1599, familiares);
    else f.sumarCompartido(1599, familiares);

    if (f.positivo(QStringLiteral("DonacionesCantabria"))) {
        const Moneda donaciones = f.compartido(f.importe(QStringLiteral("DonacionesCantabria")));
        f.sumar(1488, donaciones);
        f.sumar(2828, donaciones);
    }

    f.sumarCompartido(1489, f.importe(QStringLiteral("AcogimientoCantabria")), a.importeAcogimiento.d());

    if (f.positivo(QStringLiteral("AdquisicionAccionesCantabria"))) {
        const Moneda acciones = f.compartido(f.importe(QStringLiteral("AdquisicionAccionesCantabria")));
        f.sumar(718, acciones);
        f.ParInversion(2295, acciones);
    }

    if (f.positivo(QStringLiteral("ObrasMejoraCantabria"))) {
        f.sumarCompartido(1596, f.importe(QStringLiteral("ObrasMejoraCantabria")));
        f.ponerClaveNif(741);
        f.ponerClaveNif(2699);
    }

    const Moneda pendientes = f.compartido(f.importe(QStringLiteral("ObrasMejoraPendientesCantabria")));
    f.sumar(2575, pendientes);
    f.sumar(654, pendientes);

    f.sumarCompartido(652, f.importe(QStringLiteral("GastosEnfermedadCantabria")));

    if (f.si(QStringLiteral("AplicaMonoparentalCantabria"))) f.poner(780, a.importeMonoparental);

    if (f.positivo(QStringLiteral("GastosIdiomasCantabria"))) idiomas(f, a);

    if (f.positivo(QStringLiteral("AyudaDomesticaCantabria"))) {
        if (!f.texto(QStringLiteral("CodigoSSDomesticaCantabria")).trimmed().isEmpty()) f.ponerContador(3463);
        f.sumarCompartido(3462, f.importe(QStringLiteral("AyudaDomesticaCantabria")));
    }
}

// A limit of the return: the individual or the joint one, raised for each
// person of the slot with a disability above the degree.
Moneda limiteConDiscapacidad(LiquidacionAutonomica& l, Moneda individual, Moneda conjunta, Moneda incremento) {
    const DeduccionesCantabria& a = l.importes().cantabria;
    const ContextoContribuyente& k = l.contribuyente();
    const bool declarante = k.DiscapacidadDeclarante > a.discapacidad;
    const bool conyuge = k.DiscapacidadConyuge > a.discapacidad;
    if (l.esConjunta()) return conjunta + (declarante ? incremento : Moneda()) + (conyuge ? incremento : Moneda());
    const TitularDeclaracion p = l.persona();
    const bool sube = (p == Persona::Declarante && declarante) || (p == Persona::Conyuge && conyuge);
    return individual + (sube ? incremento : Moneda());
}

// CalcularAutonomiasPrevio after the common block: donations within what
// box 1472 leaves, shares, improvement works and medical expenses.
void previoCantabria(LiquidacionAutonomica& l) {
    const DeduccionesCantabria& a = l.importes().cantabria;
    auto c = [&](int n) -> Moneda& { return l.c(n); };

    if (c(1472) < c(1488)) c(1488) = c(1472);
    c(1488) = Redondear2(c(1488) * a.porcentajeDonaciones);

    c(718) = Redondear2(c(718) * a.porcentajeAcciones);
    l.limitar(718, a.maximaAcciones);
    c(2300) = c(718);

    // Improvement works: the pending amounts of earlier years take the
    // year's limit first. The joint return's limit rises for every member of
    // the family unit with the disability, the descendants too (box 1381;
    // Manual práctico de Renta 2024, Parte 2, p. 202: "se tomarán en
    // consideración todos los miembros de la unidad familiar").
    if (c(1596) > 0 || c(654) > 0) {
        Moneda limite = limiteConDiscapacidad(l, a.limiteObrasIndividual, a.limiteObrasConjunta,
                                              a.incrementoObrasDiscapacidad);
        if (l.esConjunta()) limite += Moneda(a.incrementoObrasDiscapacidad * c(1381));
        if (c(654) > 0) {
            if (limite < c(654)) {
                c(782) = c(654) - limite;
                c(654) = limite;
                limite = Moneda();
            } else {
                limite = limite - c(654);
            }
        }
        if (c(1596) > 0) {
            c(3457) = c(1596);
            c(1596) = Redondear2(c(1596) * a.porcentajeObras);
            c(2576) = c(1596);
            if (limite < c(1596)) {
                c(742) = c(1596) - limite;
                c(1596) = limite;
            }
        }
    }
    c(1596) += c(654);
    if (c(1596) == 0) c(2699) = Moneda();

    // Medical expenses, only while the liquidable bases less the personal and
    // family minimums stay below 22.946 individual, 31.485 joint (Manual
    // práctico de Renta 2024, Parte 2, p. 208).
    if (c(652) > 0) {
        const Moneda limite = limiteConDiscapacidad(l, a.limiteEnfermedadIndividual, a.limiteEnfermedadConjunta,
                                                    a.incrementoEnfermedadDiscapacidad);
        c(653) = c(652);
        c(652) = Redondear2(c(652) * a.porcentajeEnfermedad);
        l.limitar(652, limite);
        if (!l.RentaPorDebajo(c(167) - c(1726), a.rentaEnfermedadIndividual, a.rentaEnfermedadConjunta))
            c(652) = Moneda();
    }
}

// Education: textbooks (the family stage's) and languages, together within
// "200 euros por unidad familiar", and "En el caso de tributación individual
// la deducción se prorrateará por mitad a cada progenitor", whole to the
// one with the right "cuando el progenitor restante no tenga tal derecho"
// (art. 2.13 DLeg 62/2008; Manual práctico de Renta 2024, Parte 2, p. 219):
// the languages of each child are worked out over both spouses' rows,
// whoever paid (DeduccionDeAmbos), and a spouse's own return that shares
// them takes half of the unit's limit; a child of this spouse alone, or no
// other parent with the right, the whole. Any other return takes its rows'
// languages within the unit's limit, half of it for a row of both parents
// (box 3461 at 2) whose other parent files apart.
void educacion(LiquidacionAutonomica& l) {
    const DeduccionesCantabria& a = l.importes().cantabria;
    if (SlotQueComparte(l.estado(), l.slot()) < 0) {
        if (!(l.c(3459) > 0)) return;
        l.c(3460) += Redondear2(l.c(3459) * a.porcentajeIdiomas);
        l.limitar(3460, !l.esConjunta() && l.c(3461) == 2 ? a.limiteIdiomas : a.limiteIdiomasAmpliado);
        return;
    }
    const std::vector<PagoDeAmbos> pagos = PagosDeAmbos(l, 3459, true);
    if (pagos.empty()) return;
    double parte = 0;
    for (const PagoDeAmbos& p : pagos) {
        l.c(3460) += DeduccionDeAmbos(l, a.derechoEducacion, p,
                                      [&](Moneda pagado, double) { return Redondear2(pagado * a.porcentajeIdiomas); });
        parte = std::max(parte, ParteDeAmbos(l, a.derechoEducacion, HijoDelObjeto(p.objeto)).parte());
    }
    l.limitar(3460, Redondear2(a.limiteIdiomasAmpliado * parte));
}

// Domestic help: 20 % of the contributions, up to the limit. When both
// spouses were employers, each return of one of them takes half of the sum
// of both's contributions and half of the limit (Manual práctico de Renta
// 2024, Parte 2, p. 221: "se prorrateará por mitades la suma de los pagos
// realizados por ambos y el límite de 300 euros anuales").
void ayudaDomestica(LiquidacionAutonomica& l) {
    const DeduccionesCantabria& a = l.importes().cantabria;
    const EstadoCalculo& e = l.estado();
    Moneda pagos = l.c(3462);
    Moneda limite = a.maximaAyudaDomestica;
    const int suya = slotIndividualDe(e, Persona::Declarante);
    const int deElla = slotIndividualDe(e, Persona::Conyuge);
    const bool ambosEmpleadores =
        suya >= 0 && deElla >= 0 && e.Casillas(3462, suya) > 0 && e.Casillas(3462, deElla) > 0;
    if (!l.esConjunta() && (l.slot() == suya || l.slot() == deElla) && ambosEmpleadores) {
        pagos = Moneda((e.Casillas(3462, suya) + e.Casillas(3462, deElla)) / 2.0);
        limite = Moneda(limite / 2.0);
    }
    l.c(3464) = std::min(Redondear2(pagos * a.porcentajeAyudaDomestica), limite);
}

// Some return of the declarant or the spouse (or their joint one) gives the
// minimum for a son or daughter younger than `edad`, of either of them; with
// `deLaUnidad` instead any son or daughter of the family unit (a minor, or
// an adult under a court measure).
bool hijosDeLosConyuges(const EstadoCalculo& e, int edad, bool deLaUnidad) {
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s) {
        if (e.personaSlot(s) == Persona::Miembro) continue;
        for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[static_cast<std::size_t>(s)])
            if (d.hijo && (deLaUnidad ? d.miembroUnidad : d.edad < edad)) return true;
    }
    return false;
}

// Domestic help is the employer's in one of three cases (art. 2.14 DLeg
// 62/2008): he or his spouse is of 75 or more, whatever the income; he or his
// spouse has a minor son or daughter and both earn income from work or an
// activity; or he heads a single-parent family with a child and earns it. A
// loss or a yield of nil in one kind takes nothing from the other.
bool ayudaDomesticaConDerecho(const LiquidacionAutonomica& l) {
    const ContextoContribuyente& k = l.contribuyente();
    const DeduccionesCantabria& a = l.importes().cantabria;
    const EstadoCalculo& e = l.estado();
    if (k.EdadDeclarante >= a.edadAyudaDomestica || (k.ConyugeVivo && k.EdadConyuge >= a.edadAyudaDomestica))
        return true;
    if (k.ConyugeVivo)
        return hijosDeLosConyuges(e, a.edadHijosAyudaDomestica, false) && ConActividad(e, Persona::Declarante) &&
               ConActividad(e, Persona::Conyuge);
    return hijosDeLosConyuges(e, a.edadHijosAyudaDomestica, true) && ConActividad(e, Persona::Declarante);
}

// CalcularAutonomiasGeneral after the clearing.
void finalCantabria(LiquidacionAutonomica& l) {
    const DeduccionesCantabria& a = l.importes().cantabria;
    auto c = [&](int n) -> Moneda& { return l.c(n); };

    // A spouse who files no return took no half of a child of both; the
    // one spouse with the right took the nursery's limit whole.
    c(1159) = Moneda(c(2577) * a.importeMiembro);

    // Rent: only what exceeds the set part of the taxable bases counts. A
    // joint return takes it from each spouse's individual return, and with it
    // the part of the rows' rent of a spouse who does not qualify, for one
    // qualifying spouse is enough (art. 2.1 DLeg 62/2008).
    if (l.esConjunta()) {
        const Moneda filas = c(1594);
        Moneda propias;
        Moneda deAmbos;
        for (int r : {1, 2}) {
            TotalPersona& t = l.totales(r);
            deAmbos += t.ImporteAutonomicoIndividual();
            if (Redondear2(t.BaseImponibleDeclaracion() * a.parteBaseAlquiler) < t.ImporteAutonomicoIndividual())
                propias += t.ImporteAutonomicoIndividual();
        }
        c(1594) = propias > 0 ? propias + noNegativo(filas - deAmbos) : Moneda();
        l.limitar(1594, a.baseMaximaAlquilerConjunta);
        c(1136) = Redondear2(c(1594) * a.porcentajeAlquiler);
        c(1594) = c(1136);
        c(1428) = c(1414);
    } else {
        const Moneda limite = Redondear2((c(185) + c(186)) * a.parteBaseAlquiler);
        if (limite < c(1594)) {
            c(1428) = c(1414);
            Moneda base = c(1414);
            if (base > a.baseMaximaAlquilerIndividual) base = a.baseMaximaAlquilerIndividual;
            c(1136) = Redondear2(base * a.porcentajeAlquiler);
            c(1594) = c(1136);
        } else {
            c(1594) = Moneda();
        }
    }
    if (c(1594) == 0) l.LimpiarCasillasAutonomicas();

    // Family care: the rows' count replaces the family stage's.
    if (c(1599) > 0) c(1595) = c(1599);
    c(2574) = c(1595);
    c(1595) = Moneda(c(1595) * a.importeFamiliar);
    if (c(1599) == a.marcaSinFamiliares) {
        c(1595) = Moneda();
        c(2574) = Moneda();
    }

    l.limitar(1489, a.maximaAcogimiento);

    // Single parent, only while the liquidable bases less the personal and
    // family minimums stay below 31.485 (Manual práctico de Renta 2024, Parte
    // 2, p. 210).
    if (c(780) > 0 && !(c(167) - c(1726) < a.rentaMonoparental)) c(780) = Moneda();

    educacion(l);

    if (c(3462) > 0) ayudaDomestica(l);
    if (!ayudaDomesticaConDerecho(l)) {
        c(3464) = Moneda();
        c(3463) = Moneda();
    }
}

}  // namespace

BloquesComunidad Cantabria() {
    return BloquesComunidad(Comunidad::Cantabria)
        .conFila(&filaCantabria)
        .conPrevio(&previoCantabria)
        .conFinal(&finalCantabria);
}

}  // namespace vex::calc::autonomicas

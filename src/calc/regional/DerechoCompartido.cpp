#include "calc/regional/DerechoCompartido.h"

#include "calc/common/EjercicioFiscal.h"
#include "calc/regional/AutonomicasInt.h"

#include <cmath>

namespace vex::calc::autonomicas {

namespace {

using Requisitos = RequisitosDerecho;

// The regional personal and family minimum of a return (boxes 1722 to 1725,
// which the family stage fills before any return is liquidated).
Moneda minimos(const EstadoCalculo& e, int slot) {
    Moneda m;
    for (int n : {1722, 1723, 1724, 1725}) m += e.Casillas(n, slot);
    return m;
}

// The base the requirements name, of the person's return in slot `slot`
// (its per-person record `t`).
Moneda base(const EstadoCalculo& e, int slot, const TotalPersona& t, Requisitos::Base cual) {
    switch (cual) {
    case Requisitos::Base::Imponible: return t.Casilla190;
    case Requisitos::Base::Liquidable: return t.Casilla167;
    case Requisitos::Base::ImponibleMenosMinimos: return t.Casilla190 - minimos(e, slot);
    case Requisitos::Base::ImponibleMenosDescendientes: return t.Casilla190 - e.Casillas(1723, slot);
    case Requisitos::Base::ImponibleMenosPropioYDescendientes:
        return t.Casilla190 - e.Casillas(1722, slot) - e.Casillas(1723, slot);
    case Requisitos::Base::GeneralMenosMinimos: return t.Casilla190 - t.Casilla246 - minimos(e, slot);
    case Requisitos::Base::LiquidableGeneral: return t.Casilla32;
    }
    return t.Casilla190;
}

Moneda ahorro(const TotalPersona& t, Requisitos::Ahorro cual) {
    return cual == Requisitos::Ahorro::Imponible ? t.Casilla246 : t.Casilla38 - t.Casilla18;
}

bool conCondicionPersonal(const Requisitos& r) {
    return r.edadMenorDe > 0 || r.discapacidadDesde > 0 || r.familiaNumerosa;
}

// The personal condition: young, with a disability, or of a large family.
bool condicionPersonal(const ContextoContribuyente& k, int edad, int discapacidad, const Requisitos& r) {
    return (r.edadMenorDe > 0 && edad < r.edadMenorDe) ||
           (r.discapacidadDesde > 0 && discapacidad >= r.discapacidadDesde) ||
           (r.familiaNumerosa && k.CategoriaFamiliaNumerosaCalculo > 0);
}

// What the other spouse paid of a rent passes the part of her net yields
// the requirements name, in her own return of the pass before.
bool alquilerSobreRendimientos(const TotalPersona& t, const Requisitos& r) {
    return !r.alquilerSobreRendimientos ||
           (t.AlquilerPagado > 0 && Redondear2(t.RendimientosNetos * *r.alquilerSobreRendimientos) < t.AlquilerPagado);
}

// A spouse's own return with a living spouse: the only one whose share
// depends on the other; the joint return of a registered couple is the
// declarant's own for this (EstadoCalculo::personaFamiliar).
bool deConyugeConOtro(const EstadoCalculo& e, int slot) {
    const TitularDeclaracion p = e.personaFamiliar(slot);
    return !e.familiaConjunta(slot) && e.Contexto.ConyugeVivo && (p == Persona::Declarante || p == Persona::Conyuge);
}

Persona personaDe(const EstadoCalculo& e, int slot) {
    return e.personaFamiliar(slot) == Persona::Declarante ? Persona::Declarante : Persona::Conyuge;
}

Persona otraDe(const EstadoCalculo& e, int slot) {
    return personaDe(e, slot) == Persona::Declarante ? Persona::Conyuge : Persona::Declarante;
}

// Whether the living spouses live in two communities: the spouse's member
// row names another community than the declarant's. A spouse who lives in
// another community has no right to this one's deductions (art. 46 of Ley
// 22/2009): where an amount is shared among those with the right ("o por
// residir en otra Comunidad Autónoma, el otro se podrá deducir íntegramente
// el importe", Andalucía's large family), the one who lives here takes the
// whole. Deductions shared whatever the other's residence (Cantabria's
// birth, Castilla-La Mancha's nursery) do not ask this module.
bool conyugesEnDistintaComunidad(const EstadoCalculo& e) {
    const ContextoContribuyente& k = e.Contexto;
    return k.ConyugeVivo && k.ComunidadConyuge != Comunidad::Ninguna && k.ComunidadConyuge != k.ComunidadCalculo;
}

// The spouse marked as no taxpayer ("Cónyuge no contribuyente").
bool noContribuyente(const EstadoCalculo& e, Persona persona) {
    return persona == Persona::Conyuge && e.Contexto.ConyugeNoContribuyente;
}

// A share of what two divide goes to a declarant who has the right.
bool conParte(const EstadoCalculo& e, Persona persona, const RequisitosDerecho& r) {
    return EsDeclarante(e, persona, r) && TieneDerecho(e, persona, r);
}

// A spouse's own return that takes an amount of both whole: its person has
// the right and the other has not. Where neither has it, nothing changes
// (the return's own limits leave it nothing). Where the law gives the one
// spouse with the right only half ("la deducción aplicable por aquel será
// la mitad de su importe total", RequisitosDerecho::unoSoloTomaLaMitad) he
// keeps his half.
bool tomaEntero(const EstadoCalculo& e, int slot, const RequisitosDerecho& r) {
    return !r.unoSoloTomaLaMitad && deConyugeConOtro(e, slot) && !OtroConyugeTieneDerecho(e, slot, r) &&
           conParte(e, personaDe(e, slot), r);
}

// Each taxpayer's part of box `casilla`; none when the slot's own box is
// empty (a test of the return took the item away). A limit "por
// contribuyente" meets each spouse's part (what his own return holds, for
// the rows fill every return before any is liquidated) apart, so one
// spouse's unused limit is not lent to the other.
std::vector<Moneda> partesDeLaCasilla(const LiquidacionAutonomica& l, int casilla) {
    const EstadoCalculo& e = l.estado();
    if (!(e.Casillas(casilla, l.slot()) > 0)) return {};
    return PartesPorContribuyente(e, l.slot(), casilla);
}

// The same, each part with its taxpayer: in the joint return the
// declarant's, the spouse's and what is left (Persona::Miembro), as
// PartesPorContribuyente orders them; in any other return the slot's
// person.
std::vector<std::pair<Persona, Moneda>> partesConPersona(const LiquidacionAutonomica& l, int casilla) {
    const EstadoCalculo& e = l.estado();
    const std::vector<Moneda> partes = partesDeLaCasilla(l, casilla);
    std::vector<std::pair<Persona, Moneda>> conPersona;
    if (!e.esConjunta(l.slot()) || slotIndividualDe(e, Persona::Declarante) < 0) {
        const Persona persona = e.personaSlot(l.slot()).persona().value_or(Persona::Miembro);
        for (const Moneda parte : partes) conPersona.push_back({persona, parte});
        return conPersona;
    }
    const bool conConyuge = slotIndividualDe(e, Persona::Conyuge) >= 0;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const Persona persona = i == 0                  ? Persona::Declarante
                                : i == 1 && conConyuge ? Persona::Conyuge
                                                       : Persona::Miembro;
        conPersona.push_back({persona, partes[i]});
    }
    return conPersona;
}

// A spouse's own return of one who files none: it takes no share.
bool sinParte(const EstadoCalculo& e, int slot, const RequisitosDerecho& r) {
    return deConyugeConOtro(e, slot) && !EsDeclarante(e, personaDe(e, slot), r);
}

// The descendants who give the joint return or a spouse's own return the
// minimum, each once.
std::vector<const EstadoCalculo::DescendienteConMinimo*> descendientesDelHogar(const EstadoCalculo& e) {
    std::vector<const EstadoCalculo::DescendienteConMinimo*> hogar;
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s) {
        const TitularDeclaracion& p = e.personaSlot(s);
        if (!e.esConjunta(s) && p != Persona::Declarante && p != Persona::Conyuge) continue;
        for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[static_cast<std::size_t>(s)])
            if (std::ranges::none_of(hogar, [&](const auto* h) { return h->miembro == d.miembro; }))
                hogar.push_back(&d);
    }
    return hogar;
}

// Whether some member entry of the person, in any return of the code,
// meets `cumple` (called with the member's position and the slot).
template <class Cumple>
bool algunaEntradaDe(const EstadoCalculo& e, Persona persona, Cumple cumple) {
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s)
        for (int m = 1; m <= 7 && !e.MiembrosDeclaracion(m, s).vacia(); ++m)
            if (e.MiembrosDeclaracion(m, s) == persona && cumple(m, s)) return true;
    return false;
}

// Some income of the person, as the duty to file counts it, in one return.
bool conRentas(const RentasObligacion& r) {
    for (const auto& [pagador, importe] : r.TrabajoPorPagador)
        if (importe != 0) return true;
    return r.CapitalConRetencion != 0 || r.InmobiliariasImputadas != 0 || r.LetrasYAyudas != 0 ||
           r.OtrasRentas != 0 || r.Perdidas != 0;
}

// Whether the person has no income of any kind in the household's returns.
bool sinRentas(const EstadoCalculo& e, Persona persona) {
    return !algunaEntradaDe(e, persona, [&](int m, int s) { return conRentas(e.RentasObligacionMiembro(m, s)); });
}

// A son or daughter of the person alone (the other parent is no member of
// the unit) among the children the requirements name.
bool hijoSoloDe(const EstadoCalculo& e, Persona persona, const RequisitosDerecho& r) {
    const int slot = slotIndividualDe(e, persona);
    if (slot < 0) return false;
    for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[static_cast<std::size_t>(slot)])
        if (d.hijo && !d.deAmbos && (r.hijosMenoresDe == 0 || d.edad < r.hijosMenoresDe)) return true;
    return false;
}

// The parent works, and so does the other parent of a child the deduction
// is for: the spouse, unless one such child is this parent's alone (whose
// other parent the unit does not hold). "Que ambos padres realicen una
// actividad por cuenta propia o ajena": the registration with the social
// security is not kept, so income from work or an activity stands for it.
bool progenitorConOtroActivo(const EstadoCalculo& e, Persona persona, const RequisitosDerecho& r) {
    if (!ConActividad(e, persona)) return false;
    if (!e.Contexto.ConyugeVivo) return true;
    const Persona otra = persona == Persona::Declarante ? Persona::Conyuge : Persona::Declarante;
    return ConActividad(e, otra) || hijoSoloDe(e, persona, r);
}

// Whether `cumple` holds for the slot's taxpayers: the person of the
// declarant's or the spouse's own return; in a joint return the declarant or
// the living spouse. None for any other return.
template <typename Cumple>
std::optional<bool> deAlgunoDeLaDeclaracion(const EstadoCalculo& e, int slot, const Cumple& cumple) {
    if (e.esConjunta(slot))
        return cumple(Persona::Declarante) || (e.Contexto.ConyugeVivo && cumple(Persona::Conyuge));
    const TitularDeclaracion& p = e.personaSlot(slot);
    if (p == Persona::Declarante || p == Persona::Conyuge) return cumple(*p.persona());
    return std::nullopt;
}

}  // namespace

// One carries on an activity by the activity itself, not by its yield: a
// business at a loss is one, and so is a salary beside it.
bool ConActividad(const EstadoCalculo& e, Persona persona) {
    return algunaEntradaDe(e, persona, [&](int m, int s) {
        return e.IngresosTrabajoMiembro(m, s) > 0 || e.ConActividadMiembro(m, s);
    });
}

bool EjerceActividadLaboral(const EstadoCalculo& e, Persona persona) {
    return algunaEntradaDe(e, persona,
                           [&](int m, int s) { return e.TrabajoCotizadoMiembro(m, s) || e.ConActividadMiembro(m, s); });
}

std::optional<bool> ConActividadEnLaDeclaracion(const EstadoCalculo& e, int slot) {
    return deAlgunoDeLaDeclaracion(e, slot, [&](Persona p) { return ConActividad(e, p); });
}

// A spouse marked as no taxpayer files no return, so takes no share of what
// is divided among declarants; where the law speaks of a spouse not bound
// to file, one with no income to declare is one too.
bool EsDeclarante(const EstadoCalculo& e, Persona persona, const RequisitosDerecho& r) {
    if (noContribuyente(e, persona)) return false;
    return !(r.sinRentasNoDeclara && sinRentas(e, persona));
}

bool CumplenAmbosProgenitores(const EstadoCalculo& e, int slot, const RequisitosDerecho& r) {
    if (!r.ambosProgenitoresConActividad) return true;
    return deAlgunoDeLaDeclaracion(e, slot, [&](Persona p) { return progenitorConOtroActivo(e, p, r); }).value_or(true);
}

bool TieneDerecho(const EstadoCalculo& e, Persona persona, const RequisitosDerecho& r) {
    const ContextoContribuyente& k = e.Contexto;
    const bool declarante = persona == Persona::Declarante;
    if (!declarante && (persona != Persona::Conyuge || !k.ConyugeVivo)) return false;
    const int slot = slotIndividualDe(e, persona);
    if (slot < 0) return false;
    if (r.ambosProgenitoresConActividad && !progenitorConOtroActivo(e, persona, r)) return false;
    const TotalPersona& t = e.TotalesPersona[declarante ? 1 : 2];
    const int edad = declarante ? k.EdadDeclarante : k.EdadConyuge;

    if (!CumpleCondicionPersonal(e, persona, r)) return false;
    if (r.baseMaxima) {
        const Moneda maxima = r.baseMaximaJoven && r.edadMenorDe > 0 && edad < r.edadMenorDe ? *r.baseMaximaJoven
                                                                                              : *r.baseMaxima;
        const Moneda b = base(e, slot, t, r.base);
        if (r.baseMaximaIncluida ? b > maxima : b >= maxima) return false;
    }
    if (r.conRendimientosTrabajoOActividad && !ConActividad(e, persona)) return false;
    return !(r.ahorroMaximo && ahorro(t, r.ahorro) > *r.ahorroMaximo);
}

bool OtroConyugeTieneDerecho(const EstadoCalculo& e, int slot, const RequisitosDerecho& r) {
    if (!deConyugeConOtro(e, slot)) return false;
    if (r.entreConvivientes)
        return EsDeclarante(e, otraDe(e, slot), r) && !(r.soloResidentes && conyugesEnDistintaComunidad(e));
    return !conyugesEnDistintaComunidad(e) && conParte(e, otraDe(e, slot), r) &&
           alquilerSobreRendimientos(TotalesDelOtroConyuge(e, slot), r);
}

bool CumpleCondicionPersonal(const EstadoCalculo& e, Persona persona, const RequisitosDerecho& r) {
    const ContextoContribuyente& k = e.Contexto;
    if (!conCondicionPersonal(r)) return true;
    if (persona == Persona::Declarante)
        return condicionPersonal(k, k.EdadDeclarante, k.DiscapacidadDeclarante, r);
    return persona == Persona::Conyuge && k.ConyugeVivo && condicionPersonal(k, k.EdadConyuge, k.DiscapacidadConyuge, r);
}

// A spouse who is no taxpayer has no taxable base to add.
bool DentroDeBasesDeLosConyuges(const LiquidacionAutonomica& l, const RequisitosDerecho& r) {
    if (!r.baseMaximaConyuges) return true;
    const EstadoCalculo& e = l.estado();
    Moneda bases = e.Casillas(190, l.slot());
    if (deConyugeConOtro(e, l.slot()) && !noContribuyente(e, otraDe(e, l.slot())))
        bases += TotalesDelOtroConyuge(e, l.slot()).Casilla190;
    return bases <= *r.baseMaximaConyuges;
}

TotalPersona& TotalesDe(EstadoCalculo& e, Persona persona) {
    return e.TotalesPersona[persona == Persona::Declarante ? 1 : 2];
}

const TotalPersona& TotalesDe(const EstadoCalculo& e, Persona persona) {
    return e.TotalesPersona[persona == Persona::Declarante ? 1 : 2];
}

const TotalPersona& TotalesDelOtroConyuge(const EstadoCalculo& e, int slot) { return TotalesDe(e, otraDe(e, slot)); }

int HijoDeLaFila(const FilaAutonomica& f,
                 const std::function<bool(const EstadoCalculo::DescendienteConMinimo&)>& puede) {
    const std::vector<const EstadoCalculo::DescendienteConMinimo*> hogar = descendientesDelHogar(f.estado());
    const QString nif = f.texto(QStringLiteral("Nif")).trimmed().toUpper();
    if (!nif.isEmpty())
        for (const EstadoCalculo::DescendienteConMinimo* d : hogar)
            if (d->nif == nif) return d->miembro;
    const EstadoCalculo::DescendienteConMinimo* unico = nullptr;
    for (const EstadoCalculo::DescendienteConMinimo* d : hogar) {
        if (puede && !puede(*d)) continue;
        if (unico) return 0;
        unico = d;
    }
    return unico ? unico->miembro : 0;
}

bool DaMinimo(const EstadoCalculo& e, Persona persona, int hijo) {
    const int slot = slotIndividualDe(e, persona);
    if (slot < 0) return false;
    return std::ranges::any_of(e.CuotasMinimoDescendientes[static_cast<std::size_t>(slot)],
                               [&](const EstadoCalculo::DescendienteConMinimo& d) { return d.miembro == hijo; });
}

double ParteDelAnioMenorDe(const EstadoCalculo& e, const RequisitosDerecho& r, int hijo, int edad) {
    for (const EstadoCalculo::DescendienteConMinimo* d : descendientesDelHogar(e))
        if (d->miembro == hijo && d->nacimiento.isValid())
            return ParteDelAnio(e, r, d->nacimiento, d->nacimiento.addYears(edad).addDays(-1));
    return 1;
}

bool ConvivenciaCompartida(const EstadoCalculo& e, int hijo) {
    for (const EstadoCalculo::DescendienteConMinimo* d : descendientesDelHogar(e))
        if (d->miembro == hijo) return d->compartido();
    return false;
}

bool DeLosConyuges(const EstadoCalculo& e, int hijo) {
    return e.Contexto.ConyugeVivo && DaMinimo(e, Persona::Declarante, hijo) && DaMinimo(e, Persona::Conyuge, hijo);
}

bool ConOtroDeFuera(const EstadoCalculo& e, const EstadoCalculo::DescendienteConMinimo& d) {
    return d.compartido() && !DeLosConyuges(e, d.miembro);
}

HijosConOtro HijosConOtroDeFuera(const EstadoCalculo& e, int slot,
                                 const std::function<bool(const EstadoCalculo::DescendienteConMinimo&)>& cuales) {
    HijosConOtro hijos;
    for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[static_cast<std::size_t>(slot)]) {
        if (!cuales(d)) continue;
        ++hijos.admitidos;
        if (ConOtroDeFuera(e, d)) ++hijos.conOtroDeFuera;
    }
    return hijos;
}

double ParteConLosDeFuera(const EstadoCalculo& e, int hijo) {
    for (const EstadoCalculo::DescendienteConMinimo* d : descendientesDelHogar(e))
        if (d->miembro == hijo) return ConOtroDeFuera(e, *d) ? 1.0 / d->convivencia : 1.0;
    return 1.0;
}

std::optional<double> ParteDeLosNacidos(const LiquidacionAutonomica& l, double deAmbos,
                                        const std::function<bool(const EstadoCalculo::DescendienteConMinimo&)>& nacido) {
    return ParteDeLosNacidos(l.estado(), l.slot(), deAmbos, nacido);
}

std::optional<double> ParteDeLosNacidos(const EstadoCalculo& e, int slot, double deAmbos,
                                        const std::function<bool(const EstadoCalculo::DescendienteConMinimo&)>& nacido) {
    const ContextoContribuyente& k = e.Contexto;
    if (k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho) return std::nullopt;
    const bool propiaConConyuge = deConyugeConOtro(e, slot);
    std::optional<double> parte;
    for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[static_cast<std::size_t>(slot)]) {
        if (!nacido(d)) continue;
        const double suya =
            DeLosConyuges(e, d.miembro) ? (propiaConConyuge ? deAmbos : 1.0) : ConOtroDeFuera(e, d) ? 0.5 : 1.0;
        if (parte && *parte != suya) return std::nullopt;
        parte = suya;
    }
    return parte;
}

double CuentaDeConvivientes(Moneda cuenta) {
    // Every share is a multiple of 1/2520, which 1 to 9 and their halves
    // divide; four decimals are nearer to it than half of that.
    constexpr double kDenominador = 2520;
    return std::round(cuenta.d() * kDenominador) / kDenominador;
}

ParteDeAmbos::Toma ParteDeAmbos::tomaDe(const EstadoCalculo& e, int slot, const RequisitosDerecho& r, int hijo) {
    if (!deConyugeConOtro(e, slot)) return Toma::SinDividir;
    if (sinParte(e, slot, r)) return Toma::Nada;
    if (hijo > 0) {
        if (!DaMinimo(e, personaDe(e, slot), hijo)) return Toma::Nada;
        if (!DaMinimo(e, otraDe(e, slot), hijo))
            return conParte(e, personaDe(e, slot), r) ? Toma::Todo : Toma::Mitad;
    }
    return tomaEntero(e, slot, r) ? Toma::Todo : Toma::Mitad;
}

int SlotDelOtroConyuge(const EstadoCalculo& e, int slot) { return slotIndividualDe(e, otraDe(e, slot)); }

int SlotQueComparte(const EstadoCalculo& e, int slot) {
    return deConyugeConOtro(e, slot) ? SlotDelOtroConyuge(e, slot) : -1;
}

Moneda CasillaDelOtroConyuge(const EstadoCalculo& e, int slot, int casilla) {
    const int otro = SlotDelOtroConyuge(e, slot);
    return otro >= 0 ? e.Casillas(casilla, otro) : Moneda();
}

const RequisitosDerecho& RequisitosDelOtro(const EstadoCalculo& e, int slot, const DerechoPorMunicipio& derecho) {
    if (TotalesDelOtroConyuge(e, slot).Casilla3193 != 1) return derecho.general;
    return e.Contexto.CategoriaFamiliaNumerosaCalculo > 0 ? derecho.numerosaPequeno : derecho.pequeno;
}

ParteDeAmbos::ParteDeAmbos(const EstadoCalculo& e, int slot, Toma toma) : toma_(toma) {
    const TitularDeclaracion p = e.personaSlot(slot);
    deUnConyuge_ = p == Persona::Declarante || p == Persona::Conyuge;
    conjunta_ = e.familiaConjunta(slot);
    esConjunta_ = e.esConjunta(slot);
    conyugeVivo_ = e.Contexto.ConyugeVivo;
}

ParteDeAmbos::ParteDeAmbos(const EstadoCalculo& e, int slot, const RequisitosDerecho& r, int hijo)
    : ParteDeAmbos(e, slot, tomaDe(e, slot, r, hijo)) {
    deUnHijo_ = hijo > 0;
    hijoSoloDeEste_ = deUnHijo_ && deConyugeConOtro(e, slot) && DaMinimo(e, personaDe(e, slot), hijo) &&
                      !DaMinimo(e, otraDe(e, slot), hijo);
}

ParteDeAmbos::ParteDeAmbos(const EstadoCalculo& e, int slot, const DerechoDeAmbos& derecho)
    : ParteDeAmbos(e, slot,
                   std::holds_alternative<const RequisitosDerecho*>(derecho)
                       ? *std::get<const RequisitosDerecho*>(derecho)
                       : RequisitosDelOtro(e, slot, *std::get<const DerechoPorMunicipio*>(derecho))) {}

ParteDeAmbos::ParteDeAmbos(const LiquidacionAutonomica& l, const RequisitosDerecho& r, int hijo)
    : ParteDeAmbos(l.estado(), l.slot(), r, hijo) {}

ParteDeAmbos::ParteDeAmbos(const FilaAutonomica& f, const RequisitosDerecho& r, int hijo)
    : ParteDeAmbos(f.estado(), f.slot(), r, hijo) {
    filaDeAmbos_ = f.coeficiente() == 0.5 && f.titulares().deAmbosONadie();
    coeficienteFila_ = f.coeficiente();
    comparte_ = toma_ == Toma::Nada && SlotQueComparte(f.estado(), f.slot()) >= 0;
}

ParteDeAmbos ParteDeAmbos::SegunElOtro(const EstadoCalculo& e, int slot, bool otroLaToma) {
    if (!deConyugeConOtro(e, slot)) return {e, slot, Toma::SinDividir};
    if (sinParte(e, slot, {})) return {e, slot, Toma::Nada};
    return {e, slot, otroLaToma && OtroConyugeTieneDerecho(e, slot, {}) ? Toma::Mitad : Toma::Todo};
}

double ParteDeAmbos::parte() const {
    switch (toma_) {
    case Toma::SinDividir:
    case Toma::Todo: return 1.0;
    case Toma::Mitad: return 0.5;
    case Toma::Nada: return 0.0;
    }
    return 1.0;
}

double ParteDeAmbos::deLaPareja(double sinConyuge) const {
    if (esConjunta_) return 1.0;
    if (!conyugeVivo_) return sinConyuge;
    return deUnConyuge_ || conjunta_ ? parte() : 0.5;
}

double ParteDeAmbos::deLaFila() const {
    if (deUnHijo_ && toma_ == Toma::Nada) return 0.0;
    if (filaDeAmbos_ && (toma_ == Toma::Nada || toma_ == Toma::Todo)) return parte();
    return coeficienteFila_;
}

Moneda ParteDeAmbos::deLaFila(Moneda importe, double k) const { return Redondear2(deLaFila() * k * importe.d()); }

Moneda ParteDeAmbos::anotada(Moneda importe) const {
    if (filaDeAmbos_ || !comparte_) return deLaFila(importe);
    return Redondear2(coeficienteFila_ * importe.d());
}

void CompletarMitadesDeAmbos(EstadoCalculo& e, int slot) {
    // Each deduction asked once, however many children it notes.
    std::vector<std::pair<DerechoDeAmbos, ParteDeAmbos>> preguntadas;
    auto parteDe = [&](const DerechoDeAmbos& derecho) -> const ParteDeAmbos& {
        for (const auto& [d, parte] : preguntadas)
            if (d == derecho) return parte;
        return preguntadas.emplace_back(derecho, ParteDeAmbos(e, slot, derecho)).second;
    };
    for (const EstadoCalculo::MitadDeAmbos& m : e.MitadesDeAmbos[static_cast<std::size_t>(slot)]) {
        const ParteDeAmbos& parte = parteDe(m.derecho);
        if (parte.unicoConDerecho()) e.Casillas(m.casilla, slot) += m.entero - m.importe;
        else if (parte.nada()) e.Casillas(m.casilla, slot) -= m.importe;
    }
}

// Only the tenant on the contract deducts the rent, so the age is his;
// where the law finds one spouse's age enough, FactorEdadAlquiler instead.
double FactorEdadTitulares(const FilaAutonomica& f, int edad) {
    const ContextoContribuyente& k = f.contribuyente();
    if (!f.esConjunta()) return f.FactorEdadAlquiler(edad);
    const PersonaFila titular = f.titularPerceptores();
    if (!k.ConyugeVivo || titular == Persona::Declarante) return k.EdadDeclarante < edad ? 1 : 0;
    if (titular == Persona::Conyuge) return k.EdadConyuge > 0 && k.EdadConyuge < edad ? 1 : 0;
    return f.FactorEdadAlquiler(edad);
}

Moneda BasePorContribuyente(const LiquidacionAutonomica& l, int casilla, Moneda baseMaxima) {
    Moneda base;
    for (const Moneda parte : partesDeLaCasilla(l, casilla)) base += minimo(parte, baseMaxima);
    return base;
}

Moneda PorcentajePorContribuyente(const LiquidacionAutonomica& l, int casilla, double porcentaje, Moneda maxima) {
    return PorcentajePorContribuyente(l, casilla, porcentaje, maxima, [](Persona) { return true; });
}

Moneda PorcentajePorContribuyente(const LiquidacionAutonomica& l, int casilla, double porcentaje, Moneda maxima,
                                  const std::function<bool(Persona)>& cumple) {
    Moneda deduccion;
    for (const auto& [persona, parte] : partesConPersona(l, casilla))
        if (cumple(persona)) deduccion += minimo(Redondear2(parte * porcentaje), maxima);
    return deduccion;
}

void AnotarPagoDeAmbos(FilaAutonomica& f, int casilla, const QString& objeto, Moneda importe, int clase,
                       Moneda limite) {
    const QString clave = objeto.simplified().remove(QLatin1Char(' ')).toUpper();
    std::vector<EstadoCalculo::PagoDeAmbos>& pagos = f.estado().PagosDeAmbos[static_cast<std::size_t>(f.slot())];
    for (EstadoCalculo::PagoDeAmbos& p : pagos)
        if (p.casilla == casilla && p.objeto == clave) {
            p.importe += importe;
            p.clase = clase;
            p.limite = std::max(p.limite, limite);
            return;
        }
    pagos.push_back({casilla, clave, clase, importe, limite});
}

QString ObjetoHijo(int hijo) { return hijo > 0 ? QStringLiteral("HIJO%1").arg(hijo) : QString(); }

int HijoDelObjeto(const QString& objeto) {
    return objeto.startsWith(QLatin1String("HIJO")) ? objeto.mid(4).toInt() : 0;
}

const EstadoCalculo::PagoDeAmbos* PagoAnotado(const FilaAutonomica& f, int casilla, const QString& objeto) {
    for (const EstadoCalculo::PagoDeAmbos& p : f.estado().PagosDeAmbos[static_cast<std::size_t>(f.slot())])
        if (p.casilla == casilla && p.objeto == objeto) return &p;
    return nullptr;
}

std::vector<PagoDeAmbos> PagosDeAmbos(const LiquidacionAutonomica& l, int casilla, bool tambienDelOtro) {
    const EstadoCalculo& e = l.estado();
    const int otro = SlotQueComparte(e, l.slot());
    auto pagado = [&](int slot, const QString& objeto) {
        Moneda importe;
        for (const EstadoCalculo::PagoDeAmbos& p : e.PagosDeAmbos[static_cast<std::size_t>(slot)])
            if (p.casilla == casilla && p.objeto == objeto) importe += p.importe;
        return importe;
    };
    std::vector<PagoDeAmbos> pagos;
    for (const EstadoCalculo::PagoDeAmbos& p : e.PagosDeAmbos[static_cast<std::size_t>(l.slot())]) {
        if (p.casilla != casilla || !(p.importe > 0)) continue;
        const Moneda delOtro = otro >= 0 ? pagado(otro, p.objeto) : Moneda();
        pagos.push_back({p.objeto, p.clase, p.importe, delOtro, p.importe.d() / (p.importe + delOtro).d(), p.limite});
    }
    if (!tambienDelOtro || otro < 0) return pagos;
    for (const EstadoCalculo::PagoDeAmbos& p : e.PagosDeAmbos[static_cast<std::size_t>(otro)]) {
        if (p.casilla != casilla || !(p.importe > 0)) continue;
        if (std::ranges::any_of(pagos, [&](const PagoDeAmbos& x) { return x.objeto == p.objeto; })) continue;
        pagos.push_back({p.objeto, p.clase, Moneda(), pagado(otro, p.objeto), 0, p.limite});
    }
    return pagos;
}

Moneda PagadoPorElOtro(const LiquidacionAutonomica& l, int casilla, bool tambienDelOtro) {
    const std::vector<PagoDeAmbos> pagos = PagosDeAmbos(l, casilla, tambienDelOtro);
    return pagos.empty() ? Moneda() : pagos.front().otro;
}

Moneda MitadDeLoPagadoPorAmbos(Moneda pagado, double tipo, Moneda tope) {
    return Redondear2(std::min(Redondear2(pagado * tipo), tope).d() / 2);
}

Moneda PartesDeLoPagado::de(const PagoDeAmbos& pago) const {
    return Redondear2(pago.importe.d() * propio + pago.otro.d() * otro);
}

Moneda DeduccionDeAmbos(const LiquidacionAutonomica& l, const RequisitosDerecho& r, const PagoDeAmbos& pago,
                        const std::function<Moneda(const PartesDeLoPagado& partes)>& deduccion) {
    const EstadoCalculo& e = l.estado();
    if (SlotQueComparte(e, l.slot()) < 0) return deduccion({});
    const ParteDeAmbos parte(l, r, HijoDelObjeto(pago.objeto));
    if (parte.nada()) return {};
    // Of a spouse married under the community of property, half of what
    // either paid is his, but for a child of his alone: "la deducción
    // corresponderá a los cónyuges por partes iguales", so the one with the
    // right alone takes his own half within the whole limit, never the
    // other's.
    const bool gananciales = r.ganancialesPorMitades && e.Contexto.Gananciales && !parte.hijoSoloDeEste();
    if (r.reparto == RequisitosDerecho::Reparto::PorMitades) {
        const double p = parte.parte();
        return deduccion(gananciales ? PartesDeLoPagado{0.5, 0.5, p} : PartesDeLoPagado{p, p, p});
    }
    PartesDeLoPagado partes;
    if (gananciales) partes = {0.5, 0.5, 1};
    switch (r.reparto) {
    case RequisitosDerecho::Reparto::PorMitadesEntreConDerecho:
        if (parte.mitad()) partes = {0.5, 0.5, 0.5};
        break;
    case RequisitosDerecho::Reparto::MitadDelLimite: partes.limite = parte.parte(); break;
    case RequisitosDerecho::Reparto::PorLoPagado: {
        const Moneda propio = partes.de(pago);
        if (!(propio > 0)) return {};
        partes.limite = propio.d() / (pago.importe + pago.otro).d();
        break;
    }
    case RequisitosDerecho::Reparto::DelTitular:
    case RequisitosDerecho::Reparto::PorMitades: break;
    }
    return deduccion(partes);
}

Moneda DeduccionDeAmbos(const LiquidacionAutonomica& l, const RequisitosDerecho& r, const PagoDeAmbos& pago,
                        const std::function<Moneda(Moneda pagado, double parteDelLimite)>& deduccion) {
    return DeduccionDeAmbos(l, r, pago,
                            [&](const PartesDeLoPagado& partes) { return deduccion(partes.de(pago), partes.limite); });
}

void PagadoSegunElReparto(LiquidacionAutonomica& l, int casilla, const RequisitosDerecho& r,
                          std::initializer_list<int> deLasFilas) {
    const std::vector<PagoDeAmbos> pagos = PagosDeAmbos(l, casilla, true);
    if (pagos.empty()) return;
    Moneda pagado;
    for (const PagoDeAmbos& p : pagos) pagado += DeduccionDeAmbos(l, r, p, [](Moneda importe, double) { return importe; });
    if (l.c(casilla) == 0 && pagado > 0)
        for (int n : deLasFilas) l.c(n) = CasillaDelOtroConyuge(l.estado(), l.slot(), n);
    l.c(casilla) = pagado;
}

double ParteDelAnio(const EstadoCalculo& e, const RequisitosDerecho& r, const QDate& desde, const QDate& hasta) {
    const QDate inicio(EjercicioFiscal, 1, 1);
    const QDate fin = e.Contexto.FinPeriodoDeclarante.isValid() ? e.Contexto.FinPeriodoDeclarante
                                                                 : QDate(EjercicioFiscal, 12, 31);
    const QDate primero = desde.isValid() ? std::max(desde, inicio) : inicio;
    const QDate ultimo = hasta.isValid() ? std::min(hasta, fin) : fin;
    if (r.fecha == RequisitosDerecho::Fecha::Devengo) return primero <= fin && ultimo == fin ? 1.0 : 0.0;
    if (ultimo < primero) return 0.0;
    if (r.fecha == RequisitosDerecho::Fecha::PorMeses)
        return static_cast<double>(ultimo.month() - primero.month() + 1) / static_cast<double>(fin.month());
    return static_cast<double>(primero.daysTo(ultimo) + 1) / static_cast<double>(inicio.daysTo(fin) + 1);
}

bool AlquilerDeGananciales(const LiquidacionAutonomica& l, const RequisitosDerecho& r) {
    const EstadoCalculo& e = l.estado();
    if (!r.ganancialesPorMitades || !e.Contexto.Gananciales || SlotQueComparte(e, l.slot()) < 0) return false;
    if (conyugesEnDistintaComunidad(e) || noContribuyente(e, otraDe(e, l.slot()))) return false;
    return TieneDerecho(e, personaDe(e, l.slot()), r);
}

void AnotarArrendamiento(FilaAutonomica& f, int casilla, Moneda importe, const QString& objeto, int clase, int dias) {
    const bool extranjero = !f.texto(QStringLiteral("NifPaisResidencia")).trimmed().isEmpty();
    f.estado().Arrendamientos[static_cast<std::size_t>(f.slot())].push_back(
        {casilla, objeto.simplified().remove(QLatin1Char(' ')).toUpper(), clase, f.contador(), importe, dias,
         extranjero, f.titularPerceptores()});
}

std::vector<EstadoCalculo::Arrendamiento> ArrendamientosDe(const LiquidacionAutonomica& l, int casilla, bool deAmbos) {
    const EstadoCalculo& e = l.estado();
    const int otro = deAmbos ? SlotQueComparte(e, l.slot()) : -1;
    std::vector<EstadoCalculo::Arrendamiento> lista;
    auto anadir = [&](int slot) {
        for (const EstadoCalculo::Arrendamiento& a : e.Arrendamientos[static_cast<std::size_t>(slot)]) {
            if (a.casilla != casilla) continue;
            auto mismo = std::ranges::find_if(lista, [&](const auto& x) { return x.contador == a.contador; });
            if (mismo == lista.end()) lista.push_back(a);
            else mismo->importe += a.importe;
        }
    };
    if (otro < 0) {
        anadir(l.slot());
        return lista;
    }
    const bool declarante = personaDe(e, l.slot()) == Persona::Declarante;
    anadir(declarante ? l.slot() : otro);
    anadir(declarante ? otro : l.slot());
    return lista;
}

void ArrendadoresDeGananciales(LiquidacionAutonomica& l, int casilla) {
    for (int n : {713, 1994, 1128, 1996, 1433, 1995, 1598, 1997, 1434, 1999, 665, 1998, 1414}) l.c(n) = Moneda();
    for (const EstadoCalculo::Arrendamiento& a : ArrendamientosDe(l, casilla, true)) {
        const bool primera = l.c(1994) == 0;
        const Moneda mitad = Redondear2(a.importe.d() / 2);
        l.c(primera ? 713 : 1598) = l.c(primera ? 1994 : 1997) = a.contador;
        l.c(primera ? 1128 : 1434) += mitad;
        l.c(primera ? 1996 : 1999) += mitad;
        if (a.extranjero) l.c(primera ? 1433 : 665) = l.c(primera ? 1995 : 1998) = 1;
        l.c(1414) += mitad;
    }
    l.c(1428) = l.c(1414);
}

}  // namespace vex::calc::autonomicas

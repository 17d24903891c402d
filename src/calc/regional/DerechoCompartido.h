// A regional deduction that two may share (spouses, the parents of a child,
// the tenants of one dwelling) is divided only between those who have the
// right to it (Manual práctico de Renta 2024, Parte 2: Andalucía p. 40,
// Canarias p. 174, Región de Murcia pp. 415 and 421, ...). This is the one
// place that answers whether the other spouse has it, and so what share of an
// amount or a limit of both each return takes. Each deduction's requirements
// are named data beside its amounts (RequisitosDerecho, ImportesAutonomicos.h).
//
// The other spouse has the right when the code gives that spouse an
// individual return and that return meets the requirements: the base the
// deduction names within its individual limit, the savings base within its
// cap, the personal condition (age, disability, large family) when it has
// one, and income from work or an activity when the deduction asks it. The
// bases are those the other's return had in the pass before (TotalesPersona):
// the final pass runs twice, so the stored returns see both spouses'; until
// then the other counts as entitled. A joint return never divides between
// the spouses.
//
// One question, ParteDeAmbos, asked once by the deduction's requirements,
// answers what a return takes of an amount or a limit of both: the whole
// (tomaElTodo), half, or nothing; of a row of both, the row's share
// (deLaFila). A page that prorates only the limit ("el límite se
// prorrateará") leaves each spouse the own share of the expense and takes
// parte() of the limit; one that prorates the amount ("su importe se
// prorrateará") takes the whole expense as well (deLaFila on the row). The
// halves the family stage put into a box for a child of both
// (EstadoCalculo::MitadesDeAmbos) name their deduction's requirements, and
// the regional stage completes every one of them by the same question
// (CompletarMitadesDeAmbos) before any rule of the community reads its box.
//
//   const DeduccionesAndalucia& a = l.importes().andalucia;
//   importe = Moneda(importe * ParteDeAmbos(l, a.derechoFamiliaNumerosa).parte());  // in place of "/ 2"
//   f.sumar(428, ParteDeAmbos(f, a.derechoNacimiento).deLaFila(200));
//   if (ParteDeAmbos(l, a.derechoAlquiler).tomaElTodo()) ...                       // in place of "== 1"
//
// A spouse who files no return (EsDeclarante) takes no share and leaves the
// other the whole; one who lives in another community has no right to this
// one's deductions. A limit "por contribuyente" is met apart on each
// spouse's part in the joint return.
//
// How the deduction of one thing of both (a child, a home, the family unit)
// is shared, and which date decides a circumstance that changes in the year,
// are properties of each deduction (RequisitosDerecho::reparto and
// ganancialesPorMitades, RequisitosDerecho::fecha), read here and not by
// each community: its rows note what the slot paid for the thing
// (AnotarPagoDeAmbos), and the final stage asks what the slot takes of it
// (DeduccionDeAmbos) and what part of the year counts (ParteDelAnio).
//
//   for (const PagoDeAmbos& p : PagosDeAmbos(l, 1540, true))
//       c(1540) += DeduccionDeAmbos(l, a.derechoGuarderia, p, [&](Moneda pagado, double parteDelLimite) {
//           return std::min(Redondear2(pagado * 0.30), Redondear2(600 * parteDelLimite));
//       });
//
//   c(1862) = PorcentajePorContribuyente(l, 1862, 0.30, 6000);  // 30 %, at most 6000 each
//   c(2632) = BasePorContribuyente(l, 2632, 9000);             // a base of at most 9000 each
#pragma once

#include "calc/common/ImportesAutonomicos.h"
#include "calc/regional/FilaAutonomica.h"
#include "calc/regional/LiquidacionAutonomica.h"

#include <QDate>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace vex::calc::autonomicas {

// Whether `persona` (the declarant or the spouse) has the right by the
// requirements, in an individual return of the code: the other parent
// works too where they ask it of both.
bool TieneDerecho(const EstadoCalculo& e, Persona persona, const RequisitosDerecho& requisitos);

// Whether `persona` (the declarant, or the living spouse) meets the
// personal condition of the requirements (young, with a disability, of a
// large family): true when they ask none.
bool CumpleCondicionPersonal(const EstadoCalculo& e, Persona persona, const RequisitosDerecho& requisitos);

// Whether the taxable bases of the slot's spouses (the joint return's, or a
// spouse's own with that of the other spouse who is a taxpayer, from the
// pass before) stay within RequisitosDerecho::baseMaximaConyuges, when the
// requirements set one.
bool DentroDeBasesDeLosConyuges(const LiquidacionAutonomica& l, const RequisitosDerecho& requisitos);

// Whether `persona` works, for oneself or for others, in any return of the
// code: income from work, or a row of an economic activity whatever its
// yield (what stands for the registration the program does not keep).
bool ConActividad(const EstadoCalculo& e, Persona persona);
// Whether `persona` carries on a labour or professional activity: an
// economic activity, or a job, employment income that bears the worker's
// own Social Security contributions; a pension bears none. What the rows
// keep stands for the registration the program does not keep.
bool EjerceActividadLaboral(const EstadoCalculo& e, Persona persona);
// Whether the slot's taxpayers work (ConActividad): the person of the
// declarant's or the spouse's own return; in a joint return the declarant or
// the living spouse. None for any other return (a member's own), which each
// deduction takes as its law reads.
std::optional<bool> ConActividadEnLaDeclaracion(const EstadoCalculo& e, int slot);

// The part of the tax period a circumstance counts for, by the
// requirements' date (RequisitosDerecho::fecha): one that holds from `desde`
// until `hasta` (an invalid date: from the start of the year, to its end)
// counts, at the date of accrual, 1 when it holds on the period's last day
// and 0 when not; by days, the days of the period it holds over the
// period's days; by months, the months in which it holds on some day over
// the period's months.
double ParteDelAnio(const EstadoCalculo& e, const RequisitosDerecho& requisitos, const QDate& desde,
                    const QDate& hasta = {});

// Whether `persona` files a return: not the spouse marked as no taxpayer,
// nor one with no income to declare where the requirements say so.
bool EsDeclarante(const EstadoCalculo& e, Persona persona, const RequisitosDerecho& requisitos);

// Whether the slot meets what the requirements ask of both parents: true
// when they ask nothing of both; in the joint return, when either spouse's
// children meet it.
bool CumplenAmbosProgenitores(const EstadoCalculo& e, int slot, const RequisitosDerecho& requisitos);

// Whether the other spouse of the slot's person takes a share: a declarant
// (EsDeclarante) who has the right and lives in this community, or any
// declarant (of this community, RequisitosDerecho::soloResidentes) where the
// amount goes among those the child lives with
// (RequisitosDerecho::entreConvivientes); false for any slot but the
// declarant's or the spouse's own return with a living spouse.
bool OtroConyugeTieneDerecho(const EstadoCalculo& e, int slot, const RequisitosDerecho& requisitos);

// The other spouse of the slot's person (the spouse for the declarant's
// return, the declarant for any other): the figures of that spouse's own
// return in the pass before, its slot (-1 none) and a box of it (0 without
// one). A deduction whose share hangs on what the other took reads them here.
const TotalPersona& TotalesDelOtroConyuge(const EstadoCalculo& e, int slot);
int SlotDelOtroConyuge(const EstadoCalculo& e, int slot);
// The other spouse's own return with which the slot shares what both pay
// for one thing (a child, a home): the other's slot in a spouse's own return
// with a living spouse; -1 in any other return.
int SlotQueComparte(const EstadoCalculo& e, int slot);
Moneda CasillaDelOtroConyuge(const EstadoCalculo& e, int slot, int casilla);
// The per-person figures of the declarant or the spouse.
TotalPersona& TotalesDe(EstadoCalculo& e, Persona persona);
const TotalPersona& TotalesDe(const EstadoCalculo& e, Persona persona);

// Extremadura's requirements that the other spouse of the slot must meet:
// those of the municipality of her own return (box 3193 of 1: below 3.000
// inhabitants), with a large family those of a small one.
const RequisitosDerecho& RequisitosDelOtro(const EstadoCalculo& e, int slot, const DerechoPorMunicipio& derecho);

// The child of the household a row of a per-child deduction is for (its
// member row, DescendienteConMinimo::miembro): the descendant who gives the
// joint return or a spouse's own return the descendants' minimum and whose
// NIF the row's «NIF» gives; else, when the family data hold only one
// descendant that `puede` admits (one young enough for the deduction),
// that one; else 0, none known.
int HijoDeLaFila(const FilaAutonomica& f,
                 const std::function<bool(const EstadoCalculo::DescendienteConMinimo&)>& puede = {});

// Whether the child (HijoDeLaFila) gives `persona`, the declarant or the
// spouse, the descendants' minimum in her own return: a child of one spouse
// alone gives the other none.
bool DaMinimo(const EstadoCalculo& e, Persona persona, int hijo);

// The part of the year (ParteDelAnio, by the requirements' date) in which
// the descendant `hijo` (HijoDeLaFila) is born and younger than `edad`, by
// the birth date of his member row: 1 when it is not known. A limit "se
// prorrateará por el número de días del período impositivo en que este
// haya sido menor de tres años" reads it.
double ParteDelAnioMenorDe(const EstadoCalculo& e, const RequisitosDerecho& requisitos, int hijo, int edad);

// Whether more than one person lives with the child (HijoDeLaFila) and
// shares his minimum, by his own «Convivencia»: 1 is the parent alone.
bool ConvivenciaCompartida(const EstadoCalculo& e, int hijo);

// Whether the child (DescendienteConMinimo::miembro) gives both living
// spouses of the code the descendants' minimum: a child of both, whose
// halves their own returns take.
bool DeLosConyuges(const EstadoCalculo& e, int hijo);

// Whether the descendant lives with another person too who shares his
// minimum, beyond the spouses of the code (the other parent, under a code
// of his own): «Convivencia» above 1 of a child who is not of both spouses.
bool ConOtroDeFuera(const EstadoCalculo& e, const EstadoCalculo::DescendienteConMinimo& d);

// How many of the descendants who give the slot the minimum and whom
// `cuales` admits live with another person too (ConOtroDeFuera), and how
// many it admits.
struct HijosConOtro {
    int conOtroDeFuera = 0;
    int admitidos = 0;
    bool todos() const { return conOtroDeFuera == admitidos; }
};
HijosConOtro HijosConOtroDeFuera(const EstadoCalculo& e, int slot,
                                 const std::function<bool(const EstadoCalculo::DescendienteConMinimo&)>& cuales);

// The share of a deduction for the child (HijoDeLaFila) that those who
// live with him and share his minimum take each, in any return: 1 /
// «Convivencia» when he lives with another person too (ConOtroDeFuera),
// else 1.
double ParteConLosDeFuera(const EstadoCalculo& e, int hijo);

// The share of the births (or adoptions) that the slot takes by whose
// children they are, when every child `nacido` admits among those who give
// the slot the minimum takes the same: a child of one parent who lives with
// the other parent too, under a code of his own («Convivencia» above 1),
// half, in the joint return as in an own one; in a spouse's own return a
// child of both spouses `deAmbos` (the community's share of the halves of
// both), a child of this spouse alone the whole. None when they take
// different shares, when there is none, or for a registered couple.
std::optional<double> ParteDeLosNacidos(const LiquidacionAutonomica& l, double deAmbos,
                                        const std::function<bool(const EstadoCalculo::DescendienteConMinimo&)>& nacido);
std::optional<double> ParteDeLosNacidos(const EstadoCalculo& e, int slot, double deAmbos,
                                        const std::function<bool(const EstadoCalculo::DescendienteConMinimo&)>& nacido);

// A count of members each divided among the persons who live with it
// («Convivencia», 1 to 9) and halved between spouses, as four decimals keep
// it (box 1139): the sum of such shares it stands for, so that a third of
// 300 gives 100.
double CuentaDeConvivientes(Moneda cuenta);

// What a return takes of an amount or a limit of both spouses (a child of
// both, a row of both, the household's title), by the requirements of the
// deduction. In a spouse's own return with a living spouse: the whole when
// this spouse has the right and the other has not, nothing when this
// spouse files no return, else half. Any other return does not divide.
// Of a deduction for a child (`hijo`, HijoDeLaFila), the right is also the
// child's minimum: a spouse to whom the child gives none takes nothing of
// it, and leaves the other the whole.
class ParteDeAmbos {
public:
    ParteDeAmbos(const EstadoCalculo& e, int slot, const RequisitosDerecho& requisitos, int hijo = 0);
    ParteDeAmbos(const EstadoCalculo& e, int slot, const DerechoDeAmbos& derecho);
    ParteDeAmbos(const LiquidacionAutonomica& l, const RequisitosDerecho& requisitos, int hijo = 0);
    // Of the row's slot, the row's share kept for deLaFila.
    ParteDeAmbos(const FilaAutonomica& f, const RequisitosDerecho& requisitos, int hijo = 0);
    // Where the other spouse's right shows in what her own return took of
    // the deduction in the pass before (`otroLaToma`: her amount, read from
    // TotalesDelOtroConyuge or her slot's box, above 0): half when she is a
    // declarant who took it, else the whole; nothing for a spouse who files
    // none.
    static ParteDeAmbos SegunElOtro(const EstadoCalculo& e, int slot, bool otroLaToma);

    // Does this return take the whole: the family's joint return, or the
    // declarant's or the spouse's own when that spouse alone of the two has
    // the right (or has no living spouse); not a member's own return.
    bool tomaElTodo() const { return (deUnConyuge_ || conjunta_) && parte() == 1; }
    // A spouse's own return that takes the whole as the only one of the
    // two with the right.
    bool unicoConDerecho() const { return toma_ == Toma::Todo; }
    // A spouse's own return of one who files none, or to whom the child
    // gives no minimum.
    bool nada() const { return toma_ == Toma::Nada; }
    // A spouse's own return that takes half, both spouses having the right.
    bool mitad() const { return toma_ == Toma::Mitad; }
    // A spouse's own return to whom the child gives the minimum and the
    // other spouse not: a child of this spouse alone.
    bool hijoSoloDeEste() const { return hijoSoloDeEste_; }
    // 1, 1/2 or 0: 1 in any return but a spouse's own with a living spouse.
    double parte() const;
    // What any return takes of an amount of the couple (a birth of both,
    // their large-family title, a row of both): the whole in a joint return
    // (a registered couple's too), parte() in the declarant's or the
    // spouse's own with a living spouse, half in a member's own, and
    // `sinConyuge` where no spouse lives (the share of another parent, under
    // a code of his own, that the caller knows).
    double deLaPareja(double sinConyuge = 1) const;
    // The row's share (FilaAutonomica::coeficiente), but whole or nothing
    // for a row of both spouses (or of nobody) as parte() says, and nothing
    // of any row for a child who gives this spouse no minimum; and that
    // share of `importe` times `k`, rounded to cents.
    double deLaFila() const;
    Moneda deLaFila(Moneda importe, double k = 1) const;
    // What a row notes of `importe` for a child's deduction that the final
    // stage shares over both spouses' rows (AnotarPagoDeAmbos,
    // DeduccionDeAmbos): deLaFila, but a row of one holder notes its share
    // even for a child who gives this spouse no minimum, as the other
    // spouse, his parent, counts what was paid for him whoever paid it; the
    // final stage gives this spouse none of it.
    Moneda anotada(Moneda importe) const;

private:
    enum class Toma { SinDividir, Todo, Mitad, Nada };
    ParteDeAmbos(const EstadoCalculo& e, int slot, Toma toma);
    // What a spouse's own return with a living spouse takes: nothing when
    // this spouse files none or, of a deduction for a child, when the child
    // gives this spouse no minimum; the whole when this spouse has the right
    // and the other has not (nor the child's minimum); else half.
    static Toma tomaDe(const EstadoCalculo& e, int slot, const RequisitosDerecho& r, int hijo);
    Toma toma_ = Toma::SinDividir;
    bool deUnConyuge_ = false;
    bool conjunta_ = false;
    bool esConjunta_ = false;
    bool conyugeVivo_ = false;
    bool filaDeAmbos_ = false;
    bool deUnHijo_ = false;
    bool hijoSoloDeEste_ = false;
    // A spouse's own return that takes none, whose row the other spouse's
    // return reads (SlotQueComparte).
    bool comparte_ = false;
    double coeficienteFila_ = 1;
};

// The halves of both spouses the family stage added to the boxes of the
// slot (EstadoCalculo::MitadesDeAmbos), each asked by its own deduction's
// requirements: made what the one spouse with the right takes (the whole
// amount, or his half of an expense within the whole limit), taken away
// where this spouse files no return. Once a slot, before the community's
// rules.
void CompletarMitadesDeAmbos(EstadoCalculo& e, int slot);

// The part of the row whose holders are younger than `edad`: in the joint
// return of a couple 1 or 0 for a row of one spouse by that spouse's age,
// and for any other row half for each spouse who is; in any other return
// as FilaAutonomica::FactorEdadAlquiler (its person's age).
double FactorEdadTitulares(const FilaAutonomica& f, int edad);

// Box `casilla` of the slot with a base of at most `baseMaxima` for each
// taxpayer, and `porcentaje` of it, rounded to cents, at most `maxima` for
// each taxpayer; each taxpayer's part apart in the joint return.
Moneda BasePorContribuyente(const LiquidacionAutonomica& l, int casilla, Moneda baseMaxima);
Moneda PorcentajePorContribuyente(const LiquidacionAutonomica& l, int casilla, double porcentaje, Moneda maxima);

// The same, each taxpayer's part only while `cumple` holds for that
// taxpayer: a condition the law asks of each one who applies (the
// declarant or the spouse; Persona::Miembro for what is left of a joint
// return, of rows of neither).
Moneda PorcentajePorContribuyente(const LiquidacionAutonomica& l, int casilla, double porcentaje, Moneda maxima,
                                  const std::function<bool(Persona)>& cumple);

// What the rows pay for one thing of both spouses whose limit its payers
// share (a dwelling named by its cadastral reference, the rows that name
// none being the household's; a child, ObjetoHijo). A row notes, for box
// `casilla`, the slot's share of its amount and a kind of its own
// (`clase`, for instance whether it is the habitual dwelling), and the
// thing's limit where the row gives one.
void AnotarPagoDeAmbos(FilaAutonomica& f, int casilla, const QString& objeto, Moneda importe, int clase = 0,
                       Moneda limite = {});
// The thing that names a child (HijoDeLaFila): none for 0; and the child a
// thing names (0 for any other thing).
QString ObjetoHijo(int hijo);
int HijoDelObjeto(const QString& objeto);
// The payment an earlier row of the slot noted for `objeto` in box
// `casilla` (a child the slot counted already), or none.
const EstadoCalculo::PagoDeAmbos* PagoAnotado(const FilaAutonomica& f, int casilla, const QString& objeto);

// The slot's payments for box `casilla`, one for each thing, with what the
// other spouse's own return paid for the same thing (`otro`) and the part
// of the thing's limit the slot takes by what each paid: in a spouse's own
// return what it paid over what it and the other spouse's own return paid;
// in any other return, the whole. With `tambienDelOtro`, also the things
// only the other spouse's own return paid for (`importe` 0, no part of the
// limit, the kind and the limit her rows noted): a deduction its law gives
// both parents whoever paid reads them.
struct PagoDeAmbos {
    QString objeto;
    int clase = 0;
    Moneda importe;
    Moneda otro;
    double parteDelLimite = 1;
    Moneda limite;
};
std::vector<PagoDeAmbos> PagosDeAmbos(const LiquidacionAutonomica& l, int casilla, bool tambienDelOtro = false);
// What the other spouse's own return paid for the first of the slot's
// things of box `casilla` (PagosDeAmbos), 0 when none.
Moneda PagadoPorElOtro(const LiquidacionAutonomica& l, int casilla, bool tambienDelOtro = false);
// Half of a deduction at `tipo` of what both spouses paid, within the
// thing's limit `tope`: what each own return takes of one prorated "por
// partes iguales".
Moneda MitadDeLoPagadoPorAmbos(Moneda pagado, double tipo, Moneda tope);

// What the slot takes of one thing of both (a PagosDeAmbos entry, read with
// `tambienDelOtro` where the other's payments alone give a share), as the
// deduction shares it (RequisitosDerecho::reparto). `deduccion` gives the
// deduction of the parts of what the slot and the other spouse's own return
// paid (PartesDeLoPagado::propio and otro) within a part of the thing's
// limit. In a spouse's own return that shares the thing with the other's
// (SlotQueComparte):
//   PorLoPagado     its own payment within the part of the limit it paid;
//   PorMitades      parte() of what both paid within parte() of the limit
//                   (half of a rate's deduction within a limit): half, the
//                   whole to the one with the right, nothing to a spouse to
//                   whom the child gives no minimum;
//   MitadDelLimite  its own payment within parte() of the limit;
//   DelTitular      its own payment within the whole limit.
// With ganancialesPorMitades, spouses married under the community of
// property (ContextoContribuyente::Gananciales) each pay half of what both
// paid, whoever's row holds it, but for a child of one of them alone. Any
// other return: what it paid within the whole limit.
struct PartesDeLoPagado {
    double propio = 1;
    double otro = 0;
    double limite = 1;
    // What those parts of the payment come to, rounded to cents.
    Moneda de(const PagoDeAmbos& pago) const;
};
Moneda DeduccionDeAmbos(const LiquidacionAutonomica& l, const RequisitosDerecho& requisitos, const PagoDeAmbos& pago,
                        const std::function<Moneda(const PartesDeLoPagado& partes)>& deduccion);
// The same for a deduction of one amount: `deduccion` of what the parts come
// to within `parteDelLimite` of the limit.
Moneda DeduccionDeAmbos(const LiquidacionAutonomica& l, const RequisitosDerecho& requisitos, const PagoDeAmbos& pago,
                        const std::function<Moneda(Moneda pagado, double parteDelLimite)>& deduccion);

// What the slot paid of the things of box `casilla` as the deduction's law
// gives it (DeduccionDeAmbos), into that box: half of what either spouse
// paid under the community of property (ganancialesPorMitades), else its
// own rows' amount. A return whose own rows paid none of it takes from the
// other's return the boxes `deLasFilas` her rows fill (a count of children,
// the payee's NIF, the kind of expense).
void PagadoSegunElReparto(LiquidacionAutonomica& l, int casilla, const RequisitosDerecho& requisitos,
                          std::initializer_list<int> deLasFilas = {});

// Whether the slot, a spouse's own return whose spouse has one too and
// lives in this community, takes half of what both paid for their
// dwelling's rent, whoever of them pays it on his rows: the deduction's law
// gives it to spouses married under the community of property
// (ContextoContribuyente::Gananciales) "por partes iguales, aunque el
// contrato esté solo a nombre de uno de ellos" (RequisitosDerecho::
// ganancialesPorMitades: what is paid from what is of both is of both,
// arts. 1347 and 1362 of the Civil Code), and this spouse has the right,
// whether the other has it or not (DeduccionDeAmbos then shares the limit
// or not). A spouse who is no taxpayer leaves the other his rows whole.
bool AlquilerDeGananciales(const LiquidacionAutonomica& l, const RequisitosDerecho& requisitos);
// A lease that a row of a regional rent pays (EstadoCalculo::
// Arrendamientos), for the deduction of box `casilla`: the row's landlord,
// the slot's share `importe` of what it paid, the contract (`objeto`, ""
// the household's one dwelling) and a kind of the deduction's own, and the
// days it was in force in the year where the row gives them (0 none).
// Noted whether the slot has the right or not: the other spouse's return
// may read it.
void AnotarArrendamiento(FilaAutonomica& f, int casilla, Moneda importe, const QString& objeto = {}, int clase = 0,
                         int dias = 0);
// The slot's leases of box `casilla`; with `deAmbos` (a return that takes
// half of the rent by the community of property), those of both spouses'
// own returns, each lease once, the declarant's first, with what both paid
// for it.
std::vector<EstadoCalculo::Arrendamiento> ArrendamientosDe(const LiquidacionAutonomica& l, int casilla,
                                                           bool deAmbos = false);
// The landlord lines of a return that takes half of the rent by the
// community of property (AlquilerDeGananciales), as a row of both gives
// each spouse: every landlord of both spouses' rows of box `casilla` with
// half of what both paid (ArrendamientosDe with `deAmbos`), the first in
// boxes 713, 1994, 1128, 1996 (1433 and 1995 a landlord abroad), the rest
// in boxes 1598, 1997, 1434, 1999 (665, 1998), their sum in boxes 1414 and
// 1428; so the two returns name what was paid once, whatever rows hold it.
void ArrendadoresDeGananciales(LiquidacionAutonomica& l, int casilla);

}  // namespace vex::calc::autonomicas

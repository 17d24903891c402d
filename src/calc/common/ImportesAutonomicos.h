// The legal amounts of the regional deductions for fiscal year 2024, each under
// its own name and grouped by subject: the habitual-dwelling deduction of the
// transitional regime as the communities adjust it, the block shared by the
// preliminary step, and one group per community with rules of its own.
// ImportesAutonomicos.cpp holds the values; the run finds them in
// TablasConstantes::importes.autonomicos. A community added later puts its
// group at the end of ImportesAutonomicos.
#pragma once

#include "base/Moneda.h"

#include <QDate>

#include <array>
#include <optional>

namespace vex::calc {

// Who has the right to a regional deduction that two may share (spouses,
// the parents of a child, the tenants of one dwelling): what a person's own
// individual return must meet. The regional module DerechoCompartido asks it
// of the other spouse, and the deduction is divided only between those who
// meet it. Each deduction keeps its own beside its amounts (derecho...).
struct RequisitosDerecho {
    // The base a limit is measured on, in the person's individual return.
    enum class Base {
        Imponible,                    // general and savings taxable bases (box 190)
        Liquidable,                   // general and savings liquidable bases (box 167)
        ImponibleMenosMinimos,        // box 190 less the personal and family minimum (regional)
        ImponibleMenosDescendientes,  // box 190 less the descendants' minimum (regional)
        ImponibleMenosPropioYDescendientes,  // box 190 less the taxpayer's and the descendants' minimum (regional)
        GeneralMenosMinimos,          // general taxable base less the personal and family minimum
        LiquidableGeneral,            // general liquidable base (box 32)
    };
    enum class Ahorro {
        Imponible,             // savings taxable base (box 246)
        LiquidableSometida,    // savings liquidable base less the minimum it takes (box 38 less box 18)
    };
    Base base = Base::Imponible;
    std::optional<Moneda> baseMaxima;  // none: no limit of base
    bool baseMaximaIncluida = true;    // "no superior a" the limit (it passes) or "inferior a" it
    // A person younger than edadMenorDe is held to this limit instead, when
    // the deduction gives the young a higher one.
    std::optional<Moneda> baseMaximaJoven;
    Ahorro ahorro = Ahorro::Imponible;
    std::optional<Moneda> ahorroMaximo;  // the savings base at most this (it passes); none: no cap
    // The personal condition, when the deduction has one (all unset: none).
    // A person passes being younger than edadMenorDe, or with a disability
    // degree of discapacidadDesde or more, or, with familiaNumerosa, in a
    // household with a large-family title.
    int edadMenorDe = 0;
    int discapacidadDesde = 0;
    bool familiaNumerosa = false;
    // The person earns income from work or carries on an economic activity,
    // whatever it yields (ConActividad): a net sum of the two that comes to
    // nothing is no want of either.
    bool conRendimientosTrabajoOActividad = false;
    // Both parents of the children the deduction is for (younger than
    // hijosMenoresDe) work, for themselves or for others: the one who
    // applies and the other parent, when that parent is the spouse.
    bool ambosProgenitoresConActividad = false;
    int hijosMenoresDe = 0;
    // A spouse with no income to declare counts as one who files no return
    // (not only one who is no taxpayer).
    bool sinRentasNoDeclara = false;
    // The one spouse who has the right still takes only half of an amount
    // of both in his own return, the other having it or not; a spouse who
    // files none takes none. A child of this spouse alone is his whole.
    bool unoSoloTomaLaMitad = false;
    // The amount is prorated among the taxpayers the child lives with (or
    // who share its descendants' minimum), whether they meet the other
    // requirements or not and wherever they reside: only a spouse who is no
    // taxpayer leaves the other the whole ...
    bool entreConvivientes = false;
    // ... or, with this, one who resides in another community, who has no
    // right to this one's deductions (art. 46 Ley 22/2009).
    bool soloResidentes = false;
    // The other spouse shares a rent only when what she paid of it exceeds
    // this part of her net yields (her own return tests its own).
    std::optional<double> alquilerSobreRendimientos;
    // The taxable bases of both spouses together at most this; a spouse who
    // is no taxpayer has none.
    std::optional<Moneda> baseMaximaConyuges;

    // How the deduction of one thing of both (a child, a home, the family
    // unit) is shared between the two persons with the right to it, as its
    // law says; the shared-right module reads it (DeduccionDeAmbos).
    enum class Reparto {
        // Each deducts what his own rows paid, the thing's limit shared by
        // what each paid of it.
        PorLoPagado,
        // "por partes iguales", "por mitad", "con independencia de quien
        // realice efectivamente el pago": the deduction is worked out over
        // what both persons' rows paid, and each with the right takes half
        // of it (the one with the right alone, the whole).
        PorMitades,
        // Each deducts what he paid within half the limit ("el prorrateo se
        // refiere exclusivamente al límite").
        MitadDelLimite,
        // The holder of the row (the employer, the one the invoice names)
        // deducts what his rows paid within his own whole limit.
        DelTitular,
        // "Cuando dos contribuyentes tengan derecho ... el importe total ...
        // se prorrateará por partes iguales" (a rent's contract): two with
        // the right each take half of the deduction of what both paid; the
        // one with the right alone, what his own rows paid within the whole
        // limit.
        PorMitadesEntreConDerecho,
    };
    Reparto reparto = Reparto::PorLoPagado;
    // What either spouse married under the community of property paid is
    // of both by halves, whoever's row holds it ("se atribuirán a ambos
    // cónyuges por partes iguales"), before the amount is shared.
    bool ganancialesPorMitades = false;

    // Which date decides a circumstance that changes in the year (an age, a
    // disability, the civil status), as the deduction's law says; the
    // shared-right module reads it (ParteDelAnio).
    enum class Fecha {
        Devengo,  // the date of accrual: 31 December, or the end of a shorter period
        PorDias,  // the days of the year it holds, as the amount is prorated
        PorMeses,  // the months in which it holds on some day, as the amount is prorated
    };
    Fecha fecha = Fecha::Devengo;
};

// What a page calls a single-parent family ("familia monoparental"), which
// each reads in its own words; the regional module FamiliaMonoparental asks
// it of the household. Always a parent with no spouse nor partner living
// with him (single, widowed or divorced, no living spouse typed), and
// children under 18 or with a disability (a member of the unit) who give
// him the descendants' minimum.
struct DefinicionMonoparental {
    enum class Clase {
        // The children "de forma exclusiva, convivan y dependan
        // económicamente" of the parent: they live with him alone and give
        // him "la totalidad del mínimo por descendientes".
        ConvivenciaExclusiva,
        // The taxpayer with descendants in his care "siempre que no conviva
        // con cualquier otra persona ... salvo que se trate de ascendientes
        // que generen el derecho a la aplicación del mínimo por
        // ascendientes", a descendant with income of at most 8.000 being no
        // such person.
        SinOtrosConvivientes,
        // Children "que dependen económicamente de una sola persona
        // progenitora ... con quien conviven", whoever else lives with them
        // but a partner (art. 7 Ley 8/2018 de Illes Balears).
        DeUnSoloProgenitor,
    };
    Clase clase = Clase::SinOtrosConvivientes;
    int hijos = 1;  // at least this many such children ("con dos o más hijos": 2)
    // Not where a child lives with the other parent too ("custodia
    // compartida", «Convivencia» above 1).
    bool sinCustodiaCompartida = false;
    // Which date decides a family the spouse's death changed in the year:
    // the date of accrual, or the days after the death, of which at least
    // diasMinimos ("se entenderá que ha existido convivencia cuando tal
    // situación se haya producido durante al menos 183 días").
    RequisitosDerecho::Fecha fecha = RequisitosDerecho::Fecha::Devengo;
    int diasMinimos = 0;
};

// What the other spouse must meet to share an Extremaduran deduction, by
// the municipality of her own return: any, one below 3.000 inhabitants, and
// one of those with a large family, which lifts the base limits (DLeg
// 1/2018, arts. 6, 9 and 12 bis).
struct DerechoPorMunicipio {
    RequisitosDerecho general, pequeno, numerosaPequeno;
};

// The habitual-dwelling deduction of the transitional regime as the
// community adjustments apply it: a general group of bases and a group of
// taxpayers with a disability, each with a state and a regional rate.
struct ViviendaTransitoria {
    Moneda tramoGeneral;               // base of a dwelling bought before 20-1-2006 that takes the first regional rate
    Moneda baseMaximaGeneral;          // cap of the general group
    double porcentajeGeneral = 0;      // state rate of the general group, and the regional one by default
    Moneda tramoDiscapacidad;          // the same tranche in the disability group
    Moneda baseMaximaDiscapacidad;     // cap of the disability group
    double porcentajeDiscapacidad = 0;  // state and regional rate of the disability group
    // Cataluña's regional part: the increased rate of its young, unemployed
    // and disabled taxpayers, and the rate of its disability group.
    double porcentajeIncrementado09 = 0;
    double porcentajeDiscapacidad09 = 0;
    int edadJoven09 = 0;            // a taxpayer below this age
    Moneda rentaMaxima09;           // base less the minimums above which no increased rate applies
    int discapacidadGrave = 0;      // degree from which a taxpayer counts as disabled for the increased rate
};

// Andalucía (Ley 5/2021, de Tributos Cedidos de la Comunidad Autónoma de
// Andalucía): what the rows add and what the final stage limits and rates.
struct DeduccionesAndalucia {
    // Per row.
    Moneda importeHijo;               // birth or adoption, per child (box 428)
    Moneda importeAdopcionInternacional;  // per child adopted abroad (box 426)
    int edadJovenAlquiler = 0;        // a tenant below this age rents with the deduction ...
    int edadMayorAlquiler = 0;        // ... and one of this age or more
    Moneda importeConyugeDiscapacitado;  // spouse with a disability (box 1859)
    // Final stage.
    Moneda baseMaximaNacimiento;      // taxable base above which the birth deduction is lost
    // The income limits, each passed by a base "no superior a" it (the limit
    // itself passes): of the individual ...
    Moneda rentaIndividual;
    Moneda rentaConjunta;             // ... and of the joint return (dwelling, disability, rent)
    int edadJovenVivienda = 0;        // protected dwelling of a young taxpayer: below this age
    Moneda baseMaximaVivienda;
    double porcentajeVivienda = 0;
    Moneda importeDiscapacidad;       // per taxpayer with a disability (box 427)
    Moneda rentaIndividualAltas;      // income limits of the individual ...
    Moneda rentaConjuntaAltas;        // ... and the joint return for the assistance items
    double porcentajeAcciones = 0;    // shares in new companies (box 433)
    Moneda maximaAcciones;
    Moneda baseMaximaAlquiler;        // rent of the habitual dwelling (box 1136) ...
    Moneda baseMaximaAlquilerDiscapacidad;  // ... of a tenant with a disability
    double porcentajeAlquiler = 0;
    int discapacidad = 0;             // degree that counts as a disability for the rent and the wealth tax
    double porcentajeSeguridadSocial = 0;  // social security of a carer of a person with a disability (box 709)
    Moneda maximaSeguridadSocial;
    Moneda importeAsistencia;         // per person with a disability assisted (box 422)
    double porcentajeAyudaDomestica = 0;  // domestic help (box 419)
    Moneda maximaAyudaDomestica;
    int edadAyudaDomestica = 0;       // ... for a household whose holder or spouse is of this age or more
    Moneda rentaIndividualNumerosa;   // income limits of the large-family deduction (strictly below)
    Moneda rentaConjuntaNumerosa;
    Moneda familiaNumerosaGeneral;    // large family (box 775)
    Moneda familiaNumerosaEspecial;
    double porcentajeDonacionEcologica = 0;  // ecological donations (box 3177)
    Moneda maximaDonacionEcologica;
    Moneda exentoPatrimonioDiscapacidad;       // wealth-tax exempt amount (box 221) of a taxpayer with a disability ...
    Moneda exentoPatrimonioDiscapacidadGrave;  // ... and with one of 65 or more
    int discapacidadGrave = 0;
    // Who has the right, for the deductions two may share.
    RequisitosDerecho derechoNacimiento;             // birth or adoption (boxes 428 and 784)
    RequisitosDerecho derechoAdopcionInternacional;  // box 426
    RequisitosDerecho derechoFamiliaNumerosa;        // box 775
    RequisitosDerecho derechoConyugeDiscapacitado;   // box 1859: a spouse who files no return
    RequisitosDerecho derechoGastosEducativos;       // box 3186: the limit of each child
};

// Galicia (Decreto Legislativo 1/2011, de 28 de julio, texto refundido de las
// disposiciones legales de Galicia en materia de tributos cedidos, art. 5):
// what the rows add and what the final stage limits and rates.
struct DeduccionesGalicia {
    // Per row.
    Moneda limiteCuidado;               // child care: limit of one child under four (box 1719) ...
    Moneda limiteCuidadoVarios;         // ... and of two or more
    int edadCuidado = 0;                // the children younger than this
    Moneda importeAcogimiento;          // per foster child (box 1833)
    int edadJovenAlquiler = 0;          // a tenant below this age rents with the deduction
    // Final stage: births and children.
    Moneda rentaNacimientos;            // base less the minimums above which the flat amounts apply
    Moneda importeHijoRentaAlta;        // per child above it ...
    Moneda importeHijoRentaAltaVarios;  // ... with two or more children or from a multiple birth
    Moneda importeHijoPrimero;          // per child up to it, by birth order
    Moneda importeHijoSegundo;
    Moneda importeHijoTercero;          // third and later
    double porcentajeMunicipioPequeno = 0;  // increase for a municipality of fewer than 5000 inhabitants
    Moneda rentaMaximaHijos;            // above it (strictly) no children deduction (box 1245)
    // Child care and dependants (income limits, strictly below).
    Moneda rentaIndividualCuidado;
    Moneda rentaConjuntaCuidado;
    double porcentajeCuidado = 0;
    double porcentajeDependientes = 0;  // help of third persons (box 1601)
    Moneda maximaDependientes;
    // Rent of the habitual dwelling (box 1505).
    Moneda rentaAlquiler;               // box 190 strictly below it
    Moneda limiteAlquiler;
    double porcentajeAlquiler = 0;
    Moneda limiteAlquilerHijos;         // with two or more children ...
    double porcentajeAlquilerHijos = 0;
    int edadHijosAlquiler = 0;          // ... younger than this ("hijos menores de edad")
    int discapacidadAlquiler = 0;       // a tenant above this degree doubles limit and rate
    // New technologies (box 1602).
    double porcentajeNuevasTecnologias = 0;
    Moneda limiteNuevasTecnologias;
    // Energy certificate fees and efficiency works (box 1870); a joint return
    // or a single holder doubles the fee limit.
    Moneda limiteCertificadoEnergetico;
    Moneda baseMaximaEficiencia;
    double porcentajeEficiencia = 0;
    // Large family (box 1295) and two or more descendants (box 3007).
    Moneda familiaNumerosaGeneral;
    Moneda familiaNumerosaEspecial;
    Moneda familiaNumerosaHijoAdicional;  // per child beyond the second
    int discapacidadGrave = 0;            // a degree above it doubles the amounts
    Moneda importeDosDescendientes;
    // Investments and donations.
    double porcentajeAcciones = 0;        // shares (box 1831)
    Moneda maximaAcciones;
    double porcentajeNuevaEmpresa = 0;    // new company (box 716)
    Moneda maximaNuevaEmpresa;
    double porcentajeCotizadas = 0;       // listed shares (box 1832) ...
    Moneda maximaCotizadas;
    double fraccionCotizadas = 0;         // ... of which the year takes this part
    double porcentajeInvestigacion = 0;   // research donations (box 1717) ...
    double limiteCuotaInvestigacion = 0;  // ... at most this part of box 48
    double porcentajeClimatizacion = 0;   // air conditioning (box 1718)
    Moneda maximaClimatizacion;           // doubled in a joint return of two holders
    double porcentajeAgrarias = 0;        // agrarian companies (box 1077) ...
    Moneda maximaAgrarias;                // ... the deduction at most this, whoever in the unit pays
    double porcentajeRehabilitacion = 0;  // rehabilitation of buildings (box 1076)
    Moneda maximaRehabilitacion;
    Moneda baseMaximaAldeas;              // villages project (box 2598)
    double porcentajeAldeas = 0;
    // Who has the right, for the deductions two may share.
    RequisitosDerecho derechoCuidado;     // child care (box 1146)
    RequisitosDerecho derechoAlquiler;    // rent of the habitual dwelling (box 1505)
    // Large family (box 1295): prorated "cuando más de un contribuyente
    // tenga derecho" (art. 5.Tres.2), the title's holders with no other
    // condition.
    RequisitosDerecho derechoFamiliaNumerosa;
};

// Cantabria (Decreto Legislativo 62/2008, texto refundido de las medidas
// fiscales en materia de tributos cedidos, art. 2): rows, the preliminary
// step and the final stage.
struct DeduccionesCantabria {
    // Per row.
    int edadJoven = 0;            // a tenant below this age ...
    int edadMayor = 0;            // ... or above this one ...
    int discapacidad = 0;         // ... or with a degree above this one rents with the deduction
    Moneda importeAcogimiento;    // per foster child (box 1489)
    Moneda importeMonoparental;   // single parent (box 780) ...
    Moneda rentaMonoparental;     // ... while box 167 less box 1726 stays below this
    int marcaSinFamiliares = 0;   // FamiliaresCantabria that stands for "no family-care amount"
    // Preliminary step.
    double porcentajeDonaciones = 0;   // box 1488
    double porcentajeAcciones = 0;     // box 718
    Moneda maximaAcciones;
    double porcentajeObras = 0;        // improvement works (box 1596)
    Moneda limiteObrasIndividual;
    Moneda limiteObrasConjunta;
    Moneda incrementoObrasDiscapacidad;  // per spouse with a degree above `discapacidad`
    double porcentajeEnfermedad = 0;     // medical expenses (box 652)
    Moneda limiteEnfermedadIndividual;
    Moneda limiteEnfermedadConjunta;
    Moneda incrementoEnfermedadDiscapacidad;
    Moneda rentaEnfermedadIndividual;    // box 167 less box 1726 strictly below
    Moneda rentaEnfermedadConjunta;
    // Final stage.
    Moneda importeMiembro;            // per family member (box 1159)
    // Who shares the birth or adoption (box 1159): half to the one spouse
    // with the right, none to one who files no return.
    RequisitosDerecho derechoNacimiento;
    // Who shares the limit of each child's nursery (boxes 783 and 669),
    // "si hay más de un contribuyente con derecho" (art. 2.8): no condition
    // but filing and living here.
    RequisitosDerecho derechoGuarderia;
    double parteBaseAlquiler = 0;     // the rent must exceed this part of the taxable bases
    Moneda baseMaximaAlquilerIndividual;
    Moneda baseMaximaAlquilerConjunta;
    double porcentajeAlquiler = 0;
    Moneda importeFamiliar;           // family care, per relative (box 1595)
    Moneda maximaAcogimiento;         // box 1489
    double porcentajeIdiomas = 0;     // language courses (box 3460)
    Moneda limiteIdiomas;             // ... of a row of both parents, the other filing apart
    Moneda limiteIdiomasAmpliado;     // ... of the family unit
    // Who shares what is paid for a child's education (box 3459): the
    // parents living here, "se prorrateará por mitad a cada progenitor".
    RequisitosDerecho derechoEducacion;
    double porcentajeAyudaDomestica = 0;  // box 3464
    Moneda maximaAyudaDomestica;
    int edadAyudaDomestica = 0;           // ... a taxpayer or spouse of this age or more, whatever the income
    int edadHijosAyudaDomestica = 0;      // ... else parents working with a child below this age
};

// Castilla-La Mancha (Ley 8/2013, de 21 de noviembre, de Medidas Tributarias
// de Castilla-La Mancha): rows and the final stage.
struct DeduccionesCastillaLaMancha {
    // Per row.
    Moneda hijoUno;                // births: a row of one child (or less), per child ...
    Moneda hijosDos;               // ... of two ...
    Moneda hijosTres;              // ... of three or more (box 146)
    Moneda importeDiscapacitado;   // per relative with a disability (box 148)
    Moneda importeAscendiente;     // per ascendant (box 1412)
    int marcaAscendientes = 0;     // AscendientesMancha that marks "none"
    Moneda acogimientoUno;         // fostering of minors: one ...
    Moneda acogimientoDos;         // ... two ...
    Moneda acogimientoMas;         // ... and each one more (box 698)
    Moneda importeAcogimientoMayor;  // per fostered person over 65 (box 696)
    int edadJovenAlquiler = 0;     // tenants below this age
    int discapacidadGrupo = 0;     // degree that opens the group of rent kind 4
    // Final stage: family.
    Moneda rentaFamiliaIndividual;  // strictly below
    Moneda rentaFamiliaConjunta;
    Moneda importeDiscapacidad;     // per taxpayer or relative with a disability (boxes 147, 148)
    Moneda importeDiscapacidadCompartida;
    Moneda numerosaGeneral;         // large family (box 1715) ...
    Moneda numerosaGeneralDiscapacidad;
    Moneda numerosaEspecial;
    Moneda numerosaEspecialDiscapacidad;
    int discapacidad = 0;           // degree above which a spouse counts as disabled
    double porcentajeDonaciones = 0;  // boxes 151 and 1716
    double parteBaseDonaciones = 0;   // box 151: its base at most this part of the liquidable base
    double parteCuotaDonaciones = 0;  // box 1716: at most this part of the regional quota
    // Education (box 750): amount per child by the base less the minimum.
    double porcentajeEducacion = 0;
    Moneda educacionConjuntaTramo1, educacionConjuntaImporte1;  // up to the first bound
    Moneda educacionConjuntaTramo2, educacionConjuntaImporte2;
    Moneda educacionConjuntaMaxima, educacionConjuntaImporte3;  // above it nothing
    Moneda educacionConjuntaNumerosaMaxima, educacionConjuntaNumerosa;
    Moneda educacionIndividualTramo1, educacionIndividualImporte1;
    Moneda educacionIndividualTramo2, educacionIndividualImporte2;
    Moneda educacionIndividualMaxima, educacionIndividualImporte3;
    Moneda educacionIndividualNumerosaMaxima, educacionIndividualNumerosa;
    // Rent.
    Moneda rentaAlquilerIndividual;   // strictly below
    Moneda rentaAlquilerConjunta;
    Moneda baseMaximaAlquiler;        // rent of the young at the normal rate and the other kinds
    double porcentajeAlquiler = 0;
    Moneda baseMaximaAlquilerIncrementado;
    double porcentajeAlquilerIncrementado = 0;
    Moneda baseMaximaAlquilerCompartido;  // individual taxation of a shared rent
    // Who has the right to the rent of the other kinds (boxes 2932 to 2935):
    // the limit of a rent of both is halved only between tenants who have it.
    RequisitosDerecho derechoAlquilerDacion;           // box 2932
    RequisitosDerecho derechoAlquilerFamiliaNumerosa;  // box 2933
    RequisitosDerecho derechoAlquilerMonoparental;     // box 2934
    RequisitosDerecho derechoAlquilerDiscapacidad;     // box 2935
    // Who shares a child's birth (boxes 146 and 1864), the large family (box
    // 1715), the limit of a child's nursery (box 2931), a relative with a
    // disability (box 148) and the care of an ascendant over 75 (box 1412):
    // the taxpayers sharing the member's minimum.
    RequisitosDerecho derechoNacimiento;
    RequisitosDerecho derechoFamiliaNumerosa;
    RequisitosDerecho derechoGuarderia;
    RequisitosDerecho derechoDiscapacidad;
    RequisitosDerecho derechoAscendientes;
    // Education (boxes 697 and 699), by the same rules of the minimum.
    RequisitosDerecho derechoEducacion;
    // Rural areas.
    Moneda baseMaximaViviendaRural;
    double porcentajeViviendaRural = 0;
    // Residence in a rural area (box 747), the rate of the regional gross
    // quota by the kind of the municipality (TipoMunicipioHabitualMancha
    // 1 to 7): intense depopulation below 2.000 inhabitants and from 2.000
    // to 5.000, extreme depopulation the same, risk of depopulation the
    // same, and an intermediate farming area below 2.000.
    std::array<double, 7> porcentajeResidenciaRural{};
    // Single parent and interest.
    Moneda importeMonoparental;       // box 2929 ...
    // ... of a family of art. 2 bis Ley 8/2013, which its single parent's
    // rent (box 2934) asks too.
    DefinicionMonoparental monoparental;
    Moneda interesesMaximo;           // box 3214 ...
    Moneda interesesMaximoRentaBaja;  // ... under the rent income test
    int edadJovenIntereses = 0;       // below this age
};

// Región de Murcia (Decreto Legislativo 1/2010, texto refundido de las
// disposiciones legales en materia de tributos cedidos, art. 1): rows and
// the rules of the preliminary step.
struct DeduccionesMurcia {
    // Per row.
    int ejercicioViviendaAntiguaDesde = 0;  // young buyers' dwelling of these years (box 1451) ...
    int ejercicioViviendaAntiguaHasta = 0;
    int ejercicioViviendaTransitoria = 0;   // ... and of years before this one (box 3487 = 3)
    int edadJovenVivienda = 0;              // buyers below this age
    Moneda importeLibros;                   // school books, per child (box 1605) ...
    Moneda importeLibrosMitad;              // ... in a return that takes half of it
    Moneda nacimientoPrimero;               // births, by order (box 1824)
    Moneda nacimientoSegundo;
    Moneda nacimientoTercero;
    int edadJovenAlquiler = 0;              // tenants below this age
    int discapacidad = 0;                   // degree above which a person counts as disabled
    double porcentajeInternet = 0;          // internet (box 3500)
    Moneda maximaInternet;
    // Preliminary step.
    Moneda baseMaximaVivienda;              // dwelling (boxes 1492 and 1451)
    double porcentajeVivienda = 0;          // box 1492 ...
    Moneda maximaVivienda;
    double porcentajeViviendaAntigua = 0;   // box 1451 ...
    double porcentajeViviendaAntiguaIncrementado = 0;
    Moneda baseGeneralViviendaIncrementado;  // ... general base less the minimums strictly below
    Moneda baseAhorroViviendaIncrementado;   // ... savings base strictly below
    Moneda baseImponibleMaximaVivienda;      // no dwelling deduction from this base on ...
    Moneda baseAhorroMaximaVivienda;         // ... or above this savings base
    double porcentajeDonaciones = 0;         // boxes 1452 and 1825
    Moneda rentaNacimientoIndividual;        // births: strictly below
    Moneda rentaNacimientoConjunta;
    double porcentajeInversion = 0;          // water, shares, listed companies
    Moneda maximaAcciones;
    Moneda maximaCotizadas;
    Moneda maximaAgua;
    Moneda rentaLibrosIndividual, rentaLibrosConjunta;  // school books: up to
    Moneda rentaLibrosNumerosaIndividual, rentaLibrosNumerosaConjunta;
    Moneda rentaMaterialIndividual, rentaMaterialConjunta;  // school material of the disabled (box 1005): up to
    Moneda importeMaterial;
    Moneda rentaConciliacion;                // up to
    double porcentajeConciliacion = 0;
    Moneda maximaConciliacion;
    int edadHijoConciliacion = 0;            // care of descendants (box 2005): a child below this age
    Moneda rentaAlquiler;                    // general base less the minimums strictly below ...
    Moneda rentaAlquilerJoven;               // ... when a tenant is young
    Moneda baseAhorroMaximaAlquiler;         // savings base up to
    Moneda maximaAlquiler;                   // joint return or a rent of one holder
    Moneda maximaAlquilerMitad;              // a rent of both in an individual return
    double porcentajeAlquiler = 0;
    Moneda rentaCuidadoIndividual, rentaCuidadoConjunta;  // children under care (box 3201): up to
    Moneda importeCuidado;
    double diasAno = 0;
    Moneda baseMaximaViviendaNumerosa;       // dwelling of a large family (box 3292)
    double porcentajeViviendaNumerosaGeneral = 0;
    double porcentajeViviendaNumerosaEspecial = 0;
    Moneda rentaMonoparental;                // strictly below
    Moneda importeMonoparental;              // box 3493
    DefinicionMonoparental monoparental;     // ... of a family so defined (art. 1.Dieciséis)
    Moneda rentaRenovablesIndividual, rentaRenovablesConjunta;  // strictly below
    Moneda renovablesIndividualTramo1, renovablesIndividualTramo2;  // 50 % below the first, 25 % above the second
    Moneda renovablesConjuntaTramo1, renovablesConjuntaTramo2;
    double porcentajeRenovablesAlto = 0, porcentajeRenovablesMedio = 0, porcentajeRenovablesBajo = 0;
    Moneda maximaRenovables;
    Moneda exentoPatrimonio;                 // wealth tax (box 221)
    // Who has the right, for the deductions two may share.
    RequisitosDerecho derechoNacimiento;     // births (box 1824)
    RequisitosDerecho derechoAlquiler;       // rent (box 3200)
    RequisitosDerecho derechoLibros;         // school books (box 1605) ...
    RequisitosDerecho derechoLibrosNumerosa;  // ... of a large family
    RequisitosDerecho derechoConciliacion;   // what each parent has, for the care of descendants (box 2005)
    RequisitosDerecho derechoGuarderia;      // who shares the limit of each child's nursery (box 1509)
};

// La Rioja (Decreto Legislativo 1/2023, texto refundido de las disposiciones
// legales de La Rioja en materia de impuestos propios y tributos cedidos):
// rows and the rules of the preliminary step.
struct DeduccionesRioja {
    // Per row.
    int edadJoven = 0;                 // holders below this age are young
    Moneda nacimientoPrimero;          // births, by order (box 1298)
    Moneda nacimientoSegundo;
    Moneda nacimientoTercero;
    Moneda nacimientoMultiple;         // more per child of a multiple birth
    int diasAcogimientoMitad = 0;      // fostering of more than these days ...
    int diasAcogimientoEntero = 0;     // ... and of these or more (box 1737)
    Moneda acogimientoMitad;
    Moneda acogimientoEntero;
    double porcentajeInternet = 0;     // box 1544
    double porcentajeInternetIncrementado = 0;
    double porcentajeSuministros = 0;  // electricity and gas (box 1545), kinds 1, 2 and 3
    double porcentajeSuministros2 = 0;
    double porcentajeSuministros3 = 0;
    Moneda baseMaximaViviendaJoven;    // dwelling of the young (box 1546)
    double porcentajeViviendaJoven = 0;
    double porcentajeAlquiler = 0;     // rent (box 1136) ...
    Moneda maximaAlquiler;
    double porcentajeAlquilerMunicipio = 0;  // ... in a municipality of the list
    Moneda maximaAlquilerMunicipio;
    Moneda maximaAlquilerDosClases;    // contracts of both kinds together
    double porcentajeBicicletas = 0;   // box 1543
    Moneda maximaBicicletas;           // per vehicle
    int vehiculosBicicletas = 0;       // per family unit
    double porcentajePatrimonioHistorico = 0;  // box 3237
    double porcentajeEntidadesCulturales = 0;  // box 3239
    Moneda maximaDonaciones;
    Moneda importeMesHijo;             // children of 0 to 3, per month (box 3258)
    // Preliminary step.
    Moneda baseMaximaVivienda;         // shared by boxes 1429, 446, 444, 1712 and 1711
    Moneda maximaGuarderia;            // per nursery row ...
    Moneda maximaGuarderiaMitad;       // ... in the individual return of a married taxpayer
    int edadGuarderia = 0;             // the children of 0 to 3: younger than this
    double porcentajeGuarderia = 0;    // other municipalities (box 1540)
    double porcentajeGuarderiaPequenos = 0;  // small municipalities (box 1588)
    Moneda rentaJovenIndividual;       // box 32 up to
    Moneda rentaJovenConjunta;
    Moneda baseAhorroJoven;            // box 38 less box 18 strictly below
    double porcentajeAdquisicionJoven = 0, porcentajeAdquisicionOtros = 0;  // box 1447
    double porcentajeRehabilitacionJoven = 0, porcentajeRehabilitacionOtros = 0;  // box 1712
    double porcentajeRehabilitacionDiscapacidad = 0;  // box 1429 ...
    int discapacidadAdecuacion = 0;    // ... for holders with this degree of disability or more
    double porcentajeRehabilitacionResto = 0;  // box 1711: holders aged 36 or more
    double porcentajeSegundaVivienda = 0;  // box 1449
    Moneda maximaSegundaVivienda;
    Moneda baseMaximaPequenosMunicipios;  // box 1430
    double porcentajePequenosMunicipios = 0;
    double parteCuotaDonaciones = 0;   // boxes 3237 and 3239 share this part of the regional quota
    int edadDeporte = 0;               // above this age, or ...
    int discapacidadDeporte = 0;       // ... above this degree, the whole expense counts
    double porcentajeDeporte = 0;      // otherwise this part
    Moneda maximaDeporte;
    Moneda baseMaximaIntereses;        // shared by the holders (box 1874)
    double porcentajeIntereses = 0;
    // Who has the right to the nurseries of a child of both (boxes 1588 and
    // 1540) and to the rent of the young (box 1136); the nursery of a small
    // municipality asks the parent's activity too (box 1588).
    RequisitosDerecho derechoGuarderia;
    RequisitosDerecho derechoGuarderiaPequenos;
    RequisitosDerecho derechoAlquiler;
    RequisitosDerecho derechoEmancipados;  // Internet, electricity and gas of the young (boxes 1544 and 1545)
    // Children of 0 to 3 in a small municipality (box 3258): halved between
    // "progenitores con derecho a deducción por el mismo descendiente" (art.
    // 32.5 Ley 10/2017), with no other condition.
    RequisitosDerecho derechoMesesHijos;
    // Sports (box 1074): halved between the spouses with the right, which
    // asks nothing of their bases (art. 32.17 Ley 10/2017).
    RequisitosDerecho derechoDeporte;
};

// Aragón (Decreto Legislativo 1/2005, texto refundido de las disposiciones
// dictadas por la Comunidad Autónoma de Aragón en materia de tributos cedidos,
// art. 110-1 and following): what the rows add and what the final stage
// limits and rates. An income limit is exclusive: 21000.01 lets 21000 pass.
struct DeduccionesAragon {
    struct Limites {
        Moneda individual;
        Moneda conjunta;
    };
    // Per row.
    Moneda importeAdopcionInternacional;   // per child adopted abroad (box 1464) ...
    Moneda importeAdopcionInternacionalAltoRiesgo;  // ... in a municipality at high risk
    Moneda hijoMunicipioPequeno1;          // children in a small municipality, code "1" (box 2020)
    Moneda hijoMunicipioPequeno2;          // ... code "2"
    double porcentajeEconomiaSocial = 0;   // investment in social-economy entities (box 2019)
    Moneda maximaEconomiaSocial;
    // Final stage.
    Limites rentaNacimiento;               // on the base less the minimums and boxes 60, 61
    Moneda nacimiento;                     // birth or adoption from the third child, per child
    Moneda nacimientoAltoRiesgo;
    Moneda nacimientoRentaBaja;            // the same within the income limits
    Moneda nacimientoRentaBajaAltoRiesgo;
    Moneda cuidadoPersona;                 // care of persons, per person (box 1123)
    Moneda cuidadoPersonaAltoRiesgo;
    RequisitosDerecho derechoCuidadoPersonas;  // box 1123: shared only between those who have the right
    // Who shares the birth of a third or later child (box 1463), of a child
    // with a disability (box 710), of a child in a small municipality (box
    // 2020) and the limit of each child's nursery (box 675): the taxpayers
    // the child lives with.
    RequisitosDerecho derechoNacimiento;
    RequisitosDerecho derechoGuarderia;
    // Textbooks (box 1780), for the descendants who give the minimum, and
    // the support lessons and the training of minors with a disability
    // (boxes 3385 and 3386): whose what was paid is.
    RequisitosDerecho derechoLibros;
    RequisitosDerecho derechoClases;
    double porcentajeDonacionEcologica = 0;  // ecological donations (box 1124) ...
    double cuotaDonacionEcologica = 0;       // ... at most this share of the regional gross quota
    Moneda baseMaximaViviendaTerrorismo;   // dwelling of victims of terrorism (box 1127)
    double porcentajeViviendaTerrorismo = 0;
    double porcentajeAcciones = 0;         // shares (box 1336)
    Moneda maximaAcciones;
    double porcentajeAccionesNuevas = 0;   // shares of new or growing companies (box 1860)
    Moneda maximaAccionesNuevas;
    Moneda baseMaximaViviendaRural;        // rural dwelling of young people (box 1861)
    double porcentajeViviendaRural = 0;
    double porcentajeViviendaRuralAltoRiesgo = 0;
    Limites rentaAlquiler;                 // rent of the habitual dwelling (box 1118)
    Moneda baseMaximaAlquiler;
    double porcentajeAlquiler = 0;
    double porcentajeAlquilerSocial = 0;   // landlord in the social housing scheme (box 1122)
    // Textbooks (box 1780): limit per child by the income of the return.
    struct TramoLibros {
        Moneda hasta;                      // income up to this amount ...
        Moneda limite;                     // ... gives this limit per child
    };
    TramoLibros librosConjunta[3];
    TramoLibros librosIndividual[3];       // above the last tramo the limit is 0
    Moneda librosNumerosaConjunta;         // large family: limit per child ...
    Moneda librosNumerosaRentaConjunta;    // ... up to this income
    Moneda librosNumerosaIndividual;
    Moneda librosNumerosaRentaIndividual;
    double incrementoAltoRiesgo = 0;       // the textbook limit raised at high risk
    Limites rentaMunicipiosPequenos;       // children in small municipalities doubled, and box 2018 kept
    Moneda importeMayorCuidado;            // box 2018, per spouse whose return shows it
    Moneda ahorroMaximo;                   // savings base above which boxes 675 and 3018 are lost
    Limites rentaResidenciaAltoRiesgo;     // boxes 675 and 3018, strictly below ("inferior a")
    Moneda residenciaAltoRiesgo;           // residence in a municipality at high risk (box 3018)
    Moneda residenciaAltoRiesgoConjunta;
    double porcentajeUcrania = 0;          // aid to people displaced from Ukraine (box 3359)
    double porcentajeClases = 0;           // support and training lessons (boxes 3385, 3386)
    // Limit per row of the lessons by box 190: individual up to tramo1 / up
    // to tramo2 / up to the maximum; joint alike; a large family's up to its
    // maximum ("hasta", "no supere": each bound passes itself).
    Moneda clasesIndividualTramo1, clasesIndividualTramo2, clasesIndividualMaxima;
    Moneda clasesIndividual1, clasesIndividual2, clasesIndividual3;
    Moneda clasesConjuntaTramo1, clasesConjuntaTramo2, clasesConjuntaMaxima;
    Moneda clasesConjunta1, clasesConjunta2, clasesConjunta3;
    Moneda clasesNumerosa;                 // with a large family, below its income limit
    Moneda clasesNumerosaIndividualMaxima;
    Moneda clasesNumerosaConjuntaMaxima;
};

// Principado de Asturias (Decreto Legislativo 2/2014, texto refundido de las
// disposiciones legales del Principado de Asturias en materia de tributos
// cedidos por el Estado, arts. 5 to 14 quinquies): what the rows add and what
// the final stage limits and rates.
struct DeduccionesAsturias {
    struct Limites {
        Moneda individual;
        Moneda conjunta;
    };
    // Per row.
    Moneda acogimientoMayor;              // per person over 65 fostered without pay (box 435)
    Moneda maximaViviendaProtegida;       // protected dwelling, per spouse entitled (box 2912)
    Moneda adopcionInternacional;         // per child (box 1703)
    Moneda partoMultiple;                 // per child of a multiple birth (box 1704)
    int diasAcogimientoMenor = 0;         // family fostering of a minor: above these days ...
    int diasAcogimientoMenorPleno = 0;    // ... and above these the full amount
    Moneda acogimientoMenor;              // (box 1734)
    Moneda acogimientoMenorReducido;
    Moneda hijoRural;                     // per child in a rural area (box 773)
    Moneda inicioActividad;               // start of an activity (box 771)
    Moneda maximaTransporte;              // transport expenses (box 778)
    int edadJoven = 0;                    // young: below this age
    double porcentajeDespoblado = 0;      // dwelling in a depopulated area (box 2908) ...
    double porcentajeDespobladoJoven = 0;  // ... of the young or a large family
    Moneda maximaVehiculo;                // electric vehicle (box 3092)
    Moneda gastosVitales1;                // living expenses of the young up to edadGastos1 ...
    Moneda gastosVitales2;
    Moneda gastosVitales3;
    int edadGastos1 = 0, edadGastos2 = 0, edadGastos3 = 0;
    Moneda arrendamientoViviendas;        // dwellings let to others (box 3456) ...
    Moneda arrendamientoViviendasConjunto;  // ... of both spouses
    // Final stage.
    Limites renta;                        // rent, depopulated area, emancipation
    Limites rentaAcogimientoMayor;        // fostering of a person over 65 (box 435)
    Moneda baseMaximaAlquiler;            // rent: base per return ...
    Moneda baseMaximaAlquilerCompartido;  // ... or per person when both rent
    double porcentajeAlquiler = 0;
    double porcentajeAlquilerIncrementado = 0;  // rent of the young, a large or a single-parent family
    int edadAlquilerIncrementado = 0;     // ... young: up to this age
    double porcentajeAlquilerRural = 0;
    Limites renta651;                     // box 651 ...
    Limites renta651Ampliada;             // ... when box 2913 is 1
    Moneda maximaEmancipacion;            // emancipation (box 3352), per taxpayer
    int edadEmancipacion = 0;             // ... the age in the year, at most
    int discapacidadVivienda = 0;         // dwelling of a disabled taxpayer: degree above this
    Moneda baseMaximaViviendaDiscapacidad;
    double porcentajeViviendaDiscapacidad = 0;
    Moneda familiaNumerosaGeneral;        // large family (box 1705)
    Moneda familiaNumerosaEspecial;
    Moneda minimoFamiliaNumerosaCompartida;  // box 2056 at this amount halves it
    Moneda monoparental;                  // single parent (box 1706) ...
    Moneda rentaMonoparental;             // ... below this income
    DefinicionMonoparental familiaMonoparental;  // ... of a family so defined (art. 12)
    // The single-parent family of the other deductions (the rent, the
    // dwelling in a rural area), "en los términos previstos en el artículo 12".
    DefinicionMonoparental monoparentalOtras;
    double porcentajeForestal = 0;        // forest management (box 1337)
    Moneda maximaForestal;
    Moneda baseMaximaDespoblado;          // depopulated area: base per return ...
    Moneda baseMaximaDespobladoCompartido;  // ... or per person when both
    double porcentajeVehiculo = 0;        // electric vehicle (box 3090)
    Moneda maximaViviendaProtegidaIndividual;  // protected dwelling of one spouse's individual return
    Moneda rentaGastosVitales;            // living expenses of the young (box 3452): below this income
    // Who shares a deduction of a family member (fostering, adoption,
    // births, large family, nursery, school material, descendants): the
    // taxpayers entitled by the member, whatever their bases.
    RequisitosDerecho derechoFamiliar;
    // Who shares the maximum of the rent of one dwelling (boxes 439 and 425).
    RequisitosDerecho derechoAlquiler;
};

// Canarias (Decreto Legislativo 1/2009, texto refundido de las disposiciones
// legales vigentes dictadas por la Comunidad Autónoma de Canarias en materia
// de tributos cedidos, arts. 4 to 16 quinquies): what the rows add, the
// donation items, and what the final stage rates and charges against the
// regional gross quota.
struct DeduccionesAutonomicasCanarias {
    struct Limites {
        Moneda individual;
        Moneda conjunta;
    };
    // Per row.
    Moneda acogimiento;                   // fostering of minors, a full year (box 1575)
    int diasAnio = 0;
    double porcentajeDonativoRecurrente = 0;  // non-profit entities, item "Y", above the first band
    double porcentajeDonativoPrimero = 0;     // item "Z"
    Moneda donacionDescendiente1;         // money donated to descendants, per donee, by the rate
    Moneda donacionDescendiente2;
    Moneda donacionDescendiente3;
    Moneda nacimiento1;                   // birth or adoption: first and second child ...
    Moneda nacimiento3;                   // ... third ...
    Moneda nacimiento4;                   // ... fourth ...
    Moneda nacimiento5;                   // ... fifth and later
    Moneda desempleo;                     // unemployment (box 1713)
    Moneda viviendaPuestaEnAlquiler;      // dwelling put up for rent, at 100 % (box 3529)
    // Final stage.
    Limites renta;                        // the general income test on box 185 + 186 (strictly below)
    Moneda baseMaximaDonacionesRegion;    // donations to the region (box 1572)
    Moneda baseMaximaDonacionesOtras;     // (box 1569)
    double porcentajeDonacionesRegion = 0;
    double cuotaDonacionesRegion = 0;
    double porcentajeDonacionEcologica = 0;  // ecological donations (box 1170)
    double porcentajeDonacionPatrimonio = 0;  // heritage donations (box 1171)
    double porcentajeGastosPatrimonio = 0;    // heritage expenses (box 1172)
    double cuotaDonaciones = 0;           // share of the quota the three may take
    Moneda maximaDonacionEcologica;       // cap of boxes 1170 and 1171
    Moneda estudiosFuera;                 // studies away from the island, per student ...
    Moneda estudiosFueraRentaBaja;        // ... below rentaEstudios
    Moneda rentaEstudios;
    Moneda estudiosEnCanarias;            // per student in the islands
    double cuotaEstudios = 0;
    Moneda trasladoIsla;                  // moving to another island for work (box 1175)
    Moneda discapacidad;                  // per taxpayer with a disability (box 1532)
    Moneda mayor65;                       // per taxpayer of 65 or more (box 1475)
    DefinicionMonoparental monoparental;  // single-parent family (box 1576, art. 11 ter)
    Moneda familiaNumerosaGeneral;        // large family (box 712)
    Moneda familiaNumerosaGeneralDiscapacidad;
    Moneda familiaNumerosaEspecial;
    Moneda familiaNumerosaEspecialDiscapacidad;
    int discapacidadFamiliaNumerosa = 0;  // degree from which (equal or above) the increased amount applies
    Moneda guarderia;                     // studies below higher education: limit of the first child ...
    Moneda guarderiaSegundo;              // ... and of each further one
    Moneda baseMaximaAlquiler;            // rent of the habitual dwelling, per person ...
    Moneda baseMaximaAlquilerEdad;        // ... below edadAlquiler or above edadAlquilerMayor
    int edadAlquiler = 0;
    int edadAlquilerMayor = 0;
    double porcentajeAlquiler = 0;
    double baseMinimaAlquiler = 0;        // the rent must exceed this share of box 185 + 186
    Moneda rentaObras;                    // investment in the dwelling (box 752): below this income ...
    Moneda rentaObrasBaja;                // ... and the higher rate below this one
    double porcentajeObras = 0;
    double porcentajeObrasReducido = 0;
    double incrementoObrasJoven = 0;
    int edadObrasJoven = 0;
    Moneda baseMaximaObras;
    double porcentajeInversionVivienda = 0;   // investment in the dwelling (box 753)
    double porcentajeInversionViviendaMayor = 0;
    int edadInversionVivienda = 0;        // "mayor de 65 años": this age or more
    Moneda baseMaximaInversionVivienda;
    Moneda desempleoRentaMinima;          // unemployment: benefits above this ...
    Moneda desempleoRentaMaxima;          // ... and up to this
    Moneda desempleoOtrasRentas;          // other income above this loses it
    Moneda baseMaximaReforma;             // energy works in the dwelling (box 1577), by taxpayer
    double porcentajeReforma = 0;
    double cuotaReforma = 0;
    double porcentajeEmpleoDomestico = 0; // social security of domestic employment (box 3446)
    Moneda maximaEmpleoDomestico;
    RequisitosDerecho derechoEmpleoDomestico;  // whose its contributions are
    // Its employers: one with the descendant minimum and income from work
    // or an activity, one of edadEmpleoDomestico or more, or one of
    // edadEmpleoDomesticoDiscapacidad or more with a disability of
    // discapacidadEmpleoDomestico or more (discapacidadPsiquicaEmpleoDomestico
    // a psychic one).
    int edadEmpleoDomestico = 0;
    int edadEmpleoDomesticoDiscapacidad = 0;
    int discapacidadEmpleoDomestico = 0;
    int discapacidadPsiquicaEmpleoDomestico = 0;
    double cuotaLimiteComun = 0;          // common limit of boxes 1172, 752, 753 and 1577
    double porcentajeEnfermedad = 0;      // illness expenses (box 1578)
    Moneda maximaEnfermedadConjunta;
    Moneda maximaEnfermedad;
    Moneda incrementoEnfermedad;          // of a person of more than 64 or a degree above 64
    int edadEnfermedad = 0;
    Moneda maximaEnfermedadSinRenta;      // the deduction's limit above the income test
    double porcentajeDacionPago = 0;      // rent in payment in kind (box 1073)
    Moneda maximaDacionPago;
    double porcentajeSegurosCredito = 0;  // credit insurance of rent (box 1075)
    Moneda maximaSegurosCredito;
    Moneda maximaAdecuacion;              // adaptation of a dwelling for rent (box 3542)
    double porcentajeAdecuacion = 0;
    double limiteDonativos = 0;           // non-profit entities: share of box 167
    Moneda tramoDonativos;                // first band ...
    double porcentajeTramoDonativos = 0;  // ... and its rate
    // Who has the right to the birth or adoption (box 1474): it is halved
    // only between parents who both have it.
    RequisitosDerecho derechoNacimiento;
    // Who has the right to the studies below higher education (box 1574):
    // halved likewise; and whose what was paid for them is.
    RequisitosDerecho derechoEstudios;
    // Who has the right to the higher studies (boxes 1173 and 3425): the
    // parents who have the descendant's minimum, halved between them.
    RequisitosDerecho derechoEstudiosSuperiores;
    // Who has the right to the nursery custody (box 1476): halved likewise.
    RequisitosDerecho derechoGuarderia;
    // Who has the right to the relatives with a disability (box 1579):
    // halved likewise.
    RequisitosDerecho derechoFamiliaresDiscapacidad;
    // Who has the right to the fostering of a minor (box 1575): prorated
    // "cuando dos o más contribuyentes tengan derecho" (art. 11 bis), with
    // no other condition.
    RequisitosDerecho derechoAcogimiento;
};

// Madrid (community 12), Decreto Legislativo 1/2010, de 21 de octubre, texto
// refundido de tributos cedidos, as in force for 2024.
struct DeduccionesMadrid {
    Moneda importeHijo;                    // per child born or adopted, and per international adoption
    Moneda importeHijoAnterior;            // per child of the other earlier years ...
    Moneda importeHijoAnteriorSoltero;     // ... for an unmarried declarant
    Moneda acogimientoMayores;             // per fostered person over 65 or with a disability
    Moneda acogimientoMenor1;              // foster care of one minor ...
    Moneda acogimientoMenor2;              // ... of two ...
    Moneda acogimientoMenorMas;            // ... and per minor above two
    double porcentajeEscolaridad = 0;      // education: schooling (types 1 and 4) ...
    double porcentajeIdiomas = 0;          // ... languages (type 2) ...
    double porcentajeVestuario = 0;        // ... and school uniforms (type 3)
    double incrementoAdopcionAmbos = 0;    // international adoption: the rise when the child lives with both
    Moneda maximaIdiomasVestuario;         // per child: languages and uniforms only ...
    Moneda maximaEscolaridad;              // ... with schooling too ...
    Moneda maximaPrimerCiclo;              // ... of the first cycle of infant education
    int edadAlquiler = 0;                  // tenants younger than this
    int edadAutoempleo = 0;                // self-employed younger than this
    Moneda importeAutoempleo;
    int edadInteresesJovenes = 0;          // young buyers younger than this ...
    int edadFinInteresesJovenes = 0;       // ... the interest of the months before they turn this
    // Which date decides the young buyer's age (box 2852): the months before
    // the one of the birthday.
    RequisitosDerecho derechoInteresesJovenes;
    Moneda importeViviendaVacia;           // per dwelling let
    int porcentajeViviendaVaciaMarca = 0;  // box 3469 / 3472: the share as a percentage
    // Final stage.
    Moneda rentaNacimientoIndividual, rentaNacimientoConjunta;  // not above
    Moneda rentaUnidadFamiliar;            // births and rent: the family unit's bases not above
    Moneda rentaAnteriorIndividual, rentaAnteriorConjunta, rentaAnteriorHogar;
    double porcentajeAlquilerBases = 0;    // rent above this part of the taxable bases
    Moneda baseMaximaAlquiler;
    double porcentajeAlquiler = 0;
    Moneda rentaAlquilerIndividual, rentaAlquilerConjunta;
    Moneda rentaPorMiembro;                // household income per member
    double porcentajeCuidado = 0, porcentajeCuidadoNumerosa = 0;
    Moneda maximaCuidado, maximaCuidadoNumerosa;
    RequisitosDerecho derechoCuidado;      // what both parents of a child under three must have (box 1081)
    RequisitosDerecho derechoEducacion;    // who shares a child's education expenses (box 1242)
    int discapacidadCuidado = 0;           // its other circumstances: a disability from this degree ...
    int edadCuidado = 0;                   // ... or a spouse of this age
    double porcentajeCotizadas = 0;        // shares of listed companies
    Moneda maximaCotizadas;
    double porcentajeNuevas = 0;           // shares of new companies
    Moneda maximaNuevas;
    Moneda rentaIngresosReducidos;         // household bases strictly below
    double porcentajeIngresosReducidos = 0;
    double donativosBase = 0;              // donations: share of box 167 ...
    double porcentajeDonativos = 0;        // ... and their rate
    double porcentajeGastosArrendador = 0;
    Moneda maximaGastosArrendador;
    double porcentajeInteresesJovenes = 0;
    Moneda maximaInteresesJovenes;
    double porcentajeViviendaNacimiento = 0;  // a tenth a year of this part of the purchase
    Moneda maximaViviendaNacimiento;
    double porcentajeNumerosaGeneral = 0;  // large family: part of the quota of a general one
    Moneda maximaNumerosaGeneralIndividual, maximaNumerosaGeneralConjunta;
    Moneda maximaNumerosaEspecialIndividual, maximaNumerosaEspecialConjunta;
    double porcentajeFinanciacion = 0;
    Moneda maximaFinanciacion;
    int edadDespoblacion = 0;
    Moneda importeCambioResidencia;
    int ejercicio = 0;                     // year stored in boxes 3483 and 3486
    double porcentajeViviendaDespoblacion = 0;  // a tenth a year of this part of the purchase
    Moneda maximaViviendaDespoblacion;
    double porcentajeInversionExtranjeros = 0;
};

// Cataluña (community 09), Decreto Legislativo 1/2024 and Ley 21/2001 as in
// force for 2024.
struct DeduccionesCataluna {
    Moneda importeHijo;                  // per child and parent, twice it ...
    DefinicionMonoparental monoparental;  // ... to the parent of a single-parent family
    int edadJoven = 0;                   // young tenants and situation code: younger than this
    double porcentajeLengua = 0;         // donations for the Catalan language ...
    double porcentajeInvestigacion = 0;  // ... for research ...
    double porcentajeMedioAmbiente = 0;  // ... for the environment
    double limiteCuotaLengua = 0;        // parts of the regional gross quota they may take
    double limiteCuotaInvestigacion = 0;
    double limiteCuotaMedioAmbiente = 0;
    double porcentajeUmbralAlquiler = 0;  // rent above this part of the income
    Moneda rentaAlquilerIndividual, rentaAlquilerConjunta;  // strictly below
    Moneda baseAlquilerIndividual, baseAlquilerConjunta, baseAlquilerAmpliada;
    double porcentajeAlquiler = 0;
    int discapacidadAlquiler = 0;        // tenants with this degree or more ...
    int edadViudoAlquiler = 0;           // ... or widowed of this age or more
    RequisitosDerecho derechoAlquiler;   // who shares the rent of one dwelling (box 1502)
    int ejercicioViudedadDesde = 0, ejercicioViudedadHasta = 0;  // widowed in these years, both included
    Moneda exentoPatrimonio;             // wealth-tax exempt amount of an individual return
    int discapacidadGrave = 0;           // above this degree: situation code 1
    int discapacidad = 0;                // above this degree: box 1150
    Moneda baseSituacionJoven;           // box 190 below which a young taxpayer takes code 1
    Moneda viudedadConHijos, viudedadSinHijos;
    Moneda baseMaximaRehabilitacion;
    double porcentajeRehabilitacion = 0;
    double porcentajeAngel = 0;
    Moneda maximaAngel;
    double porcentajeAngelUniversidad = 0;
    Moneda maximaAngelUniversidad;
    Moneda pensionMinima, pensionMaxima;  // strictly above / strictly below
    Moneda otrasRentasTrabajo, rentasCapitalMobiliario;  // strictly below
};

// Extremadura (community 10), Decreto Legislativo 1/2018, de 10 de abril, as
// in force for 2024.
struct DeduccionesExtremadura {
    int edadJoven = 0;                     // young: this age or less
    int edadJovenAlquiler = 0;             // young tenants: below this age
    int discapacidadAlquiler = 0;          // tenants with this degree or more
    Moneda acogimientoMedio;               // fostering of more than 90 days ...
    Moneda acogimientoCompleto;            // ... of 183 days or more
    int diasAcogimientoMinimo = 0;         // these days or fewer give nothing
    int diasAcogimientoMedio = 0;          // below these days the half amount
    Moneda importePartoMultiple;           // per child of a multiple birth
    Moneda baseMaximaVivienda;
    double porcentajeVivienda = 0, porcentajeViviendaRural = 0;
    Moneda rentaIndividual, rentaConjunta;          // strictly below
    Moneda rentaIndividualRural, rentaConjuntaRural;  // the same in a small municipality
    Moneda trabajoMaximoEmpleado;          // employees: work income up to ...
    Moneda otrasRentasMaximaEmpleado;      // ... and other income up to
    Moneda importeEmpleado;
    double porcentajeCuidado = 0;
    Moneda maximaCuidado, maximaCuidadoCompartida;
    int edadCuidado = 0;                   // child care: the children younger than this
    DerechoPorMunicipio derechoCuidado;    // child care (box 1798), both parents working
    double porcentajeViviendaPequena = 0;  // part of the regional quota (box 3192)
    Moneda baseMaximaInteresesJovenes;
    double porcentajeInteresesJovenes = 0;
    Moneda importeFamiliar;                // per family member (box 1109)
    Moneda viudedad, viudedadConHijos;
    Moneda alquilerConjunta, alquilerIndividual, alquilerConjuntaSinNormal, alquilerIndividualSinNormal;
    double factorBaseAlquiler = 0;         // the rent base is the amount times this
    double porcentajeAlquiler = 0;
    DerechoPorMunicipio derechoAlquiler;   // who shares the rent's limit (boxes 440 and 442)
    DerechoPorMunicipio derechoFamiliar;   // who shares a relative with a disability (box 1109)
    Moneda exentoPatrimonio, exentoPatrimonio33, exentoPatrimonio50, exentoPatrimonio65;
    int discapacidad = 0, discapacidad50 = 0, discapacidad65 = 0;  // degrees of those amounts
    double porcentajeParticipaciones = 0;
    Moneda maximaParticipaciones;
    Moneda baseMaximaViviendaRural;
    double porcentajeAdquisicionRural = 0;
};

// Castilla y León (community 08), Decreto Legislativo 1/2013, de 12 de
// septiembre, as in force for 2024.
struct DeduccionesCastillaLeon {
    Moneda familiaDiscapacidad;            // large family with a member of 65 % or more
    Moneda familia3, familia4, familia5, familiaMas;  // by members; per member above 5
    Moneda hijo1Pequeno, hijo2Pequeno, hijo3Pequeno;  // births in a municipality below 5000
    Moneda hijo1, hijo2, hijo3;
    Moneda adopcionNacional;
    int edadJoven = 0;                     // dwelling and rent: younger than this
    Moneda partoMultipleAnterior;
    Moneda rentaIndividual, rentaConjunta;  // strictly below
    double donativosBase = 0, porcentajeDonativos = 0;
    Moneda maximaGuarderia;
    double porcentajeCuidado = 0;
    Moneda maximaCuidado;
    RequisitosDerecho derechoCuidado;      // what both parents must have for the child care (box 1500)
    RequisitosDerecho derechoEmpleados;    // whose the social security of a domestic employee is (box 1779)
    // Who shares the large family, births, multiple births and adoptions
    // (boxes 1440, 153, 746, 745 and 1243): half to the one spouse with the
    // right, none to one who files no return.
    RequisitosDerecho derechoFamilia;
    Moneda baseMaximaVivienda;
    double porcentajeVivienda = 0;
    Moneda importeAdopcion;
    double porcentajeAlquiler20 = 0, porcentajeAlquiler25 = 0;
    Moneda maximaAlquiler20, maximaAlquiler25;
    double porcentajeEmpleada = 0;
    Moneda maximaEmpleada;
    Moneda baseMaximaEnergia;
    double porcentajeEnergia = 0, porcentajeInvestigacion = 0, porcentajeEmprendimiento = 0;
    Moneda maximaEmprendimiento;
    Moneda baseMaximaRehabilitacion;
    double porcentajeRehabilitacion = 0;
    Moneda baseMaximaViviendaNueva;
    double porcentajeViviendaNueva = 0;
    double porcentajeMovilidad = 0;
    Moneda maximaMovilidad;                // per vehicle, less the state deduction of the same vehicle ...
    int matriculacionMinoraMovilidad = 0;  // ... registered on this date (yyyymmdd) or later
};

// Comunitat Valenciana (community 17), Ley 13/1997, de 23 de diciembre, por
// la que se regula el tramo autonómico del IRPF y restantes tributos cedidos,
// art. 4, as in force for 2024. Income tests on box 125 + box 38: "hasta" is
// the first amount that no longer passes (30000.01 lets 30000 through).
struct DeduccionesValencia {
    // An income test of an individual and a joint return.
    struct Renta {
        Moneda individual, conjunta;
    };
    // Per row.
    Moneda partoMultiple;                  // multiple birth: joint return; half in an individual one
    int edadJoven = 0;                     // dwelling and rent of the young: this age or less
    int discapacidadVivienda = 0;          // dwelling and rent: this degree or more ...
    int discapacidadPsiquicaVivienda = 0;  // ... or a psychic one of this degree or more (dwelling)
    double conciliacionMes = 0;            // work-life balance: per month (box 751)
    double porcentajeAlquiler = 0, porcentajeAlquilerUno = 0, porcentajeAlquilerDos = 0;  // 20, 25, 30 %
    Moneda limiteAlquiler, limiteAlquilerUno, limiteAlquilerDos;  // 800, 950, 1100: none, one or both conditions
    Moneda limiteGuarderia;                // nursery, a year of 366 days, per child ...
    int edadGuarderia = 0;                 // ... younger than this (under three some time of the year)
    int menorGuarderia = 0;                // ... prorated by the days the child is younger than this
    double porcentajeGuarderia = 0;
    Moneda materialEscolar;                // per child (box 734)
    Moneda despoblamiento;                 // box 3028
    // ... raised for one, two, and three or more descendants that give the
    // minimum; each descendant brings its step, by its share of the minimum.
    std::array<Moneda, 3> despoblamientoDescendientes;
    int diasEjercicio = 0;                 // days of the year, the proration of rents and nursery
    int ejercicio = 0;                     // renewable installations of this year and of the four before
    int ejercicioPrestamo = 0;             // loan interest: loans of this year, counted to its 31 December
    // Income factors F1 (family and vehicles) and F2 (health and sport): 1
    // below `desde`, tapered over `tramo` up to `hasta`, 0 from it.
    Renta hastaF1, desdeF1, hastaF2, desdeF2;
    Moneda tramo;
    // Preliminary step.
    Moneda ayudasVivienda;                 // box 1456, for each taxpayer who put an aid into the dwelling
    double porcentajeVivienda = 0;         // boxes 1455 and 1147
    Renta rentaVivienda;                   // dwelling: income up to (not above)
    int edadViviendaJoven = 0;             // joint return: below this age
    Moneda escalaTramo, escalaCuota;       // scale Q: up to 150 at 20 %, then 30 + 25 % of the rest
    double escalaPorcentaje = 0, escalaPorcentajeResto = 0;
    Moneda maximaArrendamiento;            // box 1410
    double porcentajeArrendamiento = 0;
    double limiteDonativos = 0;            // part of box 167 for the donation items
    double porcentajeDonativos = 0;        // the other cultural ends, without the state deduction for donations
    // Carer's social security (box 3344): limits by the members of the first
    // kind (box 3345) and of the second (box 3346), one or more.
    Moneda cuidadorA1, cuidadorAVarios, cuidadorB1, cuidadorBVarios;
    int edadCuidador = 0;                  // descendants younger than this on a month's last day (box 3345)
    double porcentajeCuidador = 0;
    Moneda vehiculo2701, vehiculo2918, vehiculo2919, vehiculo2920, vehiculo2921;  // base of each kind
    double porcentajeVehiculo = 0;
    Moneda fertilidad;                     // box 3209
    int edadFertilidadDesde = 0, edadFertilidadHasta = 0;
    int diasInteres = 0;                   // loan interest: the year's proration
    double porcentajeInteres = 0;
    Moneda maximaInteres;
    Moneda maximaSalud, maximaSaludMonoparental, maximaSaludPorcentual, maximaSaludOtros;
    double porcentajeSalud = 0;
    double porcentajeDeporte = 0, porcentajeDeporteMayor = 0, porcentajeDeporteMuyMayor = 0;
    int edadDeporteMayor = 0, edadDeporteMuyMayor = 0;            // above these ages
    int discapacidadDeporte = 0, discapacidadDeporteGrave = 0;    // above these degrees
    Moneda maximaDeporte;
    // Final stage: family items.
    Moneda nacimiento;                     // per child born or adopted
    Moneda adopcion, adopcionPrimera;      // with a disability: per child with a disabled sibling; an only one
    Moneda discapacidadContribuyente;      // per taxpayer aged or disabled (box 1454), and per ascendant
    Moneda familiaGeneral, familiaEspecial;  // box 1441
    // Box 1441 holding half the general amount, as when two taxpayers share
    // the deduction (art. 4.Uno.d): half of this year's 330, and half of the
    // 300 that the article gave until October 2022.
    Moneda mitadFamiliaGeneral, mitadFamiliaGeneralAnterior;
    Renta hastaEspecial, desdeEspecial;    // the special category tapers over `tramoEspecial`
    Moneda tramoEspecial;
    Renta hastaFI, desdeFI;                // income factor FI
    double porcentajeAlquilerActividad = 0;
    // Final stage: income-limited items.
    Moneda maximaMejora;                   // dwelling improvement, joint (half each spouse)
    Renta hastaMejora, desdeMejora;        // ... its own income limits: up to (not above), tapered from
    Renta tramoMejora;                     // ... over these
    double porcentajeMejora = 0;
    Moneda maximaObras;                    // works of the year, joint (half each spouse)
    double porcentajeObras = 0, porcentajeObrasDiscapacidad = 0;
    int discapacidadObras = 0;             // this degree or more takes the higher rate
    Moneda exentoPatrimonio, exentoPatrimonioDiscapacidad;  // box 221
    int discapacidadPatrimonio = 0;        // above this degree the higher amount
    int discapacidadMarca = 0;             // above this degree box 1150
    Moneda maximaRenovables;               // installations of 2020 to 2022 and of 2024
    double porcentajeRenovables = 0, porcentajeRenovablesHabitual = 0;
    Moneda maximaRenovables2023;
    Moneda rentaAbonoCultural;             // from it nothing ("rentas inferiores a")
    Moneda maximaAbonoCultural;            // doubled in a joint return with spouse
    double porcentajeAbonoCultural = 0;
    Moneda rentaReducida;                  // household income below it ...
    Moneda rentaReducidaSinHijos;          // ... which a row's "No" sets
    double porcentajeRentaReducida = 0;
    Renta hastaDANA, desdeDANA;
    Moneda tramoDANA;
    Moneda maximaDANA;                     // shared among its holders
    // Who has the right, for the items two may share: only those within
    // their individual limit of base count in the proration.
    RequisitosDerecho derechoNacimiento;   // births of the year and the two before (box 1453)
    RequisitosDerecho derechoPartoMultiple;  // a multiple birth or adoption (box 1510)
    RequisitosDerecho derechoHijoDiscapacidad;  // a child born or adopted with a disability (box 1511)
    RequisitosDerecho derechoAscendientes;   // ascendants living with both spouses (box 1417)
    RequisitosDerecho derechoGuarderia;    // nursery (box 1608)
    RequisitosDerecho derechoAlquiler;     // rent of the habitual dwelling (box 1294)
    RequisitosDerecho derechoCuidador;     // a carer employed at home (box 3344)
    RequisitosDerecho derechoMaterialEscolar;  // school material (box 734)
    RequisitosDerecho derechoSalud;        // health expenses of a member of the family (box 3300)
    RequisitosDerecho derechoDANA;         // repairs after the DANA (box 3522)
    RequisitosDerecho derechoConciliacion; // work and family life of two mothers (box 751)
    RequisitosDerecho derechoAlquilerActividad;  // rent of a dwelling for an activity (box 1138)
    RequisitosDerecho derechoVehiculo;     // a new vehicle's maximum base (box 1875)
    RequisitosDerecho derechoFamiliaNumerosa;  // large or one-parent family (box 1441): the declarants it lives with
};

// Illes Balears (community 04), Decreto Legislativo 1/2014, de 6 de junio,
// texto refundido de las disposiciones legales en materia de tributos cedidos
// por el Estado, as in force for 2024. An income limit written with a cent
// more (33000.01) is exclusive: 33000 passes.
struct DeduccionesIllesBalears {
    struct Limites {
        Moneda individual;
        Moneda conjunta;
    };
    // Per row.
    Moneda importeDiscapacidad;            // per disabled person (box 1478)
    Moneda importeDiscapacidadPsiquica;    // per person with a psychic disability (box 1126)
    Moneda maximaIdiomasHijo;              // languages: cap per child (box 764) ...
    Moneda maximaIdiomasHijoMitad;         // ... for each parent apart
    int edadJoven = 0;                     // rent and foster care: younger than this
    int edadMayor = 0;                     // rent: "mayores de 65 años", this age or more, without dwelling interest
    int discapacidad = 0;                  // rent and foster care: this degree or more
    Moneda nacimiento1, nacimiento2, nacimiento3, nacimientoMas;  // births and adoptions by order
    Moneda importeAutoempleo;              // box 3408
    // Final stage.
    Limites rentaA;                        // test A: strictly below
    Limites rentaB;                        // test B: not above
    double porcentajeIdiomas = 0;
    Moneda baseMaximaMejoraVivienda;       // under test A's limits, as the sport donations and the interest
    double porcentajeMejoraVivienda = 0;
    double porcentajeMecenazgo = 0;
    Moneda maximaMecenazgo;
    double porcentajeDeportivas = 0;
    Moneda maximaDeportivas;
    double porcentajeInvestigacion = 0;
    double cuotaInvestigacion = 0;         // at most this share of the regional gross quota
    double porcentajeLenguaCatalana = 0;
    double cuotaLenguaCatalana = 0;
    double porcentajeAccionesNuevas = 0;
    Moneda maximaAccionesNuevas;           // per taxpayer who invested
    int edadAlquilerJoven = 0;             // rent: younger than this
    Limites rentaAlquilerNumerosa;         // rent of a large family
    double porcentajeAlquiler = 0, porcentajeAlquilerJoven = 0;
    Moneda maximaAlquiler, maximaAlquilerJoven;
    Limites rentaAbono, rentaAbonoNumerosa;  // advance payments ...
    Limites rentaAbonoPeriodoCorto, rentaAbonoPeriodoCortoNumerosa;  // ... under a short tax period
    double porcentajeAbonoFueraRenta = 0;  // the part of box 3012 kept above the limits
    Limites rentaAdopcion, rentaAdopcionNumerosa;  // adoptions (box 3014)
    Moneda baseMaximaTercerSector;
    double porcentajeTercerSector = 0;
    double porcentajeAcogimiento = 0, porcentajeAcogimientoJoven = 0;
    Moneda maximaAcogimiento, maximaAcogimientoJoven;
    Limites rentaAcogimientoNumerosa;      // strictly below
    int diasAno = 0;                       // foster days: the cap by this part of the year
    Moneda minimoExentoPatrimonio;         // box 221
    Moneda estudiosHijo;                   // studies away from home, per child
    double cuotaEstudios = 0;
    double porcentajeSeguroAlquiler = 0;
    Moneda maximaSeguroAlquiler;
    double porcentajeOtrosAlquileres = 0;
    Moneda maximaOtrosAlquileres, maximaOtrosAlquileresAdministrados;
    double porcentajeCuidado = 0;          // care of persons (box 3016)
    Moneda maximaCuidado;
    // The limit of a descendant of both is halved only between spouses who
    // both have the right.
    RequisitosDerecho derechoCuidadoDescendienteComun;
    // Births and adoptions (boxes 3269 and 3279): prorated "cuando concurran
    // dos contribuyentes con derecho" (arts. 6 ter and 6 quater DLeg 1/2014),
    // those above the bases keeping the right to half of it.
    RequisitosDerecho derechoNacimiento;
    // Languages (box 2511) and studies away from the island (box 1582), for
    // the children who give the descendants' minimum, prorated between the
    // parents who share it whatever their bases (arts. 4 bis and 4 ter DLeg
    // 1/2014).
    RequisitosDerecho derechoIdiomas, derechoEstudios;
    Moneda maximaEnfermedad;               // care of persons with a disease (box 3416)
    double porcentajeMayores65 = 0;        // box 3015
    Moneda maximaMayores65;
    double porcentajeDificilOcupacion = 0;
    Limites rentaDificilOcupacion;         // hard-to-employ persons: the lower cap below this, the higher below test A's
    Moneda maximaDificilOcupacion, maximaDificilOcupacionRentaBaja;
    double porcentajeTraslado = 0;
    Moneda maximaTraslado;                 // per taxpayer who moved
    Moneda maximaIntereses;                // box 3189, per taxpayer
    // A taxpayer who died before this date has the short tax period of the
    // items above that name it.
    QDate finPeriodoCorto;
    // Single-parent families (art. 7 Ley 8/2018): one lifts the income
    // limits of the rent, the textbooks and the children under six
    // ("familias numerosas o monoparentales"); one "con dos o más hijos"
    // their rate and cap as a large family does, and the birth's limits.
    DefinicionMonoparental monoparental, monoparentalDosHijos;
};

struct ImportesAutonomicos {
    ViviendaTransitoria viviendaTransitoria;
    // Preliminary step of codes 6, 13 and 16: share of the liquidable base
    // (box 167) that their donations may take (box 1470).
    double donativosBaseLiquidable = 0;
    DeduccionesAndalucia andalucia;
    DeduccionesGalicia galicia;
    DeduccionesCantabria cantabria;
    DeduccionesCastillaLaMancha castillaLaMancha;
    DeduccionesMurcia murcia;
    DeduccionesRioja rioja;
    DeduccionesAragon aragon;
    DeduccionesAsturias asturias;
    DeduccionesAutonomicasCanarias canarias;
    DeduccionesMadrid madrid;
    DeduccionesCataluna cataluna;
    DeduccionesExtremadura extremadura;
    DeduccionesCastillaLeon castillaLeon;
    DeduccionesValencia valencia;
    DeduccionesIllesBalears illesBalears;
};

ImportesAutonomicos ImportesAutonomicosDelEjercicio();

}  // namespace vex::calc

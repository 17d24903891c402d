// The legal amounts of the fiscal year that the calculation applies: minimums,
// fixed reductions, limits, caps, rates and thresholds, each under its own
// name and grouped by subject. ImportesEjercicio.cpp holds the year's values;
// the run finds them in its constant tables (TablasConstantes::importes).
// An amount is a Moneda; a threshold tested against a double, a figure of a
// double expression and a rate stay double, so that every comparison and
// product gives what the written figure gave.
#pragma once

#include "base/Moneda.h"
#include "calc/common/Comunidad.h"
#include "calc/common/EjercicioFiscal.h"
#include "calc/common/ImportesAutonomicos.h"

#include <array>
#include <vector>

namespace vex::calc {

// The personal and family minimum amounts of one person.
struct MinimosPersona {
    Moneda personal;           // personal minimum
    Moneda edad65;             // age increment from 65 years
    Moneda edad75;             // whole age increment from 75 years, that of 65 included
    Moneda discapacidad;       // disability of 33 to 64
    Moneda discapacidadGrave;  // disability of 65 or more
    Moneda asistencia;         // assistance amount
};

struct MinimosComunidad {
    Comunidad comunidad = Comunidad::Ninguna;
    MinimosPersona importes;
};

struct MinimosEjercicio {
    MinimosPersona estatal;
    // The communities with amounts of their own; any other takes the state ones.
    std::vector<MinimosComunidad> autonomicos;

    const MinimosPersona& deComunidad(Comunidad comunidad) const;
};

// Reduction for joint taxation (box 62).
struct ReduccionConjunta {
    Moneda matrimonio;    // household of the spouses
    Moneda monoparental;  // household of a single, widowed or divorced parent
};

// Regional amounts that the personal situation writes per person for the
// regional deductions (the community whose total takes the box beside).
struct ImportesPersonalesAutonomicos {
    Moneda discapacidadGrave;      // box 1593: disability of 65 or more, or psychic disability
    Moneda discapacidad;           // box 1593: any other disability of 33 or more
    Moneda mayor75;                // box 1411 (07): aged 75 or more without a disability of 65 or more
    Moneda mayor70;                // box 2018 (02): aged 70 or more
    Moneda edadDiscapacidadGrave;  // boxes 1529 (08) and 744: aged 65 or more with a disability of 65 or more
    Moneda edadDiscapacidad;       // the same boxes: aged 65 or more with 33 to 64, or under 65 with 65 or more
    Moneda sinConyuge01;           // box 708 (01): household of a single, widowed or divorced declarant
    Moneda sinConyuge05;           // box 1576 (05): the same household
};

// Deductible expenses of employment income.
struct GastosTrabajo {
    Moneda otrosGastos;                  // other expenses of every earner (box 164)
    Moneda otrosGastosMovilidad;         // more for geographic mobility (box 165)
    Moneda incrementoDiscapacidad;       // more for an active worker with a disability of 33 to 64 (box 166)
    Moneda incrementoDiscapacidadGrave;  // instead, with 65 or more or needing assistance
    Moneda defensaJuridica;              // legal defence in a dispute with the employer (box 1211)
    Moneda defensaJuridica01;            // the same for the regional deduction of community 01 (box 1856)
    Moneda colegiosProfesionales;        // dues of a compulsory professional association (box 1212)
};

// Employment income generated over more than two years or notoriously
// irregular (art. 18.2): reduced by this rate on at most this much of its
// gross income in a year.
struct IrregularTrabajo {
    double reduccion = 0;
    Moneda rendimientoMaximo;
};

// Reduction for obtaining employment income (box 103), by the net income
// (box 3) and the other income of the earner.
struct ReduccionTrabajo {
    Moneda maxima;                          // the whole reduction
    double rendimientoReduccionMaxima = 0;  // net income below which the whole reduction applies
    Moneda inicioPrimerTramo;               // net income from which the reduction falls ...
    double coeficientePrimerTramo = 0;      // ... by this much per euro
    double inicioSegundoTramo = 0;          // net income from which it falls from ...
    double reduccionSegundoTramo = 0;       // ... this amount ...
    double coeficienteSegundoTramo = 0;     // ... by this much per euro
    double rendimientoMaximo = 0;           // net income above which there is no reduction
    double otrasRentasMaximo = 0;           // other income, besides employment, must stay below this
};

// Reduction for starting an economic activity (box 678).
struct InicioActividad {
    double porcentaje = 0;     // of each positive start-of-activity yield
    Moneda rendimientoMaximo;  // of each yield that the percentage applies to
    Moneda reduccionMaxima;    // of the whole reduction of a return
};

// Share of a balance that may offset a negative balance of the other kind.
struct Compensacion {
    double general = 0;  // earlier and listed losses against the general yields balance (box 65)
    double ahorro = 0;   // inside the savings base, and with the negative amounts of earlier years
};

// One bracket of a half of the savings scale.
struct TramoAhorro {
    Moneda base;      // lower limit
    Moneda cuota;     // quota at the lower limit
    double tipo = 0;  // rate above it
};

// The savings scale, applied in two equal halves, state and regional. The
// first two brackets end one cent above the next one's lower limit, where the
// scale tests them.
struct EscalaAhorro {
    std::array<TramoAhorro, 5> tramos;  // lowest first
    double finPrimerTramo = 0;          // the first bracket takes amounts below this
    double finSegundoTramo = 0;         // the second, amounts not above this
};

// Deduction for heritage works (box 72 on box 834).
struct PatrimonioHistorico {
    double limiteBase = 0;  // share of the liquidable base (box 167) that the base may take
    double porcentaje = 0;
};

// Donations (the items of kinds A to F).
struct Donativos {
    double limiteBaseAB = 0;     // share of box 167 that the kinds A and B may take
    double limiteBaseResto = 0;  // share of box 167, less the base of A and B, for the other kinds
    Moneda basePartidosMaxima;   // highest base of kind E, contributions to political parties (box 563)
    Moneda primerTramo;          // first tranche, shared by the kinds A to D
    double primerTramoAB = 0;    // rate of the first tranche for the kinds A and B
    double primerTramoCD = 0;    // ... and for C and D
    double restoA = 0;           // rate beyond the first tranche, kind by kind
    double restoB = 0;
    double restoC = 0;
    double restoD = 0;
};

// Transitional deduction for renting the habitual dwelling (box 503 on box 736).
struct AlquilerTransitorio {
    double baseImponibleMaxima = 0;  // the taxable base (box 190) must stay below this
    double inicioDescenso = 0;       // taxable base from which the highest base falls ...
    double coeficienteDescenso = 0;  // ... by this much per euro
    Moneda baseMaxima;               // highest base below that
    double porcentaje = 0;
};

// A deduction of a rate on a base with a highest value.
struct BaseYPorcentaje {
    Moneda baseMaxima;
    double porcentaje = 0;
};

// Limits of the business-investment deductions, as shares of the full quota.
struct LimitesInversionEmpresarial {
    double limiteCuota = 0;              // the items of the general group
    double limiteCuotaIncrementado = 0;  // the same when the items that raise it (box 1384) pass ...
    double umbralIncremento = 0;         // ... this share of the full quota
    double limiteCuotaGrupo468 = 0;      // the items of boxes 468 to 480 when the limit is raised
};

// The Canary Islands items.
struct DeduccionesCanarias {
    double limiteReserva = 0;         // reserve for investments: share of the quota of the yields it may take (box 77)
    double activosFijos = 0;          // new tangible fixed assets (box 1733)
    double activosFijosReducido = 0;  // the same at the reduced rate (box 2794 = 1)
    double bienesCorporales = 0;      // corporal goods produced there: share of their quota (box 73)
};

// Deductions of the quota that the liquidation computes itself.
struct ImportesDeducciones {
    // Share of a deduction split between the state and the regional quota
    // that each of them takes.
    double partePorTramo = 0;
    double ceutaMelilla = 0;  // share of the quota of the income obtained in Ceuta or Melilla (box 82)
    PatrimonioHistorico patrimonioHistorico;
    Donativos donativos;
    AlquilerTransitorio alquiler;
    BaseYPorcentaje empresasNuevas;     // investment in new or recently created companies (box 71)
    BaseYPorcentaje vehiculoElectrico;  // (box 3309)
    BaseYPorcentaje puntoRecarga;       // charging points (box 3316)
    LimitesInversionEmpresarial inversionesEmpresariales;
    DeduccionesCanarias canarias;
};

// Obligation to file (art. 96 LIRPF): a return whose every person's income
// stays within these limits need not be filed (box 1158).
struct ObligacionDeclarar {
    Moneda rendimientosTrabajo;         // gross employment income (96.2.a) ...
    Moneda rendimientosTrabajoPagadores;  // ... from more than one payer (96.3.a) ...
    Moneda segundosPagadores;           // ... whose second and later together pass this
    Moneda capitalMobiliarioGanancias;  // gross capital income and gains under withholding (96.2.b)
    Moneda rentasImputadas;             // imputed real-estate income, Letras del Tesoro, public aids (96.2.c)
    Moneda rentasConjuntas;             // income of every kind together (96.2, last paragraph) ...
    Moneda perdidasConjuntas;           // ... with capital losses below this
};

// Annual income, exempt income aside, above which a family member counts for
// no minimum or deduction.
struct RentasMaximas {
    Moneda descendientesAscendientes;  // the members a pass reads for their minimums
    Moneda conyugeDiscapacidad;        // a spouse with a disability, for the family deduction (box 2012)
};

// Limits of the gains rules, less what earlier years used (LimitePersona).
struct LimitesGanancias {
    Moneda reinversionVitalicias;  // gains reinvested in life annuities
    Moneda reduccionTransitoria;   // transmission values under the transitional reduction (DT9)
    int primerEjercicio = 0;       // first year whose applied amounts count against both
};

// ---------------------------------------------------------------------------
// Family of the return: the minimums of descendants and ascendants, the
// family items of the communities and the state family deductions.

// Descendant minimum (art. 58) of one set of rules.
struct MinimoDescendientes {
    std::array<Moneda, 4> porOrden;  // first, second, third, fourth and later descendant
    Moneda menor3;                   // supplement for a descendant under 3
};

struct MinimoDescendientesComunidad {
    Comunidad comunidad = Comunidad::Ninguna;
    MinimoDescendientes importes;
};

struct ImportesDescendientes {
    MinimoDescendientes estatal;
    // The communities with amounts of their own; any other takes the state ones.
    std::vector<MinimoDescendientesComunidad> autonomicos;
    Moneda fallecido;  // a descendant deceased in the year, state and regional, whatever its order

    const MinimoDescendientes& deComunidad(Comunidad comunidad) const;
};

// Ascendant minimum (art. 59) of one set of rules.
struct MinimoAscendientes {
    Moneda base;       // aged 65 or more, or with a disability
    Moneda mayor75;    // aged over 74
    Moneda fallecido;  // deceased in the year
};

struct MinimoAscendientesComunidad {
    Comunidad comunidad = Comunidad::Ninguna;
    MinimoAscendientes importes;
};

struct ImportesAscendientes {
    MinimoAscendientes estatal;
    std::vector<MinimoAscendientesComunidad> autonomicos;

    const MinimoAscendientes& deComunidad(Comunidad comunidad) const;
};

// A share of an expense with a highest amount per descendant.
struct GastoLimitado {
    double porcentaje = 0;
    Moneda limite;
};

struct PartidasAndalucia {           // 01
    Moneda nacimiento;               // box 784: birth or adoption
    Moneda partoMultiple;            // box 784: each child of a multiple birth
    Moneda ascendienteMayor75;       // box 708: ascendant over 74, divided among those who live with it
    GastoLimitado materialEscolar;   // box 3186
    Moneda limiteMaterialEscolarMitad;  // its limit for one of two holders
};

struct PartidasAragon {              // 02
    Moneda nacimientoDiscapacidad;             // box 710: birth of a child with a disability
    Moneda nacimientoDiscapacidadAltoRiesgo;   // the same in a municipality at risk of depopulation
    double porcentajeGuarderia = 0;            // box 675: nursery expenses ...
    Moneda limiteGuarderia;                    // ... within this, per child under 3
    Moneda limiteGuarderiaAltoRiesgo;
    Moneda limiteGuarderiaTresAnos;            // ... and this for a child who turns 3
    Moneda limiteGuarderiaTresAnosAltoRiesgo;
};

struct PartidasAsturias {            // 03
    GastoLimitado guarderia;          // box 651
    GastoLimitado guarderiaRiesgo;    // the same in a municipality at risk of depopulation
    Moneda primerDescendiente;        // box 3091: first descendant without nursery expenses
    Moneda descendiente;              // ... each further one, and a year's amount for one turning 26
    int edadDescendienteMeses = 0;    // ... which takes the months before the birthday of that age
    // School material (box 417), by the base of the slot.
    double baseMaterialConjunta = 0;       // joint return: bases below this
    double baseMaterialConjuntaBaja = 0;   // ... below this the highest limit
    double baseMaterialConjuntaAlta = 0;   // ... above this the lowest
    std::array<Moneda, 3> materialConjunta;  // highest, middle and lowest limit
    double baseMaterialIndividual = 0;
    double baseMaterialIndividualBaja = 0;
    double baseMaterialIndividualAlta = 0;
    std::array<Moneda, 3> materialIndividual;
    Moneda materialFamiliaNumerosaConjunta;    // a large family instead
    Moneda materialFamiliaNumerosaIndividual;
    // The dwelling of a taxpayer whose spouse, ascendant or descendant has a
    // disability of 65 or more (box 436): that relative's annual income, the
    // exempt included, up to this.
    Moneda rentasFamiliarDiscapacidad;
};

struct PartidasBaleares {            // 04
    // School material (box 1121), per descendant, by the base of the slot.
    Moneda materialEscolar;                  // with a disability or a parent under 30
    Moneda materialEscolarGeneral;           // otherwise
    double baseMaterialConjunta = 0;
    double baseMaterialConjuntaFamiliaNumerosa = 0;
    double baseMaterialIndividual = 0;
    double baseMaterialIndividualFamiliaNumerosa = 0;
};

struct PartidasCanarias {            // 05
    Moneda discapacidad;                      // box 1579: member with a disability of 65 or more
    Moneda nacimientoDiscapacidad;            // box 715: birth of a child with such a disability ...
    Moneda nacimientoDiscapacidadOtros;       // ... once more than two descendants of the return have one
    GastoLimitado guarderia;                  // box 1476
};

struct PartidasCantabria {           // 06
    GastoLimitado guarderia;          // boxes 783 ...
    GastoLimitado guarderiaRiesgo;    // ... and 669 (municipality at risk of depopulation)
    int edadGuarderia = 0;            // children under this age; box 783 also in the year they reach it
    Moneda materialEscolar;           // box 3460: individual return
    Moneda materialEscolarConjunta;   // joint return
    // Family care (box 1595): a relative's annual income up to this, or up
    // to the other with a disability above 64.
    Moneda rentasCuidado;
    Moneda rentasCuidadoDiscapacidad;
};

struct PartidasCastillaLaMancha {    // 07
    std::array<Moneda, 3> nacimiento;  // box 1864: a birth or adoption of one child, of two, of three or more
    GastoLimitado guarderia;           // box 2931
    Moneda limiteGuarderiaTresAnos;    // for a child who turns 3
};

struct PartidasCastillaLeon {        // 08
    std::array<Moneda, 3> nacimiento;                // box 1644: first, second, third and later
    std::array<Moneda, 3> nacimientoMunicipioPequeno;  // the same in a small municipality
    // Box 1530: a descendant without income.
    Moneda mayor65DiscapacidadGrave;
    Moneda mayor65Discapacidad;
    Moneda menor;
};

struct PartidasExtremadura {         // 10
    Moneda materialEscolar;          // box 124
    int edadMaterialDesde = 0, edadMaterialHasta = 0;  // school age: both included
    // A relative with a disability (box 1139): his annual income up to this,
    // twice the IPREM.
    Moneda rentasFamiliarDiscapacidad;
};

struct PartidasGalicia {             // 11 (box 1617)
    double baseMaxima = 0;           // base less the minimum below which it applies
    double baseReducida = 0;         // ... below which the amounts by order apply
    std::array<Moneda, 3> hijo;      // first, second, third and later child
    Moneda hijoBaseAlta;             // any child above the reduced base
};

struct PartidasMadrid {              // 12
    Moneda ascendiente;              // box 3002
};

struct PartidasMurcia {              // 13
    GastoLimitado guarderia;          // box 1509
    Moneda dependiente;               // box 3201: a dependent person (an ascendant above 75, or an ascendant
                                      // or descendant of any age with a disability of 65 or more)
    int edadDependiente = 0;          // an ascendant of this age or more ...
    int discapacidadDependiente = 0;  // ... or anyone of this degree or more
    Moneda primerHijo;                // box 3201, by order of the descendant
    Moneda segundoHijo;
    Moneda hijoDiscapacidadGrave;     // first or second with a disability of 65 or more
    Moneda tercerHijo;
    GastoLimitado materialEscolar;    // box 3498
    Moneda limiteMaterialEscolarMitad;
};

// The state family deductions (art. 81 bis) and the maternity deduction (art. 81).
struct DeduccionesFamilia {
    Moneda maternidadMensual;           // box 496: each month of a child under 3 ...
    Moneda maternidadMaxima;            // ... at most this a year per child ...
    Moneda maternidadTreintaDias;       // ... and this more in the month of 30 days of contributions after the birth
    double guarderiaMensual = 0;        // box 1552: each month in a nursery ...
    Moneda guarderiaMaxima;             // ... at most this a year per child
    double guarderiaMensualCalculadora = 0;  // ... as the calculator of the entry screen takes it
    int mesesGuarderiaTresAnos = 0;     // months of the year in which a child who turns 3 counts
    Moneda familiaNumerosaGeneral;      // box 397: a year
    Moneda familiaNumerosaEspecial;
    Moneda familiaNumerosaMensualGeneral;  // a month
    Moneda familiaNumerosaMensualEspecial;
    Moneda conyugeDiscapacidad;         // box 2012: a year
    Moneda conyugeDiscapacidadMensual;
    Moneda dependienteDiscapacidad;     // boxes 393 and 395: a year
    Moneda dependienteDiscapacidadMensual;
    Moneda dependienteDiscapacidadTercio;  // a third of a year, among three applicants
};

struct ImportesFamilia {
    // A descendant or ascendant who files a return of its own with more
    // annual income than this counts for no minimum (arts. 58 and 59).
    Moneda rentasDeclaracionPropia;
    ImportesDescendientes descendientes;
    ImportesAscendientes ascendientes;
    // Community 16: a descendant's disability minimums of 33 to 64 and of 65 or more.
    Moneda discapacidadDescendiente16;
    Moneda discapacidadGraveDescendiente16;
    DeduccionesFamilia deducciones;
    PartidasAndalucia andalucia;
    PartidasAragon aragon;
    PartidasAsturias asturias;
    PartidasBaleares baleares;
    PartidasCanarias canarias;
    PartidasCantabria cantabria;
    PartidasCastillaLaMancha castillaLaMancha;
    PartidasCastillaLeon castillaLeon;
    PartidasExtremadura extremadura;
    PartidasGalicia galicia;
    PartidasMadrid madrid;
    PartidasMurcia murcia;
};

// Reductions of the general base for contributions to social-welfare
// schemes (arts. 51 to 54 and additional provision 11).
struct ReduccionesPrevision {
    // Own contributions to the general schemes, and the year's general limit
    // before the employer's side raises it.
    Moneda aportacionPropiaMaxima;
    Moneda limiteConjunto;             // the general schemes together, with the excesses of earlier years
    double porcentajeRendimientos = 0;  // share of the net employment and activity yields they may take
    // The employer's collective dependency insurance: a limit of its own,
    // with its excesses of earlier years, within the same share of the yields
    // (arts. 51.5 and 52.1.b).
    Moneda seguroDependenciaMaximo;
    // Worker's contributions to the employer's scheme beyond the own limit:
    // a coefficient on the employer's contributions while the gross
    // employment income that employer pays him is at most
    // rendimientoIntegroCoeficiente.
    Moneda rendimientoIntegroCoeficiente;
    double empresarialPrimerTramo = 0;  // employer's contributions below this take coeficientePrimerTramo
    double coeficientePrimerTramo = 0;
    Moneda inicioSegundoTramo;          // above it: importeSegundoTramo plus coeficienteSegundoTramo ...
    Moneda importeSegundoTramo;
    double coeficienteSegundoTramo = 0;  // ... per euro beyond inicioSegundoTramo
    Moneda empresarialCoeficienteMaximo;  // employer's contributions from which no coefficient applies
    Moneda promotorIncrementoMaximo;      // a self-employed promoter's own contributions raise the limit by this
    Moneda conyugeMaximo;                // the spouse's scheme (art. 51.7) ...
    Moneda rendimientosConyugeMaximo;    // ... while the spouse's net yields stay below this
    Moneda discapacidadParientesMaximo;  // each relative's contributions to a disabled person's scheme (art. 53.1.a)
    Moneda discapacidadMaxima;           // all contributions to a disabled person's scheme, and box 42 (art. 53.1.b)
    Moneda patrimonioProtegidoMaximo;    // each contributor to a protected estate (art. 54.1)
    Moneda patrimonioProtegidoReduccionMaxima;  // box 694 (art. 54.1)
    int patrimonioProtegidoAnosExceso = 0;      // following years an excess to it reduces (art. 54.2)
    Moneda deportistasMaxima;            // professional sportspeople's schemes, and box 686 (additional provision 11)
    int discapacidadGrave = 0;           // degree from which the disability schemes apply (art. 53.1)
};

// State deduction for improvement works in buildings of predominantly
// residential use (additional provision 50).
struct ObrasResidencial {
    Moneda baseAnualMaxima;      // base of one year
    Moneda baseAcumuladaMaxima;  // base over the years
    Moneda obrasConjuntaMaxima;  // works of both spouses that the joint return takes into account
    double porcentaje = 0;
};

// Share of the improperly obtained deductions of an earlier year that falls
// on the state quota, by the year of origin (the rest on the regional one).
struct RepartoDeduccionesIndebidas {
    int desde = 0;
    int hasta = 0;
    double parteEstatal = 0;
};

// The deduction for an ascendant separated from the spouse with two
// children, declared by months (art. 81 bis).
struct AscendientesSeparados {
    Moneda importeMensual;
    int meses = 0;  // of a whole year
};

// Economic activities: the allowance of simplified direct estimation and the
// reductions of the net yield of every kind of activity.
struct DificilJustificacion {
    double porcentaje = 0;       // of the positive yield before the allowance (box 194)
    Moneda maxima;               // of the allowances of a return together
    Moneda baseSinPasada;        // base of the share-out when the pass before left none
    Moneda umbralReparto;        // a person's positive yields above this share the maximum out
};

// Reduction of economically dependent activities (box 1629) and for low
// incomes (boxes 554, 556, 558).
struct ReduccionActividades {
    Moneda dependiente;                  // the fixed part of the dependent-activity reduction
    Moneda gastosTrabajoConjunta;        // employment allowance of each member in the joint return
    double otrasRentasMaxima = 0;        // other income up to which the sliding part applies
    double ingresosTrabajoMaximo = 0;    // employment income up to which a member's yield counts
    double rendimientoMaximo = 0;        // direct-estimation yield below which the sliding part applies
    Moneda tramoMaximo;                  // sliding part up to the limit ...
    double limiteTramo = 0;              // ... of the yield; above it it falls from the maximum ...
    double coeficienteTramo = 0;         // ... by this much per euro above the limit
    Moneda discapacidad;                 // more with a disability of 33 to 64
    Moneda discapacidadGrave;            // more with 65 or more
    Moneda rentasBajas;                  // the low-income reduction
    double rentasBajasInicio = 0;        // income up to which it is whole ...
    double rentasBajasFin = 0;           // ... and from which there is none
    double coeficienteRentasBajas = 0;   // fall per euro above the start
    Moneda limiteConTrabajo;             // with the employment reduction (box 103), at most this
};

// Objective estimation by modules.
struct ParametrosModulos {
    double incrementoExceso = 0;           // of the yield above the activity's excess amount
    double inicioPrimerAno = 0;            // start-of-activity index, first year
    double inicioSegundoAno = 0;           // ... second year
    double inicioPrimerAnoDiscapacidad = 0;   // the same for a holder with a disability of 33 or more
    double inicioSegundoAnoDiscapacidad = 0;
    double reduccionGeneral = 0;           // of the net yield of the modules
    double reduccionOpcional = 0;          // irregular yields (art. 32.1), when asked for: of «otras
                                           // percepciones», or of an entity's attributed yield
    double reduccionLorca = 0;             // catastrophes: Lorca
    double reduccionDana = 0;              // catastrophes: the storms of 2024
    double tasaMaximaCatastrofe = 0;       // a catastrophe value below this is a rate, else an amount ...
    double limiteCatastrofe = 0;           // ... of at most this share of the yield after the general reduction
};

// Agrarian, livestock and forestry activities.
struct ParametrosAgrarios {
    double gasoleo = 0;              // of the agricultural diesel bought
    double plasticos = 0;            // of the plastics and fertilisers bought
    double mediosAjenos = 0;         // index for production with means of others
    double tierrasArrendadas = 0;    // index of the leased land
    double indiceEcologica = 0;      // index of organic farming ...
    double reduccionEcologica = 0;   // ... taken as a reduction of the yield
    double indiceEnergia = 0;        // index of energy crops ...
    double reduccionEnergia = 0;     // ... taken as a reduction of their share of the land's yield
    double indicePequenaEmpresa = 0; // index of a small company ...
    double reduccionPequenaEmpresa = 0;  // ... taken as a reduction of the running yield
    double pequenaEmpresaMaximo = 0; // the holder's yields before the indices up to which it applies
    double indiceForestal = 0;       // forestry index ...
    double reduccionForestal = 0;    // ... taken as a reduction
    double reduccionGeneral = 0;
    double jovenes = 0;              // young farmers
    double reduccionOpcional = 0;    // of the net yield, when asked for
    double reduccionDana = 0;        // catastrophe indicator 1: share of the yield after the general reduction
};

struct ImportesActividades {
    DificilJustificacion dificilJustificacion;
    ReduccionActividades reducciones;
    ParametrosModulos modulos;
    ParametrosAgrarios agrarias;
    // Irregular yields of a person's activities (art. 32.1): reduced by this
    // rate on at most this much of them in the year, whatever the activities.
    double reduccionIrregular = 0;
    Moneda rendimientoIrregularMaximo;
    // A mutual society standing in for the self-employed scheme is an
    // expense up to that scheme's highest quota for common contingencies of
    // the year (art. 30.2.1ª LIRPF).
    Moneda mutualidadAlternativaMaxima;
};

// Movable capital and its value for the wealth tax.
struct CapitalMobiliarioEjercicio {
    // Capital of the life-insurance contracts under the transitional
    // reduction, counted over all the years since 2015.
    Moneda limiteSegurosTransitorio;
    // The reduction of irregular yields: its rate, and the most of the row's
    // net yield it applies to.
    double reduccionIrregular = 0;
    Moneda rendimientoMaximoReduccion;
    // Value of a usufruct as a percentage of the asset: the highest one up to
    // an age, one point less for each year above it, never below the lowest.
    double usufructoMaximo = 0;
    int edadUsufructoMaximo = 0;
    double usufructoMinimo = 0;
};

// The wealth tax (Ley 19/1991) and the regional bonuses of its quota.
struct PatrimonioEjercicio {
    Moneda activosObligacion;          // goods and rights, exempt ones included, from which the return is due whatever the net assets
    double limiteBases = 0;            // both quotas together, at most this share of the income-tax bases ...
    double reduccionMaxima = 0;        // ... taking away at most this share of the wealth quota ...
    double cuotaMinima = 0;            // ... so that at least this share of it stays
    double bonificacionCeutaMelilla = 0;  // of the quota of the assets in Ceuta and Melilla
    Moneda patrimonioGrandesFortunas;  // net assets from which the solidarity-tax item (GF) counts
    double protegidoCataluna = 0;      // 09: protected estates of persons with a disability (BO)
    double forestalCataluna = 0;       // 09: forest assets and shares of recent companies (BF, BR)
    double empresasGalicia = 0;        // 11: shares of new or recent companies (BF, BR) ...
    Moneda empresasGaliciaMaxima;      // ... at most this bonus
    double cuotaGalicia = 0;           // 11: of the quota, less the solidarity tax (GF)
    Moneda baseBonificadaCantabria;    // 06: the whole quota while the base is not above this
};

// Capital gains: the transitional reduction of assets bought before 1995
// (transitional provision 9 and the rates of the law in force for a
// transmission up to 1995), the exempt half of the gain on urban property
// bought in 2012 (additional provision 36), the years of the update
// coefficients of the acquisition value (the constant tables) and the
// reduction of taxi licences held up to 2014.
// Dates are numbers yyyymmdd.
struct TipoReduccionGanancias {
    double desde1996 = 0;  // transmission after `ultimoAnoTipoAnterior`
    double hasta1995 = 0;  // transmission in that year or before
};

struct GananciasEjercicio {
    // Reduction per year of holding above `anosSinReduccion`, by the class's
    // reduction type: "G" other assets, "A" and "K" shares and subscription
    // rights, "I" real estate.
    TipoReduccionGanancias general;
    TipoReduccionGanancias acciones;
    TipoReduccionGanancias inmuebles;
    int ultimoAnoTipoAnterior = 0;
    int anosSinReduccion = 0;
    // From this percentage the whole part is reduced (the rates are the
    // rounded fractions of one year: 7 x 14.28 % counts as 100 %).
    double reduccionTotal = 0;
    int finAntiguedadReduccion = 0;  // the years of holding counted end on this day
    int fechaCorteReduccion = 0;     // only the gain generated up to this day is reduced
    int adquisicionComo1995 = 0;     // bought on this day counts as bought in 1995 for the coefficients
    // Half the gain exempt on urban property bought from this day to the end
    // of that year.
    int inicioExencionMitad = 0;
    int anoExencionMitad = 0;
    double exencionMitad = 0;
    // Transmissions whose coefficients update the acquisition value: from the
    // first year up to the year before the second one; assets of an activity
    // also in the third one.
    int primerAnoActualizacion = 0;
    int primerAnoSinActualizacion = 0;
    int anoActualizacionActividades = 0;
    // A deferred price of a transmission before this year comes under the
    // rules before 1992 (origin "P"), from it under the later ones ("Z").
    int primerAnoDiferidoReciente = 0;
    int finAntiguedadTaxis = 0;  // taxi licences: the holding counted ends on this day
};

// What each row of "Deducciones Cuota" leaves for the liquidation.

// The rate recorded with each donation item, by its kind.
struct TiposDonativo {
    double prioritariasRecurrente = 0;  // kind A: priority patronage, donations in the two years before
    double prioritarias = 0;            // kind B: priority patronage, the others
    double entidadesRecurrente = 0;     // kind C: entities of Ley 49/2002, donations in the two years before
    double entidades = 0;               // kind D: the same entities, the others
    double partidosPoliticos = 0;       // kind E: dues and gifts to political parties
    double fundaciones = 0;             // kind F: foundations outside Ley 49/2002
};

// Works that improve the energy efficiency of a dwelling: a rate on a base
// of at most so much.
struct ObrasEficiencia {
    Moneda baseMaxima;
    double porcentaje = 0;
};

// One line of the tables of the business-investment items.
struct ClaveInversionEmpresarial {
    const char* clave = "";  // type code and year ("AF2014"); "" for a line that takes any key
    int casilla = 0;         // first box of the item's triple; 0 none
    double limiteCuota = 0;  // share of the quota that limits the item
    double tipo = 0;         // rate when the row types none; 0 none
    int primeraFila = 0;     // first row of the list searched for a free one
};

struct DeduccionesFila {
    TiposDonativo donativos;
    ObrasEficiencia obrasDemanda;   // class O: less heating and cooling demand
    ObrasEficiencia obrasConsumo;   // class Q: less non-renewable primary energy
    // Sale of corporal goods in the Illes Balears (class I): the rate, and
    // the rate when the average workforce grew the year before.
    double ventaBienesBaleares = 0;
    double ventaBienesBalearesPlantilla = 0;
    // Electric vehicles (class F): the least payment on account, as a part
    // of the vehicle's value (box 3303), that brings the deduction to the
    // year of the payment instead of the year of registration.
    double entregaCuentaVehiculo = 0;
    // Transitional dwelling deduction: dates of purchase (yyyymmdd) from
    // which the purchase is a late one, and from which the two date marks
    // of the return are set.
    int compraViviendaTardia = 0;
    int compraVivienda2011 = 0;       // box 810
    int compraViviendaJulio2011 = 0;  // box 808
    // The last date of purchase that keeps the state deduction of the
    // transitional regime: a later one has none, though the communities'
    // own dwelling deductions may still read the row.
    int compraViviendaUltima = 0;
    // New intangible fixed assets of the Canary Islands ("IN"): the
    // percentage taken when the row types none, which is the full rate.
    double porcentajeActivosNuevos = 0;
    // Business investments: the lines of class N, then the one of any other
    // key; the lines of class M for the fiscal year, then the one of any
    // other key of that year, and the one of any key of an earlier year.
    std::vector<ClaveInversionEmpresarial> inversionesCanarias;
    ClaveInversionEmpresarial inversionesCanariasOtras;
    std::vector<ClaveInversionEmpresarial> inversionesEmpresariales;
    ClaveInversionEmpresarial inversionesEmpresarialesOtras;
    ClaveInversionEmpresarial inversionesEjerciciosAnteriores;
};

// Real estate: imputed income, rentals and their reductions, the exempt
// part of the habitual dwelling in the wealth tax. The usufruct of a
// property is valued as that of a financial asset (CapitalMobiliarioEjercicio).
struct CapitalInmobiliarioEjercicio {
    // Days of the year in every proration by days of use, rental or improvement.
    int diasEjercicio = 0;
    // Imputed income: the rate on a cadastral value not revised, and on a
    // revised one; without a cadastral value, the revised rate on a part of
    // the greater of the acquisition and the assessed value.
    double tipoImputacion = 0;
    double tipoImputacionRevisado = 0;
    double fraccionValorSinCatastro = 0;
    // A time-share right imputes nothing when its turn lasts no more than
    // these days a year (art. 85.1 LIRPF: two weeks).
    int diasTurnoSinImputacion = 0;
    // Amortisation of a rented property: the yearly rate on the construction.
    double tipoAmortizacion = 0;
    // Reduction of the net income of a dwelling rental: the one of contracts
    // made before the day the new reductions started (yyyymmdd); for later
    // contracts the special reductions (by the percentage the row records) or
    // the general one.
    int inicioReduccionesNuevas = 0;
    double reduccionContratoAnterior = 0;
    std::array<double, 3> reduccionesEspeciales{};
    double reduccionGeneral = 0;
    // Reduction of net income generated over more than two years, or
    // notoriously irregular, on at most this much of it in a return's year.
    double reduccionIrregular = 0;
    Moneda rendimientoIrregularMaximo;
    // Exempt value of the habitual dwelling in the wealth tax, per return.
    Moneda exentoViviendaHabitual;
};

struct ImportesEjercicio {
    MinimosEjercicio minimos;
    ReduccionConjunta reduccionConjunta;
    ImportesPersonalesAutonomicos personalesAutonomicos;
    GastosTrabajo gastosTrabajo;
    IrregularTrabajo irregularTrabajo;
    ReduccionTrabajo reduccionTrabajo;
    InicioActividad inicioActividad;
    Compensacion compensacion;
    EscalaAhorro escalaAhorro;
    // Growth of the minimum when the annuities to the children go through the
    // scale apart from the rest of the general base.
    Moneda incrementoMinimoAnualidades;
    ImportesDeducciones deducciones;
    ObligacionDeclarar obligacionDeclarar;
    double primerPlazo = 0;  // share of the amount to pay that the first instalment takes (box 251)
    RentasMaximas rentasMaximas;
    LimitesGanancias limitesGanancias;
    ReduccionesPrevision prevision;
    ObrasResidencial obrasResidencial;
    std::array<RepartoDeduccionesIndebidas, 3> deduccionesIndebidas;
    AscendientesSeparados ascendientesSeparados;
    ImportesActividades actividades;
    CapitalMobiliarioEjercicio capitalMobiliario;
    PatrimonioEjercicio patrimonio;
    GananciasEjercicio ganancias;
    DeduccionesFila deduccionesFila;
    ImportesAutonomicos autonomicos;  // the regional deductions
    ImportesFamilia familia;
    CapitalInmobiliarioEjercicio capitalInmobiliario;
};

// The amounts of the fiscal year.
ImportesEjercicio ImportesDelEjercicio();

}  // namespace vex::calc

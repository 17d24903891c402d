// The legal amounts of the regional deductions for fiscal year 2024, each under
// its own name and grouped by subject: the habitual-dwelling deduction of the
// transitional regime as the communities adjust it, the block shared by the
// preliminary step, and one group per community with rules of its own.
// ImportesAutonomicos.cpp holds the values; the run finds them in
// TablasConstantes::importes.autonomicos. A community added later puts its
// group at the end of ImportesAutonomicos.
#pragma once

#include "base/Moneda.h"

namespace vex::calc {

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
    // and disabled taxpayers, and the rates of its disability group.
    double porcentajeIncrementado09 = 0;
    double porcentajeDiscapacidad09 = 0;
    double porcentajeDiscapacidadIncrementado09 = 0;  // dwellings with the date flag of box 810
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
    int edadMayorAlquiler = 0;        // ... and one of this age or more ...
    int discapacidadAlquiler = 0;     // ... and one with this disability degree or more
    Moneda importeConyugeDiscapacitado;  // spouse with a disability (box 1859)
    // Final stage.
    Moneda baseMaximaNacimiento;      // taxable base above which the birth deduction is lost
    Moneda rentaIndividual;           // income limits of the individual ...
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
    Moneda rentaIndividualNumerosa;   // income limits of the large-family deduction (strictly below)
    Moneda rentaConjuntaNumerosa;
    Moneda familiaNumerosaGeneral;    // large family (box 775)
    Moneda familiaNumerosaEspecial;
    double porcentajeDonacionEcologica = 0;  // ecological donations (box 3177)
    Moneda maximaDonacionEcologica;
    Moneda exentoPatrimonioDiscapacidad;       // wealth-tax exempt amount (box 221) of a taxpayer with a disability ...
    Moneda exentoPatrimonioDiscapacidadGrave;  // ... and with one of 65 or more
    int discapacidadGrave = 0;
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
    Moneda importeAdopcionInternacional;   // per child adopted abroad (box 1464)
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
    Limites rentaResidenciaAltoRiesgo;     // boxes 675 and 3018
    Moneda residenciaAltoRiesgo;           // residence in a municipality at high risk (box 3018)
    Moneda residenciaAltoRiesgoConjunta;
    double porcentajeUcrania = 0;          // aid to people displaced from Ukraine (box 3359)
    double porcentajeClases = 0;           // support and training lessons (boxes 3385, 3386)
    // Limit per row of the lessons by box 190: individual below tramo1 /
    // up to tramo2 / below the maximum; joint alike.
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
    Moneda acogimientoMenor;              // per minor fostered (box 435)
    Moneda maximaViviendaProtegida;       // protected dwelling, per spouse entitled (box 2912)
    Moneda adopcionInternacional;         // per child (box 1703)
    Moneda partoMultiple;                 // per child of a multiple birth (box 1704)
    int diasAcogimientoMayores = 0;       // fostering of adults: above these days ...
    int diasAcogimientoMayoresPleno = 0;  // ... and above these the full amount
    Moneda acogimientoMayores;            // (box 1734)
    Moneda acogimientoMayoresReducido;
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
    Limites renta;                        // rent, fostering, depopulated area, emancipation
    Moneda baseMaximaAlquiler;            // rent: base per return ...
    Moneda baseMaximaAlquilerCompartido;  // ... or per person when both rent
    double porcentajeAlquiler = 0;
    double porcentajeAlquilerRural = 0;
    Limites renta651;                     // box 651 ...
    Limites renta651Ampliada;             // ... when box 2913 is 1
    Moneda maximaEmancipacion;            // emancipation (box 3352) ...
    Moneda maximaEmancipacionConjunta;
    int discapacidadVivienda = 0;         // dwelling of a disabled taxpayer: degree above this
    Moneda baseMaximaViviendaDiscapacidad;
    double porcentajeViviendaDiscapacidad = 0;
    Moneda familiaNumerosaGeneral;        // large family (box 1705)
    Moneda familiaNumerosaEspecial;
    Moneda minimoFamiliaNumerosaCompartida;  // box 2056 at this amount halves it
    Moneda monoparental;                  // single parent (box 1706) ...
    Moneda rentaMonoparental;             // ... below this income
    double porcentajeForestal = 0;        // forest management (box 1337)
    Moneda maximaForestal;
    Moneda baseMaximaDespoblado;          // depopulated area: base per return ...
    Moneda baseMaximaDespobladoCompartido;  // ... or per person when both
    double porcentajeVehiculo = 0;        // electric vehicle (box 3090)
    Moneda maximaViviendaProtegidaIndividual;  // protected dwelling of one spouse's individual return
    Moneda rentaGastosVitales;            // living expenses of the young (box 3452): below this income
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
    Limites renta;                        // the general income test on box 185 + 186 (exclusive)
    Limites rentaNacimientoGuarderia;     // step of nursery, box 1576 and the counts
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
    Moneda familiaNumerosaGeneral;        // large family (box 712)
    Moneda familiaNumerosaGeneralDiscapacidad;
    Moneda familiaNumerosaEspecial;
    Moneda familiaNumerosaEspecialDiscapacidad;
    int discapacidadFamiliaNumerosa = 0;  // degree above which the increased amount applies
    Moneda guarderia;                     // nursery-age education, first child ...
    Moneda guarderiaSegundo;              // ... second
    Moneda baseMaximaAlquiler;            // rent of the habitual dwelling, per person ...
    Moneda baseMaximaAlquilerEdad;        // ... below edadAlquiler or above edadAlquilerMayor
    int edadAlquiler = 0;
    int edadAlquilerMayor = 0;
    double porcentajeAlquiler = 0;
    double baseMinimaAlquiler = 0;        // the rent must exceed this share of box 185
    Moneda rentaObras;                    // energy works (box 752): below this income ...
    Moneda rentaObrasBaja;                // ... and the higher rate below this one
    double porcentajeObras = 0;
    double porcentajeObrasReducido = 0;
    double incrementoObrasJoven = 0;
    int edadObrasJoven = 0;
    Moneda baseMaximaObras;
    double porcentajeInversionVivienda = 0;   // investment in the dwelling (box 753)
    double porcentajeInversionViviendaMayor = 0;
    int edadInversionVivienda = 0;        // older than this
    Moneda baseMaximaInversionVivienda;
    Moneda desempleoRentaMinima;          // unemployment: benefits above this ...
    Moneda desempleoRentaMaxima;          // ... and up to this
    Moneda desempleoOtrasRentas;          // other income above this loses it
    Moneda baseMaximaReforma;             // works in the dwelling (box 1577) ...
    Moneda baseMaximaReformaIndividual;   // ... in a spouse's individual return
    double porcentajeReforma = 0;
    double cuotaReforma = 0;
    double porcentajeEmpleoDomestico = 0; // social security of domestic employment (box 3446)
    Moneda maximaEmpleoDomestico;
    double cuotaLimiteComun = 0;          // common limit of boxes 1172, 752, 753 and 1577
    double porcentajeEnfermedad = 0;      // illness expenses (box 1578)
    Moneda maximaEnfermedadConjunta;
    Moneda maximaEnfermedad;
    Moneda incrementoEnfermedad;          // of a person of more than 64 or a degree above 64
    int edadEnfermedad = 0;
    Moneda maximaEnfermedadSinRenta;      // cap above the income test
    double porcentajeDacionPago = 0;      // rent in payment in kind (box 1073)
    Moneda maximaDacionPago;
    double porcentajeSegurosCredito = 0;  // credit insurance of rent (box 1075)
    Moneda maximaSegurosCredito;
    Moneda maximaAdecuacion;              // adaptation of a dwelling for rent (box 3542)
    double porcentajeAdecuacion = 0;
    double limiteDonativos = 0;           // non-profit entities: share of box 167
    Moneda tramoDonativos;                // first band ...
    double porcentajeTramoDonativos = 0;  // ... and its rate
};

struct ImportesAutonomicos {
    ViviendaTransitoria viviendaTransitoria;
    // Preliminary step of codes 6, 13 and 16: share of the liquidable base
    // (box 167) that their donations may take (box 1470).
    double donativosBaseLiquidable = 0;
    DeduccionesAndalucia andalucia;
    DeduccionesAragon aragon;
    DeduccionesAsturias asturias;
    DeduccionesAutonomicasCanarias canarias;
};

ImportesAutonomicos ImportesAutonomicosDelEjercicio();

}  // namespace vex::calc

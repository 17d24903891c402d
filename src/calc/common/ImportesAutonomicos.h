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
    double porcentajeEscolaridad = 0;      // education: schooling, type 2 and type 4
    double porcentajeIdiomas = 0;          // education: type 3
    Moneda maximaEducacion;                // types 2 and 3 per row
    Moneda maximaEscolaridad;              // schooling per child
    Moneda maximaEscolaridadTipo4;         // schooling of type 4 per child
    int edadAlquiler = 0;                  // tenants younger than this
    int edadAutoempleo = 0;                // self-employed younger than this
    Moneda importeAutoempleo;
    int edadInteresesJovenes = 0;          // young buyers younger than this
    Moneda importeViviendaVacia;           // per dwelling let
    int porcentajeViviendaVaciaMarca = 0;  // box 3469 / 3472: the share as a percentage
    // Final stage.
    Moneda rentaNacimientoIndividual, rentaNacimientoConjunta, rentaNacimientoHogar;  // strictly below / not above
    Moneda rentaAnteriorIndividual, rentaAnteriorConjunta, rentaAnteriorHogar;
    double porcentajeAlquilerBases = 0;    // rent above this part of the taxable bases
    Moneda baseMaximaAlquiler;
    double porcentajeAlquiler = 0;
    Moneda rentaAlquilerIndividual, rentaAlquilerConjunta;
    Moneda rentaPorMiembro;                // household income per member
    double porcentajeCuidado = 0, porcentajeCuidadoNumerosa = 0;
    Moneda maximaCuidado, maximaCuidadoNumerosa;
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
    Moneda importeHijo;                  // per child and parent
    int edadJoven = 0;                   // young tenants and situation code: younger than this
    double porcentajeLengua = 0;         // donations for the Catalan language ...
    double porcentajeInvestigacion = 0;  // ... for research ...
    double porcentajeMedioAmbiente = 0;  // ... for the environment
    double limiteCuotaLengua = 0;        // parts of the regional gross quota they may take
    double limiteCuotaInvestigacion = 0;
    double limiteCuotaMedioAmbiente = 0;
    double porcentajeUmbralAlquiler = 0;  // rent above this part of the income
    Moneda rentaAlquilerIndividual, rentaAlquilerConjunta;
    Moneda baseAlquilerIndividual, baseAlquilerConjunta, baseAlquilerAmpliada;
    double porcentajeAlquiler = 0;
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
    Moneda acogimientoMedio;               // fostering from 90 to 183 days ...
    Moneda acogimientoCompleto;            // ... of more than 183 days
    int diasAcogimientoMinimo = 0;         // fewer days give nothing
    int diasAcogimientoMedio = 0;          // up to these days the half amount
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
    double porcentajeViviendaPequena = 0;  // part of the regional quota (box 3192)
    Moneda baseMaximaInteresesJovenes;
    double porcentajeInteresesJovenes = 0;
    Moneda importeFamiliar;                // per family member (box 1109)
    Moneda viudedad, viudedadConHijos;
    Moneda alquilerConjunta, alquilerIndividual, alquilerConjuntaSinNormal, alquilerIndividualSinNormal;
    double factorBaseAlquiler = 0;         // the rent base is the amount times this
    double porcentajeAlquiler = 0;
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
    Moneda maximaMovilidad, maximaMovilidadConjunta;
};

struct ImportesAutonomicos {
    ViviendaTransitoria viviendaTransitoria;
    // Preliminary step of codes 6, 13 and 16: share of the liquidable base
    // (box 167) that their donations may take (box 1470).
    double donativosBaseLiquidable = 0;
    DeduccionesAndalucia andalucia;
    DeduccionesMadrid madrid;
    DeduccionesCataluna cataluna;
    DeduccionesExtremadura extremadura;
    DeduccionesCastillaLeon castillaLeon;
};

ImportesAutonomicos ImportesAutonomicosDelEjercicio();

}  // namespace vex::calc

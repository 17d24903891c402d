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

// Galicia (Decreto Legislativo 1/2011, de 28 de julio, texto refundido de las
// disposiciones legales de Galicia en materia de tributos cedidos, art. 5):
// what the rows add and what the final stage limits and rates.
struct DeduccionesGalicia {
    // Per row.
    Moneda limiteCuidado;               // child care: limit of one child under four (box 1719) ...
    Moneda limiteCuidadoVarios;         // ... and of two or more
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
    Moneda limiteAlquilerHijos;         // with two or more children
    double porcentajeAlquilerHijos = 0;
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
    Moneda baseMaximaAgrarias;            // agrarian companies (box 1077)
    double porcentajeAgrarias = 0;
    double porcentajeRehabilitacion = 0;  // rehabilitation of buildings (box 1076)
    Moneda maximaRehabilitacion;
    Moneda baseMaximaAldeas;              // villages project (box 2598)
    double porcentajeAldeas = 0;
};

struct ImportesAutonomicos {
    ViviendaTransitoria viviendaTransitoria;
    // Preliminary step of codes 6, 13 and 16: share of the liquidable base
    // (box 167) that their donations may take (box 1470).
    double donativosBaseLiquidable = 0;
    DeduccionesAndalucia andalucia;
    DeduccionesGalicia galicia;
};

ImportesAutonomicos ImportesAutonomicosDelEjercicio();

}  // namespace vex::calc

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

// Cantabria (Decreto Legislativo 62/2008, texto refundido de las medidas
// fiscales en materia de tributos cedidos, art. 2): rows, the preliminary
// step and the final stage.
struct DeduccionesCantabria {
    // Per row.
    int edadJoven = 0;            // a tenant below this age ...
    int edadMayor = 0;            // ... or above this one ...
    int discapacidad = 0;         // ... or with a degree above this one rents with the deduction
    Moneda importeAcogimiento;    // per foster child (box 1489)
    Moneda importeMonoparental;   // single parent (box 780)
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
    // Final stage.
    Moneda importeMiembro;            // per family member (box 1159)
    double parteBaseAlquiler = 0;     // the rent must exceed this part of the taxable bases
    Moneda baseMaximaAlquilerIndividual;
    Moneda baseMaximaAlquilerConjunta;
    double porcentajeAlquiler = 0;
    Moneda importeFamiliar;           // family care, per relative (box 1595)
    Moneda maximaAcogimiento;         // box 1489
    double porcentajeIdiomas = 0;     // language courses (box 3460)
    Moneda limiteIdiomas;             // ...
    Moneda limiteIdiomasAmpliado;     // ... of a joint return or a row of one holder
    double porcentajeAyudaDomestica = 0;  // box 3464
    Moneda maximaAyudaDomestica;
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
    double porcentajeDonaciones = 0;  // boxes 151 and 1716 ...
    double parteCuotaDonaciones = 0;  // ... at most this part of the regional quota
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
    // Rural areas.
    Moneda baseMaximaViviendaRural;
    double porcentajeViviendaRural = 0;
    // Single parent and interest.
    Moneda importeMonoparental;       // box 2929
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
    Moneda rentaRenovablesIndividual, rentaRenovablesConjunta;  // strictly below
    Moneda renovablesIndividualTramo1, renovablesIndividualTramo2;  // 50 % below the first, 25 % above the second
    Moneda renovablesConjuntaTramo1, renovablesConjuntaTramo2;
    double porcentajeRenovablesAlto = 0, porcentajeRenovablesMedio = 0, porcentajeRenovablesBajo = 0;
    Moneda maximaRenovables;
    Moneda exentoPatrimonio;                 // wealth tax (box 221)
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
    double porcentajeBicicletas = 0;   // box 1543
    Moneda maximaBicicletas;
    Moneda maximaBicicletasConjunta;
    double porcentajePatrimonioHistorico = 0;  // box 3237
    double porcentajeEntidadesCulturales = 0;  // box 3239
    Moneda maximaDonaciones;
    Moneda importeMesHijo;             // children of 0 to 3, per month (box 3258)
    // Preliminary step.
    Moneda baseMaximaVivienda;         // shared by boxes 1429, 446 and 444
    Moneda maximaGuarderia;            // per nursery row ...
    Moneda maximaGuarderiaMitad;       // ... in the individual return of a married taxpayer
    double porcentajeGuarderia = 0;    // other municipalities (box 1540)
    double porcentajeGuarderiaPequenos = 0;  // small municipalities (box 1588)
    Moneda rentaJovenIndividual;       // box 32 strictly below
    Moneda rentaJovenConjunta;
    Moneda baseAhorroJoven;            // box 38 less box 18 strictly below
    double porcentajeAdquisicionJoven = 0, porcentajeAdquisicionOtros = 0;  // box 1447
    double porcentajeRehabilitacionJoven = 0, porcentajeRehabilitacionOtros = 0;  // box 1712
    double porcentajeRehabilitacionDiscapacidad = 0;  // box 1429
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
};

ImportesAutonomicos ImportesAutonomicosDelEjercicio();

}  // namespace vex::calc

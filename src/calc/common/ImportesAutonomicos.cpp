// The legal amounts of the regional deductions for fiscal year 2024.
#include "calc/common/ImportesAutonomicos.h"

namespace vex::calc {

namespace {

// The habitual-dwelling deduction of dwellings bought before 2013 (Ley
// 35/2006, transitional provision 18, with arts. 68.1 and 78 as they stood on
// 31-12-2012): 15 % of at most 9040 a year, half state and half regional; 20 %
// of at most 12080 for the works of a taxpayer with a disability. Cataluña
// raises its regional half to 9 % for its young, unemployed and disabled
// taxpayers whose base less the minimums does not exceed 30000, and sets the
// regional rates of the disability works itself.
ViviendaTransitoria viviendaTransitoria() {
    ViviendaTransitoria v;
    v.tramoGeneral = 4520;
    v.baseMaximaGeneral = 9040;
    v.porcentajeGeneral = 0.075;
    v.tramoDiscapacidad = 6040;
    v.baseMaximaDiscapacidad = 12080;
    v.porcentajeDiscapacidad = 0.10;
    v.porcentajeIncrementado09 = 0.09;
    v.porcentajeDiscapacidad09 = 0.12;
    v.porcentajeDiscapacidadIncrementado09 = 0.15;
    v.edadJoven09 = 33;
    v.rentaMaxima09 = 30000;
    v.discapacidadGrave = 65;
    return v;
}

// Andalucía (Ley 5/2021, de 20 de octubre, de Tributos Cedidos).
DeduccionesAndalucia andalucia() {
    DeduccionesAndalucia a;
    a.importeHijo = 200;
    a.importeAdopcionInternacional = 600;
    a.edadJovenAlquiler = 35;
    a.edadMayorAlquiler = 66;
    a.discapacidadAlquiler = 33;
    a.importeConyugeDiscapacitado = 100;
    a.baseMaximaNacimiento = 118800;
    a.rentaIndividual = 25000;
    a.rentaConjunta = 30000;
    a.edadJovenVivienda = 35;
    a.baseMaximaVivienda = 9040;
    a.porcentajeVivienda = 0.05;
    a.importeDiscapacidad = 150;
    a.rentaIndividualAltas = 80000;
    a.rentaConjuntaAltas = 100000;
    a.porcentajeAcciones = 0.5;
    a.maximaAcciones = 12000;
    a.baseMaximaAlquiler = 4000;
    a.baseMaximaAlquilerDiscapacidad = 6000;
    a.porcentajeAlquiler = 0.15;
    a.discapacidad = 33;
    a.porcentajeSeguridadSocial = 0.2;
    a.maximaSeguridadSocial = 500;
    a.importeAsistencia = 100;
    a.porcentajeAyudaDomestica = 0.2;
    a.maximaAyudaDomestica = 500;
    a.rentaIndividualNumerosa = 25000.01;
    a.rentaConjuntaNumerosa = 30000.01;
    a.familiaNumerosaGeneral = 200;
    a.familiaNumerosaEspecial = 400;
    a.porcentajeDonacionEcologica = 0.1;
    a.maximaDonacionEcologica = 150;
    a.exentoPatrimonioDiscapacidad = 1250000;
    a.exentoPatrimonioDiscapacidadGrave = 1500000;
    a.discapacidadGrave = 65;
    return a;
}

// Madrid (Decreto Legislativo 1/2010, de 21 de octubre, arts. 4 a 19 bis).
DeduccionesMadrid madrid() {
    DeduccionesMadrid m;
    m.importeHijo = 721.70;
    m.importeHijoAnterior = 600;
    m.importeHijoAnteriorSoltero = 300;
    m.acogimientoMayores = 1500;
    m.acogimientoMenor1 = 618.60;
    m.acogimientoMenor2 = 1391.85;
    m.acogimientoMenorMas = 927.90;
    m.porcentajeEscolaridad = 0.15;
    m.porcentajeIdiomas = 0.05;
    m.maximaEducacion = 412.40;
    m.maximaEscolaridad = 927.90;
    m.maximaEscolaridadTipo4 = 1031;
    m.edadAlquiler = 40;
    m.edadAutoempleo = 35;
    m.importeAutoempleo = 1031;
    m.edadInteresesJovenes = 31;
    m.importeViviendaVacia = 1000;
    m.porcentajeViviendaVaciaMarca = 100;
    m.rentaNacimientoIndividual = 30930.01;
    m.rentaNacimientoConjunta = 37322.2;
    m.rentaNacimientoHogar = 61860;
    m.rentaAnteriorIndividual = 30000.01;
    m.rentaAnteriorConjunta = 36200.01;
    m.rentaAnteriorHogar = 60000;
    m.porcentajeAlquilerBases = 0.2;
    m.baseMaximaAlquiler = 4124;
    m.porcentajeAlquiler = 0.3;
    m.rentaAlquilerIndividual = 26414.23;
    m.rentaAlquilerConjunta = 37322.21;
    m.rentaPorMiembro = 30930;
    m.porcentajeCuidado = 0.25;
    m.porcentajeCuidadoNumerosa = 0.4;
    m.maximaCuidado = 463.95;
    m.maximaCuidadoNumerosa = 618.6;
    m.porcentajeCotizadas = 0.2;
    m.maximaCotizadas = 10031;
    m.porcentajeNuevas = 0.4;
    m.maximaNuevas = 9279;
    m.rentaIngresosReducidos = 24744.01;
    m.porcentajeIngresosReducidos = 0.1;
    m.donativosBase = 0.1;
    m.porcentajeDonativos = 0.15;
    m.porcentajeGastosArrendador = 0.1;
    m.maximaGastosArrendador = 154.65;
    m.porcentajeInteresesJovenes = 0.25;
    m.maximaInteresesJovenes = 1031;
    m.porcentajeViviendaNacimiento = 0.1;
    m.maximaViviendaNacimiento = 1546.5;
    m.porcentajeNumerosaGeneral = 0.5;
    m.maximaNumerosaGeneralIndividual = 6186;
    m.maximaNumerosaGeneralConjunta = 12372;
    m.maximaNumerosaEspecialIndividual = 12372;
    m.maximaNumerosaEspecialConjunta = 24744;
    m.porcentajeFinanciacion = 0.25;
    m.maximaFinanciacion = 300;
    m.edadDespoblacion = 35;
    m.importeCambioResidencia = 1000;
    m.ejercicio = 2024;
    m.porcentajeViviendaDespoblacion = 0.1;
    m.maximaViviendaDespoblacion = 1546.5;
    m.porcentajeInversionExtranjeros = 0.2;
    return m;
}

// Cataluña (Decreto Legislativo 1/2024, de 12 de marzo; Ley 21/2001).
DeduccionesCataluna cataluna() {
    DeduccionesCataluna c;
    c.importeHijo = 150;
    c.edadJoven = 33;
    c.porcentajeLengua = 0.15;
    c.porcentajeInvestigacion = 0.3;
    c.porcentajeMedioAmbiente = 0.15;
    c.limiteCuotaLengua = 0.1;
    c.limiteCuotaInvestigacion = 0.1;
    c.limiteCuotaMedioAmbiente = 0.05;
    c.porcentajeUmbralAlquiler = 0.1;
    c.rentaAlquilerIndividual = 20000;
    c.rentaAlquilerConjunta = 30000;
    c.baseAlquilerIndividual = 3000;
    c.baseAlquilerConjunta = 6000;
    c.baseAlquilerAmpliada = 6000;
    c.porcentajeAlquiler = 0.1;
    c.exentoPatrimonio = 500000;
    c.discapacidadGrave = 64;
    c.discapacidad = 32;
    c.baseSituacionJoven = 30000;
    c.viudedadConHijos = 300;
    c.viudedadSinHijos = 150;
    c.baseMaximaRehabilitacion = 9040;
    c.porcentajeRehabilitacion = 0.015;
    c.porcentajeAngel = 0.3;
    c.maximaAngel = 6000;
    c.porcentajeAngelUniversidad = 0.5;
    c.maximaAngelUniversidad = 12000;
    c.pensionMinima = 15876;
    c.pensionMaxima = 22000.01;
    c.otrasRentasTrabajo = 1000.01;
    c.rentasCapitalMobiliario = 1600;
    return c;
}

// Extremadura (Decreto Legislativo 1/2018, de 10 de abril, arts. 3 a 13).
DeduccionesExtremadura extremadura() {
    DeduccionesExtremadura x;
    x.edadJoven = 35;
    x.edadJovenAlquiler = 36;
    x.discapacidadAlquiler = 65;
    x.acogimientoMedio = 125;
    x.acogimientoCompleto = 250;
    x.diasAcogimientoMinimo = 90;
    x.diasAcogimientoMedio = 183;
    x.importePartoMultiple = 300;
    x.baseMaximaVivienda = 9040;
    x.porcentajeVivienda = 0.03;
    x.porcentajeViviendaRural = 0.05;
    x.rentaIndividual = 19000.01;
    x.rentaConjunta = 24000.01;
    x.rentaIndividualRural = 28000.01;
    x.rentaConjuntaRural = 45000.01;
    x.trabajoMaximoEmpleado = 12000;
    x.otrasRentasMaximaEmpleado = 300;
    x.importeEmpleado = 75;
    x.porcentajeCuidado = 0.1;
    x.maximaCuidado = 400;
    x.maximaCuidadoCompartida = 200;
    x.porcentajeViviendaPequena = 0.15;
    x.baseMaximaInteresesJovenes = 1000;
    x.porcentajeInteresesJovenes = 0.25;
    x.importeFamiliar = 150;
    x.viudedad = 100;
    x.viudedadConHijos = 200;
    x.alquilerConjunta = 1000;
    x.alquilerIndividual = 500;
    x.alquilerConjuntaSinNormal = 1500;
    x.alquilerIndividualSinNormal = 750;
    x.factorBaseAlquiler = 3.333333;
    x.porcentajeAlquiler = 0.3;
    x.exentoPatrimonio = 500000;
    x.exentoPatrimonio33 = 600000;
    x.exentoPatrimonio50 = 700000;
    x.exentoPatrimonio65 = 800000;
    x.discapacidad = 33;
    x.discapacidad50 = 50;
    x.discapacidad65 = 65;
    x.porcentajeParticipaciones = 0.2;
    x.maximaParticipaciones = 4000;
    x.baseMaximaViviendaRural = 9040;
    x.porcentajeAdquisicionRural = 0.1;
    return x;
}

// Castilla y León (Decreto Legislativo 1/2013, de 12 de septiembre, arts. 3 a 10).
DeduccionesCastillaLeon castillaLeon() {
    DeduccionesCastillaLeon l;
    l.familiaDiscapacidad = 600;
    l.familia3 = 600;
    l.familia4 = 1500;
    l.familia5 = 2500;
    l.familiaMas = 1000;
    l.hijo1Pequeno = 1420;
    l.hijo2Pequeno = 2070;
    l.hijo3Pequeno = 3300;
    l.hijo1 = 1010;
    l.hijo2 = 1475;
    l.hijo3 = 2351;
    l.adopcionNacional = 784;
    l.edadJoven = 36;
    l.partoMultipleAnterior = 901;
    l.rentaIndividual = 18900.01;
    l.rentaConjunta = 31500.01;
    l.donativosBase = 0.1;
    l.porcentajeDonativos = 0.15;
    l.maximaGuarderia = 1320;
    l.porcentajeCuidado = 0.3;
    l.maximaCuidado = 322;
    l.baseMaximaVivienda = 10000;
    l.porcentajeVivienda = 0.15;
    l.importeAdopcion = 3625;
    l.porcentajeAlquiler20 = 0.2;
    l.porcentajeAlquiler25 = 0.25;
    l.maximaAlquiler20 = 459;
    l.maximaAlquiler25 = 612;
    l.porcentajeEmpleada = 0.15;
    l.maximaEmpleada = 300;
    l.baseMaximaEnergia = 20000;
    l.porcentajeEnergia = 0.15;
    l.porcentajeInvestigacion = 0.15;
    l.porcentajeEmprendimiento = 0.2;
    l.maximaEmprendimiento = 10000;
    l.baseMaximaRehabilitacion = 20000;
    l.porcentajeRehabilitacion = 0.15;
    l.baseMaximaViviendaNueva = 9040;
    l.porcentajeViviendaNueva = 0.075;
    l.porcentajeMovilidad = 0.15;
    l.maximaMovilidad = 4000;
    l.maximaMovilidadConjunta = 8000;
    return l;
}

}  // namespace

ImportesAutonomicos ImportesAutonomicosDelEjercicio() {
    ImportesAutonomicos i;
    i.viviendaTransitoria = viviendaTransitoria();
    i.donativosBaseLiquidable = 0.1;
    i.andalucia = andalucia();
    i.madrid = madrid();
    i.cataluna = cataluna();
    i.extremadura = extremadura();
    i.castillaLeon = castillaLeon();
    return i;
}

}  // namespace vex::calc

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

// Galicia (Decreto Legislativo 1/2011, de 28 de julio, art. 5, as in force
// for 2024).
DeduccionesGalicia galicia() {
    DeduccionesGalicia g;
    g.limiteCuidado = 400;
    g.limiteCuidadoVarios = 600;
    g.importeAcogimiento = 300;
    g.edadJovenAlquiler = 36;
    g.rentaNacimientos = 22000;
    g.importeHijoRentaAlta = 300;
    g.importeHijoRentaAltaVarios = 360;
    g.importeHijoPrimero = 360;
    g.importeHijoSegundo = 1200;
    g.importeHijoTercero = 2400;
    g.porcentajeMunicipioPequeno = 0.2;
    g.rentaMaximaHijos = 31000.01;
    g.rentaIndividualCuidado = 22000.01;
    g.rentaConjuntaCuidado = 31000.01;
    g.porcentajeCuidado = 0.3;
    g.porcentajeDependientes = 0.1;
    g.maximaDependientes = 600;
    g.rentaAlquiler = 22000.01;
    g.limiteAlquiler = 300;
    g.porcentajeAlquiler = 0.1;
    g.limiteAlquilerHijos = 600;
    g.porcentajeAlquilerHijos = 0.2;
    g.discapacidadAlquiler = 32;
    g.porcentajeNuevasTecnologias = 0.3;
    g.limiteNuevasTecnologias = 100;
    g.limiteCertificadoEnergetico = 75;
    g.baseMaximaEficiencia = 9000;
    g.porcentajeEficiencia = 0.15;
    g.familiaNumerosaGeneral = 250;
    g.familiaNumerosaEspecial = 400;
    g.familiaNumerosaHijoAdicional = 250;
    g.discapacidadGrave = 64;
    g.importeDosDescendientes = 250;
    g.porcentajeAcciones = 0.2;
    g.maximaAcciones = 8000;
    g.porcentajeNuevaEmpresa = 0.3;
    g.maximaNuevaEmpresa = 6000;
    g.porcentajeCotizadas = 0.15;
    g.maximaCotizadas = 4000;
    g.fraccionCotizadas = 0.25;
    g.porcentajeInvestigacion = 0.25;
    g.limiteCuotaInvestigacion = 0.1;
    g.porcentajeClimatizacion = 0.05;
    g.maximaClimatizacion = 280;
    g.baseMaximaAgrarias = 20000;
    g.porcentajeAgrarias = 0.2;
    g.porcentajeRehabilitacion = 0.15;
    g.maximaRehabilitacion = 9000;
    g.baseMaximaAldeas = 9000;
    g.porcentajeAldeas = 0.15;
    return g;
}

}  // namespace

ImportesAutonomicos ImportesAutonomicosDelEjercicio() {
    ImportesAutonomicos i;
    i.viviendaTransitoria = viviendaTransitoria();
    i.donativosBaseLiquidable = 0.1;
    i.andalucia = andalucia();
    i.galicia = galicia();
    return i;
}

}  // namespace vex::calc

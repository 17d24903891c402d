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

// Cantabria (Decreto Legislativo 62/2008, de 19 de junio, art. 2).
DeduccionesCantabria cantabria() {
    DeduccionesCantabria c;
    c.edadJoven = 36;
    c.edadMayor = 64;
    c.discapacidad = 64;
    c.importeAcogimiento = 360;
    c.importeMonoparental = 300;
    c.marcaSinFamiliares = 9;
    c.porcentajeDonaciones = 0.15;
    c.porcentajeAcciones = 0.15;
    c.maximaAcciones = 1000;
    c.porcentajeObras = 0.15;
    c.limiteObrasIndividual = 1000;
    c.limiteObrasConjunta = 1500;
    c.incrementoObrasDiscapacidad = 500;
    c.porcentajeEnfermedad = 0.10;
    c.limiteEnfermedadIndividual = 500;
    c.limiteEnfermedadConjunta = 700;
    c.incrementoEnfermedadDiscapacidad = 100;
    c.importeMiembro = 1400;
    c.parteBaseAlquiler = 0.10;
    c.baseMaximaAlquilerIndividual = 3000;
    c.baseMaximaAlquilerConjunta = 6000;
    c.porcentajeAlquiler = 0.10;
    c.importeFamiliar = 100;
    c.maximaAcogimiento = 1800;
    c.porcentajeIdiomas = 0.15;
    c.limiteIdiomas = 100;
    c.limiteIdiomasAmpliado = 200;
    c.porcentajeAyudaDomestica = 0.20;
    c.maximaAyudaDomestica = 300;
    return c;
}

// Castilla-La Mancha (Ley 8/2013, de 21 de noviembre, arts. 1 to 13 bis).
DeduccionesCastillaLaMancha castillaLaMancha() {
    DeduccionesCastillaLaMancha m;
    m.hijoUno = 100;
    m.hijosDos = 500;
    m.hijosTres = 900;
    m.importeDiscapacitado = 300;
    m.importeAscendiente = 150;
    m.marcaAscendientes = 99;
    m.acogimientoUno = 500;
    m.acogimientoDos = 1100;
    m.acogimientoMas = 600;
    m.importeAcogimientoMayor = 600;
    m.edadJovenAlquiler = 36;
    m.discapacidadGrupo = 65;
    m.rentaFamiliaIndividual = 27000.01;
    m.rentaFamiliaConjunta = 36000.01;
    m.importeDiscapacidad = 300;
    m.importeDiscapacidadCompartida = 150;
    m.numerosaGeneral = 200;
    m.numerosaGeneralDiscapacidad = 300;
    m.numerosaEspecial = 400;
    m.numerosaEspecialDiscapacidad = 900;
    m.discapacidad = 64;
    m.porcentajeDonaciones = 0.15;
    m.parteCuotaDonaciones = 0.10;
    m.porcentajeEducacion = 0.15;
    m.educacionConjuntaTramo1 = 12000;
    m.educacionConjuntaImporte1 = 200;
    m.educacionConjuntaTramo2 = 20000;
    m.educacionConjuntaImporte2 = 100;
    m.educacionConjuntaMaxima = 25000;
    m.educacionConjuntaImporte3 = 75;
    m.educacionConjuntaNumerosaMaxima = 40000;
    m.educacionConjuntaNumerosa = 300;
    m.educacionIndividualTramo1 = 6500;
    m.educacionIndividualImporte1 = 100;
    m.educacionIndividualTramo2 = 10000;
    m.educacionIndividualImporte2 = 75;
    m.educacionIndividualMaxima = 12500;
    m.educacionIndividualImporte3 = 50;
    m.educacionIndividualNumerosaMaxima = 30000;
    m.educacionIndividualNumerosa = 150;
    m.rentaAlquilerIndividual = 12500.01;
    m.rentaAlquilerConjunta = 25000.01;
    m.baseMaximaAlquiler = 3000;
    m.porcentajeAlquiler = 0.15;
    m.baseMaximaAlquilerIncrementado = 3060;
    m.porcentajeAlquilerIncrementado = 0.20;
    m.baseMaximaAlquilerCompartido = 1500;
    m.baseMaximaViviendaRural = 12000;
    m.porcentajeViviendaRural = 0.15;
    m.importeMonoparental = 200;
    m.interesesMaximo = 100;
    m.interesesMaximoRentaBaja = 150;
    m.edadJovenIntereses = 40;
    return m;
}

// Región de Murcia (Decreto Legislativo 1/2010, de 5 de noviembre, art. 1, and
// Ley 13/2015 for the wealth-tax exempt amount).
DeduccionesMurcia murcia() {
    DeduccionesMurcia m;
    m.ejercicioViviendaAntiguaDesde = 1998;
    m.ejercicioViviendaAntiguaHasta = 2000;
    m.ejercicioViviendaTransitoria = 2013;
    m.edadJovenVivienda = 41;
    m.importeLibros = 120;
    m.importeLibrosMitad = 60;
    m.nacimientoPrimero = 100;
    m.nacimientoSegundo = 200;
    m.nacimientoTercero = 300;
    m.edadJovenAlquiler = 40;
    m.discapacidad = 64;
    m.porcentajeInternet = 0.3;
    m.maximaInternet = 300;
    m.baseMaximaVivienda = 9040;
    m.porcentajeVivienda = 0.05;
    m.maximaVivienda = 300;
    m.porcentajeViviendaAntigua = 0.02;
    m.porcentajeViviendaAntiguaIncrementado = 0.03;
    m.baseGeneralViviendaIncrementado = 24200;
    m.baseAhorroViviendaIncrementado = 1800.01;
    m.baseImponibleMaximaVivienda = 40000;
    m.baseAhorroMaximaVivienda = 1800;
    m.porcentajeDonaciones = 0.5;
    m.rentaNacimientoIndividual = 30000.01;
    m.rentaNacimientoConjunta = 50000.01;
    m.porcentajeInversion = 0.2;
    m.maximaAcciones = 4000;
    m.maximaCotizadas = 10000;
    m.maximaAgua = 60;
    m.rentaLibrosIndividual = 20000;
    m.rentaLibrosConjunta = 40000;
    m.rentaLibrosNumerosaIndividual = 33000;
    m.rentaLibrosNumerosaConjunta = 53000;
    m.rentaMaterialIndividual = 19000;
    m.rentaMaterialConjunta = 24000;
    m.importeMaterial = 120;
    m.rentaConciliacion = 34000;
    m.porcentajeConciliacion = 0.2;
    m.maximaConciliacion = 400;
    m.rentaAlquiler = 24380;
    m.rentaAlquilerJoven = 40000;
    m.baseAhorroMaximaAlquiler = 1800;
    m.maximaAlquiler = 300;
    m.maximaAlquilerMitad = 150;
    m.porcentajeAlquiler = 0.1;
    m.rentaCuidadoIndividual = 20000;
    m.rentaCuidadoConjunta = 40000;
    m.importeCuidado = 300;
    m.diasAno = 366;
    m.baseMaximaViviendaNumerosa = 5000;
    m.porcentajeViviendaNumerosaGeneral = 0.1;
    m.porcentajeViviendaNumerosaEspecial = 0.15;
    m.rentaMonoparental = 35240.01;
    m.importeMonoparental = 303;
    m.rentaRenovablesIndividual = 60000.01;
    m.rentaRenovablesConjunta = 95000.01;
    m.renovablesIndividualTramo1 = 35000.01;
    m.renovablesIndividualTramo2 = 45000;
    m.renovablesConjuntaTramo1 = 50000.01;
    m.renovablesConjuntaTramo2 = 75000;
    m.porcentajeRenovablesAlto = 0.5;
    m.porcentajeRenovablesMedio = 0.375;
    m.porcentajeRenovablesBajo = 0.25;
    m.maximaRenovables = 7000;
    m.exentoPatrimonio = 3700000;
    return m;
}

// La Rioja (Decreto Legislativo 1/2023, de 17 de febrero, arts. 32 to 34).
DeduccionesRioja rioja() {
    DeduccionesRioja r;
    r.edadJoven = 36;
    r.nacimientoPrimero = 600;
    r.nacimientoSegundo = 750;
    r.nacimientoTercero = 900;
    r.nacimientoMultiple = 60;
    r.diasAcogimientoMitad = 90;
    r.diasAcogimientoEntero = 183;
    r.acogimientoMitad = 150;
    r.acogimientoEntero = 300;
    r.porcentajeInternet = 0.3;
    r.porcentajeInternetIncrementado = 0.4;
    r.porcentajeSuministros = 0.15;
    r.porcentajeSuministros2 = 0.2;
    r.porcentajeSuministros3 = 0.25;
    r.baseMaximaViviendaJoven = 9000;
    r.porcentajeViviendaJoven = 0.15;
    r.porcentajeAlquiler = 0.1;
    r.maximaAlquiler = 300;
    r.porcentajeAlquilerMunicipio = 0.2;
    r.maximaAlquilerMunicipio = 400;
    r.porcentajeBicicletas = 0.15;
    r.maximaBicicletas = 50;
    r.maximaBicicletasConjunta = 100;
    r.porcentajePatrimonioHistorico = 0.15;
    r.porcentajeEntidadesCulturales = 0.2;
    r.maximaDonaciones = 500;
    r.importeMesHijo = 100;
    r.baseMaximaVivienda = 9040;
    r.maximaGuarderia = 600;
    r.maximaGuarderiaMitad = 300;
    r.porcentajeGuarderia = 0.2;
    r.porcentajeGuarderiaPequenos = 0.3;
    r.rentaJovenIndividual = 18030;
    r.rentaJovenConjunta = 30050;
    r.baseAhorroJoven = 1800.01;
    r.porcentajeAdquisicionJoven = 0.05;
    r.porcentajeAdquisicionOtros = 0.03;
    r.porcentajeRehabilitacionJoven = 0.07;
    r.porcentajeRehabilitacionOtros = 0.05;
    r.porcentajeRehabilitacionDiscapacidad = 0.15;
    r.porcentajeSegundaVivienda = 0.08;
    r.maximaSegundaVivienda = 450.76;
    r.baseMaximaPequenosMunicipios = 9040;
    r.porcentajePequenosMunicipios = 0.05;
    r.parteCuotaDonaciones = 0.3;
    r.edadDeporte = 64;
    r.discapacidadDeporte = 32;
    r.porcentajeDeporte = 0.3;
    r.maximaDeporte = 300;
    r.baseMaximaIntereses = 5000;
    r.porcentajeIntereses = 0.15;
    return r;
}

}  // namespace

ImportesAutonomicos ImportesAutonomicosDelEjercicio() {
    ImportesAutonomicos i;
    i.viviendaTransitoria = viviendaTransitoria();
    i.donativosBaseLiquidable = 0.1;
    i.andalucia = andalucia();
    i.galicia = galicia();
    i.cantabria = cantabria();
    i.castillaLaMancha = castillaLaMancha();
    i.murcia = murcia();
    i.rioja = rioja();
    return i;
}

}  // namespace vex::calc

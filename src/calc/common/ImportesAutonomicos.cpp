// The legal amounts of the regional deductions for fiscal year 2024.
#include "calc/common/ImportesAutonomicos.h"

namespace vex::calc {

namespace {

// The habitual-dwelling deduction of dwellings bought before 2013 (Ley
// 35/2006, transitional provision 18, with arts. 68.1 and 78 as they stood on
// 31-12-2012): 15 % of at most 9040 a year, half state and half regional; 20 %
// of at most 12080 for the works of a taxpayer with a disability. Cataluña
// (art. 613-1 of its Decreto Legislativo 1/2024) raises its regional half to
// 9 % for its young, unemployed and disabled taxpayers whose base less the
// minimums does not exceed 30000, and takes 15 % of the disability works
// whatever the date (Manual práctico de Renta 2024, Parte 2, p. 306; Parte
// 1, p. 1288).
ViviendaTransitoria viviendaTransitoria() {
    ViviendaTransitoria v;
    v.tramoGeneral = 4520;
    v.baseMaximaGeneral = 9040;
    v.porcentajeGeneral = 0.075;
    v.tramoDiscapacidad = 6040;
    v.baseMaximaDiscapacidad = 12080;
    v.porcentajeDiscapacidad = 0.10;
    v.porcentajeIncrementado09 = 0.09;
    v.porcentajeDiscapacidad09 = 0.15;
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
    // Rent (art. 10): tenants below 35 or "mayores de 65 años" at the
    // accrual, read as 65 or more as the agency reads "edad superior a 65
    // años" (Manual práctico de Renta 2024, Parte 1, p. 1186); a disability
    // raises the limit only (Parte 2, pp. 36-37).
    a.edadJovenAlquiler = 35;
    a.edadMayorAlquiler = 65;
    a.importeConyugeDiscapacitado = 100;
    a.baseMaximaNacimiento = 118800;
    // Bases "no superior a" the limit, which passes itself: 25000 / 30000 of
    // the dwelling and the rent (arts. 9 and 10.1.a), 80000 / 100000 of the
    // international adoption and the items that share its limit (art. 12).
    a.rentaIndividual = 25000;
    a.rentaConjunta = 30000;
    a.edadJovenVivienda = 35;
    a.baseMaximaVivienda = 9040;
    a.porcentajeVivienda = 0.05;
    a.importeDiscapacidad = 150;
    a.rentaIndividualAltas = 80000;
    a.rentaConjuntaAltas = 100000;
    // Shares in new companies (art. 20): 20 % of the investment, at most 4000
    // a year. The 50 % with 12000 of companies created or participated by
    // universities or research centres hangs on a mark per entity (the
    // agency's 2024 design asks it, CI1A6 and CI2A6) that the row does not
    // carry, so every purchase takes the general rate.
    a.porcentajeAcciones = 0.2;
    a.maximaAcciones = 4000;
    a.baseMaximaAlquiler = 4000;
    a.baseMaximaAlquilerDiscapacidad = 6000;
    a.porcentajeAlquiler = 0.15;
    a.discapacidad = 33;
    a.porcentajeSeguridadSocial = 0.2;
    a.maximaSeguridadSocial = 500;
    a.importeAsistencia = 100;
    a.porcentajeAyudaDomestica = 0.2;
    a.maximaAyudaDomestica = 500;
    a.edadAyudaDomestica = 75;
    a.rentaIndividualNumerosa = 25000.01;
    a.rentaConjuntaNumerosa = 30000.01;
    a.familiaNumerosaGeneral = 200;
    a.familiaNumerosaEspecial = 400;
    a.porcentajeDonacionEcologica = 0.1;
    a.maximaDonacionEcologica = 150;
    a.exentoPatrimonioDiscapacidad = 1250000;
    a.exentoPatrimonioDiscapacidadGrave = 1500000;
    a.discapacidadGrave = 65;
    // Each spouse's own base "no superior a" the individual limit of the birth
    // (art. 11), the international adoption (art. 12) and the large family
    // (art. 14): a spouse above it leaves the whole amount to the other
    // (Manual práctico de Renta 2024, Parte 2, pp. 40, 41 and 43).
    a.derechoNacimiento.baseMaxima = a.rentaIndividual;
    a.derechoAdopcionInternacional.baseMaxima = a.rentaIndividualAltas;
    a.derechoFamiliaNumerosa.baseMaxima = a.rentaIndividual;
    // The spouse with a disability "que no sea declarante": one with no
    // income files none (art. 17 Ley 5/2021).
    a.derechoConyugeDiscapacitado.sinRentasNoDeclara = true;
    // Educational expenses: "con el límite máximo de 150 euros anuales por
    // cada descendiente" shared only among the taxpayers with the right, each
    // base within the individual limit of art. 15 Ley 5/2021.
    a.derechoGastosEducativos.baseMaxima = a.rentaIndividualAltas;
    return a;
}

// Galicia (Decreto Legislativo 1/2011, de 28 de julio, art. 5, as in force
// for 2024).
DeduccionesGalicia galicia() {
    DeduccionesGalicia g;
    g.limiteCuidado = 400;
    g.limiteCuidadoVarios = 600;
    g.edadCuidado = 4;  // "tres o menos años de edad" (p. 341)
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
    g.edadHijosAlquiler = 18;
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
    // Shares of new or recent companies and their financing (art. 5.Diez):
    // 30 % with a joint limit of 20.000 (Manual práctico de Renta 2024,
    // Parte 2, p. 349).
    g.porcentajeAcciones = 0.3;
    g.maximaAcciones = 20000;
    g.porcentajeNuevaEmpresa = 0.3;
    g.maximaNuevaEmpresa = 6000;
    g.porcentajeCotizadas = 0.15;
    g.maximaCotizadas = 4000;
    g.fraccionCotizadas = 0.25;
    g.porcentajeInvestigacion = 0.25;
    g.limiteCuotaInvestigacion = 0.1;
    g.porcentajeClimatizacion = 0.05;
    g.maximaClimatizacion = 280;
    // Agrarian companies (art. 5.Quince): 20 % of the investment, "el límite
    // máximo conjunto de la deducción es de 20.000 euros" (p. 357).
    g.porcentajeAgrarias = 0.2;
    g.maximaAgrarias = 20000;
    g.porcentajeRehabilitacion = 0.15;
    g.maximaRehabilitacion = 9000;
    g.baseMaximaAldeas = 9000;
    g.porcentajeAldeas = 0.15;
    // The child care is prorated "cuando más de un contribuyente tenga
    // derecho ... por cumplir los requisitos", each spouse's own base less
    // the minimums within 22.000 (Manual práctico de Renta 2024, Parte 2, p.
    // 342); the rent "cuando dos contribuyentes tengan derecho", each within
    // the base of 22.000 and the age of 35 (pp. 344 and 345).
    g.derechoCuidado.base = RequisitosDerecho::Base::ImponibleMenosMinimos;
    g.derechoCuidado.baseMaxima = g.rentaIndividualCuidado;
    g.derechoCuidado.baseMaximaIncluida = false;
    // "Que ambos padres realicen una actividad por cuenta propia o ajena",
    // for children of three or less (art. 5.Cinco).
    g.derechoCuidado.ambosProgenitoresConActividad = true;
    g.derechoCuidado.hijosMenoresDe = 4;
    // The large family, "su importe será prorrateado entre ellos por partes
    // iguales" (p. 340), the title held at the date of accrual; the child
    // care's "su importe se prorrateará entre ellos" by what each paid
    // within the household's limit (p. 342), the age at the date of accrual.
    g.derechoFamiliaNumerosa.reparto = RequisitosDerecho::Reparto::PorMitades;
    g.derechoAlquiler.baseMaxima = g.rentaAlquiler;
    g.derechoAlquiler.baseMaximaIncluida = false;
    g.derechoAlquiler.edadMenorDe = g.edadJovenAlquiler;
    // "Cuando dos contribuyentes tengan derecho a esta deducción, el importe
    // total de la misma ... se prorrateará por partes iguales" and, of a
    // marriage under the community of property, "la deducción corresponderá
    // a los cónyuges por partes iguales, aunque el contrato esté solo a
    // nombre de uno de ellos" (art. 5.Siete; the age at the date of
    // accrual).
    g.derechoAlquiler.reparto = RequisitosDerecho::Reparto::PorMitadesEntreConDerecho;
    g.derechoAlquiler.ganancialesPorMitades = true;
    return g;
}

// Cantabria (Decreto Legislativo 62/2008, de 19 de junio, art. 2), as the
// agency's 2024 manual (Parte 2, pp. 198 to 221) gives its amounts.
DeduccionesCantabria cantabria() {
    DeduccionesCantabria c;
    c.edadJoven = 36;
    c.edadMayor = 64;
    c.discapacidad = 64;
    c.importeAcogimiento = 240;
    c.importeMonoparental = 200;
    c.rentaMonoparental = 31485;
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
    c.rentaEnfermedadIndividual = 22946;
    c.rentaEnfermedadConjunta = 31485;
    c.importeMiembro = 1400;
    // "Cuando uno de los progenitores no tenga derecho" the other keeps his
    // half (art. 2.10 DLeg 62/2008).
    c.derechoNacimiento.unoSoloTomaLaMitad = true;
    c.parteBaseAlquiler = 0.10;
    c.baseMaximaAlquilerIndividual = 3000;
    c.baseMaximaAlquilerConjunta = 6000;
    c.porcentajeAlquiler = 0.10;
    c.importeFamiliar = 100;
    c.maximaAcogimiento = 1200;
    c.porcentajeIdiomas = 0.15;
    // "se prorrateará por mitad a cada progenitor" (art. 2.13 DLeg
    // 62/2008), whoever paid, and "Procederá el prorrateo de la deducción al
    // progenitor con derecho a su aplicación cuando el progenitor restante no
    // tenga tal derecho (por ejemplo, por haber residido en otra Comunidad
    // Autónoma)" (Manual práctico de Renta 2024, Parte 2, p. 219), as the
    // birth's "procederá el prorrateo por mitad al progenitor con derecho"
    // (p. 210).
    c.derechoEducacion.reparto = RequisitosDerecho::Reparto::PorMitades;
    c.derechoEducacion.unoSoloTomaLaMitad = true;
    c.limiteIdiomas = 100;
    c.limiteIdiomasAmpliado = 200;
    c.porcentajeAyudaDomestica = 0.20;
    c.maximaAyudaDomestica = 300;
    c.edadAyudaDomestica = 75;  // art. 2.14 DLeg 62/2008
    c.edadHijosAyudaDomestica = 18;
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
    m.parteBaseDonaciones = 0.10;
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
    m.porcentajeResidenciaRural = {0.20, 0.15, 0.25, 0.20, 0.15, 0.10, 0.15};
    m.importeMonoparental = 200;
    // "la formada por la madre o el padre separados legalmente o sin vínculo
    // matrimonial y las hijas e hijos que, de forma exclusiva, convivan y
    // dependan económicamente de una u otro" (art. 2 bis Ley 8/2013).
    m.monoparental.clase = DefinicionMonoparental::Clase::ConvivenciaExclusiva;
    m.interesesMaximo = 100;
    m.interesesMaximoRentaBaja = 150;
    m.edadJovenIntereses = 40;
    // The rent after a dación en pago, of a large family, a single-parent
    // family or a tenant with a disability of 65 % or more: the base less the
    // descendants' minimum "no supere" 12.500 in an individual return; "no se
    // efectuará el prorrateo si uno de los arrendatarios no puede aplicar la
    // deducción" (Manual práctico de Renta 2024, Parte 2, pp. 237-238, 239,
    // 241 and 242).
    RequisitosDerecho alquiler;
    alquiler.base = RequisitosDerecho::Base::ImponibleMenosDescendientes;
    alquiler.baseMaxima = Moneda(12500);
    m.derechoAlquilerDacion = alquiler;
    m.derechoAlquilerMonoparental = m.derechoAlquilerFamiliaNumerosa = m.derechoAlquilerDiscapacidad = alquiler;
    m.derechoAlquilerFamiliaNumerosa.familiaNumerosa = true;
    m.derechoAlquilerDiscapacidad.discapacidadDesde = m.discapacidadGrupo;
    // The birth, the large family, the nursery, a relative with a
    // disability and the care of an ascendant over 75 follow the proration
    // of the member's minimum (arts. 1, 2, 3 bis, 5 and 6.2 Ley 8/2013):
    // halved between the taxpayers who share the member, whatever their
    // bases or residence; whole when the other spouse is no taxpayer.
    m.derechoNacimiento.entreConvivientes = true;
    m.derechoFamiliaNumerosa = m.derechoGuarderia = m.derechoDiscapacidad = m.derechoNacimiento;
    m.derechoAscendientes = m.derechoNacimiento;
    // The nursery: "Cada progenitor solo podrá aplicar la deducción por los
    // importes por él satisfechos", "el prorrateo se refiere exclusivamente
    // al límite de 500 euros" (Manual práctico de Renta 2024, Parte 2, p.
    // 230).
    m.derechoGuarderia.reparto = RequisitosDerecho::Reparto::MitadDelLimite;
    // Education: "se tendrán en cuenta las normas para la aplicación del
    // mínimo por descendientes" (art. 3 Ley 8/2013; p. 227).
    m.derechoEducacion = m.derechoNacimiento;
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
    m.edadHijoConciliacion = 12;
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
    // No other person lives with the taxpayer but the descendants and the
    // ascendants who give the minimum; a change in the year, 183 days (art.
    // 1.Dieciséis DLeg 1/2010).
    m.monoparental.clase = DefinicionMonoparental::Clase::SinOtrosConvivientes;
    m.monoparental.fecha = RequisitosDerecho::Fecha::PorDias;
    m.monoparental.diasMinimos = 183;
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
    // A parent whose own sum of bases is above the individual limit leaves
    // the whole birth amount to the other (Manual práctico de Renta 2024,
    // Parte 2, p. 415: "el importe íntegro de la deducción podrá aplicarla el
    // otro progenitor").
    m.derechoNacimiento.baseMaxima = m.rentaNacimientoIndividual;
    m.derechoNacimiento.baseMaximaIncluida = false;
    // A tenant who cannot apply the rent deduction leaves it undivided to the
    // other (p. 421: "No se efectuará el prorrateo si uno de los arrendatarios
    // no puede aplicar la deducción"): below 40 years, of a large family or
    // with a disability of 65; general base less the minimums below 24.380
    // (40.000 below 40 years); savings base no higher than 1.800.
    m.derechoAlquiler.base = RequisitosDerecho::Base::GeneralMenosMinimos;
    m.derechoAlquiler.baseMaxima = m.rentaAlquiler;
    m.derechoAlquiler.baseMaximaIncluida = false;
    m.derechoAlquiler.baseMaximaJoven = m.rentaAlquilerJoven;
    m.derechoAlquiler.edadMenorDe = m.edadJovenAlquiler;
    m.derechoAlquiler.discapacidadDesde = m.discapacidad + 1;
    m.derechoAlquiler.familiaNumerosa = true;
    m.derechoAlquiler.ahorroMaximo = m.baseAhorroMaximaAlquiler;
    // "el importe total, sin exceder del límite establecido por contrato ...,
    // se prorrateará por partes iguales", and of a marriage under the
    // community of property "la deducción corresponderá a los cónyuges por
    // partes iguales, aunque el contrato de arrendamiento conste solo a
    // nombre de uno de ellos" (p. 421; the age at the date of accrual).
    m.derechoAlquiler.reparto = RequisitosDerecho::Reparto::PorMitadesEntreConDerecho;
    m.derechoAlquiler.ganancialesPorMitades = true;
    // School books: the sum of bases within the individual limit, of a large
    // family or not (p. 414).
    m.derechoLibros.baseMaxima = m.rentaLibrosIndividual;
    m.derechoLibrosNumerosa.baseMaxima = m.rentaLibrosNumerosaIndividual;
    // "Si uno de los contribuyentes con derecho ... no presente declaración
    // por no estar obligado", the other applies it whole (art. 1.Cuatro).
    m.derechoLibros.sinRentasNoDeclara = m.derechoLibrosNumerosa.sinRentasNoDeclara = true;
    // The care of descendants asks income from work or an activity of the
    // holder of the home and of the spouse ("que ambos obtengan rendimientos
    // del trabajo o de actividades económicas"), and the taxable bases of
    // both spouses within 34.000 (art. 1.Once).
    m.derechoConciliacion.conRendimientosTrabajoOActividad = true;
    m.derechoConciliacion.baseMaximaConyuges = m.rentaConciliacion;
    // The nursery's 1.000 of each child is halved only when both parents
    // have the right, the sum of bases within the birth's individual limit;
    // the one alone takes it whole (art. 1.Tres).
    m.derechoGuarderia = m.derechoNacimiento;
    // The birth "se practicará por mitad en la declaración de cada uno de
    // ellos" (p. 415) and the school books "se prorrateará por partes
    // iguales" (p. 414), the child living with them at the date of accrual;
    // the care of descendants goes to "el empleador titular del hogar
    // familiar" (pp. 417-418).
    m.derechoNacimiento.reparto = m.derechoLibros.reparto = m.derechoLibrosNumerosa.reparto =
        RequisitosDerecho::Reparto::PorMitades;
    m.derechoConciliacion.reparto = RequisitosDerecho::Reparto::DelTitular;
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
    // "si hay contratos relativos a viviendas situadas en los pequeños
    // municipios y otros ... la deducción total aplicada no podrá exceder de
    // 400 euros, tanto en tributación individual como en la conjunta" (Manual
    // práctico de Renta 2024, Parte 2, p. 449).
    r.maximaAlquilerDosClases = 400;
    r.porcentajeBicicletas = 0.15;
    // "50 euros por vehículo y, a su vez, 2 vehículos por unidad familiar"
    // (Manual práctico de Renta 2024, Parte 2, p. 451).
    r.maximaBicicletas = 50;
    r.vehiculosBicicletas = 2;
    r.porcentajePatrimonioHistorico = 0.15;
    r.porcentajeEntidadesCulturales = 0.2;
    r.maximaDonaciones = 500;
    r.importeMesHijo = 100;
    r.baseMaximaVivienda = 9040;
    r.maximaGuarderia = 600;
    r.maximaGuarderiaMitad = 300;
    r.edadGuarderia = 4;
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
    r.discapacidadAdecuacion = 33;  // "la consideración legal de persona con discapacidad" (p. 457)
    // Ley 10/2017, disposición transitoria primera a); the agency's manual:
    // "el 2 por 100 de las cantidades invertidas en el ejercicio por el resto
    // de contribuyentes" (those aged 36 or more).
    r.porcentajeRehabilitacionResto = 0.02;
    r.porcentajeSegundaVivienda = 0.08;
    r.maximaSegundaVivienda = 450.76;
    r.baseMaximaPequenosMunicipios = 9040;
    r.porcentajePequenosMunicipios = 0.05;
    r.parteCuotaDonaciones = 0.3;
    // The nurseries of a child of both are shared only between the parents
    // with the right: general liquidable base (box 500) within the individual
    // limit, savings liquidable base (box 510) no higher than 1.800 (Manual
    // práctico de Renta 2024, Parte 2, pp. 433, 435 and 439).
    r.derechoGuarderia.base = RequisitosDerecho::Base::LiquidableGeneral;
    r.derechoGuarderia.baseMaxima = r.rentaJovenIndividual;
    r.derechoGuarderia.ahorro = RequisitosDerecho::Ahorro::LiquidableSometida;
    r.derechoGuarderia.ahorroMaximo = Moneda(1800);
    // The rent of the young: below 36 years, the same bases (p. 450: "Cuando
    // dos contribuyentes tengan derecho a la aplicación de la deducción, el
    // importe total, sin exceder del límite máximo establecido por contrato
    // ... se prorrateará por partes iguales").
    r.derechoAlquiler = r.derechoGuarderia;
    r.derechoAlquiler.edadMenorDe = r.edadJoven;
    // The nursery of a small municipality: "Que el o los progenitores
    // ejerzan una actividad, por cuenta propia o ajena ... remunerada" (art.
    // 32.3 Ley 10/2017): a parent without one has no right.
    r.derechoGuarderiaPequenos = r.derechoGuarderia;
    r.derechoGuarderiaPequenos.conRendimientosTrabajoOActividad = true;
    // Internet and electricity and gas of the young: the same (pp. 443 and
    // 445: "En el caso de que convivan en la misma vivienda habitual más de
    // un contribuyente con derecho a la deducción, la misma será prorrateada
    // entre todos ellos").
    r.derechoEmancipados = r.derechoAlquiler;
    // The rent's contract is shared "por partes iguales" between two with the
    // right, and of a marriage under the community of property "la deducción
    // corresponderá a los cónyuges por partes iguales, aunque el contrato de
    // arrendamiento conste solo a nombre de uno de ellos" (p. 450; the age
    // at the date of accrual).
    r.derechoAlquiler.reparto = RequisitosDerecho::Reparto::PorMitadesEntreConDerecho;
    r.derechoAlquiler.ganancialesPorMitades = true;
    // The young emancipated, "la misma será prorrateada entre todos ellos"
    // (pp. 443 and 445); the 100 euros a month of a child of 0 to 3 in a
    // small municipality, by the months, "su importe se prorrateará por
    // partes iguales" (p. 437); the nursery of a small municipality, "el
    // límite máximo se prorrateará por partes iguales" (p. 433), the child
    // living with the taxpayer at the date of accrual.
    r.derechoEmancipados.reparto = r.derechoMesesHijos.reparto = RequisitosDerecho::Reparto::PorMitades;
    r.derechoMesesHijos.fecha = RequisitosDerecho::Fecha::PorDias;
    r.derechoGuarderiaPequenos.reparto = RequisitosDerecho::Reparto::MitadDelLimite;
    // The nursery of any municipality: "el importe se prorrateará por partes
    // iguales entre ambos" (art. 32.6 Ley 10/2017), whoever paid it.
    r.derechoGuarderia.reparto = RequisitosDerecho::Reparto::PorMitades;
    r.edadDeporte = 64;
    r.discapacidadDeporte = 32;
    r.porcentajeDeporte = 0.3;
    r.maximaDeporte = 300;
    r.baseMaximaIntereses = 5000;
    r.porcentajeIntereses = 0.15;
    return r;
}

// Aragón (Decreto Legislativo 1/2005, de 26 de septiembre, arts. 110-1 to
// 110-22, as in force for 2024).
DeduccionesAragon aragon() {
    DeduccionesAragon a;
    a.importeAdopcionInternacional = 600;
    a.importeAdopcionInternacionalAltoRiesgo = 720;  // art. 160-2.3
    a.hijoMunicipioPequeno1 = 100;
    a.hijoMunicipioPequeno2 = 150;
    a.porcentajeEconomiaSocial = 0.2;
    a.maximaEconomiaSocial = 4000;
    a.rentaNacimiento = {21000.01, 35000.01};
    a.nacimiento = 500;
    a.nacimientoAltoRiesgo = 600;
    a.nacimientoRentaBaja = 600;
    a.nacimientoRentaBajaAltoRiesgo = 720;
    a.cuidadoPersona = 150;
    a.cuidadoPersonaAltoRiesgo = 300;
    // Care of dependants: the bases less the taxpayer's and the descendants'
    // minimum "no sea superior a" 21.000 in an individual return; "cuando
    // dos o más contribuyentes tengan derecho ... su importe se prorrateará"
    // (Manual práctico de Renta 2024, Parte 2, p. 57).
    a.derechoCuidadoPersonas.base = RequisitosDerecho::Base::ImponibleMenosPropioYDescendientes;
    a.derechoCuidadoPersonas.baseMaxima = Moneda(21000);
    // The births and the nursery are prorated when the child lives "con más
    // de un contribuyente" (arts. 110-2, 110-3, 110-14 and 110-17 DLeg
    // 1/2005), whether both have the right or not.
    a.derechoNacimiento.entreConvivientes = true;
    a.derechoGuarderia = a.derechoNacimiento;
    // Textbooks, support lessons and training: "La deducción corresponderá
    // al ascendiente que haya satisfecho las cantidades ... No obstante, si
    // se trata de matrimonios con el régimen económico del consorcio conyugal
    // aragonés o análogo, las cantidades satisfechas se atribuirán a ambos
    // cónyuges por partes iguales" (arts. 110-11, 110-21 and 110-22 DLeg
    // 1/2005; Manual práctico de Renta 2024, Parte 2, pp. 68, 78 and 80).
    a.derechoLibros.reparto = a.derechoClases.reparto = RequisitosDerecho::Reparto::DelTitular;
    a.derechoLibros.ganancialesPorMitades = a.derechoClases.ganancialesPorMitades = true;
    a.porcentajeDonacionEcologica = 0.2;
    a.cuotaDonacionEcologica = 0.1;
    a.baseMaximaViviendaTerrorismo = 9040;
    a.porcentajeViviendaTerrorismo = 0.03;
    a.porcentajeAcciones = 0.2;
    a.maximaAcciones = 10000;
    a.porcentajeAccionesNuevas = 0.2;
    a.maximaAccionesNuevas = 4000;
    a.baseMaximaViviendaRural = 9040;
    a.porcentajeViviendaRural = 0.05;
    a.porcentajeViviendaRuralAltoRiesgo = 0.075;
    a.rentaAlquiler = {15000.01, 25000.01};
    a.baseMaximaAlquiler = 4800;
    a.porcentajeAlquiler = 0.1;
    a.porcentajeAlquilerSocial = 0.3;
    a.librosConjunta[0] = {12000, 100};
    a.librosConjunta[1] = {20000, 50};
    a.librosConjunta[2] = {25000, 37.5};
    a.librosIndividual[0] = {6500, 50};
    a.librosIndividual[1] = {10000, 37.5};
    a.librosIndividual[2] = {12500, 25};
    a.librosNumerosaConjunta = 150;
    a.librosNumerosaRentaConjunta = 40000;
    a.librosNumerosaIndividual = 75;
    a.librosNumerosaRentaIndividual = 30000;
    a.incrementoAltoRiesgo = 0.2;
    a.rentaMunicipiosPequenos = {23000.01, 35000.01};
    a.importeMayorCuidado = 75;
    a.ahorroMaximo = 4000;
    // Nursery (art. 110-17) and residence (art. 160-2.8): bases "inferior a"
    // 35000 / 50000 (Manual práctico de Renta 2024, Parte 2, pp. 72 and 80).
    a.rentaResidenciaAltoRiesgo = {35000, 50000};
    a.residenciaAltoRiesgo = 600;
    a.residenciaAltoRiesgoConjunta = 1200;
    a.porcentajeUcrania = 0.2;
    a.porcentajeClases = 0.25;
    a.clasesIndividualTramo1 = 6500;
    a.clasesIndividualTramo2 = 10000;
    a.clasesIndividualMaxima = 12500;
    a.clasesIndividual1 = 100;
    a.clasesIndividual2 = 80;
    a.clasesIndividual3 = 50;
    a.clasesConjuntaTramo1 = 12000;
    a.clasesConjuntaTramo2 = 20000;
    a.clasesConjuntaMaxima = 25000;
    a.clasesConjunta1 = 200;
    a.clasesConjunta2 = 100;
    a.clasesConjunta3 = 80;
    a.clasesNumerosa = 300;
    a.clasesNumerosaIndividualMaxima = 30000;
    a.clasesNumerosaConjuntaMaxima = 40000;
    return a;
}

// Principado de Asturias (Decreto Legislativo 2/2014, de 22 de octubre,
// arts. 5 to 14 quinquies, as in force for 2024).
DeduccionesAsturias asturias() {
    DeduccionesAsturias a;
    a.acogimientoMayor = 500;
    a.maximaViviendaProtegida = 5000;
    a.adopcionInternacional = 1500;
    a.partoMultiple = 1000;
    a.diasAcogimientoMenor = 90;
    a.diasAcogimientoMenorPleno = 182;
    a.acogimientoMenor = 500;
    a.acogimientoMenorReducido = 250;
    a.hijoRural = 300;
    a.inicioActividad = 1000;
    a.maximaTransporte = 100;
    a.edadJoven = 36;
    a.porcentajeDespoblado = 0.05;
    a.porcentajeDespobladoJoven = 0.1;
    a.maximaVehiculo = 50000;
    a.gastosVitales1 = 2000;
    a.gastosVitales2 = 1500;
    a.gastosVitales3 = 1000;
    a.edadGastos1 = 26;
    a.edadGastos2 = 31;
    a.edadGastos3 = 36;
    a.arrendamientoViviendas = 500;
    a.arrendamientoViviendasConjunto = 1000;
    a.renta = {35000.01, 45000.01};
    a.rentaAcogimientoMayor = {26000.01, 37000.01};  // art. 3
    a.baseMaximaAlquiler = 5000;
    a.baseMaximaAlquilerCompartido = 2500;
    // Rent (art. 7): 10 % up to 500, or 30 % up to 1500 for the young "de
    // hasta 35 años", large and single-parent families: the same base of 5000.
    a.porcentajeAlquiler = 0.1;
    a.porcentajeAlquilerIncrementado = 0.3;
    a.edadAlquilerIncrementado = 35;
    a.porcentajeAlquilerRural = 0.3;
    a.renta651 = {26000.01, 37000.01};
    a.renta651Ampliada = {35000.01, 45000.01};
    a.maximaEmancipacion = 1000;
    // "menos de 36 años", or 36 turned in the year when the emancipation and
    // its expenses came before (Manual práctico de Renta 2024, Parte 2,
    // p. 113).
    a.edadEmancipacion = 36;
    a.discapacidadVivienda = 64;
    a.baseMaximaViviendaDiscapacidad = 15000;
    a.porcentajeViviendaDiscapacidad = 0.03;
    a.familiaNumerosaGeneral = 1000;
    a.familiaNumerosaEspecial = 2000;
    a.minimoFamiliaNumerosaCompartida = 600;
    a.monoparental = 500;
    a.rentaMonoparental = 45000.01;
    // No other person lives with the taxpayer but the descendants and the
    // ascendants who give the minimum; "no resultará aplicable a los
    // supuestos de custodia compartida"; a change in the year, 183 days, only
    // those after a separation, divorce or widowhood (art. 12 DLeg 2/2014).
    // The other deductions read the definition alone ("en los términos
    // previstos en el artículo 12", art. 7).
    a.monoparentalOtras.clase = DefinicionMonoparental::Clase::SinOtrosConvivientes;
    a.familiaMonoparental = a.monoparentalOtras;
    a.familiaMonoparental.sinCustodiaCompartida = true;
    a.familiaMonoparental.fecha = RequisitosDerecho::Fecha::PorDias;
    a.familiaMonoparental.diasMinimos = 183;
    a.porcentajeForestal = 0.3;
    a.maximaForestal = 1000;
    a.baseMaximaDespoblado = 10000;
    a.baseMaximaDespobladoCompartido = 5000;
    a.porcentajeVehiculo = 0.15;
    a.maximaViviendaProtegidaIndividual = 2500;
    a.rentaGastosVitales = 28000.01;
    // "Cuando exista más de un contribuyente con derecho ... se prorrateará
    // por partes iguales ..., aplicándose el beneficio fiscal únicamente en la
    // declaración de aquellos que cumplan las condiciones", the number of
    // those with the right counted "sin tener en consideración si sus bases
    // imponibles son o no inferiores" (arts. 3, 9, 11, 13, 14 bis, 14 ter,
    // 14 quater and 14 duodecies DLeg 2/2014): only a spouse who is no
    // taxpayer leaves the other the whole.
    a.derechoFamiliar.entreConvivientes = true;
    a.derechoFamiliar.soloResidentes = true;
    a.derechoFamiliar.reparto = RequisitosDerecho::Reparto::PorMitades;
    // The rent of one dwelling: "Cuando dos o más contribuyentes tengan
    // derecho a la aplicación de esta deducción respecto de los mismos bienes
    // ..., el importe máximo de la deducción se prorrateará entre ellos por
    // partes iguales" (art. 7 DLeg 2/2014), those whose bases, general and
    // savings, "no supere" 35.000 in an individual return.
    a.derechoAlquiler.base = RequisitosDerecho::Base::Imponible;
    a.derechoAlquiler.baseMaxima = Moneda(35000);
    // Its limit is shared, and "cualquiera que sea su régimen económico
    // matrimonial, solo serán deducibles las cantidades que satisfaga el
    // cónyuge firmante del contrato" (p. 87): no halves of the community of
    // property.
    a.derechoAlquiler.reparto = RequisitosDerecho::Reparto::MitadDelLimite;
    return a;
}

// Canarias (Decreto Legislativo 1/2009, de 21 de abril, arts. 4 to 16
// quinquies, as in force for 2024).
DeduccionesAutonomicasCanarias canarias() {
    DeduccionesAutonomicasCanarias a;
    a.acogimiento = 330;
    a.diasAnio = 366;
    a.porcentajeDonativoRecurrente = 0.175;
    a.porcentajeDonativoPrimero = 0.15;
    a.donacionDescendiente1 = 240;
    a.donacionDescendiente2 = 480;
    a.donacionDescendiente3 = 720;
    a.nacimiento1 = 265;
    a.nacimiento3 = 530;
    a.nacimiento4 = 796;
    a.nacimiento5 = 928;
    a.desempleo = 120;
    a.viviendaPuestaEnAlquiler = 1000;
    // Income of no more than 45500 in an individual return, of a household
    // that "no excede de" 60500 in the joint one: both limits pass (the
    // agency's 2024 manual, nursery custody, art. 12).
    a.renta = {45500.01, 60500.01};
    a.baseMaximaDonacionesRegion = 50000;
    a.baseMaximaDonacionesOtras = 3000;
    a.porcentajeDonacionesRegion = 0.15;
    a.cuotaDonacionesRegion = 0.05;
    a.porcentajeDonacionEcologica = 0.1;
    a.porcentajeDonacionPatrimonio = 0.2;
    a.porcentajeGastosPatrimonio = 0.1;
    a.cuotaDonaciones = 0.1;
    a.maximaDonacionEcologica = 150;
    a.estudiosFuera = 1800;
    a.estudiosFueraRentaBaja = 1920;
    a.rentaEstudios = 36300;
    a.estudiosEnCanarias = 900;
    a.cuotaEstudios = 0.4;
    a.trasladoIsla = 300;
    a.discapacidad = 400;
    a.mayor65 = 160;
    // No other person lives with the taxpayer but the descendants and the
    // ascendants who give the minimum; a change in the year, 183 days (art.
    // 11 ter DLeg 1/2009). A child who lives with the other parent too
    // leaves it.
    a.monoparental.clase = DefinicionMonoparental::Clase::SinOtrosConvivientes;
    a.monoparental.sinCustodiaCompartida = true;
    a.monoparental.fecha = RequisitosDerecho::Fecha::PorDias;
    a.monoparental.diasMinimos = 183;
    // Large family: more with a spouse or child of a disability "igual o
    // superior al 65 por 100" (the agency's 2024 manual, Canarias).
    a.familiaNumerosaGeneral = 597;
    a.familiaNumerosaGeneralDiscapacidad = 1326;
    a.familiaNumerosaEspecial = 796;
    a.familiaNumerosaEspecialDiscapacidad = 1459;
    a.discapacidadFamiliaNumerosa = 65;
    a.guarderia = 133;
    a.guarderiaSegundo = 66;
    a.baseMaximaAlquiler = 3083.33;
    a.baseMaximaAlquilerEdad = 3166.67;
    a.edadAlquiler = 40;
    a.edadAlquilerMayor = 74;
    a.porcentajeAlquiler = 0.24;
    a.baseMinimaAlquiler = 0.1;
    a.rentaObras = 45500;
    a.rentaObrasBaja = 25500;
    a.porcentajeObras = 0.05;
    a.porcentajeObrasReducido = 0.035;
    a.incrementoObrasJoven = 0.005;
    a.edadObrasJoven = 40;
    a.baseMaximaObras = 6000;
    a.porcentajeInversionVivienda = 0.14;
    a.porcentajeInversionViviendaMayor = 0.18;
    a.edadInversionVivienda = 65;
    a.baseMaximaInversionVivienda = 15000;
    a.desempleoRentaMinima = 11200;
    a.desempleoRentaMaxima = 22000;
    a.desempleoOtrasRentas = 1600;
    a.baseMaximaReforma = 7000;
    a.porcentajeReforma = 0.12;
    a.cuotaReforma = 0.1;
    a.porcentajeEmpleoDomestico = 0.2;
    a.maximaEmpleoDomestico = 500;
    // "Las cuotas satisfechas se atribuirán íntegramente al contribuyente
    // que figure como empleador salvo que se trate de matrimonios en régimen
    // de gananciales en cuyo caso se atribuirán a los cónyuges por partes
    // iguales" (Manual práctico de Renta 2024, Parte 2, p. 196).
    a.derechoEmpleoDomestico.reparto = RequisitosDerecho::Reparto::DelTitular;
    a.derechoEmpleoDomestico.ganancialesPorMitades = true;
    // Art. 16 quinquies: "una edad igual o superior a 75 años", or "superior
    // a 65 años" with a physical, organic or sensory disability of 65 % or a
    // cognitive or psychosocial one of 33 %. "Superior a 65 años" is read
    // as the state minimum's increase reads it (art. 57 LIRPF): 65 or more.
    a.edadEmpleoDomestico = 75;
    a.edadEmpleoDomesticoDiscapacidad = 65;
    a.discapacidadEmpleoDomestico = 65;
    a.discapacidadPsiquicaEmpleoDomestico = 33;
    a.cuotaLimiteComun = 0.15;
    a.porcentajeEnfermedad = 0.12;
    a.maximaEnfermedadConjunta = 700;
    a.maximaEnfermedad = 500;
    a.incrementoEnfermedad = 100;
    a.edadEnfermedad = 64;
    a.maximaEnfermedadSinRenta = 150;
    a.porcentajeDacionPago = 0.25;
    a.maximaDacionPago = 1200;
    a.porcentajeSegurosCredito = 0.75;
    a.maximaSegurosCredito = 150;
    a.maximaAdecuacion = 150;
    a.porcentajeAdecuacion = 0.1;
    a.limiteDonativos = 0.1;
    a.tramoDonativos = 150;
    a.porcentajeTramoDonativos = 0.2;
    // Birth or adoption: general and savings bases of no more than 45.500 in
    // an individual return; prorated only "cuando ambos progenitores o
    // adoptantes tengan derecho a la deducción" (Manual práctico de Renta
    // 2024, Parte 2, pp. 173-174).
    a.derechoNacimiento.baseMaxima = Moneda(45500);
    // Higher studies and studies below them: general and savings bases of
    // no more than 45.500 in an individual return; prorated "cuando dos o más
    // contribuyentes tengan derecho" (Manual práctico de Renta 2024, Parte 2,
    // pp. 167-168 and 170).
    a.derechoEstudios.baseMaxima = Moneda(45500);
    // The studies below them go to those "a cuyo nombre se expida la factura
    // ... No obstante, si se trata de matrimonios en régimen de gananciales
    // las cantidades satisfechas se atribuirán a ambos cónyuges por partes
    // iguales" (p. 170).
    a.derechoEstudiosSuperiores = a.derechoEstudios;
    a.derechoEstudios.reparto = RequisitosDerecho::Reparto::DelTitular;
    a.derechoEstudios.ganancialesPorMitades = true;
    // The higher studies of a descendant, "Cuando dos o más contribuyentes
    // tengan derecho a esta deducción ... la deducción se prorrateará entre
    // ellos" (art. 7): by halves, whoever's row counts him.
    a.derechoEstudiosSuperiores.reparto = RequisitosDerecho::Reparto::PorMitades;
    // The fostering of a minor, "la deducción se prorrateará entre ellos por
    // partes iguales" (art. 11 bis), whoever's row tells it.
    a.derechoAcogimiento.reparto = RequisitosDerecho::Reparto::PorMitades;
    // Nursery custody: the same bases and limit; prorated "cuando dos o más
    // contribuyentes tengan derecho" (Manual práctico de Renta 2024, Parte 2,
    // p. 177).
    a.derechoGuarderia.baseMaxima = Moneda(45500);
    // Relatives with a disability: the same bases; prorated "cuando varios
    // contribuyentes tengan derecho a la aplicación de la deducción" (art. 16
    // quater DLeg 1/2009).
    a.derechoFamiliaresDiscapacidad.baseMaxima = Moneda(45500);
    return a;
}

// Madrid (Decreto Legislativo 1/2010, de 21 de octubre, arts. 4 a 19 bis), with
// its amounts raised by 3.1 % since 2023: 700 became 721,70, 900 927,90, 1.500
// 1.546,50, 10.000 10.310, and the birth limits 30.000 and 36.200 became 30.930
// and 37.322,20.
DeduccionesMadrid madrid() {
    DeduccionesMadrid m;
    m.importeHijo = 721.70;
    m.importeHijoAnterior = 600;
    m.importeHijoAnteriorSoltero = 300;
    m.acogimientoMayores = 1546.50;  // unpaid fostering of a person over 65 or disabled
    m.acogimientoMenor1 = 618.60;
    m.acogimientoMenor2 = 1391.85;
    m.acogimientoMenorMas = 927.90;
    // Education (art. 11): 15 % of schooling and of languages, 5 % of school
    // uniforms; for each child at most 412,40, or 927,90 when it has
    // schooling expenses too, 1.031 when of the first cycle of infant
    // education.
    m.porcentajeEscolaridad = 0.15;
    m.porcentajeIdiomas = 0.15;
    m.porcentajeVestuario = 0.05;
    // A child adopted abroad who lives with both adoptive parents raises the
    // 721,70 by 50 % (art. 5; Manual práctico de Renta 2024, Parte 2, p. 367).
    m.incrementoAdopcionAmbos = 0.5;
    m.maximaIdiomasVestuario = 412.40;
    m.maximaEscolaridad = 927.90;
    m.maximaPrimerCiclo = 1031;
    m.edadAlquiler = 40;
    m.edadAutoempleo = 35;
    m.importeAutoempleo = 1031;
    m.edadInteresesJovenes = 31;
    // "la deducción resultará aplicable por los intereses satisfechos hasta el
    // mes anterior a aquel en el que el contribuyente cumpla los 30 años de
    // edad" (art. 12 DLeg 1/2010).
    m.edadFinInteresesJovenes = 30;
    m.derechoInteresesJovenes.fecha = RequisitosDerecho::Fecha::PorMeses;
    m.importeViviendaVacia = 1000;
    m.porcentajeViviendaVaciaMarca = 100;
    // Births: the taxable bases not above 30.930 (individual) or 37.322,20 (joint).
    m.rentaNacimientoIndividual = 30930;
    m.rentaNacimientoConjunta = 37322.20;
    // Births and rent of the young (arts. 4 and 8): the bases of the whole
    // family unit not above 61.860 (Ley 5/2024 de Madrid).
    m.rentaUnidadFamiliar = 61860;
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
    // The employer and the other parent of the child under three work for
    // at least 183 days of the year (art. 11 bis).
    m.derechoCuidado.ambosProgenitoresConActividad = true;
    m.derechoCuidado.hijosMenoresDe = 3;
    // "La deducción resultará aplicable por las cotizaciones correspondientes
    // a los meses del periodo impositivo en los que concurra alguna de las
    // siguientes circunstancias" (Manual práctico de Renta 2024, Parte 2, p.
    // 383); the employer's, who deducts what he paid.
    m.derechoCuidado.fecha = RequisitosDerecho::Fecha::PorMeses;
    m.derechoCuidado.reparto = RequisitosDerecho::Reparto::DelTitular;
    // Education: "solo tendrán derecho a practicar la deducción los padres o
    // ascendientes que convivan con sus hijos", "el importe de la deducción
    // se prorrateará por partes iguales" when the child lives with both
    // (art. 11.2 DLeg 1/2010), whoever paid, those of the child's minimum
    // only (ParteDeAmbos with the child).
    m.derechoEducacion.entreConvivientes = true;
    m.derechoEducacion.soloResidentes = true;
    m.derechoEducacion.reparto = RequisitosDerecho::Reparto::PorMitades;
    m.discapacidadCuidado = 33;
    m.edadCuidado = 65;
    m.porcentajeCotizadas = 0.2;
    m.maximaCotizadas = 10310;  // shares of the alternative market: 20 % up to 10.310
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
    // Single-parent families "están formadas por uno o más hijos o hijas ...
    // que conviven y dependen económicamente de una sola persona" (art. 4
    // Decreto 151/2009; Manual práctico de Renta 2024, Parte 2, p. 295): not
    // where a child lives with the other parent too.
    c.monoparental.clase = DefinicionMonoparental::Clase::DeUnSoloProgenitor;
    c.monoparental.sinCustodiaCompartida = true;
    c.edadJoven = 33;
    c.porcentajeLengua = 0.15;
    c.porcentajeInvestigacion = 0.3;
    c.porcentajeMedioAmbiente = 0.15;
    c.limiteCuotaLengua = 0.1;
    c.limiteCuotaInvestigacion = 0.1;
    c.limiteCuotaMedioAmbiente = 0.05;
    c.porcentajeUmbralAlquiler = 0.1;
    c.rentaAlquilerIndividual = 20000.01;
    c.rentaAlquilerConjunta = 30000.01;
    c.baseAlquilerIndividual = 3000;
    c.baseAlquilerConjunta = 6000;
    c.baseAlquilerAmpliada = 6000;
    c.porcentajeAlquiler = 0.1;
    c.discapacidadAlquiler = 65;
    c.edadViudoAlquiler = 65;
    // The rent of one dwelling is divided by the number of declarants with
    // the right: 32 or younger, with a disability of 65, of a large family,
    // their bases less the minimum not above 20.000 (Manual práctico de
    // Renta 2024, Parte 2, pp. 296 and 297).
    c.derechoAlquiler.edadMenorDe = c.edadJoven;
    c.derechoAlquiler.discapacidadDesde = c.discapacidadAlquiler;
    c.derechoAlquiler.familiaNumerosa = true;
    c.derechoAlquiler.base = RequisitosDerecho::Base::ImponibleMenosMinimos;
    c.derechoAlquiler.baseMaxima = c.rentaAlquilerIndividual;
    c.derechoAlquiler.baseMaximaIncluida = false;
    // ... and whose rent exceeds "del 10 por 100 de los rendimientos netos
    // del contribuyente" (art. 1.1 Ley 31/2002).
    c.derechoAlquiler.alquilerSobreRendimientos = c.porcentajeUmbralAlquiler;
    c.ejercicioViudedadDesde = 2022;
    c.ejercicioViudedadHasta = 2024;
    c.exentoPatrimonio = 500000;
    c.discapacidadGrave = 64;
    c.discapacidad = 32;
    c.baseSituacionJoven = 30000;
    c.viudedadConHijos = 300;
    c.viudedadSinHijos = 150;
    c.baseMaximaRehabilitacion = 9040;
    c.porcentajeRehabilitacion = 0.015;
    c.porcentajeAngel = 0.4;
    c.maximaAngel = 12000;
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
    x.edadCuidado = 15;  // "hasta 14 años inclusive" (p. 311)
    // Both parents of the children up to 14 work, paid, with a base "no
    // superior a" 28.000, no limit for a large family of a small
    // municipality; the unit's limit is prorated between those with the
    // right (art. 6).
    RequisitosDerecho& cuidado = x.derechoCuidado.numerosaPequeno;
    cuidado.ambosProgenitoresConActividad = true;
    cuidado.hijosMenoresDe = 15;
    // The unit's limit "prorrateándose su importe en función de las
    // cantidades satisfechas por cada uno de los progenitores", what was paid
    // being "al progenitor que figure como titular de la factura, salvo en el
    // caso de matrimonio en régimen de gananciales en el que el importe
    // satisfecho se distribuirá entre los cónyuges por partes iguales" (pp.
    // 313-314).
    cuidado.reparto = RequisitosDerecho::Reparto::PorLoPagado;
    cuidado.ganancialesPorMitades = true;
    x.derechoCuidado.general = x.derechoCuidado.pequeno = cuidado;
    x.derechoCuidado.general.baseMaxima = x.derechoCuidado.pequeno.baseMaxima = x.rentaIndividualRural;
    x.derechoCuidado.general.baseMaximaIncluida = x.derechoCuidado.pequeno.baseMaximaIncluida = false;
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
    // The rent's limit is prorated only between the tenants who have the
    // right: younger than 36, of a large family or with a disability of 65,
    // with a base "no superior a" 28.000, no limit for a large family of a
    // small municipality (art. 9).
    RequisitosDerecho& alquiler = x.derechoAlquiler.numerosaPequeno;
    alquiler.edadMenorDe = x.edadJovenAlquiler;
    alquiler.discapacidadDesde = x.discapacidadAlquiler;
    alquiler.familiaNumerosa = true;
    x.derechoAlquiler.general = x.derechoAlquiler.pequeno = alquiler;
    x.derechoAlquiler.general.baseMaxima = x.derechoAlquiler.pequeno.baseMaxima = x.rentaIndividualRural;
    x.derechoAlquiler.general.baseMaximaIncluida = x.derechoAlquiler.pequeno.baseMaximaIncluida = false;
    // A relative with a disability is prorated between those with the right
    // to it, each within the bases of his own municipality (art. 5).
    x.derechoFamiliar.general.baseMaxima = x.rentaIndividual;
    x.derechoFamiliar.general.baseMaximaIncluida = false;
    x.derechoFamiliar.pequeno.baseMaxima = x.rentaIndividualRural;
    x.derechoFamiliar.pequeno.baseMaximaIncluida = false;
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
    // Both parents of the children under four work, for themselves or for
    // others (art. 5.1).
    l.derechoCuidado.ambosProgenitoresConActividad = true;
    l.derechoCuidado.hijosMenoresDe = 4;
    // Each deducts what he paid within his own limit, "Si el régimen
    // económico del matrimonio es la sociedad de gananciales, las cantidades
    // satisfechas por el cuidado de los hijos corresponden a los cónyuges por
    // partes iguales" (Manual práctico de Renta 2024, Parte 2, p. 270); the
    // domestic employee's contributions "se atribuirán íntegramente al
    // contribuyente que figure como empleador salvo que se trate de
    // matrimonios en régimen de gananciales" (p. 273).
    l.derechoCuidado.reparto = l.derechoEmpleados.reparto = RequisitosDerecho::Reparto::DelTitular;
    l.derechoCuidado.ganancialesPorMitades = l.derechoEmpleados.ganancialesPorMitades = true;
    // "Si solo uno de los cónyuges tuviera derecho a la deducción, la
    // deducción aplicable por aquel será la mitad de su importe total"
    // (arts. 3 and 4): no income limit.
    l.derechoFamilia.unoSoloTomaLaMitad = true;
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
    l.matriculacionMinoraMovilidad = 20240515;
    return l;
}

// Comunitat Valenciana (Ley 13/1997, de 23 de diciembre, art. 4, as in force for
// 2024).
DeduccionesValencia valencia() {
    DeduccionesValencia v;
    v.partoMultiple = 246;
    v.edadJoven = 35;
    v.discapacidadVivienda = 65;
    v.discapacidadPsiquicaVivienda = 33;
    v.conciliacionMes = 38.3333;
    v.porcentajeAlquiler = 0.2;
    v.porcentajeAlquilerUno = 0.25;
    v.porcentajeAlquilerDos = 0.3;
    v.limiteAlquiler = 800;
    v.limiteAlquilerUno = 950;
    v.limiteAlquilerDos = 1100;
    v.limiteGuarderia = 297;
    v.edadGuarderia = 4;
    v.menorGuarderia = 3;
    v.porcentajeGuarderia = 0.15;
    v.materialEscolar = 110;
    v.despoblamiento = 330;
    v.despoblamientoDescendientes = {132, 198, 264};  // art. 4.Uno.aa
    v.diasEjercicio = 366;
    v.ejercicio = 2024;
    v.ejercicioPrestamo = 2023;
    v.hastaF1 = {30000.01, 47000.01};
    v.desdeF1 = {27000.01, 44000.01};
    v.hastaF2 = {32000.01, 48000.01};
    v.desdeF2 = {29000.01, 45000.01};
    v.tramo = 3000;
    v.ayudasVivienda = 112;
    v.porcentajeVivienda = 0.05;
    v.rentaVivienda = {30000, 47000};
    v.edadViviendaJoven = 36;
    v.escalaTramo = 150;
    v.escalaCuota = 30;
    v.escalaPorcentaje = 0.2;
    v.escalaPorcentajeResto = 0.25;
    v.maximaArrendamiento = 3300;
    v.porcentajeArrendamiento = 0.05;
    v.limiteDonativos = 0.3;
    v.porcentajeDonativos = 0.25;
    v.cuidadorA1 = 660;
    v.cuidadorAVarios = 1100;
    v.cuidadorB1 = 330;
    v.cuidadorBVarios = 550;
    v.edadCuidador = 5;
    v.porcentajeCuidador = 0.5;
    v.vehiculo2701 = 1540;
    v.vehiculo2918 = 550;
    v.vehiculo2919 = 770;
    v.vehiculo2920 = 495;
    v.vehiculo2921 = 660;
    v.porcentajeVehiculo = 0.1;
    v.fertilidad = 100;
    v.edadFertilidadDesde = 40;
    v.edadFertilidadHasta = 45;
    v.diasInteres = 360;
    v.porcentajeInteres = 0.5;
    v.maximaInteres = 100;
    v.maximaSalud = 100;
    v.maximaSaludMonoparental = 150;
    v.maximaSaludPorcentual = 150;
    v.maximaSaludOtros = 100;
    v.porcentajeSalud = 0.3;
    v.porcentajeDeporte = 0.3;
    v.porcentajeDeporteMayor = 0.5;
    v.porcentajeDeporteMuyMayor = 1;
    v.edadDeporteMayor = 64;
    v.edadDeporteMuyMayor = 74;
    v.discapacidadDeporte = 32;
    v.discapacidadDeporteGrave = 64;
    v.maximaDeporte = 150;
    v.nacimiento = 300;
    v.adopcion = 303;
    v.adopcionPrimera = 246;
    v.discapacidadContribuyente = 197;
    v.familiaGeneral = 330;
    v.familiaEspecial = 660;
    v.mitadFamiliaGeneral = 165;
    v.mitadFamiliaGeneralAnterior = 150;
    v.hastaEspecial = {35000.01, 58000.01};
    v.desdeEspecial = {31000.01, 54000.01};
    v.tramoEspecial = 4000;
    v.hastaFI = {30000.01, 47000.01};
    v.desdeFI = {27000.01, 44000.01};
    v.porcentajeAlquilerActividad = 0.1;
    v.maximaMejora = 4500;
    v.hastaMejora = {25000, 40000};
    v.desdeMejora = {23000, 37000};
    v.tramoMejora = {2000, 3000};
    v.porcentajeMejora = 0.25;
    v.maximaObras = 5500;
    v.porcentajeObras = 0.2;
    v.porcentajeObrasDiscapacidad = 0.5;
    v.discapacidadObras = 33;
    v.exentoPatrimonio = 500000;
    v.exentoPatrimonioDiscapacidad = 1000000;
    v.discapacidadPatrimonio = 64;
    v.discapacidadMarca = 32;
    v.maximaRenovables = 8800;
    v.porcentajeRenovables = 0.2;
    v.porcentajeRenovablesHabitual = 0.4;
    v.maximaRenovables2023 = 3520;
    v.rentaAbonoCultural = 50000;
    v.maximaAbonoCultural = 165;
    v.porcentajeAbonoCultural = 0.21;
    v.rentaReducida = 30000.01;
    v.rentaReducidaSinHijos = 50000;
    v.porcentajeRentaReducida = 0.1;
    v.hastaDANA = {45000.01, 60000.01};
    v.desdeDANA = {40000.01, 55000.01};
    v.tramoDANA = 5000;
    v.maximaDANA = 2000;
    // The birth, the nursery and the rent ask a liquidable base "no superior
    // a 30.000 euros en declaración individual"; a spouse above it is not
    // counted in the proration ("no se toman en consideración a efectos del
    // prorrateo ... las que tengan una base liquidable superior a la
    // exigida"): Manual práctico de Renta 2024, Parte 2, pp. 473, 474, 480,
    // 481, 500 and 501.
    RequisitosDerecho hasta30000;
    hasta30000.base = RequisitosDerecho::Base::Liquidable;
    hasta30000.baseMaxima = v.hastaFI.individual;
    hasta30000.baseMaximaIncluida = false;
    v.derechoNacimiento = v.derechoGuarderia = v.derechoAlquiler = hasta30000;
    // The nursery of children under three asks "que los padres ... que
    // convivan con el menor desarrollen actividades por cuenta propia o
    // ajena" (art. 4.Uno.e).
    v.derechoGuarderia.ambosProgenitoresConActividad = true;
    v.derechoGuarderia.hijosMenoresDe = 3;
    // "Si a lo largo del año el hijo o acogido deja de ser menor de tres años
    // el límite de esta deducción se prorrateará por el número de días del
    // período impositivo en que este haya sido menor de tres años", and so
    // for a child born in the year (p. 482).
    v.derechoGuarderia.fecha = RequisitosDerecho::Fecha::PorDias;
    // The rent: "el límite se prorrateará entre ellos por partes iguales",
    // "en particular, en el supuesto de cónyuges sujetos al régimen económico
    // matrimonial de gananciales ... con independencia de quien figure en el
    // contrato de arrendamiento" (p. 502); "El importe máximo de deducción se
    // prorrateará por el número de días ... en que se cumplan las
    // circunstancias personales requeridas" (p. 500).
    v.derechoAlquiler.reparto = RequisitosDerecho::Reparto::MitadDelLimite;
    v.derechoAlquiler.ganancialesPorMitades = true;
    v.derechoAlquiler.fecha = RequisitosDerecho::Fecha::PorDias;
    // The carer employed at home: the employer deducts, "el prorrateo del
    // límite solo procederá si dos contribuyentes han contratado" (p. 490),
    // on the contributions of "los meses en cuyo último día se cumplan los
    // siguientes requisitos" (p. 489).
    v.derechoCuidador.reparto = RequisitosDerecho::Reparto::DelTitular;
    v.derechoCuidador.fecha = RequisitosDerecho::Fecha::PorDias;
    // So do the multiple birth (p. 476) and the child with a disability (p.
    // 478), shared "por partes iguales" only when both parents have the right.
    v.derechoPartoMultiple = v.derechoHijoDiscapacidad = hasta30000;
    v.derechoAscendientes = hasta30000;  // p. 488
    // Each "su importe se prorrateará entre ellos por partes iguales" (pp.
    // 475, 476, 478 and 488), the circumstances at the date of accrual.
    v.derechoNacimiento.reparto = v.derechoPartoMultiple.reparto = v.derechoHijoDiscapacidad.reparto =
        v.derechoAscendientes.reparto = RequisitosDerecho::Reparto::PorMitades;
    // So does the school material (pp. 521 and 522); the health expenses ask
    // "no superior a 32.000" (pp. 543 and 544) and the repairs after the DANA
    // not above 45.000 (pp. 550 and 551).
    v.derechoMaterialEscolar = hasta30000;
    v.derechoSalud = hasta30000;
    v.derechoSalud.baseMaxima = v.hastaF2.individual;
    v.derechoDANA = hasta30000;
    v.derechoDANA.baseMaxima = v.hastaDANA.individual;
    // The work and family life deduction asks the mother's own activity too
    // (p. 482).
    v.derechoConciliacion = hasta30000;
    v.derechoConciliacion.conRendimientosTrabajoOActividad = true;
    v.derechoAlquilerActividad = hasta30000;  // pp. 503 and 504
    v.derechoVehiculo = hasta30000;           // p. 532
    return v;
}

// Illes Balears (Decreto Legislativo 1/2014, de 6 de junio, arts. 3 a 6 ter).
DeduccionesIllesBalears illesBalears() {
    DeduccionesIllesBalears b;
    b.importeDiscapacidad = 88;
    b.importeDiscapacidadPsiquica = 165;
    b.maximaIdiomasHijo = 110;
    b.maximaIdiomasHijoMitad = 55;
    b.edadJoven = 36;
    b.edadMayor = 65;
    b.discapacidad = 33;
    b.nacimiento1 = 800;
    b.nacimiento2 = 1000;
    b.nacimiento3 = 1200;
    b.nacimientoMas = 1400;
    b.importeAutoempleo = 1000;
    b.rentaA = {33000.01, 52800.01};
    b.rentaB = {52800, 84480};
    b.porcentajeIdiomas = 0.15;
    b.baseMaximaMejoraVivienda = 10000;
    b.porcentajeMejoraVivienda = 0.5;
    b.porcentajeMecenazgo = 0.15;
    b.maximaMecenazgo = 660;
    b.porcentajeDeportivas = 0.15;
    b.maximaDeportivas = 660;
    b.porcentajeInvestigacion = 0.25;
    b.cuotaInvestigacion = 0.15;
    b.porcentajeLenguaCatalana = 0.15;
    b.cuotaLenguaCatalana = 0.1;
    b.porcentajeAccionesNuevas = 0.3;
    b.maximaAccionesNuevas = 6000;
    b.edadAlquilerJoven = 30;
    b.rentaAlquilerNumerosa = {39600.01, 63360.01};
    // Art. 3 bis as Ley 11/2023 worded it, in force since 26-11-2023 and so
    // for the whole of 2024 (the agency's 2024 manual has no other amount).
    b.porcentajeAlquiler = 0.15;
    b.porcentajeAlquilerJoven = 0.2;
    b.maximaAlquiler = 530;
    b.maximaAlquilerJoven = 650;
    b.rentaAbono = {52800.01, 84480.01};
    b.rentaAbonoNumerosa = {63360.01, 101376.01};
    b.rentaAbonoPeriodoCorto = {33000.01, 52800.01};
    b.rentaAbonoPeriodoCortoNumerosa = {39600.01, 63360.01};
    b.porcentajeAbonoFueraRenta = 0.5;
    b.rentaAdopcion = {33000.01, 52800.01};
    b.rentaAdopcionNumerosa = {39600.01, 63360.01};
    b.baseMaximaTercerSector = 165;
    b.porcentajeTercerSector = 0.25;
    b.porcentajeAcogimiento = 0.4;
    b.porcentajeAcogimientoJoven = 0.5;
    b.maximaAcogimiento = 660;
    b.maximaAcogimientoJoven = 900;
    b.rentaAcogimientoNumerosa = {39600.01, 63360.01};
    b.diasAno = 366;
    b.minimoExentoPatrimonio = 3000000;
    b.estudiosHijo = 1800;  // art. 4 ter since Ley 11/2023; the agency's 2024 manual
    b.cuotaEstudios = 0.5;
    b.porcentajeSeguroAlquiler = 0.75;
    b.maximaSeguroAlquiler = 440;
    b.porcentajeOtrosAlquileres = 0.5;
    b.maximaOtrosAlquileres = 1500;
    b.maximaOtrosAlquileresAdministrados = 1800;
    b.porcentajeCuidado = 0.4;
    b.maximaCuidado = 660;
    // Bases of no more than 33.000 in an individual return; the 660 of a
    // descendant of both is prorated "cuando dos contribuyentes tengan
    // derecho" (Manual práctico de Renta 2024, Parte 2, p. 151).
    b.derechoCuidadoDescendienteComun.baseMaxima = Moneda(33000);
    // Languages: "Si el hijo convive con los padres las cantidades
    // satisfechas se prorratearán entre ellos, con independencia de ... si
    // ambos padres pueden o no aplicar efectivamente la deducción en virtud
    // de las cuantías de sus bases imponibles" (p. 128, which p. 129 applies
    // to them); studies: prorated "siempre que haya dos ascendientes (o más)
    // con derecho a aplicar el mínimo por descendientes por él, aunque uno de
    // ellos tuviera una base imponible total superior a 33.000 euros" (p. 131).
    b.derechoIdiomas.entreConvivientes = true;
    b.derechoIdiomas.reparto = RequisitosDerecho::Reparto::PorMitades;
    b.derechoEstudios.entreConvivientes = true;
    b.maximaEnfermedad = 3500;
    b.porcentajeMayores65 = 0.4;
    b.maximaMayores65 = 3600;
    b.porcentajeDificilOcupacion = 0.4;
    b.rentaDificilOcupacion = {52800.01, 84480.01};
    b.maximaDificilOcupacion = 1000;
    b.maximaDificilOcupacionRentaBaja = 2000;
    b.porcentajeTraslado = 0.15;
    b.maximaTraslado = 440;
    b.maximaIntereses = 400;  // art. 3 quater: 400 for each of 2023 and 2024
    // Ley 7/2024, de 11 de diciembre, in force since 13-12-2024: the agency's
    // 2024 manual denies its deductions to taxpayers who died before that day.
    b.finPeriodoCorto = QDate(2024, 12, 13);
    // "uno o más hijos o hijas ... que dependen económicamente de una sola
    // persona progenitora ... con quien conviven" (art. 7 Ley 8/2018).
    b.monoparental.clase = DefinicionMonoparental::Clase::DeUnSoloProgenitor;
    b.monoparentalDosHijos = b.monoparental;
    b.monoparentalDosHijos.hijos = 2;
    return b;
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
    i.aragon = aragon();
    i.asturias = asturias();
    i.canarias = canarias();
    i.madrid = madrid();
    i.cataluna = cataluna();
    i.extremadura = extremadura();
    i.castillaLeon = castillaLeon();
    i.valencia = valencia();
    i.illesBalears = illesBalears();
    return i;
}

}  // namespace vex::calc

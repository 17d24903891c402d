// The legal amounts of fiscal year 2024. References are to Ley 35/2006 (the
// income-tax law) unless another text is named.
#include "calc/common/ImportesEjercicio.h"

namespace vex::calc {

const MinimosPersona& MinimosEjercicio::deComunidad(Comunidad comunidad) const {
    for (const MinimosComunidad& m : autonomicos)
        if (m.comunidad == comunidad) return m.importes;
    return estatal;
}

const MinimoDescendientes& ImportesDescendientes::deComunidad(Comunidad comunidad) const {
    for (const MinimoDescendientesComunidad& m : autonomicos)
        if (m.comunidad == comunidad) return m.importes;
    return estatal;
}

const MinimoAscendientes& ImportesAscendientes::deComunidad(Comunidad comunidad) const {
    for (const MinimoAscendientesComunidad& m : autonomicos)
        if (m.comunidad == comunidad) return m.importes;
    return estatal;
}

ImportesEjercicio ImportesDelEjercicio() {
    ImportesEjercicio i;

    // Personal, age, disability and assistance minimums (arts. 57 and 60),
    // and those of the communities that set their own.
    i.minimos.estatal = {5550, 1150, 1150 + 1400, 3000, 9000, 3000};
    i.minimos.autonomicos = {
        {Comunidad::Andalucia, {5790, 1200, 2660, 3130, 9390, 3130}},
        // Illes Balears, Decreto Legislativo 1/2014 art. 2: 6105, 1265 from 65
        // and 1540 more from 75; disability 3300, 9900 from 65 and 3300 of
        // assistance for each taxpayer, ascendant or descendant; in every return.
        {Comunidad::IllesBalears, {6105, 1265, 1265 + 1540, 3300, 9900, 3300}},
        {Comunidad::Canarias, {5606, 1162, 2576, 3030, 9090, 3030}},
        {Comunidad::Galicia, {5789, 1199, 2659, 3129, 9387, 3129}},
        {Comunidad::Madrid, {5956.65, 1234.26, Moneda(1234.26) + Moneda(1502.58), 3219.81, 9659.44, 3219.81}},
        {Comunidad::Valencia, {6105, 1265, 1265 + 1540, 3300, 9900, 3300}},
    };

    // Reduction for joint taxation (art. 84.2, rules 3 and 4).
    i.reduccionConjunta = {3400, 2150};

    i.personalesAutonomicos.discapacidadGrave = 165;
    i.personalesAutonomicos.discapacidad = 88;
    i.personalesAutonomicos.mayor75 = 150;
    i.personalesAutonomicos.mayor70 = 75;
    i.personalesAutonomicos.edadDiscapacidadGrave = 656;
    i.personalesAutonomicos.edadDiscapacidad = 300;
    i.personalesAutonomicos.sinConyuge01 = 100;
    i.personalesAutonomicos.sinConyuge05 = 133;

    // Irregular employment income: 30 percent, on at most 300000 of it a
    // year (art. 18.2).
    i.irregularTrabajo = {0.3, 300000};

    // Deductible expenses of employment income (art. 19.2; the dues of
    // professional associations, art. 10 of the income-tax regulation).
    i.gastosTrabajo.otrosGastos = 2000;
    i.gastosTrabajo.otrosGastosMovilidad = 2000;
    i.gastosTrabajo.incrementoDiscapacidad = 3500;
    i.gastosTrabajo.incrementoDiscapacidadGrave = 7750;
    i.gastosTrabajo.defensaJuridica = 300;
    i.gastosTrabajo.defensaJuridica01 = 200;
    i.gastosTrabajo.colegiosProfesionales = 500;

    // Reduction for obtaining employment income (art. 20): 7302 up to a net
    // income of 14852, falling to 2364.34 at 17673.52 and to 0 at 19747.5,
    // while the other income does not exceed 6500.
    i.reduccionTrabajo.maxima = 7302;
    i.reduccionTrabajo.rendimientoReduccionMaxima = 14852.01;
    i.reduccionTrabajo.inicioPrimerTramo = 14852;
    i.reduccionTrabajo.coeficientePrimerTramo = 1.75;
    i.reduccionTrabajo.inicioSegundoTramo = 17673.52;
    i.reduccionTrabajo.reduccionSegundoTramo = 2364.34;
    i.reduccionTrabajo.coeficienteSegundoTramo = 1.14;
    i.reduccionTrabajo.rendimientoMaximo = 19747.5;
    i.reduccionTrabajo.otrasRentasMaximo = 6500.01;

    // Start of an activity (art. 32.3): 20 percent of a yield of at most
    // 100000.
    i.inicioActividad.porcentaje = 0.2;
    i.inicioActividad.rendimientoMaximo = 100000;
    i.inicioActividad.reduccionMaxima = 20000;

    // Compensation of negative balances within 25 percent (arts. 48 and 49).
    i.compensacion.general = 0.25;
    i.compensacion.ahorro = 0.25;

    // Savings scale, each half (arts. 66.2 and 76): 9.5 percent up to 6000,
    // 10.5 up to 50000, 11.5 up to 200000, 13.5 up to 300000, 14 above.
    i.escalaAhorro.tramos = {{
        {0, 0, 0.095},
        {6000, 570, 0.105},
        {50000, 5190, 0.115},
        {200000, 22440, 0.135},
        {300000, 35940, 0.14},
    }};
    i.escalaAhorro.finPrimerTramo = 6000.01;
    i.escalaAhorro.finSegundoTramo = 50000.01;

    // Annuities to the children (arts. 64 and 75).
    i.incrementoMinimoAnualidades = 1980;

    // Deductions of the quota.
    ImportesDeducciones& d = i.deducciones;
    d.partePorTramo = 0.5;
    d.ceutaMelilla = 0.6;  // art. 68.4
    // Heritage works (art. 68.5), their base within 10 percent of the
    // liquidable base (art. 69.1).
    d.patrimonioHistorico = {0.1, 0.15};
    d.donativos.limiteBaseAB = 0.15;
    d.donativos.limiteBaseResto = 0.1;
    d.donativos.basePartidosMaxima = 600;  // art. 68.3.b
    d.donativos.primerTramo = 250;
    d.donativos.primerTramoAB = 0.85;
    d.donativos.primerTramoCD = 0.8;
    d.donativos.restoA = 0.5;
    d.donativos.restoB = 0.45;
    d.donativos.restoC = 0.45;
    d.donativos.restoD = 0.4;
    // Rent of the habitual dwelling under contracts before 2015 (transitional
    // provision 15): 10.05 percent of at most 9040, falling to 0 between
    // taxable bases of 17707.20 and 24107.20.
    d.alquiler.baseImponibleMaxima = 24107.2;
    d.alquiler.inicioDescenso = 17707.2;
    d.alquiler.coeficienteDescenso = 1.4125;
    d.alquiler.baseMaxima = 9040;
    d.alquiler.porcentaje = 0.1005;
    d.empresasNuevas = {100000, 0.5};     // art. 68.1
    d.vehiculoElectrico = {20000, 0.15};  // additional provision 58
    d.puntoRecarga = {4000, 0.15};        // the same provision
    d.inversionesEmpresariales = {0.25, 0.5, 0.1, 0.9};
    d.canarias.limiteReserva = 0.8;
    d.canarias.activosFijos = 0.05;
    d.canarias.activosFijosReducido = 0.025;
    d.canarias.bienesCorporales = 0.5;

    // Obligation to file (art. 96.2 and 96.3, the second as RDL 4/2024 left
    // it for 2024): employment income up to 22000, or 15876 from more than
    // one payer whose second and later pass 1500 together; capital income
    // and gains under withholding up to 1600; imputed income and the like
    // up to 1000; or income of every kind up to 1000 with losses below 500.
    ObligacionDeclarar& o = i.obligacionDeclarar;
    o.rendimientosTrabajo = 22000;
    o.rendimientosTrabajoPagadores = 15876;
    o.segundosPagadores = 1500;
    o.capitalMobiliarioGanancias = 1600;
    o.rentasImputadas = 1000;
    o.rentasConjuntas = 1000;
    o.perdidasConjuntas = 500;

    // Payment in two instalments (art. 62.2 of the income-tax regulation).
    i.primerPlazo = 0.6;

    // Income limits of the family members (arts. 58, 59 and 81 bis).
    i.rentasMaximas = {8000, 8000};

    // Gains reinvested in life annuities (art. 38.3) and the transitional
    // reduction of assets bought before 1995 (transitional provision 9), both
    // counted from 2015.
    i.limitesGanancias = {240000, 400000, 2015};

    // Social-welfare schemes: 1500 of own contributions, raised up to 10000
    // in all by the employer's contributions and by the worker's ones to the
    // employer's scheme (the coefficients of art. 52.1.b: 2.5 up to 500 of
    // the employer's, 1250 plus 0.25 per euro up to 1500, 1 beyond it or above
    // 60000 of gross employment income from that employer), within 30 percent
    // of the net yields;
    // 4250 more of a self-employed person's own contributions to the scheme
    // he promotes;
    // 5000 of the employer's collective dependency insurance, a limit of its
    // own within the same 30 percent;
    // 1000 to the scheme of a spouse with net yields below 8000; 10000 from
    // each relative and 24250 in all to the scheme of a person with a
    // disability of 65 or more; 10000 from each contributor and 24250 in all
    // to a protected estate, whose excesses reduce the bases of the four
    // following years (art. 54.2: those of 2020 to 2023 in 2024, the
    // agency's Manual práctico de Renta 2024, Parte 1, pp. 1166-1167), where
    // the schemes' reduce those of five; 24250 to the schemes of professional
    // sportspeople.
    ReduccionesPrevision& p = i.prevision;
    p.aportacionPropiaMaxima = 1500;
    p.limiteConjunto = 10000;
    p.porcentajeRendimientos = 0.3;
    p.seguroDependenciaMaximo = 5000;
    p.rendimientoIntegroCoeficiente = 60000;
    p.empresarialPrimerTramo = 500.01;
    p.coeficientePrimerTramo = 2.5;
    p.inicioSegundoTramo = 500;
    p.importeSegundoTramo = 1250;
    p.coeficienteSegundoTramo = 0.25;
    p.empresarialCoeficienteMaximo = 1500;
    p.promotorIncrementoMaximo = 4250;
    p.conyugeMaximo = 1000;
    p.rendimientosConyugeMaximo = 8000;
    p.discapacidadParientesMaximo = 10000;
    p.discapacidadMaxima = 24250;
    p.patrimonioProtegidoMaximo = 10000;
    p.patrimonioProtegidoReduccionMaxima = 24250;
    p.patrimonioProtegidoAnosExceso = 4;
    p.deportistasMaxima = 24250;
    p.discapacidadGrave = 65;

    // Improvement works in residential buildings: 60 percent of at most 5000
    // a year and 15000 over the years.
    i.obrasResidencial = {5000, 15000, 30000, 0.6};

    // Improperly obtained deductions of earlier years: the state's share was
    // 85 percent up to 2001, 67 percent up to 2008 and half since 2009.
    i.deduccionesIndebidas = {{{1997, 2001, 0.85}, {2002, 2008, 0.67}, {2009, EjercicioFiscal, 0.5}}};

    // Ascendant separated with two children: 1200 a year, 100 a month.
    i.ascendientesSeparados = {100, 12};

    // Economic activities.
    ImportesActividades& a = i.actividades;
    // Hard-to-justify expenses of simplified direct estimation (art. 30.2.4
    // of the income-tax regulation): 5 percent, at most 2000 a year for a
    // return, a joint one too (art. 84.2.1ª of the law).
    a.dificilJustificacion = {0.05, 2000, 2000, 40000};
    // Reductions of activity yields (art. 32.2): dependent activities with
    // their own sliding amounts of art. 32.2.1º, which RDL 4/2024 left as
    // they were when it raised those of art. 20 (the agency's 2024 manual,
    // chapter 7: 6498 up to a net yield of 14047.5, then 6498 - 1.14 x (RN -
    // 14047.5) up to 19747.5), and the disability amounts of art. 19.2; and
    // the low-income reduction, which with the employment reduction may not
    // pass 3700.
    ReduccionActividades& r = a.reducciones;
    r.dependiente = 2000;
    r.gastosTrabajoConjunta = 2000;
    r.otrasRentasMaxima = 6500;
    r.ingresosTrabajoMaximo = 4000;
    r.rendimientoMaximo = 19747.51;
    r.tramoMaximo = 6498;
    r.limiteTramo = 14047.5;
    r.coeficienteTramo = 1.14;
    r.discapacidad = 3500;
    r.discapacidadGrave = 7750;
    r.rentasBajas = 1620;
    r.rentasBajasInicio = 8000;
    r.rentasBajasFin = 12000;
    r.coeficienteRentasBajas = 0.405;
    r.limiteConTrabajo = 3700;
    // Irregular yields of activities: 30 percent, on at most 300000 of them
    // a year (art. 32.1).
    a.reduccionIrregular = 0.3;
    a.rendimientoIrregularMaximo = 300000;
    // The highest contribution base of 2024 (4720.50 a month) at the rate for
    // common contingencies (28.30 %), a year: 0.283 x 4720.50 x 12 (Orden
    // PJC/51/2024, arts. 2 and 4).
    a.mutualidadAlternativaMaxima = 16030.82;
    // Modules (annex II of the order of modules for 2024, instructions 2.3
    // and 2.4, and its additional provisions: the general reduction of 5
    // percent, Lorca, and the storms); irregular yields reduced at the rate
    // of art. 32.1 LIRPF.
    ParametrosModulos& m = a.modulos;
    m.incrementoExceso = 1.3;
    m.inicioPrimerAno = 0.8;
    m.inicioSegundoAno = 0.9;
    m.inicioPrimerAnoDiscapacidad = 0.6;
    m.inicioSegundoAnoDiscapacidad = 0.7;
    m.reduccionGeneral = 0.05;
    m.reduccionOpcional = a.reduccionIrregular;
    m.reduccionLorca = 0.2;
    m.reduccionDana = 0.25;
    m.tasaMaximaCatastrofe = 0.66;
    m.limiteCatastrofe = 0.65;
    // Agrarian activities (annex I of the same order and its additional
    // provisions).
    ParametrosAgrarios& g = a.agrarias;
    g.gasoleo = 0.35;
    g.plasticos = 0.15;
    g.mediosAjenos = 0.75;
    g.tierrasArrendadas = 0.9;
    g.indiceEcologica = 0.95;
    g.reduccionEcologica = 0.05;
    g.indiceEnergia = 0.75;
    g.reduccionEnergia = 0.25;
    g.indicePequenaEmpresa = 0.9;
    g.reduccionPequenaEmpresa = 0.1;
    g.pequenaEmpresaMaximo = 9447.91;
    g.indiceForestal = 0.8;
    g.reduccionForestal = 0.2;
    g.reduccionGeneral = 0.05;
    g.jovenes = 0.25;
    g.reduccionOpcional = a.reduccionIrregular;
    g.reduccionDana = 0.25;

    // Life insurance under the transitional regime (transitional provision
    // 4): at most 400000 of capital since 2015. Usufruct for the wealth tax
    // (Ley 19/1991, art. 10, by Ley 29/1987, art. 26.a): 70 percent below 20
    // years of age, one point less for each year more, at least 10.
    i.capitalMobiliario.limiteSegurosTransitorio = 400000;
    // Yields generated over more than two years, or notoriously irregular,
    // are reduced by 30 percent, on at most 300000 (art. 26.2).
    i.capitalMobiliario.reduccionIrregular = 0.3;
    i.capitalMobiliario.rendimientoMaximoReduccion = 300000;
    i.capitalMobiliario.usufructoMaximo = 70;
    i.capitalMobiliario.edadUsufructoMaximo = 19;
    i.capitalMobiliario.usufructoMinimo = 10;

    // Wealth tax (Ley 19/1991): the return is due from 2000000 of goods and
    // rights before debts, the exempt ones included (art. 37); the quotas of
    // both taxes together may not pass 60 percent of the income-tax bases,
    // and the reduction stops at 80 percent of the wealth quota (art. 31.1);
    // 75 percent of the quota of the assets in Ceuta and Melilla is bonused
    // (art. 33). The solidarity tax on large fortunes starts at 3000000 of
    // net assets (Ley 38/2022, art. 3). The regional
    // bonuses of Cataluña, Galicia and Cantabria for 2024: Galicia bonuses
    // half the quota less the solidarity tax of the year, never below 0
    // (Decreto Legislativo 1/2011, disposición transitoria tercera, in force
    // while that tax is); Cantabria the whole quota of a liquidable base equal
    // to or below 3000000 (Decreto Legislativo 62/2008; the agency's
    // Patrimonio 2024 instructions, 4.3.9.5).
    PatrimonioEjercicio& w = i.patrimonio;
    w.activosObligacion = 2000000;
    w.limiteBases = 0.6;
    w.reduccionMaxima = 0.8;
    w.cuotaMinima = 0.2;
    w.bonificacionCeutaMelilla = 0.75;
    w.patrimonioGrandesFortunas = 3000000;
    w.protegidoCataluna = 0.99;
    w.forestalCataluna = 0.95;
    w.empresasGalicia = 0.75;
    w.empresasGaliciaMaxima = 4000;
    w.cuotaGalicia = 0.5;
    w.baseBonificadaCantabria = 3000000;

    // Capital gains. Transitional reduction (transitional provision 9): per
    // year of holding above two up to 31-12-1996, 11.11 % for real estate,
    // 25 % for listed shares and 14.28 % for other assets (the rates in force
    // before 1996 for a transmission up to 1995: 5.26 %, 11.11 % and
    // 7.14 %); only the gain generated up to 20-01-2006. Half the gain exempt on urban property bought from
    // 12-05-2012 to 31-12-2012 (additional provision 36). Update coefficients
    // for transmissions from 2001 to 2014, of assets of an activity also in
    // 1996. Taxi licences: the holding counted up to 31-12-2014.
    GananciasEjercicio& gp = i.ganancias;
    gp.general = {0.1428, 0.0714};
    gp.acciones = {0.25, 0.1111};
    gp.inmuebles = {0.1111, 0.0526};
    gp.ultimoAnoTipoAnterior = 1995;
    gp.anosSinReduccion = 2;
    gp.reduccionTotal = 0.9944;
    gp.finAntiguedadReduccion = 19961231;
    gp.fechaCorteReduccion = 20060120;
    gp.adquisicionComo1995 = 19941231;
    gp.inicioExencionMitad = 20120512;
    gp.anoExencionMitad = 2012;
    gp.exencionMitad = 0.5;
    gp.primerAnoActualizacion = 2001;
    gp.primerAnoSinActualizacion = 2015;
    gp.anoActualizacionActividades = 1996;
    gp.primerAnoDiferidoReciente = 1992;
    gp.finAntiguedadTaxis = 20141231;

    {
        // What each row of "Deducciones Cuota" leaves for the liquidation. The
        // rates recorded with the donation items (the liquidation applies those
        // of kinds E, art. 68.3.b, and F, art. 68.3.c).
        DeduccionesFila& f = i.deduccionesFila;
        f.donativos = {0.45, 0.4, 0.4, 0.35, 0.2, 0.1};
        // Energy-efficiency works in the dwelling (additional provision 50):
        // 20 percent of at most 5000 for less heating and cooling demand, 40
        // percent of at most 7500 for less non-renewable primary energy.
        f.obrasDemanda = {5000, 0.2};
        f.obrasConsumo = {7500, 0.4};
        f.ventaBienesBaleares = 0.1;
        f.ventaBienesBalearesPlantilla = 0.25;
        // An electric vehicle is deducted in the year it is registered, or in
        // the year of a payment on account of at least 25 percent of its
        // value (additional provision 58.1).
        f.entregaCuentaVehiculo = 0.25;
        f.compraViviendaTardia = 20060120;
        f.compraVivienda2011 = 20110101;
        f.compraViviendaJulio2011 = 20110730;
        // Bought before 1-1-2013, or built with payments before then and
        // acquired "antes del 20 de marzo de 2021" (disposición transitoria
        // decimoctava LIRPF; Manual práctico de Renta 2024, Parte 1, pp. 1272
        // and 1279): a purchase after 19-3-2021 deducts nothing.
        f.compraViviendaUltima = 20210319;
        f.porcentajeActivosNuevos = 5;
        // Business investments by key: the Canary Islands (class N) and the
        // others (class M).
        f.inversionesCanarias = {
            {"AF2014", 453, 0.7, 0, 0},    {"AF2015", 453, 0.7, 0, 0},   {"AF2016", 453, 0.7, 0, 0},
            {"AF2017", 453, 0.7, 0, 0},    {"AF2018", 453, 0.7, 0, 0},   {"IT2019", 471, 0.6, 0.45, 1},
            {"PC2019", 474, 0.6, 0.4, 10}, {"ED2019", 477, 0.6, 0.28, 20}, {"AF2024", 1354, 0.5, 0.25, 55},
        };
        f.inversionesCanariasOtras = {"", 468, 0.6, 0, 0};
        f.inversionesEmpresariales = {
            {"IT2024", 872, 0.25, 0.25, 5},  {"PC2024", 875, 0.25, 1, 45},   {"ED2024", 1685, 0.25, 1, 35},
            {"EM2024", 878, 0.25, 1, 50},    {"IB2024", 881, 0.25, 1, 50},   {"AO2024", 1700, 0.25, 0.15, 50},
            {"GP2024", 1345, 0.25, 0.15, 50}, {"TR2024", 1348, 0.25, 0.15, 50}, {"US2024", 1351, 0.25, 0.15, 50},
            {"MP2024", 1694, 0.25, 0.15, 50},
        };
        f.inversionesEmpresarialesOtras = {"", 0, 0, 0, 0};
        f.inversionesEjerciciosAnteriores = {"", 839, 0.25, 0, 0};
    }

    i.autonomicos = ImportesAutonomicosDelEjercicio();

    // Family of the return.
    ImportesFamilia& f = i.familia;
    f.rentasDeclaracionPropia = 1800;
    // Descendant minimum (art. 58): 2400, 2700, 4000 and 4500 by order, 2800
    // more under 3; and those of the communities that set their own.
    f.descendientes.estatal = {{2400, 2700, 4000, 4500}, 2800};
    f.descendientes.autonomicos = {
        {Comunidad::Andalucia, {{2510, 2820, 4170, 4700}, 2920}},
        // Illes Balears, Decreto Legislativo 1/2014 art. 2 (Ley 11/2023, in
        // force since 26-11-2023): 2970 the second, 4400 the third, 4950 the
        // fourth and later, for every 2024 taxpayer, also one who died in 2024.
        {Comunidad::IllesBalears, {{2400, 2970, 4400, 4950}, 2800}},
        {Comunidad::Canarias, {{2424, 2727, 4040, 4545}, 2828}},
        {Comunidad::Galicia, {{2503, 2816, 4172, 4694}, 2920}},
        {Comunidad::Madrid, {{2575.85, 2897.83, 4400, 4950}, 3005.16}},
        {Comunidad::Valencia, {{2640, 2970, 4400, 4950}, 3080}},
    };
    f.descendientes.fallecido = 2400;
    // Ascendant minimum (art. 59): 1150, and 1400 more over 75.
    f.ascendientes.estatal = {1150, 1150 + 1400, 1150};
    f.ascendientes.autonomicos = {
        {Comunidad::Andalucia, {1200, 2660, 1150}},
        // Illes Balears, Decreto Legislativo 1/2014 art. 2: 1265, and 1540
        // more over 75, for every 2024 taxpayer.
        {Comunidad::IllesBalears, {1265, 2805, 1150}},
        {Comunidad::Canarias, {1162, 2576, 1150}},
        {Comunidad::Galicia, {1199, 2659, 1150}},
        {Comunidad::Madrid, {1234.26, 2736.84, 1234.26}},
        {Comunidad::Valencia, {1265, 2805, 1150}},
    };
    f.discapacidadDescendiente16 = 3300;
    f.discapacidadGraveDescendiente16 = 9900;

    // Maternity (art. 81): 1200 a year by months, 150 more in the month in
    // which 30 days of contributions after the birth are reached, and up to
    // 1000 more a year for an authorised nursery. Large family and disabled spouse or
    // dependants (art. 81 bis): 1200 a year each, 2400 for a large family of
    // the special category, by months.
    DeduccionesFamilia& df = f.deducciones;
    df.maternidadMensual = 100;
    df.maternidadMaxima = 1200;
    df.maternidadTreintaDias = 150;
    df.guarderiaMensual = 83.33333;
    df.guarderiaMaxima = 1000;
    df.guarderiaMensualCalculadora = 83.3333;
    df.mesesGuarderiaTresAnos = 8;
    df.familiaNumerosaGeneral = 1200;
    df.familiaNumerosaEspecial = 2400;
    df.familiaNumerosaMensualGeneral = 100;
    df.familiaNumerosaMensualEspecial = 200;
    df.conyugeDiscapacidad = 1200;
    df.conyugeDiscapacidadMensual = 100;
    df.dependienteDiscapacidad = 1200;
    df.dependienteDiscapacidadMensual = 100;
    df.dependienteDiscapacidadTercio = 400;

    // Family items of the communities.
    f.andalucia.nacimiento = 200;
    f.andalucia.partoMultiple = 400;
    f.andalucia.ascendienteMayor75 = 100;
    f.andalucia.materialEscolar = {0.15, 150};
    f.andalucia.limiteMaterialEscolarMitad = 75;

    f.aragon.nacimientoDiscapacidad = 200;
    f.aragon.nacimientoDiscapacidadAltoRiesgo = 240;
    f.aragon.porcentajeGuarderia = 0.15;
    f.aragon.limiteGuarderia = 250;
    f.aragon.limiteGuarderiaAltoRiesgo = 300;
    f.aragon.limiteGuarderiaTresAnos = 125;
    f.aragon.limiteGuarderiaTresAnosAltoRiesgo = 150;

    f.asturias.guarderia = {0.15, 500};
    f.asturias.guarderiaRiesgo = {0.3, 1000};
    f.asturias.primerDescendiente = 500;
    f.asturias.descendiente = 600;
    // Art. 14 duodecies: "hasta que el descendiente cumpla los 26 años",
    // the year of that birthday by its months before it (Manual práctico de
    // Renta 2024, Parte 2, pp. 112-113).
    f.asturias.edadDescendienteMeses = 26;
    f.asturias.baseMaterialConjunta = 37000.01;
    f.asturias.baseMaterialConjuntaBaja = 12000.01;
    f.asturias.baseMaterialConjuntaAlta = 20000;
    f.asturias.materialConjunta = {100, 75, 50};
    f.asturias.baseMaterialIndividual = 26000.01;
    f.asturias.baseMaterialIndividualBaja = 6500.01;
    f.asturias.baseMaterialIndividualAlta = 10000;
    f.asturias.materialIndividual = {50, 37.5, 25};
    f.asturias.materialFamiliaNumerosaConjunta = 150;
    f.asturias.materialFamiliaNumerosaIndividual = 75;
    f.asturias.rentasFamiliarDiscapacidad = 35000;  // art. 4 DLeg 2/2014

    f.baleares.materialEscolar = 350;
    f.baleares.materialEscolarGeneral = 220;
    f.baleares.baseMaterialConjunta = 52800.01;
    f.baleares.baseMaterialConjuntaFamiliaNumerosa = 63360.01;
    f.baleares.baseMaterialIndividual = 33000.01;
    f.baleares.baseMaterialIndividualFamiliaNumerosa = 39600.01;

    f.canarias.discapacidad = 600;
    f.canarias.nacimientoDiscapacidad = 600;
    f.canarias.nacimientoDiscapacidadOtros = 1100;
    f.canarias.guarderia = {0.18, 530};

    // Cantabria, as the agency's 2024 manual (Parte 2, pp. 199, 208 and 212)
    // gives them.
    f.cantabria.guarderia = {0.15, 300};
    f.cantabria.guarderiaRiesgo = {0.3, 600};
    f.cantabria.edadGuarderia = 3;
    f.cantabria.materialEscolar = 100;
    f.cantabria.materialEscolarConjunta = 200;
    f.cantabria.rentasCuidado = 6000;
    f.cantabria.rentasCuidadoDiscapacidad = 12600;  // 1,5 IPREM of 8.400

    f.castillaLaMancha.nacimiento = {100, 500, 900};
    f.castillaLaMancha.guarderia = {0.3, 500};
    f.castillaLaMancha.limiteGuarderiaTresAnos = 250;

    f.castillaLeon.nacimiento = {1010, 1475, 2351};
    f.castillaLeon.nacimientoMunicipioPequeno = {1420, 2070, 3300};
    f.castillaLeon.mayor65DiscapacidadGrave = 656;
    f.castillaLeon.mayor65Discapacidad = 300;
    f.castillaLeon.menor = 300;

    f.extremadura.materialEscolar = 15;
    f.extremadura.edadMaterialDesde = 6;
    f.extremadura.edadMaterialHasta = 15;
    f.extremadura.rentasFamiliarDiscapacidad = 16800;  // 2 IPREM of 8.400

    f.galicia.baseMaxima = 31000;
    f.galicia.baseReducida = 22000;
    f.galicia.hijo = {360, 1200, 2400};
    f.galicia.hijoBaseAlta = 300;

    f.madrid.ascendiente = 515.5;

    f.murcia.guarderia = {0.2, 1000};
    // Manual práctico de Renta 2024, Parte 2, p. 422: "Se considera persona
    // dependiente ... al ascendiente mayor de 75 años y al ascendiente o
    // descendiente con un grado de discapacidad igual o superior al 65 por
    // 100, cualquiera que sea su edad".
    f.murcia.dependiente = 400;
    f.murcia.edadDependiente = 75;
    f.murcia.discapacidadDependiente = 65;
    f.murcia.primerHijo = 300;
    f.murcia.segundoHijo = 350;
    f.murcia.hijoDiscapacidadGrave = 400;
    f.murcia.tercerHijo = 400;
    f.murcia.materialEscolar = {0.15, 300};
    f.murcia.limiteMaterialEscolarMitad = 150;

    // Real estate. 2024 has 366 days. Imputed income (art. 85.1): 2 percent
    // of the cadastral value, 1.1 percent of a revised one, and 1.1 percent
    // of half the greater of the acquisition and the assessed value when
    // there is no cadastral value. Amortisation (Reglamento, art. 14.2.a): 3
    // percent. Rentals of dwellings (art. 23.2 as Ley 12/2023 left it, and
    // transitional provision 31): 60 percent for contracts before 26 May
    // 2023; from that day 90, 70 or 60 percent in the special cases, 50
    // otherwise. Income generated over more than two years (art. 23.3): 30
    // percent of at most 300000 a year. Wealth tax (Ley 19/1991, art. 4.Nueve): the habitual dwelling
    // is exempt up to 300000.
    CapitalInmobiliarioEjercicio& inm = i.capitalInmobiliario;
    inm.diasEjercicio = 366;
    inm.tipoImputacion = 0.02;
    inm.tipoImputacionRevisado = 0.011;
    inm.fraccionValorSinCatastro = 0.5;
    inm.diasTurnoSinImputacion = 14;
    inm.tipoAmortizacion = 0.03;
    inm.inicioReduccionesNuevas = 20230526;
    inm.reduccionContratoAnterior = 0.6;
    inm.reduccionesEspeciales = {0.9, 0.7, 0.6};
    inm.reduccionGeneral = 0.5;
    inm.reduccionIrregular = 0.3;
    inm.rendimientoIrregularMaximo = 300000;
    inm.exentoViviendaHabitual = 300000;

    return i;
}

}  // namespace vex::calc

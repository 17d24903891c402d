// The layouts of the record card: the sections, the report and title of
// each, the columns of its detail block in their order, the lines of the
// employment block, and the block of each community's own deductions.
#include "reports/FichaInt.h"

namespace vex::ficha {

// Section number, report, title, entry screen (whose captions the fields
// take) and columns.
const std::vector<DisenoCategoria>& DisenosCategorias() {
    static const std::vector<DisenoCategoria> d = {
    {0, "FContribuyentes", "Contribuyente", "EntradaDatos",
     "Sexo TributacionIRPF Notas Nif vNom TipoVia EstadoCivil BancoEntidad2 Iglesia Provincia "
     "FechaNacimiento Discapacidad FraccionaPago Poblacion vPI EstadoDeclaracionIRPF RegimenEconomico "
     "Domicilio Numero Escalera Piso Puerta CodigoPostal CodigoPoblacion ComunidadAutonoma "
     "NormativaEstatal BancoOficina2 BancoDC2 BancoCuenta2 Telefono CambioDomicilio Email "
     "RepresentanteTelefono RepresentanteNif vNomRepre CompensacionConyuges ForzarImprimirPatrimonio "
     "AyudaTercerasPersonas DomiciliaPago CategoriaFamiliaNumerosa TributaPatrimonio Movil TipoNumeracion "
     "Calificador Bloque Portal OtrosDatosHabitual Municipio PaisResidenciaUE BancoIBAN2 "
     "MinusvaliaPsiquica FechaValidezNIF PermanenteNIF Domicilia2Pago"},
    {1, "FMiembrosUF", "Miembros de la Unidad Familiar", "MiembrosUF",
     "Nif vNom Parentesco BancoEntidad FechaNacimiento Discapacidad FraccionaPago Calcular Telefono "
     "Convivencia Perceptor ImprimeRenta OtrasFiliaciones PeriodoImpositivo BancoOficina BancoDC "
     "BancoCuenta FechaAdopcion Iglesia Sexo AyudaTercerasPersonas FechaFallecimiento RentasAnuales "
     "DomiciliaPago Movil NifOtroPadre ApeNomOtroPadre PaisResidenciaUE TipoVia Provincia Poblacion "
     "Domicilio Numero Escalera Piso Puerta CodigoPostal CodigoPoblacion TipoNumeracion Calificador Bloque "
     "Portal OtrosDatosHabitual Municipio MinusvaliaPsiquica BancoIBAN FechaInicioDiscapacidad "
     "FechaFinDiscapacidad Nif1Cedente Nif2Cedente Nif3Cedente Guarderias MaterialEscolar NifBeneficiario "
     "ImporteDeduccion ImporteAnticipado TributaPatrimonio ImprimePatrimonio NormativaEstatal "
     "SexoOtroProgenitor ConyugeNoContribuyente ResidenteUE FechaValidezNIF PermanenteNIF Domicilia2Pago "
     "AnticipoMaternidad MesesMaternidad GuarderiasMaternidad MesesGuarderia ImporteMaternidad "
     "AplicaMaternidad PaisRentaExtranjero NifGuarderia RiesgoDespoblamiento ComunidadAutonoma"},
    {2, "FTrabajo", "Rendimientos del Trabajo", "Trabajo",
     "Perceptor EntidadPagadora ConceptoEspecie DesplazaTrabajo IngresoCuenta Valoracion "
     "ColegiosProfesionales Ingresos Retencion IngresoRepercutido SeguridadSocial CuotaSindical vAEAT "
     "DefensaJuridica Reduccion ClasesPasivas EntidadPlanPension RentasExentas PlanesPensionEmpresarial "
     "MovilidadGeografica PatrimonioProtegido Calcular EntidadDecision DecisionTrabajador DerechosAutor "
     "EntidadSeguros ContribucionesSeguros NifEmpleador"},
    {3, "FInmobiliario", "Capital Inmobiliario", "Inmobiliario",
     "PorcentajeParticipacion Perceptor1 Perceptor2 Provincia Municipio TipoInmueble IngresoIntegro "
     "Intereses ServiciosPersonales ValorAdquisicion ValorComprobado PrimasSeguros ValorCatastral "
     "ReferenciaCatastral GastosComunidad CatastroRevisado vAEAT Retencion DiasUsoInmueble Titular "
     "Domicilio Nif ReferenciaCatastralAccesorio SituacionClave GastosReparacion PorcentajeUso Calcular "
     "Pendiente2019 Pendiente2021 Pendiente2020 PorcentajePatrimonio CalculaPatrimonio "
     "PorcentajeUsufructuario IdentificacionNoResidente InmuebleAccesorio Reduccion IBI "
     "RedArrendamiento100 Pendiente2022 Aplicado2019 Aplicado2021 Aplicado2020 Aplicado2022 Resto2021 "
     "PendienteEjercicio Resto2022 Resto2020 Nif2 IdentificacionNoResidente2 PorcentajeAtribucion "
     "NetoAtribucion RetencionesAtribucion NifAtribucion FechaContrato1 DiasArrendamiento Nif3 "
     "IdentificacionNoResidente3 SaldosDudosoCobro Suministros GastosDefensaJuridica Amortizacion "
     "AmortizacionMuebles GastosFormalizacionContrato TipoAdquisicionAmor FechaAdquisicionAmor "
     "ValorCatastralConstruccionAmor FechaTransmisionAmor GastosAdquisicionAmor MejorasEjerAnterioresAmor "
     "AmortizacionNormal TotalMejorasEjercicioAmor AmortizacionEspecial TipoAdquisicion1Acce "
     "FechaAdquisicion1Acce ValorCatastralConstruccion1Acce FechaTransmision1Acce ImporteAdquisicion1Acce "
     "ValorCatastral1Acce GastosAdquisicion1Acce MejorasEjerAnteriores1Acce AmortizacionNormal1Acce "
     "TotalMejorasEjercicio1Acce AmortizacionEspecial1Acce DiasArrendamiento1Acce BaseAmor BaseAmor1Acce "
     "NIFMejora1Amor FechaMejora1Amor ImporteMejora1Amor NIFMejora2Amor FechaMejora2Amor "
     "ImporteMejora2Amor NIFMejora3Amor FechaMejora3Amor ImporteMejora3Amor ImporteMejoraRestoAmor "
     "NIFMejora11Acce FechaMejora11Acce ImporteMejora11Acce NIFMejora12Acce FechaMejora12Acce "
     "ImporteMejora12Acce NIFMejora13Acce FechaMejora13Acce ImporteMejora13Acce ImporteMejora1RestoAcce "
     "OtrosGastos CodigoPais PorReduccionEspecialArr"},
    {4, "FMobiliario", "Capital Mobiliario", "Mobiliario",
     "PorcentajeParticipacion Perceptor1 Perceptor2 PorcentajePatrimonio ClaseActivoRenta Entidad "
     "Saldo3112 SaldoMedio ValorNominal IngresosIntegros RdtoEspecie OtrosGastos ImporteReduccion "
     "Retencion NumeroCuenta RetencionEspecie GastosAdministracion vAEAT ValorMedio NumeroTitulos Nif "
     "RetencionNoPracticada Calcular Titular ClaseActivoPatrimonio IdentificacionNoResidente "
     "ImporteDT4Anterior ReduccionSeguro ImporteDT4Actual PorcentajeUsufructuario DerechosAutor NifEmisora "
     "NifOtroPais CodigoPais"},
    {5, "FDirecta", "Actividades Directas", "Directa",
     "PorcentajeParticipacion TipoActividad Perceptor Epigrafe DescripcionActividad CriterioCobrosPagos "
     "DomicilioActividad IngresosExplotacion IngresosFinancieros SubvencionesCorrientes "
     "ConsumosExplotacion Sueldos Indemnizaciones Reparacion VariacionExistenciasDisminucion "
     "PagosFraccionados Retencion SuministrosVarios SeguridadSocial Manutencion "
     "AportacionesPrevisionSocial Arrendamientos Calcular Modalidad OtrosConsumosExplotacion "
     "SeguridadSocialTitular OtrosGastosPersonal Dietas Nif RedGeneral SubvencionesCapital vAEAT "
     "IdentificacionNoResidente InicioActividad ImporteReduccion Suministros Autoconsumo IVADevengado "
     "VariacionExistenciasIncremento OtrosIngresos TransmisionElementos ServiciosProfesionales "
     "OtrosServicios IVASoportado PrimasSeguros AmortizacionMaterial Perdidas GastosFinancieros "
     "AmortizacionInmaterial TributosDeducibles GastosActividades ConvenioColaboracion OtrosGastos "
     "Provisiones DerechosAutor NetoAtribucion RetencionesAtribucion PagosFraccionadosAtri "
     "RetencionesArrenda"},
    {6, "FModulos", "Módulos Empresariales", "Modulos",
     "PorcentajeParticipacion Perceptor Epigrafe DescripcionActividad Nif DomicilioActividad Definicion1 "
     "NumeroUnidades1 Precio1 Especial Temporada NetoAtribucion PagosFraccionadosAtri "
     "RetencionesAtribucion IncentivosEmpleo IncentivosInversion vAEAT InicioActividad NetoModulo1 "
     "Definicion2 NumeroUnidades2 Precio2 NetoModulo2 Definicion3 NumeroUnidades3 Precio3 NetoModulo3 "
     "Definicion4 NumeroUnidades4 Precio4 NetoModulo4 Definicion5 NumeroUnidades5 Precio5 NetoModulo5 "
     "Definicion6 NumeroUnidades6 Precio6 NetoModulo6 Definicion7 NumeroUnidades7 Precio7 NetoModulo7 "
     "Calcular IdentificacionNoResidente CriterioCobrosPagos ReduccionLorca ImporteLorca "
     "GastosExtraordinarios PagosFraccionados Retencion NumDiasAct OtrasPercepciones Reduccion "
     "ReduccionDANA IndicadorDANA"},
    {7, "FAgrarias", "Agrícolas y Ganaderas", "Agrarias",
     "ActividadForestal PorcentajeParticipacion Reduccion Perceptor ClaveActividad DescripcionActividad "
     "CriterioCobrosPagos Nif DomicilioActividad ProduccionAjenos ActividadEcologica "
     "AmortizacionTierrasPropias AmortizacionArrendadas AmortizacionGanaderas P6_IngresoArrendadas "
     "TArrendadas PersonalAsalariado GastosExtraordinarios PagosFraccionados P4_Ingreso Retencion "
     "PiensosAdquiridos P1_Ingreso P2_IngresoPropias P2_IngresoArrendadas P3_Ingreso P5_Ingreso "
     "P6_IngresoPropias Calcular AgricultoresJovenes P12_IngresoPropias P10_Ingreso P7_Ingreso P8_Ingreso "
     "P9_IngresoPropias P9_IngresoArrendadas P11_Ingreso P13_IngresoPropias P1_Indice P2_IndicePropias "
     "P2_IndiceArrendadas P3_Indice P4_Indice P5_Indice P6_IndicePropias P6_IndiceArrendadas P7_Indice "
     "P8_Indice P9_IndicePropias P9_IndiceArrendadas P10_Indice P11_Indice P12_IndicePropias "
     "P13_IndicePropias P6_RendimientoArrendadas P4_Rendimiento P1_Rendimiento P2_RendimientoPropias "
     "P2_RendimientoArrendadas P3_Rendimiento P5_Rendimiento P6_RendimientoPropias P12_RendimientoPropias "
     "P10_Rendimiento P7_Rendimiento P8_Rendimiento P9_RendimientoPropias P9_RendimientoArrendadas "
     "P11_Rendimiento P13_RendimientoPropias P13_IngresoArrendadas P13_IndiceArrendadas "
     "P13_RendimientoArrendadas vAEAT IdentificacionNoResidente PorCultivoEnergia P14_Ingreso P14_Indice "
     "P14_Rendimiento P15_Ingreso P15_Indice P15_Rendimiento P12_IngresoArrendadas P12_IndiceArrendadas "
     "P12_RendimientoArrendadas P16_Ingreso P16_Indice P16_Rendimiento NetoAtribucion "
     "PagosFraccionadosAtri RetencionesAtribucion GasoleoTierrasPropias GasoleoArrendadas GasoleoGanaderas "
     "PlasticosTierrasPropias PlasticosArrendadas PlasticosGanaderas IndicadorDANA ReduccionDANA "
     "ASOLOPAC25 ASOLOPAC"},
    {8, "FTransFiscal", "Imputaciones de A.T.E. y U.T.E.", "TransFis",
     "PorcentajeParticipacion Perceptor PrimeraCesionaria Calcular Nif RentasPositivas ImpuestosAnalogos "
     "DobleInternacional BaseImponible CeutaMelilla Internacional InversionEmpresarial RelacionLaboral "
     "DobleDerechosImagen ImporteDerechosImagen AcuentaDerechos CreacionEmpleo PeriodoImpositivo Retencion "
     "ClaseActivoPatrimonio ImportePatrimonio EntidadInternacional ValorLiquidativo ValorAdquisicion"},
    {9, "FGanancias", "Ganancias y Pérdidas", "IncrePat",
     "PorcentajeParticipacion Perceptor1 Perceptor2 Nif Descripcion Exencion50 Clase ImporteCobrado "
     "Forestales OtrasGanancias FechaAdquisicion FechaTransmision ValorAdquisicion ValorTransmision "
     "PremioMetalico IngresoCuenta Valoracion IngresoRepercutido ComprometidoReinvertir "
     "AmortizacionPendiente ValorReinversion vAEAT OtrasPerdidas AtribucionRentas ReferenciaCatastral "
     "SituacionClave NoReduccion Patrimonio2005 Subvenciones PendienteCobro IncrementoExento Calcular "
     "TipoPremio PerdidaJuego AyudasPublicasAlquiler IdentificacionNoResidente ImputacionTemporal "
     "ReinversionVitaliciasAnterior RetencionVitalicias ReinversionVitaliciasActual RetencionFondos "
     "SubvencionesProteccionOficial ReinversionNuevaCreacion ComprometidoNuevaCreacion "
     "OtrasGananciasAhorro ImporteCobrar1 ImporteCobrar2 ImporteCobrar3 RestoImporteCobrar ImporteCobrar4 "
     "ReferenciaCatastral2 ReferenciaCatastral3 AplicaPerdidas AyudasPublicas AyudasPatriHistorico "
     "AyudasAgricultores MVirtualContraprestacion Ayuda200 BonoCulturalJoven"},
    {10, "FReducciones", "Reducciones de la Base", "Reducciones",
     "AportacionPersonal Perceptor NifMinusvalido DescripcionEntidad AportacionesConyuge "
     "ImporteAnualidadConyuge vAEAT NifAnualidad NombreAnualidad ImporteAnualidadHijos "
     "AportacionMinusvalido AportacionDeportistas AportacionPatrimonioProtegido IdentificacionNoResidente "
     "Calcular AportacionPromotor AportacionesConyugePendiente NifOtroProgenitor AportacionPersonalEmpresa"},
    {11, "FDedCuota", "Deducciones Generales", "DedCuota",
     "PorcentajeParticipacion Perceptor1 Perceptor2 Descripcion Calcular ClaseDeduccion TipoInversion "
     "ImporteInversion FechaCompra Intereses ImporteDeduccion PendienteAplicacion DeduccionAplicada "
     "PorcentajeDeduccion Capital EjercicioInversion ImporteGasto ClaveCanarias IdentificacionPrestamo "
     "DniArrendador ParadoCatalunya EjercicioViviendaMurcia PorcentajePrestamo AplicaViviendaValencia "
     "vAEAT ImporteExtranjeroGeneral ImporteExtranjeroAhorro RendimientoGeneral RendimientoAhorro "
     "CuotaLiquidaUnidadFamiliar DedParteEstatal CuotaLiquidaConjunta DedParteAutonomica "
     "CuotaIRNRRestoMiembros TipoBaseAhorro IdentificacionNoResidente DonacionesEjerAnterior "
     "TipoBaseGeneral FechaIniRehabilitacion ImporteRehabilitacion ContribuyenteMinusvalido "
     "FechaFinRehabilitacion SituacionClaveObras ImporteObras ReferenciaCatastralObras NIF1Obras NIF2Obras "
     "FechaCertificadoObrasAnt FechaCertificadoObrasPos EnergeticaAnt EnergeticaPos LetraAnt LetraPos "
     "BaseAplicada TipoTributacion MismosConyugesConjunta ExcesoEjerAnterior IncrePlantillaBaleares"},
    {13, "FOtrosDatos", "Otros Datos del Patrimonio", "OtrosDatos",
     "PorcentajeParticipacion Perceptor1 Perceptor2 Descripcion Apartado ValorPatrimonial ClaseVitalicias "
     "ImporteRentaVitalicia Calcular Epigrafe ReferenciaCatastral Clave PorcentajeIndividual "
     "PorcentajeFamiliar ValorUtilizado SituacionClave CodigoISIN Titular NumeroTitulos Matricula "
     "NifEmisora NifOtroPais CodigoPais"},
    {14, "FPendientes", "Importes Pendientes", "Pendientes",
     "Perceptor1 Descripcion PlanPension InteresesDemoraAut PlanPensionMinusvalidos BasesNegativa "
     "MobiliarioResto DeduccionesIndebidasEstatal Ejercicio ComplementariaC108 ResEfectivamenteIngresado "
     "DeudaPendiente DeduccionesIndebidasAut InteresesDemoraEstatal NifMinusvalidos "
     "PlanPensionPatrimonioProtegido PlanPensionDeportistas Calcular PlanPensionDependencia "
     "PerdidasSuperior ComplementariaPatrimonio AbonoAscendientesSeparados DedAscendientesSeparados "
     "RegularizacionDescendiente RegularizacionAscendiente ValorDT9Aplicado ValorVitaliciasAplicado "
     "JustificanteSustitutiva ResAIngresar ComplementariaC112 ComplementariaC122 ComplementariaC107 "
     "ComplementariaC111 ComplementariaC113 PlanPensionParientes ClausulaSueloGeneral "
     "ClausulaSueloAutonomica ComplementariaC115 ComplementariaC109 ComplementariaC110 ComplementariaC114 "
     "ComplementariaC116 ComplementariaC117 ComplementariaC118 ComplementariaC119 ComplementariaC120 "
     "ComplementariaC121 IComplementariaPatrimonio PlanPensionPromotor PerdidasInferior ObligadoDeclarar "
     "ResADevolver"},
    };
    return d;
}

// The employment block, line by line: each caption beside its column; a
// caption alone heads the lines under it.
const std::vector<LineaFicha>& LineasTrabajo() {
    static const std::vector<LineaFicha> l = {
        {{"Titular", "Perceptor"}},
        {{"Entidad", "EntidadPagadora"}, {"Nif Empleador", "NifEmpleador"}, {"AEAT", "vAEAT"}},
        {{"Red. discapacidad", "ClasesPasivas"}, {"Desplaza", "DesplazaTrabajo"},
         {"Movilidad geográfica", "MovilidadGeografica"}, {"Derechos de autor", "DerechosAutor"},
         {"Cálculo", "Calcular"}},
        {{"Ingresos", ""}, {"Gastos", ""}},
        {{"Ingresos íntegros", "Ingresos"}, {"Seguridad Social", "SeguridadSocial"},
         {"Col. profesionales", "ColegiosProfesionales"}, {"Reducción", "Reduccion"}},
        {{"Retención", "Retencion"}, {"Sindicatos", "CuotaSindical"}, {"Defensa jurídica", "DefensaJuridica"},
         {"Rentas exentas", "RentasExentas"}},
        {{"Retribuciones en especie", ""}},
        {{"Concepto", "ConceptoEspecie"}, {"Valor", "Valoracion"}},
        {{"Ingreso a cuenta", "IngresoCuenta"}, {"Ingreso repercutido", "IngresoRepercutido"}},
        {{"Contribuciones empresariales a planes de pensión", ""}},
        {{"Entidad", "EntidadPlanPension"}, {"Valor", "PlanesPensionEmpresarial"}},
        {{"Cantidades aportadas por la empresa que deriven de una decisión del trabajador", ""}},
        {{"Entidad", "EntidadDecision"}, {"Valor", "DecisionTrabajador"}},
        {{"Contribuciones Empresariales a seguros colectivos de dependencia", ""}},
        {{"Entidad", "EntidadSeguros"}, {"Valor", "ContribucionesSeguros"}},
        {{"Aportaciones al patrimonio protegido", ""}},
        {{"Valor", "PatrimonioProtegido"}},
        {{"Aportaciones patrimonio protegido de persionas con discapacidad", ""}},
    };
    return l;
}

// Every regional report prints these first.
const char* ColumnasComunesAutonomicas() { return "Perceptor1 Perceptor2 Descripcion Nif Calcular"; }

// Community code, the label over its block and its own columns.
const std::vector<DisenoAutonomico>& DisenosAutonomicos() {
    static const std::vector<DisenoAutonomico> d = {
    {"01", " A N D A L U C I A ",
     "NumeroHijosAyudaAndalucia ViviendaAndalucia AlquilerAndalucia ConyugeDiscapacitadoAndalucia "
     "AdopcionInternacionalAndalucia SSDiscapacidadAndalucia DiscapacitadosAndalucia CodigoSSAndalucia "
     "AyudaDomesticaAndalucia ViviendaProtegidaAndalucia AdqAccionesAndalucia AplicaMonoParentalAndalucia "
     "DonacionEcologicaAndalucia"},
    {"02", " A R A G O N ",
     "HijosAragon AdopcionInternacionalAragon DonacionesEcologicasAragon CuidadoPersonasAragon "
     "ViviendaTerrorismoAragon AccionesAragon AccionesNuevasAragon ViviendaRuralAragon "
     "ArrendamientoHabitualAragon ArrendamientoSocialAragon LibrosTextoAragon NumeroHijosLibrosAragon "
     "ImporteBecasAragon HijosMunicipiosPequenosAragon EconomiaSocialAragon AyudasUcraniaAragon "
     "ImporteClasesApoyoAragon ImporteClasesFormacionAragon"},
    {"03", " P R I N C I P A D O   DE  A S T U R I A S ",
     "AcogimientoAsturias ViviendaContribuyenteAsturias ViviendaProtegidaPendienteAsturias "
     "ViviendaProtegidaAsturias AlquilerViviendaAsturias MatriculaVehiculoElecAsturias "
     "AlquilerViviendaRuralAsturias AdopcionInternacionalAsturias NumeroHijosPartoMultipleAsturias "
     "DiasAcogimientoAsturias GestionForestalAsturias AplicaMonoParenAsturias NumeroHijosRuralesAsturias "
     "InicioActividadAsturias GastosTransporteAsturias ImporteVehiculoElecAsturias "
     "ViviendaRuralDespoblaAsturias GastosVitalesAsturias GastosEmancipacionAsturias "
     "GastosArrViviendasAsturias"},
    {"04", " I L L E S   B A L E A R S ",
     "MinusvalidoBaleares NumeroHijosIdiomasBaleares DonacionesInvestigacionBaleares "
     "MinusvalidoBalearesPsiquico DonacionesMecenazgoBaleares AccionesNuevasBaleares "
     "MejoraViviendaBaleares IdiomasBaleares DonacionesLenguaCatalanaBaleares DonacionesDeportivasBaleares "
     "AlquilerViviendaBaleares NumeroHijosEstudiosBaleares ImporteSeguroArrendamientoBaleares "
     "AlquilerTrasladoBaleares GastoELABaleares GastoMayores65Baleares DescendientesAcogidosBaleares "
     "NumDiasDescendientesBaleares HijosNacidosEjercicioBaleares OrdenHijosBaleares "
     "AbonoAnticipadoBaleares HijosAdoptadosEjercicioBaleares OrdenAdoptadossBaleares "
     "InteresesEjerActualBaleares SubvencionesEmergenciasBaleares InteresesEjerAnteriorBaleares "
     "ImporteOtrosArrendamientoBaleares ArrendamientoAdmBaleares PerceptorELABaleares "
     "PerceptorMayores65Baleares ReferenciaCatBaleares AutoEmpleoBaleares DificilOcupacionBaleares "
     "Donaciones3SectorBaleares"},
    {"05", " C A N A R I A S ",
     "GastosInmueblesCanarias DonacionPatrimonioCanarias DonacionEcologicaCanarias DesempleadosCanarias "
     "EstudiosFueraCanarias HijosCanarias NumeroOrdenCanarias MinusvalidoCanarias ContribuyenteCanarias "
     "GastosEnfermedadCanarias EstudiosEnCanarias PorcentajeDonacionCanarias NumeroDonatariosCanarias "
     "Donaciones50000Canarias AlquilerCanarias RefCatastralCanarias DonacionMetalicoCanarias "
     "ObrasReformaViviendaCanarias Donaciones3000Canarias PrimeraVezSinLucroCanarias "
     "DonacionesSinLucroCanarias CuotasSSCanarias NumeroDiasAcogimientoCanarias AlquilerDacionPagoCanarias "
     "PorVivArrPuestaCanarias SegurosCreditoCanarias RefCatastralPuestaCanarias "
     "GastosEducacionInfantilCanarias TrasladoIslasCanarias EnfermedadGafasCanarias "
     "RefCatastralEstudiosCanarias AplicaMonoParentalCanarias"},
    {"06", " C A N T A B R I A ",
     "DonacionesCantabria AcogimientoCantabria FamiliaresCantabria AlquilerCantabria ObrasMejoraCantabria "
     "AdquisicionAccionesCantabria ObrasMejoraPendientesCantabria GastosEnfermedadCantabria "
     "AplicaMonoparentalCantabria GastosIdiomasCantabria AyudaDomesticaCantabria "
     "CodigoSSDomesticaCantabria"},
    {"07", " CASTILLA - LA MANCHA ",
     "Donaciones15Mancha HijosMancha ContribuyenteMinusvalidoMancha DiscapacitadosMancha "
     "AscendientesMancha DonacionesInvestigacionMancha NumeroHijosIdiomasMancha IdiomasMancha "
     "ImporteBecasMancha AcogimientoMenoresMancha AcogimientoMayoresMancha AlquilerNormalMancha "
     "AlquilerIncrementadoMancha AlquilerRestoMancha TipoAlquilerMancha TipoMunicipioHabitualMancha "
     "VHabitualRuralesMancha AplicaMonoparentalMancha InteresesMancha CMuniHabitualMancha CMuniAdqMancha"},
    {"08", " C A S T I L L A   y   L E O N ",
     "HijosLeon FamiliaLeon DonacionesLeon NumeroOrdenLeon RestauracionLeon CuidadoHijosLeon "
     "HijosNacidosMinusvalidosLeon AdopcionInternacionalCastillaLeon ViviendaCastillaLeon "
     "Alquiler20CastillaLeon Alquiler25CastillaLeon NumeroHijosPartoMultipleLeon Municipio5000Leon "
     "ResidenciasPublicasContribuyenteLeon EmpleadaHogarLeon AdopcionNacionalLeon EnergeticosCastillaLeon "
     "CuotasSSLeon DedFamiliaresPendientes2Leon PartoMultipleEjerAnteriorLeon FomentoEmprendimientoLeon "
     "AdquisicionVivNuevaLeon FechaProyectoViviendaLeon RehabilitacionAlquilerLeon "
     "FomentoInvestigacionLeon DedFamiliaresPendientes3Leon MovilidadSostenibleLeon MovilidadMatriculaLeon "
     "EjercicioVHabitualLeon BonoNacimientoHijosLeon"},
    {"09", " C A T A L U N Y A ",
     "DonacionLenguaCatalana HijosCatalunya AlquilerCatalunya PrestamosCatalunya InvestigacionCatalunya "
     "ContribuyenteViudoCatalunya RehabilitacionCatalunya MedioAmbienteCatalunya AngelInversorCatalunya "
     "AngelInversorUniversidadCatalunya MasDeUnPagadorCatalunya EjercicioViudedadCatalunya "
     "IdPrestamoCatalunya"},
    {"10", " E X T R E M A D U R A ",
     "ViviendaExtremadura DiasAcogimientoExtremadura AdquisicionParticipacionesExtremadura "
     "AcogimientoExtremadura FamiliaresExtremadura GastosAlquilerRuralExtremadura "
     "HijosPartosMultipleExtremadura JovenesViviendaRuralExtremadura GastosAlquilerNormalExtremadura "
     "CuidadoHjjosMenoresExtremadura AdquisicionRuralExtremadura InteresesVivHabiJovenesExtremadura "
     "ViveMuni3000HabiExtremadura"},
    {"11", " G A L I C I A ",
     "HijosGalicia Ayuda3PersonasGalicia PartoMultipleGalicia NumeroOrden2Galicia Hijos12Galicia "
     "AlquilerViviendaGalicia NuevasTecnologiasGalicia CuidadoHijosMenoresGalicia AccionesGalicia "
     "AccionesCotizanGalicia HijosAcogimientoGalicia CreacionNuevaEmpresaGalicia MunicipioPequenoGalicia "
     "NumeroOrdenGalicia DonacionesInvestigacionGalicia InversionClimatizacionGalicia "
     "CodigoInstalacionGalicia RehabilitacionInmueblesGalicia EmpresasAgrariasGalicia "
     "PirotecnicoTuiGalicia IncendiosGalicia DeportistasGalicia EficienciaEnergeticaGalicia "
     "HonorariosEnergeticaGalicia CertificadoGalicia ProyectoAldeasGalicia HijosFamiliaNumerosaGalicia"},
    {"12", " M A D R I D ",
     "AcogimientoMenoresMadrid HijosMadrid AcogimientoMadrid HijosEjerAnterioresMadrid PartoMultipleMadrid "
     "AdopcionInternacionalMadrid InversionExtranjerosMadrid GastosEducativosMadrid "
     "TipoGastoEducativoMadrid AccionesCotizanMadrid AccionesNuevasMadrid AutoEmpleoMadrid "
     "DonativosClubsMadrid CuidadoHijosMenoresMadrid RefCatArrVaciasMadrid IngresosReducidosMadrid "
     "GastosArrendamientoMadrid InteresesEstudiosMasterMadrid AdqViviendaNacimientoMadrid "
     "InteresesAdqJovenesMadrid AlquilerViviendaMadrid IncrementoCosteFinanMadrid "
     "CambioResidenciaDespoblacionMadrid AdqVivDespoblacionMadrid"},
    {"13", " R E G I O N   DE  M U R C I A ",
     "Vivienda1Murcia DonacionesMurcia EjercicioMurcia RecursosRenovablesMurcia "
     "AdquisicionParticipacionesMurcia InversionesAguaMurcia AccionesCotizanMurcia GastoLibrosMurcia "
     "ConciliacionMurcia CuentaCotizacionMurcia OrdenHijosNacidosMurcia HijosNacidosEjerMurcia "
     "DonativosBiosanitariosMurcia RefCatastralMurcia ArrendamientoMurcia DiasTrabajadosMujerMurcia "
     "VivHabitualFNumerosaMurcia ConciliacionAscMurcia CuentaCotizacionAscMurcia MonoparentalMurcia "
     "InternetMurcia"},
    {"14", "NAVARRA - SIN DEDUCCIONES AUTONOMICAS", ""},
    {"15", "PAIS VASCO - SIN DEDUCCIONES AUTONOMICAS", ""},
    {"16", " L A   R I O J A ",
     "Vivienda2Rioja Vivienda1Rioja PartoMultipleRioja HijosRioja NumeroOrdenRioja CodigoMunicipioRioja "
     "RehabilitacionRioja RehabilitacionDiscapacitadosRioja ViviendaPequenosMunicipiosRioja "
     "GastosEscuelasRioja DiasAcogimientoRioja NumeroInmArrendadosRioja InternetIncrementadoRioja "
     "GastosInternetRioja GastosSuministrosRioja TipoGastoSuministrosRioja ViviendaHabitualJovenesRioja "
     "GastosEscuelasRestoMunicipiosRioja AlquilerRioja BicicletasNormalesrRioja PracticaDeporteRioja "
     "SubidaInteresesRioja DonacionPHistoricoRioja DonacionECulturalesRioja MesesHijos03AnosRioja"},
    {"17", " C O M U N I D A D   V A L E N C I A N A ",
     "ContribuyenteValencia HijosValencia AyudasValencia ViviendaValencia EcologicaValencia "
     "ConservarValencia DedRentasArrendamientoValencia ArrendamientoValencia NacimientoMultipleValencia "
     "AlquilerViviendaActividadValencia ViviendaDiscapacitadosValencia DonacionLenguaValencia "
     "HijosNacidos12Valencia GuarderiaValencia NumeroHijosGuarderiaValencia "
     "DiasParoMaterialEscolarValencia HijosMaterialEscolarValencia ObrasMejoraEjercicioValencia "
     "ConservarSinLimiteValencia ObrasMejoraValencia DonacionesUsoComodatoValencia AbonoCulturalValencia "
     "AplicaMonoParentalValencia RenovablesEjercicioValencia ElectrificacionBicisValencia "
     "DiasArrendamientoValencia DiasArrendamientoActValencia RecursosRenovablesValencia "
     "DiasGuarderiaValencia AplicaConciliTrabaValencia MesesConciliTrabaValencia "
     "TipoVehiculoElectricoValencia InteresesEjercicioValencia InteresesAnteriorValencia "
     "FechaPrestamoValencia EsHabitualRecursosRenovablesValencia RefCatastralValencia GastoSaludValencia "
     "TipoGastoSaludValencia DeporteValencia DespoblamientoValencia FertilidadValencia "
     "AscendientesValencia Aplica2oMasHijosValencia ImporteSSValencia NifCuidadoraValencia"},
    {"18", "CEUTA - SIN DEDUCCIONES AUTONOMICAS", ""},
    {"19", "MELILLA - SIN DEDUCCIONES AUTONOMICAS", ""},
    };
    return d;
}

}  // namespace vex::ficha

#include "datamodel/ValoresAdmitidos.h"

#include "base/Textos.h"
#include "datamodel/Catalogo.h"
#include "datamodel/ListasValores.h"
#include "datamodel/TiposInmueble.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

#include <map>
#include <mutex>
#include <span>
#include <utility>

namespace vex {

namespace {

const QString kAutonomicas = QStringLiteral("Autonomicas");

bool esNumero(QChar letra) {
    return letra == u'N' || letra == u'n' || letra == u'D' || letra == u'S';
}

// Half a unit of the last decimal a field of the format shows, in stored
// units: the field shows the amount rounded there (a whole number at none).
qint64 medioPaso(const QString& formato) {
    const QChar letra = formato.at(0);
    const bool decimal = letra == u'D' || letra == u'S';
    const int decimales = decimal ? std::clamp(formato.mid(3, 2).toInt(), 0, 4) : 0;
    qint64 paso = Moneda::Escala;
    for (int i = 0; i < decimales; ++i) paso /= 10;
    return paso / 2;
}

std::vector<ValorAdmitido> reglasDe(const PantallaCatalogo& p) {
    std::vector<ValorAdmitido> r;
    QSet<QString> vistas;  // a column edited by two fields takes the first one's rule
    for (const EntradaCatalogo& e : p.entradas) {
        const QString columna = e.columna.trimmed();
        if (columna.isEmpty() || e.formato.isEmpty() || !esNumero(e.formato.at(0))) continue;
        if (vistas.contains(columna)) continue;
        vistas.insert(columna);
        if (EsColumnaPorcentaje(columna))
            r.push_back({columna, ReglaValor::Porcentaje});
        else if (e.formato.at(0) == u'N' || e.formato.at(0) == u'n')
            r.push_back({columna, ReglaValor::NoNegativo, CapacidadCampo::de(e.formato)});
        else
            r.push_back({columna, ReglaValor::Cifras, CapacidadCampo::de(e.formato)});
    }
    return r;
}

}  // namespace

// "PorcentajeUso", "PorRen1Acc": a number named "Porcentaje..." or "Por"
// and a capital letter. The degree of disability is one too: its field
// takes three digits, 0 to 100, as the agency's data bring them.
bool EsColumnaPorcentaje(const QString& columna) {
    return columna.startsWith(QLatin1String("Porcentaje")) ||
           (columna.size() > 3 && columna.startsWith(QLatin1String("Por")) && columna.at(3).isUpper()) ||
           columna == QLatin1String("Discapacidad");
}

CapacidadCampo CapacidadCampo::de(const QString& formato) {
    const QChar letra = formato.isEmpty() ? QChar() : formato.at(0);
    if (!esNumero(letra)) return {};
    const int cifras = formato.mid(1, 2).toInt();
    if (cifras <= 0 || cifras >= 15) return {};
    qint64 limite = Moneda::Escala;
    for (int i = 0; i < cifras; ++i) limite *= 10;
    return {cifras, limite - medioPaso(formato)};
}

CapacidadCampo CapacidadCampo::de(const QString& formato, const QString& columna) {
    if (formato.isEmpty() || !esNumero(formato.at(0)) || !EsColumnaPorcentaje(columna.trimmed()))
        return de(formato);
    // 100 shown at the field's decimals is the most it takes.
    return {3, 100 * Moneda::Escala + medioPaso(formato)};
}

const std::vector<ValorAdmitido>& ValoresAdmitidos(const QString& tabla) {
    static const QHash<QString, std::vector<ValorAdmitido>> porTabla = [] {
        QHash<QString, std::vector<ValorAdmitido>> h;
        for (const PantallaCatalogo& p : catalogo())
            if (!p.tabla.isEmpty()) h.insert(p.tabla, reglasDe(p));
        return h;
    }();
    static const std::vector<ValorAdmitido> ninguno;
    const QString clave = tabla.startsWith(kAutonomicas) ? kAutonomicas : tabla;
    const auto it = porTabla.constFind(clave);
    return it == porTabla.constEnd() ? ninguno : it.value();
}

QString DatoDeRegla(const ValorAdmitido* v) {
    if (v && v->regla == ReglaValor::Cifras && v->columna == u"NumeroTitulos") return QStringLiteral("número de títulos");
    if (!v || v->regla == ReglaValor::Cifras) return QStringLiteral("importe");
    if (v->regla == ReglaValor::Porcentaje)
        return v->columna == u"Discapacidad" ? QStringLiteral("grado de discapacidad") : QStringLiteral("porcentaje");
    return v->columna == u"Convivencia" ? QStringLiteral("número de personas") : QStringLiteral("número entero");
}

QString DatoDeColumna(const QString& tabla, const QString& columna) {
    for (const ValorAdmitido& v : ValoresAdmitidos(tabla))
        if (v.columna == columna) return DatoDeRegla(&v);
    return DatoDeRegla(nullptr);
}

namespace {

struct FilaImporte {
    const char* tabla;
    const char* columna;
    const char* elemento;
};

// The amounts the agency's schema of the modelo 100 document (Renta2024.xsd)
// takes from 0 only, with the element that files each: below 0 the document
// is refused, so the screens refuse them, and the calculation stops at them.
// Where an amount goes to several elements by the row's kind, the one of its
// usual kind is named. A test holds each element to the schema and each
// amount, through the box the calculation puts it in, to its element in the
// document's layout; and every amount filed as it is into an element the
// schema takes from 0 only to this list. The quota and regional deductions
// are not here: the calculation stops at any of their amounts below 0.
const FilaImporte kImportesAgencia[] = {
    // The taxpayer's family deductions typed in the sub-screens: the large
    // family's and the disabled spouse's amounts, forced or not, and their
    // advances.
    {"Contribuyentes", "ImporteDeduccion", "DAFAS3"},
    {"Contribuyentes", "ImporteAnticipado", "ABONO3"},
    {"Contribuyentes", "ForzarDedDeclarante", "DAFAS3"},
    {"Contribuyentes", "ForzarDedConyuge", "DAFAS3"},
    {"Contribuyentes", "ExcesoFamiliaNumerosa", "DAFAS3"},
    {"Contribuyentes", "ForzarDedAnticipadaDeclarante", "ABONO3"},
    {"Contribuyentes", "ForzarDedAnticipadaConyuge", "ABONO3"},
    {"Contribuyentes", "ImporteDeduccionDiscapa", "DAFAS5"},
    {"Contribuyentes", "ImporteAnticipadoDiscapa", "ABONO5"},
    // A member's: the deduction for a dependant with a disability and its
    // advance, the maternity deduction, its advance and nursery increase.
    {"MiembrosUF", "ImporteDeduccion", "DAFAS1"},
    {"MiembrosUF", "ImporteAnticipado", "ABONO1"},
    {"MiembrosUF", "ImporteMaternidad", "MATER"},
    {"MiembrosUF", "AnticipoMaternidad", "ABONO"},
    {"MiembrosUF", "DeduccionGuarderia", "MATERB"},
    {"MiembrosUF", "GuarderiasMaternidad", "GASTOSMATER"},
    {"Rendimientos Trabajo", "Ingresos", "IDII"},
    {"Rendimientos Trabajo", "Reduccion", "GGRE"},
    {"Rendimientos Trabajo", "Retencion", "IDRE"},
    {"Rendimientos Trabajo", "SeguridadSocial", "GSS"},
    {"Rendimientos Trabajo", "CuotaSindical", "GCS"},
    {"Rendimientos Trabajo", "ColegiosProfesionales", "GCC"},
    {"Rendimientos Trabajo", "DefensaJuridica", "GDJ"},
    {"Rendimientos Trabajo", "Valoracion", "IEVA"},
    {"Rendimientos Trabajo", "IngresoCuenta", "IEIC"},
    {"Rendimientos Trabajo", "IngresoRepercutido", "IEIR"},
    {"Rendimientos Trabajo", "PatrimonioProtegido", "GGPPD"},
    {"Rendimientos Trabajo", "ValoracionA", "C1VAEME"},
    {"Rendimientos Trabajo", "IngresoCuentaA", "C1ICEME"},
    {"Rendimientos Trabajo", "IngresoRepercutidoA", "C1IREME"},
    {"Capital Mobiliario", "Retencion", "RET2"},
    {"Capital Mobiliario", "GastosAdministracion", "B1GD"},
    {"Capital Mobiliario", "OtrosGastos", "B2GD"},
    {"Capital Mobiliario", "RetencionNoPracticada", "CLDED6"},
    {"Capital Inmobiliario", "IngresoIntegro", "C_IIC"},
    {"Capital Inmobiliario", "Retencion", "C_RET"},
    {"Capital Inmobiliario", "IBI", "C_TASA"},
    {"Capital Inmobiliario", "Intereses", "C_GASFIN"},
    {"Capital Inmobiliario", "OtrosGastos", "C_OGD"},
    {"Capital Inmobiliario", "SaldosDudosoCobro", "C_SALDO"},
    {"Capital Inmobiliario", "GastosComunidad", "C_GCOM"},
    {"Capital Inmobiliario", "GastosReparacion", "C_GRCEA"},
    {"Capital Inmobiliario", "AmortizacionMuebles", "C_MUEB"},
    {"Capital Inmobiliario", "ServiciosPersonales", "C_SERV"},
    {"Capital Inmobiliario", "GastosFormalizacionContrato", "C_GCFC"},
    {"Capital Inmobiliario", "GastosDefensaJuridica", "C_GDJ"},
    {"Capital Inmobiliario", "Suministros", "C_SERVSUMI"},
    {"Capital Inmobiliario", "PrimasSeguros", "C_PRIMCONTRA"},
    {"Capital Inmobiliario", "AmortizacionEspecial", "C_AMORTMAN"},
    // The values of a rented property's amortisation and of its first
    // accessory.
    {"Capital Inmobiliario", "ValorCatastral", "C_VCARR"},
    {"Capital Inmobiliario", "ValorCatastralConstruccionAmor", "C_VCC"},
    {"Capital Inmobiliario", "ValorAdquisicion", "C_COSTEAD"},
    {"Capital Inmobiliario", "GastosAdquisicionAmor", "C_TRIBUAD"},
    {"Capital Inmobiliario", "MejorasEjerAnterioresAmor", "C_IMPMJEA"},
    {"Capital Inmobiliario", "TotalMejorasEjercicioAmor", "C_IMPMJEM0"},
    {"Capital Inmobiliario", "BaseAmor", "C_BASEAMOR"},
    {"Capital Inmobiliario", "ValorCatastral1Acce", "C_VCACC"},
    {"Capital Inmobiliario", "ValorCatastralConstruccion1Acce", "C_VCCACC"},
    {"Capital Inmobiliario", "ImporteAdquisicion1Acce", "C_COSTEADACC"},
    {"Capital Inmobiliario", "GastosAdquisicion1Acce", "C_TRIBUADACC"},
    {"Capital Inmobiliario", "MejorasEjerAnteriores1Acce", "C_IMPMJEAACC"},
    {"Capital Inmobiliario", "TotalMejorasEjercicio1Acce", "C_IMPMJEM0ACC"},
    {"Capital Inmobiliario", "BaseAmor1Acce", "C_BASEAMORACC"},
    {"Ganancias Patrimoniales", "ReinversionVitaliciasActual", "G2VTRVA"},
    {"Ganancias Patrimoniales", "AyudasPatriHistorico", "SUM1G1"},
    {"Ganancias Patrimoniales", "RetencionVitalicias", "G2VTRVA"},
    {"Ganancias Patrimoniales", "Subvenciones", "SUM1G1"},
    {"Ganancias Patrimoniales", "RetencionFondos", "RET8"},
    {"Ganancias Patrimoniales", "ValorAdquisicion", "G2B_B"},
    {"Ganancias Patrimoniales", "ValorTransmision", "G2B_A/@valor"},
    {"Ganancias Patrimoniales", "OtrasGanancias", "G13"},
    {"Ganancias Patrimoniales", "Forestales", "G12/@valor"},
    {"Ganancias Patrimoniales", "OtrasPerdidas", "G14"},
    {"Ganancias Patrimoniales", "ReinversionVitaliciasAnterior", "G2VTRVA"},
    {"Ganancias Patrimoniales", "AyudasPublicasAlquiler", "G15"},
    {"Ganancias Patrimoniales", "SubvencionesProteccionOficial", "SUM1G1"},
    {"Ganancias Patrimoniales", "AyudasPublicas", "G16"},
    {"Ganancias Patrimoniales", "AyudasAgricultores", "SUM1G1"},
    {"Ganancias Patrimoniales", "BonoCulturalJoven", "G19"},
    {"Ganancias Patrimoniales", "Ayuda200", "G20"},
    {"Ganancias Patrimoniales", "ComprometidoReinvertir", "G2INMEXVH"},
    {"Ganancias Patrimoniales", "ValorReinversion", "G2INMEXVH"},
    // Prizes and gambling, the other gains of the savings base, an aid's
    // amounts and the detail of a dwelling sold.
    {"Ganancias Patrimoniales", "PremioMetalico", "PremiosMetalicoNoPubli/@G1RT4"},
    {"Ganancias Patrimoniales", "PerdidaJuego", "G1RT6"},
    {"Ganancias Patrimoniales", "Valoracion", "G1PEVA"},
    {"Ganancias Patrimoniales", "IngresoCuenta", "G1PEIA"},
    {"Ganancias Patrimoniales", "IngresoRepercutido", "G1PEIR"},
    {"Ganancias Patrimoniales", "OtrasGananciasAhorro", "G2T6"},
    {"Ganancias Patrimoniales", "ImporteTotalAyuda", "G4AIMPTOT"},
    {"Ganancias Patrimoniales", "ImportePendienteAyuda", "G4APEND"},
    {"Ganancias Patrimoniales", "ImporteTransmisionViv", "G2INMITR"},
    {"Ganancias Patrimoniales", "GastosTransmisionViv", "G2INMGTR"},
    {"Ganancias Patrimoniales", "ImporteAdqViv", "G2INMIAO"},
    {"Ganancias Patrimoniales", "GastosAdqViv", "G2INMGAS"},
    {"Ganancias Patrimoniales", "AmortizaAdqViv", "G2INMAMO"},
    {"Importes Pendientes", "MobiliarioResto", "C2RCPEM1"},
    {"Importes Pendientes", "PerdidasInferior", "C2PPPEM1"},
    {"Importes Pendientes", "PerdidasSuperior", "C2PPAPEM1"},
    {"Importes Pendientes", "DeduccionesIndebidasEstatal", "DED97E"},
    {"Importes Pendientes", "DeduccionesIndebidasAut", "DED98A"},
    {"Importes Pendientes", "InteresesDemoraAut", "INT98A"},
    {"Importes Pendientes", "DedAscendientesSeparados", "DAFAS4"},
    {"Importes Pendientes", "AbonoAscendientesSeparados", "ABONO4"},
    // The earlier return a complementary one follows, the transitional
    // reduction used, the interest of the lost deductions, the advances to
    // regularise and the negative bases and protected assets pending.
    {"Importes Pendientes", "ResAIngresar", "INGPREVIOS"},
    {"Importes Pendientes", "ResEfectivamenteIngresado", "PAGOSPRE"},
    {"Importes Pendientes", "DeudaPendiente", "PAGOSDEB"},
    {"Importes Pendientes", "ResADevolver", "DEVACORDADAS"},
    {"Importes Pendientes", "ValorDT9Aplicado", "DT915"},
    {"Importes Pendientes", "InteresesDemoraEstatal", "INT96E"},
    {"Importes Pendientes", "RegularizacionDescendiente", "ABONO1R"},
    {"Importes Pendientes", "RegularizacionAscendiente", "ABONO2R"},
    {"Importes Pendientes", "BasesNegativa", "C3BLPEM1"},
    {"Importes Pendientes", "PlanPensionPatrimonioProtegido", "JREDU15"},
    {"Transparencia Fiscal", "CeutaMelilla", "F2ED"},
    {"Transparencia Fiscal", "Internacional", "F2EE"},
    {"Transparencia Fiscal", "InversionEmpresarial", "F2EB"},
    {"Transparencia Fiscal", "CreacionEmpleo", "F2EC"},
    {"Transparencia Fiscal", "Retencion", "F2EG"},
    {"Transparencia Fiscal", "ImporteDerechosImagen", "F4PA/@valor"},
    {"Transparencia Fiscal", "AcuentaDerechos", "RET7"},
    {"Transparencia Fiscal", "DobleInternacional", "CLDED3"},
    {"Transparencia Fiscal", "DobleDerechosImagen", "CLDED4"},
    // An objective-estimation activity's modules, indices, incentives,
    // expenses, receipts, withholdings and payments.
    {"Actividades Estimacion Objetiva", "IncentivosEmpleo", "E4AB"},
    {"Actividades Estimacion Objetiva", "IncentivosInversion", "E4AC"},
    {"Actividades Estimacion Objetiva", "Especial", "E4AI1"},
    {"Actividades Estimacion Objetiva", "PequeñaDimension", "E4AI2"},
    {"Actividades Estimacion Objetiva", "Temporada", "E4AI3"},
    {"Actividades Estimacion Objetiva", "GastosExtraordinarios", "E4AH"},
    {"Actividades Estimacion Objetiva", "OtrasPercepciones", "E4AK"},
    {"Actividades Estimacion Objetiva", "Retencion", "RET4"},
    {"Actividades Estimacion Objetiva", "PagosFraccionados", "RET9"},
    {"Actividades Agrarias", "PersonalAsalariado", "E5AI2"},
    {"Actividades Agrarias", "AmortizacionTierrasPropias", "E5AB/@valor"},
    {"Actividades Agrarias", "AmortizacionArrendadas", "E5AB/@valor"},
    {"Actividades Agrarias", "AmortizacionGanaderas", "E5AB/@valor"},
    {"Actividades Agrarias", "GastosExtraordinarios", "E5AJ"},
    {"Actividades Agrarias", "PagosFraccionados", "RET9"},
    {"Actividades Agrarias", "Retencion", "RET4"},
    {"Actividades Agrarias", "GasoleoTierrasPropias", "REDUGAS"},
    {"Actividades Agrarias", "GasoleoArrendadas", "REDUGAS"},
    {"Actividades Agrarias", "GasoleoGanaderas", "REDUGAS"},
    {"Actividades Agrarias", "PlasticosTierrasPropias", "REDUFER"},
    {"Actividades Agrarias", "PlasticosArrendadas", "REDUFER"},
    {"Actividades Agrarias", "PlasticosGanaderas", "REDUFER"},
    {"Actividades Agrarias", "ReduccionDANA", "DANAVAAG"},
    {"Actividades Directas", "IngresosExplotacion", "E1II1"},
    {"Actividades Directas", "Autoconsumo", "E1II5"},
    {"Actividades Directas", "ConsumosExplotacion", "E1G1"},
    {"Actividades Directas", "Manutencion", "E1G11"},
    {"Actividades Directas", "OtrosServicios", "E1G18"},
    {"Actividades Directas", "VariacionExistenciasDisminucion", "E1G2"},
    {"Actividades Directas", "Arrendamientos", "E1G12"},
    {"Actividades Directas", "RetencionesArrenda", "RETENED"},
    {"Actividades Directas", "OtrosConsumosExplotacion", "E1G3"},
    {"Actividades Directas", "Reparacion", "E1G13"},
    {"Actividades Directas", "GastosFinancieros", "E1G19"},
    {"Actividades Directas", "Sueldos", "E1G4"},
    {"Actividades Directas", "SuministrosVarios", "E1G14"},
    {"Actividades Directas", "Provisiones", "E1N1"},
    {"Actividades Directas", "SeguridadSocial", "E1G5"},
    {"Actividades Directas", "SeguridadSocialTitular", "E1G6"},
    {"Actividades Directas", "PagosFraccionados", "RET9"},
    {"Actividades Directas", "Retencion", "RETENED"},
    {"Actividades Directas", "ServiciosProfesionales", "E1G16"},
    {"Actividades Directas", "AmortizacionInmaterial", "E1G23"},
    {"Actividades Directas", "TransmisionElementos", "E1II9"},
    {"Actividades Directas", "PrimasSeguros", "E1G17"},
    {"Actividades Directas", "Perdidas", "E1G24"},
    {"Actividades Directas", "IngresosFinancieros", "E1II2"},
    {"Actividades Directas", "SubvencionesCorrientes", "E1II3"},
    {"Actividades Directas", "SubvencionesCapital", "E1II4"},
    {"Actividades Directas", "IVADevengado", "E1II6"},
    {"Actividades Directas", "VariacionExistenciasIncremento", "E1II7"},
    {"Actividades Directas", "Indemnizaciones", "E1G7"},
    {"Actividades Directas", "Dietas", "E1G8"},
    {"Actividades Directas", "AportacionesPrevisionSocial", "E1G9"},
    {"Actividades Directas", "OtrosGastosPersonal", "E1G10"},
    {"Actividades Directas", "OtrosIngresos", "E1II8"},
    {"Actividades Directas", "Suministros", "E1G15"},
    {"Actividades Directas", "AmortizacionMaterial", "E1G22"},
    {"Actividades Directas", "IVASoportado", "E1G20"},
    {"Actividades Directas", "TributosDeducibles", "E1G21"},
    {"Actividades Directas", "ConvenioColaboracion", "E1G26"},
    {"Actividades Directas", "GastosActividades", "E1G26"},
    {"Actividades Directas", "OtrosGastos", "E1G27"},
    {"Actividades Directas", "MutuaAlternativas", "E1G6B"},
    // What an entity under income attribution passes on to its member with a
    // property's or an activity's net yield (which may be a loss): the
    // withholdings, in the entity's entry, and the instalments.
    {"Capital Inmobiliario", "RetencionesAtribucion", "F1EP"},
    {"Actividades Directas", "RetencionesAtribucion", "F1EQ"},
    {"Actividades Directas", "PagosFraccionadosAtri", "RET9"},
    {"Actividades Estimacion Objetiva", "RetencionesAtribucion", "F1EQ"},
    {"Actividades Estimacion Objetiva", "PagosFraccionadosAtri", "RET9"},
    {"Actividades Agrarias", "RetencionesAtribucion", "F1EQ"},
    {"Actividades Agrarias", "PagosFraccionadosAtri", "RET9"},
    // The contributions to social welfare schemes and protected assets and
    // the annuities that reduce the base.
    {"Reducciones Base", "AportacionPersonal", "RGAP"},
    {"Reducciones Base", "AportacionPersonalEmpresa", "RGATEM"},
    {"Reducciones Base", "AportacionPromotor", "RGCONT"},
    {"Reducciones Base", "AportacionMinusvalido", "IPPMIPA"},
    {"Reducciones Base", "AportacionPatrimonioProtegido", "JREDU15"},
    {"Reducciones Base", "AportacionDeportistas", "JREDU17"},
    {"Reducciones Base", "ImporteAnualidadHijos", "IMPALIM1"},
    {"Reducciones Base", "ImporteAnualidadConyuge", "JREDU16"},
};

// The products of an agrarian activity: their income and their yield, each
// of the land it comes from ("P2_IngresoPropias", "P2_IngresoArrendadas").
void productosAgrarios(std::vector<ImporteNoNegativo>& r) {
    static const QRegularExpression producto(QStringLiteral("^P(\\d+)_(Ingreso|Rendimiento)"));
    const PantallaCatalogo* p = pantallaCatalogo(QStringLiteral("Agrarias"));
    for (const EntradaCatalogo& e : p->entradas) {
        const QRegularExpressionMatch m = producto.match(e.columna);
        if (!m.hasMatch()) continue;
        r.push_back({p->tabla, e.columna,
                     QStringLiteral("Producto%1/@%2")
                         .arg(m.captured(1), m.captured(2) == u"Ingreso" ? QStringLiteral("ingresosIntegros")
                                                                          : QStringLiteral("rendimiento"))});
    }
}

// The units and yield of each module of an objective-estimation activity
// ("NumeroUnidades3", "NetoModulo3").
void modulosActividad(std::vector<ImporteNoNegativo>& r) {
    const QString tabla = QStringLiteral("Actividades Estimacion Objetiva");
    for (int n = 1; n <= 7; ++n) {
        r.push_back({tabla, QStringLiteral("NumeroUnidades%1").arg(n), QStringLiteral("Modulo%1/@unidades").arg(n)});
        r.push_back({tabla, QStringLiteral("NetoModulo%1").arg(n), QStringLiteral("Modulo%1/@rendimiento").arg(n)});
    }
}

// The employer's contributions to social welfare schemes of an employment
// row and the excesses of those schemes still to reduce (the relatives'
// schemes for a person with a disability and the sportspeople's mutual
// societies among them): a negative amount would lower the income or
// another year's reduction.
const FilaImporte kImportesPrevision[] = {
    {"Rendimientos Trabajo", "PlanesPensionEmpresarial", "IEIP"},
    {"Rendimientos Trabajo", "ContribucionesSeguros", "PRIMAS"},
    {"Rendimientos Trabajo", "DecisionTrabajador", "IEIT"},
    {"Importes Pendientes", "PlanPension", ""},
    {"Importes Pendientes", "PlanPensionPromotor", ""},
    {"Importes Pendientes", "PlanPensionDependencia", ""},
    {"Importes Pendientes", "PlanPensionMinusvalidos", ""},
    {"Importes Pendientes", "PlanPensionParientes", ""},
    {"Importes Pendientes", "PlanPensionDeportistas", ""},
};

// The counts the modelo 714 file takes from 0 only: «Nº títulos» of
// movable capital and of the other wealth data, which the file writes into
// «Nº Valores» of the securities, an unsigned number of 9 whole and 4
// decimal digits, and «Nº de unidades» of the virtual currencies (the
// agency's record design DR714_2024, sheets 714-04 to 714-06): a count
// below 0 would be written as another count.
const FilaImporte kCantidades714[] = {
    {"Capital Mobiliario", "NumeroTitulos", ""},
    {"Datos Patrimoniales", "NumeroTitulos", ""},
};

}  // namespace

const std::vector<ImporteNoNegativo>& ImportesNoNegativosTodos() {
    static const std::vector<ImporteNoNegativo> todos = [] {
        std::vector<ImporteNoNegativo> r;
        for (const auto& lista : {std::span<const FilaImporte>(kImportesPrevision),
                                  std::span<const FilaImporte>(kImportesAgencia),
                                  std::span<const FilaImporte>(kCantidades714)})
            for (const FilaImporte& i : lista)
                r.push_back({QString::fromUtf8(i.tabla), QString::fromUtf8(i.columna), QString::fromUtf8(i.elemento)});
        productosAgrarios(r);
        modulosActividad(r);
        return r;
    }();
    return todos;
}

const QStringList& ImportesNoNegativos(const QString& tabla) {
    static const QHash<QString, QStringList> porTabla = [] {
        QHash<QString, QStringList> h;
        for (const ImporteNoNegativo& i : ImportesNoNegativosTodos()) h[i.tabla] << i.columna;
        return h;
    }();
    static const QStringList ninguno;
    const auto it = porTabla.constFind(tabla);
    return it == porTabla.constEnd() ? ninguno : it.value();
}

namespace {

struct FilaLimite {
    const char* tabla;
    const char* columna;
    const char* clase;
    std::initializer_list<const char*> claves;
    bool desdeCero;
    int cifras;
    const char* donde;
};

// The agency's bounds narrower than the fields':
// - the gross income of dividends (F) and of interest with the transitional
//   bonus (A) is filed as it is, in B13/@valor and B12/@valor of the modelo
//   100 document (boxes [0029] and [0028]), which take it from 0 only; the
//   gross of the other kinds may be a loss (B11, B14...);
// - «Nº títulos» of movable capital, and of the exempt shares (H1, H2) of the
//   other wealth data, goes to «Nº Valores» of the modelo 714 file (record
//   design DR714_2024, pages 4 to 6), 9 whole and 4 decimal digits; the
//   virtual currencies' units take 15 whole digits, more than the field;
// - «Convivencia» of an ascendant is CONVASDLG, which takes 0 to 9.
const FilaLimite kLimitesDocumento[] = {
    {"Capital Mobiliario", "IngresosIntegros", "ClaseActivoRenta", {"A", "F"}, true, 0, "B12/@valor, B13/@valor"},
    {"Capital Mobiliario", "NumeroTitulos", "", {}, false, 9, "Nº Valores"},
    {"Datos Patrimoniales", "NumeroTitulos", "Apartado", {"H1", "H2"}, false, 9, "Nº Valores"},
    {"MiembrosUF", "Convivencia", "", {}, false, 1, "CONVASDLG"},
};

// The capacity of `cifras` whole digits at the decimals of the field of
// `columna` of `tabla`.
CapacidadCampo capacidadDe(const QString& tabla, const QString& columna, int cifras) {
    for (const PantallaCatalogo& p : catalogo())
        if (p.tabla == tabla)
            for (const EntradaCatalogo& e : p.entradas)
                if (e.columna.trimmed() == columna && e.formato.size() >= 5)
                    return CapacidadCampo::de(e.formato.left(1) + QStringLiteral("%1").arg(cifras, 2, 10, QLatin1Char('0')) +
                                              e.formato.mid(3));
    return {};
}

}  // namespace

const std::vector<LimiteDocumento>& LimitesDocumento(const QString& tabla) {
    static const QHash<QString, std::vector<LimiteDocumento>> porTabla = [] {
        QHash<QString, std::vector<LimiteDocumento>> h;
        for (const FilaLimite& f : kLimitesDocumento) {
            LimiteDocumento l{QString::fromUtf8(f.tabla), QString::fromUtf8(f.columna), QString::fromUtf8(f.clase),
                              {}, f.desdeCero, {}, QString::fromUtf8(f.donde)};
            for (const char* c : f.claves) l.claves << QString::fromUtf8(c);
            if (f.cifras > 0) l.capacidad = capacidadDe(l.tabla, l.columna, f.cifras);
            h[l.tabla].push_back(std::move(l));
        }
        return h;
    }();
    static const std::vector<LimiteDocumento> ninguno;
    const auto it = porTabla.constFind(tabla);
    return it == porTabla.constEnd() ? ninguno : it.value();
}

bool LimiteDeLaFila(const LimiteDocumento& limite, const QString& clase) {
    if (limite.clase.isEmpty()) return true;
    return limite.claves.contains(SinBlancosIniciales(clase).section(u'-', 0, 0).trimmed());
}

bool FueraDelLimite(const LimiteDocumento& limite, Moneda valor) {
    return (limite.desdeCero && valor < 0) || !limite.capacidad.cabe(valor);
}

QString CifrasEnteras(int cifras) {
    return cifras == 1 ? QStringLiteral("una cifra entera") : QStringLiteral("%1 cifras enteras").arg(cifras);
}

namespace {

// How list field `c` is read, and its list's stored values (those of an
// earlier edition too).
void reglaDeLista(ColumnaDeLista& c) {
    const QString nombre = c.lista.toUpper();
    const LecturaDeLista lectura = ComoSeLeeLista(nombre);
    c.lectura = lectura.lectura;
    const QStringList elementos = ListaValores(nombre).split(u'|');
    c.valores.reserve(elementos.size() / 2 + lectura.anteriores.size());
    for (qsizetype i = 1; i < elementos.size(); i += 2) c.valores << elementos.at(i);
    c.valores << lectura.anteriores;
}

// The rule and values of `c`, worked out once for the fields that share its
// list (a yes or no is on scores of screens).
using ReglasHechas = QHash<QString, ColumnaDeLista>;
void reglaCompartida(ColumnaDeLista& c, ReglasHechas& hechas) {
    const QString& clave = c.lista;
    if (const auto it = hechas.constFind(clave); it != hechas.constEnd()) {
        c.lectura = it->lectura;
        c.valores = it->valores;
        return;
    }
    reglaDeLista(c);
    hechas.insert(clave, c);
}

// Every list field of the screens, with its list, key length and rule: by
// table (in lower case; the regional tables are one) and column (in lower
// case).
const QHash<QString, QHash<QString, ColumnaDeLista>>& listasPorTabla() {
    static const QHash<QString, QHash<QString, ColumnaDeLista>> porTabla = [] {
        QHash<QString, QHash<QString, ColumnaDeLista>> h;
        ReglasHechas reglas;
        for (const PantallaCatalogo& p : catalogo()) {
            if (p.tabla.isEmpty()) continue;
            QHash<QString, ColumnaDeLista>& columnas = h[p.tabla.toLower()];
            for (const EntradaCatalogo& e : p.entradas) {
                if (!e.formato.startsWith(u'L')) continue;  // most fields are none: skip them before lowering
                const QString columna = e.columna.trimmed().toLower();
                if (columna.isEmpty()) continue;
                ColumnaDeLista c;
                c.columna = columna;
                c.lista = e.nombreLista.trimmed();
                // "LA1": the third character is the key length.
                if (e.formato.size() > 2 && e.formato.at(2).isDigit()) c.clave = e.formato.at(2).digitValue();
                reglaCompartida(c, reglas);
                columnas.insert(columna, c);
            }
        }
        return h;
    }();
    return porTabla;
}

QString claveDeTabla(const QString& tabla) {
    return (tabla.startsWith(kAutonomicas, Qt::CaseInsensitive) ? kAutonomicas : tabla).toLower();
}

// The list fields that only the screens and the presentation files read,
// never the calculation (the matrimonial regime only by whether its letter
// is «G», the community of property, any other value being none): the
// taxpayer's and the members' request of an individual return, matrimonial
// regime, church assignment, permanent NIF and change of address, the other parent's sex, whose the nursery expense
// is (the calculation reads the holder of the row itself), the filing
// state, the accessory properties' kinds of acquisition and cadastral
// situations (the calculation reads the property's own), a direct
// estimation's kind of activity, whether a capital row's NIF is another
// country's, the details of a merger or exchange of shares and of a virtual
// currency's consideration, what the modelo 714 file says of an other
// wealth item (its kind of holding, rustic or urban key, cadastral
// situation, kind of annuity and value used; the calculation reads its
// «Apartado» and amounts), and a quota deduction's Valencian dwelling mark.
struct ListaNoLeida {
    const char* tabla;
    const char* columna;
};
constexpr ListaNoLeida kListasNoLeidas[] = {
    {"Contribuyentes", "CambioDomicilio"},
    {"Contribuyentes", "EstadoDeclaracionIRPF"},
    {"Contribuyentes", "Iglesia"},
    {"Contribuyentes", "PermanenteNIF"},
    {"Contribuyentes", "RegimenEconomico"},
    {"Contribuyentes", "Solicitud"},
    {"MiembrosUF", "CambioDomicilio"},
    {"MiembrosUF", "Iglesia"},
    {"MiembrosUF", "PerceptorGastos"},
    {"MiembrosUF", "PermanenteNIF"},
    {"MiembrosUF", "SexoOtroProgenitor"},
    {"Capital Inmobiliario", "Situacion1Acce"},
    {"Capital Inmobiliario", "Situacion2Acce"},
    {"Capital Inmobiliario", "Situacion3Acce"},
    {"Capital Inmobiliario", "TipoAdquisicion1Acce"},
    {"Capital Inmobiliario", "TipoAdquisicion2Acce"},
    {"Capital Inmobiliario", "TipoAdquisicion3Acce"},
    {"Capital Mobiliario", "NifOtroPais"},
    {"Actividades Directas", "TipoActividad"},
    {"Ganancias Patrimoniales", "MVirtualContraprestacion"},
    {"Ganancias Patrimoniales", "SituacionClaveFusion"},
    {"Ganancias Patrimoniales", "TipoElementoFusion"},
    {"Ganancias Patrimoniales", "TipoOperacionFusion"},
    {"Datos Patrimoniales", "ClaseVitalicias"},
    {"Datos Patrimoniales", "Clave"},
    {"Datos Patrimoniales", "NifOtroPais"},
    {"Datos Patrimoniales", "SituacionClave"},
    {"Datos Patrimoniales", "Titular"},
    {"Datos Patrimoniales", "ValorUtilizado"},
    {"Deducciones Cuota", "AplicaViviendaValencia"},
};

bool leidaPorElCalculo(const QString& tabla, const QString& columna) {
    return std::none_of(std::begin(kListasNoLeidas), std::end(kListasNoLeidas), [&](const ListaNoLeida& n) {
        return tabla.compare(QLatin1String(n.tabla), Qt::CaseInsensitive) == 0 &&
               columna.compare(QLatin1String(n.columna), Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

const ColumnaDeLista* CampoDeLista(const QString& tabla, const QString& columna) {
    const auto it = listasPorTabla().constFind(claveDeTabla(tabla));
    if (it == listasPorTabla().constEnd()) return nullptr;
    const auto campo = it->constFind(columna.toLower());
    return campo == it->constEnd() ? nullptr : &*campo;
}

QString ListaDeColumna(const QString& tabla, const QString& columna) {
    const ColumnaDeLista* campo = CampoDeLista(tabla, columna);
    return campo ? campo->lista : QString();
}

bool EsColumnaDeLista(const QString& tabla, const QString& columna) { return !ListaDeColumna(tabla, columna).isEmpty(); }

const std::vector<ColumnaDeLista>& ListasLeidas(const QString& tabla) {
    static std::mutex cerrojo;
    // Node-based: what a caller holds of one table stays where it is.
    static std::map<QString, std::vector<ColumnaDeLista>> porTabla;
    const std::lock_guard<std::mutex> guarda(cerrojo);
    const QString clave = tabla.toLower();
    auto it = porTabla.find(clave);
    if (it == porTabla.end()) {
        std::vector<ColumnaDeLista> columnas;
        const auto listas = listasPorTabla().constFind(claveDeTabla(tabla));
        if (listas != listasPorTabla().constEnd())
            for (const ColumnaDeLista& l : *listas)
                if (leidaPorElCalculo(tabla, l.columna)) columnas.push_back(l);
        std::sort(columnas.begin(), columnas.end(),
                  [](const ColumnaDeLista& a, const ColumnaDeLista& b) { return a.columna < b.columna; });
        it = porTabla.emplace(clave, std::move(columnas)).first;
    }
    return it->second;
}

bool EnSuLista(const ColumnaDeLista& campo, const QString& valor) {
    // None chosen: blank, or the "." the lists store for it.
    const QString t = valor.trimmed();
    if (t.isEmpty() || t == u".") return true;
    switch (campo.lectura) {
    case LecturaLista::Entera: return campo.valores.contains(valor);
    case LecturaLista::Tributacion: return EsTributacionAdmitida(valor);
    case LecturaLista::TipoInmueble: return LeerClaseInmueble(valor) != ClaseInmueble::Desconocida;
    case LecturaLista::PorClave: break;
    }
    // Its key alone, or with the key's own words, both without the blanks
    // around them ("E" of "E -CC.CC.,de ahorro,a plazo,..."): the first
    // stored value of that key, as the screens show it.
    const QStringView clave = QStringView(t).left(campo.clave).trimmed();
    for (const QString& v : campo.valores) {
        if (QStringView(v).left(campo.clave).trimmed() != clave) continue;
        const QStringView resto = QStringView(t).mid(campo.clave).trimmed();
        return resto.isEmpty() || resto == QStringView(v).mid(campo.clave).trimmed();
    }
    return false;
}

QString ProblemaFueraDeLista(const QString& valor) {
    return QStringLiteral("tiene %1, que no es ninguno de los valores de su lista").arg(CitaDeTexto(valor));
}

QString ElegirDeLaLista() { return QStringLiteral("elija uno de los de su lista en esa pantalla"); }

bool UsufructoExcedeInmueble(QChar titular, Moneda participacion, Moneda usufructo) {
    const Moneda entero(100);
    if (!(usufructo > 0) || titular == u'N') return false;
    if (titular == u'U' && usufructo >= entero) return false;
    const Moneda pleno = participacion > 0 ? participacion : entero;
    return pleno + usufructo > entero;
}

namespace {

// The admitted values of the taxation: the list's stored values and the
// keys of its choices.
const QStringList& tributacionesAdmitidas() {
    static const QStringList admitidas = [] {
        QStringList r;
        const QStringList elementos = ListaValores(QStringLiteral("TRIBUTACION")).split(u'|');
        for (qsizetype i = 1; i < elementos.size(); i += 2) {
            const QString& valor = elementos.at(i);
            r << valor;
            if (valor.size() > 1) r << valor.left(1);
        }
        return r;
    }();
    return admitidas;
}

}  // namespace

bool EsTributacionAdmitida(const QString& valor) {
    const QString v = SinBlancosIniciales(valor);
    return v.isEmpty() || tributacionesAdmitidas().contains(v);
}

std::optional<QString> TributacionAdmitida(const QString& valor) {
    const QString v = SinBlancosIniciales(valor);
    if (v.isEmpty()) return v;
    for (const QString& admitida : tributacionesAdmitidas())
        if (admitida.compare(v, Qt::CaseInsensitive) == 0) return admitida;
    return std::nullopt;
}

}  // namespace vex

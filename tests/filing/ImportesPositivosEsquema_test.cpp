// The amounts the screens refuse below 0 (datamodel/ValoresAdmitidos.h,
// ImportesNoNegativos) and the agency's schema of the modelo 100 document,
// which is where that list comes from: every element the list names takes
// no value below 0 in the schema; the column of each reaches, through the
// box the calculation puts it in, the element it names in the document's
// layout (datos/fuentes/modelo100-casillas.csv); and every amount filed as
// it is into an element of the schema that takes none, by the layout from
// the row or by the calculation through a box, is in the list. An amount the
// schema takes below 0 (a net yield, a regularisation) is not the list's.
#include "base/Textos.h"
#include "datamodel/Catalogo.h"
#include "datamodel/ValoresAdmitidos.h"
#include "filing/DisenoImpreso.h"
#include "filing/TablasDeclaracion.h"
#include "support/CarpetaPrueba.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

using namespace vex;
using namespace vex::presentacion;

namespace {

QString datos(const char* relativa) {
    return prueba::carpetaFixtures() + QStringLiteral("/../../datos/") + QString::fromLatin1(relativa);
}

// The least value of each declaration of each element and attribute of the
// schema ("B1GD", "G2B_A/@valor"), by the minimum of its named type; a
// declaration whose type sets none counts as taking any value.
class MinimosEsquema {
public:
    explicit MinimosEsquema(const QString& ruta) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) return;
        const QByteArray xml = f.readAll();
        leerTipos(xml);
        leerDeclaraciones(xml);
    }
    bool leido() const { return !declaraciones_.isEmpty(); }
    // The minima of the declarations of `nombre`; empty when none declares it.
    std::vector<double> de(const QString& nombre) const { return declaraciones_.value(nombre); }

private:
    static constexpr double kSinMinimo = -std::numeric_limits<double>::infinity();

    void leerTipos(const QByteArray& xml) {
        QXmlStreamReader r(xml);
        QString tipo;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement()) continue;
            if (r.name() == u"simpleType") tipo = r.attributes().value(QStringLiteral("name")).toString();
            else if (r.name() == u"minInclusive" && !tipo.isEmpty())
                minimos_[tipo] = r.attributes().value(QStringLiteral("value")).toDouble();
        }
    }

    void leerDeclaraciones(const QByteArray& xml) {
        QXmlStreamReader r(xml);
        QStringList elementos;  // the elements open around the reader
        while (!r.atEnd()) {
            r.readNext();
            if (r.isEndElement() && r.name() == u"element" && !elementos.isEmpty()) elementos.removeLast();
            if (!r.isStartElement()) continue;
            const QString nombre = r.attributes().value(QStringLiteral("name")).toString();
            const QString tipo = r.attributes().value(QStringLiteral("type")).toString();
            if (r.name() == u"element") {
                if (!tipo.isEmpty()) declaraciones_[nombre].push_back(minimos_.value(tipo, kSinMinimo));
                elementos << nombre;
            } else if (r.name() == u"attribute" && !tipo.isEmpty() && !elementos.isEmpty()) {
                declaraciones_[elementos.last() + QStringLiteral("/@") + nombre].push_back(minimos_.value(tipo, kSinMinimo));
            }
        }
    }

    QHash<QString, double> minimos_;
    QHash<QString, std::vector<double>> declaraciones_;
};

// Whether every declaration of `elemento` takes no value below 0.
bool soloDesdeCero(const MinimosEsquema& esquema, const QString& elemento) {
    const std::vector<double> m = esquema.de(elemento);
    if (m.empty()) return false;
    for (double v : m)
        if (v < 0) return false;
    return true;
}

// The format of the field that edits `columna` of `tabla`; "" when none does.
QString formatoCampo(const QString& tabla, const QString& columna) {
    for (const PantallaCatalogo& p : catalogo())
        if (p.tabla == tabla)
            for (const EntradaCatalogo& e : p.entradas)
                if (e.columna == columna) return e.formato;
    return {};
}

bool esImporte(const QString& formato) { return formato.startsWith(u'D') || formato.startsWith(u'S'); }

// The element a line of the layout fills, as the list names it: its name
// ("B1GD"), or its group's and its own for an attribute ("G2B_A/@valor"),
// without the occurrence of a repeated group ("RAportacion[2]").
QString elementoDeRuta(const QString& ruta) {
    static const QRegularExpression vez(QStringLiteral("\\[\\d+\\]"));
    QStringList partes = ruta.split(u'/', Qt::SkipEmptyParts);
    for (QString& p : partes) p.remove(vez);
    if (partes.isEmpty()) return {};
    if (partes.last().startsWith(u'@') && partes.size() > 1) return partes.at(partes.size() - 2) + u'/' + partes.last();
    return partes.last();
}

// The layout of the modelo 100 document by what fills each element: the box
// of this program an amount line files (column "casilla", and each box of a
// line written once for each of several, "repetir"), the column of a row a
// line reads itself ("tabla" and "campo"), and the special code of a line
// whose writer reads the row ("especial").
class LineasDocumento {
public:
    explicit LineasDocumento(const QString& ruta) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
        QStringList cabecera;
        for (const QString& linea : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (linea.startsWith(u'#') || linea.trimmed().isEmpty()) continue;
            const QStringList c = CamposSeparados(linea, u',');
            if (cabecera.isEmpty()) {
                cabecera = c;
                continue;
            }
            const auto campo = [&](const char* nombre) { return c.value(cabecera.indexOf(QLatin1String(nombre))).trimmed(); };
            leerLinea(elementoDeRuta(campo("elemento")), campo("letra"), campo("casilla"), campo("repetir"),
                      campo("tabla"), campo("campo"), campo("especial"), campo("codigob"));
        }
    }
    bool leido() const { return !porCasilla_.isEmpty(); }
    // The elements an amount line files from box `casilla`.
    QStringList deCasilla(int casilla) const { return porCasilla_.value(casilla); }
    // The elements a line fills reading `columna` of a row of `tabla` itself.
    QStringList deColumna(const QString& tabla, const QString& columna) const {
        return porColumna_.value(tabla + u'.' + columna);
    }
    // The elements of the lines of special code `codigo` that read a row of
    // `tabla`, or that add boxes ("E080:1626-12-108", the boxes with their
    // signs as the line's column 14 gives them).
    QStringList deEspecial(const QString& codigo, const QString& tabla) const {
        return porEspecial_.value(codigo.contains(u':') ? codigo : codigo + u'.' + tabla);
    }
    // Every line that reads a column of a row, as "Tabla.Columna", with its elements.
    const QHash<QString, QStringList>& columnas() const { return porColumna_; }

private:
    void leerLinea(const QString& elemento, const QString& letra, const QString& casilla, const QString& repetir,
                   const QString& numeroTabla, const QString& columna, const QString& especial, const QString& codigoB) {
        const QString tabla = numeroTabla.isEmpty() ? QString() : TablasDeclaracion::Tabla(numeroTabla.toInt());
        if (!tabla.isEmpty() && !columna.isEmpty()) porColumna_[tabla + u'.' + columna] << elemento;
        if (!tabla.isEmpty() && !especial.isEmpty()) porEspecial_[especial + u'.' + tabla] << elemento;
        if (especial == u"E080") porEspecial_[especial + u':' + codigoB] << elemento;
        if (letra != u"N" || !columna.isEmpty()) return;
        QStringList casillas{casilla};
        for (const QString& par : repetir.split(u' ', Qt::SkipEmptyParts)) casillas << par.section(u':', 1);
        for (const QString& c : casillas) {
            bool numero = false;
            const int n = c.toInt(&numero);
            if (numero) porCasilla_[n] << elemento;
        }
    }

    QHash<int, QStringList> porCasilla_;
    QHash<QString, QStringList> porColumna_;
    QHash<QString, QStringList> porEspecial_;
};

// How the calculation takes an amount column to the document.
enum class Via {
    // The box holds the column's value: a row's, or the sum of the rows', at
    // its holder's share, within a legal limit, or only above 0.
    Directa,
    // The box adds it to columns of the same kind (two withholdings, the
    // aids of four kinds, the diesel of three lands).
    Sumada,
    // Its sign means something of its own in the calculation, which never
    // files it below 0: the list leaves it alone.
    Propia,
};

struct Camino {
    QString tabla;
    QString columna;
    int casilla;  // 0: the layout line of `especial` reads the row, or forms the value from boxes
    Via via;
    QString especial = {};
};

// The boxes the calculation puts the amount columns of the rows in, by the
// routine that writes each, where the layout files the box into an element
// the schema takes from 0 only (a line that reads the row itself names its
// column in the layout). A column is filed as it is when its value goes into
// the box unchanged but for its holder's share, a legal limit or a value
// below 0 left out (Directa); a box that forms an amount from columns of
// another kind (a net yield, a difference of values) files none of them so.
// The quota and regional deductions' amounts are not here: the calculation
// stops at any of them below 0 by a rule of its own, and their screens warn
// of it. Nor are two kinds whose boxes the layout files into no element:
// the sportspeople's excesses of earlier years (AplicarExcesosPensiones,
// boxes 2265 to 2280) and a module activity's catastrophe reduction, Lorca's
// or the DANA's (CalculoActModulos, box 543).
const Camino kCaminos[] = {
    // The family stage: the large family's deduction [DAFAS3], forced for a
    // spouse or not, with the increase for the children beyond it, and its
    // advance [ABONO3]; the disabled spouse's, the taxpayer's or the spouse
    // member's, [DAFAS5, ABONO5].
    {"Contribuyentes", "ImporteDeduccion", 397, Via::Directa},
    {"Contribuyentes", "ForzarDedDeclarante", 397, Via::Directa},
    {"Contribuyentes", "ForzarDedConyuge", 397, Via::Directa},
    {"Contribuyentes", "ExcesoFamiliaNumerosa", 397, Via::Sumada},
    {"Contribuyentes", "ImporteAnticipado", 398, Via::Directa},
    {"Contribuyentes", "ForzarDedAnticipadaDeclarante", 398, Via::Directa},
    {"Contribuyentes", "ForzarDedAnticipadaConyuge", 398, Via::Directa},
    {"Contribuyentes", "ImporteDeduccionDiscapa", 2326, Via::Directa},
    {"Contribuyentes", "ImporteAnticipadoDiscapa", 2327, Via::Directa},
    // The deduction for a dependant with a disability, a descendant's
    // [DAFAS1, ABONO1] and an ascendant's [DAFAS2, ABONO2], or the spouse's;
    // a forced amount below 0 is the advance received, never a deduction.
    {"MiembrosUF", "ImporteDeduccion", 2037, Via::Directa},
    {"MiembrosUF", "ImporteDeduccion", 2046, Via::Directa},
    {"MiembrosUF", "ImporteDeduccion", 2326, Via::Directa},
    {"MiembrosUF", "ImporteAnticipado", 2038, Via::Directa},
    {"MiembrosUF", "ImporteAnticipado", 2047, Via::Directa},
    {"MiembrosUF", "ImporteAnticipado", 2327, Via::Directa},
    {"MiembrosUF", "ForzarDedDeclarante", 2037, Via::Propia},
    {"MiembrosUF", "ForzarDedConyuge", 2037, Via::Propia},
    // The maternity stage: the deduction [MATER], its advance [ABONO], the
    // nursery increase [MATERB]; the nursery expenses the writer reads.
    {"MiembrosUF", "ImporteMaternidad", 496, Via::Directa},
    {"MiembrosUF", "AnticipoMaternidad", 630, Via::Directa},
    {"MiembrosUF", "DeduccionGuarderia", 1552, Via::Directa},
    {"MiembrosUF", "GuarderiasMaternidad", 0, Via::Directa, "E072"},
    // CalculoRendimientosTrabajo: a start-up company's payment in kind.
    {"Rendimientos Trabajo", "ValoracionA", 3330, Via::Directa},
    {"Rendimientos Trabajo", "IngresoCuentaA", 3331, Via::Directa},
    {"Rendimientos Trabajo", "IngresoRepercutidoA", 3332, Via::Directa},
    // CalculoCapitalMobiliario: withholding, custody expenses, the other
    // expenses of the general rows (E080 files their difference) and the
    // withholding not practised. A gross income of an asset transmitted may
    // be a loss; the classes whose gross its element takes from 0 only
    // (interest with the bonus, dividends) are filed by kind.
    {"Capital Mobiliario", "Retencion", 91, Via::Directa},
    {"Capital Mobiliario", "GastosAdministracion", 117, Via::Directa},
    {"Capital Mobiliario", "OtrosGastos", 0, Via::Sumada, "E080:1626-12-108"},
    {"Capital Mobiliario", "RetencionNoPracticada", 1213, Via::Directa},
    {"Capital Mobiliario", "IngresosIntegros", 120, Via::Propia},
    {"Capital Mobiliario", "IngresosIntegros", 111, Via::Propia},
    // InmueblesArrendamiento and InmueblesReducciones: a rented property's
    // income, expenses, withholding and amortisation values, the holder's
    // share; CalcularImputacion: its cadastral value. InmueblesLinea: a
    // year's interest and repairs pending below 0 counts as none.
    {"Capital Inmobiliario", "IngresoIntegro", 2369, Via::Directa},
    {"Capital Inmobiliario", "Intereses", 2372, Via::Directa},
    {"Capital Inmobiliario", "GastosReparacion", 2373, Via::Directa},
    {"Capital Inmobiliario", "GastosComunidad", 2376, Via::Directa},
    {"Capital Inmobiliario", "GastosFormalizacionContrato", 2377, Via::Directa},
    {"Capital Inmobiliario", "GastosDefensaJuridica", 2378, Via::Directa},
    {"Capital Inmobiliario", "ServiciosPersonales", 2379, Via::Directa},
    {"Capital Inmobiliario", "Suministros", 2380, Via::Directa},
    {"Capital Inmobiliario", "PrimasSeguros", 2381, Via::Directa},
    {"Capital Inmobiliario", "IBI", 2382, Via::Directa},
    {"Capital Inmobiliario", "SaldosDudosoCobro", 2383, Via::Directa},
    {"Capital Inmobiliario", "AmortizacionMuebles", 2384, Via::Directa},
    {"Capital Inmobiliario", "ValorCatastral", 2389, Via::Directa},
    {"Capital Inmobiliario", "ValorCatastral", 2350, Via::Directa},
    {"Capital Inmobiliario", "ValorCatastralConstruccionAmor", 2390, Via::Directa},
    {"Capital Inmobiliario", "ValorAdquisicion", 2392, Via::Directa},
    {"Capital Inmobiliario", "GastosAdquisicionAmor", 2393, Via::Directa},
    {"Capital Inmobiliario", "MejorasEjerAnterioresAmor", 2394, Via::Directa},
    {"Capital Inmobiliario", "TotalMejorasEjercicioAmor", 2395, Via::Directa},
    {"Capital Inmobiliario", "BaseAmor", 2396, Via::Directa},
    {"Capital Inmobiliario", "AmortizacionEspecial", 2398, Via::Directa},
    {"Capital Inmobiliario", "ValorCatastral1Acce", 2403, Via::Directa},
    {"Capital Inmobiliario", "ValorCatastralConstruccion1Acce", 2404, Via::Directa},
    {"Capital Inmobiliario", "ImporteAdquisicion1Acce", 2406, Via::Directa},
    {"Capital Inmobiliario", "GastosAdquisicion1Acce", 2407, Via::Directa},
    {"Capital Inmobiliario", "MejorasEjerAnteriores1Acce", 2408, Via::Directa},
    {"Capital Inmobiliario", "TotalMejorasEjercicio1Acce", 2409, Via::Directa},
    {"Capital Inmobiliario", "BaseAmor1Acce", 2410, Via::Directa},
    {"Capital Inmobiliario", "OtrosGastos", 2413, Via::Directa},
    {"Capital Inmobiliario", "Retencion", 2418, Via::Directa},
    {"Capital Inmobiliario", "Pendiente2019", 2132, Via::Propia},
    {"Capital Inmobiliario", "Pendiente2020", 2134, Via::Propia},
    {"Capital Inmobiliario", "Pendiente2021", 2137, Via::Propia},
    {"Capital Inmobiliario", "Pendiente2022", 2140, Via::Propia},
    // The capital gains: a sale's line (PrepararLineaHoja25) and its
    // reinvestments, the aids and other gains (OtrasGananciasYAyudas), the
    // prizes (PremioMetalico, PremiosYJuego, by their kind), the fund's
    // withholding, the detail of a dwelling sold (OperacionesAPlazos).
    {"Ganancias Patrimoniales", "ValorTransmision", 1882, Via::Directa},
    {"Ganancias Patrimoniales", "ValorAdquisicion", 1885, Via::Directa},
    {"Ganancias Patrimoniales", "ReinversionVitaliciasActual", 1883, Via::Sumada},
    {"Ganancias Patrimoniales", "ReinversionVitaliciasAnterior", 1883, Via::Sumada},
    {"Ganancias Patrimoniales", "RetencionVitalicias", 1883, Via::Sumada},
    {"Ganancias Patrimoniales", "ComprometidoReinvertir", 1022, Via::Sumada},
    {"Ganancias Patrimoniales", "ValorReinversion", 1022, Via::Sumada},
    {"Ganancias Patrimoniales", "SubvencionesProteccionOficial", 809, Via::Directa},
    {"Ganancias Patrimoniales", "Subvenciones", 1317, Via::Directa},
    {"Ganancias Patrimoniales", "AyudasPatriHistorico", 2853, Via::Directa},
    {"Ganancias Patrimoniales", "AyudasAgricultores", 2854, Via::Directa},
    {"Ganancias Patrimoniales", "SubvencionesProteccionOficial", 1099, Via::Sumada},
    {"Ganancias Patrimoniales", "Subvenciones", 1099, Via::Sumada},
    {"Ganancias Patrimoniales", "AyudasPatriHistorico", 1099, Via::Sumada},
    {"Ganancias Patrimoniales", "AyudasAgricultores", 1099, Via::Sumada},
    {"Ganancias Patrimoniales", "Forestales", 1318, Via::Directa},
    {"Ganancias Patrimoniales", "OtrasGanancias", 1319, Via::Directa},
    {"Ganancias Patrimoniales", "AyudasPublicasAlquiler", 1320, Via::Directa},
    {"Ganancias Patrimoniales", "AyudasPublicas", 1338, Via::Directa},
    {"Ganancias Patrimoniales", "BonoCulturalJoven", 1743, Via::Directa},
    {"Ganancias Patrimoniales", "Ayuda200", 3159, Via::Directa},
    {"Ganancias Patrimoniales", "OtrasPerdidas", 795, Via::Directa},
    {"Ganancias Patrimoniales", "ImporteTotalAyuda", 2880, Via::Directa},
    {"Ganancias Patrimoniales", "ImportePendienteAyuda", 2882, Via::Directa},
    {"Ganancias Patrimoniales", "OtrasGananciasAhorro", 1592, Via::Directa},
    {"Ganancias Patrimoniales", "PremioMetalico", 766, Via::Directa},
    {"Ganancias Patrimoniales", "PremioMetalico", 889, Via::Directa},
    {"Ganancias Patrimoniales", "Valoracion", 767, Via::Directa},
    {"Ganancias Patrimoniales", "Valoracion", 890, Via::Directa},
    {"Ganancias Patrimoniales", "IngresoCuenta", 768, Via::Directa},
    {"Ganancias Patrimoniales", "IngresoCuenta", 891, Via::Directa},
    {"Ganancias Patrimoniales", "IngresoCuenta", 94, Via::Sumada},
    {"Ganancias Patrimoniales", "IngresoRepercutido", 769, Via::Directa},
    {"Ganancias Patrimoniales", "IngresoRepercutido", 892, Via::Directa},
    {"Ganancias Patrimoniales", "PerdidaJuego", 793, Via::Directa},
    {"Ganancias Patrimoniales", "RetencionFondos", 1989, Via::Directa},
    {"Ganancias Patrimoniales", "RetencionFondos", 94, Via::Sumada},
    {"Ganancias Patrimoniales", "ImporteTransmisionViv", 2997, Via::Directa},
    {"Ganancias Patrimoniales", "GastosTransmisionViv", 2998, Via::Directa},
    {"Ganancias Patrimoniales", "ImporteAdqViv", 2999, Via::Directa},
    {"Ganancias Patrimoniales", "GastosAdqViv", 3000, Via::Directa},
    {"Ganancias Patrimoniales", "AmortizaAdqViv", 3001, Via::Directa},
    // CalcularPendientes and DetallarSaldosNegativos: what is pending of 2023,
    // the deductions lost and their interest (the state part of those of
    // 1997 to 2024), the separated parent's deduction and advance, the
    // earlier return of a complementary one, the transitional reduction used,
    // the advances to regularise; the protected assets' excess, with the
    // year's contributions (CalcularReduccionesBase).
    {"Importes Pendientes", "MobiliarioResto", 2179, Via::Directa},
    {"Importes Pendientes", "PerdidasInferior", 2153, Via::Directa},
    {"Importes Pendientes", "PerdidasSuperior", 2166, Via::Directa},
    {"Importes Pendientes", "BasesNegativa", 2291, Via::Directa},
    {"Importes Pendientes", "DeduccionesIndebidasEstatal", 86, Via::Directa},
    {"Importes Pendientes", "DeduccionesIndebidasEstatal", 1222, Via::Directa},
    {"Importes Pendientes", "InteresesDemoraEstatal", 1223, Via::Directa},
    {"Importes Pendientes", "DeduccionesIndebidasAut", 1226, Via::Directa},
    {"Importes Pendientes", "InteresesDemoraAut", 1227, Via::Directa},
    {"Importes Pendientes", "DedAscendientesSeparados", 414, Via::Directa},
    {"Importes Pendientes", "AbonoAscendientesSeparados", 415, Via::Directa},
    {"Importes Pendientes", "ResAIngresar", 2481, Via::Directa},
    {"Importes Pendientes", "ResEfectivamenteIngresado", 2015, Via::Directa},
    {"Importes Pendientes", "DeudaPendiente", 2016, Via::Directa},
    {"Importes Pendientes", "ResADevolver", 2482, Via::Directa},
    {"Importes Pendientes", "ValorDT9Aplicado", 1816, Via::Directa},
    {"Importes Pendientes", "RegularizacionDescendiente", 1646, Via::Directa},
    {"Importes Pendientes", "RegularizacionAscendiente", 1648, Via::Directa},
    {"Importes Pendientes", "PlanPensionPatrimonioProtegido", 694, Via::Sumada},
    // CalculoTransparenciaFiscal and the entity registry.
    {"Transparencia Fiscal", "InversionEmpresarial", 635, Via::Directa},
    {"Transparencia Fiscal", "CreacionEmpleo", 636, Via::Directa},
    {"Transparencia Fiscal", "CeutaMelilla", 637, Via::Directa},
    {"Transparencia Fiscal", "Internacional", 638, Via::Directa},
    {"Transparencia Fiscal", "Retencion", 639, Via::Directa},
    {"Transparencia Fiscal", "ImporteDerechosImagen", 497, Via::Directa},
    {"Transparencia Fiscal", "AcuentaDerechos", 499, Via::Directa},
    {"Transparencia Fiscal", "DobleInternacional", 1230, Via::Directa},
    {"Transparencia Fiscal", "DobleDerechosImagen", 498, Via::Directa},
    // CalculoActDirectas: the income and expense elements of the activity,
    // its withholdings and payments (the modules' and agrarian ones' too).
    {"Actividades Directas", "IngresosExplotacion", 266, Via::Directa},
    {"Actividades Directas", "IngresosFinancieros", 267, Via::Directa},
    {"Actividades Directas", "SubvencionesCorrientes", 268, Via::Directa},
    {"Actividades Directas", "SubvencionesCapital", 269, Via::Directa},
    {"Actividades Directas", "Autoconsumo", 270, Via::Directa},
    {"Actividades Directas", "IVADevengado", 271, Via::Directa},
    {"Actividades Directas", "VariacionExistenciasIncremento", 272, Via::Directa},
    {"Actividades Directas", "OtrosIngresos", 273, Via::Directa},
    {"Actividades Directas", "TransmisionElementos", 274, Via::Directa},
    {"Actividades Directas", "ConsumosExplotacion", 276, Via::Directa},
    {"Actividades Directas", "VariacionExistenciasDisminucion", 277, Via::Directa},
    {"Actividades Directas", "OtrosConsumosExplotacion", 278, Via::Directa},
    {"Actividades Directas", "Sueldos", 279, Via::Directa},
    {"Actividades Directas", "SeguridadSocial", 280, Via::Directa},
    {"Actividades Directas", "SeguridadSocialTitular", 281, Via::Directa},
    {"Actividades Directas", "MutuaAlternativas", 282, Via::Directa},
    {"Actividades Directas", "Indemnizaciones", 283, Via::Directa},
    {"Actividades Directas", "Dietas", 284, Via::Directa},
    {"Actividades Directas", "AportacionesPrevisionSocial", 285, Via::Directa},
    {"Actividades Directas", "OtrosGastosPersonal", 286, Via::Directa},
    {"Actividades Directas", "Manutencion", 287, Via::Directa},
    {"Actividades Directas", "Arrendamientos", 288, Via::Directa},
    {"Actividades Directas", "Reparacion", 289, Via::Directa},
    {"Actividades Directas", "SuministrosVarios", 290, Via::Directa},
    {"Actividades Directas", "Suministros", 291, Via::Directa},
    {"Actividades Directas", "ServiciosProfesionales", 292, Via::Directa},
    {"Actividades Directas", "PrimasSeguros", 293, Via::Directa},
    {"Actividades Directas", "OtrosServicios", 294, Via::Directa},
    {"Actividades Directas", "GastosFinancieros", 295, Via::Directa},
    {"Actividades Directas", "IVASoportado", 296, Via::Directa},
    {"Actividades Directas", "TributosDeducibles", 297, Via::Directa},
    {"Actividades Directas", "AmortizacionMaterial", 298, Via::Directa},
    {"Actividades Directas", "AmortizacionInmaterial", 299, Via::Directa},
    {"Actividades Directas", "Perdidas", 300, Via::Directa},
    {"Actividades Directas", "GastosActividades", 301, Via::Sumada},
    {"Actividades Directas", "ConvenioColaboracion", 301, Via::Sumada},
    {"Actividades Directas", "OtrosGastos", 302, Via::Directa},
    {"Actividades Directas", "Provisiones", 314, Via::Directa},
    {"Actividades Directas", "Retencion", 323, Via::Sumada},
    {"Actividades Directas", "RetencionesArrenda", 323, Via::Sumada},
    {"Actividades Directas", "PagosFraccionados", 96, Via::Sumada},
    {"Actividades Estimacion Objetiva", "IncentivosEmpleo", 533, Via::Directa},
    {"Actividades Estimacion Objetiva", "IncentivosInversion", 534, Via::Directa},
    {"Actividades Estimacion Objetiva", "Especial", 536, Via::Directa},
    {"Actividades Estimacion Objetiva", "PequeñaDimension", 537, Via::Directa},
    {"Actividades Estimacion Objetiva", "Temporada", 538, Via::Directa},
    {"Actividades Estimacion Objetiva", "GastosExtraordinarios", 544, Via::Directa},
    {"Actividades Estimacion Objetiva", "OtrasPercepciones", 545, Via::Directa},
    {"Actividades Estimacion Objetiva", "Retencion", 92, Via::Sumada},
    {"Actividades Estimacion Objetiva", "PagosFraccionados", 96, Via::Sumada},
    // CalculoActAgrarias.
    {"Actividades Agrarias", "PersonalAsalariado", 938, Via::Directa},
    {"Actividades Agrarias", "GastosExtraordinarios", 948, Via::Directa},
    {"Actividades Agrarias", "ReduccionDANA", 899, Via::Directa},
    {"Actividades Agrarias", "AmortizacionTierrasPropias", 935, Via::Sumada},
    {"Actividades Agrarias", "AmortizacionArrendadas", 935, Via::Sumada},
    {"Actividades Agrarias", "AmortizacionGanaderas", 935, Via::Sumada},
    {"Actividades Agrarias", "GasoleoTierrasPropias", 933, Via::Sumada},
    {"Actividades Agrarias", "GasoleoArrendadas", 933, Via::Sumada},
    {"Actividades Agrarias", "GasoleoGanaderas", 933, Via::Sumada},
    {"Actividades Agrarias", "PlasticosTierrasPropias", 934, Via::Sumada},
    {"Actividades Agrarias", "PlasticosArrendadas", 934, Via::Sumada},
    {"Actividades Agrarias", "PlasticosGanaderas", 934, Via::Sumada},
    {"Actividades Agrarias", "Retencion", 92, Via::Sumada},
    {"Actividades Agrarias", "PagosFraccionados", 96, Via::Sumada},
    // An entity under income attribution (RegistrarEntidadAtribucion): the
    // withholding it passes on with a property's net yield, element 4 of
    // InmuebleAtribuido, in its entry [F1EP] and the return's total [RET5B];
    // with an activity's, element 0 of CalculoActDirectas, CalculoActModulos
    // and CalculoActAgrarias, in its entry [F1EQ] and with the other
    // activities' in the return's [RET5C]; the instalments with the rows' own
    // [RET9]. The net yield it attributes reaches only elements that take a
    // loss (F1EE, F1EH, F1EJ) and is not here.
    {"Capital Inmobiliario", "RetencionesAtribucion", 403, Via::Directa},
    {"Capital Inmobiliario", "RetencionesAtribucion", 680, Via::Directa},
    {"Actividades Directas", "RetencionesAtribucion", 404, Via::Directa},
    {"Actividades Directas", "RetencionesAtribucion", 406, Via::Sumada},
    {"Actividades Directas", "PagosFraccionadosAtri", 96, Via::Sumada},
    {"Actividades Estimacion Objetiva", "RetencionesAtribucion", 404, Via::Directa},
    {"Actividades Estimacion Objetiva", "RetencionesAtribucion", 406, Via::Sumada},
    {"Actividades Estimacion Objetiva", "PagosFraccionadosAtri", 96, Via::Sumada},
    {"Actividades Agrarias", "RetencionesAtribucion", 404, Via::Directa},
    {"Actividades Agrarias", "RetencionesAtribucion", 406, Via::Sumada},
    {"Actividades Agrarias", "PagosFraccionadosAtri", 96, Via::Sumada},
    // CalcularPensiones and CalcularReduccionesBase: the contributions
    // within their limits and the annuities.
    {"Reducciones Base", "AportacionPersonal", 603, Via::Directa},
    {"Reducciones Base", "AportacionPersonalEmpresa", 2995, Via::Directa},
    {"Reducciones Base", "AportacionPromotor", 2996, Via::Sumada},
    {"Reducciones Base", "AportacionMinusvalido", 1518, Via::Directa},
    {"Reducciones Base", "AportacionPatrimonioProtegido", 694, Via::Sumada},
    {"Reducciones Base", "AportacionDeportistas", 686, Via::Directa},
    {"Reducciones Base", "ImporteAnualidadHijos", 3160, Via::Directa},
    {"Reducciones Base", "ImporteAnualidadConyuge", 29, Via::Directa},
};

// The products of an agrarian activity (CalculoActAgrarias): product n's
// income in box 906 + 2 (n - 1) up to the 13th, 2021 + 2 (n - 14) from the
// 14th, its yield in the next one; a product of own and leased land adds
// the two.
std::vector<Camino> caminosProductos() {
    static const QRegularExpression producto(QStringLiteral("^P(\\d+)_(Ingreso|Rendimiento)(Propias|Arrendadas)?$"));
    std::vector<Camino> r;
    for (const EntradaCatalogo& e : pantallaCatalogo(QStringLiteral("Agrarias"))->entradas) {
        const QRegularExpressionMatch m = producto.match(e.columna);
        if (!m.hasMatch()) continue;
        const int n = m.captured(1).toInt();
        const int casilla = (n <= 13 ? 906 + 2 * (n - 1) : 2021 + 2 * (n - 14)) + (m.captured(2) == u"Ingreso" ? 0 : 1);
        r.push_back({QStringLiteral("Actividades Agrarias"), e.columna, casilla,
                     m.captured(3).isEmpty() ? Via::Directa : Via::Sumada});
    }
    return r;
}

// The modules of an objective-estimation activity (CalculoActModulos, its
// detail from box 517 on): module n's units in box 516 + 2n, its yield in
// the next one.
std::vector<Camino> caminosModulos() {
    const QString tabla = QStringLiteral("Actividades Estimacion Objetiva");
    std::vector<Camino> r;
    for (int n = 1; n <= 7; ++n) {
        r.push_back({tabla, QStringLiteral("NumeroUnidades%1").arg(n), 516 + 2 * n, Via::Directa});
        r.push_back({tabla, QStringLiteral("NetoModulo%1").arg(n), 517 + 2 * n, Via::Directa});
    }
    return r;
}

std::vector<Camino> caminos() {
    std::vector<Camino> r(std::begin(kCaminos), std::end(kCaminos));
    for (const auto& mas : {caminosProductos(), caminosModulos()}) r.insert(r.end(), mas.begin(), mas.end());
    return r;
}

// The elements a path files its column into, by the layout.
QStringList elementosDe(const LineasDocumento& d, const Camino& c) {
    return c.casilla ? d.deCasilla(c.casilla) : d.deEspecial(c.especial, c.tabla);
}

}  // namespace

TEST(ImportesPositivosEsquema, CadaImporteDeLaListaLoLimitaElEsquema) {
    const MinimosEsquema esquema(datos("fuentes/Renta2024.xsd"));
    ASSERT_TRUE(esquema.leido());
    int conElemento = 0;
    for (const ImporteNoNegativo& i : ImportesNoNegativosTodos()) {
        SCOPED_TRACE((i.tabla + "." + i.columna + " " + i.elemento).toStdString());
        // Every amount of the list is one a screen edits as an amount.
        const QString formato = formatoCampo(i.tabla, i.columna);
        EXPECT_TRUE(formato.startsWith(u'D') || formato.startsWith(u'S')) << formato.toStdString();
        if (i.elemento.isEmpty()) continue;
        ++conElemento;
        EXPECT_TRUE(soloDesdeCero(esquema, i.elemento));
    }
    // All but the six excesses of social welfare schemes still to reduce and
    // the two counts of shares of the modelo 714 file.
    EXPECT_EQ(conElemento, static_cast<int>(ImportesNoNegativosTodos().size()) - 8);
    // The schema's own words for the two kinds: an amount (tipo_ImpPositivo)
    // and a net yield that may be a loss (B1RN, tipo_ImpNegativo).
    EXPECT_TRUE(soloDesdeCero(esquema, QStringLiteral("GCS")));
    EXPECT_FALSE(soloDesdeCero(esquema, QStringLiteral("B1RN")));
}

// The bounds of the document narrower than the fields (LimitesDocumento):
// every element an amount of some kinds of row is refused below 0 for takes
// no value below 0 in the schema, and the paths of that amount (the gross of
// dividends and of interest with the bonus, kCaminos) reach those elements.
TEST(ImportesPositivosEsquema, CadaLimiteDelDocumentoLoPoneElEsquema) {
    const MinimosEsquema esquema(datos("fuentes/Renta2024.xsd"));
    const LineasDocumento documento(datos("fuentes/modelo100-casillas.csv"));
    ASSERT_TRUE(esquema.leido());
    ASSERT_TRUE(documento.leido());
    int desdeCero = 0;
    for (const char* tabla : {"Capital Mobiliario", "Datos Patrimoniales", "MiembrosUF"})
        for (const LimiteDocumento& l : LimitesDocumento(QString::fromLatin1(tabla))) {
            if (!l.desdeCero) continue;
            ++desdeCero;
            SCOPED_TRACE((l.tabla + "." + l.columna + " " + l.donde).toStdString());
            QStringList alcanzados;
            for (const Camino& c : caminos())
                if (c.tabla == l.tabla && c.columna == l.columna) alcanzados << elementosDe(documento, c);
            for (const QString& e : l.donde.split(QStringLiteral(", "))) {
                EXPECT_TRUE(soloDesdeCero(esquema, e)) << e.toStdString();
                EXPECT_TRUE(alcanzados.contains(e)) << e.toStdString() << ": " << alcanzados.join(u' ').toStdString();
            }
        }
    EXPECT_EQ(desdeCero, 1);
}

TEST(ImportesPositivosEsquema, LoQueElDisenoLeeDeUnaFilaYElEsquemaLimitaEstaEnLaLista) {
    const MinimosEsquema esquema(datos("fuentes/Renta2024.xsd"));
    ASSERT_TRUE(esquema.leido());
    DisenoImpreso diseno;
    QString error;
    ASSERT_TRUE(CargarDisenoImpreso(datos("2025/100_Mat"), PaginasDiseno100, Modelo::Renta100, diseno, &error))
        << error.toStdString();
    QStringList leidos;
    for (int p = 1; p <= diseno.paginas(); ++p)
        for (const LineaDiseno& l : diseno.pagina(p)) {
            // The rows of the data tables; the layout reads no amount of the
            // identification rows and the family members itself (a member's
            // nursery expenses are read by a special code's writer: kCaminos).
            if (l.Tabla < slot::CapitalInmobiliario || l.Tabla > slot::RendimientosTrabajo) continue;
            const QString columna = l.Campo.trimmed(), tabla = TablasDeclaracion::Tabla(l.Tabla);
            const QString formato = formatoCampo(tabla, columna);
            if (columna.isEmpty() || !(formato.startsWith(u'D') || formato.startsWith(u'S'))) continue;
            if (!soloDesdeCero(esquema, l.EtiquetaXML.trimmed())) continue;
            SCOPED_TRACE((tabla + "." + columna + " " + l.EtiquetaXML).toStdString());
            EXPECT_TRUE(ImportesNoNegativos(tabla).contains(columna));
            if (!leidos.contains(columna)) leidos << columna;
        }
    // The amounts of an employment row the document files as typed: its
    // income, withholding, expenses, reduction, payments in kind and
    // contributions.
    EXPECT_EQ(leidos.size(), 14) << leidos.join(u' ').toStdString();
}

// Every amount of the list reaches the element it names: the layout reads it
// from the row, or the calculation puts it in a box the layout files into
// that element (kCaminos). Each path's column is an amount a screen edits,
// and its box one the layout files into an element the schema takes from 0
// only.
TEST(ImportesPositivosEsquema, CadaImporteLlegaPorSuCasillaAlElementoQueNombra) {
    const MinimosEsquema esquema(datos("fuentes/Renta2024.xsd"));
    const LineasDocumento documento(datos("fuentes/modelo100-casillas.csv"));
    ASSERT_TRUE(esquema.leido());
    ASSERT_TRUE(documento.leido());
    const std::vector<Camino> todos = caminos();
    for (const Camino& c : todos) {
        SCOPED_TRACE((c.tabla + "." + c.columna + " " + QString::number(c.casilla)).toStdString());
        EXPECT_TRUE(esImporte(formatoCampo(c.tabla, c.columna)));
        const QStringList elementos = elementosDe(documento, c);
        EXPECT_TRUE(std::any_of(elementos.begin(), elementos.end(),
                                [&](const QString& e) { return soloDesdeCero(esquema, e); }))
            << elementos.join(u' ').toStdString();
    }
    for (const ImporteNoNegativo& i : ImportesNoNegativosTodos()) {
        if (i.elemento.isEmpty()) continue;
        SCOPED_TRACE((i.tabla + "." + i.columna + " " + i.elemento).toStdString());
        QStringList elementos = documento.deColumna(i.tabla, i.columna);
        for (const Camino& c : todos)
            if (i.tabla == c.tabla && i.columna == c.columna && c.via != Via::Propia)
                elementos << elementosDe(documento, c);
        EXPECT_TRUE(elementos.contains(i.elemento)) << elementos.join(u' ').toStdString();
    }
}

// Every amount the document files as it is, read from the row by the layout
// or put whole in a box by the calculation (Via::Directa), into an element
// the schema takes from 0 only, is on the list; one whose sign means
// something of its own (Via::Propia) is not. An amount that a box adds to
// others of its kind may be (two withholdings); one that a box forms with
// amounts of another kind (a net yield, a difference) is not filed so.
TEST(ImportesPositivosEsquema, LoQueSeArchivaTalCualYElEsquemaLimitaEstaEnLaLista) {
    const MinimosEsquema esquema(datos("fuentes/Renta2024.xsd"));
    const LineasDocumento documento(datos("fuentes/modelo100-casillas.csv"));
    ASSERT_TRUE(esquema.leido());
    ASSERT_TRUE(documento.leido());
    const auto limitado = [&](const QStringList& elementos) {
        return std::any_of(elementos.begin(), elementos.end(), [&](const QString& e) { return soloDesdeCero(esquema, e); });
    };
    for (const Camino& c : caminos()) {
        if (c.via == Via::Sumada || !limitado(elementosDe(documento, c))) continue;
        SCOPED_TRACE((c.tabla + "." + c.columna + " " + QString::number(c.casilla)).toStdString());
        EXPECT_EQ(ImportesNoNegativos(c.tabla).contains(c.columna), c.via == Via::Directa);
    }
    int leidas = 0;
    for (auto it = documento.columnas().cbegin(); it != documento.columnas().cend(); ++it) {
        const QString tabla = it.key().section(u'.', 0, 0), columna = it.key().section(u'.', 1);
        if (!esImporte(formatoCampo(tabla, columna)) || !limitado(it.value())) continue;
        SCOPED_TRACE(it.key().toStdString());
        ++leidas;
        EXPECT_TRUE(ImportesNoNegativos(tabla).contains(columna));
    }
    // The amounts of an employment row the document files as typed.
    EXPECT_EQ(leidas, 14);
}

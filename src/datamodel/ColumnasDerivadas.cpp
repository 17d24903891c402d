#include "datamodel/ColumnasDerivadas.h"

#include "base/FormatoEs.h"
#include "base/Moneda.h"
#include "datamodel/PendientesInmueble.h"
#include "db/BaseDatos.h"  // QVariant holding a Moneda

#include <cmath>
#include <initializer_list>
#include <optional>

namespace vex {

namespace {

// The row being derived: what the steps wrote, over the row as saved.
class Trabajo {
public:
    explicit Trabajo(const LectorColumnas& fila) : fila_(fila) {}

    QVariant valor(const QString& columna) const {
        if (auto it = escritos_.find(columna); it != escritos_.end()) return it->second;
        if (auto v = fila_(columna)) return *v;
        return {};
    }
    Moneda m(const QString& columna) const {
        const QVariant v = valor(columna);
        if (v.isNull()) return {};
        if (v.metaType() == QMetaType::fromType<Moneda>()) return v.value<Moneda>();
        if (v.metaType().id() == QMetaType::QString) {
            Moneda r;
            const QString t = v.toString().trimmed();
            bool ok = false;
            const double d = t.toDouble(&ok);  // a number kept in the database's own form
            if (ok) return Moneda(d);
            return leerMoneda(t, &r) ? r : Moneda();
        }
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? Moneda(d) : Moneda();
    }
    QString s(const QString& columna) const {
        const QVariant v = valor(columna);
        if (v.metaType() == QMetaType::fromType<Moneda>()) return QString::number(v.value<Moneda>().d(), 'g', 15);
        return v.toString();
    }
    QString recortado(const QString& columna) const { return s(columna).trimmed(); }

    void poner(const QString& columna, const QVariant& v) {
        escritos_[columna] = v;
        resultado.columnas.emplace_back(columna, v);
    }
    void importe(const QString& columna, Moneda v) { poner(columna, QVariant::fromValue(v)); }
    void entero(const QString& columna, qint64 v) { poner(columna, QVariant(v)); }
    void texto(const QString& columna, const QString& v) { poner(columna, QVariant(v)); }
    void ceros(std::initializer_list<const char*> columnas) {
        for (const char* c : columnas) importe(QString::fromLatin1(c), Moneda());
    }

    ColumnasCalculadas resultado;

private:
    const LectorColumnas& fila_;
    std::map<QString, QVariant> escritos_;
};

QString L(const char* s) { return QString::fromUtf8(s); }

// ---- Agrarian activities ----------------------------------------------------

const char* const kClase2 = "2-Actividad forestal susceptible de estar incluida en el R.E.A.G.P.";
const char* const kClase3 = "3-Ganadería independiente";
const char* const kClase4 = "4-Servicios de cría,guarda y engorde de ganado";
const char* const kClase5 = "5-Otros servicios y actividades excluidas del R.E.A.G.P.";
const char* const kClase6 = "6-Otros trabajos actividad forestal excluidos del R.E.A.G.P.";

const char* const kIngresos[] = {
    "P1_Ingreso",          "P2_IngresoPropias",   "P2_IngresoArrendadas", "P3_Ingreso",
    "P4_Ingreso",          "P5_Ingreso",          "P6_IngresoPropias",    "P6_IngresoArrendadas",
    "P7_Ingreso",          "P8_Ingreso",          "P9_IngresoPropias",    "P9_IngresoArrendadas",
    "P10_Ingreso",         "P11_Ingreso",         "P12_IngresoPropias",   "P12_IngresoArrendadas",
    "P13_IngresoPropias",  "P13_IngresoArrendadas", "P14_Ingreso",        "P15_Ingreso",
    "P16_Ingreso"};

void flagsAgrarias(Trabajo& t, bool ecologica) {
    const QString clase = t.s(QStringLiteral("ClaveActividad")).trimmed();
    const QString si = QStringLiteral("SI"), no = QStringLiteral("NO");
    if (t.m(QStringLiteral("ASOLOPAC")) > 0) t.entero(QStringLiteral("ASOLOPAC"), 1);

    QString ajenos = t.m(QStringLiteral("ProduccionAjenos")) > 0 ? si : no;
    QString piensos = t.m(QStringLiteral("PiensosAdquiridos")) > 0 ? si : no;

    Moneda asalariado;
    const Moneda personal = t.m(QStringLiteral("PersonalAsalariado"));
    if (personal > 0) {
        Moneda suma;
        for (const char* c : kIngresos) suma += t.m(QString::fromLatin1(c));
        double tasa = 0.11;
        if (personal == Moneda(0.85)) tasa = 0.21;
        else if (personal == Moneda(0.80)) tasa = 0.31;
        else if (personal == Moneda(0.75)) tasa = 0.41;
        asalariado = Redondear2(suma * tasa);
    }

    const QString ecologicaFlag = ecologica ? si : QString();
    QString regadio = t.m(QStringLiteral("PorCultivoEnergia")) > 0 ? si : no;
    QString forestal = t.s(QStringLiteral("ActividadForestal")).trimmed() == L("Sí") ? si : QString();
    if (clase.startsWith(QLatin1Char('1'))) forestal.clear();
    if (clase == L(kClase3)) {
        ajenos.clear();
        regadio.clear();
    }
    QString prioritaria = t.s(QStringLiteral("AgricultoresJovenes")).trimmed() == L("Sí") ? si : QString();
    if (clase == L(kClase2)) {
        ajenos.clear();
        piensos.clear();
        regadio.clear();
        if (forestal.isEmpty()) forestal = no;
        if (prioritaria.isEmpty()) prioritaria = no;
    }
    if (clase == L(kClase4) || clase == L(kClase5) || clase == L(kClase6)) {
        ajenos.clear();
        piensos.clear();
        regadio.clear();
        if (prioritaria.isEmpty()) prioritaria = no;
    }
    t.texto(QStringLiteral("AMediosProdAjenos"), ajenos);
    t.texto(QStringLiteral("APiensosTerceros"), piensos);
    t.importe(QStringLiteral("APerAsalariado"), asalariado);
    t.texto(QStringLiteral("AEcologica"), ecologicaFlag);
    t.texto(QStringLiteral("ACultivosRegadio"), regadio);
    t.texto(QStringLiteral("AActividadForestal"), forestal);
    t.texto(QStringLiteral("AActPrioritaria"), prioritaria);
}

// One product line with a single group of targets (Normal, index, Ecologicas).
void lineaGrupo(Trabajo& t, const QString& ingreso, const QString& indice, const QString& rendimiento,
                const QString& normal, const QString& ind, const QString& eco, bool ecologica) {
    t.importe(normal, t.m(ingreso));
    t.importe(ind, t.m(indice));
    if (ecologica) t.importe(eco, t.m(rendimiento));
}

void lineasAgrarias(Trabajo& t, bool ecologica, Moneda r, bool riego) {
    for (int n = 1; n <= 16; ++n) {
        const QString p = QStringLiteral("P%1").arg(n);
        const QString src = p + QLatin1Char('_');
        switch (n) {
        case 1:
        case 3: {
            for (const char* s : {"ExtensivaNormal", "ExtensivaIndice", "ExtensivaEcologicas", "IntensivaNormal",
                                  "IntensivaIndice", "IntensivaEcologicas"})
                t.importe(p + QString::fromLatin1(s), Moneda());
            if (t.m(src + QStringLiteral("Ingreso")) > 0) {
                const bool intensiva = n == 3 || t.m(src + QStringLiteral("Indice")) == Moneda(0.13);
                const QString g = p + (intensiva ? QStringLiteral("Intensiva") : QStringLiteral("Extensiva"));
                lineaGrupo(t, src + QStringLiteral("Ingreso"), src + QStringLiteral("Indice"),
                           src + QStringLiteral("Rendimiento"), g + QStringLiteral("Normal"),
                           g + QStringLiteral("Indice"), g + QStringLiteral("Ecologicas"), ecologica);
            }
            break;
        }
        case 2:
        case 6:
        case 9:
        case 12:
        case 13:
            for (const auto& [fuente, destino] : {std::pair{"Propias", "TPropias"}, std::pair{"Arrendadas", "TArrendadas"}}) {
                const QString ing = src + QStringLiteral("Ingreso") + QLatin1String(fuente);
                const QString idx = src + QStringLiteral("Indice") + QLatin1String(fuente);
                const QString ren = src + QStringLiteral("Rendimiento") + QLatin1String(fuente);
                const QString d = p + QLatin1String(destino);
                t.importe(d + QStringLiteral("Normal"), Moneda());
                t.importe(d + QStringLiteral("Ind"), Moneda());
                t.importe(d + QStringLiteral("Ecologicas"), Moneda());
                t.importe(d + QStringLiteral("Regadio"), Moneda());
                if (t.m(ing) > 0) {
                    t.importe(d + QStringLiteral("Normal"), t.m(ing));
                    t.importe(d + QStringLiteral("Ind"), t.m(idx));
                    if (ecologica) t.importe(d + QStringLiteral("Ecologicas"), t.m(ren));
                    if (riego) {
                        const Moneda regadio = Redondear2(t.m(ren) * r);
                        t.importe(d + QStringLiteral("Regadio"), regadio);
                        if (ecologica) t.importe(d + QStringLiteral("Ecologicas"), t.m(ren) - regadio);
                    }
                }
            }
            break;
        default:
            for (const char* s : {"ForestalNormal", "ForestalIndice", "ForestalEcologicas"})
                t.importe(p + QString::fromLatin1(s), Moneda());
            if (t.m(src + QStringLiteral("Ingreso")) > 0)
                lineaGrupo(t, src + QStringLiteral("Ingreso"), src + QStringLiteral("Indice"),
                           src + QStringLiteral("Rendimiento"), p + QStringLiteral("ForestalNormal"),
                           p + QStringLiteral("ForestalIndice"), p + QStringLiteral("ForestalEcologicas"), ecologica);
        }
    }
}

// Land split of one expense into Rega, Eco, Normal.
void repartoTierras(Trabajo& t, const QString& fuente, const QString& prefijo, bool ecologica, Moneda r, bool riego) {
    const QString rega = prefijo + QStringLiteral("Rega"), eco = prefijo + QStringLiteral("Eco"),
                  normal = prefijo + QStringLiteral("Normal");
    t.importe(rega, Moneda());
    t.importe(eco, Moneda());
    t.importe(normal, Moneda());
    const Moneda x = t.m(fuente);
    if (x > 0) {
        Moneda regadio;
        if (riego) regadio = Redondear2(x * r);
        t.importe(rega, regadio);
        t.importe(ecologica ? eco : normal, x - regadio);
    }
}

// Livestock split into NoEcoOtras, EcoOtras, EcoPorcino, NoEcoPorcino.
void repartoGanado(Trabajo& t, const QString& fuente, const QString& prefijo, bool ecologica) {
    for (const char* s : {"GanNoEcoOtras", "GanEcoOtras", "GanEcoPorcino", "GanNoEcoPorcino"})
        t.importe(prefijo + QString::fromLatin1(s), Moneda());
    const Moneda y = t.m(fuente);
    if (y <= 0) return;
    if (ecologica) t.importe(prefijo + QStringLiteral("GanEcoPorcino"), y);
    else if (t.m(QStringLiteral("PiensosAdquiridos")) == Moneda(0.50)) t.importe(prefijo + QStringLiteral("GanNoEcoOtras"), y);
    else t.importe(prefijo + QStringLiteral("GanNoEcoPorcino"), y);
}

// ---- Module activities ------------------------------------------------------

inline constexpr int kDiasAnio = 366;
// More steps than any search of two-decimal units over 1 to 366 days needs.
inline constexpr int kPasosBusqueda = 100000;

bool personalEpigrafe(const QString& epigrafe) {
    return epigrafe == QLatin1String("6441") || epigrafe == QLatin1String("6442") ||
           epigrafe == QLatin1String("6443") || epigrafe == QLatin1String("6446");
}

struct Cantidades {
    Moneda u, d, h, c, k, cap, mesas, diasMesas;
};

// The quantity rule of a module; false when the yearly quantity cannot be
// found (the caller reports it).
bool reglaCantidad(const Trabajo& t, const QString& definicion, Moneda dias, Cantidades& q) {
    if (definicion == QLatin1String("CONSUMO ENERG. ELECTRICA")) {
        q.k = Moneda(100.0 * q.u.d());
        q.c = q.k;
        q.u = Moneda();
        return true;
    }
    if (definicion == QLatin1String("DISTANCIA RECORRIDA")) {
        q.c = Moneda(1000.0 * q.u.d());
        q.u = Moneda();
        return true;
    }
    if (definicion == QLatin1String("PERSONAL NO ASALARIADO")) {
        q.h = Moneda(1800.0 * q.u.d());
        q.u = Moneda();
        return true;
    }
    if (definicion == QLatin1String("MESAS")) {
        q.mesas = t.m(QStringLiteral("NumeroMesas"));
        q.cap = t.m(QStringLiteral("CapacidadMesas"));
        q.diasMesas = t.m(QStringLiteral("DiasMesas"));
        q.u = Moneda();
        return true;
    }
    Moneda total;
    double base;
    if (definicion == QLatin1String("SUPERFICIE DEL HORNO")) {
        total = Redondear2(kDiasAnio * (100.0 * q.u.d()) / dias.d());
        base = 36600;
    } else {
        total = Redondear2(kDiasAnio * q.u.d() / dias.d());
        base = kDiasAnio;
        if (dias == kDiasAnio) {
            q.d = Moneda(kDiasAnio);
            return true;
        }
    }
    // The yearly quantity whose share for the days, cut to cents, gives back
    // the units typed. The start lies just under the answer.
    total -= Moneda(0.02);
    for (int paso = 0; paso < kPasosBusqueda; ++paso) {
        total += Moneda(0.01);
        const float parte = static_cast<float>(total.d() * dias.d() / base);
        const double cortado = std::floor(static_cast<double>(parte * 100.0f)) / 100.0;
        if (Moneda(cortado) == q.u) {
            q.u = Redondear2(total);
            q.d = dias;
            return true;
        }
    }
    return false;
}

QString errorBusqueda(int modulo) {
    return QStringLiteral("No se ha podido calcular la cantidad anual del módulo %1: revise sus unidades y los días "
                          "de actividad.")
        .arg(modulo);
}

// The days of activity, a whole year when none are typed; nullopt (with
// the error set) above a year's or below 0, which would make the search of
// the yearly quantities run without end.
std::optional<Moneda> diasActividad(Trabajo& t) {
    if (t.m(QStringLiteral("NumDiasAct")).esCero()) t.entero(QStringLiteral("NumDiasAct"), kDiasAnio);
    const Moneda dias = t.m(QStringLiteral("NumDiasAct"));
    if (dias > kDiasAnio || dias < 0) {
        t.resultado.error = QStringLiteral("Los días de actividad del ejercicio (%1) han de estar entre 1 y 366.")
                                .arg(formatearImporte(dias, 0, true));
        return std::nullopt;
    }
    return dias;
}

// Module 1: the salaried staff's hours, apart as an increase when there are
// more employees than last year; true then.
bool personalModulo1(Trabajo& t) {
    if (t.m(QStringLiteral("ANumPerAnoAnteriorMod1")) < t.m(QStringLiteral("NumeroUnidades1"))) {
        t.importe(QStringLiteral("AHorasNorMod1"), t.m(QStringLiteral("HorasNormalesMod1")));
        t.importe(QStringLiteral("AHoras60Mod1"), t.m(QStringLiteral("Horas60Mod1")));
        t.importe(QStringLiteral("AHoras40Mod1"), t.m(QStringLiteral("Horas40Mod1")));
        t.importe(QStringLiteral("AHorasConvenioMod1"), t.m(QStringLiteral("HorasConvenioMod1")));
        const Moneda anterior =
            Moneda(t.m(QStringLiteral("ANumPerAnoAnteriorMod1")) * t.m(QStringLiteral("HorasConvenioMod1")));
        t.importe(QStringLiteral("AHorasAnoAnteriorMod1"), anterior);
        if (anterior > 0) t.importe(QStringLiteral("AHorasConvenioAntMod1"), t.m(QStringLiteral("HorasConvenioMod1")));
        return true;
    }
    t.importe(QStringLiteral("IHorasNorMod1"), t.m(QStringLiteral("HorasNormalesMod1")));
    t.importe(QStringLiteral("IHoras60Mod1"), t.m(QStringLiteral("Horas60Mod1")));
    t.importe(QStringLiteral("IHoras40Mod1"), t.m(QStringLiteral("Horas40Mod1")));
    t.importe(QStringLiteral("IHorasConvenioMod1"), t.m(QStringLiteral("HorasConvenioMod1")));
    return false;
}

// Module 2: salaried staff too on four epigraphs, otherwise an hours
// equivalent. True when the staff increased, here or in module 1
// (`incremento`), which takes this module's hours as an increase too.
bool personalModulo2(Trabajo& t, const QString& epigrafe, bool incremento) {
    t.ceros({"IHorasNorMod2", "IHoras60Mod2", "IHoras40Mod2", "IHorasConvenioMod2", "AHorasNorMod2", "AHoras60Mod2",
             "AHoras40Mod2", "AHorasConvenioMod2", "AHorasAnoAnteriorMod2", "UnidadesMod2", "UnidadesMod22"});
    const Moneda unidades2 = t.m(QStringLiteral("NumeroUnidades2"));
    if (personalEpigrafe(epigrafe)) {
        if (t.m(QStringLiteral("ANumPerAnoAnteriorMod2")) < unidades2 || incremento) {
            t.importe(QStringLiteral("AHorasNorMod2"), t.m(QStringLiteral("HorasNormalesMod2")));
            t.importe(QStringLiteral("AHoras60Mod2"), t.m(QStringLiteral("Horas60Mod2")));
            t.importe(QStringLiteral("AHoras40Mod2"), t.m(QStringLiteral("Horas40Mod2")));
            t.importe(QStringLiteral("AHorasConvenioMod2"), t.m(QStringLiteral("HorasConvenioMod2")));
            t.importe(QStringLiteral("AHorasAnoAnteriorMod2"),
                      Moneda(t.m(QStringLiteral("ANumPerAnoAnteriorMod2")) * t.m(QStringLiteral("HorasConvenioMod2"))));
            return true;
        }
        t.importe(QStringLiteral("IHorasNorMod2"), t.m(QStringLiteral("HorasNormalesMod2")));
        t.importe(QStringLiteral("IHoras60Mod2"), t.m(QStringLiteral("Horas60Mod2")));
        t.importe(QStringLiteral("IHoras40Mod2"), t.m(QStringLiteral("Horas40Mod2")));
        t.importe(QStringLiteral("IHorasConvenioMod2"), t.m(QStringLiteral("HorasConvenioMod2")));
    } else if (unidades2 > 0) {
        Moneda h = t.m(QStringLiteral("HorasConvenioMod1"));
        if (h.esCero()) h = Moneda(1800);
        if (t.recortado(QStringLiteral("Definicion2")) == QLatin1String("PERSONAL NO ASALARIADO"))
            t.importe(QStringLiteral("UnidadesMod22"), Moneda(unidades2 * 1800.0));
        else
            t.importe(QStringLiteral("UnidadesMod2"), Moneda(unidades2 * h));
    }
    return incremento;
}

// The units of module `n` by the rule of its definition; nullopt (with the
// error set) when its yearly quantity cannot be found.
std::optional<Cantidades> cantidadesDeModulo(Trabajo& t, int n, Moneda dias) {
    Cantidades q;
    q.u = t.m(QStringLiteral("NumeroUnidades%1").arg(n));
    if (reglaCantidad(t, t.recortado(QStringLiteral("Definicion%1").arg(n)), dias, q)) return q;
    t.resultado.error = errorBusqueda(n);
    return std::nullopt;
}

// Module 3: seats and places have columns of their own.
bool cantidadModulo3(Trabajo& t, const QString& epigrafe, Moneda dias) {
    t.ceros({"UnidadesMod3", "DiasMod3", "HorasMod3", "ConsumosMod3"});
    if (!(t.m(QStringLiteral("NumeroUnidades3")) > 0)) return true;
    const std::optional<Cantidades> q = cantidadesDeModulo(t, 3, dias);
    if (!q) return false;
    const QString def = t.recortado(QStringLiteral("Definicion3"));
    if (def == QLatin1String("NUMERO DE  ASIENTOS") || def == QLatin1String("NUMERO DE ASIENTOS") ||
        def == QLatin1String("NUMERO DE PLAZAS") || epigrafe == QLatin1String("0")) {
        t.importe(QStringLiteral("PlazasMod3"), q->u);
        t.importe(QStringLiteral("Dias2Mod3"), q->d);
    } else {
        t.importe(QStringLiteral("UnidadesMod3"), q->u);
        t.importe(QStringLiteral("DiasMod3"), q->d);
        t.importe(QStringLiteral("PlazasMod3"), Moneda());
        t.importe(QStringLiteral("Dias2Mod3"), Moneda());
    }
    t.importe(QStringLiteral("HorasMod3"), q->h);
    t.importe(QStringLiteral("ConsumosMod3"), q->c);
    return true;
}

// Module 4, whose rule may count tables (their number, capacity and days).
bool cantidadModulo4(Trabajo& t, Moneda dias) {
    t.ceros({"UnidadesMod4", "DiasMod4", "CapacidadMod4", "MesasMod4", "NumDiasMod4", "KmMod4"});
    if (!(t.m(QStringLiteral("NumeroUnidades4")) > 0)) return true;
    const std::optional<Cantidades> q = cantidadesDeModulo(t, 4, dias);
    if (!q) return false;
    t.importe(QStringLiteral("UnidadesMod4"), q->u);
    t.importe(QStringLiteral("DiasMod4"), q->d);
    t.importe(QStringLiteral("CapacidadMod4"), q->cap);
    t.importe(QStringLiteral("MesasMod4"), q->mesas);
    t.importe(QStringLiteral("NumDiasMod4"), q->diasMesas);
    t.importe(QStringLiteral("KmMod4"), q->k);
    return true;
}

// Module 5: its capacity column takes the hundredfold electricity.
bool cantidadModulo5(Trabajo& t, Moneda dias) {
    t.ceros({"UnidadesMod5", "DiasMod5", "CapacidadMod5"});
    if (!(t.m(QStringLiteral("NumeroUnidades5")) > 0)) return true;
    const std::optional<Cantidades> q = cantidadesDeModulo(t, 5, dias);
    if (!q) return false;
    t.importe(QStringLiteral("UnidadesMod5"), q->u);
    t.importe(QStringLiteral("DiasMod5"), q->d);
    t.importe(QStringLiteral("CapacidadMod5"), q->k);
    return true;
}

// Modules 6 and 7: units and days.
bool cantidadesModulos6y7(Trabajo& t, Moneda dias) {
    for (int n = 6; n <= 7; ++n) {
        const QString unidades = QStringLiteral("UnidadesMod%1").arg(n), diasMod = QStringLiteral("DiasMod%1").arg(n);
        t.importe(unidades, Moneda());
        t.importe(diasMod, Moneda());
        if (!(t.m(QStringLiteral("NumeroUnidades%1").arg(n)) > 0)) continue;
        const std::optional<Cantidades> q = cantidadesDeModulo(t, n, dias);
        if (!q) return false;
        t.importe(unidades, q->u);
        t.importe(diasMod, q->d);
    }
    return true;
}

// Quantities of modules 1 to 7; false (with the error set) when a module's
// quantity cannot be derived.
bool cantidadesModulos(Trabajo& t) {
    // Module 1's hours are written before the day count is looked at.
    t.ceros({"IHorasNorMod1", "IHoras60Mod1", "IHoras40Mod1", "IHorasConvenioMod1", "AHorasNorMod1",
             "AHoras60Mod1", "AHoras40Mod1", "AHorasConvenioMod1", "AHorasAnoAnteriorMod1",
             "AHorasConvenioAntMod1"});
    const std::optional<Moneda> dias = diasActividad(t);
    if (!dias) return false;
    const QString epigrafe = t.recortado(QStringLiteral("Epigrafe"));
    const bool incremento = personalModulo2(t, epigrafe, personalModulo1(t));
    t.texto(QStringLiteral("IncrePerAsa"), incremento ? QStringLiteral("SI") : QStringLiteral("NO"));
    return cantidadModulo3(t, epigrafe, *dias) && cantidadModulo4(t, *dias) && cantidadModulo5(t, *dias) &&
           cantidadesModulos6y7(t, *dias);
}

bool epigrafeEntre(const QString& epigrafe, std::initializer_list<const char*> epigrafes) {
    for (const char* e : epigrafes)
        if (epigrafe == QLatin1String(e)) return true;
    return false;
}

// What the indices of a module activity fill: the band of the
// municipality's inhabitants, the vehicles and the tractor units.
struct IndicesModulo {
    int habitantes = 0;
    qint64 vehiculos = 0, tracto = 0;
};

// 1. The season: its days, and no days of activity besides.
void temporadaModulos(Trabajo& t) {
    qint64 diasTemporada = 0;
    const Moneda temporada = t.m(QStringLiteral("Temporada"));
    if (temporada > 0) {
        t.entero(QStringLiteral("NumDiasAct"), 0);
        diasTemporada = temporada == Moneda(1.50) ? 60 : temporada == Moneda(1.35) ? 120 : 180;
    }
    t.entero(QStringLiteral("DiasTemporada"), diasTemporada);
}

// 2 to 5: one premises, load, salaried staff, Lorca, the start of the activity.
void marcasModulos(Trabajo& t, const QString& epigrafe) {
    t.texto(QStringLiteral("UnSoloLocal"), QStringLiteral("NO"));
    t.texto(QStringLiteral("CapacidadCarga"), QString());
    const bool asalariadas = t.m(QStringLiteral("NumeroUnidades1")) > 0 ||
                             (personalEpigrafe(epigrafe) && t.m(QStringLiteral("NumeroUnidades2")) > 0);
    t.entero(QStringLiteral("NumPerAsalariadas"), asalariadas ? 1 : 0);
    t.entero(QStringLiteral("Lorca"), t.m(QStringLiteral("ImporteLorca")) > 0 ? 1 : 0);
    const QString inicio = t.recortado(QStringLiteral("InicioActividad"));
    t.entero(QStringLiteral("AnoInicioAct"), inicio == L("1-Primer año") ? 2024 : inicio == L("2-Segundo año") ? 2023 : 0);
}

// 6 and 7, the special index by epigraph: the one typed.
IndicesModulo indiceEspecialTecleado(Trabajo& t, const QString& epigrafe, Moneda especial) {
    IndicesModulo r;
    int& mh = r.habitantes;
    auto es = [&](double v) { return especial == Moneda(v); };
    if (epigrafeEntre(epigrafe, {"6954"})) {
        if (es(1)) mh = 1;
        else if (es(0.95)) mh = 2;
        else if (es(0.80)) mh = 3;
    } else if (epigrafeEntre(epigrafe, {"65941"})) {
        if (es(1)) mh = 1;
        else if (es(0.95)) mh = 2;
        else if (es(0.80)) mh = 5;
    } else if (epigrafeEntre(epigrafe, {"7212"})) {
        if (es(1)) mh = 1;
        else if (es(0.90)) mh = 2;
        else if (es(0.85)) mh = 3;
        else if (es(0.80)) mh = 4;
        else if (es(0.75)) mh = 5;
    } else if (epigrafeEntre(epigrafe, {"7211", "7213"})) {
        if (es(0.80)) r.vehiculos = 1;
    } else if (epigrafeEntre(epigrafe, {"722", "757"})) {
        if (es(0.90)) { r.tracto = 1; r.vehiculos = 2; }
        else if (es(0.80)) r.vehiculos = 1;
        else if (es(0.75)) { r.vehiculos = 1; r.tracto = 1; }
    } else if (epigrafeEntre(epigrafe, {"0"})) {
        if (es(1)) { mh = 7; t.importe(QStringLiteral("Especial"), Moneda()); }
        else if (es(0.95)) mh = 4;
        else if (es(0.90)) mh = 3;
        else if (es(0.85)) mh = 2;
        else if (es(0.75)) mh = 1;
    }
    return r;
}

// 6 and 7 without a special index typed: the vehicles of transport, and
// the index of 1 where the investment incentives do not reach the net yields.
IndicesModulo indiceEspecialNoTecleado(Trabajo& t, const QString& epigrafe) {
    IndicesModulo r;
    if (epigrafeEntre(epigrafe, {"7211", "722", "757", "7213"})) {
        r.vehiculos = 2;
    } else if (epigrafeEntre(epigrafe, {"65941", "7212"})) {
        const Moneda incentivos = t.m(QStringLiteral("IncentivosInversion"));
        Moneda netos;
        for (int n = 1; n <= 7; ++n) netos += t.m(QStringLiteral("NetoModulo%1").arg(n));
        if (incentivos <= 0 || netos > incentivos) {
            t.importe(QStringLiteral("Especial"), Moneda(1));
            r.habitantes = 1;
        }
    } else if (epigrafeEntre(epigrafe, {"0"})) {
        r.habitantes = 7;
    }
    return r;
}

// 8. Small size: one premises, and the band of inhabitants by its index
// (`mh` the band so far).
int pequenaDimension(Trabajo& t, const QString& epigrafe, int mh) {
    const Moneda pequena = t.m(QStringLiteral("PequeñaDimension"));
    if (!(pequena > 0)) return mh;
    t.texto(QStringLiteral("UnSoloLocal"), QStringLiteral("SI"));
    auto pd = [&](double v) { return pequena == Moneda(v); };
    const Moneda especialAhora = t.m(QStringLiteral("Especial"));
    if (epigrafeEntre(epigrafe, {"6954"})) {
        if (pd(0.70)) mh = 5;
        else if (pd(0.75)) mh = 4;
        else if (pd(0.80)) mh = 1;
    } else if (epigrafeEntre(epigrafe, {"65941"})) {
        mh = especialAhora == Moneda(1) ? 1 : 2;
    } else {
        mh = pd(0.70) ? 1 : pd(0.75) ? 2 : pd(0.80) ? 3 : 2;
    }
    if (epigrafeEntre(epigrafe, {"65941"}) && mh != 1) {
        if (pd(0.75)) mh = 4;
        else if (pd(0.70)) mh = 5;
        else if (pd(0.80)) mh = especialAhora == Moneda(0.95) ? 2 : 3;
        else mh = 2;
    }
    return mh;
}

void indicesModulos(Trabajo& t) {
    const QString epigrafe = t.recortado(QStringLiteral("Epigrafe"));
    temporadaModulos(t);
    marcasModulos(t, epigrafe);
    const Moneda especial = t.m(QStringLiteral("Especial"));
    IndicesModulo r = especial > 0 ? indiceEspecialTecleado(t, epigrafe, especial) : indiceEspecialNoTecleado(t, epigrafe);
    r.habitantes = pequenaDimension(t, epigrafe, r.habitantes);
    // 9. The band of a municipality not otherwise known.
    if (r.habitantes == 0) r.habitantes = 2;
    t.entero(QStringLiteral("MunicipioHabitantes"), r.habitantes);
    t.entero(QStringLiteral("NumVehiculosAfectos"), r.vehiculos);
    t.entero(QStringLiteral("TractoCamiones"), r.tracto);
}

}  // namespace

std::optional<QVariant> ColumnasCalculadas::valor(const QString& columna) const {
    for (auto it = columnas.rbegin(); it != columnas.rend(); ++it)
        if (it->first == columna) return it->second;
    return std::nullopt;
}

ColumnasCalculadas ColumnasAgrarias(const LectorColumnas& fila) {
    Trabajo t(fila);
    const bool ecologica = t.recortado(QStringLiteral("ActividadEcologica")) == L("Sí");
    const Moneda porcentaje = t.m(QStringLiteral("PorCultivoEnergia"));
    const bool riego = porcentaje > 0;
    const Moneda r = Moneda(porcentaje.d() / 100.0);

    flagsAgrarias(t, ecologica);
    lineasAgrarias(t, ecologica, r, riego);

    repartoTierras(t, QStringLiteral("AmortizacionTierrasPropias"), QStringLiteral("AmorTPropias"), ecologica, r, riego);
    repartoTierras(t, QStringLiteral("AmortizacionArrendadas"), QStringLiteral("AmorTArre"), ecologica, r, riego);
    repartoGanado(t, QStringLiteral("AmortizacionGanaderas"), QStringLiteral("Amor"), ecologica);

    t.ceros({"GasoilTPropiasRega", "GasoilTPropiasEco", "GasoilTPropiasNormal", "GasoilProducto16",
             "GasoilGanNoEcoPorcino"});
    if (t.recortado(QStringLiteral("ClaveActividad")) == L(kClase4)) {
        // Services to livestock: one total, the other splits keep their fields.
        t.importe(QStringLiteral("GasoilProducto16"), t.m(QStringLiteral("GasoleoTierrasPropias")) +
                                                          t.m(QStringLiteral("GasoleoArrendadas")) +
                                                          t.m(QStringLiteral("GasoleoGanaderas")));
    } else {
        repartoTierras(t, QStringLiteral("GasoleoTierrasPropias"), QStringLiteral("GasoilTPropias"), ecologica, r, riego);
        repartoTierras(t, QStringLiteral("GasoleoArrendadas"), QStringLiteral("GasoilTArre"), ecologica, r, riego);
        repartoGanado(t, QStringLiteral("GasoleoGanaderas"), QStringLiteral("Gasoil"), ecologica);
    }

    repartoTierras(t, QStringLiteral("PlasticosTierrasPropias"), QStringLiteral("FertiliTPropias"), ecologica, r, riego);
    repartoTierras(t, QStringLiteral("PlasticosArrendadas"), QStringLiteral("FertiliTArre"), ecologica, r, riego);
    repartoGanado(t, QStringLiteral("PlasticosGanaderas"), QStringLiteral("Fertili"), ecologica);
    return std::move(t.resultado);
}

ColumnasCalculadas ColumnasModulos(const LectorColumnas& fila) {
    Trabajo t(fila);
    if (!cantidadesModulos(t)) {
        ColumnasCalculadas fallo;
        fallo.error = t.resultado.error;
        return fallo;
    }
    indicesModulos(t);
    return std::move(t.resultado);
}

ColumnasCalculadas ColumnasInmobiliario(const LectorColumnas& fila) {
    Trabajo t(fila);
    std::array<Moneda, 4> pendiente;
    for (std::size_t i = 0; i < pendiente.size(); ++i) pendiente[i] = t.m(L(kColumnasPendiente[i]));
    const PendientesInmueble p =
        CalculoPendiente(t.s(QStringLiteral("TipoInmueble")), t.m(QStringLiteral("IngresoIntegro")), pendiente,
                         t.m(QStringLiteral("Intereses")), t.m(QStringLiteral("GastosReparacion")));
    for (std::size_t i = 0; i < p.aplicado.size(); ++i) t.importe(L(kColumnasAplicado[i]), p.aplicado[i]);
    for (std::size_t i = 0; i < p.resto.size(); ++i) t.importe(L(kColumnasResto[i]), p.resto[i]);
    t.importe(L(kColumnaPendienteEjercicio), p.pendienteEjercicio);
    return std::move(t.resultado);
}

ColumnasCalculadas ColumnasDerivadas(const QString& pantalla, const LectorColumnas& fila) {
    if (pantalla == QLatin1String("Agrarias")) return ColumnasAgrarias(fila);
    if (pantalla == QLatin1String("Modulos")) return ColumnasModulos(fila);
    return {};
}

LectorColumnas lectorDeMapa(const std::map<QString, QVariant>& fila) {
    return [fila](const QString& columna) -> std::optional<QVariant> {
        auto it = fila.find(columna);
        if (it == fila.end()) return std::nullopt;
        return it->second;
    };
}

ColumnasNoGrabadas::ColumnasNoGrabadas(const QString& mensaje) : std::runtime_error(mensaje.toStdString()) {}

}  // namespace vex

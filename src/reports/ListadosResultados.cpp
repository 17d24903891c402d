#include "reports/ListadosResultados.h"

#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"
#include "results/LecturaResultados.h"

#include <QSet>

#include <algorithm>
#include <map>
#include <optional>

namespace vex::listados {

const QString kSinRegistrosLimites = QStringLiteral("No existen registros entre los límites seleccionados.");
const QString kSinImportesPendientes = QStringLiteral("No existen importes pendientes de compensar.");
const QString kNingunoCalculado =
    QStringLiteral("No se ha hecho el listado: no se ha podido calcular ninguno de sus códigos.");
const QString kNingunoLeido =
    QStringLiteral("No se ha hecho el listado: no se ha podido leer el resultado de ninguno de sus códigos.");

namespace {

using Casillas = std::vector<Moneda>;

// A person of a return: NIF and the parts of the name as stored.
struct Persona {
    QString nif, apellido1, apellido2, nombre;
};

struct Contribuyente {
    calc::Modalidad tributacion;  // Conjunta, Individual; any other none chosen
    Persona persona;
};

QString textoFila(const db::FilaLeida& f, int i) {
    const QVariant v = f.valor(i);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

Persona leerPersona(const db::FilaLeida& f) { return {textoFila(f, 0), textoFila(f, 1), textoFila(f, 2), textoFila(f, 3)}; }

// The taxpayers, the spouses and the members of a listing, each read once.
class Personas {
public:
    Personas(db::BaseDatos& general, db::BaseDatos& aplicacion) : general_(general), aplicacion_(aplicacion) {}

    std::optional<Contribuyente> contribuyente(const QString& codigo) {
        auto it = contribuyentes_.find(codigo);
        if (it != contribuyentes_.end()) return it->second;
        std::optional<Contribuyente> c;
        const auto filas = db::leerFilas(general_, QStringLiteral("SELECT \"Nif\", \"Apellido1\", \"Apellido2\", \"Nombre\", "
                                                                  "\"TributacionIRPF\" FROM \"Contribuyentes\" WHERE "
                                                                  "\"Codigo\" = ?"),
                                         {codigo});
        if (!filas.empty()) {
            const QString t = textoFila(filas.front(), 4);
            c = Contribuyente{calc::ModalidadDeTributacion(t), leerPersona(filas.front())};
        }
        contribuyentes_.emplace(codigo, c);
        return c;
    }
    // The MiembrosUF row of the spouse ("Cónyuge"), the first one.
    std::optional<Persona> conyuge(const QString& codigo) {
        return miembro(QStringLiteral("\"Parentesco\" = 'Cónyuge'"), codigo, {});
    }
    // The MiembrosUF row of that Contador.
    std::optional<Persona> miembro(const QString& codigo, qint64 contador) {
        return miembro(QStringLiteral("\"Contador\" = ?"), codigo, contador);
    }

private:
    std::optional<Persona> miembro(const QString& condicion, const QString& codigo, const QVariant& contador) {
        QVariantList params = {codigo};
        if (contador.isValid()) params << contador;
        const auto filas = db::leerFilas(aplicacion_,
                                         QStringLiteral("SELECT \"Nif\", \"Apellido1\", \"Apellido2\", \"Nombre\" FROM "
                                                        "\"MiembrosUF\" WHERE \"Codigo\" = ? AND ") +
                                             condicion + QStringLiteral(" ORDER BY \"Contador\" LIMIT 1"),
                                         params);
        if (filas.empty()) return std::nullopt;
        return leerPersona(filas.front());
    }

    db::BaseDatos& general_;
    db::BaseDatos& aplicacion_;
    std::map<QString, std::optional<Contribuyente>> contribuyentes_;
};

// A stored return of the source.
struct Declaracion {
    QString codigo;
    calc::TitularDeclaracion titular;
    Casillas casillas;
};

// The returns stored in Resultados, by code and person; a damaged one stops
// the listing, named.
std::vector<Declaracion> leerDeclaraciones(db::BaseDatos& temporal, const LimitesListado* limites) {
    std::optional<resultados::RangoCodigos> rango;
    if (limites) rango = resultados::RangoCodigos{limites->desde, limites->hasta};
    std::vector<Declaracion> v;
    for (const resultados::DeclaracionGuardada& g : resultados::DeclaracionesRango(temporal, rango))
        v.push_back({g.codigo(), g.titular(), g.casillas()});
    return v;
}

// The stored returns of the listing, those of the codes calculated. A
// damaged results database may keep the walk over them all from passing one
// of its pages: each code calculated is then read alone, as far as its own
// rows go, and a code whose rows cannot be read is named in `sinLeer` and
// left out, so that the listing still lists the codes it can read. With no
// code calculated there is nothing to read alone: the failure stands.
std::vector<Declaracion> declaracionesLegibles(db::BaseDatos& temporal, const LimitesListado* limites,
                                               const std::vector<calc::ResultadoCodigo>& calculados,
                                               QStringList& sinLeer) {
    try {
        return leerDeclaraciones(temporal, limites);
    } catch (const db::ErrorBD&) {
        if (std::ranges::none_of(calculados, [](const auto& c) { return c.calculado; })) throw;
    }
    std::vector<Declaracion> v;
    for (const calc::ResultadoCodigo& c : calculados) {
        if (!c.calculado) continue;
        try {
            for (const resultados::DeclaracionGuardada& g : resultados::DeclaracionesCodigo(temporal, c.codigo))
                v.push_back({g.codigo(), g.titular(), g.casillas()});
        } catch (const db::ErrorBD&) {
            sinLeer << c.codigo + QStringLiteral(": queda fuera del listado: no se ha podido leer el resultado de su "
                                                 "cálculo.");
        }
    }
    return v;
}

bool liquidada(const Casillas& c) { return c[199] == Moneda(1) || c[199] == Moneda(2); }

// --- results of the returns ------------------------------------------------

LineaListado lineaResultado(const Declaracion& d, const Contribuyente& c, Personas& personas) {
    LineaListado l;
    l.codigo = d.codigo;
    const bool conjunta = d.titular.conjunta();
    std::optional<Persona> p;
    if (conjunta || d.titular == calc::Persona::Declarante) p = c.persona;
    else if (d.titular == calc::Persona::Conyuge) p = personas.conyuge(d.codigo);
    else p = personas.miembro(d.codigo, qRound64(d.casillas[1000].d()));
    if (p) {
        l.nif = p->nif.isEmpty() ? QStringLiteral(" ") : p->nif;
        l.nombre = NombreListado(p->apellido1, p->apellido2, p->nombre);
    }
    if (liquidada(d.casillas)) {
        l.tributacion = conjunta ? QStringLiteral("Conjunta") : QStringLiteral("Individual");
        l.importe[0] = d.casillas[32];
        l.cuotaIntegra = d.casillas[43];
        l.renta = d.casillas[98];
        l.plazo2 = d.casillas[172];
    }
    if (!conjunta) l.patrimonio = d.casillas[1209] > Moneda(0) ? d.casillas[1209] : d.casillas[235];
    return l;
}

// --- pending amounts -------------------------------------------------------

// A kind of amount carried forward: one box per year of origin and the box
// of its holder. The years are those each box holds (the boxes of the year
// before the fiscal year hold that year's own amounts, 2024 in this one).
struct ClasePendiente {
    const char* texto;
    std::vector<std::pair<int, int>> casillas;  // (year, box), oldest first
    int casillaTitular;
};

const std::vector<ClasePendiente>& clasesPendientes() {
    static const std::vector<ClasePendiente> c = {
        {"Importe capital inmobiliario pendiente ", {{2021, 2136}, {2022, 2139}, {2023, 2142}, {2024, 2129}}, 2131},
        {"Perdidas patrimoniales base general pendiente ", {{2021, 2149}, {2022, 2152}, {2023, 2155}, {2024, 2143}}, 2144},
        {"Perdidas patrimoniales base ahorro pendiente ", {{2021, 2162}, {2022, 2165}, {2023, 2168}, {2024, 2156}}, 2157},
        {"Rdtos. negativos capital mobiliario pendiente ", {{2021, 2175}, {2022, 2178}, {2023, 2181}, {2024, 2169}}, 2170},
        {"Plan pensión reg. general pendiente del ",
         {{2020, 2188}, {2021, 2191}, {2022, 2194}, {2023, 2197}, {2024, 2198}}, 2183},
        {"Plan pensión discapacitados del ", {{2020, 2220}, {2021, 2223}, {2022, 2226}, {2023, 2229}, {2024, 2230}}, 2215},
        {"Plan pensión a favor discapacitados ",
         {{2020, 2238}, {2021, 2241}, {2022, 2244}, {2023, 2247}, {2024, 2248}}, 2232},
        {"Plan pensión patrimonio protegidos ", {{2021, 2256}, {2022, 2259}, {2023, 2262}, {2024, 2263}}, 2250},
        {"Plan pensión deportistas del ", {{2020, 2270}, {2021, 2273}, {2022, 2276}, {2023, 2279}, {2024, 2280}}, 2265},
        {"Base liquidable general negativa del ", {{2021, 2287}, {2022, 2290}, {2023, 2293}, {2024, 2281}}, 2282},
    };
    return c;
}

// An item of its own: its box, the untouched limit it is not listed at
// (0: none), and the holder code it always takes (0: the return's own person).
struct ItemPendiente {
    int casilla;
    Moneda limite;
    const char* texto;
    int titular;
};

const std::vector<ItemPendiente>& itemsPendientes() {
    static const std::vector<ItemPendiente> i = {
        {2060, Moneda(400000), "Remanente coef. abatimiento declarante del 2024", 0},
        {2061, Moneda(400000), "Remanente coef. abatimiento conyuge del 2024", 2},
        {2062, Moneda(240000), "Remanente rentas vitalicias declarante del 2024", 0},
        {2063, Moneda(240000), "Remanente rentas vitalicias conyuge del 2024", 2},
        {1788, Moneda(0), "Ded. autonómicas familiares pendientes del 2024", 10},
    };
    return i;
}

// The person of a holder code: 2 the declarant, 3 the spouse, 4 and 5 the
// first and second members, 10 the household (the joint return); any other
// code the first member.
calc::TitularDeclaracion personaDeTitular(int codigo) {
    switch (codigo) {
    case 2: return calc::TitularDeclaracion::declarante();
    case 3: return calc::TitularDeclaracion::conyuge();
    case 5: return calc::TitularDeclaracion::miembro(2);
    case 10: return calc::TitularDeclaracion();
    default: return calc::TitularDeclaracion::miembro(1);
    }
}

class Pendientes {
public:
    Pendientes(TablaListado& tabla, Personas& personas) : tabla_(tabla), personas_(personas) {}

    // The items of one box array of return `d` (its own boxes or an annex line's).
    void examinar(const Declaracion& d, const Contribuyente& c, const Casillas& cas) {
        const bool conjunta = c.tributacion == calc::Modalidad::Conjunta;
        for (const ClasePendiente& k : clasesPendientes())
            for (const auto& [anio, casilla] : k.casillas)
                if (cas[casilla] > Moneda(0))
                    anadir(d, c, QString::fromUtf8(k.texto) + QString::number(anio), cas[casilla],
                           conjunta ? personaDeTitular(qRound(cas[k.casillaTitular].d())) : d.titular);
        for (const ItemPendiente& i : itemsPendientes()) {
            const Moneda m = cas[i.casilla];
            if (m <= Moneda(0) || (!i.limite.esCero() && m == i.limite)) continue;
            anadir(d, c, QString::fromUtf8(i.texto), m, conjunta && i.titular ? personaDeTitular(i.titular) : d.titular);
        }
    }

private:
    void anadir(const Declaracion& d, const Contribuyente& c, const QString& descripcion, Moneda importe,
                const calc::TitularDeclaracion& persona) {
        LineaListado l;
        l.codigo = d.codigo;
        l.nombre = nombre(d.codigo, c, persona);
        l.alfa[0] = descripcion.left(50);
        l.importe[0] = importe;
        tabla_.escribir(l);
    }

    QString nombre(const QString& codigo, const Contribuyente& c, const calc::TitularDeclaracion& persona) {
        if (persona.conjunta() || persona == calc::Persona::Declarante)
            return NombreListado(c.persona.apellido1, c.persona.apellido2, c.persona.nombre);
        if (persona == calc::Persona::Conyuge) {
            const std::optional<Persona> p = personas_.conyuge(codigo);
            if (!p) return QStringLiteral(" ");
            return QStringList{p->apellido1.trimmed(), p->apellido2.trimmed(), p->nombre.trimmed()}
                .join(QLatin1Char(' '))
                .left(50);
        }
        return QStringLiteral("HIJO %1").arg(persona.digito());
    }

    TablaListado& tabla_;
    Personas& personas_;
};

// The annex lines of a return by sheet and line, each as a fresh box array
// of its pairs; a pair of a negative box is passed over.
std::vector<Casillas> lineasAnexas(db::BaseDatos& temporal, const Declaracion& d) {
    std::vector<resultados::LineaHojaAuxiliar> lineas = resultados::LineasHojasAuxiliares(temporal, d.codigo, d.titular);
    std::stable_sort(lineas.begin(), lineas.end(), [](const auto& a, const auto& b) {
        return std::pair(a.hoja, a.linea) < std::pair(b.hoja, b.linea);
    });
    std::vector<Casillas> v;
    for (const resultados::LineaHojaAuxiliar& l : lineas) {
        Casillas c(CasillasBloque);
        for (const auto& [casilla, importe] : l.pares)
            if (casilla > 0) c[static_cast<std::size_t>(casilla)] = importe;
        v.push_back(std::move(c));
    }
    return v;
}

// The codes the calculation did not calculate, case-folded: what is stored
// of them is not current (a damaged results database may have kept it), so
// the listing leaves them out.
QSet<QString> codigosFuera(const std::vector<calc::ResultadoCodigo>& calculados) {
    QSet<QString> fuera;
    for (const calc::ResultadoCodigo& c : calculados)
        if (!c.calculado) fuera.insert(c.codigo.toCaseFolded());
    return fuera;
}

// Why a listing has no line: none of its codes calculated, or nothing stored.
LineasListado::Fin finSinLineas(const std::vector<calc::ResultadoCodigo>& calculados) {
    const bool alguno = std::ranges::any_of(calculados, [](const auto& c) { return c.calculado; });
    const bool fallidos = std::ranges::any_of(calculados, [](const auto& c) { return !c.calculado && !c.omitido; });
    return !alguno && fallidos ? LineasListado::Fin::NingunoCalculado : LineasListado::Fin::SinResultados;
}

// The frame of both listings: the codes, their calculation, the walk over
// the stored returns of the codes calculated into the scratch table, and the
// lines read back.
template <typename Recorrer>
LineasListado ejecutarListado(const calc::BasesCalculo& bases, const QString& titulo, const QStringList& codigos,
                              const CalculoListado& calcular, const LimitesListado* limites,
                              const OrdenListado* orden, Recorrer recorrer) {
    LineasListado r;
    const std::vector<calc::ResultadoCodigo> calculados = calcular(codigos);
    CodigosSinLinea sinLinea = CodigosNoCalculados(*bases.general, calculados);
    r.noCalculados = std::move(sinLinea.noCalculados);
    r.sinTributacion = std::move(sinLinea.sinTributacion);
    r.soloFuera = std::move(sinLinea.soloFuera);
    const QSet<QString> fuera = codigosFuera(calculados);
    QStringList sinLeer;
    conReintento(kRutinasImpreso, titulo, QStringLiteral("Resultados"), [&] {
        r.lineas = {};
        sinLeer.clear();
        std::vector<Declaracion> fuente = declaracionesLegibles(*bases.temporal, limites, calculados, sinLeer);
        std::erase_if(fuente, [&](const Declaracion& d) { return fuera.contains(d.codigo.toCaseFolded()); });
        if (fuente.empty()) {
            r.fin = sinLeer.isEmpty() ? finSinLineas(calculados) : LineasListado::Fin::NingunoLeido;
            return;
        }
        TablaListado tabla(*bases.temporal);
        Personas personas(*bases.general, *bases.aplicacion);
        for (const Declaracion& d : fuente) {
            const std::optional<Contribuyente> c = personas.contribuyente(d.codigo);
            if (c) recorrer(tabla, personas, d, *c);
        }
        r.lineas = tabla.leer(orden);
        r.fin = LineasListado::Fin::Hecho;
    });
    r.noCalculados << sinLeer;
    r.soloFuera << sinLeer;
    return r;
}

}  // namespace

LineasListado ListadoResultadoDeclaraciones(const calc::BasesCalculo& bases, const LimitesListado& limites,
                                            const CalculoListado& calcular) {
    const QStringList codigos = BuscarLimites(*bases.general, limites.desde, limites.hasta);
    if (codigos.isEmpty()) {
        LineasListado r;
        r.fin = LineasListado::Fin::SinCodigos;
        return r;
    }
    return ejecutarListado(bases, QStringLiteral("ListadoResultadoDeclaraciones()"), codigos, calcular, &limites,
                           &limites.orden,
                           [](TablaListado& tabla, Personas& personas, const Declaracion& d, const Contribuyente& c) {
                               const bool conjunta = d.titular.conjunta();
                               if (c.tributacion == calc::Modalidad::Conjunta) {
                                   if (!conjunta && d.casillas[235].esCero()) return;
                               } else if (c.tributacion != calc::Modalidad::Individual) {
                                   return;
                               }
                               tabla.escribir(lineaResultado(d, c, personas));
                           });
}

LineasListado ListadoCantidadesPendientes(const calc::BasesCalculo& bases, const CalculoListado& calcular) {
    const QStringList codigos = BuscarLimites(*bases.general, QString(), QString::fromLatin1("ZZZZZZZZZ"));
    LineasListado r = ejecutarListado(
        bases, QStringLiteral("ErrorListadoCantidadesPendientes()"), codigos, calcular, nullptr, nullptr,
        [&bases](TablaListado& tabla, Personas& personas, const Declaracion& d, const Contribuyente& c) {
            const bool conjunta = d.titular.conjunta();
            if (c.tributacion == calc::Modalidad::Conjunta ? !conjunta
                                                           : c.tributacion != calc::Modalidad::Individual || conjunta)
                return;
            Pendientes p(tabla, personas);
            p.examinar(d, c, d.casillas);
            for (const Casillas& linea : lineasAnexas(*bases.temporal, d)) p.examinar(d, c, linea);
        });
    return r;
}

// A code takes nine characters: its column holds nine of the widest letter,
// W (1933/2048 of an em in Arial and its metric twin, 151 twips at the
// listings' 8 points), so that no code runs into what follows it.
constexpr int kAnchoCodigo = 1365;

informes::Informe InformeResultadoDeclaraciones() {
    // The name and the taxation give the code column what it needs: the
    // taxation's longest word and caption still fit.
    return InformeListado(QStringLiteral("Resultado Declaraciones"), 7005,
                          {{QStringLiteral("Código"), QStringLiteral("Codigo"), 90, kAnchoCodigo},
                           {QStringLiteral("N.I.F."), QStringLiteral("Nif"), 1500, 900},
                           {QStringLiteral("Apellidos y Nombre"), QStringLiteral("Nombre"), 2430, 2745},
                           {QStringLiteral("Tributación"), QStringLiteral("Tributacion"), 5205, 900},
                           {QStringLiteral("Base Liq.\nGeneral"), QStringLiteral("Importe1"), 6180, 915, true},
                           {QStringLiteral("C. Integra\nEstatal"), QStringLiteral("CuotaIntegra"), 7140, 960, true},
                           {QStringLiteral("Renta"), QStringLiteral("Renta"), 8265, 915, true},
                           {QStringLiteral("2º Plazo"), QStringLiteral("Plazo2"), 9270, 900, true},
                           {QStringLiteral("Patrimonio"), QStringLiteral("Patrimonio"), 10380, 900, true}});
}

informes::Informe InformeCantidadesPendientes() {
    return InformeListado(QStringLiteral("Importes Pendientes de Compensar"), 8700,
                          {{QStringLiteral("Código"), QStringLiteral("Codigo"), 90, kAnchoCodigo},
                           {QStringLiteral("Apellidos y Nombre"), QStringLiteral("Nombre"), 1515, 3225},
                           {QStringLiteral("Descripción"), QStringLiteral("Alfa1"), 4905, 4890},
                           {QStringLiteral("Importe"), QStringLiteral("Importe1"), 9900, 1095, true}});
}

}  // namespace vex::listados

#include "maintenance/PendientesAnteriores.h"

#include "datamodel/BloquesResultados.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "maintenance/TraspasoEjercicioInt.h"
#include "results/LecturaResultados.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vex {

namespace {

const QString kPendientes = QStringLiteral("Importes Pendientes");

struct AnyoCasilla {
    int anyo;
    int casilla;  // 0: the kind has no amount of that year
};

// The kinds of a joint return. A kind is there when its holder box is above
// 0; each year box above 0 then gives one row of the kind's amount.
struct ClaseConjunta {
    const char* campo;
    int titular;
    std::array<AnyoCasilla, 5> anyos;  // earliest first
    const char* descripcion;           // followed by the year
    const char* descripcion2023;
};
constexpr ClaseConjunta kClasesConjunta[] = {
    {"PerdidasInferior", 2144, {{{2020, 2149}, {2021, 2152}, {2022, 2155}, {2023, 2143}}},
     "Perdida patrimonial B.General ", "Perdida patrimonial B.General 2023"},
    {"PerdidasSuperior", 2157, {{{2020, 2162}, {2021, 2165}, {2022, 2168}, {2023, 2156}}},
     "Perdida patrimonial B.Ahorro ", "Perdida patrimonial B.Ahorro 2023"},
    {"MobiliarioResto", 2170, {{{2020, 2175}, {2021, 2178}, {2022, 2181}, {2023, 2169}}},
     "Rdtos. C.Mobiliario pendientes ", "Rdtos. C.Mobiliario pendientes 2023"},
    {"PlanPension", 2183, {{{2019, 2188}, {2020, 2191}, {2021, 2194}, {2022, 2197}, {2023, 2198}}},
     "Plan de pesnión pendientes ", "Plan de pesnión pendientes 2023 "},
    {"PlanPensionMinusvalidos", 2215, {{{2019, 2220}, {2020, 2223}, {2021, 2226}, {2022, 2229}, {2023, 2230}}},
     "P. pensión discapacitados ", "P. pensión discapacitados del 2023"},
    {"PlanPensionParientes", 2232, {{{2019, 2238}, {2020, 2241}, {2021, 2244}, {2022, 2247}, {2023, 2248}}},
     "P. pensión discapacitados ", "P. pensión discapacitados del 2023"},
    {"PlanPensionPatrimonioProtegido", 2250, {{{2020, 2256}, {2021, 2259}, {2022, 2262}, {2023, 2263}}},
     "P. pensión P.Protegido ", "P. pensión P.Protegido 2023"},
    {"BasesNegativa", 2282, {{{2020, 2287}, {2021, 2290}, {2022, 2293}, {2023, 2281}}},
     "B. liquidable neg. ", "B. liquidable neg. 2023"},
};

// The rows of individual returns: one per year, every amount from its box
// (0: the year has no amount of that kind).
constexpr const char* kCamposIndividual[] = {"PerdidasInferior",        "PerdidasSuperior",
                                             "MobiliarioResto",         "PlanPension",
                                             "PlanPensionMinusvalidos", "PlanPensionParientes",
                                             "PlanPensionPatrimonioProtegido", "BasesNegativa"};
struct AnyoIndividual {
    int anyo;
    std::array<int, 8> casillas;  // in the order of kCamposIndividual
};
constexpr AnyoIndividual kAnyosIndividual[] = {
    // A contribution above the limits may still be reduced in the five
    // following years (Ley 35/2006, art. 52.2): the pension amounts of 2019
    // are carried for individual returns as for joint ones.
    {2019, {0, 0, 0, 2188, 2220, 2238, 0, 0}},
    {2020, {2149, 2162, 2175, 2191, 2223, 2241, 2256, 2287}},
    {2021, {2152, 2165, 2178, 2194, 2226, 2244, 2259, 2290}},
    {2022, {2155, 2168, 2181, 2197, 2229, 2247, 2262, 2293}},
    // The pension plan's amount of 2023 is box 2198, as in the joint return.
    {2023, {2143, 2156, 2169, 2198, 2230, 2248, 2263, 2281}},
};

struct PersonaIndividual {
    calc::TitularDeclaracion persona;
    const char* titular;
};
constexpr PersonaIndividual kPersonas[] = {{calc::TitularDeclaracion::declarante(), "D-Declarante"},
                                           {calc::TitularDeclaracion::conyuge(), "C-Cónyuge"},
                                           {calc::TitularDeclaracion::miembro(1), "1-Hijo"},
                                           {calc::TitularDeclaracion::miembro(2), "2-Hijo"}};

// The holder box of a joint return's line holds the person code the
// calculation writes into every such line: 2 the declarant, 3 the spouse,
// 4 and 5 the first and the second member; any other value is taken as the
// declarant's.
QString titularConjunta(Moneda codigo) {
    if (codigo == 3) return QStringLiteral("C-Cónyuge");
    if (codigo == 4) return QStringLiteral("1-Hijo");
    if (codigo == 5) return QStringLiteral("2-Hijo");
    return QStringLiteral("D-Declarante");
}

// One row to write: the amounts it sets, every other field filled as an
// empty one is.
struct FilaPendiente {
    QString titular;
    QString descripcion;
    int ejercicio;
    std::vector<std::pair<const char*, Moneda>> importes;
};

std::vector<FilaPendiente> filasConjunta(const Casillas& c) {
    std::vector<FilaPendiente> r;
    for (const ClaseConjunta& k : kClasesConjunta) {
        if (c[k.titular] <= 0) continue;
        const QString titular = titularConjunta(c[k.titular]);
        for (const AnyoCasilla& a : k.anyos) {
            if (a.casilla == 0 || c[a.casilla] <= 0) continue;
            const QString descripcion = a.anyo == 2023 ? QString::fromUtf8(k.descripcion2023)
                                                       : QString::fromUtf8(k.descripcion) + QString::number(a.anyo);
            r.push_back({titular, descripcion, a.anyo, {{k.campo, c[a.casilla]}}});
        }
    }
    return r;
}

std::vector<FilaPendiente> filasIndividual(const Casillas& c, const QString& titular) {
    std::vector<FilaPendiente> r;
    for (const AnyoIndividual& a : kAnyosIndividual) {
        bool hay = false;
        for (int n : a.casillas) hay = hay || (n != 0 && c[n] > 0);
        if (!hay) continue;
        FilaPendiente f{titular, QStringLiteral("Importe pendiente del %1").arg(a.anyo), a.anyo, {}};
        // Only what is left to offset or reduce is pending: a box below 0
        // stays 0, as the agency's schema takes no negative pending amount.
        for (std::size_t i = 0; i < a.casillas.size(); ++i)
            if (a.casillas[i] != 0 && c[a.casillas[i]] > 0)
                f.importes.emplace_back(kCamposIndividual[i], c[a.casillas[i]]);
        r.push_back(std::move(f));
    }
    return r;
}

// Last year's stored return of a person; nothing when the code has none.
std::optional<Casillas> declaracion(db::BaseDatos& anterior, const QString& codigo,
                                    const calc::TitularDeclaracion& persona) {
    return resultados::CasillasDeclaracion(anterior, codigo, persona, EjercicioBloque::Anterior);
}

// The sheet lines of last year's joint return, each as a box array of its
// own: zero but for its pairs, up to the first whose box number is below 1.
std::vector<Casillas> hojas(db::BaseDatos& anterior, const QString& codigo) {
    std::vector<Casillas> r;
    for (const resultados::LineaHojaAuxiliar& l :
         resultados::LineasHojasAuxiliares(anterior, codigo, calc::TitularDeclaracion(), EjercicioBloque::Anterior)) {
        Casillas c(CasillasBloqueAnterior);
        for (const auto& [casilla, importe] : l.pares) {
            if (casilla < 1) break;
            c[static_cast<std::size_t>(casilla)] = importe;
        }
        r.push_back(std::move(c));
    }
    return r;
}

void grabar(db::Recordset& rs, const QString& codigo, const FilaPendiente& f) {
    rs.agregarNuevo();
    rs.establecer(QStringLiteral("Codigo"), codigo);
    rs.establecer(QStringLiteral("Perceptor1"), f.titular);
    rs.establecer(QStringLiteral("Calcular"), QStringLiteral("Sí"));
    rs.establecer(QStringLiteral("Descripcion"), f.descripcion);
    rs.establecer(QStringLiteral("Ejercicio"), f.ejercicio);
    for (const auto& [campo, importe] : f.importes) rs.establecer(QString::fromLatin1(campo), QVariant::fromValue(importe));
    QuitarNulos(rs);
    rs.actualizar();
}

}  // namespace

bool PendientesDT9(db::BaseDatos& anterior, db::BaseDatos& aplicacion, const QString& codigo, QChar tributacion) {
    auto paso = [&](const std::function<void()>& f) {
        return conReintento(traspasoejercicio::kTituloTraspasoEjercicio,
                            QStringLiteral("Traspaso perdidas pendientes compensación()"), QString(), f);
    };
    if (!paso([&] {
            aplicacion.ejecutar(QStringLiteral("DELETE FROM ") + db::BaseDatos::citar(kPendientes) +
                                    QStringLiteral(" WHERE \"Codigo\" = ?"),
                                {codigo});
        }))
        return false;

    std::vector<FilaPendiente> filas;
    const bool leido = paso([&] {
        filas.clear();
        if (tributacion == u'C') {
            if (const std::optional<Casillas> c = declaracion(anterior, codigo, calc::TitularDeclaracion())) filas = filasConjunta(*c);
            for (const Casillas& h : hojas(anterior, codigo))
                for (FilaPendiente& f : filasConjunta(h)) filas.push_back(std::move(f));
        } else if (tributacion == u'I') {
            for (const PersonaIndividual& p : kPersonas)
                if (const std::optional<Casillas> c = declaracion(anterior, codigo, p.persona))
                    for (FilaPendiente& f : filasIndividual(*c, QString::fromUtf8(p.titular))) filas.push_back(std::move(f));
        }
    });
    if (!leido) return false;
    if (filas.empty()) return true;

    std::optional<db::Recordset> rs;
    if (!paso([&] {
            rs = db::abrirDynaset(aplicacion,
                                  QStringLiteral("SELECT * FROM ") + db::BaseDatos::citar(kPendientes) +
                                      QStringLiteral(" WHERE 0"));
        }))
        return false;
    for (const FilaPendiente& f : filas)
        if (!paso([&] {
                if (rs->edicion() != db::Recordset::Edicion::Ninguna) rs->cancelarEdicion();
                grabar(*rs, codigo, f);
            }))
            return false;
    return true;
}

}  // namespace vex

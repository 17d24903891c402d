// The agrarian activity screen (Agrarias): the yield of each product line
// (income × index) and the product lines that the activity class allows,
// the others cleared.
#include "base/FormatoEs.h"
#include "screens/PantallaCategoriaInt.h"
#include "screens/SubPantalla.h"

#include <algorithm>
#include <set>

namespace vex {

namespace {

constexpr int kClave = 4;            // ClaveActividad
constexpr int kTitular = 2;
constexpr int kIndicadorDANA = 119;

// The product lines: income, index and yield of each.
struct Linea {
    int ingreso;
    int indice;
    int rendimiento;
};

// The first block (products 1 to 13 on own land), product 13 on leased land,
// 14 and 15, and product 16.
std::vector<Linea> lineas() {
    std::vector<Linea> r;
    for (int i = 23; i <= 39; ++i) r.push_back({i, i + 17, i + 34});
    for (int i = 81; i <= 83; ++i) r.push_back({i, i + 3, i + 6});
    r.push_back({90, 91, 92});
    return r;
}

std::optional<Linea> lineaAgraria(int campo) {
    for (const Linea& l : lineas())
        if (campo == l.ingreso || campo == l.indice || campo == l.rendimiento) return l;
    return std::nullopt;
}

// Forestry products (4, 8, 11) and livestock products (1, 3, 5, 7, 10) of the first block.
const std::set<int> kForestales = {27, 32, 36, 44, 49, 53, 61, 66, 70};
const std::set<int> kGanaderas = {23, 26, 28, 31, 35, 40, 43, 45, 48, 52, 57, 60, 62, 65, 69};
// Lines of the second block: product 13 on leased land, 14, 15 and 16.
const std::set<int> kArrendadas13 = {81, 84, 87};
const std::set<int> kProducto14 = {82, 85, 88};
const std::set<int> kProducto15 = {83, 86, 89};
const std::set<int> kProducto16 = {90, 91, 92};

enum class BloqueAgrario { Todos, Ninguno, SinForestales, Forestales, Ganaderas };

struct ReglaClave {
    const char* etiqueta;
    BloqueAgrario primero;                 // fields 23 to 73
    std::vector<std::set<int>> de;  // fields 81 to 92 enabled (empty: none)
    bool todosSalvo13 = false;      // fields 81 to 92 but product 13 on leased land
    bool todosSegundo = false;      // every field 81 to 92
};

const std::vector<ReglaClave>& reglasClave() {
    static const std::vector<ReglaClave> r = {
        {"Agrícola o ganadera susceptible de estar incluida en R.E.A.G.P.", BloqueAgrario::SinForestales, {}, false, true},
        {"Actividad forestal susceptible de estar incluida en el R.E.A.G.P.", BloqueAgrario::Forestales, {kProducto15}},
        {"Ganadería independiente", BloqueAgrario::Ganaderas, {}},
        {"Servicios de cría,guarda y engorde de ganado", BloqueAgrario::Ninguno, {kProducto16}},
        {"Otros servicios y actividades excluidas del R.E.A.G.P.", BloqueAgrario::Ninguno, {}, true},
        {"Otros trabajos actividad forestal excluidos del R.E.A.G.P.", BloqueAgrario::Ninguno, {kProducto14, kProducto15}},
        {"Cedente en las actividades agrícolas en régimen de aparcería", BloqueAgrario::SinForestales, {kArrendadas13}},
        {"Cedente en las actividades forestales en régimen de aparcería", BloqueAgrario::Forestales, {}},
        {"Transformación productos naturales", BloqueAgrario::Todos, {kArrendadas13}},
    };
    return r;
}

bool habilitadoPrimero(BloqueAgrario b, int campo) {
    switch (b) {
    case BloqueAgrario::Todos: return true;
    case BloqueAgrario::Ninguno: return false;
    case BloqueAgrario::SinForestales: return !kForestales.count(campo);
    case BloqueAgrario::Forestales: return kForestales.count(campo) != 0;
    case BloqueAgrario::Ganaderas: return kGanaderas.count(campo) != 0;
    }
    return false;
}

bool habilitadoSegundo(const ReglaClave& r, int campo) {
    if (r.todosSegundo) return true;
    if (r.todosSalvo13) return !kArrendadas13.count(campo);
    return std::any_of(r.de.begin(), r.de.end(), [campo](const std::set<int>& s) { return s.count(campo) != 0; });
}

class GanchosAgrarias final : public GanchosCategoria {
public:
    using GanchosCategoria::GanchosCategoria;

    void primeraActivacion(ModeloPantalla& m) override {
        cmpChange(m, kClave);
        m.pedirFoco(kTitular);
    }

    void cmpChange(ModeloPantalla& m, int indice) override {
        if (m.mostrando() || !reacciones_) return;
        if (indice == kClave) {
            aplicarClave(m);
            return;
        }
        const bool producto = (indice >= 23 && indice <= 56) || (indice >= 81 && indice <= 86) ||
                              (indice >= 90 && indice <= 92);
        if (producto) calRdtoModulo(m, indice);
    }

    int seleccionAlEntrar(int indice) const override { return indice == kIndicadorDANA ? 1 : -1; }

    RespuestaTecla tecla(ModeloPantalla& m, int indice, const PulsacionTecla& p) override {
        // Fields 6 to 12 take nothing while the field seven places on is blank.
        if (indice >= 6 && indice <= 12 && tecleaAlgo(p) && m.texto(indice + 7).trimmed().isEmpty()) return {true, {}};
        return {};
    }

private:
    // CalRdtoModulo: the line's yield, income × index (the currency product);
    // a yield its field cannot hold refuses the value typed.
    static void calRdtoModulo(ModeloPantalla& m, int campo) {
        const std::optional<Linea> l = lineaAgraria(campo);
        if (!l) return;
        const Moneda producto(MonedaCampo(m.texto(l->ingreso)) * MonedaCampo(m.texto(l->indice)));
        m.ponerTexto(l->rendimiento, formatearImporte(m.importeQueCabe(l->rendimiento, producto), 2));
    }

    // The lines the class allows; the income and yield of the others cleared
    // (indices are kept), without recomputing anything meanwhile.
    void aplicarClave(ModeloPantalla& m) {
        reacciones_ = false;
        const QString etiqueta = m.texto(kClave).trimmed();
        for (const ReglaClave& r : reglasClave()) {
            if (etiqueta != QString::fromUtf8(r.etiqueta)) continue;
            for (int i = 23; i <= 73; ++i) m.habilitar(i, habilitadoPrimero(r.primero, i));
            for (int i = 81; i <= 92; ++i) m.habilitar(i, habilitadoSegundo(r, i));
        }
        const auto deshabilitado = [&m](int i) {
            const CampoPantalla* c = m.campo(i);
            return c && !c->habilitado;
        };
        for (int i = 23; i <= 73; ++i) {
            const bool indice = i >= 40 && i <= 56;
            if (!indice && deshabilitado(i)) m.ponerTexto(i, QStringLiteral("0,00"));
        }
        for (int i = 81; i <= 92; ++i) {
            const bool indice = (i >= 84 && i <= 86) || i == 91;
            if (!indice && deshabilitado(i)) m.ponerTexto(i, QStringLiteral("0,00"));
        }
        reacciones_ = true;
    }

    bool reacciones_ = true;
};

}  // namespace

std::unique_ptr<GanchosCategoria> ganchosAgrarias(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosAgrarias>(contexto, filas);
}

}  // namespace vex

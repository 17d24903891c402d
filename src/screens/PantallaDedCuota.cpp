// The general quota-deductions screen (DedCuota): the class panels, the
// amount and the two year fields that each class needs, the fields that only
// one class or one community uses, and the NIF checks on Enter.
#include "datamodel/Catalogo.h"
#include "datamodel/Disposicion.h"
#include "screens/PantallaCategoriaInt.h"

#include <set>

namespace vex {

namespace {

constexpr int kCampoClase = 4;
constexpr int kImporte = 5;
constexpr int kCampoEjercicio = 22;        // EjercicioInversion
constexpr int kEnergia = 27;          // EnergeticaAnt: its caption names the energy value
constexpr int kArrendador = 29;
constexpr int kParado = 30;           // ParadoCatalunya
constexpr int kEjercicioMurcia = 31;
constexpr int kNoResidente = 33;
constexpr int kDonaciones = 36;
constexpr int kDotacion = 46;         // EjercicioDotacionCanarias
constexpr int kLetras[] = {56, 57};   // energy rating before and after the works
constexpr int kArrastre[] = {60, 61, 62, 63};
constexpr int kPlantillaBaleares = 71;
constexpr int kCategoriaVehiculo = 72;
constexpr int kTipoVehiculo = 73;
constexpr int kVendedora = 74;
constexpr int kInstalador = 80;

// What the carry-over block of the residential-building works shows when
// the class has none: no taxation, no base, the same spouses, no excess.
const char* const kArrastreVacio[] = {" ", "0,00", "Sí", "0,00"};

// The year fields by the class: in the panel that needs them, hidden and 0,
// or hidden as they are.
enum class Ejercicios { Reserva, Empresariales, Cero, Quedan };

struct Clase {
    PanelDeduccion panel;
    bool importe;         // "Importe" takes typing; otherwise it is 0,00
    Ejercicios ejercicios;
};

Clase claseDeduccion(QChar letra) {
    using P = PanelDeduccion;
    switch (letra.unicode()) {
    case '.': return {P::Ninguno, true, Ejercicios::Cero};
    case 'E':
    case 'I': return {P::Vivienda, true, Ejercicios::Cero};
    case 'T': return {P::DobleImposicion, true, Ejercicios::Cero};
    case 'F': return {P::Vehiculos, false, Ejercicios::Cero};
    case 'G': return {P::PuntosRecarga, false, Ejercicios::Cero};
    case 'X': return {P::ResidentesUE, false, Ejercicios::Cero};
    case 'O':
    case 'Q':
    case 'V': return {P::Obras, false, Ejercicios::Cero};
    case 'K': return {P::ReservaCanarias, false, Ejercicios::Reserva};
    // The years of another class would otherwise stay on the housing works.
    case 'W': return {P::Rehabilitacion, false, Ejercicios::Cero};
    case 'Y': case 'A': case 'H': case 'P': case 'B': case 'R':
    case 'D': case 'Z': case 'U': case 'L': case 'S': case 'C': return {P::Ninguno, true, Ejercicios::Quedan};
    // M and N, and a label the list does not know.
    default: return {P::Empresariales, true, Ejercicios::Empresariales};
    }
}

class GanchosDedCuota final : public GanchosCategoria {
public:
    GanchosDedCuota(ContextoCategoria* c, FilasCategoria* f) : GanchosCategoria(c, f) {
        // Fields hidden when the screen opens show only when something asks for them.
        if (const PantallaCatalogo* p = pantallaCatalogo(QStringLiteral("DedCuota")))
            for (const EntradaCatalogo& e : p->entradas)
                if (e.oculto) ocultos_.insert(e.indice);
        for (int i : kLetras) ocultos_.insert(i);
        for (int i : kArrastre) ocultos_.insert(i);
        ocultos_.insert(kCampoEjercicio);
        ocultos_.insert(kDotacion);
    }

    // Every panel hidden until a row shows its class.
    bool preparar(ModeloPantalla& m) override {
        aplicarClase(m, u'.');
        return true;
    }

    // The community's own fields: Catalonia's unemployed, Murcia's year.
    void primeraActivacion(ModeloPantalla& m) override {
        const QString comunidad = (QStringLiteral("00") + contexto().texto(29).trimmed()).right(2);
        const bool cataluna = comunidad == QLatin1String("09");
        m.hacerVisible(kParado, cataluna);
        if (!cataluna) m.ponerTexto(kParado, QStringLiteral("No"));
        const bool murcia = comunidad == QLatin1String("13");
        m.hacerVisible(kEjercicioMurcia, murcia);
        if (!murcia) m.ponerTexto(kEjercicioMurcia, QStringLiteral("0"));
    }

    // Also while a row shows: the class is arranged before the later fields
    // take their stored values, which therefore stay.
    void cmpChange(ModeloPantalla& m, int indice) override {
        if (indice == kCampoClase) cambiarClase(m);
        if (indice == kCategoriaVehiculo) {
            const bool turismo = codigoLista(m, kCategoriaVehiculo).startsWith(u'1');
            m.habilitar(kTipoVehiculo, turismo);
        }
    }

    RespuestaTecla tecla(ModeloPantalla& m, int indice, const PulsacionTecla& p) override {
        const bool intro = (p.tecla == Qt::Key_Return || p.tecla == Qt::Key_Enter) &&
                           (p.modificadores & (Qt::ControlModifier | Qt::AltModifier)) == 0;
        // Then Enter moves on as in any field.
        if (intro && (indice == kArrendador || indice == kVendedora || indice == kInstalador))
            validarNifCampo(m, indice);
        return {};
    }

private:
    void cambiarClase(ModeloPantalla& m) {
        const QString codigo = codigoLista(m, kCampoClase);
        aplicarClase(m, codigo.isEmpty() ? QChar() : codigo.at(0).toUpper());
    }

    void aplicarClase(ModeloPantalla& m, QChar letra) {
        const Clase clase = claseDeduccion(letra);
        mostrarPanel(m, clase.panel);
        m.habilitar(kImporte, clase.importe);
        if (!clase.importe) m.ponerTexto(kImporte, QStringLiteral("0,00"));
        situarEjercicios(m, clase.ejercicios);
        if (clase.panel == PanelDeduccion::Obras) variantesObras(m, letra);

        const bool doble = letra == u'T';
        for (int i : {kDonaciones, kArrendador, kNoResidente}) m.habilitar(i, !doble);
        if (doble) {
            m.ponerTexto(kDonaciones, QStringLiteral("No"));
            m.ponerTexto(kArrendador, QString());
            m.ponerTexto(kNoResidente, QString());
        }
        const bool baleares = letra == u'I';
        m.hacerVisible(kPlantillaBaleares, baleares);
        if (!baleares) m.ponerTexto(kPlantillaBaleares, QStringLiteral("No"));
    }

    void mostrarPanel(ModeloPantalla& m, PanelDeduccion elegido) {
        const DisposicionPantalla* d = disposicionPantalla(QStringLiteral("DedCuota"));
        if (!d) return;
        for (PanelDeduccion panel : PanelesDeduccion()) {
            const QStringList grupos = GruposPanelDeduccion(panel);
            for (const GrupoDispuesto& g : d->grupos) {
                if (!grupos.contains(g.titulo)) continue;
                // What the panel shows only when asked stays hidden with it.
                for (int i : g.indices())
                    if (m.existe(i)) m.hacerVisible(i, panel == elegido && !ocultos_.count(i));
            }
        }
    }

    void situarEjercicios(ModeloPantalla& m, Ejercicios e) {
        if (e == Ejercicios::Reserva) {
            const QString grupo = GruposPanelDeduccion(PanelDeduccion::ReservaCanarias).value(0);
            situarCampo(kCampoEjercicio, grupo, QStringLiteral("Ejercicio inversión"));
            situarCampo(kDotacion, grupo, QStringLiteral("Ejercicio dotación"));
        } else if (e == Ejercicios::Empresariales) {
            // The allocation goes with the investments of the year, the year
            // with those of earlier years.
            const QStringList grupos = GruposPanelDeduccion(PanelDeduccion::Empresariales);
            situarCampo(kCampoEjercicio, grupos.value(1), QStringLiteral("Ejercicio"));
            situarCampo(kDotacion, grupos.value(0), QStringLiteral("Año de dotación"));
        }
        const bool visibles = e == Ejercicios::Reserva || e == Ejercicios::Empresariales;
        for (int i : {kCampoEjercicio, kDotacion}) {
            m.hacerVisible(i, visibles);
            if (e == Ejercicios::Cero) m.ponerTexto(i, QStringLiteral("0"));
        }
    }

    // The works: "O" lowers the heating demand (no rating letters), "Q" the
    // energy consumption, "V" also carries last year's base of a building.
    void variantesObras(ModeloPantalla& m, QChar letra) {
        const bool demanda = letra == u'O';
        situarCampo(kEnergia, {}, demanda ? QStringLiteral("Demanda energética:") : QStringLiteral("Consumo de energía:"));
        for (int i : kLetras) {
            m.hacerVisible(i, !demanda);
            if (demanda) m.ponerTexto(i, QString());
        }
        const bool edificio = letra == u'V';
        for (int k = 0; k < 4; ++k) {
            m.hacerVisible(kArrastre[k], edificio);
            if (!edificio) m.ponerTexto(kArrastre[k], QString::fromUtf8(kArrastreVacio[k]));
        }
    }

    std::set<int> ocultos_;
};

}  // namespace

std::unique_ptr<GanchosCategoria> ganchosDedCuota(ContextoCategoria* contexto, FilasCategoria* filas) {
    return std::make_unique<GanchosDedCuota>(contexto, filas);
}

}  // namespace vex

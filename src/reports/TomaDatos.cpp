#include "reports/TomaDatos.h"

#include "datamodel/Catalogo.h"
#include "datamodel/Disposicion.h"
#include "records/CicloRegistro.h"

#include <algorithm>
#include <map>
#include <optional>

namespace vex::tomadatos {

namespace {

const char* const kTitulosCasillas[kCasillas] = {
    "Contribuyentes",          "Unidad Familiar",         "Rendimientos del Trabajo", "Capital Inmobiliario",
    "Capital Mobiliario",      "Actividades Directas",    "Módulos Empresariales",    "Agrícolas y Ganaderas",
    "Imputaciones A.T.E. y U.T.E.", "Ganancias y Pérdidas", "Reducciones de la Base",  "Deducciones Generales",
    "Deducciones Autonómicas ... ", "Otros Datos del Patrimonio", "Importes Pendientes",
};

// The communities whose regional deductions have a frame to print.
bool autonomiaValida(int c) { return (c >= 1 && c <= 13) || c == 16 || c == 17; }

constexpr int kMaxOpciones = 26;
constexpr int kAnchoOpcion = 34;

// What the sheet of one screen is built from, and the value lists numbered so far.
class Constructor {
public:
    Constructor(const PantallaCatalogo& pantalla, const DisposicionPantalla& disposicion, int comunidad)
        : pantalla_(pantalla), disposicion_(disposicion), comunidad_(comunidad) {}

    HojaPantalla construir() {
        HojaPantalla hoja;
        hoja.titulo = pantalla_.titulo.trimmed();
        if (regional()) hoja.marco = TituloMarcoAutonomia(comunidad_);
        for (const GrupoDispuesto& g : disposicion_.grupos) {
            if (panelQueNoSeImprime(g.titulo)) continue;
            GrupoHoja grupo = g.esTabla() ? tabla(g) : campos(g);
            if (!grupo.cajas.empty() || !grupo.lineas.empty()) hoja.grupos.push_back(std::move(grupo));
        }
        hoja.listas = std::move(listas_);
        return hoja;
    }

private:
    bool regional() const { return pantalla_.nombre == QLatin1String("DedAuto"); }

    // Of the class panels of the general deductions only the housing one.
    bool panelQueNoSeImprime(const QString& grupo) const {
        if (pantalla_.nombre != QLatin1String("DedCuota")) return false;
        for (PanelDeduccion p : PanelesDeduccion())
            if (p != PanelDeduccion::Vivienda && GruposPanelDeduccion(p).contains(grupo)) return true;
        return false;
    }

    const EntradaCatalogo* entrada(int indice) const {
        for (const EntradaCatalogo& e : pantalla_.entradas)
            if (e.indice == indice) return &e;
        return nullptr;
    }

    // The box of a field the window shows; none for one it keeps out of sight
    // (hidden, outside, a sub-screen's value, another community's).
    std::optional<CajaHoja> caja(int indice, const QString& titulo) {
        const EntradaCatalogo* e = entrada(indice);
        if (!e || e->oculto || e->fuera) return std::nullopt;
        const auto& sub = disposicion_.deSubpantallas;
        if (std::find(sub.begin(), sub.end(), indice) != sub.end()) return std::nullopt;
        if (regional() && e->comunidad != 0 && e->comunidad != comunidad_) return std::nullopt;
        return CajaHoja{titulo, AnchoCaracteres(*e), numeroLista(*e)};
    }

    // Two fields with the same value list share its number.
    int numeroLista(const EntradaCatalogo& e) {
        if (e.lista.isEmpty() || e.lista.startsWith(u'@')) return -1;
        const QString texto = e.lista.mid(6);
        if (auto it = numeros_.find(texto); it != numeros_.end()) return it->second;
        const int n = static_cast<int>(listas_.size());
        numeros_[texto] = n;
        ListaHoja l{n, {}};
        const QStringList partes = texto.split(u'|');
        for (qsizetype i = 0; i < partes.size() && l.opciones.size() < kMaxOpciones; i += 2) {
            const QString etiqueta = partes.at(i);
            l.opciones << (etiqueta.trimmed().isEmpty() ? QStringLiteral("(en blanco)") : etiqueta.left(kAnchoOpcion));
        }
        listas_.push_back(std::move(l));
        return n;
    }

    GrupoHoja campos(const GrupoDispuesto& g) {
        GrupoHoja r;
        r.titulo = g.titulo;
        r.columnas = g.columnas;
        for (const CampoDispuesto& c : g.campos)
            if (auto k = caja(c.indice, c.titulo)) r.cajas.push_back(*k);
        return r;
    }

    GrupoHoja tabla(const GrupoDispuesto& g) {
        GrupoHoja r;
        r.titulo = g.titulo;
        r.columnas = g.columnas;
        r.cabeceras = g.cabeceras;
        for (const FilaTablaDispuesta& f : g.filas) {
            GrupoHoja::Linea linea{f.titulo, {}};
            bool alguna = false;
            for (int i : f.celdas) {
                const std::optional<CajaHoja> k = i >= 0 ? caja(i, f.titulo) : std::nullopt;
                linea.celdas.push_back(k.value_or(CajaHoja{}));
                alguna = alguna || k.has_value();
            }
            if (alguna) r.lineas.push_back(std::move(linea));
        }
        return r;
    }

    const PantallaCatalogo& pantalla_;
    const DisposicionPantalla& disposicion_;
    int comunidad_;
    std::map<QString, int> numeros_;
    std::vector<ListaHoja> listas_;
};

}  // namespace

QString TituloCasilla(int casilla) {
    return casilla >= 0 && casilla < kCasillas ? QString::fromUtf8(kTitulosCasillas[casilla]) : QString();
}

QString ProblemaPeticion(const PeticionTomaDatos& peticion) {
    if (CasillasEnOrden(peticion).empty()) return QStringLiteral("No hay seleccionado ningún apartado.");
    const auto& c = peticion.casillas;
    if (std::find(c.begin(), c.end(), kCasillaAutonomica) != c.end() && !autonomiaValida(peticion.comunidad))
        return QStringLiteral("El número de Autonomía no es correcto.");
    return {};
}

std::vector<int> CasillasEnOrden(const PeticionTomaDatos& peticion) {
    std::vector<int> r;
    for (int c = 0; c < kCasillas; ++c)
        if (std::find(peticion.casillas.begin(), peticion.casillas.end(), c) != peticion.casillas.end()) r.push_back(c);
    return r;
}

int CopiasDe(const PeticionTomaDatos& peticion) { return std::max(1, peticion.copias); }

HojaPantalla HojaDeCasilla(int casilla, int comunidad) {
    const QString nombre = casilla == 0 ? QStringLiteral("EntradaDatos") : PantallaDeCarpeta(casilla - 1);
    const PantallaCatalogo* pantalla = pantallaCatalogo(nombre);
    const DisposicionPantalla* disposicion = disposicionPantalla(nombre);
    if (!pantalla || !disposicion) return {};
    return Constructor(*pantalla, *disposicion, comunidad).construir();
}

}  // namespace vex::tomadatos

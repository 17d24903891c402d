#include "reports/TomaDatos.h"

#include "base/Textos.h"
#include "datamodel/Catalogo.h"
#include "datamodel/Disposicion.h"
#include "platform/Programa.h"
#include "records/CicloRegistro.h"
#include "reports/Dibujo.h"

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
        hoja.titulo = SinAcelerador(pantalla_.titulo.trimmed());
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
        return CajaHoja{SinAcelerador(titulo), AnchoCaracteres(*e), numeroLista(*e)};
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

    // The sheet prints the screen's captions, not their accelerator keys.
    GrupoHoja campos(const GrupoDispuesto& g) {
        GrupoHoja r;
        r.titulo = SinAcelerador(g.titulo);
        for (const CampoDispuesto& c : g.campos)
            if (auto k = caja(c.indice, c.titulo)) r.cajas.push_back(*k);
        return r;
    }

    GrupoHoja tabla(const GrupoDispuesto& g) {
        GrupoHoja r;
        r.titulo = SinAcelerador(g.titulo);
        for (const QString& c : g.cabeceras) r.cabeceras << SinAcelerador(c);
        for (const FilaTablaDispuesta& f : g.filas) {
            GrupoHoja::Linea linea{SinAcelerador(f.titulo), {}};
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

using informes::ClaseControl;
using informes::Control;
using informes::Seccion;
using informes::SeccionInforme;

// Where things stand on a landscape sheet, in twips.
constexpr int kMargen = 300;
constexpr int kAnchoUtil = informes::AltoA4 - 2 * kMargen;
constexpr int kAltoCajaToma = 240;
constexpr int kTwipsCaracter = 80;      // an average character of Arial 8
constexpr int kSeparacion = 80;
constexpr int kAnchoTituloLinea = 4500; // the captions of a table's lines
constexpr int kAltoLineaLeyenda = 130;  // Courier New 6
constexpr int kColumnasHoja = 3;

Control etiqueta(const QString& texto, int x, int y, int ancho, int alto, double puntos, bool negrita = false) {
    Control c = informes::NuevoControl(ClaseControl::Etiqueta, x, y, ancho, alto);
    c.texto = texto;
    c.fuente.puntos = puntos;
    c.fuente.negrita = negrita;
    return c;
}

// A field's empty box, its list's number in its corner.
void caja(SeccionInforme& s, const CajaHoja& k, int x, int y, int ancho) {
    Control c = informes::NuevoControl(ClaseControl::Caja, x, y, ancho, kAltoCajaToma);
    c.borde = informes::Tinta::Negro;
    s.controles.push_back(c);
    if (k.lista >= 0)
        s.controles.push_back(etiqueta(QString::number(k.lista) + u')', x + 20, y + kAltoCajaToma - 110, 400, 110, 5));
}

int anchoCaja(const CajaHoja& k, int maximo) { return std::min(std::max(k.ancho, 3) * 100 + 80, maximo); }

// A caption wrapped over as many lines as its width asks (at most three).
int altoFila(const QString& titulo, int ancho) {
    const int lineas = std::clamp((static_cast<int>(titulo.size()) * kTwipsCaracter + ancho - 1) / std::max(ancho, 1), 1, 3);
    return std::max(kAltoCajaToma + 40, lineas * 200 + 40);
}

// Three captioned boxes a line, whatever the window's columns: a landscape
// sheet is wider than the window's groups. The end of the group, and in
// `primera` that of its first line.
int colocarCampos(SeccionInforme& s, const GrupoHoja& g, int y, int& primera) {
    constexpr int columnas = kColumnasHoja;
    const int celda = kAnchoUtil / columnas;
    for (std::size_t i = 0; i < g.cajas.size(); i += static_cast<std::size_t>(columnas)) {
        int alto = 0;
        for (std::size_t k = i; k < g.cajas.size() && k < i + static_cast<std::size_t>(columnas); ++k) {
            const int ancho = anchoCaja(g.cajas[k], celda / 2);
            alto = std::max(alto, altoFila(g.cajas[k].titulo, celda - ancho - 2 * kSeparacion));
        }
        for (std::size_t k = i; k < g.cajas.size() && k < i + static_cast<std::size_t>(columnas); ++k) {
            const CajaHoja& c = g.cajas[k];
            const int x = static_cast<int>(k - i) * celda;
            const int ancho = anchoCaja(c, celda / 2);
            const int anchoTitulo = celda - ancho - 2 * kSeparacion;
            // The caption's first line level with the box of a one-line row.
            Control t = etiqueta(c.titulo, x, y + 20, anchoTitulo, alto - 20, 8);
            t.alineacion = informes::Alineacion::Derecha;
            t.ajustar = true;
            s.controles.push_back(t);
            caja(s, c, x + anchoTitulo + kSeparacion, y + (alto - kAltoCajaToma) / 2, ancho);
        }
        y += alto;
        if (i == 0) primera = y;
    }
    return y;
}

// The column headings and the captioned lines. The end of the table, and in
// `primera` that of its headings and first line.
int colocarTabla(SeccionInforme& s, const GrupoHoja& g, int y, int& primera) {
    const int columnas = std::max(1, static_cast<int>(g.cabeceras.size()));
    const int columna = std::min(3500, (kAnchoUtil - kAnchoTituloLinea) / columnas);
    for (int c = 0; c < columnas; ++c) {
        Control h = etiqueta(g.cabeceras.at(c), kAnchoTituloLinea + c * columna, y, columna, 240, 8);
        h.alineacion = informes::Alineacion::Centro;
        h.ajustar = true;
        s.controles.push_back(h);
    }
    y += 260;
    primera = y;
    for (const GrupoHoja::Linea& l : g.lineas) {
        const int alto = altoFila(l.titulo, kAnchoTituloLinea - kSeparacion);
        Control t = etiqueta(l.titulo, 0, y + 20, kAnchoTituloLinea - kSeparacion, alto - 20, 8);
        t.alineacion = informes::Alineacion::Derecha;
        t.ajustar = true;
        s.controles.push_back(t);
        for (std::size_t c = 0; c < l.celdas.size(); ++c) {
            if (l.celdas[c].ancho == 0) continue;
            const int ancho = anchoCaja(l.celdas[c], columna - 200);
            caja(s, l.celdas[c], kAnchoTituloLinea + static_cast<int>(c) * columna + (columna - ancho) / 2,
                 y + (alto - kAltoCajaToma) / 2, ancho);
        }
        y += alto;
        if (&l == &g.lineas.front()) primera = y;
    }
    return y;
}

// The legend: a column per list, "(n)" over its options, side by side while
// they fit the width, then a new band below.
void colocarLeyenda(SeccionInforme& s, const std::vector<ListaHoja>& listas) {
    s.controles.push_back(informes::NuevoControl(ClaseControl::Linea, 0, 0, kAnchoUtil, 0));
    int x = 200;
    int y = 100;
    int altoBanda = 0;
    for (const ListaHoja& l : listas) {
        int largo = 3;
        for (const QString& o : l.opciones) largo = std::max(largo, static_cast<int>(o.size()));
        const int ancho = std::min(largo, 35) * kTwipsCaracter + 100;
        if (x > 200 && x + ancho > kAnchoUtil) {
            x = 200;
            y += altoBanda + 150;
            altoBanda = 0;
        }
        QStringList lineas{QStringLiteral("(%1)").arg(l.numero)};
        lineas << l.opciones;
        for (int k = 0; k < lineas.size(); ++k) {
            Control c = etiqueta(lineas.at(k), x, y + k * kAltoLineaLeyenda, ancho, kAltoLineaLeyenda, 6);
            c.fuente.familia = QStringLiteral("Courier New");
            s.controles.push_back(c);
        }
        altoBanda = std::max(altoBanda, static_cast<int>(lineas.size()) * kAltoLineaLeyenda);
        x += ancho;
    }
}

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

informes::Informe InformeHoja(const HojaPantalla& hoja) {
    informes::Informe inf;
    inf.titulo = QStringLiteral("Toma Previa de Datos - ") + hoja.titulo;
    inf.horizontal = true;
    inf.margen = kMargen;

    SeccionInforme& cabecera = inf.seccion(Seccion::CabeceraPagina);
    cabecera.controles.push_back(etiqueta(hoja.titulo, 200, 50, 11000, 380, 14));
    cabecera.controles.push_back(etiqueta(QString::fromUtf8(TituloAplicacion), 12200, 80, 3900, 240, 9));
    Control marca = etiqueta(QStringLiteral("QDV Informática"), 12200, 330, 3900, 200, 7);
    marca.fuente.cursiva = true;
    cabecera.controles.push_back(marca);
    cabecera.controles.push_back(informes::NuevoControl(ClaseControl::Linea, 0, 560, kAnchoUtil, 0));
    cabecera.alto = 700;

    SeccionInforme& cuerpo = inf.seccion(Seccion::CabeceraInforme);
    int y = 0;
    if (!hoja.marco.isEmpty()) {
        Control m = etiqueta(hoja.marco, 0, y, kAnchoUtil, 300, 10, true);
        m.alineacion = informes::Alineacion::Centro;
        cuerpo.controles.push_back(m);
        y += 400;
    }
    for (const GrupoHoja& g : hoja.grupos) {
        const int inicio = y;
        cuerpo.controles.push_back(etiqueta(g.titulo, 0, y, kAnchoUtil, 260, 9, true));
        cuerpo.controles.push_back(informes::NuevoControl(ClaseControl::Linea, 0, y + 270, kAnchoUtil, 0));
        y += 320;
        int primera = y;
        y = g.esTabla() ? colocarTabla(cuerpo, g, y, primera) : colocarCampos(cuerpo, g, y, primera);
        // A heading goes on the page of its fields: with the whole group when
        // it fits on a page, else with its first line.
        cuerpo.juntos.push_back({inicio, y});
        cuerpo.juntos.push_back({inicio, primera});
        y += 160;
    }
    cuerpo.alto = y;
    colocarLeyenda(inf.seccion(Seccion::PieInforme), hoja.listas);
    return inf;
}

std::vector<informes::PaginaInforme> PaginasTomaDatos(const PeticionTomaDatos& peticion, const QDate& fecha) {
    std::vector<informes::PaginaInforme> paginas;
    for (int casilla : CasillasEnOrden(peticion)) {
        const std::vector<informes::PaginaInforme> hoja =
            informes::Maquetar(InformeHoja(HojaDeCasilla(casilla, peticion.comunidad)), {}, fecha);
        for (int copia = 0; copia < CopiasDe(peticion); ++copia) paginas.insert(paginas.end(), hoja.begin(), hoja.end());
    }
    return paginas;
}

bool GrabarTomaDatos(const PeticionTomaDatos& peticion, const QString& ruta, const QDate& fecha, QString* error) {
    if (const QString problema = ProblemaPeticion(peticion); !problema.isEmpty()) {
        if (error) *error = problema;
        return false;
    }
    return informes::GrabarPdf(InformeHoja({}), PaginasTomaDatos(peticion, fecha), ruta, error);
}

HojaPantalla HojaDeCasilla(int casilla, int comunidad) {
    const QString nombre = casilla == 0 ? QStringLiteral("EntradaDatos") : PantallaDeCarpeta(casilla - 1);
    const PantallaCatalogo* pantalla = pantallaCatalogo(nombre);
    const DisposicionPantalla* disposicion = disposicionPantalla(nombre);
    if (!pantalla || !disposicion) return {};
    return Constructor(*pantalla, *disposicion, comunidad).construir();
}

}  // namespace vex::tomadatos

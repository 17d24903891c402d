#include "reports/Maquetacion.h"

#include "base/FormatoEs.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vex::informes {

namespace {

// Fonts can be measured only under a window system (any platform, the
// offscreen one too).
bool hayFuentes() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// What a line may hold, a little under the box: the painter's metrics may
// round otherwise than the layout's.
qreal anchoUtil(int ancho) { return std::max(1.0, ancho * 0.97); }

QString sinBlancosAlFinal(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1).isSpace()) --n;
    return t.left(n);
}

// One paragraph broken as the painter would break it (the blanks that
// start it stay: the spaced-out labels).
void partirParrafo(const QString& parrafo, const Fuente& fuente, int ancho, QStringList& lineas) {
    if (hayFuentes()) {
        QTextLayout l(parrafo, FuenteQt(fuente));
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        l.setTextOption(o);
        l.beginLayout();
        for (QTextLine linea = l.createLine(); linea.isValid(); linea = l.createLine()) {
            linea.setLineWidth(anchoUtil(ancho));
            const QString texto = parrafo.mid(linea.textStart(), linea.textLength());
            // The blank where a line was broken goes; the paragraph's own end stays.
            lineas << (linea.textStart() + linea.textLength() < parrafo.size() ? sinBlancosAlFinal(texto) : texto);
        }
        l.endLayout();
        return;
    }
    // Without fonts: characters of about half the size of the font.
    const int caben = std::max(1, static_cast<int>(anchoUtil(ancho) / (fuente.puntos * 20 * 0.55)));
    if (parrafo.size() <= caben) {
        lineas << parrafo;
        return;
    }
    QString linea;
    for (QString palabra : parrafo.split(u' ', Qt::SkipEmptyParts)) {
        if (!linea.isEmpty() && linea.size() + 1 + palabra.size() > caben) {
            lineas << linea;
            linea.clear();
        }
        while (palabra.size() > caben) {
            lineas << palabra.left(caben);
            palabra.remove(0, caben);
        }
        linea += (linea.isEmpty() ? QString() : QStringLiteral(" ")) + palabra;
    }
    lineas << linea;
}

// The longest start of a line of text that fits in a box `ancho` twips wide
// (the whole width: a column is as wide as the widest text it must hold whole).
QString cortarTexto(const QString& texto, const Fuente& fuente, int ancho) {
    if (!hayFuentes()) {
        const int caben = std::max(1, static_cast<int>(ancho / (fuente.puntos * 20 * 0.55)));
        return texto.left(caben);
    }
    const QFontMetricsF m(FuenteQt(fuente));
    qsizetype n = texto.size();
    while (n > 0 && m.horizontalAdvance(texto.left(n)) > ancho) --n;
    // Not half a pair of surrogates.
    if (n > 0 && n < texto.size() && texto.at(n - 1).isHighSurrogate()) --n;
    return texto.left(n);
}

class Maquetador {
public:
    Maquetador(const Informe& informe, const DatosInforme& datos, const QDate& fecha)
        : inf_(informe), datos_(datos), fecha_(fecha), arriba_(informe.margen),
          abajo_(informe.altoPagina() - informe.margen) {}

    std::vector<PaginaInforme> maquetar() {
        nuevaPagina();
        colocar(inf_.seccion(Seccion::CabeceraInforme), -1);
        for (std::size_t f = 0; f < datos_.filas.size(); ++f)
            colocar(inf_.seccion(Seccion::Detalle), static_cast<int>(f));
        colocar(inf_.seccion(Seccion::PieInforme), -1);
        cerrarPaginas();
        return std::move(paginas_);
    }

private:
    void nuevaPagina() {
        paginas_.emplace_back();
        pagina_ = paginas_.size() - 1;
        const SeccionInforme& cab = inf_.seccion(Seccion::CabeceraPagina);
        y_ = arriba_;
        dibujar(cab, -1, y_, 0, kHastaElFinal);
        y_ += cab.altura();
        inicioCuerpo_ = y_;
        limite_ = abajo_ - inf_.seccion(Seccion::PiePagina).altura();
    }

    // The page footers, once the number of pages is known, and that number
    // wherever it is printed.
    void cerrarPaginas() {
        const SeccionInforme& pie = inf_.seccion(Seccion::PiePagina);
        for (std::size_t p = 0; p < paginas_.size(); ++p) {
            pagina_ = p;
            dibujar(pie, -1, abajo_ - pie.altura(), 0, kHastaElFinal);
        }
        const QString total = QString::number(paginas_.size());
        for (const auto& [p, t] : totales_) paginas_[p].trazos[t].texto = total;
    }

    void colocar(const SeccionInforme& seccion, int fila) {
        SeccionInforme crecida;
        const SeccionInforme& s = crecer(seccion, fila, crecida) ? crecida : seccion;
        const int alto = s.altura();
        if (alto <= 0 && s.controles.empty()) return;
        if (y_ + alto > limite_ && y_ > inicioCuerpo_) nuevaPagina();
        int desde = 0;
        while (y_ + (alto - desde) > limite_) {
            const int corte = puntoDeCorte(s, desde, desde + std::max(1, limite_ - y_), limite_ - inicioCuerpo_);
            dibujar(s, fila, y_, desde, corte);
            desde = corte;
            nuevaPagina();
        }
        dibujar(s, fila, y_, desde, kHastaElFinal);
        y_ += alto - desde;
    }

    // The section as it stands for row `fila` when a control of it grows to
    // hold its text: that control as a label of the text broken into its
    // lines, and what stands under a grown control moved down as much. False
    // (and `crecida` untouched) when nothing grows.
    bool crecer(const SeccionInforme& s, int fila, SeccionInforme& crecida) {
        if (std::none_of(s.controles.begin(), s.controles.end(), [](const Control& c) { return c.crecer && c.ajustar; }))
            return false;
        crecida = s;
        std::vector<Control>& cs = crecida.controles;
        std::vector<int> extra(cs.size(), 0);
        for (std::size_t i = 0; i < cs.size(); ++i) {
            Control& c = cs[i];
            if (!c.crecer || !c.ajustar) continue;
            const QStringList lineas = PartirTexto(texto(c, fila), c.fuente, c.ancho);
            c.clase = ClaseControl::Etiqueta;
            c.texto = lineas.join(u'\n');
            c.ajustar = false;
            extra[i] = std::max(0, static_cast<int>(lineas.size()) * AltoLinea(c.fuente) - c.alto);
        }
        // In order from the top: a control goes down as far as the lowest
        // grown control whose box ends above it.
        std::vector<std::size_t> orden(cs.size());
        for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = i;
        std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) { return s.controles[a].y < s.controles[b].y; });
        std::vector<int> bajada(cs.size(), 0);
        int maximo = 0;
        for (std::size_t k = 0; k < orden.size(); ++k) {
            const Control& c = s.controles[orden[k]];
            for (std::size_t j = 0; j < k; ++j) {
                const Control& encima = s.controles[orden[j]];
                if (encima.y + std::max(encima.alto, 0) <= c.y)
                    bajada[orden[k]] = std::max(bajada[orden[k]], bajada[orden[j]] + extra[orden[j]]);
            }
            maximo = std::max(maximo, bajada[orden[k]] + extra[orden[k]]);
        }
        for (std::size_t i = 0; i < cs.size(); ++i) {
            cs[i].y += bajada[i];
            cs[i].alto += extra[i];
        }
        if (s.alto > 0) crecida.alto = s.alto + maximo;
        return true;
    }

    // The lowest place at or above `maximo` where no control of the section
    // is cut in two, nor a span kept together that fits on a page of
    // `altoCuerpo`; `maximo` itself when every place above would cut one.
    static int puntoDeCorte(const SeccionInforme& s, int desde, int maximo, int altoCuerpo) {
        int corte = maximo;
        bool movido = true;
        const auto subir = [&](int inicio, int fin) {
            if (inicio < corte && corte < fin && inicio > desde) {
                corte = inicio;
                movido = true;
            }
        };
        while (movido) {
            movido = false;
            for (const Control& c : s.controles) subir(c.y, c.y + std::max(c.alto, 0));
            for (const auto& [inicio, fin] : s.juntos)
                if (fin - inicio <= altoCuerpo) subir(inicio, fin);
        }
        return corte > desde ? corte : maximo;
    }

    // Draws the controls of `s` whose top lies in [desde, hasta), the
    // section's `desde` standing at page height `y`.
    static constexpr int kHastaElFinal = std::numeric_limits<int>::max();
    void dibujar(const SeccionInforme& s, int fila, int y, int desde, int hasta) {
        for (const Control& c : s.controles) {
            if (c.y < desde || c.y >= hasta) continue;
            anadir(c, fila, inf_.margen + c.x, y + c.y - desde);
        }
    }

    QString texto(const Control& c, int fila) {
        switch (c.clase) {
        case ClaseControl::Etiqueta: return c.texto;
        case ClaseControl::Campo:
            return fila < 0 ? QString() : TextoValor(datos_.valor(static_cast<std::size_t>(fila), c.columna), c.formato);
        case ClaseControl::NumeroPagina: return QString::number(pagina_ + 1);
        case ClaseControl::TotalPaginas: return QString();  // known at the end
        case ClaseControl::Fecha: return c.formato.isEmpty() ? FechaLarga(fecha_) : formatearFecha(fecha_);
        default: return {};
        }
    }

    void anadir(const Control& c, int fila, int x, int y) {
        std::vector<Trazo>& trazos = paginas_[pagina_].trazos;
        Trazo t;
        t.caja = QRect(x, y, c.ancho, c.alto);
        t.fuente = c.fuente;
        t.alineacion = c.alineacion;
        t.ajustar = c.ajustar;
        t.tinta = c.tinta;
        t.fondo = c.fondo;
        t.borde = c.borde;
        switch (c.clase) {
        case ClaseControl::Linea: t.clase = Trazo::Clase::Linea; break;
        case ClaseControl::Caja: t.clase = Trazo::Clase::Caja; break;
        case ClaseControl::Imagen:
            t.clase = Trazo::Clase::Imagen;
            t.imagen = c.imagen;
            break;
        default:
            t.clase = Trazo::Clase::Texto;
            t.texto = texto(c, fila);
            if (c.cortar && !c.ajustar) t.texto = cortarTexto(t.texto, c.fuente, c.ancho);
            if (c.clase == ClaseControl::TotalPaginas) totales_.emplace_back(pagina_, trazos.size());
            if (t.texto.isEmpty() && t.fondo == Tinta::Ninguna && t.borde == Tinta::Ninguna &&
                c.clase != ClaseControl::TotalPaginas)
                return;
            break;
        }
        const bool subrayar = c.subrayarConTexto && !t.texto.isEmpty();
        trazos.push_back(std::move(t));
        if (subrayar) {
            Trazo l;
            l.clase = Trazo::Clase::Linea;
            l.caja = QRect(x, y + c.alto, c.ancho, 0);
            l.tinta = c.tinta;
            trazos.push_back(std::move(l));
        }
    }

    const Informe& inf_;
    const DatosInforme& datos_;
    const QDate fecha_;
    const int arriba_, abajo_;
    std::vector<PaginaInforme> paginas_;
    std::size_t pagina_ = 0;
    int y_ = 0, inicioCuerpo_ = 0, limite_ = 0;
    std::vector<std::pair<std::size_t, std::size_t>> totales_;
};

}  // namespace

QStringList PaginaInforme::textos() const {
    std::vector<const Trazo*> t;
    for (const Trazo& x : trazos)
        if (x.clase == Trazo::Clase::Texto && !x.texto.isEmpty()) t.push_back(&x);
    std::stable_sort(t.begin(), t.end(), [](const Trazo* a, const Trazo* b) {
        return a->caja.y() != b->caja.y() ? a->caja.y() < b->caja.y() : a->caja.x() < b->caja.x();
    });
    QStringList l;
    for (const Trazo* x : t) l << x->texto;
    return l;
}

std::vector<PaginaInforme> Maquetar(const Informe& informe, const DatosInforme& datos, const QDate& fecha) {
    return Maquetador(informe, datos, fecha).maquetar();
}

QFont FuenteQt(const Fuente& f) {
    QFont q(f.familia);
    // The painter works in twips: a point is 20 of them.
    q.setPixelSize(std::max(1, qRound(f.puntos * 20)));
    q.setBold(f.negrita);
    q.setItalic(f.cursiva);
    q.setUnderline(f.subrayada);
    return q;
}

QStringList PartirTexto(const QString& texto, const Fuente& fuente, int ancho) {
    QStringList lineas;
    if (texto.isEmpty()) return lineas;
    for (const QString& parrafo : QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        partirParrafo(parrafo, fuente, ancho, lineas);
    return lineas;
}

int AltoLinea(const Fuente& fuente) {
    if (!hayFuentes()) return qRound(fuente.puntos * 20 * 1.2);
    return static_cast<int>(std::ceil(QFontMetricsF(FuenteQt(fuente)).lineSpacing()));
}

}  // namespace vex::informes

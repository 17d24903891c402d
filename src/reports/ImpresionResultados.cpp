#include "reports/ImpresionResultados.h"

#include "reports/Listados.h"
#include "results/HojasResultados.h"
#include "results/ResumenTributacion.h"

#include <algorithm>
#include <optional>

namespace vex::impresion {

namespace {

using informes::Alineacion;
using informes::ClaseControl;
using informes::Control;
using informes::Seccion;
using informes::Tinta;

constexpr int kAltoLineaResultados = 230;

// The sheet on paper, in twips from its origin (200 from the left of the
// printable area): the amount columns 1 (inner) to 4 of the left half and
// the caption and amount of the right half, and the step of its lines and
// the room between its parts. The income-tax sheet keeps its captions short
// and has a right half; the wealth-tax one has long captions and none, and
// its lines closer, so that the whole liquidation, the amount to pay
// included, fits one page (at the income tax's step it lacks five lines).
struct Geometria {
    std::array<int, 5> columna;  // [1] to [4]
    int tituloDerecha;
    int celdaDerecha;
    int altoLinea;
    int separacion;
};
constexpr Geometria kRenta{{0, 800, 2105, 3410, 4715}, 6140, 9640, kAltoLineaResultados, 100};
constexpr Geometria kPatrimonio{{0, 5600, 6905, 8210, 9515}, 0, 0, 215, 50};

constexpr int kOrigenX = 200;
constexpr int kAnchoCelda = 1305;  // 13 characters of Courier New 8 and a little
constexpr int kAltoCelda = 200;
constexpr int kCaracterCourier8 = 96;  // the width of one character of Courier New 8

Control nuevo(ClaseControl clase, int x, int y, int ancho, int alto, const QString& texto = {}) {
    Control c = informes::NuevoControl(clase, x, y, ancho, alto);
    c.texto = texto;
    return c;
}

Control rotulo(int x, int y, int ancho, const QString& texto, bool negrita, double puntos = 8) {
    Control c = nuevo(ClaseControl::Etiqueta, x, y, ancho, kAltoLineaResultados, texto);
    c.fuente.negrita = negrita;
    c.fuente.puntos = puntos;
    return c;
}

// An amount cell: Courier New 8 bold, right-aligned in `w` characters by
// the blanks in front of it, underlined when it shows something.
Control celdaAlineada(int x, int y, int ancho, const QString& texto, int w, bool subrayar = true) {
    Control c = nuevo(ClaseControl::Etiqueta, x, y, ancho, kAltoCelda, texto.isEmpty() ? QString() : AjustarCelda(texto, w));
    c.fuente.familia = QStringLiteral("Courier New");
    c.fuente.negrita = true;
    c.subrayarConTexto = subrayar;
    return c;
}

class Hoja {
public:
    Hoja(const Liquidacion& l, informes::SeccionInforme& destino)
        : l_(l), geo_(l.pestana == Pestana::Renta ? kRenta : kPatrimonio), s_(destino) {}

    void dibujar() {
        const auto& secciones =
            l_.pestana == Pestana::Renta ? resultados::HojaRenta() : resultados::HojaPatrimonio();
        int y = 0;
        for (const resultados::SeccionHoja& sec : secciones) {
            if (y > 0) y += geo_.separacion;
            const int inicio = y;
            const bool filaTitulo = !sec.titulo.isEmpty() || !sec.columnas.isEmpty() || sec.valorTitulo >= 0;
            if (!sec.titulo.isEmpty())
                s_.controles.push_back(rotuloHoja(kOrigenX, y, geo_.columna[4] - 100, sec.titulo, true,
                                                  sec.apartado >= 0 ? 8.25 : 8));
            int col = 4 - static_cast<int>(sec.columnas.size()) + 1;
            // Column titles in a smaller face, so that neighbours do not run into each other.
            for (const QString& t : sec.columnas) {
                Control c =
                    rotuloHoja(kOrigenX + geo_.columna[static_cast<std::size_t>(col++)], y, kAnchoCelda, t, true, 7);
                c.alineacion = Alineacion::Derecha;
                s_.controles.push_back(c);
            }
            if (sec.valorTitulo >= 0) celdas({sec.valorTitulo}, 4, y);
            if (filaTitulo) y += geo_.altoLinea + 20;
            int izquierda = y;
            int derecha = y;
            for (const resultados::LineaHoja& linea : sec.lineas) {
                int& fila = linea.derecha ? derecha : izquierda;
                if (linea.derecha) {
                    s_.controles.push_back(rotuloHoja(kOrigenX + geo_.tituloDerecha, fila,
                                                      geo_.celdaDerecha - geo_.tituloDerecha, linea.titulo,
                                                      linea.negrita));
                    for (const resultados::CeldaHoja& c : linea.celdas)
                        if (c.valor >= 0) anadirCelda(c, kOrigenX + geo_.celdaDerecha, fila);
                } else {
                    s_.controles.push_back(rotuloHoja(kOrigenX, fila, geo_.columna[4], linea.titulo, linea.negrita));
                    celdas(linea.celdas, linea.interior ? 1 : 4, fila);
                }
                fila += geo_.altoLinea;
            }
            y = std::max(izquierda, derecha);
            // A part that fits on a page is printed whole on one.
            s_.juntos.push_back({inicio, y});
        }
        s_.alto = y + 100;
    }

private:
    // A caption of the sheet, as tall as its lines' step.
    Control rotuloHoja(int x, int y, int ancho, const QString& texto, bool negrita, double puntos = 8) const {
        Control c = rotulo(x, y, ancho, texto, negrita, puntos);
        c.alto = geo_.altoLinea;
        return c;
    }

    // The cells of a line, the last at column `ultima`.
    void celdas(const std::vector<resultados::CeldaHoja>& cs, int ultima, int y) {
        int col = ultima - static_cast<int>(cs.size()) + 1;
        for (const resultados::CeldaHoja& c : cs) {
            if (c.valor >= 0 && col >= 1) anadirCelda(c, kOrigenX + geo_.columna[static_cast<std::size_t>(col)], y);
            ++col;
        }
    }

    void anadirCelda(const resultados::CeldaHoja& c, int x, int y) {
        const bool patrimonio = l_.pestana == Pestana::Patrimonio;
        const auto& ocultos = resultados::ValoresOcultosRenta();
        if (!patrimonio && std::find(ocultos.begin(), ocultos.end(), c.valor) != ocultos.end()) return;
        const int w = AnchoCelda(patrimonio, c.valor);
        QString texto;
        if (l_.declaracion) {
            const std::size_t v = static_cast<std::size_t>(c.valor);
            texto = patrimonio ? resultados::TextoCeldaPatrimonio(c.valor, l_.declaracion->Patrimonio[v])
                               : resultados::TextoCelda(l_.declaracion->Renta[v]);
        }
        if (c.antes.isEmpty() && c.despues.isEmpty()) {
            s_.controles.push_back(celdaAlineada(x, y, kAnchoCelda, texto, w));
            return;
        }
        // A narrow cell between its words ("al" ... "%"), at the right of its column.
        const int ancho = w * kCaracterCourier8;
        const int xDespues = x + kAnchoCelda - 200;
        const int xCelda = xDespues - 40 - ancho;
        s_.controles.push_back(rotuloHoja(xCelda - 300, y, 280, c.antes, false));
        s_.controles.push_back(celdaAlineada(xCelda, y, ancho, texto, w));
        s_.controles.push_back(rotuloHoja(xDespues, y, 200, c.despues, false));
    }

    const Liquidacion& l_;
    const Geometria& geo_;
    informes::SeccionInforme& s_;
};

// The room "Página n de m" takes at the right end of a footer.
constexpr int kAnchoPagina = 2000;

// The footer line across the sheet, and under it the date and the firm
// (`texto`, when given) and, at the right end, "Página n de m".
void pie(informes::Informe& inf, const std::optional<Control>& texto) {
    informes::SeccionInforme& pie = inf.seccion(Seccion::PiePagina);
    const int ancho = inf.anchoPagina() - 2 * inf.margen;
    pie.alto = 300;
    const int x = ancho - 400 - kAnchoPagina;
    Control numero = nuevo(ClaseControl::NumeroPagina, x + 700, 50, 500, kAltoLineaResultados);
    numero.alineacion = Alineacion::Centro;
    Control total = nuevo(ClaseControl::TotalPaginas, x + 1500, 50, 500, kAltoLineaResultados);
    total.alineacion = Alineacion::Centro;
    pie.controles = {nuevo(ClaseControl::Linea, 200, 0, ancho - 400, 0), rotulo(x, 50, 700, QStringLiteral("Página"), false),
                     numero, rotulo(x + 1250, 50, 250, QStringLiteral("de"), false), total};
    if (texto) pie.controles.push_back(*texto);
}

}  // namespace

QString AjustarCelda(const QString& texto, int w) { return (QString(w, QLatin1Char(' ')) + texto).right(w); }

QString TextoTributacion(const QString& entrada) {
    return QStringLiteral("Renta ") +
           (entrada.toUpper() == QLatin1String("CONJUNTA") ? entrada : QStringLiteral("INDIVIDUAL"));
}

int AnchoCelda(bool patrimonio, int valor) { return patrimonio && (valor == 50 || valor == 51) ? 5 : 13; }

informes::Informe InformeLiquidacion(const Liquidacion& l) {
    informes::Informe inf;
    inf.titulo = l.tituloVentana;
    informes::SeccionInforme& cab = inf.seccion(Seccion::CabeceraPagina);
    cab.alto = 1000;
    cab.controles.push_back(rotulo(400, 0, 7300, l.tituloVentana, false, 12));
    cab.controles.push_back(rotulo(7800, 0, 3300, QStringLiteral("Ejercicio %1").arg(listados::EjercicioListados), false, 9));
    cab.controles.push_back(
        rotulo(400, 370, 7300, QStringLiteral("Código:  ") + l.codigo + QStringLiteral("   ") + l.nombre, false, 10));
    // The "Renta" list is the one named on both tabs.
    cab.controles.push_back(rotulo(7800, 370, 3300, TextoTributacion(l.entradaRenta), false, 9));
    cab.controles.push_back(rotulo(400, 650, 7300, QStringLiteral("NIF:  ") + l.nif, false, 10));
    Hoja(l, inf.seccion(Seccion::CabeceraInforme)).dibujar();
    pie(inf, rotulo(400, 50, 8000,
                    informes::FechaLarga(QDate::currentDate()) + QString(30, QLatin1Char(' ')) + listados::NombreUsuario(),
                    false));
    return inf;
}

informes::Informe InformeResumen(const Resumen& r) {
    using resultados::NumeroItemsResumen;
    const int bloques = std::max(resultados::FilasResumenMinimas, resultados::FilasTexto(r.campos));
    informes::Informe inf;
    inf.titulo = QStringLiteral("Resumen de Declaraciones");
    inf.horizontal = bloques > resultados::FilasResumenMinimas;
    informes::SeccionInforme& s = inf.seccion(Seccion::CabeceraInforme);
    const QString titulo = QStringLiteral("Resumen de Declaraciones - Ejercicio Fiscal %1").arg(listados::EjercicioListados);
    s.controles.push_back(rotulo(500, 500, 10000, titulo, false, 12));
    s.controles.push_back(rotulo(500, 870, 10000, QStringLiteral("Código: ") + r.tituloContribuyente, false, 10));
    s.controles.push_back(rotulo(500, 1170, 10000, QStringLiteral("NIF: ") + r.nif, false, 10));

    // The grid at (300, 2000): the captions, then a block of amounts per return.
    constexpr int x0 = 300, y0 = 2000, anchoTitulo = 2300, anchoBloque = 1395;
    Control marco = nuevo(ClaseControl::Caja, x0, y0, anchoTitulo + bloques * anchoBloque + 100,
                          (NumeroItemsResumen + 2) * kAltoLineaResultados + 100);
    marco.borde = Tinta::Negro;
    s.controles.push_back(marco);
    const auto bloqueX = [&](int b) { return x0 + anchoTitulo + b * anchoBloque; };
    const auto cabecera = [&](const QString& t, int x, int y, int ancho) {
        Control c = rotulo(x, y, ancho, t, true);
        c.alineacion = Alineacion::Centro;
        s.controles.push_back(c);
    };
    cabecera(QStringLiteral("C O N J U N T A"), bloqueX(0), y0 + 50, anchoBloque);
    cabecera(QStringLiteral("I N D I V I D U A L E S"), bloqueX(1), y0 + 50, (bloques - 1) * anchoBloque);
    for (int b = 1; b < bloques; ++b)
        cabecera(b == 1 ? QStringLiteral("DECLARANTE") : b == 2 ? QStringLiteral("CONYUGE") : QStringLiteral("HIJO %1").arg(b - 2),
                 bloqueX(b), y0 + 50 + kAltoLineaResultados, anchoBloque);
    const QStringList& titulos = resultados::TitulosResumen();
    for (int i = 0; i < titulos.size(); ++i) {
        const int y = y0 + 100 + (i + 2) * kAltoLineaResultados;
        s.controles.push_back(rotulo(x0 + 60, y, anchoTitulo - 100, titulos.at(i), i == 4 || i == 16));
        for (int b = 0; b < bloques; ++b) {
            const int indice = NumeroItemsResumen * b + i;
            Control c = celdaAlineada(bloqueX(b), y + 30, anchoBloque, resultados::TextoCelda(resultados::ImporteCampo(r.campos, indice)),
                              13, false);
            c.fuente.negrita = i == 5 || i == 16;
            s.controles.push_back(c);
        }
    }
    const int yConsejo = y0 + (NumeroItemsResumen + 2) * kAltoLineaResultados + 400;
    // A recommendation in italics beside the option chosen; a taxation not
    // calculated, said in bold across the line.
    Control consejo = rotulo(x0 + 60, yConsejo, r.opcion.isEmpty() ? 10000 : 3700, r.aconsejable, r.opcion.isEmpty(), 9);
    consejo.fuente.cursiva = !r.opcion.isEmpty();
    s.controles.push_back(consejo);
    if (!r.opcion.isEmpty()) {
        Control opcion = rotulo(x0 + 3800, yConsejo, 3000, r.opcion, true, 9);
        opcion.fuente.cursiva = true;
        s.controles.push_back(opcion);
    }

    Control fecha = nuevo(ClaseControl::Fecha, 400, 50, 5000, kAltoLineaResultados);
    pie(inf, fecha);
    const int ancho = inf.anchoPagina() - 2 * inf.margen;
    Control empresa = rotulo(ancho - 600 - kAnchoPagina - 4000, 50, 4000, listados::NombreUsuario(), false);
    empresa.alineacion = Alineacion::Derecha;
    inf.seccion(Seccion::PiePagina).controles.push_back(empresa);
    return inf;
}

informes::Informe InformePantalla(const QImage& imagen, const QString& titulo, const QString& subtitulo,
                                  bool horizontal) {
    informes::Informe inf;
    inf.titulo = titulo;
    inf.horizontal = horizontal;
    const int ancho = inf.anchoPagina() - 2 * inf.margen;
    const int alto = inf.altoPagina() - 2 * inf.margen;
    informes::SeccionInforme& s = inf.seccion(Seccion::CabeceraInforme);
    // A blank title (the comparison's) prints nothing, not even its underline.
    if (!titulo.trimmed().isEmpty()) {
        Control t = rotulo(0, 0, ancho / 2, QStringLiteral("  ") + titulo, true, 14);
        t.fuente.subrayada = true;
        s.controles.push_back(t);
    }
    Control fecha = nuevo(ClaseControl::Fecha, ancho / 2, 60, ancho / 2, kAltoLineaResultados);
    fecha.fuente.puntos = 10;
    fecha.alineacion = Alineacion::Derecha;
    s.controles.push_back(fecha);
    int y = 450;
    if (!subtitulo.isEmpty()) {
        s.controles.push_back(rotulo(0, y, ancho, QStringLiteral("   ") + subtitulo, false, 12));
        y += 450;
    }
    Control foto = nuevo(ClaseControl::Imagen, 100, y, ancho - 200, alto - y - 100 - 300);
    foto.imagen = imagen;
    s.controles.push_back(foto);
    pie(inf, std::nullopt);
    return inf;
}

}  // namespace vex::impresion

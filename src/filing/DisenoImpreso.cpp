#include "filing/DisenoImpreso.h"

#include "base/Textos.h"
#include "filing/TextoXML.h"
#include "filing/UltimoLeidoInt.h"

#include <QFile>

#include <array>
#include <optional>
#include <stdexcept>

namespace vex::presentacion {

namespace {

const std::vector<LineaDiseno> kSinLineas;
const LineaDiseno kLineaVacia;

// A line that is not a layout line: where and why.
struct LineaMala {
    int pagina;
    int linea;  // from 1, within the page's section
    QString motivo;
};

// The lines of the section headed `cabecera` ("Página n]\n"), blank lines
// left out; nothing when the text has no such section. The heading is
// matched with its "]", so page 1 is not page 11.
std::optional<QStringList> seccion(const QString& texto, const QString& cabecera) {
    const qsizetype i = texto.indexOf(cabecera);
    if (i < 0) return std::nullopt;
    const qsizetype desde = i + cabecera.size();
    const qsizetype fin = texto.indexOf(QStringLiteral("\n["), desde);
    QStringList lineas;
    for (const QString& l : texto.mid(desde, fin < 0 ? -1 : fin - desde).split(u'\n'))
        if (!l.trimmed().isEmpty()) lineas << l;
    return lineas;
}

// A number column: empty reads 0; anything else must be a whole number that
// fits the table's 16-bit columns.
bool leerEntero(const QString& texto, int& valor) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        valor = 0;
        return true;
    }
    bool ok = false;
    valor = t.toInt(&ok);
    return ok && valor >= 0 && valor <= 32767;
}

// One layout line's value (the 18 columns joined by ";") into `l`; the reason
// when it is not one.
QString leerLinea(const QString& valor, Modelo modelo, LineaDiseno& l) {
    QStringList c;
    DividirCadena(valor, u';', c, 0);
    while (c.size() < 18) c << QString();
    bool ok = false;
    l.Linea = c[0].trimmed().toInt(&ok);
    if (!ok || l.Linea < 0 || l.Linea > 32767) return QStringLiteral("la columna 0 no es un número de línea");
    const struct {
        int columna;
        int* destino;
    } enteros[] = {{1, &l.Grupo},    {2, &l.Tabla},     {5, &l.Casilla},   {7, &l.LongitudMaxima},
                   {8, &l.Repeticiones}, {9, &l.Casilla2}, {12, &l.Posicion}, {13, &l.Longitud}};
    for (const auto& e : enteros)
        if (!leerEntero(c[e.columna], *e.destino)) return QStringLiteral("la columna %1 no es un número válido").arg(e.columna);
    int columna15 = 0;
    if (!leerEntero(c[15], columna15)) return QStringLiteral("la columna 15 no es un número válido");
    l.CodigoEspecial = c[3];
    l.Formato = LeerFormatoLinea(c[4]);
    l.Campo = c[6];
    l.ValorSalida = c[10];
    l.ValorComparar = c[11];
    l.CodigoB = c[14];
    l.EtiquetaXML = c[16];
    l.Marca = c[17].trimmed();
    l.UltimaRepeticion = l.Repeticiones - 1;
    if (modelo == Modelo::Patrimonio714) {
        // The width of a text field is its length in the page record.
        if (l.Formato == FormatoLinea::Texto) l.LongitudMaxima = l.Longitud;
        // A list line: column 15 holds the rows a record takes.
        if (l.Repeticiones >= 1) {
            l.Repeticiones = columna15 - 1 == 0 ? 1 : columna15 - 1;
            l.UltimaRepeticion = columna15 == 0 ? 1 : columna15;
        }
    }
    return {};
}

std::optional<LineaMala> leerPaginas(const QString& texto, int paginas, Modelo modelo,
                                     std::vector<std::vector<LineaDiseno>>& destino) {
    for (int n = 1; n <= paginas; ++n) {
        const std::optional<QStringList> lineas = seccion(texto, QStringLiteral("Página %1]\n").arg(n));
        if (!lineas) continue;  // a page without a section has no lines
        if (lineas->size() > LineasPorPagina)
            return LineaMala{n, LineasPorPagina + 1, QStringLiteral("la página tiene más de %1 líneas").arg(LineasPorPagina)};
        std::vector<LineaDiseno>& pagina = destino[static_cast<std::size_t>(n)];
        pagina.reserve(static_cast<std::size_t>(lineas->size()));
        for (qsizetype i = 0; i < lineas->size(); ++i) {
            const QString& l = lineas->at(i);
            const qsizetype igual = l.indexOf(u'=');
            LineaDiseno linea;
            const QString motivo = igual < 0 ? QStringLiteral("no tiene la forma clave=valor")
                                             : leerLinea(l.mid(igual + 1), modelo, linea);
            if (!motivo.isEmpty()) return LineaMala{n, static_cast<int>(i) + 1, motivo};
            pagina.push_back(std::move(linea));
        }
    }
    return std::nullopt;
}

// The section "[Casillas sin elemento]"; the number of a line that is no
// "box=concept", or 0.
int leerSinElemento(const QString& texto, std::vector<CasillaSinElemento>& destino) {
    const std::optional<QStringList> lineas = seccion(texto, QStringLiteral("[Casillas sin elemento]\n"));
    if (!lineas) return 0;
    for (qsizetype i = 0; i < lineas->size(); ++i) {
        const QString& l = lineas->at(i);
        const qsizetype igual = l.indexOf(u'=');
        CasillaSinElemento c;
        bool ok = false;
        c.casilla = l.left(qMax<qsizetype>(igual, 0)).trimmed().toInt(&ok);
        c.concepto = l.mid(igual + 1).trimmed();
        if (igual < 0 || !ok || c.casilla <= 0 || c.concepto.isEmpty()) return static_cast<int>(i) + 1;
        destino.push_back(c);
    }
    return 0;
}

// The section "[Límites de las listas]"; the number of a line that is no
// "list code=rows" (rows from 1 to 32767), or 0.
int leerLimites(const QString& texto, std::vector<LimiteLista>& destino) {
    const std::optional<QStringList> lineas = seccion(texto, QStringLiteral("[Límites de las listas]\n"));
    if (!lineas) return 0;
    for (qsizetype i = 0; i < lineas->size(); ++i) {
        const QString& l = lineas->at(i);
        const qsizetype igual = l.indexOf(u'=');
        LimiteLista limite{l.left(qMax<qsizetype>(igual, 0)).trimmed(), 0};
        if (igual < 0 || limite.codigo.isEmpty() || !leerEntero(l.mid(igual + 1), limite.filas) || limite.filas < 1)
            return static_cast<int>(i) + 1;
        destino.push_back(limite);
    }
    return 0;
}

}  // namespace

FormatoLinea LeerFormatoLinea(const QString& letra) {
    static const struct {
        const char* letra;
        FormatoLinea formato;
    } kLetras[] = {
        {"A", FormatoLinea::Texto},       {"N", FormatoLinea::Numero},
        {"D", FormatoLinea::Decimal},     {"Z", FormatoLinea::DecimalCuatro},
        {"%", FormatoLinea::Porcentaje},  {"P", FormatoLinea::PorcentajeCifras},
        {"P1", FormatoLinea::PorcentajeDecimales}, {"T", FormatoLinea::Telefono},
        {"I", FormatoLinea::Mayusculas},  {"X", FormatoLinea::Fecha},
    };
    const QString t = letra.trimmed();
    for (const auto& l : kLetras)
        if (t == QLatin1String(l.letra)) return l.formato;
    return FormatoLinea::Otro;
}

int DisenoImpreso::limiteLista(const QString& codigo) const {
    for (const LimiteLista& l : limites_)
        if (l.codigo == codigo) return l.filas;
    return 0;
}

std::vector<LineaDiseno>& DisenoImpreso::pagina(int n) {
    if (n < 1) throw std::out_of_range("página de diseño fuera de intervalo");
    return paginas_.at(static_cast<std::size_t>(n));
}

const std::vector<LineaDiseno>& DisenoImpreso::pagina(int n) const {
    if (n < 1 || n >= static_cast<int>(paginas_.size())) return kSinLineas;
    return paginas_[static_cast<std::size_t>(n)];
}

namespace {

void restaurarColumna(int& columna, int cargada) { columna = cargada; }

void restaurarColumna(FormatoLinea& columna, FormatoLinea cargada) { columna = cargada; }

void restaurarColumna(QString& columna, const QString& cargada) {
    if (!columna.isSharedWith(cargada)) columna = cargada;
}

template <class Columnas, class Cargadas, std::size_t... I>
void restaurarColumnas(Columnas columnas, Cargadas cargadas, std::index_sequence<I...>) {
    (restaurarColumna(std::get<I>(columnas), std::get<I>(cargadas)), ...);
}

}  // namespace

void DisenoImpreso::restaurar(const DisenoImpreso& cargado) {
    if (paginas_.size() != cargado.paginas_.size()) {
        *this = cargado;
        return;
    }
    // The boxes without element and the lists' limits are never changed by a writer.
    if (sinElemento_.size() != cargado.sinElemento_.size()) sinElemento_ = cargado.sinElemento_;
    if (limites_.size() != cargado.limites_.size()) limites_ = cargado.limites_;
    for (std::size_t p = 0; p < paginas_.size(); ++p) {
        std::vector<LineaDiseno>& lineas = paginas_[p];
        const std::vector<LineaDiseno>& cargadas = cargado.paginas_[p];
        if (lineas.size() != cargadas.size()) {
            lineas = cargadas;
            continue;
        }
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const auto columnas = LineaDiseno::columnas(lineas[i]);
            restaurarColumnas(columnas, LineaDiseno::columnas(cargadas[i]),
                              std::make_index_sequence<std::tuple_size_v<std::remove_const_t<decltype(columnas)>>>());
        }
    }
}

const LineaDiseno& DisenoImpreso::linea(int n, int i) const {
    const std::vector<LineaDiseno>& p = pagina(n);
    return i >= 0 && i < static_cast<int>(p.size()) ? p[static_cast<std::size_t>(i)] : kLineaVacia;
}

QString MensajeFaltanFicheros(const QString& ruta, const QString& detalle) {
    QString m = QStringLiteral("Faltan ficheros necesarios para efectuar el listado.\n\n"
                               "Reinstale la última versión de la aplicación.\n\nFichero: ") +
                ruta;
    if (!detalle.isEmpty()) m += u'\n' + detalle;
    return m;
}

namespace {

// The layout of a file read for a number of pages.
struct ClaveDiseno {
    FicheroLeido fichero;
    int paginas = 0;
    bool operator==(const ClaveDiseno&) const = default;
};

// The layouts loaded last, one per model; the copy handed out shares its
// texts with the kept one.
UltimoLeido<ClaveDiseno, DisenoImpreso>& disenoGuardado(Modelo modelo) {
    static std::array<UltimoLeido<ClaveDiseno, DisenoImpreso>, 2> guardados;
    return guardados[modelo == Modelo::Renta100 ? 0 : 1];
}

}  // namespace

bool CargarDisenoImpreso(const QString& ruta, int paginas, Modelo modelo, DisenoImpreso& diseno, QString* error) {
    diseno.paginas_.assign(static_cast<std::size_t>(qMax(0, paginas) + 1), {});
    diseno.sinElemento_.clear();
    diseno.limites_.clear();
    const auto fallar = [&](const QString& detalle) {
        diseno.paginas_.assign(static_cast<std::size_t>(qMax(0, paginas) + 1), {});
        diseno.sinElemento_.clear();
        diseno.limites_.clear();
        if (error) *error = MensajeFaltanFicheros(ruta, detalle);
        return false;
    };
    QFile f(ruta);
    if (!f.exists()) return fallar({});
    if (!f.open(QIODevice::ReadOnly)) return fallar(QStringLiteral("No se puede leer: %1").arg(f.errorString()));
    ClaveDiseno clave{LeerFichero(ruta, f.readAll()), paginas};
    if (std::optional<DisenoImpreso> guardado = disenoGuardado(modelo).buscar(clave)) {
        diseno = std::move(*guardado);
        return true;
    }
    QString texto = AnsiATexto(clave.fichero.contenido);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (const std::optional<LineaMala> mala = leerPaginas(texto, paginas, modelo, diseno.paginas_))
        return fallar(QStringLiteral("La línea %1 de la página %2 no es una línea de diseño: %3.")
                          .arg(mala->linea)
                          .arg(mala->pagina)
                          .arg(mala->motivo));
    if (const int mala = leerSinElemento(texto, diseno.sinElemento_))
        return fallar(QStringLiteral("La línea %1 de la sección «Casillas sin elemento» no es una casilla con su concepto.")
                          .arg(mala));
    if (const int mala = leerLimites(texto, diseno.limites_))
        return fallar(
            QStringLiteral("La línea %1 de la sección «Límites de las listas» no es un código de lista con su número de filas.")
                .arg(mala));
    disenoGuardado(modelo).guardar(std::move(clave), diseno);
    return true;
}

}  // namespace vex::presentacion

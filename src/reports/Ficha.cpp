#include "reports/Ficha.h"

#include "base/Textos.h"
#include "datamodel/Catalogo.h"
#include "datamodel/Disposicion.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"
#include "platform/Programa.h"
#include "reports/FichaInt.h"
#include "records/ColumnasPantalla.h"
#include "reports/Listados.h"
#include "screens/SubPantalla.h"

#include <QHash>

#include <algorithm>

namespace vex::ficha {

namespace {

using informes::Alineacion;
using informes::ClaseControl;
using informes::Control;
using informes::Seccion;
using informes::Tinta;


constexpr int kAncho = 11300;
constexpr int kAltoLinea = 330;
constexpr int kAltoCaja = 240;  // of a caption or a value of one line

const char* const kApartados[NumeroApartados] = {
    "Contribuyentes",          "Unidad Familiar",        "Rendimientos del Trabajo",     "Capital Inmobiliario",
    "Capital Mobiliario",      "Actividades Directas",   "Módulos Empresariales",        "Agrícolas y Ganaderas",
    "Imputaciones A.T.E. y U.T.E.", "Ganancias y Pérdidas", "Reducciones de la Base",     "Deducciones Generales",
    "Deducciones Autonómicas", "Otros Datos del Patrimonio", "Importes Pendientes"};

const QString kAeat = QStringLiteral(", CASE WHEN \"AEAT\" = 1 THEN 'Sí' ELSE 'No' END AS \"vAEAT\"");
// Null-propagating: a missing part leaves the whole name Null.
const QString kNom = QStringLiteral(", \"Apellido1\" || ' ' || \"Apellido2\" || ', ' || \"Nombre\" AS \"vNom\"");
const QString kContribuyente =
    kNom + QStringLiteral(", replace(\"PeriodoImpositivo\", '/', '-') AS \"vPI\", \"RepresentanteApellido1\" || ' ' "
                          "|| \"RepresentanteApellido2\" || ', ' || \"RepresentanteNombre\" AS \"vNomRepre\"");

QString calculadas(int seccion) {
    switch (seccion) {
    case 0: return kContribuyente;
    case 1: return kNom;
    case 12: case 13: case 14: return {};
    default: return kAeat;
    }
}

QString tablaDe(int seccion) {
    static const char* const t[NumeroApartados] = {
        "Contribuyentes",      "MiembrosUF",         "Rendimientos Trabajo",            "Capital Inmobiliario",
        "Capital Mobiliario",  "Actividades Directas", "Actividades Estimacion Objetiva", "Actividades Agrarias",
        "Transparencia Fiscal", "Ganancias Patrimoniales", "Reducciones Base",            "Deducciones Cuota",
        "",                    "Datos Patrimoniales", "Importes Pendientes"};
    return QString::fromLatin1(t[seccion]);
}

bool nadaSinFilas(int seccion) { return seccion == 9 || seccion == 11 || seccion == 14; }

// The words of a column's name, for a column that no screen captions
// ("ClaveCanarias" -> "Clave canarias", "NIF1Obras" -> "NIF 1 obras").
QString palabrasDeColumna(const QString& columna) {
    QString r;
    for (qsizetype i = 0; i < columna.size(); ++i) {
        const QChar c = columna.at(i);
        const QChar antes = i > 0 ? columna.at(i - 1) : QChar();
        const bool corte = i > 0 && ((c.isUpper() && !antes.isUpper()) || (c.isDigit() && !antes.isDigit()) ||
                                     (c.isUpper() && i + 1 < columna.size() && columna.at(i + 1).isLower()));
        if (corte && antes != u'_') r += u' ';
        r += c == u'_' ? QChar(u' ') : c;
    }
    // Words after the first in lower case, but those of capitals (NIF, IBAN).
    QStringList palabras = r.simplified().split(u' ');
    for (qsizetype i = 1; i < palabras.size(); ++i)
        if (palabras[i].size() > 1 && palabras[i].at(1).isLower()) palabras[i] = palabras[i].toLower();
    return palabras.join(u' ');
}

// A caption and its column on one line of a detail block; without a column
// the caption heads the lines under it.
struct Par {
    QString titulo;
    QString columna;
    QString formato;      // the value's format ("" texts and dates)
    bool numero = false;  // right-aligned
    bool ancha = false;   // a long text: a line of its own
};
using Linea = std::vector<Par>;

// A text of more characters than this takes a line of its own.
constexpr int kCaracteresEnTercio = 22;

// How the field of a column is shown: its number format and its width.
void formaDe(const EntradaCatalogo& e, Par& p) {
    const QChar tipo = e.formato.isEmpty() ? QChar() : e.formato.at(0);
    if (tipo == u'D' || tipo == u'S') p.formato = QStringLiteral("#,##0.00");
    else if (tipo == u'N') p.formato = QStringLiteral("#,##0");
    else if (tipo == u'n') p.formato = QStringLiteral("0");
    p.numero = !p.formato.isEmpty();
    p.ancha = tipo == u'M' || (!p.numero && tipo != u'F' && AnchoCaracteres(e) > kCaracteresEnTercio);
}

// The title of the group of the screen's layout that shows field `indice`.
QString grupoDe(const DisposicionPantalla& d, int indice) {
    for (const GrupoDispuesto& g : d.grupos) {
        const std::vector<int> i = g.indices();
        if (std::find(i.begin(), i.end(), indice) != i.end()) return g.titulo.trimmed();
    }
    return {};
}

// A column as the card shows it: the caption that names it where it is
// typed (on its screen, or in the sub-screen that edits it), the group or
// window it stands in (to tell apart two of the same caption), and its form.
struct ColumnaFicha {
    Par par;
    QString contexto;
};

const EntradaCatalogo* entradaDe(const PantallaCatalogo* p, const QString& columna, int comunidad) {
    if (p)
        for (const EntradaCatalogo& e : p->entradas) {
            if (e.columna.compare(columna, Qt::CaseInsensitive) != 0) continue;
            if (comunidad > 0 && e.comunidad != 0 && e.comunidad != comunidad) continue;
            return &e;
        }
    return nullptr;
}

ColumnaFicha columnaFicha(const QString& pantalla, const QString& columna, int comunidad) {
    ColumnaFicha c;
    c.par.columna = columna;
    if (columna.isEmpty()) return c;
    static const std::pair<const char*, const char*> kCalculadas[] = {{"vNom", "Apellidos y Nombre"},
                                                                      {"vNomRepre", "Representante"},
                                                                      {"vPI", "Periodo impositivo"},
                                                                      {"vAEAT", "AEAT"}};
    for (const auto& [nombre, titulo] : kCalculadas)
        if (columna == QLatin1String(nombre)) {
            c.par.titulo = QString::fromUtf8(titulo);
            return c;
        }
    const EntradaCatalogo* e = entradaDe(pantallaCatalogo(pantalla), columna, comunidad);
    if (!e) {
        // A check box of the screen, or a column that no screen shows.
        c.par.titulo = TituloColumnaComplementaria(columna);
        if (c.par.titulo.isEmpty()) c.par.titulo = palabrasDeColumna(columna);
        return c;
    }
    formaDe(*e, c.par);
    if (const DisposicionPantalla* d = disposicionPantalla(pantalla)) {
        c.par.titulo = TituloDispuesto(*d, e->indice).trimmed();
        c.contexto = grupoDe(*d, e->indice);
    }
    if (c.par.titulo.isEmpty())
        if (const std::optional<CampoDeSubpantalla> s = CampoEnSubpantallas(pantalla, e->indice)) {
            c.par.titulo = s->titulo.trimmed();
            c.contexto = s->ventana;
        }
    if (c.par.titulo.isEmpty()) c.par.titulo = e->titulo.trimmed();
    if (c.par.titulo.isEmpty()) c.par.titulo = palabrasDeColumna(columna);
    return c;
}

// Up to three captioned columns to a line, a long text alone on its own; a
// caption that two columns of the section share is told apart by the group
// or window each stands in.
std::vector<Linea> lineasDe(const QStringList& columnas, const QString& pantalla, int comunidad) {
    std::vector<ColumnaFicha> cs;
    QHash<QString, int> veces;
    for (const QString& c : columnas) {
        cs.push_back(columnaFicha(pantalla, c, comunidad));
        // The card prints the screen's captions, not their accelerator keys.
        cs.back().par.titulo = SinAcelerador(cs.back().par.titulo);
        cs.back().contexto = SinAcelerador(cs.back().contexto);
        ++veces[cs.back().par.titulo];
    }
    std::vector<Linea> l;
    for (ColumnaFicha& c : cs) {
        if (veces.value(c.par.titulo) > 1 && !c.contexto.isEmpty() && c.contexto != c.par.titulo)
            c.par.titulo = c.contexto + QStringLiteral(" - ") + c.par.titulo;
        if (l.empty() || l.back().size() == 3 || c.par.ancha || l.back().back().ancha) l.emplace_back();
        l.back().push_back(c.par);
    }
    return l;
}

std::vector<Linea> lineasDe(const char* columnas, const QString& pantalla, int comunidad) {
    return lineasDe(QString::fromLatin1(columnas).split(QLatin1Char(' '), Qt::SkipEmptyParts), pantalla, comunidad);
}

// The frame of every section report and the cover's footer: the band, the
// date and the firm.
void piePagina(informes::Informe& inf) {
    informes::SeccionInforme& pie = inf.seccion(Seccion::PiePagina);
    pie.alto = 420;
    Control banda = informes::NuevoControl(ClaseControl::Caja, 0, 60, kAncho, 300, QStringLiteral("Forma2"));
    banda.fondo = Tinta::Esquema2;
    Control fecha = informes::NuevoControl(ClaseControl::Fecha, 200, 100, 4000, 220, QStringLiteral("LbFecha"));
    Control empresa = informes::NuevoControl(ClaseControl::Etiqueta, 5000, 100, 6100, 220, QStringLiteral("LbEmpresa"));
    empresa.texto = listados::NombreUsuario();
    empresa.alineacion = Alineacion::Derecha;
    pie.controles = {banda, fecha, empresa};
}

informes::Informe informeSeccion(const QString& titulo, const QString& etiquetaCodigo, const std::vector<Linea>& lineas) {
    informes::Informe inf;
    inf.titulo = QStringLiteral("Ficha - ") + titulo;

    informes::SeccionInforme& cab = inf.seccion(Seccion::CabeceraPagina);
    cab.alto = 1100;
    Control marco = informes::NuevoControl(ClaseControl::Caja, 0, 0, kAncho, 900, QStringLiteral("Forma1"));
    marco.fondo = Tinta::Esquema2;
    Control codigo = informes::NuevoControl(ClaseControl::Etiqueta, 150, 520, 7000, 260, QStringLiteral("LbCodigo"));
    codigo.texto = etiquetaCodigo;
    codigo.fuente.puntos = 10;
    codigo.fuente.negrita = true;
    Control lbTitulo = informes::NuevoControl(ClaseControl::Etiqueta, 150, 100, 7000, 380, QStringLiteral("LbTitulo"));
    lbTitulo.texto = titulo;
    lbTitulo.fuente.puntos = 14;
    lbTitulo.fuente.negrita = true;
    lbTitulo.tinta = Tinta::Titulo;
    Control programa = informes::NuevoControl(ClaseControl::Etiqueta, 7300, 140, 3850, 240, QStringLiteral("Label1"));
    programa.texto = QStringLiteral("Listado Ficha Contribuyentes - VEX");
    programa.alineacion = Alineacion::Derecha;
    programa.fuente.negrita = true;
    programa.tinta = Tinta::Esquema3;
    cab.controles = {marco, lbTitulo, codigo, programa};

    // The detail block: each line's pairs share its width, a long text has
    // the whole line; a heading line is a band. Captions and values wrap in
    // their boxes, which grow to hold them.
    informes::SeccionInforme& det = inf.seccion(Seccion::Detalle);
    int y = 60;
    for (const Linea& l : lineas) {
        const bool encabezado = std::all_of(l.begin(), l.end(), [](const Par& p) { return p.columna.isEmpty(); });
        const int ancho = kAncho / std::max<int>(3, static_cast<int>(l.size()));
        for (std::size_t k = 0; k < l.size(); ++k) {
            const int x = static_cast<int>(k) * ancho;
            if (encabezado) {
                Control h = informes::NuevoControl(ClaseControl::Etiqueta, x, y, l.size() == 1 ? kAncho : ancho - 60, 250,
                                         QStringLiteral("Etiqueta"));
                h.texto = l[k].titulo;
                h.fuente.negrita = true;
                h.fondo = Tinta::Esquema4;
                h.ajustar = h.crecer = true;
                det.controles.push_back(h);
                continue;
            }
            const int anchoTitulo = ancho * 9 / 20;
            const int finValor = l[k].ancha ? kAncho : x + ancho;
            Control t = informes::NuevoControl(ClaseControl::Etiqueta, x, y, anchoTitulo - 40, kAltoCaja, QStringLiteral("Label"));
            t.texto = l[k].titulo;
            t.fuente.puntos = 7;
            t.tinta = Tinta::Esquema3;
            t.ajustar = t.crecer = true;
            Control v = informes::NuevoControl(ClaseControl::Campo, x + anchoTitulo, y, finValor - x - anchoTitulo - 80, kAltoCaja,
                                     l[k].columna);
            v.columna = l[k].columna;
            v.formato = l[k].formato;
            if (l[k].numero) v.alineacion = Alineacion::Derecha;
            v.borde = Tinta::Esquema5;
            v.ajustar = v.crecer = true;
            det.controles.push_back(t);
            det.controles.push_back(v);
        }
        y += kAltoLinea;
    }
    Control separa = informes::NuevoControl(ClaseControl::Linea, 0, y + 40, kAncho, 0, QStringLiteral("Linea"));
    separa.tinta = Tinta::Seccion;
    det.controles.push_back(separa);
    det.alto = y + 160;

    piePagina(inf);
    return inf;
}


}  // namespace

QString TituloApartado(int seccion) {
    return seccion >= 0 && seccion < NumeroApartados ? QString::fromUtf8(kApartados[seccion]) : QString();
}

int ApartadoDePantalla(const QString& pantalla) {
    for (const DisenoCategoria& d : DisenosCategorias())
        if (d.seccion > 0 && pantalla == QLatin1String(d.pantalla)) return d.seccion;
    return pantalla == QLatin1String("DedAuto") ? 12 : -1;
}

QString ComunidadFicha(const QString& comunidad) { return (QStringLiteral("00") + comunidad.trimmed()).right(2); }

std::optional<InformeFicha> ListarSubFicha(db::BaseDatos& general, db::BaseDatos& aplicacion, int seccion,
                                           const QString& codigo, const QString& titulo, const QString& comunidad) {
    if (seccion < 0 || seccion >= NumeroApartados) return std::nullopt;
    QString tabla;
    QString tituloInforme;
    std::vector<Linea> lineas;
    if (seccion == 12) {
        const auto& a = DisenosAutonomicos();
        const auto it = std::find_if(a.begin(), a.end(),
                                     [&](const DisenoAutonomico& d) { return comunidad == QLatin1String(d.comunidad); });
        if (it == a.end()) return std::nullopt;
        tabla = QStringLiteral("Autonomicas") + comunidad;
        tituloInforme = QStringLiteral("Deducciones Autonómicas");
        const int numero = comunidad.toInt();
        lineas = lineasDe(ColumnasComunesAutonomicas(), QStringLiteral("DedAuto"), numero);
        Par etiqueta;
        etiqueta.titulo = QString::fromUtf8(it->etiqueta);
        lineas.push_back({etiqueta});
        for (Linea& l : lineasDe(it->columnas, QStringLiteral("DedAuto"), numero)) lineas.push_back(std::move(l));
    } else {
        const auto& c = DisenosCategorias();
        const auto it = std::find_if(c.begin(), c.end(), [&](const DisenoCategoria& d) { return d.seccion == seccion; });
        tabla = tablaDe(seccion);
        tituloInforme = QString::fromUtf8(it->titulo);
        if (seccion == 2) {
            // The employment block keeps its own captions and lines; its
            // fields take the form of the screen's.
            for (const LineaFicha& l : LineasTrabajo()) {
                Linea linea;
                for (const ParFicha& p : l) {
                    Par par = *p.columna ? columnaFicha(QString::fromLatin1(it->pantalla), QString::fromLatin1(p.columna), 0).par
                                         : Par{};
                    par.titulo = QString::fromUtf8(p.titulo);
                    par.columna = QString::fromLatin1(p.columna);
                    par.ancha = false;
                    linea.push_back(par);
                }
                lineas.push_back(std::move(linea));
            }
        } else {
            lineas = lineasDe(it->columnas, QString::fromLatin1(it->pantalla), 0);
        }
    }
    const QString sql = QStringLiteral("SELECT *") + calculadas(seccion) + QStringLiteral(" FROM ") +
                        db::BaseDatos::citar(tabla) + QStringLiteral(" WHERE \"Codigo\" = ? ORDER BY rowid");
    InformeFicha f;
    f.datos = informes::LeerDatos(seccion == 0 ? general : aplicacion, sql, {codigo});
    if (nadaSinFilas(seccion) && f.datos.filas.empty()) return std::nullopt;
    f.informe = informeSeccion(tituloInforme, seccion == 0 ? QStringLiteral("Código  ") + codigo : titulo, lineas);
    return f;
}

InformeFicha Portada(const QString& codigo, const QString& nombre) {
    InformeFicha f;
    informes::Informe& inf = f.informe;
    inf.titulo = QStringLiteral("Ficha - Portada");
    informes::SeccionInforme& cab = inf.seccion(Seccion::CabeceraInforme);
    Control marco = informes::NuevoControl(ClaseControl::Caja, 1000, 3000, kAncho - 2000, 5200, QStringLiteral("Forma1"));
    marco.borde = Tinta::Titulo;
    Control titulo = informes::NuevoControl(ClaseControl::Etiqueta, 1000, 3600, kAncho - 2000, 600, QStringLiteral("LbTitulo"));
    titulo.texto = QStringLiteral("FICHA del CONTRIBUYENTE ");
    titulo.fuente.puntos = 24;
    titulo.fuente.negrita = true;
    titulo.tinta = Tinta::Titulo;
    titulo.alineacion = Alineacion::Centro;
    Control lbCodigo = informes::NuevoControl(ClaseControl::Etiqueta, 1000, 4900, kAncho - 2000, 360, QStringLiteral("LbCodigo"));
    lbCodigo.texto = QStringLiteral("Código  ") + codigo;
    lbCodigo.fuente.puntos = 14;
    lbCodigo.fuente.negrita = true;
    lbCodigo.alineacion = Alineacion::Centro;
    Control lbNombre = informes::NuevoControl(ClaseControl::Etiqueta, 1000, 5500, kAncho - 2000, 360, QStringLiteral("LbNombre"));
    lbNombre.texto = nombre;
    lbNombre.fuente.puntos = 14;
    lbNombre.alineacion = Alineacion::Centro;
    Control empresa = informes::NuevoControl(ClaseControl::Etiqueta, 1000, 6800, kAncho - 2000, 300, QStringLiteral("LbEmpresa"));
    empresa.texto = listados::NombreUsuario();
    empresa.fuente.puntos = 12;
    empresa.alineacion = Alineacion::Centro;
    Control apli = informes::NuevoControl(ClaseControl::Etiqueta, 1000, 7400, kAncho - 2000, 300, QStringLiteral("LbApli"));
    apli.texto = QString::fromUtf8(TituloAplicacion);
    apli.fuente.puntos = 10;
    apli.tinta = Tinta::Seccion;
    apli.alineacion = Alineacion::Centro;
    cab.controles = {marco, titulo, lbCodigo, lbNombre, empresa, apli};
    informes::SeccionInforme& pie = inf.seccion(Seccion::PiePagina);
    Control marca = informes::NuevoControl(ClaseControl::Etiqueta, 0, 0, 3000, 240, QStringLiteral("LbFecha"));
    marca.texto = QStringLiteral("QDV Profesionales     ");
    Control fecha = informes::NuevoControl(ClaseControl::Fecha, 2000, 0, 4000, 240, QStringLiteral("LbFechaDia"));
    pie.controles = {marca, fecha};
    return f;
}

std::optional<ContribuyenteFicha> LeerContribuyenteFicha(db::BaseDatos& general, const QString& codigo) {
    const std::vector<db::FilaLeida> f = db::leerFilas(
        general, QStringLiteral("SELECT \"Apellido1\", \"Apellido2\", \"Nombre\", \"ComunidadAutonoma\" FROM "
                                "\"Contribuyentes\" WHERE \"Codigo\" = ?"),
        {codigo});
    if (f.empty()) return std::nullopt;
    const auto t = [&](int i) { return f.front().valor(i).toString(); };
    return ContribuyenteFicha{t(0) + QLatin1Char(' ') + t(1) + QLatin1Char(' ') + t(2), ComunidadFicha(t(3))};
}

FichaCompuesta ComponerFicha(db::BaseDatos& general, db::BaseDatos& aplicacion, const QString& codigo,
                             const ContribuyenteFicha& contribuyente, std::vector<int> apartados, bool portada,
                             const QDate& fecha) {
    FichaCompuesta r;
    const auto anadir = [&](const InformeFicha& f) {
        for (informes::PaginaInforme& p : informes::Maquetar(f.informe, f.datos, fecha)) r.paginas.push_back(std::move(p));
    };
    if (portada) anadir(Portada(codigo, contribuyente.nombre));
    std::sort(apartados.begin(), apartados.end());
    const QString titulo = codigo + QStringLiteral(" - ") + contribuyente.nombre;
    for (int a : apartados) {
        std::optional<InformeFicha> f;
        if (!conReintento(listados::kRutinasImpreso, QStringLiteral("ListarSubFicha()"), QString(), [&] {
                f = ListarSubFicha(general, aplicacion, a, codigo, titulo, contribuyente.comunidad);
            })) {
            r.noImpresos << TituloApartado(a);
            continue;
        }
        if (f) anadir(*f);
    }
    return r;
}

}  // namespace vex::ficha

/*
 * Builds in memory the table definitions of the four databases that BaseEsquema names, and answers
 * lookups on them by table, column or index name. The general and application tables start from
 * key columns, take further columns from the screen catalogue, and are then completed with extra
 * and upgrade columns; the legal and temporary ones come ready from esquema_int. The order of
 * those steps matters, because anadir keeps the first definition of a column while imponer
 * replaces it. The finished lists are built once, on the first call to tablasEsquema, and every
 * later lookup reads those shared constant lists.
 */
#include "datamodel/Esquema.h"

#include "datamodel/Catalogo.h"
#include "datamodel/EsquemaInt.h"


namespace vex {

namespace {

ColumnaEsquema columna(const QString& nombre, const QString& tipo, int tamano = 0) {
    return ColumnaEsquema{nombre, tipo, tamano, {}};
}

// The first definition wins: a column already present under the same name, ignoring case, is left
// as it is, so the order of the calls decides which type a repeated name gets.
void anadir(TablaEsquema& t, const ColumnaEsquema& c) {
    if (t.columna(c.nombre) == nullptr)
        t.columnas.push_back(c);
}

void anadir(TablaEsquema& t, const std::vector<ColumnaEsquema>& cols) {
    for (const ColumnaEsquema& c : cols)
        anadir(t, c);
}

// The columns of the schema upgrade keep the type it declares, so that a
// database made from the template and an upgraded one agree.
void imponer(TablaEsquema& t, const std::vector<ColumnaEsquema>& cols) {
    for (const ColumnaEsquema& c : cols) {
        bool hecho = false;
        for (ColumnaEsquema& x : t.columnas) {
            if (x.nombre.compare(c.nombre, Qt::CaseInsensitive) == 0) {
                // The whole entry is replaced, spelling of the name included, but it keeps its
                // position in the table.
                x = c;
                hecho = true;
            }
        }
        if (!hecho)
            t.columnas.push_back(c);
    }
}

// The column kind of a catalogue field follows the type letter of its
// format code: A text of the given width, M memo, F10 a date (F05, day and
// month, stays text), n/N/D/S amounts, LA the stored value of the list as
// text, LN a whole number.
bool columnaDeFormato(const QString& nombre, const QString& formato, ColumnaEsquema* c) {
    // On a false return *c is left untouched and the caller adds no column.
    if (formato.isEmpty())
        return false;
    const QChar letra = formato.at(0);
    // Takes up to two characters after the letter: "A40" gives 40, while "A" or "LN" gives 0
    // because there is no number to read, and the cases below turn 0 into a default width.
    const int ancho = formato.mid(1, 2).trimmed().toInt();
    switch (letra.unicode()) {
    case 'A':
        *c = columna(nombre, QStringLiteral("TEXT"), ancho > 0 ? std::min(ancho, 255) : 255);
        return true;
    case 'M':
        *c = columna(nombre, QStringLiteral("MEMO"));
        return true;
    case 'F':
        // "F10" becomes DATE, "F05" becomes TEXT of width 5, and a bare "F" becomes TEXT of width
        // 10.
        if (ancho >= 10)
            *c = columna(nombre, QStringLiteral("DATE"));
        else
            *c = columna(nombre, QStringLiteral("TEXT"), ancho > 0 ? ancho : 10);
        return true;
    case 'n':
    case 'N':
    case 'D':
    case 'S':
        *c = columna(nombre, QStringLiteral("CURRENCY"));
        return true;
    case 'L':
        // The size is tested first because at(1) must not be called on a one-letter code; a plain
        // "L" therefore falls to TEXT.
        if (formato.size() > 1 && formato.at(1) == QLatin1Char('N'))
            *c = columna(nombre, QStringLiteral("LONG"));
        else
            *c = columna(nombre, QStringLiteral("TEXT"), 255);
        return true;
    default:
        return false;
    }
}

bool soloDigitos(const QString& s) {
    if (s.isEmpty())
        return false;
    for (QChar ch : s)
        if (!ch.isDigit())
            return false;
    return true;
}

// A negative comunidad takes the entries of all communities. Otherwise only the common entries (0)
// and those of that community pass: with 12, entries marked 0 or 12 are kept and one marked 3 is
// skipped.
void anadirCatalogo(TablaEsquema& t, const PantallaCatalogo& p, int comunidad) {
    for (const EntradaCatalogo& e : p.entradas) {
        const QString nombre = e.columna.trimmed();
        if (nombre.isEmpty() || soloDigitos(nombre))
            continue;  // computed field: no column
        if (comunidad >= 0 && e.comunidad != 0 && e.comunidad != comunidad)
            continue;
        ColumnaEsquema c;
        if (columnaDeFormato(nombre, e.formato, &c))
            anadir(t, c);
    }
}

// Index columns take the spelling of the table's own column ("NIF" / "Nif").
void ajustarIndices(TablaEsquema& t) {
    for (IndiceEsquema& i : t.indices)
        for (QString& c : i.columnas)
            if (const ColumnaEsquema* col = t.columna(c))
                c = col->nombre;
}

// The key columns go in first, so a later anadir cannot redefine them. A general table is keyed by
// Codigo alone; the others add Contador to the key, which tells apart the rows that share a
// Codigo.
TablaEsquema tablaPorCodigo(const QString& nombre, bool general) {
    TablaEsquema t;
    t.nombre = nombre;
    t.columnas.push_back(columna(QStringLiteral("Codigo"), QStringLiteral("TEXT"), 9));
    t.columnas.push_back(columna(QStringLiteral("Contador"), QStringLiteral("COUNTER")));
    if (general) {
        t.indices.push_back({QStringLiteral("Principal"), {QStringLiteral("Codigo")}, true, true});
    } else {
        t.indices.push_back({QStringLiteral("Principal"),
                             {QStringLiteral("Codigo"), QStringLiteral("Contador")}, true, true});
    }
    return t;
}

std::vector<TablaEsquema> construirGeneral() {
    std::vector<TablaEsquema> v;
    TablaEsquema t = tablaPorCodigo(QStringLiteral("Contribuyentes"), true);
    if (const PantallaCatalogo* p = pantallaCatalogo(QStringLiteral("EntradaDatos")))
        anadirCatalogo(t, *p, -1);
    anadir(t, esquema_int::extrasTabla(QStringLiteral("Contribuyentes")));
    v.push_back(std::move(t));
    return v;
}

std::vector<TablaEsquema> construirAplicacion() {
    std::vector<TablaEsquema> v;
    // Per-taxpayer tables in the order of the list of tables by code.
    for (const QString& n : TablasCategoria()) {
        TablaEsquema t = tablaPorCodigo(n, false);
        // Several screens can feed the same table; where they repeat a column, the screen that
        // comes first in the catalogue sets its type.
        for (const PantallaCatalogo& p : catalogo())
            if (p.tabla.compare(n, Qt::CaseInsensitive) == 0)
                anadirCatalogo(t, p, -1);
        anadir(t, esquema_int::extrasTabla(n));
        // Must follow the catalogue and the extras, since it overrides whatever type they gave;
        // the AEAT column after it is added only if none of them supplied it.
        imponer(t, esquema_int::columnasActualizacion(n));
        anadir(t, columna(QStringLiteral("AEAT"), QStringLiteral("SHORT")));
        // Done after imponer, so the text type holds wherever the column came from.
        if (n == QLatin1String("Actividades Estimacion Objetiva")) {
            // The heading is typed as a number but compared and keyed as text
            // ("0", "6441", "65941").
            for (ColumnaEsquema& c : t.columnas)
                if (c.nombre == QLatin1String("Epigrafe"))
                    c = columna(c.nombre, QStringLiteral("TEXT"), 5);
        }
        if (n == QLatin1String("MiembrosUF")) {
            t.indices.push_back({QStringLiteral("CodigoPar"),
                                 {QStringLiteral("Codigo"), QStringLiteral("Parentesco")}, false, false});
            t.indices.push_back({QStringLiteral("CódigoNif"),
                                 {QStringLiteral("Codigo"), QStringLiteral("NIF")}, false, false});
        }
        // Needs the final columns and indexes, because imponer may have changed the spelling of a
        // name that an index refers to.
        ajustarIndices(t);
        v.push_back(std::move(t));
    }
    const PantallaCatalogo* dedAuto = pantallaCatalogo(QStringLiteral("DedAuto"));
    for (int c = 1; c <= kComunidades; ++c) {
        const QString n = TablaAutonomica(c);
        TablaEsquema t = tablaPorCodigo(n, false);
        // Without the DedAuto screen the table is still created, with its keys, extras and upgrade
        // columns.
        if (dedAuto)
            anadirCatalogo(t, *dedAuto, c);
        // Madrid's kind of education expense was typed as a number and is
        // still kept as one: its list stores the same numbers.
        for (ColumnaEsquema& col : t.columnas)
            if (col.nombre == QLatin1String("TipoGastoEducativoMadrid"))
                col = columna(col.nombre, QStringLiteral("CURRENCY"));
        anadir(t, esquema_int::extrasTabla(n));
        imponer(t, esquema_int::columnasActualizacion(n));
        anadir(t, columna(QStringLiteral("AEAT"), QStringLiteral("SHORT")));
        v.push_back(std::move(t));
    }
    for (TablaEsquema& t : esquema_int::tablasFijas(BaseEsquema::Aplicacion))
        v.push_back(std::move(t));
    return v;
}

}  // namespace

// The pointer goes into the columnas vector, so adding a column to the table may invalidate it.
// Null means there is no such column.
const ColumnaEsquema* TablaEsquema::columna(const QString& nombreColumna) const {
    for (const ColumnaEsquema& c : columnas)
        if (c.nombre.compare(nombreColumna, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const IndiceEsquema* TablaEsquema::indice(const QString& nombreIndice) const {
    for (const IndiceEsquema& i : indices)
        if (i.nombre.compare(nombreIndice, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

// The first call builds all four lists, whichever base is asked for. They are never changed
// afterwards, so references and pointers into them stay valid until the program's static objects
// are destroyed. The building functions must not call back here, as re-entering the initialisation
// of a static is undefined behaviour.
const std::vector<TablaEsquema>& tablasEsquema(BaseEsquema base) {
    static const std::vector<TablaEsquema> general = construirGeneral();
    static const std::vector<TablaEsquema> aplicacion = construirAplicacion();
    static const std::vector<TablaEsquema> legal = esquema_int::tablasFijas(BaseEsquema::Legal);
    static const std::vector<TablaEsquema> temporal = esquema_int::tablasFijas(BaseEsquema::Temporal);
    switch (base) {
    case BaseEsquema::General: return general;
    case BaseEsquema::Aplicacion: return aplicacion;
    case BaseEsquema::Legal: return legal;
    case BaseEsquema::Temporal: break;
    }
    return temporal;
}

// Searches in the order General, Aplicacion, Legal, Temporal and stops at the first match. base
// may be null when only existence matters, and is not written when the table is not found.
bool baseDeTabla(const QString& nombre, BaseEsquema* base) {
    for (BaseEsquema b : {BaseEsquema::General, BaseEsquema::Aplicacion, BaseEsquema::Legal,
                          BaseEsquema::Temporal}) {
        for (const TablaEsquema& t : tablasEsquema(b)) {
            if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) {
                if (base)
                    *base = b;
                return true;
            }
        }
    }
    return false;
}

// Uses the same search order as baseDeTabla, so for a name present in two databases both functions
// settle on the same one.
const TablaEsquema* tablaEsquema(const QString& nombre) {
    for (BaseEsquema b : {BaseEsquema::General, BaseEsquema::Aplicacion, BaseEsquema::Legal,
                          BaseEsquema::Temporal})
        for (const TablaEsquema& t : tablasEsquema(b))
            if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
                return &t;
    return nullptr;
}

// The columns come from the same columnasActualizacion lists that construirAplicacion passes to
// imponer, so a change to those lists reaches this result too.
std::vector<GrupoActualizacion> gruposActualizacion() {
    return {
        {QStringLiteral("Importes Pendientes"), QStringLiteral("IndAConjJustificanteDec"),
         esquema_int::columnasActualizacion(QStringLiteral("Importes Pendientes"))},
        {QStringLiteral("Autonomicas03"), QStringLiteral("CategoriaFamiliaNumerosaAsturias"),
         esquema_int::columnasActualizacion(QStringLiteral("Autonomicas03"))},
        {QStringLiteral("Autonomicas12"), QStringLiteral("CCCotizacionMadrid"),
         esquema_int::columnasActualizacion(QStringLiteral("Autonomicas12"))},
    };
}

// The dot is dropped from the version before it is appended: "1.02" gives "Resultados102".
QString nombreResultadosVersion() {
    QString version = QStringLiteral("1.02");
    version.remove(QLatin1Char('.'));
    return QStringLiteral("Resultados") + version;
}

}  // namespace vex

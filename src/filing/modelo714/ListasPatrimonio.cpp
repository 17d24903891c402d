// The asset lists of pages 2 to 8 of the modelo 714 file. A list is a group
// of layout lines, one per column of a row, whose first line names the list
// by its code (layout column 11). Its rows are read from the taxpayer's real
// estate, movable capital or other wealth data, kept when they belong to the
// person of the file, valued for that person (share, participation,
// usufruct or bare ownership by the usufructuary's age) and placed: the rows
// the page's first record holds into the page's text image, the others into
// overflow lines, summed into the last one beyond the list's capacity.
#include "filing/modelo714/Patrimonio714Int.h"

#include "base/Normalizar.h"
#include "base/Textos.h"
#include "datamodel/TiposInmueble.h"
#include "filing/FormatearCampo.h"
#include "filing/ValoresPresentacion.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vex::presentacion::patrimonio {

namespace {

// Where a list's rows come from.
enum class Fuente { Inmuebles, Mobiliario, Otros };

// The names carry their double quotes because they contain spaces and sql() pastes them into the
// FROM clause as they are.
const char* tablaDe(Fuente f) {
    switch (f) {
    case Fuente::Inmuebles: return "\"Capital Inmobiliario\"";
    case Fuente::Mobiliario: return "\"Capital Mobiliario\"";
    case Fuente::Otros: return "\"Datos Patrimoniales\"";
    }
    return "";
}

// Result columns: derived ones and the columns read under another name.
#define VEX_DIRECCION                                                                                           \
    "trim(ifnull(\"Domicilio\", '')) || ' ' || trim(ifnull(\"Municipio\", '')) || ' ' || trim(ifnull(\"Provincia\", ''))"
// A list value is read by its key, the characters after any white space
// before it (letra_valor, db/BaseDatos.h).
constexpr const char* kTitula = "letra_valor(\"Titular\") AS \"Titula\"";
// Two characters of the key, the same expression tipoInmueble filters by, so the class a row shows
// is the one that selected it.
constexpr const char* kClase = "letra_valor(\"TipoInmueble\", 2) AS \"Clase\"";
constexpr const char* kClaveInm = "letra_valor(\"Clave\") AS \"ClaveInm\"";
// Real estate rows of F7 and F8 get a constant key under the name the other-wealth rows of the
// same lists use, so one layout column serves both queries.
constexpr const char* kClaveUrbana = "'U' AS \"ClaveInm\"";
// This and the next one share an alias: a layout column named ValorUtilizado1 reads either, and
// the list's column table decides whether the key has one character or two.
constexpr const char* kValorUtilizado1 = "letra_valor(\"ValorUtilizado\") AS \"ValorUtilizado1\"";
constexpr const char* kValorUtilizado2 = "letra_valor(\"ValorUtilizado\", 2) AS \"ValorUtilizado1\"";
constexpr const char* kSituacion1 = "letra_valor(\"SituacionClave\") AS \"SituacionClave1\"";
constexpr const char* kClaseVitalicias = "letra_valor(\"ClaseVitalicias\") AS \"ClaseVitalicias\"";
// Real estate and movable capital keep the holder's percentage as PorcentajePatrimonio.
constexpr const char* kParticipacion = "\"PorcentajePatrimonio\" AS \"PorcentajeParticipacion\"";
// The same address text goes out under three names, since the layout finds a column by name and
// the lists call it differently. The ifnull calls matter: in SQL, joining a NULL part would make
// the whole address NULL.
constexpr const char* kDireccionTotal = VEX_DIRECCION " AS \"DireccionTotal\"";
constexpr const char* kDomicilioFisInm = VEX_DIRECCION " AS \"DomicilioFis\"";
constexpr const char* kDescripcionInm = VEX_DIRECCION " AS \"DescripcionBien\"";
#undef VEX_DIRECCION

// An entry is either a bare column name, which sql() quotes, or a finished SQL expression with its
// alias. PorcentajePatrimonio comes twice, as itself and as PorcentajeParticipacion, because
// importeColumna and valorarParte read the participation under the second name whatever the
// source.
constexpr const char* kInmueble[] = {"PorcentajeUsufructuario", kParticipacion, "Perceptor1", "Perceptor2", "AñoNacimiento",
                                     kClase, kTitula, "PorcentajePatrimonio", kDireccionTotal, "ValorCatastral",
                                     "ValorAdquisicion", "ValorComprobado", "ReferenciaCatastral", kValorUtilizado1,
                                     kSituacion1};
constexpr const char* kAfectosOtros[] = {kValorUtilizado1, kClaveInm, kTitula, "PorcentajeIndividual",
                                         "PorcentajeParticipacion", "Perceptor1", "Perceptor2", "Epigrafe",
                                         "\"Domicilio\" AS \"DomicilioFis\"", "DescripcionBien", "ValorPatrimonial",
                                         "ReferenciaCatastral", kSituacion1};
constexpr const char* kAfectosInmuebleUsufructo[] = {
    "DescripcionBien", "PorcentajeUsufructuario", kTitula, "AñoNacimiento", kParticipacion, "Perceptor1", "Perceptor2",
    "Epigrafe", kClaveUrbana, kDomicilioFisInm, "ValorCatastral", "ValorAdquisicion", "ValorComprobado",
    "ReferenciaCatastral", kValorUtilizado1, kSituacion1};
constexpr const char* kInmueblesAfectosOtros[] = {kTitula, "PorcentajeIndividual", "PorcentajeParticipacion", "Perceptor1",
                                                  "Perceptor2", "Epigrafe", kClaveInm, "\"Domicilio\" AS \"DescripcionBien\"",
                                                  "ValorPatrimonial", "ReferenciaCatastral", kValorUtilizado1, kSituacion1};
constexpr const char* kInmueblesAfectos[] = {kTitula, "AñoNacimiento", kParticipacion, "Perceptor1", "Perceptor2",
                                             "Epigrafe", kClaveUrbana, kDescripcionInm, "ValorCatastral",
                                             "ValorAdquisicion", "ValorComprobado", "ReferenciaCatastral",
                                             kValorUtilizado1, kSituacion1};
constexpr const char* kExentosAfectos[] = {kTitula, "PorcentajeIndividual", "PorcentajeParticipacion", "Perceptor1",
                                           "Perceptor2", "Epigrafe", kClaveInm, "Domicilio", "DescripcionBien",
                                           "ValorPatrimonial", "ReferenciaCatastral", kValorUtilizado1, kSituacion1};
constexpr const char* kCuentas[] = {kParticipacion, "Perceptor1", "Perceptor2", "Entidad", kTitula, "NumeroCuenta",
                                    "Saldo3112", "SaldoMedio", "ValorMedio", "0 AS \"ValorNominal\"", "AñoNacimiento"};
constexpr const char* kValores[] = {"CodigoPais", "NumeroTitulos", "NumeroCuenta", kParticipacion, "Perceptor1",
                                    "Perceptor2", "Entidad", kTitula, "Saldo3112", "SaldoMedio", "ValorMedio",
                                    "ValorNominal", "AñoNacimiento", "NifEmisora", "NifOtroPais"};
constexpr const char* kAcciones[] = {"CodigoPais", "CodigoISIN", kTitula, "NumeroTitulos", "PorcentajeParticipacion",
                                     "Perceptor1", "Perceptor2", kClaveInm, "Descripcion", "ValorPatrimonial",
                                     "PorcentajeIndividual", "PorcentajeFamiliar", "NifEmisora", "NifOtroPais"};
constexpr const char* kSeguros[] = {kValorUtilizado2, "PorcentajeParticipacion", "Perceptor1", "Perceptor2", kClaveInm,
                                    "Descripcion", "ValorPatrimonial", "ImporteRentaVitalicia", kClaseVitalicias};
constexpr const char* kJoyas[] = {"PorcentajeIndividual", "Matricula", kTitula, "PorcentajeParticipacion", "Perceptor1",
                                  "Perceptor2", kClaveInm, "Descripcion", "ValorPatrimonial"};
// Movable capital for F22, renamed to match what kInmueble gives: the two queries of that list
// fill the same layout columns. Columns with no counterpart here are constants (0, '' or '0'), so
// that reading them by name still finds a column.
constexpr const char* kUsufructoMobiliario[] = {
    "PorcentajeUsufructuario", kParticipacion, "Perceptor1", "Perceptor2", "\"Entidad\" AS \"DireccionTotal\"", kTitula,
    "Saldo3112", "SaldoMedio", "ValorMedio", "ValorNominal", "0 AS \"ValorAdquisicion\"", "0 AS \"ValorCatastral\"",
    "'' AS \"ReferenciaCatastral\"", "AñoNacimiento", "PorcentajePatrimonio", "'' AS \"ValorUtilizado1\"",
    "'0' AS \"SituacionClave1\""};
constexpr const char* kOtros[] = {"PorcentajeParticipacion", "Perceptor1", "Perceptor2", kClaveInm, "Descripcion",
                                  "ValorPatrimonial", "NifEmisora", "NifOtroPais"};
constexpr const char* kMonedasVirtuales[] = {"NumeroTitulos", kTitula, "PorcentajeParticipacion", "Perceptor1",
                                             "Perceptor2", "Descripcion", "ValorPatrimonial"};
constexpr const char* kDemasBienes[] = {kTitula, "PorcentajeParticipacion", "Perceptor1", "Perceptor2", kClaveInm,
                                        "Descripcion", "ValorPatrimonial"};

// The columns of a query: a range of the tables above, less those it leaves out.
struct Columnas {
    // Points into one of the constant tables above and owns nothing; those tables live as long as
    // the program.
    const char* const* desde;
    std::size_t n;
    // Entries to leave out, matched by their full text. One that has an alias must be given
    // through its constant, as kClaseVitalicias is for F18; the alias alone would match nothing.
    std::vector<const char*> sin;
};
// Takes the array by reference so that its length is deduced and cannot disagree with the table.
template <std::size_t N>
Columnas columnas(const char* const (&c)[N], std::vector<const char*> sin = {}) {
    return {c, N, std::move(sin)};
}

// Without ifnull one NULL amount would make the whole sum NULL and the row would drop out even
// with another value present. The addition binds tighter than the comparison, and that tighter
// than AND, so the text can be joined to other conditions without brackets.
constexpr const char* kSumaInmueble =
    "ifnull(\"ValorCatastral\", 0) + ifnull(\"ValorAdquisicion\", 0) + ifnull(\"ValorComprobado\", 0) > 0";
constexpr const char* kSumaValores =
    "ifnull(\"Saldo3112\", 0) + ifnull(\"SaldoMedio\", 0) + ifnull(\"ValorMedio\", 0) + ifnull(\"ValorNominal\", 0) > 0";
// A NULL value does not pass this test either, so rows with no value entered are not read.
constexpr const char* kValorPositivo = "\"ValorPatrimonial\" > 0";

// One SELECT of a list. The source is kept beside the condition because it decides the table, an
// extra filter in sql() and the way valorarParte values the row.
struct Consulta {
    Fuente fuente;
    QString condicion;  // beyond the code and Calcular
    Columnas columnas;
};

// A list code: its number on its page (the code that opens a page gives
// the number of lists the page has) and its queries in order. Its overflow
// capacity is the design's limit of rows of the list, which the layout
// gives, less the rows the first record holds unless fixed.
struct Lista {
    // Matched against ValorComparar of the first layout line of the group; importeColumna,
    // textoColumna and valorarParte also compare it to apply the rules of single lists.
    QString codigo;
    // Counted from 1, and the index of the list in EstadoListas; two lists of one page must not
    // share it.
    int numero;
    // Above 0 just on the list numbered 1 of a page. It makes preparar dimension the state afresh,
    // which discards what other lists had stored there.
    int listasPagina;
    std::vector<Consulta> consultas;
    // When true, the rows of the first record are not taken off the limit: with a limit of 20 and
    // 4 rows in the record the capacity is 20 instead of 16.
    bool capacidadFija = false;
};

// The rows of the kinds of property of the lists `bienes` (the table of
// kinds, TiposInmueble).
QString tipoInmueble(std::initializer_list<BienPatrimonio> bienes) {
    // Gives a condition on the two-character key, with the codes of all the kinds asked for joined
    // in one IN list. F22 negates it inside brackets to take what the dwelling and business lists
    // do not.
    QStringList t;
    for (BienPatrimonio b : bienes)
        for (const QString& c : CodigosTipoInmueble(b)) t << u'\'' + c + u'\'';
    return QStringLiteral("letra_valor(\"TipoInmueble\", 2) IN (%1)").arg(t.join(QStringLiteral(", ")));
}
const QString kUsufructo = QStringLiteral("letra_valor(\"Titular\") = 'U'");
// The ifnull keeps rows whose holder key is NULL: in SQL, NULL <> 'U' is not true, and such a row
// would otherwise be in neither the usufruct lists nor these.
const QString kNoUsufructo = QStringLiteral("ifnull(letra_valor(\"Titular\"), '') <> 'U'");
// The number of characters compared is part of the code. "D " of F9 is two characters with a
// blank, so it does not match the "DE" of F27; "J" is compared on one character and matches
// whatever follows it. A list added here needs the length that tells its code from the others.
QString apartado(const char* a, int caracteres = 2) {
    return QStringLiteral("letra_valor(\"Apartado\", %1) = '%2' AND %3")
        .arg(caracteres)
        .arg(QString::fromLatin1(a), QString::fromLatin1(kValorPositivo));
}
// Rows held in usufruct are kept out because the second query of F22 files them; without that
// condition they would be declared twice.
QString valores(const char* clase) {
    return QStringLiteral("letra_valor(\"ClaseActivoPatrimonio\", 2) = '%1' AND %2 AND %3")
        .arg(QString::fromLatin1(clase), kNoUsufructo, QString::fromLatin1(kSumaValores));
}
// Adds no brackets, so an operand with an OR must bring its own, as the condition of F5 does.
// Otherwise AND would bind first and let rows through that fail the second condition.
QString y(const QString& a, const QString& b) { return a + QStringLiteral(" AND ") + b; }

// The table of lists, grouped by page: an entry with a third value above 0 opens a page and the
// ones after it belong to the same page until the next such entry. Position follows the number on
// the page, not the code, so F28 stands between F17 and F18. Queries run in the order written,
// which decides whose rows take the first record.
const std::vector<Lista>& listas() {
    const QString suma = QString::fromLatin1(kSumaInmueble);
    const QString afectos = tipoInmueble({BienPatrimonio::Afecto});
    // Built on the first call and kept for the rest of the run, so the pointers listaDe gives and
    // the reference ListaPatrimonio holds stay valid.
    static const std::vector<Lista> kListas = {
        {QStringLiteral("F0"), 1, 3,
         {{Fuente::Inmuebles,
           y(y(tipoInmueble({BienPatrimonio::ViviendaHabitual}), QStringLiteral("letra_valor(\"Titular\") IN ('P', 'U')")), suma),
           columnas(kInmueble)}},
         true},  // the habitual dwelling keeps its whole limit
        {QStringLiteral("F5"), 2, 0,
         {{Fuente::Inmuebles,
           y(QStringLiteral("((%1 AND %2) OR (%3 AND letra_valor(\"Titular\") = 'N'))")
                 .arg(tipoInmueble({BienPatrimonio::Urbano}), kNoUsufructo, tipoInmueble({BienPatrimonio::ViviendaHabitual})),
             suma),
           columnas(kInmueble, {"PorcentajeUsufructuario"})}}},
        {QStringLiteral("F6"), 3, 0,
         {{Fuente::Inmuebles, y(y(tipoInmueble({BienPatrimonio::Rustico}), kNoUsufructo), suma),
           columnas(kInmueble, {"PorcentajeUsufructuario"})}}},
        {QStringLiteral("F7"), 1, 3,
         {{Fuente::Otros, apartado("C1"), columnas(kAfectosOtros)},
          {Fuente::Inmuebles, y(y(afectos, kUsufructo), suma), columnas(kAfectosInmuebleUsufructo)}}},
        {QStringLiteral("F8"), 2, 0,
         {{Fuente::Otros, apartado("C2"), columnas(kInmueblesAfectosOtros)},
          {Fuente::Inmuebles, y(y(afectos, kNoUsufructo), suma), columnas(kInmueblesAfectos)}}},
        {QStringLiteral("F9"), 3, 0, {{Fuente::Otros, apartado("D "), columnas(kExentosAfectos)}}},
        {QStringLiteral("F10"), 1, 3,
         {{Fuente::Mobiliario,
           QStringLiteral("letra_valor(\"ClaseActivoPatrimonio\") = 'E' AND %1 AND "
                          "ifnull(\"SaldoMedio\", 0) + ifnull(\"ValorMedio\", 0) + ifnull(\"Saldo3112\", 0) > 0")
               .arg(kNoUsufructo),
           columnas(kCuentas)}}},
        {QStringLiteral("F11"), 2, 0, {{Fuente::Mobiliario, valores("F1"), columnas(kValores)}}},
        {QStringLiteral("F12"), 3, 0,
         {{Fuente::Mobiliario, valores("F2"), columnas(kValores, {"CodigoPais", "NumeroCuenta"})}}},
        {QStringLiteral("F13"), 1, 4, {{Fuente::Mobiliario, valores("G1"), columnas(kValores)}}},
        {QStringLiteral("F14"), 2, 0, {{Fuente::Mobiliario, valores("G2"), columnas(kValores)}}},
        {QStringLiteral("F15"), 3, 0, {{Fuente::Mobiliario, valores("G3"), columnas(kValores, {"CodigoPais"})}}},
        {QStringLiteral("F16"), 4, 0, {{Fuente::Mobiliario, valores("G4"), columnas(kValores, {"CodigoPais"})}}},
        {QStringLiteral("F17"), 1, 4, {{Fuente::Otros, apartado("H1"), columnas(kAcciones)}}},
        {QStringLiteral("F28"), 2, 0,
         {{Fuente::Otros, apartado("H2"), columnas(kAcciones, {"CodigoPais", "CodigoISIN"})}}},
        {QStringLiteral("F18"), 3, 0,
         {{Fuente::Otros, apartado("I "), columnas(kSeguros, {"ImporteRentaVitalicia", kClaseVitalicias})}}},
        {QStringLiteral("F19"), 4, 0, {{Fuente::Otros, apartado("J", 1), columnas(kSeguros)}}},
        {QStringLiteral("F20"), 1, 4, {{Fuente::Otros, apartado("K", 1), columnas(kJoyas)}}},
        {QStringLiteral("F21"), 2, 0, {{Fuente::Otros, apartado("L", 1), columnas(kJoyas, {"Matricula"})}}},
        {QStringLiteral("F22"), 3, 0,
         {{Fuente::Inmuebles, y(kUsufructo, QStringLiteral("NOT (%1)").arg(tipoInmueble({BienPatrimonio::ViviendaHabitual, BienPatrimonio::Afecto}))),
           columnas(kInmueble)},
          {Fuente::Mobiliario, kUsufructo, columnas(kUsufructoMobiliario)}}},
        {QStringLiteral("F23"), 4, 0, {{Fuente::Otros, apartado("N", 1), columnas(kOtros, {"NifEmisora", "NifOtroPais"})}}},
        {QStringLiteral("F24"), 1, 5, {{Fuente::Otros, apartado("O", 1), columnas(kOtros, {"NifEmisora", "NifOtroPais"})}}},
        {QStringLiteral("F25"), 2, 0, {{Fuente::Otros, apartado("P "), columnas(kOtros, {"NifEmisora", "NifOtroPais"})}}},
        {QStringLiteral("F30"), 3, 0, {{Fuente::Otros, apartado("VI"), columnas(kMonedasVirtuales)}}},
        {QStringLiteral("F26"), 4, 0, {{Fuente::Otros, apartado("Q", 1), columnas(kDemasBienes)}}},
        {QStringLiteral("F27"), 5, 0, {{Fuente::Otros, apartado("DE"), columnas(kOtros)}}},
    };
    return kListas;
}

// Null for a code that is not in the table; GenerarListasPatrimonio then leaves the group without
// rows and without an error.
const Lista* listaDe(const QString& codigo) {
    for (const Lista& l : listas())
        if (l.codigo == codigo) return &l;
    return nullptr;
}

// Builds the SELECT of one query with a single placeholder, the taxpayer's code, which generar
// binds. The order by Contador is more than cosmetic: it settles which rows go in the first
// record, which overflow and which are summed in the last line.
QString sql(const Consulta& c) {
    QStringList cols;
    for (std::size_t i = 0; i < c.columnas.n; ++i) {
        const char* col = c.columnas.desde[i];
        // Compares the text and not the pointers, since equal literals in different places need
        // not share an address.
        if (std::any_of(c.columnas.sin.begin(), c.columnas.sin.end(), [&](const char* s) { return !qstrcmp(s, col); }))
            continue;
        // UTF-8 because some names have letters outside ASCII, such as AñoNacimiento.
        const QString t = QString::fromUtf8(col);
        // A blank or a quote marks an SQL expression, which must pass untouched; quoting it would
        // turn it into the name of a column. A bare name gets its quotes here.
        cols << (t.contains(u' ') || t.contains(u'"') || t.contains(u'\'') ? t : db::BaseDatos::citar(t));
    }
    QString condicion = QStringLiteral("\"Codigo\" = ? AND \"Calcular\" = 'Sí'");
    // Real estate has a second switch: a property can be in the calculation and still be left out
    // of the wealth tax.
    if (c.fuente == Fuente::Inmuebles) condicion += QStringLiteral(" AND \"CalculaPatrimonio\" = 'Sí'");
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 ORDER BY \"Contador\"")
        .arg(cols.join(QStringLiteral(", ")), QString::fromLatin1(tablaDe(c.fuente)), condicion, c.condicion);
}

// The mark in the first column makes the line non-empty from the start, which is why cerrarFila
// looks from the second character on to learn whether the row wrote anything.
QString filaVacia() { return u'*' + QString(AnchoFilaLista - 1, u' '); }

// Needs at least one value: std::max on an empty list is undefined.
Moneda mayor(std::initializer_list<Moneda> v) { return std::max(v); }

// One call of GenerarListasPatrimonio: the rows of one list group.
class ListaPatrimonio {
public:
    // Keeps references to the state and to the list, so it must not outlive the call. Its counters
    // start at zero, which is why each try of GenerarListasPatrimonio makes a new object.
    ListaPatrimonio(Fichero714& f, int pagina, int primera, int ultima, const Lista& lista, int limite,
                    ImagenPagina& imagen, EstadoListas& estado)
        : f_(f), pagina_(pagina), primera_(primera), ultima_(ultima), lista_(lista), limite_(limite), imagen_(imagen),
          estado_(estado) {}

    // The rows of all the queries run on as one list: fila_, desborde_ and total_ are not reset
    // between queries, so the second one continues on the line where the first stopped.
    void generar() {
        preparar();
        for (const Consulta& c : lista_.consultas) {
            db::BaseDatos* bd = f_.tablas.bases().aplicacion;
            if (!bd) throw db::ErrorBD(db::ErrorBD::Clase::Otro, 91, QStringLiteral("La base de datos no está abierta."));
            db::Recordset rs = db::abrirDynaset(*bd, sql(c), {f_.codigo});
            for (; !rs.eof(); rs.moverSiguiente()) fila(c.fuente, rs);
        }
    }

private:
    const LineaDiseno& linea(int i) const { return f_.diseno.linea(pagina_, i); }
    // Valid once preparar has made room for this list's number. The reference is lost if the state
    // is resized.
    ContadoresLista& contadores() { return estado_.contadores[static_cast<std::size_t>(lista_.numero)]; }

    // The list state: dimensioned afresh by the list that opens the page.
    void preparar() {
        // Must come before anything of this page is stored, as it empties the lines and counters
        // of all its lists.
        if (lista_.listasPagina > 0) estado_.dimensionar(lista_.listasPagina);
        // Covers a layout where this list comes without the one that opens the page, or has a
        // higher number than that one announced. Growing with resize keeps the lists already made.
        if (estado_.listas() < lista_.numero) {
            estado_.lineas.resize(static_cast<std::size_t>(lista_.numero) + 1);
            estado_.contadores.resize(static_cast<std::size_t>(lista_.numero) + 1);
        }
        const LineaDiseno& l = linea(primera_);
        ContadoresLista& c = contadores();
        c.desbordadas = 0;
        // At least one row, since DistribuirLineasPatrimonio fills a block with this many lines
        // and with 0 would leave the first block empty.
        c.filasRegistro = std::max(1, l.UltimaRepeticion);
        c.primeraLinea = l.Linea;
        // With a limit of 50 and 4 rows in the record, 46 overflow lines. The minimum of 1 leaves
        // a place for the summed line even when the record alone reaches the limit; then all
        // overflow rows are added into it.
        c.capacidad = std::max(1, lista_.capacidadFija ? limite_ : limite_ - c.filasRegistro);
        // One more than the capacity because overflow lines are counted from 1; entry 0 stays
        // unused.
        estado_.lineas[static_cast<std::size_t>(lista_.numero)].assign(static_cast<std::size_t>(c.capacidad) + 1, QString());
        filaLinea_ = filaVacia();
    }

    // Makes one row, column by column, and closes it. A row where the person has no share returns
    // before touching fila_, so the next row takes its line.
    void fila(Fuente fuente, const db::Recordset& rs) {
        const QString t = titulares(rs);
        const double parte = ParteTitularPatrimonio(f_.titular, t, f_.personas.pareja);
        if (parte == 0) return;
        // Comparing with 0.5 exactly is sound: ParteTitularPatrimonio returns the literals 0, 0.5
        // and 1, not a computed fraction.
        segundaMitad_ = parte == 0.5 && SegundaMitadPatrimonio(f_.titular, t);
        escritoEnFila_ = false;
        sinValor_ = false;
        // Stops at the column that leaves the row out, because dejarFila has already stepped fila_
        // back and a further column would land on the previous row.
        for (int i = primera_; i <= ultima_ && !sinValor_; ++i) columna(linea(i), fuente, rs, parte);
        // Called for a row left out too: its increment of fila_ makes up for the decrement in
        // dejarFila.
        cerrarFila(fuente, rs, parte);
    }

    // Perceptor1 goes first; ParteTitularPatrimonio and SegundaMitadPatrimonio read the two
    // holders by position in this text.
    static QString titulares(const db::Recordset& rs) {
        QString t;
        for (const char* c : {"Perceptor1", "Perceptor2"})
            t += calc::LetraPerceptor(TextoCampo(rs, QString::fromLatin1(c)));
        return t;
    }

    // Casilla2 equal to 0 marks the columns that carry the value of the row. Those are the ones
    // that can drop it; a text column or another amount cannot.
    void columna(const LineaDiseno& l, Fuente fuente, const db::Recordset& rs, double parte) {
        if (esTexto(l)) return colocar(l, textoColumna(l, rs));
        const Moneda importe = importeColumna(l, fuente, rs, parte);
        QString t = l.Campo == u"NumeroTitulos" || l.Campo == u"SituacionClave1"
                        ? TextoImporte(importe)
                        : AlinearDerecha(FormatoImportes(importe), 13);
        // Cut here because colocar writes the full size of the text it is given and would run into
        // the next column.
        if (l.LongitudMaxima > 0 && t.size() > l.LongitudMaxima) t = AlinearDerecha(t, l.LongitudMaxima);
        colocar(l, t);
        // Comes after colocar, which sets escritoEnFila_: dejarFila relies on that mark to know
        // whether there is a line to blank.
        if (l.Casilla2 == 0 && importe.esCero()) dejarFila(l);
    }

    // A row without value is left out, once, whichever of its valued
    // columns finds it: in the first record the next row takes its line; an
    // overflow row is not kept. Any other column that is 0 (units, an
    // annuity) is written as 0 and keeps the row's other columns.
    void dejarFila(const LineaDiseno& l) {
        sinValor_ = true;
        // An overflow row has written in filaLinea_ alone, so a blank line is enough: cerrarFila
        // finds nothing to keep. fila_ is not stepped back, since past the first record it no
        // longer selects a line.
        if (fila_ >= contadores().filasRegistro) {
            filaLinea_ = filaVacia();
            return;
        }
        // Earlier columns may already be in the image; without blanking them, a shorter text of
        // the next row would leave remains of this one.
        if (escritoEnFila_) imagenLinea(l.Linea + fila_).fill(u' ');
        // May be -1 for a moment when the first row is left out; cerrarFila brings it back to 0
        // before any other use.
        --fila_;
    }

    static bool esTexto(const LineaDiseno& l) { return l.Formato == FormatoLinea::Texto; }

    // Reads the column and applies the recodings of its field and list, in that order, before
    // cutting to the width. They must follow NormalizarTexto, since they compare the normalized
    // text.
    QString textoColumna(const LineaDiseno& l, const db::Recordset& rs) const {
        QString v = TextoCampo(rs, l.Campo);
        // A yes/no column that the file takes as a mark: "Sí" becomes "X" and any other content an
        // empty text.
        if (l.Campo == u"NifOtroPais") v = v == u"Sí" ? QStringLiteral("X") : QString();
        v = NormalizarTexto(v);
        // A lone point counts as no content; as a blank, colocar does not write it in the first
        // record.
        if (v == u".") v = QStringLiteral(" ");
        if (lista_.codigo == u"F5" && l.Campo == u"Clase") v = ClaveUrbana(v);
        if ((lista_.codigo == u"F17" || lista_.codigo == u"F28") && l.Campo == u"Titula" && v == u"U")
            v = QStringLiteral("UV");
        if (l.LongitudMaxima > 0 && v.size() > l.LongitudMaxima) v = v.left(l.LongitudMaxima);
        return v;
    }

    // Settles the amount in stages: first the column as stored, then the percentages, which
    // replace it, and at last the value of the row, which overrides both when Casilla2 is 0.
    Moneda importeColumna(const LineaDiseno& l, Fuente fuente, const db::Recordset& rs, double parte) const {
        const bool inmuebleAfecto = fuente == Fuente::Inmuebles && (lista_.codigo == u"F7" || lista_.codigo == u"F8");
        Moneda importe;
        // Such columns take their amount only from the percentage or the value.
        if (inmuebleAfecto || l.Campo == u"PorcentajeIndividual") {
            importe = Moneda();
        } else if (l.Campo == u"SituacionClave1") {
            Moneda m;
            // A key that does not read as a number gives 0, which is then written as 0 and does
            // not drop the row.
            importe = leerMoneda(TextoCampo(rs, l.Campo), &m) ? m : Moneda();
        } else {
            importe = rs.moneda(l.Campo);
        }
        const Moneda participacion = rs.moneda(QStringLiteral("PorcentajeParticipacion"));
        // A stated percentage is multiplied by the share, and a missing one stands for the whole:
        // with a share of 0.5, 80 gives 40 and 0 gives 50.
        const auto porcentaje = [&](Moneda base) { return base > 0 ? Redondear2(base * parte) : Moneda(parte * 100); };
        if (l.Campo == u"PorcentajeIndividual") {
            importe = porcentaje(lista_.codigo == u"F7" && fuente == Fuente::Inmuebles
                                     ? rs.moneda(QStringLiteral("PorcentajeUsufructuario"))
                                     : participacion);
        } else if (l.Campo == u"PorcentajePatrimonio" || l.Campo == u"PorcentajeParticipacion") {
            // For the dwelling the usufruct percentage, when there is one, takes precedence over
            // the participation; for the other lists it stays 0 and the participation is used.
            const Moneda usufructo =
                lista_.codigo == u"F0" ? rs.moneda(QStringLiteral("PorcentajeUsufructuario")) : Moneda();
            importe = usufructo > 0 ? Redondear2(usufructo * parte) : porcentaje(participacion);
        }
        // The flag asks valorarParte for the value before usufruct, which it grants in F22 alone;
        // there the acquisition column shows the full value beside the reduced one.
        if (l.Casilla2 == 0) return valorar(fuente, rs, parte, l.Campo == u"ValorAdquisicion");
        // In F22 an amount other than the value is brought down to the participation: 200 at 50
        // percent gives 100. Fields of one character are keys and pass unchanged.
        if (lista_.codigo == u"F22" && participacion > 0 && l.LongitudMaxima > 1) return Moneda(importe * participacion / 100);
        return importe;
    }

    // The row's value for the person of the file.
    // The row's value for the file's share: as the calculation values the
    // halves of a row of two, the second half is the whole less the first.
    Moneda valorar(Fuente fuente, const db::Recordset& rs, double parte, bool sinUsufructo) const {
        // The usual case: a sole holder, a joint return or the first half of a row of two.
        if (!segundaMitad_) return valorarParte(fuente, rs, parte, sinUsufructo);
        // Here the share is 0.5, so twice the share is the whole. If half of 100.01 rounds to
        // 50.01, this gives 50.00 and both returns together declare 100.01; rounding each half on
        // its own could declare a cent too much.
        return valorarParte(fuente, rs, 2 * parte, sinUsufructo) - valorarParte(fuente, rs, parte, sinUsufructo);
    }

    // Picks the base amount by source and list, applies the share and the participation, and then
    // the usufruct rule if a birth year is known. Changing the order of the steps changes the
    // cents.
    Moneda valorarParte(Fuente fuente, const db::Recordset& rs, double parte, bool sinUsufructo) const {
        const auto m = [&](const char* c) { return rs.moneda(QString::fromUtf8(c)); };
        const Moneda participacion = m("PorcentajeParticipacion");
        // A missing participation means the whole, not nothing.
        const double p = participacion > 0 ? participacion.d() / 100 : 1.0;
        // The share and the participation one after the other, or as one product.
        const auto porSeparado = [&](Moneda v) {
            // Rounds after each factor. With 100.01, a share of 0.5 and 90 percent: if 50.005
            // rounds to 50.01, the result is 45.009, so 45.01; the single product of the next
            // lambda gives 45.0045, so 45.00. The two are not interchangeable.
            v = Redondear2(v * parte);
            return participacion > 0 ? Redondear2(v * p) : v;
        };
        const auto juntos = [&](Moneda v) { return Redondear2(v * (parte * p)); };
        const QString& codigo = lista_.codigo;
        Moneda v;
        // A year counts as a birth year when above this figure; real estate and F22 lower it to 0,
        // so there any positive year counts.
        int nacidoDesde = 1880;
        if (fuente == Fuente::Inmuebles) {
            // The greatest of the verified, acquisition and cadastral values is the base for real
            // estate, in all the lists that read it.
            v = porSeparado(mayor({m("ValorComprobado"), m("ValorAdquisicion"), m("ValorCatastral")}));
            nacidoDesde = 0;
        } else if (fuente == Fuente::Otros) {
            // Returns before the usufruct step: these rows are not reduced by age, and the columns
            // their queries select have no birth year to read.
            return porSeparado(noNegativo(m("ValorPatrimonial")));
        } else if (codigo == u"F10") {
            v = juntos(noNegativo(mayor({m("SaldoMedio"), m("Saldo3112")})));
        } else if (codigo == u"F12") {
            // The nominal value rules when there is one; the greatest of the other three is a
            // fallback, not a competitor, so a nominal of 100 stands even against a balance of
            // 300.
            const Moneda nominal = noNegativo(m("ValorNominal"));
            v = porSeparado(!nominal.esCero() ? nominal : mayor({m("SaldoMedio"), m("ValorMedio"), m("Saldo3112")}));
        } else if (codigo == u"F22") {
            v = porSeparado(mayor({m("ValorNominal"), m("SaldoMedio"), m("Saldo3112"), m("ValorMedio")}));
            nacidoDesde = 0;
        } else {
            // The same pattern as F12 with the average value in front: the other amounts count
            // just when it is 0 or negative.
            const Moneda medio = noNegativo(m("ValorMedio"));
            v = juntos(!medio.esCero() ? medio : mayor({m("SaldoMedio"), m("ValorNominal"), m("Saldo3112")}));
        }
        // The year is read through the money type, so it is rounded to a whole number before the
        // comparison and the age.
        const int nacimiento = static_cast<int>(std::llround(m("AñoNacimiento").d()));
        if (nacimiento > nacidoDesde && !(codigo == u"F22" && sinUsufructo)) {
            const QString titula = TextoCampo(rs, QStringLiteral("Titula"));
            // An empty holder gives a null character, which ValorUsufructo returns unchanged as
            // full ownership.
            v = ValorUsufructo(v, titula.isEmpty() ? QChar() : titula.at(0), nacimiento);
        }
        return v;
    }

    // The way to a line of the image for both writing and blanking. Lines go from 1 to
    // LineasImagen; a layout that points beyond raises an error with the list's code instead of
    // writing outside the array.
    QString& imagenLinea(int n) {
        if (n < 1 || n > LineasImagen)
            throw ErrorPaso(QStringLiteral("El diseño coloca la lista %1 fuera de las %2 líneas de la página %3.")
                                .arg(lista_.codigo)
                                .arg(LineasImagen)
                                .arg(pagina_));
        return imagen_[static_cast<std::size_t>(n)];
    }

    // A row of the first record into the page's text image, a later one
    // into the row line: the same text either way, already cut to its field.
    void colocar(const LineaDiseno& l, const QString& t) {
        // fila_ counts from 0, so with 4 rows in the record, rows 0 to 3 go to the image and row 4
        // is the first to overflow.
        if (fila_ < contadores().filasRegistro) {
            // A blank text leaves the line untouched and unmarked, so dejarFila does not blank a
            // line this row never wrote on.
            if (!Recortar(t).isEmpty()) {
                // Grupo is the column in the text line, counted from 1; escribirFilas cuts the
                // value out again from that same column.
                EscribirEn(imagenLinea(l.Linea + fila_), l.Grupo, t, static_cast<int>(t.size()));
                escritoEnFila_ = true;
            }
            return;
        }
        EscribirEn(filaLinea_, l.Grupo, t, static_cast<int>(t.size()));
    }

    // Ends the row: stores an overflow line if there is one and moves on to the next row. For rows
    // of the first record filaLinea_ is still blank and just the counter changes.
    void cerrarFila(Fuente fuente, const db::Recordset& rs, double parte) {
        if (!Recortar(filaLinea_.mid(1)).isEmpty()) {
            ContadoresLista& c = contadores();
            std::vector<QString>& lineas = estado_.lineas[static_cast<std::size_t>(lista_.numero)];
            ++desborde_;
            if (desborde_ < c.capacidad) {
                lineas[static_cast<std::size_t>(desborde_)] = filaLinea_;
                c.desbordadas = desborde_;
            } else {
                // The last overflow line carries the value of every row from
                // the capacity on.
                total_ += valorar(fuente, rs, parte, false);
                const LineaDiseno& ultima = linea(ultima_);
                QString t = AlinearDerecha(FormatoImportes(total_), 13);
                if (ultima.LongitudMaxima > 0 && t.size() > ultima.LongitudMaxima) t = AlinearDerecha(t, ultima.LongitudMaxima);
                // The total replaces this row's own value in the last column of the list. The
                // other columns keep the texts of the latest row added, since the whole line is
                // stored anew each time.
                if (!Recortar(t).isEmpty()) EscribirEn(filaLinea_, ultima.Grupo, t, static_cast<int>(t.size()));
                lineas[static_cast<std::size_t>(c.capacidad)] = filaLinea_;
                // Held at the capacity so that the next increment goes past it and the row is
                // added to the same line again.
                c.desbordadas = desborde_ = c.capacidad;
            }
            // Blank again for the next row; otherwise its empty columns would show this row's
            // texts.
            filaLinea_ = filaVacia();
        }
        ++fila_;
    }

    Fichero714& f_;
    int pagina_;
    int primera_;
    int ultima_;
    const Lista& lista_;
    int limite_;  // the design's limit of rows of the list
    ImagenPagina& imagen_;
    EstadoListas& estado_;
    // Index of the row being made, from 0, without counting rows left out of the first record;
    // added to the layout line, it gives the image line.
    int fila_ = 0;
    // Last overflow line used, from 1; 0 while the list fits in the first record.
    int desborde_ = 0;
    // Sum of the rows that share the last overflow line; stays 0 while the capacity is not
    // reached.
    Moneda total_;
    // Text of the overflow row being made; blank between rows, which is how cerrarFila tells the
    // two kinds of row apart.
    QString filaLinea_;
    bool escritoEnFila_ = false;
    bool sinValor_ = false;  // the row being made was left out
    bool segundaMitad_ = false;  // the file's person takes the second half of the row
};

}  // namespace

// One entry more than the lists because they are numbered from 1; entry 0 is not used. What was
// stored before is discarded.
void EstadoListas::dimensionar(int n) {
    lineas.assign(static_cast<std::size_t>(n) + 1, {});
    contadores.assign(static_cast<std::size_t>(n) + 1, {});
}

// The lines must have their full width from the start, as texts are written into them at fixed
// columns and later cut out by position.
void BlanquearImagen(ImagenPagina& imagen) { imagen.fill(QString(AnchoImagen, u' ')); }

// The part of a row that belongs to the person of the file: 1, 0.5 or 0, where 0 keeps the row out
// of the lists. In a joint return the whole row counts whoever holds it.
double ParteTitularPatrimonio(const calc::TitularDeclaracion& titular, const QString& titulares, int pareja) {
    if (titular.conjunta()) return 1;
    // The holder as the rows' Perceptor names it: "D", "C", a member's digit.
    const QChar letra = calc::LetraTitular(titular).at(0);
    // Padded with points to two places, so that a point means no holder: "D" becomes "D.", and the
    // tests below can read both positions.
    QString h = titulares.leftJustified(2, u'.');
    // A second holder who is the first again is none: the row is the first's.
    if (calc::MismoTitular(h.left(1), h.mid(1, 1))) h[1] = u'.';
    // A row that names nobody is the declarant's alone when pareja is 0, and half each for
    // declarant and spouse when it is 1; with other values, or for a member, it is not filed.
    if (h.left(2) == u"..") {
        if (pareja == 0 && titular == calc::Persona::Declarante) return 1;
        if (pareja == 1 && (titular == calc::Persona::Declarante || titular == calc::Persona::Conyuge)) return 0.5;
        return 0;
    }
    if (!h.left(7).contains(letra)) return 0;
    const int puntos = (h.at(0) == u'.') + (h.at(1) == u'.');
    // One point means a sole holder and none means two: "D." gives the declarant 1, while "DC"
    // gives 0.5 to each.
    return puntos == 1 ? 1 : puntos == 0 ? 0.5 : 0;
}

// Tells which of two holders takes the half that absorbs the rounding. It answers by a fixed order
// of persons and not by the order in the row, so the returns of both holders, made separately,
// agree. The answer has meaning for a share of 0.5, which fila checks first.
bool SegundaMitadPatrimonio(const calc::TitularDeclaracion& titular, const QString& titulares) {
    QString h = titulares.leftJustified(2, u'.');
    // A row that names nobody is shared by the couple, as ParteTitularPatrimonio does with its
    // halves.
    if (h.left(2) == u"..") h = QStringLiteral("DC");
    // The declarant first, the spouse, then the members by their digits ("."
    // or a mark nobody knows beside the spouse).
    const auto orden = [](const calc::PersonaFila& p) {
        return p == calc::Persona::Declarante ? 0 : p == calc::Persona::Conyuge ? 1 : 2 + p.digito();
    };
    const calc::PersonaFila propia = calc::PersonaFila::de(titular);
    const calc::PersonaFila primera = calc::PersonaFila::deLetra(h.left(1));
    // The holder who is not the person of the file. For "CD" the spouse finds the declarant here
    // and the declarant finds the spouse.
    const calc::PersonaFila otra = primera == propia ? calc::PersonaFila::deLetra(h.mid(1, 1)) : primera;
    // For "CD", the spouse has 1 against the declarant's 0 and takes the second half; the
    // declarant takes the first, though written second.
    return orden(otra) < orden(propia);
}

// Value of a usufruct (U) or of the bare ownership (N) from the full value and the birth year of
// the usufructuary; any other key returns the full value.
Moneda ValorUsufructo(Moneda v, QChar titula, int anoNacimiento) {
    if (titula != u'U' && titula != u'N') return v;
    const int edad = EjercicioFiscal - anoNacimiento;
    // 89 less the age, held between 10 and 70 percent: at 60 years 29, at 19 or younger 70, at 79
    // or older 10.
    const int porcentaje = std::clamp(89 - edad, 10, 70);
    const double parte = v * static_cast<double>(porcentaje) / 100.0;
    // The bare ownership is the remainder after the rounded usufruct, so the two add up to the
    // full value: 1000 at 29 percent gives 290 and 710.
    return titula == u'U' ? Redondear2(parte) : Redondear2(v - Redondear2(parte));
}

// Makes the rows of one list group, from layout line primera to ultima. Failure is reported
// through f.fallo and f.motivo, which the page loop checks, so the caller must look at them before
// using the image.
void GenerarListasPatrimonio(Fichero714& f, int pagina, int primera, int ultima, ImagenPagina& imagen,
                             EstadoListas& estado) {
    const Lista* lista = listaDe(f.diseno.linea(pagina, primera).ValorComparar);
    if (!lista) return;
    // A layout without the list's limit cannot say how many rows to file.
    const int limite = f.diseno.limiteLista(lista->codigo);
    // Stops before any row is read: a missing limit would otherwise pass for a capacity of one
    // line, with all the overflow summed into it.
    if (limite < 1) {
        f.fallo = true;
        f.motivo = QStringLiteral("El diseño del modelo 714 (%1) no da el límite de filas de la lista %2 de la página %3 "
                                  "en su sección «Límites de las listas». Reinstale la última versión de la aplicación.")
                       .arg(QLatin1String(FicheroDiseno714), lista->codigo)
                       .arg(pagina);
        return;
    }
    // A retry starts the list again from the page as it was.
    const ImagenPagina imagenAntes = imagen;
    // Copied together with the image, because the state holds the counters and lines of the page's
    // earlier lists, which a failed try must not lose.
    const EstadoListas estadoAntes = estado;
    const QString que = QStringLiteral("la lista %1 de la página %2").arg(lista->codigo).arg(pagina);
    // Restores both before working, so a try that failed halfway leaves no rows behind. The new
    // ListaPatrimonio starts its row counters and total from zero as well.
    const auto paso = [&] {
        imagen = imagenAntes;
        estado = estadoAntes;
        ListaPatrimonio(f, pagina, primera, ultima, *lista, limite, imagen, estado).generar();
    };
    // A list cut short would file less wealth than the return declares.
    if (!PasoConReintento(QStringLiteral("Procedimiento generaración PDF Patrimonio"), que, paso, f.motivo)) f.fallo = true;
}

// Shares out the overflow lines among continuation records, one block per record. The lists of a
// page fill the blocks side by side: the first block has the first batch of each list, so the list
// that needs most blocks sets how many records follow.
std::vector<Bloque> DistribuirLineasPatrimonio(const EstadoListas& estado) {
    std::vector<Bloque> bloques;
    for (int k = 1; k <= estado.listas(); ++k) {
        const ContadoresLista& c = estado.contadores[static_cast<std::size_t>(k)];
        const std::vector<QString>& lineas = estado.lineas[static_cast<std::size_t>(k)];
        // Checked just for lists that overflow: others may lie beyond the lines a block has, as
        // nothing of theirs is copied into one.
        if (c.desbordadas > 0 && c.primeraLinea + c.filasRegistro - 1 > LineasBloque)
            throw ErrorPaso(QStringLiteral("El diseño coloca la lista %1 de la página más allá de la línea %2.")
                                .arg(k)
                                .arg(LineasBloque));
        std::size_t bloque = 0;
        int enBloque = 0;
        for (int i = 1; i <= c.desbordadas && i < static_cast<int>(lineas.size()); ++i) {
            const QString& l = lineas[static_cast<std::size_t>(i)];
            if (l.isEmpty()) continue;
            // A block takes as many rows of the list as the first record: with 4 per record, 10
            // overflow rows go 4, 4 and 2 into three blocks.
            if (enBloque == c.filasRegistro) {
                ++bloque;
                enBloque = 0;
            }
            // An earlier list may have made this block already; it is then shared and not made
            // again.
            if (bloques.size() <= bloque) bloques.resize(bloque + 1);
            // The same lines the list has in the first record, so segundaPasada can cut a
            // continuation record with the same layout positions.
            bloques[bloque][static_cast<std::size_t>(c.primeraLinea + enBloque)] = l;
            ++enBloque;
        }
    }
    // Empty when no list overflowed; construirPagina then files the page's first record alone, or
    // nothing if it has no data.
    return bloques;
}

}  // namespace vex::presentacion::patrimonio

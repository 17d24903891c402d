/*
 * Builds and runs the checks that an entry screen's row must pass, and turns the failures into one
 * message box. ValidacionesRegistro fetches the screen's table through tablaDe, which joins the
 * factory's rules with generated amount rules and caches the result, then runs them in order over
 * a Fila wrapping the live screen. Order matters, because a rule's test may rewrite field texts
 * that later rules read. GanchosConReglas runs the rules, then tries the derived columns, which
 * columnasExtra computes again for writing. Columns that campoDe cannot find on a screen gather in
 * one shared list.
 */
#include "records/Reglas.h"

#include "datamodel/ColumnasDerivadas.h"
#include "records/ReglasInt.h"

#include "datamodel/Catalogo.h"
#include "datamodel/Disposicion.h"
#include "datamodel/FilaEnPantalla.h"
#include "datamodel/ValoresAdmitidos.h"

#include "base/FormatoEs.h"
#include "base/Nif.h"
#include "platform/Ficheros.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "records/FormatoCampo.h"

#include <QFileInfo>

#include <cmath>
#include <map>

namespace vex {

namespace reglas {

bool Fila::vacio(int i) const { return m_.texto(i).trimmed().isEmpty(); }

// Text that does not read as an amount gives a default Moneda, so a rule on the amount cannot tell
// an empty or unreadable field from a 0. Rules that need the difference ask vacio or dado as well.
Moneda Fila::importe(int i) const {
    Moneda v;
    return leerMoneda(m_.texto(i), &v) ? v : Moneda();
}

// Rounds to the nearest whole number with halves away from zero: 2.5 gives 3, -2.5 gives -3 and
// 0.4 gives 0. Unreadable text also gives 0.
qint64 Fila::entero(int i) const {
    double d = 0;
    if (!leerImporte(m_.texto(i), &d)) return 0;
    return static_cast<qint64>(std::llround(d));
}

bool Fila::muestra(int i, const QString& etiqueta) const { return m_.texto(i).trimmed() == etiqueta; }

// The first n characters of the code behind the shown text, looked up through the list named in
// the field's tag. A field the screen lacks gives an empty key, so callers that compare two keys
// must rule out the empty one.
QString Fila::clave(int i, int n) const {
    const CampoPantalla* c = m_.campo(i);
    if (!c) return {};
    return ListaCodigo(CodigoFormato::leer(c->tag).parteLista, c->texto).left(n);
}

// Writes when the field exists and its text really changes, so a rule that tidies an already tidy
// field does not touch the screen.
void Fila::poner(int i, const QString& texto) {
    if (m_.existe(i) && m_.texto(i) != texto) m_.ponerTexto(i, texto);
}

QString Fila::recortar(int i) {
    const QString t = m_.texto(i).trimmed();
    poner(i, t);
    return t;
}

QString Fila::mayusculas(int i) {
    const QString t = m_.texto(i).trimmed().toUpper();
    poner(i, t);
    return t;
}

void Fila::ceroSiVacio(int i, const QString& cero) {
    if (vacio(i)) poner(i, cero);
}

bool esFecha(const QString& texto) { return leerFecha(texto).isValid(); }

// Completes a text without a year to a full date. 2024 is a leap year, so 29 February is accepted
// as a period; with a common year it would be refused.
bool esPeriodo(const QString& texto) {
    return leerFecha(texto.trimmed() + QStringLiteral("-2024")).isValid();
}

// The field that gets the focus is also the one painted. With SinCampo the paint list stays empty,
// so a failure adds its line to the box but marks no field.
Regla R(int campo, std::function<bool(Fila&)> falla, const QString& mensaje) {
    Regla r;
    r.foco = campo;
    if (campo != SinCampo) r.pinta = {campo};
    r.falla = std::move(falla);
    r.mensaje = [mensaje](Fila&) { return mensaje; };
    return r;
}

Regla R(int campo, std::function<bool(Fila&)> falla, std::function<QString(Fila&)> mensaje) {
    Regla r;
    r.foco = campo;
    if (campo != SinCampo) r.pinta = {campo};
    r.falla = std::move(falla);
    r.mensaje = std::move(mensaje);
    return r;
}

// Replaces the paint list that the shorter form filled in, so the focus field is painted only if
// `pinta` names it too.
Regla R(int foco, std::initializer_list<int> pinta, std::function<bool(Fila&)> falla, const QString& mensaje) {
    Regla r = R(foco, std::move(falla), mensaje);
    r.pinta = pinta;
    return r;
}

namespace {

// The caption is read from the screen when the message is composed, not when the rule is built,
// because the tables are built without a screen at hand.
std::function<QString(Fila&)> conTitulo(int campo, QString (*mensaje)(const QString&)) {
    return [campo, mensaje](Fila& f) { return mensaje(f.pantalla().tituloCampo(campo)); };
}

}  // namespace

std::function<QString(Fila&)> FechaIncorrecta(int campo) { return conTitulo(campo, &MsgFechaIncorrecta); }
std::function<QString(Fila&)> RangoPorcentaje(int campo) { return conTitulo(campo, &MsgRangoPorcentaje); }
std::function<QString(Fila&)> RangoIndice(int campo) { return conTitulo(campo, &MsgRangoIndice); }
std::function<QString(Fila&)> RangoCoeficiente(int campo) { return conTitulo(campo, &MsgRangoCoeficiente); }

// The list of offending fields is worked out once for the test and again for the message, both
// times from the live screen, so the rule carries no result from one call to the next.
Regla AvisoImportesNegativos() {
    // The amount fields ("D") below 0, as "caption (amount)".
    auto negativos = [](Fila& f) {
        QStringList l;
        for (int i : f.pantalla().indices()) {
            const CampoPantalla* c = f.pantalla().campo(i);
            if (c->tag.startsWith(QLatin1Char('D')) && !c->columna.isEmpty() && f.importe(i) < 0)
                l << QStringLiteral("%1 (%2)").arg(f.pantalla().tituloCampo(i), importeTexto(f.importe(i)));
        }
        return l;
    };
    Regla r = R(
        SinCampo, [=](Fila& f) { return !negativos(f).isEmpty(); },
        [=](Fila& f) {
            return QStringLiteral("Una deducción no admite importes negativos: %1. El cálculo de este contribuyente "
                                  "se detendrá mientras no se corrijan.")
                .arg(negativos(f).join(QStringLiteral(", ")));
        });
    // As a warning it is shown in its own box and does not count as a failure:
    // ValidacionesRegistro goes on, and the row may still pass.
    r.tipo = Tipo::Aviso;
    return r;
}

namespace {

// The row shown on the screen, read from the screen's fields, for the
// messages that name it (FilaEnPantalla) and its fields.
LectorFilaGuardada filaMostrada(Fila& f, const PantallaCatalogo* p) {
    // Finds the control by its column in the catalogue and reads its live text; a column that is
    // not on the screen, or a null catalogue, reads as empty. The lambda keeps a reference to `f`,
    // so the returned reader must not outlive the Fila it was made from.
    const auto texto = [&f, p](const QString& columna) -> QString {
        if (p)
            for (const EntradaCatalogo& e : p->entradas)
                if (e.columna == columna) return f.texto(e.indice);
        return {};
    };
    return {texto, [texto](const QString& c) { return leerFecha(texto(c)); }};
}

// "En <the row>, <the field>", the field by its caption, group and screen,
// as the calculation's stop names it: the caption may be one that several
// fields share ("Valor"), and a field typed in a sub-screen is named there.
QString enCampo(Fila& f, const PantallaCatalogo* p, const QString& columna) {
    const LectorFilaGuardada fila = filaMostrada(f, p);
    return QStringLiteral("En %1, %2").arg(f.contexto().filaEntreLasDeLaPantalla(p->tabla, fila),
                                           CampoEnGrupoDePantalla(p->tabla, columna, fila));
}

QString sinNegativos(const QString& donde, Moneda valor) {
    return QStringLiteral("%1 no admite un importe negativo (%2): escriba 0 o un importe positivo.")
        .arg(donde, importeTexto(valor));
}

}  // namespace

// Generates rules from the data model in two passes: columns that refuse a negative amount, then
// the documents' limits. The rules keep the pointer `p`, and tablaDe stores them in a static map,
// so the catalogue entry has to stay in place for as long as they do.
std::vector<Regla> ImportesNoNegativosDe(const QString& pantalla) {
    // The other gains and losses of the capital-gains screen refuse a value
    // below 0 with a rule of their own, in their own words.
    static const QStringList kConReglaPropia = {QStringLiteral("IncrePat.OtrasGanancias"),
                                                QStringLiteral("IncrePat.OtrasPerdidas")};
    std::vector<Regla> r;
    const PantallaCatalogo* p = pantallaCatalogo(pantalla);
    if (!p) return r;
    for (const QString& columna : ImportesNoNegativos(p->tabla)) {
        // Keys have the form screen.column, as in "IncrePat.OtrasPerdidas". Without this skip the
        // same negative amount would produce two lines in the box.
        if (kConReglaPropia.contains(pantalla + u'.' + columna)) continue;
        const int campo = campoDe(pantalla, columna);
        if (campo == SinCampo) continue;
        r.push_back(R(
            campo, [=](Fila& f) { return f.importe(campo) < 0; },
            [=](Fila& f) { return sinNegativos(enCampo(f, p, columna), f.importe(campo)); }));
    }
    // The bounds of the agency's documents narrower than the fields', for
    // the row's kind: a dividend below 0, more whole digits than «Nº Valores»
    // of the modelo 714 takes.
    for (const LimiteDocumento& l : LimitesDocumento(p->tabla)) {
        const int campo = campoDe(pantalla, l.columna);
        if (campo == SinCampo) continue;
        // A limit without a kind column leaves `clase` at SinCampo, and the test below then passes
        // an empty key instead of reading a field.
        const int clase = l.clase.isEmpty() ? SinCampo : campoDe(pantalla, l.clase);
        // The rule keeps the address of the list's element, not a copy, so the list that
        // LimitesDocumento hands out must live as long as the cached rules.
        const LimiteDocumento* limite = &l;
        r.push_back(R(
            campo,
            [=](Fila& f) {
                // The kind's key is what its stored value has before the "-" ("F", "H1").
                return LimiteDeLaFila(*limite, clase == SinCampo ? QString() : f.clave(clase, 8)) &&
                       FueraDelLimite(*limite, f.importe(campo));
            },
            [=](Fila& f) {
                const QString donde = enCampo(f, p, limite->columna);
                const Moneda valor = f.importe(campo);
                // One limit can be broken at either end. A negative value gets the same wording as
                // the first pass; what remains is a value with too many whole digits.
                if (valor < 0) return sinNegativos(donde, valor);
                return QStringLiteral("%1 no admite más de %2 (%3): corríjalo.")
                    .arg(donde, CifrasEnteras(limite->capacidad.cifras), importeTexto(valor));
            }));
    }
    return r;
}

Regla SegundoTitularRepetido(const QString& pantalla) {
    const int primero = campoDe(pantalla, QStringLiteral("Perceptor1"));
    const int segundo = campoDe(pantalla, QStringLiteral("Perceptor2"));
    return R(
        segundo,
        [=](Fila& f) {
            // Titulars are compared by the first character of their code. The test for an empty
            // letter below matters: two codes that cannot be read would both give "" and count as
            // the same person.
            const QString letra = f.clave(primero, 1);
            return f.dado(primero) && f.dado(segundo) && !letra.isEmpty() && letra == f.clave(segundo, 1);
        },
        QStringLiteral("El 2º Titular es la misma persona que el 1r. Titular: una fila de una sola persona deja "
                       "vacío el 2º Titular."));
}

// Wraps an action as a rule whose test reports no failure, so it needs neither message nor field.
// Its place in the table decides which rules see the texts before the action and which see them
// after.
Regla Ordenar(std::function<void(Fila&)> accion) {
    Regla r;
    r.falla = [accion = std::move(accion)](Fila& f) {
        accion(f);
        return false;
    };
    return r;
}

void recalcularBanco(Fila& f, int entidad, int oficina, int dc, int cuenta, int iban) {
    QString e = f.texto(entidad), o = f.texto(oficina), c = f.texto(cuenta);
    const QString digitos = ValidarDCBanco(e, o, f.texto(dc), c, true);
    // The check digits must be written before the IBAN is composed, because the next line reads
    // them back from the field. With full-length parts the IBAN is built on 4 + 4 + 2 + 10 = 20
    // digits.
    f.poner(dc, digitos);
    f.poner(iban, ValidarIBAN(QStringLiteral("ES"), e.trimmed() + o.trimmed() + f.texto(dc).trimmed() + c.trimmed()));
}

// A miss, whether of the screen or of the column, is recorded in columnasSinCampo as
// "screen.column" before SinCampo is returned. Asking twice for the same missing column records it
// twice.
int campoDe(const QString& pantalla, const QString& columna) {
    if (const PantallaCatalogo* p = pantallaCatalogo(pantalla))
        for (const EntradaCatalogo& e : p->entradas)
            if (e.columna == columna) return e.indice;
    columnasSinCampo().append(pantalla + QLatin1Char('.') + columna);
    return SinCampo;
}

QStringList& columnasSinCampo() {
    static QStringList l;
    return l;
}

QString importeTexto(Moneda m) { return formatearImporte(m, 2, true); }

namespace {

// Holds the functions, not their results, so a screen's table is not built until tablaDe is first
// asked for it. A new screen's rules take effect once it has an entry here under the name its
// model reports.
const std::map<QString, ReglasPantalla (*)()>& fabricas() {
    static const std::map<QString, ReglasPantalla (*)()> f = {
        {QStringLiteral("EntradaDatos"), &reglasEntradaDatos}, {QStringLiteral("MiembrosUF"), &reglasMiembrosUF},
        {QStringLiteral("Trabajo"), &reglasTrabajo},           {QStringLiteral("Reducciones"), &reglasReducciones},
        {QStringLiteral("TransFis"), &reglasTransFis},         {QStringLiteral("Mobiliario"), &reglasMobiliario},
        {QStringLiteral("OtrosDatos"), &reglasOtrosDatos},     {QStringLiteral("Directa"), &reglasDirecta},
        {QStringLiteral("Modulos"), &reglasModulos},           {QStringLiteral("Agrarias"), &reglasAgrarias},
        {QStringLiteral("Inmobiliario"), &reglasInmobiliario}, {QStringLiteral("IncrePat"), &reglasIncrePat},
        {QStringLiteral("DedCuota"), &reglasDedCuota},         {QStringLiteral("Pendientes"), &reglasPendientes},
        {QStringLiteral("DedAuto"), &reglasDedAuto},
    };
    return f;
}

// The tables are built once; the rules hold no state of their own. After
// a screen's own rules, those of its amounts that refuse a value below 0.
const ReglasPantalla* tablaDe(const QString& pantalla) {
    // Inserting into a std::map does not move its existing elements, so the pointers returned
    // earlier stay valid as more screens are added. A container that relocates its elements would
    // break the callers.
    static std::map<QString, ReglasPantalla> hechas;
    auto it = hechas.find(pantalla);
    if (it != hechas.end()) return &it->second;
    auto f = fabricas().find(pantalla);
    if (f == fabricas().end()) return nullptr;
    ReglasPantalla t = f->second();
    for (Regla& r : ImportesNoNegativosDe(pantalla)) t.reglas.push_back(std::move(r));
    return &hechas.emplace(pantalla, std::move(t)).first->second;
}

const QString kTituloAviso = QStringLiteral("Aviso importante");

}  // namespace
}  // namespace reglas

QString ContextoReglas::filaEntreLasDeLaPantalla(const QString& tabla, const LectorFilaGuardada& mostrada) const {
    return FilaEnPantalla(tabla, mostrada);
}

QString MsgFechaIncorrecta(const QString& campo) {
    return QStringLiteral("El campo '") + campo + QStringLiteral("' es una fecha incorrecta.");
}
QString MsgRangoPorcentaje(const QString& campo) {
    return QStringLiteral("El campo ") + campo + QStringLiteral(" ha de tener un valor entre 0 y 99,99");
}
QString MsgRangoIndice(const QString& campo) {
    return QStringLiteral("El campo ") + campo + QStringLiteral(" ha de tener un valor entre 0 y 9,99.");
}
QString MsgRangoCoeficiente(const QString& campo) {
    return QStringLiteral("El campo ") + campo + QStringLiteral(" ha de tener un valor entre 0 y 0,999.");
}

// Only the file's text is upper-cased here, so the caller must pass the type already in capitals:
// "cl" would not be found where the file has "CL". An empty type is contained in whatever text is
// read and passes.
bool ValidarTipoVia(const QString& tipoVia) {
    const QString ruta = rutas::conBarra(rutas::carpetaPrograma()) + QStringLiteral("2025/TIPOVIA.TAB");
    if (!QFileInfo::exists(ruta)) return true;
    // Any fragment of the file matches, not only the code column.
    return textoDeFichero(LeerFichero(ruta)).toUpper().contains(tipoVia);
}

bool ValidacionesRegistro(ModeloPantalla& pantalla, int modo, ContextoReglas& contexto) {
    using namespace reglas;
    // A screen without a factory has no table, and its rows pass unchecked, generated amount rules
    // included.
    const ReglasPantalla* tabla = tablaDe(pantalla.nombre());
    if (!tabla) return true;

    Fila fila(pantalla, modo, contexto);
    QString lista;
    int foco = SinCampo;
    QString casillaFoco;
    int indiceCasillaFoco = 0;
    bool hayFallo = false;

    for (const Regla& r : tabla->reglas) {
        // A rule's test may set focoPropio to point at the field that really failed. It is cleared
        // before the next test, or that rule would inherit the previous one's field.
        fila.focoPropio = SinCampo;
        if (!r.falla(fila)) continue;
        // Composed after the test on the same Fila, so the message sees the texts as the test left
        // them.
        const QString texto = r.mensaje ? r.mensaje(fila) : QString();
        if (r.tipo == Tipo::Aviso) {
            avisar(texto, kTituloAviso, Icono::Informacion);
            continue;
        }
        const int campo = fila.focoPropio != SinCampo ? fila.focoPropio : r.foco;
        // The first failure that names a field or a check box takes the focus; one that names
        // neither leaves the place open. If the first failure has no field, the second names field
        // 5 and the third field 9, the focus goes to 5.
        if (foco == SinCampo && casillaFoco.isEmpty()) {
            if (campo != SinCampo) foco = campo;
            else if (!r.casilla.isEmpty()) { casillaFoco = r.casilla; indiceCasillaFoco = r.indiceCasilla; }
        }
        hayFallo = true;
        // A table can turn painting off; the focus and the message lines work the same either way.
        // A field chosen by the rule itself replaces the rule's paint list instead of adding to
        // it.
        if (tabla->pinta) {
            if (fila.focoPropio != SinCampo) pantalla.marcarError(fila.focoPropio, true);
            else
                for (int i : r.pinta) pantalla.marcarError(i, true);
            if (!r.casilla.isEmpty()) contexto.marcarErrorCasilla(r.casilla, r.indiceCasilla);
        }
        // A SinPrefijo text goes in exactly as it is, so it has to bring its own line break if
        // another line is to follow.
        if (r.tipo == Tipo::SinPrefijo) lista += texto;
        else lista += QStringLiteral("=> ") + texto + QLatin1Char('\n');
    }
    if (!hayFallo) return true;

    avisar(QStringLiteral("Verificar los siguientes datos:\n\n") + lista, QStringLiteral("Validaciones"),
           Icono::Informacion);
    if (foco != SinCampo) pantalla.pedirFoco(foco);
    else if (!casillaFoco.isEmpty()) contexto.enfocarCasilla(casillaFoco, indiceCasillaFoco);
    return false;
}

bool ValidacionesRegistro(ModeloPantalla& pantalla, int modo) {
    ContextoReglas sinContexto;
    return ValidacionesRegistro(pantalla, modo, sinContexto);
}

void FallosDialogo::agregar(const QString& mensaje, int campo) {
    lineas_ += QStringLiteral("- ") + mensaje + QLatin1Char('\n');
    // A message without a control leaves foco_ negative, so a later one can still set it: -1, then
    // 12, then 5 ends with 12.
    if (foco_ < 0) foco_ = campo;
}

bool FallosDialogo::mostrar() const {
    if (lineas_.isEmpty()) return true;
    avisar(QStringLiteral("Verificar los siguientes datos:\n\n") + lineas_, QStringLiteral("Validaciones"),
           Icono::Informacion);
    return false;
}

bool GanchosConReglas::validacionesRegistro(ModeloPantalla& pantalla) {
    ContextoReglas sinContexto;
    // The rules run first because they may tidy the field texts, and the trial row below is built
    // from those texts. Without a context, a default one stands in, with nothing ticked and no
    // image visible.
    if (!ValidacionesRegistro(pantalla, ModoGrabar, contexto_ ? *contexto_ : sinContexto)) return false;
    // The derived columns are tried on the shown row before the save opens
    // its transaction, so a row they cannot take is refused like a rule.
    std::map<QString, QVariant> fila;
    for (int i : pantalla.indices()) {
        const CampoPantalla* c = pantalla.campo(i);
        if (c->columna.isEmpty()) continue;
        // A field whose text gives no value leaves its column out of the map, so the derivation
        // meets an absent column and not an empty one.
        if (auto v = CampoToFichero(c->tag, c->texto)) fila[c->columna] = *v;
    }
    const ColumnasCalculadas cc = ColumnasDerivadas(pantalla.nombre(), lectorDeMapa(fila));
    if (cc.correcto()) return true;
    avisar(QStringLiteral("Verificar los siguientes datos:\n\n=> ") + cc.error + QLatin1Char('\n'),
           QStringLiteral("Validaciones"), Icono::Informacion);
    // Whatever the derivation's error, the field marked is the one bound to NumDiasAct; on a
    // screen without that column the box alone tells of it.
    for (int i : pantalla.indices())
        if (pantalla.campo(i)->columna == QLatin1String("NumDiasAct")) {
            pantalla.marcarError(i, true);
            pantalla.pedirFoco(i);
        }
    return false;
}

void GanchosConReglas::columnasExtra(ModeloPantalla& pantalla, const LectorFila& leer,
                                     const EscritorFila& escribir) {
    const ColumnasCalculadas cc = ColumnasDerivadas(pantalla.nombre(), leer);
    // Thrown before the first column is written, so a failed derivation leaves none of its columns
    // half done.
    if (!cc.correcto()) throw ColumnasNoGrabadas(cc.error);
    // A column the table lacks is passed over, as the save does.
    for (const auto& [columna, valor] : cc.columnas) escribir(columna, valor);
}

}  // namespace vex

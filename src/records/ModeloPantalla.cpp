/*
 * Holds the fields of one screen as texts, together with their limits, focus, unsaved mark and
 * drop-down list, and tells observers of changes. mostrarFila turns a stored row into texts and
 * escribirCampos turns them back; in between, edits come through entrarCampo, teclear,
 * cambiarTexto and salirCampo. A text changed by ponerTexto runs the screen's cmpChange hook first
 * and the observers after it, so one write can set off others. A value too large for its field
 * travels as a FueraDeRango exception, which AccionEnRango answers by restoring the texts and
 * telling the user.
 */
#include "records/ModeloPantalla.h"

#include "base/FormatoEs.h"
#include "base/Moneda.h"
#include "db/BaseDatos.h"  // the QVariant registration of Moneda
#include "base/Nif.h"
#include "base/Normalizar.h"
#include "base/Textos.h"
#include "datamodel/Catalogo.h"
#include "datamodel/Disposicion.h"
#include "datamodel/ValoresAdmitidos.h"
#include "platform/ServicioMensajes.h"

#include <algorithm>
#include <utility>

namespace vex {

namespace {

bool soloDigitos(const QString& s) {
    if (s.isEmpty()) return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The column a field reads and writes; "" for computed fields (digits only).
QString columnaDe(const CampoPantalla& c) {
    return soloDigitos(c.columna) ? QString() : c.columna;
}

// Null, blank and a number equal to 0 count as zero; a text that does not read as a number counts
// as a value.
bool valorNoCero(const QVariant& v) {
    if (v.isNull()) return false;
    if (v.metaType() == QMetaType::fromType<Moneda>()) return !v.value<Moneda>().esCero();
    const QString t = Recortar(v.toString());
    double d = 0;
    if (t.isEmpty()) return false;
    return !leerImporte(t, &d) || d != 0;
}

// The caption of the field that cannot hold the value of `e`, else that of
// the field with the focus (the user's action is in it), else "".
QString campoFueraDeRango(const FueraDeRango& e, std::initializer_list<ModeloPantalla*> modelos) {
    if (const auto* campo = dynamic_cast<const FueraDeRangoCampo*>(&e)) return campo->titulo();
    for (const ModeloPantalla* m : modelos)
        if (m->campoConFoco() >= 0) return m->campoEnMensaje(m->campoConFoco());
    return {};
}

void avisarSinNegativo(const QString& campo) {
    avisar(QStringLiteral("%1 no admite un importe negativo: escriba 0 o un importe positivo.").arg(campo),
           QStringLiteral("Información"), Icono::Exclamacion);
}

// What a field of `tag` takes, as a refusal says it ("un número de 0 en
// adelante, con cifras y una coma decimal").
QString queAdmite(const QString& tag, bool negativo) {
    const CodigoFormato f = CodigoFormato::leer(tag);
    QString admite;
    switch (f.letra.unicode()) {
    case u'D': case u'S':
        if (negativo)
            admite = f.decimales > 0
                         ? QStringLiteral("un número, con cifras, una coma decimal y el signo menos delante")
                         : QStringLiteral("un número entero, con cifras y el signo menos delante");
        else
            admite = f.decimales > 0 ? QStringLiteral("un número de 0 en adelante, con cifras y una coma decimal")
                                     : QStringLiteral("un número entero de 0 en adelante, con cifras");
        break;
    case u'N': case u'n': admite = QStringLiteral("cifras"); break;
    case u'L': admite = QStringLiteral("un valor de su lista"); break;
    default: admite = QStringLiteral("una línea de texto, sin tabuladores"); break;
    }
    return admite;
}

}  // namespace

ModeloPantalla::ModeloPantalla(QString nombre)
    : nombre_(std::move(nombre)), normalizar_([](const QString& t) { return NormalizarTexto(t); }) {
    // A screen the catalogue does not know keeps an empty table, and definirCampo then bars no
    // field from negative amounts.
    if (const PantallaCatalogo* p = pantallaCatalogo(nombre_)) tabla_ = p->tabla;
}

// A null or already registered observer is ignored, so nobody is told twice of one change. Whoever
// registers must call quitarObservador before it is destroyed.
void ModeloPantalla::agregarObservador(ObservadorPantalla* o) {
    if (o && std::find(observadores_.begin(), observadores_.end(), o) == observadores_.end())
        observadores_.push_back(o);
}

void ModeloPantalla::quitarObservador(ObservadorPantalla* o) {
    // The notice loops walk this same container, so an observer must not add or remove one from
    // inside a notice.
    observadores_.erase(std::remove(observadores_.begin(), observadores_.end(), o), observadores_.end());
}

void ModeloPantalla::definirCampo(const DefinicionCampo& d) {
    // Creates the field or redefines an existing one. A redefinition keeps the text, title and
    // enabled state, and a negative maxLength leaves the earlier limit in force.
    CampoPantalla& c = campos_[d.indice];
    c.indice = d.indice;
    c.ayuda = d.ayuda;
    c.columna = d.columna;
    c.tag = d.tag;
    if (d.maxLength >= 0) c.maxLength = d.maxLength;
    // Worked out anew at each definition, so a call to ponerSinNegativos has to come after it to
    // last.
    c.sinNegativos = !tabla_.isEmpty() && ImportesNoNegativos(tabla_).contains(d.columna);
    avisarEstado(d.indice);
}

void ModeloPantalla::definirCampo(int ayuda, int indice, const QString& columna, const QString& formato,
                                  const QString& lista) {
    definirCampo(DefinirCampo(ayuda, indice, columna, formato, lista));
}

const CampoPantalla* ModeloPantalla::campo(int indice) const {
    auto it = campos_.find(indice);
    return it == campos_.end() ? nullptr : &it->second;
}

CampoPantalla* ModeloPantalla::campoMut(int indice) {
    auto it = campos_.find(indice);
    return it == campos_.end() ? nullptr : &it->second;
}

std::vector<int> ModeloPantalla::indices() const {
    std::vector<int> r;
    r.reserve(campos_.size());
    for (const auto& [i, c] : campos_) r.push_back(i);
    return r;
}

QString ModeloPantalla::texto(int indice) const {
    const CampoPantalla* c = campo(indice);
    return c ? c->texto : QString();
}

void ModeloPantalla::ponerTexto(int indice, const QString& texto) {
    CampoPantalla* c = campoMut(indice);
    // Stopping at an equal text is what ends a chain of hooks that write to each other's fields.
    // Neither length nor range is checked here: cambiarTexto does that for typed input.
    if (!c || c->texto == texto) return;
    c->texto = texto;
    avisarTexto(indice);
}

QString ModeloPantalla::textoQueCabe(int indice, const QString& texto) const {
    const CampoPantalla* c = campo(indice);
    if (!c || c->maxLength <= 0 || texto.size() <= c->maxLength || CodigoFormato::leer(c->tag).letra != u'A')
        return texto;
    // Only fields of letter A are cut, since a shortened figure would be another value. Blanks
    // left at the cut go too: "SAN PEDRO DEL" in a field of 10 becomes "SAN PEDRO".
    QString cabe = texto.left(c->maxLength);
    while (!cabe.isEmpty() && cabe.back().isSpace()) cabe.chop(1);
    return cabe;
}

bool ModeloPantalla::cambiarTexto(int indice, const QString& texto) {
    bool tomado = false;
    bool noEsCifra = false;
    // The write itself is inside the guarded action, because a hook it sets off may find that a
    // total no longer fits. tomado is set last, so it stays false on every refusal, thrown or
    // returned.
    AccionEnRango({this}, [&] {
        const CampoPantalla* c = campo(indice);
        // A letter that reached a figure field past its typing filter (a key
        // with Alt, an input method): the field holds a figure or nothing
        // new, never a text it would store as 0.
        if (c && !TextoAdmitidoEnCampo(c->tag, texto)) {
            // Only noted here: the message waits until the observers have put the old text back in
            // the control.
            noEsCifra = true;
            return;
        }
        // A number its own field cannot hold (a calculator's answer, a key).
        double v = 0;
        if (c && EsCampoNumerico(c->tag) && leerImporte(texto, &v)) {
            try {
                // Called for its exception alone; the returned amount is not needed.
                importeQueCabe(indice, Moneda(v));
            } catch (const FueraDeRangoCampo&) {
                // Remembered, not acted on yet: AccionEnRango first restores the texts of the
                // screen and then calls trasRechazo, which gives the entry text back. The other
                // order would have the restored text overwrite it.
                entradaPorDevolver_ = indice;
                throw;
            } catch (const FueraDeRango&) {
                // Beyond the currency itself.
                entradaPorDevolver_ = indice;
                throw FueraDeRangoCampo(campoEnMensaje(indice));
            }
        }
        if (!admiteLongitud(indice, texto)) return;
        ponerTexto(indice, texto);
        tomado = true;
    });
    // The control shows what was refused, which never reached the field:
    // it is told the field's text again.
    if (!tomado)
        for (auto* o : observadores_) o->textoCambiado(indice);
    if (noEsCifra) {
        const QString nombre = campoEnMensaje(indice);
        avisar(QStringLiteral("No se ha escrito el texto: %1 admite solo %2.")
                   .arg(nombre.isEmpty() ? QStringLiteral("este campo") : nombre,
                        queAdmite(campo(indice)->tag, admiteNegativo(indice))),
               QStringLiteral("Información"), Icono::Exclamacion);
    }
    return tomado;
}

bool ModeloPantalla::admiteLongitud(int indice, const QString& texto) {
    const CampoPantalla* c = campo(indice);
    if (!c || c->maxLength <= 0) return true;
    // An amount is held to its value and decimals instead, each with its message.
    const QChar letra = CodigoFormato::leer(c->tag).letra;
    if (letra == u'D' || letra == u'S') return true;
    // A text over the limit still passes when it is no longer than the present one, so that an
    // overlong stored value can be shortened: with a limit of 5 and 8 characters stored, deleting
    // one to leave 7 is accepted.
    if (texto.size() <= c->maxLength || texto.size() <= c->texto.size()) return true;
    const int longitud = c->maxLength;
    // The field has its text back before the box, which takes the focus.
    devolverEntrada(indice);
    AvisarLongitud(campoEnMensaje(indice), longitud);
    return false;
}

void ModeloPantalla::trasRechazo() {
    // The index is cleared as it is read, so one refusal is answered once. On a screen where no
    // entry was refused it is -1 and nothing happens.
    const int indice = std::exchange(entradaPorDevolver_, -1);
    if (indice >= 0) devolverEntrada(indice);
}

void ModeloPantalla::devolverEntrada(int indice) {
    const CampoPantalla* c = campo(indice);
    // Only a focused percentage field of letter n goes back to the text it was entered with; the
    // others keep the last text accepted. Entered with 50 and typed over with 12, such a field
    // shows 50 again after a refused key, not 12.
    if (!c || foco_ != indice || CodigoFormato::leer(c->tag).letra != u'n' || !EsColumnaPorcentaje(c->columna))
        return;
    const QString entrada = textoAlEntrar_;
    ponerTexto(indice, entrada);
    // Told explicitly, because ponerTexto is silent when the field already holds this text, while
    // the control may still show the refused one.
    for (auto* o : observadores_) o->textoCambiado(indice);
}

// Runs a field's reaction and, if a result does not fit, puts the field back to its text on entry
// and runs the reaction once more, so that the dependent fields agree with that text. The answer
// is then false, even when the second run succeeds.
bool ModeloPantalla::reaccionar(int indice, const std::function<void()>& reaccion) {
    QString entrada = texto(indice);
    // The field the focus is in, or has just left (in its display form then).
    if (const CampoPantalla* c = campo(indice); c && indice == ultimo_)
        entrada = foco_ == indice ? textoAlEntrar_ : FormatearCampo(c->tag, textoAlEntrar_, ModoFormato::Mostrar);
    if (AccionEnRango({this}, reaccion)) return true;
    const std::map<int, QString> antes = textos();
    // This second run is outside AccionEnRango so that the user is not told again. If it fails
    // too, the texts return to those left by the first restore.
    try {
        ponerTexto(indice, entrada);
        reaccion();
    } catch (const FueraDeRango&) {
        restaurarTextos(antes);
    }
    return false;
}

// Compares both texts in display form, so a mere difference between edit and display form is no
// change. It also works just after the field was left, since ultimo_ outlives foco_.
bool ModeloPantalla::cambiadoEnFoco(int indice) const {
    const CampoPantalla* c = campo(indice);
    if (!c || indice != ultimo_) return false;
    return FormatearCampo(c->tag, textoAlEntrar_, ModoFormato::Mostrar) !=
           FormatearCampo(c->tag, c->texto, ModoFormato::Mostrar);
}

std::map<int, QString> ModeloPantalla::textos() const {
    std::map<int, QString> r;
    for (const auto& [indice, c] : campos_) r.emplace_hint(r.end(), indice, c.texto);
    return r;
}

// Writes the texts directly and tells only the observers. The saved texts already contain the
// results of the hooks; running cmpChange here would recalculate over them while half are
// restored, and could throw again.
void ModeloPantalla::restaurarTextos(const std::map<int, QString>& textos) {
    for (const auto& [indice, t] : textos) {
        CampoPantalla* c = campoMut(indice);
        if (!c || c->texto == t) continue;
        c->texto = t;
        for (auto* o : observadores_) o->textoCambiado(indice);
    }
}

// Hands the amount back unchanged, so it can wrap a value on its way into a field. The caller must
// be inside AccionEnRango or catch the exception itself.
Moneda ModeloPantalla::importeQueCabe(int indice, Moneda valor) const {
    const CampoPantalla* c = campo(indice);
    if (c && !CabeEnCampo(c->tag, c->columna, valor)) throw FueraDeRangoCampo(campoEnMensaje(indice));
    return valor;
}

QString ModeloPantalla::tituloCampo(int indice) const {
    const CampoPantalla* c = campo(indice);
    // The title given by ponerTituloCampo wins, then the one registered for the screen, and last
    // the column name, so a message can nearly always name the field.
    if (c && !c->titulo.trimmed().isEmpty()) return c->titulo.trimmed();
    const QString titulo = TituloCampo(nombre_, indice);
    if (!titulo.isEmpty() || !c) return titulo;
    return c->columna;
}

QString ModeloPantalla::campoEnMensaje(int indice) const {
    const QString titulo = tituloCampo(indice);
    if (titulo.isEmpty()) return {};
    const QString campo = QStringLiteral("«%1»").arg(titulo);
    const auto mismoTitulo = [&](const auto& par) { return par.first != indice && tituloCampo(par.first) == titulo; };
    // The group is added only when another field of the screen has the same title, as in «Importe»
    // del grupo «Gastos»; a title used once stands alone.
    if (std::none_of(campos_.begin(), campos_.end(), mismoTitulo)) return campo;
    const QString grupo = GrupoCampo(nombre_, indice);
    return grupo.isEmpty() ? campo : QStringLiteral("%1 del grupo «%2»").arg(campo, grupo);
}

void ModeloPantalla::ponerTituloCampo(int indice, const QString& titulo) {
    if (CampoPantalla* c = campoMut(indice)) c->titulo = titulo;
}

bool ModeloPantalla::admiteNegativo(int indice) const {
    const CampoPantalla* c = campo(indice);
    if (!c) return false;
    const QChar letra = CodigoFormato::leer(c->tag).letra;
    return (letra == u'D' || letra == u'S') && !c->sinNegativos;
}

void ModeloPantalla::ponerSinNegativos(int indice, bool si) {
    if (CampoPantalla* c = campoMut(indice)) c->sinNegativos = si;
}

void ModeloPantalla::habilitar(int indice, bool si) {
    CampoPantalla* c = campoMut(indice);
    if (!c || c->habilitado == si) return;
    c->habilitado = si;
    avisarEstado(indice);
}

void ModeloPantalla::hacerVisible(int indice, bool si) {
    CampoPantalla* c = campoMut(indice);
    if (!c || c->visible == si) return;
    c->visible = si;
    avisarEstado(indice);
}

void ModeloPantalla::marcarError(int indice, bool si) {
    CampoPantalla* c = campoMut(indice);
    if (!c || c->error == si) return;
    c->error = si;
    avisarEstado(indice);
}

bool ModeloPantalla::cambiada() const {
    const CampoPantalla* c = campo(foco_);
    // The mark is set on leaving a field, so an edit still under way is found by comparing the
    // focused text with its baseline. Without focus the lookup gives null and the mark alone
    // decides.
    return marca_ || (c && c->texto != lineaBase_);
}

void ModeloPantalla::marcarSinGrabar() {
    if (marca_) return;
    marca_ = true;
    avisarMarca();
}

void ModeloPantalla::limpiarMarca() {
    // The row as saved is the new starting point of the focused field, so
    // leaving it unchanged after the save does not mark the row again.
    if (foco_ >= 0) lineaBase_ = texto(foco_);
    if (!marca_) return;
    marca_ = false;
    avisarMarca();
}

void ModeloPantalla::ponerTitulo(const QString& t) {
    if (titulo_ == t) return;
    titulo_ = t;
    for (auto* o : observadores_) o->tituloCambiado();
}

void ModeloPantalla::seleccionarEnLista(int fila) {
    if (listaCampo_ < 0 || fila < 0 || fila >= listaElementos_.size() || fila == listaSeleccion_) return;
    listaSeleccion_ = fila;
    avisarLista();
}

bool ModeloPantalla::tieneLista(int indice) const {
    const CampoPantalla* c = campo(indice);
    if (!c) return false;
    const QString parte = CodigoFormato::leer(c->tag).parteLista;
    return !parte.startsWith(u'@') && LeerCabeceraLista(parte).valida;
}

bool ModeloPantalla::abrirLista(int indice) {
    if (indice != foco_ || !tieneLista(indice)) return false;
    const CampoPantalla* c = campo(indice);
    listaElementos_ = EtiquetasLista(CodigoFormato::leer(c->tag).parteLista);
    listaCampo_ = indice;
    // An empty text selects the first row, and so does a text that is not found, through the max;
    // an empty list has no selection, -1.
    const int i = c->texto.isEmpty() ? 0 : ListaBuscar(listaElementos_, c->texto);
    listaSeleccion_ = listaElementos_.isEmpty() ? -1 : std::max(i, 0);
    avisarLista();
    return true;
}

void ModeloPantalla::listaSeleccionar() {
    // Picking marks the row even when the same label is picked again.
    marcarSinGrabar();
    if (listaCampo_ < 0 || listaSeleccion_ < 0 || listaSeleccion_ >= listaElementos_.size()) return;
    // Row and field are copied out before the list is closed, because ocultarLista resets
    // listaCampo_.
    const int indice = listaCampo_;
    const QString etiqueta = listaElementos_.at(listaSeleccion_);
    // The pick closes the list: whatever the field's change does next, no
    // list is left dropped down over the fields below.
    ocultarLista();
    ponerTexto(indice, etiqueta);
    pedirFoco(indice);
}

void ModeloPantalla::ocultarLista() {
    if (listaCampo_ < 0) return;
    listaCampo_ = -1;
    avisarLista();
}

// Fields without a column, columns the row lacks and values that do not convert keep their present
// text. Each write runs cmpChange while later fields may still hold the previous row, which is why
// despuesDeMostrar repeats the main reactions once all are filled.
void ModeloPantalla::mostrarFila(const LectorFila& leer) {
    mostrando_ = true;
    // Stored blanks and a refused NIF belong to the row shown before; kept, they would be written
    // or checked against this one.
    blancos_.clear();
    nifRechazado_ = -1;
    for (auto& [indice, c] : campos_) {
        const QString col = columnaDe(c);
        if (col.isEmpty()) continue;
        const std::optional<QVariant> valor = leer(col);
        if (!valor) continue;  // no such column: the field is left
        const std::optional<QString> t = FicheroToCampo(c.tag, *valor);
        if (!t) continue;
        // A text field shows nothing for its stored blanks, and writes them back.
        const bool texto = c.tag.startsWith(u'A') || c.tag.startsWith(u'M');
        if (texto && t->isEmpty() && !valor->isNull() && !valor->toString().isEmpty())
            blancos_[indice] = valor->toString();
        ponerTexto(indice, *t);
    }
    mostrando_ = false;
    const auto aeat = leer(QStringLiteral("AEAT"));
    marcaAeat_ = aeat && valorNoCero(*aeat);
    despuesDeMostrar(leer);
    // A field that kept the focus while another row was shown is entered
    // anew: in edit form again, and its text, as the screen's reactions to
    // the row leave it (a total worked out from its detail), is where it
    // starts (showing a row never marks it, nor leaves it changed) and is
    // taken whole, so that what is typed next replaces the row's value.
    if (const CampoPantalla* c = campo(foco_)) {
        mostrando_ = true;
        ponerTexto(foco_, FormatearCampo(c->tag, c->texto, ModoFormato::Editar));
        mostrando_ = false;
        if (!marca_) lineaBase_ = c->texto;
        textoAlEntrar_ = c->texto;
        puntoComoComa_ = false;
        for (auto* o : observadores_) o->campoRenovado(foco_);
    }
}

void ModeloPantalla::despuesDeMostrar(const LectorFila& leer) {
    // The calls below are made whatever the row holds: ponerTexto runs cmpChange only for a text
    // that differs, so a field with the same value in both rows would set off nothing. Totals come
    // after the reactions and work on the fields as those leave them.
    GanchosPantalla& g = *ganchos_;
    g.despuesDeMostrar(*this, leer);
    const QString& n = nombre_;
    if (n == QLatin1String("MiembrosUF")) {
        g.quienAplicaMaternidad(*this);
    } else if (n == QLatin1String("Pendientes")) {
        g.marcaDe(*this, MarcaPantalla::HayMasImportes);
        g.marcaDe(*this, MarcaPantalla::HayRectificativa);
    } else if (n == QLatin1String("Directa")) {
        g.total(*this, TotalPantalla::OtrosIngresos);
        g.total(*this, TotalPantalla::OtrosGastosPersonal);
        g.total(*this, TotalPantalla::OtrosGastos);
    } else if (n == QLatin1String("Mobiliario")) {
        g.cmpChange(*this, 2);
    } else if (n == QLatin1String("Modulos")) {
        g.cmpChange(*this, 47);
    } else if (n == QLatin1String("Agrarias")) {
        g.cmpChange(*this, 4);
    } else if (n == QLatin1String("IncrePat")) {
        g.cmpChange(*this, 4);
        g.cmpChange(*this, 1);
        g.total(*this, TotalPantalla::PendienteCobro);
    } else if (n == QLatin1String("Inmobiliario")) {
        g.cmpChange(*this, 34);
        g.cmpChange(*this, 3);
        g.total(*this, TotalPantalla::Amortizacion);
    }
}

void ModeloPantalla::escribirCampos(const EscritorFila& escribir) const {
    for (const auto& [indice, c] : campos_) {
        const QString col = columnaDe(c);
        if (col.isEmpty()) continue;
        const auto blanco = blancos_.find(indice);
        // The stored blanks go back only while the field is still empty; a typed text takes their
        // place. A text that does not convert is not passed on at all.
        if (blanco != blancos_.end() && c.texto.isEmpty()) escribir(col, blanco->second);
        else if (auto v = CampoToFichero(c.tag, c.texto)) escribir(col, *v);
    }
}

bool ModeloPantalla::entrarCampo(int indice) {
    if (SaltarCampoCalculado(nombre_, indice)) return false;
    CampoPantalla* c = campoMut(indice);
    if (!c) return false;
    // Set before the text is put in edit form, so the hooks that change sets off already find this
    // field focused.
    foco_ = indice;
    ponerTexto(indice, FormatearCampo(c->tag, c->texto, ModoFormato::Editar));

    // Entering a field closes any drop-down and opens none, its own
    // included: a list lying over the fields below would take the click
    // aimed at one of them.
    ocultarLista();

    textoAyuda_ = ayuda_ ? TextoAyuda(ayuda_(nombre_, indice)) : QString();
    ultimo_ = indice;
    // Taken after the change to edit form, so that reformatting does not count as an edit. Once
    // the row is marked, the baseline no longer matters and is left alone; textoAlEntrar_ is
    // renewed each time, since refusals return to it.
    if (!marca_) lineaBase_ = c->texto;
    textoAlEntrar_ = c->texto;
    puntoComoComa_ = false;
    return true;
}

void ModeloPantalla::salirCampo(int indice) {
    CampoPantalla* c = campoMut(indice);
    if (!c) return;
    // Compared while the text is still in edit form, like the baseline; after the formatting
    // below, an untouched amount could look changed.
    if (!marca_ && c->texto != lineaBase_) marcarSinGrabar();
    QString t = FormatearCampo(c->tag, c->texto, ModoFormato::Mostrar);
    // After the change test: a text changed only by normalising does not mark the row.
    if (c->tag.startsWith(u'A') && normalizar_) t = normalizar_(t);
    ponerTexto(indice, t);
    marcarError(indice, false);
    // Released last, and only if still this field's: a reaction to the write above may have moved
    // the focus, and that newer value must stand.
    if (foco_ == indice) foco_ = -1;
}

// Finishes the entry as if the user had left the field, exit hook included, and enters it again,
// so the focus ends where it was. It serves actions that need the typed value in its final form
// without a real change of focus.
void ModeloPantalla::completarCampoConFoco() {
    const int indice = foco_;
    const CampoPantalla* c = campo(indice);
    if (!c) return;
    const QString alEntrar = textoAlEntrar_;
    const bool tecleado = c->texto != alEntrar;
    salirCampo(indice);
    ganchos_->salirCampo(*this, indice);
    entrarCampo(indice);
    // entrarCampo has just taken the new text as the starting one. The old one is put back after
    // typing, so that cambiadoEnFoco and nifAdmitido still see the edit.
    if (tecleado) textoAlEntrar_ = alEntrar;
}

bool ModeloPantalla::nifAdmitido(int indice) {
    const CampoPantalla* c = campo(indice);
    if (!c || !EsCampoNif(c->tag, c->columna)) return true;
    // A NIF is checked when it was typed in the present visit or was refused before; a stored one
    // that nobody touched does not hold the user up. nifRechazado_ keeps the refusal alive after
    // the focus has moved on.
    const bool tecleado = (foco_ == indice && c->texto != textoAlEntrar_) || nifRechazado_ == indice;
    if (!tecleado) return true;
    if (!ComprobarNifCampo(tituloCampo(indice), c->texto)) {
        nifRechazado_ = indice;
        return false;
    }
    nifRechazado_ = -1;
    const QString nif = Recortar(c->texto).toUpper();
    if (!nif.isEmpty() && c->texto != nif) ponerTexto(indice, nif);
    return true;
}

bool ModeloPantalla::nifsAdmitidos() {
    if (foco_ >= 0 && !nifAdmitido(foco_)) return false;
    return nifRechazado_ < 0 || nifRechazado_ == foco_ || nifAdmitido(nifRechazado_);
}

int ModeloPantalla::teclear(int indice, Tecleo& estado, int tecla) {
    const CampoPantalla* c = campo(indice);
    if (!c) return 0;
    // CampoKeyPress works on a copy, so a minus sign refused below leaves the caller's state
    // untouched. The result is the character to pass on, 0 for none.
    Tecleo tras = estado;
    const int pasa = CampoKeyPress(c->tag, tras, tecla);
    if (tecla == '-' && c->sinNegativos && tras.texto.contains(u'-')) {
        avisarSinNegativo(campoEnMensaje(indice));
        return 0;
    }
    // A key over the whole text starts a new value.
    if (estado.reemplaza) puntoComoComa_ = false;
    const bool conComa = !estado.reemplaza && estado.texto.contains(u',');
    estado = std::move(tras);
    // Notes that a point wrote the comma, which is only so if there was none before. Typing 1.234
    // in a field of two decimals gives "1,23" and then a 4 too many; admiteDecimales then explains
    // the point instead of counting decimals.
    if (tecla == '.' && c->tag.startsWith(u'D') && !conComa && (pasa == ',' || estado.texto.contains(u',')))
        puntoComoComa_ = true;
    return pasa;
}

bool ModeloPantalla::admiteDecimales(int indice, const QString& texto, qsizetype tecleada) {
    const CampoPantalla* c = campo(indice);
    if (!c || DecimalesDeMas(c->tag, texto, tecleada) == 0) return true;
    if (puntoComoComa_ && indice == foco_) {
        // "1.234,56": the point wrote the comma, and the next digits are no
        // decimals. The amount begun is no amount: the field is as it was.
        // The field has its text back before the box, which takes the focus
        // from the window and so leaves the field as it then stands.
        puntoComoComa_ = false;
        cambiarTexto(indice, textoAlEntrar_);
        avisar(QStringLiteral("El punto escribe la coma decimal: los miles se teclean sin puntos (1234,56)."),
               QStringLiteral("Información"), Icono::Exclamacion);
        return false;
    }
    const int decimales = CodigoFormato::leer(c->tag).decimales;
    const QString campo = campoEnMensaje(indice);
    const QString nombre = campo.isEmpty() ? QStringLiteral("Este campo") : campo;
    avisar(decimales == 0 ? QStringLiteral("%1 no admite decimales.").arg(nombre)
                          : QStringLiteral("%1 admite %2 decimales.").arg(nombre).arg(decimales),
           QStringLiteral("Información"), Icono::Exclamacion);
    return false;
}

void ModeloPantalla::pedirFoco(int indice) {
    const CampoPantalla* c = campo(indice);
    if (!c || !c->habilitado) return;
    // Only a request: foco_ itself changes when the field is entered through entrarCampo.
    for (auto* o : observadores_) o->focoPedido(indice);
}

void ModeloPantalla::limpiarCampos() {
    // Goes through ponerTexto, so each emptied field runs its reactions. Fields that hold nothing
    // but blanks are left as they are.
    for (auto& [indice, c] : campos_)
        if (!Recortar(c.texto).isEmpty()) ponerTexto(indice, QString());
    ocultarLista();
}

void ModeloPantalla::habilitarCampos(bool si) {
    if (!si) ocultarLista();
    // The taxpayer screen keeps its code field usable.
    const int desde = (!si && nombre_ == QLatin1String("EntradaDatos")) ? 1 : 0;
    for (auto& [indice, c] : campos_)
        if (indice >= desde) habilitar(indice, si);
}

void ModeloPantalla::numeroRegistros(int n) {
    QString t = titulo_;
    // Everything from the first parenthesis on is replaced: "Inmobiliario (3)" becomes
    // "Inmobiliario (4)". A title must therefore have no parenthesis of its own.
    const qsizetype p = t.indexOf(u'(');
    if (p >= 0) t = t.left(p) + u'(' + QString::number(n) + u')';
    else t += QStringLiteral(" (") + QString::number(n) + u')';
    ponerTitulo(t);
}

void ModeloPantalla::habilitarOperacion(int op, bool si) {
    if (op < 0 || op >= 9 || operaciones_[op] == si) return;
    operaciones_[op] = si;
    for (auto* o : observadores_) o->operacionesCambiadas();
}

void ModeloPantalla::habilitarCarpeta(int tab, bool si) {
    if (tab < 0 || tab >= 15 || carpetas_[tab] == si) return;
    carpetas_[tab] = si;
    for (auto* o : observadores_) o->operacionesCambiadas();
}

void ModeloPantalla::habilitarOperaciones(bool si) {
    for (bool& c : carpetas_) c = si;
    for (bool& m : movimientos_) m = si;
    // Operation 0 is left as it stands and operation 3 is on in both cases. The flags are set
    // directly, so the observers get one notice instead of one per flag.
    for (int op : {1, 2, 4, 5, 6, 7, 8}) operaciones_[op] = si;
    operaciones_[3] = true;
    for (auto* o : observadores_) o->operacionesCambiadas();
}

void ModeloPantalla::avisarTexto(int indice) {
    // The hook goes first, so that observers find the dependent fields already worked out. If it
    // throws, they are not told of this text; restaurarTextos tells them of the restored one.
    ganchos_->cmpChange(*this, indice);
    for (auto* o : observadores_) o->textoCambiado(indice);
}

void ModeloPantalla::avisarEstado(int indice) {
    for (auto* o : observadores_) o->estadoCambiado(indice);
}

void ModeloPantalla::avisarMarca() {
    for (auto* o : observadores_) o->marcaCambiada();
}

void ModeloPantalla::avisarLista() {
    for (auto* o : observadores_) o->listaCambiada();
}

// Only FueraDeRango is caught, and only texts are restored: marks, focus and enabled state stay as
// the action left them. In a nested call the inner one deals with the refusal and returns false,
// so the outer action must look at that result, as its own call will return true.
bool AccionEnRango(std::initializer_list<ModeloPantalla*> modelos, const std::function<void()>& accion) {
    std::vector<std::map<int, QString>> antes;
    antes.reserve(modelos.size());
    for (const ModeloPantalla* m : modelos) antes.push_back(m->textos());
    try {
        accion();
        return true;
    } catch (const FueraDeRango& e) {
        // A value too large for its field: every screen gets back the texts it had.
        size_t k = 0;
        // The screens are walked in the order of the snapshots, which k relies on. All of them are
        // restored before the message, so nothing half done stands behind the box.
        for (ModeloPantalla* m : modelos) {
            m->restaurarTextos(antes[k++]);
            m->trasRechazo();
        }
        AvisarValorDemasiadoGrande(campoFueraDeRango(e, modelos));
        return false;
    }
}

void AvisarValorDemasiadoGrande(const QString& campo) {
    avisar(campo.isEmpty() ? QStringLiteral("El valor numérico para este campo es demasiado grande.")
                           : QStringLiteral("El valor numérico para %1 es demasiado grande.").arg(campo),
           QStringLiteral("Información"), Icono::Exclamacion);
}

void AvisarPegadoNoAdmitido(const QString& campo, const QString& tag, bool negativo) {
    avisar(QStringLiteral("No se ha pegado el texto: %1 admite solo %2.")
               .arg(campo.isEmpty() ? QStringLiteral("este campo") : campo, queAdmite(tag, negativo)),
           QStringLiteral("Información"), Icono::Exclamacion);
}

void AvisarTeclaNoAdmitida(const QString& tecla, const QString& campo, const QString& tag, bool negativo) {
    avisar(QStringLiteral("%1 no escribe en %2: el campo admite solo %3.")
               .arg(tecla, campo.isEmpty() ? QStringLiteral("este campo") : campo, queAdmite(tag, negativo)),
           QStringLiteral("Información"), Icono::Exclamacion);
}

void AvisarLongitud(const QString& campo, int longitud) {
    avisar(QStringLiteral("%1 admite como máximo %2 caracteres.").arg(campo).arg(longitud), QStringLiteral("Información"),
           Icono::Exclamacion);
}

// The numbers are field indices of each screen, and entrarCampo refuses the focus to them. A field
// that is renumbered or becomes computed has to be changed here as well.
bool SaltarCampoCalculado(const QString& pantalla, int i) {
    if (pantalla == QLatin1String("Modulos")) return (i >= 7 && i <= 13) || (i >= 21 && i <= 34);
    if (pantalla == QLatin1String("Inmobiliario")) return i >= 42 && i <= 49;
    if (pantalla == QLatin1String("Pendientes")) return i == 13;
    if (pantalla == QLatin1String("MasDatosPendientesIndAConj")) return i == 3 || i == 8;
    if (pantalla == QLatin1String("MasDatosPendientesConjAInd")) return i == 3;
    return false;
}

QString TextoAyuda(const QString& valorIni) {
    // An empty text stays empty, without the indent, so that callers can still tell that there is
    // no help. Otherwise "A|B" gives two lines, and only the first has the seven blanks.
    if (valorIni.isEmpty()) return {};
    QString t = valorIni;
    t.replace(u'|', u'\n');
    return QString(7, u' ') + t;
}

}  // namespace vex

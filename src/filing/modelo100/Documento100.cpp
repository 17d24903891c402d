// The state of a modelo 100 document and the small readers its fields share.
#include "base/FormatoEs.h"
#include "calc/common/CodigoPersona.h"
#include "datamodel/Disposicion.h"
#include "db/ReportarError.h"
#include "filing/FormatearCampo.h"
#include "filing/TextoXML.h"
#include "filing/ValoresPresentacion.h"
#include "filing/modelo100/Modelo100Int.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace vex::presentacion::m100 {

namespace {

// Keeps the document as texts addressed by page, block and position, and fills them by putting
// escaped values where "#name#" placeholders stand. A position first receives template text
// through poner or slot; ponerValor then writes each value or takes its empty element away, using
// facts remembered beside the text to avoid rescanning it. The readers further down turn record
// columns and box vectors into text or amounts, and PasoReintentable turns the exceptions they
// throw into a reason and a possible retry. The joint return's property reduction needs
// sumarInmueblesConjunta to run before inmuebleDeLaConjunta hands out the shares.
constexpr int kSinRegistroDocumento = 3021;
// Carried by the error leerCampoNoNulo throws; it has to differ from kSinRegistroDocumento, or
// that method's own catch would swallow it.
constexpr int kUsoNoValidoDeNulo = 94;

// The page of the property lines, and the boxes of a line and of the return
// that the joint document's 30 % reduction of irregular income reads.
constexpr int kPaginaInmuebles = 13;
constexpr int kCasillaRendimientoInmueble = 2414;
constexpr int kCasillaReduccionVivienda = 2415;
constexpr int kCasillaReduccionIrregular = 2416;
constexpr int kCasillaNetoInmueble = 2419;
constexpr int kCasillaMinimoFamiliar = 2448;
constexpr int kCasillaReduccionesIrregulares = 128;

// The irregular income a line's 30 % reduction falls on.
Moneda baseIrregular(const std::vector<Moneda>& linea) {
    return casilla(linea, kCasillaRendimientoInmueble) - casilla(linea, kCasillaReduccionVivienda);
}

// Flattens page and block into one index, each page taking UltimoBloque + 1 consecutive places
// because blocks count from 0. With UltimoBloque at 4, page 2 block 1 would be 2 * 5 + 1 = 11. The
// readers and writers of paginas_ here rely on this check instead of testing the range themselves.
int indiceSeccion(int pagina, int bloque) {
    if (pagina < 0 || pagina > UltimaPaginaSecciones || bloque < 0 || bloque > UltimoBloque)
        throw ErrorDocumento(QStringLiteral("La página %1 del bloque %2 no existe en el documento.").arg(pagina).arg(bloque));
    return pagina * (UltimoBloque + 1) + bloque;
}

// A value text as a number (decimal comma, thousands points); 0 when it is none.
Moneda numeroTexto(const QString& texto) {
    Moneda m;
    return leerMoneda(texto, &m) ? m : Moneda();
}

}  // namespace

// what() holds UTF-8, so whoever shows the message has to decode it with fromUtf8, as
// PasoReintentable does.
ErrorDocumento::ErrorDocumento(const QString& mensaje, int numero)
    : std::runtime_error(mensaje.toUtf8().toStdString()), numero_(numero) {}

// The result is not null: a page or block out of range throws in indiceSeccion, which is why
// callers dereference it without a test.
const SeccionesXML::Pagina* SeccionesXML::buscar(int pagina, int bloque) const {
    return &paginas_[static_cast<std::size_t>(indiceSeccion(pagina, bloque))];
}

SeccionesXML::Pagina& SeccionesXML::pagina(int pagina, int bloque) {
    return paginas_[static_cast<std::size_t>(indiceSeccion(pagina, bloque))];
}

bool SeccionesXML::usada(int p, int b) const { return buscar(p, b)->usada; }

// Writing text does not set this flag. The final assembly passes over pages where it is unset, so
// their text would not reach the file.
void SeccionesXML::marcar(int p, int b) { pagina(p, b).usada = true; }

// A position not yet written reads as empty text, while a page or block out of range still throws.
QString SeccionesXML::texto(int p, int b, int s) const {
    const Pagina* pg = buscar(p, b);
    return s >= 0 && s < static_cast<int>(pg->textos.size()) ? pg->textos[static_cast<std::size_t>(s)].texto : QString();
}

bool SeccionesXML::vacio(int p, int b, int s) const {
    const Pagina* pg = buscar(p, b);
    return s < 0 || s >= static_cast<int>(pg->textos.size()) || pg->textos[static_cast<std::size_t>(s)].texto.isEmpty();
}

// Grows the page up to the position asked for: writing position 4 on a page with two texts resizes
// it to five, leaving 2 and 3 empty. The limit is checked before growing. Do not hold the
// reference across a write to a higher position of the same page, since the resize may move the
// texts.
SeccionesXML::Texto& SeccionesXML::escribir(int p, int b, int s) {
    if (s < 0 || s > UltimoSlot)
        throw ErrorDocumento(QStringLiteral("La página %1 tiene más elementos de los que caben en el documento "
                                            "(posición %2).")
                                 .arg(p)
                                 .arg(s));
    Pagina& pg = pagina(p, b);
    if (pg.textos.size() <= static_cast<std::size_t>(s)) pg.textos.resize(static_cast<std::size_t>(s) + 1);
    return pg.textos[static_cast<std::size_t>(s)];
}

// The remembered facts are dropped when the reference is handed out, not when it is written
// through. A reference kept past a later ponerValor would change the text while those facts still
// count as true.
QString& SeccionesXML::slot(int p, int b, int s) {
    Texto& t = escribir(p, b, s);
    // Whoever takes the text may change it in any way.
    t.conocido = false;
    return t.texto;
}

// The first text stays: a position that already has one is left alone and the answer is false.
// Putting an empty text answers true and leaves the position open for the next caller.
bool SeccionesXML::poner(int p, int b, int s, const QString& texto) {
    Texto& t = escribir(p, b, s);
    if (!t.texto.isEmpty()) return false;
    t.texto = texto;
    t.conocido = false;
    return true;
}

namespace {

// ASCII only, the same set the expressions in QuitarMarcadores accept between two "#"; the two
// have to change together.
bool letraNombre(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' ||
           u == u'.' || u == u'-';
}

// The empty test is needed because all_of is true for an empty range.
bool esNombre(QStringView t) { return !t.isEmpty() && std::all_of(t.begin(), t.end(), letraNombre); }

// "#name#".
bool esMarca(QStringView t) { return t.size() > 2 && t.front() == u'#' && t.back() == u'#' && esNombre(t.mid(1, t.size() - 2)); }

// No placeholder "#name#" of the text is there twice. Each lies between
// two "#" with no other between them.
bool marcasUnicas(const QString& t) {
    QSet<QStringView> vistas;
    // The closing "#" of one stretch is tried as the opening of the next, so no pair of
    // neighbouring "#" is missed. In "#A#x#A#" the stretches are "#A#", "#x#" and "#A#", and the
    // third gives false. The set holds views into the text, which must not change meanwhile.
    for (qsizetype i = t.indexOf(u'#'), j = 0; i >= 0; i = j) {
        j = t.indexOf(u'#', i + 1);
        if (j < 0) break;
        const QStringView marca = QStringView(t).mid(i, j - i + 1);
        if (!esMarca(marca)) continue;
        if (vistas.contains(marca)) return false;
        vistas.insert(marca);
    }
    return true;
}

// Nothing but tabs and blanks between the CR LF before `desde` (or the
// start) and `desde`, and a CR LF (or the end) at `hasta`.
bool soloEnSuLinea(const QString& t, qsizetype desde, qsizetype hasta) {
    if (hasta < t.size() && !QStringView(t).mid(hasta).startsWith(QLatin1String("\r\n"))) return false;
    qsizetype i = desde;
    while (i > 0 && (t.at(i - 1) == u'\t' || t.at(i - 1) == u' ')) --i;
    // A lone LF does not count as a line start, just as a lone LF after the element does not count
    // as its end.
    return i == 0 || (i >= 2 && t.at(i - 1) == u'\n' && t.at(i - 2) == u'\r');
}

// With no "#" left the answer is the text's length, so a later search from there finds nothing.
qsizetype primeraMarca(const QString& t, qsizetype desde) {
    const qsizetype i = t.indexOf(u'#', desde);
    return i < 0 ? t.size() : i;
}

// Puts `v` where the placeholder is, or removes the element around its
// first occurrence when `v` is empty (a placeholder inside an attribute
// then only leaves the attribute empty); true when it removed.
bool reemplazarEnTexto(QString& texto, const QString& marcador, const QString& v) {
    if (!v.isEmpty()) {
        texto.replace(marcador, EscaparXML(v));
        return false;
    }
    const qsizetype pos = texto.indexOf(marcador);
    // Also covers a placeholder that is absent. One left in place here is taken out by
    // QuitarMarcadores.
    if (pos < 2) return false;
    const qsizetype menor = texto.lastIndexOf(u'<', pos - 1);
    const qsizetype desde = menor < 0 ? 0 : menor + 1;
    // The text between the "<" and the character just before the placeholder. In "<E>#P#</E>" that
    // is "E", and the element to remove becomes "<E></E>". In an attribute such as "<E a="#P#">"
    // it is "E a=", which forms no element the text contains, so the tag stays.
    const QStringView elemento = QStringView(texto).mid(desde, qMax<qsizetype>(0, pos - 1 - desde));
    QString vacio;
    vacio.reserve(2 * elemento.size() + 5);
    vacio += u'<';
    vacio += elemento;
    vacio += QLatin1String("></");
    vacio += elemento;
    vacio += u'>';
    // The view of the element name points into this text, so the string to remove has to be built
    // before this first change.
    texto.remove(pos, marcador.size());
    // Takes out every equal empty element, including ones that were empty beforehand. The quick
    // path of ponerValor therefore requires a text without any "></".
    texto.remove(vacio);
    return true;
}

}  // namespace

// An empty value removes the element, a non-empty one is escaped and put in. The quick path edits
// one element in place and keeps the remembered facts; anything it does not recognise goes through
// reemplazarEnTexto, which may touch several places and so forgets them.
void SeccionesXML::ponerValor(int p, int b, int s, const QString& marcador, const QString& valor) {
    Texto& t = escribir(p, b, s);
    QString& texto = t.texto;
    if (texto.isEmpty()) return;
    // Scanned once, then kept valid by the quick edits: where the first "#" is, whether each
    // placeholder appears once, and whether the text is free of "></".
    if (!t.conocido && esMarca(marcador)) {
        t.sinMarcas = primeraMarca(texto, 0);
        t.marcasUnicas = marcasUnicas(texto);
        t.sinVacios = !texto.contains(QLatin1String("></"));
        t.conocido = true;
    }
    // The placeholder alone in its element, "<E>#P#</E>", which no other
    // part of the text repeats: only that line changes, and nothing found
    // before the text's first "#" needs looking for again.
    qsizetype pos = -1, menor = -1, nombre = 0;
    if (t.conocido && t.marcasUnicas && t.sinVacios && esMarca(marcador)) {
        pos = texto.indexOf(marcador, t.sinMarcas);
        if (pos < 0) return;
        menor = pos < 2 ? -1 : texto.lastIndexOf(u'<', pos - 1);
        // Length of the element name, leaving out "<" and ">". For "<NIF>#N#</NIF>", pos is 5 and
        // menor 0, so the name has 5 - 0 - 2 = 3 letters, the placeholder ends at 8 and the
        // element at 8 + 3 + 3 = 14.
        nombre = pos - menor - 2;
        const QStringView elemento = QStringView(texto).mid(menor + 1, qMax<qsizetype>(0, nombre));
        const qsizetype fin = pos + marcador.size();
        const bool solo = menor >= 0 && esNombre(elemento) && texto.at(pos - 1) == u'>' &&
                          QStringView(texto).mid(fin).startsWith(QLatin1String("</")) &&
                          QStringView(texto).mid(fin + 2).startsWith(elemento) &&
                          QStringView(texto).mid(fin + 2 + nombre).startsWith(u'>');
        // An opening tag with attributes, or other text beside the placeholder, is left to the
        // general replacement.
        if (!solo) pos = -1;
    }
    bool quitado = false;
    if (pos < 0) {
        quitado = reemplazarEnTexto(texto, marcador, valor);
        t.conocido = false;
    } else if (!valor.isEmpty()) {
        const QString escapado = EscaparXML(valor);
        texto.replace(pos, marcador.size(), escapado);
        // The search starts at the value and not after it, because an escaped value can hold a "#"
        // of its own inside "&#35;". When an earlier "#" remains, the old position still holds.
        if (pos == t.sinMarcas) t.sinMarcas = primeraMarca(texto, pos);
    } else {
        // "<E>", the placeholder and "</E>" go. Alone on its line, the
        // element is blanked where it stands, so that the rest of the text
        // does not move: the line, blank either way, goes with the
        // document's blank lines.
        const qsizetype fin = pos + marcador.size() + nombre + 3;
        if (soloEnSuLinea(texto, menor, fin)) {
            QChar* datos = texto.data();
            // The length does not change, so positions after the element stay as they were.
            std::fill(datos + menor, datos + fin, QChar(u' '));
        } else {
            texto.remove(menor, fin - menor);
            // The two sides now joined make no "></" of their own.
            if (QStringView(texto).mid(qMax<qsizetype>(0, menor - 2), 4).contains(QLatin1String("></")))
                t.conocido = false;
        }
        quitado = true;
        // When the first placeholder was the one removed, its element began before it and the text
        // after may have moved back. Searching from the smaller position skips no "#".
        t.sinMarcas = primeraMarca(texto, qMin(t.sinMarcas, menor));
    }
    // Clearing the text makes vacio report the position as empty and lets poner fill it again.
    if (quitado && SoloBlancos(texto)) {
        texto.clear();
        t.conocido = false;
    }
}

// With no working layout lent, the document makes its own copy of the loaded one, and diseno
// refers to whichever is in use. disenoPropio has to be initialised before diseno, which may bind
// to it.
Documento::Documento(TablasDeclaracion& t, HojasCodigo& h, const resultados::FilaDeclaracion& f,
                     const DisenoImpreso& cargado, DisenoImpreso* trabajo, const EsqueletoXML& e, const ValoresCalculo& v)
    : tablas(t),
      hojas(h),
      fila(f),
      disenoCargado(cargado),
      disenoPropio(trabajo ? std::nullopt : std::optional<DisenoImpreso>(cargado)),
      diseno(trabajo ? *trabajo : *disenoPropio),
      esqueleto(e),
      valores(v),
      titular(f.titular()) {
    if (trabajo) trabajo->restaurar(cargado);
}

// Reads a stored person code, trying the full code first and accepting only a member from it.
// Otherwise the text, without a leading "H", is read as a person's letter: the spouse or a member
// numbered 1 to 8 is returned with false as the second field. Anything else is refused, which
// PasoReintentable passes on as a reason without offering a retry.
TitularBloque TitularDeNumHijo(const QString& numHijo) {
    const QString n = numHijo.trimmed();
    if (const std::optional<calc::TitularDeclaracion> t = calc::TitularDeCodigoPersona(n); t && *t == calc::Persona::Miembro)
        return {*t};
    // The person's letter alone, or after an "H" that names no member's return.
    const calc::PersonaFila p = calc::PersonaFila::deLetra(n.startsWith(u'H') ? n.mid(1) : n);
    if (p == calc::Persona::Conyuge) return {calc::TitularDeclaracion::conyuge(), false};
    if (p == calc::Persona::Miembro && p.digito() >= 1 && p.digito() <= 8)
        return {calc::TitularDeclaracion::miembro(p.digito()), false};
    throw RechazoDocumento(QStringLiteral("la declaración conjunta lleva un miembro de la familia guardado como «%1», que no "
                                        "es ninguna persona de la unidad familiar. Calcule el código de nuevo.")
                             .arg(numHijo));
}

// Until indicarIndividual has run, "#INDIVI#" stays in the template, and templates already taken
// are not updated. The value goes in without escaping.
QString Documento::plantilla(const QString& elemento, const QString& atributos) const {
    QString t = esqueleto.elemento(elemento, atributos);
    if (individual) t.replace(QStringLiteral("#INDIVI#"), *individual);
    return t;
}

// The first value given holds for the whole document; later ones are ignored.
void Documento::indicarIndividual(const QString& valor) {
    if (!individual) individual = valor;
}

// The bounds test matters for a member's return, which opens one identification row and has no
// partner in slot 1.
bool Documento::hayIdentificacion(int slot) const {
    return slot >= 0 && slot < static_cast<int>(identificacion.size()) &&
           identificacion[static_cast<std::size_t>(slot)].numeroRegistros() > 0;
}

// Has to match the order in which the identification rows were opened: on a spouse's own return
// slot 0 comes from MiembrosUF and slot 1 from Contribuyentes.
QString Documento::tablaIdentificacion(int slot) const {
    const bool contribuyente = slot == 0 ? !esConyuge() && !esMiembro() : esConyuge();
    return contribuyente ? QStringLiteral("Contribuyentes") : QStringLiteral("MiembrosUF");
}

calc::PersonaFila Documento::personaIdentificacion(int slot) const {
    if (esMiembro()) return slot == 0 ? calc::PersonaFila::de(titular) : calc::PersonaFila();
    const bool declarante = slot == 0 ? !esConyuge() : esConyuge();
    return declarante ? calc::PersonaFila::declarante() : calc::PersonaFila::conyuge();
}

// With conPareja, a blank value of the filer is taken from the partner's row, provided the partner
// takes part. A missing row or a missing current record gives an empty text.
QString Documento::valorIdentificacion(int slot, const QString& columna, bool conPareja) const {
    QString v;
    if (hayIdentificacion(slot)) leerCampo(identificacion[static_cast<std::size_t>(slot)], columna, v);
    if (conPareja && slot == 0 && v.trimmed().isEmpty() && conyugeParticipa && hayIdentificacion(1))
        leerCampo(identificacion[1], columna, v);
    return v;
}

namespace {

// The table a layout line reads: slots 0 and 1 are the document's filer and
// partner (the taxpayer's row or a family member's), the others the run's
// tables; "" for the reference table, no one's typing.
QString tablaDeLinea(const Documento& d, int numero) {
    if (numero == 0 || numero == 1) return d.tablaIdentificacion(numero);
    if (numero == slot::LegalRenta) return {};
    return TablasDeclaracion::Tabla(numero);
}

}  // namespace

QString CampoDeLinea(const Documento& d, const LineaDiseno& l) {
    const QString columna = l.Campo.trimmed();
    if (columna.isEmpty()) return {};
    const QString tabla = tablaDeLinea(d, l.Tabla);
    return tabla.isEmpty() ? QString() : CampoEnPantalla(tabla, columna);
}

bool PasoReintentable(const QString& titulo, const QString& detalle, const std::function<void()>& paso, QString& motivo) {
    return PasoReintentable([&] { return titulo; }, detalle, paso, motivo);
}

// Runs the step until it succeeds, is refused or may not be retried. A retry runs the whole step
// again, so it must bear being repeated from its start. Refusals and values that do not fit return
// at once, without a report. The title is built when an error is reported, so it can name the
// point the step had reached. After a retry that succeeds, motivo still holds the earlier failure:
// read it only when the answer is false.
bool PasoReintentable(const std::function<QString()>& hacerTitulo, const QString& detalle, const std::function<void()>& paso,
                      QString& motivo) {
    for (int intento = 0;; ++intento) {
        int respuesta = respuesta_error::Informado;
        try {
            paso();
            return true;
        } catch (const RechazoDocumento& e) {
            motivo = QString::fromUtf8(e.what());
            return false;
        } catch (const ValorNoCabe& e) {
            motivo = e.mensaje();
            return false;
        } catch (const db::ErrorBD& e) {
            respuesta = ReportarError(QString(), hacerTitulo(), detalle, e);
            motivo = e.mensaje();
        } catch (const ErrorDocumento& e) {
            motivo = QString::fromUtf8(e.what());
            respuesta = ReportarError(QString(), hacerTitulo(), detalle, e.numero(), motivo);
        } catch (const std::exception& e) {
            respuesta = ReportarError(QString(), hacerTitulo(), detalle, e);
            motivo = QString::fromUtf8(e.what());
        }
        // The first run counts as 0, so a limit of 3 retries would allow four runs.
        if (respuesta != respuesta_error::Reintentar || intento >= respuesta_error::MaxReintentos) return false;
    }
}

QString CampoEspecial::campo(const QString& columna) const {
    QString v;
    leerCampo(rs(), columna, v);
    return v;
}

bool CampoEspecial::buscarEn(db::Recordset& rs, QVariantList claves) const { return rs.seek(QStringLiteral("="), claves); }

// A missing row is noted in the document's warnings once per table and key, so several elements
// that read it give one warning, naming the first of them.
bool CampoEspecial::buscar(Moneda clave) const {
    if (buscarEn(rs(), {codigo(), entero(clave)})) return true;
    const QString fila = QStringLiteral("%1 %2").arg(rs().tabla()).arg(entero(clave));
    if (!d.filasAusentes.contains(fila)) {
        d.filasAusentes.insert(fila);
        d.avisos << QStringLiteral("la fila %1 de %2 que señala la declaración no existe: el elemento %3 no se escribe.")
                        .arg(entero(clave))
                        .arg(rs().tabla(), l().EtiquetaXML.isEmpty() ? QStringLiteral("de la página %1").arg(pagina)
                                                                      : l().EtiquetaXML);
    }
    return false;
}

// Unlike ponerValor, an empty value leaves the element standing empty. Going through slot also
// drops the remembered facts about the text.
void CampoEspecial::reemplazar(const QString& marcador, const QString& valor) const {
    d.secciones.slot(pagina, b.numero, l().Linea).replace(marcador, EscaparXML(valor));
}

// A box outside the vector reads as zero, so a short or empty vector behaves like a line without
// amounts.
Moneda casilla(const std::vector<Moneda>& casillas, int n) {
    return n >= 0 && n < static_cast<int>(casillas.size()) ? casillas[static_cast<std::size_t>(n)] : Moneda();
}

// A box outside the vector is ignored without a word; the vector is not extended to hold it.
void ponerCasilla(std::vector<Moneda>& casillas, int n, Moneda valor) {
    if (n >= 0 && n < static_cast<int>(casillas.size())) casillas[static_cast<std::size_t>(n)] = valor;
}

// Pads on the left to 13 characters and does not cut a longer text.
QString importeAlineado(Moneda importe) { return FormatoImportes(importe).rightJustified(13, u' '); }

// Without a current record the caller's value stays as it was, so it must be set beforehand. Other
// database errors go on to the caller.
void leerCampo(const db::Recordset& rs, const QString& columna, QString& valor) {
    try {
        valor = TextoCampo(rs, columna);
    } catch (const db::ErrorBD& e) {
        if (e.codigo() != kSinRegistroDocumento) throw;
    }
}

// As leerCampo when there is no current record, but a null column is an error, which the catch
// below lets through.
void leerCampoNoNulo(const db::Recordset& rs, const QString& columna, QString& valor) {
    try {
        if (rs.esNulo(columna))
            throw db::ErrorBD(db::ErrorBD::Clase::Otro, kUsoNoValidoDeNulo,
                              QStringLiteral("La columna %1 está vacía y su valor es necesario.").arg(columna));
        valor = TextoCampo(rs, columna);
    } catch (const db::ErrorBD& e) {
        if (e.codigo() != kSinRegistroDocumento) throw;
    }
}


// No current record, a null or a text that is no number all give zero.
Moneda leerNumero(const db::Recordset& rs, const QString& columna) {
    QVariant v;
    try {
        v = rs.valor(columna);
    } catch (const db::ErrorBD& e) {
        if (e.codigo() != kSinRegistroDocumento) throw;
    }
    if (!v.isValid() || v.isNull()) return {};
    // Taken as it is, before the conversions below, so that an amount does not pass through a
    // double.
    if (v.userType() == qMetaTypeId<Moneda>()) return v.value<Moneda>();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: return Moneda(v.toDouble());
    // A text such as "1.234,50" is read in the Spanish form, giving 1234.50.
    default: return numeroTexto(v.toString());
    }
}

// One pass over the characters, so the "&" of an entity just written is not escaped again. Call it
// once per value: a second call would turn "&amp;" into "&amp;amp;".
QString EscaparXML(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case u'&': r += QLatin1String("&amp;"); break;
        case u'<': r += QLatin1String("&lt;"); break;
        case u'>': r += QLatin1String("&gt;"); break;
        case u'"': r += QLatin1String("&quot;"); break;
        case u'\'': r += QLatin1String("&apos;"); break;
        // Keeps a "#" in a value from passing for a placeholder: "#A#" becomes "&#35;A&#35;",
        // where the ";" and "&" break any "#name#" match.
        case u'#': r += QLatin1String("&#35;"); break;
        default: r += c;
        }
    }
    return r;
}

QString QuitarMarcadores(const QString& texto) {
    // An attribute left without a value goes with its name: no type of the
    // agency's schema takes an empty attribute.
    static const QRegularExpression atributo(QStringLiteral(" [A-Za-z_][A-Za-z0-9_.-]*=\"(#[A-Za-z0-9_.-]+#)?\""));
    static const QRegularExpression marcador(QStringLiteral("#[A-Za-z0-9_.-]+#"));
    // Neither can be there without a "#" or an empty attribute value.
    if (!texto.contains(u'#') && !texto.contains(QLatin1String("=\"\""))) return texto;
    QString r = texto;
    // For example, "<E nif="#N#" t="2">" becomes "<E t="2">". Placeholders outside such attributes
    // go in the next step, which may leave an empty element for the final cleaning.
    r.remove(atributo);
    return r.remove(marcador);
}

// Adds up the property lines of the persons' own returns, from their blocks and sheets, and
// compares their reductions with the joint return's. When the two differ, inmuebleDeLaConjunta
// shares out the joint amount. It has to cover the same lines that are written later, or the
// shares will not close the sum.
void Documento::sumarInmueblesConjunta(
    const std::vector<std::pair<resultados::BloqueFila, calc::TitularDeclaracion>>& personas) {
    ReduccionInmueblesConjunta& r = inmueblesConjunta;
    // Also resets the running totals, so a repeated preparation starts from zero.
    r = ReduccionInmueblesConjunta{};
    Moneda propias;
    const auto sumar = [&](const std::vector<Moneda>& linea) {
        const Moneda reduccion = casilla(linea, kCasillaReduccionIrregular);
        // inmuebleDeLaConjunta skips the same lines; counting them here would leave its running
        // base short of the total.
        if (reduccion.esCero()) return;
        propias += reduccion;
        r.base += baseIrregular(linea);
    };
    for (const auto& [bloque, titular] : personas) {
        sumar(fila.bloque(bloque));
        for (const std::vector<Moneda>& linea : LineasHojasDeclaracion(hojas, titular, kPaginaInmuebles)) sumar(linea);
    }
    r.reduccion = casilla(fila.bloque(resultados::BloqueFila::Propio), kCasillaReduccionesIrregulares);
    // Equal sums need no change, and a zero base could not be divided by.
    r.repartir = r.reduccion != propias && !r.base.esCero();
}

// Call it once per counted line. Three lines with a base of 100 each and a joint reduction of 100
// reach 33.33, 66.67 and 100.00 in turn, so they take 33.33, 33.34 and 33.33, and no cent is lost.
void Documento::inmuebleDeLaConjunta(std::vector<Moneda>& linea) {
    ReduccionInmueblesConjunta& r = inmueblesConjunta;
    const Moneda propia = casilla(linea, kCasillaReduccionIrregular);
    if (!r.repartir || propia.esCero()) return;
    // What the lines so far take of the joint return's, less what the
    // earlier ones took: each line's part rounded, the last closing the sum.
    r.acumulada += baseIrregular(linea);
    const Moneda hasta = Redondear2(r.reduccion * (r.acumulada / r.base));
    const Moneda parte = hasta - r.repartida;
    r.repartida = hasta;
    // The old reduction was read before this write because the net amount needs it: a net of 700
    // with an own reduction of 300 and a share of 250 becomes 750.
    ponerCasilla(linea, kCasillaReduccionIrregular, parte);
    // A let to a relative whose imputed income replaced the rent keeps it.
    if (casilla(linea, kCasillaMinimoFamiliar) != 1)
        ponerCasilla(linea, kCasillaNetoInmueble, casilla(linea, kCasillaNetoInmueble) + propia - parte);
}

}  // namespace vex::presentacion::m100

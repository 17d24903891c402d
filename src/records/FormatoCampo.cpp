/*
 * Converts field values between their stored form, the text on screen and the text being edited,
 * as directed by the field's format code. CodigoFormato::leer splits the code, and most other
 * functions branch on its letter. A value comes in through FicheroToCampo, is re-formatted by
 * FormatearCampo as the focus moves, is changed key by key through CampoKeyPress, and goes back
 * through CampoToFichero. List fields translate between label and stored value by walking the
 * label|stored pairs in the tag. Nothing is kept between calls: the text and caret being typed
 * travel in the caller's Tecleo.
 */
#include "records/FormatoCampo.h"

#include "base/FormatoEs.h"
#include "base/Moneda.h"
#include "db/BaseDatos.h"  // the QVariant registration of Moneda
#include "base/Textos.h"
#include "datamodel/ListasValores.h"
#include "datamodel/ValoresAdmitidos.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace vex {

namespace {

// Reads two characters of a tag as a number. Blanks, letters or a tag that ends too early give 0,
// so short tags need no check by the caller.
int dosDigitos(const QString& s, int desde) {
    bool ok = false;
    const int n = s.mid(desde, 2).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Accepts ASCII digits only, while QChar::isDigit also takes those of other scripts; valEntero
// relies on this when it subtracts '0'.
bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

bool soloCifras(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!esDigito(c)) return false;
    return true;
}

// The leading whole number of a text: blanks skipped, read up to the first
// character that is not a digit (0 when there is none).
qint64 valEntero(const QString& texto) {
    qint64 n = 0;
    for (QChar c : texto) {
        if (c == u' ') continue;
        if (!esDigito(c)) break;
        // Stops while n * 10 + 9 still fits in 64 bits. A number that is too long comes back as
        // the digits read so far instead of overflowing.
        if (n > (INT64_MAX - 9) / 10) break;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// Moneda is a custom type whose id is given at run time, so it cannot be a case label in esNumero
// and needs this test of its own.
bool esValorMoneda(const QVariant& v) { return v.metaType() == QMetaType::fromType<Moneda>(); }

bool esNumero(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar: case QMetaType::Long:
    case QMetaType::ULong: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QString textoDeValor(const QVariant& v) {
    if (v.isNull()) return {};
    // Four decimals and no thousands separators. For a list field, ListaDescripcion then compares
    // just the first characters of this text with the stored keys.
    if (esValorMoneda(v)) return formatearImporte(v.value<Moneda>(), 4, false);
    if (v.metaType().id() == QMetaType::QDate) return formatearFecha(v.toDate());
    return v.toString();
}

// A number shown by a numeric pattern. nullopt when the value is a text that
// is not a number (the pattern leaves such a text as it is).
std::optional<QString> formatearNumero(const QVariant& v, int decimales, bool miles) {
    if (esValorMoneda(v)) return formatearImporte(v.value<Moneda>(), decimales, miles);
    if (esNumero(v)) return formatearImporte(v.toDouble(), decimales, miles);
    const QString t = Recortar(v.toString());
    bool ok = false;
    double d = t.toDouble(&ok);  // a number kept as text in the database's own form
    if (ok || leerImporte(t, &d)) return formatearImporte(d, decimales, miles);
    return std::nullopt;
}

}  // namespace

// Splits a tag by position: "D1102@" gives letter D, 11 integer digits, 2 decimals and the list
// part "@". In an L tag the second and third characters are the storage letter and the key length
// instead, so "LA1  " gives A and 1. Parts beyond the end of a short tag keep empty or zero
// values.
CodigoFormato CodigoFormato::leer(const QString& tag) {
    CodigoFormato c;
    if (tag.isEmpty()) return c;
    c.letra = tag.at(0);
    c.enteros = dosDigitos(tag, 1);
    c.decimales = dosDigitos(tag, 3);
    if (c.letra == u'L') {
        c.almacen = tag.size() > 1 ? tag.at(1) : QChar();
        c.clave = tag.size() > 2 && esDigito(tag.at(2)) ? tag.at(2).unicode() - u'0' : 0;
    }
    c.parteLista = tag.mid(5);
    return c;
}

bool EsCampoNumerico(const QString& tag) {
    const QChar l = tag.isEmpty() ? QChar() : tag.at(0);
    return l == u'D' || l == u'S' || l == u'N' || l == u'n';
}

bool TextoAdmitidoEnCampo(const QString& tag, const QString& texto) {
    if (!EsCampoNumerico(tag)) return true;
    QString t = Recortar(texto);
    // One leading minus is set aside, which lets "-" and "-," through as the start of an amount.
    if (t.startsWith(u'-')) t.remove(0, 1);
    return t.isEmpty() || t == QLatin1String(",") || leerImporte(t, nullptr);
}

bool CabeEnCampo(const QString& tag, const QString& columna, Moneda valor) {
    return !EsCampoNumerico(tag) || CapacidadCampo::de(tag, columna).cabe(valor);
}

int LongitudMaxima(const QString& formato) {
    const CodigoFormato c = CodigoFormato::leer(formato);
    switch (c.letra.unicode()) {
    case u'A': case u'N': case u'n': case u'F': return c.enteros;
    // "D1102" allows 11 + 2 + 1 = 14 characters.
    case u'D': case u'S': return c.enteros + c.decimales + 1;  // room for the comma
    case u'M': case u'L': return 0;
    default: return -1;
    }
}

QString CerosDecimales(const QString& formato) {
    return QString(CodigoFormato::leer(formato).decimales, u'0');
}

std::optional<QString> FicheroToCampo(const QString& tag, const QVariant& valor) {
    const CodigoFormato c = CodigoFormato::leer(tag);
    // Null and blank text count alike as no value; the numeric letters show them as "0" and a date
    // as an empty field.
    const bool vacio = valor.isNull() || (valor.metaType().id() == QMetaType::QString &&
                                          Recortar(valor.toString()).isEmpty());
    switch (c.letra.unicode()) {
    case u'A': case u'M': {
        // Blanks alone are the stored default of a text (QuitarNulos): the
        // field shows nothing, or a click would put the caret after them.
        const QString t = textoDeValor(valor);
        return Recortar(t).isEmpty() ? QString() : t;
    }
    case u'F': {
        if (vacio) return QString();
        if (valor.metaType().id() == QMetaType::QDate) return formatearFecha(valor.toDate());
        const QString t = valor.toString();
        const QDate d = leerFecha(t);
        // A day-month text ("31-12") is not a full date: it stays as typed.
        return d.isValid() ? formatearFecha(d) : t;
    }
    case u'N': case u'D': case u'S': {
        if (vacio) return QStringLiteral("0");
        // N ignores the decimals of its tag and shows none.
        const int dec = c.letra == u'N' ? 0 : c.decimales;
        if (auto t = formatearNumero(valor, dec, true)) return *t;
        return valor.toString();
    }
    case u'n': {
        if (vacio) return QStringLiteral("0");
        qint64 n;
        // The integer division drops the decimals toward zero, as trunc does for a double and as
        // valEntero does for text by stopping at the comma: 12,7 shows as 12 in all three.
        if (esValorMoneda(valor)) n = valor.value<Moneda>().raw() / Moneda::Escala;
        else if (esNumero(valor)) n = static_cast<qint64>(std::trunc(valor.toDouble()));
        else n = valEntero(u'0' + valor.toString());
        return QString::number(n);
    }
    case u'L':
        return ListaDescripcion(c.parteLista, textoDeValor(valor), c.clave);
    default:
        return std::nullopt;
    }
}

std::optional<QVariant> CampoToFichero(const QString& tag, const QString& texto) {
    const CodigoFormato c = CodigoFormato::leer(tag);
    // The upper-casing makes n share the case of N. FicheroToCampo, by contrast, tells the two
    // apart.
    switch (c.letra.toUpper().unicode()) {
    case u'N': case u'D': case u'S': {
        Moneda m;
        // A blank or unreadable amount is written as a default Moneda, which also discards
        // whatever a failed reading left in m.
        if (Recortar(texto).isEmpty() || !leerMoneda(texto, &m)) m = Moneda();
        return QVariant::fromValue(m);
    }
    case u'A': case u'M':
        return QVariant(texto);
    case u'F': {
        // An empty QVariant inside the optional writes Null to the column, unlike nullopt, which
        // writes nothing.
        if (Recortar(texto).isEmpty()) return QVariant();
        const QDate d = leerFecha(texto);
        return d.isValid() ? QVariant(d) : QVariant(texto);
    }
    case u'L': {
        // A label that is not in the list gives an empty code, which is stored as "" under A and
        // as 0 under N.
        const QString codigo = ListaCodigo(c.parteLista, texto);
        if (c.almacen == u'A') return QVariant(codigo);
        if (c.almacen == u'N') return QVariant(valEntero(u'0' + codigo));
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

bool EsCampoNif(const QString& tag, const QString& columna) {
    return tag.startsWith(QLatin1String("A09")) &&
           (columna.contains(QLatin1String("nif"), Qt::CaseInsensitive) ||
            columna.contains(QLatin1String("dni"), Qt::CaseInsensitive));
}

bool EsCampoFecha(const QString& tag) {
    const CodigoFormato c = CodigoFormato::leer(tag);
    return c.letra == u'F' && c.enteros >= 10;
}

bool FechaAdmitida(const QString& texto) {
    return Recortar(texto).isEmpty() || leerFecha(texto).isValid();
}

int DecimalesDeMas(const QString& tag, const QString& texto, qsizetype tecleada) {
    const CodigoFormato c = CodigoFormato::leer(tag);
    const qsizetype coma = texto.indexOf(u',');
    if ((c.letra != u'D' && c.letra != u'S') || coma < 0) return 0;
    // The typed digit's own place among the decimals ("1,000": the third).
    const int lugar = tecleada > coma ? static_cast<int>(tecleada - coma) : 0;
    // Zeros at the end add no precision, so they are removed before the decimals are counted.
    QString decimales = Recortar(texto.mid(coma + 1));
    while (decimales.endsWith(u'0')) decimales.chop(1);
    // Two counts are needed. The place of the typed digit catches a zero that the trimming hides,
    // and the trimmed length catches digits pushed to the right. In "3,4560" under "D1102" with
    // the last 0 typed, the place is 4 and gives 2, the length is 3 and gives 1, so the answer is
    // 2.
    return std::max({0, lugar - c.decimales, static_cast<int>(decimales.size()) - c.decimales});
}

// Mostrar adds thousands separators and Editar leaves them out. Text that cannot be read as an
// amount comes back untouched, so the user's typing is not lost. The letter n falls to the default
// and is not re-formatted.
QString FormatearCampo(const QString& tag, const QString& texto, ModoFormato modo) {
    const CodigoFormato c = CodigoFormato::leer(tag);
    const bool mostrar = modo == ModoFormato::Mostrar;
    // A sign typed without a number is no amount yet: the field holds none.
    const bool vacio = Recortar(texto).isEmpty() || Recortar(texto) == QLatin1String("-");
    switch (c.letra.unicode()) {
    case u'F':
        return CompletarFecha(texto);
    case u'N': {
        if (vacio) return QStringLiteral("0");
        double v;
        return leerImporte(texto, &v) ? formatearImporte(v, 0, mostrar) : texto;
    }
    case u'D': case u'S': {
        if (vacio)
            return c.decimales > 0 ? QStringLiteral("0,") + QString(c.decimales, u'0') : QStringLiteral("0");
        double v;
        return leerImporte(texto, &v) ? formatearImporte(v, c.decimales, mostrar) : texto;
    }
    default:
        return texto;
    }
}

QString CompletarFecha(const QString& texto) {
    QString t = Recortar(texto);
    if (t.isEmpty() || t.contains(u'/') || t.contains(u'-') || t.contains(u'.') || t.size() < 3 ||
        t.size() > 8 || !soloCifras(t))
        return t;
    // An odd length means a day typed with one digit: "10124" becomes "010124" and then
    // "01-01-24". After this the length is 4, 6 or 8, so the default below handles 8. The result
    // is not checked against the calendar; FechaAdmitida does that.
    if (t.size() % 2 == 1) t.prepend(u'0');
    switch (t.size()) {
    case 4: return t.left(2) + u'-' + t.mid(2, 2);
    case 6: return t.left(2) + u'-' + t.mid(2, 2) + u'-' + t.mid(4, 2);
    default: return t.left(2) + u'-' + t.mid(2, 2) + u'-' + t.mid(4, 4);
    }
}

namespace {

bool esSaltoDeLinea(QChar c) { return c == u'\n' || c == u'\r'; }
// White space that is no line break.
bool esBlanco(QChar c) { return c.isSpace() && !esSaltoDeLinea(c); }

// The length of the white space, with one line break inside it, that `t`
// ends with (`alFinal`) or begins with.
qsizetype extremoBlanco(const QString& t, bool alFinal) {
    // Reads the k-th character counted from the chosen end, so one scan serves both directions.
    const auto en = [&](qsizetype k) { return alFinal ? t.at(t.size() - 1 - k) : t.at(k); };
    qsizetype k = 0;
    while (k < t.size() && esBlanco(en(k))) ++k;
    if (k < t.size() && esSaltoDeLinea(en(k))) {
        // "\r\n" is one line break.
        const QChar otro = alFinal ? u'\r' : u'\n';
        // Backwards the pair "\r\n" is met as "\n" and then "\r", so the partner to look for
        // depends on the direction. For "12\t\r\n" from the end, the break counts 2 and the tab 1,
        // giving 3. A second line break ends the scan and stays in the text.
        ++k;
        if (k < t.size() && en(k - 1) != otro && en(k) == otro) ++k;
    }
    while (k < t.size() && esBlanco(en(k))) ++k;
    return k;
}

}  // namespace

QString TextoPegado(const QString& tag, const QString& texto) {
    QString t = texto;
    // The end is cut first and the start is measured on what remains, so a text of blanks alone is
    // not counted twice.
    t.chop(extremoBlanco(t, true));
    t.remove(0, extremoBlanco(t, false));
    // Runs after the ends are trimmed, so in "12 € " the sign is already last. The blank before it
    // goes too, leaving "12".
    if (EsCampoNumerico(tag) && t.endsWith(u'€')) {
        t.chop(1);
        while (!t.isEmpty() && esBlanco(t.back())) t.chop(1);
    }
    return t;
}

bool EsControlPegado(QChar c) {
    const QChar::Category k = c.category();
    // The Unicode line and paragraph separators have categories of their own and would pass a test
    // for control characters alone.
    return k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph;
}

int SoloDigitos(int tecla) {
    return tecla == 8 || tecla == 27 || (tecla >= '0' && tecla <= '9') ? tecla : 0;
}

// A returned key is for the caller to insert. A return of 0 means that the key is refused or that
// its effect is already in estado, so nothing more may be inserted.
int TecleoDecimal(const QString& tag, Tecleo& estado, int tecla) {
    if (tecla == 8 || tecla == 27 || (tecla >= '0' && tecla <= '9')) return tecla;
    if (estado.reemplaza && (tecla == '-' || tecla == ',' || tecla == '.')) {
        // The shown value goes: a minus starts a negative amount, a comma
        // the decimals of an empty field.
        estado.texto.clear();
        estado.cursor = 0;
        if (tecla == '-') {
            estado.texto = QStringLiteral("-");
            estado.cursor = 1;
            return 0;
        }
    }
    // The text but for the lone minus that begins a negative amount: such a
    // field takes a comma as an empty one does, keeping its sign.
    const QString sinSigno = Recortar(estado.texto) == QLatin1String("-") ? QString() : Recortar(estado.texto);
    if (tecla == ',' || tecla == '.') {
        const int coma = static_cast<int>(estado.texto.indexOf(u','));
        // With digits and no comma yet, the key goes through as a comma, even when a point was
        // typed.
        if (coma < 0 && !sinSigno.isEmpty()) return ',';
        if (coma < 0) {
            const QString signo = estado.texto.contains(u'-') ? QStringLiteral("-") : QString();
            estado.texto = signo + QStringLiteral("0,") + CerosDecimales(tag);
            // The caret lands just after the comma: at 2 in "0,00" and at 3 in "-0,00".
            estado.cursor = static_cast<int>(signo.size()) + 2;
        } else {
            // A second comma is never inserted; the caret just moves past the existing one, to 3
            // in "12,50".
            estado.cursor = coma + 1;
        }
        return 0;
    }
    if (tecla == '-') {
        // A minus toggles the sign of the whole amount; in an empty field
        // it begins a negative one, as it does over the whole text.
        if (estado.texto.contains(u'-')) {
            estado.texto.remove(0, 1);
            // The caret moves with the sign so that it stays beside the same digit: "-12" with the
            // caret at 3 becomes "12" with it at 2. The limit of 0 covers a caret that stood
            // before the minus.
            estado.cursor = qMax(0, estado.cursor - 1);
        } else if (Recortar(estado.texto).isEmpty()) {
            estado.texto = QStringLiteral("-");
            estado.cursor = 1;
        } else {
            estado.texto.prepend(u'-');
            estado.cursor += 1;
        }
        return 0;
    }
    return 0;
}

int SoloNumeroDecimal(const QString& texto, int tecla) {
    if (tecla == 8 || tecla == 27 || (tecla >= '0' && tecla <= '9')) return tecla;
    // Takes a comma only after some text and only once. Unlike TecleoDecimal it refuses the point
    // and the minus and never changes the text.
    if (tecla == ',' && !texto.isEmpty() && !texto.contains(u',')) return tecla;
    return 0;
}

int CampoKeyPress(const QString& tag, Tecleo& estado, int tecla, const QString& formato) {
    // The replacement format also reaches TecleoDecimal, so the zeros written after a comma follow
    // it and not the tag.
    const QString codigo = formato.isEmpty() ? tag : formato;
    const QChar letra = codigo.isEmpty() ? QChar() : codigo.at(0);
    int r = tecla;
    if (letra == u'N' || letra == u'n') r = SoloDigitos(tecla);
    else if (letra == u'D') r = TecleoDecimal(codigo, estado, tecla);
    else if (letra == u'L') r = 0;  // list fields are filled from the drop-down only
    return r == 13 ? 0 : r;         // Enter moves on (key-down), never typed
}

CabeceraLista LeerCabeceraLista(const QString& parteLista) {
    CabeceraLista c;
    if (parteLista.size() < 6 || parteLista.startsWith(u'@')) return c;
    // Four characters of width and two of rows: "240008" means 2400 twips and 8 rows. The valida
    // flag is set last, so each early return leaves the header marked as not valid.
    const QString ancho = parteLista.left(4), filas = parteLista.mid(4, 2);
    if (!soloCifras(filas)) return c;
    if (ancho == QLatin1String("****")) c.anchoDelCampo = true;
    else if (soloCifras(ancho)) c.ancho = ancho.toInt();
    else return c;
    c.filas = filas.toInt();
    c.valida = true;
    return c;
}

QStringList EtiquetasLista(const QString& parteLista) {
    const QString lista = parteLista.mid(6);
    // Splitting an empty text would still give one empty item, and so a blank label.
    if (lista.isEmpty()) return {};
    const QStringList partes = lista.split(u'|');
    QStringList r;
    for (int i = 0; i < partes.size(); i += 2) r << partes[i];
    return r;
}

// Looks at the odd items, the stored values, and returns the label before the first whose leading
// clave characters match. With "240002Sí|S|No|N", value "N" and length 1, the answer is "No".
QString ListaDescripcion(const QString& parteLista, const QString& valor, int clave) {
    if (parteLista.isEmpty()) return {};
    const QStringList partes = parteLista.mid(6).split(u'|');
    const QString buscado = valor.left(clave);
    for (int i = 1; i < partes.size(); i += 2)
        if (partes[i].left(clave) == buscado) return partes[i - 1];
    return {};
}

QString ListaCodigo(const QString& parteLista, const QString& etiqueta) {
    if (parteLista.isEmpty()) return {};
    const QStringList partes = parteLista.mid(6).split(u'|');
    const QString buscada = Recortar(etiqueta);
    // The bound i + 1 skips a last label that has no stored value. Labels are compared trimmed and
    // case-sensitively, and the stored value is returned exactly as the list has it.
    for (int i = 0; i + 1 < partes.size(); i += 2)
        if (Recortar(partes[i]) == buscada) return partes[i + 1];
    return {};
}

int ListaBuscar(const QStringList& elementos, const QString& texto) {
    // Gives -1 when the text is not among the items.
    return static_cast<int>(elementos.indexOf(texto));
}

QString ExpresionListaSQL(const QString& nombreLista, const QString& columna) {
    return ExpresionListaSQLDeTexto(ListaValores(nombreLista), columna);
}

QString ExpresionListaSQLDeTexto(const QString& lista, const QString& columna) {
    if (lista.isEmpty()) return {};
    // Doubling the quotes keeps a label such as D'Or inside its literal; identificador does the
    // same for column names.
    auto literal = [](QString s) { return u'\'' + s.replace(u'\'', QStringLiteral("''")) + u'\''; };
    auto identificador = [](QString s) { return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"'; };
    const QStringList partes = lista.split(u'|');
    QString r = QStringLiteral(", ");
    int pares = 0;
    // Each pair opens a CASE inside the ELSE of the one before, so the closing loop must write one
    // END per pair. For "A|1|B|2" that is two CASEs, an empty literal and two ENDs. The three
    // values go into a single arg call, so a %1 inside a label is not taken for a placeholder.
    for (int i = 0; i + 1 < partes.size(); i += 2, ++pares)
        r += QStringLiteral("CASE WHEN %1 = %2 THEN %3 ELSE ")
                 .arg(identificador(columna), literal(partes[i + 1]), literal(Recortar(partes[i])));
    if (pares == 0) return {};
    r += QStringLiteral("''");
    for (int i = 0; i < pares; ++i) r += QStringLiteral(" END");
    return r + QStringLiteral(" as ") + identificador(u'v' + columna);
}

}  // namespace vex

/*
 * Turns the values the program handles into the form each column type is stored in, and back. Both
 * directions hang on the logical type name that tipoLogico takes from a declared type: almacen
 * picks its branch by it when writing, aLogico when reading. Writing is strict and throws ErrorBD
 * for a value that does not fit its column, while reading passes an amount or date text it cannot
 * read through as text. Defaults travel the same road, with an SQL literal in the middle. No state
 * is kept between calls beyond constant tables.
 */
#include "db/ConversionInt.h"

#include "db/BaseDatos.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace vex::db::conversion {

namespace {

// The two spellings almacen writes in a YESNO column, whatever form the answer came in.
const QString kSi = QStringLiteral("Sí");
const QString kNo = QStringLiteral("No");

// Never returns, so a branch of almacen may end in this call without giving a value.
[[noreturn]] void noCorresponde(const QVariant& v, const QString& tipo) {
    throw ErrorBD(ErrorBD::Clase::Otro, 3421,
                  QStringLiteral("El valor \"%1\" no corresponde al tipo de la columna (%2).").arg(v.toString(), tipo));
}

// Under Qt 6 a variant holding an empty QString or an invalid QDate is not Null here, so almacen
// looks for those cases itself.
bool esNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool esMoneda(const QVariant& v) { return v.userType() == qMetaTypeId<Moneda>(); }

// Bool is left out because its stored form depends on the column: -1 in a number column, "Sí" in a
// YESNO one, 1 where the type is unknown. Callers must handle it apart.
bool esEntero(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

bool esReal(const QVariant& v) { return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float; }

// A number typed as text: "12.5", "12,5", "1.234,5", " -3 ".
bool leerNumero(const QString& texto, double* r) {
    QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    // The plain form goes first, so a point with no comma is a decimal point: "1.234" is 1.234.
    // With a comma the Spanish form applies: "1.234,5" loses its point, becomes "1234.5" and gives
    // 1234.5.
    double d = t.toDouble(&ok);
    if (!ok && t.contains(QLatin1Char(','))) {
        // Spanish form: digits, thousands points and one decimal comma; an
        // exponent ("1,5e3") is no amount of either form.
        for (const QChar c : t)
            if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('-') &&
                c != QLatin1Char('+'))
                return false;
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        d = t.toDouble(&ok);
    }
    if (ok && r) *r = d;
    return ok && std::isfinite(d);
}

}  // namespace

Moneda monedaDeUnidades(double unidades) {
    // 2^63 is the first double past the range; every smaller one rounds inside it.
    constexpr double kLimite = 9223372036854775808.0;
    // The range is tested before rounding because llround has no defined result for a number that
    // does not fit. The lower bound itself is let in: -2^63 is exactly the smallest 64-bit
    // integer. The message divides by the scale to show an amount, not units.
    if (!std::isfinite(unidades) || unidades >= kLimite || unidades < -kLimite)
        throw ErrorBD(ErrorBD::Clase::Otro, 6,
                      QStringLiteral("Importe guardado fuera del intervalo que admite el programa (%1).")
                          .arg(unidades / Moneda::Escala, 0, 'g', 17));
    return Moneda::desdeRaw(std::llround(unidades));
}

// Only the first word counts and it must match whole: "TEXT(40)" gives "TEXT", "CURRENCY INTEGER"
// gives "CURRENCY", and "DATETIME" is not taken for "DATE" but has its own entry. An empty or
// unknown word gives "". The names returned are shared static strings, so a call for an ASCII word
// builds no new text for the comparison.
QString tipoLogico(const QString& declarado) {
    struct Nombre {
        const char* declarado;
        const QString& logico;
    };
    // These must stay ahead of the table below, whose entries hold references to them.
    static const QString kContador = QStringLiteral("COUNTER"), kImporte = QStringLiteral("CURRENCY"),
                         kFecha = QStringLiteral("DATE"), kTexto = QStringLiteral("TEXT"), kMemo = QStringLiteral("MEMO"),
                         kByte = QStringLiteral("BYTE"), kCorto = QStringLiteral("SHORT"), kLargo = QStringLiteral("LONG"),
                         kDoble = QStringLiteral("DOUBLE"), kSimple = QStringLiteral("SINGLE"),
                         kSiNo = QStringLiteral("YESNO"), kBinario = QStringLiteral("BLOB");
    static const Nombre nombres[] = {
        {"COUNTER", kContador}, {"CURRENCY", kImporte}, {"MONEY", kImporte},    {"DATE", kFecha},
        {"DATETIME", kFecha},   {"TEXT", kTexto},       {"VARCHAR", kTexto},    {"CHAR", kTexto},
        {"MEMO", kMemo},        {"BYTE", kByte},        {"SHORT", kCorto},      {"SMALLINT", kCorto},
        {"LONG", kLargo},       {"INTEGER", kLargo},    {"INT", kLargo},        {"DOUBLE", kDoble},
        {"REAL", kDoble},       {"FLOAT", kDoble},      {"SINGLE", kSimple},    {"YESNO", kSiNo},
        {"BIT", kSiNo},         {"BOOLEAN", kSiNo},     {"BLOB", kBinario},     {"LONGBINARY", kBinario},
    };
    // The first word, up to a blank or "(", in capitals.
    const QString t = declarado.trimmed();
    qsizetype fin = 0;
    bool ascii = true;
    for (; fin < t.size() && t[fin] != QLatin1Char(' ') && t[fin] != QLatin1Char('('); ++fin)
        if (t[fin].unicode() >= 0x80) ascii = false;
    const QStringView palabra = QStringView(t).left(fin);
    // Capitals of other scripts can give a Latin letter ("ı" is "I"): such a
    // word is put in capitals the long way.
    const QString mayusculas = ascii ? QString() : palabra.toString().toUpper();
    for (const Nombre& n : nombres) {
        const QLatin1String nombre(n.declarado);
        if (ascii ? palabra.compare(nombre, Qt::CaseInsensitive) == 0 : mayusculas == nombre) return n.logico;
    }
    return {};
}

// The name passes through tipoLogico first, so synonyms are accepted: "MONEY" gives "CURRENCY
// INTEGER". What is written must give the same logical type when read back, which is why the
// logical name stays the first word. COUNTER has no case here and is refused like an unknown name.
QString tipoDeclarado(const QString& logico, int tamano) {
    // The second word gives the engine's storage class where the first alone
    // would not (a memo of digits must stay text).
    const QString t = tipoLogico(logico);
    if (t == QLatin1String("TEXT")) return tamano > 0 ? QStringLiteral("TEXT(%1)").arg(tamano) : QStringLiteral("TEXT");
    if (t == QLatin1String("MEMO")) return QStringLiteral("MEMO TEXT");
    if (t == QLatin1String("DATE")) return QStringLiteral("DATE TEXT");
    if (t == QLatin1String("YESNO")) return QStringLiteral("YESNO TEXT");
    if (t == QLatin1String("CURRENCY")) return QStringLiteral("CURRENCY INTEGER");
    if (t == QLatin1String("BYTE") || t == QLatin1String("SHORT") || t == QLatin1String("LONG"))
        return t + QStringLiteral(" INTEGER");
    if (t == QLatin1String("SINGLE")) return QStringLiteral("SINGLE REAL");
    // No second word is needed here: SQLite gives real affinity to a type name containing "DOUB",
    // and applies no conversion to a BLOB column.
    if (t == QLatin1String("DOUBLE")) return QStringLiteral("DOUBLE");
    if (t == QLatin1String("BLOB")) return QStringLiteral("BLOB");
    throw ErrorBD(ErrorBD::Clase::Otro, 3259, QStringLiteral("Tipo de columna no válido: ") + logico);
}

// The first number after a parenthesis: 40 for "TEXT(40)". 0 means no size given, which
// tipoDeclarado writes as plain TEXT; a number too large for an int also gives 0.
int tamanoDeclarado(const QString& declarado) {
    static const QRegularExpression tamano(QStringLiteral("\\(\\s*(\\d+)"));
    if (!declarado.contains(QLatin1Char('('))) return 0;
    const QRegularExpressionMatch m = tamano.match(declarado);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// One pair of matching quotes around the default is dropped, then almacen converts it as if it
// were being written to the column. A default that does not fit the type becomes NULL instead of
// an error. An empty one gives '' in a TEXT or MEMO column, but NULL in a number or date column.
QString literalDefecto(const QString& porDefecto, const QString& tipo) {
    QString t = porDefecto.trimmed();
    if (t.size() >= 2 && ((t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"'))) ||
                          (t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))))
        t = t.mid(1, t.size() - 2);
    QVariant v;
    try {
        v = almacen(t, tipo);
    } catch (const ErrorBD&) {
        return QStringLiteral("NULL");
    }
    if (esNulo(v)) return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::LongLong) return QString::number(v.toLongLong());
    // 17 significant digits are enough for a double to read back as the same value.
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 17);
    // Inner quotes are doubled as SQL requires: O'Brien becomes 'O''Brien'. defectoAlmacen undoes
    // this.
    return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The reverse of literalDefecto. The order of the tests matters: NULL is compared with its quotes
// still on, so the quoted text 'NULL' stays text, and quoted text is taken before numbers, so
// '0012' keeps its zeros.
QVariant defectoAlmacen(const QVariant& literal) {
    if (esNulo(literal)) return {};
    QString t = literal.toString().trimmed();
    if (t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return {};
    if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))
        return t.mid(1, t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    bool ok = false;
    // Integers are tried before reals so that a large one keeps all its digits, which a double
    // would lose past 2^53. Anything that is neither, such as CURRENT_DATE, is returned as text.
    const qlonglong n = t.toLongLong(&ok);
    if (ok) return n;
    const double d = t.toDouble(&ok);
    if (ok) return d;
    return t;
}

// The literal goes to its stored form and then to its logical value before it is put in text, so a
// CURRENCY default shows the amount and not its stored units.
QString textoDefecto(const QVariant& literal, const QString& tipo) {
    const QVariant v = aLogico(defectoAlmacen(literal), tipo);
    if (esNulo(v)) return {};
    if (esMoneda(v)) return QString::number(v.value<Moneda>().d(), 'g', 17);
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

// Used when the column's type is unknown, so the value's own type decides. A Bool gives 1 or 0
// here, unlike the -1 that almacen writes in number columns, and a date with time loses the time.
QVariant almacenNatural(const QVariant& v) {
    if (esNulo(v)) return {};
    if (esMoneda(v)) return static_cast<qlonglong>(v.value<Moneda>().raw());
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return v.toDateTime().date().toString(Qt::ISODate);
    case QMetaType::Bool: return static_cast<qlonglong>(v.toBool() ? 1 : 0);
    case QMetaType::QByteArray: return v;
    case QMetaType::QString: return v;
    default: break;
    }
    if (esEntero(v)) return v.toLongLong();
    if (esReal(v)) return v.toDouble();
    return v.toString();
}

// Never refuses: Null and text that is no number both count as 0. Where the difference matters,
// call leerNumero, as almacen and aLogico do for amounts in text.
double aDoble(const QVariant& v) {
    if (esNulo(v)) return 0;
    if (esMoneda(v)) return v.value<Moneda>().d();
    if (v.typeId() == QMetaType::QString) {
        double d = 0;
        return leerNumero(v.toString(), &d) ? d : 0;
    }
    return v.toDouble();
}

QDate leerFecha(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    // The stored form, "yyyy-mm-dd" (maybe followed by a time), read by hand.
    auto cifras = [&](qsizetype desde, qsizetype n) {
        int v = 0;
        for (qsizetype i = desde; i < desde + n; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9') return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    // The size is tested first because the positions after it are read unchecked. "2024-03-15
    // 10:20" gives 2024, 3 and 15, and the rest is ignored. Digits that make no real date fall
    // through to the forms below.
    if (t.size() >= 10 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-')) {
        const int a = cifras(0, 4), m = cifras(5, 2), d = cifras(8, 2);
        if (a >= 0 && m >= 0 && d >= 0 && QDate::isValid(a, m, d)) return QDate(a, m, d);
    }
    QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    // In these forms the day comes first, so "3/4/2024" is 3 April. They must match the whole
    // text: a time after the date is accepted only with the year-first form.
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("dd-MM-yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d-M-yyyy"));
    return d;
}

// Takes values as the program sees them, not stored forms. An integer for a CURRENCY column is an
// amount to be scaled, whereas aLogico reads a stored integer as units already scaled, so
// converting an amount's stored form again would scale it twice.
QVariant almacen(const QVariant& v, const QString& tipoColumna) {
    const QString tipo = tipoLogico(tipoColumna);
    if (esNulo(v)) return {};
    if (tipo.isEmpty()) return almacenNatural(v);
    const bool texto = v.typeId() == QMetaType::QString;
    if (texto && v.toString().trimmed().isEmpty() && tipo != QLatin1String("TEXT") && tipo != QLatin1String("MEMO"))
        return {};  // an empty entry in a number or date column is Null

    if (tipo == QLatin1String("CURRENCY")) {
        if (esMoneda(v)) return static_cast<qlonglong>(v.value<Moneda>().raw());
        if (esEntero(v)) return static_cast<qlonglong>(Moneda(v.toLongLong()).raw());
        // True counts as -1 in number columns; as an amount, that is minus one whole scale of
        // units.
        if (v.typeId() == QMetaType::Bool) return static_cast<qlonglong>(v.toBool() ? -Moneda::Escala : 0);
        double d = 0;
        // For text, leerNumero fills d; for other types the comma expression converts first and
        // then tests that the result is finite.
        if (texto ? leerNumero(v.toString(), &d) : (d = v.toDouble(), std::isfinite(d)))
            return static_cast<qlonglong>(Moneda(d).raw());
        noCorresponde(v, tipo);
    }
    if (tipo == QLatin1String("DATE")) {
        // An invalid QDate is stored as Null, not refused. Dates are kept year first, so their
        // text sorts in date order: "3/4/2024" is stored as "2024-04-03".
        if (v.typeId() == QMetaType::QDate) return v.toDate().isValid() ? QVariant(v.toDate().toString(Qt::ISODate)) : QVariant();
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date().toString(Qt::ISODate);
        if (texto) {
            const QDate d = leerFecha(v.toString());
            if (d.isValid()) return d.toString(Qt::ISODate);
        }
        noCorresponde(v, tipo);
    }
    if (tipo == QLatin1String("TEXT") || tipo == QLatin1String("MEMO")) {
        // 15 digits, not 17, so that the text shows 12.1 and not the tail of its binary form.
        // Dates go day first, a form leerFecha can read again.
        if (esMoneda(v)) return QString::number(v.value<Moneda>().d(), 'g', 15);
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd-MM-yyyy"));
        return v.toString();
    }
    if (tipo == QLatin1String("BYTE") || tipo == QLatin1String("SHORT") || tipo == QLatin1String("LONG") ||
        tipo == QLatin1String("COUNTER")) {
        if (esEntero(v)) return v.toLongLong();
        if (v.typeId() == QMetaType::Bool) return static_cast<qlonglong>(v.toBool() ? -1 : 0);
        double d = 0;
        if (esMoneda(v)) d = v.value<Moneda>().d();
        else if (texto ? !leerNumero(v.toString(), &d) : (d = v.toDouble(), !std::isfinite(d))) noCorresponde(v, tipo);
        // Under the default rounding mode, halves go to the even neighbour: 2.5 is stored as 2 and
        // 3.5 as 4.
        return static_cast<qlonglong>(std::nearbyint(d));
    }
    if (tipo == QLatin1String("DOUBLE") || tipo == QLatin1String("SINGLE")) {
        double d = 0;
        if (esMoneda(v)) d = v.value<Moneda>().d();
        else if (v.typeId() == QMetaType::Bool) d = v.toBool() ? -1 : 0;
        else if (texto ? !leerNumero(v.toString(), &d) : (d = v.toDouble(), !std::isfinite(d))) noCorresponde(v, tipo);
        // Passing through float leaves only the precision a SINGLE has: 0.1 becomes about
        // 0.100000001.
        if (tipo == QLatin1String("SINGLE")) d = static_cast<double>(static_cast<float>(d));
        return d;
    }
    if (tipo == QLatin1String("YESNO")) {
        if (v.typeId() == QMetaType::Bool) return v.toBool() ? kSi : kNo;
        // Any number other than 0 is a yes, but text must be one of the listed words in either
        // case: the number 2 gives "Sí", the text "2" is refused.
        if (esEntero(v) || esReal(v)) return v.toDouble() != 0 ? kSi : kNo;
        const QString t = v.toString().trimmed();
        static const QStringList si = {QStringLiteral("sí"), QStringLiteral("si"), QStringLiteral("s"),
                                       QStringLiteral("true"), QStringLiteral("verdadero"), QStringLiteral("-1"),
                                       QStringLiteral("1")};
        static const QStringList no = {QStringLiteral("no"), QStringLiteral("n"), QStringLiteral("false"),
                                       QStringLiteral("falso"), QStringLiteral("0")};
        if (si.contains(t.toLower())) return kSi;
        if (no.contains(t.toLower())) return kNo;
        noCorresponde(v, tipo);
    }
    if (tipo == QLatin1String("BLOB")) return v.toByteArray();
    return almacenNatural(v);
}

// `tipo` is compared exactly, so it must be a logical name as tipoLogico gives it; with "TEXT(40)"
// no branch matches and the stored value comes back unchanged.
QVariant aLogico(const QVariant& a, const QString& tipo) {
    if (esNulo(a)) return {};
    if (tipo.isEmpty()) return a;
    const bool entero = a.typeId() == QMetaType::LongLong;
    if (tipo == QLatin1String("CURRENCY")) {
        if (entero) return QVariant::fromValue(Moneda::desdeRaw(a.toLongLong()));
        if (a.typeId() == QMetaType::QString) {
            // An amount kept as text is the amount the text says ("1.234,50"),
            // not stored units; a text that is no amount stays text, for the
            // reader to tell it apart from a 0.
            double d = 0;
            if (leerNumero(a.toString(), &d)) return QVariant::fromValue(Moneda(d));
            return a;
        }
        // A real here counts stored units, not an amount: 12345.0 is 12345 units. This branch can
        // throw, when the units are out of range.
        return QVariant::fromValue(monedaDeUnidades(aDoble(a)));
    }
    if (tipo == QLatin1String("DATE")) {
        const QDate d = leerFecha(a.toString());
        if (d.isValid()) return d;
        // A stored text that is no date stays text, for the reader to tell
        // it apart from an empty date.
        const QString texto = a.toString().trimmed();
        return texto.isEmpty() ? QVariant() : QVariant(texto);
    }
    if (tipo == QLatin1String("TEXT") || tipo == QLatin1String("MEMO") || tipo == QLatin1String("YESNO")) {
        // A number found in a text column is written with 15 digits, so 0.1 reads as "0.1".
        if (a.typeId() == QMetaType::Double) return QString::number(a.toDouble(), 'g', 15);
        return a.toString();
    }
    if (tipo == QLatin1String("BYTE") || tipo == QLatin1String("SHORT") || tipo == QLatin1String("LONG") ||
        tipo == QLatin1String("COUNTER")) {
        if (entero) return a;
        // Reals and texts are rounded as in almacen, so "12,5" gives 12; text that is no number
        // gives 0 through aDoble.
        return static_cast<qlonglong>(std::nearbyint(aDoble(a)));
    }
    if (tipo == QLatin1String("DOUBLE") || tipo == QLatin1String("SINGLE")) return aDoble(a);
    if (tipo == QLatin1String("BLOB")) return a.toByteArray();
    return a;
}

}  // namespace vex::db::conversion

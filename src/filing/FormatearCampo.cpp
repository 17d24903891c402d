#include "filing/FormatearCampo.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"

#include <optional>

namespace vex::presentacion {

namespace {

// The most decimals any number of the modelo 100 document may have.
constexpr int kDecimalesXML = 2;

// A value read as a number of the Spanish form, kept as its digits so that
// nothing is lost on the way through a double.
struct Numero {
    bool negativo = false;
    QString entero;    // whole digits as written, thousands points left out
    QString fraccion;  // decimal digits as written
    bool coma = false;

    // The whole digits without leading zeros ("" for zero).
    QString significativo() const {
        qsizetype i = 0;
        while (i < entero.size() && entero.at(i) == u'0') ++i;
        return entero.mid(i);
    }
};

// A number as leerImporte takes it: a sign, digits with "." between the
// thousands, one "," before the decimals; a number of so many digits that it
// might not fit a double is left to leerImporte itself.
std::optional<Numero> leerCifras(const QString& valor) {
    const QStringView t = QStringView(valor).trimmed();
    Numero n;
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) n.negativo = t.at(i++) == u'-';
    n.entero.reserve(t.size() - i);
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9') (n.coma ? n.fraccion : n.entero) += c;
        else if (c == u',' && !n.coma) n.coma = true;
        else if (c != u'.' || n.coma) return std::nullopt;
    }
    if (n.entero.isEmpty() && n.fraccion.isEmpty()) return std::nullopt;
    constexpr qsizetype kCifrasSeguras = 300;
    if (n.entero.size() + n.fraccion.size() > kCifrasSeguras && !leerImporte(valor, nullptr)) return std::nullopt;
    return n;
}

// Adds one to a string of decimal digits.
QString masUno(QString cifras) {
    for (qsizetype i = cifras.size() - 1; i >= 0; --i) {
        if (cifras[i] != u'9') {
            cifras[i] = QChar(cifras[i].unicode() + 1);
            return cifras;
        }
        cifras[i] = u'0';
    }
    return u'1' + cifras;
}

// The number rounded to `decimales` places, halves away from zero: whole
// digits without leading zeros ("" for zero) and exactly `decimales` digits.
struct Redondeado {
    bool negativo = false;
    QString entero;
    QString fraccion;
};

Redondeado redondear(const Numero& n, int decimales) {
    QString fraccion = n.fraccion.leftJustified(decimales + 1, u'0');
    const bool arriba = fraccion.at(decimales) >= u'5';
    QString cifras = n.significativo() + fraccion.left(decimales);
    if (arriba) cifras = masUno(cifras);
    cifras = cifras.rightJustified(decimales + 1, u'0');
    Redondeado r;
    r.fraccion = cifras.right(decimales);
    r.entero = cifras.left(cifras.size() - decimales);
    qsizetype i = 0;
    while (i < r.entero.size() && r.entero.at(i) == u'0') ++i;
    r.entero = r.entero.mid(i);
    // A negative number that rounds to zero loses its sign.
    r.negativo = n.negativo && !(r.entero.isEmpty() && r.fraccion.count(u'0') == r.fraccion.size());
    return r;
}

// The display pattern "00.00": at least two whole digits, two decimals, the
// decimal comma.
QString patronDosDecimales(const Numero& n) {
    const Redondeado r = redondear(n, 2);
    return (r.negativo ? QStringLiteral("-") : QString()) + r.entero.rightJustified(2, u'0') + u',' + r.fraccion;
}

// Text folded to the characters the agency accepts, upper case, exactly
// `longitud` characters.
QString plegarTexto(const QString& valor, int longitud) {
    const QString t = Recortar(valor).toLower();
    QString r;
    r.reserve(t.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u >= 32 && u <= 127) {
            if (u != u'*' && u != u'/' && u != u'\\') r += c;
            continue;
        }
        switch (u) {
        case u'ç': r += u'Ç'; break;
        case u'ñ': r += u'Ñ'; break;
        case u'á': case u'à': case u'ä': case u'â': case u'ª': r += u'a'; break;
        case u'é': case u'è': case u'ë': case u'ê': r += u'e'; break;
        case u'í': case u'ì': case u'ï': case u'î': r += u'i'; break;
        case u'ó': case u'ò': case u'ö': case u'ô': case u'º': r += u'o'; break;
        case u'ú': case u'ù': case u'ü': case u'û': r += u'u'; break;
        case u'ý': case u'ÿ': r += u'y'; break;
        default: r += u' '; break;
        }
    }
    return r.toUpper().leftJustified(longitud, u' ', true);
}

// The telephone's digits: the value without "-", blanks, ".", "*", "(", ")"
// and "/"; "0" when what is left is not a number.
QString telefono(const QString& v) {
    QString r;
    for (const QChar c : v)
        if (!QStringLiteral("- .*()/").contains(c)) r += c;
    return leerImporte(r, nullptr) ? r : QStringLiteral("0");
}

// The format, length and decimals once N and Z are settled (an amount and Z
// become D).
struct Formato {
    FormatoLinea letra;
    int longitud;
    int decimales;
};

Formato ajustar(FormatoLinea formato, int longitud, int decimales) {
    Formato f{formato, longitud, decimales};
    if (f.letra == FormatoLinea::Numero) {
        if (longitud > 10 && longitud < 16) f = {FormatoLinea::Decimal, longitud - 2, 2};
        else f.decimales = 0;
    } else if (f.letra == FormatoLinea::DecimalCuatro) {
        f = {FormatoLinea::Decimal, longitud - 4, 4};
    }
    return f;
}

// Fixed-width digits of a number: the significant digits padded with zeros
// on the left to `longitud`; a negative number has "N" in the first place.
// Digits that do not fit throw.
QString cifrasFijas(const QString& valor, bool negativo, const QString& significativo, int longitud,
                    const QString& cola, int posiciones) {
    if (significativo.size() > longitud) throw ValorNoCabe(valor, posiciones);
    QString r = significativo.rightJustified(longitud, u'0') + cola;
    if (negativo && !r.isEmpty()) {
        if (r.at(0) != u'0') throw ValorNoCabe(valor, posiciones);
        r[0] = u'N';
    }
    return r;
}

// %, P and P1, the same in both formatters but for what a value that is no
// number gives.
QString porcentaje(FormatoLinea letra, const Numero& n, int longitud, int decimales) {
    if (letra == FormatoLinea::PorcentajeDecimales) {
        const Redondeado r = redondear(n, decimales);
        const QString f = (r.negativo ? QStringLiteral("-") : QString()) + r.entero.rightJustified(longitud, u'0') +
                          u',' + r.fraccion;
        return f.left(longitud) + f.right(decimales);
    }
    const QString f = patronDosDecimales(n);
    if (letra == FormatoLinea::Porcentaje) return f.right(5);
    return longitud == 3 ? f.mid(1, 1) + f.right(2) : f.left(2) + f.right(2);
}

// The whole digits that %, P and P1 have room for.
int cifrasEnterasPorcentaje(FormatoLinea letra, int longitud) {
    if (letra == FormatoLinea::PorcentajeDecimales) return longitud;
    if (letra == FormatoLinea::PorcentajeCifras && longitud == 3) return 1;
    return 2;
}

// A decimal number of the XML: the point for the comma and the decimals as
// written, or rounded to the two places the agency's amounts hold when a
// stored amount has more (halves away from zero, as amounts are rounded).
QString decimalXML(const std::optional<Numero>& n) {
    if (!n) return QStringLiteral("0");
    if (n->fraccion.size() <= kDecimalesXML)
        return (n->negativo ? QStringLiteral("-") : QString()) + n->entero + (n->coma ? u'.' + n->fraccion : QString());
    const Redondeado r = redondear(*n, kDecimalesXML);
    return (r.negativo ? QStringLiteral("-") : QString()) + (r.entero.isEmpty() ? QStringLiteral("0") : r.entero) + u'.' +
           r.fraccion;
}

}  // namespace

ValorNoCabe::ValorNoCabe(const QString& valor, int posiciones)
    : std::runtime_error("valor que no cabe en su campo"),
      mensaje_(QStringLiteral("El valor «%1» no cabe en un campo de %2 posiciones.").arg(Recortar(valor)).arg(posiciones)) {}

QString FormatearCampoXML(const QString& valor, FormatoLinea letra, int longitud, int decimales) {
    const Formato f = ajustar(letra, longitud, decimales);
    const QString v = Recortar(valor);
    if (f.letra == FormatoLinea::Fecha) return v.toLower();
    if (v.isEmpty()) return QString(qMax(0, f.longitud + f.decimales), u' ');
    const bool numerica = f.letra == FormatoLinea::Numero || f.letra == FormatoLinea::Decimal ||
                          f.letra == FormatoLinea::Porcentaje || f.letra == FormatoLinea::PorcentajeCifras ||
                          f.letra == FormatoLinea::PorcentajeDecimales;
    const std::optional<Numero> n = numerica ? leerCifras(v) : std::nullopt;
    switch (f.letra) {
    case FormatoLinea::Texto: return plegarTexto(v, f.longitud);
    case FormatoLinea::Numero: {
        if (!n) return QStringLiteral("0");
        const Redondeado r = redondear(*n, 0);
        if (r.entero.isEmpty()) return QStringLiteral("0");
        return (r.negativo ? QStringLiteral("-") : QString()) + r.entero;
    }
    case FormatoLinea::Decimal:
    case FormatoLinea::DecimalCuatro: return decimalXML(n);
    case FormatoLinea::Porcentaje:
        return n ? porcentaje(f.letra, *n, f.longitud, f.decimales) : QString(5, u' ');
    case FormatoLinea::PorcentajeCifras:
        return n ? porcentaje(f.letra, *n, f.longitud, f.decimales) : QStringLiteral("0");
    case FormatoLinea::PorcentajeDecimales:
        return n ? porcentaje(f.letra, *n, f.longitud, f.decimales) : QString(f.longitud + f.decimales, u'0');
    case FormatoLinea::Telefono: return telefono(v);
    case FormatoLinea::Mayusculas: return valor.toUpper();
    case FormatoLinea::Fecha:
    case FormatoLinea::Otro: break;
    }
    return v.toLower();
}

QString FormatearCampoAEAT(const QString& valor, FormatoLinea letra, int longitud, int decimales) {
    Formato f = ajustar(letra, longitud, decimales);
    if (f.letra == FormatoLinea::Fecha) f = ajustar(FormatoLinea::Numero, longitud, decimales);
    const QString v = Recortar(valor);
    if (v.isEmpty()) return QString(qMax(0, f.longitud + f.decimales), u' ');
    const std::optional<Numero> n = leerCifras(v);
    const int posiciones = f.longitud + f.decimales;
    switch (f.letra) {
    case FormatoLinea::Texto: return plegarTexto(v, f.longitud);
    case FormatoLinea::Numero: {
        if (!n) return QString(f.longitud, u'0');
        const Redondeado r = redondear(*n, 0);
        return cifrasFijas(v, n->negativo, r.entero, f.longitud, QString(), posiciones);
    }
    case FormatoLinea::Decimal:
    case FormatoLinea::DecimalCuatro: {
        if (!n) return QString(posiciones, u'0');
        // The decimals are cut, not rounded.
        const QString cola = n->fraccion.left(f.decimales).leftJustified(f.decimales, u'0');
        return cifrasFijas(v, n->negativo, n->significativo(), f.longitud, cola, posiciones);
    }
    case FormatoLinea::Porcentaje:
    case FormatoLinea::PorcentajeCifras:
    case FormatoLinea::PorcentajeDecimales: {
        if (!n) {
            if (f.letra == FormatoLinea::Porcentaje) return QString(5, u' ');
            return f.letra == FormatoLinea::PorcentajeCifras ? QStringLiteral("00000") : QString(posiciones, u'0');
        }
        const QString r = porcentaje(f.letra, *n, f.longitud, f.decimales);
        if (redondear(*n, f.letra == FormatoLinea::PorcentajeDecimales ? f.decimales : 2).entero.size() >
            cifrasEnterasPorcentaje(f.letra, f.longitud))
            throw ValorNoCabe(v, static_cast<int>(r.size()));
        return r;
    }
    case FormatoLinea::Telefono: return telefono(v);
    case FormatoLinea::Mayusculas: return valor.toUpper();
    case FormatoLinea::Fecha:
    case FormatoLinea::Otro: break;
    }
    return v.toLower();
}

}  // namespace vex::presentacion

#include "calc/common/Fila.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "calc/common/ErrorCalculo.h"
#include "db/BaseDatos.h"

#include <cmath>

namespace vex::calc {

namespace {

using Almacenado = db::FilaLeida::Almacenado;
using Clase = Almacenado::Clase;

bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool esMoneda(const QVariant& v) { return v.metaType() == QMetaType::fromType<Moneda>(); }

// The columns read as they are stored: text for these types, an integer
// amount for CURRENCY, an integer for the whole-number types.
bool deTexto(const QString& tipo) {
    return tipo == QLatin1String("TEXT") || tipo == QLatin1String("MEMO") || tipo == QLatin1String("YESNO") ||
           tipo.isEmpty();
}
bool deEntero(const QString& tipo) {
    return tipo == QLatin1String("LONG") || tipo == QLatin1String("SHORT") || tipo == QLatin1String("BYTE") ||
           tipo == QLatin1String("COUNTER") || tipo.isEmpty();
}

// The columns whose stored text reads as blank exactly when it is blank:
// the text types, and a date, whose text is read as a date or else kept as
// the text (never blank), and a blank one as no date. Looking at the text
// spares formatting a date only to find it is not blank.
bool blancoComoSeGuarda(const QString& tipo) { return deTexto(tipo) || tipo == QLatin1String("DATE"); }

// Only the blanks that trimming removes, in ASCII: 1 yes, 0 no, -1 not ASCII.
int blancosAscii(QByteArrayView b) {
    for (const char c : b) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) return -1;
        if (u != ' ' && (u < '\t' || u > '\r')) return 0;
    }
    return 1;
}

// An amount as the currency type prints it: four decimals without the
// trailing zeros (nor the point when none is left).
QString textoImporte(Moneda m) {
    QString t = QString::number(m.d(), 'f', 4);
    qsizetype fin = t.size();
    while (fin > 0 && t[fin - 1] == QLatin1Char('0')) --fin;
    if (fin < t.size() && fin > 0 && t[fin - 1] == QLatin1Char('.')) --fin;
    t.truncate(fin);
    return t;
}

}  // namespace

Fila Fila::desde(const db::Recordset& rs) { return desde(rs.filaActual()); }

Fila Fila::desde(db::FilaLeida leida) {
    Fila f;
    f.leida_ = std::move(leida);
    return f;
}

void Fila::poner(const QString& columna, const QVariant& valor) {
    for (auto& [n, v] : puestos_)
        if (n.compare(columna, Qt::CaseInsensitive) == 0) {
            v = valor;
            return;
        }
    puestos_.emplace_back(columna, valor);
}

Fila::Sitio Fila::buscar(const QString& columna) const {
    for (const auto& [n, v] : puestos_)
        if (n.compare(columna, Qt::CaseInsensitive) == 0) return {&v, -1};
    return {nullptr, leida_.posicion(columna)};
}

QVariant Fila::valorEn(const Sitio& s) const {
    if (s.puesto) return *s.puesto;
    return s.leida >= 0 ? leida_.valor(s.leida) : QVariant();
}

bool Fila::tiene(const QString& columna) const {
    const Sitio s = buscar(columna);
    return s.puesto || s.leida >= 0;
}

QVariant Fila::valor(const QString& columna) const { return valorEn(buscar(columna)); }

bool Fila::esNulo(const QString& columna) const { return nulo(valor(columna)); }

QString Fila::texto(const QString& columna) const {
    const Sitio s = buscar(columna);
    if (s.leida >= 0) {
        const Almacenado a = leida_.almacenado(s.leida);
        if (a.clase == Clase::Nulo) return {};
        if (a.clase == Clase::Texto && deTexto(leida_.tipo(s.leida))) return QString::fromUtf8(a.bytes);
    }
    const QVariant v = valorEn(s);
    if (nulo(v)) return {};
    if (esMoneda(v)) return textoImporte(v.value<Moneda>());
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

QString Fila::primeraLetra(const QString& columna) const { return LetraDeValor(texto(columna)); }

namespace {

// A value that is not stored units, as an amount.
Moneda monedaDe(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // An infinity or a NaN is no amount: refused like one out of range.
        if (!std::isfinite(v.toDouble())) throw FueraDeRango();
        return Moneda(v.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char: return Moneda(v.toLongLong());
    default: {
        bool ok = false;
        double d = v.toString().trimmed().toDouble(&ok);
        if (ok && !std::isfinite(d)) throw FueraDeRango();
        return ok ? Moneda(d) : Moneda();
    }
    }
}

}  // namespace

std::optional<Moneda> Fila::monedaAlmacenada(const QString& columna) const {
    return almacenada(buscar(columna));
}

std::optional<Moneda> Fila::almacenada(const Sitio& s) const {
    if (s.leida < 0) return std::nullopt;
    const Almacenado a = leida_.almacenado(s.leida);
    if (a.clase == Clase::Nulo) return Moneda();
    if (a.clase == Clase::Entero && leida_.tipo(s.leida) == QLatin1String("CURRENCY")) return Moneda::desdeRaw(a.entero);
    return std::nullopt;
}

Moneda Fila::moneda(const QString& columna) const {
    const Sitio s = buscar(columna);
    if (const std::optional<Moneda> m = almacenada(s)) return *m;
    const auto fuera = [&](const QString& texto) {
        return ParadaCalculo(QStringLiteral("El importe de la columna «%1» (%2) está fuera del intervalo que admite "
                                            "el programa.")
                                 .arg(columna, texto));
    };
    QVariant v;
    try {
        v = valorEn(s);
    } catch (const FueraDeRango&) {
        // An amount kept as text ("1.000.000.000.000.000,00") is converted
        // on reading: the reason shows the text as stored.
        const bool texto = s.leida >= 0 && leida_.almacenado(s.leida).clase == Clase::Texto;
        throw fuera(texto ? QString::fromUtf8(leida_.almacenado(s.leida).bytes) : QString());
    }
    if (nulo(v)) return Moneda();
    if (esMoneda(v)) return v.value<Moneda>();
    if (v.metaType().id() == QMetaType::QString) {
        // A text where an amount goes (an import, another tool) is read as
        // the user would type it; anything else stops the code rather than
        // counting as 0.
        const QString escrito = v.toString();
        if (escrito.trimmed().isEmpty()) return Moneda();
        Moneda m;
        try {
            if (leerMoneda(escrito, &m)) return m;
        } catch (const FueraDeRango&) {
            throw fuera(escrito);
        }
        const QString contador = texto(QStringLiteral("Contador"));
        const QString fila = contador.isEmpty() ? columna : QStringLiteral("%1 (Contador %2)").arg(columna, contador);
        throw ParadaCalculo(QStringLiteral("La columna %1 tiene «%2», que no es un importe.").arg(fila, escrito));
    }
    try {
        return monedaDe(v);
    } catch (const FueraDeRango&) {
        throw fuera(v.toString());
    }
}

qint64 Fila::entero(const QString& columna) const {
    const Sitio s = buscar(columna);
    if (s.leida >= 0) {
        const Almacenado a = leida_.almacenado(s.leida);
        if (a.clase == Clase::Nulo) return 0;
        if (a.clase == Clase::Entero) {
            const QString tipo = leida_.tipo(s.leida);
            if (tipo == QLatin1String("CURRENCY")) return std::llround(Moneda::desdeRaw(a.entero).d());
            if (deEntero(tipo)) return a.entero;
        }
    }
    const QVariant v = valorEn(s);
    if (nulo(v)) return 0;
    if (esMoneda(v)) return std::llround(v.value<Moneda>().d());
    if (v.metaType().id() == QMetaType::Double) return std::llround(v.toDouble());
    bool ok = false;
    qint64 n = v.toLongLong(&ok);
    if (ok) return n;
    double d = v.toString().trimmed().toDouble(&ok);
    return ok ? std::llround(d) : 0;
}

double Fila::doble(const QString& columna) const {
    const QVariant v = valor(columna);
    if (nulo(v)) return 0.0;
    if (esMoneda(v)) return v.value<Moneda>().d();
    bool ok = false;
    double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

QDate Fila::fecha(const QString& columna) const {
    const Sitio s = buscar(columna);
    if (s.leida >= 0 && leida_.tipo(s.leida) == QLatin1String("DATE")) return leida_.fecha(s.leida);
    const QVariant v = valorEn(s);
    if (nulo(v)) return {};
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

bool Fila::si(const QString& columna) const {
    const Sitio s = buscar(columna);
    if (s.leida >= 0) {
        const Almacenado a = leida_.almacenado(s.leida);
        if (a.clase == Clase::Nulo) return false;
        if (a.clase == Clase::Texto && deTexto(leida_.tipo(s.leida))) return a.bytes == QByteArrayView("S\xc3\xad");
    }
    const QVariant v = valorEn(s);
    if (nulo(v)) return false;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    return v.toString() == QStringLiteral("Sí");
}

bool Fila::enBlanco(const QString& columna) const {
    const Sitio s = buscar(columna);
    if (s.leida >= 0) {
        const Almacenado a = leida_.almacenado(s.leida);
        if (a.clase == Clase::Nulo) return true;
        if (a.clase == Clase::Texto && blancoComoSeGuarda(leida_.tipo(s.leida))) {
            const int blancos = blancosAscii(a.bytes);
            if (blancos >= 0) return blancos == 1;
        }
    }
    return texto(columna).trimmed().isEmpty();
}

QStringList Fila::columnasImporte() const {
    QStringList columnas;
    for (int i = 0; i < leida_.numeroColumnas(); ++i)
        if (leida_.tipo(i) == QLatin1String("CURRENCY")) columnas << leida_.nombre(i);
    for (const auto& [n, v] : puestos_)
        if (esMoneda(v) && !columnas.contains(n, Qt::CaseInsensitive)) columnas << n;
    return columnas;
}

}  // namespace vex::calc

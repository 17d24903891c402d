#include "base/FormatoEs.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vex {

namespace {

// Adds one to a string of decimal digits.
void incrementar(QString& digitos) {
    for (int i = digitos.size() - 1; i >= 0; --i) {
        if (digitos[i] == u'9') { digitos[i] = u'0'; continue; }
        digitos[i] = QChar(digitos[i].unicode() + 1);
        return;
    }
    digitos.prepend(u'1');
}

QString agrupar(const QString& entero) {
    QString r;
    const int n = entero.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += u'.';
        r += entero[i];
    }
    return r;
}

// `digitos` is |value| * 10^decimales as a whole number; builds the text.
QString componer(QString digitos, int decimales, bool negativo, bool miles) {
    while (digitos.size() > 1 && digitos[0] == u'0') digitos.remove(0, 1);
    if (digitos.isEmpty()) digitos = QStringLiteral("0");
    const bool cero = digitos == QLatin1String("0");
    if (digitos.size() < decimales + 1) digitos = QString(decimales + 1 - digitos.size(), u'0') + digitos;
    QString entero = digitos.left(digitos.size() - decimales);
    const QString fraccion = digitos.right(decimales);
    QString r = miles ? agrupar(entero) : entero;
    if (decimales > 0) r += u',' + fraccion;
    // A value that rounds to zero shows without sign.
    if (negativo && !cero) r.prepend(u'-');
    return r;
}

}  // namespace

QString formatearImporte(double valor, int decimales, bool miles) {
    if (decimales < 0) decimales = 0;
    if (!std::isfinite(valor) || valor == 0.0) return componer(QString(), decimales, false, miles);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
    QString mantisa;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantisa += QLatin1Char(*p);
    const int exponente = std::atoi(p + 1);
    // |valor| * 10^decimales = mantisa * 10^(exponente - 14 + decimales)
    const int desplazamiento = exponente - 14 + decimales;
    QString digitos;
    if (desplazamiento >= 0) {
        digitos = mantisa + QString(desplazamiento, u'0');
    } else {
        const int corte = -desplazamiento;
        if (corte <= mantisa.size()) {
            digitos = mantisa.left(mantisa.size() - corte);
            if (mantisa[mantisa.size() - corte] >= u'5') incrementar(digitos);  // halves away from zero
        }
    }
    return componer(digitos, decimales, valor < 0, miles);
}

QString formatearImporte(Moneda valor, int decimales, bool miles) {
    if (decimales < 0) decimales = 0;
    const std::int64_t raw = valor.raw();
    const bool negativo = raw < 0;
    // The magnitude as text avoids overflow on the most negative value.
    QString digitos = QString::number(negativo ? static_cast<quint64>(-(raw + 1)) + 1u : static_cast<quint64>(raw));
    if (decimales >= 4) {
        digitos += QString(decimales - 4, u'0');
    } else {
        const int corte = 4 - decimales;
        if (digitos.size() < corte + 1) digitos = QString(corte + 1 - digitos.size(), u'0') + digitos;
        const QChar primero = digitos[digitos.size() - corte];
        digitos.chop(corte);
        if (primero >= u'5') incrementar(digitos);
    }
    return componer(digitos, decimales, negativo, miles);
}

QString formatearImporteTecleado(Moneda valor) {
    return formatearImporte(valor, valor.raw() % (Moneda::Escala / 100) == 0 ? 2 : 4);
}

QString formatearEntero(qint64 valor, bool miles) {
    const bool negativo = valor < 0;
    const quint64 magnitud = negativo ? static_cast<quint64>(-(valor + 1)) + 1u : static_cast<quint64>(valor);
    return componer(QString::number(magnitud), 0, negativo, miles);
}

bool leerImporte(const QString& texto, double* valor) {
    const QString t = texto.trimmed();
    int i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) { negativo = t[i] == u'-'; ++i; }
    QString entero, fraccion;
    bool coma = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            (coma ? fraccion : entero) += c;
        } else if (c == u'.' && !coma) {
            // thousands separator: ignored
        } else if (c == u',' && !coma) {
            coma = true;
        } else {
            return false;
        }
    }
    if (entero.isEmpty() && fraccion.isEmpty()) return false;
    bool ok = false;
    // QString::toDouble always reads the C form, whatever the locale.
    const double v = (QString(entero.isEmpty() ? QStringLiteral("0") : entero) + u'.' +
                      (fraccion.isEmpty() ? QStringLiteral("0") : fraccion)).toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    if (valor) *valor = negativo ? -v : v;
    return true;
}

bool leerMoneda(const QString& texto, Moneda* valor) {
    double d = 0;
    if (!leerImporte(texto, &d)) return false;
    if (valor) *valor = Moneda(d);
    return true;
}

QString formatearFecha(const QDate& fecha) {
    if (!fecha.isValid()) return {};
    return QStringLiteral("%1-%2-%3")
        .arg(fecha.day(), 2, 10, QLatin1Char('0'))
        .arg(fecha.month(), 2, 10, QLatin1Char('0'))
        .arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

QDate leerFecha(const QString& texto) {
    static const QRegularExpression dma(QStringLiteral("^(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{2}|\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QString t = texto.trimmed();
    if (auto m = iso.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    auto m = dma.match(t);
    if (!m.hasMatch()) return {};
    int anio = m.captured(3).toInt();
    if (m.captured(3).size() == 2) anio += anio < 30 ? 2000 : 1900;
    return QDate(anio, m.captured(2).toInt(), m.captured(1).toInt());
}

}  // namespace vex

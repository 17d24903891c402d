#include "calc/common/CodigoNif.h"

#include "db/BaseDatos.h"  // Moneda as a QVariant: the same type id as every other source

#include <limits>

namespace vex::calc {

namespace {

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The two-digit character code of a letter; "" when the code has not two digits.
QString codigoLetra(QChar c) {
    const ushort u = c.unicode();
    if (u < 10 || u > 99) return {};
    return QString::number(u);
}

// A digit string (optionally negative) as an amount; false when it is not one
// or does not fit.
bool leerImporte(const QString& digitos, bool negativo, Moneda* salida) {
    if (digitos.isEmpty()) return false;
    for (QChar c : digitos)
        if (!esDigito(c)) return false;
    bool ok = false;
    const qint64 n = digitos.toLongLong(&ok);
    // The amount is kept times 10000 in 64 bits.
    if (!ok || n > std::numeric_limits<qint64>::max() / Moneda::Escala) return false;
    *salida = Moneda::desdeRaw((negativo ? -n : n) * Moneda::Escala);
    return true;
}

}  // namespace

Moneda NifAClave(const QString& identificador) {
    if (identificador.trimmed().isEmpty()) return Moneda();
    const QString id = identificador.toUpper();
    const QChar ultimo = id.back();
    const QChar primero = id.front();
    Moneda v;
    if (esDigito(ultimo)) {
        if (esDigito(primero)) return leerImporte(id + QStringLiteral("00"), false, &v) ? v : Moneda();
        const QString codigo = codigoLetra(primero);
        if (codigo.isEmpty()) return Moneda();
        return leerImporte(id.mid(1) + codigo, true, &v) ? v : Moneda();
    }
    const QString codigo = codigoLetra(ultimo);
    const QString resto = id.left(id.size() - 1);
    if (codigo.isEmpty() || resto.isEmpty()) return Moneda();
    if (esDigito(resto.front())) return leerImporte(resto + codigo, false, &v) ? v : Moneda();
    const QString codigoPrimero = codigoLetra(resto.front());
    if (codigoPrimero.isEmpty()) return Moneda();
    return leerImporte(codigoPrimero + resto.mid(1) + codigo + QStringLiteral("000"), false, &v) ? v : Moneda();
}

QString ClaveANif(Moneda valor) {
    if (valor.raw() % Moneda::Escala != 0) return {};  // never made by NifAClave
    const qint64 n = valor.raw() / Moneda::Escala;
    if (n == 0) return {};
    const QString digitos = QString::number(n < 0 ? -n : n);
    auto letra = [](const QString& codigo) { return QChar(static_cast<ushort>(codigo.toUShort())); };
    if (n > 9999999990LL) {
        const QString d = digitos.left(digitos.size() - 3);
        if (d.size() < 4) return {};
        return QString(letra(d.left(2))) + d.mid(2, d.size() - 4) + letra(d.right(2));
    }
    if (digitos.size() < 2) return {};
    const QString codigo = digitos.right(2);
    const QString numero = digitos.left(digitos.size() - 2).rightJustified(8, QLatin1Char('0'));
    const QString l = codigo == QLatin1String("00") ? QString() : QString(letra(codigo));
    return n > 0 ? numero + l : l + numero;
}

QString ClaveANif(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return {};
    if (valor.metaType() == QMetaType::fromType<Moneda>()) return ClaveANif(valor.value<Moneda>());
    bool ok = false;
    const double d = valor.toString().trimmed().toDouble(&ok);
    if (!ok) return {};
    return ClaveANif(Moneda(d));
}

}  // namespace vex::calc

#include "reports/forms/Impreso.h"

#include "base/FormatoEs.h"
#include "db/BaseDatos.h"
#include "records/Calculadora.h"
#include "reports/forms/ImpresoInt.h"

namespace vex::impresos {

ClaseCasilla ClaseDeTipo(const QString& tipo) {
    if (tipo.isEmpty()) return ClaseCasilla::Vacia;
    switch (tipo.at(0).unicode()) {
    case u'N': return ClaseCasilla::Importe;
    case u'P': return ClaseCasilla::Positivo;
    case u'D': return ClaseCasilla::Decimal;
    case u'X': return ClaseCasilla::Cuatro;
    case u'n': return ClaseCasilla::Entero;
    case u'A': return ClaseCasilla::Texto;
    case u'F': return ClaseCasilla::Fecha;
    case u'L': return ClaseCasilla::Linea;
    default: return ClaseCasilla::Otra;
    }
}

bool EsNumerica(ClaseCasilla clase) {
    switch (clase) {
    case ClaseCasilla::Importe:
    case ClaseCasilla::Positivo:
    case ClaseCasilla::Decimal:
    case ClaseCasilla::Cuatro:
    case ClaseCasilla::Entero: return true;
    default: return false;
    }
}

bool EsTextual(ClaseCasilla clase) { return clase == ClaseCasilla::Texto || clase == ClaseCasilla::Fecha; }

QString TextoCasilla(const CasillaImpreso& c) {
    switch (c.clase()) {
    case ClaseCasilla::Importe:
    case ClaseCasilla::Positivo: return c.numero == 0 ? QString() : formatearImporte(c.numero, 2);
    case ClaseCasilla::Decimal: return formatearImporte(c.numero, 2, false);
    case ClaseCasilla::Cuatro: return c.numero == 0 ? QString() : formatearImporte(c.numero, 4, false);
    case ClaseCasilla::Entero: return TextoCalculadora(c.numero);
    case ClaseCasilla::Texto: return c.texto;
    case ClaseCasilla::Fecha: {
        // A text that is no date is shown as it is.
        const QDate f = leerFecha(c.texto.trimmed());
        return f.isValid() ? f.toString(QStringLiteral("MM-dd-yyyy")) : c.texto;
    }
    default: return {};
    }
}

void AsignarValorCasilla(CasillaImpreso& c, const QString& valor) {
    const ClaseCasilla clase = c.clase();
    if (EsTextual(clase)) {
        c.texto = valor;
        return;
    }
    if (!EsNumerica(clase)) return;
    Moneda m;
    c.numero = valor.trimmed().isEmpty() || !leerMoneda(valor, &m) ? 0.0 : m.d();
}

HojaImpreso::HojaImpreso() : casillas(MaxTab + 1) { tabDeIndice.fill(-1); }

int HojaImpreso::numeroCasillas() const {
    int n = 0;
    while (n < MaxTab && casillas[static_cast<std::size_t>(n)].tipada()) ++n;
    return n;
}

CasillaImpreso* HojaImpreso::porIndice(int indice) {
    if (indice < 0 || indice > MaxIndice) return nullptr;
    const int tab = tabDeIndice[static_cast<std::size_t>(indice)];
    return tab < 0 ? nullptr : &casillas[static_cast<std::size_t>(tab)];
}

const CasillaImpreso* HojaImpreso::porIndice(int indice) const {
    return const_cast<HojaImpreso*>(this)->porIndice(indice);
}

calc::PersonaFila Impreso::titular() const {
    return tipoEsTitular() ? calc::PersonaFila::deLetra(tipo) : calc::PersonaFila();
}

HojaImpreso* Impreso::hoja(int n) {
    return n >= 1 && n <= numeroHojas() ? &hojas[static_cast<std::size_t>(n - 1)] : nullptr;
}

const HojaImpreso* Impreso::hoja(int n) const { return const_cast<Impreso*>(this)->hoja(n); }

CasillaImpreso* Impreso::casilla(const QString& referencia) {
    if (referencia.size() != 5) return nullptr;
    for (const QChar c : referencia)
        if (c < u'0' || c > u'9') return nullptr;
    HojaImpreso* h = hoja(referencia.left(2).toInt());
    return h ? h->porIndice(referencia.mid(2).toInt()) : nullptr;
}

const CasillaImpreso* Impreso::casilla(const QString& referencia) const {
    return const_cast<Impreso*>(this)->casilla(referencia);
}

double Impreso::numero(const QString& referencia) const {
    const CasillaImpreso* c = casilla(referencia);
    return c ? c->numero : 0.0;
}

QString Impreso::texto(const QString& referencia) const {
    const CasillaImpreso* c = casilla(referencia);
    return c ? c->texto : QString();
}

QString Impreso::formula(const CasillaImpreso& c) const {
    return c.formula >= 0 && c.formula < formulas.size() ? formulas.at(c.formula) : QString();
}

QString TextoColumna(const db::FilaLeida& fila, const QString& columna) {
    const int i = fila.posicion(columna);
    if (i < 0) return {};
    const QVariant v = fila.valor(i);
    if (!v.isValid() || v.isNull()) return {};
    if (v.userType() == qMetaTypeId<Moneda>()) return TextoCalculadora(v.value<Moneda>().d());
    switch (v.userType()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double: return TextoCalculadora(v.toDouble());
    default: return v.toString();
    }
}

}  // namespace vex::impresos

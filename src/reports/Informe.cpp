#include "reports/Informe.h"

#include "base/FormatoEs.h"
#include "datamodel/ImportesFueraDeRango.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"

#include <algorithm>

namespace vex::informes {

namespace {

// One section of a number pattern: thousands separators, decimals, and
// whether it stands for nothing ("#" alone in the zero section).
struct PatronNumero {
    bool miles = false;
    int decimales = 0;
    QString prefijo;  // "-" in a negative section
    bool vacio = false;
};

PatronNumero leerPatron(QString s) {
    PatronNumero p;
    s = s.trimmed();
    if (s == QLatin1String("#")) {
        p.vacio = true;
        return p;
    }
    if (s.startsWith(QLatin1Char('-'))) {
        p.prefijo = QStringLiteral("-");
        s.remove(0, 1);
    }
    p.miles = s.contains(QLatin1Char(','));
    const qsizetype punto = s.indexOf(QLatin1Char('.'));
    if (punto >= 0) p.decimales = static_cast<int>(s.size() - punto - 1);
    return p;
}

bool esNumero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Moneda>()) return true;
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

Moneda comoMoneda(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Moneda>()) return v.value<Moneda>();
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float) return Moneda(v.toDouble());
    return Moneda(v.toLongLong());
}

QString textoNumero(const QVariant& v, const QString& formato) {
    const QStringList partes = formato.split(QLatin1Char(';'));
    const Moneda m = comoMoneda(v);
    if (m.esCero() && partes.size() >= 3) {
        const PatronNumero cero = leerPatron(partes[2]);
        if (cero.vacio) return {};
        return formatearImporte(Moneda(0), cero.decimales, cero.miles);
    }
    if (m < Moneda(0) && partes.size() >= 2) {
        const PatronNumero neg = leerPatron(partes[1]);
        if (neg.vacio) return {};
        return neg.prefijo + formatearImporte(-m, neg.decimales, neg.miles);
    }
    const PatronNumero pos = leerPatron(partes[0]);
    if (pos.vacio) return {};
    return formatearImporte(m, pos.decimales, pos.miles);
}

}  // namespace

Control NuevoControl(ClaseControl clase, int x, int y, int ancho, int alto, const QString& nombre) {
    Control c;
    c.clase = clase;
    c.nombre = nombre;
    c.x = x;
    c.y = y;
    c.ancho = ancho;
    c.alto = alto;
    return c;
}

int SeccionInforme::altura() const {
    if (alto > 0) return alto;
    int a = 0;
    for (const Control& c : controles) a = std::max(a, c.y + std::max(c.alto, 0));
    return a;
}

Control* Informe::control(const QString& nombre) {
    for (SeccionInforme& s : secciones)
        for (Control& c : s.controles)
            if (c.nombre == nombre) return &c;
    return nullptr;
}

const Control* Informe::control(const QString& nombre) const {
    return const_cast<Informe*>(this)->control(nombre);
}

void Informe::ponerTexto(const QString& nombre, const QString& texto) {
    if (Control* c = control(nombre)) c->texto = texto;
}

int DatosInforme::columna(const QString& nombre) const {
    for (int i = 0; i < columnas.size(); ++i)
        if (columnas[i].compare(nombre, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant DatosInforme::valor(std::size_t fila, const QString& nombre) const {
    const int c = columna(nombre);
    if (c < 0 || fila >= filas.size() || c >= filas[fila].size()) return {};
    return filas[fila][c];
}

namespace {

// A value as a report prints it: an amount the program cannot hold (another
// program's, a damaged page's) as it is stored ("inf"), for a report shows
// the data as they are.
QVariant valorInforme(const db::FilaLeida& f, int i) {
    if (f.tipo(i) == QLatin1String("CURRENCY"))
        if (const std::optional<ImporteFueraDeRango> fuera = FueraDeRangoEn(f, i)) return fuera->escrito;
    return f.valor(i);
}

}  // namespace

DatosInforme LeerDatos(db::BaseDatos& bd, const QString& sql, const QVariantList& params) {
    DatosInforme d;
    for (const db::FilaLeida& f : db::leerFilas(bd, sql, params)) {
        if (d.columnas.isEmpty())
            for (int i = 0; i < f.numeroColumnas(); ++i) d.columnas << f.nombre(i);
        QVariantList v;
        for (int i = 0; i < f.numeroColumnas(); ++i) v << valorInforme(f, i);
        d.filas.push_back(std::move(v));
    }
    return d;
}

QString TextoValor(const QVariant& valor, const QString& formato) {
    if (!valor.isValid() || valor.isNull()) return {};
    if (valor.metaType().id() == QMetaType::QDate) return formatearFecha(valor.toDate());
    if (esNumero(valor)) {
        // Amounts take the pattern; whole numbers (a degree, a count) print as they are.
        const bool importe = valor.metaType() == QMetaType::fromType<Moneda>() ||
                             valor.metaType().id() == QMetaType::Double || valor.metaType().id() == QMetaType::Float;
        if (!importe) return QString::number(valor.toLongLong());
        if (formato.contains(QLatin1Char('0'))) return textoNumero(valor, formato);
        return valor.metaType() == QMetaType::fromType<Moneda>() ? formatearImporte(valor.value<Moneda>(), 2, false)
                                                                 : formatearImporte(valor.toDouble(), 2, false);
    }
    return valor.toString();
}

QString FechaLarga(const QDate& fecha) {
    if (!fecha.isValid()) return {};
    static const char* const kDias[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
    static const char* const kMeses[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                        "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    return QStringLiteral("%1, %2 de %3 de %4")
        .arg(QString::fromUtf8(kDias[fecha.dayOfWeek() - 1]))
        .arg(fecha.day())
        .arg(QString::fromUtf8(kMeses[fecha.month() - 1]))
        .arg(fecha.year());
}

}  // namespace vex::informes

#include "app/BuscarValor.h"

#include "base/FormatoEs.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"

namespace vex {

bool FicheroAceptado(const QString& tabla) {
    return tabla != QLatin1String("MSysQueries2") && tabla != QLatin1String("IdQDV") &&
           tabla != QLatin1String("CodigosTraspasados");
}

QString TextoValorBuscado(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Moneda>()) {
        QString t = formatearImporte(v.value<Moneda>(), 4, false);
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u',')) t.chop(1);
        return t;
    }
    if (v.metaType() == QMetaType::fromType<QDate>()) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType() == QMetaType::fromType<double>()) return QString::number(v.toDouble(), 'g', 15).replace(u'.', u',');
    if (v.metaType() == QMetaType::fromType<QByteArray>()) return {};
    return v.toString();
}

void BuscarValorEnBD(db::BaseDatos& bd, const QString& valor, QStringList& lista,
                     const std::function<void(const QString&)>& progreso) {
    const QString buscado = valor.toUpper();
    int seleccionada = static_cast<int>(lista.size()) - 1;  // the list's selected line
    for (const QString& tabla : bd.tablas()) {
        if (!FicheroAceptado(tabla)) continue;
        if (progreso) progreso(QStringLiteral("Buscando en fichero ...  ") + tabla);
        QStringList aciertos;
        // A repeated read starts the table again, so its hits are added once.
        const bool ok = conReintento(QStringLiteral("Buscar"), QStringLiteral("BuscarValor()"), tabla, [&] {
            aciertos.clear();
            db::Recordset rs = db::abrirTabla(bd, tabla, QString());
            const int n = static_cast<int>(rs.columnas().size());
            for (rs.moverPrimero(); !rs.eof(); rs.moverSiguiente()) {
                QString valores;
                for (int i = 0; i < n; ++i) valores += TextoValorBuscado(rs.valor(i)) + u'|';
                if (valores.toUpper().contains(buscado)) aciertos << tabla.leftJustified(25, u' ', true) + valores;
            }
        });
        if (!ok) return;
        for (const QString& a : aciertos) {
            lista << a;
            seleccionada = static_cast<int>(lista.size()) - 1;
        }
        if (seleccionada > 0 && lista.last() != QLatin1String("-")) {
            lista << QStringLiteral("-");
            seleccionada = static_cast<int>(lista.size()) - 1;
        }
    }
}

}  // namespace vex

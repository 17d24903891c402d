#include "filing/ValoresPresentacion.h"

#include "base/FormatoEs.h"
#include "db/BaseDatos.h"

namespace vex::presentacion {

QString FormatoImportes(Moneda importe) {
    if (importe.esCero()) return {};
    return formatearImporte(importe, 2, false);
}

QString TextoImporte(Moneda importe) {
    QString t = formatearImporte(importe, 4, false);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u',')) t.chop(1);
    return t == u"-0" ? QStringLiteral("0") : t;
}

QString TextoCampo(const db::Recordset& rs, const QString& columna) {
    const QVariant v = rs.valor(columna);
    if (!v.isValid() || v.isNull()) return {};
    if (v.userType() == qMetaTypeId<Moneda>()) return TextoImporte(v.value<Moneda>());
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

}  // namespace vex::presentacion

#include "datamodel/Representantes.h"

#include "db/ReportarError.h"
#include "db/BaseDatos.h"

namespace vex {

namespace {
const QString kModuloRepresentantes = QStringLiteral("Entrada de Datos");
}

std::optional<DatosRepresentante> BuscarRepresentante(db::Recordset& rs, const QString& nif) {
    std::optional<DatosRepresentante> r;
    conReintento(kModuloRepresentantes, QStringLiteral("PresentarRepre()"), QStringLiteral("Representantes"), [&] {
        r.reset();
        if (!rs.seek(QStringLiteral("="), {nif})) return;
        const auto t = [&](const char* c) {
            const QVariant v = rs.valor(QString::fromLatin1(c));
            return v.isNull() ? QString() : v.toString();
        };
        r = DatosRepresentante{t("NIF"), t("Apellido1"), t("Apellido2"), t("Nombre"), t("Telefono")};
    });
    return r;
}

bool GrabarRepresentante(db::Recordset& rs, const DatosRepresentante& d) {
    const QString nif = d.nif.trimmed();
    if (nif.isEmpty()) return true;
    const bool ok = conReintento(kModuloRepresentantes, QStringLiteral("GrabarRepresentante()"), QStringLiteral("Representantes"), [&] {
        if (rs.edicion() != db::Recordset::Edicion::Ninguna) rs.cancelarEdicion();
        rs.enTransaccion([&] {
            if (rs.seek(QStringLiteral("="), {nif})) {
                rs.editar();
            } else {
                rs.agregarNuevo();
                rs.establecer(QStringLiteral("NIF"), nif);
            }
            rs.establecer(QStringLiteral("Apellido1"), d.apellido1);
            rs.establecer(QStringLiteral("Apellido2"), d.apellido2);
            rs.establecer(QStringLiteral("Nombre"), d.nombre);
            rs.establecer(QStringLiteral("Telefono"), d.telefono);
            QuitarNulos(rs);
            rs.actualizar();
        });
    });
    if (!ok && rs.abierto()) rs.cancelarEdicion();
    return ok;
}

}  // namespace vex

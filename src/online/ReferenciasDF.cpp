#include "online/ReferenciasDF.h"

#include "base/Textos.h"
#include "datamodel/CodigosContribuyente.h"
#include "datamodel/ConsultasContribuyente.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"

namespace vex::datosfiscales {

ValoresImportacion ValoresContribuyente(db::BaseDatos& aplicacion, const QString& codigo, const QString& nif,
                                        const QString& apellido, const QString& referencia,
                                        const QString& referenciaConyuge) {
    ValoresImportacion v;
    v.codigo = Recortar(codigo);
    v.nifDeclarante = Recortar(nif);
    v.apellidoDeclarante = Recortar(apellido);
    v.refDeclarante = Recortar(referencia);
    v.refConyuge = Recortar(referenciaConyuge);
    DatosConyuge conyuge;
    if (!v.refConyuge.isEmpty() && ExisteConyuge(aplicacion, v.codigo, &conyuge)) {
        v.nifConyuge = Recortar(conyuge.nif);
        v.apellidoConyuge = Recortar(conyuge.apellido1);
        v.fechaValidezConyuge = QDate::fromString(conyuge.fechaValidezNif, QStringLiteral("dd-MM-yyyy"));
        v.hayConyuge = true;
    }
    return v;
}

Comprobacion ComprobarNuevoDeclarante(const CamposNuevoDeclarante& c, bool codigoExiste) {
    std::array<bool, 7> lleno{};
    for (std::size_t i = 0; i < c.size(); ++i) lleno[i] = !Recortar(c[i]).isEmpty();
    if (codigoExiste)
        return {QStringLiteral("\nEl código de declaración '") + Recortar(c[0]) +
                    QStringLiteral("'  ya existe en la base de datos.\n\nSi desea utilizar este código debe realizar la "
                                   "importación de los datos fiscales desde la 'Entrada de datos' con la opción 'AEAT "
                                   "Importar'.\n\nSi desea comprobar los códigos que ya existen en la base de datos utilice "
                                   "el botón de ayuda 'Ver los códigos existentes ...'\n\n"),
                -1};
    if (!lleno[0]) return {QStringLiteral("Se ha de informar un código de declaración."), 0};
    // The code names files and rows: it must be a valid taxpayer code.
    if (const QString motivo = ComprobarCodigo(c[0]); !motivo.isEmpty()) return {motivo, 0};
    if (!lleno[1] && !lleno[3] && !lleno[4] && !lleno[6])
        return {QStringLiteral("Se ha de informar algún NIF y número de referencia."), 1};
    if (!lleno[1] && lleno[3]) return {QStringLiteral("Se ha de informar el NIF del declarante."), 1};
    if (lleno[1] && !lleno[3]) return {QStringLiteral("Se ha de informar el número de referencia del declarante."), 3};
    if (!lleno[1] && !lleno[3])
        return {QStringLiteral("Se ha de informar el NIF y el número de referencia del declarante."), 1};
    if (!lleno[4] && lleno[6]) return {QStringLiteral("Se ha de informar el NIF del cónyuge."), 4};
    if (lleno[4] && !lleno[6]) return {QStringLiteral("Se ha de informar el número de referencia del cónyuge."), 6};
    return {};
}

Comprobacion ComprobarRatificar(const CamposNuevoDeclarante& c, int persona) {
    const bool declarante = persona == 0;
    const std::size_t nif = declarante ? 1 : 4;
    const QString quien = declarante ? QStringLiteral("declarante.") : QStringLiteral("cónyuge.");
    if (Recortar(c[nif]).isEmpty()) return {QStringLiteral("Se ha de informar el NIF del ") + quien, static_cast<int>(nif)};
    if (Recortar(c[nif + 2]).isEmpty())
        return {QStringLiteral("Se ha de informar el número de referencia del ") + quien, static_cast<int>(nif + 2)};
    return {};
}

ValoresImportacion ValoresNuevoDeclarante(const CamposNuevoDeclarante& c) {
    ValoresImportacion v;
    v.desdePrincipal = true;
    v.codigo = Recortar(c[0]);
    v.nifDeclarante = c[1];
    v.refDeclarante = c[3];
    v.nifConyuge = c[4];
    v.refConyuge = c[6];
    v.hayConyuge = !Recortar(c[4]).isEmpty() && !Recortar(c[6]).isEmpty();
    return v;
}

DatosConyugeAEAT LeerDatosConyugeAEAT(db::BaseDatos& aplicacion, const QString& codigo) {
    DatosConyugeAEAT d;
    conReintento(QStringLiteral("Rutinas de Mantenimiento"), QStringLiteral("LeerDatosConyugeAEAT()"),
                 QStringLiteral("MiembrosUF"), [&] {
                     d = {};
                     db::Recordset rs = db::abrirDynaset(
                         aplicacion,
                         QStringLiteral("SELECT \"NIF\", \"Apellido1\", \"FechaValidezNIF\", \"PermanenteNIF\", "
                                        "\"BancoCuenta\" FROM \"MiembrosUF\" WHERE \"Codigo\" = ? AND \"Parentesco\" = ? "
                                        "ORDER BY \"Contador\""),
                         {codigo, QStringLiteral("Cónyuge")});
                     if (rs.eof()) return;
                     const auto texto = [&rs](const char* c) {
                         const QVariant v = rs.valor(QString::fromLatin1(c));
                         if (!v.isValid() || v.isNull()) return QString();
                         return v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd-MM-yyyy"))
                                                               : v.toString();
                     };
                     d = {texto("NIF"), texto("Apellido1"), texto("FechaValidezNIF"), texto("PermanenteNIF"),
                          texto("BancoCuenta")};
                 });
    return d;
}

}  // namespace vex::datosfiscales

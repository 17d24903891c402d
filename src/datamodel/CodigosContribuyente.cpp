#include "datamodel/CodigosContribuyente.h"

#include "datamodel/Esquema.h"

#include "db/ReportarError.h"
#include "db/BaseDatos.h"
#include "datamodel/ConsultasContribuyente.h"
#include "platform/ServicioMensajes.h"

#include <algorithm>

namespace vex {

namespace {

const QString kModulo = QStringLiteral("Entrada de Datos");
const QString kInformacion = QStringLiteral("Información");
const QString kAliasAplicacion = QStringLiteral("AplicacionEliminar");

bool tieneColumna(const QStringList& columnas, const QString& c) { return columnas.contains(c, Qt::CaseInsensitive); }

}  // namespace

QString ComprobarCodigo(const QString& codigo) {
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return QStringLiteral("Debe indicar un código.");
    if (c.size() > kLongitudCodigo)
        return QStringLiteral("El código no puede tener más de %1 caracteres.").arg(kLongitudCodigo);
    // Control characters are looked for before trimming (some are blanks to Qt).
    for (const QChar ch : codigo) {
        if (ch == u'/' || ch == u'\\') return QStringLiteral("El código no puede contener los caracteres \"/\" ni \"\\\".");
        // NUL, the C0 and C1 control characters and DEL.
        if (ch.unicode() < 32 || ch.unicode() == 127 || ch.category() == QChar::Other_Control)
            return QStringLiteral("El código no puede contener caracteres de control.");
    }
    // "." and ".." name folders themselves wherever a code names a file or a folder.
    if (std::all_of(c.cbegin(), c.cend(), [](QChar ch) { return ch == u'.'; }))
        return QStringLiteral("El código no puede estar formado sólo por puntos.");
    return {};
}

bool TeclaCodigoValida(int tecla) {
    if (tecla == 8 || tecla == 13 || tecla == 27 || tecla == u'-') return true;
    if ((tecla >= u'0' && tecla <= u'9') || (tecla >= u'A' && tecla <= u'Z') || (tecla >= u'a' && tecla <= u'z'))
        return true;
    return tecla == 0x00C7 || tecla == 0x00D1 || tecla == 0x00E7 || tecla == 0x00F1;  // Ç Ñ ç ñ
}

QStringList ListaTablasCodigo() {
    QStringList t{QStringLiteral("Contribuyentes")};
    t << TablasCategoria();
    for (int i = 1; i <= kComunidades; ++i) t << TablaAutonomica(i);
    t << QStringLiteral("Cotizaciones");
    return t;
}

QStringList TablasEliminacionCodigo() {
    QStringList t = TablasCategoria();
    t << QStringLiteral("CodigosTraspasados") << QStringLiteral("Cotizaciones");
    for (int i = 1; i <= kComunidades; ++i) t << TablaAutonomica(i);
    return t;
}

std::vector<std::pair<QString, QVariant>> ValoresContribuyenteNuevo() {
    const auto t = [](const char* c, const QString& v) { return std::pair<QString, QVariant>(QString::fromUtf8(c), v); };
    return {t("EstadoCivil", QStringLiteral("S-Soltero")),
            t("EstadoDeclaracionIRPF", QStringLiteral("0-Sin Listar")),
            t("Iglesia", QStringLiteral("0-No colabora")),
            t("Siglas", QStringLiteral("CL")),
            t("TipoVia", QStringLiteral("CALLE")),
            t("TributacionIRPF", QStringLiteral(".")),
            t("RegimenEconomico", QStringLiteral(".")),
            t("FraccionaPago", QStringLiteral("0-No fracciona")),
            t("ForzarImprimirPatrimonio", QStringLiteral("Sí")),
            t("CompensacionConyuges", QStringLiteral("No")),
            t("RepresentanteSiglas", QStringLiteral("CL")),
            t("Solicitud", QStringLiteral(".")),
            t("HojaRectificacion", QStringLiteral("No")),
            t("CambioDomicilio", QStringLiteral("No")),
            t("AyudaTercerasPersonas", QStringLiteral("No")),
            t("DomiciliaPago", QStringLiteral("No")),
            t("Domicilia2Pago", QStringLiteral("No")),
            t("Nacionalidad", QStringLiteral("0-No consta")),
            t("CategoriaFamiliaNumerosa", QStringLiteral(".")),
            t("TributaPatrimonio", QStringLiteral("0")),
            t("NormativaEstatal", QStringLiteral("No")),
            t("PermanenteNIF", QStringLiteral("No")),
            t("MinusvaliaPsiquica", QStringLiteral("No")),
            {QStringLiteral("Apl2"), QVariant(qlonglong(1))}};
}

bool RegNuevoContribuyente(db::Recordset& rs, const QString& texto) {
    const QString codigo = texto.trimmed();
    const QString proc = QStringLiteral("RegNuevo%()");
    const QString detalle = QStringLiteral("Contribuyentes");
    auto paso = [&](const std::function<void()>& f) { return conReintento(kModulo, proc, detalle, f); };
    auto cancelar = [&] {
        if (rs.abierto()) rs.cancelarEdicion();
        return false;
    };
    QStringList columnas;
    if (!paso([&] { columnas = rs.columnas(); })) return false;
    if (!paso([&] { rs.agregarNuevo(); })) return cancelar();
    if (!paso([&] { rs.establecer(QStringLiteral("Codigo"), codigo); })) return cancelar();
    if (!paso([&] { QuitarNulos(rs); })) return cancelar();
    for (const auto& [columna, valor] : ValoresContribuyenteNuevo()) {
        // A column this database lacks is passed over.
        if (!tieneColumna(columnas, columna)) continue;
        if (!paso([&] { rs.establecer(columna, valor); })) return cancelar();
    }
    if (!paso([&] { rs.actualizar(); })) return cancelar();
    return SituarContribuyente(rs, codigo);
}

ResultadoCodigo RegistrarCodigo(db::Recordset& rs, const QString& texto) {
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty()) return ResultadoCodigo::Vacio;
    const QString motivo = ComprobarCodigo(codigo);
    if (!motivo.isEmpty()) {
        avisar(motivo, kInformacion);
        return ResultadoCodigo::Invalido;
    }
    // A code of another application of the suite is refused too.
    if (SituarContribuyente(rs, codigo)) {
        avisar(QStringLiteral("El código ya existe."), kInformacion);
        return ResultadoCodigo::Existe;
    }
    return RegNuevoContribuyente(rs, codigo) ? ResultadoCodigo::Creado : ResultadoCodigo::Fallo;
}

QString PreguntaEliminarCodigo(const QString& codigo, bool usadoEnOtras) {
    QString t;
    if (usadoEnOtras)
        t = QStringLiteral("Este código se utiliza en otras aplicaciones de QDV.\rSi se elimina el resto de "
                           "aplicaciones ya no podrá utilizarlo.\r\r");
    return t + QStringLiteral("¿ Desea eliminar el contribuyente '") + codigo + QStringLiteral("' ?");
}

bool EliminarCodigo(db::BaseDatos& general, db::Recordset& rs, const QString& rutaAplicacion,
                    const QString& texto) {
    const QString codigo = texto.trimmed();
    const QString proc = QStringLiteral("RegEliminarM%()");
    QString detalle;
    auto paso = [&](const std::function<void()>& f) { return conReintento(kModulo, proc, detalle, f); };

    // ATTACH is refused inside a transaction: attach first, then begin.
    detalle = rutaAplicacion;
    if (!paso([&] { general.adjuntar(rutaAplicacion, kAliasAplicacion); })) return false;
    auto separar = [&] { general.separarSiPuede(kAliasAplicacion); };
    auto deshacer = [&] {
        general.deshacerTransaccion();
        separar();
        return false;
    };
    if (!paso([&] { general.iniciarTransaccion(); })) return deshacer();
    const QString prefijo = db::BaseDatos::citar(kAliasAplicacion) + QLatin1Char('.');
    for (const QString& tabla : TablasEliminacionCodigo()) {
        detalle = tabla;
        const QString sql = QStringLiteral("DELETE FROM ") + prefijo + db::BaseDatos::citar(tabla) +
                            QStringLiteral(" WHERE Codigo = ?");
        if (!paso([&] { general.ejecutar(sql, {codigo}); })) return deshacer();
    }
    detalle = QStringLiteral("Contribuyentes");
    if (!paso([&] { rs.eliminar(); })) return deshacer();
    if (!paso([&] { general.confirmarTransaccion(); })) return deshacer();
    separar();
    return true;
}

}  // namespace vex

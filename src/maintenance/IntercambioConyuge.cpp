/*
 * Cross-writes the rows of declarant and spouse under one code, turns round the holder marks in
 * the category tables and crosses the two NIFs. ConyugeIntercambiar confirms its single write
 * transaction as the last step, so an earlier exit leaves nothing changed. The old values of both
 * rows are taken into memory before either row is written. The two lists name the fields and
 * tables that take part, and the columns really present narrow them down.
 */
#include "maintenance/IntercambioConyuge.h"

#include "calc/common/Persona.h"
#include "datamodel/ConsultasContribuyente.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "maintenance/CodigosInt.h"
#include "platform/ServicioMensajes.h"

#include <QHash>

#include <optional>

namespace vex {

namespace {

using codigos::kInformacion;

const QString kModulo = QStringLiteral("Rutinas de Mantenimiento");
const QString kTitulo = QStringLiteral("ConyugeIntercambiar()");
const QString kAliasGeneral = QStringLiteral("GeneralConyuge");
const QString kNif = QStringLiteral("Nif");

// The fields of the list that both rows have.
QStringList camposComunes(const db::Recordset& declarante, const db::Recordset& conyuge) {
    // The same list serves to read and to write both rows. Matching ignores case, and the name
    // kept is the one spelled in CamposIntercambioConyuge().
    QStringList r;
    for (const QString& c : CamposIntercambioConyuge())
        if (declarante.columnas().contains(c, Qt::CaseInsensitive) && conyuge.columnas().contains(c, Qt::CaseInsensitive))
            r << c;
    return r;
}

QString texto(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

// The row's values with its Nulls as QuitarNulos leaves them (numbers 0,
// texts one blank; dates stay Null), without saving anything.
QHash<QString, QVariant> copiaSinNulos(const db::Recordset& rs, const QStringList& campos) {
    QHash<QString, QVariant> r;
    for (const QString& c : campos) {
        QVariant v = rs.valor(c);
        if (!v.isValid() || v.isNull()) {
            // The type comes from the recordset being read, not from the column that receives the
            // value. A Null YESNO becomes the text No, a Null BLOB stays Null like a date, and any
            // type not named here falls to 0.
            const QString tipo = rs.tipoColumna(c);
            if (tipo == QLatin1String("TEXT") || tipo == QLatin1String("MEMO")) v = QStringLiteral(" ");
            else if (tipo == QLatin1String("YESNO")) v = QStringLiteral("No");
            else if (tipo != QLatin1String("DATE") && tipo != QLatin1String("BLOB")) v = qlonglong(0);
        }
        r.insert(c, v);
    }
    return r;
}

void escribir(db::Recordset& rs, const QStringList& campos, const QHash<QString, QVariant>& valores) {
    rs.editar();
    // A name absent from valores would be written as an invalid QVariant, so the map must hold
    // every name in campos; both calls fill it from the same list.
    for (const QString& c : campos) rs.establecer(c, valores.value(c));
    rs.actualizar();
}

// The holder a category row takes: read by its first letter, as every
// reader of holders reads it ("C-Conyuge" is the spouse too), the
// declarant's rows become the spouse's and the spouse's the declarant's,
// written as the pick list stores them; a member, nobody or a mark of no
// person keeps its own.
std::optional<QString> titularIntercambiado(const QString& titular) {
    // Both directions are decided from the old mark in a single pass. Two replacements in a row, D
    // to C and then C to D, would leave both persons' rows with the declarant.
    const std::optional<calc::Persona> persona = calc::PersonaFila::deTexto(titular).persona();
    if (persona == calc::Persona::Declarante) return QStringLiteral("C-Cónyuge");
    if (persona == calc::Persona::Conyuge) return QStringLiteral("D-Declarante");
    return std::nullopt;
}

}  // namespace

const QStringList& CamposIntercambioConyuge() {
    // Each piece but the last ends in a blank because the literals are joined before the split.
    // Without it Telefono and Movil would fuse into TelefonoMovil, which camposComunes drops
    // without a message if the tables lack it.
    static const QStringList c = QStringLiteral(
        "Nif Nombre Apellido1 Apellido2 Sexo FechaNacimiento MinusvaliaPsiquica Discapacidad Iglesia Telefono "
        "Movil AyudaTercerasPersonas TipoVia Domicilio OtrosDatosHabitual TipoNumeracion Numero Calificador Bloque "
        "Portal Escalera Piso Puerta Poblacion Municipio Provincia CodigoPoblacion CodigoPostal PaisResidenciaUE "
        "PeriodoImpositivo PaisRentaExtranjero DomiciliaPago Domicilia2Pago FraccionaPago BancoIBAN BancoEntidad "
        "BancoOficina BancoDC BancoCuenta FechaValidezNIF PermanenteNIF TributaPatrimonio PresentaPatrimonio "
        "NormativaEstatal ConyugeDisOtroDeduccion FechaInicioDiscapacidad FechaFinDiscapacidad Nif1Cedente "
        "Nif2Cedente Nif3Cedente NifBeneficiario ImporteDeduccion MesInicioMatrimonio MesFinalMatrimonio "
        "ImporteAnticipado ForzarDedDeclarante ForzarDedConyuge AplicaDedConyugeDiscapa")
                                    .split(u' ');
    return c;
}

const QStringList& TablasIntercambioConyuge() {
    static const QStringList t{QStringLiteral("Actividades Agrarias"),
                               QStringLiteral("Deducciones Cuota"),
                               QStringLiteral("Actividades Directas"),
                               QStringLiteral("Actividades Estimacion Objetiva"),
                               QStringLiteral("Ganancias Patrimoniales"),
                               QStringLiteral("Capital Inmobiliario"),
                               QStringLiteral("Capital Mobiliario"),
                               QStringLiteral("Importes Pendientes"),
                               QStringLiteral("Reducciones Base"),
                               QStringLiteral("Rendimientos Trabajo")};
    return t;
}

bool ConyugeIntercambiar(const BasesCodigo& bases, const QString& codigo) {
    // On the application connection with the general file attached, so that
    // the holder exchange of each table runs inside the same transaction.
    db::BaseDatos& aplicacion = *bases.aplicacion;
    // Declared outside the try so that it outlives the two recordsets and is still there while a
    // failure is reported. The early returns below rely on its end to undo the unconfirmed
    // transaction.
    std::optional<codigos::Adjunto> adj;
    try {
        adj.emplace(aplicacion, bases.general->ruta(), kAliasGeneral);
        aplicacion.iniciarTransaccionEscritura();
        db::Recordset declarante = db::abrirDynaset(
            aplicacion, QStringLiteral("SELECT * FROM ") + adj->tabla(QStringLiteral("Contribuyentes"), true) +
                            QStringLiteral(" WHERE Codigo = ?"),
            {codigo});
        if (declarante.eof()) {
            avisar(QStringLiteral("No existe el Declarante ") + codigo, kInformacion);
            return false;
        }
        // Parentesco is compared with the whole accented text, unlike the holder marks, which go
        // by their first letter. If a code has several such rows, the one with the lowest Contador
        // is exchanged.
        db::Recordset conyuge = db::abrirDynaset(
            aplicacion,
            QStringLiteral("SELECT * FROM MiembrosUF WHERE Codigo = ? AND Parentesco = ? ORDER BY Contador"),
            {codigo, QStringLiteral("Cónyuge")});
        if (conyuge.eof()) {
            avisar(QStringLiteral("No existe el Cónyuge del declarante ") + codigo, kInformacion);
            return false;
        }
        // Nif is itself an exchanged field, so both NIFs are read now; after the first escribir
        // the declarant's row already holds the spouse's.
        const QString nifDeclarante = texto(declarante.valor(kNif));
        const QString nifConyuge = texto(conyuge.valor(kNif));
        const QStringList campos = camposComunes(declarante, conyuge);
        const QHash<QString, QVariant> antes = copiaSinNulos(declarante, campos);
        QHash<QString, QVariant> delConyuge;
        // The spouse's values go over as they stand, Nulls included; only the declarant's pass
        // through copiaSinNulos.
        for (const QString& c : campos) delConyuge.insert(c, conyuge.valor(c));
        escribir(declarante, campos, delConyuge);
        escribir(conyuge, campos, antes);
        for (const QString& t : TablasIntercambioConyuge()) {
            // In a numbered pair each column is turned round by itself: D-Declarante and C-Cónyuge
            // become C-Cónyuge and D-Declarante. The existence test in the loop skips a column the
            // table lacks.
            const QStringList columnas = aplicacion.existeColumna(t, QStringLiteral("Perceptor"))
                                             ? QStringList{QStringLiteral("Perceptor")}
                                             : QStringList{QStringLiteral("Perceptor1"), QStringLiteral("Perceptor2")};
            for (const QString& c : columnas)
                // IntercambiarCampo has reported its failure; the attachment rolls back.
                if (aplicacion.existeColumna(t, c) && !IntercambiarCampo(aplicacion, codigo, t, c, titularIntercambiado))
                    return false;
        }
        // With old NIFs 1 for the declarant and 2 for the spouse, NifDeclarante gets 2 and
        // NifConyuge gets 1. A code without a Cotizaciones row updates nothing here and the
        // exchange still goes through.
        aplicacion.ejecutar(QStringLiteral("UPDATE Cotizaciones SET NifDeclarante = ?, NifConyuge = ? WHERE Codigo = ?"),
                            {nifConyuge, nifDeclarante, codigo});
        aplicacion.confirmarTransaccion();
        return true;
    } catch (const std::exception& e) {
        ReportarError(kModulo, kTitulo, codigo, e);
    }
    return false;
}

}  // namespace vex

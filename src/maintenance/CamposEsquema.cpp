#include "maintenance/CamposEsquema.h"

#include "db/ReportarError.h"
#include "platform/ServicioMensajes.h"

namespace vex {

namespace {

const QString kModuloMantenimiento = QStringLiteral("Rutinas de Mantenimiento");

enum class ClaseTipo { Numero, Fecha, Texto, Binario, Otra };

ClaseTipo claseTipo(int tipo) {
    if (tipo >= TipoCampoSiNo && tipo <= TipoCampoDoble) return ClaseTipo::Numero;
    if (tipo == TipoCampoFecha) return ClaseTipo::Fecha;
    if (tipo == TipoCampoTexto || tipo == TipoCampoMemo) return ClaseTipo::Texto;
    if (tipo == TipoCampoBinario) return ClaseTipo::Binario;
    return ClaseTipo::Otra;
}

// The changes of type that lose values, with the end of their message ("%1"
// the present type, "%2" the new one). A number may only grow.
struct Rechazo {
    ClaseTipo actual;
    ClaseTipo nuevo;
    bool soloAMenor;
    const char* texto;
};
constexpr Rechazo kRechazos[] = {
    {ClaseTipo::Numero, ClaseTipo::Numero, true,
     "' es un numérico de tipo %1 y se desea cambiar a un tipo %2. El cambio no se realizará."},
    {ClaseTipo::Numero, ClaseTipo::Fecha, false,
     "' es un numérico de tipo %1 y se desea cambiar por un campo de tipo fecha. El cambio no se realizará."},
    {ClaseTipo::Numero, ClaseTipo::Binario, false,
     "' es un numérico de tipo %1 y se desea cambiar por un campo de tipo Ole. El cambio no se realizará."},
    {ClaseTipo::Fecha, ClaseTipo::Numero, false,
     "' es de tipo fecha y se desea cambiar a un tipo %2. El cambio no se realizará."},
    {ClaseTipo::Fecha, ClaseTipo::Binario, false,
     "' es de tipo fecha y se desea cambiar a un tipo %2. El cambio no se realizará."},
    {ClaseTipo::Texto, ClaseTipo::Numero, false,
     "' es de tipo texto y se desea cambiar a un tipo %2. El cambio no se realizará."},
    {ClaseTipo::Texto, ClaseTipo::Fecha, false,
     "' es de tipo texto y se desea cambiar a un tipo %2. El cambio no se realizará."},
    {ClaseTipo::Texto, ClaseTipo::Binario, false,
     "' es de tipo texto y se desea cambiar a un tipo %2. El cambio no se realizará."},
};

db::ErrorBD tipoNoValido(int tipo) {
    return db::ErrorBD(db::ErrorBD::Clase::Otro, 3259, QStringLiteral("Tipo de columna no válido: ") + QString::number(tipo));
}

}  // namespace

QString TipoCampoSQL(int tipo, int atributos) {
    switch (tipo) {
    case TipoCampoSiNo: return QStringLiteral("YESNO");
    case TipoCampoByte: return QStringLiteral("BYTE");
    case TipoCampoEntero: return QStringLiteral("SHORT");
    case TipoCampoLargo:
        if (atributos == 1) return QStringLiteral("LONG");
        if (atributos == 17) return QStringLiteral("COUNTER");
        return {};
    case TipoCampoMoneda: return QStringLiteral("CURRENCY");
    case TipoCampoSimple: return QStringLiteral("SINGLE");
    case TipoCampoDoble: return QStringLiteral("DOUBLE");
    case TipoCampoFecha: return QStringLiteral("DATETIME");
    case TipoCampoTexto: return QStringLiteral("TEXT");
    case TipoCampoBinario: return QStringLiteral("LONGBINARY");
    case TipoCampoMemo: return QStringLiteral("MEMO");
    default: return {};
    }
}

int NumeroTipoCampo(const QString& tipo) {
    static const std::pair<const char*, int> kTipos[] = {
        {"YESNO", TipoCampoSiNo},   {"BYTE", TipoCampoByte},     {"SHORT", TipoCampoEntero},
        {"LONG", TipoCampoLargo},   {"COUNTER", TipoCampoLargo}, {"CURRENCY", TipoCampoMoneda},
        {"SINGLE", TipoCampoSimple}, {"DOUBLE", TipoCampoDoble}, {"DATE", TipoCampoFecha},
        {"TEXT", TipoCampoTexto},   {"BLOB", TipoCampoBinario},  {"MEMO", TipoCampoMemo},
    };
    for (const auto& [nombre, numero] : kTipos)
        if (tipo.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) return numero;
    return 0;
}

db::ColumnaInfo ColumnaCampo(const FilaCampo& f) {
    db::ColumnaInfo c;
    c.nombre = f.nombre;
    // A long given without attributes is an ordinary number column.
    c.tipo = TipoCampoSQL(f.tipo, 1);
    if (f.tipo == TipoCampoTexto) c.tamano = f.tamano > 0 ? f.tamano : 255;
    return c;
}

bool CampoAnadir(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos) {
    for (const FilaCampo& f : campos) {
        if (f.nombre.isEmpty()) continue;
        const bool ok = conReintento(kModuloMantenimiento, QStringLiteral("CampoAñadir%()"), tabla, [&] {
            if (bd.existeColumna(tabla, f.nombre)) return;
            const db::ColumnaInfo c = ColumnaCampo(f);
            if (c.tipo.isEmpty()) throw tipoNoValido(f.tipo);
            bd.agregarColumna(tabla, c);
        });
        if (!ok) return false;
    }
    return true;
}

bool CampoEliminar(db::BaseDatos& bd, const QString& tabla, const QStringList& campos) {
    for (const QString& campo : campos) {
        if (campo.isEmpty()) continue;
        const bool ok = conReintento(kModuloMantenimiento, QStringLiteral("CampoEliminar%()"), tabla, [&] {
            if (!bd.existeColumna(tabla, campo)) return;
            bd.ejecutar(QStringLiteral("ALTER TABLE ") + db::BaseDatos::citar(tabla) + QStringLiteral(" DROP COLUMN ") +
                        db::BaseDatos::citar(campo));
        });
        if (!ok) return false;
    }
    return true;
}

bool CampoRenombrar(db::BaseDatos& bd, const QString& tabla, const std::vector<std::pair<QString, QString>>& campos) {
    for (const auto& [viejo, nuevo] : campos) {
        if (viejo.isEmpty() || nuevo.isEmpty()) continue;
        // One statement: the column is renamed with its values or not at all.
        const bool ok = conReintento(kModuloMantenimiento, QStringLiteral("CampoRenombrar%()"), tabla, [&] {
            if (!bd.existeColumna(tabla, viejo) || bd.existeColumna(tabla, nuevo)) return;
            bd.renombrarColumna(tabla, viejo, nuevo);
        });
        if (!ok) return false;
    }
    return true;
}

bool CampoCambiarTipo(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos) {
    for (const FilaCampo& f : campos) {
        if (f.nombre.isEmpty()) continue;
        // The table is rebuilt in one transaction: a value that does not fit
        // the new type undoes the whole change of this column.
        const bool ok = conReintento(kModuloMantenimiento, QStringLiteral("CampoCambiarTipo%()"), tabla, [&] {
            const db::ColumnaInfo c = ColumnaCampo(f);
            if (c.tipo.isEmpty() || c.tipo == QLatin1String("COUNTER")) throw tipoNoValido(f.tipo);
            bd.cambiarTipoColumna(tabla, f.nombre, c);
        });
        if (!ok) return false;
    }
    return true;
}

QString MotivoCampoIncompatible(const QString& campo, const QString& tabla, int actual, int nuevo) {
    const ClaseTipo a = claseTipo(actual);
    const ClaseTipo n = claseTipo(nuevo);
    for (const Rechazo& r : kRechazos) {
        if (r.actual != a || r.nuevo != n || (r.soloAMenor && nuevo >= actual)) continue;
        QString fin = QString::fromUtf8(r.texto);
        fin.replace(QLatin1String("%1"), QString::number(actual)).replace(QLatin1String("%2"), QString::number(nuevo));
        return QStringLiteral("El campo '") + campo + QStringLiteral("' del fichero '") + tabla + fin;
    }
    return {};
}

bool CampoCompatible(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos) {
    QString motivo;
    const bool ok = conReintento(kModuloMantenimiento, QStringLiteral("CampoCompatible%()"), tabla, [&] {
        motivo.clear();
        const std::vector<db::ColumnaInfo> columnas = bd.columnas(tabla);
        for (const FilaCampo& f : campos) {
            for (const db::ColumnaInfo& c : columnas) {
                if (f.nombre.isEmpty() || c.nombre.compare(f.nombre, Qt::CaseInsensitive) != 0) continue;
                motivo = MotivoCampoIncompatible(c.nombre, tabla, NumeroTipoCampo(c.tipo), f.tipo);
                if (!motivo.isEmpty()) return;
            }
        }
    });
    if (!ok) return false;
    if (motivo.isEmpty()) return true;
    avisar(motivo, QStringLiteral("Información"));
    return false;
}

}  // namespace vex

#include "db/TablasVinculadas.h"

#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"

#include <QFileInfo>

namespace vex {

namespace {

const QString kModulo = QStringLiteral("Rutinas Generales");
constexpr char kPrefijoAlias[] = "vinculo_";

// The attached file of a link is named after the table, so that a link is
// found again from its name alone; hex keeps any table name a plain name.
QString aliasVinculo(const QString& tabla) {
    return QLatin1String(kPrefijoAlias) + QString::fromLatin1(tabla.toLower().toUtf8().toHex());
}

QString textoDe(const db::FilaLeida& f, int i) {
    const QVariant v = f.valor(i);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// The connection's own tables and views (of its main file) with that name.
bool tablaPropia(db::BaseDatos& bd, const QString& tabla) {
    for (const db::FilaLeida& f :
         db::leerFilas(bd, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type IN ('table', 'view')")))
        if (textoDe(f, 0).compare(tabla, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The name of the link's view as stored, or "" when there is none.
QString vistaVinculo(db::BaseDatos& bd, const QString& tabla) {
    for (const db::FilaLeida& f :
         db::leerFilas(bd, QStringLiteral("SELECT name FROM temp.sqlite_master WHERE type = 'view'")))
        if (textoDe(f, 0).compare(tabla, Qt::CaseInsensitive) == 0) return textoDe(f, 0);
    return {};
}

// The file attached under `alias`, or "" when none is.
QString ficheroAdjunto(db::BaseDatos& bd, const QString& alias) {
    for (const db::FilaLeida& f : db::leerFilas(bd, QStringLiteral("PRAGMA database_list")))
        if (textoDe(f, 1) == alias) return textoDe(f, 2);
    return {};
}

QStringList aliasVinculos(db::BaseDatos& bd) {
    QStringList a;
    for (const db::FilaLeida& f : db::leerFilas(bd, QStringLiteral("PRAGMA database_list")))
        if (textoDe(f, 1).startsWith(QLatin1String(kPrefijoAlias))) a << textoDe(f, 1);
    return a;
}

QString rutaComparable(const QString& ruta) {
    const QFileInfo fi(ruta);
    const QString canonica = fi.canonicalFilePath();
    return canonica.isEmpty() ? fi.absoluteFilePath() : canonica;
}

void quitarVinculo(db::BaseDatos& bd, const QString& tabla) {
    const QString vista = vistaVinculo(bd, tabla);
    if (!vista.isEmpty()) bd.ejecutar(QStringLiteral("DROP VIEW temp.") + db::BaseDatos::citar(vista));
    const QString alias = aliasVinculo(tabla);
    if (!ficheroAdjunto(bd, alias).isEmpty()) bd.separar(alias);
}

bool tablaEnAdjunto(db::BaseDatos& bd, const QString& alias, const QString& tabla) {
    const QString sql = QStringLiteral("SELECT name FROM ") + db::BaseDatos::citar(alias) +
                        QStringLiteral(".sqlite_master WHERE type IN ('table', 'view')");
    for (const db::FilaLeida& f : db::leerFilas(bd, sql))
        if (textoDe(f, 0).compare(tabla, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

bool FicheroAtachado(const QString& tabla, const QString& fichero, db::BaseDatos& bd) {
    try {
        if (tablaPropia(bd, tabla)) return false;
        if (vistaVinculo(bd, tabla).isEmpty()) return false;
        const QString adjunto = ficheroAdjunto(bd, aliasVinculo(tabla));
        if (!adjunto.isEmpty() && rutaComparable(adjunto) == rutaComparable(fichero)) return true;
        quitarVinculo(bd, tabla);
        return false;
    } catch (const db::ErrorBD& e) {
        ReportarError(kModulo, QStringLiteral("FicheroAtachado%()"), tabla, e);
        return false;
    }
}

bool AtacharFichero(const QString& tabla, const QString& tablaOrigen, const QString& fichero, db::BaseDatos& bd) {
    const QString titulo = QStringLiteral("AtacharFichero()");
    const QString origen = tablaOrigen.isEmpty() ? tabla : tablaOrigen;
    if (bd.enTransaccion()) {
        ReportarError(kModulo, titulo, tabla, 0,
                      QStringLiteral("No se puede vincular una tabla con una transacción abierta."));
        return false;
    }
    bool vinculada = false;
    conReintento(kModulo, titulo, tabla, [&] {
        if (tablaPropia(bd, tabla)) {
            ReportarError(kModulo, titulo, tabla, 0,
                          QStringLiteral("La base de datos ya tiene una tabla %1 propia: no se vincula.").arg(tabla));
            return;
        }
        quitarVinculo(bd, tabla);
        const QString alias = aliasVinculo(tabla);
        bd.adjuntar(fichero, alias);
        try {
            if (!tablaEnAdjunto(bd, alias, origen))
                throw db::ErrorBD(db::ErrorBD::Clase::Otro, 3078,
                                  QStringLiteral("El fichero %1 no tiene la tabla %2.").arg(fichero, origen));
            bd.ejecutar(QStringLiteral("CREATE TEMP VIEW ") + db::BaseDatos::citar(tabla) +
                        QStringLiteral(" AS SELECT * FROM ") + db::BaseDatos::citar(alias) + QLatin1Char('.') +
                        db::BaseDatos::citar(origen));
        } catch (...) {
            bd.separar(alias);
            throw;
        }
        vinculada = true;
    });
    return vinculada;
}

void SepararVinculos(db::BaseDatos& bd) {
    if (!bd.abierta()) return;
    try {
        // Only the views of links: other temporary views are not ours to drop.
        for (const db::FilaLeida& f :
             db::leerFilas(bd, QStringLiteral("SELECT name, sql FROM temp.sqlite_master WHERE type = 'view'")))
            if (textoDe(f, 1).contains(QLatin1Char('"') + QLatin1String(kPrefijoAlias)))
                bd.ejecutar(QStringLiteral("DROP VIEW temp.") + db::BaseDatos::citar(textoDe(f, 0)));
        for (const QString& alias : aliasVinculos(bd)) bd.separar(alias);
    } catch (const db::ErrorBD& e) {
        // Closing goes on: what stays attached goes with the connection.
        ReportarError(kModulo, QStringLiteral("SepararVinculos()"), QString(), e);
    }
}

}  // namespace vex

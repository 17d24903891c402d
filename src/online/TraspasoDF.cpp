#include "online/TraspasoDF.h"

#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"
#include "online/MapeoInt.h"

#include <QSet>

#include <array>

namespace vex::datosfiscales {

namespace {

const QString kAlias = QStringLiteral("AplicacionTraspaso");

// Tables whose holder column is Perceptor1 and whose typed rows stay.
bool conPerceptor1(const QString& tabla) {
    return enLista(tabla, {"Capital Inmobiliario", "Capital Mobiliario", "Deducciones Cuota", "Ganancias Patrimoniales",
                           "Importes Pendientes"});
}
bool autonomica(const QString& tabla) { return enLista(tabla, {"Autonomicas09", "Autonomicas01"}); }

// A condition on the rows of the code, with its values.
struct Condicion {
    QString sql;
    QVariantList params;
};

const QString kImportada = QStringLiteral(" AND COALESCE(\"AEAT\", 0) <> 0");
// The holder's letter, after any white space before it, like a pattern.
const QString kPerceptorComo = QStringLiteral(" AND letra_valor(\"Perceptor\") LIKE ?");
const QString kPerceptor1Como = QStringLiteral(" AND letra_valor(\"Perceptor1\") LIKE ?");

// The earlier rows of the declarant that the import replaces (MiembrosUF
// goes by MiembrosSustituidos).
Condicion filasDeclarante(const QString& tabla) {
    if (conPerceptor1(tabla)) return {kImportada + kPerceptor1Como, {QStringLiteral("D%")}};
    if (autonomica(tabla)) return {kPerceptor1Como, {QStringLiteral("D%")}};
    if (tabla == QLatin1String("Cotizaciones")) return {};
    return {kImportada + kPerceptorComo, {QStringLiteral("D%")}};
}

// The same for the spouse.
Condicion filasConyuge(const QString& tabla) {
    if (conPerceptor1(tabla)) return {kImportada + kPerceptor1Como, {QStringLiteral("C%")}};
    if (autonomica(tabla)) return {kPerceptor1Como, {QStringLiteral("C%")}};
    if (tabla == QLatin1String("Cotizaciones")) return {};
    return {kImportada + QStringLiteral(" AND (letra_valor(\"Perceptor\") LIKE ? OR letra_valor(\"Perceptor\") LIKE ?)"),
            {QStringLiteral("C%"), QStringLiteral(".%")}};
}

class TraspasoDF {
public:
    TraspasoDF(const BasesTraspasoDF& b, const DatosTraspasoDF& d) : b_(b), d_(d) {}

    // The whole transfer; throws on failure (the caller rolls back).
    void ejecutar(QString& detalle) {
        if (d_.nuevoDeclarante) {
            detalle = QStringLiteral("Contribuyentes");
            copiarFilas(b_.generalDF, QStringLiteral("Contribuyentes"), QString(), b_.general);
        }
        for (const QString& tabla : d_.tablas) {
            if (tabla.compare(QLatin1String("Contribuyentes"), Qt::CaseInsensitive) == 0) continue;
            detalle = tabla;
            if (d_.declarante && tabla == QLatin1String("MiembrosUF"))
                borrarMiembros();
            else if (d_.declarante)
                borrar(tabla, filasDeclarante(tabla));
            if (d_.conyuge) borrar(tabla, filasConyuge(tabla));
            copiarFilas(b_.aplicacionDF, tabla, prefijo(), b_.aplicacion);
        }
        detalle = QStringLiteral("Contribuyentes");
        b_.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"AEAT\" = 1 WHERE \"Codigo\" = ?"), {d_.codigo});
        if (d_.soloAeat) activarSoloRegAeat(detalle);
    }

private:
    QString prefijo() const { return db::BaseDatos::citar(kAlias) + u'.'; }

    void borrar(const QString& tabla, const Condicion& c) {
        QVariantList params{d_.codigo};
        params << c.params;
        b_.general.ejecutar(QStringLiteral("DELETE FROM ") + prefijo() + db::BaseDatos::citar(tabla) +
                                QStringLiteral(" WHERE \"Codigo\" = ?") + c.sql,
                            params);
    }

    void borrarMiembros() {
        const QString tabla = prefijo() + db::BaseDatos::citar(QStringLiteral("MiembrosUF"));
        for (const MiembroSustituido& m : MiembrosSustituidos(b_.aplicacionDF, b_.general, tabla, d_.codigo, d_.borrarHijos))
            b_.general.ejecutar(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE \"Contador\" = ?"),
                                {m.contador});
    }

    // TraspasoCampos for every scratch row: the columns that hold a value
    // and that the real table has, but the row's own counter; then the marks
    // of an imported, active row.
    void copiarFilas(db::BaseDatos& origen, const QString& tabla, const QString& prefijoDestino,
                     db::BaseDatos& esquemaDestino) {
        QHash<QString, QString> destino;  // lower-case name -> real name
        for (const db::ColumnaInfo& c : esquemaDestino.columnas(tabla)) destino.insert(c.nombre.toLower(), c.nombre);
        const std::vector<db::FilaLeida> filas = db::leerFilas(
            origen, QStringLiteral("SELECT * FROM ") + db::BaseDatos::citar(tabla) + QStringLiteral(" ORDER BY \"Contador\""));
        for (const db::FilaLeida& f : filas) {
            QStringList columnas;
            QVariantList valores;
            QSet<QString> puestas;
            const auto poner = [&](const QString& nombre, const QVariant& v) {
                const auto it = destino.constFind(nombre.toLower());
                if (it == destino.constEnd() || puestas.contains(it.key())) return;
                puestas.insert(it.key());
                columnas << db::BaseDatos::citar(it.value());
                valores << v;
            };
            poner(QStringLiteral("AEAT"), 1);
            poner(QStringLiteral("Calcular"), QStringLiteral("Sí"));
            for (int i = 0; i < f.numeroColumnas(); ++i) {
                const QVariant v = f.valor(i);
                if (f.nombre(i).compare(QLatin1String("Contador"), Qt::CaseInsensitive) == 0 || !v.isValid() || v.isNull())
                    continue;
                poner(f.nombre(i), v);
            }
            QStringList marcas;
            for (qsizetype i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
            b_.general.ejecutar(QStringLiteral("INSERT INTO ") + prefijoDestino + db::BaseDatos::citar(tabla) +
                                    QStringLiteral(" (") + columnas.join(QStringLiteral(", ")) +
                                    QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + u')',
                                valores);
        }
    }

    // ActivarSoloRegAEAT: the typed rows of every target table stop acting,
    // also in tables the import did not touch.
    void activarSoloRegAeat(QString& detalle) {
        for (std::size_t i = 0; i < kFicherosTraspaso.size(); ++i) {
            if (static_cast<int>(i) == tabla_df::Contribuyentes) continue;
            const QString tabla = QString::fromUtf8(kFicherosTraspaso[i].tabla);
            if (!b_.aplicacion.existeColumna(tabla, QStringLiteral("Calcular")) ||
                !b_.aplicacion.existeColumna(tabla, QStringLiteral("AEAT")))
                continue;
            detalle = tabla;
            b_.general.ejecutar(QStringLiteral("UPDATE ") + prefijo() + db::BaseDatos::citar(tabla) +
                                    QStringLiteral(" SET \"Calcular\" = ? WHERE \"Codigo\" = ? AND COALESCE(\"AEAT\", 0) = 0"),
                                {QStringLiteral("No"), d_.codigo});
        }
    }

    const BasesTraspasoDF& b_;
    const DatosTraspasoDF& d_;
};

enum class ClaseMiembro { Hijo, Conyuge, Otro };

ClaseMiembro claseMiembro(const QString& parentesco) {
    const QString p = Recortar(parentesco);
    if (p == QLatin1String("Hijo/a")) return ClaseMiembro::Hijo;
    if (p == QStringLiteral("Cónyuge")) return ClaseMiembro::Conyuge;
    return ClaseMiembro::Otro;
}

const QString kColumnasMiembro =
    QStringLiteral("\"Contador\", \"Parentesco\", \"Apellido1\", \"Apellido2\", \"Nombre\", \"AEAT\"");

}  // namespace

std::vector<MiembroSustituido> MiembrosSustituidos(db::BaseDatos& scratch, db::BaseDatos& real,
                                                   const QString& tablaMiembros, const QString& codigo,
                                                   bool conHijos) {
    // The kinds of member the import brings.
    std::array<bool, 3> trae{conHijos, false, false};
    for (const db::FilaLeida& f :
         db::leerFilas(scratch, QStringLiteral("SELECT \"Parentesco\" FROM \"MiembrosUF\" WHERE \"Codigo\" = ?"), {codigo}))
        if (const ClaseMiembro clase = claseMiembro(f.valor(0).toString()); clase != ClaseMiembro::Hijo)
            trae[static_cast<std::size_t>(clase)] = true;
    std::vector<MiembroSustituido> sustituidos;
    for (const db::FilaLeida& f : db::leerFilas(
             real, QStringLiteral("SELECT %1 FROM %2 WHERE \"Codigo\" = ? ORDER BY \"Contador\"").arg(kColumnasMiembro, tablaMiembros),
             {codigo})) {
        if (!trae[static_cast<std::size_t>(claseMiembro(f.valor(1).toString()))]) continue;
        QStringList nombre;
        for (int c = 2; c <= 4; ++c)
            if (const QString parte = Recortar(f.valor(c).toString()); !parte.isEmpty()) nombre << parte;
        sustituidos.push_back({f.valor(0).toLongLong(), f.valor(5).toLongLong() == 0, Recortar(f.valor(1).toString()),
                               nombre.join(u' ')});
    }
    return sustituidos;
}

bool TraspasarDatosFiscales(const BasesTraspasoDF& bases, const DatosTraspasoDF& datos) {
    QString detalle = bases.aplicacion.ruta();
    const QString proc = QStringLiteral("DF_Traspasar()");
    // ATTACH is refused inside a transaction: attach first, then begin.
    if (!conReintento(kVentana, proc, detalle, [&] { bases.general.adjuntar(bases.aplicacion.ruta(), kAlias); }))
        return false;
    TraspasoDF traspaso(bases, datos);
    const bool hecho = conReintento(kVentana, proc, detalle, [&] {
        db::Transaccion transaccion(bases.general, db::Transaccion::Toma::Escritura);
        traspaso.ejecutar(detalle);
        transaccion.confirmar();
    });
    bases.general.separarSiPuede(kAlias);
    return hecho;
}

}  // namespace vex::datosfiscales

namespace vex::datosfiscales {

qint64 ExisteRegInmo(db::BaseDatos& bd, const QString& tabla, const QString& codigo, const QString& nif) {
    qint64 contador = 0;
    const bool leido = conReintento(kVentana, QStringLiteral("ExisteRegInmo&()"), tabla, [&] {
        const std::vector<db::FilaLeida> filas = db::leerFilas(
            bd,
            QStringLiteral("SELECT \"Contador\" FROM %1 WHERE \"Codigo\" = ? AND \"NifAtribucion\" = ? ORDER BY \"Contador\"")
                .arg(db::BaseDatos::citar(tabla)),
            {codigo, nif});
        contador = filas.empty() ? 0 : filas.front().valor(0).toLongLong();
    });
    return leido ? contador : 0;
}

}  // namespace vex::datosfiscales

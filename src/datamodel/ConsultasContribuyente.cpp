#include "datamodel/ConsultasContribuyente.h"

#include "db/ReportarError.h"
#include "db/BaseDatos.h"
#include "datamodel/Disposicion.h"
#include "datamodel/Esquema.h"

#include <utility>
#include <vector>

namespace vex {

namespace {

const QString kModuloConsultas = QStringLiteral("Rutinas de Mantenimiento");

bool buscar(db::Recordset& rs, const QVariantList& claves) {
    return rs.seek(QStringLiteral("="), claves);
}

}  // namespace

bool SituarContribuyente(db::Recordset& contribuyentes, const QString& codigo) {
    bool encontrado = false;
    conReintento(QStringLiteral("Rutinas Generales"), QStringLiteral("SituarContribuyente%()"),
                 QStringLiteral("Contribuyentes"), [&] {
                     contribuyentes.establecerIndice(QStringLiteral("Principal"));
                     encontrado = buscar(contribuyentes, {codigo});
                 });
    return encontrado;
}

bool BuscarClaveCompuesta(const QString& clave1, const QString& clave2, const QString& clave3,
                          const QString& clave4, db::Recordset& rs) {
    bool encontrado = false;
    conReintento(QStringLiteral("Rutinas Generales"), QStringLiteral("BuscarClaveCompuesta%()"), rs.tabla(),
                 [&] { encontrado = buscar(rs, {clave1, clave2, clave3, clave4}); });
    return encontrado;
}

bool BuscarCodigoNif(const QString& codigo, const QString& nif, db::Recordset& rs) {
    bool encontrado = false;
    conReintento(QStringLiteral("Rutinas Generales"), QStringLiteral("BuscarCodigoNif%()"), rs.tabla(), [&] {
        rs.establecerIndice(QStringLiteral("CódigoNif"));
        encontrado = buscar(rs, {codigo, nif});
    });
    return encontrado;
}

bool UsadoEnOtrasAplicaciones(const db::Recordset& contribuyentes, int propia) {
    bool usado = false;
    conReintento(QStringLiteral("Rutinas Generales"), QStringLiteral("UsadoEnOtrasAplicaciones%()"),
                 QStringLiteral("Contribuyentes"), [&] {
                     usado = false;
                     for (int i = 1; i <= 5; ++i) {
                         if (i == propia)
                             continue;
                         const QVariant v = contribuyentes.valor(QStringLiteral("Apl%1").arg(i));
                         if (v.isValid() && !v.isNull() && v.toLongLong() == 1)
                             usado = true;
                     }
                 });
    return usado;
}

int NumContri(db::BaseDatos& general) {
    int n = 0;
    const bool ok = conReintento(kModuloConsultas, QStringLiteral("NumContri%()"), QString(), [&] {
        n = general
                .valorEscalar(QStringLiteral("SELECT COUNT(*) FROM \"Contribuyentes\" WHERE \"Apl%1\" = 1")
                                  .arg(kNumeroAplicacion))
                .toInt();
    });
    return ok ? n : 0;
}

bool ExisteConyuge(db::BaseDatos& aplicacion, const QString& codigo, DatosConyuge* datos) {
    bool hay = false;
    DatosConyuge d;
    const bool ok = conReintento(kModuloConsultas, QStringLiteral("ExisteConyuge%()"), QStringLiteral("MiembrosUF"), [&] {
        // The wording of the relationship is compared exactly, case included.
        db::Recordset rs = db::abrirDynaset(
            aplicacion,
            QStringLiteral("SELECT \"NIF\", \"Apellido1\", \"Apellido2\", \"Nombre\", \"FechaValidezNIF\", \"Sexo\" "
                           "FROM \"MiembrosUF\" WHERE \"Codigo\" = ? AND \"Parentesco\" = ? COLLATE BINARY "
                           "ORDER BY \"Contador\""),
            {codigo, QStringLiteral("Cónyuge")});
        hay = !rs.eof();
        if (hay) {
            d.nif = rs.texto(QStringLiteral("NIF"));
            d.apellido1 = rs.texto(QStringLiteral("Apellido1"));
            d.apellido2 = rs.texto(QStringLiteral("Apellido2"));
            d.nombre = rs.texto(QStringLiteral("Nombre"));
            const QVariant f = rs.valor(QStringLiteral("FechaValidezNIF"));
            d.fechaValidezNif = f.typeId() == QMetaType::QDate ? f.toDate().toString(QStringLiteral("dd-MM-yyyy"))
                                                               : f.toString();
            d.sexo = rs.texto(QStringLiteral("Sexo"));
        }
    });
    if (!ok)
        return false;
    if (hay && datos)
        *datos = d;
    return hay;
}

bool HijoSinDeclaracionEnElCodigo(int edad, int discapacidad) { return edad > 17 && discapacidad < 33; }

QString AvisoNifConyugeDeclarante(const QString& nifDeclarante, const QString& nifConyuge,
                                  const QString& nombreConyuge) {
    const QString nif = nifConyuge.trimmed().toUpper();
    if (nif.isEmpty() || nif != nifDeclarante.trimmed().toUpper()) return {};
    const QString nombre = nombreConyuge.simplified();
    return QStringLiteral("El cónyuge%1 tiene en %2 el NIF del declarante («%3»): cada uno ha de tener el suyo.")
        .arg(nombre.isEmpty() ? QString() : QStringLiteral(" «%1»").arg(nombre),
             CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("Nif")), nif);
}

bool ExisteViviendaHabitual(db::BaseDatos& aplicacion, const QString& codigo,
                            const QString& paisRentaExtranjero) {
    if (!paisRentaExtranjero.trimmed().isEmpty())
        return true;
    const QString sql = QStringLiteral(
        "SELECT 1 FROM \"Capital Inmobiliario\" WHERE \"Codigo\" = ? "
        "AND substr(\"TipoInmueble\", 1, 2) = 'VH' COLLATE NOCASE LIMIT 1");
    bool hay = false;
    const bool ok = conReintento(kModuloConsultas, QStringLiteral("ExisteViviendaHabitual%()"), sql, [&] {
        hay = aplicacion.valorEscalar(sql, {codigo.trimmed()}).isValid();
    });
    return ok && hay;
}

QString NombreCompleto(const db::Recordset& rs) {
    QString nombre;
    conReintento(QStringLiteral("Rutinas Generales"), QStringLiteral("NombreCompleto$()"), rs.tabla(), [&] {
        nombre = (rs.texto(QStringLiteral("Apellido1")) + QLatin1Char(' ') + rs.texto(QStringLiteral("Apellido2")) +
                  QLatin1Char(' ') + rs.texto(QStringLiteral("Nombre")))
                     .trimmed();
    });
    return nombre;
}

bool IntercambiarCampo(db::BaseDatos& aplicacion, const QString& codigo, const QString& tabla,
                       const QString& columna, const TitularIntercambiado& intercambio) {
    const QString titulo = QStringLiteral("IntercambiarCampo()");
    // Names go into the statement only when the schema knows them.
    BaseEsquema base;
    const TablaEsquema* t = tablaEsquema(tabla);
    const ColumnaEsquema* c = t ? t->columna(columna) : nullptr;
    if (!c || !baseDeTabla(tabla, &base) || base != BaseEsquema::Aplicacion ||
        !t->columna(QStringLiteral("Codigo")) || !t->columna(QStringLiteral("Contador"))) {
        ReportarError(kModulo, titulo, tabla + QStringLiteral(".") + columna, 0,
                      QStringLiteral("La columna no existe en el esquema."));
        return false;
    }
    const QString nombreTabla = db::BaseDatos::citar(t->nombre), nombreColumna = db::BaseDatos::citar(c->nombre);
    // Every row's new holder is settled before any is written, so a retry
    // of one write never exchanges a row twice.
    std::vector<std::pair<qlonglong, QString>> cambios;
    const QString leer = QStringLiteral("SELECT \"Contador\", %2 FROM %1 WHERE \"Codigo\" = ? ORDER BY \"Contador\"")
                             .arg(nombreTabla, nombreColumna);
    const bool leido = conReintento(kModulo, titulo, tabla, [&] {
        cambios.clear();
        db::Recordset rs = db::abrirDynaset(aplicacion, leer, {codigo});
        for (; !rs.eof(); rs.moverSiguiente()) {
            const QVariant actual = rs.valor(1);
            const QString texto = actual.isNull() ? QString() : actual.toString();
            if (const std::optional<QString> nuevo = intercambio(texto); nuevo && *nuevo != texto)
                cambios.emplace_back(rs.valor(0).toLongLong(), *nuevo);
        }
    });
    if (!leido) return false;
    const QString escribir = QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"Contador\" = ?").arg(nombreTabla, nombreColumna);
    for (const auto& [contador, nuevo] : cambios)
        if (!conReintento(kModulo, titulo, tabla, [&] { aplicacion.ejecutar(escribir, {nuevo, contador}); }))
            return false;
    return true;
}

}  // namespace vex

#include "maintenance/ReparacionBD.h"

#include "base/Textos.h"
#include "datamodel/FilaEnPantalla.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "platform/ServicioMensajes.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

namespace vex {

namespace {

const QString kInformacionReparacion = QStringLiteral("Información");

// The lines of the engine's check; one "ok" when it found nothing.
QStringList comprobar(db::BaseDatos& bd) {
    QStringList lineas;
    for (const db::FilaLeida& f : db::leerFilas(bd, QStringLiteral("PRAGMA integrity_check")))
        lineas << f.valor(0).toString();
    return lineas;
}

bool sinDanos(const QStringList& lineas) { return lineas == QStringList{QStringLiteral("ok")}; }

// The indexes the check names as damaged, each once.
QStringList indicesDanados(const QStringList& lineas) {
    static const QRegularExpression kIndice(
        QStringLiteral("(?:missing from index|wrong # of entries in index|non-unique entry in index) (.+)$"));
    QStringList r;
    for (const QString& l : lineas) {
        const QRegularExpressionMatch m = kIndice.match(l);
        if (m.hasMatch() && !r.contains(m.captured(1))) r << m.captured(1);
    }
    return r;
}

void reindexar(db::BaseDatos& bd, const QStringList& indices) {
    db::Transaccion transaccion(bd);
    for (const QString& i : indices) bd.ejecutar(QStringLiteral("REINDEX ") + db::BaseDatos::citar(i));
    transaccion.confirmar();
}

}  // namespace

QString VolumenDe(const QString& ruta) {
    const QStorageInfo v(QFileInfo(ruta).absolutePath());
    return v.isValid() ? v.rootPath() : QFileInfo(ruta).absolutePath();
}

qint64 EspacioLibreVolumen(const QString& ruta) {
    const QStorageInfo v(QFileInfo(ruta).absolutePath());
    return v.isValid() ? v.bytesAvailable() : -1;
}

bool HayEspacioCompactacion(const QString& ruta, const EspacioLibre& espacio) {
    return espacio(ruta) > 2 * QFileInfo(ruta).size() + kMargenCompactacion;
}

QString MensajeDatosDanados(const QString& ruta) {
    return QStringLiteral("Los datos de la base de datos ") + ruta +
           QStringLiteral(" están dañados y no se pueden reparar.\n\n") + PrimeraMayuscula(RecuperarCopiaSemanal()) +
           u'.';
}

EstadoReparacion RepararBD(const QString& ruta) {
    db::BaseDatos bd;
    try {
        bd.abrir(ruta, db::Modo::Exclusiva);
        const QStringList antes = comprobar(bd);
        if (sinDanos(antes)) return EstadoReparacion::Correcta;
        const QStringList indices = indicesDanados(antes);
        if (!indices.isEmpty()) {
            reindexar(bd, indices);
            if (sinDanos(comprobar(bd))) return EstadoReparacion::Reparada;
        }
    } catch (const db::ErrorBD& e) {
        // Only damage is answered here; a lock or a missing file is the caller's.
        if (e.clase() != db::ErrorBD::Clase::Danada) throw;
    }
    bd.cerrar();
    avisar(MensajeDatosDanados(ruta), kInformacionReparacion, Icono::Exclamacion);
    return EstadoReparacion::DatosDanados;
}

void CompactarBD(const QString& ruta) { db::BaseDatos::compactar(ruta); }

bool RepararCompactarBD(const QString& ruta, const std::function<void(const QString&)>& progreso,
                        const EspacioLibre& espacio) {
    if (!HayEspacioCompactacion(ruta, espacio)) {
        progreso(QString());
        avisar(QStringLiteral("En la unidad '") + VolumenDe(ruta) +
                   QStringLiteral("' no hay espacio suficiente para realizar los procesos de reparación y "
                                  "compactación de las bases de datos. Estos dos procesos no se realizarán."),
               kInformacionReparacion);
        return false;
    }
    progreso(QStringLiteral("Reparando ... ") + ruta);
    if (RepararBD(ruta) == EstadoReparacion::DatosDanados) return false;
    progreso(QStringLiteral("Compactando ... ") + ruta);
    CompactarBD(ruta);
    return true;
}

bool RepararBDElegida(const QString& ruta, const QString& titulo, const std::function<void(const QString&)>& progreso) {
    if (!QFileInfo(ruta).isFile()) {
        avisar(QStringLiteral("No existe la base de datos en la partición informada."), titulo);
        return false;
    }
    try {
        progreso(QStringLiteral("Analizando ..."));
        if (RepararBD(ruta) == EstadoReparacion::DatosDanados) {
            progreso(QString());
            return false;
        }
        progreso(QStringLiteral("Compactando ..."));
        CompactarBD(ruta);
    } catch (const std::exception& e) {
        progreso(QString());
        avisar(QString::fromUtf8(e.what()), titulo);
        return false;
    }
    progreso(QString());
    avisar(QStringLiteral("Final del proceso de reparacón."), titulo);
    return true;
}

}  // namespace vex

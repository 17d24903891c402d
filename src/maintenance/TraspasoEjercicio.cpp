#include "maintenance/TraspasoEjercicio.h"

#include "base/Textos.h"
#include "datamodel/BloquesResultados.h"
#include "datamodel/CodigosContribuyente.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"
#include "maintenance/TraspasoEjercicioInt.h"

#include <QDir>
#include <QFileInfo>

namespace vex {

namespace {

using traspasoejercicio::kAliasGeneral;
using traspasoejercicio::kTituloTraspasoEjercicio;

const QString kInformacionTraspaso = QStringLiteral("Información");

QString enCarpeta(const QString& carpeta, const char* fichero) {
    return QDir(carpeta).filePath(QString::fromLatin1(fichero));
}

// Where last year's two databases were looked for, and which are missing.
QString basesBuscadas(const FicherosTraspasoEjercicio& f) {
    QString t = QStringLiteral("\n\nSe han buscado las bases de datos del ejercicio anterior en la carpeta ") +
                QDir::toNativeSeparators(QFileInfo(f.aplicacionAnterior).absolutePath()) + QLatin1Char(':');
    for (const QString& ruta : {f.generalAnterior, f.aplicacionAnterior}) {
        const QFileInfo lugar(ruta);
        t += QStringLiteral("\n   ") + lugar.fileName() +
             (lugar.isFile() && !lugar.isSymLink() ? QStringLiteral(": está")
              : lugar.exists() || lugar.isSymLink() ? QStringLiteral(": hay otra cosa en su lugar, no un fichero normal")
                                                    : QStringLiteral(": no está"));
    }
    return t;
}

}  // namespace

struct TraspasoEjercicio::Bases {
    db::BaseDatos generalAnterior;
    db::BaseDatos aplicacionAnterior;
    db::BaseDatos temporalAnterior;
    db::BaseDatos actual;  // this year's application database, the general one attached
    bool hayTemporal = false;

    BasesTraspasoEjercicio traspaso(const QString& rutaAplicacion) {
        return {&generalAnterior, &aplicacionAnterior, hayTemporal ? &temporalAnterior : nullptr, &actual,
                rutaAplicacion};
    }
};

FicherosTraspasoEjercicio FicherosDeTraspasoEjercicio(const QString& carpetaAnterior, const QString& carpetaDatos,
                                                      const QString& carpetaTemporal) {
    FicherosTraspasoEjercicio f;
    f.generalAnterior = enCarpeta(carpetaAnterior, "GEN24.MDB");
    f.aplicacionAnterior = enCarpeta(carpetaAnterior, "VEX24.MDB");
    f.temporalAnterior = FicheroEjercicioAnterior(carpetaAnterior);
    if (f.temporalAnterior.isEmpty()) f.temporalAnterior = FicheroEjercicioAnterior(carpetaTemporal);
    for (const QString& carpeta : {carpetaAnterior, carpetaTemporal})
        if (const QString c = QDir(carpeta).absolutePath();
            !carpeta.isEmpty() && !f.carpetasTemporalAnterior.contains(c))
            f.carpetasTemporalAnterior << c;
    f.general = enCarpeta(carpetaDatos, "GEN25.MDB");
    f.aplicacion = enCarpeta(carpetaDatos, "VEX25.MDB");
    return f;
}

QString DiaHora(const QDateTime& momento) {
    const QDate d = momento.date();
    return QStringLiteral("%1 de %2 de %3 a las %4")
        .arg(d.day())
        .arg(NombreMes(d.month()).toLower())
        .arg(d.year())
        .arg(momento.time().toString(QStringLiteral("hh:mm")));
}

QString PreguntaTraspasoEjercicioRepetido(const QString& codigo, const QString& diaHora) {
    return QStringLiteral("El código ") + codigo + QStringLiteral(" ya existe.\nEste código se traspasó el ") + diaHora +
           QStringLiteral("\n\n¿Desea traspasarlo otra vez?");
}

QString AvisoTablasQueFaltan(const QString& ruta, const QStringList& tablas) {
    QStringList nombres;
    for (const QString& t : tablas) nombres << u'\'' + t + u'\'';
    return QStringLiteral("La base de datos del ejercicio anterior ") + ruta +
           (tablas.size() == 1 ? QStringLiteral(" no tiene la tabla ") : QStringLiteral(" no tiene las tablas ")) +
           nombres.join(QStringLiteral(", ")) +
           QStringLiteral(".\n\nNo se traspasa ningún código: sus datos quedarían incompletos.");
}

QString AvisoSinResultadosAnteriores(const QStringList& carpetas, const QString& repetir) {
    QStringList donde;
    for (const QString& c : carpetas) donde << QDir::toNativeSeparators(c);
    return QStringLiteral("No se han reconstruido los importes pendientes de ejercicios anteriores (pérdidas "
                          "patrimoniales, rendimientos negativos del capital mobiliario, excesos de aportaciones a "
                          "planes de pensiones, bases liquidables negativas) de los códigos traspasados: falta la base "
                          "de datos de resultados del ejercicio anterior, QDVTemp24.Mdb, de la que se reconstruyen.\n\n"
                          "Se ha buscado en ") +
           (donde.size() == 1 ? QStringLiteral("la carpeta ") : QStringLiteral("las carpetas ")) +
           donde.join(QStringLiteral(" y ")) +
           QStringLiteral(".\n\nCopie ese fichero en una de ellas y traspase de nuevo los códigos") + repetir +
           QStringLiteral(", o escriba sus importes en la pantalla «Importes a Compensar de Ejercicios Anteriores».");
}

QString PreguntaDatosDelEjercicio(const QString& codigo) {
    return QStringLiteral("El código ") + codigo +
           QStringLiteral(" ya existe y tiene datos de este ejercicio que no proceden de ningún traspaso.\n"
                          "Si lo traspasa, se sustituirán por los del ejercicio anterior.\n\n¿Desea traspasarlo?");
}

TraspasoEjercicio::TraspasoEjercicio(FicherosTraspasoEjercicio ficheros) : ficheros_(std::move(ficheros)) {}

TraspasoEjercicio::~TraspasoEjercicio() { cerrar(); }

void TraspasoEjercicio::cerrar() { bd_.reset(); }

db::BaseDatos& TraspasoEjercicio::generalAnterior() { return bd_->generalAnterior; }

TraspasoEjercicio::Apertura TraspasoEjercicio::abrir() {
    cerrar();
    if (!QFileInfo(ficheros_.aplicacionAnterior).isFile()) {
        avisar(QStringLiteral("No es necesario realizar el traspaso de datos.") + basesBuscadas(ficheros_),
               kInformacionTraspaso);
        return Apertura::NoNecesaria;
    }
    if (!QFileInfo(ficheros_.generalAnterior).isFile()) {
        avisar(QStringLiteral("No se puede realizar el traspaso de datos: falta la base de datos general del ejercicio "
                              "anterior.") +
                   basesBuscadas(ficheros_),
               kInformacionTraspaso);
        return Apertura::Fallo;
    }
    auto bd = std::make_unique<Bases>();
    bd->hayTemporal = !ficheros_.temporalAnterior.isEmpty() && QFileInfo(ficheros_.temporalAnterior).isFile();
    // Last year's files are only read.
    const struct {
        db::BaseDatos& bd;
        const QString& ruta;
        db::Modo modo;
        bool abrir;
    } orden[] = {{bd->generalAnterior, ficheros_.generalAnterior, db::Modo::SoloLectura, true},
                 {bd->aplicacionAnterior, ficheros_.aplicacionAnterior, db::Modo::SoloLectura, true},
                 {bd->temporalAnterior, ficheros_.temporalAnterior, db::Modo::SoloLectura, bd->hayTemporal},
                 {bd->actual, ficheros_.aplicacion, db::Modo::Compartida, true}};
    for (const auto& o : orden)
        if (o.abrir &&
            !conReintento(kTituloTraspasoEjercicio, QStringLiteral("AbrirBDTras%()"), o.ruta,
                          [&] { o.bd.abrir(o.ruta, o.modo); }))
            return Apertura::Fallo;
    if (!conReintento(kTituloTraspasoEjercicio, QStringLiteral("AbrirBDTras%()"), ficheros_.general,
                      [&] { bd->actual.adjuntar(ficheros_.general, kAliasGeneral); }))
        return Apertura::Fallo;
    bd_ = std::move(bd);
    return Apertura::Abierta;
}

bool TraspasoEjercicio::leerCodigos(const QString& condicion, const QVariantList& limites, QStringList* codigos) {
    return conReintento(kTituloTraspasoEjercicio, QStringLiteral("OpTraspaso()"), ficheros_.generalAnterior, [&] {
        codigos->clear();
        for (const db::FilaLeida& f : db::leerFilas(bd_->generalAnterior,
                                                    QStringLiteral("SELECT \"Codigo\" FROM \"Contribuyentes\" WHERE "
                                                                   "\"Apl2\" = 1") +
                                                        condicion + QStringLiteral(" ORDER BY \"Contador\""),
                                                    limites))
            *codigos << f.valor(0).toString();
    });
}

bool TraspasoEjercicio::codigosEntre(const QString& desde, const QString& hasta, QStringList* codigos) {
    return leerCodigos(QStringLiteral(" AND \"Codigo\" >= ? AND \"Codigo\" <= ?"), {desde.trimmed(), hasta.trimmed()},
                       codigos);
}

bool TraspasoEjercicio::codigosAplicacion(QStringList* codigos) { return leerCodigos(QString(), {}, codigos); }

QString TraspasoEjercicio::diaHoraTraspaso(const QString& codigo) {
    const QVariant v = bd_->actual.valorEscalar(
        QStringLiteral("SELECT \"DiaHora\" FROM \"CodigosTraspasados\" WHERE \"Codigo\" = ?"), {codigo});
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

TraspasoEjercicio::Paso TraspasoEjercicio::unCodigo(const QString& codigo, bool copiar, const Opciones& o) {
    db::BaseDatos& bd = bd_->actual;
    auto paso = [&](const std::function<void()>& f) {
        return conReintento(kTituloTraspasoEjercicio, QStringLiteral("OpTraspaso()"), codigo, f);
    };
    auto deshacer = [&](Paso p) {
        bd.deshacerTransaccion();
        return p;
    };
    if (!paso([&] { bd.iniciarTransaccionEscritura(); })) return Paso::Fin;
    if (copiar && !TraspasarFicheros(bd_->traspaso(ficheros_.aplicacion), codigo, o.modo)) return deshacer(Paso::Fallido);
    const bool marcado = paso([&] {
        if (!diaHoraTraspaso(codigo).isEmpty()) return;
        const QDateTime ahora = o.ahora ? o.ahora() : QDateTime::currentDateTime();
        bd.ejecutar(QStringLiteral("INSERT INTO \"CodigosTraspasados\" (\"Codigo\", \"DiaHora\") VALUES (?, ?)"),
                    {codigo, DiaHora(ahora)});
    });
    if (!marcado) return deshacer(Paso::Fin);
    const bool domicilio = paso([&] {
        bd.ejecutar(QStringLiteral("UPDATE ") + db::BaseDatos::citar(kAliasGeneral) +
                        QStringLiteral(".\"Contribuyentes\" SET \"CambioDomicilio\" = 'No' WHERE \"Codigo\" = ?"),
                    {codigo});
    });
    if (!domicilio) return deshacer(Paso::Fin);
    if (!paso([&] { bd.confirmarTransaccion(); })) return deshacer(Paso::Fin);
    return Paso::Hecho;
}

TraspasoEjercicio::Resultado TraspasoEjercicio::traspasar(const QStringList& codigos, const Opciones& o) {
    Resultado r;
    if (!todasLasTablas(o.modo, &r)) {
        r.fallidos = codigos;
        return r;
    }
    traspasarCodigos(codigos, o, &r);
    // Carried without last year's results, the codes lack the losses and
    // excesses the adviser carries them for.
    if (!bd_->hayTemporal && !r.traspasados.isEmpty())
        avisar(AvisoSinResultadosAnteriores(ficheros_.carpetasTemporalAnterior, o.repetir), kInformacionTraspaso);
    return r;
}

void TraspasoEjercicio::traspasarCodigos(const QStringList& codigos, const Opciones& o, Resultado* resultado) {
    Resultado& r = *resultado;
    for (const QString& codigo : codigos) {
        // A code this program could not hold is passed over.
        if (codigo.size() > kLongitudCodigo || !ComprobarCodigo(codigo).isEmpty()) {
            r.omitidos << codigo;
            continue;
        }
        if (o.alCodigo) o.alCodigo(codigo);
        QString diaHora;
        bool delEjercicio = false;
        if (!conReintento(kTituloTraspasoEjercicio, QStringLiteral("OpTraspaso()"), codigo, [&] {
                diaHora = diaHoraTraspaso(codigo);
                delEjercicio = diaHora.isEmpty() && TieneDatosDelEjercicio(bd_->actual, codigo, bd_->hayTemporal);
            }))
            return;
        QString pregunta;
        if (delEjercicio) pregunta = PreguntaDatosDelEjercicio(codigo);
        else if (o.avisarRepetidos && !diaHora.isEmpty()) pregunta = PreguntaTraspasoEjercicioRepetido(codigo, diaHora);
        bool copiar = true;
        if (!pregunta.isEmpty()) {
            const Respuesta respuesta =
                o.preguntar ? o.preguntar(pregunta)
                            : mensajes().mensaje(pregunta, Botones::SiNoCancelar, Icono::Pregunta, kInformacionTraspaso);
            if (respuesta == Respuesta::Cancelar) {
                r.cancelado = true;
                r.terminado = true;
                return;
            }
            copiar = respuesta == Respuesta::Si;
        }
        // Left, a code never carried is not marked as carried, and what was
        // typed this year (its change of address too) stays as it is; so
        // does a code carried before when it is to be left intact.
        if (!copiar && (delEjercicio || o.dejarIntactos)) {
            (delEjercicio ? r.conservados : r.noRepetidos) << codigo;
            continue;
        }
        switch (unCodigo(codigo, copiar, o)) {
        case Paso::Hecho:
            (copiar ? r.traspasados : r.noRepetidos) << codigo;
            if (copiar && !diaHora.isEmpty()) r.repetidos << codigo;
            if (delEjercicio) r.sustituidos << codigo;
            break;
        case Paso::Fallido: r.fallidos << codigo; break;
        case Paso::Fin: r.fallidos << codigo; return;
        }
    }
    r.terminado = true;
}

bool TraspasoEjercicio::todasLasTablas(ModoTraspasoEjercicio modo, Resultado* r) {
    QStringList aplicacion, resultados;
    const bool leidas = conReintento(kTituloTraspasoEjercicio, QStringLiteral("OpTraspaso()"), ficheros_.aplicacionAnterior, [&] {
        aplicacion = TablasQueFaltan(bd_->aplicacionAnterior, bd_->actual, modo);
        resultados.clear();
        // Last year's results, when there are any, rebuild the pending amounts.
        if (bd_->hayTemporal)
            for (const char* t : {"Resultados", "OtrosResultados"})
                if (!bd_->temporalAnterior.existeTabla(QLatin1String(t))) resultados << QLatin1String(t);
    });
    if (!leidas) return false;
    if (!aplicacion.isEmpty())
        avisar(AvisoTablasQueFaltan(ficheros_.aplicacionAnterior, aplicacion), kInformacionTraspaso);
    if (!resultados.isEmpty())
        avisar(AvisoTablasQueFaltan(ficheros_.temporalAnterior, resultados), kInformacionTraspaso);
    r->tablasQueFaltan = aplicacion + resultados;
    return r->tablasQueFaltan.isEmpty();
}

TraspasoEjercicio::Resultado TraspasoEjercicio::opTraspaso(const QString& desde, const QString& hasta,
                                                           const Opciones& o) {
    if (desde.trimmed().isEmpty() && hasta.trimmed().isEmpty()) {
        avisar(QStringLiteral("Se ha de informar algún valor entre los límites."), kInformacionTraspaso);
        return {};
    }
    QStringList codigos;
    if (!codigosEntre(desde, hasta, &codigos)) return {};
    if (codigos.isEmpty()) {
        avisar(QStringLiteral("No existen códigos entre los límites seleccionados."), kInformacionTraspaso);
        return {};
    }
    Resultado r = traspasar(codigos, o);
    if (r.terminado)
        avisar(QStringLiteral("El traspaso de datos del ejercicio anterior ha finalizado."), kInformacionTraspaso);
    return r;
}

CasoBusqueda TraspasoEjercicio::casoBusqueda() {
    // The register's browse of this application's taxpayers, on last year's
    // file, in code order and with narrower columns.
    CasoBusqueda c = *vex::casoBusqueda(QStringLiteral("EntradaDatos"));
    c.titulo = QStringLiteral("Búsqueda de Clientes en el ejercicio 2024  (sólo de esta aplicación)");
    c.orden = QStringLiteral("Codigo");
    const int anchos[] = {1200, 1200, 2000, 2000, 1500};  // code, NIF, surnames, name
    for (std::size_t i = 0; i < c.columnas.size() && i < std::size(anchos); ++i) c.columnas[i].ancho = anchos[i];
    return c;
}

}  // namespace vex

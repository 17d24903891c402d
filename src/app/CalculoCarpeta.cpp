#include "app/CalculoCarpeta.h"

#include "app/BasesPrograma.h"
#include "app/CarpetaAbierta.h"
#include "calc/run/CalculoCompleto.h"
#include "calc/common/CodigoPersona.h"
#include "db/BaseDatos.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "results/LecturaResultados.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTextStream>

namespace vex::calc {

namespace {

int fallo(QTextStream& err, const QString& motivo) {
    err << motivo << '\n';
    err.flush();
    return 1;
}

// Why a code was not calculated once the results database was found
// damaged: what failed ("No se han podido abrir las tablas del cálculo"),
// without the database engine's own words; what the damage means is said
// once for the run.
QString motivoDanada(const ResultadoCodigo& r) {
    QString fallo = r.motivo.section(QStringLiteral(": "), 0, 0);
    if (fallo.endsWith(u'.')) fallo.chop(1);
    return fallo + QStringLiteral(": la base de datos temporal de resultados está dañada.");
}

}  // namespace

QString TextoImporte(Moneda importe) {
    const qint64 raw = importe.raw();
    const quint64 a = raw < 0 ? 0 - static_cast<quint64>(raw) : static_cast<quint64>(raw);
    char texto[32];
    char* p = texto + sizeof texto;
    // Four decimals, of which only the trailing zeros past the second go.
    int decimales = static_cast<int>(a % Moneda::Escala);
    int cifras = 4;
    while (cifras > 2 && decimales % 10 == 0) {
        decimales /= 10;
        --cifras;
    }
    for (int i = 0; i < cifras; ++i, decimales /= 10) *--p = static_cast<char>('0' + decimales % 10);
    *--p = '.';
    quint64 entero = a / Moneda::Escala;
    do {
        *--p = static_cast<char>('0' + entero % 10);
        entero /= 10;
    } while (entero > 0);
    if (raw < 0) *--p = '-';
    return QString::fromLatin1(p, texto + sizeof texto - p);
}

QStringList LineasResultados(db::BaseDatos& temporal, const QString& codigo) {
    QStringList lineas;
    for (const resultados::DeclaracionGuardada& d : resultados::DeclaracionesCodigo(temporal, codigo)) {
        const Casillas& cajas = d.casillas();
        QString persona = CodigoPersona(d.titular());
        persona.replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString prefijo = codigo + QLatin1Char('\t') + persona + QLatin1Char('\t');
        for (std::size_t casilla = 0; casilla < cajas.size(); ++casilla) {
            if (cajas[casilla].esCero()) continue;
            QString linea;
            linea.reserve(prefijo.size() + 24);
            linea.append(prefijo).append(QString::number(casilla)).append(QLatin1Char('\t')).append(TextoImporte(cajas[casilla]));
            lineas << linea;
        }
    }
    return lineas;
}

QStringList LineasAvisos(const ResultadoCodigo& r) {
    QStringList lineas;
    for (const QString& avisos : {r.avisoCalculo, r.avisoMaternidad})
        for (const QString& aviso : avisos.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!aviso.trimmed().isEmpty()) lineas << r.codigo + QStringLiteral(": ") + aviso;
    return lineas;
}

int CalcularCarpeta(const QString& carpetaDatos, const QStringList& codigos, QTextStream& out, QTextStream& err) {
    CarpetaAbierta carpeta(carpetaDatos);
    if (!carpeta.abierta()) return fallo(err, carpeta.problema());
    const QString temporal = rutas::carpetaTemporal();

    // Each code's lines are read while its results are still this run's
    // (another run on the same results database may rewrite them afterwards)
    // and kept once they are committed, so that nothing of a code that could
    // not be stored is printed; a code listed twice is printed once. They wait
    // for the end of the run, as a caller reading the output only then
    // expects (a pipe nobody drains would stop the run halfway), in a file of
    // the private temporary folder, which goes when the run ends.
    QTemporaryFile espera(temporal + QStringLiteral("lineas-XXXXXX"));
    if (!espera.open())
        return fallo(err, QStringLiteral("No se ha podido crear en la carpeta temporal privada el fichero de las "
                                         "líneas de resultados: %1")
                              .arg(espera.errorString()));
    // Where the system allows it the name goes at once, so that not even a
    // killed run leaves the file behind.
    QFile::remove(espera.fileName());
    bool esperaCompleta = true;
    QString pendientes, errorPendiente;
    bool fallida = false;  // its lines could not be read: errorPendiente says why
    QSet<QString> escritos;
    QHash<QString, QString> errores;
    int ok = -1;
    const std::vector<ResultadoCodigo> resultados = CalcularCodigos(
        carpeta.bases(), codigos, ok, QString(),
        [&](const QString& codigo) {
            pendientes.clear();
            fallida = false;
            if (escritos.contains(codigo)) return;
            try {
                const QStringList l = LineasResultados(BDTemporal(), codigo);
                if (!l.isEmpty()) pendientes = l.join(u'\n') + u'\n';
            } catch (const std::exception& e) {
                fallida = true;
                errorPendiente = QString::fromUtf8(e.what());
            }
        },
        [&](const QString& codigo) {
            if (escritos.contains(codigo)) return;
            escritos.insert(codigo);
            if (fallida) {
                errores.insert(codigo, errorPendiente);
            } else if (!pendientes.isEmpty()) {
                const QByteArray texto = pendientes.toUtf8();
                if (espera.write(texto) != texto.size()) esperaCompleta = false;
            }
            pendientes.clear();
            fallida = false;
        });

    // The lines in the order their codes were first stored, which is the
    // order of the list.
    if (!espera.flush() || !espera.seek(0)) esperaCompleta = false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    while (esperaCompleta) {
        const QByteArray bloque = espera.read(1 << 16);
        if (bloque.isEmpty()) break;
        out << utf8.decode(bloque);
    }
    if (espera.error() != QFileDevice::NoError) esperaCompleta = false;

    bool todos = true;
    QSet<QString> vistos;
    bool danada = false;  // the results database was found damaged: said once, at the end
    for (const ResultadoCodigo& r : resultados) {
        if (!r.calculado) {
            todos = false;
            danada = danada || r.resultadosDanados;
            err << r.codigo << ": " << (r.resultadosDanados ? motivoDanada(r) : r.motivo) << '\n';
            continue;
        }
        if (vistos.contains(r.codigo)) continue;
        vistos.insert(r.codigo);
        // The run's warnings of a calculated code go with the reasons.
        for (const QString& aviso : LineasAvisos(r)) err << aviso << '\n';
        if (errores.contains(r.codigo)) {
            todos = false;
            err << r.codigo << ": " << errores.value(r.codigo) << '\n';
        }
    }
    if (danada) err << db::ErrorBD::avisoSinVolcado(temporal + QLatin1String(FicheroBDTemporal)) << '\n';
    if (!esperaCompleta) {
        todos = false;
        err << QStringLiteral("No se han podido guardar todas las líneas de resultados en la carpeta temporal "
                              "privada: %1")
                   .arg(espera.errorString())
            << '\n';
    }
    if (todos && ok != -1) {
        // Every code came through but a step of the run (closing its
        // tables) gave up: the results may not all be there.
        todos = false;
        err << QStringLiteral("El cálculo no ha terminado correctamente.") << '\n';
    }
    out.flush();
    err.flush();
    return todos ? 0 : 1;
}

}  // namespace vex::calc

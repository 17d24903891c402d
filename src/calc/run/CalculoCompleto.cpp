#include "calc/run/CalculoCompleto.h"

#include "calc/capital/TrabajadoresCapital.h"
#include "calc/income/FamiliaNumerosa.h"
#include "calc/income/TrabajadoresIngresos.h"
#include "calc/regional/TrabajadoresAutonomicos.h"
#include "calc/run/CalculoInt.h"
#include "calc/run/CalculoRentas.h"
#include "calc/run/EtapasLiquidacionReales.h"
#include "calc/run/Liquidacion.h"
#include "db/BaseDatos.h"

#include <memory>

namespace vex::calc {

Trabajadores crearTrabajadores() {
    Trabajadores t;
    t.renta = crearTrabajadoresRenta(crearDeduccionesFamilia());
    t.liquidacion = crearLiquidacion(crearEtapasLiquidacion());
    t.capital = crearTrabajadoresCapital();
    t.autonomicos = crearTrabajadoresAutonomicos();
    t.completar();
    return t;
}

namespace {

ResultadoCodigo noCalculado(const QString& codigo, const QString& motivo) {
    ResultadoCodigo r;
    r.codigo = codigo;
    r.motivo = motivo;
    return r;
}

}  // namespace

bool codigoCalculable(const QString& codigo) {
    const QString c = codigo.trimmed();
    if (c.isEmpty() || c.size() > 9) return false;
    for (const QChar ch : c)
        if (ch == QLatin1Char('|') || ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control)
            return false;
    return true;
}

std::vector<ResultadoCodigo> CalcularCodigos(const BasesCalculo& bases, const QStringList& codigos, int& ok,
                                             const QString& modo, std::function<void(const QString&)> alGrabarCodigo,
                                             std::function<void(const QString&)> alConfirmarCodigo) {
    QStringList validos;
    for (const QString& c : codigos)
        if (codigoCalculable(c)) validos << c.trimmed();

    std::vector<ResultadoCodigo> delRun;
    // Why the run reached no code, when it could not open its tables.
    QString sinTablas = QStringLiteral("No se han podido abrir las tablas del cálculo.");
    ok = -1;
    if (!validos.isEmpty()) {
        // The box array alone is some hundreds of kilobytes.
        auto estado = std::make_unique<EstadoCalculo>();
        ContextoCalculo ctx(*estado, bases, crearTrabajadores());
        ctx.alGrabarCodigo = std::move(alGrabarCodigo);
        ctx.alConfirmarCodigo = std::move(alConfirmarCodigo);
        delRun = CalcularRentas(ctx, validos.join(QLatin1Char('|')), ok, modo);
        sinTablas = ConMotivo(sinTablas, estado->MotivoTablas);
    }

    // The run answers for the codes it reached, in list order; it reaches
    // none when it could not open its tables. A code it gave up once the
    // results database was found damaged is marked so.
    const bool danada = bases.temporal && bases.temporal->danadaEnEsteUso();
    std::vector<ResultadoCodigo> resultado;
    std::size_t i = 0;
    for (const QString& c : codigos) {
        if (!codigoCalculable(c)) {
            resultado.push_back(noCalculado(c, QStringLiteral("El código «%1» no es válido.").arg(c)));
            continue;
        }
        resultado.push_back(i < delRun.size() ? delRun[i++] : noCalculado(c.trimmed(), sinTablas));
        ResultadoCodigo& r = resultado.back();
        r.resultadosDanados = danada && !r.calculado && !r.detenido && !r.omitido;
    }
    return resultado;
}

}  // namespace vex::calc

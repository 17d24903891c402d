#include "reports/Listados.h"

#include "calc/common/Persona.h"
#include "calc/run/CalculoCompleto.h"
#include "datamodel/EsquemaResultados.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"

namespace vex::listados {

namespace {

using informes::Alineacion;
using informes::ClaseControl;
using informes::Control;
using informes::Seccion;
using informes::Tinta;

const QString kColumnasLinea = QStringLiteral(
    "\"Codigo\", \"Nif\", \"Nombre\", \"Tributacion\", \"Renta\", \"Plazo2\", \"Patrimonio\", \"CuotaIntegra\", "
    "\"Alfa1\", \"Alfa2\", \"Alfa3\", \"Alfa4\", \"Alfa5\", \"Importe1\", \"Importe2\", \"Importe3\", \"Importe4\", "
    "\"Importe5\"");

// A listing's page: 11906 twips less its margins (250 each side).
constexpr int kMargenListado = 250;
constexpr int kAnchoListado = 11400;

QString columnaOrden(OrdenListado o) {
    switch (o) {
    case OrdenListado::Nif: return QStringLiteral("\"Nif\"");
    case OrdenListado::Nombre: return QStringLiteral("\"Nombre\"");
    case OrdenListado::Codigo: break;
    }
    return QStringLiteral("\"Codigo\"");
}

}  // namespace

QString NombreUsuario() { return NombreCliente(); }

LimitesListado LeerLimites(const QString& respuesta) {
    LimitesListado l;
    l.desde = respuesta.mid(0, 9).trimmed();
    l.hasta = respuesta.mid(10, 9).trimmed();
    const QString columna = respuesta.mid(20).trimmed().toLower();
    if (columna == QLatin1String("nif")) l.orden = OrdenListado::Nif;
    else if (columna == QLatin1String("apellido1") || columna == QLatin1String("nombre")) l.orden = OrdenListado::Nombre;
    return l;
}

bool LimitesDescendentes(db::BaseDatos& bd, const QString& desde, const QString& hasta) {
    return bd.valorEscalar(QStringLiteral("SELECT ?1 > ?2 COLLATE VEXES"), {desde.trimmed(), hasta.trimmed()})
               .toLongLong() != 0;
}

QStringList BuscarLimites(db::BaseDatos& general, const QString& desde, const QString& hasta) {
    QStringList codigos;
    const QString d = desde.trimmed();
    const QString h = hasta.trimmed();
    // The limits compare as the codes do (without regard to case).
    const QString sql = QStringLiteral(
        "SELECT \"Codigo\" FROM \"Contribuyentes\" WHERE \"Apl2\" = 1 AND "
        "(\"Codigo\" BETWEEN ?1 AND ?2 OR \"Codigo\" BETWEEN ?2 AND ?1) ORDER BY \"Codigo\" %1, rowid");
    conReintento(kRutinasImpreso, QStringLiteral("BuscarLimites$()"), QStringLiteral("Contribuyentes"), [&] {
        codigos.clear();
        const bool descendente = LimitesDescendentes(general, d, h);
        for (const db::FilaLeida& f :
             db::leerFilas(general, sql.arg(descendente ? QStringLiteral("DESC") : QString()), {d, h}))
            codigos << f.valor(0).toString();
    });
    return codigos;
}

CalculoListado CalculoEnLote(const calc::BasesCalculo& bases) {
    return [bases](const QStringList& codigos) {
        int ok = -1;
        return calc::CalcularCodigos(bases, codigos, ok, QStringLiteral("E"));
    };
}

CodigosSinLinea CodigosNoCalculados(db::BaseDatos& general, const std::vector<calc::ResultadoCodigo>& resultados) {
    CodigosSinLinea l;
    for (const calc::ResultadoCodigo& r : resultados) {
        if (r.calculado) continue;
        calc::Modalidad tributacion = calc::Modalidad::SinDefinir;
        conReintento(kRutinasImpreso, QStringLiteral("CodigosNoCalculados()"), QStringLiteral("Contribuyentes"), [&] {
            tributacion = calc::ModalidadDeTributacion(
                general
                    .valorEscalar(QStringLiteral("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"),
                                  {r.codigo})
                    .toString());
        });
        const bool elegida = tributacion == calc::Modalidad::Conjunta || tributacion == calc::Modalidad::Individual;
        // A code passed over for want of a taxation is still named with a
        // value of its data that stops it, or a failure, which the chosen
        // taxation would not mend.
        if (!elegida) l.sinTributacion << r.codigo;
        if (elegida || !r.omitido) {
            // The damage was told once, with what to do.
            l.noCalculados << r.codigo + (r.resultadosDanados ? QStringLiteral(": queda fuera del listado.")
                                                              : QStringLiteral(": ") + r.motivo);
            if (r.resultadosDanados) l.soloFuera << l.noCalculados.back();
        }
    }
    return l;
}

TablaListado::TablaListado(db::BaseDatos& temporal) : temporal_(temporal) {
    if (!CrearResultadosDeclaraciones(temporal_))
        throw db::ErrorBD(db::ErrorBD::Clase::Otro, 0, QStringLiteral("No se ha podido crear ResultadosDeclaraciones."));
    temporal_.ejecutar(QStringLiteral("DELETE FROM \"ResultadosDeclaraciones\""));
}

TablaListado::~TablaListado() {
    try {
        temporal_.ejecutar(QStringLiteral("DELETE FROM \"ResultadosDeclaraciones\""));
    } catch (const db::ErrorBD& e) {
        // The next listing empties it before it writes.
        ReportarError(kRutinasImpreso, QStringLiteral("~TablaListado()"), QStringLiteral("ResultadosDeclaraciones"), e);
    }
}

void TablaListado::escribir(const LineaListado& l) {
    QVariantList v = {l.codigo,
                      l.nif,
                      l.nombre.left(50),
                      l.tributacion,
                      QVariant::fromValue(l.renta),
                      QVariant::fromValue(l.plazo2),
                      QVariant::fromValue(l.patrimonio),
                      QVariant::fromValue(l.cuotaIntegra)};
    for (const QString& a : l.alfa) v << a.left(50);
    for (const Moneda& m : l.importe) v << QVariant::fromValue(m);
    temporal_.ejecutar(QStringLiteral("INSERT INTO \"ResultadosDeclaraciones\" (") + kColumnasLinea +
                           QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       v);
}

informes::DatosInforme TablaListado::leer(const OrdenListado* orden) {
    const QString por = orden ? columnaOrden(*orden) + QStringLiteral(" COLLATE VEXES, ") : QString();
    informes::DatosInforme d = informes::LeerDatos(
        temporal_, QStringLiteral("SELECT ") + kColumnasLinea + QStringLiteral(" FROM \"ResultadosDeclaraciones\" ORDER BY ") +
                       por + QStringLiteral("\"Contador\""));
    // A listing without lines still has its columns.
    d.columnas = kColumnasLinea.split(QStringLiteral(", "));
    for (QString& c : d.columnas) c.remove(QLatin1Char('"'));
    return d;
}

QString NombreListado(const QString& apellido1, const QString& apellido2, const QString& nombre) {
    return (apellido1 + QLatin1Char(' ') + apellido2 + QLatin1Char(' ') + nombre).left(50);
}

informes::Informe InformeListado(const QString& titulo, int izquierdaEjercicio,
                                 const std::vector<ColumnaListado>& columnas) {
    informes::Informe inf;
    inf.titulo = titulo;
    inf.margen = kMargenListado;

    informes::SeccionInforme& cab = inf.seccion(Seccion::CabeceraPagina);
    cab.alto = 1380;
    Control marco = informes::NuevoControl(ClaseControl::Caja, 0, 60, kAnchoListado, 1200, QStringLiteral("Forma5"));
    marco.borde = Tinta::Titulo;
    Control lbTitulo = informes::NuevoControl(ClaseControl::Etiqueta, 1380, 200, 5500, 420, QStringLiteral("LbTitulo"));
    lbTitulo.texto = titulo;
    lbTitulo.fuente.puntos = 14;
    lbTitulo.fuente.negrita = true;
    lbTitulo.tinta = Tinta::Titulo;
    Control lbEjer = informes::NuevoControl(ClaseControl::Etiqueta, izquierdaEjercicio, 260, 2400, 300, QStringLiteral("LbEjer"));
    lbEjer.texto = QStringLiteral("Ejercicio %1").arg(EjercicioListados);
    lbEjer.fuente.puntos = 10;
    lbEjer.fuente.negrita = true;
    lbEjer.tinta = Tinta::Esquema1;
    Control banda = informes::NuevoControl(ClaseControl::Caja, 60, 760, kAnchoListado - 120, 440, QStringLiteral("Forma4"));
    banda.fondo = Tinta::Esquema2;
    cab.controles = {marco, banda, lbTitulo};
    if (izquierdaEjercicio >= 0) cab.controles.push_back(lbEjer);
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        const ColumnaListado& col = columnas[i];
        const bool dosLineas = col.rotulo.contains(QLatin1Char('\n'));
        Control r = informes::NuevoControl(ClaseControl::Etiqueta, col.izquierda, dosLineas ? 780 : 900, col.ancho,
                                 dosLineas ? 400 : 220, QStringLiteral("Label%1").arg(i));
        r.texto = col.rotulo;
        r.fuente.negrita = true;
        r.tinta = Tinta::Titulo;
        r.alineacion = dosLineas ? Alineacion::Centro : col.importe ? Alineacion::Derecha : Alineacion::Izquierda;
        cab.controles.push_back(r);
    }

    informes::SeccionInforme& det = inf.seccion(Seccion::Detalle);
    det.alto = 250;
    for (const ColumnaListado& col : columnas) {
        Control f = informes::NuevoControl(ClaseControl::Campo, col.izquierda, 20, col.ancho, 220, col.columna);
        f.columna = col.columna;
        if (col.importe) {
            f.formato = QStringLiteral("#,##0.00;-#,##0.00;#");
            f.alineacion = Alineacion::Derecha;
        } else {
            // A long name or description ends at its column's edge, not over the next column.
            f.cortar = true;
        }
        det.controles.push_back(f);
    }

    informes::SeccionInforme& pie = inf.seccion(Seccion::PiePagina);
    pie.alto = 420;
    Control bandaPie = informes::NuevoControl(ClaseControl::Caja, 0, 60, kAnchoListado, 300, QStringLiteral("Forma1"));
    bandaPie.fondo = Tinta::Esquema1;
    Control fecha = informes::NuevoControl(ClaseControl::Fecha, 315, 100, 3600, 220, QStringLiteral("LbFecha"));
    Control empresa = informes::NuevoControl(ClaseControl::Etiqueta, 4035, 100, 5055, 220, QStringLiteral("LbEmpresa"));
    empresa.texto = NombreUsuario();
    empresa.alineacion = Alineacion::Derecha;
    Control pagina = informes::NuevoControl(ClaseControl::Etiqueta, 9180, 100, 1500, 220, QStringLiteral("LbPagina"));
    pagina.texto = QStringLiteral("Página             de");
    Control numero = informes::NuevoControl(ClaseControl::NumeroPagina, 9705, 100, 600, 220, QStringLiteral("LbNumero"));
    numero.alineacion = Alineacion::Centro;
    Control total = informes::NuevoControl(ClaseControl::TotalPaginas, 10530, 100, 600, 220, QStringLiteral("LbTotal"));
    pie.controles = {bandaPie, fecha, empresa, pagina, numero, total};
    for (Control& c : pie.controles)
        if (c.clase != ClaseControl::Caja) {
            c.tinta = Tinta::Blanco;
            c.fuente.negrita = true;
        }
    return inf;
}

}  // namespace vex::listados

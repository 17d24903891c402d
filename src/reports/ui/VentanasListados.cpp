#include "reports/ui/VentanasListados.h"

#include "platform/ServicioMensajes.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "reports/ListadoMaestro.h"
#include "reports/ListadosContribuyentes.h"
#include "reports/ListadosResultados.h"
#include "reports/ui/ImpresionInforme.h"
#include "reports/ui/VentanasListadosInt.h"
#include "records/DialogosCodigo.h"

#include <QApplication>

namespace vex::listados {

namespace {

// A dialog shown with the normal pointer over the listing's hourglass; its
// answer, "" when the user left it.
template <typename Dialogo>
QString preguntar(Dialogo& d) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    d.exec();
    QApplication::restoreOverrideCursor();
    return d.respuesta();
}

}  // namespace

void AvisarNoCalculados(const LineasListado& r) {
    if (!r.noCalculados.isEmpty())
        avisar(QStringLiteral("No se han podido calcular estos códigos, que no aparecen en el listado:\n\n") +
                   r.noCalculados.join(QLatin1Char('\n')),
               QStringLiteral("Información"), Icono::Exclamacion);
    if (const QString aviso = AvisoSinTributacion(r.sinTributacion, QStringLiteral("el listado")); !aviso.isEmpty())
        avisar(aviso, QStringLiteral("Información"));
}

void ListadoResultadoDeclaracionesVentana(const calc::BasesCalculo& bases, const ContextoDialogosCodigo& dialogos,
                                          QWidget* padre) {
    for (;;) {
        LimitesCod dialogo(dialogos, QString(), padre);
        if (preguntar(dialogo).isEmpty()) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const LineasListado r =
            ListadoResultadoDeclaraciones(bases, LeerLimites(dialogo.respuesta()), CalculoEnLote(bases));
        QApplication::restoreOverrideCursor();
        AvisarNoCalculados(r);
        if (r.fin == LineasListado::Fin::SinCodigos || r.fin == LineasListado::Fin::SinResultados) {
            avisar(kSinRegistrosLimites, QStringLiteral("Información"));
            continue;
        }
        if (r.fin == LineasListado::Fin::NingunoLeido) avisar(kNingunoLeido, QStringLiteral("Información"));
        if (r.fin == LineasListado::Fin::Hecho) informes::PrevisualizarInforme(InformeResultadoDeclaraciones(), r.lineas, padre);
        return;
    }
}

void ListadoCantidadesPendientesVentana(const calc::BasesCalculo& bases, QWidget* padre) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LineasListado r = ListadoCantidadesPendientes(bases, CalculoEnLote(bases));
    QApplication::restoreOverrideCursor();
    AvisarNoCalculados(r);
    if (r.fin == LineasListado::Fin::SinResultados) avisar(kSinImportesPendientes, QStringLiteral("Información"));
    if (r.fin == LineasListado::Fin::NingunoLeido) avisar(kNingunoLeido, QStringLiteral("Información"));
    if (r.fin == LineasListado::Fin::Hecho) informes::PrevisualizarInforme(InformeCantidadesPendientes(), r.lineas, padre);
}

void ListadoContribuyentesVentana(const calc::BasesCalculo& bases, const ContextoDialogosCodigo& dialogos,
                                  QWidget* padre) {
    LimitesCod dialogo(dialogos, QString(), padre);
    const QString respuesta = preguntar(dialogo);
    if (respuesta.isEmpty()) return;
    informes::DatosInforme filas;
    if (!conReintento(kRutinasImpreso, QStringLiteral("ListadoContribuyentes()"), QStringLiteral("Contribuyentes"),
                      [&] { filas = ContribuyentesEntreLimites(*bases.general, LeerLimites(respuesta)); }))
        return;
    informes::PrevisualizarInforme(InformeContribuyentes(), filas, padre);
}

void ListadoMaternidadVentana(const calc::BasesCalculo& bases, const ContextoDialogosCodigo& dialogos, QWidget* padre) {
    LimitesMat dialogo(dialogos, padre);
    const QString respuesta = preguntar(dialogo);
    if (respuesta.isEmpty()) return;
    const LimitesMaternidad limites = LeerLimitesMaternidad(respuesta);
    informes::DatosInforme filas;
    if (!conReintento(kRutinasImpreso, QStringLiteral("ListadoMaternidad()"), QStringLiteral("MiembrosUF"), [&] {
            filas = MiembrosMaternidad(*bases.general, *bases.aplicacion, *bases.temporal, limites);
        }))
        return;
    if (filas.filas.empty()) {
        avisar(kSinRegistrosLimites, QStringLiteral("Información"));
        return;
    }
    informes::PrevisualizarInforme(InformeRevisionMaternidad(limites.anio), filas, padre);
}

void PedirListadoMaestro(const calc::BasesCalculo& bases, const ContextoDialogosCodigo& dialogos,
                         const QString& carpetaTemporal, QWidget* padre) {
    SelecUnCodigo dialogo(dialogos, padre);
    const QString codigo = preguntar(dialogo).trimmed();
    if (codigo.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    maestro::GrabarListadoMaestro(*bases.general, *bases.aplicacion, *bases.legal, codigo, carpetaTemporal);
    QApplication::restoreOverrideCursor();
}

}  // namespace vex::listados

#include "reports/ui/VentanasListados.h"

#include "platform/ServicioMensajes.h"
#include "reports/ListadosResultados.h"
#include "reports/ui/ImpresionInforme.h"
#include "reports/ui/VentanasListadosInt.h"

#include <QApplication>

namespace vex::listados {

void AvisarNoCalculados(const QStringList& noCalculados) {
    if (noCalculados.isEmpty()) return;
    avisar(QStringLiteral("No se han podido calcular estos códigos, que no aparecen en el listado:\n\n") +
               noCalculados.join(QLatin1Char('\n')),
           QStringLiteral("Información"), Icono::Exclamacion);
}

void ListadoResultadoDeclaracionesVentana(const calc::BasesCalculo& bases, const ContextoDialogosCodigo& dialogos,
                                          QWidget* padre) {
    for (;;) {
        LimitesCod dialogo(dialogos, QString(), padre);
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        dialogo.exec();
        QApplication::restoreOverrideCursor();
        if (dialogo.respuesta().isEmpty()) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const LineasListado r =
            ListadoResultadoDeclaraciones(bases, LeerLimites(dialogo.respuesta()), CalculoEnLote(bases));
        QApplication::restoreOverrideCursor();
        AvisarNoCalculados(r.noCalculados);
        if (r.fin == LineasListado::Fin::SinCodigos || r.fin == LineasListado::Fin::SinResultados) {
            avisar(kSinRegistrosLimites, QStringLiteral("Información"));
            continue;
        }
        if (r.fin == LineasListado::Fin::Hecho) informes::PrevisualizarInforme(InformeResultadoDeclaraciones(), r.lineas, padre);
        return;
    }
}

void ListadoCantidadesPendientesVentana(const calc::BasesCalculo& bases, QWidget* padre) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LineasListado r = ListadoCantidadesPendientes(bases, CalculoEnLote(bases));
    QApplication::restoreOverrideCursor();
    AvisarNoCalculados(r.noCalculados);
    if (r.fin == LineasListado::Fin::SinResultados) avisar(kSinImportesPendientes, QStringLiteral("Información"));
    if (r.fin == LineasListado::Fin::Hecho) informes::PrevisualizarInforme(InformeCantidadesPendientes(), r.lineas, padre);
}

}  // namespace vex::listados

// VentanasListados: the listings of the main window on the desktop: the
// dialogs that ask their limits, the messages, the codes left out, and the
// preview of each report.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "records/ui/DialogosCodigo.h"

class QWidget;

namespace vex::listados {

// Option 12, "Resultado de declaraciones": asks a range of codes and an
// order (LimitesCod) until the user leaves the dialog or a listing is shown.
void ListadoResultadoDeclaracionesVentana(const calc::BasesCalculo& bases, const ContextoDialogosCodigo& dialogos,
                                          QWidget* padre = nullptr);
// Option 13, "Importes pendientes de compensar": every code, without asking.
void ListadoCantidadesPendientesVentana(const calc::BasesCalculo& bases, QWidget* padre = nullptr);
// Option 10, "Contribuyentes": a range of codes and an order (LimitesCod).
void ListadoContribuyentesVentana(const calc::BasesCalculo& bases, const ContextoDialogosCodigo& dialogos,
                                  QWidget* padre = nullptr);
// Option 11, "Resumen de datos": one code (SelecUnCodigo), then its master
// listing, written to `carpetaTemporal` and opened on the desktop.
void PedirListadoMaestro(const calc::BasesCalculo& bases, const ContextoDialogosCodigo& dialogos,
                         const QString& carpetaTemporal, QWidget* padre = nullptr);
// Option 7, "Devolución prestaciones maternidad": a range of codes and a
// year (LimitesMat).
void ListadoMaternidadVentana(const calc::BasesCalculo& bases, const ContextoDialogosCodigo& dialogos,
                              QWidget* padre = nullptr);

}  // namespace vex::listados

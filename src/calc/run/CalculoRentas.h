// The calculation run: CalcularRentas computes the returns of a list of
// taxpayer codes, each in several passes of RutinaPrincipal, and leaves the
// returns of every code it could compute in the temporary results database.
#pragma once

#include "calc/common/ContextoCalculo.h"
#include "calc/run/ResultadoCodigo.h"

#include <QString>

#include <vector>

namespace vex::calc {

// Runs the codes of `listaCodigos` (joined by "|"). `ok` is set to -1 when
// every step went through and to 0 when any step gave up or the run could
// not open or close its tables. Codes passed over (no birth date, no chosen
// taxation in a listing) leave `ok` alone but come back not calculated.
// `modo` is "" for interactive use and "E" for batch listings. The context's
// state is the run's; its recordsets are opened and closed here.
std::vector<ResultadoCodigo> CalcularRentas(ContextoCalculo& ctx, const QString& listaCodigos, int& ok,
                                            const QString& modo = QString());

// "Abrir" opens the shared recordsets of the run; any other text closes them.
bool AbrirCerrarTablasCalculo(ContextoCalculo& ctx, const QString& accion);

// One pass over a code (the code is trimmed in place; `estado` goes to the
// liquidation).
void RutinaPrincipal(ContextoCalculo& ctx, QString& codigo, int& estado, const QString& modo);

// The dispatchers of the pass (the row of the pass's query, the pass's code and modality).
void RepartirRendimientosTrabajo(ContextoCalculo& ctx, const Fila& fila, int& detalleConjunta);
void RepartirCapitalMobiliario(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad,
                               int& detalleConjunta);
void RepartirCapitalInmobiliario(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad);
void RepartirTransparenciaFiscal(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad);
void RepartirActividadesDirectas(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad);
void RepartirImportesPendientes(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad);
void RepartirDeduccionesCuota(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad);
void RepartirGanancias(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad);
void RepartirReduccionesBase(ContextoCalculo& ctx, const Fila& fila);
void RepartirDatosPatrimoniales(ContextoCalculo& ctx, const Fila& fila);

}  // namespace vex::calc

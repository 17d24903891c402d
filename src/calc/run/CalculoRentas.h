// The calculation run: CalcularRentas computes the returns of a list of
// taxpayer codes, each in several passes of RutinaPrincipal, and leaves the
// returns of every code it could compute in the temporary results database.
#pragma once

#include "calc/common/ContextoCalculo.h"

#include <QString>

#include <vector>

namespace vex::calc {

// How a code of the list ended.
struct ResultadoCodigo {
    QString codigo;  // as Contribuyentes holds it (typed in any case), the key of its results
    bool calculado = false;
    QString motivo;  // why it was not calculated
    // Passed over (no birth date, no such taxpayer): nothing reported it to
    // the user yet, unlike a failure, which the run has reported.
    bool omitido = false;
    // Stopped by a value of its data that the calculation cannot take: a
    // failure, but one that nothing reported to the user yet either.
    bool detenido = false;
    // The warnings of the code's last pass, for the user to see.
    QString avisoCalculo;
    QString avisoMaternidad;
    // What the code's last pass left of the taxpayer and its class-X mark,
    // which the presentation files read after the whole run.
    ContextoContribuyente contexto;
    QString pendienteClaseX;
};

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

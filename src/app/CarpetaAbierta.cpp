#include "app/CarpetaAbierta.h"

#include "app/BasesPrograma.h"
#include "app/CarpetasPrograma.h"
#include "datamodel/EsquemaResultados.h"
#include "db/FicherosBD.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "platform/RegistroMensajes.h"

#include <QFileInfo>

namespace vex {

CarpetaAbierta::CarpetaAbierta(const QString& carpetaDatos) : registro_(std::make_unique<RegistroMensajes>()) {
    problema_ = abrir(carpetaDatos);
}

QString CarpetaAbierta::abrir(const QString& carpetaDatos) {
    // A failure of the opening itself comes with what the messages said.
    const auto conMensajes = [this](QString motivo) {
        for (const QString& t : registro_->textos) motivo += u'\n' + t.trimmed();
        return motivo;
    };
    const QString carpeta = rutas::conBarra(QFileInfo(carpetaDatos).absoluteFilePath());
    if (const QString rechazo = RechazoBasesCarpeta(
            {carpeta + QLatin1String(FicheroBDGeneral), carpeta + QLatin1String(FicheroBDAplicacion)});
        !rechazo.isEmpty())
        return rechazo;
    EstablecerPathAplicacion(rutas::carpetaPrograma());
    EstablecerPathDatos(carpeta);
    const QString legal =
        PathAplicacion() + QLatin1String(CarpetaEjercicio) + QLatin1Char('/') + QLatin1String(FicheroBDLegal);
    if (!QFileInfo(legal).isFile()) return QStringLiteral("Falta la base de datos de referencia %1.").arg(legal);
    const QString temporal = rutas::carpetaTemporal();
    if (temporal.isEmpty()) return QStringLiteral("No se ha podido preparar la carpeta temporal privada.");
    if (AbrirBDs() != BDsAbiertas)
        return conMensajes(QStringLiteral("No se han podido abrir las bases de datos de %1.").arg(carpeta));
    if (!AbrirBDTemp(temporal + QLatin1String(FicheroBDTemporal), BDTemporal()))
        return conMensajes(QStringLiteral("No se ha podido abrir la base de datos temporal de resultados."));
    if (!CrearResultados(BDTemporal()) || !CrearOtrosResultados(BDTemporal()) ||
        !CrearResultadosDeclaraciones(BDTemporal()))
        return conMensajes(QStringLiteral("No se han podido crear las tablas de resultados."));
    return {};
}

CarpetaAbierta::~CarpetaAbierta() { CerrarTodasBDs(); }

calc::BasesCalculo CarpetaAbierta::bases() const {
    return {&BDGeneral(), &BDAplicacion(), &BDTemporal(), &BDLegal()};
}

}  // namespace vex

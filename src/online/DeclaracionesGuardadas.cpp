#include "online/DeclaracionesGuardadas.h"

#include "datamodel/BloquesResultados.h"
#include "datamodel/Plantillas.h"
#include "db/BaseDatos.h"
#include "results/LecturaResultados.h"

#include <QFileInfo>

namespace vex::aeat {

namespace {

Moneda casilla(db::BaseDatos& temporal, const QString& codigo, const calc::TitularDeclaracion& titular,
               EjercicioBloque ejercicio) {
    const std::optional<Casillas> c = resultados::CasillasDeclaracion(temporal, codigo, titular, ejercicio);
    return c ? (*c)[kCasillaReferencia] : Moneda();
}

}  // namespace

ImportesCasilla ImportesDeclaracion(db::BaseDatos& temporal, const QString& codigo, const QString& tributacion,
                                    EjercicioBloque ejercicio) {
    ImportesCasilla i;
    const calc::Modalidad modalidad = calc::ModalidadDeTributacion(tributacion);
    if (modalidad == calc::Modalidad::Conjunta) {
        i.declarante = casilla(temporal, codigo, calc::TitularDeclaracion(), ejercicio);
    } else if (modalidad == calc::Modalidad::Individual) {
        i.declarante = casilla(temporal, codigo, calc::TitularDeclaracion::declarante(), ejercicio);
        i.conyuge = casilla(temporal, codigo, calc::TitularDeclaracion::conyuge(), ejercicio);
    }
    return i;
}

std::optional<ImportesCasilla> ImportesAnteriores(const QString& carpetaDatos, const QString& carpetaTemporal,
                                                  const QString& codigo) {
    const QString general = carpetaDatos + QLatin1String(plantillas::kBaseGeneralAnterior);
    const QString temporal = FicheroEjercicioAnterior(carpetaTemporal);
    if (!QFileInfo(general).isFile() || temporal.isEmpty()) return std::nullopt;
    db::BaseDatos gen, tmp;
    gen.abrir(general, db::Modo::SoloLectura);
    tmp.abrir(temporal, db::Modo::SoloLectura);
    db::Recordset rs = db::abrirDynaset(
        gen, QStringLiteral("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"), {codigo});
    if (rs.eof()) return std::nullopt;
    return ImportesDeclaracion(tmp, codigo, rs.texto(QStringLiteral("TributacionIRPF")), EjercicioBloque::Anterior);
}

}  // namespace vex::aeat

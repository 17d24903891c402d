#include "online/DeclaracionesGuardadas.h"

#include "datamodel/BloquesResultados.h"
#include "datamodel/Plantillas.h"
#include "db/BaseDatos.h"

#include <QFileInfo>

namespace vex::aeat {

namespace {

Moneda casilla(db::BaseDatos& temporal, const QString& codigo, const char* persona, int casillas) {
    db::Recordset rs = db::abrirDynaset(temporal,
                                        QStringLiteral("SELECT \"Cantidad\" FROM \"Resultados\" WHERE \"ClaveRenta\" = ? "
                                                       "AND \"Persona\" = ?"),
                                        {codigo, QString::fromLatin1(persona)});
    if (rs.eof()) return {};
    return DecodificarBloque(rs.valor(QStringLiteral("Cantidad")).toByteArray(), casillas,
                             casillas == CasillasBloque)[kCasillaReferencia];
}

}  // namespace

ImportesCasilla ImportesDeclaracion(db::BaseDatos& temporal, const QString& codigo, const QString& tributacion,
                                    int casillas) {
    ImportesCasilla i;
    if (tributacion.startsWith(u'C')) {
        i.declarante = casilla(temporal, codigo, "  ", casillas);
    } else if (tributacion.startsWith(u'I')) {
        i.declarante = casilla(temporal, codigo, "A ", casillas);
        i.conyuge = casilla(temporal, codigo, "B ", casillas);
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
    return ImportesDeclaracion(tmp, codigo, rs.texto(QStringLiteral("TributacionIRPF")), CasillasBloqueAnterior);
}

}  // namespace vex::aeat

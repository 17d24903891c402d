/*
 * Supplies what the tab frame of the screens needs: captions, tool tip, title, the table behind
 * each tab, and whether a taxpayer has rows there. TablaCarpeta is the base, since PresentaHayReg
 * asks it for each table and counts the rows of the code in it. Captions and tables are tied
 * together only by the tab number, so their orders must agree. No state is kept between calls.
 */
#include "records/Marco.h"

#include "datamodel/Esquema.h"

#include "db/ReportarError.h"
#include "base/Textos.h"
#include "db/BaseDatos.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "records/ModeloPantalla.h"

namespace vex {

QString TituloCarpeta(int carpeta, bool pantallaContribuyente) {
    static const char* const titulos[] = {"Unidad Familiar", "Rdtos. del Trabajo", "Inmobiliario", "Mobiliario",
                                          "Actividades Directas", "Mód.Empresariales", "Agrícolas-Ganaderas",
                                          "A.T.E. y U.T.E.", "Ganancias-Pérdidas", "Reducciones",
                                          "Ded.Generales", "Ded.Autonómicas", "O.D.Patrimonio", "C.Pendientes"};
    if (carpeta >= 0 && carpeta < 14) return QString::fromUtf8(titulos[carpeta]);
    if (carpeta == 14) return pantallaContribuyente ? QStringLiteral("AEAT Importar") : QStringLiteral("AEAT Ver");
    return {};
}

QString AyudaCarpetaAeat(bool pantallaContribuyente) {
    return pantallaContribuyente ? QStringLiteral(" Importar los datos fiscales desde la AEAT ")
                                 : QStringLiteral(" Ver los datos fiscales en la AEAT ");
}

QString BannerEjercicio() { return QStringLiteral("EJERCICIO  2024"); }
QString SufijoTituloEjercicio() { return QStringLiteral(" - EJERCICIO 2024"); }

QString TituloContribuyente(const QString& codigo, const QString& apellido1, const QString& apellido2,
                            const QString& nombre) {
    const QString nombreCompleto = apellido1 + u' ' + apellido2 + QStringLiteral(", ") + nombre;
    // With the three parts empty the joined text is " , ", which trims down to a lone comma.
    if (Recortar(nombreCompleto) == QLatin1String(",")) return QStringLiteral("  ") + codigo;
    return QStringLiteral("  ") + codigo + QStringLiteral(" - ") + nombreCompleto;
}

QString TablaCarpeta(int carpeta, const QString& comunidad) {
    // Tab 11 is the community's regional table; the others are the category
    // tables in their order.
    if (carpeta < 0 || carpeta > 13) return {};
    // The category list has no entry for tab 11, so the tabs behind it move down by one: tab 12
    // reads position 11 and tab 13 position 12.
    if (carpeta != 11) return TablasCategoria().at(carpeta < 11 ? carpeta : carpeta - 1);
    // Regional tables are named only from a community number 1 to 20.
    bool ok = false;
    const int n = Recortar(comunidad).toInt(&ok);
    return ok ? TablaAutonomica(n) : QString();
}

std::array<std::optional<bool>, 14> PresentaHayReg(db::BaseDatos& bd, const QString& codigo,
                                                    const QString& comunidad) {
    std::array<std::optional<bool>, 14> r;
    for (int t = 0; t < 14; ++t) {
        const QString tabla = TablaCarpeta(t, comunidad);
        if (tabla.isEmpty()) continue;
        try {
            // A table name cannot be a bound parameter, so it is quoted into the statement; the
            // code is bound.
            const QVariant n = bd.valorEscalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Codigo = ?").arg(db::BaseDatos::citar(tabla)), {codigo});
            r[t] = n.toLongLong() > 0;
        } catch (const std::exception& e) {
            ReportarError(QStringLiteral("Rutinas de Mantenimiento"), QStringLiteral("PresentaHayReg()"), QString(), e);
            // Stopping here gives one report for a failing database instead of one for each
            // remaining tab. Tabs already counted keep their answers.
            break;
        }
    }
    return r;
}

QString AyudaCampoIni(const QString& pantalla, int indice) {
    const QString fichero = rutas::carpetaPrograma() + QStringLiteral("2025/VEX25.INI");
    return TextoAyuda(LeerIni(pantalla, QString::number(indice), QString(), fichero));
}

}  // namespace vex

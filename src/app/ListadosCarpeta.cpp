#include "app/ListadosCarpeta.h"

#include "app/CarpetaSinVentanas.h"
#include "base/Colores.h"
#include "reports/Dibujo.h"
#include "reports/ListadosResultados.h"

#include <QDate>
#include <QTextStream>

namespace vex {

namespace {

// The printouts take the colours of the user's scheme, as on the desktop.
void esquemaDelUsuario() { AsignaColorAPL(RetornaColorAPL()); }

int escribirListado(const listados::LineasListado& r, const informes::Informe& informe, const QString& vacio,
                    const QString& salida, QTextStream& out, QTextStream& err) {
    for (const QString& c : r.noCalculados) err << c << '\n';
    if (r.fin == listados::LineasListado::Fin::Fallo)
        return FalloOrden(err, QStringLiteral("No se ha podido hacer el listado."));
    if (r.fin != listados::LineasListado::Fin::Hecho) return FalloOrden(err, vacio);
    esquemaDelUsuario();
    QString error;
    if (!informes::GrabarPdf(informe, informes::Maquetar(informe, r.lineas, QDate::currentDate()), salida, &error))
        return FalloOrden(err, error);
    out << salida << '\n';
    out.flush();
    err.flush();
    return 0;
}

}  // namespace

int ListadoCarpeta(const QString& carpetaDatos, const QString& desde, const QString& hasta, const QString& salida,
                   QTextStream& out, QTextStream& err) {
    CarpetaSinVentanas carpeta;
    if (!carpeta.abrir(carpetaDatos, err)) return 1;
    listados::LimitesListado limites;
    limites.desde = desde.trimmed();
    limites.hasta = hasta.trimmed().isEmpty() ? QStringLiteral("ZZZZZZZZZ") : hasta.trimmed();
    const listados::LineasListado r =
        listados::ListadoResultadoDeclaraciones(carpeta.bases(), limites, listados::CalculoEnLote(carpeta.bases()));
    return escribirListado(r, listados::InformeResultadoDeclaraciones(), listados::kSinRegistrosLimites, salida, out,
                           err);
}

int PendientesCarpeta(const QString& carpetaDatos, const QString& salida, QTextStream& out, QTextStream& err) {
    CarpetaSinVentanas carpeta;
    if (!carpeta.abrir(carpetaDatos, err)) return 1;
    const listados::LineasListado r =
        listados::ListadoCantidadesPendientes(carpeta.bases(), listados::CalculoEnLote(carpeta.bases()));
    return escribirListado(r, listados::InformeCantidadesPendientes(), listados::kSinImportesPendientes, salida, out,
                           err);
}

}  // namespace vex

#include "app/full/ListadosCarpeta.h"

#include "app/CarpetaAbierta.h"
#include "app/MensajesConsola.h"
#include "base/Colores.h"
#include "reports/Dibujo.h"
#include "reports/Ficha.h"
#include "reports/ListadosResultados.h"
#include "reports/RevisionRentas.h"
#include "records/DialogosCodigo.h"

#include "db/BaseDatos.h"

#include <QDate>
#include <QTextStream>

namespace vex {

namespace {

int fallo(QTextStream& err, const QString& motivo) {
    err << motivo << '\n';
    err.flush();
    return 1;
}

// The printouts take the colours of the user's scheme, as on the desktop.
void esquemaDelUsuario() { AsignaColorAPL(RetornaColorAPL()); }

int escrito(const QString& salida, QTextStream& out, QTextStream& err) {
    out << salida << '\n';
    out.flush();
    err.flush();
    return 0;
}

// The listing of the codes calculated is written; a code the calculation
// gave up is left out, named with its reason, and makes the exit status 1,
// as in "calcular"; with none calculated nothing is written, and a code
// whose line would only say that it is left out is not named: the last line
// says that nothing was listed, and why. The codes passed over for want of
// a chosen taxation are told, and are no failure.
int escribirListado(const listados::LineasListado& r, const informes::Informe& informe, const QString& vacio,
                    const QString& salida, QTextStream& out, QTextStream& err) {
    const bool hecho = r.fin == listados::LineasListado::Fin::Hecho;
    for (const QString& c : r.noCalculados)
        if (hecho || !r.soloFuera.contains(c)) err << c << '\n';
    if (const QString aviso = AvisoSinTributacion(r.sinTributacion, QStringLiteral("el listado")); !aviso.isEmpty())
        err << aviso << '\n';
    if (r.fin == listados::LineasListado::Fin::Fallo)
        return fallo(err, QStringLiteral("No se ha podido hacer el listado."));
    if (r.fin == listados::LineasListado::Fin::NingunoCalculado) return fallo(err, listados::kNingunoCalculado);
    if (r.fin == listados::LineasListado::Fin::NingunoLeido) return fallo(err, listados::kNingunoLeido);
    if (r.fin != listados::LineasListado::Fin::Hecho) return fallo(err, vacio);
    esquemaDelUsuario();
    QString error;
    if (!informes::GrabarPdf(informe, informes::Maquetar(informe, r.lineas, QDate::currentDate()), salida, &error))
        return fallo(err, error);
    const int estado = escrito(salida, out, err);
    return r.noCalculados.isEmpty() ? estado : 1;
}

}  // namespace

int ListadoCarpeta(const QString& carpetaDatos, const QString& desde, const QString& hasta, const QString& salida,
                   QTextStream& out, QTextStream& err) {
    MensajesConsola consola(err);
    CarpetaAbierta carpeta(carpetaDatos);
    if (!carpeta.abierta()) return fallo(err, carpeta.problema());
    listados::LimitesListado limites;
    limites.desde = desde.trimmed();
    limites.hasta = hasta.trimmed().isEmpty() ? QString::fromLatin1(kLimiteSuperior) : hasta.trimmed();
    const listados::LineasListado r =
        listados::ListadoResultadoDeclaraciones(carpeta.bases(), limites, listados::CalculoEnLote(carpeta.bases()));
    return escribirListado(r, listados::InformeResultadoDeclaraciones(), listados::kSinRegistrosLimites, salida, out,
                           err);
}

int PendientesCarpeta(const QString& carpetaDatos, const QString& salida, QTextStream& out, QTextStream& err) {
    MensajesConsola consola(err);
    CarpetaAbierta carpeta(carpetaDatos);
    if (!carpeta.abierta()) return fallo(err, carpeta.problema());
    const listados::LineasListado r =
        listados::ListadoCantidadesPendientes(carpeta.bases(), listados::CalculoEnLote(carpeta.bases()));
    return escribirListado(r, listados::InformeCantidadesPendientes(), listados::kSinImportesPendientes, salida, out,
                           err);
}

int FichaCarpeta(const QString& carpetaDatos, const QString& codigo, const QString& salida, QTextStream& out,
                 QTextStream& err) {
    MensajesConsola consola(err);
    CarpetaAbierta carpeta(carpetaDatos);
    if (!carpeta.abierta()) return fallo(err, carpeta.problema());
    const calc::BasesCalculo bases = carpeta.bases();
    std::optional<ficha::ContribuyenteFicha> contribuyente;
    try {
        contribuyente = ficha::LeerContribuyenteFicha(*bases.general, codigo);
    } catch (const db::ErrorBD& e) {
        return fallo(err, e.mensaje());
    }
    if (!contribuyente) return fallo(err, QStringLiteral("El contribuyente %1 no existe.").arg(codigo));
    std::vector<int> apartados;
    for (int a = 0; a < ficha::NumeroApartados; ++a) apartados.push_back(a);
    const ficha::FichaCompuesta f = ficha::ComponerFicha(*bases.general, *bases.aplicacion, codigo, *contribuyente,
                                                         apartados, true, QDate::currentDate());
    if (!f.noImpresos.isEmpty())
        return fallo(err, QStringLiteral("No se han podido leer estos apartados de la ficha: ") +
                              f.noImpresos.join(QStringLiteral(", ")));
    esquemaDelUsuario();
    informes::Informe documento;
    documento.titulo = QStringLiteral("Ficha - ") + codigo;
    QString error;
    if (!informes::GrabarPdf(documento, f.paginas, salida, &error)) return fallo(err, error);
    // The card shows the data as they are; whether the calculation takes
    // them is said as "calcular" says it: the code given up, with why.
    bool abandonado = false;
    for (const calc::ResultadoCodigo& r : listados::CalculoInteractivo(bases)({codigo}))
        if (!r.calculado) {
            err << r.codigo << ": " << r.motivo << '\n';
            abandonado = true;
        }
    const int estado = escrito(salida, out, err);
    return abandonado ? 1 : estado;
}

}  // namespace vex

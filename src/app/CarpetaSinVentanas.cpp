#include "app/CarpetaSinVentanas.h"

#include "app/BasesPrograma.h"
#include "app/CarpetasPrograma.h"
#include "datamodel/EsquemaResultados.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"

#include <QFileInfo>
#include <QTextStream>

namespace vex {

RegistroMensajes::RegistroMensajes() : previo_(mensajes()) { instalarServicioMensajes(this); }
RegistroMensajes::~RegistroMensajes() { instalarServicioMensajes(&previo_); }

Respuesta RegistroMensajes::mensaje(const QString& texto, Botones b, Icono i, const QString& titulo, int porDefecto) {
    anotar(texto);
    return previo_.mensaje(texto, b, i, titulo, porDefecto);
}
QString RegistroMensajes::pedirTexto(const QString& t, const QString& e, const QString& i, bool* ok) {
    return previo_.pedirTexto(t, e, i, ok);
}
QString RegistroMensajes::elegirCarpeta(const QString& t, const QString& i) { return previo_.elegirCarpeta(t, i); }
QString RegistroMensajes::elegirFicheroAbrir(const QString& t, const QString& c, const QString& f) {
    return previo_.elegirFicheroAbrir(t, c, f);
}
QString RegistroMensajes::elegirFicheroGuardar(const QString& t, const QString& r, const QString& f) {
    return previo_.elegirFicheroGuardar(t, r, f);
}
bool RegistroMensajes::abrirEnEscritorio(const QString& u) { return previo_.abrirEnEscritorio(u); }
AccionInformeError RegistroMensajes::mostrarInformeError(const InformeErrorVentana& informe) {
    anotar(informe.texto);
    return previo_.mostrarInformeError(informe);
}
void RegistroMensajes::anotar(const QString& t) {
    // A lock retried many times asks the same question each time.
    if (!textos.contains(t)) textos << t;
}

int FalloOrden(QTextStream& err, const QString& motivo, const QStringList& detalle) {
    err << motivo << '\n';
    for (const QString& d : detalle) err << d.trimmed() << '\n';
    err.flush();
    return 1;
}

CarpetaSinVentanas::~CarpetaSinVentanas() { CerrarTodasBDs(); }

calc::BasesCalculo CarpetaSinVentanas::bases() const {
    return {&BDGeneral(), &BDAplicacion(), &BDTemporal(), &BDLegal()};
}

bool CarpetaSinVentanas::abrir(const QString& carpetaDatos, QTextStream& err) {
    carpeta_ = rutas::conBarra(QFileInfo(carpetaDatos).absoluteFilePath());
    for (const char* f : {FicheroBDGeneral, FicheroBDAplicacion})
        if (!QFileInfo(carpeta_ + QLatin1String(f)).isFile()) {
            FalloOrden(err, QStringLiteral("La carpeta %1 no tiene la base de datos %2: prepárela antes con "
                                           "«vexcli init».")
                                .arg(carpeta_, QLatin1String(f)));
            return false;
        }
    EstablecerPathAplicacion(rutas::carpetaPrograma());
    EstablecerPathDatos(carpeta_);
    const QString legal =
        PathAplicacion() + QLatin1String(CarpetaEjercicio) + QLatin1Char('/') + QLatin1String(FicheroBDLegal);
    if (!QFileInfo(legal).isFile()) {
        FalloOrden(err, QStringLiteral("Falta la base de datos de referencia %1.").arg(legal));
        return false;
    }
    const QString temporal = rutas::carpetaTemporal();
    if (temporal.isEmpty()) {
        FalloOrden(err, QStringLiteral("No se ha podido preparar la carpeta temporal privada."));
        return false;
    }
    if (AbrirBDs() != BDsAbiertas) {
        FalloOrden(err, QStringLiteral("No se han podido abrir las bases de datos de %1.").arg(carpeta_),
                   registro_.textos);
        return false;
    }
    if (!AbrirBDTemp(temporal + QLatin1String(FicheroBDTemporal), BDTemporal())) {
        FalloOrden(err, QStringLiteral("No se ha podido abrir la base de datos temporal de resultados."),
                   registro_.textos);
        return false;
    }
    if (!CrearResultados(BDTemporal()) || !CrearOtrosResultados(BDTemporal()) ||
        !CrearResultadosDeclaraciones(BDTemporal())) {
        FalloOrden(err, QStringLiteral("No se han podido crear las tablas de resultados."), registro_.textos);
        return false;
    }
    return true;
}

}  // namespace vex

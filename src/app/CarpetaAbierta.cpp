#include "app/CarpetaAbierta.h"

#include "app/BasesPrograma.h"
#include "app/CarpetasPrograma.h"
#include "datamodel/EsquemaResultados.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"

#include <QFileInfo>

namespace vex {

// Passes every question on to the service in force and keeps the texts, so
// that a failure without windows can still say what went wrong.
class CarpetaAbierta::Registro : public ServicioMensajes {
public:
    Registro() : previo_(vex::mensajes()) { instalarServicioMensajes(this); }
    ~Registro() override { instalarServicioMensajes(&previo_); }
    Registro(const Registro&) = delete;
    Registro& operator=(const Registro&) = delete;

    QStringList textos;

    Respuesta mensaje(const QString& texto, Botones b, Icono i, const QString& titulo, int porDefecto) override {
        anotar(texto);
        return previo_.mensaje(texto, b, i, titulo, porDefecto);
    }
    QString pedirTexto(const QString& t, const QString& e, const QString& i, bool* ok) override {
        return previo_.pedirTexto(t, e, i, ok);
    }
    QString elegirCarpeta(const QString& t, const QString& i) override { return previo_.elegirCarpeta(t, i); }
    QString elegirFicheroAbrir(const QString& t, const QString& c, const QString& f) override {
        return previo_.elegirFicheroAbrir(t, c, f);
    }
    QString elegirFicheroGuardar(const QString& t, const QString& r, const QString& f) override {
        return previo_.elegirFicheroGuardar(t, r, f);
    }
    bool abrirEnEscritorio(const QString& u) override { return previo_.abrirEnEscritorio(u); }
    AccionInformeError mostrarInformeError(const InformeErrorVentana& informe) override {
        anotar(informe.texto);
        return previo_.mostrarInformeError(informe);
    }

private:
    void anotar(const QString& t) {
        // A lock retried many times asks the same question each time.
        if (!textos.contains(t)) textos << t;
    }
    ServicioMensajes& previo_;
};

CarpetaAbierta::CarpetaAbierta(const QString& carpetaDatos) : registro_(std::make_unique<Registro>()) {
    problema_ = abrir(carpetaDatos);
}

QString CarpetaAbierta::abrir(const QString& carpetaDatos) {
    // A failure of the opening itself comes with what the messages said.
    const auto conMensajes = [this](QString motivo) {
        for (const QString& t : registro_->textos) motivo += u'\n' + t.trimmed();
        return motivo;
    };
    const QString carpeta = rutas::conBarra(QFileInfo(carpetaDatos).absoluteFilePath());
    for (const char* f : {FicheroBDGeneral, FicheroBDAplicacion})
        if (!QFileInfo(carpeta + QLatin1String(f)).isFile())
            return QStringLiteral("La carpeta %1 no tiene la base de datos %2: prepárela antes con «vexcli init».")
                .arg(carpeta, QLatin1String(f));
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

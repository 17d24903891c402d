#include "platform/ServicioMensajes.h"

namespace vex {

namespace {

Respuesta primerBoton(Botones b) {
    switch (b) {
    case Botones::Aceptar:
    case Botones::AceptarCancelar: return Respuesta::Aceptar;
    case Botones::SiNo:
    case Botones::SiNoCancelar: return Respuesta::Si;
    case Botones::ReintentarCancelar: return Respuesta::Reintentar;
    case Botones::AbortarReintentarIgnorar: return Respuesta::Abortar;
    }
    return Respuesta::Aceptar;
}

class MensajesSilenciosos : public ServicioMensajes {
public:
    Respuesta mensaje(const QString&, Botones b, Icono, const QString&, int) override { return primerBoton(b); }
    QString pedirTexto(const QString&, const QString&, const QString&, bool* ok) override {
        if (ok) *ok = false;
        return {};
    }
    QString elegirCarpeta(const QString&, const QString&) override { return {}; }
    QString elegirFicheroAbrir(const QString&, const QString&, const QString&) override { return {}; }
    QString elegirFicheroGuardar(const QString&, const QString&, const QString&) override { return {}; }
    bool abrirEnEscritorio(const QString&) override { return false; }
    AccionInformeError mostrarInformeError(const InformeErrorVentana&) override { return AccionInformeError::Cerrar; }
};

MensajesSilenciosos g_silencioso;
ServicioMensajes* g_actual = &g_silencioso;

template <class T>
T tomar(std::deque<T>& cola, T siVacia) {
    if (cola.empty()) return siVacia;
    T v = cola.front();
    cola.pop_front();
    return v;
}

}  // namespace

ServicioMensajes& mensajes() { return *g_actual; }

void instalarServicioMensajes(ServicioMensajes* servicio) {
    g_actual = servicio ? servicio : &g_silencioso;
}

MensajesGuionizados::MensajesGuionizados() : anterior_(g_actual) { instalarServicioMensajes(this); }
MensajesGuionizados::~MensajesGuionizados() {
    if (g_actual == this) instalarServicioMensajes(anterior_ == this ? nullptr : anterior_);
}

Respuesta MensajesGuionizados::mensaje(const QString& texto, Botones botones, Icono icono,
                                       const QString& titulo, int) {
    mostrados.push_back({texto, titulo, botones, icono});
    return tomar(respuestas, primerBoton(botones));
}

QString MensajesGuionizados::pedirTexto(const QString& titulo, const QString& etiqueta,
                                        const QString&, bool* aceptado) {
    mostrados.push_back({etiqueta, titulo, Botones::AceptarCancelar, Icono::Ninguno});
    const bool hay = !textos.empty();
    if (aceptado) *aceptado = hay;
    return tomar(textos, QString());
}

QString MensajesGuionizados::elegirCarpeta(const QString&, const QString&) { return tomar(rutas, QString()); }
QString MensajesGuionizados::elegirFicheroAbrir(const QString&, const QString&, const QString&) {
    return tomar(rutas, QString());
}
QString MensajesGuionizados::elegirFicheroGuardar(const QString&, const QString&, const QString&) {
    return tomar(rutas, QString());
}

bool MensajesGuionizados::abrirEnEscritorio(const QString& u) {
    abiertos << u;
    return abrirFunciona;
}

AccionInformeError MensajesGuionizados::mostrarInformeError(const InformeErrorVentana& informe) {
    informes.push_back(informe);
    return tomar(accionesInforme, AccionInformeError::Cerrar);
}

}  // namespace vex

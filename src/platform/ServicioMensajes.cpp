#include "platform/ServicioMensajes.h"

namespace vex {

namespace {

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

}  // namespace

QByteArray ServicioMensajes::pedirContrasena(const QString&, const QString&, bool* aceptado) {
    if (aceptado) *aceptado = false;
    return {};
}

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

ServicioMensajes& mensajes() { return *g_actual; }

void instalarServicioMensajes(ServicioMensajes* servicio) {
    g_actual = servicio ? servicio : &g_silencioso;
}

}  // namespace vex

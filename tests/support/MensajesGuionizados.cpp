#include "support/MensajesGuionizados.h"

namespace vex {

namespace {

template <class T>
T tomar(std::deque<T>& cola, T siVacia) {
    if (cola.empty()) return siVacia;
    T v = cola.front();
    cola.pop_front();
    return v;
}

}  // namespace

MensajesGuionizados::MensajesGuionizados() : anterior_(&mensajes()) { instalarServicioMensajes(this); }
MensajesGuionizados::~MensajesGuionizados() {
    if (&mensajes() == this) instalarServicioMensajes(anterior_ == this ? nullptr : anterior_);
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

QByteArray MensajesGuionizados::pedirContrasena(const QString& titulo, const QString& etiqueta, bool* aceptado) {
    mostrados.push_back({etiqueta, titulo, Botones::AceptarCancelar, Icono::Ninguno});
    const bool hay = !contrasenas.empty();
    if (aceptado) *aceptado = hay;
    return tomar(contrasenas, QByteArray());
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

#include "platform/ServicioInterpuesto.h"

namespace vex {

ServicioInterpuesto::ServicioInterpuesto() : anterior_(mensajes()) { instalarServicioMensajes(this); }
ServicioInterpuesto::~ServicioInterpuesto() { retirar(); }

void ServicioInterpuesto::retirar() {
    if (&mensajes() == this) instalarServicioMensajes(&anterior_);
}

Respuesta ServicioInterpuesto::mensaje(const QString& texto, Botones botones, Icono icono, const QString& titulo,
                                       int porDefecto) {
    return anterior_.mensaje(texto, botones, icono, titulo, porDefecto);
}
QString ServicioInterpuesto::pedirTexto(const QString& titulo, const QString& etiqueta, const QString& inicial,
                                        bool* aceptado) {
    return anterior_.pedirTexto(titulo, etiqueta, inicial, aceptado);
}
QByteArray ServicioInterpuesto::pedirContrasena(const QString& titulo, const QString& etiqueta, bool* aceptado) {
    return anterior_.pedirContrasena(titulo, etiqueta, aceptado);
}
QString ServicioInterpuesto::elegirCarpeta(const QString& titulo, const QString& inicial) {
    return anterior_.elegirCarpeta(titulo, inicial);
}
QString ServicioInterpuesto::elegirFicheroAbrir(const QString& titulo, const QString& carpeta, const QString& filtro) {
    return anterior_.elegirFicheroAbrir(titulo, carpeta, filtro);
}
QString ServicioInterpuesto::elegirFicheroGuardar(const QString& titulo, const QString& ruta, const QString& filtro) {
    return anterior_.elegirFicheroGuardar(titulo, ruta, filtro);
}
bool ServicioInterpuesto::abrirEnEscritorio(const QString& urlODocumento) {
    return anterior_.abrirEnEscritorio(urlODocumento);
}
AccionInformeError ServicioInterpuesto::mostrarInformeError(const InformeErrorVentana& informe) {
    return anterior_.mostrarInformeError(informe);
}

}  // namespace vex

#include "platform/RegistroMensajes.h"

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
    const QString texto = QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!textos.contains(texto)) textos << texto;
}

}  // namespace vex

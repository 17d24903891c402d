#include "platform/RegistroMensajes.h"

namespace vex {

Respuesta RegistroMensajes::mensaje(const QString& texto, Botones b, Icono i, const QString& titulo, int porDefecto) {
    anotar(texto);
    return ServicioInterpuesto::mensaje(texto, b, i, titulo, porDefecto);
}
AccionInformeError RegistroMensajes::mostrarInformeError(const InformeErrorVentana& informe) {
    anotar(informe.texto);
    return ServicioInterpuesto::mostrarInformeError(informe);
}

void RegistroMensajes::anotar(const QString& t) {
    const QString texto = QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!textos.contains(texto)) textos << texto;
}

}  // namespace vex

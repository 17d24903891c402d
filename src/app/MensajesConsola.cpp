#include "app/MensajesConsola.h"

#include <QTextStream>

namespace vex {

MensajesConsola::MensajesConsola(QTextStream& err) : err_(err), previo_(mensajes()) { instalarServicioMensajes(this); }

MensajesConsola::~MensajesConsola() { instalarServicioMensajes(&previo_); }

Respuesta MensajesConsola::mensaje(const QString& texto, Botones botones, Icono, const QString&, int) {
    escribir(texto);
    return primerBoton(botones);
}

QString MensajesConsola::pedirTexto(const QString&, const QString&, const QString&, bool* aceptado) {
    if (aceptado) *aceptado = false;
    return {};
}

AccionInformeError MensajesConsola::mostrarInformeError(const InformeErrorVentana& informe) {
    escribir(informe.texto);
    return AccionInformeError::Cerrar;
}

void MensajesConsola::escribir(const QString& texto) {
    for (const QString& l : QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n', Qt::SkipEmptyParts))
        err_ << l << '\n';
    err_.flush();
}

}  // namespace vex

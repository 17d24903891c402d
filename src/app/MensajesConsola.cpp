#include "app/MensajesConsola.h"

#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace vex {

int FalloOrden(QTextStream& err, const QString& motivo) {
    err << motivo << '\n';
    err.flush();
    return 1;
}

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

QByteArray MensajesConsola::pedirContrasena(const QString&, const QString& etiqueta, bool* aceptado) {
    const bool terminal = isatty(STDIN_FILENO) == 1;
    termios antes{};
    if (terminal && tcgetattr(STDIN_FILENO, &antes) == 0) {
        escribir(etiqueta);
        termios sinEco = antes;
        sinEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &sinEco);
    }
    std::string linea;
    bool leida = false;
    for (int c; (c = std::fgetc(stdin)) != EOF;) {
        leida = true;
        if (c == '\n') break;
        linea.push_back(static_cast<char>(c));
    }
    if (terminal) tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (aceptado) *aceptado = leida;
    QByteArray r(linea.data(), static_cast<qsizetype>(linea.size()));
    std::fill(linea.begin(), linea.end(), '\0');
    return r;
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

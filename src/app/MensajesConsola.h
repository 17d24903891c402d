// MensajesConsola: the message service of the command-line orders. Every
// message is written on standard error, a line at a time, as it is shown,
// and every question takes its first answer (a lock: retried, a bounded
// number of times); nothing is chosen or opened. A passphrase asked for is
// the next line of standard input (typed without echo on a terminal). It
// installs itself while it lives and puts the previous service back.
#pragma once

#include "platform/ServicioMensajes.h"

class QTextStream;

namespace vex {

// The end of an order that failed: `motivo` on `err`, a line of its own;
// answers 1, the order's exit status.
int FalloOrden(QTextStream& err, const QString& motivo);

class MensajesConsola : public ServicioMensajes {
public:
    explicit MensajesConsola(QTextStream& err);
    ~MensajesConsola() override;
    MensajesConsola(const MensajesConsola&) = delete;
    MensajesConsola& operator=(const MensajesConsola&) = delete;

    Respuesta mensaje(const QString& texto, Botones botones, Icono, const QString&, int) override;
    QString pedirTexto(const QString&, const QString&, const QString&, bool* aceptado) override;
    QByteArray pedirContrasena(const QString&, const QString& etiqueta, bool* aceptado) override;
    QString elegirCarpeta(const QString&, const QString&) override { return {}; }
    QString elegirFicheroAbrir(const QString&, const QString&, const QString&) override { return {}; }
    QString elegirFicheroGuardar(const QString&, const QString&, const QString&) override { return {}; }
    bool abrirEnEscritorio(const QString&) override { return false; }
    AccionInformeError mostrarInformeError(const InformeErrorVentana& informe) override;

private:
    void escribir(const QString& texto);
    QTextStream& err_;
    ServicioMensajes& previo_;
};

}  // namespace vex

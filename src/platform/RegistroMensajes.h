// RegistroMensajes: while it lives, every message box and error report
// passes through it to the service that was in force, and their texts are
// kept (each once), so that a run without windows can still say on its
// standard error what went wrong.
#pragma once

#include "platform/ServicioMensajes.h"

#include <QStringList>

namespace vex {

class RegistroMensajes : public ServicioMensajes {
public:
    RegistroMensajes();   // installs itself
    ~RegistroMensajes() override;  // puts the previous service back
    RegistroMensajes(const RegistroMensajes&) = delete;
    RegistroMensajes& operator=(const RegistroMensajes&) = delete;

    // The texts shown, in order; a text shown again (a lock retried) once.
    // Their lines end as lines on a standard error do (LF), whatever the
    // window's text had (an error report's CR LF).
    QStringList textos;

    Respuesta mensaje(const QString& texto, Botones b, Icono i, const QString& titulo, int porDefecto) override;
    QString pedirTexto(const QString& t, const QString& e, const QString& i, bool* ok) override;
    QString elegirCarpeta(const QString& t, const QString& i) override;
    QString elegirFicheroAbrir(const QString& t, const QString& c, const QString& f) override;
    QString elegirFicheroGuardar(const QString& t, const QString& r, const QString& f) override;
    bool abrirEnEscritorio(const QString& u) override;
    AccionInformeError mostrarInformeError(const InformeErrorVentana& informe) override;

private:
    void anotar(const QString& t);
    ServicioMensajes& previo_;
};

}  // namespace vex

// ServicioInterpuesto: a message service put in front of the one in force
// while it lives. Every call goes on to that one unless a subclass takes it
// (to note a text, hold a box back, echo it to a console); its end puts the
// former service back when it is still in force.
#pragma once

#include "platform/ServicioMensajes.h"

namespace vex {

class ServicioInterpuesto : public ServicioMensajes {
public:
    ServicioInterpuesto();             // installs itself
    ~ServicioInterpuesto() override;  // puts the former service back
    ServicioInterpuesto(const ServicioInterpuesto&) = delete;
    ServicioInterpuesto& operator=(const ServicioInterpuesto&) = delete;

    Respuesta mensaje(const QString& texto, Botones botones, Icono icono, const QString& titulo,
                      int porDefecto) override;
    QString pedirTexto(const QString& titulo, const QString& etiqueta, const QString& inicial,
                       bool* aceptado) override;
    QByteArray pedirContrasena(const QString& titulo, const QString& etiqueta, bool* aceptado) override;
    QString elegirCarpeta(const QString& titulo, const QString& inicial) override;
    QString elegirFicheroAbrir(const QString& titulo, const QString& carpeta, const QString& filtro) override;
    QString elegirFicheroGuardar(const QString& titulo, const QString& ruta, const QString& filtro) override;
    bool abrirEnEscritorio(const QString& urlODocumento) override;
    AccionInformeError mostrarInformeError(const InformeErrorVentana& informe) override;

protected:
    // The service this one stands in front of.
    ServicioMensajes& anterior() const { return anterior_; }
    // The former service in force again, if this one still is (idempotent).
    void retirar();

private:
    ServicioMensajes& anterior_;
};

}  // namespace vex

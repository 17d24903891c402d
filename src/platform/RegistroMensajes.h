// RegistroMensajes: while it lives, every message box and error report
// passes through it to the service that was in force, and their texts are
// kept (each once), so that a run without windows can still say on its
// standard error what went wrong.
#pragma once

#include "platform/ServicioInterpuesto.h"

#include <QStringList>

namespace vex {

class RegistroMensajes : public ServicioInterpuesto {
public:
    // The texts shown, in order; a text shown again (a lock retried) once.
    QStringList textos;

    Respuesta mensaje(const QString& texto, Botones b, Icono i, const QString& titulo, int porDefecto) override;
    AccionInformeError mostrarInformeError(const InformeErrorVentana& informe) override;

private:
    void anotar(const QString& t);
};

}  // namespace vex

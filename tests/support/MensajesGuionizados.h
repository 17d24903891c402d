// MensajesGuionizados: the message service of the tests. It installs itself
// while it lives, answers from its queues (the first button, or cancel, when
// a queue is empty) and records every call.
#pragma once

#include "platform/ServicioMensajes.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace vex {

class MensajesGuionizados : public ServicioMensajes {
public:
    struct Mostrado {
        QString texto;
        QString titulo;
        Botones botones;
        Icono icono;
    };

    MensajesGuionizados();  // installs itself
    ~MensajesGuionizados() override;  // puts the silent service back

    std::deque<Respuesta> respuestas;
    std::deque<QString> textos;       // answers of pedirTexto; cancelled when empty
    std::deque<QByteArray> contrasenas;  // answers of pedirContrasena; cancelled when empty
    std::deque<QString> rutas;        // answers of the choosers
    std::deque<AccionInformeError> accionesInforme;

    std::vector<Mostrado> mostrados;
    QStringList abiertos;             // what abrirEnEscritorio was given
    std::vector<InformeErrorVentana> informes;
    bool abrirFunciona = true;

    Respuesta mensaje(const QString& texto, Botones botones, Icono icono,
                      const QString& titulo, int porDefecto) override;
    QString pedirTexto(const QString& titulo, const QString& etiqueta,
                       const QString& inicial, bool* aceptado) override;
    QByteArray pedirContrasena(const QString& titulo, const QString& etiqueta, bool* aceptado) override;
    QString elegirCarpeta(const QString& titulo, const QString& inicial) override;
    QString elegirFicheroAbrir(const QString& titulo, const QString& carpeta,
                               const QString& filtro) override;
    QString elegirFicheroGuardar(const QString& titulo, const QString& ruta,
                                 const QString& filtro) override;
    bool abrirEnEscritorio(const QString& urlODocumento) override;
    AccionInformeError mostrarInformeError(const InformeErrorVentana& informe) override;

private:
    ServicioMensajes* anterior_;
};

}  // namespace vex

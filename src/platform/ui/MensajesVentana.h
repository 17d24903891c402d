// MensajesVentana: the message service of the desktop program. Message boxes,
// questions, choosers and typed answers are Qt dialogs; documents, web
// addresses and "mailto:" addresses open with the desktop's programs. The
// error-report window belongs to the application core, so the desktop program
// hands it in as a function.
#pragma once

#include "platform/ServicioMensajes.h"

#include <QPointer>
#include <QUrl>

#include <functional>

class QWidget;

namespace vex {

class MensajesVentana : public ServicioMensajes {
public:
    using VentanaInforme = std::function<AccionInformeError(const InformeErrorVentana&)>;

    explicit MensajesVentana(QWidget* padre = nullptr);

    // The window the dialogs are centred on (the main window).
    void establecerPadre(QWidget* padre);
    void establecerVentanaInforme(VentanaInforme ventana);

    Respuesta mensaje(const QString& texto, Botones botones, Icono icono, const QString& titulo,
                      int porDefecto = 0) override;
    QString pedirTexto(const QString& titulo, const QString& etiqueta, const QString& inicial,
                       bool* aceptado) override;
    QByteArray pedirContrasena(const QString& titulo, const QString& etiqueta, bool* aceptado) override;
    QString elegirCarpeta(const QString& titulo, const QString& inicial) override;
    QString elegirFicheroAbrir(const QString& titulo, const QString& carpeta, const QString& filtro) override;
    QString elegirFicheroGuardar(const QString& titulo, const QString& ruta, const QString& filtro) override;
    bool abrirEnEscritorio(const QString& urlODocumento) override;
    AccionInformeError mostrarInformeError(const InformeErrorVentana& informe) override;

    // "Texto|*.txt|Todos|*.*" (the older form) becomes "Texto (*.txt);;Todos (*.*)";
    // a filter already in the Qt form is kept.
    static QString filtroQt(const QString& filtro);
    // The address to open: a URL with a scheme as it is, anything else a local file.
    static QUrl direccion(const QString& urlODocumento);

private:
    QWidget* padre() const;
    QPointer<QWidget> padre_;
    VentanaInforme ventanaInforme_;
};

}  // namespace vex

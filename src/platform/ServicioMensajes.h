// ServicioMensajes: the one way in which logic talks to the user.
// Message boxes, questions, file and folder choosers, opening documents and
// web addresses through the desktop, and the error-report window all go
// through the installed service. The desktop program installs the window
// implementation (platform/ui); tests install a scripted one that records
// what was shown, so no test ever opens a window or starts another program.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vex {

enum class Icono { Ninguno, Informacion, Exclamacion, Critico, Pregunta };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar, ReintentarCancelar, AbortarReintentarIgnorar };
enum class Respuesta { Aceptar, Cancelar, Si, No, Reintentar, Abortar, Ignorar };

// What the error-report window shows and what the user chose in it.
struct InformeErrorVentana {
    QString texto;        // the report as written to Error.Txt
    QString rutaFichero;  // Error.Txt in the private temporary folder
};
enum class AccionInformeError { Cerrar, Imprimir, Correo };

class ServicioMensajes {
public:
    virtual ~ServicioMensajes() = default;

    // A message box. `porDefecto` is the zero-based index of the default button.
    virtual Respuesta mensaje(const QString& texto, Botones botones, Icono icono,
                              const QString& titulo, int porDefecto = 0) = 0;
    // A line of text typed by the user; `aceptado` false when cancelled.
    virtual QString pedirTexto(const QString& titulo, const QString& etiqueta,
                               const QString& inicial, bool* aceptado) = 0;
    // A secret typed by the user (a certificate's passphrase), as UTF-8: not
    // shown while typed, never kept or written anywhere by the service.
    // Empty and `aceptado` false when cancelled; the default cancels.
    virtual QByteArray pedirContrasena(const QString& titulo, const QString& etiqueta, bool* aceptado);
    // Choosers; an empty result means cancelled.
    virtual QString elegirCarpeta(const QString& titulo, const QString& inicial) = 0;
    virtual QString elegirFicheroAbrir(const QString& titulo, const QString& carpeta,
                                       const QString& filtro) = 0;
    virtual QString elegirFicheroGuardar(const QString& titulo, const QString& ruta,
                                         const QString& filtro) = 0;
    // Opens a document, a web address or a "mailto:" address with the desktop's
    // program for it. False when nothing could open it.
    virtual bool abrirEnEscritorio(const QString& urlODocumento) = 0;
    // The error-report window; answers what the user did with the report.
    virtual AccionInformeError mostrarInformeError(const InformeErrorVentana& informe) = 0;
};

// The service in force. Until one is installed, a silent service answers the
// first button of every box and cancels every chooser.
ServicioMensajes& mensajes();
// Installs `servicio` (not owned; nullptr puts the silent service back).
void instalarServicioMensajes(ServicioMensajes* servicio);

// Shorthand for the common boxes.
inline void avisar(const QString& texto, const QString& titulo, Icono icono = Icono::Informacion) {
    mensajes().mensaje(texto, Botones::Aceptar, icono, titulo);
}
inline bool preguntarSiNo(const QString& texto, const QString& titulo, int porDefecto = 0) {
    return mensajes().mensaje(texto, Botones::SiNo, Icono::Pregunta, titulo, porDefecto) == Respuesta::Si;
}

// What the first button of `botones` answers: what the service answers when
// nobody is there to choose.
Respuesta primerBoton(Botones botones);

}  // namespace vex

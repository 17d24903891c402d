// ServicioMensajes: the one way in which logic talks to the user.
// Message boxes, questions, file and folder choosers, opening documents and
// web addresses through the desktop, and the error-report window all go
// through the installed service. The desktop program installs the window
// implementation (platform/ui); tests install MensajesGuionizados, which
// answers from a script and records what was shown, so no test ever opens a
// window or starts another program.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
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

// A scripted service for tests. Answers are taken in order from the queues;
// when a queue is empty the first button (or cancel) is answered. Every call
// is recorded.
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

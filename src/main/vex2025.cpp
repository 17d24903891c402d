// The desktop program: vex2025 [--programa DIR] [ED<screen>]
#include "app/ui/Principal.h"
#include "db/ui/VentanaInformeError.h"
#include "platform/Memoria.h"
#include "platform/Rutas.h"
#include "platform/SenalesFin.h"
#include "platform/ui/MensajesVentana.h"
#include "app/ui/Idioma.h"
#include "app/ui/InstalarPantallas.h"
#include "platform/network/Activacion.h"

#include <QApplication>
#include <QByteArrayList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// "-platform NAME" (or "--platform NAME") on the command line, or
// QT_QPA_PLATFORM: the offscreen platform of the tests and the sample
// pictures, or any other the user chose.
bool plataformaElegida(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    return false;
}

bool hayPantalla() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

// Without a display the toolkit would abort with advice of its own about
// reinstalling; the user is told instead what the program needs and how
// to reach it.
constexpr char kSinPantalla[] =
    "vex2025 es el programa de ventanas y necesita una sesión gráfica, pero esta no tiene pantalla (no hay "
    "DISPLAY ni WAYLAND_DISPLAY).\n";
constexpr char kComoLlegar[] =
    "Ábralo desde una sesión de escritorio del equipo, o desde otro equipo con escritorio entrando con reenvío "
    "de X (ssh -X usuario@equipo) y arrancándolo allí.\n"
    "El trabajo sin ventanas (calcular, presentar, listados, fichas...) lo hace vexcli, que no necesita "
    "pantalla.\n";

// The display the program was given, as the variables that name it say
// ("DISPLAY=:99"), and the platform when one was chosen.
QByteArray pantallaDada(int argc, char** argv) {
    QByteArrayList partes;
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(v)) partes << QByteArray(v) + '=' + qgetenv(v);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            partes << QByteArray(argv[i]) + ' ' + argv[i + 1];
    return partes.join(", ");
}

// The toolkit's messages while it starts, kept until it has started. When
// it cannot open the display it was given (a closed X forwarding, a stale
// variable) it stops the program (a fatal message, then an abort); the user
// is told instead which display could not be opened, as when there is none.
struct MensajeAlArrancar {
    QtMsgType tipo;
    QByteArray categoria;
    QString texto;
};
std::vector<MensajeAlArrancar> mensajesAlArrancar;
QByteArray pantallaAlArrancar;

void recogerAlArrancar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo != QtFatalMsg) {
        mensajesAlArrancar.push_back({tipo, QByteArray(contexto.category ? contexto.category : "default"), texto});
        return;
    }
    const QByteArray aviso = "vex2025 es el programa de ventanas y necesita una sesión gráfica, pero no ha podido "
                             "abrir la pantalla que se le da (" +
                             pantallaAlArrancar + "): no responde o no admite la conexión.\n";
    std::fputs(aviso.constData(), stderr);
    std::fputs(kComoLlegar, stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// The toolkit has started: its messages go to `anterior` again, those kept
// first.
void soltarMensajesAlArrancar(QtMessageHandler anterior) {
    qInstallMessageHandler(anterior);
    for (const MensajeAlArrancar& m : mensajesAlArrancar)
        anterior(m.tipo, QMessageLogContext(nullptr, 0, nullptr, m.categoria.constData()), m.texto);
    mensajesAlArrancar.clear();
}

}  // namespace

int main(int argc, char** argv) {
    if (!plataformaElegida(argc, argv) && !hayPantalla()) {
        std::fputs(kSinPantalla, stderr);
        std::fputs(kComoLlegar, stderr);
        return 1;
    }
    pantallaAlArrancar = pantallaDada(argc, argv);
    const QtMessageHandler anterior = qInstallMessageHandler(recogerAlArrancar);
    QApplication app(argc, argv);
    soltarMensajesAlArrancar(anterior);
    vex::ConservarMemoriaLiberada();
    QApplication::setApplicationName(QStringLiteral("vex2025"));
    vex::InstalarIdioma(app);

    QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.at(0) == QLatin1String("--programa")) {
        vex::rutas::establecerCarpetaPrograma(args.at(1));
        args = args.mid(2);
    }

    // Messages reach the user through windows from here on.
    vex::MensajesVentana servicio;
    servicio.establecerVentanaInforme(&vex::VentanaInformeError::mostrar);
    vex::instalarServicioMensajes(&servicio);

    // The windows of the data entry, before the main window reads which
    // options have one.
    vex::InstalarPantallas();

    int resultado = 0;
    {
        vex::Principal ventana;
        servicio.establecerPadre(&ventana);
        // A program that starts this one while it runs brings this window
        // forward instead of a second copy (platform/network/Activacion.h).
        vex::EscuchaActivacion escucha(ventana.windowTitle(), [&ventana] { vex::ActivarAplicacion(ventana.windowTitle()); });
        // The end of the session (or a kill) ends the program as «Salir» does,
        // at once: the socket goes first, as no destructor runs after it.
        vex::SenalesFin senales([&ventana, &escucha](int senal) {
            escucha.cerrar();
            ventana.terminarSesion(senal);
        });
        ventana.show();
        if (ventana.iniciar(args.join(QLatin1Char(' ')))) resultado = app.exec();
        servicio.establecerPadre(nullptr);
    }
    vex::instalarServicioMensajes(nullptr);
    return resultado;
}

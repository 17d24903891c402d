// The desktop program: vex2025 [--programa DIR] [ED<screen>]
#include "app/ui/Principal.h"
#include "db/ui/VentanaInformeError.h"
#include "platform/Memoria.h"
#include "platform/Rutas.h"
#include "platform/ui/MensajesVentana.h"
#include "app/ui/Idioma.h"
#include "app/ui/InstalarPantallas.h"
#include "platform/network/Activacion.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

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
    "DISPLAY ni WAYLAND_DISPLAY).\n"
    "Ábralo desde una sesión de escritorio del equipo, o desde otro equipo con escritorio entrando con reenvío "
    "de X (ssh -X usuario@equipo) y arrancándolo allí.\n"
    "El trabajo sin ventanas (calcular, presentar, listados, fichas...) lo hace vexcli, que no necesita "
    "pantalla.\n";

}  // namespace

int main(int argc, char** argv) {
    if (!plataformaElegida(argc, argv) && !hayPantalla()) {
        std::fputs(kSinPantalla, stderr);
        return 1;
    }
    QApplication app(argc, argv);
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
        ventana.show();
        if (ventana.iniciar(args.join(QLatin1Char(' ')))) resultado = app.exec();
        servicio.establecerPadre(nullptr);
    }
    vex::instalarServicioMensajes(nullptr);
    return resultado;
}

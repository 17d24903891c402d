// The desktop program.
#include "core/ui/VentanaInformeError.h"
#include "platform/ui/MensajesVentana.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vex2025"));
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Renta y Patrimonio 2024"));

    // Messages reach the user through windows from here on.
    vex::MensajesVentana servicio(&ventana);
    servicio.establecerVentanaInforme(&vex::VentanaInformeError::mostrar);
    vex::instalarServicioMensajes(&servicio);

    ventana.show();
    const int resultado = app.exec();
    vex::instalarServicioMensajes(nullptr);
    return resultado;
}

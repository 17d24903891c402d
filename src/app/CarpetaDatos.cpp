#include "app/CarpetaDatos.h"

#include "platform/Programa.h"
#include "app/CarpetasPrograma.h"
#include "app/BasesPrograma.h"
#include "app/Opciones.h"
#include "app/Reformatear.h"
#include "platform/Dialogos.h"
#include "platform/ServicioMensajes.h"
#include "app/MensajesInt.h"

namespace vex {

namespace {

// The data folder a user picks when the change-of-folder dialog is not there.
bool elegirOtraCarpetaDatos() {
    const QString elegida =
        mensajes().elegirCarpeta(QStringLiteral("Cambiar directorio de datos"), PathDatos());
    if (elegida.isEmpty()) return false;
    CerrarBDs();
    return CrearPathDatos(elegida);
}

}  // namespace

bool PedirNuevoDirectorioDatos() {
    if (!preguntarSiNo(QStringLiteral("¿Desea seleccionar un nuevo directorio de datos para poder trabajar?"),
                       kInformacion))
        return false;
    CerrarBDs();
    ValorIntercambio().clear();
    return pantallas().cambiarDirectorioDatos ? pantallas().cambiarDirectorioDatos() : elegirOtraCarpetaDatos();
}

bool CambiarDirectorioDatos() {
    if (pantallas().cambiarDirectorioDatos) {
        pantallas().cambiarDirectorioDatos();
    } else {
        const QString elegida =
            mensajes().elegirCarpeta(QStringLiteral("Cambiar directorio de datos"), PathDatos());
        if (elegida.isEmpty()) return true;
        CerrarBDs();
        // When the new folder cannot be prepared the old one is opened again.
        CrearPathDatos(elegida);
    }
    if (BDsAbiertasAhora()) return true;  // nothing was changed
    if (AbrirBDs() != BDsAbiertas) return false;
    return ReformatearDbApl(BDAplicacion());
}

}  // namespace vex

#include "app/ui/InstalarPantallas.h"

#include "app/Opciones.h"
#include "app/Arranque.h"
#include "app/BasesPrograma.h"
#include "screens/ContribuyenteEnPantalla.h"
#include "screens/ContribuyentesSesion.h"
#include "db/BaseDatos.h"
#include "records/ui/MenuIconos.h"
#include "screens/ui/PantallaContribuyente.h"
#include "app/ui/InstalarMantenimiento.h"
#include "app/ui/VentanasBusquedaValor.h"
#include "screens/ui/BusquedasContribuyente.h"
#include "screens/ui/VentanaCategoria.h"
#include "platform/Rutas.h"

#include <QApplication>
#include <QTimer>

namespace vex {

namespace {

void abrirEntradaDatos(int siguiente) {
    if (!BDsAbiertasAhora()) return;
    SesionContribuyente sesion;
    // The screen works on a recordset of its own so that its moves do not
    // shift the shared one the main window reads.
    if (!sesion.abrir(BDGeneral(), RsContribuyentes().clonar(), BDAplicacion())) return;

    PantallaContribuyente ventana(sesion, QApplication::activeWindow());
    MenuIconos menu;
    ventana.ponerMenuIconos(&menu);
    // The category screens read the taxpayer's fields (code, names, region)
    // from this screen at every opening.
    AbridorCategorias abridor(
        BDAplicacion(),
        [&sesion](int i) -> std::optional<QString> {
            if (!sesion.modelo().existe(i)) return std::nullopt;
            return sesion.modelo().texto(i);
        },
        &ventana);
    abridor.ponerMenu(&menu);
    const BasesBusqueda bases{&BDGeneral(), &BDAplicacion(), &BDLegal()};
    abridor.ponerBases(bases);
    // "Calcular" (99) opens the results screen for the code shown.
    ContribuyenteEnPantalla contribuyente(sesion);
    abridor.ponerResultados({&BDGeneral(), &BDAplicacion(), &BDTemporal(), &BDLegal()}, &contribuyente,
                            rutas::carpetaTemporal());
    sesion.ponerAbridor(&abridor);
    InstalarBusquedasContribuyente(ventana, sesion, bases, &menu);

    const bool conocida = (siguiente >= 0 && siguiente <= 13) || siguiente == kPantallaResultados;
    sesion.buzon().pantalla = conocida ? siguiente : kSinPantalla;
    sesion.buzon().clave.clear();

    // The first activation runs once the window is up and modal, so that the
    // screen it opens next lies over it and a refusal can close it.
    QTimer::singleShot(0, &ventana, [&ventana] { ventana.activar(); });
    ventana.exec();
}

}  // namespace

static void abrirBuscarValor() {
    if (!BDsAbiertasAhora()) return;
    VentanaBuscarValor ventana(BDGeneral(), BDAplicacion(), QApplication::activeWindow());
    ventana.exec();
}

static void abrirTelefonos() {
    if (!BDsAbiertasAhora()) return;
    VentanaTelefonos ventana(BDGeneral(), BDAplicacion(), QApplication::activeWindow());
    // With nobody to list the window closes as it opens.
    if (ventana.cargar()) ventana.exec();
}

void InstalarPantallas() {
    pantallas().entradaDatos = &abrirEntradaDatos;
    pantallas().buscarValor = &abrirBuscarValor;
    pantallas().opciones[16] = &abrirTelefonos;
    InstalarMantenimiento();
}

}  // namespace vex

#include "app/ui/InstalarListados.h"

#include "app/BasesPrograma.h"
#include "app/Opciones.h"
#include "records/ui/VentanaBusqueda.h"
#include "reports/ui/VentanasListados.h"
#include "screens/ui/PantallaContribuyente.h"
#include "screens/ui/VentanaCategoria.h"

#include <QApplication>

namespace vex {

namespace {

calc::BasesCalculo basesPrograma() { return {&BDGeneral(), &BDAplicacion(), &BDTemporal(), &BDLegal()}; }

BasesBusqueda basesBusqueda() { return {&BDGeneral(), &BDAplicacion(), &BDLegal()}; }

// The code dialogs over the taxpayer register, with its browse window.
ContextoDialogosCodigo dialogosCodigo() {
    return {&RsContribuyentes(), &BDGeneral(), [](const PeticionBusqueda& p) {
                return AbrirBusqueda(basesBusqueda(), p, QApplication::activeWindow());
            }};
}

// An option that needs the databases open.
std::function<void()> conBases(std::function<void()> f) {
    return [f = std::move(f)] {
        if (BDsAbiertasAhora()) f();
    };
}

}  // namespace

void InstalarListados() {
    auto& o = pantallas().opciones;
    o[12] = conBases([] {
        listados::ListadoResultadoDeclaracionesVentana(basesPrograma(), dialogosCodigo(), QApplication::activeWindow());
    });
    o[13] = conBases(
        [] { listados::ListadoCantidadesPendientesVentana(basesPrograma(), QApplication::activeWindow()); });
}

void ConectarListadosEntrada(PantallaContribuyente& ventana, AbridorCategorias& abridor) {
    (void)ventana;
    (void)abridor;
}

}  // namespace vex

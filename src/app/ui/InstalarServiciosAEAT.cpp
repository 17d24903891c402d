#include "app/ui/InstalarServiciosAEAT.h"

#include "app/BasesPrograma.h"
#include "app/CarpetasPrograma.h"
#include "app/Opciones.h"
#include "online/ui/VentanaModelosPresentados.h"
#include "online/ui/VentanaValidarPat.h"
#include "online/ui/VentanasReferencia.h"
#include "platform/Rutas.h"
#include "records/ModeloPantalla.h"
#include "records/ui/VentanaBusqueda.h"

#include <QApplication>
#include <QTimer>

namespace vex {

namespace {

// The taxpayer screen's fields 0 code, 19 NIF, 67 and 68 the references, 83
// the NIF's validity date.
constexpr int kCampoCodigo = 0, kCampoNif = 19, kCampoReferencia = 67, kCampoReferenciaConyuge = 68, kCampoFechaNif = 83;

aeat::EntornoVentanasAEAT entornoVentanas(QWidget* padre) {
    aeat::EntornoVentanasAEAT e;
    e.general = &BDGeneral();
    e.aplicacion = &BDAplicacion();
    e.temporal = &BDTemporal();
    e.carpetaDatos = PathDatos();
    e.carpetaTemporal = rutas::carpetaTemporal();
    e.carpetaPrograma = PathAplicacion();
    e.buscarCodigo = [padre] {
        return AbrirBusqueda({&BDGeneral(), &BDAplicacion(), &BDLegal()}, {QStringLiteral("EntradaDatos"), {}, {}, {}, {}},
                             padre);
    };
    return e;
}

void abrirNumRef() {
    if (!BDsAbiertasAhora()) return;
    QWidget* padre = QApplication::activeWindow();
    aeat::NumRefAEAT v(entornoVentanas(padre), padre);
    v.exec();
}

void abrirConsultas() {
    if (!BDsAbiertasAhora()) return;
    QWidget* padre = QApplication::activeWindow();
    aeat::ConsultasAEAT v(entornoVentanas(padre), QStringLiteral("Estado de la declaración"), padre);
    v.exec();
}

void abrirModelosPresentados() {
    if (!BDsAbiertasAhora()) return;
    QWidget* padre = QApplication::activeWindow();
    aeat::VentanaModelosPresentados v(entornoVentanas(padre), padre);
    QTimer::singleShot(0, &v, [&v] { v.activar(); });
    v.exec();
}

}  // namespace

void AbrirFicherosTelematicos(const QString& carpeta, const QString& lista, const ModeloPantalla* pantalla) {
    aeat::EntornoTelematico e;
    e.general = &BDGeneral();
    e.aplicacion = &BDAplicacion();
    e.carpetaPrograma = PathAplicacion();
    if (pantalla)
        e.pantalla = [pantalla]() -> std::optional<aeat::CamposContribuyente> {
            return aeat::CamposContribuyente{pantalla->texto(kCampoCodigo), pantalla->texto(kCampoNif),
                                             pantalla->texto(kCampoReferencia), pantalla->texto(kCampoReferenciaConyuge),
                                             pantalla->texto(kCampoFechaNif)};
        };
    aeat::VentanaValidarPat v(carpeta, lista, std::move(e), QApplication::activeWindow());
    QTimer::singleShot(0, &v, [&v] { v.activar(); });
    v.exec();
}

void InstalarServiciosAEAT() {
    pantallas().opciones[1] = &abrirNumRef;
    pantallas().opciones[3] = &abrirConsultas;
    pantallas().opciones[51] = &abrirModelosPresentados;
}

}  // namespace vex
